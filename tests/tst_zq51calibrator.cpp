// The CO2 page (ZQ51, also the ZQ52 CO2 model) end to end on the simulated
// device: the read per firmware gate, the unit codes before and after
// firmware 10, every writer, the temperature unit, the last-calibration date
// and bad answers.
#include "checked.h"
#include "core/accesspassword.h"
#include "quickpassword.h"
#include "calibrators/common/calibrationdateblock.h"
#include "calibrators/env/zq51calibrator.h"
#include "envrig.h"
#include "core/globals.h"
#include "calib/passworddlg.h"
#include "calib/valuestyle.h"
#include "waitfor.h"

#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>

using SimEnv::Model;

// Registers SimEnv::Model with Qt's meta-type system so QTest::addColumn<Model> and QFETCH(Model,
// …) can carry it through the data tables of fullReadPerFirmware.
Q_DECLARE_METATYPE(SimEnv::Model)

namespace {
// The degree sign (U+00B0) followed by C. Unit labels are compared with it directly, and offset
// suffixes are compared with it after a leading space, as in " °C".
const QString kCelsius = QString(QChar(0x00B0)) + "C";
// Expected only on the channel-2 unit label after a confirmed Fahrenheit switch; even then the
// offset box keeps the Celsius suffix.
const QString kFahrenheit = QString(QChar(0x00B0)) + "F";
} // namespace

// Each slot builds its own EnvRig from the model and firmware, so no device or page state passes
// between test functions; only the temporary settings directory lives for the whole run.
class TestZq51Calibrator : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before every other slot: the password store has to point at the temporary file and
    // hold a password before lastCalibrationDate opens its password dialog.
    void initTestCase();
    void fullReadPerFirmware_data();
    void fullReadPerFirmware();
    void unitCodes_data();
    void unitCodes();
    void writers_data();
    void writers();
    void temperatureUnit_data();
    void temperatureUnit();
    void lastCalibrationDate();
    void badAnswers_data();
    void badAnswers();
    void pollLineIsNoFilterAnswer();

private:
    // Holds settings.ini for the access-password store. It lives as long as the test object, so
    // the path handed to AccessPassword stays valid for every test function.
    QTemporaryDir m_dir;
};

void TestZq51Calibrator::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The store path is set before the password is stored, so storeQuickPassword writes into the
    // temporary settings file.
    AccessPassword::setStorePath(m_dir.filePath("settings.ini"));
    // This text must match what lastCalibrationDate types into the password dialog.
    QVERIFY(storeQuickPassword("Lab-51"));
}

// Rows give the model, the firmware, the read commands in the order they must be sent, and the
// widgets expected shown or hidden. The read grows with the firmware: 2 reads base only, 5 adds
// ATCCU, 10 adds five commands, 15 adds two more, and 24 adds ATCCH1WIN. For example, row "15"
// expects ten reads followed by ATCC.
void TestZq51Calibrator::fullReadPerFirmware_data()
{
    QTest::addColumn<Model>("model");
    QTest::addColumn<int>("fw");
    QTest::addColumn<QStringList>("reads");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    const QStringList base{"ATCOFF1", "ATCOFF2", "ATCCAL"};
    const QStringList ten = base + QStringList{"ATCCU", "ATCDGFIL", "ATCSPAN", "ATCSINFO", "ATCEXTM"};
    const QStringList fifteen = ten + QStringList{"ATCUSED", "ATCBLDTM"};
    // Below firmware 5 nothing reads the unit, so the unit, filter and last-calibration groups
    // must stay hidden while the calibration and temperature-output groups show.
    QTest::newRow("2") << Model::Zq51 << 2 << base << QStringList{"groupBox_co2cal", "groupBox_tempoutput"}
                       << QStringList{"groupBox_unit_ch1", "groupBox_filter", "groupBox_last_calib_timestamp"};
    // At firmware 5 ATCCU is read, but the unit group is still expected hidden; it only shows from
    // firmware 10 on.
    QTest::newRow("5") << Model::Zq51 << 5 << base + QStringList{"ATCCU"} << QStringList{"groupBox_co2cal"}
                       << QStringList{"groupBox_unit_ch1", "groupBox_barometer"};
    // Firmware 10 shows the unit, filter, barometer, version and last-calibration groups. The
    // used-time, build-time and sensitivity groups wait for later firmware.
    QTest::newRow("10") << Model::Zq51 << 10 << ten
                        << QStringList{"groupBox_unit_ch1", "groupBox_filter", "groupBox_barometer",
                                       "groupBox_versioninfo", "groupBox_last_calib_timestamp"}
                        << QStringList{"groupBox_usedtime", "groupBox_build_time", "groupBox_sensitivity_ch1"};
    QTest::newRow("15") << Model::Zq51 << 15 << fifteen << QStringList{"groupBox_usedtime", "groupBox_build_time"}
                        << QStringList{"groupBox_sensitivity_ch1"};
    // From firmware 24 every group is expected shown, so the hidden list is empty.
    QTest::newRow("24") << Model::Zq51 << 24 << fifteen + QStringList{"ATCCH1WIN"}
                        << QStringList{"groupBox_sensitivity_ch1"} << QStringList{};
    // The ZQ52 CO2 model at firmware 25 reads the same commands as the ZQ51 at 24. The two differ
    // only in the sensitivity maximum checked below.
    QTest::newRow("52 CO2") << Model::Zq52Co2 << 25 << fifteen + QStringList{"ATCCH1WIN"}
                            << QStringList{"groupBox_sensitivity_ch1"} << QStringList{};
}

void TestZq51Calibrator::fullReadPerFirmware()
{
    QFETCH(Model, model);
    QFETCH(int, fw);
    QFETCH(QStringList, reads);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    // The rig opens the page on the simulated device; the full read starts on its own, so the test
    // only waits for the page to be idle.
    EnvRig r(model, fw);
    QVERIFY(r.opened());
    QVERIFY(r.waitIdle());
    // Every full read leaves the device in Celsius.
    QCOMPARE(r.commands(), reads + QStringList{"ATCC"});
    // The last status belongs to the trailing ATCC temperature-mode apply, not to the refresh that
    // came before it.
    QCOMPARE(r.status(), QString("success! apply the device's temperature mode to the celsius mode."));
    // After the read the page has gone back to polling measurements.
    QVERIFY(r.polling());
    QVERIFY(r.w<QGroupBox>("groupBox_ch1")->isEnabled());
    // wrongVisibility returns the names whose visibility differs from what the row expects.
    // Comparing with an empty list makes a failure print exactly those names.
    QCOMPARE(r.wrongVisibility(shown, hidden), QStringList());
    // The calibration box holds the simulated device's value, and its style marks it as read from
    // the device rather than edited.
    QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_co2cal")->value(), 400.0);
    QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_co2cal")->styleSheet(), ValueStyle::deviceStyle());
    QCOMPARE(r.w<QLabel>("label_unit_ch2")->text(), kCelsius);
    QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch2")->suffix(), " " + kCelsius);
    // The filter and version are checked only from firmware 10, the same gate at which the data
    // rows add ATCDGFIL and ATCSINFO to the read.
    if (fw >= 10) {
        QCOMPARE(r.w<QSpinBox>("spinBox_filter")->value(), 32);
        // The version text must be shown as plain text, so any markup characters in a device
        // answer are never rendered.
        QCOMPARE(r.w<QLabel>("label_versioninfo")->text(), QString("CM1107-V1.2"));
        QCOMPARE(r.w<QLabel>("label_versioninfo")->textFormat(), Qt::PlainText);
    }
    // The sensitivity maximum is 30 at firmware 24 exactly and 15 above it. For example, row "24"
    // expects 30 and row "52 CO2" at firmware 25 expects 15.
    if (fw >= 24)
        QCOMPARE(r.w<QSpinBox>("spinBox_sensitivity_ch1")->maximum(), fw > 24 ? 15 : 30);
}

// The unit code changes meaning at firmware 10: before it, 1 is percent and 2 is ppm; from 10, 0
// is percent and 2 is ppm. The offset suffix stays " ppm" for percent until firmware 24, where it
// becomes " %". Codes 7 and -1 name no unit.
void TestZq51Calibrator::unitCodes_data()
{
    QTest::addColumn<int>("fw");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("checked");
    QTest::newRow("5: 2 is ppm") << 5 << "2" << "ppm" << " ppm" << "radioButton_ppm_ch1";
    QTest::newRow("5: 1 is percent") << 5 << "1" << "%" << " ppm" << "radioButton_percent_ch1";
    QTest::newRow("10: 0 is percent") << 10 << "0" << "%" << " ppm" << "radioButton_percent_ch1";
    QTest::newRow("10: 2 is ppm") << 10 << "2" << "ppm" << " ppm" << "radioButton_ppm_ch1";
    QTest::newRow("24: percent suffix") << 24 << "0" << "%" << " %" << "radioButton_percent_ch1";
    QTest::newRow("10: 7 names nothing") << 10 << "7" << "" << "" << "";
    QTest::newRow("5: -1 names nothing") << 5 << "-1" << "" << "" << "";
}

void TestZq51Calibrator::unitCodes()
{
    QFETCH(int, fw);
    QFETCH(QString, code);
    QFETCH(QString, unit);
    QFETCH(QString, suffix);
    QFETCH(QString, checked);
    EnvRig r(Model::Zq51, fw);
    QVERIFY(r.waitIdle());
    // The page reads again with ATCCU answered by the row's code, so the unit widgets below
    // reflect only that code.
    QVERIFY(r.reread({{"ATCCU", code}}));
    QCOMPARE(r.w<QLabel>("label_unit_ch1")->text(), unit);
    QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->suffix(), suffix);
    // At most one unit radio is checked, and neither is checked for a code that names no unit.
    QCOMPARE(r.w<QRadioButton>("radioButton_percent_ch1")->isChecked(), checked == "radioButton_percent_ch1");
    QCOMPARE(r.w<QRadioButton>("radioButton_ppm_ch1")->isChecked(), checked == "radioButton_ppm_ch1");
    // The group tooltip contains the raw code only when no unit matched. For a known code it must
    // not contain the digit at all, so a tooltip that echoed "2" for ppm would fail.
    QCOMPARE(r.w<QGroupBox>("groupBox_unit_ch1")->toolTip().contains(code), checked.isEmpty());
}

// Spin-box values are sent with two decimals (-12.5 becomes "ATCOFF1 -12.50") and integer spin
// boxes without them (16.0 becomes "ATCDGFIL 16"). The radio rows have no apply button and ignore
// the value. Writing ppm sends 1 from firmware 10 on, even though reading 2 there means ppm.
void TestZq51Calibrator::writers_data()
{
    QTest::addColumn<int>("fw");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("apply");
    QTest::addColumn<QString>("command");
    QTest::newRow("co2 offset") << 25 << "doubleSpinBox_offset_ch1" << -12.5 << "toolButton_offset_apply_ch1" << "ATCOFF1 -12.50";
    QTest::newRow("temperature offset") << 25 << "doubleSpinBox_offset_ch2" << 0.5 << "toolButton_offset_apply_ch2" << "ATCOFF2 0.50";
    QTest::newRow("co2 calibration") << 25 << "doubleSpinBox_co2cal" << 1000.0 << "toolButton_co2cal_apply" << "ATCCAL 1000.00";
    QTest::newRow("filter") << 25 << "spinBox_filter" << 16.0 << "toolButton_filter_apply" << "ATCDGFIL 16";
    QTest::newRow("pressure") << 25 << "spinBox_barometer" << 980.0 << "toolButton_barometer_apply" << "ATCSPAN 980";
    QTest::newRow("sensitivity") << 25 << "spinBox_sensitivity_ch1" << 7.0 << "toolButton_sensitivity_apply_ch1" << "ATCCH1WIN 7";
    QTest::newRow("ppm from 10") << 10 << "radioButton_ppm_ch1" << 0.0 << "" << "ATCCU 1";
    QTest::newRow("percent from 10") << 10 << "radioButton_percent_ch1" << 0.0 << "" << "ATCCU 0";
    // Before firmware 10 the written codes are one higher: ppm is 2 and percent is 1, matching the
    // read codes of unitCodes.
    QTest::newRow("ppm before 10") << 9 << "radioButton_ppm_ch1" << 0.0 << "" << "ATCCU 2";
    QTest::newRow("percent before 10") << 9 << "radioButton_percent_ch1" << 0.0 << "" << "ATCCU 1";
}

void TestZq51Calibrator::writers()
{
    QFETCH(int, fw);
    QFETCH(QString, widget);
    QFETCH(double, value);
    QFETCH(QString, apply);
    QFETCH(QString, command);
    EnvRig r(Model::Zq51, fw);
    QVERIFY(r.waitIdle());
    // The initial full read is cleared away so the comparison below sees only the write.
    r.clearCommands();
    QWidget* edited = r.w<QWidget>(widget);
    // The cast is null for spin boxes, which decides whether the final check looks at the checked
    // state or at the style.
    auto* radio = qobject_cast<QRadioButton*>(edited);
    r.editAndApply(widget, value, apply);
    QVERIFY(r.waitIdle());
    QCOMPARE(r.commands(), QStringList{command});
    QCOMPARE(r.status(), QString("success! apply calibration settings."));
    // The device stores the command's value exactly as sent. For example, "ATCOFF1 -12.50" must
    // leave setting("ATCOFF1") equal to "-12.50".
    QCOMPARE(r.device.setting(command.section(' ', 0, 0)), command.section(' ', 1));
    // A written radio stays checked. An edited box returns to the device style, marking its value
    // as the one the device now holds.
    if (radio)
        QVERIFY(radio->isChecked());
    else
        QCOMPARE(edited->styleSheet(), ValueStyle::deviceStyle());
    // A write does not stop the measurement poll.
    QVERIFY(r.polling());
}

void TestZq51Calibrator::temperatureUnit_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("confirmed") << false;
    QTest::newRow("refused") << true;
}

// Clicking the Fahrenheit radio sends ATCF on its own, with no read after it. The refused case
// then leaves the temperature unit unknown on the page.
void TestZq51Calibrator::temperatureUnit()
{
    QFETCH(bool, refused);
    EnvRig r(Model::Zq51, 25);
    QVERIFY(r.waitIdle());
    r.clearCommands();
    // Boxes from the initial read are dropped, so the refused case counts only the box raised by
    // the failed switch.
    r.clearBoxes();
    // The Fail fault makes the simulated device refuse ATCF.
    if (refused)
        r.device.injectFault("ATCF", SimDevice::Fault::Fail);
    r.w<QRadioButton>("radioButton_fahrenheit")->click();
    QVERIFY(r.waitIdle());
    QCOMPARE(r.commands(), QStringList{"ATCF"});
    if (refused) {
        QCOMPARE(r.status(), QString("error! apply the device's temperature mode to the celsius mode."));
        // A refused switch raises exactly one message box.
        QCOMPARE(r.boxes.size(), 1);
        // The device's unit is not known now: no radio, no unit text.
        QVERIFY(!r.w<QRadioButton>("radioButton_celsius")->isChecked());
        QVERIFY(!r.w<QRadioButton>("radioButton_fahrenheit")->isChecked());
        QCOMPARE(r.w<QLabel>("label_unit_ch2")->text(), QString());
        return;
    }
    // A confirmed switch reports the Fahrenheit apply text and relabels channel 2.
    QCOMPARE(r.status(), QString("success! apply the device's temperature mode to the fahrenheit mode."));
    QCOMPARE(r.w<QLabel>("label_unit_ch2")->text(), kFahrenheit);
    // The offset suffix stays in Celsius even while the unit label shows Fahrenheit.
    QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch2")->suffix(), " " + kCelsius);
    // The next full read sets the device back to Celsius.
    QVERIFY(r.reread());
    // SimEnv::unit gives the device's current unit letter, which the reread has turned back to C.
    QCOMPARE(SimEnv::unit(r.device), QString("C"));
    QCOMPARE(r.w<QLabel>("label_unit_ch2")->text(), kCelsius);
}

// The date button is driven by its pressed signal, so emitting it is enough to open the block's
// password dialog. Accepting the dialog with the stored password sends ATCEXTM with the seconds
// since the epoch, and a full read follows.
void TestZq51Calibrator::lastCalibrationDate()
{
    EnvRig r(Model::Zq51, 25);
    QVERIFY(r.waitIdle());
    auto* page = dynamic_cast<Zq51Calibrator*>(r.page());
    QVERIFY(page);
    PasswordDlg* dlg = page->dates()->passwordDialog();
    r.clearCommands();
    emit r.w<QToolButton>("toolButton_exec_datetime")->pressed();
    QVERIFY(dlg->isVisible());
    dlg->findChild<QLineEdit*>("lineEdit_password")->setText("Lab-51");
    dlg->findChild<QPushButton*>("pushButton_ok")->click();
    // The test waits for more than two commands, which makes sure the read after the date write
    // has begun before idleness is checked.
    QVERIFY(waitFor([&] { return r.commands().size() > 2; }));
    QVERIFY(r.waitIdle());
    const QStringList sent = r.commands();
    QVERIFY(sent.value(0).startsWith("ATCEXTM "));
    // A full read follows, no apply text.
    QCOMPARE(sent.value(1), QString("ATCOFF1"));
    // mid(8) skips the eight characters of "ATCEXTM " and leaves the seconds that were sent. The
    // date shown after the read must equal them.
    const qint64 secs = sent.value(0).mid(8).toLongLong();
    QCOMPARE(r.w<QDateTimeEdit>("dateTimeEdit_exec_datetime")->dateTime().toSecsSinceEpoch(), secs);
}

// Each row replaces one read answer. A reply for the other offset, a non-numeric pressure, FAIL,
// or the calibration value in place of the unit each fail the read. "TERRA-2" holds ERR inside a
// word and still counts as a version. A poll line before the real answer is skipped, and a torn
// answer still completes.
void TestZq51Calibrator::badAnswers_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("fails");
    QTest::newRow("other channel") << "ATCOFF1" << "ATCOFF2 0.50" << true;
    QTest::newRow("garbage pressure") << "ATCSPAN" << "ATCSPAN 10x3" << true;
    QTest::newRow("refused version") << "ATCSINFO" << "ATCSINFO FAIL" << true;
    QTest::newRow("version text with ERR inside") << "ATCSINFO" << "ATCSINFO TERRA-2" << false;
    QTest::newRow("calibration value for unit") << "ATCCU" << "ATCCAL 400.00" << true;
    QTest::newRow("late poll first") << "ATCCAL" << "ATCD 415,23.4\nATCCAL 400.00" << false;
    QTest::newRow("torn") << "ATCCH1WIN" << "ATCCH1WIN 5" << false;
}

void TestZq51Calibrator::badAnswers()
{
    QFETCH(QString, command);
    QFETCH(QString, answer);
    QFETCH(bool, fails);
    EnvRig r(Model::Zq51, 25);
    QVERIFY(r.waitIdle());
    r.clearBoxes();
    r.clearCommands();
    // The torn row uses the Torn fault with its argument 20 instead of a replacement text; every
    // other row swaps the answer for the row's text.
    if (QString(QTest::currentDataTag()) == "torn")
        r.device.injectFault(command, SimDevice::Fault::Torn, 20);
    else
        r.device.injectFault(command, SimDevice::Fault::Replace, 0, answer);
    // The reread itself succeeds in every row; failure shows only in the boxes and the status
    // checked below.
    QVERIFY(r.reread());
    QVERIFY(r.polling());
    if (!fails) {
        QVERIFY(r.boxes.isEmpty());
        // A good read runs to its end, the ATCC temperature-mode apply.
        QCOMPARE(lastOf(r.commands()), QString("ATCC"));
        return;
    }
    QCOMPARE(r.boxes.size(), 1);
    QCOMPARE(r.status(), QString("error! refresh calibration settings."));
    // A failed read stops at the bad command: nothing after it is sent, not even ATCC.
    QCOMPARE(lastOf(r.commands()), command);
}

// The device answers the filter query with a poll line. The page must drop that line and keep
// waiting rather than take it as the filter value or give up.
void TestZq51Calibrator::pollLineIsNoFilterAnswer()
{
    EnvRig r(Model::Zq51, 25);
    QVERIFY(r.waitIdle());
    r.clearCommands();
    r.device.injectFault("ATCDGFIL", SimDevice::Fault::Replace, 0, "ATCD 415,23.4");
    // writeRefresh starts a full read directly, without a button.
    r.page()->writeRefresh();
    QVERIFY(waitFor([&] { return r.commands().contains("ATCDGFIL"); }));
    // The event loop runs for kNothingSentMs with no further command expected, so any wrongly
    // advanced read would show up as a later command.
    pumpFor(kNothingSentMs);
    // The poll line was dropped: the read still waits for the filter.
    QCOMPARE(lastOf(r.commands()), QString("ATCDGFIL"));
    // The engine is still busy with ATCDGFIL, since no answer it accepts has come.
    QVERIFY(!r.page()->engine()->isIdle());
    // The real answer arrives late; the read then finishes with ATCC and shows 20.
    r.device.sendLine("ATCDGFIL 20");
    QVERIFY(r.waitIdle());
    QCOMPARE(lastOf(r.commands()), QString("ATCC"));
    QCOMPARE(r.w<QSpinBox>("spinBox_filter")->value(), 20);
}

QTEST_MAIN(TestZq51Calibrator)
#include "tst_zq51calibrator.moc"
