#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

class CalibratorHost;
class QWidget;

// What a page's command engine is doing; anything but DEFAULT means a command
// is queued or in flight.
enum CalibratorMode {
    DEFAULT = 0,
    REFRESH = 1,
    TEMPMODE = 2,
    SENSORTYPE = 3,
    AUTOCALRANGE = 4,
    APPLY = 5,
};

// The one road between a calibrator page and its device.
//
// A page owns one engine and gives it tables: the steps of its full read (in
// reading order, with firmware gates), the steps by which it judges the
// answers to its writes, and handlers for the modes that are not step tables
// (the poll's measurement lines in DEFAULT, a unit answer in TEMPMODE). The
// engine keeps the mode and the awaited step, queues one command at a time
// behind one restartable delay timer, writes it through the host, filters the
// answer lines by the keys of the running mode, checks channel digits and
// failure words, runs the end and error steps with the shared status texts and
// boxes, and blinks the TX/RX lamps (through signals, so it needs no widget).
//
// Pages reach a step by the number they give it; a step's number is only a
// name (it appears in the log lines), the order of a read is that of its list.
class CommandEngine : public QObject
{
    Q_OBJECT
public:
    // One answer line cut into its parts for a step's handler.
    //
    // The numbers are strict: a value is a number only when all of it is one
    // (no trailing text, finite); otherwise ok is set false and 0 returned.
    // Steps declare what their value must be (Step::kind), so the engine
    // refuses a bad value before any handler shows it.
    struct Answer {
        QString line;     // as received
        int channel = 0;  // the channel digit of a per-channel step, else 0
        QString value;    // what follows the key (and digit and suffix)
        int toInt(bool* ok = nullptr) const;
        uint toUInt(bool* ok = nullptr) const;
        double toDouble(bool* ok = nullptr) const;
        // Only the exact word "OK" is a success ("NOK", "OKAY", "ok" are not).
        bool isOk() const { return isOkWord(value); }
        // The comma-separated fields of a record value.
        QStringList fields() const { return value.split(QLatin1Char(',')); }
        // Field i as a strict number; ok false when missing or not a number.
        double fieldNumber(int i, bool* ok = nullptr) const;
    };

    // What a step's value must be before its handler sees it.
    enum class Value {
        Any,       // anything (OK answers, texts judged by the handler)
        Number,    // a finite number, all of it
        Whole,     // a whole number that fits an int
        Unsigned,  // a whole number that fits an unsigned int (dates)
        Text,      // any text; only a bare refusal word is a refusal
    };

    // Strict number tests used by Answer and by pages for their own fields.
    static bool isNumber(const QString& text, double* value = nullptr);
    static bool isWhole(const QString& text, qint64* value = nullptr);
    // Whether an answer's value is the success word: exactly "OK".
    static bool isOkWord(const QString& value) { return value == QLatin1String("OK"); }
    // The words with which a device refuses a command: "FAIL", "ERR", "NOK".
    static const QStringList& refusalWords();
    // Whether a value is a refusal: for a text value only a bare refusal
    // word (a sensor named "TERRA" is a name), for any other kind a value
    // that begins with one ("ERROR", "NOK"); blanks around it do not count.
    static bool isRefusal(const QString& value, Value kind);
    // A line as it may be logged: the value of a LoRaWAN application key
    // ("ATCAPPKEY...") is left out.
    static QString loggable(const QString& line);
    // Whether a LoRaWAN application key name stands after the start of a line.
    static bool holdsKeyInside(const QString& line);

    // What a step's handler decided.
    enum class Outcome {
        Done,     // full read: go on with the next step; write: END step
        Refresh,  // write: no END step, a full read starts 50 ms later
        Queued,   // the handler queued the next command of a chain
        Handled,  // the handler ended the write itself (finishWrite, boxes...)
        Error,    // the step's ERROR step
    };

    struct Step {
        int seq = 0;
        // Command stem: the read writes stem [+ channel] + suffix.
        QString stem;
        // The answer's command name when it is not the stem. An answer
        // belongs to the step only when it begins with this whole name (a
        // longer name the page knows, "ATCCSP" for "ATCC", is never taken
        // for it).
        QString key;
        // Text after the channel digit; the answer must then match
        // stem, one digit, suffix (so "ATCCH1LO" is not taken for "ATCCH1CLO").
        QString suffix;
        bool perChannel = false;
        // A per-channel step that always addresses this channel (digit sent
        // and expected), read once; 0: the channels 1..channels in turn.
        int fixedChannel = 0;
        // The channels a per-channel step serves; 0: the model's count.
        int channels = 0;
        // Read only from this firmware version on (full read only).
        int minFirmware = 0;
        // What the value must be; with minFields > 0, each field of the
        // record (at least minFields of them, split at ",").
        Value kind = Value::Number;
        int minFields = 0;
        // The handler looks at the refusal words itself (the factory reset
        // answer).
        bool judgesFailure = false;
        // In a write mode every answer is taken for the echo of the setting
        // written (same key, one value), and any other value is a failed
        // write: error text and box, then a full read. Numbers are compared
        // at the finest of: the decimals of the value as sent, its exponent
        // counted ("1.5e-3": 4); the decimals echoDigits significant digits
        // reach at that value, when echoDigits is above 0; the decimals of
        // the box that shows them (shownDecimals). Texts, records and values
        // of kind Any are compared as texts. Reads are not judged.
        //
        // A step whose answer carries a result instead (a zero or span
        // calibration, calibration parameters, a factory reset) says so, and
        // its handler judges the answer.
        bool carriesResult = false;
        int echoDigits = 0;
        // A record answer whose field echoField (from 0) echoes the number
        // written; -1: the whole value is the echo.
        int echoField = -1;
        // Decimals of the box that shows the value; a number is never
        // compared coarser than that, however few decimals it was written
        // with ("ATCOFF1 0" shown as 0.00 is 0.40 apart from an echo "0.4").
        int shownDecimals = 0;
        std::function<Outcome(const Answer&)> handle;

        QString answerKey() const { return key.isEmpty() ? stem : key; }
        // Fluent tweaks for the tables.
        Step& as(Value k) { kind = k; return *this; }
        Step& record(int fields) { minFields = fields; return *this; }
        Step& onChannel(int channel) { perChannel = true; fixedChannel = channel; return *this; }
        Step& upTo(int channelBound) { channels = channelBound; return *this; }
        Step& answeredAs(const QString& name) { key = name; return *this; }
        Step& from(int firmware) { minFirmware = firmware; return *this; }
        Step& result() { carriesResult = true; return *this; }
        Step& echoSignificant(int significantDigits) { echoDigits = significantDigits; return *this; }
        Step& echoedInField(int field) { echoField = field; return *this; }
        Step& shownWith(int decimals) { shownDecimals = decimals; return *this; }
    };

    // Shortcuts for the tables.
    static Step valueStep(int seq, const QString& stem, std::function<Outcome(const Answer&)> handle,
                          int minFirmware = 0);
    static Step channelStep(int seq, const QString& stem, const QString& suffix,
                            std::function<Outcome(const Answer&)> handle);

    // What the page does around the engine's own steps.
    struct Hooks {
        // A full read starts (after its status text): reset the form.
        std::function<void()> prepareRead;
        // A full read ended well (after its status text). It may start a
        // follow-up command (the Celsius write); otherwise the page goes idle.
        std::function<void()> readDone;
        // A write ended well, before its status text.
        std::function<void()> writeDone;
        // An error step or a failed write, before the status text (close the
        // wizard, clear chain flags). Returning true asks for a full read once
        // the box is closed: a wizard chain has already changed the device.
        std::function<bool(int mode)> aborted;
        // Whether the poll timer may start again when a sequence ends (a page
        // that shows only what the device sends by itself keeps it off).
        // Unset: always.
        std::function<bool()> pollAllowed;
    };

    // The status texts of a mode's end: start (full read only), success,
    // error, and the error box's text. Unset modes use the shared texts.
    struct Texts {
        QString start;
        QString success;
        QString error;
        QString errorBox;
    };

    // page: parent of the engine and of its boxes; host: may be null (a page
    // built without a main window writes nothing).
    CommandEngine(QWidget* page, CalibratorHost* host);

    void setHooks(const Hooks& hooks) { m_hooks = hooks; }
    void setTexts(int mode, const Texts& texts) { m_texts.insert(mode, texts); }
    Texts texts(int mode) const;
    // The page's own widget switch, used besides the host's, so the page is
    // held from its first command on, also while its constructor runs.
    void setWidgetSwitch(std::function<void(bool)> enable) { m_widgetSwitch = std::move(enable); }
    void setFirmware(int version) { m_firmware = version; }
    int firmware() const { return m_firmware; }
    // The steps of a mode; for REFRESH in reading order. The keys the mode
    // listens for are the stems of its steps plus extraKeys.
    void setSteps(int mode, const QList<Step>& steps, const QStringList& extraKeys = {});
    // A mode handled line by line (DEFAULT: the measurement key; TEMPMODE:
    // the unit answers). Lines without any of the keys are dropped.
    void setLineHandler(int mode, const QStringList& keys, std::function<void(const QString&)> handle);
    QStringList keys(int mode) const { return m_keys.value(mode); }
    // Command names the page knows besides its steps' keys (so a line of a
    // longer name is never taken for a shorter one).
    void addKnownNames(const QStringList& names);
    // The longest known command name the line begins with, or empty.
    QString commandName(const QString& line) const;

    int mode() const { return m_mode; }
    int seq() const { return m_seq; }
    // Nothing runs, nothing waits for the command delay (a unit change
    // queued as an action leaves the mode DEFAULT until it writes) and no
    // read is due behind an ended write.
    bool isIdle() const
    {
        return m_mode == DEFAULT && !m_delay.isActive() && m_readAfterWrite == kNoRead && !isGiveBackDue();
    }
    // A command or action waits for the command delay.
    bool isQueued() const { return m_delay.isActive(); }
    // A write (any command but a full read's, or an action) waits for the
    // command delay: nothing may replace it.
    bool isWriteQueued() const { return m_delay.isActive() && (m_action || m_mode != REFRESH); }
    // A written command (not a read's) waits for its answer.
    bool isWriteAwaited() const
    {
        return m_mode != DEFAULT && m_mode != REFRESH && !m_delay.isActive() && !m_writeEnded && !m_answering;
    }
    // A read's command waits for its answer.
    bool isReadAwaited() const
    {
        return m_mode == REFRESH && m_readIndex >= 0 && !m_delay.isActive() && !m_answering;
    }
    // A read asked for while a write waited; it starts once that write's
    // sequence has ended.
    bool isReadAfterWriteDue() const { return m_readAfterWrite != kNoRead; }
    // A full read is due shortly (refreshLater).
    bool isRefreshDue() const { return m_refreshTimer.isActive(); }
    QString pendingCommand() const { return m_command; }
    QDateTime lastWriteTime() const { return m_lastWriteTime; }

    // What a wizard owes a channel it set to neutral values for its
    // readings: the write-back that gives the device what the channel held.
    struct GiveBack {
        // Added to the box of an error that ended the wizard: the channel's
        // earlier values are being given back.
        QString notice;
        // The box of a give-back that cannot finish (refused, not written,
        // its answer lost, or the page gone): which device and channel, the
        // values the device may still hold and those it held before the
        // wizard (notGivenBackText; after the wizard's Apply, what the
        // device keeps of it: notGivenBackAfterApplyText).
        QString failedBox;
        // The wizard ended while its Apply was on its way: this box says the
        // Apply was not completed and the earlier values are given back.
        QString applyCut;
        // Queues the write-back's first command; the owner's answer steps
        // carry it to its end.
        std::function<void()> start;
        // Owed by an error's abort or by an Apply cut short: its end says it
        // gave the values back rather than the write's success.
        bool saysGivenBack = false;
    };
    // A give-back is due. It goes out as soon as the engine is free (a
    // sequence on its way ends first, the boxes queued are closed first),
    // before any read, and is never refused: a command still waiting for
    // its delay (the ended wizard's next chain command) is dropped for it.
    // A written command whose answer has been missing for answerLostMs is
    // given up for it. The write that was on its way ends on no success
    // text: the wizard that owned it has ended.
    void oweGiveBack(const GiveBack& giveBack);
    // A give-back is due or on its way.
    bool isGiveBackDue() const { return !m_owed.isEmpty() || m_givingBack; }

    // The device as boxes name it: the model, and its serial number where
    // it was read ("ZQ11 (serial A1B2C3)").
    void setDeviceName(const QString& model, const QString& serial);
    QString deviceName() const { return m_deviceName; }
    // The box of a give-back that could not finish: what: the settings not
    // given back ("the correction points and the offset"); neutral: the
    // wizard's values the device may still hold; before: the values the
    // channel held before the wizard.
    QString notGivenBackText(int channel, const QString& what, const QString& neutral, const QString& before) const;
    // The same box once the wizard's Apply has written the channel's new
    // values (applied): kept: the device holds them still, and may hold the
    // wizard's neutral values for the rest (neutral); else a preparation
    // since may have made them neutral too. before: what the channel held
    // before the wizard of what the Apply did not write. Both the earlier
    // and the applied values are named to be set by hand.
    QString notGivenBackAfterApplyText(int channel, const QString& what, const QString& applied, bool kept,
                                       const QString& neutral, const QString& before) const;
    // The box of a wizard closed while its Apply was on its way.
    static QString applyCutText(int channel);
    // A wizard ended while a write chain of its own was on its way (not one
    // it gives back): its next command is not sent, the answer on its way
    // ends on no success text, box says what was not completed, and a full
    // read follows. Nothing happens for the error that ends a wizard (its
    // own box and read say it).
    void cutShort(const QString& box);

    // The page goes (unplug, a new version line, another model): the
    // wizards end (abandoning), nothing more is written, and the boxes of
    // the give-backs that can no longer go out are returned.
    QStringList abandon();

    // Queues one command: polling and widgets off, busy, and the delay timer
    // (re)started. A read's command replaces a read's command still waiting
    // (REFRESH pressed twice); the same command again (a double click) only
    // restarts the delay. Any other command is refused while another waits
    // (the status bar says so) and false returned: what the technician asked
    // for is never dropped unsaid. channel: the channel the command
    // addresses (answers must carry it), 0 for none.
    bool queue(int mode, int seq, const QString& command, int channel = 0);
    // Queues an action of the page behind the same delay (a unit change that
    // writes at once when its time comes); the mode stays as it is. Refused
    // like a command while another command or action waits.
    bool queueAction(std::function<void()> action);
    // Writes one command now; false after the failure path has run.
    bool writeNow(int mode, int seq, const QString& command, int channel = 0);

    // The poll's write: TX lamp, time of the write, then the host.
    bool writeData(const QByteArray& command);
    // One answer line from the main window.
    void readData(const QString& line);

    // Ends the running write: END step (success) or the apply error status
    // without a box (the caller shows its own box afterwards).
    void finishWrite(bool success = true);
    // Runs the ERROR step of the running mode; with reread, a full read
    // follows once the box is closed.
    void failStep(bool reread = false);
    // Goes idle: mode DEFAULT, step 0, widgets and polling on, not busy.
    void goIdle();

    // Shared texts.
    static QString refreshStartText();
    static QString refreshSuccessText();
    static QString refreshErrorText();
    static QString applySuccessText();
    static QString applyErrorText();
    static QString writeErrorText();
    // A command refused because another is still on its way.
    static QString busyText();
    // A read asked for while a command is on its way follows it.
    static QString readFollowsText();
    // A give-back that followed an error has ended well.
    static QString givenBackText();
    // Queues a critical "ERROR" box to open from the event loop, after the
    // boxes queued before it have been closed (one box at a time, in the
    // order queued); with reread, a full read follows once they are closed.
    void errorBoxLater(const QString& text, bool reread = false);
    // Any box of the page queued the same way (a unit's refusal, a zero
    // calibration's "OK" or "FAIL"): a read put off behind the write that
    // opens it starts only once it has been closed.
    void boxLater(QMessageBox::Icon icon, const QString& title, const QString& text, bool reread = false);

    CalibratorHost* host() const { return m_host; }
    QWidget* page() const { return m_page; }

public slots:
    // The full read (REFRESH button, constructor, re-reads). While a write
    // waits for the command delay or for its answer, its sequence goes on to
    // its end (its chain, its box) and exactly one read follows; a give-back
    // due goes before it. While a read's command waits for its answer, that
    // answer is awaited and the read then starts over whole (a read's
    // command still waiting for its delay is replaced at once). Only a
    // command whose answer has been missing for answerLostMs is given up at
    // once; a read asked for sooner starts by itself once that time has
    // passed without the answer.
    void refresh();
    // A full read 50 ms from now.
    void refreshLater();
    // The rest of the full read from the step numbered seq on, without the
    // form's reset and the start text (a page's reload of some values). Put
    // off like refresh() while a write waits.
    void readFrom(int seq);

signals:
    void busyChanged(bool busy);
    void txLit(bool lit);
    void rxLit(bool lit);
    // A command was handed to the device (each command of a chain, not the
    // poll's writes).
    void commandWritten(int mode, int seq);
    // A command could not be written; emitted after the engine's own path.
    void writeFailed(int mode, int seq);
    // The page goes: an open wizard ends now and hands in what it owes.
    void abandoning();

private:
    void slotWriteDelay();
    bool refuseQueued(const QString& what);
    bool putOffRead(int read);
    bool isAnswerAwaited() const { return isWriteAwaited() || isReadAwaited(); }
    bool answerLost() const;
    void giveUpLost();
    void endChain(const char* why);
    void lostTimeout();
    void startDue();
    void startRead();
    void holdPage();
    void setBusy(bool busy);
    void dispatchStep(const QString& line);
    const Step* findStep(int mode, int seq) const;
    bool cutAnswer(const Step& step, const QString& line, Answer* answer) const;
    void queueRead(int index, int channel);
    void nextRead(int channel);
    void endRead();
    void abort(int mode, const QString& status, const QString& box, bool reread);
    void showQueuedBoxes();
    void enableWidgets(bool enable);
    int channelBound(const Step& step) const;
    bool valueAccepted(const Step& step, const Answer& answer) const;
    bool echoMatches(const Step& step, const Answer& answer) const;
    void rebuildNames();

    QWidget* m_page;
    CalibratorHost* m_host;
    Hooks m_hooks;
    int m_firmware = 0;
    int m_mode = DEFAULT;
    int m_seq = 0;
    int m_channel = 0;
    QString m_command;
    std::function<void()> m_action;
    QTimer m_delay;
    QTimer m_refreshTimer;
    QTimer m_txTimer;
    QTimer m_rxTimer;
    QDateTime m_lastWriteTime;
    bool m_busy = false;
    int m_readIndex = -1;
    QHash<int, QList<Step>> m_steps;
    QHash<int, QStringList> m_keys;
    QHash<int, std::function<void(const QString&)>> m_lineHandlers;
    QHash<int, Texts> m_texts;
    QStringList m_extraNames;
    QStringList m_names;  // every known command name, longest first
    std::function<void(bool)> m_widgetSwitch;
    struct QueuedBox {
        QMessageBox::Icon icon = QMessageBox::Critical;
        QString title;
        QString text;
        bool reread = false;
    };
    QList<QueuedBox> m_queuedBoxes;
    // The queued boxes are being shown (or their showing is on its way).
    bool m_showingBoxes = false;
    // The read asked for while a write waited: none, the full read, or the
    // step a partial read starts at.
    static constexpr int kNoRead = -1;
    static constexpr int kFullRead = -2;
    int m_readAfterWrite = kNoRead;
    // Since the last command was written; a read put off behind its answer
    // gives it up once answerLostMs have passed (m_lostTimer).
    QElapsedTimer m_sinceWritten;
    // The write's answer has come and ended its sequence with a read to
    // follow (Outcome::Refresh): nothing is awaited any more.
    bool m_writeEnded = false;
    // An answer is being handled.
    bool m_answering = false;
    QTimer m_lostTimer;
    QString m_deviceName;
    // The page is going: nothing more is written.
    bool m_abandoned = false;
    // An error's abort hook runs (a wizard it ends owes a give-back).
    bool m_aborting = false;
    // The write on its way belongs to a wizard that has ended: its end
    // shows no success.
    bool m_cutShort = false;
    // The give-backs due, and the one on its way.
    QList<GiveBack> m_owed;
    GiveBack m_running;
    bool m_givingBack = false;
};
