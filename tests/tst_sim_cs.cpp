// The simulated current-input unit against the real serial port: its
// settings, poll and factory reset are what the page tests stand on.
#include "device/linesplitter.h"
#include "device/serialport.h"
#include "sim_cs.h"
#include "waitfor.h"

#include <QTest>

// Each test talks to a SimCsUnit on its own SimDevice through a real SerialPort opened on the
// device's port name; the bytes received are split into lines by LineSplitter.
class TestSimCs : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void version_data();
    void version();
    void settingsEcho_data();
    void settingsEcho();
    void pollShowsGapForChannelWithoutInput();
    void factoryResetRestoresDefaults();
    void failedFactoryResetKeepsSettings();

private:
    QStringList exchange(const QByteArray& command);

    SimDevice* m_dev = nullptr;
    SimCsUnit* m_unit = nullptr;
    SerialPort* m_port = nullptr;
    LineSplitter m_splitter;
    QStringList m_lines;
};

void TestSimCs::init()
{
    m_dev = new SimDevice;
    m_unit = new SimCsUnit(m_dev, 47);
    // plug() has to succeed before the port can open the device's port name.
    QVERIFY(m_dev->plug());
    m_port = new SerialPort;
    QVERIFY(m_port->open(m_dev->portName()));
    // Reset so that a half line left over from an earlier test is not joined to this test's first
    // line.
    m_splitter.reset();
    m_lines.clear();
    // Each readComm takes all bytes received so far and appends the whole lines they complete; a
    // partial line waits in the splitter.
    connect(m_port, &SerialPort::readComm, this, [this] { m_lines += m_splitter.feed(m_port->takeReceived()); });
}

void TestSimCs::cleanup()
{
    // The port goes before the device, so the connection is closed while the device still exists.
    delete m_port;
    delete m_dev;
}

// Sends one command and returns the lines that came back. The result of waitFor is ignored, so a
// missing answer shows up as an empty list in the caller's comparison; a failed write returns a
// marker line that no expected answer equals.
QStringList TestSimCs::exchange(const QByteArray& command)
{
    m_lines.clear();
    if (!m_port->write(command))
        return {"<write failed>"};
    waitFor([this] { return !m_lines.isEmpty(); }, 1000);
    // The rest of a several-line answer: until the lines stop coming.
    waitQuiet([this] { return m_lines.size(); }, 60, 1000);
    return m_lines;
}

void TestSimCs::version_data()
{
    QTest::addColumn<int>("fw");
    QTest::addColumn<QString>("text");
    // The firmware number is printed with a "v" between its tens and units: 19 gives 1v9, 47 gives
    // 4v7.
    QTest::newRow("19") << 19 << "DU400-CS-AZ1v9";
    QTest::newRow("47") << 47 << "DU400-CS-AZ4v7";
}

void TestSimCs::version()
{
    QFETCH(int, fw);
    QFETCH(QString, text);
    m_dev->setVersion(SimCsUnit::versionFor(fw));
    QCOMPARE(exchange("ATCVER\r\n"), QStringList {"ATCVER" + text});
}

void TestSimCs::settingsEcho_data()
{
    QTest::addColumn<QByteArray>("write");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("echo");
    // Each write is echoed as key and value with no space; asking for the key afterwards gives the
    // same echo, which shows the value was kept.
    QTest::newRow("type") << QByteArray("ATSINM4 1") << "ATSINM4" << "ATSINM41";
    // -1 is the type that the poll test uses to leave a channel without input.
    QTest::newRow("type none") << QByteArray("ATSINM2 -1") << "ATSINM2" << "ATSINM2-1";
    QTest::newRow("offset") << QByteArray("ATCOFF3 -0.25") << "ATCOFF3" << "ATCOFF3-0.25";
    QTest::newRow("low") << QByteArray("ATCCH1LO 4.00") << "ATCCH1LO" << "ATCCH1LO4.00";
    QTest::newRow("correction low") << QByteArray("ATCCH1CLO 4.02") << "ATCCH1CLO" << "ATCCH1CLO4.02";
    QTest::newRow("correction high") << QByteArray("ATCCH2CHI 19.95") << "ATCCH2CHI" << "ATCCH2CHI19.95";
    QTest::newRow("multiply") << QByteArray("ATCCH4M 2.00") << "ATCCH4M" << "ATCCH4M2.00";
    QTest::newRow("relay") << QByteArray("ATCRLYNO 3") << "ATCRLYNO" << "ATCRLYNO3";
    QTest::newRow("hold") << QByteArray("ATCRLYDLY 5") << "ATCRLYDLY" << "ATCRLYDLY5";
    QTest::newRow("rs485") << QByteArray("ATCSON 0") << "ATCSON" << "ATCSON0";
}

void TestSimCs::settingsEcho()
{
    QFETCH(QByteArray, write);
    QFETCH(QString, key);
    QFETCH(QString, echo);
    // First the write, then a read of the same key.
    QCOMPARE(exchange(write + "\r\n"), QStringList {echo});
    QCOMPARE(exchange(key.toLatin1() + "\r\n"), QStringList {echo});
    // The neighbours of a key keep their values.
    QCOMPARE(m_dev->setting("ATCCH1HI"), QString("100.00"));
}

void TestSimCs::pollShowsGapForChannelWithoutInput()
{
    // Pinning the wobble makes the polled fields exact, so a string comparison holds.
    m_unit->setWobblePinned(true);
    m_unit->setReading(1, "12.34");
    exchange("ATSINM3 -1\r\n");
    // Channel 1 shows the reading set, and channel 3 shows "----" after its input type was set to
    // -1.
    QCOMPARE(exchange("ATCQ\r\n"), QStringList {"ATCQ12.34,4.00,----,0.00"});
}

void TestSimCs::factoryResetRestoresDefaults()
{
    exchange("ATCOFF1 1.50\r\n");
    exchange("ATCMODID 7\r\n");
    // The reset answers OK and counts once; afterwards ATCOFF1 and ATCMODID hold their defaults,
    // not the values written before.
    QCOMPARE(exchange("ATCFTRST\r\n"), QStringList {"ATCFTRSTOK"});
    QCOMPARE(m_unit->factoryResets(), 1);
    QCOMPARE(m_dev->setting("ATCOFF1"), QString("0.00"));
    QCOMPARE(m_dev->setting("ATCMODID"), QString("54"));
    // Each key the unit lists must still exist after the reset, so restoring drops none.
    for (const QString& key : SimCsUnit::settingKeys())
        QVERIFY2(m_dev->hasSetting(key), qPrintable(key));
}

void TestSimCs::failedFactoryResetKeepsSettings()
{
    exchange("ATCOFF1 1.50\r\n");
    // Refused, the reset answers FAIL, the counter stays 0 and the offset written before is kept.
    m_unit->setRefuseFactoryReset(true);
    QCOMPARE(exchange("ATCFTRST\r\n"), QStringList {"ATCFTRSTFAIL"});
    QCOMPARE(m_unit->factoryResets(), 0);
    QCOMPARE(m_dev->setting("ATCOFF1"), QString("1.50"));
}

QTEST_GUILESS_MAIN(TestSimCs)
#include "tst_sim_cs.moc"
