// The simulated single-gas units (ZQ53, ZQ54 and its variants) against the
// real serial port: their settings, records, poll and automatic calibration
// are what the gas page tests stand on.
#include "device/linesplitter.h"
#include "device/serialport.h"
#include "sim_gas.h"
#include "checked.h"

#include <QTest>

#include <memory>

// Each test starts a SimZqGasUnit of a given model and firmware on its own device and talks to it
// through a real SerialPort, checking the answer and the stored ATCCSP record.
class TestSimGas : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void version_data();
    void version();
    void answers_data();
    void answers();
    void slopeRangeRun();

private:
    void start(const QString& model, int fw);
    QStringList exchange(const QByteArray& command);

    // The unique_ptrs free the port and the device in cleanup(); m_unit is only a raw pointer to
    // the unit built on m_dev.
    std::unique_ptr<SimDevice> m_dev;
    SimZqGasUnit* m_unit = nullptr;
    std::unique_ptr<SerialPort> m_port;
    LineSplitter m_splitter;
    QStringList m_lines;
};

void TestSimGas::start(const QString& model, int fw)
{
    // reset() deletes any device left from before and takes the new one.
    m_dev.reset(new SimDevice);
    m_unit = new SimZqGasUnit(m_dev.get(), model, fw);
    QVERIFY(m_dev->plug());
    m_port.reset(new SerialPort);
    QVERIFY(m_port->open(m_dev->portName()));
    m_splitter.reset();
    m_lines.clear();
    // The lambda reads m_port through this; the connection ends when the port it was made on is
    // destroyed.
    connect(m_port.get(), &SerialPort::readComm, this, [this] { m_lines += m_splitter.feed(m_port->takeReceived()); });
}

void TestSimGas::cleanup()
{
    // Port first, then the device it is connected to.
    m_port.reset();
    m_dev.reset();
}

// Returns as soon as the first lines arrive, without waiting for more, since each answer here is
// one line; "<no answer>" marks a timeout.
QStringList TestSimGas::exchange(const QByteArray& command)
{
    m_lines.clear();
    if (!m_port->write(command))
        return {"<write failed>"};
    if (!QTest::qWaitFor([this] { return !m_lines.isEmpty(); }, 1000))
        return {"<no answer>"};
    return m_lines;
}

void TestSimGas::version_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("fw");
    QTest::addColumn<QString>("text");
    // Model and firmware are joined by an underscore, firmware printed as tens, "v", units: 60
    // gives 6v0.
    QTest::newRow("ZQ53") << "ZQ53" << 60 << "ZQ53_6v0";
    QTest::newRow("NH3-1000") << "ZQ54-NH3-1000" << 32 << "ZQ54-NH3-1000_3v2";
    QTest::newRow("bare ZQ54") << "ZQ54" << 10 << "ZQ54_1v0";
}

void TestSimGas::version()
{
    QFETCH(QString, model);
    QFETCH(int, fw);
    QFETCH(QString, text);
    CHECKED(start(model, fw));
    QCOMPARE(exchange("ATCVER\r\n"), QStringList {"ATCVER" + text});
}

void TestSimGas::answers_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("fw");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("recordAfter");

    // Each row checks the answer, then the whole ATCCSP record, to show which field a command
    // changed.
    QTest::newRow("ZQ53 record") << "ZQ53" << 60 << QByteArray("ATCCSP\r\n") << "ATCCSP1234.50,3.20,25.00" << "1234.50,3.20,25.00";
    // One value written to ZQ53's ATCCSP replaces only the second field of the record: 3.20
    // becomes 3.14.
    QTest::newRow("ZQ53 coefficient") << "ZQ53" << 60 << QByteArray("ATCCSP 3.14\r\n") << "ATCCSP1234.50,3.14,25.00" << "1234.50,3.14,25.00";
    // ATCCAL 12.5,2.5 writes the first two record fields as given and keeps 25.00.
    QTest::newRow("ZQ53 manual") << "ZQ53" << 60 << QByteArray("ATCCAL 12.5,2.5\r\n") << "ATCCAL12.5,2.5" << "12.5,2.5,25.00";
    // Zeroing answers OK and sets the first field to 12.50, leaving the others.
    QTest::newRow("ZQ53 zero") << "ZQ53" << 60 << QByteArray("ATCCZR\r\n") << "ATCCZROK" << "12.50,3.20,25.00";
    // Firmware 10 keeps a four-field record; firmware 11 adds a fifth field.
    QTest::newRow("ZQ54 fw10 record") << "ZQ54-NO-50" << 10 << QByteArray("ATCCSP\r\n") << "ATCCSP100.00,0.01234,150.00,2500.00" << "100.00,0.01234,150.00,2500.00";
    QTest::newRow("ZQ54 fw11 record") << "ZQ54-NO-50" << 11 << QByteArray("ATCCSP\r\n") << "ATCCSP100.00,0.01234,150.00,2500.00,23.50" << "100.00,0.01234,150.00,2500.00,23.50";
    QTest::newRow("ZQ54 span gas") << "ZQ54-H2S" << 60 << QByteArray("ATCCSP 50.00\r\n") << "ATCCSP50.00,0.01234,150.00,2500.00,23.50" << "50.00,0.01234,150.00,2500.00,23.50";
    // Firmware 5 and firmware 4 take the ATCCAL values in different orders, yet both store the
    // same record 50,0.01234,12.5,250.
    QTest::newRow("ZQ54 manual fw5") << "ZQ54-ETO" << 5 << QByteArray("ATCCAL 12.5,250,50\r\n") << "ATCCAL12.5,250,50" << "50,0.01234,12.5,250";
    QTest::newRow("ZQ54 manual fw4") << "ZQ54-ETO" << 4 << QByteArray("ATCCAL 50,12.5,250\r\n") << "ATCCAL50,12.5,250" << "50,0.01234,12.5,250";
    // Only the H2 variant answers ATCHLEL; the O2 variant gets ERROR. Neither changes the record.
    QTest::newRow("H2 LEL") << "ZQ54-H2-4" << 60 << QByteArray("ATCHLEL\r\n") << "ATCHLEL1" << "100.00,0.01234,150.00,2500.00,23.50";
    QTest::newRow("no LEL elsewhere") << "ZQ54-O2" << 60 << QByteArray("ATCHLEL\r\n") << "ERROR" << "100.00,0.01234,150.00,2500.00,23.50";
    QTest::newRow("poll") << "ZQ54-O2" << 60 << QByteArray("ATCH\r\n") << "ATCH12.5,3.40,24.8,1500,0.01234,1000" << "100.00,0.01234,150.00,2500.00,23.50";
    QTest::newRow("slope") << "ZQ53" << 60 << QByteArray("ATACSLP\r\n") << "ATACSLP0.85" << "1234.50,3.20,25.00";
    QTest::newRow("zero shift") << "ZQ53" << 60 << QByteArray("ATACZSF\r\n") << "ATACZSF12.30,0.40,3" << "1234.50,3.20,25.00";
    QTest::newRow("unit") << "ZQ53" << 60 << QByteArray("ATCF\r\n") << "ATCFOK" << "1234.50,3.20,25.00";
}

void TestSimGas::answers()
{
    QFETCH(QString, model);
    QFETCH(int, fw);
    QFETCH(QByteArray, command);
    QFETCH(QString, answer);
    QFETCH(QString, recordAfter);
    CHECKED(start(model, fw));
    QCOMPARE(exchange(command), QStringList {answer});
    // The record is compared as one text, all fields together.
    QCOMPARE(m_dev->setting("ATCCSP"), recordAfter);
}

// Starting a slope range answers OK and counts once; endSlopeRange makes the unit send ATACSS on
// its own; once refused, a second start answers FAIL and the count stays 1.
void TestSimGas::slopeRangeRun()
{
    CHECKED(start("ZQ54-NO-1000", 60));
    QCOMPARE(exchange("ATACSS\r\n"), QStringList {"ATACSSOK"});
    QCOMPARE(m_unit->slopeRangeStarts(), 1);
    // Cleared so that only the line sent at the end of the run is seen.
    m_lines.clear();
    m_unit->endSlopeRange();
    QVERIFY(QTest::qWaitFor([this] { return !m_lines.isEmpty(); }, 1000));
    QCOMPARE(m_lines, QStringList {"ATACSS"});
    m_unit->setRefuseSlopeRange(true);
    QCOMPARE(exchange("ATACSS\r\n"), QStringList {"ATACSSFAIL"});
    QCOMPARE(m_unit->slopeRangeStarts(), 1);
}

QTEST_GUILESS_MAIN(TestSimGas)
#include "tst_sim_gas.moc"
