/*
 * Builds the shared part of a single-gas calibration page: it finds the form's widgets by object
 * name, groups paired radio buttons, creates the temperature unit, date block and automatic
 * calibration, and registers the engine's tables and hooks. buildTables gives the engine three
 * step tables: REFRESH for the full read, APPLY for the answers to writes, and SENSORTYPE for the
 * output-mode writes. It also gives the idle measurement lines. The button handlers only queue a
 * command while the engine is idle; the device's answer comes back through the matching step,
 * which stores the value and calls updateUnits to redraw units and re-check the radio buttons.
 * setUp needs the form already built, because every widget lookup goes by name.
 */
#include "singlegaspage.h"

#include "core/calibratorhost.h"
#include "calibrators/common/calibrationdateblock.h"
#include "calibrators/common/formwidgets.h"
#include "calibrators/common/pagedisplay.h"
#include "calibrators/common/temperatureunit.h"
#include "calibrators/common/wizardsession.h"
#include "calibrators/gas/autocalibration.h"
#include "core/logstream.h"
#include "calib/messageboxes.h"
#include "widgets/resizelabel.h"
#include "calib/valuestyle.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QLabel>
#include <QSpinBox>

using Outcome = CommandEngine::Outcome;
using Answer = CommandEngine::Answer;
using Value = CommandEngine::Value;

namespace {

// Each radio group gives its two buttons the ids base and base + 1, so subtracting the base yields
// the 0/1 that is sent to the device.
const int kSensorTypeBase = 200;
// The microvolt button gets 300 and the ppm button 301; microVoltShow compares the clicked id
// against 300 alone.
const int kMicroVoltId = 300;
const int kTempCompensateBase = 400;
const int kLelBase = 500;

// The group is parented to the form, which owns it. For example, with base 200,
// "radioButton_rawgas" gets id 200 and "radioButton_filtergas" gets 201, and clicking the second
// makes sensorTypeRequested send "ATCMODE 1".
QButtonGroup* radioGroup(QWidget* form, int base, const char* first, const char* second)
{
    auto* group = new QButtonGroup(form);
    group->addButton(formWidget<QAbstractButton>(form, first), base);
    group->addButton(formWidget<QAbstractButton>(form, second), base + 1);
    return group;
}

} // namespace

// formWidget takes a non-const widget, hence the const_cast; the lookup itself changes nothing.
template <class T>
T* SingleGasPage::w(const char* name) const
{
    return formWidget<T>(const_cast<SingleGasPage*>(this), name);
}

SingleGasPage::SingleGasPage(const QString& modelName, int firmware, const QString& serial, QWidget* parent,
                 CalibratorHost* host)
    : CalibratorPage(modelName, firmware, serial, parent, host)
{
}

SingleGasPage::~SingleGasPage() = default;

void SingleGasPage::setUp(const Config& config)
{
    // Stored first, because buildTables and the offset lambdas read m_config later, not the
    // argument.
    m_config = config;
    const Steps& s = config.steps;

    setUpDisplay({w<QLCDNumber>("lcdNumber_ch1"), w<QLCDNumber>("lcdNumber_ch2")},
                 {w<QWidget>("label_chart_ch1"), w<QWidget>("label_chart_ch2")});
    m_unit = new TemperatureUnit(this, m_engine);
    m_unit->setLogText(QLatin1String(metaObject()->className()) + QStringLiteral("::parsingTemp() TEMPMODE : "));
    connect(m_unit, &TemperatureUnit::unitChanged, this, &SingleGasPage::updateUnits);
    // Channel 2 shows the temperature.
    connect(m_unit, &TemperatureUnit::switched, this, [this] { m_panel.blank({2}); });
    m_dates = new CalibrationDateBlock(this, m_engine, s.lastCalibration);
    // The automatic calibration gets its five step numbers and the firmware version; its callback
    // makes the engine read again from the given step.
    m_auto = new AutoCalibration(this, m_engine, {s.enable, s.run, s.range, s.shift, s.zero}, unsigned(m_zqVersion),
                                 [this](int seq) { m_engine->readFrom(seq); });

    m_sensorTypeGroup = radioGroup(this, kSensorTypeBase, "radioButton_rawgas", "radioButton_filtergas");
    connect(m_sensorTypeGroup, &QButtonGroup::idClicked, this, &SingleGasPage::sensorTypeRequested);
    // Checked before the group exists, so the display starts in ppm, which matches
    // m_microVoltShown being false.
    w<QAbstractButton>("radioButton_ppm")->setChecked(true);
    m_outputUnitGroup = radioGroup(this, kMicroVoltId, "radioButton_microvolt", "radioButton_ppm");
    connect(m_outputUnitGroup, &QButtonGroup::idClicked, this, &SingleGasPage::microVoltShow);
    m_tempCompensateGroup = radioGroup(this, kTempCompensateBase, "radioButton_tempcompensate_off",
                                       "radioButton_tempcompensate_on");
    connect(m_tempCompensateGroup, &QButtonGroup::idClicked, this, &SingleGasPage::tempCompensateRequested);
    // Without a LEL step no group is made and m_lelGroup stays null; updateUnits tests it before
    // use.
    if (s.lel) {
        m_lelGroup = radioGroup(this, kLelBase, "radioButton_lel_off", "radioButton_lel_on");
        connect(m_lelGroup, &QButtonGroup::idClicked, this, &SingleGasPage::lelRequested);
    }

    connect(w<QAbstractButton>("toolButton_offset_apply_ch1"), &QAbstractButton::pressed, this, [this] { offsetApply(1); });
    connect(w<QAbstractButton>("toolButton_offset_apply_ch2"), &QAbstractButton::pressed, this, [this] { offsetApply(2); });
    connect(w<QAbstractButton>("toolButton_sensitivity_apply"), &QAbstractButton::pressed, this, &SingleGasPage::sensitivityApply);
    ValueStyle::markOnEdit(w<QDoubleSpinBox>("doubleSpinBox_offset_ch1"));
    ValueStyle::markOnEdit(w<QDoubleSpinBox>("doubleSpinBox_offset_ch2"));
    ValueStyle::markOnEdit(w<QSpinBox>("spinBox_sensitivity"));

    // Older firmware lacks these settings; their read steps are likewise limited with from(basic)
    // in buildTables.
    if (m_zqVersion < config.basicFromFirmware) {
        for (const char* name : {"groupBox_build_time", "groupBox_tempcompensate", "groupBox_sensitivity"})
            w<QWidget>(name)->hide();
    }
    // The LEL box may be absent from a page's form, so findChild is used instead of w, which
    // expects the widget to exist.
    if (QWidget* lel = findChild<QWidget*>(QStringLiteral("groupBox_lel")); lel && !config.readLel)
        lel->hide();

    QList<QWidget*> groups;
    for (const char* name : {"groupBox_sensortype", "groupBox_tempcompensate", "groupBox_last_calib_timestamp",
                             "groupBox_build_time", "groupBox_usedtime", "groupBox_driftadj", "groupBox_ch1",
                             "groupBox_ch2", "pushButton_mannual"})
        groups << w<QWidget>(name);
    if (s.lel)
        groups << w<QWidget>("groupBox_lel");
    setGroups(groups);
    addWidgetSwitch([this](bool enable) { m_auto->setWidgetsEnabled(enable); });

    buildTables();
}

// ---- tables -------------------------------------------------------------------

// A 0/1 setting (digital filter, %LEL, compensation): anything else is refused.
CommandEngine::Step SingleGasPage::switchStep(int seq, const char* stem, const char* name, int* target)
{
    // The answer is parsed as a whole number and stored only when it is 0 or 1; any other value
    // returns Error and leaves *target unchanged. After a valid value updateUnits re-checks the
    // radio group, so an answer "1" to ATCMODE checks the filtered-gas button.
    return CommandEngine::valueStep(seq, QLatin1String(stem), [this, name, target](const Answer& a) {
        const int v = a.toInt();
        LogStream() << metaObject()->className() << name << a.value;
        if (v != 0 && v != 1)
            return Outcome::Error;
        *target = v;
        updateUnits();
        return Outcome::Done;
    }).as(Value::Whole);
}

void SingleGasPage::buildTables()
{
    const Steps& s = m_config.steps;
    const int basic = m_config.basicFromFirmware;
    // Each call makes a new step for channel 1 (gas offset) or channel 2 (temperature offset); it
    // is called once for the read table and once for the answer table.
    auto offset = [this](int channel) {
        const int step = channel == 1 ? m_config.steps.offsetGas : m_config.steps.offsetTemp;
        QDoubleSpinBox* box = w<QDoubleSpinBox>(channel == 1 ? "doubleSpinBox_offset_ch1" : "doubleSpinBox_offset_ch2");
        return CommandEngine::valueStep(step, QStringLiteral("ATCOFF%1").arg(channel), [box](const Answer& a) {
            ValueStyle::showDeviceValue(box, a.toDouble(), a.value);
            return Outcome::Done;
        }).shownWith(box->decimals());
    };
    const char* typeLog = "::parsingSequence() sensorType : ";
    const char* lelLog = "::parsingSequence() sensorLEL : ";
    const char* compensateLog = "::parsingApply() tempCompensate : ";
    // The used hours are read as unsigned and widened to qint64 before display, so values above
    // the int range keep their size.
    const CommandEngine::Step used = CommandEngine::valueStep(s.usedHours, QStringLiteral("ATCUSED"), [this](const Answer& a) {
        ValueStyle::showDeviceValue(w<QSpinBox>("spinBox_usedtime"), qint64(a.toUInt()), a.value);
        ValueStyle::markPlain(w<QSpinBox>("spinBox_usedtime"));
        return Outcome::Done;
    }).as(Value::Unsigned);
    // The compensation and sensitivity steps are built once and placed in both the read and the
    // answer tables.
    const CommandEngine::Step tempComp = switchStep(s.tempComp, "ATCTCMP", compensateLog, &m_tempCompensate).from(basic);
    const CommandEngine::Step sensitivity = CommandEngine::valueStep(s.sensitivity, QStringLiteral("ATCWIN"), [this](const Answer& a) {
        ValueStyle::showDeviceValue(w<QSpinBox>("spinBox_sensitivity"), a.toInt(), a.value);
        return Outcome::Done;
    }).as(Value::Whole).from(basic);

    // The mode is always read. LEL is read only when readLel is set, even if the page has a LEL
    // step; that step still appears in the refresh keys and the output-mode table.
    QList<CommandEngine::Step> reads{switchStep(s.mode, "ATCMODE", typeLog, &m_sensorType)};
    if (m_config.readLel)
        reads << switchStep(s.lel, "ATCHLEL", lelLog, &m_lel);
    reads << offset(1) << offset(2) << recordStep() << m_dates->lastCalibrationStep(s.lastCalibration) << used
          << tempComp << sensitivity << m_dates->buildTimeStep(s.buildTime, basic) << m_auto->readSteps();
    // Lines the device has no business sending during a read end it.
    QStringList refreshKeys{QStringLiteral("ATCDRFT"), QStringLiteral("ATACSS"), QStringLiteral("ATCCZR")};
    if (s.lel)
        refreshKeys << QStringLiteral("ATCHLEL");
    m_engine->setSteps(REFRESH, reads, refreshKeys);

    // Written, a setting is answered like its read.
    QList<CommandEngine::Step> answers{offset(1), offset(2), sensitivity, tempComp,
                                       m_dates->writeAnswerStep()};
    answers << calibrationAnswers() << m_auto->answerSteps();
    QStringList applyKeys{QStringLiteral("ATCMODE"), QStringLiteral("ATCDRFT")};
    if (s.lel)
        applyKeys << QStringLiteral("ATCHLEL");
    m_engine->setSteps(APPLY, answers, applyKeys);

    // The output modes, with texts of their own.
    QList<CommandEngine::Step> outputModes{switchStep(s.mode, "ATCMODE", typeLog, &m_sensorType)};
    if (s.lel)
        outputModes << switchStep(s.lel, "ATCHLEL", lelLog, &m_lel);
    m_engine->setSteps(SENSORTYPE, outputModes);
    m_engine->setTexts(SENSORTYPE, {QString(), tr("success! apply sensor output mode settings."),
                                    tr("error! apply sensor output mode settings."),
                                    tr("error! apply sensor output mode settings...")});

    // While idle: the poll's measurements, and the automatic calibration's
    // current slope and end of a run.
    QList<Measurement> lines{{QStringLiteral("ATCH"), 6, {}, false,
                              [this](const QString&, const QStringList& fields, double key) { showMeasurement(fields, key); }}};
    for (const QString& key : AutoCalibration::idleKeys())
        lines.append({key, 0, {}, false, [this](const QString& line, const QStringList&, double) { m_auto->takeIdleLine(line); }});
    setMeasurements(lines);

    CommandEngine::Hooks hooks;
    // Clearing and then updating units leaves blank values with correct unit labels while the read
    // runs.
    hooks.prepareRead = [this] {
        resetUi();
        updateUnits();
    };
    hooks.readDone = [this] {
        updateUnits();
        wizardClose();
        // Every full read leaves the device in Celsius.
        m_unit->writeCelsius();
    };
    // Every ending shows the device's settings again, a refusal too.
    hooks.writeDone = [this] {
        updateUnits();
        wizardClose();
    };
    hooks.aborted = [this](int) {
        updateUnits();
        wizardClose();
        return false;
    };
    setHooks(hooks);
}

// The question runs a modal loop in which the page may be deleted or a command may start, so the
// QPointer and the idle state are both checked after it returns.
bool SingleGasPage::askWhileIdle(const QString& title, const QString& text)
{
    QPointer<SingleGasPage> self(this);
    const auto answer = MessageBoxes::question(this, title, text);
    return self && answer == QMessageBox::Yes && m_engine->isIdle();
}

// ---- writes -----------------------------------------------------------------------

void SingleGasPage::sensorTypeRequested(int id)
{
    if (!m_engine->isIdle())
        return;
    // 0 or 1, from the ids set by radioGroup.
    const int n = id - kSensorTypeBase;
    if (CalibratorHost* host = m_engine->host())
        host->showStatusMessage(tr("change the sensor type to the Mode ") + QString::number(n) + QStringLiteral("..."));
    // Queued under SENSORTYPE so the answer is handled by the output-mode steps and their texts.
    m_engine->queue(SENSORTYPE, m_config.steps.mode, QStringLiteral("ATCMODE %1\r\n").arg(n));
}

void SingleGasPage::lelRequested(int id)
{
    if (!m_engine->isIdle())
        return;
    const int n = id - kLelBase;
    if (CalibratorHost* host = m_engine->host())
        host->showStatusMessage(tr("change the Lower explosive level to the Output Mode ") + QString::number(n)
                                + QStringLiteral("..."));
    m_engine->queue(SENSORTYPE, m_config.steps.lel, QStringLiteral("ATCHLEL %1\r\n").arg(n));
}

void SingleGasPage::tempCompensateRequested(int id)
{
    if (!m_engine->isIdle())
        return;
    const int n = id - kTempCompensateBase;
    if (CalibratorHost* host = m_engine->host())
        host->showStatusMessage(tr("change the sensor to temperature compensation mode ") + QString::number(n)
                                + QStringLiteral("..."));
    // Queued under APPLY, where the compensation step in the answer table takes the reply.
    m_engine->queue(APPLY, m_config.steps.tempComp, QStringLiteral("ATCTCMP %1\r\n").arg(n));
}

void SingleGasPage::offsetApply(int channel)
{
    if (!m_engine->isIdle())
        return;
    const QDoubleSpinBox* box = w<QDoubleSpinBox>(channel == 1 ? "doubleSpinBox_offset_ch1" : "doubleSpinBox_offset_ch2");
    // The channel picks both the step number and the command, e.g. "ATCOFF2 <value>" for the
    // temperature offset.
    m_engine->queue(APPLY, channel == 1 ? m_config.steps.offsetGas : m_config.steps.offsetTemp,
                    QStringLiteral("ATCOFF%1 %2\r\n").arg(channel).arg(ValueStyle::writeBackFixed(box)));
}

void SingleGasPage::sensitivityApply()
{
    if (!m_engine->isIdle())
        return;
    m_engine->queue(APPLY, m_config.steps.sensitivity,
                    QStringLiteral("ATCWIN %1\r\n").arg(w<QSpinBox>("spinBox_sensitivity")->value()));
}

void SingleGasPage::wizardClose()
{
    m_wizards->close();
}

// ---- live values ------------------------------------------------------------------

void SingleGasPage::microVoltShow(int id)
{
    // Only the page's display changes; the ATCH poll itself is untouched. The charts are cleared
    // so microvolt and ppm points never share a plot.
    m_microVoltShown = id == kMicroVoltId;
    updateUnits();
    m_display->clearCharts();
}

// fields must hold at least six entries, which the ATCH measurement's six-field split requests.
void SingleGasPage::showMeasurement(const QStringList& fields, double key)
{
    // uV or concentration on the gas display, temperature on the other.
    m_panel.showField(1, fields.at(m_microVoltShown ? 0 : 1), key);
    m_panel.showField(2, fields.at(2), key);
    // The drift is (field 3 - field 5) / 1000; without both numbers there is none.
    double a = 0;
    double b = 0;
    // For example, with fields 3000 and 1500 at indices 3 and 5, the drift is (3000 − 1500) / 1000
    // = 1.5; if either field is not a number, NaN is shown instead.
    const bool drift = CommandEngine::isNumber(fields.at(3), &a) && CommandEngine::isNumber(fields.at(5), &b);
    ValueStyle::showLiveValue(w<QDoubleSpinBox>("doubleSpinBox_drift"), drift ? (a - b) / 1000.0 : qQNaN(), true);
    showMoreFields(fields);
}

// ---- form --------------------------------------------------------------------------

bool SingleGasPage::isCelsius() const
{
    return m_unit->isCelsius();
}

void SingleGasPage::resetUi()
{
    // Any open wizard is closed first, since the values it started from are about to be cleared.
    wizardClose();
    m_dates->reset();
    ValueStyle::clearRead(w<QSpinBox>("spinBox_usedtime"), 0);
    m_unit->showUnit();
    // The radio button and m_microVoltShown are reset together so the label and the display agree.
    w<QAbstractButton>("radioButton_ppm")->setChecked(true);
    m_microVoltShown = false;
    // The device's switches are unknown until the read names them.
    m_sensorType = -1;
    m_tempCompensate = -1;
    m_lel = -1;
    m_panel.clear();
    for (const char* name : {"label_unit_ch1", "label_unit_ch2"})
        w<QLabel>(name)->setText(QString());
    for (const char* name : {"doubleSpinBox_offset_ch1", "doubleSpinBox_offset_ch2"}) {
        auto* box = w<QDoubleSpinBox>(name);
        box->setSuffix(QString());
        ValueStyle::clearRead(box, 0);
    }
    auto* drift = w<QDoubleSpinBox>("doubleSpinBox_drift");
    drift->setPrefix(QString());
    ValueStyle::clearRead(drift, 0);
    // 1 is the lowest sensitivity in both the 1..15 and the 1..30 ranges.
    ValueStyle::clearRead(w<QSpinBox>("spinBox_sensitivity"), 1);
    m_auto->reset();
    resetMore();
}

// Runs after each switch answer, after each read or write ends, and on a unit change; it rebuilds
// all labels and radio checks from the stored state rather than from the widgets.
void SingleGasPage::updateUnits()
{
    m_unit->showUnit();
    const QString gas = gasUnit();
    auto* gasLabel = w<ResizeLabel>("label_unit_ch1");
    gasLabel->setText(m_microVoltShown ? QStringLiteral("uV") : gas);
    gasLabel->adjustFontSize();
    w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->setSuffix(QLatin1Char(' ') + gas);
    auto* tempLabel = w<ResizeLabel>("label_unit_ch2");
    tempLabel->setText(m_unit->unitText());
    tempLabel->adjustFontSize();
    w<QDoubleSpinBox>("doubleSpinBox_offset_ch2")->setSuffix(m_unit->unitSuffix());
    checkSetting(m_sensorTypeGroup, kSensorTypeBase, m_sensorType);
    checkSetting(m_tempCompensateGroup, kTempCompensateBase, m_tempCompensate);
    if (m_lelGroup)
        checkSetting(m_lelGroup, kLelBase, m_lel);
    // The range is only narrowed here, never widened back, which is enough because the firmware
    // version does not change while the page exists.
    if (m_zqVersion >= m_config.narrowSensitivityFrom)
        w<QSpinBox>("spinBox_sensitivity")->setRange(1, 15);
    m_auto->showState();
    updateMore();
}
