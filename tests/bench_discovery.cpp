// One enumeration of a sysfs tree with 100 tty entries, as the main window
// runs it every second. Prints the time; it is a measurement, not a limit.
#include "sysfsfixture.h"
#include "device/usbdiscovery.h"

#include <QElapsedTimer>
#include <QTest>

class BenchDiscovery : public QObject
{
    Q_OBJECT
private slots:
    void enumerate100();
};

void BenchDiscovery::enumerate100()
{
    // A desktop's tty class: virtual consoles, the platform serial ports,
    // a few USB serial adapters, three of them ours.
    SysfsFixture fx;
    for (int i = 0; i < 60; ++i)
        fx.addVirtualTty(QString("tty%1").arg(i));
    for (int i = 0; i < 32; ++i)
        fx.addPlatformTty(QString("ttyS%1").arg(i));
    for (int i = 0; i < 6; ++i)
        fx.addAcm(QString("ttyACM%1").arg(i), QString("1-%1").arg(i + 1), i % 2 ? "04d8" : "2341",
                  i % 2 ? "000a" : "0043", QString("ZQ_SERIES__S%1").arg(i));
    for (int i = 0; i < 2; ++i)
        fx.addUsbSerial(QString("ttyUSB%1").arg(i), QString("2-%1").arg(i + 1), "0403", "6001", "FT232R");

    SysfsDeviceSource source(fx.root());
    QCOMPARE(devicesFromRecords(source.records()).size(), 3);

    const int rounds = 200;
    QElapsedTimer t;
    t.start();
    int found = 0;
    for (int i = 0; i < rounds; ++i)
        found += devicesFromRecords(source.records()).size();
    const double us = double(t.nsecsElapsed()) / 1000.0 / rounds;
    QCOMPARE(found, 3 * rounds);
    qInfo("discovery of 100 tty entries: %.1f us per enumeration", us);
}

QTEST_GUILESS_MAIN(BenchDiscovery)
#include "bench_discovery.moc"
