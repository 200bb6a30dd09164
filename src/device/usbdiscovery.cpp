/*
 * Finds attached supported devices by turning USB device records into Dev_info entries. The record
 * source sits in one shared slot; enumerateDevices() fills it with a sysfs reader on first use
 * outside Windows and asks it for records on every call, then devicesFromRecords() keeps those
 * whose first hardware id carries one of two vendor/product pairs. SysfsDeviceSource writes each
 * record's id in the Windows form "USB\VID_x&PID_y&REV_z", so the same matching serves both
 * systems, and returns records sorted by tty name with naturalLess().
 */
#include "usbdiscovery.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Shared by enumerateDevices() and setDeviceRecordSource(); empty until one of them fills it.
std::shared_ptr<DeviceRecordSource>& installedSource()
{
    static std::shared_ptr<DeviceRecordSource> source;
    return source;
}

const QString kSeriesMarker = QStringLiteral("ZQ_SERIES__");

// Kind 1 on Windows: the port is the "(COMn)" part of the friendly name.
QString portFromFriendlyName(const QString& friendlyName)
{
    // Upper-casing makes the match case-blind and also upper-cases the result: "USB Serial (com5)"
    // becomes "USB SERIAL (COM5)", rest is "COM5)", and "COM5" is returned.
    const QString upper = friendlyName.toUpper();
    const int open = upper.indexOf(QStringLiteral("(COM"));
    if (open < 0 || !upper.contains(QLatin1Char(')')))
        return QString();
    const QString rest = upper.mid(open + 1);
    const int close = rest.indexOf(QLatin1Char(')'));
    return close < 0 ? rest : rest.left(close);
}

#ifndef Q_OS_WIN
// Reads a short sysfs attribute relative to a directory handle.
QByteArray readAttribute(int dirFd, const char* name)
{
    const int fd = ::openat(dirFd, name, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return QByteArray();
    // A single read of at most 256 bytes; a longer value is cut there. Trailing LF, CR and NUL are
    // then chopped.
    char buf[256];
    const ssize_t n = ::read(fd, buf, sizeof buf);
    ::close(fd);
    if (n <= 0)
        return QByteArray();
    QByteArray s(buf, int(n));
    while (!s.isEmpty() && (s.endsWith('\n') || s.endsWith('\r') || s.endsWith('\0')))
        s.chop(1);
    return s;
}

#endif

} // namespace

QString usbIdPart(const QStringList& hardwareIds, int n)
{
    if (hardwareIds.isEmpty())
        return QString();
    // Only the first hardware id is matched; group 1 is the vendor and group 2 the product, so
    // "USB\VID_04D8&PID_000A&REV_" gives "04D8" and "000A".
    static const QRegularExpression re(QStringLiteral("vid_(\\w+)&pid_(\\w+)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(hardwareIds.first());
    return m.hasMatch() ? m.captured(n) : QString();
}

QList<Dev_info> devicesFromRecords(const QList<UsbDeviceRecord>& records)
{
    QList<Dev_info> devices;
    for (const UsbDeviceRecord& r : records) {
        const QString vendor = usbIdPart(r.hardwareIds, 1).toUpper();
        const QString product = usbIdPart(r.hardwareIds, 2).toUpper();
        if (vendor.contains(QStringLiteral("04D8")) && product.contains(QStringLiteral("000A"))) {
            // Where the system names the port (Linux), that is the port; the
            // friendly-name rule is how Windows tells it.
            const QString port = r.portName.isEmpty() ? portFromFriendlyName(r.friendlyName) : r.portName;
            if (port.isEmpty())
                continue;
            // The location text, with the series marker removed wherever it occurs, becomes the
            // serial shown to the user.
            QString serial = r.locationInfo;
            serial.remove(kSeriesMarker);
            devices.append({port, serial});
        } else if (vendor.contains(QStringLiteral("239A")) && product.contains(QStringLiteral("2B"))) {
            // The second pair is listed only with a system-given port name that does not contain
            // "LPT", and its serial text is fixed.
            if (!r.portName.isEmpty() && !r.portName.contains(QStringLiteral("LPT")))
                devices.append({r.portName, QStringLiteral("NOT SUPPORT")});
        }
    }
    return devices;
}

bool naturalLess(const QString& a, const QString& b)
{
    int i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            int ei = i, ej = j;
            while (ei < a.size() && a.at(ei).isDigit())
                ++ei;
            while (ej < b.size() && b.at(ej).isDigit())
                ++ej;
            const QStringView da = QStringView(a).mid(i, ei - i);
            const QStringView db = QStringView(b).mid(j, ej - j);
            // Compare by value: strip leading zeros, then by length, then by digits.
            int zi = 0, zj = 0;
            // Leading zeros are skipped but the last digit is kept, so "000" compares as "0"; runs
            // of equal value with different padding count as equal and the scan moves on.
            while (zi < da.size() - 1 && da.at(zi) == QLatin1Char('0'))
                ++zi;
            while (zj < db.size() - 1 && db.at(zj) == QLatin1Char('0'))
                ++zj;
            const QStringView va = da.mid(zi), vb = db.mid(zj);
            // A longer zero-stripped run is the bigger number: "ttyACM9" sorts before "ttyACM10"
            // because "9" has one digit and "10" two.
            if (va.size() != vb.size())
                return va.size() < vb.size();
            const int c = va.compare(vb);
            if (c != 0)
                return c < 0;
            i = ei;
            j = ej;
        } else {
            if (a.at(i) != b.at(j))
                return a.at(i) < b.at(j);
            ++i;
            ++j;
        }
    }
    // When one name runs out first, it has fewer characters left, so a name sorts before any
    // longer name it is a prefix of.
    return (a.size() - i) < (b.size() - j);
}

SysfsDeviceSource::SysfsDeviceSource(const QString& root)
    : m_root(root)
{
}

QList<UsbDeviceRecord> SysfsDeviceSource::records()
{
    QList<UsbDeviceRecord> out;
#ifndef Q_OS_WIN
    const QByteArray ttyDir = QFile::encodeName(m_root) + "/class/tty";
    DIR* dir = ::opendir(ttyDir.constData());
    if (!dir)
        return out;
    const int ttyFd = ::dirfd(dir);
    QList<QPair<QString, UsbDeviceRecord>> found;
    while (struct dirent* e = ::readdir(dir)) {
        if (e->d_name[0] == '.')
            continue;
        // Only ttys with a parent device can sit on USB (virtual consoles have none).
        char devicePath[sizeof e->d_name + 8];
        std::snprintf(devicePath, sizeof devicePath, "%s/device", e->d_name);
        int fd = ::openat(ttyFd, devicePath, O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            continue;
        // The tty's parent is a USB interface (CDC-ACM) or a usb-serial port;
        // the USB device with the ids is one or two levels above it. Anything
        // else (platform, PNP and PCI serial ports) is not ours.
        char subsystem[PATH_MAX];
        // The link's last path part names the bus of the tty's parent: "usb" means a USB interface
        // one level under the device, "usb-serial" a usb-serial port two levels under; anything
        // else, or a failed read, leaves levels at 0 and the entry is skipped.
        const ssize_t len = ::readlinkat(fd, "subsystem", subsystem, sizeof subsystem - 1);
        int levels = 0;
        if (len > 0) {
            subsystem[len] = '\0';
            const char* base = std::strrchr(subsystem, '/');
            base = base ? base + 1 : subsystem;
            if (std::strcmp(base, "usb") == 0)
                levels = 1;
            else if (std::strcmp(base, "usb-serial") == 0)
                levels = 2;
        }
        // Each step opens ".." from the current handle and closes the old one, so one handle stays
        // open; a failed open ends the walk with fd below 0.
        for (int i = 0; i < levels && fd >= 0; ++i) {
            const int parent = ::openat(fd, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
            ::close(fd);
            fd = parent;
        }
        if (fd < 0)
            continue;
        if (levels == 0) {
            ::close(fd);
            continue;
        }
        const QString vid = QString::fromLatin1(readAttribute(fd, "idVendor")).toUpper();
        const QString pid = QString::fromLatin1(readAttribute(fd, "idProduct")).toUpper();
        if (vid.isEmpty() || pid.isEmpty()) {
            ::close(fd);
            continue;
        }
        const QString rev = QString::fromLatin1(readAttribute(fd, "bcdDevice")).toUpper();
        QString product = QString::fromUtf8(readAttribute(fd, "product"));
        // Without a product string the USB serial attribute serves as the name.
        if (product.isEmpty())
            product = QString::fromUtf8(readAttribute(fd, "serial"));
        ::close(fd);
        const QString name = QFile::decodeName(e->d_name);
        UsbDeviceRecord r;
        r.hardwareIds << QStringLiteral("USB\\VID_%1&PID_%2&REV_%3").arg(vid, pid, rev);
        r.friendlyName = QStringLiteral("%1 (%2)").arg(product, name);
        // The product text doubles as the location text, from which devicesFromRecords() takes the
        // serial.
        r.locationInfo = product;
        r.portName = name;
        found.append({name, r});
    }
    ::closedir(dir);
    // readdir() returns entries in no fixed order; sorting by tty name keeps the list stable, with
    // ttyACM2 before ttyACM10.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return naturalLess(a.first, b.first); });
    out.reserve(found.size());
    for (const auto& f : found)
        out.append(f.second);
#endif
    return out;
}

QList<Dev_info> enumerateDevices()
{
    std::shared_ptr<DeviceRecordSource>& source = installedSource();
    // Outside Windows a missing source is replaced by a default SysfsDeviceSource on first call;
    // on Windows no installed source means no devices.
    if (!source) {
#ifdef Q_OS_WIN
        // A SetupAPI source belongs here.
        return {};
#else
        source = std::make_shared<SysfsDeviceSource>();
#endif
    }
    return devicesFromRecords(source->records());
}

void setDeviceRecordSource(std::shared_ptr<DeviceRecordSource> source)
{
    // Installing an empty pointer makes the next enumerateDevices() fall back to the default
    // source outside Windows.
    installedSource() = std::move(source);
}
