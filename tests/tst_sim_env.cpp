// The simulated environment sensors: their version answers name the model
// and firmware the program reads from them, and their settings, poll and unit
// answers are what the environment page tests stand on.
#include "device/linesplitter.h"
#include "app/modeltable.h"
#include "device/serialport.h"
#include "sim_env.h"
#include "checked.h"
#include "waitfor.h"

#include <QTest>

using SimEnv::Model;

// Registers the enum with Qt's meta-type system so that a QTest column and QFETCH can carry it.
Q_DECLARE_METATYPE(SimEnv::Model)

class TestSimEnv : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void versionNamesModel_data();
    void versionNamesModel();
    void answers_data();
    void answers();

private:
    // The QVERIFYs inside open() return only from open() on failure, which is why the tests call
    // it through CHECKED.
    void open(Model model, int firmware);
    QStringList exchange(const QByteArray& command);

    SimDevice* m_dev = nullptr;
    SerialPort* m_port = nullptr;
    LineSplitter m_splitter;
    QStringList m_lines;
};

// Tests build their device here rather than in init(), since the model and firmware come from each
// data row.
void TestSimEnv::open(Model model, int firmware)
{
    m_dev = new SimDevice;
    // SimEnv::load sets the device up as the given model with the given firmware.
    SimEnv::load(*m_dev, model, firmware);
    QVERIFY(m_dev->plug());
    m_port = new SerialPort;
    QVERIFY(m_port->open(m_dev->portName()));
    m_splitter.reset();
    connect(m_port, &SerialPort::readComm, this, [this] { m_lines += m_splitter.feed(m_port->takeReceived()); });
}

void TestSimEnv::cleanup()
{
    delete m_port;
    delete m_dev;
    // Nulled so that a later cleanup, after a test that never reached open(), deletes nothing
    // twice.
    m_port = nullptr;
    m_dev = nullptr;
}

QStringList TestSimEnv::exchange(const QByteArray& command)
{
    m_lines.clear();
    // The line end is appended here, so the data rows hold bare commands.
    if (!m_port->write(command + "\r\n"))
        return {"<write failed>"};
    waitFor([this] { return !m_lines.isEmpty(); }, 1000);
    // The rest of a several-line answer: until the lines stop coming.
    waitQuiet([this] { return m_lines.size(); }, 60, 1000);
    return m_lines;
}

void TestSimEnv::versionNamesModel_data()
{
    QTest::addColumn<Model>("model");
    QTest::addColumn<int>("fw");
    QTest::addColumn<QString>("text");
    // Firmware shows as tens, "v", units: 47 gives 4v7 and 2 gives 0v2.
    QTest::newRow("50") << Model::Zq50 << 47 << "ZQ50-4v7";
    QTest::newRow("51") << Model::Zq51 << 2 << "ZQ51-0v2";
    QTest::newRow("52 CO2") << Model::Zq52Co2 << 25 << "ZQ52-CO2-2v5";
    QTest::newRow("52") << Model::Zq52 << 17 << "ZQ52-O2-1v7";
    QTest::newRow("59 T") << Model::Zq59T << 3 << "ZQ59-CO2-T-0v3";
    QTest::newRow("59 N") << Model::Zq59N << 12 << "ZQ59-CO2-N-1v2";
    QTest::newRow("60") << Model::Zq60 << 10 << "ZQ60-PMVT-1v0";
}

void TestSimEnv::versionNamesModel()
{
    QFETCH(Model, model);
    QFETCH(int, fw);
    QFETCH(QString, text);
    CHECKED(open(model, fw));
    const QStringList answer = exchange("ATCVER");
    QCOMPARE(answer, QStringList{"ATCVER" + text});
    // The version text goes through ModelTable::parse; the model code and firmware read back must
    // match what the sim was loaded with.
    const ModelTable::Parsed p = ModelTable::parse(text);
    QCOMPARE(p.result, ModelTable::Parsed::Ok);
    QCOMPARE(int(p.code), SimEnv::modelCode(model));
    QCOMPARE(int(p.fw), fw);
}

void TestSimEnv::answers_data()
{
    QTest::addColumn<Model>("model");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QStringList>("answer");
    QTest::addColumn<QString>("unit");
    // Poll answers run the key and the comma-separated values together with no space.
    QTest::newRow("poll") << Model::Zq51 << QByteArray("ATCD") << QStringList{"ATCD415,23.4"} << "C";
    QTest::newRow("six-value poll") << Model::Zq60 << QByteArray("ATCH") << QStringList{"ATCH12,8,30,0.45,23.5,41"} << "C";
    // A filter setting that starts with ATCD is answered as a setting echo, not as a poll.
    QTest::newRow("filter is no poll") << Model::Zq59N << QByteArray("ATCDGFIL 16") << QStringList{"ATCDGFIL16"} << "C";
    // ATCF answers OK and switches the unit SimEnv::unit reports to F; every other row leaves C.
    QTest::newRow("unit is no calibration") << Model::Zq51 << QByteArray("ATCF") << QStringList{"ATCFOK"} << "F";
    QTest::newRow("calibration value") << Model::Zq59T << QByteArray("ATCCAL 1000.00") << QStringList{"ATCCAL1000.00"} << "C";
    QTest::newRow("background gas") << Model::Zq59T << QByteArray("ATCBS") << QStringList{"ATCBS1"} << "C";
    QTest::newRow("clean air") << Model::Zq50 << QByteArray("ATCUCAL") << QStringList{"ATCUCALOK"} << "C";
    QTest::newRow("sixth sensitivity") << Model::Zq60 << QByteArray("ATCWIN6 9") << QStringList{"ATCWIN69"} << "C";
    // Zq59T has no filter setting, so asking for it gets ERROR.
    QTest::newRow("-T has no filter") << Model::Zq59T << QByteArray("ATCDGFIL") << QStringList{"ERROR"} << "C";
}

void TestSimEnv::answers()
{
    QFETCH(Model, model);
    QFETCH(QByteArray, command);
    QFETCH(QStringList, answer);
    QFETCH(QString, unit);
    // Every answers row runs on firmware 30.
    CHECKED(open(model, 30));
    QCOMPARE(exchange(command), answer);
    QCOMPARE(SimEnv::unit(*m_dev), unit);
}

QTEST_GUILESS_MAIN(TestSimEnv)
#include "tst_sim_env.moc"
