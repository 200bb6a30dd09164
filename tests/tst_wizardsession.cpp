// The wizard session shared by the calibrator pages: the checks before a
// wizard opens, the lock of its navigation while one of its commands is in
// flight, the note that it has written to the device (an error then asks for
// a full read), and its end.
#include "calibrators/common/commandengine.h"
#include "calibrators/common/wizardsession.h"
#include "fakehost.h"
#include "core/globals.h"
#include "calib/messageboxes.h"
#include "waitfor.h"

#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QWidget>

using Outcome = CommandEngine::Outcome;
using Answer = CommandEngine::Answer;

// Each test builds its own Rig. Message boxes go through the responder installed in init, which
// logs each box as "title|text" in m_boxes. It answers with the next entry of m_answers, or Ok
// once that list is empty.
class TestWizardSession : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void confirm_data();
    void confirm();
    void navigationLockedWhileCommandInFlight();
    void errorAfterWriteAsksForRead_data();
    void errorAfterWriteAsksForRead();
    void closeEndsWizardAndItsSignals();
    void pageDestroyedWithWizardOpen();

private:
    // The page owns the engine and the session through their constructors' first argument.
    // pageDestroyedWithWizardOpen relies on deleting a Rig taking an open wizard with it.
    struct Rig {
        QWidget page;
        FakeHost host;
        CommandEngine* engine;
        WizardSession* session;
        Rig()
            : engine(new CommandEngine(&page, &host))
            , session(new WizardSession(&page, engine))
        {
            // APPLY gets a single channel step whose answer handler returns Done. Every queue call
            // in these tests passes the same 7, so each queued command runs this step.
            engine->setSteps(APPLY, {CommandEngine::channelStep(7, QStringLiteral("ATCOFF"), QString(),
                                                                [](const Answer&) { return Outcome::Done; })});
            CommandEngine::Hooks hooks;
            // When a command aborts, the session is closed in every mode. The hook reports a
            // change only for APPLY after the session has written, and the engine uses that answer
            // to decide what follows the error.
            hooks.aborted = [this](int mode) {
                const bool changed = mode == APPLY && session->hasWritten();
                session->close();
                return changed;
            };
            engine->setHooks(hooks);
        }
    };

    // One "title|text" entry per box shown, in the order they appeared.
    QStringList m_boxes;
    // Answers are consumed front first; takeFirst in the responder removes each one as it is used.
    QList<QMessageBox::StandardButton> m_answers;
};

void TestWizardSession::init()
{
    // channelCount and commandDelay are globals shared with the engine, so each test sets them
    // afresh before building its Rig.
    channelCount = 4;
    commandDelay = 5;
    m_boxes.clear();
    m_answers.clear();
    // Boxes never open on screen: the responder records them and returns a button at once, so no
    // test blocks on a dialog.
    MessageBoxes::setResponder([this](QMessageBox* box) {
        m_boxes << box->windowTitle() + QLatin1Char('|') + box->text();
        return m_answers.isEmpty() ? QMessageBox::Ok : m_answers.takeFirst();
    });
}

void TestWizardSession::cleanup()
{
    // The responder captures this, so it is removed before the next test builds a new one.
    MessageBoxes::setResponder(nullptr);
}

void TestWizardSession::confirm_data()
{
    QTest::addColumn<bool>("typeSet");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("boxes");
    // The expected question joins title and text with '|'. confirm fills the channel number 3 into
    // %1.
    const QString question = "Calibration|Do you want to calibrate the \"Channel 3\" ?";
    QTest::newRow("yes") << true << int(QMessageBox::Yes) << false << true << QStringList {question};
    QTest::newRow("no") << true << int(QMessageBox::No) << false << false << QStringList {question};
    // Without a sensor type, only the error box is shown: no question is asked and confirm returns
    // false even though the answer would be Yes.
    QTest::newRow("no type") << false << int(QMessageBox::Yes) << false << false
                             << QStringList {"ERROR|Please specify the sensor type."};
    // A command started while the question was open.
    QTest::newRow("busy") << true << int(QMessageBox::Yes) << true << false << QStringList {question};
}

void TestWizardSession::confirm()
{
    QFETCH(bool, typeSet);
    QFETCH(int, answer);
    QFETCH(bool, busy);
    QFETCH(bool, result);
    QFETCH(QStringList, boxes);
    Rig rig;
    // Replaces init's responder for this test. In the busy row it queues an APPLY command while
    // the question is still open. The engine is therefore no longer idle when the answer comes,
    // and confirm returns false despite the Yes.
    MessageBoxes::setResponder([&](QMessageBox* box) {
        m_boxes << box->windowTitle() + QLatin1Char('|') + box->text();
        if (busy)
            rig.engine->queue(APPLY, 7, QStringLiteral("ATCOFF1\r\n"), 1);
        return QMessageBox::StandardButton(answer);
    });
    QCOMPARE(rig.session->confirm(3, typeSet, QStringLiteral("Calibration"),
                                  QStringLiteral("Do you want to calibrate the \"Channel %1\" ?")),
             result);
    QCOMPARE(m_boxes, boxes);
    // confirm only checks and asks; in every row it leaves no wizard open.
    QVERIFY(!rig.session->isOpen());
}

void TestWizardSession::navigationLockedWhileCommandInFlight()
{
    Rig rig;
    // open returns the wizard and records the channel. pageTitle then builds "model CHANNEL n
    // suffix" from that channel.
    CalibWizard* wizard = rig.session->open(2);
    QCOMPARE(rig.session->channel(), 2);
    QCOMPARE(wizard->wizardStyle(), QWizard::MacStyle);
    QVERIFY(wizard->isModal());
    QCOMPARE(rig.session->pageTitle("VE400V2-AZ", "SCALER"), QStringLiteral("VE400V2-AZ CHANNEL 2 SCALER"));
    QVERIFY(!wizard->isNavigationLocked());
    QVERIFY(!rig.session->hasWritten());

    // Queueing alone locks navigation and marks the session as written, before the host has seen
    // any write.
    rig.engine->queue(APPLY, 7, QStringLiteral("ATCOFF2 0.00\r\n"), 2);
    QVERIFY(wizard->isNavigationLocked());
    QVERIFY(rig.session->hasWritten());
    // The host receives the command without its trailing "\r\n".
    QTRY_COMPARE(rig.host.writes, QStringList {"ATCOFF2 0.00"});
    QVERIFY(wizard->isNavigationLocked());
    // The matching answer is channel 2 followed by the value. It ends the command, so the engine
    // goes idle and navigation unlocks.
    rig.engine->readData(QStringLiteral("ATCOFF20.00"));
    QVERIFY(rig.engine->isIdle());
    QVERIFY(!wizard->isNavigationLocked());
    // Still written: the device holds what the wizard sent.
    QVERIFY(rig.session->hasWritten());

    // A wizard opened while a command runs starts locked.
    rig.engine->queue(APPLY, 7, QStringLiteral("ATCOFF2 0.00\r\n"), 2);
    // A second open while a command is queued returns a wizard that is already locked.
    QVERIFY(rig.session->open(2)->isNavigationLocked());
}

void TestWizardSession::errorAfterWriteAsksForRead_data()
{
    QTest::addColumn<bool>("wizard");
    QTest::newRow("wizard") << true;
    QTest::newRow("plain write") << false;
}

void TestWizardSession::errorAfterWriteAsksForRead()
{
    QFETCH(bool, wizard);
    Rig rig;
    // In the "plain write" row no wizard exists, and w stays null throughout.
    QPointer<CalibWizard> w = wizard ? rig.session->open(1) : nullptr;
    rig.engine->queue(APPLY, 7, QStringLiteral("ATCOFF1 0.00\r\n"), 1);
    // Wait until the host has the write, so the following answer is taken as its reply.
    QTRY_COMPARE(rig.host.writes.size(), 1);
    // An answer for another channel ends the write in its error step.
    rig.engine->readData(QStringLiteral("ATCOFF20.00"));
    QTRY_COMPARE(m_boxes, QStringList {"ERROR|error! apply calibration settings..."});
    QVERIFY(!rig.session->isOpen());
    // The wizard may only disappear once the event loop runs, hence QTRY rather than a plain
    // check.
    QTRY_VERIFY(w.isNull());
    // A failed write is followed by a full read, wizard or not.
    QVERIFY(waitFor([&] { return rig.host.events.contains("status get the device's information..."); }));
}

void TestWizardSession::closeEndsWizardAndItsSignals()
{
    Rig rig;
    CalibWizard* wizard = rig.session->open(1);
    int closes = 0;
    // Counts the wizard's close signal through a connection the test makes itself, not one the
    // session made.
    connect(wizard, &CalibWizard::close, &rig.page, [&closes] { ++closes; });
    wizard->show();
    QPointer<CalibWizard> gone(wizard);
    rig.session->close();
    QVERIFY(!rig.session->isOpen());
    QCOMPARE(rig.session->channel(), 0);
    // Closing the session hides a wizard that was shown.
    QVERIFY(!wizard->isVisible());
    // After session->close this emit reaches no slot, not even the test's own connection; closes
    // staying 0 proves it.
    emit wizard->close();
    QCOMPARE(closes, 0);
    QTRY_VERIFY(gone.isNull());
    // A second close on an already closed session must be accepted.
    rig.session->close();
}

void TestWizardSession::pageDestroyedWithWizardOpen()
{
    // Built on the heap so the page can be destroyed while the wizard is still shown.
    auto* rig = new Rig;
    QPointer<CalibWizard> wizard = rig->session->open(1);
    wizard->show();
    delete rig;
    // A plain QVERIFY: the wizard must already be gone when delete returns, with no event loop
    // pass.
    QVERIFY(wizard.isNull());
}

QTEST_MAIN(TestWizardSession)
#include "tst_wizardsession.moc"
