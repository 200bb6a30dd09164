#include "commandengine.h"

#include "calibratorhost.h"
#include "globals.h"
#include "logstream.h"
#include "messageboxes.h"

#include <QRegularExpression>
#include <QWidget>

namespace {

const int kRefreshLaterMs = 50;
const int kLampMs = 300;

QString shownCommand(const QString& command)
{
    QString s = command;
    s.replace(QLatin1String("\r\n"), QLatin1String("[CR][LF]"));
    return s;
}

const char* modeBanner(int mode)
{
    switch (mode) {
    case REFRESH: return "-------------REFRESH MODE-------------";
    case TEMPMODE: return "-------------TEMPMODE MODE-------------";
    case SENSORTYPE: return "-------------SENSORTYPE MODE-------------";
    case AUTOCALRANGE: return "-------------AUTOCALRANGE MODE-------------";
    case APPLY: return "-------------APPLY MODE-------------";
    default: return "-------------DEFAULT MODE-------------";
    }
}

} // namespace

int CommandEngine::Answer::toInt() const
{
    return value.toInt();
}

uint CommandEngine::Answer::toUInt() const
{
    return value.toUInt();
}

double CommandEngine::Answer::toDouble() const
{
    return value.toDouble();
}

CommandEngine::Step CommandEngine::valueStep(int seq, const QString& stem,
                                             std::function<Outcome(const Answer&)> handle, int minFirmware)
{
    Step s;
    s.seq = seq;
    s.stem = stem;
    s.minFirmware = minFirmware;
    s.handle = std::move(handle);
    return s;
}

CommandEngine::Step CommandEngine::channelStep(int seq, const QString& stem, const QString& suffix,
                                               std::function<Outcome(const Answer&)> handle)
{
    Step s;
    s.seq = seq;
    s.stem = stem;
    s.suffix = suffix;
    s.perChannel = true;
    s.handle = std::move(handle);
    return s;
}

CommandEngine::CommandEngine(QWidget* page, CalibratorHost* host)
    : QObject(page)
    , m_page(page)
    , m_host(host)
{
    m_lastWriteTime = QDateTime::currentDateTime();
    m_delay.setSingleShot(true);
    // The delay is a minimum the device needs between commands: never early.
    m_delay.setTimerType(Qt::PreciseTimer);
    connect(&m_delay, &QTimer::timeout, this, &CommandEngine::slotWriteDelay);
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(kRefreshLaterMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &CommandEngine::refresh);
    m_txTimer.setSingleShot(true);
    m_txTimer.setInterval(kLampMs);
    connect(&m_txTimer, &QTimer::timeout, this, [this] { emit txLit(false); });
    m_rxTimer.setSingleShot(true);
    m_rxTimer.setInterval(kLampMs);
    connect(&m_rxTimer, &QTimer::timeout, this, [this] { emit rxLit(false); });
}

void CommandEngine::setSteps(int mode, const QList<Step>& steps, const QStringList& extraKeys)
{
    m_steps.insert(mode, steps);
    m_lineHandlers.remove(mode);
    QStringList keys;
    for (const Step& s : steps) {
        if (!keys.contains(s.stem))
            keys << s.stem;
    }
    for (const QString& k : extraKeys) {
        if (!keys.contains(k))
            keys << k;
    }
    m_keys.insert(mode, keys);
}

void CommandEngine::setLineHandler(int mode, const QStringList& keys, std::function<void(const QString&)> handle)
{
    m_steps.remove(mode);
    m_keys.insert(mode, keys);
    m_lineHandlers.insert(mode, std::move(handle));
}

// ---- texts ---------------------------------------------------------------

QString CommandEngine::refreshStartText() { return tr("get the device's information..."); }
QString CommandEngine::refreshSuccessText() { return tr("success! refresh calibration settings."); }
QString CommandEngine::refreshErrorText() { return tr("error! refresh calibration settings."); }
QString CommandEngine::applySuccessText() { return tr("success! apply calibration settings."); }
QString CommandEngine::applyErrorText() { return tr("error! apply calibration settings."); }
QString CommandEngine::writeErrorText() { return tr("error! write command."); }

bool CommandEngine::errorBox(const QString& text)
{
    QPointer<CommandEngine> self(this);
    MessageBoxes::critical(m_page, QStringLiteral("ERROR"), text);
    return !self.isNull();
}

// ---- writing -------------------------------------------------------------

void CommandEngine::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged(busy);
}

// Polling and the page's widgets off, busy: a command is on its way.
void CommandEngine::holdPage()
{
    if (m_host) {
        m_host->setPollTimer(false);
        m_host->setWidgetsEnabled(false);
    }
    setBusy(true);
}

void CommandEngine::queue(int mode, int seq, const QString& command, int channel)
{
    holdPage();
    m_mode = mode;
    m_seq = seq;
    m_command = command;
    m_channel = channel;
    m_action = nullptr;
    // One pending command: a command still waiting is replaced, not sent too.
    m_delay.start(commandDelay);
}

void CommandEngine::queueAction(std::function<void()> action)
{
    holdPage();
    m_command.clear();
    m_action = std::move(action);
    m_delay.start(commandDelay);
}

void CommandEngine::slotWriteDelay()
{
    if (m_action) {
        std::function<void()> action = std::move(m_action);
        m_action = nullptr;
        action();
        return;
    }
    writeNow(m_mode, m_seq, m_command, m_channel);
}

bool CommandEngine::writeNow(int mode, int seq, const QString& command, int channel)
{
    m_delay.stop();
    m_action = nullptr;
    holdPage();
    m_mode = mode;
    m_seq = seq;
    m_command = command;
    m_channel = channel;
    LogStream() << "writeCommand(" << shownCommand(command) << "), mode=" << mode;
    if (m_host && m_host->writeData(command.toLatin1()))
        return true;

    LogStream() << "!! FAIL - (" << shownCommand(command) << "), mode=" << mode;
    QPointer<CommandEngine> self(this);
    m_seq = 0;
    if (mode == APPLY) {
        abort(mode, applyErrorText(), tr("error! apply calibration settings..."), true);
    } else if (mode == REFRESH) {
        abort(mode, refreshErrorText(), tr("error! refresh calibration settings..."), false);
    } else {
        if (m_host)
            m_host->showStatusMessage(writeErrorText());
        goIdle();
        errorBox(tr("error! write command..."));
    }
    if (self)
        emit writeFailed(mode, seq);
    return false;
}

void CommandEngine::abort(int mode, const QString& status, const QString& box, bool reread)
{
    QPointer<CommandEngine> self(this);
    m_seq = 0;
    const bool changed = m_hooks.aborted ? m_hooks.aborted(mode) : false;
    if (!self)
        return;
    if (m_host)
        m_host->showStatusMessage(status);
    // Idle first, then the box, then any follow-up read.
    goIdle();
    if (!errorBox(box))
        return;
    if (reread || changed)
        refreshLater();
}

void CommandEngine::goIdle()
{
    m_delay.stop();
    m_action = nullptr;
    m_mode = DEFAULT;
    m_seq = 0;
    m_channel = 0;
    if (m_host) {
        m_host->setWidgetsEnabled(true);
        m_host->setPollTimer(true);
    }
    setBusy(false);
}

bool CommandEngine::writeData(const QByteArray& command)
{
    if (!m_host)
        return false;
    emit txLit(true);
    m_txTimer.start();
    m_lastWriteTime = QDateTime::currentDateTime();
    return m_host->writeData(command);
}

// ---- the full read -------------------------------------------------------

void CommandEngine::refresh()
{
    qDebug("=============REFRESH MODE=============");
    m_refreshTimer.stop();
    if (m_host)
        m_host->showStatusMessage(refreshStartText());
    holdPage();
    QPointer<CommandEngine> self(this);
    if (m_hooks.prepareRead)
        m_hooks.prepareRead();
    if (!self)
        return;
    const QList<Step>& steps = m_steps[REFRESH];
    for (int i = 0; i < steps.size(); ++i) {
        if (steps.at(i).minFirmware <= m_firmware) {
            queueRead(i, 1);
            return;
        }
    }
    m_mode = REFRESH;
    endRead();
}

void CommandEngine::refreshLater()
{
    m_refreshTimer.start();
}

void CommandEngine::queueRead(int index, int channel)
{
    const Step& step = m_steps[REFRESH].at(index);
    m_readIndex = index;
    const QString ch = step.perChannel ? QString::number(channel) : QString();
    queue(REFRESH, step.seq, step.stem + ch + step.suffix + QLatin1String("\r\n"), step.perChannel ? channel : 0);
}

void CommandEngine::nextRead(int channel)
{
    const QList<Step>& steps = m_steps[REFRESH];
    if (m_readIndex < 0 || m_readIndex >= steps.size()) {
        endRead();
        return;
    }
    if (steps.at(m_readIndex).perChannel && channel < channelCount) {
        queueRead(m_readIndex, channel + 1);
        return;
    }
    for (int i = m_readIndex + 1; i < steps.size(); ++i) {
        if (steps.at(i).minFirmware <= m_firmware) {
            queueRead(i, 1);
            return;
        }
    }
    endRead();
}

void CommandEngine::endRead()
{
    qDebug("END_SEQ");
    m_mode = DEFAULT;
    m_seq = 0;
    m_readIndex = -1;
    if (m_host)
        m_host->showStatusMessage(refreshSuccessText());
    QPointer<CommandEngine> self(this);
    if (m_hooks.readDone)
        m_hooks.readDone();
    if (!self)
        return;
    // The follow-up (a unit write) keeps the page busy until its answer.
    if (m_mode == DEFAULT && !m_delay.isActive())
        goIdle();
}

// ---- answers -------------------------------------------------------------

void CommandEngine::readData(const QString& line)
{
    emit rxLit(true);
    m_rxTimer.start();
    qDebug("%s", modeBanner(m_mode));

    // A command still waiting for its delay has not been written, so this
    // line answers an earlier one.
    if (m_mode != DEFAULT && m_delay.isActive()) {
        LogStream() << "answer before the queued command, dropped :" << logged(line);
        return;
    }
    const QStringList keys = m_keys.value(m_mode);
    bool known = false;
    for (const QString& k : keys) {
        if (line.contains(k)) {
            known = true;
            break;
        }
    }
    if (!known)
        return;

    auto handler = m_lineHandlers.constFind(m_mode);
    if (handler != m_lineHandlers.constEnd()) {
        std::function<void(const QString&)> h = handler.value();
        h(line);
        return;
    }
    if (m_steps.contains(m_mode))
        dispatchStep(line);
}

const CommandEngine::Step* CommandEngine::findStep(int mode, int seq) const
{
    const auto it = m_steps.constFind(mode);
    if (it == m_steps.constEnd())
        return nullptr;
    if (mode == REFRESH) {
        if (m_readIndex >= 0 && m_readIndex < it->size() && it->at(m_readIndex).seq == seq)
            return &it->at(m_readIndex);
        return nullptr;
    }
    for (const Step& s : *it) {
        if (s.seq == seq)
            return &s;
    }
    return nullptr;
}

bool CommandEngine::cutAnswer(const Step& step, const QString& line, Answer* answer) const
{
    int pos = -1;
    if (step.perChannel && !step.suffix.isEmpty()) {
        const QRegularExpression re(QRegularExpression::escape(step.stem) + QLatin1String("\\d{1}")
                                    + QRegularExpression::escape(step.suffix));
        const QRegularExpressionMatch m = re.match(line);
        if (m.hasMatch())
            pos = int(m.capturedStart());
    } else {
        pos = int(line.indexOf(step.stem));
    }
    if (pos < 0)
        return false;
    QString rest = line.mid(pos);
    rest.remove(step.stem);
    answer->line = line;
    if (step.perChannel) {
        const QChar c = rest.isEmpty() ? QChar() : rest.at(0);
        const int digit = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.unicode() - '0' : -1;
        if (digit < 1 || digit > channelCount || (m_channel > 0 && digit != m_channel)) {
            LogStream() << "channel digit out of place :" << logged(line) << "asked for" << m_channel;
            return false;
        }
        answer->channel = digit;
        rest.remove(0, 1);
        if (rest.startsWith(step.suffix))
            rest.remove(0, step.suffix.size());
    }
    answer->value = rest;
    return true;
}

void CommandEngine::dispatchStep(const QString& line)
{
    const int mode = m_mode;
    if (mode == REFRESH)
        LogStream() << "parsingSequence() : " << logged(line) << " m_seq : " << m_seq;
    else
        LogStream() << "parsingApply() : " << logged(line) << " m_seq : " << m_seq;

    const Step* step = findStep(mode, m_seq);
    if (!step)
        return;
    Answer answer;
    if (!cutAnswer(*step, line, &answer)) {
        failStep();
        return;
    }
    if (!step->judgesFailure
        && (answer.value.contains(QLatin1String("FAIL")) || answer.value.contains(QLatin1String("ERR")))) {
        LogStream() << "the device refused :" << logged(line);
        failStep();
        return;
    }
    // The handler may queue, end, or open boxes; copy it first.
    const std::function<Outcome(const Answer&)> handle = step->handle;
    QPointer<CommandEngine> self(this);
    const Outcome outcome = handle ? handle(answer) : Outcome::Done;
    if (!self)
        return;
    switch (outcome) {
    case Outcome::Done:
        if (mode == REFRESH)
            nextRead(answer.channel);
        else
            finishWrite(true);
        break;
    case Outcome::Refresh:
        refreshLater();
        break;
    case Outcome::Error:
        failStep();
        break;
    case Outcome::Queued:
    case Outcome::Handled:
        break;
    }
}

void CommandEngine::failStep()
{
    qDebug("ERROR SEQ");
    if (m_mode == REFRESH) {
        m_readIndex = -1;
        abort(REFRESH, refreshErrorText(), tr("error! refresh calibration settings..."), false);
    } else {
        abort(m_mode, applyErrorText(), tr("error! apply calibration settings..."), false);
    }
}

void CommandEngine::finishWrite(bool success)
{
    qDebug("END_SEQ");
    m_seq = 0;
    QPointer<CommandEngine> self(this);
    if (m_hooks.writeDone)
        m_hooks.writeDone();
    if (!self)
        return;
    if (m_host)
        m_host->showStatusMessage(success ? applySuccessText() : applyErrorText());
    goIdle();
}
