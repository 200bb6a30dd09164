#pragma once

#include "devinfo.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// What the operating system tells about one present device, in the terms the
// device rules below work with. On Windows these come from SetupAPI (hardware
// ids, friendly name, location information, the "PortName" registry value);
// on Linux from sysfs.
struct UsbDeviceRecord
{
    QStringList hardwareIds;   // e.g. "USB\VID_04D8&PID_000A&REV_0100"
    QString friendlyName;      // e.g. "USB Serial Device (COM5)"
    QString locationInfo;      // serial-number text, "ZQ_SERIES__" prefixed
    QString portName;          // the port the system opens, when it knows it
};

// Where device records come from. The program uses the sysfs source on Linux;
// a SetupAPI source would implement the same interface on Windows; tests use
// fixtures.
class DeviceRecordSource
{
public:
    virtual ~DeviceRecordSource() = default;
    virtual QList<UsbDeviceRecord> records() = 0;
};

// Reads /sys/class/tty (or a fixture tree laid out the same way): one record
// per tty that sits on a USB device, sorted by port name in natural order.
class SysfsDeviceSource : public DeviceRecordSource
{
public:
    explicit SysfsDeviceSource(const QString& root = QStringLiteral("/sys"));
    QList<UsbDeviceRecord> records() override;

private:
    QString m_root;
};

// Capture n (1 = vendor, 2 = product) of "vid_(\w+)&pid_(\w+)", matched
// case-insensitively on the first hardware id; empty when it does not match.
QString usbIdPart(const QStringList& hardwareIds, int n);

// Applies the supported-device rules to the records, in order.
QList<Dev_info> devicesFromRecords(const QList<UsbDeviceRecord>& records);

// "ttyACM2" < "ttyACM10": digit runs compare by value.
bool naturalLess(const QString& a, const QString& b);

// The supported devices present now, from the installed source.
QList<Dev_info> enumerateDevices();

// Replaces the record source used by enumerateDevices() (null restores the
// system default). Tests install fixtures here.
void setDeviceRecordSource(std::shared_ptr<DeviceRecordSource> source);
