// The pumped gas page end to end: the real main window on the simulated
// RE400Z2-IR(I) unit. Its full read, the pumps and their relays, the MODBUS
// settings it has, the calibration of its one channel and the faults of
// pump answers.
#include "calibrators/gas/gaschannels.h"
#include "calibrators/gas/gspcalibrator.h"
#include "core/globals.h"
#include "app/mainwindow.h"
#include "calib/messageboxes.h"
#include "device/selectdevice.h"
#include "gaspagerig.h"
#include "sim_gs.h"
#include "waitfor.h"

#include "calib/valuestyle.h"
#include "checked.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLCDNumber>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolButton>
#include <QTest>

#include <memory>

namespace {

const QString kDeviceStyle = QStringLiteral("color: rgb(255, 255, 255);background-color: rgb(113, 165, 142);");

} // namespace

// These tests share the structure of the gas page tests: a fresh GasPageRig for each test, opened
// as model 405 at the firmware each test picks.
class TestGspCalibrator : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void fullRead_data();
    void fullRead();
    void writers_data();
    void writers();
    void pumpsHeldWhileBusy();
    void pumpRefused_data();
    void pumpRefused();
    void relayOutsideItsList();
    void relayListDeviceStyle_data();
    void relayListDeviceStyle();
    void relayListsAfterFailedRead_data();
    void relayListsAfterFailedRead();
    void spanAndRecord_data();
    void spanAndRecord();
    void temperatureBoxFollowsLine();

private:
    // Passes 405 and the firmware to the rig. A failing QVERIFY returns only from this helper.
    void openDevice(int firmware) { QVERIFY(m_rig->open(405, firmware)); }
    bool waitIdle() { return m_rig->waitIdle(); }
    bool reread(const QList<QPair<QString, QString>>& settings) { return m_rig->reread(settings); }
    QStringList commands() const { return m_rig->commands(); }
    QString status() const { return m_rig->message(); }
    QString port() const { return m_rig->port(); }
    GspCalibrator* page() const { return dynamic_cast<GspCalibrator*>(m_rig->page()); }
    template <class T>
    T* w(const QString& name) const
    {
        return m_rig->find<T>(name);
    }
    // The boxes shown, as "title|text".
    QStringList boxes() const;

    std::unique_ptr<GasPageRig> m_rig;
};

void TestGspCalibrator::init()
{
    m_rig = std::make_unique<GasPageRig>();
}

void TestGspCalibrator::cleanup()
{
    m_rig.reset();
}

// Forwards to the rig, so the expected lists below read "ERROR|error! ...".
QStringList TestGspCalibrator::boxes() const
{
    return m_rig->titledBoxes();
}

void TestGspCalibrator::fullRead_data()
{
    QTest::addColumn<int>("fw");
    QTest::newRow("26") << 26;
    QTest::newRow("58") << 58;
}

void TestGspCalibrator::fullRead()
{
    QFETCH(int, fw);
    CHECKED(openDevice(fw));
    QStringList expected;
    // The expected read has ten channel-1 commands, built by appending '1' to each stem (ATCSINM1
    // ... ATCWIN1). Then come eleven unit-wide commands ending in ATCC1. Both firmware rows expect
    // the same list.
    for (const char* stem : {"ATCSINM", "ATCMODE", "ATCOFFG", "ATCOFFT", "ATCCSP", "ATCEXTM", "ATCUSED", "ATCTCMP",
                             "ATCSNAME", "ATCWIN"})
        expected << QLatin1String(stem) + QLatin1Char('1');
    expected << "ATCMODBR" << "ATCMODTO" << "ATCBLDTM" << "ATCMSTID" << "ATCIRLYNO" << "ATCORLYNO" << "ATCTMOUT"
             << "ATCINTVL" << "ATCINDLY" << "ATCCLDLY" << "ATCC1";
    // The whole list is compared, so any extra, missing or reordered command fails.
    QCOMPARE(commands(), expected);
    QCOMPARE(m_rig->unit->unit(1), QStringLiteral("C"));
    QVERIFY(m_rig->window->isPollTimerActive());
    // The relay lists show relay names (RLY2 and RLY5), and the clean list is in device style
    // after the read.
    QCOMPARE(w<QComboBox>("comboBox_modbus_input_relay_no")->currentText(), QStringLiteral("RLY2"));
    QCOMPARE(w<QComboBox>("comboBox_modbus_clean_relay_no")->currentText(), QStringLiteral("RLY5"));
    QCOMPARE(w<QComboBox>("comboBox_modbus_clean_relay_no")->styleSheet(), kDeviceStyle);
    // The holding time is shown zero-padded ("030 min"), and the relay unit's id is shown in hex,
    // "0x0A" for 10.
    QCOMPARE(w<QSpinBox>("spinBox_modbus_hold_min")->text(), QStringLiteral("030 min"));
    QCOMPARE(w<QSpinBox>("spinBox_modbus_interval")->value(), 60);
    QCOMPARE(w<QSpinBox>("spinBox_modbus_hold_input_min")->value(), 3);
    QCOMPARE(w<QSpinBox>("spinBox_modbus_hold_clean_min")->value(), 4);
    QCOMPARE(w<QSpinBox>("spinBox_modbus_relay_addr")->text(), QStringLiteral("0x0A"));
    QCOMPARE(w<QComboBox>("comboBox_modbus_timeout")->currentText(), QStringLiteral("300 mSec"));
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_temperature_ch1")->value(), 24.5);
    QCOMPARE(w<QSpinBox>("spinBox_sensitivity_ch1")->maximum(), 15);
    // All four MODBUS relay groups are visible on this page.
    for (const char* group : {"groupBox_modbus_hold_min", "groupBox_modbus_input_relay_no",
                              "groupBox_modbus_clean_relay_no", "groupBox_modbus_relay_addr"})
        QVERIFY(w<QGroupBox>(group)->isVisibleTo(page()));
    // Nothing writes the pumps' holding times.
    QVERIFY(!w<QToolButton>("toolButton_modbus_hold_input_min_apply")->isEnabled());
    QVERIFY(!w<QToolButton>("toolButton_modbus_hold_clean_min_apply")->isEnabled());
    // Only the general holding time has a working apply button.
    QVERIFY(w<QToolButton>("toolButton_modbus_hold_min_apply")->isEnabled());
}

void TestGspCalibrator::writers_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("apply");  // tool button; empty: the widget is the button
    QTest::addColumn<QString>("command");
    // value is a combo index or a spin value. The relay lists send index + 1 (index 6 sends
    // "ATCIRLYNO 7", index 2 sends "ATCORLYNO 3"). Baud rate and time-out send the index as it is.
    // The pump buttons carry no value.
    QTest::newRow("input relay") << "comboBox_modbus_input_relay_no" << 6 << "toolButton_modbus_input_relay_no_apply"
                                 << "ATCIRLYNO 7";
    QTest::newRow("clean relay") << "comboBox_modbus_clean_relay_no" << 2 << "toolButton_modbus_clean_relay_no_apply"
                                 << "ATCORLYNO 3";
    QTest::newRow("holding time") << "spinBox_modbus_hold_min" << 45 << "toolButton_modbus_hold_min_apply"
                                  << "ATCTMOUT 45";
    QTest::newRow("interval") << "spinBox_modbus_interval" << 200 << "toolButton_modbus_interval_apply"
                              << "ATCINTVL 200";
    QTest::newRow("relay slave id") << "spinBox_modbus_relay_addr" << 10 << "toolButton_modbus_relay_addr_apply"
                                    << "ATCMSTID 10";
    QTest::newRow("baud rate") << "comboBox_modbus_baudrate" << 3 << "toolButton_modbus_baudrate_apply"
                               << "ATCMODBR 3";
    QTest::newRow("time-out") << "comboBox_modbus_timeout" << 4 << "toolButton_modbus_timeout_apply"
                              << "ATCMODTO 4";
    QTest::newRow("input on") << "pushButton_input_on" << 0 << "" << "ATCINPUT 1";
    QTest::newRow("input off") << "pushButton_input_off" << 0 << "" << "ATCINPUT 0";
    QTest::newRow("clean on") << "pushButton_clean_on" << 0 << "" << "ATCCLEAN 1";
    QTest::newRow("clean off") << "pushButton_clean_off" << 0 << "" << "ATCCLEAN 0";
}

void TestGspCalibrator::writers()
{
    QFETCH(QString, widget);
    QFETCH(int, value);
    QFETCH(QString, apply);
    QFETCH(QString, command);
    CHECKED(openDevice(30));
    m_rig->device.clearCommands();
    QWidget* edited = w<QWidget>(widget);
    // The pump buttons are neither combo nor spin box, so their row's value is never used.
    if (auto* combo = qobject_cast<QComboBox*>(edited))
        combo->setCurrentIndex(value);
    else if (auto* spin = qobject_cast<QSpinBox*>(edited))
        spin->setValue(value);
    if (apply.isEmpty())
        qobject_cast<QPushButton*>(edited)->click();
    else
        emit w<QToolButton>(apply)->pressed();
    QVERIFY(waitIdle());
    // Each writer sends exactly one command, with no read after it.
    QCOMPARE(commands(), QStringList{command});
    QCOMPARE(status(), "success! apply calibration settings." + port());
    // The simulated device now holds the part after the space, for example "7" for ATCIRLYNO.
    QCOMPARE(m_rig->device.setting(command.section(' ', 0, 0)), command.section(' ', 1));
    // Only widgets with an apply button hold a styled value, so the pump buttons skip this check.
    if (!apply.isEmpty())
        QCOMPARE(edited->styleSheet(), kDeviceStyle);
    QVERIFY(m_rig->boxes.isEmpty());
}

void TestGspCalibrator::pumpsHeldWhileBusy()
{
    CHECKED(openDevice(30));
    m_rig->device.clearCommands();
    // The 300 ms delay keeps the page busy. QTRY waits until the engine has nothing queued, which
    // means the zero command is in flight.
    m_rig->device.injectFault("ATCCZR1", SimDevice::Fault::Delay, 300);
    emit w<QToolButton>("toolButton_zerocal_apply_ch1")->pressed();
    QTRY_VERIFY(!page()->engine()->isQueued());
    for (const char* b : {"pushButton_input_on", "pushButton_clean_off"}) {
        QVERIFY(!w<QPushButton>(b)->isEnabled());
        // Even a click that gets through writes nothing while busy.
        emit w<QPushButton>(b)->clicked();
    }
    QVERIFY(!w<QGroupBox>("groupBox_modbus_interval")->isEnabled());
    QVERIFY(waitIdle());
    // The zero calibration is judged by its own answer and read back.
    QCOMPARE(commands().value(0), QStringLiteral("ATCCZR1"));
    QCOMPARE(commands().value(1), QStringLiteral("ATCSINM1"));
    QCOMPARE(commands().count("ATCINPUT 1") + commands().count("ATCCLEAN 0"), 0);
    QVERIFY(m_rig->boxes.isEmpty());
    QVERIFY(w<QPushButton>("pushButton_input_on")->isEnabled());
}

void TestGspCalibrator::pumpRefused_data()
{
    QTest::addColumn<QString>("answer");
    // Three refused pump answers: FAIL, ERR, and FAIL after a value. Each one gives a single ERROR
    // box and leaves polling on.
    QTest::newRow("FAIL") << "ATCINPUT FAIL";
    QTest::newRow("ERR") << "ATCINPUT ERR";
    QTest::newRow("FAIL after value") << "ATCINPUT 1 FAIL";
}

void TestGspCalibrator::pumpRefused()
{
    QFETCH(QString, answer);
    CHECKED(openDevice(30));
    m_rig->device.injectFault("ATCINPUT", SimDevice::Fault::Replace, 0, answer);
    w<QPushButton>("pushButton_input_on")->click();
    QVERIFY(m_rig->waitFailedWrite());
    QCOMPARE(boxes(), QStringList{"ERROR|error! apply calibration settings..."});
    QVERIFY(m_rig->window->isPollTimerActive());
}

void TestGspCalibrator::relayOutsideItsList()
{
    CHECKED(openDevice(30));
    // Read: the list shows the first relay, as every read starts it, not as
    // the device's value; nothing of the read before (relay 2) is left.
    QVERIFY(reread({{"ATCIRLYNO", "9"}}));
    QComboBox* box = w<QComboBox>("comboBox_modbus_input_relay_no");
    QCOMPARE(box->currentText(), QStringLiteral("RLY1"));
    QVERIFY(box->styleSheet() != kDeviceStyle);
    QVERIFY(box->toolTip().contains("9"));
    // 0 is the index of RLY1, the fallback, not a relay from the device.
    QCOMPARE(page()->inputRelay(), 0);
    // A write answered with a relay the list has not is an error.
    m_rig->device.injectFault("ATCIRLYNO ", SimDevice::Fault::Replace, 0, "ATCIRLYNO 0");
    // Index 3 asks for relay 4. The answer 0 is not on the list, so the write fails.
    box->setCurrentIndex(3);
    emit w<QToolButton>("toolButton_modbus_input_relay_no_apply")->pressed();
    QVERIFY(m_rig->waitFailedWrite());
    // Read again: the page shows the relay the device holds.
    QCOMPARE(page()->inputRelay(), m_rig->device.setting("ATCIRLYNO").toInt() - 1);
}

// A relay list is green only on the relay the device sent: after a relay the
// list has not (it shows the first relay, as the read started it, plain),
// picking that relay again is an edit like any other.
void TestGspCalibrator::relayListDeviceStyle_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("device");
    QTest::newRow("input relay sent") << "comboBox_modbus_input_relay_no" << "ATCIRLYNO" << "4" << "RLY4" << true;
    QTest::newRow("input relay 9") << "comboBox_modbus_input_relay_no" << "ATCIRLYNO" << "9" << "RLY1" << false;
    QTest::newRow("clean relay 0") << "comboBox_modbus_clean_relay_no" << "ATCORLYNO" << "0" << "RLY1" << false;
}

void TestGspCalibrator::relayListDeviceStyle()
{
    QFETCH(QString, list);
    QFETCH(QString, key);
    QFETCH(QString, sent);
    QFETCH(QString, shown);
    QFETCH(bool, device);
    CHECKED(openDevice(30));
    // Relay 4 is on the list and is shown in device style with no tooltip. Relays 9 and 0 are not
    // on the list, so they fall back to RLY1, plain, with "The device sent: 9" or "0" as the
    // tooltip.
    QVERIFY(reread({{key, sent}}));
    QComboBox* box = w<QComboBox>(list);
    QCOMPARE(box->currentText(), shown);
    QCOMPARE(ValueStyle::isDevice(box), device);
    QCOMPARE(box->toolTip(), device ? QString() : "The device sent: " + sent);
    const int index = box->currentIndex();
    // Moving to another index (1 from 0, otherwise 0) makes an edit. Coming back restores device
    // style only when the device sent that relay; the fallback stays an edit.
    box->setCurrentIndex(index == 0 ? 1 : 0);
    QVERIFY(ValueStyle::isEdited(box));
    box->setCurrentIndex(index);
    QCOMPARE(ValueStyle::isDevice(box), device);
    QCOMPARE(ValueStyle::isEdited(box), !device);
}

// A read that fails before the relays leaves nothing of the read before in
// the lists: they show the first relay, as the read started them, not green,
// no confirmed relay, so picking the relay shown again is an edit.
void TestGspCalibrator::relayListsAfterFailedRead_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");
    QTest::newRow("first answer refused") << "ATCSINM1" << "ATCSINM1 FAIL";
    QTest::newRow("relay unit's id no number") << "ATCMSTID" << "ATCMSTID x";
}

void TestGspCalibrator::relayListsAfterFailedRead()
{
    QFETCH(QString, command);
    QFETCH(QString, answer);
    CHECKED(openDevice(30));
    const QList<QComboBox*> lists{w<QComboBox>("comboBox_modbus_input_relay_no"),
                                  w<QComboBox>("comboBox_modbus_clean_relay_no")};
    const QStringList shown{"RLY1", "RLY1"};
    for (QComboBox* list : lists) {
        // After the opening read both lists are in device style and hold confirmed data.
        QVERIFY(ValueStyle::isDevice(list));
        QVERIFY(ValueStyle::confirmedData(list).isValid());
    }

    // ATCMSTID comes before ATCIRLYNO in the read, so in both rows the read stops before any relay
    // is asked for.
    m_rig->device.injectFault(command, SimDevice::Fault::Replace, 0, answer);
    m_rig->clearBoxes();
    QVERIFY(reread({}));
    QCOMPARE(boxes(), QStringList{"ERROR|error! refresh calibration settings..."});
    QCOMPARE(lastOf(commands()), command);
    QVERIFY(!commands().contains("ATCIRLYNO"));
    for (int i = 0; i < lists.size(); ++i) {
        QComboBox* list = lists.at(i);
        QCOMPARE(list->currentText(), shown.at(i));
        QVERIFY(!ValueStyle::isDevice(list));
        QVERIFY(!ValueStyle::confirmedData(list).isValid());
        const int index = list->currentIndex();
        // Going away and back leaves the list edited, because no confirmed relay is left to match.
        list->setCurrentIndex(index == 0 ? 1 : 0);
        list->setCurrentIndex(index);
        QVERIFY(ValueStyle::isEdited(list));
    }
}

void TestGspCalibrator::spanAndRecord_data()
{
    QTest::addColumn<QString>("answer");  // empty: the device's own
    QTest::addColumn<bool>("ok");
    QTest::newRow("record") << "" << true;
    QTest::newRow("four fields") << "ATCCSP1 100,0.5,12.5,480" << false;
}

void TestGspCalibrator::spanAndRecord()
{
    QFETCH(QString, answer);
    QFETCH(bool, ok);
    CHECKED(openDevice(30));
    // The unit reports 512.5, which a good span read brings into channel 1's span box. The ppm
    // box, set to 100, becomes "ATCCSP1 100".
    m_rig->unit->setSignal(1, 512.5);
    m_rig->device.clearCommands();
    if (!answer.isEmpty())
        m_rig->device.injectFault("ATCCSP1", SimDevice::Fault::Replace, 0, answer);
    w<QDoubleSpinBox>("doubleSpinBox_spancal_ppm_ch1")->setValue(100);
    emit w<QToolButton>("toolButton_spancal_apply_ch1")->pressed();
    QVERIFY(ok ? waitIdle() : m_rig->waitFailedWrite());
    QCOMPARE(commands().value(0), QStringLiteral("ATCCSP1 100"));
    // Either way the device is read again: after a result, or after the
    // failed write's box.
    QCOMPARE(commands().value(1), QStringLiteral("ATCSINM1"));
    if (ok) {
        QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_spancal_ch1")->value(), 512.5);
        // After a good span the ppm box is back in device style.
        QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_spancal_ppm_ch1")->styleSheet(), kDeviceStyle);
    } else {
        QCOMPARE(boxes(), QStringList{"ERROR|error! apply calibration settings..."});
    }
    // A device whose record is short fails its read.
    m_rig->clearBoxes();
    // A short record in the read stops it at ATCCSP1 with a refresh error.
    QVERIFY(reread({{"ATCCSP1", "100,0.5,12.5,480"}}));
    QCOMPARE(lastOf(commands()), QStringLiteral("ATCCSP1"));
    QCOMPARE(boxes(), QStringList{"ERROR|error! refresh calibration settings..."});
}

void TestGspCalibrator::temperatureBoxFollowsLine()
{
    CHECKED(openDevice(30));
    // Polling is stopped so that only the line sent here reaches the page.
    m_rig->window->setPollTimer(false);
    // From this line the page shows 45 on the LCD, 23.75 as the temperature on both the box and
    // its LCD, and 0.00123 as the slope.
    m_rig->unit->setReading(1, "12.3,45,23.75,1500,0.00123,500");
    m_rig->device.sendLine(m_rig->unit->pollAnswer(1));
    QTRY_COMPARE(w<QDoubleSpinBox>("doubleSpinBox_temperature_ch1")->value(), 23.75);
    QCOMPARE(w<QLCDNumber>("lcdNumber_ch1")->value(), 45.0);
    QCOMPARE(w<QLCDNumber>("lcdNumber_ch1_temp")->value(), 23.75);
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_slope_ch1")->value(), 0.00123);
    // Drift is shown signed, with two decimals, in mV.
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_drift_ch1")->text(), QStringLiteral("+1.00 mV"));
    // The pumped page keeps the form's slope unit.
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_slope_ch1")->suffix(), QStringLiteral(" ppm/uV"));
}

QTEST_MAIN(TestGspCalibrator)
#include "tst_gspcalibrator.moc"
