#pragma once

#include "device/usbdiscovery.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QPair>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QSocketNotifier;
class QTimer;

// A setting and the value a simulated unit starts with.
struct SimSetting {
    const char* key;
    const char* value;
};

// A sensor device simulated on a pseudo-terminal inside the test process.
//
// The test opens the slave side with the real SerialPort; the device reads
// command lines (up to LF) on the master side and answers each one from its
// table: a version answer, ATCRST, settings kept as state (reading "KEY"
// answers "KEY value", writing "KEY value" stores and echoes it) and, for
// anything richer, handlers a model table installs. Faults can be injected per
// command. Everything runs on the test's event loop (a socket notifier on the
// master), so tests stay deterministic.
class SimDevice : public QObject
{
    Q_OBJECT
public:
    enum class Fault {
        NoAnswer,   // swallow the command
        WrongKey,   // answer with another key (replacement) in place of the command's
        Fail,       // answer "KEY FAIL"
        Torn,       // the answer written in two pieces, `ms` apart, in turn with the others
        Delay,      // answer `ms` later (on top of the lag); the answers behind it wait for it
        Replace,    // answer with `replacement` verbatim
    };

    // A handler gets the command line (CR LF stripped, as sent) and returns the
    // answer lines (without CR LF), or nothing to let the next rule try.
    using Handler = std::function<std::optional<QStringList>(const QString& command)>;

    explicit SimDevice(QObject* parent = nullptr);
    ~SimDevice() override;

    // Connects the device: a new pseudo-terminal, present in discovery.
    bool plug();
    // Pulls the cable: the pseudo-terminal hangs up, gone from discovery.
    void unplug();
    bool isPresent() const { return m_master >= 0; }
    // A stalled device reads nothing: what the program writes piles up.
    void setStalled(bool stalled);
    // A stalled device whose input is full: the port can hand it no byte (a
    // write waits and fails) until it reads again.
    void setTakingNothing(bool full);
    // As the device list shows it, e.g. "pts/7".
    QString portName() const { return m_portName; }

    // The text after "ATCVER " in the version answer, e.g. "DU400-TS-EV3v8".
    void setVersion(const QString& version) { m_version = version; }
    QString version() const { return m_version; }
    // The serial-number text the USB descriptor carries (without the marker).
    void setSerial(const QString& serial) { m_serial = serial; }
    QString serial() const { return m_serial; }
    UsbDeviceRecord record() const;

    // After an ATCRST the device answers, leaves discovery after unplugDelayMs
    // and comes back on a new pseudo-terminal rebootMs later. -1 disables reset.
    void setResetTiming(int unplugDelayMs, int rebootMs);

    // The device restarts by itself (a brown-out, a watchdog): what it has
    // not answered yet is never answered, it keeps the settings it holds,
    // and it announces itself with its version line ("ATCVER <version>").
    void resetNow();

    // Settings kept as state: read and write as described above.
    void setSetting(const QString& key, const QString& value);
    QString setting(const QString& key) const { return m_settings.value(key); }
    bool hasSetting(const QString& key) const { return m_settings.contains(key); }
    // Handlers are tried in the order added, before the settings.
    void addHandler(Handler handler) { m_handlers.append(std::move(handler)); }

    // Every answer goes out ms after its command arrived, in the order of
    // the commands (a busy hub, a device busy measuring); 0: at once. The
    // device applies a command as it arrives.
    void setLag(int ms) { m_lagMs = ms; }
    int lag() const { return m_lagMs; }

    // One-shot fault for the next command that starts with commandPrefix
    // (an empty prefix matches any command).
    void injectFault(const QString& commandPrefix, Fault fault, int ms = 0, const QString& replacement = QString());
    void clearFaults() { m_faults.clear(); }

    // Sends bytes as they are (garbage, binary, unsolicited lines): what the
    // device sends on its own. They go out at once, not behind an answer
    // still held back (a delay, the lag, a torn answer's second half).
    void sendRaw(const QByteArray& bytes);
    void sendLine(const QString& line) { sendRaw(line.toLatin1() + "\r\n"); }

    // The lines the device answers to command, without taking it as received
    // (for a test that sends an answer unasked, e.g. a poll line).
    QStringList answerTo(const QString& command) { return answerFor(command); }

    // Every command line received, in order, without CR LF.
    const QStringList& commands() const { return m_commands; }
    void clearCommands() { m_commands.clear(); }
    // Count of received commands that start with prefix.
    int count(const QString& prefix) const;

signals:
    void commandReceived(const QString& command);
    // The lines the device answers to a command, as it makes them (a torn or
    // delayed answer goes out later).
    void answered(const QString& command, const QStringList& lines);
    void plugged();
    void unplugged();

private:
    void onReadable();
    void handleCommand(const QString& command);
    QStringList answerFor(const QString& command);
    void writeAnswer(const QByteArray& bytes);
    void flushOutbox();
    // Queues an answer to go out ms from now, or at due (ms of m_clock), but
    // never before the answers queued ahead of it; returns when it goes.
    qint64 writeLagged(const QByteArray& bytes, int ms);
    qint64 queueAnswer(const QByteArray& bytes, qint64 due);
    // An answer with no fault: after the lag and behind what is held back,
    // or at once when neither holds it; returns when it goes.
    qint64 writeInTurn(const QByteArray& bytes);
    // Now, in ms of m_clock.
    qint64 elapsed();
    void writeDueAnswers();

    struct PendingFault {
        QString prefix;
        Fault fault;
        int ms;
        QString replacement;
    };

    int m_master = -1;
    int m_slave = -1;
    QString m_portName;
    QSocketNotifier* m_notifier = nullptr;
    // Bytes the terminal could not take yet, written when it can.
    QSocketNotifier* m_writeNotifier = nullptr;
    QByteArray m_outbox;
    QByteArray m_inbox;
    QString m_version;
    QString m_serial = QStringLiteral("A1B2C3");
    QMap<QString, QString> m_settings;
    QList<Handler> m_handlers;
    QList<PendingFault> m_faults;
    QStringList m_commands;
    int m_lagMs = 0;
    // Lagged answers waiting to go out, in order, each with its time (ms of
    // m_clock).
    QList<QPair<qint64, QByteArray>> m_lagged;
    QElapsedTimer m_clock;
    QTimer* m_lagTimer = nullptr;
    int m_unplugDelayMs = 100;
    int m_rebootMs = 300;
};

// Discovery fixture: lists the simulated devices that are plugged in, plus any
// fixed records, in the order added.
class FixtureDeviceSource : public DeviceRecordSource
{
public:
    FixtureDeviceSource() { m_clock.start(); }
    void addDevice(SimDevice* device) { m_devices.append(device); }
    void addRecord(const UsbDeviceRecord& record) { m_records.append(record); }
    void clear()
    {
        m_devices.clear();
        m_records.clear();
    }
    QList<UsbDeviceRecord> records() override;
    // How many times the devices were listed (once per connection check).
    int listings() const { return m_listings; }
    // When each listing was made, in ms of the source's clock; and that
    // clock now.
    const QList<qint64>& listedAt() const { return m_listedAt; }
    qint64 now() const { return m_clock.elapsed(); }

private:
    QList<QPointer<SimDevice>> m_devices;
    QList<UsbDeviceRecord> m_records;
    int m_listings = 0;
    QList<qint64> m_listedAt;
    QElapsedTimer m_clock;
};

// Installs a fixture source for enumerateDevices() for the life of the object.
std::shared_ptr<FixtureDeviceSource> installFixtureSource();
