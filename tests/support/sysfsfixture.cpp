/*
 * Builds a throwaway sysfs-like tree in a temporary directory: bus and class directories first,
 * then per-port device directories with attribute files. Links are relative, so the tree resolves
 * from inside the temporary directory. Each add method writes the USB attributes, interface or
 * port directory, subsystem link and tty entry in that order.
 */
#include "sysfsfixture.h"

#include <QDir>
#include <QFile>

SysfsFixture::SysfsFixture()
{
    QDir(m_dir.path()).mkpath("class/tty");
    QDir(m_dir.path()).mkpath("devices/pci0000:00/0000:00:14.0/usb1");
    for (const char* bus : {"usb", "usb-serial", "platform"})
        QDir(m_dir.path()).mkpath(QString("bus/") + bus);
}

void SysfsFixture::linkSubsystem(const QString& deviceDir, const QString& bus)
{
    const QString base = m_dir.path();
    // Example: for "devices/platform/serial8250/ttyS0" the link target is
    // "../../../../bus/platform".
    QFile::link(QDir(base + '/' + deviceDir).relativeFilePath(base + "/bus/" + bus), base + '/' + deviceDir + "/subsystem");
}

void SysfsFixture::writeFile(const QString& path, const QString& text)
{
    QFile f(m_dir.path() + '/' + path);
    // Creates missing parent directories; a file that will not open is skipped without any error.
    QDir().mkpath(QFileInfo(f).path());
    if (f.open(QIODevice::WriteOnly))
        f.write(text.toUtf8() + '\n');
}

void SysfsFixture::linkTty(const QString& tty, const QString& ttyDir, const QString& deviceDir)
{
    const QString base = m_dir.path();
    QDir().mkpath(base + '/' + ttyDir);
    // Each tty gets the same "dev" content.
    writeFile(ttyDir + "/dev", "166:0");
    QFile::link(QDir(base + "/class/tty").relativeFilePath(base + '/' + ttyDir), base + "/class/tty/" + tty);
    if (!deviceDir.isEmpty())
        QFile::link(QDir(base + '/' + ttyDir).relativeFilePath(base + '/' + deviceDir), base + '/' + ttyDir + "/device");
}

void SysfsFixture::addUsbDevice(const QString& dir, const QString& vid, const QString& pid, const QString& product,
                                const QString& serial)
{
    writeFile(dir + "/idVendor", vid);
    writeFile(dir + "/idProduct", pid);
    writeFile(dir + "/bcdDevice", "0100");
    // A null product writes nothing, but an empty non-null one writes an empty line; the serial
    // needs real text.
    if (!product.isNull())
        writeFile(dir + "/product", product);
    if (!serial.isEmpty())
        writeFile(dir + "/serial", serial);
}

void SysfsFixture::addAcm(const QString& tty, const QString& usbPath, const QString& vid, const QString& pid,
                          const QString& product, const QString& serial)
{
    const QString dev = "devices/pci0000:00/0000:00:14.0/usb1/" + usbPath;
    addUsbDevice(dev, vid, pid, product, serial);
    // The interface directory sits inside the device directory, named after the USB path with
    // ":1.0".
    const QString iface = dev + '/' + usbPath + ":1.0";
    writeFile(iface + "/bInterfaceClass", "02");
    linkSubsystem(iface, "usb");
    linkTty(tty, iface + "/tty/" + tty, iface);
}

void SysfsFixture::addUsbSerial(const QString& tty, const QString& usbPath, const QString& vid, const QString& pid,
                                const QString& product)
{
    const QString dev = "devices/pci0000:00/0000:00:14.0/usb1/" + usbPath;
    addUsbDevice(dev, vid, pid, product, QString());
    // The port directory, named after the tty, sits one level below the interface.
    const QString port = dev + '/' + usbPath + ":1.0/" + tty;
    writeFile(port + "/port_number", "0");
    linkSubsystem(port, "usb-serial");
    linkTty(tty, port + "/tty/" + tty, port);
}

void SysfsFixture::addPlatformTty(const QString& tty)
{
    const QString dev = "devices/platform/serial8250/" + tty;
    writeFile(dev + "/driver_override", "(null)");
    linkSubsystem(dev, "platform");
    linkTty(tty, dev + "/tty/" + tty, dev);
}

void SysfsFixture::addVirtualTty(const QString& tty)
{
    linkTty(tty, "devices/virtual/tty/" + tty, QString());
}
