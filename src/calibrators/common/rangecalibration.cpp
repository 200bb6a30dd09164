#include "rangecalibration.h"

#include "calib/calibrateapply.h"
#include "calib/calibratetemprange.h"
#include "calib/calibwizard.h"
#include "calib/abstractzedizozeri.h"
#include "calibrators/common/channelblock.h"
#include "calibrators/common/temperatureunit.h"
#include "calibrators/common/wizardsession.h"
#include "calib/valuestyle.h"
#include "core/logstream.h"

#include <QDoubleSpinBox>
#include <QPointer>

using Outcome = CommandEngine::Outcome;
using Answer = CommandEngine::Answer;

RangeCalibration::RangeCalibration(QWidget* page, AbstractZedizozeri* calibrator, CommandEngine* engine,
                                   WizardSession* session, ChannelBlock* channels, TemperatureUnit* unit,
                                   const Config& config)
    : QObject(page)
    , m_page(page)
    , m_calibrator(calibrator)
    , m_engine(engine)
    , m_session(session)
    , m_channels(channels)
    , m_unit(unit)
    , m_config(config)
{
    if (m_unit)
        connect(m_unit, &TemperatureUnit::writeEnded, this, &RangeCalibration::unitWritten);
    // The page goes: the wizard ends and hands in what it owes.
    connect(m_engine, &CommandEngine::abandoning, this, &RangeCalibration::close);
}

QString RangeCalibration::fixed2(double v)
{
    return QString::number(v, 'f', 2);
}

QList<CommandEngine::Step> RangeCalibration::readSteps()
{
    return steps(false);
}

QList<CommandEngine::Step> RangeCalibration::answerSteps()
{
    return steps(true);
}

QList<CommandEngine::Step> RangeCalibration::steps(bool forApply)
{
    const QList<QPair<int, QString>> keys{{m_config.lowStep, QStringLiteral("LO")},
                                          {m_config.highStep, QStringLiteral("HI")},
                                          {m_config.correctionLowStep, QStringLiteral("CLO")},
                                          {m_config.correctionHighStep, QStringLiteral("CHI")}};
    QList<CommandEngine::Step> out;
    for (const auto& k : keys) {
        const int step = k.first;
        out << CommandEngine::channelStep(step, QStringLiteral("ATCCH"), k.second, [this, step, forApply](const Answer& a) {
            show(step, a);
            return forApply ? goOn(step, a) : Outcome::Done;
        }).shownWith(m_channels->rangeMinSpins.first()->decimals());
    }
    return out;
}

void RangeCalibration::show(int step, const Answer& a)
{
    const int i = a.channel - 1;
    if (i < 0 || i >= m_channels->rangeMinSpins.size())
        return;
    if (step == m_config.lowStep || step == m_config.highStep)
        m_channels->showRange(step == m_config.highStep, a);
    else
        m_channels->showCorrection(step == m_config.correctionHighStep, a);
}

// ---- the wizard -----------------------------------------------------------

// Finish, Escape, the title bar, an error or a full read: the window goes at
// once. A chain command not yet written is not sent; a channel the range
// chain left neutral is owed its points and offset back.
void RangeCalibration::close()
{
    m_session->close();
    const bool applying = m_applying;
    m_rangeChain = false;
    m_applying = false;
    m_awaitingCelsius = false;
    m_givingBack = Held();
    const Held held = m_held;
    m_held = Held();
    if (held.channel)
        giveBack(held, applying);
}

void RangeCalibration::writeEnded()
{
    m_rangeChain = false;
    m_applying = false;
    m_givingBack = Held();
}

// The engine sends it once it is free: CLO, CHI, then the offset, each
// judged by its echo, before any read. applyCut: the wizard ended while its
// Apply was on its way.
void RangeCalibration::giveBack(const Held& held, bool applyCut)
{
    CommandEngine::GiveBack back;
    back.notice = tr("Channel %1 is given back the correction points and the offset it had before the wizard.")
                      .arg(held.channel);
    const QString values = tr("correction points %1 / %2, offset %3");
    back.failedBox = m_engine->notGivenBackText(held.channel, tr("the correction points and the offset"),
                                                values.arg(held.neutralLow, held.neutralHigh, QStringLiteral("0")),
                                                values.arg(held.correctionLow, held.correctionHigh, held.offset));
    if (applyCut)
        back.applyCut = CommandEngine::applyCutText(held.channel);
    QPointer<RangeCalibration> self(this);
    back.start = [self, held] {
        if (!self)
            return;
        self->m_givingBack = held;
        self->m_engine->queue(APPLY, self->m_config.correctionLowStep,
                              QStringLiteral("ATCCH%1CLO %2\r\n").arg(held.channel).arg(held.correctionLow),
                              held.channel);
    };
    LogStream() << "RangeCalibration: channel " << held.channel << " owed its correction points and offset";
    m_engine->oweGiveBack(back);
}

// A correction taken in Fahrenheit would be written as a Celsius one: a
// wizard whose switch to Celsius did not succeed goes, before the unit's box
// opens, so that box is the only one and no point can be read.
void RangeCalibration::unitWritten(bool success)
{
    if (!m_awaitingCelsius)
        return;
    m_awaitingCelsius = false;
    if (success)
        return;
    LogStream() << "RangeCalibration: the device did not switch to Celsius, wizard closed";
    close();
}

void RangeCalibration::open(int n)
{
    if (n < 1 || n > m_channels->rangeMinSpins.size())
        return;
    const bool typeSet = !m_config.hasType || m_config.hasType(n);
    if (!m_session->confirm(n, typeSet, QStringLiteral("Calibration"), tr("Do you want to calibrate the \"Channel %1\" ?")))
        return;
    // Page 1 starts from the channel's range, and its chain writes the range,
    // both points and the offset: all of them as the device sent them, or the
    // wizard would write values nobody read.
    const int settings = ChannelBlock::RangeLow | ChannelBlock::RangeHigh | ChannelBlock::CorrectionLow
                         | ChannelBlock::CorrectionHigh | ChannelBlock::Offset;
    if (!m_session->settingsRead(m_channels->isRead(n, settings)))
        return;
    m_rangeChain = false;
    m_awaitingCelsius = false;
    CalibWizard* wizard = m_session->open(n);
    QPointer<RangeCalibration> self(this);
    // The device calibrates in Celsius; the wizard stays locked until the
    // unit's answer is in, and a reading shown in Fahrenheit is no reading:
    // the points start without one, so READ takes a Celsius one.
    const bool fahrenheit = m_unit && !m_unit->isCelsius();
    if (fahrenheit) {
        m_awaitingCelsius = true;
        m_unit->writeCelsius();
    }
    if (!self || !m_session->isOpen())
        return;

    const int i = n - 1;
    const double rangeMin = m_channels->rangeMinSpins.at(i)->value();
    const double rangeMax = m_channels->rangeMaxSpins.at(i)->value();
    const double correctionMin = m_channels->correctionMinSpins.at(i)->value();
    const double correctionMax = m_channels->correctionMaxSpins.at(i)->value();
    // The channel's live reading (NaN when it shows no number).
    const double reading = fahrenheit ? qQNaN() : m_calibrator->channelValue(n);
    const QString suffix = m_channels->rangeMinSpins.at(i)->suffix();
    LogStream() << "============== start wizerd : " << n;
    LogStream() << "range_min : " << rangeMin;
    LogStream() << "range_max : " << rangeMax;
    LogStream() << "correction_min : " << correctionMin;
    LogStream() << "correction_max : " << correctionMax;
    LogStream() << "============== end wizerd : " << n;

    const QString& model = m_config.modelName;
    auto* range = new CalibrateTempRange(rangeMin, rangeMax, wizard);
    // A limit left as it opened goes back as the device sent it.
    ValueStyle::carrySent(m_channels->rangeMinSpins.at(i), range->minBox());
    ValueStyle::carrySent(m_channels->rangeMaxSpins.at(i), range->maxBox());
    range->setTitle(m_session->pageTitle(model, QStringLiteral("TEMPERATURE RANGE")));
    auto* low = new CalibrateApply(rangeMin, correctionMin, reading, suffix, n, false, m_calibrator, wizard);
    low->setTitle(m_session->pageTitle(model, QStringLiteral("LOW POINT CALIBRATION")));
    auto* high = new CalibrateApply(rangeMax, correctionMax, reading, suffix, n, true, m_calibrator, wizard);
    high->setTitle(m_session->pageTitle(model, QStringLiteral("HIGH POINT CALIBRATION")));
    wizard->setPage(1, range);
    wizard->setPage(2, low);
    wizard->setPage(3, high);
    connect(high, &CalibrateApply::signalDelta, this, &RangeCalibration::applyReadings);
    connect(wizard, &QWizard::currentIdChanged, this, &RangeCalibration::pageChanged);
    connect(wizard, &CalibWizard::writeDone, this, [this](int) { close(); });
    connect(wizard, &CalibWizard::close, this, [this] { close(); });
    wizard->show();
}

// Entering page 2 (from page 1, or back from page 3) writes page 1's range.
void RangeCalibration::pageChanged(int id)
{
    auto* range = m_session->page<CalibrateTempRange>(1);
    if (id != 2 || !range)
        return;
    m_rangeChain = true;
    const int n = m_session->channel();
    // The first chain since the wizard opened or since an Apply: what the
    // channel holds now is what the wizard gives back.
    if (!m_held.channel) {
        Held held;
        held.channel = n;
        held.correctionLow = m_channels->sentText(n, ChannelBlock::CorrectionLow);
        held.correctionHigh = m_channels->sentText(n, ChannelBlock::CorrectionHigh);
        held.offset = m_channels->sentText(n, ChannelBlock::Offset);
        if (!held.correctionLow.isEmpty() && !held.correctionHigh.isEmpty() && !held.offset.isEmpty())
            m_held = held;
        else
            LogStream() << "RangeCalibration: channel " << n << " not read, nothing to give back";
    }
    // The chain's neutral points: what the device holds if a give-back fails.
    m_held.neutralLow = ValueStyle::writeBackFixed(range->minBox());
    m_held.neutralHigh = ValueStyle::writeBackFixed(range->maxBox());
    m_engine->queue(APPLY, m_config.lowStep,
                    QStringLiteral("ATCCH%1LO %2\r\n").arg(n).arg(ValueStyle::writeBackFixed(range->minBox())), n);
}

// Apply on page 3: the two readings become the channel's correction points.
void RangeCalibration::applyReadings()
{
    auto* low = m_session->page<CalibrateApply>(2);
    if (!low)
        return;
    const int n = m_session->channel();
    m_applying = m_engine->queue(APPLY, m_config.correctionLowStep,
                                 QStringLiteral("ATCCH%1CLO %2\r\n").arg(n).arg(fixed2(low->currentValue())), n);
}

Outcome RangeCalibration::goOn(int step, const Answer& a)
{
    const int d = a.channel;
    if (m_givingBack.channel && d == m_givingBack.channel) {
        QString command;
        if (step == m_config.correctionLowStep)
            command = QStringLiteral("ATCCH%1CHI %2").arg(d).arg(m_givingBack.correctionHigh);
        else if (step == m_config.correctionHighStep)
            command = QStringLiteral("ATCOFF%1 %2").arg(d).arg(m_givingBack.offset);
        if (command.isEmpty())
            return Outcome::Done;
        m_engine->queue(APPLY, step == m_config.correctionLowStep ? m_config.correctionHighStep : m_config.offsetStep,
                        command + QLatin1String("\r\n"), d);
        return Outcome::Queued;
    }
    if (!m_session->isOpen())
        return Outcome::Done;
    const int i = d - 1;
    auto* range = m_session->page<CalibrateTempRange>(1);
    auto* low = m_session->page<CalibrateApply>(2);
    auto* high = m_session->page<CalibrateApply>(3);
    auto next = [this, d](int nextStep, const QString& command) {
        m_engine->queue(APPLY, nextStep, command + QLatin1String("\r\n"), d);
        return Outcome::Queued;
    };
    const bool chain = m_rangeChain && range;
    if (step == m_config.lowStep) {
        if (low)
            low->setRangeValue(a.toDouble());
        if (chain)
            return next(m_config.highStep,
                        QStringLiteral("ATCCH%1HI %2").arg(d).arg(ValueStyle::writeBackFixed(range->maxBox())));
    } else if (step == m_config.highStep) {
        if (high)
            high->setRangeValue(a.toDouble());
        if (chain)
            return next(m_config.correctionLowStep,
                        QStringLiteral("ATCCH%1CLO %2").arg(d).arg(ValueStyle::writeBackFixed(range->minBox())));
    } else if (step == m_config.correctionLowStep) {
        if (low)
            low->setAppliedValue(m_channels->correctionMinSpins.at(i)->value());
        if (chain)
            return next(m_config.correctionHighStep,
                        QStringLiteral("ATCCH%1CHI %2").arg(d).arg(ValueStyle::writeBackFixed(range->maxBox())));
        if (high)
            return next(m_config.correctionHighStep,
                        QStringLiteral("ATCCH%1CHI %2").arg(d).arg(fixed2(high->currentValue())));
    } else if (step == m_config.correctionHighStep) {
        if (high)
            high->setAppliedValue(m_channels->correctionMaxSpins.at(i)->value());
        if (chain)
            return next(m_config.offsetStep, QStringLiteral("ATCOFF%1 0").arg(d));
        // The two-point chain's end: its points are the channel's own now.
        m_held = Held();
        m_applying = false;
    }
    return Outcome::Done;
}
