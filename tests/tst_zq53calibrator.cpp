// The ZQ53 gas page against the simulated unit on a pseudo-terminal.
#include "calibrators/gas/zq53calibrator.h"
#include "calibrators/gas/autocalibration.h"
#include "checked.h"
#include "core/accesspassword.h"
#include "quickpassword.h"
#include "calibrators/common/calibrationdateblock.h"
#include "calibrators/common/pagedisplay.h"
#include "calib/passworddlg.h"
#include "calibrators/common/wizardsession.h"
#include "calib/calibrateslop.h"
#include "calib/calibwizard.h"
#include "widgets/chartview.h"
#include "gasrig.h"
#include "calib/valuestyle.h"
#include "titlebar.h"

#include <QAbstractButton>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLCDNumber>
#include <QLabel>
#include <QSpinBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using Rig = GasRig<Zq53Calibrator>;

namespace {

// Read at every firmware, in this order. A full read is these nine, then kAutoRead from firmware
// 60 on, then ATCC.
const QStringList kBasicRead{"ATCMODE", "ATCOFF1", "ATCOFF2", "ATCCSP", "ATCEXTM", "ATCUSED", "ATCTCMP", "ATCWIN", "ATCBLDTM"};
// The automatic-calibration values read from firmware 60 on. kAutoRead.mid(1) drops ATACEN and is
// the read expected after a run ends or a reload.
const QStringList kAutoRead{"ATACEN", "ATACZSR", "ATACZSF", "ATACZR"};
// Shown only from firmware 60 on, and disabled while a slope-range run is going.
const QStringList kAutoGroups{"groupBox_autocalibrate", "groupBox_autocalsloperange", "groupBox_autozerocal",
                              "groupBox_autocalslope", "groupBox_autocal_zeroshift", "groupBox_autocal_reload"};

} // namespace

// GasRig opens a ZQ53 page on the simulated unit, and each test builds its own rig. The run-time
// override on AutoCalibration is static, which is why cleanup resets it.
class tst_Zq53Calibrator : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // The password must be stored before lastCalibrationDate, which types "Lab-2024!" into the
    // dialog.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        AccessPassword::setStorePath(m_dir.filePath(QStringLiteral("settings.ini")));
        QVERIFY(storeQuickPassword(QStringLiteral("Lab-2024!")));
    }
    // Runs after every test function, so a shortened run time set by one test never carries into
    // the next.
    void cleanup() { AutoCalibration::setRunTimeForTesting(0); }

    void fullRead_data()
    {
        QTest::addColumn<int>("fw");
        QTest::addColumn<QStringList>("commands");
        // At 59 there is no automatic calibration, so the read has no kAutoRead; at 60 it is
        // inserted before ATCC.
        QTest::newRow("fw59") << 59 << kBasicRead + QStringList{"ATCC"};
        QTest::newRow("fw60") << 60 << kBasicRead + kAutoRead + QStringList{"ATCC"};
    }
    void fullRead()
    {
        QFETCH(int, fw);
        QFETCH(QStringList, commands);
        Rig r("ZQ53", fw);
        QVERIFY(r.waitIdle());
        QCOMPARE(r.commandsSince(1), commands);
        QVERIFY(r.boxes.isEmpty());
        // The refresh success appears in the history even though the final status is the Celsius
        // apply that follows it.
        QVERIFY(r.statusHistory.contains(CommandEngine::refreshSuccessText()));
        QCOMPARE(r.status(), QString("success! apply the device's temperature mode to the celsius mode."));

        // The model label is built from the firmware as tens and units: 60 gives "ZQ53_6v0" and 59
        // gives "ZQ53_5v9".
        QCOMPARE(r.w<QLabel>("label_model")->text(), QString("ZQ53_%1v%2").arg(fw / 10).arg(fw % 10));
        QVERIFY(r.w<QAbstractButton>("radioButton_filtergas")->isChecked());
        QVERIFY(r.w<QAbstractButton>("radioButton_tempcompensate_on")->isChecked());
        auto* offset = r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch1");
        QCOMPARE(offset->value(), 0.25);
        QCOMPARE(offset->suffix(), QString(" ppm"));
        QCOMPARE(offset->styleSheet(), ValueStyle::deviceStyle());
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch2")->value(), -0.5);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch2")->suffix(), QString(" °C"));
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_zerocal")->value(), 1234.5);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_slope")->value(), 3.2);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_temperature")->value(), 25.0);
        QCOMPARE(r.w<QSpinBox>("spinBox_usedtime")->value(), 1234);
        QCOMPARE(r.w<QSpinBox>("spinBox_sensitivity")->value(), 7);
        QCOMPARE(r.w<QSpinBox>("spinBox_sensitivity")->maximum(), 15);
        // Both dates are compared as seconds since the epoch with the values the simulated unit
        // holds.
        QCOMPARE(r.w<QDateTimeEdit>("dateTimeEdit_exec_datetime")->dateTime(), QDateTime::fromSecsSinceEpoch(1700000000));
        QCOMPARE(r.w<QDateTimeEdit>("dateTimeEdit_build_time")->dateTime(), QDateTime::fromSecsSinceEpoch(1690000000));
        QCOMPARE(r.w<QLabel>("label_unit_ch1")->text(), QString("ppm"));
        // Every automatic-calibration group is visible exactly when the firmware is above 59.
        for (const QString& g : kAutoGroups)
            QCOMPARE(r.w<QGroupBox>(g)->isVisibleTo(r.page), fw > 59);
        if (fw > 59) {
            QVERIFY(r.page->autoCalibration()->isOn());
            QVERIFY(r.w<QAbstractButton>("radioButton_autocal_on")->isChecked());
            QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_autocalsloperange_min")->value(), 1.5);
            QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_autocalsloperange_max")->value(), 2.5);
            QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_autocal_zeroshift_uv")->value(), 12.3);
            QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_autocal_zeroshift_ppm")->value(), 0.4);
            QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_autocal_zeroshift_count")->value(), 3.0);
            QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_autozerocal")->value(), 5.0);
            QVERIFY(r.w<QGroupBox>("groupBox_autozerocal")->isEnabled());
        }
        // The poll: "ATCH", with "ATACSLP" after it only from firmware 60 on.
        QVERIFY(waitFor([&] { return r.device.count("ATCH") >= 1; }, 3000));
        // waitFor returns false on timeout. At 59 a short 300 ms window must pass without ATACSLP;
        // at 60 it gets up to 3000 ms to appear.
        QCOMPARE(waitFor([&] { return r.device.count("ATACSLP") >= 1; }, fw > 59 ? 3000 : 300), fw > 59);
        // Neither firmware polls ATCUV, and the microvolt display in the next test does not add
        // it.
        QVERIFY(r.device.count("ATCUV") == 0);
    }

    void measurementAndDisplaySwitch()
    {
        Rig r("ZQ53", 60);
        QVERIFY(r.waitIdle());
        auto* gas = r.w<QLCDNumber>("lcdNumber_ch1");
        // intValue() rounds the displayed value, so the polled 3.4 reads as 3 here while the
        // chart's last point holds 3.4 exactly.
        QVERIFY(waitFor([&] { return gas->intValue() == 3; }, 3000));
        QCOMPARE(r.w<QLCDNumber>("lcdNumber_ch2")->value(), 24.8);
        auto* drift = r.w<QDoubleSpinBox>("doubleSpinBox_drift");
        // A positive drift carries an explicit "+" prefix and a bare "mV" suffix.
        QCOMPARE(drift->prefix(), QString("+"));
        QCOMPARE(drift->value(), 0.5);
        QCOMPARE(drift->suffix(), QString("mV"));
        const auto points = r.page->display()->chart(1)->graph(0)->data();
        QCOMPARE((points->constEnd() - 1)->value, 3.4);

        // Microvolts: the display only; the poll and the interface stay.
        r.w<QAbstractButton>("radioButton_microvolt")->click();
        // Only channel 1's unit label changes to uV; the offset box keeps ppm.
        QCOMPARE(r.w<QLabel>("label_unit_ch1")->text(), QString("uV"));
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->suffix(), QString(" ppm"));
        // Both charts are emptied on the switch, so no ppm points mix with microvolt points.
        QCOMPARE(r.page->display()->chart(1)->graph(0)->data()->size(), 0);
        QCOMPARE(r.page->display()->chart(2)->graph(0)->data()->size(), 0);
        // isMicroVoltMode still reports false after the click, so the display switch is not
        // counted as the page's microvolt mode.
        QVERIFY(!r.page->isMicroVoltMode());
        // Fields 1 and 3 now hold dashes, and fields 3 and 5 hold 1000 and 1500, which gives the
        // -0.5 drift checked below.
        r.unit->setPollFields({"----", "3.40", "----", "1000", "0.01", "1500"});
        QVERIFY(waitFor([&] { return r.page->display()->chart(1)->graph(0)->data()->size() > 0; }, 3000));
        // A dashed field adds a NaN point to its chart rather than a zero or a repeat of the last
        // value.
        QVERIFY(std::isnan((r.page->display()->chart(1)->graph(0)->data()->constEnd() - 1)->value));
        QVERIFY(std::isnan((r.page->display()->chart(2)->graph(0)->data()->constEnd() - 1)->value));
        QCOMPARE(drift->value(), -0.5);
        QCOMPARE(drift->prefix(), QString());
        // With its field dashed, channel 1's value reads 0.0.
        QCOMPARE(r.page->channelValue(1), 0.0);
        QCOMPARE(r.device.count("ATCUV"), 0);

        // A short line changes nothing; a refresh returns to ppm.
        r.page->readData("ATCH1,2,3,4,5");
        // A line with five fields instead of six is ignored, so the drift keeps its last value.
        QCOMPARE(drift->value(), -0.5);
        r.w<QAbstractButton>("pushButton_refresh")->click();
        QVERIFY(r.waitIdle());
        // The refresh resets the display to ppm.
        QVERIFY(r.w<QAbstractButton>("radioButton_ppm")->isChecked());
        QCOMPARE(r.w<QLabel>("label_unit_ch1")->text(), QString("ppm"));
    }

    // The drift needs fields 3 and 5: without both numbers it shows "----",
    // no sign, plain, never the last drift.
    void missingDrift_data()
    {
        // The field is a 0-based index into the six poll fields. Dashes, an empty string, trailing
        // text and "inf" all count as a missing number.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("first term dashes") << 3 << "----";
        QTest::newRow("first term empty") << 3 << "";
        QTest::newRow("second term dashes") << 5 << "----";
        QTest::newRow("second term text") << 5 << "1000x";
        QTest::newRow("second term infinite") << 5 << "inf";
    }
    void missingDrift()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        Rig r("ZQ53", 60);
        QVERIFY(r.waitIdle());
        // With field 3 at 1500 and field 5 at 1000 the box shows "+0.50mV".
        const QStringList good{"12.5", "3.40", "24.8", "1500", "0.01", "1000"};
        // missingFieldProblem returns an empty string when the box behaves, or a description of
        // what went wrong. QVERIFY2 prints that description on failure.
        QString problem = r.missingFieldProblem("doubleSpinBox_drift", good, field, text, "+0.50mV");
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // A negative drift after the gap shows its own sign.
        QStringList lower = good;
        // Lowering field 3 to 500 below field 5's 1000 turns the drift to -0.50mV; it must show
        // its own minus sign, not the "+" left from before.
        lower[3] = "500";
        problem = r.missingFieldProblem("doubleSpinBox_drift", lower, field, text, "-0.50mV");
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // Offsets are sent with two decimals and the coefficient rounded to two: 3.14159 goes out as
    // "ATCCSP 3.14", and the box then shows 3.14.
    void writers_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("command");
        QTest::addColumn<double>("shown");
        QTest::newRow("gas offset") << "doubleSpinBox_offset_ch1" << 0.5 << "toolButton_offset_apply_ch1" << "ATCOFF1 0.50" << 0.5;
        QTest::newRow("temperature offset") << "doubleSpinBox_offset_ch2" << -1.25 << "toolButton_offset_apply_ch2" << "ATCOFF2 -1.25" << -1.25;
        QTest::newRow("sensitivity") << "spinBox_sensitivity" << 9.0 << "toolButton_sensitivity_apply" << "ATCWIN 9" << 9.0;
        QTest::newRow("coefficient") << "doubleSpinBox_slope" << 3.14159 << "toolButton_spancal_apply" << "ATCCSP 3.14" << 3.14;
        QTest::newRow("zero range") << "doubleSpinBox_autozerocal" << 12.5 << "toolButton_autozerocal_apply" << "ATACZR 12.50" << 12.5;
    }
    void writers()
    {
        QFETCH(QString, widget);
        QFETCH(double, value);
        QFETCH(QString, button);
        QFETCH(QString, command);
        QFETCH(double, shown);
        Rig r("ZQ53", 60);
        QVERIFY(r.waitIdle());
        QWidget* target = r.w<QWidget>(widget);
        // Integer spin boxes get the value truncated by int(), so 9.0 becomes 9.
        if (auto* d = qobject_cast<QDoubleSpinBox*>(target))
            d->setValue(value);
        else
            qobject_cast<QSpinBox*>(target)->setValue(int(value));
        // Commands are counted before the press, so commandsSince(from) holds only this write.
        const int from = r.device.commands().size();
        // Only a press is sent; the apply buttons act on mouse press.
        QTest::mousePress(r.w<QAbstractButton>(button), Qt::LeftButton);
        QVERIFY(r.waitCommand(command, from));
        QVERIFY(r.waitIdle());
        QCOMPARE(r.commandsSince(from), QStringList{command});
        QCOMPARE(r.status(), CommandEngine::applySuccessText());
        if (auto* d = qobject_cast<QDoubleSpinBox*>(target))
            QCOMPARE(d->value(), shown);
        QCOMPARE(target->styleSheet(), ValueStyle::deviceStyle());
    }

    void switches_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("status");
        // Turning the filter off writes mode 0 and reports the sensor-output status. The other two
        // switches report the calibration status.
        QTest::newRow("filter off") << "radioButton_rawgas" << "ATCMODE 0" << "success! apply sensor output mode settings.";
        QTest::newRow("compensation off") << "radioButton_tempcompensate_off" << "ATCTCMP 0" << "success! apply calibration settings.";
        QTest::newRow("auto calibration off") << "radioButton_autocal_off" << "ATACEN 0" << "success! apply calibration settings.";
    }
    void switches()
    {
        QFETCH(QString, radio);
        QFETCH(QString, command);
        QFETCH(QString, status);
        Rig r("ZQ53", 60);
        QVERIFY(r.waitIdle());
        const int from = r.device.commands().size();
        r.w<QAbstractButton>(radio)->click();
        QVERIFY(r.waitCommand(command, from));
        QVERIFY(r.waitIdle());
        QCOMPARE(r.commandsSince(from), QStringList{command});
        QCOMPARE(r.status(), status);
        QVERIFY(r.w<QAbstractButton>(radio)->isChecked());
        // Turning automatic calibration off also disables the auto-zero group and clears its value
        // to 0.
        if (command.startsWith("ATACEN")) {
            QVERIFY(!r.page->autoCalibration()->isOn());
            QVERIFY(!r.w<QGroupBox>("groupBox_autozerocal")->isEnabled());
            QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_autozerocal")->value(), 0.0);
        }
    }

    // A refused switch: the error and its box, and the radios show the
    // device's setting again.
    void refusedSwitches_data()
    {
        // Any answer but the echoed value counts as a refusal: an echo of another value such as 2,
        // FAIL or ERR. The kept radio is the one the device still holds.
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("kept");
        QTest::newRow("filter 2") << "radioButton_rawgas" << "ATCMODE 2" << "error! apply sensor output mode settings." << "radioButton_filtergas";
        QTest::newRow("filter FAIL") << "radioButton_rawgas" << "ATCMODE FAIL" << "error! apply sensor output mode settings." << "radioButton_filtergas";
        QTest::newRow("compensation FAIL") << "radioButton_tempcompensate_off" << "ATCTCMP FAIL" << "error! apply calibration settings." << "radioButton_tempcompensate_on";
        QTest::newRow("auto calibration ERR") << "radioButton_autocal_off" << "ATACEN ERR" << "error! apply calibration settings." << "radioButton_autocal_on";
        QTest::newRow("auto calibration 2") << "radioButton_autocal_off" << "ATACEN 2" << "error! apply calibration settings." << "radioButton_autocal_on";
    }
    void refusedSwitches()
    {
        QFETCH(QString, radio);
        QFETCH(QString, answer);
        QFETCH(QString, status);
        QFETCH(QString, kept);
        Rig r("ZQ53", 60);
        QVERIFY(r.waitIdle());
        // The fault is keyed by the answer's first word, which is the command the radio sends.
        r.device.injectFault(answer.section(' ', 0, 0), SimDevice::Fault::Replace, 0, answer);
        r.w<QAbstractButton>(radio)->click();
        QVERIFY(waitFor([&] { return r.boxes.size() == 1; }, 5000));
        QVERIFY(r.waitIdle());
        QCOMPARE(r.status(), status);
        // The box shows the status with its final character dropped and "..." added, so "error!
        // apply calibration settings." becomes "error! apply calibration settings...".
        QCOMPARE(r.boxes.first(), status.chopped(1) + "...");
        QVERIFY(r.w<QAbstractButton>(kept)->isChecked());
    }

    // A zero calibration sends ATCCZR and then a whole full read instead of an apply status. The
    // zero value then shows the device's new 12.5.
    void zeroCalibrationReadsAgain()
    {
        Rig r("ZQ53", 60);
        QVERIFY(r.waitIdle());
        const int from = r.device.commands().size();
        QTest::mousePress(r.w<QAbstractButton>("toolButton_zerocal_apply"), Qt::LeftButton);
        QVERIFY(r.waitCommand("ATCC", from));
        QVERIFY(r.waitIdle());
        QCOMPARE(r.commandsSince(from), QStringList{"ATCCZR"} + kBasicRead + kAutoRead + QStringList{"ATCC"});
        QVERIFY(!r.statusHistory.contains(CommandEngine::applySuccessText()));
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_zerocal")->value(), 12.5);
    }

    // A refused zero calibration raises one box, and no read follows the ATCCZR.
    void zeroCalibrationRefused()
    {
        Rig r("ZQ53", 60);
        QVERIFY(r.waitIdle());
        r.device.injectFault("ATCCZR", SimDevice::Fault::Replace, 0, "ATCCZR FAIL");
        const int from = r.device.commands().size();
        QTest::mousePress(r.w<QAbstractButton>("toolButton_zerocal_apply"), Qt::LeftButton);
        QVERIFY(waitFor([&] { return !r.boxes.isEmpty(); }, 5000));
        QVERIFY(r.waitIdle());
        QCOMPARE(r.boxes, QStringList{"error! apply calibration settings..."});
        QCOMPARE(r.commandsSince(from), QStringList{"ATCCZR"});
    }

    // ---- automatic calibration -------------------------------------------
    void slopeRangeRun()
    {
        // Start sends ATACSS and labels the run "START". Each polled slope then moves the
        // countdown, and the run's end from the device triggers a read of the automatic values
        // alone.
        Rig r("ZQ53", 60);
        QVERIFY(r.waitIdle());
        auto* label = r.w<QLabel>("label_autocalsloperange");
        const int from = r.device.commands().size();
        QTest::mousePress(r.w<QAbstractButton>("toolButton_autocalsloperange_start"), Qt::LeftButton);
        // The run is running from the start until the device ends it, with every automatic group
        // disabled in between.
        QVERIFY(waitFor([&] { return label->text() == "START"; }, 3000));
        QCOMPARE(r.status(), QString("success! apply the device's auto calibration slop range mode during 10min."));
        QVERIFY(r.page->autoCalibration()->isRunning());
        for (const QString& g : kAutoGroups)
            QVERIFY(!r.w<QGroupBox>(g)->isEnabled());
        // The countdown moves with the polled slope.
        r.unit->setSlope("0.93");
        // The first polled slope shows the countdown at "599 secs" and puts 0.93 in the slope box.
        QVERIFY(waitFor([&] { return label->text() == "599 secs"; }, 3000));
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_autocalslope")->value(), 0.93);
        // The device ends its run: the values are read again, without a reset.
        const int end = r.device.commands().size();
        r.unit->endSlopeRange();
        QVERIFY(r.waitCommand("ATCC", end));
        QVERIFY(r.waitIdle());
        // After the end the label reads "STOP" and neither the run nor its stop timer is active.
        QCOMPARE(label->text(), QString("STOP"));
        QVERIFY(!r.page->autoCalibration()->isRunning());
        QVERIFY(!r.page->autoCalibration()->isStopTimerActive());
        // Only ATACZSR, ATACZSF, ATACZR and ATCC are read after the run; the basic values are not
        // read again.
        QCOMPARE(r.commandsSince(end), kAutoRead.mid(1) + QStringList{"ATCC"});
        QCOMPARE(r.commandsSince(from).first(), QString("ATACSS"));
        // Channel 1's offset keeps its device style and its value 0.25, so nothing on the page was
        // reset.
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->styleSheet(), ValueStyle::deviceStyle());
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->value(), 0.25);
        for (const QString& g : kAutoGroups)
            QVERIFY(r.w<QGroupBox>(g)->isEnabled());
    }

    // Whatever the technician applies or reads during a run, Start and the
    // auto-zero Apply stay off until the run ends: one "ATACSS" only, and no
    // zero range written meanwhile.
    void runKeepsItsControlsOff_data()
    {
        // An empty widget selects the REFRESH row, which edits nothing before clicking.
        QTest::addColumn<QString>("widget");   // empty: REFRESH
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("command");
        QTest::newRow("gas offset") << "doubleSpinBox_offset_ch1" << "toolButton_offset_apply_ch1" << "ATCOFF1 0.50";
        QTest::newRow("sensitivity") << "spinBox_sensitivity" << "toolButton_sensitivity_apply" << "ATCWIN 9";
        // REFRESH is waited on through ATCBLDTM, the last command of kBasicRead.
        QTest::newRow("REFRESH") << "" << "pushButton_refresh" << "ATCBLDTM";
    }
    void runKeepsItsControlsOff()
    {
        QFETCH(QString, widget);
        QFETCH(QString, button);
        QFETCH(QString, command);
        Rig r("ZQ53", 60);
        QVERIFY(r.waitIdle());
        AutoCalibration* autoCal = r.page->autoCalibration();
        auto* start = r.w<QAbstractButton>("toolButton_autocalsloperange_start");
        auto* zeroApply = r.w<QAbstractButton>("toolButton_autozerocal_apply");
        QTest::mousePress(start, Qt::LeftButton);
        QTest::mouseRelease(start, Qt::LeftButton);
        QVERIFY(waitFor([&] { return autoCal->isRunning(); }, 3000));
        QVERIFY(r.waitIdle());
        // mark() records where the command list stands, and waitCommand looks only after that
        // point.
        const int from = r.mark();
        // With an empty widget no lookup is made and the null pointer fails both casts, so nothing
        // is edited.
        if (auto* d = qobject_cast<QDoubleSpinBox*>(widget.isEmpty() ? nullptr : r.w<QWidget>(widget)))
            d->setValue(0.5);
        else if (auto* s = qobject_cast<QSpinBox*>(widget.isEmpty() ? nullptr : r.w<QWidget>(widget)))
            s->setValue(9);
        r.w<QAbstractButton>(button)->click();
        QVERIFY(r.waitCommand(command, from));
        QVERIFY(r.waitSettled(8, 5, 10000, true));
        QVERIFY(autoCal->isRunning());
        for (const QString& g : kAutoGroups)
            QVERIFY2(!r.w<QGroupBox>(g)->isEnabled(), qPrintable(g));
        // The technician tries the run's own controls.
        r.w<QDoubleSpinBox>("doubleSpinBox_autozerocal")->setValue(12.5);
        // Pressing either of the run's own buttons leaves the engine idle, so neither press queued
        // a command.
        for (QAbstractButton* b : {start, zeroApply}) {
            QTest::mousePress(b, Qt::LeftButton);
            QTest::mouseRelease(b, Qt::LeftButton);
            QVERIFY(r.page->engine()->isIdle());
        }
        // "ATACZR " with its space matches only a write of the zero range, never the read of it.
        QCOMPARE(r.device.count("ATACSS"), 1);
        QCOMPARE(r.device.count("ATACZR "), 0);
        // The run's end gives them back.
        r.unit->endSlopeRange();
        // After the run ends, every group is enabled again.
        QVERIFY(waitFor([&] { return !autoCal->isRunning(); }, 3000));
        QVERIFY(r.waitSettled(8, 5, 10000, true));
        for (const QString& g : kAutoGroups)
            QVERIFY2(r.w<QGroupBox>(g)->isEnabled(), qPrintable(g));
    }

    void slopeRangeRefused_data()
    {
        // The two text answers are swapped in for the device's reply, and "OKAY" as well as "NOK"
        // must count as a refusal.
        QTest::addColumn<QString>("answer");  // replaces the device's; empty: its refusal
        QTest::newRow("FAIL") << "";
        QTest::newRow("NOK") << "ATACSS NOK";
        QTest::newRow("OKAY") << "ATACSS OKAY";
    }
    void slopeRangeRefused()
    {
        QFETCH(QString, answer);
        Rig r("ZQ53", 60);
        QVERIFY(r.waitIdle());
        if (answer.isEmpty())
            r.unit->setRefuseSlopeRange(true);
        else
            r.device.injectFault("ATACSS", SimDevice::Fault::Replace, 0, answer);
        QTest::mousePress(r.w<QAbstractButton>("toolButton_autocalsloperange_start"), Qt::LeftButton);
        QVERIFY(r.waitCommand("ATACSS"));
        QVERIFY(r.waitIdle());
        // A refused run reports "fail!", not "error!", and leaves the label at "STOP" with the
        // group enabled.
        QCOMPARE(r.status(), QString("fail! apply the device's auto calibration slop range mode during 10min."));
        QVERIFY(!r.page->autoCalibration()->isRunning());
        QVERIFY(!r.page->autoCalibration()->isStopTimerActive());
        QCOMPARE(r.w<QLabel>("label_autocalsloperange")->text(), QString("STOP"));
        QVERIFY(r.w<QGroupBox>("groupBox_autocalsloperange")->isEnabled());
    }

    // The first run's time does not end a second run early. The second run
    // starts half a run time after the first did, or later: had the first
    // run's time gone on, it would end the second run within half its time.
    // Its own time may end it up to 5% early (a coarse timer). The bound lies
    // between the two, with room on both sides.
    void secondRunKeepsItsOwnTime()
    {
        // With an 800 ms run, the second run starts at least 400 ms after the first. The first
        // run's timer would then end it at most 400 ms in, while its own timer ends it no earlier
        // than 760 ms in. The 600 ms bound separates the two.
        const int runMs = 800;
        const int pauseMs = runMs / 2;
        const int boundMs = runMs * 3 / 4;
        AutoCalibration::setRunTimeForTesting(runMs);
        Rig r("ZQ53", 60);
        QVERIFY(r.waitIdle());
        AutoCalibration* autoCal = r.page->autoCalibration();
        auto* start = r.w<QAbstractButton>("toolButton_autocalsloperange_start");
        QTest::mousePress(start, Qt::LeftButton);
        QTest::mouseRelease(start, Qt::LeftButton);
        QVERIFY(waitFor([&] { return autoCal->isRunning(); }, 3000));
        QElapsedTimer first;
        first.start();
        r.unit->endSlopeRange();
        QVERIFY(waitFor([&] { return !autoCal->isRunning(); }, 3000));
        QVERIFY(r.waitIdle());
        // The pause covers only what is left of pauseMs since the first start; qMax keeps it at
        // zero if that time has already passed.
        pumpFor(int(qMax(qint64(0), pauseMs - first.elapsed())));
        QTest::mousePress(start, Qt::LeftButton);
        QVERIFY(waitFor([&] { return autoCal->isRunning(); }, 3000));
        QElapsedTimer second;
        second.start();
        QVERIFY(waitFor([&] { return !autoCal->isRunning(); }, 5000));
        QVERIFY2(second.elapsed() >= boundMs,
                 qPrintable(QStringLiteral("the second run ended after %1 ms").arg(second.elapsed())));
        QCOMPARE(r.w<QLabel>("label_autocalsloperange")->text(), QString("STOP"));
        QVERIFY(r.waitIdle());
    }

    // A run whose time is up while a command waits for its answer ends once
    // the page is idle again; the command is not replaced.
    void runTimeUpWhileBusy()
    {
        // A 300 ms run lets its time run out while the read below waits for the unanswered
        // ATCMODE.
        AutoCalibration::setRunTimeForTesting(300);
        Rig r("ZQ53", 60);
        QVERIFY(r.waitIdle());
        AutoCalibration* autoCal = r.page->autoCalibration();
        QTest::mousePress(r.w<QAbstractButton>("toolButton_autocalsloperange_start"), Qt::LeftButton);
        QVERIFY(waitFor([&] { return autoCal->isRunning(); }, 3000));
        QVERIFY(r.waitIdle());
        // The read's first command goes out and its answer is late.
        r.device.injectFault("ATCMODE", SimDevice::Fault::NoAnswer);
        // The stop timer runs out with ATCMODE unanswered: the timer is no longer active but the
        // run goes on.
        const int from = r.device.commands().size();
        r.w<QAbstractButton>("pushButton_refresh")->click();
        QVERIFY(waitFor([&] { return !autoCal->isStopTimerActive(); }, 3000));
        QVERIFY(autoCal->isRunning());
        // The pending command is still ATCMODE with its CR LF ending, so the run's end did not
        // take its place.
        QCOMPARE(r.page->engine()->pendingCommand(), QString("ATCMODE\r\n"));
        // The late answer repeats the device's own mode, so the read continues normally.
        r.device.sendLine("ATCMODE " + r.device.setting("ATCMODE"));
        QVERIFY(waitFor([&] { return !autoCal->isRunning(); }, 5000));
        QVERIFY(r.waitIdle());
        const QStringList sent = r.commandsSince(from);
        // First the full read of fourteen commands (nine basic, four automatic, then ATCC), then
        // the run's end read of the automatic values without ATACEN.
        QCOMPARE(sent.mid(0, kBasicRead.size() + kAutoRead.size() + 1), kBasicRead + kAutoRead + QStringList{"ATCC"});
        QCOMPARE(sent.mid(kBasicRead.size() + kAutoRead.size() + 1), kAutoRead.mid(1) + QStringList{"ATCC"});
        QVERIFY(r.boxes.isEmpty());
    }

    void closingThePageDuringARun()
    {
        // The page goes at the next connection check after the unplug,
        // well within the run's time.
        const int runMs = 600;
        // A 600 ms run: the page must be gone before it ends.
        AutoCalibration::setRunTimeForTesting(runMs);
        Rig r("ZQ53", 60);
        QVERIFY(r.waitIdle());
        QTest::mousePress(r.w<QAbstractButton>("toolButton_autocalsloperange_start"), Qt::LeftButton);
        QVERIFY(waitFor([&] { return r.page->autoCalibration()->isRunning(); }, 3000));
        QElapsedTimer run;
        run.start();
        // Unplugging closes the page at the next connection check.
        r.device.unplug();
        // r.page reads null once the page has been destroyed.
        QVERIFY(waitFor([&] { return r.page.isNull(); }, 5000));
        QVERIFY2(run.elapsed() < runMs, qPrintable(QStringLiteral("the page went %1 ms into the run").arg(run.elapsed())));
        // The run's time passes with the page gone: nothing is written.
        QVERIFY(!waitFor([&] { return r.device.count("ATACZSR") > 1; }, runMs));
    }

    void reloadReadsTheAutomaticValues()
    {
        Rig r("ZQ53", 60);
        QVERIFY(r.waitIdle());
        // The zero-shift setting holds three values, in microvolts, ppm and count; the reload must
        // show the new 0.75 in the ppm box.
        r.device.setSetting("ATACZSF", "20.00,0.75,4");
        r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->setValue(1.0);   // edited, not applied
        const int from = r.device.commands().size();
        QTest::mousePress(r.w<QAbstractButton>("toolButton_autocalzeroshift_read"), Qt::LeftButton);
        QVERIFY(r.waitCommand("ATCC", from));
        QVERIFY(r.waitIdle());
        // The reload reads only the automatic values and then ATCC, and it reports refresh
        // success.
        QCOMPARE(r.commandsSince(from), kAutoRead.mid(1) + QStringList{"ATCC"});
        QVERIFY(r.statusHistory.contains(CommandEngine::refreshSuccessText()));
        // The part of the status history from one entry before the last "Timer Stop." must not
        // hold the refresh start text.
        QVERIFY(!r.statusHistory.mid(r.statusHistory.lastIndexOf("Timer Stop.") - 1).contains(CommandEngine::refreshStartText()));
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_autocal_zeroshift_ppm")->value(), 0.75);
        // The unapplied edit of channel 1's offset survives the reload and keeps its edited style.
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->value(), 1.0);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->styleSheet(), ValueStyle::editedStyle());
    }

    void idleLinesWhileOff()
    {
        Rig r("ZQ53", 60);
        // The setting is changed before waiting, so the page's first full read already finds
        // automatic calibration off.
        r.device.setSetting("ATACEN", "0");
        QVERIFY(r.waitIdle());
        QVERIFY(!r.page->autoCalibration()->isOn());
        const int from = r.device.commands().size();
        // Lines fed straight to the page: a slope and ATACSS while automatic calibration is off
        // must change nothing and send nothing.
        r.page->readData("ATACSLP0.55");
        r.page->readData("ATACSS");
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_autocalslope")->value(), 0.0);
        // A read the lines started would be written at once.
        QVERIFY(r.page->engine()->isIdle());
        // The event loop runs for 100 ms so any command started by those lines would have gone
        // out.
        pumpFor(100);
        QCOMPARE(r.commandsSince(from), QStringList{});
        // The slope-range group stays disabled while automatic calibration is off.
        QVERIFY(!r.w<QGroupBox>("groupBox_autocalsloperange")->isEnabled());
    }

    // A slope line without a number leaves no slope standing: the box shows
    // "----", plain, until a number comes again.
    void slopeLineWithoutNumber_data()
    {
        QTest::addColumn<QString>("line");
        // Dashes, a bare key and "x.5" each have no number after ATACSLP.
        QTest::newRow("dashes") << "ATACSLP----";
        QTest::newRow("no value") << "ATACSLP";
        QTest::newRow("text") << "ATACSLPx.5";
    }
    void slopeLineWithoutNumber()
    {
        QFETCH(QString, line);
        Rig r("ZQ53", 60);
        QVERIFY(r.waitIdle());
        QVERIFY(r.page->autoCalibration()->isOn());
        auto* box = r.w<QDoubleSpinBox>("doubleSpinBox_autocalslope");
        // The slope follows the key with no space, and the box shows it with two decimals.
        r.page->readData("ATACSLP0.85");
        QCOMPARE(box->text(), QString("0.85"));
        r.page->readData(line);
        QCOMPARE(box->text(), QString("----"));
        // An empty style sheet means the box is plain: neither device nor edited style.
        QCOMPARE(box->styleSheet(), QString());
        r.page->readData("ATACSLP0.90");
        QCOMPARE(box->text(), QString("0.90"));
        QCOMPARE(box->value(), 0.90);
    }

    // ---- manual calibration ------------------------------------------------
    void manualCalibration_data()
    {
        // The wizard's zero and sensitivity are sent as ATCCAL zero,sensitivity in
        // QString::number's default form, so 1000000 becomes 1e+06 and 250 stays 250. Escape and
        // closing the window send nothing, and a zero sensitivity is refused with a box while the
        // wizard stays open.
        QTest::addColumn<double>("zero");
        QTest::addColumn<double>("slop");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("command");
        QTest::newRow("finish") << 12.5 << 250.0 << "finish" << "ATCCAL 12.5,250";
        QTest::newRow("finish 1e6") << 1000000.0 << 2345.67 << "finish" << "ATCCAL 1e+06,2345.67";
        QTest::newRow("escape") << 12.5 << 250.0 << "escape" << "";
        QTest::newRow("close") << 12.5 << 250.0 << "close" << "";
        QTest::newRow("zero sensitivity") << 12.5 << 0.0 << "finish" << "";
    }
    void manualCalibration()
    {
        QFETCH(double, zero);
        QFETCH(double, slop);
        QFETCH(QString, how);
        QFETCH(QString, command);
        Rig r("ZQ53", 60);
        QVERIFY(r.waitIdle());
        QTest::mousePress(r.w<QAbstractButton>("pushButton_mannual"), Qt::LeftButton);
        QVERIFY(waitFor([&] { return r.page->wizards()->isOpen(); }, 3000));
        CalibWizard* wizard = r.page->wizards()->wizard();
        // page<CalibrateSlop>(1) is the wizard page at index 1, which holds the calibration
        // parameters.
        auto* page = r.page->wizards()->page<CalibrateSlop>(1);
        QVERIFY(page);
        // The wizard starts from the values the full read showed in the zero and slope boxes.
        QCOMPARE(page->zero(), 1234.5);
        QCOMPARE(page->slop(), 3.2);
        QCOMPARE(page->title(), QString("Calibration parameters"));
        page->findChild<QDoubleSpinBox*>("doubleSpinBox_zero")->setValue(zero);
        page->findChild<QDoubleSpinBox*>("doubleSpinBox_slop")->setValue(slop);
        const int from = r.device.commands().size();
        if (how == "finish") {
            wizard->button(QWizard::FinishButton)->click();
            wizard->button(QWizard::FinishButton)->click();   // a second Finish sends nothing more
        } else if (how == "escape") {
            QTest::keyClick(wizard, Qt::Key_Escape);
        } else {
            QVERIFY(closeByTitleBar(wizard));
        }
        if (command.isEmpty()) {
            // For 300 ms no command may go out; on failure the message lists whatever was sent.
            QVERIFY2(!waitFor([&] { return r.commandsSince(from).size() > 0; }, 300), qPrintable(r.commandsSince(from).join(' ')));
            if (slop == 0.0) {
                // The second recorded box must carry the zero-sensitivity message; value(1) gives
                // an empty string if there is no such box.
                QCOMPARE(r.boxes.value(1), QString("The sensitivity must not be 0."));
                QVERIFY(r.page->wizards()->isOpen());
            }
            else
                QVERIFY(waitFor([&] { return !r.page->wizards()->isOpen(); }, 3000));
            return;
        }
        QVERIFY(r.waitCommand("ATCC", from));
        QVERIFY(r.waitIdle());
        // A finished wizard sends ATCCAL and then a full read, and the wizard closes.
        QCOMPARE(r.commandsSince(from), QStringList{command} + kBasicRead + kAutoRead + QStringList{"ATCC"});
        QVERIFY(!r.page->wizards()->isOpen());
    }

    void manualCalibrationRefused()
    {
        Rig r("ZQ53", 60);
        QVERIFY(r.waitIdle());
        // The device answers ATCCAL with a single value instead of echoing both, which the page
        // treats as refused.
        r.device.injectFault("ATCCAL", SimDevice::Fault::Replace, 0, "ATCCAL 12.5");
        QTest::mousePress(r.w<QAbstractButton>("pushButton_mannual"), Qt::LeftButton);
        QVERIFY(waitFor([&] { return r.page->wizards()->isOpen(); }, 3000));
        const int from = r.device.commands().size();
        r.page->wizards()->wizard()->button(QWizard::FinishButton)->click();
        // Two boxes are raised, the last being the apply error, and the wizard closes.
        QVERIFY(waitFor([&] { return r.boxes.size() == 2; }, 5000));
        QCOMPARE(r.boxes.last(), QString("error! apply calibration settings..."));
        QVERIFY(!r.page->wizards()->isOpen());
        // The device may hold part of it: the page reads it again.
        QVERIFY(r.waitCommand("ATCC", from));
        QVERIFY(r.waitIdle());
        // The wizard sends the read values unchanged with two decimals, and the read that follows
        // starts with ATCMODE.
        QCOMPARE(r.commandsSince(from).mid(0, 2), (QStringList{"ATCCAL 1234.50,3.20", "ATCMODE"}));
    }

    void lastCalibrationDate()
    {
        Rig r("ZQ53", 60);
        QVERIFY(r.waitIdle());
        const int from = r.device.commands().size();
        QTest::mousePress(r.w<QAbstractButton>("toolButton_exec_datetime"), Qt::LeftButton);
        PasswordDlg* dlg = r.page->dates()->passwordDialog();
        QVERIFY(waitFor([&] { return dlg->isVisible(); }, 3000));
        auto* field = dlg->findChild<QLineEdit*>("lineEdit_password");
        field->setText(QStringLiteral("Lab-2024!"));
        // Return in the password field accepts the dialog, just as the OK button does on the CO2
        // page.
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(r.waitCommand("ATCC", from));
        QVERIFY(r.waitIdle());
        const QStringList sent = r.commandsSince(from);
        QVERIFY(sent.value(0).startsWith("ATCEXTM "));
        // After the date write comes a full read of the basic and automatic values.
        QCOMPARE(sent.mid(1), kBasicRead + kAutoRead + QStringList{"ATCC"});
    }

    void unplugDuringRead()
    {
        Rig r("ZQ53", 60);
        QVERIFY(r.waitIdle());
        // ATCCSP never gets an answer, so the read hangs there until the unplug.
        r.device.injectFault("ATCCSP", SimDevice::Fault::NoAnswer);
        r.w<QAbstractButton>("pushButton_refresh")->click();
        QVERIFY(r.waitCommand("ATCCSP", r.device.commands().size()));
        r.device.unplug();
        // Even with a command still waiting for its answer, the unplug removes the page.
        QVERIFY(waitFor([&] { return r.page.isNull(); }, 5000));
    }

    // ---- faults during the full read -----------------------------------
    void readFaults_data()
    {
        // The fault is stored as an int in the table and cast back to SimDevice::Fault when
        // injected.
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("completes");
        using F = SimDevice::Fault;
        // WrongKey answers with another command's key, here ATCOFF1 for ATCOFF2.
        QTest::newRow("wrong key") << "ATCOFF2" << int(F::WrongKey) << "ATCOFF1" << false;
        QTest::newRow("garbage value") << "ATCOFF1" << int(F::Replace) << "ATCOFF1 0.2x5" << false;
        // Non-text bytes and a line end come before the right answer; the page skips them and the
        // read completes.
        QTest::newRow("binary before") << "ATCOFF1" << int(F::Replace) << QString::fromLatin1("\x01\x7f\xfe\nATCOFF1 0.25") << true;
        QTest::newRow("FAIL") << "ATCCSP" << int(F::Fail) << "" << false;
        // ATCCSP answers with two values, fewer than the read needs.
        QTest::newRow("short record") << "ATCCSP" << int(F::Replace) << "ATCCSP 1.0,2.0" << false;
        QTest::newRow("drift line") << "ATCWIN" << int(F::Replace) << "ATCDRFT 1" << false;
        QTest::newRow("mode 2") << "ATCMODE" << int(F::Replace) << "ATCMODE 2" << false;
        // ATACEN answers -1 where only an unsigned value is accepted.
        QTest::newRow("unsigned -1") << "ATACEN" << int(F::Replace) << "ATACEN -1" << false;
        // The automatic calibration is off (0) or on (1), and shifted a whole
        // number of times (the ZQ54 reads them by the same steps).
        QTest::newRow("auto calibration state 2") << "ATACEN" << int(F::Replace) << "ATACEN 2" << false;
        // A fractional count such as 3.5 fails, because the count must be a whole number.
        QTest::newRow("zero shift count 3.5") << "ATACZSF" << int(F::Replace) << "ATACZSF 12.3,0.4,3.5" << false;
        // A poll or slope line arriving ahead of the real answer is skipped, as is a torn answer,
        // so these rows complete.
        QTest::newRow("late poll") << "ATCOFF1" << int(F::Replace) << "ATCH 1,2,3,4,5,6\nATCOFF1 0.25" << true;
        QTest::newRow("late slope") << "ATCOFF2" << int(F::Replace) << "ATACSLP 0.9\nATCOFF2 -0.50" << true;
        QTest::newRow("torn") << "ATCCSP" << int(F::Torn) << "" << true;
    }
    void readFaults()
    {
        QFETCH(QString, command);
        QFETCH(int, fault);
        QFETCH(QString, replacement);
        QFETCH(bool, completes);
        Rig r("ZQ53", 60);
        QVERIFY(r.waitIdle());
        // The argument 20 goes with every row; only the Torn fault uses it in place of a
        // replacement text.
        r.device.injectFault(command, SimDevice::Fault(fault), 20, replacement);
        // The history is cleared so the checks below see only this refresh.
        r.statusHistory.clear();
        r.w<QAbstractButton>("pushButton_refresh")->click();
        if (completes) {
            // The read counts as complete only once the final Celsius status is set and the rig is
            // idle together.
            QVERIFY(waitFor([&] { return r.status() == "success! apply the device's temperature mode to the celsius mode."
                                         && r.idle(); }, 5000));
            QVERIFY(r.boxes.isEmpty());
            // The zero value is still the device's, so a skipped line did not shift a value into
            // the wrong box.
            QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_zerocal")->value(), 1234.5);
        } else {
            // A read taken as good fails here as it ends, not after the wait
            // for a box.
            QVERIFY(waitFor([&] {
                // The wait ends at either a box or a refresh success. The QVERIFY2 below then
                // fails with the status history if the read was taken as good.
                return !r.boxes.isEmpty() || r.statusHistory.contains(CommandEngine::refreshSuccessText());
            }, 5000));
            QVERIFY2(!r.boxes.isEmpty(), qPrintable(r.statusHistory.join(" | ")));
            QVERIFY(r.waitIdle());
            // Exactly one refresh error box is raised, and the final status is the refresh error.
            QCOMPARE(r.boxes, QStringList{"error! refresh calibration settings..."});
            QCOMPARE(r.status(), CommandEngine::refreshErrorText());
        }
    }
};

QTEST_MAIN(tst_Zq53Calibrator)
#include "tst_zq53calibrator.moc"
