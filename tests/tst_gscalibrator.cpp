// The two-channel gas page end to end: the real main window on the simulated
// RO400Z2-OV unit (a pseudo-terminal opened by the real serial port). Full
// reads per firmware, the values shown, the live values, every channel
// writer, the temperature unit of each channel with the Celsius writes after
// a read, the gas calibration and the faults a device can bring.
#include "core/accesspassword.h"
#include "calib/calibratespan.h"
#include "quickpassword.h"
#include "calibrators/common/calibrationdateblock.h"
#include "calibrators/common/wizardsession.h"
#include "calibrators/gas/gaschannels.h"
#include "calibrators/gas/gscalibrator.h"
#include "calibrators/gas/gspcalibrator.h"
#include "calib/valuestyle.h"
#include "fakehost.h"
#include "core/globals.h"
#include "app/mainwindow.h"
#include "calib/messageboxes.h"
#include "calib/passworddlg.h"
#include "device/selectdevice.h"
#include "gaspagerig.h"
#include "sim_gs.h"
#include "waitfor.h"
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

// Password stored once by initTestCase in the temporary settings store, before any test opens a
// device.
const char* kPassword = "Gas-Lab-4";
// Style sheet the tests expect on a widget whose value came from the device, either after a read
// or after its write was applied.
const QString kDeviceStyle = QStringLiteral("color: rgb(255, 255, 255);background-color: rgb(113, 165, 142);");
// Style sheet the tests expect on a widget changed locally and not yet applied;
// sensorTypeWriteRereads shows a widget goes back to kDeviceStyle once its value equals the read
// one again.
const QString kEditedStyle = QStringLiteral("color: rgb(255, 255, 255);background-color: rgb(170, 85, 0);");

// Builds the ten per-channel read commands in the order a full read sends them, each stem suffixed
// with the channel number, so channelReads(2) runs from "ATCSINM2" to "ATCWIN2";
// fullReadPerFirmware compares whole lists, so this order must match the page's.
QStringList channelReads(int ch)
{
    QStringList out;
    for (const char* stem : {"ATCSINM", "ATCMODE", "ATCOFFG", "ATCOFFT", "ATCCSP", "ATCEXTM", "ATCUSED", "ATCTCMP",
                             "ATCSNAME", "ATCWIN"})
        out << QLatin1String(stem) + QString::number(ch);
    return out;
}

} // namespace

// Each test function, and each data row, gets a fresh GasPageRig from init, which cleanup
// destroys, so no simulated setting, recorded command or message box carries over to the next row.
class TestGsCalibrator : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fullReadPerFirmware_data();
    void fullReadPerFirmware();
    void valuesShownAfterRead_data();
    void valuesShownAfterRead();
    void measurements_data();
    void measurements();
    void microVoltDisplay();
    void writers_data();
    void writers();
    void sensorTypeWriteRereads();
    void typeListBeforeAnyRead_data();
    void typeListBeforeAnyRead();
    void sensorNameChecked_data();
    void sensorNameChecked();
    void switchesOnlyWhenIdle();
    void celsiusAfterReadGoesOnAfterRefusal();
    void unitChange_data();
    void unitChange();
    void modbusLockedByRs485_data();
    void modbusLockedByRs485();

private:
    // Opens model 404 at the given firmware; a QVERIFY failure in a void helper returns only from
    // the helper, which is why the tests call it through CHECKED.
    void openDevice(int firmware) { QVERIFY(m_rig->open(404, firmware)); }
    bool waitIdle() { return m_rig->waitIdle(); }
    bool reread(const QList<QPair<QString, QString>>& settings) { return m_rig->reread(settings); }
    void quietPolls() { QVERIFY(m_rig->quietPolls()); }
    QStringList commands() const { return m_rig->commands(); }
    QString status() const { return m_rig->message(); }
    QString port() const { return m_rig->port(); }
    // dynamic_cast gives null if the rig's page is not a GsCalibrator.
    GsCalibrator* page() const { return dynamic_cast<GsCalibrator*>(m_rig->page()); }
    // Finds a child widget of type T by object name through the rig; the tests name every widget
    // they check this way.
    template <class T>
    T* w(const QString& name) const
    {
        return m_rig->find<T>(name);
    }
    void sendPoll(int channel, const QString& fields);

    // Lives as long as the test object, so settings.ini set in initTestCase stays valid for every
    // test.
    QTemporaryDir m_dir;
    std::unique_ptr<GasPageRig> m_rig;
};

// Runs once before all tests: points the password store at settings.ini in the temporary
// directory, then stores kPassword there.
void TestGsCalibrator::initTestCase()
{
    QVERIFY(m_dir.isValid());
    AccessPassword::setStorePath(m_dir.filePath(QStringLiteral("settings.ini")));
    QVERIFY(storeQuickPassword(QString::fromLatin1(kPassword)));
}

void TestGsCalibrator::init()
{
    // Called before every test function and every data row, so each one starts from a newly opened
    // window and simulated unit.
    m_rig = std::make_unique<GasPageRig>();
}

void TestGsCalibrator::cleanup()
{
    // Destroying the rig here ends the window and the simulated device before the next row builds
    // its own.
    m_rig.reset();
}

// Sets the simulated reading of the channel, then sends the unit's poll answer for it as a line
// from the device; fields is the comma list of values that measurements_data and microVoltDisplay
// pass in.
void TestGsCalibrator::sendPoll(int channel, const QString& fields)
{
    m_rig->unit->setReading(channel, fields);
    m_rig->device.sendLine(m_rig->unit->pollAnswer(channel));
}

// ---- the full read ------------------------------------------------------------

void TestGsCalibrator::fullReadPerFirmware_data()
{
    // Columns: the firmware, the firmware-specific reads that follow the common MODBUS reads, and
    // whether the master-mode and RS-485 groups are shown.
    QTest::addColumn<int>("fw");
    QTest::addColumn<QStringList>("tail");
    QTest::addColumn<bool>("masterShown");
    QTest::addColumn<bool>("rs485Shown");
    const QStringList master{"ATCISMST", "ATCMODCH", "ATCMSTID", "ATCRLYNO", "ATCPPMMAX", "ATCRLYDLY"};
    // Firmware 26 has no extra reads, 30 adds the six master-mode reads, and 42 and up add ATCSON
    // as well, which is what shows the RS-485 group.
    QTest::newRow("26") << 26 << QStringList{} << false << false;
    QTest::newRow("30") << 30 << master << true << false;
    QTest::newRow("42") << 42 << master + QStringList{"ATCSON"} << true << true;
    QTest::newRow("53") << 53 << master + QStringList{"ATCSON"} << true << true;
    QTest::newRow("58") << 58 << master + QStringList{"ATCSON"} << true << true;
}

// Checks the exact order of a full read: channel 1's ten reads, channel 2's ten, the five common
// MODBUS reads, the firmware tail, and last the Celsius writes ATCC1 and ATCC2, after which
// polling starts.
void TestGsCalibrator::fullReadPerFirmware()
{
    QFETCH(int, fw);
    QFETCH(QStringList, tail);
    QFETCH(bool, masterShown);
    QFETCH(bool, rs485Shown);
    CHECKED(openDevice(fw));
    const QStringList expected = channelReads(1) + channelReads(2)
                                 + QStringList{"ATCMODBR", "ATCMODTO", "ATCMODSW", "ATCMODID", "ATCBLDTM"} + tail
                                 + QStringList{"ATCC1", "ATCC2"};
    QCOMPARE(commands(), expected);
    // Both channels are Celsius after every read; polling only then.
    QCOMPARE(m_rig->unit->unit(1), QStringLiteral("C"));
    QCOMPARE(m_rig->unit->unit(2), QStringLiteral("C"));
    QCOMPARE(status(), "success! apply the device's temperature mode to the celsius mode." + port());
    QVERIFY(m_rig->window->isPollTimerActive());
    QVERIFY(w<QGroupBox>("groupBox_ch2")->isEnabled());
    QCOMPARE(w<QGroupBox>("groupBox_modbus_mode")->isVisibleTo(page()), masterShown);
    QCOMPARE(w<QGroupBox>("groupBox_485onoff")->isVisibleTo(page()), rs485Shown);
    // Slave mode: the relay settings are not shown.
    QVERIFY(!w<QGroupBox>("groupBox_modbus_relay_no")->isVisibleTo(page()));
    // The sensitivity maximum drops from 30 to 15 above firmware 53: row 58 expects 15, rows up to
    // 53 expect 30.
    QCOMPARE(w<QSpinBox>("spinBox_sensitivity_ch1")->maximum(), fw > 53 ? 15 : 30);
    // The slope unit flips only above firmware 58, so every row here, 58 included, expects
    // "ppm/uV".
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_slope_ch1")->suffix(), fw > 58 ? "uV/ppm" : "ppm/uV");
}

void TestGsCalibrator::valuesShownAfterRead_data()
{
    QTest::addColumn<int>("fw");
    QTest::newRow("25") << 25;
    QTest::newRow("59") << 59;
}

// Rereads with three settings changed: master mode on, threshold channel 2 and sensor type 4 on
// channel 2; the other expected values are the ones the simulated unit answers by default.
void TestGsCalibrator::valuesShownAfterRead()
{
    QFETCH(int, fw);
    CHECKED(openDevice(fw));
    QVERIFY(reread({{"ATCISMST", "1"}, {"ATCMODCH", "1"}, {"ATCSINM2", "4"}}));
    QCOMPARE(w<QComboBox>("comboBox_sensortype_ch1")->currentText(), QStringLiteral("EO"));
    // Type 4 is shown as "NH3-1000" and, being read from the device, in kDeviceStyle.
    QCOMPARE(w<QComboBox>("comboBox_sensortype_ch2")->currentText(), QStringLiteral("NH3-1000"));
    QCOMPARE(w<QComboBox>("comboBox_sensortype_ch2")->styleSheet(), kDeviceStyle);
    QCOMPARE(page()->gasChannels()->sensorType(2), 4);
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_offset_ch2")->value(), 1.5);
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_offset_ch2")->styleSheet(), kDeviceStyle);
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_offset_ch1_temp")->value(), -0.5);
    // The calibration record of each channel.
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_spancal_ppm_ch1")->value(), 100.0);
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_slope_ch1")->value(), 0.52341);
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_zerocal_ch1")->value(), 12.5);
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_spancal_ch1")->value(), 480.25);
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_zerocal_ch2")->value(), -3.5);
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_spancal_ch2")->styleSheet(), kDeviceStyle);
    // Up to firmware 25 the record has no calibration temperature (the box
    // follows the live temperature then).
    if (fw > 25) {
        QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_temperature_ch1")->value(), 24.5);
        QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_temperature_ch2")->value(), 21.0);
    }
    QCOMPARE(w<QDateTimeEdit>("dateTimeEdit_exec_datetime_ch2")->dateTime().toSecsSinceEpoch(), 1700086400);
    QCOMPARE(w<QDateTimeEdit>("dateTimeEdit_build_time")->dateTime().toSecsSinceEpoch(), 1690000000);
    QCOMPARE(w<QSpinBox>("spinBox_usedtime_ch1")->value(), 1234);
    QCOMPARE(w<QLineEdit>("lineEdit_sensor_name_ch1")->text(), QStringLiteral("NH3-A7"));
    QCOMPARE(w<QSpinBox>("spinBox_sensitivity_ch2")->value(), 12);
    QVERIFY(w<QRadioButton>("radioButton_filtergas_ch1")->isChecked());
    QVERIFY(w<QRadioButton>("radioButton_rawgas_ch2")->isChecked());
    QVERIFY(w<QRadioButton>("radioButton_tempcompensate_off_ch1")->isChecked());
    QVERIFY(w<QRadioButton>("radioButton_tempcompensate_on_ch2")->isChecked());
    QVERIFY(w<QRadioButton>("radioButton_celsius_ch2")->isChecked());
    QCOMPARE(w<QLabel>("label_unit_ch2_temp")->text(), QString::fromUtf8("°C"));
    QCOMPARE(w<QLabel>("label_unit_ch1")->text(), QStringLiteral("ppm"));
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_offset_ch1_temp")->suffix(), QString::fromUtf8(" °C"));
    QCOMPARE(w<QComboBox>("comboBox_modbus_baudrate")->currentText(), QStringLiteral("19200"));
    // The MODBUS address is shown zero-padded to three digits.
    QCOMPARE(w<QSpinBox>("spinBox_modbus_addr")->text(), QStringLiteral("054"));
    QCOMPARE(w<QComboBox>("comboBox_modbus_channel")->count(), 2);
    // The threshold channel and maximum come from the master-mode reads, which start at firmware
    // 30, so row 25 checks only the list size.
    if (fw >= 30) {
        QCOMPARE(w<QComboBox>("comboBox_modbus_channel")->currentText(), QStringLiteral("2 Channel"));
        QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_modbus_max")->suffix(), QStringLiteral(" ppm"));
    }
    QCOMPARE(w<QLabel>("label_model")->text(), SimGasUnit::versionFor(404, fw));
}

// ---- live values ----------------------------------------------------------------

void TestGsCalibrator::measurements_data()
{
    // NaN in a double column stands for no value; "----" in the drift column is a box with no
    // number.
    QTest::addColumn<int>("fw");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<double>("gas");         // LCD; NaN: no value
    QTest::addColumn<double>("slope");       // NaN: the box shows "----"
    QTest::addColumn<QString>("drift");      // drift box text
    QTest::addColumn<double>("temperature"); // calibration-temperature box
    // Before each line: "1,1,1,1000,0.1,1000" on the same channel.
    QTest::newRow("channel 1") << 58 << 1 << "120,3.5,24.8,1500,0.42,1000" << 3.5 << 0.42 << "+0.50 mV" << 24.5;
    // At firmware 25 the calibration-temperature box follows the live temperature, so it shows the
    // line's 24.8 instead of the read 24.5.
    QTest::newRow("channel 2, old firmware") << 25 << 2 << "120,3.5,24.8,1000,0.42,1000" << 3.5 << 0.42 << "0.00mV"
                                             << 24.8;
    QTest::newRow("negative drift") << 58 << 2 << "120,3.5,24.8,500,0.42,1000" << 3.5 << 0.42 << "-0.50mV" << 21.0;
    QTest::newRow("no value") << 58 << 1 << "----,----,----,1500,0.42,1000" << qQNaN() << 0.42 << "+0.50 mV" << 24.5;
    // A line with only five fields is not shown: the baseline 1.0 and 0.1 stay.
    QTest::newRow("five fields") << 58 << 1 << "120,3.5,24.8,1500,0.42" << 1.0 << 0.1 << "0.00 mV" << 24.5;
    // A line for channel 3 changes nothing: the test checks channel 2, which keeps its baseline
    // values and its read calibration temperature 21.0.
    QTest::newRow("channel 3") << 58 << 3 << "120,3.5,24.8,1500,0.42,1000" << 1.0 << 0.1 << "0.00mV" << 21.0;
    // A field without a number never leaves the last value standing.
    QTest::newRow("garbage") << 58 << 1 << "a,b,c,d,e,f" << qQNaN() << qQNaN() << "----" << 24.5;
    QTest::newRow("no coefficient") << 58 << 1 << "120,3.5,24.8,1500,----,1000" << 3.5 << qQNaN() << "+0.50 mV"
                                    << 24.5;
    QTest::newRow("no drift term") << 58 << 2 << "120,3.5,24.8,----,0.42,1000" << 3.5 << 0.42 << "----" << 21.0;
    // At firmware 25 a line without a temperature empties the calibration-temperature box.
    QTest::newRow("no temperature, old firmware") << 25 << 1 << "120,3.5,----,1000,0.42,1000" << 3.5 << 0.42
                                                  << "0.00 mV" << qQNaN();
}

void TestGsCalibrator::measurements()
{
    QFETCH(int, fw);
    QFETCH(int, channel);
    QFETCH(QString, fields);
    QFETCH(double, gas);
    QFETCH(double, slope);
    QFETCH(QString, drift);
    QFETCH(double, temperature);
    CHECKED(openDevice(fw));
    CHECKED(quietPolls());
    // Channel 3 is clamped to 2, so that row checks channel 2 while the line below still goes out
    // for channel 3.
    const int ch = qBound(1, channel, 2);
    const QString c = QString::number(ch);
    QLCDNumber* lcd = w<QLCDNumber>("lcdNumber_ch" + c);
    // A known baseline line first, waited for through its slope 0.1, so a row whose line is
    // ignored can be told from one that is shown.
    sendPoll(ch, "1,1,1,1000,0.1,1000");
    QTRY_COMPARE(w<QDoubleSpinBox>("doubleSpinBox_slope_ch" + c)->value(), 0.1);
    sendPoll(channel, fields);
    // Lines are handled in order: once the other channel shows its line,
    // this one has been handled.
    const int other = 3 - ch;
    sendPoll(other, "5,5,5,1000,0.5,1000");
    QTRY_COMPARE(w<QLCDNumber>("lcdNumber_ch" + QString::number(other))->value(), 5.0);
    // No value is checked on the panel's stored value for the channel, not on the LCD.
    if (std::isnan(gas))
        QVERIFY(std::isnan(page()->panel().value(ch)));
    else
        QCOMPARE(lcd->value(), gas);
    auto* slopeBox = w<QDoubleSpinBox>("doubleSpinBox_slope_ch" + c);
    if (std::isnan(slope))
        QCOMPARE(slopeBox->text(), QStringLiteral("----"));
    else
        QCOMPARE(slopeBox->value(), slope);
    auto* driftBox = w<QDoubleSpinBox>("doubleSpinBox_drift_ch" + c);
    QCOMPARE(driftBox->text(), drift);
    // A box with no drift also carries no prefix and no style sheet.
    if (drift == QLatin1String("----"))
        QVERIFY(driftBox->prefix().isEmpty() && driftBox->styleSheet().isEmpty());
    auto* temperatureBox = w<QDoubleSpinBox>("doubleSpinBox_temperature_ch" + c);
    // The expected temperature is the read calibration temperature above firmware 25; at 25 it is
    // the live one, checked only when this row's line went to this channel and carried a gas
    // value.
    if (std::isnan(temperature))
        QCOMPARE(temperatureBox->text(), QStringLiteral("----"));
    else if (fw > 25)
        QCOMPARE(temperatureBox->value(), temperature);
    else if (channel == ch && std::isfinite(gas))
        QCOMPARE(temperatureBox->value(), temperature);
}

// The microvolt radio of channel 2 changes only that channel's display and label; channel 2 then
// shows the line's first field, 120, while channel 1, still in ppm, shows the second field, 3.5.
void TestGsCalibrator::microVoltDisplay()
{
    CHECKED(openDevice(58));
    CHECKED(quietPolls());
    m_rig->device.clearCommands();
    w<QRadioButton>("radioButton_microvolt_ch2")->click();
    QCOMPARE(w<QLabel>("label_unit_ch2")->text(), QStringLiteral("uV"));
    QCOMPARE(w<QLabel>("label_unit_ch1")->text(), QStringLiteral("ppm"));
    sendPoll(2, "120,3.5,24.8,1500,0.42,1000");
    QTRY_COMPARE(w<QLCDNumber>("lcdNumber_ch2")->value(), 120.0);
    sendPoll(1, "120,3.5,24.8,1500,0.42,1000");
    QTRY_COMPARE(w<QLCDNumber>("lcdNumber_ch1")->value(), 3.5);
    // Display only: nothing is written; a read goes back to ppm.
    QVERIFY(commands().isEmpty());
    // Nothing is written for the display switch, and a full read puts channel 2 back in ppm.
    QVERIFY(reread({}));
    QVERIFY(w<QRadioButton>("radioButton_ppm_ch2")->isChecked());
    QCOMPARE(w<QLabel>("label_unit_ch2")->text(), QStringLiteral("ppm"));
}

// ---- writers ------------------------------------------------------------------------

void TestGsCalibrator::writers_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<double>("value");
    // Empty for a radio button, which writes as soon as it is clicked.
    QTest::addColumn<QString>("apply");  // a tool button, or empty for a radio
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("statusText");
    const QString applied = "success! apply calibration settings.";
    QTest::newRow("gas offset") << "doubleSpinBox_offset_ch2" << -1.5 << "toolButton_offset_apply_ch2"
                                << "ATCOFFG2 -1.50" << applied;
    QTest::newRow("temperature offset") << "doubleSpinBox_offset_ch1_temp" << 0.25
                                        << "toolButton_offset_apply_ch1_temp" << "ATCOFFT1 0.25" << applied;
    QTest::newRow("sensitivity") << "spinBox_sensitivity_ch2" << 9.0 << "toolButton_sensitivity_apply_ch2"
                                 << "ATCWIN2 9" << applied;
    QTest::newRow("filter on") << "radioButton_filtergas_ch2" << 1.0 << "" << "ATCMODE2 1" << applied;
    QTest::newRow("filter off") << "radioButton_rawgas_ch1" << 1.0 << "" << "ATCMODE1 0" << applied;
    QTest::newRow("compensation on") << "radioButton_tempcompensate_on_ch1" << 1.0 << "" << "ATCTCMP1 1" << applied;
    // The threshold channel sends the combo index itself: index 0 gives "ATCMODCH 0".
    QTest::newRow("threshold channel") << "comboBox_modbus_channel" << 0.0 << "toolButton_modbus_channel_apply"
                                       << "ATCMODCH 0" << applied;
    // The relay number sends the index plus one: index 7 gives "ATCRLYNO 8", unlike the baud rate
    // and time-out, which send the index as is.
    QTest::newRow("relay no") << "comboBox_modbus_relay_no" << 7.0 << "toolButton_modbus_relay_no_apply"
                              << "ATCRLYNO 8" << applied;
    QTest::newRow("threshold") << "doubleSpinBox_modbus_max" << 1500.0 << "toolButton_modbus_max_apply"
                               << "ATCPPMMAX 1500" << applied;
    QTest::newRow("holding time") << "spinBox_modbus_hold_min" << 120.0 << "toolButton_modbus_hold_min_apply"
                                  << "ATCRLYDLY 120" << applied;
    QTest::newRow("relay id") << "spinBox_modbus_relay_addr" << 15.0 << "toolButton_modbus_relay_addr_apply"
                              << "ATCMSTID 15" << applied;
    QTest::newRow("baud rate") << "comboBox_modbus_baudrate" << 5.0 << "toolButton_modbus_baudrate_apply"
                               << "ATCMODBR 5" << applied;
    QTest::newRow("time-out") << "comboBox_modbus_timeout" << 4.0 << "toolButton_modbus_timeout_apply"
                              << "ATCMODTO 4" << applied;
    QTest::newRow("slave id") << "spinBox_modbus_addr" << 200.0 << "toolButton_modbus_addr_apply" << "ATCMODID 200"
                              << applied;
    // Picking slave mode writes "ATCISMST 0"; the test first reads the unit in master mode, so
    // this is a change.
    QTest::newRow("slave mode") << "radioButton_Slave" << 1.0 << "" << "ATCISMST 0" << applied;
}

void TestGsCalibrator::writers()
{
    QFETCH(QString, widget);
    QFETCH(double, value);
    QFETCH(QString, apply);
    QFETCH(QString, command);
    QFETCH(QString, statusText);
    CHECKED(openDevice(58));
    // Reads the unit in master mode, since slave mode hides the relay settings that some rows
    // write.
    QVERIFY(reread({{"ATCISMST", "1"}}));
    m_rig->device.clearCommands();
    QWidget* edited = w<QWidget>(widget);
    // Sets the value by widget type; radio rows match none of the three types and are only clicked
    // below.
    if (auto* combo = qobject_cast<QComboBox*>(edited))
        combo->setCurrentIndex(int(value));
    else if (auto* spin = qobject_cast<QSpinBox*>(edited))
        spin->setValue(int(value));
    else if (auto* dspin = qobject_cast<QDoubleSpinBox*>(edited))
        dspin->setValue(value);
    if (apply.isEmpty()) {
        qobject_cast<QRadioButton*>(edited)->click();
    } else {
        // An edited widget must show kEditedStyle before its apply is pressed.
        QCOMPARE(edited->styleSheet(), kEditedStyle);
        emit w<QToolButton>(apply)->pressed();
    }
    QVERIFY(waitIdle());
    QCOMPARE(commands(), QStringList{command});
    QCOMPARE(status(), statusText + port());
    // Checks the simulated unit stored the value: "ATCRLYNO 8" is split at its first space into
    // the key "ATCRLYNO" and the value "8".
    QCOMPARE(m_rig->device.setting(command.section(' ', 0, 0)), command.section(' ', 1));
    // Combo boxes are not checked for the device style after the write.
    if (apply.isEmpty())
        QVERIFY(qobject_cast<QRadioButton*>(edited)->isChecked());
    else if (!qobject_cast<QComboBox*>(edited))
        QCOMPARE(edited->styleSheet(), kDeviceStyle);
    QVERIFY(m_rig->window->isPollTimerActive());
}

// Moving the type to index 2 marks it edited and index 3 unmarks it, so index 3 is the value just
// read; applying index 2 writes it, then reads the whole device again.
void TestGsCalibrator::sensorTypeWriteRereads()
{
    CHECKED(openDevice(58));
    m_rig->device.clearCommands();
    QComboBox* combo = w<QComboBox>("comboBox_sensortype_ch1");
    combo->setCurrentIndex(2);
    QCOMPARE(combo->styleSheet(), kEditedStyle);
    combo->setCurrentIndex(3);
    QCOMPARE(combo->styleSheet(), kDeviceStyle);
    combo->setCurrentIndex(2);
    emit w<QToolButton>("toolButton_sensortype_apply_ch1")->pressed();
    QVERIFY(waitIdle());
    // The write, then the whole device again, no apply text of its own.
    QCOMPARE(commands().mid(0, 2), (QStringList{"ATCSINM1 2", "ATCSINM1"}));
    QCOMPARE(commands().last(), QStringLiteral("ATCC2"));
    QCOMPARE(page()->gasChannels()->sensorType(1), 2);
    QCOMPARE(combo->currentText(), QStringLiteral("H2S-50"));
}

// A page just built has read nothing: its type lists show "NONE" as no
// value of the device's, and picking "NONE" again is an edit.
void TestGsCalibrator::typeListBeforeAnyRead_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("channel");
    QTest::newRow("GS channel 1") << 404 << 1;
    QTest::newRow("GS channel 2") << 404 << 2;
    QTest::newRow("GSP") << 405 << 1;
}

void TestGsCalibrator::typeListBeforeAnyRead()
{
    QFETCH(int, model);
    QFETCH(int, channel);
    // Builds the page directly on a FakeHost with no device, for both GS channels and for a model
    // 405 GSP page.
    FakeHost host;
    const QString version = SimGasUnit::versionFor(model, 58);
    std::unique_ptr<QWidget> page;
    if (model == 404)
        page.reset(new GsCalibrator(version, 58, QStringLiteral("S1"), nullptr, &host));
    else
        page.reset(new GspCalibrator(version, 58, QStringLiteral("S1"), nullptr, &host));
    auto* combo = page->findChild<QComboBox*>(QStringLiteral("comboBox_sensortype_ch%1").arg(channel));
    QVERIFY(combo);
    QCOMPARE(combo->currentText(), QStringLiteral("NONE"));
    QCOMPARE(combo->styleSheet(), QString());
    combo->setCurrentIndex(2);
    QCOMPARE(combo->styleSheet(), kEditedStyle);
    // Going back to "NONE" still counts as an edit, since there is no device value for it to
    // match.
    combo->setCurrentIndex(0);
    QCOMPARE(combo->styleSheet(), kEditedStyle);
}

void TestGsCalibrator::sensorNameChecked_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("sent");
    // Rows give the rules: up to sixteen printable ASCII characters, with dashes and underscores,
    // are sent; a blank, a comma, a non-ASCII letter or a control character is refused.
    QTest::newRow("plain") << "NH3-B_2" << true;
    QTest::newRow("sixteen") << "ABCDEFGHIJKLMNOP" << true;
    QTest::newRow("blank") << "NH3 B" << false;
    QTest::newRow("comma") << "NH3,B" << false;
    QTest::newRow("not ASCII") << QString::fromUtf8("NH3-ä") << false;
    QTest::newRow("control") << "NH3\tB" << false;
}

void TestGsCalibrator::sensorNameChecked()
{
    QFETCH(QString, name);
    QFETCH(bool, sent);
    CHECKED(openDevice(58));
    m_rig->device.clearCommands();
    // Clears earlier message boxes, so a refusal must add exactly one, titled "ERROR".
    m_rig->clearBoxes();
    w<QLineEdit>("lineEdit_sensor_name_ch2")->setText(name);
    emit w<QToolButton>("toolButton_sensorname_apply_ch2")->pressed();
    QVERIFY(waitIdle());
    if (sent) {
        QCOMPARE(commands(), QStringList{"ATCSNAME2 " + name});
        QCOMPARE(w<QLineEdit>("lineEdit_sensor_name_ch2")->text(), name);
        QVERIFY(m_rig->boxes.isEmpty());
    } else {
        QVERIFY(commands().isEmpty());
        QCOMPARE(m_rig->boxes.size(), 1);
        QCOMPARE(m_rig->titles.first(), QStringLiteral("ERROR"));
        QVERIFY(m_rig->boxes.first().contains("without blanks or commas"));
    }
}

void TestGsCalibrator::switchesOnlyWhenIdle()
{
    CHECKED(openDevice(58));
    m_rig->device.clearCommands();
    // A 200 delay on the gas offset write of channel 1 keeps it in flight while the test acts on
    // the page.
    m_rig->device.injectFault("ATCOFFG1", SimDevice::Fault::Delay, 200);
    emit w<QToolButton>("toolButton_offset_apply_ch1")->pressed();
    // Waits until the write is no longer queued, so the page is busy with it.
    QTRY_VERIFY(!page()->engine()->isQueued());
    // Disabled while busy; a click that gets through writes nothing.
    QVERIFY(!w<QGroupBox>("groupBox_ch1")->isEnabled());
    // Neither this click nor the zero calibration press may send a command; compensation on
    // channel 2 was already on after the read, so its radio stays checked.
    w<QRadioButton>("radioButton_tempcompensate_on_ch2")->click();
    emit w<QToolButton>("toolButton_zerocal_apply_ch1")->pressed();
    QVERIFY(waitIdle());
    QCOMPARE(commands(), QStringList{"ATCOFFG1 0.00"});
    QVERIFY(w<QRadioButton>("radioButton_tempcompensate_on_ch2")->isChecked());
}

// ---- the temperature unit ------------------------------------------------------------

void TestGsCalibrator::celsiusAfterReadGoesOnAfterRefusal()
{
    CHECKED(openDevice(58));
    m_rig->clearBoxes();
    // Channel 2 starts in Fahrenheit and the Celsius write of channel 1 fails, so the read must
    // still go on to ATCC2.
    m_rig->unit->device()->setSetting("UNIT2", "F");
    m_rig->device.injectFault("ATCC1", SimDevice::Fault::Fail);
    QVERIFY(reread({}));
    // The last two commands of the read are both Celsius writes, in channel order, even though
    // ATCC1 was refused.
    QCOMPARE(commands().mid(commands().size() - 2), (QStringList{"ATCC1", "ATCC2"}));
    QCOMPARE(m_rig->unit->unit(2), QStringLiteral("C"));
    QCOMPARE(m_rig->boxes.size(), 1);
    // The refusal shows one message box, and polling still starts afterwards.
    QCOMPARE(m_rig->boxes.first(), QStringLiteral("FAIL! apply the device's temperature mode to the celsius mode..."));
    QVERIFY(m_rig->window->isPollTimerActive());
    // Nothing of that chain is left: a change of channel 1 writes channel 1.
    m_rig->device.clearCommands();
    w<QRadioButton>("radioButton_fahrenheit_ch1")->click();
    QVERIFY(waitIdle());
    QCOMPARE(commands(), QStringList{"ATCF1"});
    QCOMPARE(m_rig->unit->unit(1), QStringLiteral("F"));
    QVERIFY(w<QRadioButton>("radioButton_fahrenheit_ch1")->isChecked());
}

void TestGsCalibrator::unitChange_data()
{
    // A reply that replaces the device's, or "torn" for a torn line; the rows show that a bare OK
    // and a right reply after a stray line are accepted, while FAIL or a reply naming the other
    // channel or unit is refused.
    QTest::addColumn<QString>("answer");  // replaces the device's; empty: its own
    QTest::addColumn<bool>("ok");
    QTest::newRow("ok") << "" << true;
    QTest::newRow("bare OK") << "OK" << true;
    QTest::newRow("FAIL") << "ATCF2 FAIL" << false;
    QTest::newRow("other channel") << "ATCF1 OK" << false;
    QTest::newRow("other unit") << "ATCC2 OK" << false;
    QTest::newRow("stray line first") << "ATCF\nATCF2 OK" << true;
    QTest::newRow("torn") << "torn" << true;
}

void TestGsCalibrator::unitChange()
{
    QFETCH(QString, answer);
    QFETCH(bool, ok);
    CHECKED(openDevice(58));
    m_rig->device.clearCommands();
    m_rig->clearBoxes();
    // The "torn" row injects a Torn fault instead of replacing the reply, and still counts as
    // accepted.
    if (answer == "torn")
        m_rig->device.injectFault("ATCF2", SimDevice::Fault::Torn, 30);
    else if (!answer.isEmpty())
        m_rig->device.injectFault("ATCF2", SimDevice::Fault::Replace, 0, answer);
    w<QRadioButton>("radioButton_fahrenheit_ch2")->click();
    QVERIFY(waitIdle());
    QCOMPARE(commands(), QStringList{"ATCF2"});
    // A refused write leaves the channel's unit unknown: no radio, no unit text.
    QVERIFY(!page()->gasChannels()->isCelsius(2));
    QCOMPARE(page()->gasChannels()->isUnitKnown(2), ok);
    QVERIFY(page()->gasChannels()->isCelsius(1));
    QCOMPARE(w<QRadioButton>("radioButton_fahrenheit_ch2")->isChecked(), ok);
    QVERIFY(!w<QRadioButton>("radioButton_celsius_ch2")->isChecked());
    QCOMPARE(w<QLabel>("label_unit_ch2_temp")->text(), ok ? QString::fromUtf8("°F") : QString());
    if (ok) {
        QCOMPARE(status(), "success! apply the device's temperature mode to the fahrenheit mode." + port());
        QVERIFY(m_rig->boxes.isEmpty());
    } else {
        // A refusal sets the FAIL status text and shows one message box; polling runs again either
        // way.
        QCOMPARE(status(), "FAIL! apply the device's temperature mode to the fahrenheit mode." + port());
        QCOMPARE(m_rig->boxes.size(), 1);
    }
    QVERIFY(m_rig->window->isPollTimerActive());
}

// ---- MODBUS ------------------------------------------------------------------------------------

void TestGsCalibrator::modbusLockedByRs485_data()
{
    // RS-485 reads start at firmware 42, so ATCSON 0 can lock the MODBUS groups only from there;
    // at 41 it is never read and the groups stay enabled.
    QTest::addColumn<int>("fw");
    QTest::addColumn<bool>("locked");
    QTest::newRow("41") << 41 << false;
    QTest::newRow("42") << 42 << true;
}

void TestGsCalibrator::modbusLockedByRs485()
{
    QFETCH(int, fw);
    QFETCH(bool, locked);
    CHECKED(openDevice(fw));
    QVERIFY(reread({{"ATCSON", "0"}}));
    QCOMPARE(w<QGroupBox>("groupBox_modbus_baudrate")->isEnabled(), !locked);
    QCOMPARE(w<QGroupBox>("groupBox_modbus_mode")->isEnabled(), !locked);
    QVERIFY(w<QGroupBox>("groupBox_ch1")->isEnabled());
    // The RS-485 group is shown only from firmware 42, and the channel groups stay enabled either
    // way.
    QCOMPARE(w<QGroupBox>("groupBox_485onoff")->isVisibleTo(page()), fw > 41);
}

// Creates the application object and runs every private slot of the class; the moc include is
// needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestGsCalibrator)
#include "tst_gscalibrator.moc"
