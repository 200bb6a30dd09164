/*
 * Drives the automatic calibration block of a gas page. It binds the form's autocal widgets and
 * hides them unless the firmware is above 59, then hands the page read steps (on/off, slope range,
 * zero shift, zero range) and write answers that the page's CommandEngine runs. Button presses
 * queue single commands only while the engine is idle. A successful ATACSS answer starts a run
 * that disables the groups and arms a single-shot stop timer. The run ends on the device's own
 * ATACSS idle line or on the timer, and either end re-reads the values through the page's read
 * callback, while idle ATACSLP lines update the slope box and the countdown.
 */
#include "autocalibration.h"

#include "core/calibratorhost.h"
#include "calibrators/common/formwidgets.h"
#include "core/logstream.h"
#include "calib/valuestyle.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QLabel>

using Outcome = CommandEngine::Outcome;
using Answer = CommandEngine::Answer;

namespace {

// Radio ids of the off and on buttons; a clicked id minus kOffId is the value written with ATACEN,
// so 600 gives 0 and 601 gives 1.
const int kOffId = 600;
const int kOnId = 601;
// Run time override shared by every instance; 0 or less means kRunTimeMs is used when a run
// starts.
int s_runTimeMs = 0;

const QString kEnable = QStringLiteral("ATACEN");
const QString kRun = QStringLiteral("ATACSS");
const QString kRange = QStringLiteral("ATACZSR");
const QString kShift = QStringLiteral("ATACZSF");
const QString kZero = QStringLiteral("ATACZR");
const QString kSlope = QStringLiteral("ATACSLP");

} // namespace

// The unsigned comparison makes firmware 60 and above available; anything lower hides the block at
// the end of the constructor.
AutoCalibration::AutoCalibration(QWidget* form, CommandEngine* engine, const Steps& steps, unsigned firmware,
                                 std::function<void(int)> readFrom)
    : PageBlock(form, engine)
    , m_steps(steps)
    , m_available(firmware > unsigned(kAboveFirmware))
    , m_readFrom(std::move(readFrom))
{
    m_mainGroup = formWidget<QWidget>(form, "groupBox_autocalibrate");
    for (const char* name : {"groupBox_autocalsloperange", "groupBox_autozerocal", "groupBox_autocalslope",
                             "groupBox_autocal_zeroshift", "groupBox_autocal_reload"})
        m_subGroups << formWidget<QWidget>(form, name);
    m_rangeMin = formWidget<QDoubleSpinBox>(form, "doubleSpinBox_autocalsloperange_min");
    m_rangeMax = formWidget<QDoubleSpinBox>(form, "doubleSpinBox_autocalsloperange_max");
    m_zero = formWidget<QDoubleSpinBox>(form, "doubleSpinBox_autozerocal");
    m_slope = formWidget<QDoubleSpinBox>(form, "doubleSpinBox_autocalslope");
    m_shiftPpm = formWidget<QDoubleSpinBox>(form, "doubleSpinBox_autocal_zeroshift_ppm");
    m_shiftUv = formWidget<QDoubleSpinBox>(form, "doubleSpinBox_autocal_zeroshift_uv");
    m_shiftCount = formWidget<QDoubleSpinBox>(form, "doubleSpinBox_autocal_zeroshift_count");
    // m_values is the list every reset and showState clears; it includes m_slope, which no read
    // step fills and only idle lines set.
    m_values = {m_rangeMin, m_rangeMax, m_zero, m_slope, m_shiftPpm, m_shiftUv, m_shiftCount};
    m_runLabel = formWidget<QLabel>(form, "label_autocalsloperange");
    m_runLabel->setTextFormat(Qt::PlainText);
    for (QDoubleSpinBox* box : qAsConst(m_values))
        ValueStyle::markOnEdit(box);

    m_group = new QButtonGroup(this);
    m_group->addButton(formWidget<QAbstractButton>(form, "radioButton_autocal_off"), kOffId);
    m_group->addButton(formWidget<QAbstractButton>(form, "radioButton_autocal_on"), kOnId);
    // idClicked passes the radio's id, which switchRequested turns into 0 or 1.
    connect(m_group, &QButtonGroup::idClicked, this, &AutoCalibration::switchRequested);
    connect(formWidget<QAbstractButton>(form, "toolButton_autozerocal_apply"), &QAbstractButton::pressed, this,
            &AutoCalibration::applyZeroRange);
    connect(formWidget<QAbstractButton>(form, "toolButton_autocalzeroshift_read"), &QAbstractButton::pressed, this,
            &AutoCalibration::reload);
    connect(formWidget<QAbstractButton>(form, "toolButton_autocalsloperange_start"), &QAbstractButton::pressed, this,
            &AutoCalibration::startRequested);

    // One stop timer per page: a new run or the end of the page cancels the
    // one before, so an old run never ends a later one.
    m_stopTimer.setSingleShot(true);
    connect(&m_stopTimer, &QTimer::timeout, this, &AutoCalibration::runTimeUp);
    // A run whose time is up while a command is on its way ends once the
    // page is idle again.
    connect(engine, &CommandEngine::busyChanged, this, [this](bool busy) {
        // The stop is deferred to the event loop rather than run inside the busyChanged emission;
        // runTimeUp checks idleness again before it stops.
        if (!busy && m_stopDue)
            QTimer::singleShot(0, this, &AutoCalibration::runTimeUp);
    });

    // While an AUTOCALRANGE command is pending, lines starting FAIL, OK or ATACSS go to runAnswer.
    m_engine->setLineHandler(AUTOCALRANGE, {QStringLiteral("FAIL"), QStringLiteral("OK"), kRun},
                             [this](const QString& line) { runAnswer(line); });

    if (!m_available) {
        m_mainGroup->hide();
        for (QWidget* g : qAsConst(m_subGroups))
            g->hide();
    }
}

AutoCalibration::~AutoCalibration()
{
    m_stopTimer.stop();
}

void AutoCalibration::setRunTimeForTesting(int ms)
{
    s_runTimeMs = ms;
}

QStringList AutoCalibration::idleKeys()
{
    // The page routes idle lines with these keys: ATACSLP carries the current slope, ATACSS the
    // device ending a run.
    return {kSlope, kRun};
}

// ---- reads and answers ------------------------------------------------------

QList<CommandEngine::Step> AutoCalibration::readSteps()
{
    using Value = CommandEngine::Value;
    // 60, the first firmware with the block; each of the four steps carries it as its lower bound.
    const int from = kAboveFirmware + 1;
    return {
        CommandEngine::valueStep(m_steps.enable, kEnable, [this](const Answer& a) {
            const uint v = a.toUInt();
            // Only 0 or 1 is accepted; 2, for example, is an error and leaves m_state as it was.
            if (v > 1)
                return Outcome::Error;
            m_state = int(v);
            return Outcome::Done;
        }).as(Value::Unsigned).from(from),
        CommandEngine::valueStep(m_steps.range, kRange, [this](const Answer& a) {
            // Field 0 is the range's minimum and field 1 its maximum; record(2) expects exactly
            // these two fields.
            ValueStyle::showDeviceValue(m_rangeMin, a.fieldNumber(0), a.fields().at(0));
            ValueStyle::showDeviceValue(m_rangeMax, a.fieldNumber(1), a.fields().at(1));
            return Outcome::Done;
        }).record(2).from(from),
        CommandEngine::valueStep(m_steps.shift, kShift, [this](const Answer& a) {
            const double count = a.fieldNumber(2);
            // The count must be whole: 12.5 makes the step an error and none of the three boxes
            // changes.
            if (count != qint64(count))
                return Outcome::Error;
            ValueStyle::showDeviceValue(m_shiftUv, a.fieldNumber(0), a.fields().at(0));
            ValueStyle::showDeviceValue(m_shiftPpm, a.fieldNumber(1), a.fields().at(1));
            ValueStyle::showDeviceValue(m_shiftCount, count, a.fields().at(2));
            return Outcome::Done;
        }).record(3).from(from),
        CommandEngine::valueStep(m_steps.zero, kZero, [this](const Answer& a) {
            ValueStyle::showDeviceValue(m_zero, a.toDouble(), a.value);
            return Outcome::Done;
        }).from(from).shownWith(m_zero->decimals()),
    };
}

QList<CommandEngine::Step> AutoCalibration::answerSteps()
{
    // Index 0 is the ATACEN step and index 3 the ATACZR step, so the order in readSteps must be
    // kept.
    QList<CommandEngine::Step> steps = readSteps();
    // The writes are answered like the reads of the same setting.
    return {steps.at(0), steps.at(3)};
}

// ---- writes -----------------------------------------------------------------

void AutoCalibration::switchRequested(int id)
{
    if (!m_engine->isIdle())
        return;
    const int n = id - kOffId;
    if (CalibratorHost* host = m_engine->host())
        host->showStatusMessage(tr("change auto calibration mode ") + QString::number(n) + QStringLiteral("..."));
    // For example id 601 queues "ATACEN 1\r\n"; the answer is handled by the enable step of
    // answerSteps.
    m_engine->queue(APPLY, m_steps.enable, kEnable + QLatin1Char(' ') + QString::number(n) + QLatin1String("\r\n"));
}

void AutoCalibration::applyZeroRange()
{
    if (!m_engine->isIdle())
        return;
    m_engine->queue(APPLY, m_steps.zero,
                    kZero + QLatin1Char(' ') + ValueStyle::writeBackFixed(m_zero) + QLatin1String("\r\n"));
}

void AutoCalibration::reload()
{
    if (!m_engine->isIdle())
        return;
    readAgain();
}

void AutoCalibration::readAgain()
{
    // The boxes this read fills lose what they held: a refused read leaves
    // nothing of the one before.
    for (QDoubleSpinBox* box : {m_rangeMin, m_rangeMax, m_shiftUv, m_shiftPpm, m_shiftCount, m_zero})
        ValueStyle::clearRead(box, 0);
    // Enters the page's read at the slope-range step, so the range, shift and zero reads run again
    // into the boxes just cleared.
    m_readFrom(m_steps.range);
}

// ---- the slope-range run ----------------------------------------------------

void AutoCalibration::startRequested()
{
    // A second start is refused while a run is going, since it would restart the device's run.
    if (!m_engine->isIdle() || m_running)
        return;
    m_engine->queue(AUTOCALRANGE, m_steps.run, kRun + QLatin1String("\r\n"));
}

void AutoCalibration::runAnswer(const QString& line)
{
    qDebug("Zq54Calibrator::parsingAutoCalRange() AUTOCALRANGE start");
    // The engine is released before the result is judged, so a later stop or write is not held up
    // by this answer.
    m_engine->goIdle();
    // "OK" or "ATACSSOK": only the exact word after the name is a success.
    const QString value = line.startsWith(kRun) ? line.mid(kRun.size()) : line;
    CalibratorHost* host = m_engine->host();
    if (CommandEngine::isOkWord(value)) {
        startRun();
        if (host)
            host->showStatusMessage(tr("success! apply the device's auto calibration slop range mode during 10min."));
    } else if (host) {
        host->showStatusMessage(tr("fail! apply the device's auto calibration slop range mode during 10min."));
    }
}

void AutoCalibration::startRun()
{
    m_mainGroup->setEnabled(false);
    for (QWidget* g : qAsConst(m_subGroups))
        g->setEnabled(false);
    m_stopDue = false;
    // The default of 960000 ms is 16 minutes, longer than the 600-second countdown shown on the
    // label.
    m_stopTimer.start(s_runTimeMs > 0 ? s_runTimeMs : kRunTimeMs);
    m_runLabel->setText(QStringLiteral("START"));
    m_running = true;
    m_countdown = kCountdown;
}

void AutoCalibration::runTimeUp()
{
    // A stop while a command is pending is put off; m_stopDue makes the busyChanged handler call
    // this again once the engine is idle.
    if (!m_engine->isIdle()) {
        m_stopDue = true;
        return;
    }
    // A late call with no stop due while the timer still runs belongs to an earlier run, so the
    // current run keeps going.
    if (!m_stopDue && m_stopTimer.isActive())
        return;
    stopRun();
}

void AutoCalibration::stopRun()
{
    // Stopping the timer here means a run the device ended is not ended a second time by the
    // page's timeout.
    m_stopTimer.stop();
    m_stopDue = false;
    m_mainGroup->setEnabled(true);
    for (QWidget* g : qAsConst(m_subGroups))
        g->setEnabled(true);
    m_running = false;
    m_runLabel->setText(QStringLiteral("STOP"));
    readAgain();
}

void AutoCalibration::takeIdleLine(const QString& line)
{
    // Idle lines count only while the read said the block is on; with -1 or 0 they are ignored.
    if (m_state != 1)
        return;
    // For example "ATACSLP0.98" gives "0.98"; any text before the key is cut off first.
    const int slope = int(line.indexOf(kSlope));
    if (slope >= 0) {
        QString text = line.mid(slope);
        text.remove(kSlope);
        showSlope(text);
        return;
    }
    if (line.contains(kRun))
        stopRun();
}

void AutoCalibration::showSlope(const QString& text)
{
    double v = 0;
    if (!CommandEngine::isNumber(text, &v)) {
        // "----" or nothing: the slope is unknown, never the last one.
        LogStream() << "current slope is no number :" << text;
        ValueStyle::showLiveValue(m_slope, qQNaN());
        return;
    }
    ValueStyle::showLiveValue(m_slope, v);
    if (!m_running)
        return;
    // The count moves with the polled slope, once a second; it stops at 0
    // while the page waits for the device to end the run.
    m_countdown = qMax(0, m_countdown - 1);
    m_runLabel->setText(QString::number(m_countdown) + QStringLiteral(" secs"));
}

// ---- the form ---------------------------------------------------------------

void AutoCalibration::reset()
{
    // On or off is unknown until the read names it.
    m_state = -1;
    checkOnly(m_group, nullptr);
    for (QDoubleSpinBox* box : qAsConst(m_values))
        ValueStyle::clearRead(box, 0);
}

void AutoCalibration::showState()
{
    // The radio follows m_state; when on, the groups are left as setWidgetsEnabled sets them.
    checkSetting(m_group, kOffId, m_state);
    if (m_state == 1)
        return;
    for (QWidget* g : qAsConst(m_subGroups))
        g->setEnabled(false);
    // Off or not read, the device's values count for nothing: none is shown
    // as its own.
    for (QDoubleSpinBox* box : qAsConst(m_values))
        ValueStyle::clearRead(box, 0);
}

void AutoCalibration::setWidgetsEnabled(bool enable)
{
    // A run keeps all six groups off until it ends, whatever the page
    // writes or reads meanwhile: a second start would restart it.
    if (m_running)
        return;
    // The main group follows the page; the five sub groups are turned on only when the block is
    // on, and this method never turns them off.
    m_mainGroup->setEnabled(enable);
    if (enable && m_state == 1) {
        for (QWidget* g : qAsConst(m_subGroups))
            g->setEnabled(true);
    }
}
