/*
 * Checks how USB serial ports are found and turned into Dev_info entries. Table rows feed
 * hand-built UsbDeviceRecord lists to devicesFromRecords and compare one flattened
 * "port|serial;..." string, while smaller cases pin down usbIdPart and naturalLess. Two cases
 * build a fake sysfs tree with SysfsFixture and read it through SysfsDeviceSource. One of them
 * also installs that source with setDeviceRecordSource so that enumerateDevices reads it, then
 * clears it again.
 */
#include "sysfsfixture.h"
#include "device/usbdiscovery.h"

#include <QTest>

// Registers the record list as a metatype so QTest can carry it as a data column in rules_data.
Q_DECLARE_METATYPE(QList<UsbDeviceRecord>)

static UsbDeviceRecord rec(const QString& hwid, const QString& friendly, const QString& location,
                           const QString& port = QString())
{
    UsbDeviceRecord r;
    // An empty hwid leaves hardwareIds empty rather than holding one empty string, which the "no
    // hardware id" row depends on.
    if (!hwid.isEmpty())
        r.hardwareIds << hwid;
    r.friendlyName = friendly;
    r.locationInfo = location;
    r.portName = port;
    return r;
}

// Flattens the result into "port|serial" pairs joined by ';', so an empty list gives "" and both
// order and duplicates show in a single comparison, e.g. "COM5|A;COM5|A".
static QString show(const QList<Dev_info>& list)
{
    QStringList parts;
    for (const Dev_info& d : list)
        parts << d.port + '|' + d.serialNo;
    return parts.join(';');
}

class TestUsbDiscovery : public QObject
{
    Q_OBJECT
private slots:
    void rules_data();
    void rules();
    void usbIdPart_data();
    void usbIdPart();
    void naturalOrder();
    void sysfsTree();
    void sysfsMissingRoot();
};

void TestUsbDiscovery::rules_data()
{
    QTest::addColumn<QList<UsbDeviceRecord>>("records");
    QTest::addColumn<QString>("expected");

    // k1 and k2 are the two vendor/product pairs that produce entries; the other rows vary case,
    // vendor, product and port to show which records are dropped.
    const QString k1 = "USB\\VID_04D8&PID_000A&REV_0100";
    const QString k2 = "USB\\VID_239A&PID_802B&MI_00";

    QTest::newRow("none") << QList<UsbDeviceRecord> {} << "";
    QTest::newRow("kind 1 friendly name") << QList<UsbDeviceRecord> {rec(k1, "USB Serial Device (COM12)", "ZQ_SERIES__A1B2")}
                                          << "COM12|A1B2";
    QTest::newRow("kind 1 mixed case com") << QList<UsbDeviceRecord> {rec(k1, "Communications Port (com7)", "X")}
                                           << "COM7|X";
    QTest::newRow("kind 1 without (COM") << QList<UsbDeviceRecord> {rec(k1, "My sensor", "X")} << "";
    QTest::newRow("kind 1 without )") << QList<UsbDeviceRecord> {rec(k1, "Port (COM4", "X")} << "";
    QTest::newRow("kind 1 lower-case ids") << QList<UsbDeviceRecord> {rec("usb\\vid_04d8&pid_000a", "x (COM3)", "S")}
                                           << "COM3|S";
    // This row expects a vendor field of 104D8 to pass just like 04D8.
    QTest::newRow("vendor 104D8 substring") << QList<UsbDeviceRecord> {rec("USB\\VID_104D8&PID_000A", "x (COM3)", "S")}
                                            << "COM3|S";
    // Every ZQ_SERIES__ marker in the location is removed, not only a leading one:
    // "ZQ_SERIES__AZQ_SERIES__B" yields the serial "AB".
    QTest::newRow("marker removed everywhere") << QList<UsbDeviceRecord> {rec(k1, "(COM1)", "ZQ_SERIES__AZQ_SERIES__B")}
                                               << "COM1|AB";
    QTest::newRow("no marker used whole") << QList<UsbDeviceRecord> {rec(k1, "(COM1)", "A1B2")} << "COM1|A1B2";
    QTest::newRow("no location") << QList<UsbDeviceRecord> {rec(k1, "(COM1)", "")} << "COM1|";
    // A set portName is used instead of the name in the friendly name's parentheses.
    QTest::newRow("linux port name wins") << QList<UsbDeviceRecord> {rec(k1, "ZQ (ttyACM0)", "ZQ_SERIES__S1", "ttyACM0")}
                                          << "ttyACM0|S1";
    // k2 devices take their port from portName alone and report the serial as "NOT SUPPORT"; an
    // LPT port, or a COM name found only in the friendly name, gives no entry.
    QTest::newRow("kind 2") << QList<UsbDeviceRecord> {rec(k2, "Feather", "loc", "COM9")} << "COM9|NOT SUPPORT";
    QTest::newRow("kind 2 LPT") << QList<UsbDeviceRecord> {rec(k2, "Feather", "loc", "LPT1")} << "";
    QTest::newRow("kind 2 no port") << QList<UsbDeviceRecord> {rec(k2, "Feather (COM2)", "loc")} << "";
    QTest::newRow("other vendor") << QList<UsbDeviceRecord> {rec("USB\\VID_0403&PID_6001", "FTDI (COM5)", "x", "COM5")}
                                  << "";
    QTest::newRow("vendor 04D8 other products")
        << QList<UsbDeviceRecord> {rec("USB\\VID_04D8&PID_000B", "(COM3)", "ZQ_SERIES__B"),
                                   rec("USB\\VID_04D8&PID_00DD", "(COM4)", "ZQ_SERIES__D"), rec(k1, "(COM5)", "ZQ_SERIES__A")}
        << "COM5|A";
    QTest::newRow("no hardware id") << QList<UsbDeviceRecord> {rec("", "(COM5)", "x", "COM5")} << "";
    QTest::newRow("listed twice") << QList<UsbDeviceRecord> {rec(k1, "(COM5)", "A"), rec(k1, "(COM5)", "A")}
                                  << "COM5|A;COM5|A";
    // Only the first hardware id is matched, so k1 in second place does not make a foreign first
    // id count.
    QTest::newRow("only first hwid counts")
        << QList<UsbDeviceRecord> {[&] {
               UsbDeviceRecord r = rec("USB\\VID_0403&PID_6001", "(COM5)", "x");
               r.hardwareIds << k1;
               return r;
           }()}
        << "";
}

void TestUsbDiscovery::rules()
{
    QFETCH(QList<UsbDeviceRecord>, records);
    QFETCH(QString, expected);
    QCOMPARE(show(devicesFromRecords(records)), expected);
}

void TestUsbDiscovery::usbIdPart_data()
{
    QTest::addColumn<QString>("hwid");
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<QString>("product");
    QTest::newRow("revision suffix") << "USB\\VID_04D8&PID_000A&REV_0100" << "04D8" << "000A";
    QTest::newRow("lower case") << "usb\\vid_239a&pid_802b" << "239a" << "802b";
    QTest::newRow("no match") << "ACPI\\PNP0501" << "" << "";
}

void TestUsbDiscovery::usbIdPart()
{
    QFETCH(QString, hwid);
    QFETCH(QString, vendor);
    QFETCH(QString, product);
    // The second argument selects the captured part: 1 gives the vendor digits and 2 the product
    // digits, both in their original case; a non-USB id gives empty strings for both.
    QCOMPARE(::usbIdPart({hwid}, 1), vendor);
    QCOMPARE(::usbIdPart({hwid}, 2), product);
}

void TestUsbDiscovery::naturalOrder()
{
    // Digit runs compare by value, so ttyACM2 sorts before ttyACM10, and the text before them
    // decides first (ACM before USB); equal names are not less, and ttyACM1 is expected before
    // ttyACM01x.
    QVERIFY(naturalLess("ttyACM2", "ttyACM10"));
    QVERIFY(!naturalLess("ttyACM10", "ttyACM2"));
    QVERIFY(naturalLess("ttyACM9", "ttyUSB0"));
    QVERIFY(!naturalLess("ttyACM1", "ttyACM1"));
    QVERIFY(naturalLess("ttyACM1", "ttyACM01x"));
}

void TestUsbDiscovery::sysfsTree()
{
    SysfsFixture fx;
    QVERIFY(fx.isValid());
    // Five USB ttys plus a platform and a virtual tty: only the USB ones become records, so the
    // count is 5 even with ttyACM3 from another vendor.
    fx.addAcm("ttyACM10", "1-4", "04d8", "000a", "ZQ_SERIES__B10");
    fx.addAcm("ttyACM2", "1-2", "04d8", "000a", "ZQ_SERIES__A1B2", "ignored");
    fx.addUsbSerial("ttyUSB0", "1-3", "239a", "802b", "Feather M0");
    fx.addAcm("ttyACM3", "1-5", "2341", "0043", "Arduino Uno");   // another vendor
    fx.addAcm("ttyACM4", "1-6", "04d8", "000a", QString(), "S-ONLY");   // no product string
    fx.addPlatformTty("ttyS0");
    fx.addVirtualTty("tty1");

    SysfsDeviceSource source(fx.root());
    const QList<UsbDeviceRecord> records = source.records();
    QCOMPARE(records.size(), 5);
    // Records come back in natural port order, so ttyACM2 is first although it was added after
    // ttyACM10; its friendly name joins the product string and the tty name.
    QCOMPARE(records.at(0).portName, QString("ttyACM2"));
    QCOMPARE(records.at(0).hardwareIds, QStringList {"USB\\VID_04D8&PID_000A&REV_0100"});
    QCOMPARE(records.at(0).friendlyName, QString("ZQ_SERIES__A1B2 (ttyACM2)"));
    QCOMPARE(records.at(0).locationInfo, QString("ZQ_SERIES__A1B2"));

    // ttyACM3 is dropped by vendor, and ttyACM4 has no product string, so its sixth argument
    // "S-ONLY" becomes the serial; for ttyACM2 the product string wins over "ignored"; the 239a
    // device comes last because ttyUSB0 sorts after the ttyACM names.
    QCOMPARE(show(devicesFromRecords(records)),
             QString("ttyACM2|A1B2;ttyACM4|S-ONLY;ttyACM10|B10;ttyUSB0|NOT SUPPORT"));

    // enumerateDevices() reads whatever source is installed.
    setDeviceRecordSource(std::make_shared<SysfsDeviceSource>(fx.root()));
    QCOMPARE(show(enumerateDevices()), QString("ttyACM2|A1B2;ttyACM4|S-ONLY;ttyACM10|B10;ttyUSB0|NOT SUPPORT"));
    // Clears the installed source so it is not left pointing at this test's fixture root.
    setDeviceRecordSource(nullptr);
}

void TestUsbDiscovery::sysfsMissingRoot()
{
    // A root that does not exist yields an empty list rather than an error.
    SysfsDeviceSource source("/nonexistent-sysfs-root");
    QVERIFY(source.records().isEmpty());
}

QTEST_GUILESS_MAIN(TestUsbDiscovery)
#include "tst_usbdiscovery.moc"
