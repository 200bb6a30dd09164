// The simulated device against the real serial port: the pieces every
// device test stands on. And the measuring units' poll answers: worked out
// from an input through what the unit holds, moving a little per answer.
#include "device/linesplitter.h"
#include "device/serialport.h"
#include "sim_cs.h"
#include "sim_ts.h"
#include "sim_zq20.h"
#include "sim_zqtc.h"
#include "simdevice.h"
#include "simmeter.h"
#include "waitfor.h"

#include <QElapsedTimer>
#include <QTest>

#include <cmath>

namespace {

// A measuring unit by name ("ZQ11", "ZQ40", "TS", "ZQ20A", "ZQ20C", "CS") on
// a device of its own; commands go through its answers as the port's would.
struct MeasuringUnit {
    SimDevice device;
    SimZq20Unit* zq20 = nullptr;
    SimCsUnit* cs = nullptr;

    explicit MeasuringUnit(const QString& name)
    {
        if (name == QLatin1String("TS"))
            SimTs::load(device, 38);
        else if (name == QLatin1String("CS"))
            cs = new SimCsUnit(&device, 47);
        else if (name.startsWith(QLatin1String("ZQ20")))
            zq20 = new SimZq20Unit(&device, 21 + (name.back().unicode() - 'A'), 16);
        else
            SimZqTc::load(device, name.mid(2).toInt(), 30);
    }
    bool temperature() const { return !zq20 && !cs; }
    bool ts() const { return SimMeter::of(device)->pollKey() == QLatin1String("ATCQ") && !cs; }

    // A number is the input; any other text the reading as it is.
    void set(int channel, const QString& input)
    {
        bool number = false;
        const double v = input.toDouble(&number);
        if (!number && zq20)
            zq20->setReading(channel, input);
        else if (!number && cs)
            cs->setReading(channel, input);
        else if (!number && ts())
            SimTs::setReading(device, channel, input);
        else if (!number)
            SimZqTc::setReading(device, channel, input);
        else if (zq20)
            zq20->setInput(channel, v);
        else if (cs)
            cs->setInput(channel, v);
        else if (ts())
            SimTs::setInput(device, channel, v);
        else
            SimZqTc::setInput(device, channel, v);
    }
    // The poll answer's fields.
    QStringList poll()
    {
        const QString key = SimMeter::of(device)->pollKey();
        const QString answer = device.answerTo(key).value(0);
        return answer.startsWith(key + QLatin1Char(' ')) ? answer.mid(key.size() + 1).split(QLatin1Char(','))
                                                         : QStringList {answer};
    }
};

} // namespace

class TestSimDevice : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void settingsKeepState();
    void faults_data();
    void faults();
    void delayedAnswerHoldsBackTheNext();
    void answersAndTheirBytesInOrder_data();
    void answersAndTheirBytesInOrder();
    void answersComeNoSoonerThanTheirTime_data();
    void answersComeNoSoonerThanTheirTime();
    void sentOnItsOwnGoesOutAtOnce();
    void firstAnswerAfterReplugNotLate();
    void resetLeavesDiscoveryAndComesBack();
    void measuringUnitsAnswerFromTheirInput_data();
    void measuringUnitsAnswerFromTheirInput();
    void pollAnswersWobble_data();
    void pollAnswersWobble();

private:
    QStringList exchange(const QByteArray& command, int waitMs = 300);

    SimDevice* m_dev = nullptr;
    SerialPort* m_port = nullptr;
    LineSplitter m_splitter;
    QStringList m_lines;
    // Every byte the port received, and when the first one came (ms of
    // m_clock, -1 for none yet).
    QByteArray m_raw;
    QElapsedTimer m_clock;
    qint64 m_firstByteAt = -1;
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
    m_raw.clear();
    m_firstByteAt = -1;
    m_clock.start();
    connect(m_port, &SerialPort::readComm, this, [this] {
        const QByteArray bytes = m_port->takeReceived();
        if (m_raw.isEmpty() && !bytes.isEmpty())
            m_firstByteAt = m_clock.elapsed();
        m_raw += bytes;
        m_lines += m_splitter.feed(bytes);
    });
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
        pumpFor(500);
        QCOMPARE(m_lines, late);
    } else {
        QTRY_COMPARE(m_lines, late);
    }
    // One-shot: the next command is answered normally.
    QCOMPARE(exchange("ATCOFF1\r\n"), QStringList {"ATCOFF10.00"});
}

// A serial device answers in order: the answer to a later command waits for
// a delayed one, then follows it.
void TestSimDevice::delayedAnswerHoldsBackTheNext()
{
    m_dev->setSetting("ATCOFF2", "0.50");
    m_dev->injectFault("ATCOFF1", SimDevice::Fault::Delay, 300);
    QVERIFY(m_port->write("ATCOFF1\r\n"));
    QVERIFY(m_port->write("ATCOFF2\r\n"));
    pumpFor(100);
    QCOMPARE(m_lines, QStringList {});
    QTRY_COMPARE(m_lines, (QStringList {"ATCOFF10.00", "ATCOFF20.50"}));
}

// Whatever holds an answer back (a delay, a tear, the lag), the device's
// bytes leave in the order of its commands: a torn answer waits for one held
// back before it, and an answer to a later command never lands between the
// two halves of a torn one.
void TestSimDevice::answersAndTheirBytesInOrder_data()
{
    QTest::addColumn<int>("lag");
    QTest::addColumn<int>("delayFirst");   // ms the first answer is delayed; 0: no delay
    QTest::addColumn<int>("tearFirst");    // ms between the first answer's halves; 0: not torn
    QTest::addColumn<int>("tearSecond");   // the same for the second answer
    QTest::addColumn<int>("gap");          // ms between the two commands

    QTest::newRow("torn behind a delayed answer") << 0 << 300 << 0 << 100 << 0;
    QTest::newRow("answer within the tear's time") << 0 << 0 << 300 << 0 << 50;
    QTest::newRow("answer within the tear's time, lag") << 100 << 0 << 300 << 0 << 50;
    QTest::newRow("two torn answers") << 0 << 0 << 200 << 50 << 20;
    QTest::newRow("torn behind a delayed answer, lag") << 100 << 200 << 0 << 100 << 0;
}

void TestSimDevice::answersAndTheirBytesInOrder()
{
    QFETCH(int, lag);
    QFETCH(int, delayFirst);
    QFETCH(int, tearFirst);
    QFETCH(int, tearSecond);
    QFETCH(int, gap);
    m_dev->setSetting("ATCOFF2", "0.50");
    m_dev->setLag(lag);
    if (delayFirst)
        m_dev->injectFault("ATCOFF1", SimDevice::Fault::Delay, delayFirst);
    if (tearFirst)
        m_dev->injectFault("ATCOFF1", SimDevice::Fault::Torn, tearFirst);
    if (tearSecond)
        m_dev->injectFault("ATCOFF2", SimDevice::Fault::Torn, tearSecond);
    QVERIFY(m_port->write("ATCOFF1\r\n"));
    if (gap) {
        // The first command is in (and its answer under way) before the next.
        QVERIFY(waitFor([this] { return m_dev->count("ATCOFF1") == 1; }, 1000));
        pumpFor(gap);
    }
    QVERIFY(m_port->write("ATCOFF2\r\n"));
    const QByteArray expected = "ATCOFF1 0.00\r\nATCOFF2 0.50\r\n";
    waitFor([&] { return m_raw.size() >= expected.size(); }, 3000);
    QCOMPARE(m_raw, expected);
    QCOMPARE(m_lines, (QStringList {"ATCOFF10.00", "ATCOFF20.50"}));
}

// An answer held back by a fault is later than the lag, never sooner: the
// first byte of the answer comes no sooner than the lag plus the delay (or,
// torn, the lag), and a torn answer's rest the tear's time after its start.
void TestSimDevice::answersComeNoSoonerThanTheirTime_data()
{
    QTest::addColumn<int>("lag");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("firstByte");   // ms, at least
    QTest::addColumn<int>("whole");       // ms, at least, until the whole line is in

    QTest::newRow("lag alone") << 300 << -1 << 0 << 300 << 300;
    QTest::newRow("delay on top of the lag") << 300 << int(SimDevice::Fault::Delay) << 200 << 500 << 500;
    QTest::newRow("torn under the lag") << 300 << int(SimDevice::Fault::Torn) << 200 << 300 << 500;
    QTest::newRow("torn, no lag") << 0 << int(SimDevice::Fault::Torn) << 300 << 0 << 300;
}

void TestSimDevice::answersComeNoSoonerThanTheirTime()
{
    QFETCH(int, lag);
    QFETCH(int, fault);
    QFETCH(int, ms);
    QFETCH(int, firstByte);
    QFETCH(int, whole);
    m_dev->setLag(lag);
    if (fault >= 0)
        m_dev->injectFault("ATCOFF1", SimDevice::Fault(fault), ms);
    const qint64 sentAt = m_clock.elapsed();
    QVERIFY(m_port->write("ATCOFF1\r\n"));
    QVERIFY(waitFor([this] { return !m_lines.isEmpty(); }, whole + 3000));
    const qint64 wholeAfter = m_clock.elapsed() - sentAt;
    QCOMPARE(m_lines, QStringList {"ATCOFF10.00"});
    // A timer may fire a millisecond early on its coarse clock.
    QVERIFY2(m_firstByteAt - sentAt >= firstByte - 2,
             qPrintable(QStringLiteral("first byte after %1 ms").arg(m_firstByteAt - sentAt)));
    QVERIFY2(wholeAfter >= whole - 2, qPrintable(QStringLiteral("whole line after %1 ms").arg(wholeAfter)));
}

// What the device sends on its own goes out at once, ahead of an answer it
// still holds back.
void TestSimDevice::sentOnItsOwnGoesOutAtOnce()
{
    // A line held behind the answer would come a lag after the command;
    // one sent at once, within a turn or two of the event loop.
    const int lag = 600;
    m_dev->setLag(lag);
    QVERIFY(m_port->write("ATCOFF1\r\n"));
    QVERIFY(waitFor([this] { return m_dev->count("ATCOFF1") == 1; }, 1000));
    m_dev->sendLine("ATCQ 1.00");
    QVERIFY(waitFor([this] { return !m_lines.isEmpty(); }, lag / 3));
    QCOMPARE(m_lines, QStringList {"ATCQ1.00"});
    QVERIFY(waitFor([this] { return m_lines.size() == 2; }, 3000));
    QCOMPARE(m_lines, (QStringList {"ATCQ1.00", "ATCOFF10.00"}));
}

// Pulled while an answer was held back: that answer is never sent, and the
// first answer on the new connection comes after its own lag, not when the
// lost answer would have.
void TestSimDevice::firstAnswerAfterReplugNotLate()
{
    m_dev->setLag(2000);
    QVERIFY(m_port->write("ATCOFF1\r\n"));
    QVERIFY(waitFor([this] { return m_dev->count("ATCOFF1") == 1; }, 1000));
    m_dev->unplug();
    QVERIFY(waitFor([this] { return !m_port->m_isOpen; }, 3000));
    m_dev->setLag(50);
    QVERIFY(m_dev->plug());
    QVERIFY(m_port->open(m_dev->portName()));
    m_lines.clear();
    QElapsedTimer t;
    t.start();
    QVERIFY(m_port->write("ATCOFF1\r\n"));
    QVERIFY(waitFor([this] { return !m_lines.isEmpty(); }, 3000));
    QVERIFY2(t.elapsed() < 1000, qPrintable(QStringLiteral("answered after %1 ms").arg(t.elapsed())));
    QCOMPARE(m_lines, QStringList {"ATCOFF10.00"});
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

// What a channel puts out (wobble held) after the commands, for an input (a
// number) or a text; an empty input keeps the one the unit loaded with.
void TestSimDevice::measuringUnitsAnswerFromTheirInput_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("field");

    const QStringList zq11Neutral {"ATCCH1CLO 0.00", "ATCCH1CHI 1200.00", "ATCOFF1 0"};
    QTest::newRow("ZQ11 as loaded") << "ZQ11" << QStringList {} << 1 << "" << "25.31";
    QTest::newRow("ZQ11 as loaded, Fahrenheit") << "ZQ11" << QStringList {"ATCF"} << 1 << "" << "77.56";
    QTest::newRow("ZQ11 neutral points") << "ZQ11" << zq11Neutral << 1 << "100" << "100.00";
    QTest::newRow("ZQ11 offset") << "ZQ11" << QStringList {"ATCCH1CLO 0.00", "ATCCH1CHI 1200.00", "ATCOFF1 1.50"} << 1
                                 << "100" << "101.50";
    QTest::newRow("ZQ11 Fahrenheit") << "ZQ11" << zq11Neutral + QStringList {"ATCF"} << 1 << "100" << "212.00";
    QTest::newRow("ZQ11 offset before the unit")
        << "ZQ11" << QStringList {"ATCCH1CLO 0.00", "ATCCH1CHI 1200.00", "ATCOFF1 1", "ATCF"} << 1 << "100" << "213.80";
    QTest::newRow("ZQ11 back to Celsius") << "ZQ11" << zq11Neutral + QStringList {"ATCF", "ATCC"} << 1 << "100"
                                          << "100.00";
    QTest::newRow("ZQ11 no number as points") << "ZQ11" << QStringList {"ATCCH1CLO ----", "ATCOFF1 0"} << 1 << "100"
                                              << "100.00";
    QTest::newRow("ZQ11 text") << "ZQ11" << QStringList {} << 2 << "----" << "----";
    QTest::newRow("ZQ40 through points")
        << "ZQ40" << QStringList {"ATCOFF2 0", "ATCCH2CLO 0.40", "ATCCH2CHI 401.20"} << 2 << "200.8" << "175.00";
    QTest::newRow("ZQ13 as loaded") << "ZQ13" << QStringList {} << 1 << "" << "25.31";
    QTest::newRow("TS as loaded") << "TS" << QStringList {} << 4 << "" << "28.40";
    QTest::newRow("TS factory points pass through") << "TS" << QStringList {} << 2 << "30" << "30.50";
    QTest::newRow("TS factory points pass through, 0/2") << "TS" << QStringList {} << 3 << "30" << "29.75";
    QTest::newRow("TS through points") << "TS" << QStringList {"ATCCH1CLO 0.40", "ATCCH1CHI 1201.20"} << 1 << "600.8"
                                       << "600.00";
    QTest::newRow("TS Fahrenheit") << "TS" << QStringList {"ATCF"} << 4 << "100" << "212.00";
    QTest::newRow("TS factory reset keeps the input") << "TS" << QStringList {"ATCOFF4 5", "ATCFTRST"} << 4 << "100"
                                                      << "100.00";
    QTest::newRow("ZQ20A as loaded") << "ZQ20A" << QStringList {} << 2 << "" << "8.00";
    QTest::newRow("ZQ20A scaled") << "ZQ20A" << QStringList {} << 1 << "12" << "50.00";
    QTest::newRow("ZQ20A factor and offset") << "ZQ20A" << QStringList {"ATCCH1M 2.00", "ATCOFF1 1.00"} << 1 << "12"
                                             << "101.00";
    QTest::newRow("ZQ20A through points") << "ZQ20A" << QStringList {"ATCCH1CLO 4.02", "ATCCH1CHI 19.95"} << 1
                                          << "19.95" << "100.00";
    QTest::newRow("ZQ20A zero/span preparation: raw")
        << "ZQ20A"
        << QStringList {"ATCCH1LO 4.00", "ATCCH1HI 20.00", "ATCCH1M 1.00", "ATCCH1CLO 4.00", "ATCCH1CHI 20.00",
                        "ATCOFF1 0.00"}
        << 1 << "12.34" << "12.34";
    QTest::newRow("ZQ20A 0~20mA, points no line") << "ZQ20A" << QStringList {"ATSINM 1", "ATCCH1CHI 4.00"} << 1 << "10"
                                                  << "50.00";
    QTest::newRow("ZQ20C millivolts") << "ZQ20C" << QStringList {} << 1 << "500" << "50.00";
    QTest::newRow("ZQ20A text") << "ZQ20A" << QStringList {} << 1 << "x1" << "x1";
    QTest::newRow("CS as loaded") << "CS" << QStringList {} << 1 << "" << "12.00";
    QTest::newRow("CS zero/span preparation, 0~20mA: raw")
        << "CS"
        << QStringList {"ATSINM2 1", "ATCCH2LO 0.00", "ATCCH2HI 20.00", "ATCCH2M 1.00", "ATCCH2CLO 0.00",
                        "ATCCH2CHI 20.00", "ATCOFF2 0.00"}
        << 2 << "7.5" << "7.50";
    QTest::newRow("CS offset") << "CS" << QStringList {"ATCOFF4 -0.25"} << 4 << "20" << "99.75";
    QTest::newRow("CS no input type") << "CS" << QStringList {"ATSINM3 -1"} << 3 << "12" << "----";
    QTest::newRow("CS no input type, text") << "CS" << QStringList {"ATSINM3 -1"} << 3 << "x1" << "----";
    QTest::newRow("CS text") << "CS" << QStringList {} << 3 << "x1" << "x1";
}

void TestSimDevice::measuringUnitsAnswerFromTheirInput()
{
    QFETCH(QString, unit);
    QFETCH(QStringList, commands);
    QFETCH(int, channel);
    QFETCH(QString, input);
    QFETCH(QString, field);
    MeasuringUnit u(unit);
    SimMeter::pinWobble(u.device);
    if (!input.isEmpty())
        u.set(channel, input);
    for (const QString& c : commands)
        QVERIFY2(!u.device.answerTo(c).value(0).contains(QLatin1String("ERROR")), qPrintable(c));
    QCOMPARE(u.poll().value(channel - 1), field);
    // What the unit says it reads is what it puts out.
    QCOMPARE(SimMeter::of(u.device)->reading(channel), field);
    // A reading set as a number is read back under the settings held now.
    if (field.at(0).isDigit()) {
        u.set(channel, QStringLiteral("x"));
        SimMeter::of(u.device)->setReading(channel, field);
        QCOMPARE(u.poll().value(channel - 1), field);
    }
}

// Every answer moves each channel a little (never more than the bound) and
// two answers in a row differ; pinned, the answers are the reading itself.
void TestSimDevice::pollAnswersWobble_data()
{
    QTest::addColumn<QString>("unit");
    for (const char* unit : {"ZQ11", "ZQ13", "TS", "ZQ20A", "ZQ20B", "CS"})
        QTest::newRow(unit) << unit;
}

void TestSimDevice::pollAnswersWobble()
{
    QFETCH(QString, unit);
    MeasuringUnit u(unit);
    SimMeter* meter = SimMeter::of(u.device);
    QVERIFY(meter);
    QStringList previous;
    for (int i = 0; i < 12; ++i) {
        const QStringList fields = u.poll();
        QCOMPARE(fields.size(), meter->channels());
        for (int n = 1; n <= meter->channels(); ++n) {
            const double moved = fields.at(n - 1).toDouble() - meter->value(n);
            QVERIFY2(std::fabs(moved) <= SimMeter::kWobble + 0.005 && std::fabs(moved) >= 0.005,
                     qPrintable(QStringLiteral("answer %1 channel %2: %3").arg(i).arg(n).arg(fields.at(n - 1))));
            if (!previous.isEmpty())
                QVERIFY(fields.at(n - 1) != previous.at(n - 1));
        }
        previous = fields;
    }
    SimMeter::pinWobble(u.device);
    QStringList readings;
    for (int n = 1; n <= meter->channels(); ++n)
        readings << meter->reading(n);
    QCOMPARE(u.poll(), readings);
    QCOMPARE(u.poll(), readings);
    SimMeter::pinWobble(u.device, false);
    QVERIFY(u.poll() != readings);
}

QTEST_GUILESS_MAIN(TestSimDevice)
#include "tst_simdevice.moc"
