#include "commandengine.h"

#include "core/calibratorhost.h"
#include "core/globals.h"
#include "core/logstream.h"
#include "calib/messageboxes.h"

#include <QRegularExpression>
#include <QWidget>

#include <cmath>
#include <limits>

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

const QStringList& CommandEngine::refusalWords()
{
    static const QStringList words{QStringLiteral("FAIL"), QStringLiteral("ERR"), QStringLiteral("NOK")};
    return words;
}

bool CommandEngine::isRefusal(const QString& value, Value kind)
{
    // A blank may stand between the command's name and its value.
    const QString v = value.trimmed();
    for (const QString& word : refusalWords()) {
        if (kind == Value::Text ? v == word : v.startsWith(word))
            return true;
    }
    return false;
}

bool CommandEngine::isNumber(const QString& text, double* value)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    if (value)
        *value = v;
    return true;
}

bool CommandEngine::isWhole(const QString& text, qint64* value)
{
    bool ok = false;
    const qint64 v = text.toLongLong(&ok, 10);
    if (!ok)
        return false;
    if (value)
        *value = v;
    return true;
}

namespace {
const QString& keyName()
{
    static const QString name = QStringLiteral("ATCAPPKEY");
    return name;
}
} // namespace

// An application key inside another line (a line end lost between two
// answers): steps and line handlers log, show and put into tool tips what
// they are given, so such a line never reaches them.
bool CommandEngine::holdsKeyInside(const QString& line)
{
    return line.indexOf(keyName()) > 0;
}

QString CommandEngine::loggable(const QString& line)
{
    const QString& key = keyName();
    const int at = int(line.indexOf(key));
    if (at < 0)
        return line;
    return line.left(at + int(key.size())) + QStringLiteral("<hidden>");
}

int CommandEngine::Answer::toInt(bool* ok) const
{
    qint64 v = 0;
    const bool good = isWhole(value, &v) && v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
    if (ok)
        *ok = good;
    return good ? int(v) : 0;
}

uint CommandEngine::Answer::toUInt(bool* ok) const
{
    qint64 v = 0;
    const bool good = isWhole(value, &v) && v >= 0 && v <= std::numeric_limits<uint>::max();
    if (ok)
        *ok = good;
    return good ? uint(v) : 0;
}

double CommandEngine::Answer::toDouble(bool* ok) const
{
    double v = 0;
    const bool good = isNumber(value, &v);
    if (ok)
        *ok = good;
    return good ? v : 0.0;
}

double CommandEngine::Answer::fieldNumber(int i, bool* ok) const
{
    const QStringList f = fields();
    double v = 0;
    const bool good = i >= 0 && i < f.size() && isNumber(f.at(i), &v);
    if (ok)
        *ok = good;
    return good ? v : 0.0;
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
    m_lostTimer.setSingleShot(true);
    // Never before the answer counts as lost.
    m_lostTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_lostTimer, &QTimer::timeout, this, &CommandEngine::lostTimeout);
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
        if (!keys.contains(s.answerKey()))
            keys << s.answerKey();
    }
    for (const QString& k : extraKeys) {
        if (!keys.contains(k))
            keys << k;
    }
    m_keys.insert(mode, keys);
    rebuildNames();
}

void CommandEngine::setLineHandler(int mode, const QStringList& keys, std::function<void(const QString&)> handle)
{
    m_steps.remove(mode);
    m_keys.insert(mode, keys);
    m_lineHandlers.insert(mode, std::move(handle));
    rebuildNames();
}

void CommandEngine::addKnownNames(const QStringList& names)
{
    m_extraNames += names;
    rebuildNames();
}

void CommandEngine::rebuildNames()
{
    QStringList names = m_extraNames;
    for (const QStringList& keys : qAsConst(m_keys))
        names += keys;
    names.removeDuplicates();
    names.removeAll(QString());
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    m_names = names;
}

QString CommandEngine::commandName(const QString& line) const
{
    for (const QString& name : m_names) {
        if (line.startsWith(name))
            return name;
    }
    return QString();
}

CommandEngine::Texts CommandEngine::texts(int mode) const
{
    Texts t = m_texts.value(mode);
    const bool read = mode == REFRESH;
    if (t.start.isEmpty() && read)
        t.start = refreshStartText();
    if (t.success.isEmpty())
        t.success = read ? refreshSuccessText() : applySuccessText();
    if (t.error.isEmpty())
        t.error = read ? refreshErrorText() : applyErrorText();
    if (t.errorBox.isEmpty())
        t.errorBox = read ? tr("error! refresh calibration settings...") : tr("error! apply calibration settings...");
    return t;
}

// ---- texts ---------------------------------------------------------------

QString CommandEngine::refreshStartText() { return tr("get the device's information..."); }
QString CommandEngine::refreshSuccessText() { return tr("success! refresh calibration settings."); }
QString CommandEngine::refreshErrorText() { return tr("error! refresh calibration settings."); }
QString CommandEngine::applySuccessText() { return tr("success! apply calibration settings."); }
QString CommandEngine::applyErrorText() { return tr("error! apply calibration settings."); }
QString CommandEngine::writeErrorText() { return tr("error! write command."); }
QString CommandEngine::busyText() { return tr("another command is still on its way; this one was not sent."); }
QString CommandEngine::readFollowsText() { return tr("a command is on its way: the read follows its answer."); }
QString CommandEngine::givenBackText() { return tr("success! the channel's earlier values are given back."); }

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
    if (m_host)
        m_host->setPollTimer(false);
    enableWidgets(false);
    setBusy(true);
}

void CommandEngine::enableWidgets(bool enable)
{
    if (m_host)
        m_host->setWidgetsEnabled(enable);
    // The host reaches the page only once it holds it: a page still in its
    // constructor switches itself.
    if (m_widgetSwitch)
        m_widgetSwitch(enable);
}

bool CommandEngine::queue(int mode, int seq, const QString& command, int channel)
{
    if (m_delay.isActive()) {
        // A double click queues the same command again; REFRESH pressed
        // twice starts the read over. Anything else would drop what waits.
        const bool same = !m_action && mode == m_mode && seq == m_seq && command == m_command && channel == m_channel;
        const bool readAgain = mode == REFRESH && !isWriteQueued();
        if (!same && !readAgain)
            return refuseQueued(shownCommand(command));
    }
    holdPage();
    m_mode = mode;
    m_seq = seq;
    m_command = command;
    m_channel = channel;
    m_action = nullptr;
    // One pending command, written once: the delay starts over.
    m_delay.start(commandDelay);
    return true;
}

bool CommandEngine::queueAction(std::function<void()> action)
{
    if (m_delay.isActive())
        return refuseQueued(QStringLiteral("an action of the page"));
    holdPage();
    m_command.clear();
    m_action = std::move(action);
    m_delay.start(commandDelay);
    return true;
}

// The page stays as the waiting command left it: held, that command due.
bool CommandEngine::refuseQueued(const QString& what)
{
    LogStream() << "a command waits for its delay; refused :" << loggable(what) << "waiting"
                << (m_action ? QStringLiteral("an action of the page") : loggable(shownCommand(m_command)));
    if (m_host)
        m_host->showStatusMessage(busyText());
    return false;
}

// A read asked for now waits while a command is on its way (waiting for its
// delay or its answer), a give-back is due or boxes are being shown: it is
// kept (a full read over a partial one) and starts once the engine is free.
// A written command whose answer has been missing for answerLostMs is given
// up first.
bool CommandEngine::putOffRead(int read)
{
    if (isAnswerAwaited() && answerLost())
        giveUpLost();
    const bool awaited = isAnswerAwaited();
    if (!isWriteQueued() && !awaited && !isGiveBackDue() && !m_showingBoxes)
        return false;
    // Behind a read's own answer the read starts over whole, whatever part
    // of it was asked for.
    if (isReadAwaited())
        m_readAfterWrite = kFullRead;
    else if (read == kFullRead || m_readAfterWrite == kNoRead)
        m_readAfterWrite = read;
    LogStream() << "the read follows the command on its way :"
                << (m_action ? QStringLiteral("an action of the page") : loggable(shownCommand(m_command)));
    if (m_host)
        m_host->showStatusMessage(readFollowsText());
    if (awaited)
        m_lostTimer.start(int(qMax(qint64(1), qint64(answerLostMs) - m_sinceWritten.elapsed())));
    startDue();
    return true;
}

bool CommandEngine::answerLost() const
{
    return !m_sinceWritten.isValid() || m_sinceWritten.elapsed() >= answerLostMs;
}

// The answer has been missing for answerLostMs: the device may hold the
// command or not. A give-back given up says what the device may still hold.
void CommandEngine::giveUpLost()
{
    LogStream() << "no answer for" << answerLostMs << "ms, given up :" << loggable(shownCommand(m_command));
    m_lostTimer.stop();
    const bool givingBack = m_givingBack;
    const QString failed = m_running.failedBox;
    m_readIndex = -1;
    goIdle();
    if (givingBack)
        errorBoxLater(texts(APPLY).errorBox + QLatin1Char('\n') + failed);
}

// A read or a give-back put off behind a command whose answer has not come:
// that command is given up once the answer counts as lost.
void CommandEngine::lostTimeout()
{
    if (!isAnswerAwaited())
        return;
    if (m_readAfterWrite != kNoRead)
        startRead();
    else if (!m_owed.isEmpty())
        giveUpLost();
}

// Only the ended wizard's own chain can wait or be on its way here: its
// next command is not sent, and the answer on its way ends on no success.
void CommandEngine::endChain(const char* why)
{
    if (m_delay.isActive() && !m_action && m_mode != REFRESH) {
        LogStream() << "not sent," << why << ":" << loggable(shownCommand(m_command));
        m_delay.stop();
        m_mode = DEFAULT;
        m_seq = 0;
        m_channel = 0;
        m_command.clear();
    }
    if (isWriteAwaited())
        m_cutShort = true;
}

void CommandEngine::oweGiveBack(const GiveBack& giveBack)
{
    m_owed.append(giveBack);
    // The page is going: abandon() collects it, nothing is sent.
    if (m_abandoned)
        return;
    endChain("a give-back takes its place");
    // An error's own box says what is given back.
    if (!giveBack.applyCut.isEmpty() && !m_aborting) {
        m_owed.last().saysGivenBack = true;
        errorBoxLater(giveBack.applyCut);
    }
    // A wizard's close is let through only once its command's answer has
    // been missing that long: the give-back does not wait for it for ever.
    if (isWriteAwaited())
        m_lostTimer.start(int(qMax(qint64(1), qint64(answerLostMs) - m_sinceWritten.elapsed())));
    // From the event loop: a page that ends its wizard as it is destroyed
    // sends nothing.
    QMetaObject::invokeMethod(this, &CommandEngine::startDue, Qt::QueuedConnection);
}

void CommandEngine::setDeviceName(const QString& model, const QString& serial)
{
    m_deviceName = serial.isEmpty() ? model : tr("%1 (serial %2)").arg(model, serial);
}

QString CommandEngine::notGivenBackText(int channel, const QString& what, const QString& neutral,
                                        const QString& before) const
{
    return tr("%1, channel %2: %3 were not given back. The device may still hold the wizard's neutral values (%4). "
              "Before the wizard the channel held %5: set them again by hand.")
        .arg(m_deviceName.isEmpty() ? tr("The device") : m_deviceName, QString::number(channel), what, neutral,
             before);
}

QString CommandEngine::notGivenBackAfterApplyText(int channel, const QString& what, const QString& applied, bool kept,
                                                  const QString& neutral, const QString& before) const
{
    const QString text =
        kept ? tr("%1, channel %2: %3 were not given back. The device keeps what the Apply wrote (%4) and may still "
                  "hold the wizard's neutral values (%5). Set by hand what the channel held before the wizard (%6) "
                  "and what the Apply wrote (%4).")
             : tr("%1, channel %2: %3 were not given back. The device may still hold the wizard's neutral values "
                  "(%5). Set by hand what the channel held before the wizard (%6) and what the Apply wrote (%4).");
    return text.arg(m_deviceName.isEmpty() ? tr("The device") : m_deviceName, QString::number(channel), what, applied,
                    neutral, before);
}

void CommandEngine::cutShort(const QString& box)
{
    // An error's own box says it, and its read follows.
    if (m_abandoned || m_aborting)
        return;
    endChain("its wizard has ended");
    errorBoxLater(box, true);
}

QString CommandEngine::applyCutText(int channel)
{
    return tr("Channel %1's Apply was not completed: the channel is given back the values it had before the "
              "wizard.")
        .arg(channel);
}

QStringList CommandEngine::abandon()
{
    m_abandoned = true;
    m_delay.stop();
    m_lostTimer.stop();
    m_refreshTimer.stop();
    m_action = nullptr;
    m_readAfterWrite = kNoRead;
    QPointer<CommandEngine> self(this);
    emit abandoning();
    if (!self)
        return {};
    QStringList boxes;
    if (m_givingBack)
        boxes << m_running.failedBox;
    for (const GiveBack& owed : qAsConst(m_owed))
        boxes << owed.failedBox;
    m_owed.clear();
    m_givingBack = false;
    m_queuedBoxes.clear();
    if (!boxes.isEmpty())
        LogStream() << "the page goes with" << boxes.size() << "give-back(s) not done";
    return boxes;
}

// What waits for the engine to be free (no sequence, no delay, no box):
// the give-backs due first, then a read put off behind a write (a failed
// write's own re-read is this read).
void CommandEngine::startDue()
{
    // A write that ended with a read to follow has nothing on its way any
    // more: what is due goes first, and that read follows it.
    if (m_writeEnded && m_mode != DEFAULT && !m_delay.isActive()) {
        m_mode = DEFAULT;
        m_seq = 0;
        m_writeEnded = false;
        if (m_refreshTimer.isActive()) {
            m_refreshTimer.stop();
            m_readAfterWrite = kFullRead;
        }
    }
    if (m_abandoned || m_mode != DEFAULT || m_delay.isActive() || m_showingBoxes)
        return;
    QPointer<CommandEngine> self(this);
    while (!m_owed.isEmpty()) {
        m_running = m_owed.takeFirst();
        m_givingBack = true;
        LogStream() << "a give-back goes out";
        if (m_running.start)
            m_running.start();
        if (!self)
            return;
        if (m_mode != DEFAULT || m_delay.isActive())
            return;
        m_givingBack = false;
    }
    if (m_readAfterWrite == kNoRead)
        return;
    m_lostTimer.stop();
    startRead();
}

// The read that was put off: the full one, or a partial one from its step.
void CommandEngine::startRead()
{
    const int read = m_readAfterWrite;
    m_readAfterWrite = kNoRead;
    if (read == kFullRead)
        refresh();
    else
        readFrom(read);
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
    m_writeEnded = false;
    holdPage();
    m_mode = mode;
    m_seq = seq;
    m_command = command;
    m_channel = channel;
    if (m_abandoned) {
        LogStream() << "the page goes, not written :" << loggable(shownCommand(command));
        return false;
    }
    LogStream() << "writeCommand(" << loggable(shownCommand(command)) << "), mode=" << mode;
    QPointer<CommandEngine> self(this);
    const bool written = m_host && m_host->writeData(command.toLatin1());
    if (!self)
        return false;
    if (written) {
        m_sinceWritten.start();
        // A read waiting for this answer gives it up once it counts as lost.
        if (m_readAfterWrite != kNoRead && mode != REFRESH)
            m_lostTimer.start(answerLostMs);
        emit commandWritten(mode, seq);
        return true;
    }

    LogStream() << "!! FAIL - (" << loggable(shownCommand(command)) << "), mode=" << mode;
    m_seq = 0;
    if (mode == APPLY || mode == REFRESH || m_texts.contains(mode)) {
        const Texts t = texts(mode);
        abort(mode, t.error, t.errorBox, mode == APPLY);
    } else {
        if (m_host)
            m_host->showStatusMessage(writeErrorText());
        goIdle();
        errorBoxLater(tr("error! write command..."), false);
    }
    if (self)
        emit writeFailed(mode, seq);
    return false;
}

void CommandEngine::abort(int mode, const QString& status, const QString& box, bool reread)
{
    QPointer<CommandEngine> self(this);
    m_seq = 0;
    // The hook may end a wizard, which then owes its channel a give-back;
    // this error's box says so.
    m_aborting = true;
    const bool changed = m_hooks.aborted ? m_hooks.aborted(mode) : false;
    if (!self)
        return;
    m_aborting = false;
    QString text = box;
    if (m_givingBack) {
        text += QLatin1Char('\n') + m_running.failedBox;
        reread = true;
    } else {
        for (GiveBack& owed : m_owed) {
            text += QLatin1Char('\n') + owed.notice;
            owed.saysGivenBack = true;
        }
    }
    if (m_host)
        m_host->showStatusMessage(status);
    // Idle first, then the box, then any give-back, then the follow-up read.
    goIdle();
    errorBoxLater(text, reread || changed);
}

// The box opens from the event loop, never inside the handling of an answer
// or a write: the page is idle by then and its live values keep coming while
// the box is open. Boxes queued meanwhile open one after the other, each once
// the one before is closed; a follow-up read starts once they are all closed.
void CommandEngine::errorBoxLater(const QString& text, bool reread)
{
    boxLater(QMessageBox::Critical, QStringLiteral("ERROR"), text, reread);
}

void CommandEngine::boxLater(QMessageBox::Icon icon, const QString& title, const QString& text, bool reread)
{
    m_queuedBoxes.append(QueuedBox{icon, title, text, reread});
    if (m_showingBoxes)
        return;
    m_showingBoxes = true;
    QMetaObject::invokeMethod(this, &CommandEngine::showQueuedBoxes, Qt::QueuedConnection);
}

void CommandEngine::showQueuedBoxes()
{
    bool reread = false;
    while (!m_queuedBoxes.isEmpty()) {
        const QueuedBox box = m_queuedBoxes.takeFirst();
        QPointer<CommandEngine> self(this);
        MessageBoxes::show(m_page, box.icon, box.title, box.text, QMessageBox::Ok);
        if (!self)
            return;
        reread = reread || box.reread;
    }
    m_showingBoxes = false;
    // The full read covers a partial one put off behind the write; a
    // give-back due goes first.
    if (reread && isGiveBackDue()) {
        m_readAfterWrite = kFullRead;
    } else if (reread) {
        m_readAfterWrite = kNoRead;
        refreshLater();
    }
    startDue();
}

void CommandEngine::goIdle()
{
    m_delay.stop();
    m_action = nullptr;
    m_mode = DEFAULT;
    m_seq = 0;
    m_channel = 0;
    m_writeEnded = false;
    m_cutShort = false;
    // A give-back's sequence has ended here, well or not.
    m_givingBack = false;
    enableWidgets(true);
    if (m_host && (!m_hooks.pollAllowed || m_hooks.pollAllowed()))
        m_host->setPollTimer(true);
    setBusy(false);
    // From the event loop: a box the ending sequence opens is queued first.
    if (m_readAfterWrite != kNoRead || !m_owed.isEmpty())
        QMetaObject::invokeMethod(this, &CommandEngine::startDue, Qt::QueuedConnection);
}

bool CommandEngine::writeData(const QByteArray& command)
{
    if (!m_host || m_abandoned)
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
    if (putOffRead(kFullRead))
        return;
    m_readAfterWrite = kNoRead;
    m_lostTimer.stop();
    // Nothing but a read can be on its way here: it starts over.
    m_delay.stop();
    m_mode = DEFAULT;
    m_seq = 0;
    if (m_host)
        m_host->showStatusMessage(texts(REFRESH).start);
    holdPage();
    QPointer<CommandEngine> self(this);
    if (m_hooks.prepareRead)
        m_hooks.prepareRead();
    if (!self)
        return;
    // The reset ended a wizard that owes its channel a give-back: it goes
    // first, and the read follows it.
    if (isGiveBackDue()) {
        m_readIndex = -1;
        m_readAfterWrite = kFullRead;
        startDue();
        return;
    }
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

void CommandEngine::readFrom(int seq)
{
    if (putOffRead(seq))
        return;
    m_readAfterWrite = kNoRead;
    m_lostTimer.stop();
    m_refreshTimer.stop();
    holdPage();
    const QList<Step>& steps = m_steps[REFRESH];
    bool found = false;
    for (int i = 0; i < steps.size(); ++i) {
        found = found || steps.at(i).seq == seq;
        if (found && steps.at(i).minFirmware <= m_firmware) {
            queueRead(i, 1);
            return;
        }
    }
    m_mode = REFRESH;
    endRead();
}

int CommandEngine::channelBound(const Step& step) const
{
    return step.channels > 0 ? step.channels : channelCount;
}

void CommandEngine::queueRead(int index, int channel)
{
    const Step& step = m_steps[REFRESH].at(index);
    m_readIndex = index;
    if (step.fixedChannel > 0)
        channel = step.fixedChannel;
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
    const Step& current = steps.at(m_readIndex);
    if (current.perChannel && current.fixedChannel == 0 && channel < channelBound(current)) {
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
        m_host->showStatusMessage(texts(REFRESH).success);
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
        LogStream() << "answer before the queued command, dropped :" << loggable(line);
        return;
    }
    // An answer belongs to the whole command name it begins with.
    const QString name = commandName(line);
    if (name.isEmpty() || !m_keys.value(m_mode).contains(name)) {
        if (m_mode != DEFAULT && m_keys.value(DEFAULT).contains(name))
            LogStream() << "measurement during a sequence, dropped :" << loggable(line);
        return;
    }

    // The answer a new read waited for: the read on its way starts over.
    if (m_mode == REFRESH && m_readAfterWrite != kNoRead) {
        LogStream() << "the answer the new read waited for, the read starts over :" << loggable(line);
        m_lostTimer.stop();
        m_readIndex = -1;
        m_mode = DEFAULT;
        m_seq = 0;
        startDue();
        return;
    }

    auto handler = m_lineHandlers.constFind(m_mode);
    if (handler != m_lineHandlers.constEnd()) {
        if (holdsKeyInside(line)) {
            LogStream() << "a line holding an application key, dropped :" << loggable(line);
            return;
        }
        std::function<void(const QString&)> h = handler.value();
        QPointer<CommandEngine> self(this);
        m_answering = m_mode != DEFAULT;
        h(line);
        if (self)
            m_answering = false;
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
    const QString key = step.answerKey();
    if (!line.startsWith(key) || commandName(line) != key)
        return false;
    QString rest = line.mid(key.size());
    answer->line = line;
    if (step.perChannel) {
        const QChar c = rest.isEmpty() ? QChar() : rest.at(0);
        const int digit = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.unicode() - '0' : -1;
        const bool inRange = m_channel > 0 ? digit == m_channel : (digit >= 1 && digit <= channelBound(step));
        if (!inRange) {
            LogStream() << "channel digit out of place :" << loggable(line) << "asked for" << m_channel;
            return false;
        }
        answer->channel = digit;
        rest.remove(0, 1);
        // "ATCCH1LO" is not "ATCCH1CLO": the suffix follows the digit.
        if (!rest.startsWith(step.suffix)) {
            LogStream() << "answer of another command :" << loggable(line);
            return false;
        }
        rest.remove(0, step.suffix.size());
    }
    answer->value = rest;
    return true;
}

bool CommandEngine::valueAccepted(const Step& step, const Answer& answer) const
{
    const QStringList values = step.minFields > 0 ? answer.fields() : QStringList{answer.value};
    if (step.minFields > 0 && values.size() < step.minFields) {
        LogStream() << "record too short :" << loggable(answer.line) << "needs" << step.minFields << "fields";
        return false;
    }
    for (const QString& v : values) {
        qint64 whole = 0;
        bool good = true;
        switch (step.kind) {
        case Value::Any:
        case Value::Text:
            break;
        case Value::Number:
            good = isNumber(v);
            break;
        case Value::Whole:
            good = isWhole(v, &whole) && whole >= std::numeric_limits<int>::min()
                   && whole <= std::numeric_limits<int>::max();
            break;
        case Value::Unsigned:
            good = isWhole(v, &whole) && whole >= 0 && whole <= std::numeric_limits<uint>::max();
            break;
        }
        if (!good) {
            LogStream() << "not a value of its kind :" << loggable(answer.line);
            return false;
        }
    }
    return true;
}

namespace {
// Finer than this a double holds nothing a device could echo.
const int kFinestEchoDecimals = 40;

// The decimals a number was written with, its exponent counted ("2.50": 2,
// "7": 0, "1.5e-3": 4 as in 0.0015, "4.80253E+02": 3 as in 480.253,
// "1.5e3": 0).
int writtenDecimals(const QString& text)
{
    int exponentAt = int(text.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive));
    if (exponentAt < 0)
        exponentAt = int(text.size());
    int decimals = 0;
    const int dot = int(text.indexOf(QLatin1Char('.')));
    if (dot >= 0 && dot < exponentAt) {
        for (int i = dot + 1; i < exponentAt && text.at(i).isDigit(); ++i)
            ++decimals;
    }
    if (exponentAt < text.size()) {
        bool ok = false;
        const int exponent = text.mid(exponentAt + 1).toInt(&ok);
        if (!ok)
            return kFinestEchoDecimals;
        decimals = int(qBound(qint64(0), qint64(decimals) - exponent, qint64(kFinestEchoDecimals)));
    }
    return qMin(decimals, kFinestEchoDecimals);
}

// The decimals that significantDigits significant digits reach at value
// (0.123457 and 12345.7 at six); none below the units.
int significantDecimals(double value, int significantDigits)
{
    const int magnitude = value == 0 ? 0 : int(std::floor(std::log10(std::abs(value))));
    return qBound(0, significantDigits - 1 - magnitude, kFinestEchoDecimals);
}

// A number as text at a precision, where -0 is 0.
QString atPrecision(double v, char format, int precision)
{
    QString s = QString::number(v, format, precision);
    if (s.startsWith(QLatin1Char('-')) && s.toDouble() == 0.0)
        s.remove(0, 1);
    return s;
}
} // namespace

// The value the running write sent (what follows the step's command name,
// channel digit and suffix) against the one its answer carries.
bool CommandEngine::echoMatches(const Step& step, const Answer& answer) const
{
    QString written = m_command;
    while (written.endsWith(QLatin1Char('\n')) || written.endsWith(QLatin1Char('\r')))
        written.chop(1);
    if (!written.startsWith(step.stem)) {
        LogStream() << "no value of" << step.stem << "was written :" << loggable(shownCommand(m_command));
        return false;
    }
    written.remove(0, step.stem.size());
    if (step.perChannel) {
        written.remove(0, 1);
        if (written.startsWith(step.suffix))
            written.remove(0, step.suffix.size());
    }
    written = written.trimmed();
    if (step.echoField < 0 && (step.kind == Value::Any || step.kind == Value::Text || step.minFields > 0))
        return answer.value.trimmed() == written;
    const QString echo = (step.echoField < 0 ? answer.value : answer.fields().value(step.echoField)).trimmed();
    double sent = 0;
    double back = 0;
    if (!isNumber(written, &sent) || !isNumber(echo, &back))
        return false;
    // At the finest of the decimals written, those the step's significant
    // digits reach at this value, and the box's: "1500.125" is not echoed by
    // "1500.13", whatever six digits or two decimals would allow.
    int decimals = qMax(writtenDecimals(written), step.shownDecimals);
    if (step.echoDigits > 0)
        decimals = qMax(decimals, significantDecimals(sent, step.echoDigits));
    return atPrecision(sent, 'f', decimals) == atPrecision(back, 'f', decimals);
}

void CommandEngine::dispatchStep(const QString& line)
{
    const int mode = m_mode;
    if (mode == REFRESH)
        LogStream() << "parsingSequence() : " << loggable(line) << " m_seq : " << m_seq;
    else
        LogStream() << "parsingApply() : " << loggable(line) << " m_seq : " << m_seq;

    const Step* step = findStep(mode, m_seq);
    if (!step)
        return;
    // Whatever goes wrong with the answer to a write, the device may hold
    // something else than the page shows: it is read again after the box.
    const bool write = mode != REFRESH;
    Answer answer;
    if (!cutAnswer(*step, line, &answer)) {
        failStep(write);
        return;
    }
    if (holdsKeyInside(line)) {
        LogStream() << "an answer holding an application key, refused :" << loggable(line);
        failStep(write);
        return;
    }
    if (!step->judgesFailure) {
        if (isRefusal(answer.value, step->kind)) {
            LogStream() << "the device refused :" << loggable(line);
            failStep(write);
            return;
        }
    }
    // A step that judges its own failure judges its whole value.
    if (!step->judgesFailure && !valueAccepted(*step, answer)) {
        failStep(write);
        return;
    }
    // The device stored something else than it was sent: a failed write.
    if (write && !step->carriesResult && !echoMatches(*step, answer)) {
        LogStream() << "the echo differs from what was written :" << loggable(line) << "written"
                    << loggable(shownCommand(m_command));
        failStep(true);
        return;
    }
    // The handler may queue, end, or open boxes; copy it first.
    const std::function<Outcome(const Answer&)> handle = step->handle;
    QPointer<CommandEngine> self(this);
    // The answer is in: a read the handler asks for waits for nothing.
    m_answering = true;
    const Outcome outcome = handle ? handle(answer) : Outcome::Done;
    if (!self)
        return;
    m_answering = false;
    switch (outcome) {
    case Outcome::Done:
        if (mode == REFRESH)
            nextRead(answer.channel);
        else
            finishWrite(true);
        break;
    case Outcome::Refresh:
        // The write has ended; the page stays held until the read.
        m_writeEnded = true;
        refreshLater();
        break;
    case Outcome::Error:
        failStep(write);
        break;
    case Outcome::Queued:
    case Outcome::Handled:
        break;
    }
}

void CommandEngine::failStep(bool reread)
{
    qDebug("ERROR SEQ");
    if (m_mode == REFRESH)
        m_readIndex = -1;
    const Texts t = texts(m_mode);
    abort(m_mode, t.error, t.errorBox, reread);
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
    if (m_host) {
        const Texts t = texts(m_mode);
        QString text = success ? t.success : t.error;
        if (success && m_givingBack) {
            // After an error's box or an Apply cut short, the write that
            // succeeds is the give-back alone, not what the technician
            // asked for.
            if (m_running.saysGivenBack)
                text = givenBackText();
        } else if (success && m_cutShort) {
            // The wizard that wrote this has ended before its sequence did:
            // what it asked for was not completed (its box says so).
            LogStream() << "a write of an ended wizard was answered; it was not completed";
            text.clear();
        }
        if (!text.isEmpty())
            m_host->showStatusMessage(text);
    }
    goIdle();
}
