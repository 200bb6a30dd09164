#include "scaledinputwizards.h"

#include "calib/abstractzedizozeri.h"
#include "calib/calibrateapply.h"
#include "calib/calibratescaler.h"
#include "calibrators/common/formwidgets.h"
#include "calibrators/common/wizardsession.h"
#include "core/logstream.h"
#include "calib/valuestyle.h"

#include <QDoubleSpinBox>
#include <QPointer>

using Outcome = CommandEngine::Outcome;
using Answer = CommandEngine::Answer;

namespace {

QString fixed2(double v)
{
    return QString::number(v, 'f', 2);
}

// A value the device sent, kept for writing it back: only a plain number.
QString numberText(const Answer& a)
{
    bool ok = false;
    a.value.toDouble(&ok);
    return ok ? a.value : QString();
}

} // namespace

bool ScaledInputWizards::DeviceValues::scaleRead() const
{
    return !scaledLow.isEmpty() && !scaledHigh.isEmpty() && !multiply.isEmpty();
}

bool ScaledInputWizards::DeviceValues::complete() const
{
    return scaleRead() && !correctionLow.isEmpty() && !correctionHigh.isEmpty() && !offset.isEmpty();
}

ScaledInputWizards::ScaledInputWizards(QWidget* page, AbstractZedizozeri* calibrator, CommandEngine* engine,
                                       WizardSession* session, const Config& config)
    : QObject(page)
    , m_page(page)
    , m_calibrator(calibrator)
    , m_engine(engine)
    , m_session(session)
    , m_config(config)
    , m_device(config.channels)
{
    const int n = config.channels;
    rangeMinSpins = channelWidgets<QDoubleSpinBox>(page, "doubleSpinBox_range_min_ch%1", n);
    rangeMaxSpins = channelWidgets<QDoubleSpinBox>(page, "doubleSpinBox_range_max_ch%1", n);
    correctionMinSpins = channelWidgets<QDoubleSpinBox>(page, "doubleSpinBox_correction_min_ch%1", n);
    correctionMaxSpins = channelWidgets<QDoubleSpinBox>(page, "doubleSpinBox_correction_max_ch%1", n);
    scaledMinSpins = channelWidgets<QDoubleSpinBox>(page, "doubleSpinBox_scaled_min_ch%1", n);
    scaledMaxSpins = channelWidgets<QDoubleSpinBox>(page, "doubleSpinBox_scaled_max_ch%1", n);
    multiplySpins = channelWidgets<QDoubleSpinBox>(page, "doubleSpinBox_multi_ch%1", n);
    offsetSpins = channelWidgets<QDoubleSpinBox>(page, "doubleSpinBox_offset_ch%1", n);
    // The page goes: the wizard ends and hands in what it owes.
    connect(m_engine, &CommandEngine::abandoning, this, &ScaledInputWizards::close);
}

void ScaledInputWizards::reset(int count)
{
    for (int i = 0; i < qMin(count, m_config.channels); ++i) {
        for (QDoubleSpinBox* box : {scaledMinSpins.at(i), scaledMaxSpins.at(i), multiplySpins.at(i)})
            ValueStyle::clearRead(box, 0);
        m_device[i] = DeviceValues();
    }
}

// ---- the full read ----------------------------------------------------------

QList<CommandEngine::Step> ScaledInputWizards::readSteps()
{
    using Field = QString DeviceValues::*;
    auto show = [this](int seq, const char* suffix, QVector<QDoubleSpinBox*> ScaledInputWizards::*boxes, Field field) {
        return CommandEngine::channelStep(seq, QStringLiteral("ATCCH"), QLatin1String(suffix),
                                          [this, boxes, field](const Answer& a) {
                                              if (a.channel > m_config.channels)
                                                  return Outcome::Error;
                                              ValueStyle::showDeviceValue((this->*boxes).at(a.channel - 1),
                                                                          a.toDouble(), a.value);
                                              m_device[a.channel - 1].*field = numberText(a);
                                              return Outcome::Done;
                                          });
    };
    auto correction = [this](int seq, bool high) {
        return CommandEngine::channelStep(seq, QStringLiteral("ATCCH"), high ? QStringLiteral("CHI") : QStringLiteral("CLO"),
                                          [this, high](const Answer& a) {
                                              if (a.channel > m_config.channels)
                                                  return Outcome::Error;
                                              showCorrection(high, a);
                                              return Outcome::Done;
                                          });
    };
    return {
        show(m_config.scaledLowStep, "LO", &ScaledInputWizards::scaledMinSpins, &DeviceValues::scaledLow),
        show(m_config.scaledHighStep, "HI", &ScaledInputWizards::scaledMaxSpins, &DeviceValues::scaledHigh),
        correction(m_config.correctionLowStep, false),
        correction(m_config.correctionHighStep, true),
        show(m_config.multiplyStep, "M", &ScaledInputWizards::multiplySpins, &DeviceValues::multiply),
    };
}

void ScaledInputWizards::showCorrection(bool high, const Answer& a)
{
    const int i = a.channel - 1;
    QDoubleSpinBox* range = (high ? rangeMaxSpins : rangeMinSpins).at(i);
    QDoubleSpinBox* box = (high ? correctionMaxSpins : correctionMinSpins).at(i);
    ValueStyle::showDeviceValue(box, range->value() - a.toDouble(), a.value);
    (high ? m_device[i].correctionHigh : m_device[i].correctionLow) = numberText(a);
}

// ---- the chains ----------------------------------------------------------------
//
// The steps of the scaled range, correction points and factor serve three
// chains, told apart by the flags:
// - write-back (restoreAfterWizard): when the zero/span wizard ends, the
//   channel gets back the scaled range, factor and correction points the
//   device sent (after a two-point correction: the new points), then the
//   offset the preparation set to 0 while no Apply has followed it;
// - preparation (rangeWriteChain): when its first page comes up, the channel
//   is switched to plain input units: scaled = sensing range, factor 1,
//   neutral correction points, offset 0;
// - otherwise the answer is shown; the zero reading's answer then sends the
//   span reading, and the scale wizard's answers send its next value.
// Each next command addresses the channel of the answer just handled.

QList<CommandEngine::Step> ScaledInputWizards::answerSteps()
{
    using Handler = Outcome (ScaledInputWizards::*)(const Answer&);
    // Each echo is judged at least at the decimals of the boxes that show it.
    auto step = [this](int seq, const char* suffix, Handler handler, const QVector<QDoubleSpinBox*>& boxes) {
        return CommandEngine::channelStep(seq, QStringLiteral("ATCCH"), QLatin1String(suffix),
                                          [this, handler](const Answer& a) {
                                              if (a.channel > m_config.channels)
                                                  return Outcome::Error;
                                              return (this->*handler)(a);
                                          })
            .shownWith(boxes.first()->decimals());
    };
    return {
        step(m_config.scaledLowStep, "LO", &ScaledInputWizards::scaledLowAnswer, scaledMinSpins),
        step(m_config.scaledHighStep, "HI", &ScaledInputWizards::scaledHighAnswer, scaledMaxSpins),
        step(m_config.multiplyStep, "M", &ScaledInputWizards::multiplyAnswer, multiplySpins),
        step(m_config.correctionLowStep, "CLO", &ScaledInputWizards::correctionLowAnswer, correctionMinSpins),
        step(m_config.correctionHighStep, "CHI", &ScaledInputWizards::correctionHighAnswer, correctionMaxSpins),
    };
}

bool ScaledInputWizards::queueChain(int step, int channel, const QString& command, const QString& value)
{
    return m_engine->queue(APPLY, step, command.arg(channel) + QLatin1Char(' ') + value + QLatin1String("\r\n"),
                           channel);
}

bool ScaledInputWizards::queueChain(int step, int channel, const QString& command, double value)
{
    return queueChain(step, channel, command, fixed2(value));
}

void ScaledInputWizards::offsetAnswered()
{
    rangeWriteChain = false;
    restoreAfterWizard = false;
}

void ScaledInputWizards::keepOffset(const Answer& a)
{
    if (a.channel >= 1 && a.channel <= m_config.channels)
        m_device[a.channel - 1].offset = numberText(a);
}

Outcome ScaledInputWizards::scaledLowAnswer(const Answer& a)
{
    const int i = a.channel - 1;
    const QString next = QStringLiteral("ATCCH%1HI");
    if (restoreAfterWizard) {
        ValueStyle::showDeviceValue(scaledMinSpins.at(i), a.toDouble(), a.value);
        m_device[i].scaledLow = numberText(a);
        queueChain(m_config.scaledHighStep, a.channel, next, m_givingBack.values.scaledHigh);
        return Outcome::Queued;
    }
    if (rangeWriteChain) {
        queueChain(m_config.scaledHighStep, a.channel, next, ValueStyle::writeBackFixed(rangeMaxSpins.at(i)));
        return Outcome::Queued;
    }
    ValueStyle::showDeviceValue(scaledMinSpins.at(i), a.toDouble(), a.value);
    m_device[i].scaledLow = numberText(a);
    CalibrateScaler* scaler = m_session->page<CalibrateScaler>(1);
    if (scaleWriteChain && scaler) {
        queueChain(m_config.scaledHighStep, a.channel, next, ValueStyle::writeBackFixed(scaler->box20mA()));
        return Outcome::Queued;
    }
    return Outcome::Done;
}

Outcome ScaledInputWizards::scaledHighAnswer(const Answer& a)
{
    const int i = a.channel - 1;
    const QString next = QStringLiteral("ATCCH%1M");
    if (restoreAfterWizard) {
        ValueStyle::showDeviceValue(scaledMaxSpins.at(i), a.toDouble(), a.value);
        m_device[i].scaledHigh = numberText(a);
        queueChain(m_config.multiplyStep, a.channel, next, m_givingBack.values.multiply);
        return Outcome::Queued;
    }
    if (rangeWriteChain) {
        queueChain(m_config.multiplyStep, a.channel, next, 1.0);
        return Outcome::Queued;
    }
    ValueStyle::showDeviceValue(scaledMaxSpins.at(i), a.toDouble(), a.value);
    m_device[i].scaledHigh = numberText(a);
    CalibrateScaler* scaler = m_session->page<CalibrateScaler>(1);
    if (scaleWriteChain && scaler) {
        queueChain(m_config.multiplyStep, a.channel, next, ValueStyle::writeBackFixed(scaler->multiplyBox()));
        return Outcome::Queued;
    }
    return Outcome::Done;
}

Outcome ScaledInputWizards::multiplyAnswer(const Answer& a)
{
    const int i = a.channel - 1;
    const QString next = QStringLiteral("ATCCH%1CLO");
    if (restoreAfterWizard) {
        ValueStyle::showDeviceValue(multiplySpins.at(i), a.toDouble(), a.value);
        m_device[i].multiply = numberText(a);
        queueChain(m_config.correctionLowStep, a.channel, next, m_givingBack.values.correctionLow);
        return Outcome::Queued;
    }
    if (rangeWriteChain) {
        queueChain(m_config.correctionLowStep, a.channel, next, ValueStyle::writeBackFixed(rangeMinSpins.at(i)));
        return Outcome::Queued;
    }
    ValueStyle::showDeviceValue(multiplySpins.at(i), a.toDouble(), a.value);
    m_device[i].multiply = numberText(a);
    return Outcome::Done;
}

Outcome ScaledInputWizards::correctionLowAnswer(const Answer& a)
{
    const int i = a.channel - 1;
    const QString next = QStringLiteral("ATCCH%1CHI");
    if (restoreAfterWizard) {
        showCorrection(false, a);
        queueChain(m_config.correctionHighStep, a.channel, next, m_givingBack.values.correctionHigh);
        return Outcome::Queued;
    }
    if (rangeWriteChain) {
        queueChain(m_config.correctionHighStep, a.channel, next, ValueStyle::writeBackFixed(rangeMaxSpins.at(i)));
        return Outcome::Queued;
    }
    showCorrection(false, a);
    if (CalibrateApply* span = m_session->page<CalibrateApply>(2)) {
        queueChain(m_config.correctionHighStep, a.channel, next, span->currentValue());
        return Outcome::Queued;
    }
    return Outcome::Done;
}

Outcome ScaledInputWizards::correctionHighAnswer(const Answer& a)
{
    if (restoreAfterWizard) {
        showCorrection(true, a);
        if (m_givingBack.offset) {
            m_givingBack.offset = false;
            queueChain(m_config.offsetStep, a.channel, QStringLiteral("ATCOFF%1"), m_givingBack.values.offset);
            return Outcome::Queued;
        }
        restoreAfterWizard = false;
        return Outcome::Done;
    }
    if (rangeWriteChain) {
        queueChain(m_config.offsetStep, a.channel, QStringLiteral("ATCOFF%1"), 0.0);
        return Outcome::Queued;
    }
    showCorrection(true, a);
    // The two-point chain's end: the new points stand with the offset 0.
    if (m_session->page<CalibrateApply>(2) && m_owed.channel == a.channel) {
        m_owed.values.correctionLow = m_device.at(a.channel - 1).correctionLow;
        m_owed.values.correctionHigh = m_device.at(a.channel - 1).correctionHigh;
        m_owed.offset = false;
        m_owed.applied = true;
    }
    m_applying = false;
    return Outcome::Done;
}

void ScaledInputWizards::writeDone()
{
    rangeWriteChain = false;
    scaleWriteChain = false;
    m_applying = false;
    if (closeWizardAtEnd)
        close();
}

void ScaledInputWizards::aborted()
{
    close();
}

// ---- the wizards ------------------------------------------------------------------

bool ScaledInputWizards::confirm(int channel, const QString& title, const QString& question)
{
    close();
    if (channel < 1 || channel > m_config.channels)
        return false;
    const bool hasInput = !m_config.hasInput || m_config.hasInput(channel);
    return m_session->confirm(channel, hasInput, title, question);
}

void ScaledInputWizards::openRangeWizard(int channel)
{
    if (!confirm(channel, QStringLiteral("Calibration"), tr("Do you want to calibrate the \"Channel %1\" ?")))
        return;
    const int i = channel - 1;
    // The wizard ends by giving the channel its own settings back: without
    // them there is nothing to give back.
    if (!m_session->settingsRead(m_device.at(i).complete()))
        return;
    const double rangeMin = rangeMinSpins.at(i)->value();
    const double rangeMax = rangeMaxSpins.at(i)->value();
    const double correctionMin = correctionMinSpins.at(i)->value();
    const double correctionMax = correctionMaxSpins.at(i)->value();
    const double reading = m_calibrator->channelValue(channel);
    const QString suffix = rangeMinSpins.at(i)->suffix();
    LogStream() << "============== start wizerd : " << channel;
    LogStream() << "range_min : " << rangeMin;
    LogStream() << "range_max : " << rangeMax;
    LogStream() << "correction_min : " << correctionMin;
    LogStream() << "correction_max : " << correctionMax;
    LogStream() << "============== end wizerd : " << channel;

    CalibWizard* wizard = m_session->open(channel);
    auto* zero = new CalibrateApply(rangeMin, correctionMin, reading, suffix, channel, false, m_calibrator, wizard);
    zero->setTitle(m_session->pageTitle(m_config.modelName, QStringLiteral("ZERO CALIBRATION")));
    wizard->setPage(1, zero);
    auto* span = new CalibrateApply(rangeMax, correctionMax, reading, suffix, channel, true, m_calibrator, wizard);
    span->setTitle(m_session->pageTitle(m_config.modelName, QStringLiteral("SPAN CALIBRATION")));
    wizard->setPage(2, span);
    // The session cuts the wizard's connections to the page when it closes it.
    connect(span, &CalibrateApply::signalDelta, m_page, [this] { twoPointApply(); });
    connect(wizard, &QWizard::currentIdChanged, m_page, [this](int id) { rangeWizardPageChanged(id); });
    connect(wizard, &CalibWizard::writeDone, m_page, [this](int) { rangeWizardEnded(); });
    connect(wizard, &CalibWizard::close, m_page, [this] { rangeWizardEnded(); });
    // Page 1 becomes current as it shows, which starts the preparation.
    wizard->show();
}

void ScaledInputWizards::rangeWizardPageChanged(int id)
{
    if (id != 1 || !m_session->isOpen())
        return;
    const int ch = m_session->channel();
    rangeWriteChain = true;
    // The first preparation since the wizard opened: what the channel holds
    // now is what it is given back.
    if (!m_owed.channel) {
        m_owed.channel = ch;
        m_owed.values = m_device.at(ch - 1);
        m_owed.offset = true;
    }
    // The preparation writes the neutral points over an Apply's.
    m_owed.applied = false;
    m_owed.neutralLow = ValueStyle::writeBackFixed(rangeMinSpins.at(ch - 1));
    m_owed.neutralHigh = ValueStyle::writeBackFixed(rangeMaxSpins.at(ch - 1));
    queueChain(m_config.scaledLowStep, ch, QStringLiteral("ATCCH%1LO"),
               ValueStyle::writeBackFixed(rangeMinSpins.at(ch - 1)));
}

void ScaledInputWizards::twoPointApply()
{
    CalibrateApply* zero = m_session->page<CalibrateApply>(1);
    CalibrateApply* span = m_session->page<CalibrateApply>(2);
    // The page has checked both readings before it asked (no reading, two
    // equal readings).
    if (!zero || !span)
        return;
    m_applying = queueChain(m_config.correctionLowStep, m_session->channel(), QStringLiteral("ATCCH%1CLO"),
                            zero->currentValue());
}

// Finish or Escape keep the window on screen until the give-back's end; the
// title bar has hidden it already. A close let through while a chain answer
// is lost ends the wizard at once: what its chain would still send is not
// sent, and the give-back follows that answer's sequence.
void ScaledInputWizards::rangeWizardEnded()
{
    if (!m_session->isOpen() || restoreAfterWizard)
        return;
    rangeWriteChain = false;
    if (!m_owed.channel || !m_engine->isIdle()) {
        close();
        return;
    }
    closeWizardAtEnd = true;
    giveBack(false);
}

void ScaledInputWizards::giveBack(bool applyCut)
{
    const Owed owed = m_owed;
    m_owed = Owed();
    CommandEngine::GiveBack back;
    back.notice = tr("Channel %1 is given back the scaling, correction points and offset it had before the wizard.")
                      .arg(owed.channel);
    const QString values = tr("scaled range %1 to %2, factor %3, correction points %4 / %5, offset %6");
    const DeviceValues& before = owed.values;
    const QString what = tr("the scaling, correction points and offset");
    const QString neutral = values.arg(owed.neutralLow, owed.neutralHigh, QStringLiteral("1.00"), owed.neutralLow,
                                       owed.neutralHigh, QStringLiteral("0.00"));
    if (owed.offset) {
        back.failedBox = m_engine->notGivenBackText(
            owed.channel, what, neutral,
            values.arg(before.scaledLow, before.scaledHigh, before.multiply, before.correctionLow,
                       before.correctionHigh, before.offset));
    } else {
        // After an Apply the new points stand with the offset 0: the device
        // keeps them unless a preparation made them neutral again, and only
        // the scaling is the one from before the wizard.
        const QString scaling = tr("scaled range %1 to %2, factor %3");
        back.failedBox = m_engine->notGivenBackAfterApplyText(
            owed.channel, what,
            tr("correction points %1 / %2, offset %3").arg(before.correctionLow, before.correctionHigh,
                                                            QStringLiteral("0.00")),
            owed.applied,
            owed.applied ? scaling.arg(owed.neutralLow, owed.neutralHigh, QStringLiteral("1.00")) : neutral,
            scaling.arg(before.scaledLow, before.scaledHigh, before.multiply));
    }
    if (applyCut)
        back.applyCut = CommandEngine::applyCutText(owed.channel);
    QPointer<ScaledInputWizards> self(this);
    back.start = [self, owed] {
        if (!self)
            return;
        self->m_givingBack = owed;
        self->restoreAfterWizard = true;
        self->queueChain(self->m_config.scaledLowStep, owed.channel, QStringLiteral("ATCCH%1LO"), owed.values.scaledLow);
    };
    LogStream() << "ScaledInputWizards: channel " << owed.channel << " owed its own settings";
    m_engine->oweGiveBack(back);
}

void ScaledInputWizards::openScaleWizard(int channel)
{
    if (!confirm(channel, QStringLiteral("Scaler"), tr("Do you want to scale the \"Channel %1\" ?")))
        return;
    const int i = channel - 1;
    // Finish writes all three values: a channel whose scaling was not read
    // has only the boxes' zeros to offer.
    if (!m_session->settingsRead(m_device.at(i).scaleRead()))
        return;
    QDoubleSpinBox* rangeMin = rangeMinSpins.at(i);
    QDoubleSpinBox* rangeMax = rangeMaxSpins.at(i);
    const QString minUnit = QString::number(rangeMin->value(), 'g', 6) + rangeMin->suffix();
    const QString maxUnit = QString::number(rangeMax->value(), 'g', 6) + rangeMax->suffix();
    const double scaleMin = scaledMinSpins.at(i)->value();
    const double scaleMax = scaledMaxSpins.at(i)->value();
    const double multiply = multiplySpins.at(i)->value();
    LogStream() << "============== start scale wizerd : " << channel;
    LogStream() << "lablemin : " << minUnit;
    LogStream() << "lablemax : " << maxUnit;
    LogStream() << "scale_min : " << scaleMin;
    LogStream() << "scale_max : " << scaleMax;
    LogStream() << "multiply : " << multiply;
    LogStream() << "============== end wizerd : " << channel;

    CalibWizard* wizard = m_session->open(channel);
    auto* scaler = new CalibrateScaler(minUnit, maxUnit, scaleMin, scaleMax, multiply, wizard);
    // A value left as it opened goes back as the device sent it.
    ValueStyle::carrySent(scaledMinSpins.at(i), scaler->box4mA());
    ValueStyle::carrySent(scaledMaxSpins.at(i), scaler->box20mA());
    ValueStyle::carrySent(multiplySpins.at(i), scaler->multiplyBox());
    scaler->setTitle(m_session->pageTitle(m_config.modelName, QStringLiteral("SCALER")));
    wizard->setPage(1, scaler);
    // Escape leaves the scale wizard open; Finish writes, the title bar closes.
    wizard->setEscapeCloses(false);
    connect(wizard, &CalibWizard::writeDone, m_page, [this](int result) { scaleWizardFinished(result); });
    // Closing the scale wizard writes nothing.
    connect(wizard, &CalibWizard::close, m_page, [this] { close(); });
    wizard->show();
}

void ScaledInputWizards::scaleWizardFinished(int result)
{
    CalibrateScaler* scaler = m_session->page<CalibrateScaler>(1);
    // Finish comes only once the page has accepted the values (two
    // different scaled values, a factor other than 0).
    if (result != 1 || !scaler || scaleWriteChain)
        return;
    closeWizardAtEnd = true;
    scaleWriteChain = true;
    queueChain(m_config.scaledLowStep, m_session->channel(), QStringLiteral("ATCCH%1LO"),
               ValueStyle::writeBackFixed(scaler->box4mA()));
}

void ScaledInputWizards::close()
{
    const int channel = m_session->channel();
    m_session->close();
    const bool applying = m_applying;
    // The scale wizard's Finish cut short (a close let through while an
    // answer is lost, the page's read): the device may hold part of it.
    if (scaleWriteChain) {
        m_engine->cutShort(tr("Channel %1's scaling was not completed: the device may hold part of the new scaled "
                              "range and factor. The channel is read again.")
                               .arg(channel));
    }
    closeWizardAtEnd = false;
    restoreAfterWizard = false;
    scaleWriteChain = false;
    rangeWriteChain = false;
    m_applying = false;
    m_givingBack = Owed();
    if (m_owed.channel)
        giveBack(applying);
}
