// The ZQ10 page against the simulated unit on a pseudo-terminal.
#include "calibrators/common/pagedisplay.h"
#include "calibrators/zq/zq10calibrator.h"
#include "widgets/chartview.h"
#include "pagerig.h"
#include "sim_zq10.h"
#include "calib/valuestyle.h"

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLCDNumber>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <cmath>

// The page with its poll left out of the commands compared.
struct Rig : PageRig<Zq10Calibrator> {
    // prepare runs on the simulated device before the page starts talking to it.
    explicit Rig(const std::function<void(SimDevice&)>& prepare)
        : PageRig(prepare)
    {
        // Poll commands are left out of commandsSince, so comparisons see only the reads and
        // writes.
        pollCommands << QStringLiteral("ATCD");
    }
};

namespace {
// SimZq10::load gets 15, the same argument fullReadShowsValues passes to versionText when it
// checks the model label.
void loadZq10(SimDevice& d)
{
    SimZq10::load(d, 15);
}
// The full read's commands in the order sent. Every complete read then ends with ATCC.
const QStringList kRead{"ATCOFF1", "ATCOFF2"};
} // namespace

class TestZq10Calibrator : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fullReadShowsValues();
    void pollShowsBothChannels();
    void measurementLines_data();
    void measurementLines();
    void offsetWriters_data();
    void offsetWriters();
    void unitChange_data();
    void unitChange();
    void readFaults_data();
    void readFaults();
    void lineWithoutKeyKeepsWaiting();
    void lateMeasurementDuringRead();
    void tornAnswers();
    void writeFaults_data();
    void writeFaults();
    void unplugWhileErrorBoxIsOpen();
};

void TestZq10Calibrator::initTestCase()
{
    // Set once for all tests of this class.
    commandDelay = 2;
}

void TestZq10Calibrator::fullReadShowsValues()
{
    // A device left in Fahrenheit is set to Celsius by the read.
    Rig r([](SimDevice& d) {
        loadZq10(d);
        // Leaves the simulated unit in Fahrenheit, so the ATCC that closes the read has something
        // to change.
        d.setSetting("UNIT", "F");
    });
    QVERIFY(r.waitIdle());
    QCOMPARE(SimZq10::unit(r.device), QString("C"));
    // Nothing but the two offsets and ATCC: the poll is filtered out by the Rig.
    QCOMPARE(r.commandsSince(0), kRead + QStringList{"ATCC"});
    QVERIFY(r.boxes.isEmpty());
    // The refresh success text appears in the history, but the last status belongs to the unit
    // command that ends the read.
    QVERIFY(r.statusHistory.contains(CommandEngine::refreshSuccessText()));
    QCOMPARE(r.status(), QString("success! apply the device's temperature mode to the celsius mode."));
    QCOMPARE(r.w<QLabel>("label_model")->text(), SimZq10::versionText(15));
    QCOMPARE(r.w<QLabel>("label_serial")->text(), r.device.serial());
    auto* offset1 = r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch1");
    auto* offset2 = r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch2");
    // These are the offsets SimZq10::load stores, shown with the device style because they came
    // from the unit.
    QCOMPARE(offset1->value(), 0.5);
    QCOMPARE(offset2->value(), -1.25);
    QCOMPARE(offset1->styleSheet(), ValueStyle::deviceStyle());
    QCOMPARE(offset2->styleSheet(), ValueStyle::deviceStyle());
    // Channel 1 carries a temperature and channel 2 a humidity. The unit label for channel 2 is a
    // bare "%" while its spin box suffix is " %RH".
    QCOMPARE(offset1->suffix(), QString(" °C"));
    QCOMPARE(offset2->suffix(), QString(" %RH"));
    QCOMPARE(r.w<QLabel>("label_unit_ch1")->text(), QString("°C"));
    QCOMPARE(r.w<QLabel>("label_unit_ch2")->text(), QString("%"));
    QCOMPARE(r.w<QAbstractButton>("radioButton_celsius")->text(), QString("°C"));
    QCOMPARE(r.w<QAbstractButton>("radioButton_fahrenheit")->text(), QString("°F"));
    QVERIFY(r.w<QAbstractButton>("radioButton_celsius")->isChecked());
    for (const char* g : {"groupBox_tempoutput", "groupBox_ch1", "groupBox_ch2"})
        QVERIFY(r.w<QGroupBox>(g)->isEnabled());
    // No measurement line has reached the page yet.
    QCOMPARE(r.page->channelValue(1), 0.0);
    QVERIFY(!r.page->isMicroVoltMode());
}

void TestZq10Calibrator::pollShowsBothChannels()
{
    Rig r(loadZq10);
    QVERIFY(r.waitIdle());
    // Channel 1 gets a number while channel 2 gets dashes, which the page shows as NaN.
    r.device.setSetting("POLL", "21.50,----");
    // Up to 3000 ms for the poll to pick up the new setting and the LCD to show it.
    QVERIFY(waitFor([&] { return r.w<QLCDNumber>("lcdNumber_ch1")->value() == 21.5; }, 3000));
    QVERIFY(std::isnan(r.page->shownValue(2)));
    const auto data = r.page->display()->chart(1)->graph(0)->data();
    QCOMPARE((data->constEnd() - 1)->value, 21.5);
    // Each chart point is keyed by the engine's last write time in whole seconds since the epoch.
    QCOMPARE((data->constEnd() - 1)->key, double(r.page->engine()->lastWriteTime().toSecsSinceEpoch()));
}

// Lines of the poll while idle: what each channel shows.
void TestZq10Calibrator::measurementLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("value1");
    QTest::addColumn<double>("value2");
    const double nan = qQNaN();
    // Any field that is not a plain number, including dashes and "1a", shows as NaN. Fields beyond
    // the second are ignored, and a missing second field gives NaN for channel 2.
    QTest::newRow("two fields") << "ATCD25.31,48.20" << 25.31 << 48.2;
    QTest::newRow("first without value") << "ATCD----,48.20" << nan << 48.2;
    QTest::newRow("one field") << "ATCD25.31" << 25.31 << nan;
    QTest::newRow("no field") << "ATCD" << nan << nan;
    QTest::newRow("three fields") << "ATCD1.5,2.5,3.5" << 1.5 << 2.5;
    QTest::newRow("text") << "ATCD1a,--" << nan << nan;
}

void TestZq10Calibrator::measurementLines()
{
    QFETCH(QString, line);
    QFETCH(double, value1);
    QFETCH(double, value2);
    Rig r(loadZq10);
    QVERIFY(r.waitIdle());
    // A known line first, so each row shows what its own line changes rather than the start-up
    // state.
    r.page->readData(QStringLiteral("ATCD9.5,9.5"));
    r.page->readData(line);
    auto same = [](double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; };
    QVERIFY(same(r.page->shownValue(1), value1));
    QVERIFY(same(r.page->shownValue(2), value2));
    const auto data = r.page->display()->chart(2)->graph(0)->data();
    // The channel 2 chart takes the same value as its display, NaN included.
    QVERIFY(same((data->constEnd() - 1)->value, value2));
    // Lines of other commands leave the values alone.
    for (const char* other : {"OK", "ATCDEVEUI0011", "ATCOFF11.00"})
        r.page->readData(QString::fromLatin1(other));
    QVERIFY(same(r.page->shownValue(1), value1));
}

void TestZq10Calibrator::offsetWriters_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("command");
    // The value goes out after the channel number and a space, with two decimals: -0.5 becomes
    // "-0.50".
    QTest::newRow("temperature") << 1 << -0.5 << "ATCOFF1 -0.50";
    QTest::newRow("humidity") << 2 << 3.0 << "ATCOFF2 3.00";
}

void TestZq10Calibrator::offsetWriters()
{
    QFETCH(int, channel);
    QFETCH(double, value);
    QFETCH(QString, command);
    Rig r(loadZq10);
    QVERIFY(r.waitIdle());
    auto* box = r.w<QDoubleSpinBox>(QString("doubleSpinBox_offset_ch%1").arg(channel));
    box->setValue(value);
    // An edit not yet written is marked with the edited style until the device confirms it.
    QCOMPARE(box->styleSheet(), ValueStyle::editedStyle());
    const int before = r.device.commands().size();
    // The apply buttons act on pressed, so the signal is emitted directly rather than calling
    // click.
    emit r.w<QToolButton>(QString("toolButton_offset_apply_ch%1").arg(channel))->pressed();
    // Right after the press the write is pending and the channel groups are disabled, so no second
    // edit can start.
    QVERIFY(!r.page->engine()->isIdle());
    QVERIFY(!r.w<QGroupBox>("groupBox_ch1")->isEnabled());
    QVERIFY(r.waitIdle());
    QCOMPARE(r.commandsSince(before), QStringList{command});
    QCOMPARE(r.status(), CommandEngine::applySuccessText());
    QCOMPARE(box->styleSheet(), ValueStyle::deviceStyle());
    // The simulated unit stores exactly the value that was written.
    QCOMPARE(r.device.setting(QString("ATCOFF%1").arg(channel)).toDouble(), value);
    QVERIFY(r.boxes.isEmpty());
}

// A unit radio: the write and what each answer leaves shown.
void TestZq10Calibrator::unitChange_data()
{
    // No fault in the first row: the unit's own answer is used.
    QTest::addColumn<QString>("answer");   // empty: the device's own
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<QStringList>("boxes");
    // Both the unit's own answer and a bare "OK" count as success; only "ATCF FAIL" is refused.
    QTest::newRow("OK") << "" << false << QStringList{};
    QTest::newRow("bare OK") << "OK" << false << QStringList{};
    QTest::newRow("FAIL") << "ATCF FAIL" << true
                          << QStringList{"error! apply the device's temperature mode to the celsius mode..."};
}

void TestZq10Calibrator::unitChange()
{
    QFETCH(QString, answer);
    QFETCH(bool, celsius);
    QFETCH(QStringList, boxes);
    Rig r(loadZq10);
    QVERIFY(r.waitIdle());
    if (!answer.isEmpty())
        r.device.injectFault("ATCF", SimDevice::Fault::Replace, 0, answer);
    const int before = r.device.commands().size();
    r.w<QAbstractButton>("radioButton_fahrenheit")->click();
    QVERIFY(r.waitCommand("ATCF"));
    QVERIFY(r.waitIdle());
    // A unit change sends only ATCF, with no full read after it.
    QCOMPARE(r.commandsSince(before), QStringList{"ATCF"});
    // A refused write leaves the unit unknown: no radio, no unit text.
    QVERIFY(!r.page->isCelsius());
    QCOMPARE(r.boxesAfter(boxes.size()), boxes);
    // Celsius is unchecked in every row; Fahrenheit is checked only when the write succeeded.
    QVERIFY(!r.w<QAbstractButton>("radioButton_celsius")->isChecked());
    QCOMPARE(r.w<QAbstractButton>("radioButton_fahrenheit")->isChecked(), !celsius);
    // A refused write clears the channel 1 unit label instead of keeping "°C".
    QCOMPARE(r.w<QLabel>("label_unit_ch1")->text(), celsius ? QString() : QString("°F"));
    // The offset keeps its Celsius suffix.
    QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->suffix(), QString(" °C"));
    QCOMPARE(r.status(), celsius ? QString("error! apply the device's temperature mode to the celsius mode.")
                                 : QString("success! apply the device's temperature mode to the fahrenheit mode."));
}

// Answers during the full read that end it in its error step.
void TestZq10Calibrator::readFaults_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");
    // Every row corrupts the answer to ATCOFF2, the second and last command of the read. The first
    // six give a wrong channel or an empty or unparsable value; the last two are explicit
    // refusals.
    QTest::newRow("other channel") << "ATCOFF2" << "ATCOFF1 0.5";
    QTest::newRow("channel beyond count") << "ATCOFF2" << "ATCOFF3 0.5";
    QTest::newRow("no channel") << "ATCOFF2" << "ATCOFF";
    QTest::newRow("garbage value") << "ATCOFF2" << "ATCOFF2 abc";
    QTest::newRow("number and text") << "ATCOFF2" << "ATCOFF2 1.5x";
    QTest::newRow("empty value") << "ATCOFF2" << "ATCOFF2";
    QTest::newRow("FAIL") << "ATCOFF2" << "ATCOFF2 FAIL";
    QTest::newRow("ERR") << "ATCOFF2" << "ATCOFF2 ERR";
}

void TestZq10Calibrator::readFaults()
{
    QFETCH(QString, command);
    QFETCH(QString, answer);
    Rig r(loadZq10);
    // Injected before the first read has finished, so that read meets the fault.
    r.device.injectFault(command, SimDevice::Fault::Replace, 0, answer);
    QVERIFY(r.waitIdle());
    QCOMPARE(r.boxesAfter(1), QStringList{"error! refresh calibration settings..."});
    QCOMPARE(r.status(), CommandEngine::refreshErrorText());
    // A failed read stops before its closing ATCC.
    QVERIFY(!r.device.commands().contains("ATCC"));
    // What was read before the fault stays shown as the device's.
    QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->styleSheet(), ValueStyle::deviceStyle());
    // Channel 1 was read before the fault and keeps the device style; channel 2 was never read.
    QVERIFY(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch2")->styleSheet() != ValueStyle::deviceStyle());
    // The groups are enabled again after the error.
    QVERIFY(r.w<QGroupBox>("groupBox_ch1")->isEnabled());
}

void TestZq10Calibrator::lineWithoutKeyKeepsWaiting()
{
    Rig r(loadZq10);
    // The answer to ATCOFF2 becomes a line whose key matches no command.
    r.device.injectFault("ATCOFF2", SimDevice::Fault::Replace, 0, "HELLO 1");
    QVERIFY(r.waitCommand("ATCOFF2"));
    // The stray line is dropped: the page still waits for its answer.
    r.device.sendLine("OK");
    // Expected to fail: within 200 ms the engine is still waiting for ATCOFF2.
    QVERIFY(!waitFor([&] { return r.page->engine()->isIdle(); }, 200));
    QCOMPARE(r.page->engine()->mode(), int(REFRESH));
    // REFRESH stays usable while the read hangs, and pressing it runs a complete new read.
    QVERIFY(r.w<QAbstractButton>("pushButton_refresh")->isEnabled());
    const int before = r.device.commands().size();
    r.w<QAbstractButton>("pushButton_refresh")->click();
    QVERIFY(r.waitIdle());
    QCOMPARE(r.commandsSince(before), kRead + QStringList{"ATCC"});
    QVERIFY(r.boxes.isEmpty());
}

void TestZq10Calibrator::lateMeasurementDuringRead()
{
    Rig r(loadZq10);
    QVERIFY(r.waitIdle());
    // The answer to ATCOFF1 is held back by the Delay fault.
    r.device.injectFault("ATCOFF1", SimDevice::Fault::Delay, 40);
    // When ATCOFF1 arrives, a measurement line is sent at once, so it reaches the page ahead of
    // the held-back answer.
    QObject::connect(&r.device, &SimDevice::commandReceived, &r.device, [&](const QString& c) {
        if (c == QLatin1String("ATCOFF1"))
            r.device.sendLine("ATCD 25.31,48.20");
    });
    const int before = r.device.commands().size();
    r.w<QAbstractButton>("pushButton_refresh")->click();
    QVERIFY(r.waitCommand("ATCC"));
    QVERIFY(r.waitIdle());
    QCOMPARE(r.commandsSince(before), kRead + QStringList{"ATCC"});
    QVERIFY(r.boxes.isEmpty());
    // The measurement line was not taken as the ATCOFF1 answer; the offset is still the unit's
    // 0.5.
    QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->value(), 0.5);
}

void TestZq10Calibrator::tornAnswers()
{
    Rig r(loadZq10);
    // Each answer arrives in pieces; the page must join them before parsing.
    r.device.injectFault("ATCOFF1", SimDevice::Fault::Torn, 15);
    r.device.injectFault("ATCOFF2", SimDevice::Fault::Torn, 15);
    QVERIFY(r.waitIdle());
    QVERIFY(r.boxes.isEmpty());
    QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->value(), 0.5);
    QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch2")->value(), -1.25);
}

void TestZq10Calibrator::writeFaults_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("FAIL") << "ATCOFF1 FAIL";
    QTest::newRow("garbage echo") << "ATCOFF1 ?!";
    QTest::newRow("other channel") << "ATCOFF2 1.00";
}

void TestZq10Calibrator::writeFaults()
{
    QFETCH(QString, answer);
    Rig r(loadZq10);
    QVERIFY(r.waitIdle());
    // The trailing space matches only the write "ATCOFF1 value", not the read "ATCOFF1".
    r.device.injectFault("ATCOFF1 ", SimDevice::Fault::Replace, 0, answer);
    auto* box = r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch1");
    box->setValue(1);
    emit r.w<QToolButton>("toolButton_offset_apply_ch1")->pressed();
    // The box can appear before the engine is idle, so the test waits for it first.
    QVERIFY(waitFor([&] { return !r.boxes.isEmpty(); }));
    QVERIFY(r.waitIdle());
    QCOMPARE(r.boxes, QStringList{"error! apply calibration settings..."});
    QVERIFY(r.statusHistory.contains(CommandEngine::applyErrorText()));
    QVERIFY(!r.statusHistory.contains(CommandEngine::applySuccessText()));
    // The failed value stays marked as edited, never as the device's.
    QCOMPARE(box->styleSheet(), ValueStyle::editedStyle());
}

void TestZq10Calibrator::unplugWhileErrorBoxIsOpen()
{
    Rig r(loadZq10);
    // The first read meets a refused ATCOFF2 and opens the error box.
    r.device.injectFault("ATCOFF2", SimDevice::Fault::Replace, 0, "ATCOFF2 FAIL");
    // While the error box is open, the device is unplugged and the responder waits up to 5 s for
    // the page to be destroyed. Only after that does it return Ok.
    MessageBoxes::setResponder([&](QMessageBox*) {
        r.device.unplug();
        waitFor([&] { return r.page.isNull(); }, 5000);
        return QMessageBox::Ok;
    });
    r.window->checkConnection();
    // The page must end up deleted within 8 s, even though it went while its own box was open.
    QVERIFY(waitFor([&] { return r.page.isNull(); }, 8000));
}

QTEST_MAIN(TestZq10Calibrator)
#include "tst_zq10calibrator.moc"
