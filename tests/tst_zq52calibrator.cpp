// The O2 page (ZQ52) end to end on the simulated device: the read per
// firmware gate, the five sensor modes with their titles and units, the
// writers and bad sensor-mode answers.
#include "calibrators/env/zq52calibrator.h"
#include "envrig.h"
#include "core/globals.h"
#include "calib/valuestyle.h"
#include "waitfor.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QTest>

using SimEnv::Model;

namespace {
// The degree sign alone. Expected texts are built from it as kDegree + "C" or kDegree + "F",
// because the sensor mode and the temperature unit decide the letter.
const QString kDegree = QString(QChar(0x00B0));
} // namespace

// Each slot builds its own EnvRig for the ZQ52 model. No password is needed here, so there is no
// initTestCase.
class TestZq52Calibrator : public QObject
{
    Q_OBJECT
private slots:
    void fullReadPerFirmware_data();
    void fullReadPerFirmware();
    void sensorModes_data();
    void sensorModes();
    void fahrenheitInTemperatureMode();
    void writers_data();
    void writers();
    void badSensorMode_data();
    void badSensorMode();
};

// The base read sends the mode and both offsets. Firmware 10 adds version, last calibration, used
// time and build time, and 17 adds ATCWIN. The fifth sensor-mode radio shows from 13 on and the
// sensitivity group from 17. At 9 the build-time group is expected shown even though ATCBLDTM is
// read only from 10.
void TestZq52Calibrator::fullReadPerFirmware_data()
{
    QTest::addColumn<int>("fw");
    QTest::addColumn<QStringList>("reads");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    const QStringList base{"ATCMODE", "ATCOFF1", "ATCOFF2"};
    const QStringList ten = base + QStringList{"ATCSINFO", "ATCEXTM", "ATCUSED", "ATCBLDTM"};
    QTest::newRow("9") << 9 << base << QStringList{"groupBox_build_time"}
                       << QStringList{"groupBox_versioninfo", "groupBox_serial", "groupBox_last_calib_timestamp",
                                      "groupBox_usedtime", "groupBox_sensitivity_ch1", "radioButton_type5"};
    QTest::newRow("10") << 10 << ten << QStringList{"groupBox_versioninfo", "groupBox_serial", "groupBox_usedtime"}
                        << QStringList{"groupBox_sensitivity_ch1", "radioButton_type5"};
    QTest::newRow("13") << 13 << ten << QStringList{"radioButton_type5"} << QStringList{"groupBox_sensitivity_ch1"};
    QTest::newRow("17") << 17 << ten + QStringList{"ATCWIN"} << QStringList{"groupBox_sensitivity_ch1"}
                        << QStringList{};
}

void TestZq52Calibrator::fullReadPerFirmware()
{
    QFETCH(int, fw);
    QFETCH(QStringList, reads);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    EnvRig r(Model::Zq52, fw);
    QVERIFY(r.opened());
    QVERIFY(r.waitIdle());
    // As on the CO2 page, every full read ends with ATCC and its Celsius apply status.
    QCOMPARE(r.commands(), reads + QStringList{"ATCC"});
    QCOMPARE(r.status(), QString("success! apply the device's temperature mode to the celsius mode."));
    QVERIFY(r.polling());
    QCOMPARE(r.wrongVisibility(shown, hidden), QStringList());
    // The version label is filled only where the read includes ATCSINFO, which is from firmware 10
    // on.
    if (fw >= 10)
        QCOMPARE(r.w<QLabel>("label_versioninfo")->text(), QString("O2-A1"));
    // From firmware 17 the O2 sensitivity maximum is 15.
    if (fw >= 17)
        QCOMPARE(r.w<QSpinBox>("spinBox_sensitivity_ch1")->maximum(), 15);
}

// The texts list follows the column's order: the channel-2 title, both units, both offset suffixes
// and the first radio's label. Mode 1 titles channel 2 "Temperature" at firmware 19 but
// "Atmospheric pressure" at 20. The first radio shows °C at 19 and mbar at 20 whatever the mode.
// Only mode 1 shows the temperature-output group, and mode 5 leaves channel 2 titled "NULL" with
// no unit.
void TestZq52Calibrator::sensorModes_data()
{
    QTest::addColumn<int>("fw");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("texts");  // title 2, unit 1, unit 2, suffix 1, suffix 2, radio 1
    QTest::addColumn<bool>("unitShown");
    QTest::newRow("1 at 19") << 19 << 1 << QStringList{"Temperature", "%", kDegree + "C", " %", " " + kDegree + "C", "%," + kDegree + "C"} << true;
    QTest::newRow("1 at 20") << 20 << 1 << QStringList{"Atmospheric pressure", "%", "mbar", " %", " mbar", "%,mbar"} << true;
    QTest::newRow("2") << 20 << 2 << QStringList{"Atmospheric pressure", "mbar", "mbar", " mbar", " mbar", "%,mbar"} << false;
    QTest::newRow("3") << 20 << 3 << QStringList{"Atmospheric pressure", "ppm", "mmh2o", " ppm", " mmh2o", "%,mbar"} << false;
    QTest::newRow("4") << 19 << 4 << QStringList{"Atmospheric pressure", "%", "mbar", " %", " mbar", "%," + kDegree + "C"} << false;
    QTest::newRow("5") << 20 << 5 << QStringList{"NULL", "%", "", " %", "", "%,mbar"} << false;
}

void TestZq52Calibrator::sensorModes()
{
    QFETCH(int, fw);
    QFETCH(int, mode);
    QFETCH(QStringList, texts);
    QFETCH(bool, unitShown);
    EnvRig r(Model::Zq52, fw);
    QVERIFY(r.waitIdle());
    // The page reads again with ATCMODE answered by the row's mode.
    QVERIFY(r.reread({{"ATCMODE", QString::number(mode)}}));
    // Channel 1 is titled O2 in every mode.
    QCOMPARE(r.w<QGroupBox>("groupBox_ch1")->title(), QString("O2"));
    QCOMPARE(r.w<QGroupBox>("groupBox_ch2")->title(), texts.at(0));
    QCOMPARE(r.w<QLabel>("label_unit_ch1")->text(), texts.at(1));
    QCOMPARE(r.w<QLabel>("label_unit_ch2")->text(), texts.at(2));
    QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->suffix(), texts.at(3));
    QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch2")->suffix(), texts.at(4));
    QCOMPARE(r.w<QRadioButton>("radioButton_type1")->text(), texts.at(5));
    // The radio named after the mode number, such as radioButton_type3 for mode 3, must be the
    // checked one.
    QVERIFY(r.w<QRadioButton>(QString("radioButton_type%1").arg(mode))->isChecked());
    // isVisibleTo(page) checks visibility relative to the page, so the result does not depend on
    // whether the page window is shown.
    QCOMPARE(r.w<QGroupBox>("groupBox_tempoutput")->isVisibleTo(r.page()), unitShown);
}

// At firmware 19 the device starts in the temperature mode, so the Fahrenheit switch renames the
// channel-2 unit and the first radio's label. The offset suffix stays in Celsius.
void TestZq52Calibrator::fahrenheitInTemperatureMode()
{
    EnvRig r(Model::Zq52, 19);
    QVERIFY(r.waitIdle());
    r.w<QRadioButton>("radioButton_fahrenheit")->click();
    QVERIFY(r.waitIdle());
    QCOMPARE(r.status(), QString("success! apply the device's temperature mode to the fahrenheit mode."));
    QCOMPARE(r.w<QLabel>("label_unit_ch2")->text(), kDegree + "F");
    QCOMPARE(r.w<QRadioButton>("radioButton_type1")->text(), "%," + kDegree + "F");
    QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch2")->suffix(), " " + kDegree + "C");
}

// The mode radio has no apply button and ignores the value. Offsets are sent with two decimals
// (3.0 becomes "ATCOFF2 3.00"), and the sensitivity is sent as an integer with ATCWIN.
void TestZq52Calibrator::writers_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("apply");
    QTest::addColumn<QString>("command");
    QTest::newRow("sensor mode") << "radioButton_type3" << 0.0 << "" << "ATCMODE 3";
    QTest::newRow("O2 offset") << "doubleSpinBox_offset_ch1" << -1.25 << "toolButton_offset_apply_ch1" << "ATCOFF1 -1.25";
    QTest::newRow("second offset") << "doubleSpinBox_offset_ch2" << 3.0 << "toolButton_offset_apply_ch2" << "ATCOFF2 3.00";
    QTest::newRow("sensitivity") << "spinBox_sensitivity_ch1" << 12.0 << "toolButton_sensitivity_apply_ch1" << "ATCWIN 12";
}

void TestZq52Calibrator::writers()
{
    QFETCH(QString, widget);
    QFETCH(double, value);
    QFETCH(QString, apply);
    QFETCH(QString, command);
    // Firmware 20 includes the sensitivity group, which shows from 17 on, so every row's widget
    // exists.
    EnvRig r(Model::Zq52, 20);
    QVERIFY(r.waitIdle());
    r.clearCommands();
    QWidget* edited = r.w<QWidget>(widget);
    r.editAndApply(widget, value, apply);
    QVERIFY(r.waitIdle());
    QCOMPARE(r.commands(), QStringList{command});
    QCOMPARE(r.status(), QString("success! apply calibration settings."));
    QCOMPARE(r.device.setting(command.section(' ', 0, 0)), command.section(' ', 1));
    // Mode 3 gives channel 2 the mmh2o unit and hides the temperature output, as in the
    // sensorModes row "3". The radio has no style to check.
    if (widget == "radioButton_type3") {
        QCOMPARE(r.w<QLabel>("label_unit_ch2")->text(), QString("mmh2o"));
        QVERIFY(!r.w<QGroupBox>("groupBox_tempoutput")->isVisibleTo(r.page()));
    } else {
        QCOMPARE(edited->styleSheet(), ValueStyle::deviceStyle());
    }
}

// Read rows corrupt the mode answer of a full read: 6 and 0 lie outside modes 1 to 5, and x is not
// a number. Write rows corrupt the answer to the mode write.
void TestZq52Calibrator::badSensorMode_data()
{
    QTest::addColumn<bool>("inRead");
    QTest::addColumn<QString>("answer");
    QTest::newRow("read: 6") << true << "ATCMODE 6";
    QTest::newRow("read: 0") << true << "ATCMODE 0";
    QTest::newRow("read: text") << true << "ATCMODE x";
    QTest::newRow("write: 0") << false << "ATCMODE 0";
    QTest::newRow("write: refused") << false << "ATCMODE FAIL";
}

void TestZq52Calibrator::badSensorMode()
{
    QFETCH(bool, inRead);
    QFETCH(QString, answer);
    EnvRig r(Model::Zq52, 20);
    QVERIFY(r.waitIdle());
    // Starting from mode 2 gives a known mode and unit, so the write case can show the radios
    // returning to what the device holds.
    QVERIFY(r.reread({{"ATCMODE", "2"}}));
    r.clearBoxes();
    r.clearCommands();
    // A write's fault leaves the read that follows it alone.
    r.device.injectFault(inRead ? "ATCMODE" : "ATCMODE ", SimDevice::Fault::Replace, 0, answer);
    // The read fault is keyed on bare ATCMODE and the write fault on "ATCMODE " with a space,
    // which only the write, carrying a value, matches.
    if (inRead) {
        QVERIFY(r.reread());
        QCOMPARE(r.status(), QString("error! refresh calibration settings."));
        // The read stops at its first command, so neither offset is asked for.
        QCOMPARE(r.commands(), QStringList{"ATCMODE"});
        // Nothing read: no mode, no unit.
        for (int mode = 1; mode <= 5; ++mode)
            QVERIFY(!r.w<QRadioButton>("radioButton_type" + QString::number(mode))->isChecked());
        QCOMPARE(r.w<QLabel>("label_unit_ch1")->text(), QString());
        QCOMPARE(r.w<QLabel>("label_unit_ch2")->text(), QString());
    } else {
        r.w<QRadioButton>("radioButton_type4")->click();
        // waitFailedWrite returns once the refused write and its follow-up read have settled.
        QVERIFY(r.waitFailedWrite());
        // The page read the device again: the radios show the mode it holds.
        const QString mode = r.device.setting("ATCMODE");
        QVERIFY(r.w<QRadioButton>("radioButton_type" + mode)->isChecked());
        // If the device kept mode 2, channel 1 shows mbar, as in sensorModes row "2".
        if (mode == "2")
            QCOMPARE(r.w<QLabel>("label_unit_ch1")->text(), QString("mbar"));
    }
    // Either way exactly one box is raised, and polling goes on.
    QCOMPARE(r.boxes.size(), 1);
    QVERIFY(r.polling());
}

QTEST_MAIN(TestZq52Calibrator)
#include "tst_zq52calibrator.moc"
