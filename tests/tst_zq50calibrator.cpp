// The VOC page (ZQ50) end to end: the real main window on the simulated
// device. Full reads per firmware gate, the sensor modes and units, every
// writer, the clean-air and factory calibrations, and bad answers.
#include "calibrators/common/calibratorpage.h"
#include "calibrators/env/zq50calibrator.h"
#include "checked.h"
#include "envrig.h"
#include "core/globals.h"
#include "calib/messageboxes.h"
#include "calib/valuestyle.h"
#include "waitfor.h"

#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLCDNumber>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QTest>

using SimEnv::Model;
using Settings = QList<QPair<QString, QString>>;

// Runs the ZQ50 page through EnvRig, which opens it on a simulated device of a given model and
// firmware and records the commands sent, the message boxes with their titles, and the status.
// Tests change device settings and reread, replace one answer, edit and apply widgets, click
// calibration buttons or push measurement lines. They then compare what the device received with
// what the page shows. The macro lets the list of key and value pairs ride in a QTest data column,
// which QFETCH needs.
Q_DECLARE_METATYPE(Settings)

class TestZq50Calibrator : public QObject
{
    Q_OBJECT
private slots:
    void fullReadPerFirmware_data();
    void fullReadPerFirmware();
    void modesAndUnits_data();
    void modesAndUnits();
    void writers_data();
    void writers();
    void calibrations_data();
    void calibrations();
    void factoryCalibrationAnsweredNo();
    void badAnswers_data();
    void badAnswers();
    void unknownUnitCode();
    void sensitivityBeyondRange();
    void measurements_data();
    void measurements();
    void unplugWhileCalibrationBoxOpen();
};

void TestZq50Calibrator::fullReadPerFirmware_data()
{
    QTest::addColumn<int>("fw");
    QTest::addColumn<QStringList>("reads");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    // Every firmware reads these four first; each row adds what its firmware brings.
    const QStringList base{"ATCMODE", "ATCOFF1", "ATCOFF2", "ATCVOCU"};
    // Firmware 11 shows both calibration groups and hides sensitivity, the timestamp, used time
    // and both unit groups.
    QTest::newRow("11") << 11 << base + QStringList{"ATCWIN", "ATCEXTM"}
                        << QStringList{"groupBox_usercal", "groupBox_factorycal"}
                        << QStringList{"groupBox_sensitivity", "groupBox_last_calib_timestamp", "groupBox_usedtime",
                                       "groupBox_unit_ch1", "groupBox_unit_ch2"};
    QTest::newRow("31") << 31 << base + QStringList{"ATCWIN", "ATCEXTM"}
                        << QStringList{"groupBox_sensitivity", "groupBox_last_calib_timestamp", "groupBox_unit_ch1"}
                        << QStringList{"groupBox_usercal", "groupBox_usedtime", "groupBox_build_time", "groupBox_unit_ch2"};
    // Of these rows only firmware 32 reads the CO2 unit, the used time and the build time, and
    // hides factory calibration.
    QTest::newRow("32") << 32 << base + QStringList{"ATCCU", "ATCWIN", "ATCEXTM", "ATCUSED", "ATCBLDTM"}
                        << QStringList{"groupBox_usedtime", "groupBox_build_time", "groupBox_unit_ch2"}
                        << QStringList{"groupBox_factorycal"};
}

void TestZq50Calibrator::fullReadPerFirmware()
{
    QFETCH(int, fw);
    QFETCH(QStringList, reads);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    EnvRig r(Model::Zq50, fw);
    QVERIFY(r.opened());
    QVERIFY(r.waitIdle());
    // No temperature unit: nothing follows the read.
    QCOMPARE(r.commands(), reads);
    QCOMPARE(r.status(), QString("success! refresh calibration settings."));
    QVERIFY(r.polling());
    QVERIFY(r.w<QGroupBox>("groupBox_ch1")->isEnabled());
    // wrongVisibility returns the names whose visibility is not as listed, so an empty list means
    // every group matches.
    QCOMPARE(r.wrongVisibility(shown, hidden), QStringList());
    // The time is compared as seconds since the epoch, so the local time zone cannot change the
    // result.
    QCOMPARE(r.w<QDateTimeEdit>("dateTimeEdit_exec_datetime")->dateTime().toSecsSinceEpoch(), 1700000000);
    QCOMPARE(r.w<QSpinBox>("spinBox_sensitivity")->value(), 5);
    // The model label must match the simulator's version text for this model and firmware.
    QCOMPARE(r.w<QLabel>("label_model")->text(), SimEnv::versionText(Model::Zq50, fw));
}

void TestZq50Calibrator::modesAndUnits_data()
{
    QTest::addColumn<int>("fw");
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QString>("title2");
    QTest::addColumn<QString>("unit1");
    QTest::addColumn<QString>("unit2");
    QTest::addColumn<QString>("suffix2");
    QTest::addColumn<QString>("checked");
    // Channel 2 follows the mode: mode 1 makes it Absolute Humidity in g/m3, and mode 2 makes it
    // CO2.
    QTest::newRow("humidity") << 32 << Settings{{"ATCMODE", "1"}} << "Absolute Humidity" << "ppm" << "g/m3"
                              << " g/m3" << "radioButton_voc_humi";
    QTest::newRow("co2 ppm") << 32 << Settings{{"ATCMODE", "2"}} << "CO2" << "ppm" << "ppm" << " ppm"
                             << "radioButton_ppm_ch2";
    // With ATCCU 0 the CO2 label shows %, while the offset suffix stays ppm.
    QTest::newRow("co2 percent") << 32 << Settings{{"ATCCU", "0"}} << "CO2" << "ppm" << "%" << " ppm"
                                 << "radioButton_percent_ch2";
    QTest::newRow("ppb") << 32 << Settings{{"ATCVOCU", "1"}} << "CO2" << "ppb" << "ppm" << " ppm"
                         << "radioButton_ppb_ch1";
    // Firmware 31 never reads ATCCU, so the changed setting leaves the unit at ppm and the mode
    // radio stays checked.
    QTest::newRow("old co2 unit unread") << 31 << Settings{{"ATCCU", "0"}} << "CO2" << "ppm" << "ppm" << " ppm"
                                         << "radioButton_voc_co2";
}

void TestZq50Calibrator::modesAndUnits()
{
    QFETCH(int, fw);
    QFETCH(Settings, settings);
    QFETCH(QString, title2);
    QFETCH(QString, unit1);
    QFETCH(QString, unit2);
    QFETCH(QString, suffix2);
    QFETCH(QString, checked);
    EnvRig r(Model::Zq50, fw);
    QVERIFY(r.waitIdle());
    // The page reads again with these settings on the device; channel 1 is titled TVOC in every
    // row.
    QVERIFY(r.reread(settings));
    QCOMPARE(r.w<QGroupBox>("groupBox_ch1")->title(), QString("TVOC"));
    QCOMPARE(r.w<QGroupBox>("groupBox_ch2")->title(), title2);
    QCOMPARE(r.w<QLabel>("label_unit_ch1")->text(), unit1);
    QCOMPARE(r.w<QLabel>("label_unit_ch2")->text(), unit2);
    QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch2")->suffix(), suffix2);
    QVERIFY(r.w<QRadioButton>(checked)->isChecked());
}

void TestZq50Calibrator::writers_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("apply");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("status");
    const QString ok = "success! apply calibration settings.";
    QTest::newRow("offset 1") << "doubleSpinBox_offset_ch1" << 1.5 << "toolButton_offset_apply_ch1" << "ATCOFF1 1.50" << ok;
    QTest::newRow("offset 2") << "doubleSpinBox_offset_ch2" << -0.25 << "toolButton_offset_apply_ch2" << "ATCOFF2 -0.25" << ok;
    // The sensitivity box is an integer box, so the double 7.0 goes out as ATCWIN 7.
    QTest::newRow("sensitivity") << "spinBox_sensitivity" << 7.0 << "toolButton_sensitivity_apply" << "ATCWIN 7" << ok;
    // Radio rows need no apply button or value, because the click itself sends the command.
    QTest::newRow("sensor mode") << "radioButton_voc_humi" << 0.0 << "" << "ATCMODE 1" << ok;
    QTest::newRow("voc unit") << "radioButton_ppb_ch1" << 0.0 << "" << "ATCVOCU 1" << ok;
    QTest::newRow("co2 unit") << "radioButton_percent_ch2" << 0.0 << "" << "ATCCU 0" << ok;
    // Clicking the mode radio that the read already checked still sends its command.
    QTest::newRow("checked radio writes again") << "radioButton_voc_co2" << 0.0 << "" << "ATCMODE 2" << ok;
}

void TestZq50Calibrator::writers()
{
    QFETCH(QString, widget);
    QFETCH(double, value);
    QFETCH(QString, apply);
    QFETCH(QString, command);
    QFETCH(QString, status);
    EnvRig r(Model::Zq50, 47);
    QVERIFY(r.waitIdle());
    r.clearCommands();
    QWidget* edited = r.w<QWidget>(widget);
    // Other widgets are first edited without applying, which must show the edited style before
    // anything is sent.
    if (!qobject_cast<QRadioButton*>(edited)) {
        r.editAndApply(widget, value, QString());
        QCOMPARE(edited->styleSheet(), ValueStyle::editedStyle());
    }
    r.editAndApply(widget, value, apply);
    QVERIFY(r.waitIdle());
    QCOMPARE(r.commands(), QStringList{command});
    QCOMPARE(r.status(), status);
    // The key is the command's first word, and the device must hold the rest: ATCOFF2 -0.25 leaves
    // ATCOFF2 at -0.25.
    const QString key = command.section(' ', 0, 0);
    QCOMPARE(r.device.setting(key), command.section(' ', 1));
    if (!qobject_cast<QRadioButton*>(edited))
        QCOMPARE(edited->styleSheet(), ValueStyle::deviceStyle());
    else
        QVERIFY(qobject_cast<QRadioButton*>(edited)->isChecked());
    // Polling must run again after the write.
    QVERIFY(r.polling());
}

void TestZq50Calibrator::calibrations_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("fails");  // the answer after the command's name; empty: the device's own
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("status");
    QTest::newRow("clean air") << "pushButton_usercal" << "" << "ATCUCAL" << QStringList{"SUCCESS", "Success..."}
                               << "success! apply calibration settings.";
    QTest::newRow("clean air refused") << "pushButton_usercal" << " FAIL" << "ATCUCAL"
                                       << QStringList{"FAIL", "Please retry..."} << "error! apply calibration settings.";
    QTest::newRow("clean air NOK") << "pushButton_usercal" << " NOK" << "ATCUCAL"
                                   << QStringList{"FAIL", "Please retry..."} << "error! apply calibration settings.";
    // Factory calibration asks first, so its confirmation box comes before the result box.
    QTest::newRow("factory") << "pushButton_factorycal" << "" << "ATCFCAL"
                             << QStringList{"Factory Calibration", "Do you want to calibrate for 12 hours?", "SUCCESS",
                                            "Unplug the sensor and plug it in again.\nNormal operation after 12 hours."}
                             << "success! apply calibration settings.";
    QTest::newRow("factory NOK") << "pushButton_factorycal" << " NOK" << "ATCFCAL"
                                 << QStringList{"Factory Calibration", "Do you want to calibrate for 12 hours?",
                                                "FAIL", "Please retry..."}
                                 << "error! apply calibration settings.";
    QTest::newRow("factory refused") << "pushButton_factorycal" << " FAIL" << "ATCFCAL"
                                     << QStringList{"Factory Calibration", "Do you want to calibrate for 12 hours?",
                                                    "FAIL", "Please retry..."}
                                     << "error! apply calibration settings.";
}

void TestZq50Calibrator::calibrations()
{
    QFETCH(QString, button);
    QFETCH(QString, fails);
    QFETCH(QString, command);
    QFETCH(QStringList, boxes);
    QFETCH(QString, status);
    // Firmware 11 shows both calibration groups, so both buttons can be clicked.
    EnvRig r(Model::Zq50, 11);
    QVERIFY(r.waitIdle());
    r.clearCommands();
    r.clearBoxes();
    if (!fails.isEmpty())
        r.device.injectFault(command, SimDevice::Fault::Replace, 0, command + fails);
    r.w<QPushButton>(button)->click();
    QVERIFY(r.waitIdle());
    QCOMPARE(r.commands(), QStringList{command});
    QStringList shown;
    // Titles and texts are interleaved so that each box is checked as its title followed by its
    // text.
    for (int i = 0; i < r.boxes.size(); ++i)
        shown << r.titles.at(i) << r.boxes.at(i);
    QCOMPARE(shown, boxes);
    QCOMPARE(r.status(), status);
    QVERIFY(r.polling());
    // The calibration group is enabled again once the command is done, whatever the answer.
    QVERIFY(r.w<QGroupBox>("groupBox_usercal")->isEnabled());
}

void TestZq50Calibrator::factoryCalibrationAnsweredNo()
{
    EnvRig r(Model::Zq50, 11);
    QVERIFY(r.waitIdle());
    r.clearCommands();
    // The single answer queued for the confirmation box is No.
    r.answers = {QMessageBox::No};
    r.w<QPushButton>("pushButton_factorycal")->click();
    // The event loop runs for kNothingSentMs so that any command the click would send has time to
    // show up.
    pumpFor(kNothingSentMs);
    QCOMPARE(r.commands(), QStringList());
    // Only the confirmation box was shown.
    QCOMPARE(r.boxes.size(), 1);
}

void TestZq50Calibrator::badAnswers_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("fails");
    QTest::newRow("other channel") << "ATCOFF2" << "ATCOFF1 0.50" << true;
    QTest::newRow("wrong key") << "ATCWIN" << "ATCVOCU 1" << true;
    QTest::newRow("garbage value") << "ATCWIN" << "ATCWIN abc" << true;
    QTest::newRow("number with text") << "ATCOFF1" << "ATCOFF1 0.5x" << true;
    QTest::newRow("sensor mode 3") << "ATCMODE" << "ATCMODE 3" << true;
    QTest::newRow("refused") << "ATCVOCU" << "ATCVOCU FAIL" << true;
    // The last two rows put a measurement line or bytes that are no answer before the real one;
    // the read skips them and finishes.
    QTest::newRow("late poll first") << "ATCOFF2" << "ATCD 0.35,415\nATCOFF2 0.00" << false;
    QTest::newRow("binary first") << "ATCWIN" << QString::fromLatin1("\x01\x7f#\nATCWIN 5") << false;
}

void TestZq50Calibrator::badAnswers()
{
    QFETCH(QString, command);
    QFETCH(QString, answer);
    QFETCH(bool, fails);
    // Firmware 32 ends its read with ATCBLDTM, which marks a read that ran to the end.
    EnvRig r(Model::Zq50, 32);
    QVERIFY(r.waitIdle());
    r.clearBoxes();
    r.clearCommands();
    r.device.injectFault(command, SimDevice::Fault::Replace, 0, answer);
    // reread succeeds in both cases, because it reports that the read has settled, not that it
    // passed.
    QVERIFY(r.reread());
    QVERIFY(r.polling());
    // The form is enabled again even after an error.
    QVERIFY(r.w<QGroupBox>("groupBox_ch1")->isEnabled());
    if (!fails) {
        QVERIFY(r.boxes.isEmpty());
        QCOMPARE(r.status(), QString("success! refresh calibration settings."));
        QCOMPARE(lastOf(r.commands()), QString("ATCBLDTM"));
        return;
    }
    QCOMPARE(r.boxes.size(), 1);
    QCOMPARE(r.boxes.first(), QString("error! refresh calibration settings..."));
    QCOMPARE(r.status(), QString("error! refresh calibration settings."));
    // The read stops at the command whose answer was bad.
    QCOMPARE(lastOf(r.commands()), command);
    // Nothing of the bad answer is shown as the device's.
    QCOMPARE(r.w<QSpinBox>("spinBox_sensitivity")->styleSheet(), QString());
    // A rejected mode leaves channel 1 with its plain title and channel 2 with no unit.
    if (command == "ATCMODE") {
        QCOMPARE(r.w<QGroupBox>("groupBox_ch1")->title(), QString("Channel 1"));
        QCOMPARE(r.w<QLabel>("label_unit_ch2")->text(), QString());
    }
}

void TestZq50Calibrator::unknownUnitCode()
{
    EnvRig r(Model::Zq50, 32);
    QVERIFY(r.waitIdle());
    // An unknown VOC unit code is not a read error: the status stays success, no radio is checked,
    // the label empties and the tooltip names the code.
    QVERIFY(r.reread({{"ATCVOCU", "7"}}));
    QCOMPARE(r.status(), QString("success! refresh calibration settings."));
    QVERIFY(!r.w<QRadioButton>("radioButton_ppm_ch1")->isChecked());
    QVERIFY(!r.w<QRadioButton>("radioButton_ppb_ch1")->isChecked());
    QCOMPARE(r.w<QLabel>("label_unit_ch1")->text(), QString());
    QVERIFY(r.w<QGroupBox>("groupBox_unit_ch1")->toolTip().contains("7"));
    // A known code again clears it.
    QVERIFY(r.reread({{"ATCVOCU", "1"}}));
    QVERIFY(r.w<QRadioButton>("radioButton_ppb_ch1")->isChecked());
    QCOMPARE(r.w<QGroupBox>("groupBox_unit_ch1")->toolTip(), QString());
}

void TestZq50Calibrator::sensitivityBeyondRange()
{
    EnvRig r(Model::Zq50, 47);
    QVERIFY(r.waitIdle());
    // The device holds 20, above the box's maximum of 15; the page does not give the box the
    // device style and names the value in the tooltip.
    QVERIFY(r.reread({{"ATCWIN", "20"}}));
    QSpinBox* box = r.w<QSpinBox>("spinBox_sensitivity");
    QCOMPARE(box->maximum(), 15);
    QCOMPARE(box->styleSheet(), QString());
    QVERIFY(box->toolTip().contains("20"));
}

void TestZq50Calibrator::measurements_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("lcd1");
    QTest::addColumn<QString>("lcd2");
    QTest::newRow("two values") << "0.35,412" << "0.35" << "412";
    QTest::newRow("no value") << "----,412" << "----" << "412";
    QTest::newRow("one value") << "0.5" << "0.5" << "";
    QTest::newRow("third value ignored") << "1,2,3" << "1" << "2";
}

void TestZq50Calibrator::measurements()
{
    QFETCH(QString, line);
    QFETCH(QString, lcd1);
    QFETCH(QString, lcd2);
    EnvRig r(Model::Zq50, 47);
    QVERIFY(r.waitIdle());
    // A first line of 9,9 sets both slots to a known value, so the effect of the next line can be
    // waited for.
    r.sendPoll("9,9");
    QVERIFY(waitFor([&] { return r.page()->panel().value(1) == 9.0; }));
    r.sendPoll(line);
    // Waiting on slot 2 works for every row, since 412, 2 and NaN all differ from 9.
    QVERIFY(waitFor([&] { return r.page()->panel().value(2) != 9.0; }));
    auto shows = [&r](int slot, const QString& text) {
        const double v = r.page()->panel().value(slot);
        // An empty or ---- expectation means the slot holds NaN; otherwise the number must match.
        return (text.isEmpty() || text == "----") ? qIsNaN(v) : v == text.toDouble();
    };
    QVERIFY(shows(1, lcd1));
    QVERIFY(shows(2, lcd2));
}

void TestZq50Calibrator::unplugWhileCalibrationBoxOpen()
{
    EnvRig r(Model::Zq50, 11);
    QVERIFY(r.waitIdle());
    bool gone = false;
    // The responder runs while the SUCCESS box is open, unplugs the device, and waits there up to
    // 3000 ms for the page to go.
    MessageBoxes::setResponder([&](QMessageBox* box) {
        if (box->windowTitle() == "SUCCESS") {
            r.device.unplug();
            gone = waitFor([&] { return r.page() == nullptr; }, 3000);
        }
        return QMessageBox::Ok;
    });
    r.w<QPushButton>("pushButton_usercal")->click();
    // The outer wait of 4000 ms covers the 3000 ms spent inside the responder.
    QVERIFY(waitFor([&] { return gone; }, 4000));
    // A short pump after the box returns shows that the page does not come back.
    pumpFor(50);
    QVERIFY(!r.page());
}

QTEST_MAIN(TestZq50Calibrator)
#include "tst_zq50calibrator.moc"
