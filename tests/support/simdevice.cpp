#include "simdevice.h"

#include <QSerialPort>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

SimDevice::SimDevice(QObject* parent)
    : QObject(parent)
{
}

SimDevice::~SimDevice()
{
    unplug();
}

namespace {

// Whether a serial port can open the pseudo-terminal by that name. Another
// test program running at the same time may still hold the lock of a port
// it had under the same name, whose terminal has gone and whose number the
// system has handed on; the program's open would then fail on the lock.
bool portOpens(const char* name)
{
    QSerialPort probe(QString::fromLocal8Bit(name));
    if (!probe.open(QIODevice::ReadWrite))
        return false;
    probe.close();
    return true;
}

} // namespace

bool SimDevice::plug()
{
    if (isPresent())
        return true;
    int master = -1, slave = -1;
    // A terminal whose name is locked elsewhere is kept open, so that the
    // next one gets another number, and closed once one is found.
    QList<int> locked;
    for (int tries = 0; tries < 8; ++tries) {
        if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
            break;
        const char* name = ::ttyname(slave);
        if (!name || portOpens(name))
            break;
        locked << master << slave;
        master = slave = -1;
    }
    for (int fd : std::as_const(locked))
        ::close(fd);
    if (master < 0)
        return false;
    termios t {};
    if (::tcgetattr(slave, &t) == 0) {
        ::cfmakeraw(&t);
        ::tcsetattr(slave, TCSANOW, &t);
    }
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    ::fcntl(master, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave, F_SETFD, FD_CLOEXEC);
    const char* name = ::ttyname(slave);
    if (!name) {
        ::close(master);
        ::close(slave);
        return false;
    }
    m_portName = QString::fromLocal8Bit(name);
    if (m_portName.startsWith(QLatin1String("/dev/")))
        m_portName.remove(0, 5);
    m_master = master;
    // Keeping a slave handle open lets the port be closed and reopened by the
    // program without the master seeing a hang-up.
    m_slave = slave;
    m_inbox.clear();
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SimDevice::onReadable);
    emit plugged();
    return true;
}

void SimDevice::resetNow()
{
    m_lagged.clear();
    if (m_lagTimer)
        m_lagTimer->stop();
    m_inbox.clear();
    sendLine(QStringLiteral("ATCVER ") + m_version);
}

void SimDevice::unplug()
{
    if (!isPresent())
        return;
    delete m_notifier;
    m_notifier = nullptr;
    delete m_writeNotifier;
    m_writeNotifier = nullptr;
    m_outbox.clear();
    // What was held back is never answered; the next answer after plug()
    // waits for no timer of the last connection.
    m_lagged.clear();
    if (m_lagTimer)
        m_lagTimer->stop();
    ::close(m_master);
    ::close(m_slave);
    m_master = m_slave = -1;
    emit unplugged();
}

void SimDevice::setTakingNothing(bool full)
{
    // Output of the program's side stopped: the system takes none of its
    // bytes, as with a device whose buffers are full.
    if (m_slave >= 0)
        ::tcflow(m_slave, full ? TCOOFF : TCOON);
    setStalled(full);
}

void SimDevice::setStalled(bool stalled)
{
    if (m_notifier)
        m_notifier->setEnabled(!stalled);
    if (!stalled && isPresent())
        onReadable();
}

UsbDeviceRecord SimDevice::record() const
{
    UsbDeviceRecord r;
    r.hardwareIds << QStringLiteral("USB\\VID_04D8&PID_000A&REV_0100");
    r.friendlyName = QStringLiteral("ZQ_SERIES__%1 (%2)").arg(m_serial, m_portName);
    r.locationInfo = QStringLiteral("ZQ_SERIES__") + m_serial;
    r.portName = m_portName;
    return r;
}

void SimDevice::setResetTiming(int unplugDelayMs, int rebootMs)
{
    m_unplugDelayMs = unplugDelayMs;
    m_rebootMs = rebootMs;
}

void SimDevice::setSetting(const QString& key, const QString& value)
{
    m_settings.insert(key, value);
}

void SimDevice::injectFault(const QString& commandPrefix, Fault fault, int ms, const QString& replacement)
{
    m_faults.append({commandPrefix, fault, ms, replacement});
}

int SimDevice::count(const QString& prefix) const
{
    int n = 0;
    for (const QString& c : m_commands)
        n += c.startsWith(prefix) ? 1 : 0;
    return n;
}

void SimDevice::sendRaw(const QByteArray& bytes)
{
    writeAnswer(bytes);
}

void SimDevice::writeAnswer(const QByteArray& bytes)
{
    if (!isPresent() || bytes.isEmpty())
        return;
    // One write per answer, as the device's USB stack hands a line over;
    // what the terminal cannot take now waits, in order, until it can.
    m_outbox.append(bytes);
    flushOutbox();
}

void SimDevice::flushOutbox()
{
    while (!m_outbox.isEmpty() && isPresent()) {
        const ssize_t n = ::write(m_master, m_outbox.constData(), size_t(m_outbox.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        m_outbox.remove(0, qsizetype(n));
    }
    if (!isPresent())
        return;
    if (!m_writeNotifier) {
        m_writeNotifier = new QSocketNotifier(m_master, QSocketNotifier::Write, this);
        connect(m_writeNotifier, &QSocketNotifier::activated, this, &SimDevice::flushOutbox);
    }
    m_writeNotifier->setEnabled(!m_outbox.isEmpty());
}

void SimDevice::onReadable()
{
    char buf[512];
    for (;;) {
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n > 0) {
            m_inbox.append(buf, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    int lf;
    while ((lf = m_inbox.indexOf('\n')) >= 0) {
        QByteArray line = m_inbox.left(lf);
        m_inbox.remove(0, lf + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        handleCommand(QString::fromLatin1(line));
        if (!isPresent())
            return;
    }
}

QStringList SimDevice::answerFor(const QString& command)
{
    for (const Handler& h : m_handlers) {
        if (std::optional<QStringList> a = h(command))
            return *a;
    }
    if (command == QLatin1String("ATCVER"))
        return {QStringLiteral("ATCVER ") + m_version};
    if (command == QLatin1String("ATCRST")) {
        if (m_unplugDelayMs >= 0) {
            QPointer<SimDevice> self(this);
            QTimer::singleShot(m_unplugDelayMs, this, [this, self] {
                unplug();
                QTimer::singleShot(m_rebootMs, this, [this] { plug(); });
            });
        }
        return {QStringLiteral("ATCRST OK")};
    }
    // Settings: the longest key the command starts with.
    QString key;
    for (auto it = m_settings.cbegin(); it != m_settings.cend(); ++it) {
        if (command.startsWith(it.key()) && it.key().size() > key.size())
            key = it.key();
    }
    if (key.isEmpty())
        return {QStringLiteral("ERROR")};
    const QString argument = command.mid(key.size()).trimmed();
    if (!argument.isEmpty())
        m_settings[key] = argument;
    return {key + QLatin1Char(' ') + m_settings.value(key)};
}

void SimDevice::handleCommand(const QString& command)
{
    m_commands.append(command);
    emit commandReceived(command);

    std::optional<PendingFault> fault;
    for (int i = 0; i < m_faults.size(); ++i) {
        if (command.startsWith(m_faults.at(i).prefix)) {
            fault = m_faults.takeAt(i);
            break;
        }
    }
    if (fault && fault->fault == Fault::NoAnswer)
        return;

    QStringList lines = answerFor(command);
    if (fault) {
        const QString key = command.section(QLatin1Char(' '), 0, 0);
        switch (fault->fault) {
        case Fault::WrongKey: {
            const QString replacement = fault->replacement.isEmpty() ? QStringLiteral("ATCWRONG") : fault->replacement;
            for (QString& l : lines)
                l.replace(key, replacement);
            break;
        }
        case Fault::Fail:
            lines = {key + QStringLiteral(" FAIL")};
            break;
        case Fault::Replace:
            lines = fault->replacement.split(QLatin1Char('\n'));
            break;
        default:
            break;
        }
    }

    emit answered(command, lines);
    QByteArray bytes;
    for (const QString& l : lines)
        bytes += l.toLatin1() + "\r\n";

    // A serial device answers in order, its bytes in order: whatever it
    // answers goes out behind the answers still held back.
    if (fault && fault->fault == Fault::Torn) {
        // Both halves in turn: the first when the whole answer would have
        // gone, the rest ms after it; nothing answered meanwhile comes
        // between them.
        const int half = bytes.size() / 2;
        const qint64 firstDue = writeInTurn(bytes.left(half));
        queueAnswer(bytes.mid(half), firstDue + qMax(fault->ms, 1));
    } else if (fault && fault->fault == Fault::Delay) {
        // Late on top of the lag every answer has.
        writeLagged(bytes, m_lagMs + fault->ms);
    } else {
        writeInTurn(bytes);
    }
}

qint64 SimDevice::writeInTurn(const QByteArray& bytes)
{
    if (m_lagMs > 0 || !m_lagged.isEmpty())
        return writeLagged(bytes, m_lagMs);
    writeAnswer(bytes);
    return elapsed();
}

qint64 SimDevice::elapsed()
{
    if (!m_clock.isValid())
        m_clock.start();
    return m_clock.elapsed();
}

qint64 SimDevice::writeLagged(const QByteArray& bytes, int ms)
{
    return queueAnswer(bytes, elapsed() + ms);
}

// Never before an answer to an earlier command.
qint64 SimDevice::queueAnswer(const QByteArray& bytes, qint64 due)
{
    if (!m_lagged.isEmpty())
        due = qMax(due, m_lagged.last().first);
    m_lagged.append({due, bytes});
    if (!m_lagTimer) {
        m_lagTimer = new QTimer(this);
        m_lagTimer->setSingleShot(true);
        m_lagTimer->setTimerType(Qt::PreciseTimer);
        connect(m_lagTimer, &QTimer::timeout, this, &SimDevice::writeDueAnswers);
    }
    if (!m_lagTimer->isActive())
        m_lagTimer->start(int(qMax(qint64(0), m_lagged.first().first - m_clock.elapsed())));
    return due;
}

void SimDevice::writeDueAnswers()
{
    while (!m_lagged.isEmpty() && m_lagged.first().first <= m_clock.elapsed())
        writeAnswer(m_lagged.takeFirst().second);
    if (!m_lagged.isEmpty())
        m_lagTimer->start(int(qMax(qint64(0), m_lagged.first().first - m_clock.elapsed())));
}

QList<UsbDeviceRecord> FixtureDeviceSource::records()
{
    ++m_listings;
    m_listedAt << m_clock.elapsed();
    QList<UsbDeviceRecord> out = m_records;
    for (const QPointer<SimDevice>& d : m_devices) {
        if (d && d->isPresent())
            out.append(d->record());
    }
    return out;
}

std::shared_ptr<FixtureDeviceSource> installFixtureSource()
{
    auto source = std::make_shared<FixtureDeviceSource>();
    setDeviceRecordSource(source);
    return source;
}
