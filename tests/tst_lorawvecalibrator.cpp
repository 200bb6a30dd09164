// The ZO320-WVE page against the simulated unit: the ZQ10 page's values and
// the LoRaWAN identifiers, with the application key kept out of sight and
// out of the log.
#include "checked.h"
#include "core/accesspassword.h"
#include "quickpassword.h"
#include "calibrators/common/loraidentifiers.h"
#include "calibrators/zq/lorawvecalibrator.h"
#include "logcapture.h"
#include "pagerig.h"
#include "sim_zq10.h"
#include "calib/valuestyle.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// The page with its poll left out of the commands compared.
struct Rig : PageRig<LoraWveCalibrator> {
    // Takes the setup to run on the simulated device before the page starts; every test here
    // passes loadWve.
    explicit Rig(const std::function<void(SimDevice&)>& prepare)
        : PageRig(prepare)
    {
        // With ATCD filtered out, comparisons such as kRead plus ATCC hold however many polls ran
        // during a read.
        pollCommands << QStringLiteral("ATCD");
    }
};

namespace {

void loadWve(SimDevice& d)
{
    // Every test loads this same simulated unit, so kKey, kAppEui and kDevEui below match what the
    // device answers.
    SimWve::load(d, 21);
}

const QString kKey = QString::fromLatin1(SimWve::appKey);
const QString kAppEui = QString::fromLatin1(SimWve::appEui);
const QString kDevEui = QString::fromLatin1(SimWve::devEui);
// The order in which a full read asks. identifierAnswers shows that a read stops at the first
// refused answer, so a refusal at ATCAPPEUI means ATCAPPKEY is never sent.
const QStringList kRead{"ATCOFF1", "ATCOFF2", "ATCDEVEUI", "ATCAPPEUI", "ATCAPPKEY"};
// Stored as the quick password in initTestCase, then used by keyNeverShown to unlock the log
// capture.
const QString kPassword = QStringLiteral("Lab-2024!");

// A piece of the key that a text must never hold.
bool holdsKeyPiece(const QString& text)
{
    // Every absence check below goes through this one helper, so the log, status, boxes and
    // displays are all judged by the same rule.
    return LogCapture::holdsPieceOf(text, kKey);
}

// What the page shows outside the key's own field, as "name: text": every
// tool tip and the text the measurement panel last put on each number display.
QString shownOutsideKeyField(QWidget* page)
{
    QStringList out;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        QStringList texts{w->toolTip()};
        // A QLCDNumber holds only a number, so the text it was given is read back from the
        // zqShownText property instead.
        if (qobject_cast<QLCDNumber*>(w))
            texts << w->property("zqShownText").toString();
        for (const QString& t : qAsConst(texts)) {
            if (!t.isEmpty())
                out << w->objectName() + QStringLiteral(": ") + t;
        }
    }
    // Joined with line breaks so that the same string can serve as QVERIFY2's failure message.
    return out.join('\n');
}

} // namespace

class TestLoraWveCalibrator : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fullReadShowsIdentifiers();
    void keyMaskedUntilRevealed();
    void identifierAnswers_data();
    void identifierAnswers();
    void refusedIdentifiersLeaveNothing();
    void keyNeverShown_data();
    void keyNeverShown();
    void offsetWriteEndsAtItsStep();
    void loraPanelWritesNothing();

private:
    // Holds settings.ini for the password store. It lives as long as the test object, which keeps
    // the store path set in initTestCase valid for every test.
    QTemporaryDir m_dir;
};

void TestLoraWveCalibrator::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Pointing the store into the temporary directory keeps the tests away from any other settings
    // file.
    AccessPassword::setStorePath(m_dir.filePath(QStringLiteral("settings.ini")));
    QVERIFY(storeQuickPassword(kPassword));
    // A short command delay keeps each read and write quick; the window's menu offers only 50 to
    // 500.
    commandDelay = 2;
}

void TestLoraWveCalibrator::fullReadShowsIdentifiers()
{
    Rig r(loadWve);
    QVERIFY(r.waitIdle());
    // ATCC closes a full read and comes after the five commands of kRead.
    QCOMPARE(r.commandsSince(0), kRead + QStringList{"ATCC"});
    QVERIFY(r.boxes.isEmpty());
    QVERIFY(r.statusHistory.contains(CommandEngine::refreshSuccessText()));
    QCOMPARE(r.w<QLabel>("label_model")->text(), SimWve::versionText(21));
    QCOMPARE(r.w<QLabel>("label_lora_deveui")->text(), kDevEui);
    QCOMPARE(r.w<QLineEdit>("lineEdit_lora_appeui")->text(), kAppEui);
    QCOMPARE(r.page->identifiers()->appKey(), kKey);
    QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->value(), 0.5);
    // The device style marks a value as the one last read from the device, not one edited on the
    // page.
    QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch2")->styleSheet(), ValueStyle::deviceStyle());
    QCOMPARE(r.w<QLabel>("label_unit_ch1")->text(), QString("°C"));
    QCOMPARE(r.page->channelValue(2), 0.0);
}

void TestLoraWveCalibrator::keyMaskedUntilRevealed()
{
    Rig r(loadWve);
    QVERIFY(r.waitIdle());
    auto* key = r.w<QLineEdit>("lineEdit_lora_appkey");
    QCOMPARE(key->echoMode(), QLineEdit::Password);
    QVERIFY(key->isReadOnly());
    QVERIFY(!holdsKeyPiece(key->displayText()));
    QVERIFY(!holdsKeyPiece(key->toolTip()));
    auto* reveal = r.w<QToolButton>("toolButton_lora_appkey_reveal");
    reveal->click();
    // Only the reveal button brings the key's characters into the field's display text.
    QCOMPARE(key->displayText(), kKey);
    // A new read does not make it editable.
    r.w<QAbstractButton>("pushButton_refresh")->click();
    // A second ATCC marks the end of the read started by the click.
    QVERIFY(waitFor([&] { return r.device.count("ATCC") == 2; }));
    QVERIFY(r.waitIdle());
    QVERIFY(key->isReadOnly());
    reveal->click();
    // A second click hides the key again, so the button toggles.
    QCOMPARE(key->echoMode(), QLineEdit::Password);
}

// One answer of the identifier chain replaced: how the read ends and what
// the page asked for after it.
void TestLoraWveCalibrator::identifierAnswers_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("lastCommand");
    QTest::addColumn<QString>("devEui");
    // Each row changes one answer. The device EUI is accepted empty or as "12", so no length rule
    // applies to it. The application EUI fails at 15 and 17 characters, and the key fails at 31
    // and 33.
    QTest::newRow("empty device EUI") << "ATCDEVEUI" << "ATCDEVEUI" << true << "ATCC" << "";
    QTest::newRow("short device EUI") << "ATCDEVEUI" << "ATCDEVEUI 12" << true << "ATCC" << "12";
    QTest::newRow("application EUI 15") << "ATCAPPEUI" << "ATCAPPEUI " + kAppEui.left(15) << false << "ATCAPPEUI" << kDevEui;
    QTest::newRow("application EUI 17") << "ATCAPPEUI" << "ATCAPPEUI " + kAppEui + "0" << false << "ATCAPPEUI" << kDevEui;
    QTest::newRow("key 31") << "ATCAPPKEY" << "ATCAPPKEY " + kKey.left(31) << false << "ATCAPPKEY" << kDevEui;
    QTest::newRow("key 33") << "ATCAPPKEY" << "ATCAPPKEY " + kKey + "0" << false << "ATCAPPKEY" << kDevEui;
    QTest::newRow("device EUI for application EUI") << "ATCAPPEUI" << "ATCDEVEUI 1234" << false << "ATCAPPEUI" << kDevEui;
    // An ATCD line that arrives before the awaited answer is skipped, and the read still succeeds.
    QTest::newRow("late measurement for device EUI")
        << "ATCDEVEUI" << "ATCD 25.31,48.20\nATCDEVEUI " + kDevEui << true << "ATCC" << kDevEui;
    QTest::newRow("application key refused") << "ATCAPPKEY" << "ATCAPPKEY FAIL" << false << "ATCAPPKEY" << kDevEui;
}

void TestLoraWveCalibrator::identifierAnswers()
{
    QFETCH(QString, command);
    QFETCH(QString, answer);
    QFETCH(bool, success);
    QFETCH(QString, lastCommand);
    QFETCH(QString, devEui);
    Rig r(loadWve);
    // The simulated device answers the given command with the given answer instead of its own
    // reply.
    r.device.injectFault(command, SimDevice::Fault::Replace, 0, answer);
    QVERIFY(r.waitIdle());
    // This is where the read stopped: ATCC on success, otherwise the command whose answer was
    // refused.
    QCOMPARE(lastOf(r.commandsSince(1)), lastCommand);
    QCOMPARE(r.boxesAfter(success ? 0 : 1), success ? QStringList{} : QStringList{"error! refresh calibration settings..."});
    QVERIFY(r.statusHistory.contains(success ? CommandEngine::refreshSuccessText()
                                             : CommandEngine::refreshErrorText()));
    // A refusal after the device EUI step leaves the device EUI shown.
    QCOMPARE(r.w<QLabel>("label_lora_deveui")->text(), devEui);
}

void TestLoraWveCalibrator::refusedIdentifiersLeaveNothing()
{
    Rig r(loadWve);
    QVERIFY(r.waitIdle());
    // The refusal comes at the application EUI: "FFFF" passes as a device EUI, but "0123" is too
    // short, so the key setting is never read.
    r.device.setSetting("ATCDEVEUI", "FFFF");
    r.device.setSetting("ATCAPPEUI", "0123");
    r.device.setSetting("ATCAPPKEY", "00000000000000000000000000000000");
    r.w<QAbstractButton>("pushButton_refresh")->click();
    QVERIFY(waitFor([&] { return !r.boxes.isEmpty(); }));
    QVERIFY(r.waitIdle());
    // Read before the refused one: shown; the refused one and those after it
    // show nothing, and nothing of the read before.
    QCOMPARE(r.w<QLabel>("label_lora_deveui")->text(), QString("FFFF"));
    // The field is cleared rather than left showing the first read's application EUI.
    QCOMPARE(r.w<QLineEdit>("lineEdit_lora_appeui")->text(), QString());
    // The key from the first read is dropped as well.
    QCOMPARE(r.page->identifiers()->appKey(), QString());
    // The only ATCAPPKEY is the first read's, so the second read never got as far as the key.
    QCOMPARE(r.device.count("ATCAPPKEY"), 1);
}

// However the key's answer arrives, neither the log, the status, a box, a
// display nor a tool tip holds any piece of it.
void TestLoraWveCalibrator::keyNeverShown_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("whole") << "whole";
    QTest::newRow("value torn") << "value torn";
    QTest::newRow("name torn") << "name torn";
    QTest::newRow("wrong length") << "wrong length";
    QTest::newRow("at the wrong step") << "wrong step";
    QTest::newRow("while a command waits") << "early";
    QTest::newRow("inside a measurement") << "poll";
}

void TestLoraWveCalibrator::keyNeverShown()
{
    QFETCH(QString, how);
    Rig r(loadWve);
    QVERIFY(r.waitIdle());
    QVERIFY(LogCapture::unlock(kPassword));
    // The log is cleared after the first read, so the log checked below holds only the refresh
    // started by the click.
    LogCapture::clear();
    const QString line = "ATCAPPKEY " + kKey;
    if (how == "value torn") {
        r.device.injectFault("ATCAPPKEY", SimDevice::Fault::Torn, 20);
    } else if (how == "name torn") {
        // The simulated answer is suppressed. The handler then sends the line itself in two
        // pieces, with the break falling inside the name "ATCAPPKEY".
        r.device.injectFault("ATCAPPKEY", SimDevice::Fault::NoAnswer);
        QObject::connect(&r.device, &SimDevice::commandReceived, &r.device, [&](const QString& c) {
            if (c != QLatin1String("ATCAPPKEY"))
                return;
            r.device.sendRaw("ATCAP");
            QTimer::singleShot(20, &r.device, [&] { r.device.sendRaw("PKEY " + kKey.toLatin1() + "\r\n"); });
        });
    } else if (how == "wrong length") {
        r.device.injectFault("ATCAPPKEY", SimDevice::Fault::Replace, 0, line + "AB");
    } else if (how == "wrong step") {
        // The key line answers ATCAPPEUI, one step before the key is asked for.
        r.device.injectFault("ATCAPPEUI", SimDevice::Fault::Replace, 0, line);
    } else if (how == "early") {
        // The key line follows the device EUI answer, so it arrives while ATCAPPEUI still waits.
        r.device.injectFault("ATCDEVEUI", SimDevice::Fault::Replace, 0, "ATCDEVEUI " + kDevEui + "\n" + line);
    } else if (how == "poll") {
        // A line end lost: every poll's answer runs into the key's line.
        r.device.setSetting("POLL", "21.5,40.2ATCAPPKEY" + kKey);
    }
    r.w<QAbstractButton>("pushButton_refresh")->click();
    // The second ATCDEVEUI shows that the refresh reached the identifiers.
    QVERIFY(waitFor([&] { return r.device.count("ATCDEVEUI") == 2; }));
    QVERIFY(r.waitIdle());
    // The second such line read: the first was handled whole.
    if (how == "poll")
        QVERIFY(waitFor([] { return LogCapture::text().count("21.5,40.2ATCAPPKEY") >= 2; }));
    const QString shown = shownOutsideKeyField(r.page);
    QVERIFY2(!holdsKeyPiece(shown), qPrintable(shown));
    // Nothing else of such a line is shown either.
    if (how == "poll")
        QVERIFY(r.w<QLCDNumber>("lcdNumber_ch1")->value() != 21.5);
    const QString log = LogCapture::text();
    // The key's command name reaches the log, so the absence checks below concern a line that was
    // actually logged.
    QVERIFY(log.contains("ATCAPP"));
    QVERIFY2(!holdsKeyPiece(log), qPrintable(log));
    QVERIFY(!holdsKeyPiece(r.statusHistory.join('\n')));
    QVERIFY(!holdsKeyPiece(r.boxes.join('\n')));
    // A line that comes while the next command waits is dropped.
    if (how == "whole" || how == "value torn" || how == "name torn" || how == "early" || how == "poll") {
        // In these cases the read completes without a box. The parsingTemp TEMPMODE log line shows
        // the page went on to parse the temperature mode.
        QVERIFY(r.boxes.isEmpty());
        QVERIFY(log.contains("Zq10Calibrator::parsingTemp() TEMPMODE :"));
    } else {
        // A key of the wrong length, or one given at the wrong step, is refused and ends the read
        // with the refresh error box.
        QCOMPARE(r.boxesAfter(1), QStringList{"error! refresh calibration settings..."});
    }
}

void TestLoraWveCalibrator::offsetWriteEndsAtItsStep()
{
    Rig r(loadWve);
    QVERIFY(r.waitIdle());
    auto* box = r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch2");
    box->setValue(2.5);
    const int before = r.device.commands().size();
    // The apply is started by the button's pressed signal, so no click is needed.
    emit r.w<QToolButton>("toolButton_offset_apply_ch2")->pressed();
    // The LoRaWAN panel stays usable while the page is busy.
    QVERIFY(!r.w<QGroupBox>("groupBox_ch2")->isEnabled());
    QVERIFY(r.w<QGroupBox>("groupBox_lora_appeui")->isEnabled());
    QVERIFY(r.waitIdle());
    // The offset is written with two decimals, and no read follows it.
    QCOMPARE(r.commandsSince(before), QStringList{"ATCOFF2 2.50"});
    QCOMPARE(r.status(), CommandEngine::applySuccessText());
    // After a successful write the box takes the device style again, just as after a read.
    QCOMPARE(box->styleSheet(), ValueStyle::deviceStyle());
}

void TestLoraWveCalibrator::loraPanelWritesNothing()
{
    Rig r(loadWve);
    QVERIFY(r.waitIdle());
    const int before = r.device.commands().size();
    // This is an edit made only on the page, and it must not be sent.
    r.w<QLineEdit>("lineEdit_lora_appeui")->setText("0000000000000000");
    for (QCheckBox* box : r.page->findChildren<QCheckBox*>())
        box->click();
    for (QToolButton* button : r.page->findChildren<QToolButton*>()) {
        if (button->objectName().startsWith("toolButton_lora_")) {
            // Each LoRaWAN tool button is both pressed and clicked, covering either signal a
            // handler might listen to.
            emit button->pressed();
            button->click();
        }
    }
    QVERIFY(r.page->engine()->isIdle());
    // Nothing runs and nothing waits, so the panel queued no command.
    QVERIFY(!r.page->engine()->isQueued());
    // The next command written is the read that follows.
    r.w<QAbstractButton>("pushButton_refresh")->click();
    QVERIFY(waitFor([&] { return r.device.count("ATCC") == 2; }));
    // Had the panel queued a write, it would show up here before the read's commands.
    QCOMPARE(r.commandsSince(before), kRead + QStringList{"ATCC"});
    QVERIFY(r.waitIdle());
}

// Builds the test runner's main function for this class.
QTEST_MAIN(TestLoraWveCalibrator)
#include "tst_lorawvecalibrator.moc"
