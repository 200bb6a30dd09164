// The command engine's table pieces that pages build on: fixed and bounded
// channels, whole command names, strict numbers and records, text values,
// per-mode texts, reads from a given step, the poll decision, the page held
// from its first command, and the application key kept out of its log lines.
#include "calibrators/common/commandengine.h"
#include "checked.h"
#include "fakehost.h"
#include "core/globals.h"
#include "calib/messageboxes.h"

#include <QMessageBox>
#include <QTest>
#include <QWidget>

using Outcome = CommandEngine::Outcome;
using Answer = CommandEngine::Answer;
using Step = CommandEngine::Step;
using Value = CommandEngine::Value;

namespace {

QStringList g_log;
void captureLog(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_log << text;
}

struct Rig {
    QWidget page;
    FakeHost host;
    CommandEngine* engine = new CommandEngine(&page, &host);
    QStringList handled;
    QStringList boxes;
    int prepared = 0;

    Rig()
    {
        MessageBoxes::setResponder([this](QMessageBox* box) {
            boxes << box->text();
            return QMessageBox::Ok;
        });
        CommandEngine::Hooks hooks;
        hooks.prepareRead = [this] { ++prepared; };
        engine->setHooks(hooks);
    }
    ~Rig() { MessageBoxes::setResponder(nullptr); }

    std::function<Outcome(const Answer&)> rec(int seq)
    {
        return [this, seq](const Answer& a) {
            handled << QStringLiteral("%1:%2:%3").arg(seq).arg(a.channel).arg(a.value);
            return Outcome::Done;
        };
    }
    bool waitWrites(int n) { return QTest::qWaitFor([&] { return host.writes.size() >= n; }, 2000); }
    // Answers each command as it goes out with what reply() makes of it.
    void runRead(const std::function<QString(const QString&)>& reply, int maxCommands = 30)
    {
        for (int i = 0; i < maxCommands && !engine->isIdle(); ++i) {
            const int n = host.writes.size() + 1;
            if (!waitWrites(n))
                return;
            engine->readData(reply(host.writes.last()));
        }
    }
};

} // namespace

class tst_EngineTables : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        commandDelay = 1;
        channelCount = 2;
    }

    // Channels per step: the model's count, a bound of the step's own, or
    // one fixed channel (read once, its digit sent and expected).
    void channelsPerStep()
    {
        Rig r;
        r.engine->setSteps(REFRESH, {
            CommandEngine::channelStep(1, "ATCOFF", QString(), r.rec(1)),
            CommandEngine::channelStep(2, "ATCSENS", QString(), r.rec(2)).upTo(3),
            CommandEngine::channelStep(3, "ATCOFF", QString(), r.rec(3)).onChannel(5),
            CommandEngine::channelStep(4, "ATCOFF", QString(), r.rec(4)).onChannel(6),
        });
        r.engine->refresh();
        r.runRead([](const QString& c) { return c + "1.5"; });
        QCOMPARE(r.host.writes, (QStringList{"ATCOFF1", "ATCOFF2", "ATCSENS1", "ATCSENS2", "ATCSENS3", "ATCOFF5",
                                             "ATCOFF6"}));
        QCOMPARE(lastOf(r.handled), QStringLiteral("4:6:1.5"));
        QVERIFY(r.boxes.isEmpty());
    }

    void channelDigitChecks_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("digit of the fixed channel") << "ATCOFF52.0" << true;
        QTest::newRow("another digit") << "ATCOFF12.0" << false;
        QTest::newRow("no digit") << "ATCOFF" << false;
    }
    void channelDigitChecks()
    {
        QFETCH(QString, answer);
        QFETCH(bool, accepted);
        Rig r;
        r.engine->setSteps(REFRESH, {CommandEngine::channelStep(3, "ATCOFF", QString(), r.rec(3)).onChannel(5)});
        r.engine->refresh();
        QVERIFY(r.waitWrites(1));
        QCOMPARE(r.host.writes.last(), QStringLiteral("ATCOFF5"));
        r.engine->readData(answer);
        QTRY_VERIFY(r.engine->isIdle());
        // An error box opens from the event loop.
        QCoreApplication::sendPostedEvents(r.engine, QEvent::MetaCall);
        QCOMPARE(r.boxes.isEmpty(), accepted);
        QCOMPARE(r.handled.size(), accepted ? 1 : 0);
    }

    // An answer is judged by the whole command name it begins with: a longer
    // name the page knows is never taken for a shorter one, and the model's
    // poll answers during a sequence are dropped.
    void wholeCommandNames_data()
    {
        QTest::addColumn<QString>("awaited");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("result");   // handled, error, waiting
        QTest::newRow("own answer") << "ATCC" << "ATCCOK" << "handled";
        QTest::newRow("longer name of the mode") << "ATCC" << "ATCCSP1,2,3,4,5" << "error";
        QTest::newRow("shorter name is not the longer") << "ATCCSP" << "ATCC1" << "error";
        QTest::newRow("poll answer dropped") << "ATCDGFIL" << "ATCD25.3,40.1" << "waiting";
        QTest::newRow("own answer after a poll name") << "ATCDGFIL" << "ATCDGFIL3" << "handled";
        QTest::newRow("name not at the start") << "ATCDGFIL" << "xxATCDGFIL3" << "waiting";
        QTest::newRow("unknown line") << "ATCC" << "HELLO" << "waiting";
    }
    void wholeCommandNames()
    {
        QFETCH(QString, awaited);
        QFETCH(QString, line);
        QFETCH(QString, result);
        Rig r;
        r.engine->setLineHandler(DEFAULT, {"ATCD"}, [&r](const QString& l) { r.handled << "measure " + l; });
        // Commands sent without a value: their answers are results, not echoes.
        QList<Step> steps{CommandEngine::valueStep(1, "ATCC", r.rec(1)).as(Value::Any).result(),
                          CommandEngine::valueStep(2, "ATCCSP", r.rec(2)).as(Value::Any).result(),
                          CommandEngine::valueStep(3, "ATCDGFIL", r.rec(3)).result()};
        r.engine->setSteps(APPLY, steps);
        const int seq = awaited == "ATCC" ? 1 : awaited == "ATCCSP" ? 2 : 3;
        r.engine->queue(APPLY, seq, awaited + "\r\n");
        QVERIFY(r.waitWrites(1));
        r.engine->readData(line);
        QTest::qWait(5);
        if (result == "handled") {
            QCOMPARE(r.handled.size(), 1);
            QVERIFY(r.engine->isIdle());
        } else if (result == "error") {
            QTRY_COMPARE(r.boxes, QStringList{"error! apply calibration settings..."});
            QVERIFY(r.handled.isEmpty());
        } else {
            QVERIFY(r.handled.isEmpty());
            QVERIFY(r.boxes.isEmpty());
            QCOMPARE(r.engine->mode(), int(APPLY));
        }
    }

    // A setting's value must be what its step says, all of it; anything else
    // ends the read in its error step before a handler could show it.
    void strictValues_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("fields");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");
        const int num = int(Value::Number), whole = int(Value::Whole), uns = int(Value::Unsigned);
        QTest::newRow("number") << num << 0 << "-0.005" << true;
        QTest::newRow("exponent") << num << 0 << "1e6" << true;
        QTest::newRow("text") << num << 0 << "abc" << false;
        QTest::newRow("empty") << num << 0 << "" << false;
        QTest::newRow("trailing text") << num << 0 << "12abc" << false;
        QTest::newRow("not a number") << num << 0 << "-nan" << false;
        QTest::newRow("infinite") << num << 0 << "inf" << false;
        QTest::newRow("whole") << whole << 0 << "-3" << true;
        QTest::newRow("whole with decimals") << whole << 0 << "1.5" << false;
        QTest::newRow("whole too large") << whole << 0 << "99999999999" << false;
        QTest::newRow("date") << uns << 0 << "1700000000" << true;
        QTest::newRow("negative date") << uns << 0 << "-1" << false;
        QTest::newRow("record") << num << 5 << "100,1.5,2,3,25.1" << true;
        QTest::newRow("longer record") << num << 4 << "100,1.5,2,3,25.1" << true;
        QTest::newRow("short record") << num << 5 << "100,1.5,2,3" << false;
        QTest::newRow("record with text") << num << 3 << "100,x,2" << false;
        QTest::newRow("refused") << num << 0 << "FAIL" << false;
        QTest::newRow("refused with more") << whole << 0 << "ERR2" << false;
    }
    void strictValues()
    {
        QFETCH(int, kind);
        QFETCH(int, fields);
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        Rig r;
        r.engine->setSteps(REFRESH, {CommandEngine::valueStep(1, "ATCSPAN", r.rec(1)).as(Value(kind)).record(fields)});
        r.engine->refresh();
        QVERIFY(r.waitWrites(1));
        r.engine->readData("ATCSPAN" + value);
        QTRY_VERIFY(r.engine->isIdle());
        QCOMPARE(r.handled.size(), accepted ? 1 : 0);
        QCOMPARE(r.host.status, accepted ? CommandEngine::refreshSuccessText() : CommandEngine::refreshErrorText());
    }

    void answerNumbers()
    {
        Answer a;
        bool ok = true;
        a.value = "12abc";
        QCOMPARE(a.toInt(&ok), 0);
        QVERIFY(!ok);
        a.value = "0x0A";
        a.toDouble(&ok);
        QVERIFY(!ok);
        a.value = "42";
        QCOMPARE(a.toUInt(&ok), 42u);
        QVERIFY(ok);
        a.value = "1,x,3";
        QCOMPARE(a.fieldNumber(2, &ok), 3.0);
        QVERIFY(ok);
        a.fieldNumber(1, &ok);
        QVERIFY(!ok);
        a.fieldNumber(3, &ok);
        QVERIFY(!ok);
    }

    // A text value (a sensor name) is refused only as a bare "FAIL"/"ERR".
    void textValues_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("name with ERR") << "TERRA" << true;
        QTest::newRow("name starting with ERR") << "ERRAND" << true;
        QTest::newRow("ERR") << "ERR" << false;
        QTest::newRow("FAIL") << "FAIL" << false;
    }
    void textValues()
    {
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        Rig r;
        r.engine->setSteps(REFRESH, {CommandEngine::valueStep(1, "ATCSNAME", r.rec(1)).as(Value::Text)});
        r.engine->refresh();
        QVERIFY(r.waitWrites(1));
        r.engine->readData("ATCSNAME" + value);
        QTRY_VERIFY(r.engine->isIdle());
        QCOMPARE(r.handled.size(), accepted ? 1 : 0);
    }

    // A mode with texts of its own ends with them; others keep the shared ones.
    void textsPerMode_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("success") << "ATCMODE1" << "success! sensor output mode." << QStringList();
        QTest::newRow("error") << "ATCMODEFAIL" << "error! sensor output mode." << QStringList{"error! sensor output mode..."};
    }
    void textsPerMode()
    {
        QFETCH(QString, answer);
        QFETCH(QString, status);
        QFETCH(QStringList, boxes);
        Rig r;
        r.engine->setTexts(SENSORTYPE, {QString(), "success! sensor output mode.", "error! sensor output mode.",
                                        "error! sensor output mode..."});
        r.engine->setSteps(SENSORTYPE, {CommandEngine::valueStep(1, "ATCMODE", r.rec(1))});
        r.engine->setSteps(APPLY, {CommandEngine::valueStep(1, "ATCMODE", r.rec(1))});
        r.engine->queue(SENSORTYPE, 1, "ATCMODE 1\r\n");
        QVERIFY(r.waitWrites(1));
        r.engine->readData(answer);
        QTRY_VERIFY(r.engine->isIdle());
        // An error box opens from the event loop.
        QCoreApplication::sendPostedEvents(r.engine, QEvent::MetaCall);
        QCOMPARE(r.host.status, status);
        QCOMPARE(r.boxes, boxes);
        // APPLY still says what all pages say.
        r.engine->queue(APPLY, 1, "ATCMODE 1\r\n");
        QVERIFY(r.waitWrites(2));
        r.engine->readData("ATCMODE1");
        QTRY_VERIFY(r.engine->isIdle());
        QCOMPARE(r.host.status, CommandEngine::applySuccessText());
    }

    // The rest of a read from a step on: no reset of the form, no start text,
    // firmware gates still apply.
    void readFromAStep()
    {
        Rig r;
        r.engine->setFirmware(10);
        r.engine->setSteps(REFRESH, {CommandEngine::valueStep(1, "ATCA", r.rec(1)),
                                     CommandEngine::valueStep(2, "ATCB", r.rec(2), 20),
                                     CommandEngine::valueStep(3, "ATCC", r.rec(3)),
                                     CommandEngine::valueStep(4, "ATCE", r.rec(4))});
        r.engine->readFrom(2);
        r.runRead([](const QString& c) { return c + "1"; });
        QCOMPARE(r.host.writes, (QStringList{"ATCC", "ATCE"}));
        QCOMPARE(r.prepared, 0);
        QCOMPARE(r.host.status, CommandEngine::refreshSuccessText());
        QVERIFY(!r.host.events.contains("status " + CommandEngine::refreshStartText()));
    }

    // A page may keep the poll timer off when a sequence ends.
    void pollDecision_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::newRow("allowed") << true;
        QTest::newRow("kept off") << false;
    }
    void pollDecision()
    {
        QFETCH(bool, allowed);
        Rig r;
        CommandEngine::Hooks hooks;
        hooks.pollAllowed = [allowed] { return allowed; };
        r.engine->setHooks(hooks);
        r.engine->setSteps(APPLY, {CommandEngine::valueStep(1, "ATCTRG", r.rec(1))});
        r.engine->queue(APPLY, 1, "ATCTRG 1\r\n");
        QVERIFY(r.waitWrites(1));
        r.engine->readData("ATCTRG1");
        QTRY_VERIFY(r.engine->isIdle());
        QCOMPARE(r.host.polling, allowed);
        QCOMPARE(r.host.events.contains("poll on"), allowed);
        QVERIFY(r.host.widgetsEnabled);
    }

    // The page's own switch goes off with the first queued command, before
    // the host could reach the page, and on again at the end.
    void pageHeldFromItsFirstCommand()
    {
        Rig r;
        QList<bool> switched;
        r.engine->setWidgetSwitch([&switched](bool on) { switched << on; });
        r.engine->setSteps(REFRESH, {CommandEngine::valueStep(1, "ATCA", r.rec(1))});
        r.engine->refresh();
        QVERIFY(!switched.isEmpty());
        QVERIFY(!switched.contains(true));
        QVERIFY(r.waitWrites(1));
        r.engine->readData("ATCA1");
        QTRY_VERIFY(r.engine->isIdle());
        QCOMPARE(switched.last(), true);
    }

    // No log line of the engine shows a LoRaWAN application key.
    void applicationKeyNeverLogged()
    {
        const QString key = "00112233445566778899AABBCCDDEEFF";
        g_log.clear();
        QtMessageHandler previous = qInstallMessageHandler(captureLog);
        {
            Rig r;
            r.engine->setSteps(REFRESH, {CommandEngine::valueStep(1, "ATCAPPKEY", r.rec(1)).as(Value::Text),
                                         CommandEngine::valueStep(2, "ATCDEVEUI", r.rec(2)).as(Value::Text)});
            r.engine->refresh();
            QVERIFY(r.waitWrites(1));
            r.engine->readData("ATCAPPKEY" + key);
            QVERIFY(r.waitWrites(2));
            // Refused: the engine logs the line it refuses.
            r.engine->readData("ATCAPPKEY" + key);
            QTRY_VERIFY(r.engine->isIdle());
        }
        qInstallMessageHandler(previous);
        QVERIFY(g_log.join('\n').contains("ATCAPPKEY"));
        QVERIFY(!g_log.join('\n').contains(key.mid(4)));
        QCOMPARE(CommandEngine::loggable("ATCAPPKEY" + key), QStringLiteral("ATCAPPKEY<hidden>"));
        QCOMPARE(CommandEngine::loggable("ATCD1,2"), QStringLiteral("ATCD1,2"));
    }
};

QTEST_MAIN(tst_EngineTables)
#include "tst_enginetables.moc"
