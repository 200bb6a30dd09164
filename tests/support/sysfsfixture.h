#pragma once

#include <QString>
#include <QTemporaryDir>

// A small sysfs tree laid out like the kernel's: class/tty entries linking
// into devices/, USB devices with idVendor, idProduct, bcdDevice, product and
// serial files, and the tty's "device" link to its parent.
class SysfsFixture
{
public:
    SysfsFixture();
    bool isValid() const { return m_dir.isValid(); }
    QString root() const { return m_dir.path(); }

    // A CDC-ACM port: the tty hangs below the USB interface.
    void addAcm(const QString& tty, const QString& usbPath, const QString& vid, const QString& pid,
                const QString& product, const QString& serial = QString());
    // A usb-serial port: one level deeper (interface / ttyUSBn / tty / ttyUSBn).
    void addUsbSerial(const QString& tty, const QString& usbPath, const QString& vid, const QString& pid,
                      const QString& product);
    // A platform serial port without USB ancestry.
    void addPlatformTty(const QString& tty);
    // A virtual tty without a device link.
    void addVirtualTty(const QString& tty);

private:
    void writeFile(const QString& path, const QString& text);
    void linkSubsystem(const QString& deviceDir, const QString& bus);
    void linkTty(const QString& tty, const QString& ttyDir, const QString& deviceDir);
    void addUsbDevice(const QString& dir, const QString& vid, const QString& pid, const QString& product,
                      const QString& serial);
    QTemporaryDir m_dir;
};
