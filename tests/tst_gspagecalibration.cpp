// The two-channel gas page end to end, on the simulated RO400Z2-OV unit: the
// gas calibration of each channel (zero, span, the parameter wizard), the
// last-calibration time of each channel, the factory reset, and the faults a
// device can bring into a full read.
#include "core/accesspassword.h"
#include "calib/calibratespan.h"
#include "quickpassword.h"
#include "calibrators/common/calibrationdateblock.h"
#include "calibrators/common/wizardsession.h"
#include "calibrators/gas/gaschannels.h"
#include "calibrators/gas/gscalibrator.h"
#include "core/globals.h"
#include "app/mainwindow.h"
#include "calib/messageboxes.h"
#include "calib/passworddlg.h"
#include "device/selectdevice.h"
#include "gaspagerig.h"
#include "sim_gs.h"
#include "titlebar.h"
#include "waitfor.h"
#include "spanparameters.h"
#include "checked.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

const char* kPassword = "Gas-Lab-4";
const QString kDeviceStyle = QStringLiteral("color: rgb(255, 255, 255);background-color: rgb(113, 165, 142);");
const QString kEditedStyle = QStringLiteral("color: rgb(255, 255, 255);background-color: rgb(170, 85, 0);");

} // namespace

// Each test gets a fresh GasPageRig in init, which cleanup destroys, so no injected fault,
// recorded command or shown box carries over between rows. The password store and the temporary
// directory it writes to stay for the whole run.
class TestGsPageCalibration : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void zeroAndSpan_data();
    void zeroAndSpan();
    void spanRefusedAtZero();
    void parameterWizard_data();
    void parameterWizard();
    void faultsDuringRead_data();
    void faultsDuringRead();
    void lastCalibrationDatePerChannel();
    void factoryReset_data();
    void factoryReset();
    void unplugWhileWizardWaits();

private:
    // Passes 404 and the firmware to the rig. A failing QVERIFY returns only from this helper, not
    // from the test that calls it.
    void openDevice(int firmware) { QVERIFY(m_rig->open(404, firmware)); }
    bool waitIdle() { return m_rig->waitIdle(); }
    bool reread(const QList<QPair<QString, QString>>& settings) { return m_rig->reread(settings); }
    QStringList commands() const { return m_rig->commands(); }
    QString status() const { return m_rig->message(); }
    QString port() const { return m_rig->port(); }
    // dynamic_cast gives null when the rig's current page is not a GsCalibrator.
    GsCalibrator* page() const { return dynamic_cast<GsCalibrator*>(m_rig->page()); }
    template <class T>
    T* w(const QString& name) const
    {
        return m_rig->find<T>(name);
    }

    // Holds the settings file that the password store writes to. It lives as long as the test
    // object, so the password stored in initTestCase is still there for every test.
    QTemporaryDir m_dir;
    std::unique_ptr<GasPageRig> m_rig;
};

void TestGsPageCalibration::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The store path is set before anything is stored, so kPassword lands in the temporary file.
    // lastCalibrationDatePerChannel later types the same password into the channel's dialog.
    AccessPassword::setStorePath(m_dir.filePath(QStringLiteral("settings.ini")));
    QVERIFY(storeQuickPassword(QString::fromLatin1(kPassword)));
}

void TestGsPageCalibration::init()
{
    m_rig = std::make_unique<GasPageRig>();
}

void TestGsPageCalibration::cleanup()
{
    m_rig.reset();
}

// ---- gas calibration, dates, reset and faults ---------------------------------------

void TestGsPageCalibration::zeroAndSpan_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");  // replaces the device's; empty: its own
    QTest::addColumn<bool>("ok");
    // In the zero rows a good answer is the device's own. The third row answers a channel-2
    // command with a channel-1 OK, and that counts as a refusal.
    QTest::newRow("zero") << "toolButton_zerocal_apply_ch2" << "ATCCZR2" << "" << true;
    QTest::newRow("zero FAIL") << "toolButton_zerocal_apply_ch2" << "ATCCZR2" << "ATCCZR2 FAIL" << false;
    QTest::newRow("zero, other channel") << "toolButton_zerocal_apply_ch2" << "ATCCZR2" << "ATCCZR1 OK" << false;
    QTest::newRow("span") << "toolButton_spancal_apply_ch1" << "ATCCSP1 250" << "" << true;
    QTest::newRow("span FAIL") << "toolButton_spancal_apply_ch1" << "ATCCSP1 250" << "ATCCSP1 FAIL" << false;
    // A span answer with four fields is refused, while the other-channel row shows that a full
    // record has five.
    QTest::newRow("span, short record") << "toolButton_spancal_apply_ch1" << "ATCCSP1 250"
                                        << "ATCCSP1 250,0.5,12.5,480" << false;
    QTest::newRow("span, other channel") << "toolButton_spancal_apply_ch1" << "ATCCSP1 250"
                                         << "ATCCSP2 250,0.5,12.5,480,20" << false;
}

void TestGsPageCalibration::zeroAndSpan()
{
    QFETCH(QString, button);
    QFETCH(QString, command);
    QFETCH(QString, answer);
    QFETCH(bool, ok);
    CHECKED(openDevice(58));
    // These are the values the simulated unit reports after a calibration. The read that follows
    // brings 40 into channel 2's zero box and 900 into channel 1's span box.
    m_rig->unit->setSignal(1, 900);
    m_rig->unit->setSignal(2, 40);
    w<QDoubleSpinBox>("doubleSpinBox_spancal_ppm_ch1")->setValue(250);
    m_rig->device.clearCommands();
    m_rig->clearBoxes();
    if (!answer.isEmpty())
        m_rig->device.injectFault(command.section(' ', 0, 0), SimDevice::Fault::Replace, 0, answer);
    emit w<QToolButton>(button)->pressed();
    // A good answer ends in an idle page. A refused one ends in a failed write, which the rig
    // waits for through its own helper.
    QVERIFY(ok ? waitIdle() : m_rig->waitFailedWrite());
    QCOMPARE(commands().value(0), command);
    // The device's new values come with the full read that follows, and a
    // refused calibration is read again after its box.
    QCOMPARE(commands().value(1), QStringLiteral("ATCSINM1"));
    if (ok) {
        QVERIFY(m_rig->boxes.isEmpty());
        if (command.startsWith("ATCCZR"))
            QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_zerocal_ch2")->value(), 40.0);
        else
            QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_spancal_ch1")->value(), 900.0);
    } else {
        // Every refused form (FAIL, the wrong channel, a short record) ends in the same single
        // error box.
        QCOMPARE(m_rig->boxes.size(), 1);
        QCOMPARE(m_rig->boxes.first(), QStringLiteral("error! apply calibration settings..."));
    }
    // Polling runs again after both outcomes.
    QVERIFY(m_rig->window->isPollTimerActive());
}

void TestGsPageCalibration::spanRefusedAtZero()
{
    // A span target of 0 ppm is stopped on the page. No command leaves within kNothingSentMs, and
    // a single box titled ERROR is shown.
    CHECKED(openDevice(58));
    m_rig->device.clearCommands();
    m_rig->clearBoxes();
    w<QDoubleSpinBox>("doubleSpinBox_spancal_ppm_ch2")->setValue(0);
    emit w<QToolButton>("toolButton_spancal_apply_ch2")->pressed();
    // This waits a fixed time, because it checks that nothing was sent, which no condition can
    // signal.
    pumpFor(kNothingSentMs);
    QVERIFY(commands().isEmpty());
    QCOMPARE(m_rig->boxes.size(), 1);
    QCOMPARE(m_rig->titles.value(0), QStringLiteral("ERROR"));
}

void TestGsPageCalibration::parameterWizard_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("finish") << "finish";
    QTest::newRow("escape") << "escape";
    QTest::newRow("close") << "close";
}

void TestGsPageCalibration::parameterWizard()
{
    QFETCH(QString, how);
    // Channel 2's wizard opens after a titled box. Its parameters page shows the device's zero
    // -3.5, span 812.75 and 50 ppm. Only "finish" sends ATCCAL2 with the values typed in; escape
    // and the title-bar close send nothing.
    CHECKED(openDevice(58));
    m_rig->device.clearCommands();
    m_rig->clearBoxes();
    w<QPushButton>("pushButton_mannual_ch2")->click();
    QCOMPARE(m_rig->boxes.size(), 1);
    QCOMPARE(m_rig->titles.value(0), QStringLiteral("[Channel 2]Calibration"));
    QPointer<CalibWizard> wizard = page()->wizard();
    QVERIFY(wizard);
    CalibrateSpan* params = page()->wizards()->page<CalibrateSpan>(1);
    QCOMPARE(params->title(), QStringLiteral("[Channel 2] Calibration parameters"));
    QCOMPARE(params->zero(), -3.5);
    QCOMPARE(params->span(), 812.75);
    QCOMPARE(params->ppm(), 50.0);
    fillSpanParameters(wizard, -12.5, 480.25, 100);
    if (how == "finish") {
        // The first accept sends the parameters, as in unplugWhileWizardWaits. The second ends the
        // wizard, and the count of 1 below proves it does not send them again.
        wizard->accept();
        wizard->accept();
    } else if (how == "escape") {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(wizard, &esc);
    } else {
        QVERIFY(closeByTitleBar(wizard));
    }
    QVERIFY(waitIdle());
    // QTRY is needed because the wizard is destroyed later, not at once; the QPointer turns null
    // when that happens.
    QTRY_VERIFY(wizard.isNull());
    if (how == "finish") {
        QCOMPARE(commands().count("ATCCAL2 -12.5,480.25,100"), 1);
        QCOMPARE(commands().value(0), QStringLiteral("ATCCAL2 -12.5,480.25,100"));
        QCOMPARE(commands().value(1), QStringLiteral("ATCSINM1"));
        // These boxes are filled by the full read that follows ATCCAL2, so they show the entered
        // -12.5 and 100 as the device now holds them.
        QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_zerocal_ch2")->value(), -12.5);
        QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_spancal_ppm_ch2")->value(), 100.0);
    } else {
        QVERIFY(commands().isEmpty());
    }
}

void TestGsPageCalibration::faultsDuringRead_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("fails");
    // Rows with fails true hold answers the read rejects: the wrong channel, no channel digit, a
    // four-field record, a text field, a number with trailing text, and FAIL. The last two rows
    // are tolerated, because a garbage line or a poll line before the real answer is skipped.
    QTest::newRow("other channel") << "ATCOFFG2" << "ATCOFFG1 0.00" << true;
    QTest::newRow("no digit") << "ATCWIN1" << "ATCWIN" << true;
    QTest::newRow("short record") << "ATCCSP2" << "ATCCSP2 50,0.25,-3.5,812.75" << true;
    QTest::newRow("record with text") << "ATCCSP1" << "ATCCSP1 100,x,12.5,480.25,24.5" << true;
    QTest::newRow("garbage number") << "ATCOFFT1" << "ATCOFFT1 1.5abc" << true;
    QTest::newRow("refused") << "ATCMODID" << "ATCMODID FAIL" << true;
    QTest::newRow("garbage first") << "ATCOFFG1" << QString::fromLatin1("\x01\x7f#garbage\nATCOFFG1 0.00") << false;
    QTest::newRow("poll line between") << "ATCMODBR" << "ATCH1 1,2,3,4,5,6\nATCMODBR 3" << false;
}

void TestGsPageCalibration::faultsDuringRead()
{
    QFETCH(QString, command);
    QFETCH(QString, answer);
    QFETCH(bool, fails);
    CHECKED(openDevice(58));
    m_rig->clearBoxes();
    // The answer of one command in the read is replaced, and every other command keeps its normal
    // answer.
    m_rig->device.injectFault(command, SimDevice::Fault::Replace, 0, answer);
    // Torn answers too: the main window joins them.
    m_rig->device.injectFault("ATCCSP1", SimDevice::Fault::Torn, 20);
    QVERIFY(reread({}));
    if (fails) {
        QCOMPARE(m_rig->boxes.size(), 1);
        QCOMPARE(m_rig->boxes.first(), QStringLiteral("error! refresh calibration settings..."));
        QCOMPARE(status(), "error! refresh calibration settings." + port());
        // The read stops at the command whose answer failed, so that command is the last one sent.
        QCOMPARE(lastOf(commands()), command);
    } else {
        QVERIFY(m_rig->boxes.isEmpty());
        // Otherwise the read runs through to ATCC2. Channel 1's zero still shows 12.5 even though
        // the ATCCSP1 answer came torn.
        QCOMPARE(lastOf(commands()), QStringLiteral("ATCC2"));
        QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_zerocal_ch1")->value(), 12.5);
    }
    // Both outcomes leave polling on and the channel group enabled.
    QVERIFY(m_rig->window->isPollTimerActive());
    QVERIFY(w<QGroupBox>("groupBox_ch1")->isEnabled());
}

void TestGsPageCalibration::lastCalibrationDatePerChannel()
{
    CHECKED(openDevice(58));
    m_rig->device.clearCommands();
    m_rig->clearBoxes();
    // Pressing channel 2's date button shows one titled box and then channel 2's password dialog
    // only; channel 1's dialog stays hidden.
    emit w<QToolButton>("toolButton_exec_datetime_ch2")->pressed();
    QCOMPARE(m_rig->boxes.size(), 1);
    QCOMPARE(m_rig->titles.value(0), QStringLiteral("[Channel 2]Last Calibration Time"));
    PasswordDlg* dlg = page()->gasChannels()->dates(2)->passwordDialog();
    QTRY_VERIFY(dlg->isVisible());
    QVERIFY(!page()->gasChannels()->dates(1)->passwordDialog()->isVisible());
    QLineEdit* field = dlg->findChild<QLineEdit*>(QStringLiteral("lineEdit_password"));
    QTest::keyClicks(field, QString::fromLatin1(kPassword));
    // The time is taken just before Return. The written seconds must fall between before and
    // before + 5, so a write stamped 3 s later still passes.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    QTest::keyClick(field, Qt::Key_Return);
    QTRY_VERIFY(!commands().isEmpty());
    QVERIFY(waitIdle());
    QVERIFY(commands().first().startsWith("ATCEXTM2 "));
    // mid(9) skips "ATCEXTM2 " (eight letters plus the space), which leaves the epoch seconds.
    const qint64 written = commands().first().mid(9).toLongLong();
    QVERIFY(written >= before && written <= before + 5);
    QCOMPARE(commands().value(1), QStringLiteral("ATCSINM1"));
    QCOMPARE(w<QDateTimeEdit>("dateTimeEdit_exec_datetime_ch2")->dateTime().toSecsSinceEpoch(), written);
    // Channel 1 keeps the simulated unit's 1700000000, so the write touched channel 2 alone.
    QCOMPARE(w<QDateTimeEdit>("dateTimeEdit_exec_datetime_ch1")->dateTime().toSecsSinceEpoch(), 1700000000);
}

void TestGsPageCalibration::factoryReset_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("ok");
    QTest::newRow("done") << "" << true;
    QTest::newRow("refused") << "ATCFTRST FAIL" << false;
}

void TestGsPageCalibration::factoryReset()
{
    QFETCH(QString, answer);
    QFETCH(bool, ok);
    CHECKED(openDevice(58));
    // The read first sets a nonzero offset (3.00) on channel 1, so the 0.0 shown after a good
    // reset can only come from the read that follows ATCFTRST.
    QVERIFY(reread({{"ATCOFFG1", "3.00"}}));
    m_rig->device.clearCommands();
    m_rig->clearBoxes();
    if (!answer.isEmpty())
        m_rig->device.injectFault("ATCFTRST", SimDevice::Fault::Replace, 0, answer);
    w<QPushButton>("pushButton_factoryreset")->click();
    QVERIFY(waitIdle());
    QCOMPARE(m_rig->titles.value(0), QStringLiteral("Factory Reset"));
    QCOMPARE(commands().value(0), QStringLiteral("ATCFTRST"));
    if (ok) {
        // lastOf is used because the "Factory Reset" box comes before the result box.
        QCOMPARE(lastOf(m_rig->boxes), QStringLiteral("the Factory Reset is completed."));
        QCOMPARE(commands().value(1), QStringLiteral("ATCSINM1"));
        QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->value(), 0.0);
    } else {
        QCOMPARE(lastOf(m_rig->boxes), QStringLiteral("factory reset failed...!"));
        // A refused reset sends nothing more, so no read follows, and the status line reports an
        // apply error.
        QCOMPARE(commands().size(), 1);
        QCOMPARE(status(), "error! apply calibration settings." + port());
    }
}

void TestGsPageCalibration::unplugWhileWizardWaits()
{
    CHECKED(openDevice(58));
    w<QPushButton>("pushButton_mannual_ch1")->click();
    QPointer<CalibWizard> wizard = page()->wizard();
    QVERIFY(wizard);
    // The parameters go out and their answer never comes; then the cable.
    m_rig->device.injectFault("ATCCAL1", SimDevice::Fault::NoAnswer);
    wizard->accept();
    // This waits until exactly one ATCCAL1 has reached the device, since its answer is held back.
    QTRY_COMPARE(m_rig->device.count("ATCCAL1"), 1);
    // While the answer is awaited, the wizard's navigation stays locked.
    QVERIFY(wizard->isNavigationLocked());
    m_rig->device.unplug();
    // After the unplug the window must drop its page within 3000 ms, and the wizard then becomes
    // null with it.
    QTRY_VERIFY_WITH_TIMEOUT(!m_rig->window->page(), 3000);
    QTRY_VERIFY(wizard.isNull());
}

QTEST_MAIN(TestGsPageCalibration)
#include "tst_gspagecalibration.moc"
