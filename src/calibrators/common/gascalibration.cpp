#include "gascalibration.h"

#include "calib/calibratespan.h"
#include "calib/calibrationinputs.h"
#include "calibrators/common/formwidgets.h"
#include "calibrators/common/wizardsession.h"
#include "core/logstream.h"
#include "calib/messageboxes.h"
#include "calib/valuestyle.h"

#include <QDoubleSpinBox>
#include <QPushButton>
#include <QToolButton>
#include <QVector>

#include <cmath>

using Outcome = CommandEngine::Outcome;
using Answer = CommandEngine::Answer;

namespace {

// A field that must hold a number and nothing else.
bool toNumber(const QString& field, double* value)
{
    bool ok = false;
    const double v = field.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

// The first `fields` fields of a calibration record as numbers; false, with a
// log line, when the record is shorter or one of them is no number.
bool recordNumbers(const Answer& a, int fields, QVector<double>* values)
{
    const QStringList parts = a.value.split(QLatin1Char(','));
    if (parts.size() < fields) {
        LogStream() << "calibration record too short :" << a.line;
        return false;
    }
    values->resize(fields);
    for (int f = 0; f < fields; ++f) {
        if (!toNumber(parts.at(f), &(*values)[f])) {
            LogStream() << "calibration record field is no number :" << a.line;
            return false;
        }
    }
    return true;
}

} // namespace

GasCalibration::GasCalibration(QWidget* form, CommandEngine* engine, WizardSession* wizards, const Config& config)
    : PageBlock(form, engine)
    , m_wizards(wizards)
    , m_config(config)
{
    if (!m_config.channelDigit)
        m_config.channels = 1;
    const int n = m_config.channels;
    auto boxes = [this, form, n](const char* base) {
        if (m_config.channelDigit)
            return channelWidgets<QDoubleSpinBox>(form, (QByteArray(base) + "_ch%1").constData(), n);
        return QVector<QDoubleSpinBox*>{formWidget<QDoubleSpinBox>(form, base)};
    };
    m_recordRead = QVector<bool>(n, false);
    zeroBoxes = boxes("doubleSpinBox_zerocal");
    spanBoxes = boxes("doubleSpinBox_spancal");
    spanGasBoxes = boxes("doubleSpinBox_spancal_ppm");
    slopeBoxes = boxes("doubleSpinBox_slope");
    temperatureBoxes = boxes("doubleSpinBox_temperature");

    for (int ch = 1; ch <= n; ++ch) {
        const QByteArray suffix = m_config.channelDigit ? "_ch" + QByteArray::number(ch) : QByteArray();
        ValueStyle::markOnEdit(spanGasBoxes.at(ch - 1));
        connect(formWidget<QToolButton>(form, "toolButton_zerocal_apply" + suffix), &QToolButton::pressed, this,
                [this, ch] { zeroCalibrate(ch); });
        connect(formWidget<QToolButton>(form, "toolButton_spancal_apply" + suffix), &QToolButton::pressed, this,
                [this, ch] { spanCalibrate(ch); });
        QPushButton* manual = formWidget<QPushButton>(form, "pushButton_mannual" + suffix);
        if (m_config.wizardOnPress)
            connect(manual, &QPushButton::pressed, this, [this, ch] { openParameters(ch); });
        else
            connect(manual, &QPushButton::clicked, this, [this, ch] { openParameters(ch); });
    }
}

QString GasCalibration::command(const char* stem, int channel) const
{
    QString c = QLatin1String(stem);
    if (m_config.channelDigit)
        c += QString::number(channel);
    return c;
}

QString GasCalibration::spanText(int channel) const
{
    const QDoubleSpinBox* box = spanGasBoxes.at(channel - 1);
    return m_config.spanDecimals < 0 ? ValueStyle::writeBackG6(box) : ValueStyle::writeBackFixed(box, m_config.spanDecimals);
}

// ---- writes ----------------------------------------------------------------

void GasCalibration::zeroCalibrate(int channel)
{
    if (!m_engine->isIdle())
        return;
    m_zeroChannel = channel;
    m_engine->queue(APPLY, m_config.zeroStep, command("ATCCZR", channel) + QLatin1String("\r\n"),
                    askedChannel(channel));
}

void GasCalibration::spanCalibrate(int channel)
{
    if (!m_engine->isIdle())
        return;
    const double ppm = spanGasBoxes.at(channel - 1)->value();
    if (!(ppm > 0)) {
        MessageBoxes::critical(m_form, QStringLiteral("ERROR"),
                               tr("The span gas concentration must be greater than 0 ppm."));
        return;
    }
    m_engine->queue(APPLY, m_config.spanStep,
                    command("ATCCSP", channel) + QLatin1Char(' ') + spanText(channel) + QLatin1String("\r\n"),
                    askedChannel(channel));
}

void GasCalibration::openParameters(int channel)
{
    if (!m_engine->isIdle())
        return;
    if (m_config.typeSet && !m_config.typeSet(channel)) {
        MessageBoxes::critical(m_form, tr("ERROR"), tr("Please specify the sensor type."));
        return;
    }
    if (!askWhileIdle(m_config.questionTitles.value(channel - 1), tr("Do you want to change the parameters?")))
        return;
    const int i = channel - 1;
    // The wizard starts from the channel's record and writes all of it:
    // without the record there is nothing but the boxes' zeros to start from.
    if (!m_wizards->settingsRead(m_recordRead.at(i)))
        return;

    CalibWizard* wizard = m_wizards->open(channel);
    auto* page = new CalibrateSpan(zeroBoxes.at(i)->value(), spanBoxes.at(i)->value(), spanGasBoxes.at(i)->value(),
                                   wizard);
    // A field left as it opened goes back as the device sent it.
    ValueStyle::carrySent(zeroBoxes.at(i), page->zeroBox());
    ValueStyle::carrySent(spanBoxes.at(i), page->spanBox());
    ValueStyle::carrySent(spanGasBoxes.at(i), page->ppmBox());
    page->setTitle(m_config.pageTitles.value(i));
    wizard->setPage(1, page);
    // The form is the receiver: closing the session cuts these off.
    connect(wizard, &CalibWizard::writeDone, m_form, [this, channel](int result) { writeParameters(channel, result); });
    connect(wizard, &CalibWizard::close, m_form, [this] { closeWizard(); });
    wizard->show();
}

void GasCalibration::writeParameters(int channel, int result)
{
    // Only Finish writes, once, and only while nothing else runs.
    CalibrateSpan* page = m_wizards->page<CalibrateSpan>(1);
    if (result != QDialog::Accepted || !page || !m_engine->isIdle())
        return;
    const double zero = page->zero();
    const double span = page->span();
    const double ppm = page->ppm();
    // Finish has had the page's own checks; they hold for any other way here too.
    if (!CalibrationInputs::spanUsable(m_wizards->wizard(), zero, span, ppm))
        return;
    // Each field as the device sent it, unless the technician changed it.
    const QString z = ValueStyle::writeBackG6(page->zeroBox());
    const QString s = ValueStyle::writeBackG6(page->spanBox());
    const QString g = ValueStyle::writeBackG6(page->ppmBox());
    const QStringList values = m_config.parameterOrder == ParameterOrder::ZeroSpanGas ? QStringList{z, s, g}
                                                                                       : QStringList{g, z, s};
    m_engine->queue(APPLY, m_config.parameterStep,
                    command("ATCCAL", channel) + QLatin1Char(' ') + values.join(QLatin1Char(',')) + QLatin1String("\r\n"),
                    askedChannel(channel));
}

void GasCalibration::closeWizard()
{
    m_wizards->close();
}

// ---- answers ---------------------------------------------------------------

// Shows the first fields of a record (span gas, slope, zero, span,
// temperature) in the channel's boxes; false when the record is too short or
// one of them is no number.
bool GasCalibration::showRecord(const Answer& a, int fields)
{
    QVector<double> values;
    if (!recordNumbers(a, fields, &values))
        return false;
    const QStringList parts = a.value.split(QLatin1Char(','));
    const int i = qMax(a.channel, 1) - 1;
    const QVector<QDoubleSpinBox*> targets{spanGasBoxes.at(i), slopeBoxes.at(i), zeroBoxes.at(i), spanBoxes.at(i),
                                           temperatureBoxes.at(i)};
    const int shown = qMin(fields, int(targets.size()));
    for (int f = 0; f < shown; ++f)
        ValueStyle::showDeviceValue(targets.at(f), values.at(f), parts.at(f));
    // The boxes behind the parameter wizard hold the device's values now.
    m_recordRead[i] = true;
    return true;
}

// The parameter answer: zero, span and span gas into the channel's boxes.
bool GasCalibration::showParameters(const Answer& a) const
{
    const QStringList parts = a.value.split(QLatin1Char(','));
    if (parts.size() < m_config.parameterFields)
        return false;
    const int i = qMax(a.channel, 1) - 1;
    const QVector<QDoubleSpinBox*> targets{zeroBoxes.at(i), spanBoxes.at(i), spanGasBoxes.at(i)};
    QVector<double> values(targets.size());
    for (int f = 0; f < targets.size(); ++f) {
        if (!toNumber(parts.at(f), &values[f]))
            return false;
    }
    for (int f = 0; f < targets.size(); ++f)
        ValueStyle::showDeviceValue(targets.at(f), values.at(f), parts.at(f));
    return true;
}

CommandEngine::Step GasCalibration::recordStep(int seq)
{
    auto handle = [this](const Answer& a) {
        return showRecord(a, m_config.recordFields) ? Outcome::Done : Outcome::Error;
    };
    // The handler judges the record's fields itself.
    if (m_config.channelDigit)
        return CommandEngine::channelStep(seq, QStringLiteral("ATCCSP"), QString(), handle).as(CommandEngine::Value::Any);
    return CommandEngine::valueStep(seq, QStringLiteral("ATCCSP"), handle).as(CommandEngine::Value::Any);
}

QList<CommandEngine::Step> GasCalibration::answerSteps()
{
    auto step = [this](int seq, const QString& stem, std::function<Outcome(const Answer&)> handle) {
        // The handlers judge their answers themselves.
        if (m_config.channelDigit)
            return CommandEngine::channelStep(seq, stem, QString(), std::move(handle)).as(CommandEngine::Value::Any);
        return CommandEngine::valueStep(seq, stem, std::move(handle)).as(CommandEngine::Value::Any);
    };
    CommandEngine* engine = m_engine;

    // The zero answer need not carry the digit; when it does, it must be the
    // channel asked for.
    CommandEngine::Step zero = CommandEngine::valueStep(m_config.zeroStep, QStringLiteral("ATCCZR"),
                                                        [this, engine](const Answer& a) {
        const QChar c = a.value.isEmpty() ? QChar() : a.value.at(0);
        if (m_config.channelDigit && c.isDigit() && c.digitValue() != m_zeroChannel) {
            LogStream() << "zero calibration answered for another channel :" << a.line;
            return Outcome::Error;
        }
        // The engine has looked at the start of the value; here the words
        // may follow the channel digit ("1NOK").
        for (const QString& word : CommandEngine::refusalWords()) {
            if (a.value.contains(word)) {
                LogStream() << "the device refused :" << a.line;
                return Outcome::Error;
            }
        }
        if (m_config.zeroRereadsAtOnce) {
            engine->refresh();
            return Outcome::Handled;
        }
        return Outcome::Refresh;
    });
    zero.kind = CommandEngine::Value::Any;
    // Zero, span and parameters answer with the calibration's result.
    zero.result();

    CommandEngine::Step span = step(m_config.spanStep, QStringLiteral("ATCCSP"), [this](const Answer& a) {
        if (m_config.showAnswers)
            return showRecord(a, m_config.recordFields) ? Outcome::Done : Outcome::Error;
        // Read again from the device, but only after a record of numbers:
        // anything else is no calibration taken.
        QVector<double> values;
        return recordNumbers(a, m_config.recordFields, &values) ? Outcome::Refresh : Outcome::Error;
    });
    span.record(m_config.recordFields).result();

    CommandEngine::Step parameters = step(m_config.parameterStep, QStringLiteral("ATCCAL"), [this](const Answer& a) {
        if (m_config.showAnswers) {
            if (!showParameters(a))
                return Outcome::Error;
            closeWizard();
            return Outcome::Done;
        }
        return Outcome::Refresh;
    });
    // The answer is a record of numbers, at least parameterFields of them:
    // the engine refuses any other (a field of text, an empty one, a number
    // with something after it) as a failed write.
    parameters.as(CommandEngine::Value::Number).record(m_config.parameterFields).result();

    return {parameters, zero, span};
}

void GasCalibration::reset()
{
    m_recordRead.fill(false);
    for (const QVector<QDoubleSpinBox*>* boxes : {&zeroBoxes, &spanBoxes, &spanGasBoxes, &slopeBoxes, &temperatureBoxes}) {
        for (QDoubleSpinBox* box : *boxes)
            ValueStyle::clearRead(box, 0);
    }
}
