/*
 * Implements what the four-channel gas pages share. setUpChannels finds the form's widgets by
 * name, creates the temperature unit, the date block and the gas calibration, and wires the radios
 * and apply buttons to writes. It has to run before setUpHooks, channelReadSteps and
 * channelAnswerSteps, which use what it creates. Writes are queued on the command engine as APPLY
 * commands only while the engine is idle. Their answers come back through the steps a subclass
 * puts in its tables (switchStep, the channel steps, co2ZeroAnswer). updateUnits combines the
 * subclass's channelUnits with the switch states, which stay -1 until a read sets them.
 */
#include "multigaspage.h"

#include "calibrators/common/calibrationdateblock.h"
#include "calibrators/common/formwidgets.h"
#include "calibrators/common/gascalibration.h"
#include "calibrators/common/pagedisplay.h"
#include "calibrators/common/temperatureunit.h"
#include "core/calibratorhost.h"
#include "widgets/chartview.h"
#include "core/logstream.h"
#include "calib/messageboxes.h"
#include "widgets/resizelabel.h"
#include "calib/valuestyle.h"

#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

using Outcome = CommandEngine::Outcome;
using Answer = CommandEngine::Answer;
using Value = CommandEngine::Value;
using CommandStep = CommandEngine::Step;

MultiGasPage::MultiGasPage(const QString& modelName, int firmware, const QString& serial, QWidget* parent,
                           CalibratorHost* host)
    : CalibratorPage(modelName, firmware, serial, parent, host)
{
}

void MultiGasPage::setUpChannels(const Steps& steps, const QVector<QLCDNumber*>& extraLcds,
                                 const QStringList& extraOffsets)
{
    // Stored first: the step builders and the write methods take their step numbers from m_steps.
    m_steps = steps;
    QVector<QLCDNumber*> lcds = channelWidgets<QLCDNumber>(this, "lcdNumber_ch%1", kChannels);
    lcds << extraLcds;
    // Display slots 1 to 4 are the channel LCDs, each with a chart; any extra LCDs follow as slots
    // 5 onward without a chart.
    setUpDisplay(lcds, channelWidgets<QWidget>(this, "label_chart_ch%1", kChannels));

    QStringList offsetSuffixes;
    for (int ch = 1; ch <= kChannels; ++ch)
        offsetSuffixes << QStringLiteral("ch%1").arg(ch);
    // The index in m_offsetBox is channel minus one. With extras {"temp", "humi"}, the temperature
    // offset is channel 5 and the humidity offset is channel 6.
    offsetSuffixes << extraOffsets;
    for (const QString& suffix : offsetSuffixes)
        m_offsetBox << formWidget<QDoubleSpinBox>(this, ("doubleSpinBox_offset_" + suffix).toLatin1().constData());
    m_sensitivityBox = channelWidgets<QSpinBox>(this, "spinBox_sensitivity_ch%1", kChannels);
    m_unitLabel = channelWidgets<ResizeLabel>(this, "label_unit_ch%1", kChannels);

    m_unit = new TemperatureUnit(this, m_engine);
    // metaObject() gives the subclass's class name, so the log line names the actual page.
    m_unit->setLogText(metaObject()->className() + QStringLiteral("::parsingTemp() TEMPMODE : "));
    connect(m_unit, &TemperatureUnit::unitChanged, this, &MultiGasPage::updateUnits);
    m_dates = new CalibrationDateBlock(this, m_engine, steps.lastCalibration);

    GasCalibration::Config gas;
    // Only channels 1 to 3 get the gas calibration; CO2 on channel 4 has just its zero button.
    gas.channels = kGasChannels;
    gas.parameterStep = steps.parameters;
    gas.zeroStep = steps.zero;
    gas.spanStep = steps.span;
    gas.showAnswers = true;
    gas.wizardOnPress = true;
    gas.questionTitles = {QStringLiteral("[CO]Calibration"), QStringLiteral("[O2]Calibration"),
                          QStringLiteral("[H2S]Calibration")};
    gas.pageTitles = {QStringLiteral("[CO] Calibration parameters"), QStringLiteral("[O2] Calibration parameters"),
                      QStringLiteral("[H2S] Calibration parameters")};
    m_calibration = new GasCalibration(this, m_engine, m_wizards, gas);

    auto makeGroup = [this](const char* first, int firstId, const char* second, int secondId) {
        auto* group = new QButtonGroup(this);
        group->addButton(formWidget<QRadioButton>(this, first), firstId);
        group->addButton(formWidget<QRadioButton>(this, second), secondId);
        return group;
    };
    // Each radio's id carries the value to write: the id minus the base. For example, clicking
    // radioButton_filtergas (201) writes "ATCMODE 1".
    m_sensorTypeGroup = makeGroup("radioButton_rawgas", 200, "radioButton_filtergas", 201);
    // ppm is checked before the group is built, matching m_microVolt's initial false.
    formWidget<QRadioButton>(this, "radioButton_ppm")->setChecked(true);
    // The microvolt radio has the lower id although ppm stands first.
    m_outputUnitGroup = makeGroup("radioButton_microvolt", 300, "radioButton_ppm", 301);
    m_tempCompensateGroup = makeGroup("radioButton_tempcompensate_off", 400, "radioButton_tempcompensate_on", 401);
    connect(m_sensorTypeGroup, &QButtonGroup::idClicked, this, [this](int id) {
        writeSwitch(m_steps.filter, "ATCMODE", id - 200, tr("change the sensor type to the Mode "));
    });
    connect(m_tempCompensateGroup, &QButtonGroup::idClicked, this, [this](int id) {
        writeSwitch(m_steps.compensation, "ATCTCMP", id - 400,
                    tr("change the sensor to temperature compensation mode "));
    });
    connect(m_outputUnitGroup, &QButtonGroup::idClicked, this, &MultiGasPage::showMicroVolt);

    // Apply buttons share the offset boxes' suffixes, and ch is i + 1, so extra offsets are
    // written as channels 5, 6 and so on.
    for (int i = 0; i < m_offsetBox.size(); ++i) {
        const int ch = i + 1;
        ValueStyle::markOnEdit(m_offsetBox.at(i));
        connect(formWidget<QToolButton>(this, ("toolButton_offset_apply_" + offsetSuffixes.at(i)).toLatin1().constData()),
                &QToolButton::pressed, this, [this, ch] { writeOffset(ch); });
    }
    for (int ch = 1; ch <= kChannels; ++ch) {
        ValueStyle::markOnEdit(m_sensitivityBox.at(ch - 1));
        connect(formWidget<QToolButton>(this, QByteArray("toolButton_sensitivity_apply_ch" + QByteArray::number(ch))),
                &QToolButton::pressed, this, [this, ch] { writeSensitivity(ch); });
    }
    connect(formWidget<QPushButton>(this, "pushButton_zerocalall"), &QPushButton::clicked, this,
            &MultiGasPage::zeroAll);
    connect(formWidget<QToolButton>(this, "toolButton_zerocal_apply_ch4"), &QToolButton::pressed, this,
            &MultiGasPage::co2Zero);

    const QString degree(QChar(0x00B0));
    formWidget<QRadioButton>(this, "radioButton_celsius")->setText(degree + QLatin1Char('C'));
    formWidget<QRadioButton>(this, "radioButton_fahrenheit")->setText(degree + QLatin1Char('F'));
    m_engine->addKnownNames({QStringLiteral("ATCCZRA")});
}

void MultiGasPage::setUpHooks()
{
    CommandEngine::Hooks hooks;
    // Everything shown is cleared before a full read, so no value from an earlier read survives
    // it.
    hooks.prepareRead = [this] {
        resetUi();
        updateUnits();
    };
    hooks.readDone = [this] {
        updateUnits();
        m_calibration->closeWizard();
        m_unit->writeCelsius();
    };
    hooks.writeDone = [this] {
        updateUnits();
        m_calibration->closeWizard();
    };
    hooks.aborted = [this](int) {
        updateUnits();
        m_calibration->closeWizard();
        return false;
    };
    setHooks(hooks);
}

void MultiGasPage::setPollLines(const QStringList& keys, int minFields)
{
    QList<Measurement> lines;
    QVector<int> displays;
    // Every poll line feeds all display slots, the four channels and any extras alike.
    for (int slot = 1; slot <= m_panel.size(); ++slot)
        displays << slot;
    for (const QString& key : keys) {
        Measurement m;
        m.key = key;
        m.minFields = minFields;
        m.displays = displays;
        lines << m;
    }
    setMeasurements(lines);
}

CommandStep MultiGasPage::switchStep(int seq, const char* stem, int* member, const char* logText)
{
    // The answer is logged when logText is set, then must parse as 0 or 1. Anything else returns
    // Error and leaves *member untouched. A valid "1" sets *member to 1, and updateUnits then
    // checks the matching radio.
    return CommandEngine::valueStep(seq, QLatin1String(stem), [this, member, logText](const Answer& a) {
        if (logText)
            LogStream() << logText << a.value;
        bool ok = false;
        const int v = a.toInt(&ok);
        if (!ok || (v != 0 && v != 1))
            return Outcome::Error;
        *member = v;
        updateUnits();
        return Outcome::Done;
    }).as(Value::Whole);
}

QList<CommandStep> MultiGasPage::channelReadSteps()
{
    auto offsetStep = [this](int ch) {
        return CommandEngine::channelStep(m_steps.offset, QStringLiteral("ATCOFF"), QString(), [this](const Answer& a) {
            ValueStyle::showDeviceValue(m_offsetBox.at(a.channel - 1), a.toDouble(), a.value);
            return Outcome::Done;
        }).onChannel(ch).shownWith(m_offsetBox.first()->decimals());
    };
    QList<CommandStep> steps;
    for (int ch = 1; ch <= kChannels; ++ch) {
        steps << offsetStep(ch);
        steps << CommandEngine::channelStep(m_steps.sensitivity, QStringLiteral("ATCWIN"), QString(),
                                            [this](const Answer& a) {
                                                ValueStyle::showDeviceValue(m_sensitivityBox.at(a.channel - 1),
                                                                            a.toInt(), a.value);
                                                return Outcome::Done;
                                            })
                     .onChannel(ch)
                     .as(Value::Whole);
        if (ch <= kGasChannels)
            steps << m_calibration->recordStep(m_steps.span).onChannel(ch).record(5);
    }
    // The extra offsets are read after the four channels, as channels 5 onward.
    for (int ch = kChannels + 1; ch <= m_offsetBox.size(); ++ch)
        steps << offsetStep(ch);
    return steps;
}

QList<CommandStep> MultiGasPage::channelAnswerSteps()
{
    QList<CommandStep> steps;
    steps << CommandEngine::channelStep(m_steps.offset, QStringLiteral("ATCOFF"), QString(), [this](const Answer& a) {
        ValueStyle::showDeviceValue(m_offsetBox.at(a.channel - 1), a.toDouble(), a.value);
        // Unlike the read, the answer table has one offset step reaching up to every offset box,
        // extras included.
        return Outcome::Done;
    }).upTo(m_offsetBox.size()).shownWith(m_offsetBox.first()->decimals());
    steps << CommandEngine::channelStep(m_steps.sensitivity, QStringLiteral("ATCWIN"), QString(),
                                        [this](const Answer& a) {
                                            ValueStyle::showDeviceValue(m_sensitivityBox.at(a.channel - 1), a.toInt(),
                                                                        a.value);
                                            return Outcome::Done;
                                        })
                 .as(Value::Whole);
    steps << m_calibration->answerSteps();
    steps << m_dates->writeAnswerStep();
    return steps;
}

Outcome MultiGasPage::co2ZeroAnswer(const Answer& a)
{
    const QString title = QStringLiteral("CO2 Zero Calibration");
    // The write ends first, then its box opens from the event loop; a read
    // put off behind the write starts once the box is closed. A failure is
    // told once, in its own box, and ended as failed.
    const bool ok = a.isOk();
    // The write is ended before the box is shown. The box is only queued for the event loop, so
    // this handler returns without waiting for the user.
    m_engine->finishWrite(ok);
    if (ok)
        m_engine->boxLater(QMessageBox::Information, title, QStringLiteral("OK"));
    else
        m_engine->boxLater(QMessageBox::Critical, title, QStringLiteral("FAIL"));
    return Outcome::Handled;
}

void MultiGasPage::writeSwitch(int step, const char* stem, int value, const QString& status)
{
    // Like the other writes, this does nothing while the engine is busy, with no message.
    if (!m_engine->isIdle())
        return;
    if (m_engine->host())
        m_engine->host()->showStatusMessage(status + QString::number(value) + QLatin1String("..."));
    // For example, writeSwitch(step, "ATCMODE", 1, status) shows the status followed by "1..." and
    // queues "ATCMODE 1\r\n".
    m_engine->queue(APPLY, step, QLatin1String(stem) + QLatin1Char(' ') + QString::number(value) + QLatin1String("\r\n"));
}

void MultiGasPage::writeOffset(int channel)
{
    if (!m_engine->isIdle())
        return;
    // Channel 2 sends "ATCOFF2 " with the box's fixed-point text. The channel is passed along so
    // the answer can be matched to box 2.
    m_engine->queue(APPLY, m_steps.offset,
                    QStringLiteral("ATCOFF%1 ").arg(channel) + ValueStyle::writeBackFixed(m_offsetBox.at(channel - 1))
                        + QLatin1String("\r\n"),
                    channel);
}

void MultiGasPage::writeSensitivity(int channel)
{
    if (!m_engine->isIdle())
        return;
    m_engine->queue(APPLY, m_steps.sensitivity,
                    QStringLiteral("ATCWIN%1 %2\r\n").arg(channel).arg(m_sensitivityBox.at(channel - 1)->value()),
                    channel);
}

void MultiGasPage::zeroAll()
{
    if (!m_engine->isIdle())
        return;
    const auto answer = MessageBoxes::question(this, tr("Zero Calibration All"),
                                               tr("Your work will be erased. Would you like to continue?"),
                                               QMessageBox::Yes | QMessageBox::No);
    // The question is modal, so the engine may have started other work meanwhile; idleness is
    // checked again before queuing.
    if (answer != QMessageBox::Yes || !m_engine->isIdle())
        return;
    m_engine->queue(APPLY, m_steps.zeroAll, QStringLiteral("ATCCZRA\r\n"));
}

void MultiGasPage::co2Zero()
{
    if (m_engine->isIdle())
        m_engine->queue(APPLY, m_steps.co2, QStringLiteral("ATCZCAL\r\n"));
}

void MultiGasPage::showMicroVolt(int id)
{
    // Id 300 is the microvolt radio; 301 (ppm) clears the flag.
    m_microVolt = id == 300;
    updateUnits();
    // The CO2 chart keeps its points: its unit does not change.
    for (int ch = 1; ch <= kGasChannels; ++ch) {
        if (ChartView* c = m_display->chart(ch))
            c->clearGraph();
    }
}

void MultiGasPage::resetUi()
{
    m_calibration->closeWizard();
    m_dates->reset();
    // The filter and the compensation are unknown until the read names them.
    m_sensorType = -1;
    m_tempCompensate = -1;
    m_panel.clear();
    // Every offset, the gas channels' and any the page adds (temperature,
    // humidity).
    for (QDoubleSpinBox* box : qAsConst(m_offsetBox))
        ValueStyle::clearRead(box, 0);
    for (QSpinBox* s : qAsConst(m_sensitivityBox)) {
        // The range 1 to 15 is set on every reset, before the box is cleared to 1.
        s->setRange(1, 15);
        ValueStyle::clearRead(s, 1);
    }
    // The used-time box is not among the channel boxes, so it is looked up by name.
    ValueStyle::clearRead(findChild<QSpinBox*>(QStringLiteral("spinBox_usedtime")), 0);
    m_calibration->reset();
}

void MultiGasPage::updateUnits()
{
    m_unit->showUnit();
    const QStringList units = channelUnits();
    for (int ch = 1; ch <= kChannels; ++ch) {
        ResizeLabel* label = m_unitLabel.at(ch - 1);
        // The label is rewritten, and its font refitted, only when the unit text changes.
        if (label->text() != units.at(ch - 1)) {
            label->setText(units.at(ch - 1));
            label->adjustFontSize();
        }
        // The LCDs and charts say what they show.
        const QString tip = tr("Unit: %1").arg(units.at(ch - 1));
        formWidget<QWidget>(this, QByteArray("lcdNumber_ch" + QByteArray::number(ch)))->setToolTip(tip);
        if (ChartView* c = m_display->chart(ch))
            c->setToolTip(tip);
    }
    // Offset suffixes are fixed per channel whatever the output unit: channel 2 (O2) is in %, the
    // others in ppm.
    const QStringList offsetSuffixes{QStringLiteral(" ppm"), QStringLiteral(" %"), QStringLiteral(" ppm"),
                                     QStringLiteral(" ppm")};
    for (int ch = 1; ch <= kChannels; ++ch)
        m_offsetBox.at(ch - 1)->setSuffix(offsetSuffixes.at(ch - 1));
    // Index 1 is channel 2, O2, whose span gas is given in %.
    m_calibration->spanGasBoxes.at(1)->setSuffix(QStringLiteral("%"));
    m_calibration->slopeBoxes.at(0)->setSuffix(QStringLiteral("uV/ppm"));
    m_calibration->slopeBoxes.at(1)->setSuffix(QStringLiteral("uV/%"));
    m_calibration->slopeBoxes.at(2)->setSuffix(QStringLiteral("uV/ppm"));
    // The radios follow the state read from the device, with the group's base id turning 0/1 into
    // a radio id.
    checkSetting(m_sensorTypeGroup, 200, m_sensorType);
    checkSetting(m_tempCompensateGroup, 400, m_tempCompensate);
}
