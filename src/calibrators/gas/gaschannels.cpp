/*
 * Manages the per-channel settings of a multi-channel gas page: sensor type and name, gas and
 * temperature offsets, sensitivity, used hours, drift, the gas unit shown, the filter and
 * compensation switches and the temperature unit. The constructor binds each channel's widgets by
 * the suffix _chN, builds a GasCalibration and one CalibrationDateBlock per channel, and wires
 * apply buttons and radio groups to writes queued on the CommandEngine only while it is idle.
 * readSteps and answerSteps give the engine handlers that fill the widgets and the m_types,
 * m_filter and m_compensation state, which updateUnits then mirrors in radios and labels. Live
 * lines reach the display callbacks and boxes through showMeasurement. Temperature unit writes go
 * one channel at a time through writeUnit, unitAnswer and endUnitWrite, for one clicked channel or
 * as a chain setting every channel to Celsius.
 */
#include "gaschannels.h"

#include "core/calibratorhost.h"
#include "calibrators/common/calibrationdateblock.h"
#include "calibrators/common/devicetext.h"
#include "calibrators/common/formwidgets.h"
#include "calibrators/common/gascalibration.h"
#include "core/logstream.h"
#include "calib/messageboxes.h"
#include "widgets/resizelabel.h"
#include "calib/valuestyle.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QToolButton>

using Outcome = CommandEngine::Outcome;
using Answer = CommandEngine::Answer;
using Value = CommandEngine::Value;

namespace {

QString degrees(bool celsius)
{
    // A degree sign followed by C or F; used for the radio texts, the unit label and the
    // temperature offset suffix.
    return QString(QChar(0x00B0)) + QLatin1Char(celsius ? 'C' : 'F');
}

// What the device calls its sensor types (item data = the device's code).
// Radio ids of a channel's switches: the first of each group, plus twice the
// channel's index; a radio's id minus that is its value.
const int kGasFilterId = 300;
const int kGasCompensationId = 400;

// The index is the device's type code, e.g. "H2S-50" is code 2; index 0, "NONE", is also what
// unknown or out-of-range codes fall back to.
const char* const kTypes[] = {"NONE", "NH3-100", "H2S-50", "EO", "NH3-1000"};
const int kTypeCount = 5;

} // namespace

// Each per-channel vector has one entry per channel; filter and compensation start at -1 for
// unknown, and every temperature unit starts as Celsius but not known.
GasChannels::GasChannels(QWidget* form, CommandEngine* engine, WizardSession* wizards, const Config& config)
    : PageBlock(form, engine)
    , m_config(config)
    , m_types(config.channels, 0)
    , m_celsius(config.channels, true)
    , m_unitKnown(config.channels, false)
    , m_microVolt(config.channels, false)
    , m_filter(config.channels, -1)
    , m_compensation(config.channels, -1)
{
    const int n = config.channels;
    GasCalibration::Config gas;
    gas.channels = n;
    gas.parameterStep = config.steps.parameters;
    gas.zeroStep = config.steps.zero;
    gas.spanStep = config.steps.span;
    gas.recordFields = config.recordFields;
    for (int ch = 1; ch <= n; ++ch) {
        gas.questionTitles << QStringLiteral("[Channel %1]Calibration").arg(ch);
        gas.pageTitles << QStringLiteral("[Channel %1] Calibration parameters").arg(ch);
    }
    // The device's sensor type decides, not the list's present choice.
    gas.typeSet = [this](int ch) { return sensorType(ch) >= 1 && sensorType(ch) <= 4; };
    m_calibration = new GasCalibration(form, engine, wizards, gas);

    for (int ch = 1; ch <= n; ++ch) {
        const int i = ch - 1;
        // For example channel 2 gives "_ch2", so the widgets "doubleSpinBox_offset_ch2" and
        // "doubleSpinBox_offset_ch2_temp".
        const QByteArray c = "_ch" + QByteArray::number(ch);
        Widgets w;
        w.type = formWidget<QComboBox>(form, "comboBox_sensortype" + c);
        w.offset = formWidget<QDoubleSpinBox>(form, "doubleSpinBox_offset" + c);
        w.tempOffset = formWidget<QDoubleSpinBox>(form, "doubleSpinBox_offset" + c + "_temp");
        w.sensitivity = formWidget<QSpinBox>(form, "spinBox_sensitivity" + c);
        w.name = formWidget<QLineEdit>(form, "lineEdit_sensor_name" + c);
        w.usedHours = formWidget<QSpinBox>(form, "spinBox_usedtime" + c);
        w.drift = formWidget<QDoubleSpinBox>(form, "doubleSpinBox_drift" + c);
        w.gasUnit = formWidget<ResizeLabel>(form, "label_unit" + c);
        w.tempUnit = formWidget<ResizeLabel>(form, "label_unit" + c + "_temp");
        w.celsius = formWidget<QAbstractButton>(form, "radioButton_celsius" + c);
        w.fahrenheit = formWidget<QAbstractButton>(form, "radioButton_fahrenheit" + c);
        w.ppm = formWidget<QAbstractButton>(form, "radioButton_ppm" + c);
        w.microVolt = formWidget<QAbstractButton>(form, "radioButton_microvolt" + c);
        w.raw = formWidget<QAbstractButton>(form, "radioButton_rawgas" + c);
        w.filtered = formWidget<QAbstractButton>(form, "radioButton_filtergas" + c);
        w.compensationOff = formWidget<QAbstractButton>(form, "radioButton_tempcompensate_off" + c);
        w.compensationOn = formWidget<QAbstractButton>(form, "radioButton_tempcompensate_on" + c);
        // w is copied into m_w here; its widget pointers stay shared, but the unit group created
        // below has to be stored into m_w[i] itself.
        m_w.append(w);
        m_dates.append(new CalibrationDateBlock(form, engine, config.steps.lastCalibration, ch));

        // The item data equals the index, so it matches the code the device reports and findData
        // can look a code up.
        for (int t = 0; t < kTypeCount; ++t)
            w.type->addItem(QLatin1String(kTypes[t]), t);
        ValueStyle::markOnEdit(w.type);
        ValueStyle::markOnEdit(w.offset);
        ValueStyle::markOnEdit(w.tempOffset);
        ValueStyle::markOnEdit(w.sensitivity);

        const Steps& s = m_config.steps;
        connect(formWidget<QToolButton>(form, "toolButton_sensortype_apply" + c), &QToolButton::pressed, this,
                [this, ch] { applyType(ch); });
        connect(formWidget<QToolButton>(form, "toolButton_sensorname_apply" + c), &QToolButton::pressed, this,
                [this, ch] { applyName(ch); });
        // The command is the stem, the channel, a space and the box's fixed-notation text, e.g.
        // ATCOFFG2 followed by the channel 2 offset.
        connect(formWidget<QToolButton>(form, "toolButton_offset_apply" + c), &QToolButton::pressed, this,
                [this, ch, s] { writeValue(s.gasOffset, "ATCOFFG", ch, ValueStyle::writeBackFixed(m_w.at(ch - 1).offset)); });
        connect(formWidget<QToolButton>(form, "toolButton_offset_apply" + c + "_temp"), &QToolButton::pressed, this,
                [this, ch, s] { writeValue(s.tempOffset, "ATCOFFT", ch, ValueStyle::writeBackFixed(m_w.at(ch - 1).tempOffset)); });
        connect(formWidget<QToolButton>(form, "toolButton_sensitivity_apply" + c), &QToolButton::pressed, this,
                [this, ch, s] { writeValue(s.sensitivity, "ATCWIN", ch, QString::number(m_w.at(ch - 1).sensitivity->value())); });

        // Radio groups: the clicked radio's id tells the choice.
        const int base = 2 * i;
        w.celsius->setText(degrees(true));
        w.fahrenheit->setText(degrees(false));
        auto group = [form](QAbstractButton* a, int idA, QAbstractButton* b, int idB) {
            auto* g = new QButtonGroup(form);
            g->addButton(a, idA);
            g->addButton(b, idB);
            return g;
        };
        m_w[i].unitGroup = group(w.celsius, 100 + base, w.fahrenheit, 101 + base);
        connect(m_w.at(i).unitGroup, &QButtonGroup::idClicked, this,
                [this, ch, base](int id) { unitClicked(ch, id == 100 + base); });
        connect(group(w.ppm, 200 + base, w.microVolt, 201 + base), &QButtonGroup::idClicked, this,
                [this, ch, base](int id) { showUnit(ch, id != 200 + base); });
        connect(group(w.raw, kGasFilterId + base, w.filtered, kGasFilterId + 1 + base), &QButtonGroup::idClicked, this,
                [this, ch, base, s](int id) {
                    // For channel 2, raw is 302 and filtered 303; clicking filtered gives 303 −
                    // 302 = 1 and writes "ATCMODE2 1".
                    const int v = id - (kGasFilterId + base);
                    writeSwitch(s.filter, "ATCMODE", ch, v, tr("change the sensor to the digital filter mode "));
                });
        connect(group(w.compensationOff, kGasCompensationId + base, w.compensationOn,
                      kGasCompensationId + 1 + base), &QButtonGroup::idClicked, this,
                [this, ch, base, s](int id) {
                    const int v = id - (kGasCompensationId + base);
                    writeSwitch(s.compensation, "ATCTCMP", ch, v, tr("change the sensor to temperature compensation mode "));
                });
    }

    // While a TEMPMODE write is pending, lines starting with ATCC, ATCF, OK or FAIL go to
    // unitAnswer.
    m_engine->setLineHandler(TEMPMODE,
                             {QStringLiteral("ATCC"), QStringLiteral("ATCF"), QStringLiteral("OK"), QStringLiteral("FAIL")},
                             [this](const QString& line) { unitAnswer(line); });
}

// ---- the full read and the answers -------------------------------------------

QList<CommandEngine::Step> GasChannels::readSteps()
{
    const Steps& s = m_config.steps;
    QList<CommandEngine::Step> out;
    for (int ch = 1; ch <= m_config.channels; ++ch) {
        const int i = ch - 1;
        // Ten steps per channel share the same step numbers for every channel; onChannel(ch) ties
        // each copy to its channel, and the list holds all of channel 1's steps before channel
        // 2's.
        QList<CommandEngine::Step> steps{
            CommandEngine::channelStep(s.sensorType, QStringLiteral("ATCSINM"), QString(), [this, i](const Answer& a) {
                QComboBox* box = m_w.at(i).type;
                const int code = a.toInt();
                // An unknown type: "NONE", which the wizard takes for none,
                // not as the device's value.
                if (box->findData(code) < 0)
                    box->setCurrentIndex(0);
                ValueStyle::showDeviceData(box, code, a.value);
                // m_types takes what the box shows after the answer, so an unknown code is stored
                // as 0 and the calibration's typeSet counts it as no sensor.
                m_types[i] = box->currentData().toInt();
                return Outcome::Done;
            }).as(Value::Whole),
            CommandEngine::channelStep(s.filter, QStringLiteral("ATCMODE"), QString(), [this, i](const Answer& a) {
                // Any nonzero answer is stored as 1, so checkSetting only ever sees -1, 0 or 1.
                m_filter[i] = a.toInt() != 0 ? 1 : 0;
                return Outcome::Done;
            }).as(Value::Whole),
            CommandEngine::channelStep(s.gasOffset, QStringLiteral("ATCOFFG"), QString(), [this, i](const Answer& a) {
                ValueStyle::showDeviceValue(m_w.at(i).offset, a.toDouble(), a.value);
                return Outcome::Done;
            }),
            CommandEngine::channelStep(s.tempOffset, QStringLiteral("ATCOFFT"), QString(), [this, i](const Answer& a) {
                ValueStyle::showDeviceValue(m_w.at(i).tempOffset, a.toDouble(), a.value);
                return Outcome::Done;
            }),
            m_calibration->recordStep(s.span),
            m_dates.at(i)->lastCalibrationStep(s.lastCalibration),
            CommandEngine::channelStep(s.usedHours, QStringLiteral("ATCUSED"), QString(), [this, i](const Answer& a) {
                QSpinBox* box = m_w.at(i).usedHours;
                // markPlain is applied only when showDeviceValue reports true.
                if (ValueStyle::showDeviceValue(box, qint64(a.toUInt()), a.value))
                    ValueStyle::markPlain(box);
                return Outcome::Done;
            }).as(Value::Unsigned),
            CommandEngine::channelStep(s.compensation, QStringLiteral("ATCTCMP"), QString(), [this, i](const Answer& a) {
                m_compensation[i] = a.toInt() != 0 ? 1 : 0;
                return Outcome::Done;
            }).as(Value::Whole),
            CommandEngine::channelStep(s.sensorName, QStringLiteral("ATCSNAME"), QString(), [this, i](const Answer& a) {
                m_w.at(i).name->setText(a.value);
                return Outcome::Done;
            }).as(Value::Text),
            CommandEngine::channelStep(s.sensitivity, QStringLiteral("ATCWIN"), QString(), [this, i](const Answer& a) {
                ValueStyle::showDeviceValue(m_w.at(i).sensitivity, a.toInt(), a.value);
                return Outcome::Done;
            }).as(Value::Whole),
        };
        for (CommandEngine::Step& step : steps)
            out << step.onChannel(ch);
    }
    return out;
}

QList<CommandEngine::Step> GasChannels::answerSteps()
{
    const Steps& s = m_config.steps;
    auto step = [](int seq, const char* stem, std::function<Outcome(const Answer&)> handle) {
        return CommandEngine::channelStep(seq, QLatin1String(stem), QString(), std::move(handle));
    };
    return QList<CommandEngine::Step>{
               // The type code written comes back (a number, like the one
               // read); a new type changes what the device measures: read it all.
               step(s.sensorType, "ATCSINM", [](const Answer&) { return Outcome::Refresh; }).as(Value::Whole),
               step(s.sensorName, "ATCSNAME", [this](const Answer& a) {
                   // a.channel is 1-based, hence the minus one when indexing m_w.
                   m_w.at(a.channel - 1).name->setText(a.value);
                   return Outcome::Done;
               }).as(Value::Text),
               step(s.gasOffset, "ATCOFFG", [this](const Answer& a) {
                   ValueStyle::showDeviceValue(m_w.at(a.channel - 1).offset, a.toDouble(), a.value);
                   return Outcome::Done;
               }).shownWith(m_w.first().offset->decimals()),
               step(s.tempOffset, "ATCOFFT", [this](const Answer& a) {
                   ValueStyle::showDeviceValue(m_w.at(a.channel - 1).tempOffset, a.toDouble(), a.value);
                   return Outcome::Done;
               }).shownWith(m_w.first().tempOffset->decimals()),
               step(s.filter, "ATCMODE", [this](const Answer& a) {
                   m_filter[a.channel - 1] = a.toInt() != 0 ? 1 : 0;
                   return Outcome::Done;
               }).as(Value::Whole),
               step(s.compensation, "ATCTCMP", [this](const Answer& a) {
                   m_compensation[a.channel - 1] = a.toInt() != 0 ? 1 : 0;
                   return Outcome::Done;
               }).as(Value::Whole),
               step(s.sensitivity, "ATCWIN", [this](const Answer& a) {
                   ValueStyle::showDeviceValue(m_w.at(a.channel - 1).sensitivity, a.toInt(), a.value);
                   return Outcome::Done;
               }).as(Value::Whole),
               m_dates.first()->writeAnswerStep(),
           }
           + m_calibration->answerSteps();
}

// ---- writes --------------------------------------------------------------------

void GasChannels::writeValue(int step, const char* stem, int channel, const QString& value)
{
    if (!m_engine->isIdle())
        return;
    // For example "ATCWIN3 20\r\n"; the channel is also passed to the engine alongside the
    // command.
    m_engine->queue(APPLY, step,
                    QLatin1String(stem) + QString::number(channel) + QLatin1Char(' ') + value + QLatin1String("\r\n"),
                    channel);
}

void GasChannels::applyType(int channel)
{
    int type = m_w.at(channel - 1).type->currentData().toInt();
    // A type outside 0..4 is sent as 0, the "NONE" code.
    if (type < 0 || type >= kTypeCount)
        type = 0;
    writeValue(m_config.steps.sensorType, "ATCSINM", channel, QString::number(type));
}

void GasChannels::applyName(int channel)
{
    QLineEdit* edit = m_w.at(channel - 1).name;
    // A non-empty problem text stops the write and is shown in an error box; nothing is queued.
    const QString problem = DeviceText::problem(edit->text(), edit->maxLength());
    if (!problem.isEmpty()) {
        MessageBoxes::critical(m_form, QStringLiteral("ERROR"), tr("The sensor name cannot be sent.") + QLatin1Char('\n') + problem);
        return;
    }
    writeValue(m_config.steps.sensorName, "ATCSNAME", channel, edit->text());
}

void GasChannels::writeSwitch(int step, const char* stem, int channel, int value, const QString& status)
{
    // A click while a command runs writes nothing; the radios follow the
    // device again when the command ends.
    if (!m_engine->isIdle())
        return;
    writeValue(step, stem, channel, QString::number(value));
    if (CalibratorHost* host = m_engine->host())
        host->showStatusMessage(status + QString::number(value) + QStringLiteral("..."));
}

// ---- live values -----------------------------------------------------------------

void GasChannels::showMeasurement(const QString& line, double key)
{
    // The first four characters are the line's key and the fifth the channel digit, so only
    // channels 1 to 9 can be addressed.
    const QString rest = line.mid(4);
    const QChar digit = rest.isEmpty() ? QChar() : rest.at(0);
    const int ch = digit.isDigit() ? digit.digitValue() : 0;
    if (ch < 1 || ch > m_config.channels)
        return;
    const QStringList f = rest.mid(1).split(QLatin1Char(','));
    // Six fields are needed: 0 the microvolt value, 1 the ppm value, 2 the temperature, 4 the
    // slope, and 3 and 5 the terms of the drift.
    if (f.size() < 6)
        return;
    const int i = ch - 1;
    if (m_display.show) {
        m_display.show(ch, m_microVolt.at(i) ? f.at(0) : f.at(1), key);
        // Temperatures use display slots after the gas ones: with two channels, channel 1's
        // temperature goes to slot 3.
        m_display.show(m_config.channels + ch, f.at(2), key);
    }
    // A field without a number shows "----", never the last value.
    double v = 0;
    ValueStyle::showLiveValue(m_calibration->slopeBoxes.at(i), CommandEngine::isNumber(f.at(4), &v) ? v : qQNaN());
    if (m_config.temperatureFollowsLine)
        ValueStyle::showLiveValue(m_calibration->temperatureBoxes.at(i),
                                  CommandEngine::isNumber(f.at(2), &v) ? v : qQNaN());
    double a = 0;
    double b = 0;
    const bool drift = CommandEngine::isNumber(f.at(3), &a) && CommandEngine::isNumber(f.at(5), &b);
    // For example fields 3 = 2500 and 5 = 500 give (2500 − 500) / 1000 = 2.0; if either is not a
    // number the drift shows NaN.
    ValueStyle::showLiveValue(m_w.at(i).drift, drift ? (a - b) / 1000.0 : qQNaN(), true);
}

void GasChannels::showUnit(int channel, bool microVolt)
{
    m_microVolt[channel - 1] = microVolt;
    updateUnits();
    // The channel's chart is cleared because its points were drawn in the other unit.
    if (m_display.clearChart)
        m_display.clearChart(channel);
}

// ---- reset and units ---------------------------------------------------------------

void GasChannels::reset()
{
    m_chain = false;
    m_chainFailure.clear();
    m_calibration->reset();
    for (int i = 0; i < m_config.channels; ++i) {
        const Widgets& w = m_w.at(i);
        m_microVolt[i] = false;
        // The filter and the compensation: unknown until the read names them.
        m_filter[i] = -1;
        m_compensation[i] = -1;
        ValueStyle::clearRead(w.type, 0);
        m_types[i] = 0;
        w.gasUnit->setText(QString());
        w.tempUnit->setText(QString());
        // The sensitivity range is set back to 1..sensitivityMax on every reset before the box is
        // cleared.
        w.sensitivity->setRange(1, m_config.sensitivityMax);
        for (QDoubleSpinBox* box : {w.offset, w.tempOffset, w.drift})
            ValueStyle::clearRead(box, 0);
        w.drift->setPrefix(QString());
        ValueStyle::clearRead(w.sensitivity, 0);
        w.name->setText(QString());
        ValueStyle::clearRead(w.usedHours, 0);
    }
    for (CalibrationDateBlock* d : qAsConst(m_dates))
        d->reset();
}

void GasChannels::updateUnits()
{
    for (int i = 0; i < m_config.channels; ++i) {
        const Widgets& w = m_w.at(i);
        (m_microVolt.at(i) ? w.microVolt : w.ppm)->setChecked(true);
        w.gasUnit->setText(m_microVolt.at(i) ? QStringLiteral("uV") : QStringLiteral("ppm"));
        w.gasUnit->adjustFontSize();
        // The filter and compensation radios are checked from the read state, with ids 300 or 400
        // plus twice the channel index.
        checkSetting(w.raw->group(), kGasFilterId + 2 * i, m_filter.at(i));
        checkSetting(w.compensationOff->group(), kGasCompensationId + 2 * i, m_compensation.at(i));
        const bool known = m_unitKnown.at(i);
        // An unknown unit checks neither radio and leaves the label and the offset suffix empty.
        checkOnly(w.unitGroup, known ? (m_celsius.at(i) ? w.celsius : w.fahrenheit) : nullptr);
        w.tempUnit->setText(known ? degrees(m_celsius.at(i)) : QString());
        w.tempUnit->adjustFontSize();
        w.tempOffset->setSuffix(known ? QLatin1Char(' ') + degrees(m_celsius.at(i)) : QString());
        if (!m_config.slopeSuffix.isEmpty())
            m_calibration->slopeBoxes.at(i)->setSuffix(m_config.slopeSuffix);
    }
}

// ---- the temperature unit ----------------------------------------------------------

void GasChannels::unitClicked(int channel, bool celsius)
{
    if (!m_engine->isIdle())
        return;
    // A single click clears any chain, so endUnitWrite finishes after this one channel.
    m_chain = false;
    m_chainFailure.clear();
    queueUnit(channel, celsius);
}

void GasChannels::startCelsiusChain()
{
    // The chain starts at channel 1; endUnitWrite queues each next channel until the last one.
    m_chain = true;
    m_chainFailure.clear();
    queueUnit(1, true);
}

void GasChannels::queueUnit(int channel, bool celsius)
{
    // The write is queued as an action on the engine; writeUnit runs when the engine takes it.
    m_engine->queueAction([this, channel, celsius] { writeUnit(channel, celsius); });
}

void GasChannels::writeUnit(int channel, bool celsius)
{
    CalibratorHost* host = m_engine->host();
    if (host) {
        host->showStatusMessage(celsius ? tr("change the device's temperature mode to the celsius mode...")
                                        : tr("change the device's temperature mode to the fahrenheit mode..."));
    }
    // unitAnswer compares the answer's channel and letter against these two.
    m_unitChannel = channel;
    m_unitCelsius = celsius;
    // Taken before the write, so a failure message names the unit known when the write went out.
    const bool known = m_unitKnown.at(channel - 1);
    // The block may be gone when writeNow returns false; self is then null and the method returns
    // without touching any member.
    QPointer<GasChannels> self(this);
    const QString command = (celsius ? QStringLiteral("ATCC") : QStringLiteral("ATCF")) + QString::number(channel)
                            + QLatin1String("\r\n");
    if (m_engine->writeNow(TEMPMODE, 0, command, channel) || !self)
        return;
    // The engine has reported the write and gone idle. Whether the device
    // took part of it is not known: the channel's unit is unknown. The texts
    // name the unit last confirmed (none when it was unknown as the write
    // went out); the unit box follows the engine's box.
    m_chain = false;
    m_chainFailure.clear();
    m_unitKnown[channel - 1] = false;
    updateUnits();
    const bool kept = m_celsius.at(channel - 1);
    if (host) {
        host->showStatusMessage(!known ? tr("error! apply the device's temperature mode.")
                                : kept ? tr("error! apply the device's temperature mode to the celsius mode.")
                                       : tr("error! apply the device's temperature mode to the fahrenheit mode."));
    }
    m_engine->errorBoxLater(!known ? tr("error! apply the device's temperature mode...")
                            : kept ? tr("error! apply the device's temperature mode to the celsius mode...")
                                   : tr("error! apply the device's temperature mode to the fahrenheit mode..."));
}

void GasChannels::unitAnswer(const QString& line)
{
    QString rest;
    int digit = 0;
    QChar letter;
    if (line.startsWith(QLatin1String("ATCC")) || line.startsWith(QLatin1String("ATCF"))) {
        // Index 3 is C or F; for example "ATCF2OK" gives letter F, digit 2 and rest "OK".
        letter = line.at(3);
        rest = line.mid(4);
        // "ATCCSP1...": the late answer of another command.
        if (rest.isEmpty() || !rest.at(0).isDigit())
            return;
        digit = rest.at(0).digitValue();
        rest = rest.mid(1);
    } else {
        rest = line;
    }
    const QChar asked = QLatin1Char(m_unitCelsius ? 'C' : 'F');
    // Only the exact word "OK" after the name and digit is a success.
    bool ok = CommandEngine::isOkWord(rest);
    // A bare "OK" or "FAIL" has no digit (0) and is taken for the channel asked; a differing digit
    // or letter turns even an OK into a failure.
    if (digit != 0 && (digit != m_unitChannel || letter != asked)) {
        LogStream() << "unit answer for another channel or unit :" << line << "asked for" << m_unitChannel;
        ok = false;
    }
    if (m_unitChannel >= 1 && m_unitChannel <= m_config.channels) {
        const int i = m_unitChannel - 1;
        // The channel's temperature in the old unit is no value of the new.
        if (ok && (!m_unitKnown.at(i) || m_celsius.at(i) != m_unitCelsius) && m_display.blank)
            m_display.blank(m_config.channels + m_unitChannel);
        if (ok)
            m_celsius[i] = m_unitCelsius;
        // Any failure marks the channel's unit unknown, so updateUnits clears its radios, label
        // and suffix.
        m_unitKnown[i] = ok;
    }
    LogStream() << "GsCalibrator::parsingTemp() TEMPMODE : " << m_unitChannel << (ok ? m_unitCelsius : !m_unitCelsius);
    endUnitWrite(ok);
}

void GasChannels::endUnitWrite(bool success)
{
    const QString done = m_unitCelsius ? tr("success! apply the device's temperature mode to the celsius mode.")
                                       : tr("success! apply the device's temperature mode to the fahrenheit mode.");
    const QString failed = m_unitCelsius ? tr("FAIL! apply the device's temperature mode to the celsius mode.")
                                         : tr("FAIL! apply the device's temperature mode to the fahrenheit mode.");
    CalibratorHost* host = m_engine->host();
    // Within a chain, every channel but the last queues the next one without calling goIdle, and
    // the chain always asks for Celsius.
    if (m_chain && m_unitChannel < m_config.channels) {
        // A refused channel does not keep the next one in the old unit.
        if (!success && m_chainFailure.isEmpty())
            m_chainFailure = failed;
        if (host)
            host->showStatusMessage(success ? done : failed);
        queueUnit(m_unitChannel + 1, true);
        return;
    }
    // At the end a success reports any earlier chain failure, and a failure reports this channel's
    // own.
    const QString failure = success ? m_chainFailure : failed;
    m_chain = false;
    m_chainFailure.clear();
    m_engine->goIdle();
    updateUnits();
    if (host)
        host->showStatusMessage(failure.isEmpty() ? done : failure);
    // Idle first, then the box; a read put off behind the unit write starts
    // once it is closed.
    if (!failure.isEmpty())
        m_engine->errorBoxLater(failure + QStringLiteral(".."));
}
