// The analogue-input page end to end: the real main window on the simulated
// ZQ20A, VE20V and RI20Z units (a pseudo-terminal opened by the real serial
// port). Full reads per model and firmware, every writer, the polling rule of
// the events, event lines on the LCDs and charts, the zero/span and scale
// wizards with their chains, and faults in the answers.
#include "calib/calibrateapply.h"
#include "calib/calibratescaler.h"
#include "calibrators/common/pagedisplay.h"
#include "calibrators/common/wizardsession.h"
#include "calibrators/zq/zq20acalibrator.h"
#include "widgets/chartview.h"
#include "core/globals.h"
#include "app/mainwindow.h"
#include "calib/messageboxes.h"
#include "sim_zq20.h"
#include "titlebar.h"
#include "scopedwaits.h"
#include "waitfor.h"
#include "windowrig.h"
#include "checked.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLCDNumber>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolButton>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// Style of a box or LCD whose value is the one the device last sent; reads, successful writes and
// the end of an event flash all bring widgets back to it, and the tests compare it character for
// character.
const QString kDeviceStyle = QStringLiteral("color: rgb(255, 255, 255);background-color: rgb(113, 165, 142);");
// Style of a box edited on the page but not yet written, and of both LCDs just after an event line
// arrives.
const QString kEditedStyle = QStringLiteral("color: rgb(255, 255, 255);background-color: rgb(170, 85, 0);");

using Settings = QList<QPair<QString, QString>>;

} // namespace

// Registers Settings with the meta-type system so QTest::addColumn<Settings> in
// zeroSpanWizard_data can store the device presets in a row.
Q_DECLARE_METATYPE(Settings)

class TestZq20ACalibrator : public QObject
{
    Q_OBJECT
private slots:
    // QTest runs init before and cleanup after every test function and every data row, so each row
    // starts with a fresh window, simulated device and command log.
    void init();
    void cleanup();

    // Each *_data slot fills the table that the slot of the same name without the suffix then runs
    // once per row.
    void fullRead_data();
    void fullRead();
    void valuesShownAfterRead();
    void inputTypeAnswers_data();
    void inputTypeAnswers();
    void measurementsAndChannelValue_data();
    void measurementsAndChannelValue();
    void valueWriters_data();
    void valueWriters();
    void triggerWriters_data();
    void triggerWriters();
    void inputTypeWriteRereads();
    void eventModesStopAndResumePolling();
    void eventModeReadKeepsPollingOff();
    void eventLinesShownAndCharted();
    void faultsDuringRead_data();
    void faultsDuringRead();
    void zeroSpanWizard_data();
    void zeroSpanWizard();
    void zeroSpanWizardClosedByTitleBar();
    void wizardNeedsTheDeviceValues_data();
    void wizardNeedsTheDeviceValues();
    void scaleWizard_data();
    void scaleWizard();
    void scaleWizardGivesBackWhatTheDeviceSent_data();
    void scaleWizardGivesBackWhatTheDeviceSent();
    void errorInsideWizardChain_data();
    void errorInsideWizardChain();
    void unplugWhileWizardWrites();

private:
    // Uses QVERIFY and QCOMPARE, which only return from this helper, so callers wrap it in CHECKED
    // to stop the test when the opening read fails.
    void openDevice(int model, int firmware);
    // Returns false when the page does not settle in time, so callers wrap it in QVERIFY and a
    // hung chain fails the row instead of blocking.
    bool waitIdle(int timeoutMs = 5000);
    // Stores the given answers in the device first, then presses REFRESH, so the page shows
    // exactly those values after the full read.
    bool reread(const Settings& settings);
    QString status() const { return m_rig->message(); }
    // The window's status messages end with the port name, so expected texts are built with it
    // appended.
    QString statusText(const char* text) const { return QLatin1String(text) + m_rig->port(); }
    // dynamic_cast yields null when the current page is not the ZQ20A page; openDevice checks this
    // right after opening.
    Zq20ACalibrator* page() const { return dynamic_cast<Zq20ACalibrator*>(m_rig->currentPage()); }
    template <class T>
    T* w(const QString& name) const
    {
        // Finds a widget by object name through the rig; the names must match the page's widget
        // names exactly.
        return m_rig->find<T>(name);
    }
    // Commands the device received since the last clearCommands(), without
    // the poll.
    QStringList commands() const;
    // Clicks "<button>_ch<channel>" and returns the page's wizard, or null when the page refused
    // to open one.
    CalibWizard* openWizard(const char* button, int channel);
    void showReading(int channel, const QString& text);
    // Builds the expected full-read command list from the model and firmware alone, so it serves
    // as an independent reference for the page's read order.
    static QStringList fullReadCommands(int model, int firmware);

    // Owns the window and the simulated device; m_dev points into it and is valid only until
    // cleanup resets it.
    std::unique_ptr<WindowRig> m_rig;
    SimDevice* m_dev = nullptr;
    // Set only by openDevice, so a test must open a device before using it.
    SimZq20Unit* m_unit = nullptr;
};

void TestZq20ACalibrator::init()
{
    m_rig = std::make_unique<WindowRig>();
    // Keeps the version request out of the way, so the first command a test sees is the page's own
    // full read.
    m_rig->hideVersionRequest = true;
    // Names the poll command so the rig can leave it out of commands(); the "ATCD ..." lines sent
    // by hand in the tests are answers of this same poll.
    m_rig->pollCommands = {QStringLiteral("ATCD")};
    // A plain pointer into the rig, kept only for shorter test code.
    m_dev = &m_rig->device;
}

void TestZq20ACalibrator::cleanup()
{
    // Destroys the window and the device before the next row; m_dev is nulled because it pointed
    // into the rig.
    m_rig.reset();
    m_dev = nullptr;
}

void TestZq20ACalibrator::openDevice(int model, int firmware)
{
    // The unit is created before the port opens, so it is there to answer the full read that
    // opening starts.
    m_unit = new SimZq20Unit(m_dev, model, firmware);
    QVERIFY(m_rig->open(WindowRig::Open::FromList));
    QVERIFY(page());
    // The model the window took from the device must be the one the simulated unit was built with.
    QCOMPARE(m_rig->window->modelCode(), unsigned(model));
    // The global channelCount must follow the model: 1 for model 22, 2 for the others.
    QCOMPARE(channelCount, model == 22 ? 1 : 2);
    QVERIFY(waitIdle());
    // A finished opening read reports success in the status bar, the same text a REFRESH gives.
    QCOMPARE(status(), statusText("success! refresh calibration settings."));
}

bool TestZq20ACalibrator::waitIdle(int timeoutMs)
{
    // Idle, no read about to start (a re-read follows some answers 50 ms
    // later; the engine says so, however late its timer fires on a busy
    // machine), nothing queued, and that for a while.
    return m_rig->waitSettled(10, 70, timeoutMs, true);
}

bool TestZq20ACalibrator::reread(const Settings& settings)
{
    for (const auto& kv : settings)
        m_dev->setSetting(kv.first, kv.second);
    // REFRESH sends the same commands in the same order as the opening read.
    w<QPushButton>("pushButton_refresh")->click();
    return waitIdle();
}

QStringList TestZq20ACalibrator::commands() const
{
    // Index 0 means everything the device logged since the last clearCommands(); the poll is left
    // out.
    return m_rig->commandsSince(0);
}

CalibWizard* TestZq20ACalibrator::openWizard(const char* button, int channel)
{
    // For example ("pushButton_wizard", 2) clicks "pushButton_wizard_ch2".
    w<QPushButton>(QStringLiteral("%1_ch%2").arg(QLatin1String(button)).arg(channel))->click();
    // The page's wizard holder gives null when the wizard was refused, which
    // wizardNeedsTheDeviceValues relies on.
    return page()->wizards()->wizard();
}

void TestZq20ACalibrator::showReading(int channel, const QString& text)
{
    // The unit holds still at the reading, so every poll brings it.
    m_unit->setWobblePinned(true);
    m_unit->setReading(channel, text);
    // As the poll would bring it, without waiting a poll interval.
    m_dev->sendLine(m_unit->pollAnswer());
    // Waits on the LCD of that channel rather than on the page, since the LCD is what the wizard's
    // Read button copies from.
    QLCDNumber* lcd = w<QLCDNumber>(QStringLiteral("lcdNumber_ch%1").arg(channel));
    QVERIFY(waitFor([lcd, text] { return lcd->value() == text.toDouble(); }, 3000));
}

// What a full read asks, in its order.
QStringList TestZq20ACalibrator::fullReadCommands(int model, int firmware)
{
    // Model 22 has a single channel; the others have two.
    const int channels = model == 22 ? 1 : 2;
    // Firmware 16 and later adds the input type, event settings and trigger mode to the read.
    const bool events = firmware >= 16;
    QStringList out;
    // Appends the pattern once per channel with %1 replaced by the channel number, so for each key
    // channel 1 comes before channel 2.
    auto perChannel = [&](const QString& pattern) {
        for (int n = 1; n <= channels; ++n)
            out << pattern.arg(n);
    };
    // Trace for model 21, firmware 16: 2 offsets, 1 input type, 10 scaling keys, 8 event keys and
    // 1 trigger mode, 22 commands in all; model 22 on firmware 15 gives 1 + 5 = 6.
    perChannel("ATCOFF%1");
    // Asked once for the whole unit, right after the offsets.
    if (events)
        out << "ATSINM";
    // Scaled low, scaled high, correction low, correction high and factor, in that order for each
    // channel.
    for (const char* suffix : {"LO", "HI", "CLO", "CHI", "M"})
        perChannel(QStringLiteral("ATCCH%1") + QLatin1String(suffix));
    if (events) {
        for (const char* suffix : {"EMO", "ELO", "EHI", "EDI"})
            perChannel(QStringLiteral("ATC%1") + QLatin1String(suffix));
        // The AND/OR trigger condition exists only when there are two channels to combine.
        if (channels == 2)
            out << "ATETGMO";
    }
    return out;
}

// ---- the full read --------------------------------------------------------

void TestZq20ACalibrator::fullRead_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("fw");
    // Both the expected size and the list from fullReadCommands are checked, so a wrong count here
    // shows up apart from a wrong order.
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("range");
    // Model 21 on firmware 16 gives 22 commands as traced in fullReadCommands; halving the
    // channels on model 22 gives 11.
    QTest::newRow("ZQ20A fw16") << 21 << 16 << 22 << "4.00 mA";
    QTest::newRow("VE20V fw16") << 22 << 16 << 11 << "4.00 mA";
    // Model 23 measures in mV, so its raw range starts at "0.00 mV" instead of the current models'
    // "4.00 mA".
    QTest::newRow("RI20Z fw16") << 23 << 16 << 22 << "0.00 mV";
    QTest::newRow("ZQ20A fw15") << 21 << 15 << 12 << "4.00 mA";
    QTest::newRow("VE20V fw15") << 22 << 15 << 6 << "4.00 mA";
    QTest::newRow("RI20Z fw15") << 23 << 15 << 12 << "0.00 mV";
}

void TestZq20ACalibrator::fullRead()
{
    QFETCH(int, model);
    QFETCH(int, fw);
    QFETCH(int, count);
    QFETCH(QString, range);
    // CHECKED stops this row as soon as openDevice has failed a check.
    CHECKED(openDevice(model, fw));

    const QStringList sent = commands();
    QCOMPARE(sent.size(), count);
    QCOMPARE(sent, fullReadCommands(model, fw));
    // After a read that finds no event mode, the window polls again.
    QVERIFY(m_rig->window->isPollTimerActive());
    QVERIFY(w<QGroupBox>("groupBox_ch1")->isEnabled());
    QCOMPARE(w<QLabel>("label_model")->text(), SimZq20Unit::versionFor(model, fw));
    // The raw range box shows its value with the unit, so its text carries the unit as well.
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_range_min_ch1")->text(), range);

    // What the model and firmware have is shown, nothing else.
    const bool events = fw >= 16;
    // isVisibleTo(page()) asks about visibility relative to the page, so the result does not
    // depend on whether the window is shown on screen.
    QCOMPARE(w<QGroupBox>("groupBox_ch2")->isVisibleTo(page()), model != 22);
    // These groups exist only from firmware 16 on; isHidden reads each widget's own flag, so a
    // hidden parent does not mask a wrong flag.
    for (const char* name : {"groupBox_sensingrange", "groupBox_trigger_condition", "groupBox_eventmode_ch1",
                             "groupBox_event_lo_ch1", "groupBox_event_hi_ch2", "groupBox_event_diff_ch2"})
        QCOMPARE(!w<QGroupBox>(name)->isHidden(), events);
    // The current input types are offered on models 21 and 22, the millivolt type only on model
    // 23.
    QCOMPARE(!w<QRadioButton>("radioButton_420ma")->isHidden(), model != 23);
    QCOMPARE(!w<QRadioButton>("radioButton_020ma")->isHidden(), model != 23);
    QCOMPARE(!w<QRadioButton>("radioButton_1000mv")->isHidden(), model == 23);

    // While a command runs the settings are off, REFRESH is not.
    page()->setWidgetsEnabled(false);
    QVERIFY(!w<QGroupBox>("groupBox_trigger_condition")->isEnabled());
    QVERIFY(w<QPushButton>("pushButton_refresh")->isEnabled());
    page()->setWidgetsEnabled(true);
}

void TestZq20ACalibrator::valuesShownAfterRead()
{
    CHECKED(openDevice(21, 16));
    // Every value differs from the simulator's default, so each box checked below must have come
    // from this read.
    QVERIFY(reread({{"ATCOFF2", "-0.25"},
                    {"ATCCH1LO", "-50.00"},
                    {"ATCCH1HI", "150.00"},
                    {"ATCCH1CLO", "3.90"},
                    {"ATCCH1CHI", "20.20"},
                    {"ATCCH2M", "2.50"},
                    {"ATC1ELO", "12.5"},
                    {"ATC1EHI", "1e+06"},
                    {"ATC2EDI", "2"},
                    {"ATETGMO", "1"}}));
    auto value = [this](const char* name) { return w<QDoubleSpinBox>(name)->value(); };
    QCOMPARE(value("doubleSpinBox_offset_ch2"), -0.25);
    QCOMPARE(value("doubleSpinBox_scaled_min_ch1"), -50.0);
    QCOMPARE(value("doubleSpinBox_scaled_max_ch1"), 150.0);
    // Corrections are the raw range minus the device's points.
    QCOMPARE(value("doubleSpinBox_correction_min_ch1"), 0.1);
    QCOMPARE(value("doubleSpinBox_correction_max_ch1"), -0.2);
    QCOMPARE(value("doubleSpinBox_correction_min_ch2"), 0.0);
    QCOMPARE(value("doubleSpinBox_multi_ch2"), 2.5);
    QCOMPARE(value("doubleSpinBox_event_min_ch1"), 12.5);
    // The device's "1e+06" is read as 1000000.
    QCOMPARE(value("doubleSpinBox_event_max_ch1"), 1000000.0);
    QCOMPARE(value("doubleSpinBox_event_diff_ch2"), 2.0);
    // Trigger mode answer "1" selects AND.
    QVERIFY(w<QRadioButton>("radioButton_trigg_and")->isChecked());
    // Channel 2's event mode was not changed, so the default normal mode stays checked.
    QVERIFY(w<QRadioButton>("radioButton_event_normal_ch2")->isChecked());
    // Every box filled by the read, whether changed or not, takes the device style.
    for (const char* name : {"doubleSpinBox_offset_ch2", "doubleSpinBox_correction_max_ch1", "doubleSpinBox_multi_ch2",
                             "doubleSpinBox_event_max_ch1"})
        QCOMPARE(w<QDoubleSpinBox>(name)->styleSheet(), kDeviceStyle);
    QCOMPARE(w<QLabel>("label_unit_ch1")->text(), QStringLiteral("mA"));
}

void TestZq20ACalibrator::inputTypeAnswers_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("rangeMin");
    QTest::addColumn<QString>("rangeMax");
    // Answer "1" selects 0~20 mA, so the raw range runs from 0.00 to 20.00 mA.
    QTest::newRow("ZQ20A 0~20mA") << 21 << "1" << "radioButton_020ma" << "0.00 mA" << "20.00 mA";
    // For model 21 an answer of 3 checks the millivolt radio, yet the range keeps the mA unit of
    // the model.
    QTest::newRow("ZQ20A unknown") << 21 << "3" << "radioButton_1000mv" << "0.00 mA" << "20.00 mA";
    QTest::newRow("RI20Z 0~1000mV") << 23 << "2" << "radioButton_1000mv" << "0.00 mV" << "1000.00 mV";
    // On model 23 the answer 0 checks the 4~20 mA radio, while the range stays in mV.
    QTest::newRow("RI20Z told 0") << 23 << "0" << "radioButton_420ma" << "0.00 mV" << "1000.00 mV";
    // The read refused at the input type: no radio, and no low end of the
    // raw range, which comes with the type.
    QTest::newRow("ZQ20A refused") << 21 << "FAIL" << "" << "----" << "20.00 mA";
}

void TestZq20ACalibrator::inputTypeAnswers()
{
    QFETCH(int, model);
    QFETCH(QString, answer);
    QFETCH(QString, radio);
    QFETCH(QString, rangeMin);
    QFETCH(QString, rangeMax);
    CHECKED(openDevice(model, 16));
    // The refused row uses a failure injected at ATSINM rather than a stored answer, so no setting
    // is changed in the device.
    const bool refused = answer == QLatin1String("FAIL");
    if (refused)
        m_dev->injectFault(QStringLiteral("ATSINM"), SimDevice::Fault::Fail);
    QVERIFY(reread(refused ? Settings{} : Settings{{"ATSINM", answer}}));
    // For each row at most one radio is checked, the one named; the refused row checks none.
    for (const char* name : {"radioButton_420ma", "radioButton_020ma", "radioButton_1000mv"})
        QCOMPARE(w<QRadioButton>(name)->isChecked(), radio == QLatin1String(name));
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_range_min_ch1")->text(), rangeMin);
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_range_max_ch1")->text(), rangeMax);
    // A refused input type makes the whole refresh report an error.
    QCOMPARE(status(), statusText(refused ? "error! refresh calibration settings." : "success! refresh calibration settings."));
}

// ---- live values ----------------------------------------------------------------

void TestZq20ACalibrator::measurementsAndChannelValue_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("ZQ20A") << 21;
    QTest::newRow("VE20V") << 22;
}

void TestZq20ACalibrator::measurementsAndChannelValue()
{
    QFETCH(int, model);
    // The lines below come between the window's own polls, which the unit
    // answers with its readings: at the program's second the two do not
    // meet, and each value is taken the moment it is shown.
    ScopedWait interval(pollInterval, 1000);
    CHECKED(openDevice(model, 16));
    // The first field is channel 1; "----" marks channel 2 as having no value.
    m_dev->sendLine("ATCD 12.34,----");
    QVERIFY(waitFor([&] { return w<QLCDNumber>("lcdNumber_ch1")->value() == 12.34; }, 3000));
    // A value that comes from the poll shows in the device style, unlike an event value.
    QCOMPARE(w<QLCDNumber>("lcdNumber_ch1")->styleSheet(), kDeviceStyle);
    QCOMPARE(page()->channelValue(1), 12.34);
    // Channels outside 1 to 2 give the marker -99999.999 instead of a value.
    QCOMPARE(page()->channelValue(0), -99999.999);
    QCOMPARE(page()->channelValue(3), -99999.999);
    // On the single-channel model, channel 2 is out of range and gives the marker; on two channels
    // the "----" gives NaN.
    if (model == 22)
        QCOMPARE(page()->channelValue(2), -99999.999);
    else
        QVERIFY(std::isnan(page()->channelValue(2)));
    // "----" and a missing field are gaps, never 0.
    ChartView* chart = page()->display()->chart(2);
    // The last point of channel 2's chart is NaN, so the chart shows a gap rather than a drop to
    // zero.
    QVERIFY(std::isnan((chart->graph(0)->data()->constEnd() - 1)->value));
    // A line with one field leaves channel 2 with no value, just like "----".
    m_dev->sendLine("ATCD 7.5");
    QVERIFY(waitFor([&] { return page()->channelValue(1) == 7.5; }, 3000));
    QVERIFY(std::isnan((chart->graph(0)->data()->constEnd() - 1)->value));
}

// ---- writers ----------------------------------------------------------------------

void TestZq20ACalibrator::valueWriters_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("button");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("command");
    // Offsets are written with two decimals: -0.5 is sent as "-0.50".
    QTest::newRow("offset 1") << "doubleSpinBox_offset_ch1" << "toolButton_offset_apply_ch1" << -0.5 << "ATCOFF1 -0.50";
    QTest::newRow("offset 2") << "doubleSpinBox_offset_ch2" << "toolButton_offset_apply_ch2" << 1.25 << "ATCOFF2 1.25";
    // Event limits are written in their shortest form: 12.5 as "12.5", 1000000 as "1e+06", 3 as
    // "3".
    QTest::newRow("event LO") << "doubleSpinBox_event_min_ch1" << "toolButton_event_lo_apply_ch1" << 12.5
                              << "ATC1ELO 12.5";
    QTest::newRow("event HI at the top") << "doubleSpinBox_event_max_ch1" << "toolButton_event_hi_apply_ch1"
                                         << 1000000.0 << "ATC1EHI 1e+06";
    QTest::newRow("event diff") << "doubleSpinBox_event_diff_ch2" << "toolButton_event_diff_apply_ch2" << 3.0
                                << "ATC2EDI 3";
}

void TestZq20ACalibrator::valueWriters()
{
    QFETCH(QString, box);
    QFETCH(QString, button);
    QFETCH(double, value);
    QFETCH(QString, command);
    CHECKED(openDevice(21, 16));
    // Clears the log of the opening read so only this writer's command remains.
    m_dev->clearCommands();
    auto* spin = w<QDoubleSpinBox>(box);
    // An edit that has not been applied yet switches the box to the edited style.
    spin->setValue(value);
    QCOMPARE(spin->styleSheet(), kEditedStyle);
    // The writer reacts to the button's pressed() signal, so the signal is emitted directly
    // instead of simulating a full click.
    emit w<QToolButton>(button)->pressed();
    QVERIFY(waitIdle());
    QCOMPARE(commands(), QStringList {command});
    // Splits "ATCOFF1 -0.50" into the key "ATCOFF1" and the value "-0.50" to check what the
    // simulated device now holds.
    const QString key = command.section(' ', 0, 0);
    QCOMPARE(m_dev->setting(key), command.section(' ', 1));
    QCOMPARE(spin->value(), value);
    // After the device accepts the value, the box goes back to the device style with the value
    // unchanged.
    QCOMPARE(spin->styleSheet(), kDeviceStyle);
    QCOMPARE(status(), statusText("success! apply calibration settings."));
    // A plain value write leaves polling running.
    QVERIFY(m_rig->window->isPollTimerActive());
}

void TestZq20ACalibrator::triggerWriters_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("command");
    QTest::newRow("AND") << "radioButton_trigg_and" << "ATETGMO 1";
    // A click on the radio that is checked writes too.
    QTest::newRow("OR again") << "radioButton_trigg_or" << "ATETGMO 0";
}

void TestZq20ACalibrator::triggerWriters()
{
    QFETCH(QString, radio);
    QFETCH(QString, command);
    // Model 23 on firmware 16 has two channels, so it has the trigger condition.
    CHECKED(openDevice(23, 16));
    m_dev->clearCommands();
    // Unlike the value boxes, a radio writes as soon as it is clicked.
    w<QRadioButton>(radio)->click();
    QVERIFY(waitIdle());
    QCOMPARE(commands(), QStringList {command});
    QVERIFY(w<QRadioButton>(radio)->isChecked());
    QCOMPARE(status(), statusText("success! apply calibration settings."));
}

void TestZq20ACalibrator::inputTypeWriteRereads()
{
    CHECKED(openDevice(21, 16));
    m_dev->clearCommands();
    w<QRadioButton>("radioButton_020ma")->click();
    QVERIFY(waitIdle());
    // The write, then the whole unit read again with its new range.
    QCOMPARE(commands(), QStringList {"ATSINM 1"} + fullReadCommands(21, 16));
    QVERIFY(w<QRadioButton>("radioButton_020ma")->isChecked());
    // The re-read brings the new raw low end: 0.0 for 0~20 mA.
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_range_min_ch2")->value(), 0.0);
    QCOMPARE(status(), statusText("success! refresh calibration settings."));
}

// ---- events ------------------------------------------------------------------------

void TestZq20ACalibrator::eventModesStopAndResumePolling()
{
    CHECKED(openDevice(21, 16));
    QVERIFY(m_rig->window->isPollTimerActive());
    // One step: the radio to click, the only command it must send, and whether polling runs after
    // it.
    struct Click {
        const char* radio;
        const char* command;
        bool polling;
    };
    // Polling resumes only once no channel has an event mode.
    const Click clicks[] = {
        {"radioButton_event_diff_ch1", "ATC1EMO 3", false},
        {"radioButton_event_edge_in_ch2", "ATC2EMO 4", false},
        {"radioButton_event_normal_ch1", "ATC1EMO 1", false},
        {"radioButton_event_edge_out_ch2", "ATC2EMO 2", false},
        {"radioButton_event_normal_ch2", "ATC2EMO 1", true},
    };
    for (const Click& c : clicks) {
        // Clears the log each step so that each click is checked for its single write.
        m_dev->clearCommands();
        w<QRadioButton>(c.radio)->click();
        QVERIFY(waitIdle());
        QCOMPARE(commands(), QStringList {QLatin1String(c.command)});
        QVERIFY(w<QRadioButton>(c.radio)->isChecked());
        QCOMPARE(m_rig->window->isPollTimerActive(), c.polling);
        QCOMPARE(status(), statusText("success! apply calibration settings."));
    }
    // Both channels are back to normal mode, so neither reports an event as enabled.
    QVERIFY(!page()->eventEnabled(1));
    QVERIFY(!page()->eventEnabled(2));
}

void TestZq20ACalibrator::eventModeReadKeepsPollingOff()
{
    CHECKED(openDevice(21, 16));
    // Mode 4 read from the device checks the edge-in radio and stops polling, just as clicking it
    // does.
    QVERIFY(reread({{"ATC2EMO", "4"}}));
    QVERIFY(w<QRadioButton>("radioButton_event_edge_in_ch2")->isChecked());
    QVERIFY(page()->eventEnabled(2));
    QVERIFY(!m_rig->window->isPollTimerActive());
    // An error ends a command the same way.
    m_dev->injectFault("ATCOFF1", SimDevice::Fault::Fail);
    emit w<QToolButton>("toolButton_offset_apply_ch1")->pressed();
    QVERIFY(waitIdle());
    // The error box text ends in "..." while the status bar text ends in ".".
    QCOMPARE(lastOf(m_rig->boxes), QStringLiteral("error! apply calibration settings..."));
    QVERIFY(!m_rig->window->isPollTimerActive());
    // A read that finds no event mode any more polls again.
    QVERIFY(reread({{"ATC2EMO", "1"}}));
    QVERIFY(m_rig->window->isPollTimerActive());
}

void TestZq20ACalibrator::eventLinesShownAndCharted()
{
    CHECKED(openDevice(21, 16));
    // Event mode 2 on channel 1 with the LO edge at 5 and the HI edge at 15.
    QVERIFY(reread({{"ATC1EMO", "2"}, {"ATC1ELO", "5"}, {"ATC1EHI", "15"}}));
    QVERIFY(!m_rig->window->isPollTimerActive());
    // Compared below with currentSecsSinceEpoch, so the key is a time in seconds.
    const double lastPoll = page()->pollKey();
    // Events come while nothing is polled: each is charted when it came.
    QVERIFY(waitFor([lastPoll] { return double(QDateTime::currentSecsSinceEpoch()) > lastPoll; }, 3000));

    ChartView* chart = page()->display()->chart(1);
    QLCDNumber* lcd = w<QLCDNumber>("lcdNumber_ch1");
    // Pinned, the unit gives the exact reading and sends no extra events between steps.
    m_unit->setWobblePinned(true);
    m_unit->setReading(1, "17.25");  // past the HI edge: the unit reports
    // Setting the reading beyond an edge makes the unit send exactly one event line at once.
    QCOMPARE(m_unit->eventsSent(), 1);
    QTRY_COMPARE(lcd->value(), 17.25);
    // Right after an event line both LCDs take the edited style, including channel 2.
    QCOMPARE(lcd->styleSheet(), kEditedStyle);
    QCOMPARE(w<QLCDNumber>("lcdNumber_ch2")->styleSheet(), kEditedStyle);
    const double first = (chart->graph(0)->data()->constEnd() - 1)->key;
    // The point is keyed when the event came, not at the last poll.
    QVERIFY(first > lastPoll);
    QCOMPARE((chart->graph(0)->data()->constEnd() - 1)->value, 17.25);
    // Back to the device colour after a moment.
    QTRY_COMPARE_WITH_TIMEOUT(lcd->styleSheet(), kDeviceStyle, 2000);

    // A second event later is a second point, later in time.
    QVERIFY(waitFor([first] { return double(QDateTime::currentSecsSinceEpoch()) > first; }, 3000));
    // 3.5 is below the LO edge of 5, so the unit reports a second event.
    m_unit->setReading(1, "3.5");
    QTRY_COMPARE(lcd->value(), 3.5);
    QVERIFY((chart->graph(0)->data()->constEnd() - 1)->key > first);

    // An event line with one field: the second channel has no value.
    m_dev->sendLine("ATEC 9.75");
    QTRY_COMPARE(lcd->value(), 9.75);
    // As with the poll, a missing field is charted as NaN and read back as NaN.
    QVERIFY(std::isnan((page()->display()->chart(2)->graph(0)->data()->constEnd() - 1)->value));
    QVERIFY(std::isnan(page()->channelValue(2)));
}

// ---- faults -------------------------------------------------------------------------

void TestZq20ACalibrator::faultsDuringRead_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("error");
    // Each row replaces the device's answer to one command during a REFRESH; error rows must stop
    // the read at that command.
    QTest::newRow("wrong key") << "ATCCH1LO" << "ATCCH1HI 5.00" << true;
    QTest::newRow("FAIL") << "ATC1EMO" << "ATC1EMO FAIL" << true;
    QTest::newRow("not a number") << "ATCCH2M" << "ATCCH2M 1.0x" << true;
    QTest::newRow("empty value") << "ATC2ELO" << "ATC2ELO" << true;
    // The answer names channel 3, which the page does not have.
    QTest::newRow("channel out of range") << "ATCOFF2" << "ATCOFF3 0.00" << true;
    // In the three rows that expect no error, the real answer follows after other lines, and the
    // page skips those lines and keeps reading.
    QTest::newRow("garbage before the answer") << "ATCOFF2" << QStringLiteral("\x01\x7f#!ga rbage\nATCOFF2 0.00")
                                               << false;
    // A poll or event line that arrives during the read is not taken as the answer of the command
    // that is waiting.
    QTest::newRow("late poll answer") << "ATCOFF2" << "ATCD 12.00,8.00\nATCOFF2 0.00" << false;
    QTest::newRow("event line") << "ATCCH1HI" << "ATEC 1.00,2.00\nATCCH1HI 100.00" << false;
}

void TestZq20ACalibrator::faultsDuringRead()
{
    QFETCH(QString, command);
    QFETCH(QString, answer);
    QFETCH(bool, error);
    CHECKED(openDevice(21, 16));
    m_rig->clearBoxes();
    // Replace makes the device send the given text in place of its reply to that command.
    m_dev->injectFault(command, SimDevice::Fault::Replace, 0, answer);
    w<QPushButton>("pushButton_refresh")->click();
    QVERIFY(waitIdle());
    if (error) {
        // A failed read shows exactly one box.
        QCOMPARE(m_rig->boxes.size(), 1);
        QCOMPARE(m_rig->boxes.first(), QStringLiteral("error! refresh calibration settings..."));
        QCOMPARE(status(), statusText("error! refresh calibration settings."));
        // The read stops at the command whose answer was refused and sends nothing after it.
        QCOMPARE(lastOf(commands()), command);
    } else {
        QVERIFY(m_rig->boxes.isEmpty());
        QCOMPARE(status(), statusText("success! refresh calibration settings."));
        // ATETGMO is the last command of a full read on model 21 with firmware 16, so the read ran
        // to its end.
        QCOMPARE(lastOf(commands()), QStringLiteral("ATETGMO"));
    }
    // Polling and the controls come back after an error as well as after success.
    QVERIFY(m_rig->window->isPollTimerActive());
    QVERIFY(w<QGroupBox>("groupBox_ch1")->isEnabled());
}

// ---- zero/span wizard ------------------------------------------------------------------

void TestZq20ACalibrator::zeroSpanWizard_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("channel");
    QTest::addColumn<Settings>("device");
    QTest::addColumn<QStringList>("preparation");
    QTest::addColumn<QStringList>("readings");
    QTest::addColumn<QList<double>>("corrections");
    QTest::addColumn<QStringList>("writeBack");
    // A factor the page shows as 0.00 goes back as the device sent it.
    QTest::newRow("ZQ20A channel 1")
        << 21 << 1 << Settings {{"ATCCH1M", "0.004"}, {"ATCOFF1", "0.30"}}
        << QStringList {"ATCCH1LO 4.00", "ATCCH1HI 20.00", "ATCCH1M 1.00", "ATCCH1CLO 4.00", "ATCCH1CHI 20.00",
                        "ATCOFF1 0.00"}
        << QStringList {"4.05", "19.90"} << QList<double> {-0.05, 0.1}
        << QStringList {"ATCCH1LO 0.00", "ATCCH1HI 100.00", "ATCCH1M 0.004", "ATCCH1CLO 4.05", "ATCCH1CHI 19.90"};
    // Model 23's raw range is 0 to 1000 mV, so 0 - 1.20 = -1.2 and 1000 - 998.50 = 1.5; the scaled
    // low end -10.5 and factor 1.5 go back unchanged.
    QTest::newRow("RI20Z channel 2")
        << 23 << 2 << Settings {{"ATCCH2LO", "-10.5"}, {"ATCCH2M", "1.5"}}
        << QStringList {"ATCCH2LO 0.00", "ATCCH2HI 1000.00", "ATCCH2M 1.00", "ATCCH2CLO 0.00", "ATCCH2CHI 1000.00",
                        "ATCOFF2 0.00"}
        << QStringList {"1.20", "998.50"} << QList<double> {-1.2, 1.5}
        << QStringList {"ATCCH2LO -10.5", "ATCCH2HI 100.00", "ATCCH2M 1.5", "ATCCH2CLO 1.20", "ATCCH2CHI 998.50"};
}

void TestZq20ACalibrator::zeroSpanWizard()
{
    QFETCH(int, model);
    QFETCH(int, channel);
    QFETCH(Settings, device);
    QFETCH(QStringList, preparation);
    QFETCH(QStringList, readings);
    QFETCH(QList<double>, corrections);
    QFETCH(QStringList, writeBack);
    CHECKED(openDevice(model, 16));
    // Stores the row's own factor, offset or scaled low end, so the write-back can be told apart
    // from the neutral values.
    QVERIFY(reread(device));
    m_dev->clearCommands();
    m_rig->clearBoxes();
    CalibWizard* wizard = openWizard("pushButton_wizard", channel);
    QVERIFY(wizard);
    // The confirmation box comes first, and it is the only box.
    QCOMPARE(m_rig->boxes.size(), 1);
    QCOMPARE(m_rig->titles.first(), QStringLiteral("Calibration"));
    QCOMPARE(m_rig->boxes.first(), QStringLiteral("Do you want to calibrate the \"Channel %1\" ?").arg(channel));
    QCOMPARE(wizard->currentPage()->title(),
             QStringLiteral("%1 CHANNEL %2 ZERO CALIBRATION").arg(page()->modelName()).arg(channel));
    QVERIFY(waitIdle());
    // The preparation sets the channel neutral: scaled range and correction points equal to the
    // raw range, factor 1.00 and offset 0.00.
    QCOMPARE(commands(), preparation);
    const QString ch = QString::number(channel);
    // The offset box shows the neutral 0.0 written by the preparation.
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_offset_ch" + ch)->value(), 0.0);
    QCOMPARE(status(), statusText("success! apply calibration settings."));

    // The zero reading on page 1, the span reading on page 2, then Apply.
    auto* zero = qobject_cast<CalibrateApply*>(wizard->page(1));
    auto* span = qobject_cast<CalibrateApply*>(wizard->page(2));
    // Read copies what the LCD shows, so the reading must be shown before the click.
    CHECKED(showReading(channel, readings.at(0)));
    zero->findChild<QPushButton*>(QStringLiteral("pushButton_read"))->click();
    wizard->next();
    QCOMPARE(wizard->currentId(), 2);
    CHECKED(showReading(channel, readings.at(1)));
    span->findChild<QPushButton*>(QStringLiteral("pushButton_read"))->click();
    // Clears the log so only the two correction writes from Apply remain.
    m_dev->clearCommands();
    span->findChild<QPushButton*>(QStringLiteral("pushButton_apply"))->click();
    QVERIFY(waitIdle());
    // Apply sends the readings as they were shown: "ATCCH1CLO 4.05" and then "ATCCH1CHI 19.90" for
    // the first row.
    QCOMPARE(commands(), (QStringList {"ATCCH" + ch + "CLO " + readings.at(0), "ATCCH" + ch + "CHI " + readings.at(1)}));
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_correction_min_ch" + ch)->value(), corrections.at(0));
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_correction_max_ch" + ch)->value(), corrections.at(1));
    // The wizard stays open after Apply; only Finish or a close ends it.
    QCOMPARE(page()->wizard(), wizard);

    // Finish: the channel's own scaling and the new points go back.
    m_dev->clearCommands();
    // QPointer turns null once the wizard is deleted, which QTRY_VERIFY below waits for.
    QPointer<CalibWizard> gone(wizard);
    wizard->button(QWizard::FinishButton)->click();
    QVERIFY(waitIdle());
    // Finish sends back the channel's scaling as the device sent it with the new correction
    // points; the offset is not among them.
    QCOMPARE(commands(), writeBack);
    QTRY_VERIFY(gone.isNull());
    QCOMPARE(status(), statusText("success! apply calibration settings."));
    QVERIFY(m_rig->window->isPollTimerActive());
}

void TestZq20ACalibrator::zeroSpanWizardClosedByTitleBar()
{
    CHECKED(openDevice(22, 16));
    // The single-channel model has no wizard button for channel 2.
    QVERIFY(!w<QPushButton>("pushButton_wizard_ch2")->isVisibleTo(page()));
    // Sets 0~20 mA, so the preparation writes a raw range of 0.00 to 20.00; the stored CLO 0.15
    // and HI 250.00 are what must come back.
    QVERIFY(reread({{"ATSINM", "1"}, {"ATCCH1CLO", "0.15"}, {"ATCCH1HI", "250.00"}}));
    m_dev->clearCommands();
    CalibWizard* wizard = openWizard("pushButton_wizard", 1);
    QVERIFY(waitIdle());
    QCOMPARE(commands(), (QStringList {"ATCCH1LO 0.00", "ATCCH1HI 20.00", "ATCCH1M 1.00", "ATCCH1CLO 0.00",
                                       "ATCCH1CHI 20.00", "ATCOFF1 0.00"}));
    m_dev->clearCommands();
    QPointer<CalibWizard> gone(wizard);
    QVERIFY(closeByTitleBar(wizard));
    QVERIFY(waitIdle());
    // Closing gives the device back what it had; no calibration.
    QCOMPARE(commands(), (QStringList {"ATCCH1LO 0.00", "ATCCH1HI 250.00", "ATCCH1M 1.00", "ATCCH1CLO 0.15",
                                       "ATCCH1CHI 20.00", "ATCOFF1 0.00"}));
    QTRY_VERIFY(gone.isNull());
    // The device ends up holding its own correction point again, not the neutral 0.00.
    QCOMPARE(m_dev->setting("ATCCH1CLO"), QStringLiteral("0.15"));
}

void TestZq20ACalibrator::wizardNeedsTheDeviceValues_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("zero/span") << "pushButton_wizard";
    QTest::newRow("scale") << "pushButton_scale";
}

void TestZq20ACalibrator::wizardNeedsTheDeviceValues()
{
    QFETCH(QString, button);
    CHECKED(openDevice(21, 16));
    // A read that broke off before the factors: nothing known to give back.
    m_dev->injectFault("ATCCH1M", SimDevice::Fault::Fail);
    w<QPushButton>("pushButton_refresh")->click();
    QVERIFY(waitIdle());
    m_dev->clearCommands();
    m_rig->clearBoxes();
    // With those values missing neither wizard opens, and openWizard returns null.
    QVERIFY(!openWizard(qPrintable(button), 1));
    // Gives the page time to send anything it would send, so the empty log below means nothing was
    // sent.
    pumpFor(kNothingSentMs);
    // The last of the two boxes is the refusal.
    QCOMPARE(m_rig->boxes.size(), 2);
    QCOMPARE(m_rig->titles.last(), QStringLiteral("ERROR"));
    QCOMPARE(m_rig->boxes.last(),
             QStringLiteral("The channel's settings have not been read from the device. Press REFRESH first."));
    QVERIFY(commands().isEmpty());
}

// ---- scale wizard ----------------------------------------------------------------------

void TestZq20ACalibrator::scaleWizard_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("finish");
    QTest::addColumn<QString>("minLabel");
    QTest::addColumn<QString>("maxLabel");
    // The unit labels follow the raw range of the model: 4 and 20 mA, or 0 and 1000 mV on model
    // 23.
    QTest::newRow("ZQ20A finish") << 21 << true << "4 mA" << "20 mA";
    QTest::newRow("ZQ20A title bar") << 21 << false << "4 mA" << "20 mA";
    QTest::newRow("RI20Z finish") << 23 << true << "0 mV" << "1000 mV";
}

void TestZq20ACalibrator::scaleWizard()
{
    QFETCH(int, model);
    QFETCH(bool, finish);
    QFETCH(QString, minLabel);
    QFETCH(QString, maxLabel);
    CHECKED(openDevice(model, 16));
    m_dev->clearCommands();
    m_rig->clearBoxes();
    CalibWizard* wizard = openWizard("pushButton_scale", 2);
    QVERIFY(wizard);
    // value(0) gives an empty string when no box was shown, so a missing box fails as a mismatch
    // rather than a crash.
    QCOMPARE(m_rig->titles.value(0), QStringLiteral("Scaler"));
    QCOMPARE(m_rig->boxes.value(0), QStringLiteral("Do you want to scale the \"Channel 2\" ?"));
    auto* scaler = qobject_cast<CalibrateScaler*>(wizard->page(1));
    QVERIFY(scaler);
    QCOMPARE(scaler->title(), page()->modelName() + QStringLiteral(" CHANNEL 2 SCALER"));
    QCOMPARE(scaler->findChild<QLabel*>(QStringLiteral("label_minUnit"))->text(), minLabel);
    QCOMPARE(scaler->findChild<QLabel*>(QStringLiteral("label_maxUnit"))->text(), maxLabel);
    // Edits in the scaler stay on the page; nothing reaches the device until Finish.
    scaler->findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_4ma"))->setValue(0);
    scaler->findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_20ma"))->setValue(250);
    scaler->findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_multiply"))->setValue(1);
    pumpFor(kNothingSentMs);
    QVERIFY(commands().isEmpty());

    QPointer<CalibWizard> gone(wizard);
    if (finish)
        wizard->button(QWizard::FinishButton)->click();
    else
        QVERIFY(closeByTitleBar(wizard));
    QVERIFY(waitIdle());
    QTRY_VERIFY(gone.isNull());
    if (finish) {
        // Finish writes low, high and factor in that order, with two decimals for values that were
        // edited.
        QCOMPARE(commands(), (QStringList {"ATCCH2LO 0.00", "ATCCH2HI 250.00", "ATCCH2M 1.00"}));
        QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_scaled_max_ch2")->value(), 250.0);
        QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_scaled_max_ch2")->styleSheet(), kDeviceStyle);
        QCOMPARE(status(), statusText("success! apply calibration settings."));
    } else {
        QVERIFY(commands().isEmpty());
        // Closed by the title bar, nothing is written and the box keeps the 100.0 that was read.
        QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_scaled_max_ch2")->value(), 100.0);
    }
}

// Finish writes all three values: each one the technician left alone goes
// back exactly as the device sent it, never the two decimals of its box.
void TestZq20ACalibrator::scaleWizardGivesBackWhatTheDeviceSent_data()
{
    // The part before "=" completes the box name and the part after is the value: "20ma=250" sets
    // doubleSpinBox_20ma to 250.
    QTest::addColumn<QString>("edit");  // "4ma|20ma|multiply=value", or nothing
    QTest::addColumn<QStringList>("written");
    // 100.005 and 1.2345 do not fit two decimals, so any value sent as it came shows that the
    // untouched box was not used.
    QTest::newRow("nothing changed") << "" << QStringList{"ATCCH2LO 0.125", "ATCCH2HI 100.005", "ATCCH2M 1.2345"};
    QTest::newRow("20 mA changed") << "20ma=250" << QStringList{"ATCCH2LO 0.125", "ATCCH2HI 250.00", "ATCCH2M 1.2345"};
    QTest::newRow("factor changed") << "multiply=2" << QStringList{"ATCCH2LO 0.125", "ATCCH2HI 100.005", "ATCCH2M 2.00"};
}

void TestZq20ACalibrator::scaleWizardGivesBackWhatTheDeviceSent()
{
    QFETCH(QString, edit);
    QFETCH(QStringList, written);
    CHECKED(openDevice(21, 16));
    // Values with more decimals than the boxes show.
    QVERIFY(reread({{"ATCCH2LO", "0.125"}, {"ATCCH2HI", "100.005"}, {"ATCCH2M", "1.2345"}}));
    m_dev->clearCommands();
    m_rig->clearBoxes();
    CalibWizard* wizard = openWizard("pushButton_scale", 2);
    QVERIFY(wizard);
    if (!edit.isEmpty()) {
        // For example "multiply=2" sets doubleSpinBox_multiply to 2, which goes out as "2.00".
        const QString name = QStringLiteral("doubleSpinBox_") + edit.section('=', 0, 0);
        wizard->findChild<QDoubleSpinBox*>(name)->setValue(edit.section('=', 1).toDouble());
    }
    QPointer<CalibWizard> gone(wizard);
    wizard->button(QWizard::FinishButton)->click();
    QVERIFY(waitIdle());
    QTRY_VERIFY(gone.isNull());
    QCOMPARE(commands(), written);
    QCOMPARE(status(), statusText("success! apply calibration settings."));
    // The untouched low end stays "0.125" in the device.
    QCOMPARE(m_dev->setting("ATCCH2LO"), QStringLiteral("0.125"));
}

// ---- errors inside a chain ---------------------------------------------------------------

void TestZq20ACalibrator::errorInsideWizardChain_data()
{
    QTest::addColumn<bool>("inWriteBack");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QString>("box");
    // A refused preparation step: the channel is given back its own values.
    QTest::newRow("preparation") << false << "ATCCH1M" << QStringList {"ATCCH1LO 4.00", "ATCCH1HI 20.00", "ATCCH1M 1.00"}
                                 << "error! apply calibration settings...\nChannel 1 is given back the scaling, "
                                    "correction points and offset it had before the wizard.";
    // A refused write-back step: the box says what the device may still hold.
    QTest::newRow("write-back") << true << "ATCCH1HI" << QStringList {"ATCCH1LO 0.00", "ATCCH1HI 100.00"}
                                << "error! apply calibration settings...\nZQ20A (serial A1B2C3), channel 1: the "
                                   "scaling, correction points and offset were not given back. The device may still "
                                   "hold the wizard's neutral values (scaled range 4.00 to 20.00, factor 1.00, "
                                   "correction points 4.00 / 20.00, offset 0.00). Before the wizard the channel held "
                                   "scaled range 0.00 to 100.00, factor 1.25, correction points 3.90 / 20.15, offset "
                                   "-0.25: set them again by hand.";
}

void TestZq20ACalibrator::errorInsideWizardChain()
{
    QFETCH(bool, inWriteBack);
    QFETCH(QString, command);
    QFETCH(QStringList, written);
    QFETCH(QString, box);
    CHECKED(openDevice(21, 16));
    // Factor, correction points and offset other than the neutral ones.
    QVERIFY(reread({{"ATCCH1M", "1.25"}, {"ATCCH1CLO", "3.90"}, {"ATCCH1CHI", "20.15"}, {"ATCOFF1", "-0.25"}}));
    // What channel 1 holds before the wizard, as the device sends it, in the
    // order the give-back writes it.
    QStringList own;
    // Records each key with the value the device holds, in the order the give-back writes them.
    for (const QString key : {"ATCCH1LO", "ATCCH1HI", "ATCCH1M", "ATCCH1CLO", "ATCCH1CHI", "ATCOFF1"})
        own << key + ' ' + m_dev->setting(key);
    m_dev->clearCommands();
    // For the preparation row the fault is set before opening, so it hits during the preparation.
    if (!inWriteBack)
        m_dev->injectFault(command, SimDevice::Fault::Fail);
    CalibWizard* wizard = openWizard("pushButton_wizard", 1);
    QPointer<CalibWizard> gone(wizard);
    QStringList prepared;
    if (inWriteBack) {
        QVERIFY(waitIdle());
        prepared = commands();
        m_dev->clearCommands();
        // Injected only after the preparation, so only the give-back's ATCCH1HI gets the wrong-key
        // answer.
        m_dev->injectFault(command, SimDevice::Fault::Replace, 0, "ATCCH1LO 100.00");
        QVERIFY(closeByTitleBar(wizard));
    }
    // The chain may still be running; waits up to 3 s for the error box.
    QTRY_VERIFY_WITH_TIMEOUT(!m_rig->boxes.isEmpty() && m_rig->boxes.last().startsWith("error!"), 3000);
    QCOMPARE(m_rig->boxes.last(), box);
    QTRY_VERIFY(gone.isNull());
    QVERIFY(waitIdle());
    // The error is shown once, not again by the read that follows.
    QCOMPARE(m_rig->boxes.count(box), 1);
    QCOMPARE(m_rig->boxes.last(), box);
    // The device has had part of a chain: after a refused preparation step
    // the channel is given back its own values, then it is read again.
    const QStringList sent = commands();
    // The preparation row expects the failed chain's writes followed by the full give-back; the
    // write-back row expects only the give-back as far as it got.
    const QStringList writes = inWriteBack ? written : written + own;
    QCOMPARE(sent.mid(0, writes.size()), writes);
    // Whatever else happens, the chain ends with a full read of the unit.
    QCOMPARE(sent.mid(writes.size()), fullReadCommands(21, 16));
    if (inWriteBack) {
        // The give-back wrote the channel's own values, in order, up to the refused step.
        QCOMPARE(written, own.mid(0, written.size()));
        // The give-back stopped at the refused step: what the preparation
        // wrote after the scaled range is still in the device.
        QVERIFY(!prepared.isEmpty());
        // The factor, correction points and offset that the preparation wrote are still in the
        // device, as the error box warns.
        for (const QString& kv : prepared) {
            const QString key = kv.section(' ', 0, 0);
            if (key != "ATCCH1LO" && key != "ATCCH1HI")
                QCOMPARE(m_dev->setting(key), kv.section(' ', 1));
        }
    } else {
        // After a refused preparation step every key holds its value from before the wizard again.
        for (const QString& kv : own)
            QCOMPARE(m_dev->setting(kv.section(' ', 0, 0)), kv.section(' ', 1));
    }
    // The final read succeeds and resumes polling, whichever step failed.
    QCOMPARE(status(), statusText("success! refresh calibration settings."));
    QVERIFY(m_rig->window->isPollTimerActive());
}

void TestZq20ACalibrator::unplugWhileWizardWrites()
{
    CHECKED(openDevice(21, 16));
    // The wizard starts its preparation on channel 2 right away.
    CalibWizard* wizard = openWizard("pushButton_wizard", 2);
    QPointer<CalibWizard> gone(wizard);
    // Pulled in the middle of the preparation.
    m_dev->injectFault("ATCCH2HI", SimDevice::Fault::NoAnswer);
    // Waits until the command has been sent once, so the unplug lands in the middle of the chain.
    QVERIFY(waitFor([this] { return m_dev->count("ATCCH2HI") == 1; }));
    m_dev->unplug();
    // Losing the device removes the page from the window.
    QVERIFY(waitFor([this] { return !m_rig->window->page(); }, 3000));
    // The wizard is deleted along with it.
    QVERIFY(waitFor([&gone] { return gone.isNull(); }));
}

// QTEST_MAIN creates the application object and runs every private slot in declaration order, each
// data row separately.
QTEST_MAIN(TestZq20ACalibrator)
#include "tst_zq20acalibrator.moc"
