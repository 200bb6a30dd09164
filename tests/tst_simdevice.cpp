// The simulated device against the real serial port: the pieces every
// device test stands on.
#include "device/linesplitter.h"
#include "device/serialport.h"
#include "simdevice.h"

#include <QTest>

class TestSimDevice : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void settingsKeepState();
    void faults_data();
    void faults();
    void resetLeavesDiscoveryAndComesBack();

private:
    QStringList exchange(const QByteArray& command, int waitMs = 300);

    SimDevice* m_dev = nullptr;
    SerialPort* m_port = nullptr;
    LineSplitter m_splitter;
    QStringList m_lines;
};

void TestSimDevice::init()
{
    m_dev = new SimDevice;
    m_dev->setVersion("DU400-TS-EV3v8");
    m_dev->setSetting("ATCOFF1", "0.00");
    QVERIFY(m_dev->plug());
    m_port = new SerialPort;
    QVERIFY(m_port->open(m_dev->portName()));
    m_splitter.reset();
    m_lines.clear();
    connect(m_port, &SerialPort::readComm, this, [this] { m_lines += m_splitter.feed(m_port->takeReceived()); });
}

void TestSimDevice::cleanup()
{
    delete m_port;
    delete m_dev;
}

QStringList TestSimDevice::exchange(const QByteArray& command, int waitMs)
{
    m_lines.clear();
    if (!m_port->write(command))
        return {"<write failed>"};
    QTest::qWait(waitMs);
    return m_lines;
}

void TestSimDevice::settingsKeepState()
{
    QCOMPARE(exchange("ATCOFF1\r\n"), QStringList {"ATCOFF10.00"});
    QCOMPARE(exchange("ATCOFF1 1.25\r\n"), QStringList {"ATCOFF11.25"});
    QCOMPARE(exchange("ATCOFF1\r\n"), QStringList {"ATCOFF11.25"});
    QCOMPARE(m_dev->setting("ATCOFF1"), QString("1.25"));
    QCOMPARE(exchange("ATCNOSUCH\r\n"), QStringList {"ERROR"});
    QCOMPARE(m_dev->commands(), (QStringList {"ATCOFF1", "ATCOFF1 1.25", "ATCOFF1", "ATCNOSUCH"}));
}

void TestSimDevice::faults_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("ms");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QStringList>("early");   // lines within 100 ms (none while an answer is held back)
    QTest::addColumn<QStringList>("late");    // lines in the end

    QTest::newRow("no answer") << int(SimDevice::Fault::NoAnswer) << 0 << QString() << QStringList {} << QStringList {};
    QTest::newRow("wrong key") << int(SimDevice::Fault::WrongKey) << 0 << QString("ATCOFF2")
                               << QStringList {"ATCOFF20.00"} << QStringList {"ATCOFF20.00"};
    QTest::newRow("fail") << int(SimDevice::Fault::Fail) << 0 << QString() << QStringList {"ATCOFF1FAIL"}
                          << QStringList {"ATCOFF1FAIL"};
    QTest::newRow("delay") << int(SimDevice::Fault::Delay) << 300 << QString() << QStringList {}
                           << QStringList {"ATCOFF10.00"};
    QTest::newRow("torn") << int(SimDevice::Fault::Torn) << 200 << QString() << QStringList {}
                          << QStringList {"ATCOFF10.00"};
    QTest::newRow("replace") << int(SimDevice::Fault::Replace) << 0 << QString("----\nATCQ 1")
                             << QStringList {"----", "ATCQ1"} << QStringList {"----", "ATCQ1"};
}

void TestSimDevice::faults()
{
    QFETCH(int, fault);
    QFETCH(int, ms);
    QFETCH(QString, replacement);
    QFETCH(QStringList, early);
    QFETCH(QStringList, late);
    m_dev->injectFault("ATCOFF1", SimDevice::Fault(fault), ms, replacement);
    const QStringList got = exchange("ATCOFF1\r\n", 100);
    QCOMPARE(got, early);
    if (late.isEmpty()) {
        QTest::qWait(500);
        QCOMPARE(m_lines, late);
    } else {
        QTRY_COMPARE(m_lines, late);
    }
    // One-shot: the next command is answered normally.
    QCOMPARE(exchange("ATCOFF1\r\n"), QStringList {"ATCOFF10.00"});
}

void TestSimDevice::resetLeavesDiscoveryAndComesBack()
{
    auto source = installFixtureSource();
    source->addDevice(m_dev);
    m_dev->setResetTiming(50, 200);
    QCOMPARE(enumerateDevices().size(), 1);
    QCOMPARE(enumerateDevices().first().port, m_dev->portName());
    QCOMPARE(enumerateDevices().first().serialNo, m_dev->serial());

    QCOMPARE(exchange("ATCVER\r\n"), QStringList {"ATCVERDU400-TS-EV3v8"});
    QVERIFY(m_port->write("ATCRST\r\n"));
    QTRY_VERIFY(enumerateDevices().isEmpty());
    QTRY_VERIFY(!m_port->m_isOpen);
    QTRY_COMPARE(enumerateDevices().size(), 1);
    QVERIFY(m_port->open(m_dev->portName()));
    QCOMPARE(exchange("ATCOFF1\r\n"), QStringList {"ATCOFF10.00"});
    setDeviceRecordSource(nullptr);
}

QTEST_GUILESS_MAIN(TestSimDevice)
#include "tst_simdevice.moc"
