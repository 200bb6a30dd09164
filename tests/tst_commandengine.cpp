// The command engine against a fake main window: one pending command, channel
// digits, idle before the box, refused answers, key filters, lost answers,
// write failures per mode and the firmware gates of a full read.
#include "calibrators/common/commandengine.h"
#include "checked.h"
#include "fakehost.h"
#include "scopedwaits.h"
#include "core/globals.h"
#include "calib/messageboxes.h"
#include "waitfor.h"

#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

using Outcome = CommandEngine::Outcome;
using Answer = CommandEngine::Answer;

// How long the engine waits before a read it asks for by itself (after an
// error's box, say).
const int kRefreshLaterMs = 50;

class tst_CommandEngine : public QObject
{
    Q_OBJECT

    struct Rig {
        QWidget page;
        FakeHost host;
        CommandEngine* engine = nullptr;
        QStringList handled;     // "seq:channel:value" of every handled answer
        QStringList boxes;       // box texts
        QStringList atBox;       // host events when the box opened
        int aborts = 0;
        bool abortAsksReread = false;
        int readsDone = 0;
        int writesDone = 0;
        Outcome applyOutcome = Outcome::Done;

        Rig()
        {
            engine = new CommandEngine(&page, &host);
            auto rec = [this](int seq) {
                return [this, seq](const Answer& a) {
                    handled << QStringLiteral("%1:%2:%3").arg(seq).arg(a.channel).arg(a.value);
                    return Outcome::Done;
                };
            };
            engine->setSteps(REFRESH, {
                CommandEngine::channelStep(6, QStringLiteral("ATCCTS"), QString(), rec(6)),
                CommandEngine::channelStep(8, QStringLiteral("ATCCH"), QStringLiteral("LO"), rec(8)),
                CommandEngine::valueStep(18, QStringLiteral("ATCMODBR"), rec(18)),
                CommandEngine::valueStep(23, QStringLiteral("ATCBLDTM"), rec(23), 20),
                CommandEngine::valueStep(12, QStringLiteral("ATCISMST"), rec(12), 33),
                CommandEngine::valueStep(5, QStringLiteral("ATCSON"), rec(5), 38),
            });
            CommandEngine::Step reset = CommandEngine::valueStep(4, QStringLiteral("ATCFTRST"), [this](const Answer& a) {
                handled << QStringLiteral("4:0:") + a.value;
                return a.isOk() ? Outcome::Handled : Outcome::Error;
            });
            reset.judgesFailure = true;
            reset.carriesResult = true;
            engine->setSteps(APPLY, {
                CommandEngine::channelStep(7, QStringLiteral("ATCOFF"), QString(), [this](const Answer& a) {
                    handled << QStringLiteral("7:%1:%2").arg(a.channel).arg(a.value);
                    return applyOutcome;
                }),
                CommandEngine::valueStep(21, QStringLiteral("ATCMODID"), rec(21)),
                reset,
            });
            engine->setLineHandler(DEFAULT, {QStringLiteral("ATCQ")}, [this](const QString& l) { handled << QStringLiteral("measure:") + l; });
            CommandEngine::Hooks hooks;
            hooks.readDone = [this] { ++readsDone; };
            hooks.writeDone = [this] { ++writesDone; };
            hooks.aborted = [this](int) {
                ++aborts;
                return abortAsksReread;
            };
            engine->setHooks(hooks);
            MessageBoxes::setResponder([this](QMessageBox* box) {
                boxes << box->text();
                atBox << host.events.join(QLatin1Char('|'));
                return QMessageBox::Ok;
            });
        }
        ~Rig() { MessageBoxes::setResponder(nullptr); }

        // Writes the next expected command's answer once it went out; a box
        // it leads to (opened from the event loop) has been shown on return.
        void answer(const QString& line)
        {
            engine->readData(line);
            QCoreApplication::sendPostedEvents(engine, QEvent::MetaCall);
        }
        bool waitWrites(int n) { return QTest::qWaitFor([&] { return host.writes.size() >= n; }, 2000); }
    };

    // The read (or the give-back's box) behind a command whose answer never
    // came goes on only once that answer counts as lost: the command's
    // write and the next one stand answerLostMs apart. Both are stamped as
    // the engine hands them over, before it starts its own clock on the
    // first, so a busy machine can make the span longer, never shorter; a
    // read that did not wait would follow within a turn of the event loop.
    static bool givenUpOnceLost(const Rig& r, int from, int to)
    {
        const double ms = r.host.writtenAt.msBetween(from, to);
        [&] {
            QVERIFY2(ms >= answerLostMs, qPrintable(QStringLiteral("given up %1 ms after the write, where the answer "
                                                                   "counts as lost after %2 ms")
                                                        .arg(ms)
                                                        .arg(answerLostMs)));
        }();
        return !QTest::currentTestFailed();
    }

private slots:
    void initTestCase()
    {
        commandDelay = 1;
        channelCount = 2;
    }

    // ---- the status texts -------------------------------------------------
    // The status texts the technician reads, word for word: the rows that
    // look for them through these functions would not see a changed wording.
    void statusTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("read start") << CommandEngine::refreshStartText() << "get the device's information...";
        QTest::newRow("read success") << CommandEngine::refreshSuccessText() << "success! refresh calibration settings.";
        QTest::newRow("read error") << CommandEngine::refreshErrorText() << "error! refresh calibration settings.";
        QTest::newRow("write success") << CommandEngine::applySuccessText() << "success! apply calibration settings.";
        QTest::newRow("write error") << CommandEngine::applyErrorText() << "error! apply calibration settings.";
        QTest::newRow("write failed") << CommandEngine::writeErrorText() << "error! write command.";
        QTest::newRow("busy") << CommandEngine::busyText()
                              << "another command is still on its way; this one was not sent.";
        QTest::newRow("read follows") << CommandEngine::readFollowsText()
                                      << "a command is on its way: the read follows its answer.";
        QTest::newRow("given back") << CommandEngine::givenBackText()
                                    << "success! the channel's earlier values are given back.";
        QTest::newRow("apply cut") << CommandEngine::applyCutText(2)
                                   << "Channel 2's Apply was not completed: the channel is given back the values it "
                                      "had before the wizard.";
    }
    void statusTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    // ---- one pending command: never replaced while it waits ---------------
    void onePendingCommand_data()
    {
        QTest::addColumn<QStringList>("queued");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<bool>("refused");   // the page said another command is on its way
        QTest::newRow("one") << QStringList{"A1"} << QStringList{"A1"} << false;
        QTest::newRow("double click") << QStringList{"A1", "A1"} << QStringList{"A1"} << false;
        QTest::newRow("another waits its turn") << QStringList{"A1", "B2", "C3"} << QStringList{"A1"} << true;
    }
    void onePendingCommand()
    {
        QFETCH(QStringList, queued);
        QFETCH(QStringList, written);
        QFETCH(bool, refused);
        Rig r;
        for (const QString& c : queued)
            r.engine->queue(APPLY, 7, c + "\r\n");
        // A command written twice, or replaced, would follow within a delay.
        QVERIFY(waitFor([&] { return r.host.writes.size() >= written.size(); }, 2000));
        pumpFor(100);
        QCOMPARE(r.host.writes, written);
        QCOMPARE(r.host.events.contains("status " + CommandEngine::busyText()), refused);
    }

    // ---- REFRESH (or a page's partial read) while a write waits for its
    // delay: the write goes out and is judged first, then one read; a write
    // already sent whose answer never came is given up. Every row runs with
    // both reads: the full one and readFrom(8), the rest from ATCCH..LO on ------
    void refreshBehindAWrite_data()
    {
        QTest::addColumn<QString>("read");       // "refresh" or "readFrom"
        QTest::addColumn<int>("mode");           // of the queued write
        QTest::addColumn<QString>("queued");     // "action": a unit change queued as an action
        QTest::addColumn<QList<bool>>("writeResults");
        QTest::addColumn<QString>("answer");     // to the write; empty: none comes
        QTest::addColumn<int>("refreshes");      // reads asked for inside the delay
        QTest::addColumn<bool>("refreshAfterWrite");  // one more once the write went out
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<QString>("statusBeforeRead");
        const QStringList fullRead{"ATCCTS1", "ATCCTS2", "ATCCH1LO", "ATCCH2LO", "ATCMODBR"};
        const QStringList partialRead{"ATCCH1LO", "ATCCH2LO", "ATCMODBR"};
        auto row = [&](const char* name, int mode, const QString& queued, const QList<bool>& writeResults,
                       const QString& answer, int refreshes, bool refreshAfterWrite, int boxes,
                       const QString& statusBeforeRead) {
            const QString write = queued == "action" ? QString("ATCF") : queued;
            for (const QString read : {QString("refresh"), QString("readFrom")}) {
                // A failed write is read again in full after its box, whichever
                // read waited behind it.
                const QStringList reads = read == "refresh" || boxes > 0 ? fullRead : partialRead;
                QTest::addRow("%s, %s", name, qPrintable(read))
                    << read << mode << queued << writeResults << answer << refreshes << refreshAfterWrite
                    << QStringList{write} + reads << boxes << statusBeforeRead;
            }
        };
        row("answered", APPLY, "ATCOFF1 0.50", {}, "ATCOFF10.50", 1, false, 0, CommandEngine::applySuccessText());
        row("read asked twice", APPLY, "ATCOFF1 0.50", {}, "ATCOFF10.50", 2, false, 0,
            CommandEngine::applySuccessText());
        row("refused, box, one read", APPLY, "ATCOFF1 0.50", {}, "ATCOFF1FAIL", 1, false, 1,
            CommandEngine::applyErrorText());
        row("echo differs, box, one read", APPLY, "ATCOFF1 0.50", {}, "ATCOFF10.75", 1, false, 1,
            CommandEngine::applyErrorText());
        row("not written, box, one read", APPLY, "ATCOFF1 0.50", {false}, "", 1, false, 1,
            CommandEngine::applyErrorText());
        row("unit action", TEMPMODE, "action", {}, "OK", 1, false, 0, "unit OK");
        // Writes of the other modes wait the same way: a sensor type click, the
        // start of an automatic calibration run.
        row("sensor type", SENSORTYPE, "ATCMODE 2", {}, "ATCMODE2", 1, false, 0, CommandEngine::applySuccessText());
        row("sensor type refused, box, one read", SENSORTYPE, "ATCMODE 2", {}, "ATCMODEFAIL", 1, false, 1,
            CommandEngine::applyErrorText());
        row("automatic calibration start", AUTOCALRANGE, "ATACSS", {}, "OK", 1, false, 0, "run OK");
        // A read asked for while the written command waits for its answer
        // waits for it too; only an answer missing for answerLostMs is given
        // up, and the read then starts by itself.
        row("answer on its way, read waits for it", APPLY, "ATCOFF1 0.50", {}, "ATCOFF10.50", 0, true, 0,
            CommandEngine::applySuccessText());
        row("answer on its way, refused, box, one read", APPLY, "ATCOFF1 0.50", {}, "ATCOFF1FAIL", 0, true, 1,
            CommandEngine::applyErrorText());
        row("answer lost, the read gives it up once it counts as lost", APPLY, "ATCOFF1 0.50", {}, "", 1, true, 0,
            QString());
    }
    void refreshBehindAWrite()
    {
        QFETCH(QString, read);
        QFETCH(int, mode);
        QFETCH(QString, queued);
        QFETCH(QList<bool>, writeResults);
        QFETCH(QString, answer);
        QFETCH(int, refreshes);
        QFETCH(bool, refreshAfterWrite);
        QFETCH(QStringList, written);
        QFETCH(int, boxes);
        QFETCH(QString, statusBeforeRead);
        Rig r;
        r.engine->setLineHandler(TEMPMODE, {"OK"}, [&r](const QString&) {
            r.engine->goIdle();
            r.host.showStatusMessage("unit OK");
        });
        r.engine->setSteps(SENSORTYPE, {CommandEngine::valueStep(9, "ATCMODE", [](const Answer&) {
                                            return Outcome::Done;
                                        }).as(CommandEngine::Value::Whole)});
        r.engine->setLineHandler(AUTOCALRANGE, {"OK", "FAIL"}, [&r](const QString& line) {
            r.engine->goIdle();
            r.host.showStatusMessage("run " + line);
        });
        auto askRead = [&r, &read] {
            if (read == "refresh")
                r.engine->refresh();
            else
                r.engine->readFrom(8);
        };
        r.host.writeResults = writeResults;
        {
            // Long enough to ask for the read inside it; the read goes fast.
            ScopedWait delay(commandDelay, 100);
            if (queued == "action")
                r.engine->queueAction([&r] { r.engine->writeNow(TEMPMODE, 0, "ATCF\r\n"); });
            else
                r.engine->queue(mode, mode == SENSORTYPE ? 9 : 7, queued + "\r\n", mode == APPLY ? 1 : 0);
        }
        for (int i = 0; i < refreshes; ++i) {
            QVERIFY(r.engine->isWriteQueued());
            askRead();
        }
        // Short, so that the lost answer's row waits it out quickly, yet well
        // beyond the span below in which nothing may go out.
        ScopedWait lost(answerLostMs, 1000);
        QVERIFY(waitFor([&] { return !r.host.writes.isEmpty(); }, 2000));
        QCOMPARE(r.host.writes.size(), 1);
        if (refreshAfterWrite) {
            QVERIFY(!r.engine->isIdle());
            askRead();
            if (mode != TEMPMODE)
                QVERIFY(r.host.events.contains("status " + CommandEngine::readFollowsText()));
            // Nothing goes out while the answer is on its way.
            pumpFor(answer.isEmpty() ? 200 : 100);
            QCOMPARE(r.host.writes.size(), 1);
        }
        const bool lostAnswer = answer.isEmpty() && writeResults.isEmpty();
        if (!answer.isEmpty())
            r.answer(answer);
        else if (lostAnswer)
            QVERIFY(waitFor([&] { return r.host.writes.size() >= 2; }, 2000));
        // A lost answer is given up only once it counts as lost.
        if (lostAnswer)
            QVERIFY(givenUpOnceLost(r, 0, 1));
        // The read's answers, as the fake device would give them.
        const QHash<QString, QString> reply{{"ATCCTS1", "ATCCTS11"}, {"ATCCTS2", "ATCCTS22"},
                                            {"ATCCH1LO", "ATCCH1LO0.5"}, {"ATCCH2LO", "ATCCH2LO0.5"},
                                            {"ATCMODBR", "ATCMODBR9600"}};
        for (int n = 2; n <= written.size(); ++n) {
            QVERIFY2(waitFor([&] { return r.host.writes.size() >= n; }, 2000), qPrintable(r.host.writes.join(' ')));
            r.answer(reply.value(r.host.writes.at(n - 1)));
        }
        QVERIFY2(waitFor([&] { return r.engine->isIdle() && !r.engine->isRefreshDue(); }, 2000),
                 qPrintable(r.host.writes.join(' ')));
        pumpFor(100);   // no second read
        QCOMPARE(r.host.writes, written);
        QCOMPARE(r.boxes.size(), boxes);
        QCOMPARE(r.readsDone, 1);
        QVERIFY(r.engine->isIdle());
        // The write's ending stands before the read's start: the start text of
        // a full read, the first command of a partial one (which has none).
        const bool fullRead = written.at(1) == "ATCCTS1";
        const QString readStartEvent = fullRead ? "status " + CommandEngine::refreshStartText()
                                                : "write " + written.at(1);
        const int readStart = int(r.host.events.indexOf(readStartEvent));
        QVERIFY(readStart >= 0);
        QCOMPARE(r.host.events.contains("status " + CommandEngine::refreshStartText()), fullRead);
        if (!statusBeforeRead.isEmpty()) {
            const int ended = int(r.host.events.indexOf("status " + statusBeforeRead));
            QVERIFY2(ended >= 0 && ended < readStart, qPrintable(r.host.events.join(" | ")));
        }
        QVERIFY(!r.host.events.contains("status " + CommandEngine::busyText()));
    }

    void refreshTwiceWritesFirstCommandOnce()
    {
        Rig r;
        r.engine->refresh();
        r.engine->refresh();
        QVERIFY(waitFor([&] { return !r.host.writes.isEmpty(); }, 2000));
        pumpFor(100);
        QCOMPARE(r.host.writes, QStringList{"ATCCTS1"});
        QVERIFY(r.engine->mode() == REFRESH);
    }

    void answerWhileQueuedIsDropped()
    {
        Rig r;
        commandDelay = 200;
        r.engine->queue(APPLY, 7, "ATCOFF1 0.50\r\n", 1);
        r.answer("ATCOFF10.50");   // late answer to something earlier
        commandDelay = 1;
        QVERIFY(r.handled.isEmpty());
        QVERIFY(r.boxes.isEmpty());
        QVERIFY(r.waitWrites(1));
        r.answer("ATCOFF10.50");
        QCOMPARE(r.handled, QStringList{"7:1:0.50"});
    }

    // ---- full read with firmware gates ----------------------------------
    void fullReadGates_data()
    {
        QTest::addColumn<int>("fw");
        QTest::addColumn<QStringList>("commands");
        const QStringList base{"ATCCTS1", "ATCCTS2", "ATCCH1LO", "ATCCH2LO", "ATCMODBR"};
        QTest::newRow("19") << 19 << base;
        QTest::newRow("20") << 20 << base + QStringList{"ATCBLDTM"};
        QTest::newRow("32") << 32 << base + QStringList{"ATCBLDTM"};
        QTest::newRow("33") << 33 << base + QStringList{"ATCBLDTM", "ATCISMST"};
        QTest::newRow("37") << 37 << base + QStringList{"ATCBLDTM", "ATCISMST"};
        QTest::newRow("38") << 38 << base + QStringList{"ATCBLDTM", "ATCISMST", "ATCSON"};
    }
    void fullReadGates()
    {
        QFETCH(int, fw);
        QFETCH(QStringList, commands);
        Rig r;
        r.engine->setFirmware(fw);
        r.engine->refresh();
        for (int i = 0; i < commands.size(); ++i) {
            QVERIFY2(r.waitWrites(i + 1), qPrintable(commands.at(i)));
            const QString c = r.host.writes.at(i);
            QCOMPARE(c, commands.at(i));
            r.answer(c + "5");
        }
        QTRY_COMPARE(r.readsDone, 1);
        QCOMPARE(r.host.writes, commands);
        QCOMPARE(r.host.status, CommandEngine::refreshSuccessText());
        QVERIFY(r.engine->isIdle());
        QVERIFY(r.host.polling);
        QVERIFY(r.host.widgetsEnabled);
        QCOMPARE(r.handled.value(0), QString("6:1:5"));
        QCOMPARE(r.handled.value(2), QString("8:1:5"));
    }

    // ---- channel digits must match the command sent ----------------------
    void channelDigits_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("asked channel") << "ATCCTS13" << true;
        QTest::newRow("other channel") << "ATCCTS23" << false;
        QTest::newRow("above count") << "ATCCTS33" << false;
        QTest::newRow("zero") << "ATCCTS03" << false;
        QTest::newRow("letter") << "ATCCTSX3" << false;
        QTest::newRow("nothing after key") << "ATCCTS" << false;
    }
    void channelDigits()
    {
        QFETCH(QString, line);
        QFETCH(bool, accepted);
        Rig r;
        r.engine->refresh();
        QVERIFY(r.waitWrites(1));
        r.answer(line);
        if (accepted) {
            QCOMPARE(r.handled, QStringList{"6:1:3"});
            QVERIFY(r.waitWrites(2));
            QCOMPARE(r.host.writes.last(), QString("ATCCTS2"));
            QVERIFY(r.boxes.isEmpty());
        } else {
            QVERIFY(r.handled.isEmpty());
            QCOMPARE(r.boxes, QStringList{"error! refresh calibration settings..."});
            QCOMPARE(r.host.status, CommandEngine::refreshErrorText());
            QVERIFY(r.engine->isIdle());
        }
    }

    // ---- an answer counts only under its mode's keys; FAIL/ERR/NOK refuse ----
    void answersByMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("result");   // "wait", "error", "ok"
        // REFRESH waits for ATCCTS1.
        QTest::newRow("refresh: awaited") << int(REFRESH) << "ATCCTS11" << "ok";
        QTest::newRow("refresh: unknown line") << int(REFRESH) << "HELLO" << "wait";
        QTest::newRow("refresh: measurement") << int(REFRESH) << "ATCQ1.0,2.0" << "wait";
        QTest::newRow("refresh: other key") << int(REFRESH) << "ATCMODBR1" << "error";
        QTest::newRow("refresh: LO for HI form") << int(REFRESH) << "ATCCH1CLO1" << "error";
        QTest::newRow("refresh: FAIL") << int(REFRESH) << "ATCCTS1FAIL" << "error";
        QTest::newRow("refresh: ERR") << int(REFRESH) << "ATCCTS1ERR" << "error";
        QTest::newRow("refresh: NOK") << int(REFRESH) << "ATCCTS1NOK" << "error";
        // APPLY waits for ATCOFF1.
        QTest::newRow("apply: awaited") << int(APPLY) << "ATCOFF1-0.50" << "ok";
        QTest::newRow("apply: unknown line") << int(APPLY) << "ATCBLDTM5" << "wait";
        QTest::newRow("apply: other key") << int(APPLY) << "ATCMODID5" << "error";
        QTest::newRow("apply: FAIL") << int(APPLY) << "ATCOFF1FAIL" << "error";
        QTest::newRow("apply: ERR") << int(APPLY) << "ATCOFF1ERR" << "error";
        QTest::newRow("apply: NOK") << int(APPLY) << "ATCOFF1NOK" << "error";
        QTest::newRow("apply: wrong channel") << int(APPLY) << "ATCOFF2-0.50" << "error";
    }
    void answersByMode()
    {
        QFETCH(int, mode);
        QFETCH(QString, line);
        QFETCH(QString, result);
        Rig r;
        if (mode == REFRESH)
            r.engine->refresh();
        else
            r.engine->queue(APPLY, 7, "ATCOFF1 -0.50\r\n", 1);
        QVERIFY(r.waitWrites(1));
        r.answer(line);
        if (result == "wait") {
            QVERIFY(r.handled.isEmpty());
            QVERIFY(r.boxes.isEmpty());
            QCOMPARE(r.engine->mode(), mode);
            QVERIFY(!r.host.polling);
            QVERIFY(!r.host.widgetsEnabled);
        } else if (result == "error") {
            QVERIFY(r.handled.isEmpty());
            const QString text = mode == REFRESH ? "error! refresh calibration settings..." : "error! apply calibration settings...";
            QCOMPARE(r.boxes, QStringList{text});
            QVERIFY(r.host.status.startsWith("error!"));
            QCOMPARE(r.aborts, 1);
            QVERIFY(r.engine->isIdle());
        } else {
            QCOMPARE(r.handled.size(), 1);
            QVERIFY(r.boxes.isEmpty());
            if (mode == APPLY) {
                QCOMPARE(r.host.status, CommandEngine::applySuccessText());
                QCOMPARE(r.writesDone, 1);
                QVERIFY(r.engine->isIdle());
                QVERIFY(r.host.polling);
            }
        }
    }

    void stepJudgingItsOwnFailure()
    {
        Rig r;
        r.engine->queue(APPLY, 4, "ATCFTRST\r\n");
        QVERIFY(r.waitWrites(1));
        r.answer("ATCFTRSTERR");   // the handler sees it and decides
        QCOMPARE(r.handled, QStringList{"4:0:ERR"});
        QCOMPARE(r.boxes, QStringList{"error! apply calibration settings..."});
    }

    // Only the exact word "OK" is a success: anything else that holds it
    // ends in the error step.
    void onlyOkIsSuccess_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << "OK" << true;
        QTest::newRow("NOK") << "NOK" << false;
        QTest::newRow("OKAY") << "OKAY" << false;
        QTest::newRow("FAIL") << "FAIL" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("ok") << "ok" << false;
    }
    void onlyOkIsSuccess()
    {
        QFETCH(QString, value);
        QFETCH(bool, ok);
        Rig r;
        r.engine->queue(APPLY, 4, "ATCFTRST\r\n");
        QVERIFY(r.waitWrites(1));
        r.answer("ATCFTRST" + value);
        QCOMPARE(r.handled, QStringList{"4:0:" + value});
        QCOMPARE(r.boxes, ok ? QStringList{} : QStringList{"error! apply calibration settings..."});
        QCOMPARE(r.aborts, ok ? 0 : 1);
        QCOMPARE(CommandEngine::isOkWord(value), ok);
    }

    void measurementsOnlyWhenIdle()
    {
        Rig r;
        r.answer("ATCQ1.0,2.0");
        r.answer("ATCX");
        QCOMPARE(r.handled, QStringList{"measure:ATCQ1.0,2.0"});
    }

    // ---- a failed write: idle before the box, follow-up read after it ----
    void writeFailure_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("reread");
        QTest::newRow("apply") << int(APPLY) << "error! apply calibration settings." << "error! apply calibration settings..." << true;
        QTest::newRow("refresh") << int(REFRESH) << "error! refresh calibration settings." << "error! refresh calibration settings..." << false;
        QTest::newRow("unit") << int(TEMPMODE) << "error! write command." << "error! write command..." << false;
    }
    void writeFailure()
    {
        QFETCH(int, mode);
        QFETCH(QString, status);
        QFETCH(QString, box);
        QFETCH(bool, reread);
        Rig r;
        QSignalSpy failed(r.engine, &CommandEngine::writeFailed);
        r.host.writeResults = {false};
        r.engine->queue(mode, 7, "ATCX\r\n");
        QVERIFY(waitFor([&] { return r.boxes.size() == 1; }, 2000));
        QCOMPARE(r.boxes.first(), box);
        // When the box opened the page was idle already.
        const QStringList before = r.atBox.first().split('|');
        QCOMPARE(before.mid(before.size() - 3), (QStringList{"status " + status, "widgets on", "poll on"}));
        QVERIFY(r.engine->isIdle());
        QCOMPARE(failed.count(), 1);
        QCOMPARE(r.aborts, mode == TEMPMODE ? 0 : 1);
        if (reread) {
            QTRY_COMPARE(r.host.writes.size(), 2);
            QCOMPARE(r.host.writes.last(), QString("ATCCTS1"));
            QCOMPARE(r.engine->mode(), int(REFRESH));
        } else {
            // A read after the box would come kRefreshLaterMs after it.
            pumpFor(3 * kRefreshLaterMs);
            QCOMPARE(r.host.writes.size(), 1);
        }
    }

    // The box of an error opens from the event loop, once the engine is idle
    // and the answer's handling has returned; a follow-up read waits for it.
    void errorBoxOpensOutsideTheAnswer_data()
    {
        QTest::addColumn<bool>("reread");
        QTest::newRow("read error") << false;
        QTest::newRow("error in a wizard chain") << true;
    }
    void errorBoxOpensOutsideTheAnswer()
    {
        QFETCH(bool, reread);
        Rig r;
        r.abortAsksReread = reread;
        r.engine->queue(APPLY, 7, "ATCOFF1 0\r\n", 1);
        QVERIFY(r.waitWrites(1));
        r.engine->readData("ATCMODID5");
        QVERIFY(r.boxes.isEmpty());
        QVERIFY(r.engine->isIdle());
        QVERIFY(r.host.polling);
        // Measurements are handled while the box is due.
        r.engine->readData("ATCQ1.0,2.0");
        QCOMPARE(r.handled, QStringList{"measure:ATCQ1.0,2.0"});
        QTRY_COMPARE(r.boxes, QStringList{"error! apply calibration settings..."});
        QVERIFY(!r.atBox.first().contains("write ATCCTS1"));
        if (reread)
            QTRY_COMPARE(lastOf(r.host.writes), QString("ATCCTS1"));
        else
            QCOMPARE(r.host.writes.size(), 1);
    }

    // A command written at once (the unit write) is busy like a queued one.
    void busyAndHostCalls()
    {
        Rig r;
        QSignalSpy busy(r.engine, &CommandEngine::busyChanged);
        QVERIFY(r.engine->writeNow(TEMPMODE, 0, "ATCC\r\n"));
        QCOMPARE(busy.count(), 1);
        QCOMPARE(r.host.events, (QStringList{"poll off", "widgets off", "write ATCC"}));
        r.engine->goIdle();
        QCOMPARE(busy.count(), 2);
        r.host.clear();
        r.engine->queue(APPLY, 21, "ATCMODID 5\r\n");
        QVERIFY(r.waitWrites(1));
        QCOMPARE(r.host.events.last(), QString("write ATCMODID 5"));
        QVERIFY(!r.host.polling);
        QVERIFY(!r.host.widgetsEnabled);
    }

    void noHostWritesNothing()
    {
        QWidget page;
        CommandEngine engine(&page, nullptr);
        QSignalSpy tx(&engine, &CommandEngine::txLit);
        const QDateTime before = engine.lastWriteTime();
        QTest::qWait(5);
        QVERIFY(!engine.writeData("ATCQ\r\n"));
        QCOMPARE(tx.count(), 0);
        QCOMPARE(engine.lastWriteTime(), before);
    }

    void errorInsideChainRereads()
    {
        Rig r;
        r.abortAsksReread = true;
        r.engine->queue(APPLY, 7, "ATCOFF1 0\r\n", 1);
        QVERIFY(r.waitWrites(1));
        r.answer("ATCMODID5");
        QCOMPARE(r.boxes.size(), 1);
        QTRY_COMPARE(r.host.writes.size(), 2);
        QCOMPARE(r.host.writes.last(), QString("ATCCTS1"));
    }

    // ---- a settings write whose echo is not what was written ---------------
    // Every step of a write mode is judged by its echo unless it carries a
    // result; a failed write of any kind is read again after its box.
    void echoOfAWrite_data()
    {
        QTest::addColumn<int>("seq");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("success");
        QTest::newRow("whole, same") << 21 << "ATCMODID 12" << 0 << "ATCMODID12" << true;
        QTest::newRow("whole, other") << 21 << "ATCMODID 12" << 0 << "ATCMODID16" << false;
        QTest::newRow("whole, as a number") << 21 << "ATCMODID 12" << 0 << "ATCMODID 012" << true;
        QTest::newRow("refused") << 21 << "ATCMODID 12" << 0 << "ATCMODIDFAIL" << false;
        QTest::newRow("error word") << 21 << "ATCMODID 12" << 0 << "ATCMODIDERROR" << false;
        QTest::newRow("six digits, same") << 16 << "ATCPPMMAX 0.123457" << 0 << "ATCPPMMAX0.12345678" << true;
        QTest::newRow("six digits, other") << 16 << "ATCPPMMAX 0.123457" << 0 << "ATCPPMMAX0.1234" << false;
        QTest::newRow("channel and suffix, same") << 8 << "ATCCH2LO -1.5" << 2 << "ATCCH2LO-1.50" << true;
        QTest::newRow("channel and suffix, other") << 8 << "ATCCH2LO -1.5" << 2 << "ATCCH2LO1.5" << false;
        QTest::newRow("text, same") << 30 << "ATCNAME ABC" << 0 << "ATCNAME ABC" << true;
        QTest::newRow("text, other") << 30 << "ATCNAME ABC" << 0 << "ATCNAMEABD" << false;
        QTest::newRow("text, shortened") << 30 << "ATCNAME ABC" << 0 << "ATCNAMEAB" << false;
        QTest::newRow("text, error word") << 30 << "ATCNAME ABC" << 0 << "ATCNAMEERROR" << false;
        QTest::newRow("text, NOK") << 30 << "ATCNAME ABC" << 0 << "ATCNAMENOK" << false;
        QTest::newRow("text, a name that begins with NOK") << 30 << "ATCNAME NOKIA" << 0 << "ATCNAMENOKIA" << true;
        // Numbers at the precision they were written with.
        QTest::newRow("two decimals, same") << 7 << "ATCOFF1 2.50" << 1 << "ATCOFF12.5" << true;
        QTest::newRow("two decimals, float noise") << 7 << "ATCOFF1 2.50" << 1 << "ATCOFF12.5000001" << true;
        QTest::newRow("two decimals, other") << 7 << "ATCOFF1 2.50" << 1 << "ATCOFF10.00" << false;
        QTest::newRow("two decimals, rounded by the device") << 7 << "ATCOFF1 2.55" << 1 << "ATCOFF12.5" << false;
        QTest::newRow("minus zero") << 7 << "ATCOFF1 0.00" << 1 << "ATCOFF1-0.00" << true;
        // A value just below zero rounds to "-0.00" at two decimals: the same
        // zero as the one written.
        QTest::newRow("minus zero once rounded") << 7 << "ATCOFF1 0.00" << 1 << "ATCOFF1-0.004" << true;
        // Only a zero loses its sign.
        QTest::newRow("minus, not zero") << 7 << "ATCOFF1 0.01" << 1 << "ATCOFF1-0.01" << false;
        // An exponent moves the decimals written: "1.5e-3" is 0.0015, four.
        QTest::newRow("exponent below, same") << 8 << "ATCCH2LO 1.5e-3" << 2 << "ATCCH2LO0.0015" << true;
        QTest::newRow("exponent below, float noise") << 8 << "ATCCH2LO 1.5e-3" << 2 << "ATCCH2LO0.00150000001"
                                                     << true;
        QTest::newRow("exponent below, other") << 8 << "ATCCH2LO 1.5e-3" << 2 << "ATCCH2LO0.004" << false;
        QTest::newRow("exponent below, rounded away") << 7 << "ATCOFF1 2.5e-3" << 1 << "ATCOFF10" << false;
        QTest::newRow("exponent below, field of a record") << 42 << "ATCCSP 1.5e-3" << 0
                                                           << "ATCCSP1234.567,0.004,23.40" << false;
        // "4.80253E+02" is 480.253: three decimals, above the box's two.
        QTest::newRow("exponent above, same at three") << 50 << "ATC2EHI 4.80253E+02" << 0 << "ATC2EHI480.2531"
                                                       << true;
        QTest::newRow("exponent above, other at three") << 50 << "ATC2EHI 4.80253E+02" << 0 << "ATC2EHI480.25"
                                                        << false;
        // "1.5e3" is 1500, no decimals.
        QTest::newRow("exponent above, whole") << 7 << "ATCOFF1 1.5e3" << 1 << "ATCOFF11500.4" << true;
        QTest::newRow("exponent above, whole, other") << 7 << "ATCOFF1 1.5e3" << 1 << "ATCOFF11501" << false;
        // Never coarser than the box that shows the value (two decimals here).
        QTest::newRow("shown, whole number written, same") << 50 << "ATC2EHI 80" << 0 << "ATC2EHI80.00" << true;
        QTest::newRow("shown, whole number written, other") << 50 << "ATC2EHI 80" << 0 << "ATC2EHI80.4" << false;
        QTest::newRow("shown, whole number written, below a cent") << 50 << "ATC2EHI 0" << 0 << "ATC2EHI0.004"
                                                                    << true;
        QTest::newRow("shown, finer written") << 50 << "ATC2EHI 80.125" << 0 << "ATC2EHI80.13" << false;
        QTest::newRow("shown, six digits, same") << 51 << "ATCRLYMAX 12345.7" << 0 << "ATCRLYMAX12345.70" << true;
        QTest::newRow("shown, six digits, other cents") << 51 << "ATCRLYMAX 12345.7" << 0 << "ATCRLYMAX12345.74"
                                                        << false;
        QTest::newRow("shown, six digits, a million") << 51 << "ATCRLYMAX 1e+06" << 0 << "ATCRLYMAX1000000" << true;
        QTest::newRow("shown, six digits, a million and some") << 51 << "ATCRLYMAX 1e+06" << 0
                                                               << "ATCRLYMAX1000000.4" << false;
        QTest::newRow("shown, six digits, small") << 51 << "ATCRLYMAX 0.123457" << 0 << "ATCRLYMAX0.1234571" << true;
        // Six significant digits never coarser than the decimals written.
        QTest::newRow("six digits, finer written, same") << 16 << "ATCPPMMAX 1500.125" << 0 << "ATCPPMMAX1500.125"
                                                         << true;
        QTest::newRow("six digits, finer written, float noise") << 16 << "ATCPPMMAX 1500.125" << 0
                                                                << "ATCPPMMAX1500.1250001" << true;
        QTest::newRow("six digits, finer written, rounded") << 16 << "ATCPPMMAX 1500.125" << 0
                                                            << "ATCPPMMAX1500.13" << false;
        // Fewer decimals written than six digits reach: the digits decide,
        // counted at the value written, never at the echo.
        QTest::newRow("six digits decide, same") << 16 << "ATCPPMMAX 150.25" << 0 << "ATCPPMMAX150.2504" << true;
        QTest::newRow("six digits decide, other in the third decimal") << 16 << "ATCPPMMAX 150.25" << 0
                                                                       << "ATCPPMMAX150.254" << false;
        QTest::newRow("six digits at the value written, same") << 16 << "ATCPPMMAX 1000" << 0
                                                               << "ATCPPMMAX999.996" << true;
        QTest::newRow("six digits at the value written, other") << 16 << "ATCPPMMAX 1000" << 0
                                                                << "ATCPPMMAX999.99" << false;
        QTest::newRow("shown, six digits, finer written, rounded") << 51 << "ATCRLYMAX 123456.789" << 0
                                                                   << "ATCRLYMAX123456.79" << false;
        QTest::newRow("shown, six digits, finer written, same") << 51 << "ATCRLYMAX 123456.789" << 0
                                                                << "ATCRLYMAX123456.789" << true;
        // A value of kind Any is compared as text; "ERR" is a refusal.
        QTest::newRow("any, same") << 40 << "ATCDATE 1700000000" << 0 << "ATCDATE1700000000" << true;
        QTest::newRow("any, ERR") << 40 << "ATCDATE 1700000000" << 0 << "ATCDATEERR" << false;
        // A record whose one field echoes the number written.
        QTest::newRow("field of a record, same") << 42 << "ATCCSP 0.85" << 0 << "ATCCSP12.5,0.850,25.1" << true;
        QTest::newRow("field of a record, other") << 42 << "ATCCSP 0.85" << 0 << "ATCCSP12.5,0.86,25.1" << false;
        // A result-carrying answer is the handler's to judge.
        QTest::newRow("result, not an echo") << 41 << "ATCZERO 0" << 0 << "ATCZERO0.37" << true;
        QTest::newRow("result, ERR refused") << 41 << "ATCZERO 0" << 0 << "ATCZEROERR" << false;
        QTest::newRow("result, NOK refused") << 41 << "ATCZERO 0" << 0 << "ATCZERONOK" << false;
        QTest::newRow("result, NOK after a blank") << 41 << "ATCZERO 0" << 0 << "ATCZERO NOK" << false;
    }
    void echoOfAWrite()
    {
        QFETCH(int, seq);
        QFETCH(QString, command);
        QFETCH(int, channel);
        QFETCH(QString, answer);
        QFETCH(bool, success);
        Rig r;
        auto done = [](const Answer&) { return Outcome::Done; };
        r.engine->setSteps(APPLY, {
            CommandEngine::valueStep(21, "ATCMODID", done).as(CommandEngine::Value::Whole),
            CommandEngine::valueStep(16, "ATCPPMMAX", done).echoSignificant(6),
            CommandEngine::channelStep(8, "ATCCH", "LO", done),
            CommandEngine::valueStep(30, "ATCNAME", done).as(CommandEngine::Value::Text),
            CommandEngine::channelStep(7, "ATCOFF", QString(), done),
            CommandEngine::valueStep(40, "ATCDATE", done).as(CommandEngine::Value::Any),
            CommandEngine::valueStep(41, "ATCZERO", done).as(CommandEngine::Value::Any).result(),
            CommandEngine::valueStep(42, "ATCCSP", done).record(3).echoedInField(1),
            CommandEngine::valueStep(50, "ATC2EHI", done).shownWith(2),
            CommandEngine::valueStep(51, "ATCRLYMAX", done).echoSignificant(6).shownWith(2),
        });
        r.engine->queue(APPLY, seq, command + "\r\n", channel);
        QVERIFY(r.waitWrites(1));
        r.answer(answer);
        QVERIFY(r.engine->isIdle());
        QCOMPARE(r.host.status, success ? CommandEngine::applySuccessText() : CommandEngine::applyErrorText());
        QCOMPARE(r.boxes, success ? QStringList() : QStringList{"error! apply calibration settings..."});
        QCOMPARE(r.writesDone, success ? 1 : 0);
        // A failed write is read again once the box is closed.
        QCOMPARE(waitFor([&] { return r.host.writes.size() > 1; }, success ? 150 : 2000), !success);
        if (!success)
            QCOMPARE(r.host.writes.at(1), QString("ATCCTS1"));
    }

    // ---- REFRESH (or a partial read) while a read's command waits for its
    // answer: the answer is awaited and the read then starts over whole; no
    // late answer is judged against the new read. A lost answer is given up
    // once it counts as lost, and the read starts by itself then ------------
    void refreshBehindARead_data()
    {
        QTest::addColumn<QString>("read");    // "refresh" or "readFrom"
        QTest::addColumn<QString>("answer");  // the late answer of ATCCTS2; empty: lost
        QTest::newRow("answer on its way, REFRESH") << "refresh" << "ATCCTS22";
        QTest::newRow("answer on its way, partial read") << "readFrom" << "ATCCTS22";
        QTest::newRow("answer on its way refused, REFRESH") << "refresh" << "ATCCTS2FAIL";
        QTest::newRow("answer lost, REFRESH") << "refresh" << "";
        QTest::newRow("answer lost, partial read") << "readFrom" << "";
    }
    void refreshBehindARead()
    {
        QFETCH(QString, read);
        QFETCH(QString, answer);
        ScopedWait lost(answerLostMs, 600);
        Rig r;
        r.engine->refresh();
        QVERIFY(r.waitWrites(1));
        r.answer("ATCCTS11");
        QVERIFY(r.waitWrites(2));   // ATCCTS2, its answer late or lost
        QCOMPARE(r.engine->mode(), int(REFRESH));
        QVERIFY(!r.host.polling);
        QVERIFY(!r.host.widgetsEnabled);
        if (read == "refresh")
            r.engine->refresh();
        else
            r.engine->readFrom(8);
        QVERIFY(r.host.events.contains("status " + CommandEngine::readFollowsText()));
        // Nothing goes out while the answer is on its way.
        pumpFor(150);
        QCOMPARE(r.host.writes.size(), 2);
        if (!answer.isEmpty())
            r.answer(answer);
        QVERIFY(r.waitWrites(3));
        if (answer.isEmpty())
            QVERIFY(givenUpOnceLost(r, 1, 2));
        // The whole read, from its first step; the late answer was no one's.
        QCOMPARE(r.host.writes.last(), QString("ATCCTS1"));
        const QHash<QString, QString> reply{{"ATCCTS1", "ATCCTS11"}, {"ATCCTS2", "ATCCTS22"},
                                            {"ATCCH1LO", "ATCCH1LO0.5"}, {"ATCCH2LO", "ATCCH2LO0.5"},
                                            {"ATCMODBR", "ATCMODBR9600"}};
        for (int n = 3; n <= 7; ++n) {
            QVERIFY2(waitFor([&] { return r.host.writes.size() >= n; }, 2000), qPrintable(r.host.writes.join(' ')));
            r.answer(reply.value(r.host.writes.at(n - 1)));
        }
        QVERIFY(waitFor([&] { return r.engine->isIdle() && !r.engine->isRefreshDue(); }, 2000));
        pumpFor(100);
        QCOMPARE(r.host.writes, (QStringList{"ATCCTS1", "ATCCTS2", "ATCCTS1", "ATCCTS2", "ATCCH1LO", "ATCCH2LO",
                                             "ATCMODBR"}));
        QCOMPARE(r.handled, (QStringList{"6:1:1", "6:1:1", "6:2:2", "8:1:0.5", "8:2:0.5", "18:0:9600"}));
        QCOMPARE(r.boxes, QStringList());
        QCOMPARE(r.readsDone, 1);
        QCOMPARE(r.host.status, CommandEngine::refreshSuccessText());
    }

    // ---- lamps and poll writes --------------------------------------------
    void lamps()
    {
        Rig r;
        QSignalSpy tx(r.engine, &CommandEngine::txLit);
        QSignalSpy rx(r.engine, &CommandEngine::rxLit);
        QVERIFY(r.engine->writeData("ATCQ\r\n"));
        QVERIFY(r.engine->lastWriteTime().isValid());
        QCOMPARE(tx.count(), 1);
        QCOMPARE(tx.first().first().toBool(), true);
        r.answer("whatever");
        QCOMPARE(rx.count(), 1);
        QTRY_COMPARE(tx.count(), 2);
        QCOMPARE(tx.last().first().toBool(), false);
        QTRY_COMPARE(rx.count(), 2);
        // The page's own commands leave TX dark.
        r.engine->queue(APPLY, 7, "ATCOFF1 0\r\n", 1);
        QVERIFY(r.waitWrites(2));
        QCOMPARE(tx.count(), 2);
    }

    void deletedDuringBoxIsSafe()
    {
        auto* page = new QWidget;
        FakeHost host;
        QPointer<CommandEngine> engine = new CommandEngine(page, &host);
        engine->setSteps(APPLY, {CommandEngine::valueStep(21, "ATCMODID", [](const Answer&) { return Outcome::Done; })});
        MessageBoxes::setResponder([&](QMessageBox*) {
            page->deleteLater();
            QTest::qWait(5);
            return QMessageBox::Ok;
        });
        host.writeResults = {false};
        engine->queue(APPLY, 21, "ATCMODID 5\r\n");
        QVERIFY(waitFor([&] { return engine.isNull(); }, 2000));
        pumpFor(3 * kRefreshLaterMs);   // no follow-up read from a dead engine
        MessageBoxes::setResponder(nullptr);
        QCOMPARE(host.writes.size(), 1);
    }

    // ---- give-backs: what an ended wizard owes its channel -----------------
    // The give-back goes out before anything else the ended wizard left
    // waiting: its next chain command, still in its delay, is never written.
    // An action of the page (a unit change) does not belong to the chain: it goes
    // out first, then the give-back.
    void giveBackTakesTheWaitingChainCommandsPlace_data()
    {
        QTest::addColumn<QString>("waiting");   // "chain" or "action"
        QTest::addColumn<QStringList>("written");
        QTest::newRow("chain command in its delay") << "chain" << QStringList{"ATCMODID 3"};
        QTest::newRow("action of the page in its delay") << "action" << QStringList{"ATCF", "ATCMODID 3"};
    }
    void giveBackTakesTheWaitingChainCommandsPlace()
    {
        QFETCH(QString, waiting);
        QFETCH(QStringList, written);
        Rig r;
        r.engine->setLineHandler(TEMPMODE, {"OK"}, [&r](const QString&) { r.engine->goIdle(); });
        {
            // Long enough for the wizard to end inside it.
            ScopedWait delay(commandDelay, 100);
            if (waiting == "chain")
                r.engine->queue(APPLY, 7, "ATCOFF1 0.00\r\n", 1);
            else
                r.engine->queueAction([&r] { r.engine->writeNow(TEMPMODE, 0, "ATCF\r\n"); });
        }
        QVERIFY(r.engine->isQueued());
        r.engine->oweGiveBack(giveBack(r, "ATCMODID 3"));
        const QHash<QString, QString> reply{{"ATCOFF1 0.00", "ATCOFF10.00"}, {"ATCF", "OK"},
                                            {"ATCMODID 3", "ATCMODID3"}};
        for (int n = 1; n <= written.size(); ++n) {
            QVERIFY2(waitFor([&] { return r.host.writes.size() >= n; }, 2000), qPrintable(r.host.writes.join(' ')));
            QCOMPARE(r.host.writes.at(n - 1), written.at(n - 1));
            r.answer(reply.value(r.host.writes.at(n - 1)));
        }
        QVERIFY(waitFor([&] { return r.engine->isIdle(); }, 2000));
        pumpFor(150);   // the chain command does not follow either
        QCOMPARE(r.host.writes, written);
        QVERIFY(r.boxes.isEmpty());
        QCOMPARE(r.host.status, CommandEngine::applySuccessText());
    }

    // An error ends the wizard, which then owes its channel a give-back: the
    // error's box first, then the give-back, then the read the box asked
    // for, which waits for the give-back's end by itself (no read was asked
    // for: the status bar never says one follows) and starts at once when
    // it ends, however soon or late its answer comes.
    void readAfterAnErrorsBoxWaitsForTheGiveBack_data()
    {
        QTest::addColumn<int>("answerAfterMs");   // the give-back's answer, after its write
        QTest::newRow("give-back answered at once") << 0;
        QTest::newRow("give-back answered late") << 150;
    }
    void readAfterAnErrorsBoxWaitsForTheGiveBack()
    {
        QFETCH(int, answerAfterMs);
        Rig r;
        const CommandEngine::GiveBack back = giveBack(r, "ATCMODID 3");
        CommandEngine::Hooks hooks;
        hooks.readDone = [&r] { ++r.readsDone; };
        hooks.aborted = [&r, back](int) {
            ++r.aborts;
            r.engine->oweGiveBack(back);
            return true;
        };
        r.engine->setHooks(hooks);
        r.engine->queue(APPLY, 7, "ATCOFF1 0.50\r\n", 1);
        QVERIFY(r.waitWrites(1));
        r.answer("ATCOFF1FAIL");
        QCOMPARE(r.boxes.size(), 1);
        QVERIFY(r.boxes.first().contains(back.notice));
        QVERIFY(r.waitWrites(2));
        QCOMPARE(r.host.writes.at(1), QString("ATCMODID 3"));
        pumpFor(answerAfterMs);
        QCOMPARE(r.host.writes.size(), 2);
        r.answer("ATCMODID3");
        // The read is due from the give-back's end on: never idle between.
        QVERIFY(!r.engine->isIdle());
        CHECKED(answerFullRead(r, 3));
        QCOMPARE(r.readsDone, 1);
        QCOMPARE(r.boxes.size(), 1);
        QVERIFY(!r.host.events.contains("status " + CommandEngine::readFollowsText()));
        const int givenBack = int(r.host.events.indexOf("status " + CommandEngine::givenBackText()));
        const int readStart = int(r.host.events.indexOf("status " + CommandEngine::refreshStartText()));
        QVERIFY2(givenBack >= 0 && givenBack < readStart, qPrintable(r.host.events.join(" | ")));
    }

    // A write that ends with a read to follow (Outcome::Refresh) and a
    // give-back owed before that read starts: the give-back goes first, then
    // the one read; nothing waits for ever behind the ended write.
    void giveBackOwedBeforeAWritesReread()
    {
        Rig r;
        const CommandEngine::GiveBack back = giveBack(r, "ATCMODID 3");
        r.applyOutcome = Outcome::Refresh;
        r.engine->queue(APPLY, 7, "ATCOFF1 0.50\r\n", 1);
        QVERIFY(r.waitWrites(1));
        r.answer("ATCOFF10.50");
        r.engine->oweGiveBack(back);
        QVERIFY(r.waitWrites(2));
        QCOMPARE(r.host.writes.at(1), QString("ATCMODID 3"));
        r.answer("ATCMODID3");
        CHECKED(answerFullRead(r, 3));
        pumpFor(100);
        QCOMPARE(r.readsDone, 1);
        QCOMPARE(r.host.writes.count("ATCCTS1"), 1);
        QVERIFY(r.engine->isIdle());
        QCOMPARE(r.boxes, QStringList());
    }

    // A give-back whose answer never comes: once it counts as lost, its box
    // says what the device may still hold, and the read asked for follows
    // the box. The read is asked for after the answer counts as lost, or
    // before, and then starts by itself once it does.
    void lostGiveBackOpensItsBox_data()
    {
        QTest::addColumn<bool>("askedEarly");
        QTest::newRow("read asked once the answer counts as lost") << false;
        QTest::newRow("read asked while the answer is on its way") << true;
    }
    void lostGiveBackOpensItsBox()
    {
        QFETCH(bool, askedEarly);
        // Well beyond the span below in which nothing may go out.
        ScopedWait lost(answerLostMs, 600);
        Rig r;
        const CommandEngine::GiveBack back = giveBack(r, "ATCMODID 3");
        r.engine->oweGiveBack(back);
        QVERIFY(r.waitWrites(1));
        QCOMPARE(r.host.writes.first(), QString("ATCMODID 3"));
        if (askedEarly) {
            r.engine->refresh();
            pumpFor(100);
            QCOMPARE(r.host.writes.size(), 1);
        } else {
            pumpFor(answerLostMs + 200);
            QCOMPARE(r.host.writes.size(), 1);
            r.engine->refresh();
        }
        QVERIFY2(waitFor([&] { return r.host.writes.size() >= 2; }, 3000), qPrintable(r.host.events.join(" | ")));
        QVERIFY(givenUpOnceLost(r, 0, 1));
        QCOMPARE(r.boxes.size(), 1);
        QVERIFY2(r.boxes.first().contains(back.failedBox), qPrintable(r.boxes.first()));
        // The read starts once the box is closed.
        QVERIFY(!r.atBox.first().contains("write ATCCTS1"));
        CHECKED(answerFullRead(r, 2));
        QCOMPARE(r.readsDone, 1);
    }

    // A read asked for while a write waits for its delay, or once it has
    // gone out: when the write's answer never comes, the read starts by
    // itself once the answer counts as lost, without being asked again.
    void readPutOffStartsOnceTheAnswerIsLost_data()
    {
        QTest::addColumn<QString>("read");     // "refresh" or "readFrom"
        QTest::addColumn<bool>("inTheDelay");  // asked while the write waited for its delay
        QTest::addColumn<QString>("firstRead");
        QTest::newRow("refresh in the delay") << "refresh" << true << "ATCCTS1";
        QTest::newRow("partial read in the delay") << "readFrom" << true << "ATCCH1LO";
        QTest::newRow("refresh after the write") << "refresh" << false << "ATCCTS1";
        QTest::newRow("partial read after the write") << "readFrom" << false << "ATCCH1LO";
    }
    void readPutOffStartsOnceTheAnswerIsLost()
    {
        QFETCH(QString, read);
        QFETCH(bool, inTheDelay);
        QFETCH(QString, firstRead);
        ScopedWait lost(answerLostMs, 300);
        Rig r;
        auto askRead = [&r, &read] {
            if (read == "refresh")
                r.engine->refresh();
            else
                r.engine->readFrom(8);
        };
        {
            ScopedWait delay(commandDelay, 100);
            r.engine->queue(APPLY, 7, "ATCOFF1 0.50\r\n", 1);
        }
        if (inTheDelay)
            askRead();
        QVERIFY(r.waitWrites(1));
        if (!inTheDelay)
            askRead();
        QVERIFY2(waitFor([&] { return r.host.writes.size() >= 2; }, 3000), qPrintable(r.host.events.join(" | ")));
        QVERIFY(givenUpOnceLost(r, 0, 1));
        QCOMPARE(r.host.writes.at(1), firstRead);
        QVERIFY(r.boxes.isEmpty());
    }

    // A write's answer that ends it with a re-read (Outcome::Refresh): a
    // command the page queues before that read starts goes out and is
    // answered first; the read follows it, once.
    void writeQueuedBeforeTheRereadGoesFirst_data()
    {
        QTest::addColumn<QString>("queued");   // "write" or "action"
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answer");
        QTest::newRow("a write") << "write" << "ATCMODID 5" << "ATCMODID5";
        QTest::newRow("an action of the page") << "action" << "ATCF" << "OK";
    }
    void writeQueuedBeforeTheRereadGoesFirst()
    {
        QFETCH(QString, queued);
        QFETCH(QString, command);
        QFETCH(QString, answer);
        Rig r;
        r.applyOutcome = Outcome::Refresh;
        r.engine->setLineHandler(TEMPMODE, {"OK"}, [&r](const QString&) { r.engine->goIdle(); });
        r.engine->queue(APPLY, 7, "ATCOFF1 0.50\r\n", 1);
        QVERIFY(r.waitWrites(1));
        r.answer("ATCOFF10.50");
        QVERIFY(r.engine->isRefreshDue());
        {
            // Beyond the moment the re-read is due.
            ScopedWait delay(commandDelay, 150);
            if (queued == "write")
                QVERIFY(r.engine->queue(APPLY, 21, command + "\r\n"));
            else
                QVERIFY(r.engine->queueAction([&r, command] { r.engine->writeNow(TEMPMODE, 0, command + "\r\n"); }));
        }
        QVERIFY2(waitFor([&] { return r.host.writes.size() >= 2; }, 2000), qPrintable(r.host.events.join(" | ")));
        QCOMPARE(r.host.writes.at(1), command);
        pumpFor(60);
        QCOMPARE(r.host.writes.size(), 2);
        r.answer(answer);
        CHECKED(answerFullRead(r, 3));
        QCOMPARE(r.readsDone, 1);
        QVERIFY(r.boxes.isEmpty());
    }

private:
    // A give-back of channel 1 that writes one command, answered by its
    // APPLY step.
    static CommandEngine::GiveBack giveBack(Rig& r, const QString& command)
    {
        CommandEngine::GiveBack back;
        back.notice = QStringLiteral("Channel 1 is given back what it had.");
        back.failedBox = QStringLiteral("Channel 1 was not given back what it had.");
        CommandEngine* engine = r.engine;
        back.start = [engine, command] { engine->queue(APPLY, 21, command + QStringLiteral("\r\n")); };
        return back;
    }

    // Answers the full read whose first command is write number first, as
    // the fake device would, until the engine is idle; no second read.
    static void answerFullRead(Rig& r, int first)
    {
        const QStringList read{"ATCCTS1", "ATCCTS2", "ATCCH1LO", "ATCCH2LO", "ATCMODBR"};
        const QHash<QString, QString> reply{{"ATCCTS1", "ATCCTS11"}, {"ATCCTS2", "ATCCTS22"},
                                            {"ATCCH1LO", "ATCCH1LO0.5"}, {"ATCCH2LO", "ATCCH2LO0.5"},
                                            {"ATCMODBR", "ATCMODBR9600"}};
        for (int n = first; n < first + int(read.size()); ++n) {
            QVERIFY2(waitFor([&] { return r.host.writes.size() >= n; }, 2000), qPrintable(r.host.writes.join(' ')));
            QCOMPARE(r.host.writes.at(n - 1), read.at(n - first));
            r.answer(reply.value(r.host.writes.at(n - 1)));
        }
        QVERIFY2(waitFor([&] { return r.engine->isIdle() && !r.engine->isRefreshDue(); }, 2000),
                 qPrintable(r.host.writes.join(' ')));
        pumpFor(80);
        QCOMPARE(r.host.writes.size(), first + int(read.size()) - 1);
    }
};

QTEST_MAIN(tst_CommandEngine)
#include "tst_commandengine.moc"
