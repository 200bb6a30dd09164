// The thermocouple page against the simulated unit on a pseudo-terminal.
#include "calibrators/modbus/tscalibrator.h"
#include "calib/valuestyle.h"
#include "checked.h"
#include "core/globals.h"
#include "calib/messageboxes.h"
#include "core/accesspassword.h"
#include "calib/calibrateapply.h"
#include "calib/calibratetemprange.h"
#include "calib/calibwizard.h"
#include "scopedwaits.h"
#include "quickpassword.h"
#include "calibrators/common/calibrationdateblock.h"
#include "calibrators/common/pagedisplay.h"
#include "widgets/chartview.h"
#include "app/mainwindow.h"
#include "pagerig.h"
#include "calib/passworddlg.h"
#include "sim_ts.h"
#include "simmeter.h"
#include "waitfor.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLCDNumber>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QSpinBox>
#include <QTest>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>
#include <memory>

#include <cmath>

// Qt Test class that drives a TsCalibrator page against a simulated thermocouple unit. Each slot
// builds its own Rig, so the simulated device, its command log and the page start fresh in every
// test. Only m_dir, the stored password and the globals set in initTestCase carry over between
// slots. Several slots raise commandDelay for a while and set it back to 2 before waiting for
// idle.
class tst_TsCalibrator : public QObject
{
    Q_OBJECT

    struct Rig : PageRig<TsCalibrator> {
        // Loads the simulated device for firmware number fw before openPage, so the page's first
        // full read already sees that firmware's settings and command set. ATCQ, the measurement
        // line that readData parses in shortMeasurementLine, is registered as the rig's poll
        // command once the page is open.
        explicit Rig(int fw)
        {
            SimTs::load(device, fw);
            openPage();
            pollCommands = {QStringLiteral("ATCQ")};
        }
    };

    // Builds the per-channel command names for channels 1 to 4, to match channelCount. For
    // example, stem "ATCCH" with suffix "LO" gives ATCCH1LO, ATCCH2LO, ATCCH3LO and ATCCH4LO, and
    // an empty suffix gives plain ATCOFF1..ATCOFF4.
    static QStringList channelCommands(const QString& stem, const QString& suffix)
    {
        QStringList out;
        for (int ch = 1; ch <= 4; ++ch)
            out << stem + QString::number(ch) + suffix;
        return out;
    }

private slots:
    // Runs once before every slot. The password store is pointed into the temporary directory,
    // which is checked first because its filePath means nothing if creation failed, so the stored
    // quick password never reaches the real settings. The delay of 2 ms keeps full reads short,
    // and the count of 4 matches channelCommands.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        AccessPassword::setStorePath(m_dir.filePath(QStringLiteral("settings.ini")));
        QVERIFY(storeQuickPassword(QStringLiteral("Lab-2024!")));
        commandDelay = 2;
        channelCount = 4;
    }

    // The firmware numbers sit in pairs on both sides of each threshold the page checks. 19 and 20
    // show where ATCBLDTM joins the read, 32 and 33 show where the master-mode commands and group
    // appear, and 37 and 38 show where ATCSON and the RS-485 group appear.
    void fullRead_data()
    {
        QTest::addColumn<int>("fw");
        QTest::addColumn<QStringList>("tail");
        QTest::addColumn<bool>("masterShown");
        QTest::addColumn<bool>("rs485Shown");
        const QStringList master{"ATCISMST", "ATCMODCH", "ATCMSTID", "ATCRLYNO", "ATCPPMMAX", "ATCRLYDLY"};
        QTest::newRow("fw19") << 19 << QStringList{} << false << false;
        QTest::newRow("fw20") << 20 << QStringList{"ATCBLDTM"} << false << false;
        QTest::newRow("fw32") << 32 << QStringList{"ATCBLDTM"} << false << false;
        QTest::newRow("fw33") << 33 << QStringList{"ATCBLDTM"} + master << true << false;
        QTest::newRow("fw37") << 37 << QStringList{"ATCBLDTM"} + master << true << false;
        QTest::newRow("fw38") << 38 << QStringList{"ATCBLDTM"} + master + QStringList{"ATCSON"} << true << true;
    }
    // Checks the complete command order of the first read and every widget the read fills. TZ is
    // set before the Rig is built so that the date texts compared below are formatted in a fixed
    // zone rather than the host's.
    void fullRead()
    {
        QFETCH(int, fw);
        QFETCH(QStringList, tail);
        QFETCH(bool, masterShown);
        QFETCH(bool, rs485Shown);
        qputenv("TZ", "Europe/Berlin");
        Rig r(fw);
        QVERIFY(r.waitIdle());
        // The read covers all four channels for one field before it moves to the next field. Then
        // come the Modbus settings and the calibration time, then the firmware-dependent tail, and
        // ATCC last. Because ATCC comes last, a read that fails partway never switches the unit,
        // as readErrors checks.
        const QStringList expected = channelCommands("ATCCTS", "") + channelCommands("ATCOFF", "")
                                     + channelCommands("ATCCH", "LO") + channelCommands("ATCCH", "HI")
                                     + channelCommands("ATCCH", "CLO") + channelCommands("ATCCH", "CHI")
                                     + QStringList{"ATCMODBR", "ATCMODTO", "ATCMODSW", "ATCMODID", "ATCEXTM"} + tail
                                     + QStringList{"ATCC"};
        // ATCVER comes before everything else because the firmware number decides the tail of the
        // list. commandsSince(0) is the device's whole log since the Rig was built.
        QCOMPARE(r.commandsSince(0), QStringList{"ATCVER"} + expected);
        QVERIFY(r.boxes.isEmpty());
        QVERIFY(r.statusHistory.contains(CommandEngine::refreshSuccessText()));
        QCOMPARE(r.status(), QString("success! apply the device's temperature mode to the celsius mode."));

        // Values as the device holds them.
        QCOMPARE(r.w<QComboBox>("comboBox_sensortype_ch1")->currentText(), QString("K TYPE"));
        // A channel shown as NONE reports type -1 from thermocoupleType, while channel 4's type is
        // a plain combo index.
        QCOMPARE(r.w<QComboBox>("comboBox_sensortype_ch3")->currentText(), QString("NONE"));
        QCOMPARE(r.page->thermocoupleType(3), -1);
        QCOMPARE(r.w<QComboBox>("comboBox_sensortype_ch4")->currentIndex(), 3);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch2")->value(), 0.5);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_range_min_ch2")->value(), -50.0);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_range_max_ch1")->value(), 1200.0);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_correction_min_ch2")->value(), -48.5);   // -50 - (-1.5)
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_correction_max_ch3")->value(), 998.0);   // 1000 - 2
        // deviceStyle marks a widget whose value came from the device, unlike editedStyle, which
        // the writers test expects after a local change.
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch2")->styleSheet(), ValueStyle::deviceStyle());
        QCOMPARE(r.w<QComboBox>("comboBox_sensortype_ch1")->styleSheet(), ValueStyle::deviceStyle());
        // Offsets carry a Celsius suffix. unitChange shows that this suffix stays even after the
        // unit label switches to Fahrenheit.
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch2")->suffix(), QString(" °C"));
        QCOMPARE(r.w<QLabel>("label_unit_ch1")->text(), QString("°C"));
        QCOMPARE(r.w<QComboBox>("comboBox_modbus_baudrate")->currentText(), QString("19200"));
        QCOMPARE(r.w<QComboBox>("comboBox_modbus_timeout")->currentText(), QString("150 mSec"));
        QVERIFY(r.w<QCheckBox>("checkBox_modbus_byteswap")->isChecked());
        QCOMPARE(r.w<QSpinBox>("spinBox_modbus_addr")->value(), 54);
        // The slave address is shown zero-padded to three digits, so 54 reads as "054". The relay
        // address below is shown in hex, so 10 reads as "0x0A", and the holding time is padded as
        // "001 min".
        QCOMPARE(r.w<QSpinBox>("spinBox_modbus_addr")->text(), QString("054"));
        QCOMPARE(r.w<QLabel>("label_model")->text(), SimTs::versionText(fw));
        QCOMPARE(r.w<QLabel>("label_serial")->text(), r.device.serial());
        QCOMPARE(r.w<QDateTimeEdit>("dateTimeEdit_exec_datetime")->dateTime(), QDateTime::fromSecsSinceEpoch(1700000000));
        QCOMPARE(r.w<QDateTimeEdit>("dateTimeEdit_exec_datetime")->text(), QString("2023-11-14 23:13:20"));
        // Firmware 19 never sends ATCBLDTM, so the build-time field keeps its epoch-zero value
        // instead of a read one.
        if (fw > 19)
            QCOMPARE(r.w<QDateTimeEdit>("dateTimeEdit_build_time")->text(), QString("2023-07-22 06:26:40"));
        else
            QCOMPARE(r.w<QDateTimeEdit>("dateTimeEdit_build_time")->dateTime(), QDateTime::fromSecsSinceEpoch(0));
        // isVisibleTo(r.page) checks visibility relative to the page, so the result does not
        // depend on whether the page's window is actually shown on screen.
        QCOMPARE(r.w<QGroupBox>("groupBox_modbus_mode")->isVisibleTo(r.page), masterShown);
        QCOMPARE(r.w<QGroupBox>("groupBox_485onoff")->isVisibleTo(r.page), rs485Shown);
        if (masterShown) {
            QCOMPARE(r.w<QComboBox>("comboBox_modbus_channel")->currentText(), QString("3 Channel"));
            QCOMPARE(r.w<QComboBox>("comboBox_modbus_relay_no")->currentText(), QString("RLY3"));
            QCOMPARE(r.w<QSpinBox>("spinBox_modbus_relay_addr")->value(), 10);
            QCOMPARE(r.w<QSpinBox>("spinBox_modbus_relay_addr")->text(), QString("0x0A"));
            QCOMPARE(r.w<QSpinBox>("spinBox_modbus_hold_min")->text(), QString("001 min"));
            QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_modbus_max")->value(), 1500.0);
            QCOMPARE(r.w<QSpinBox>("spinBox_modbus_hold_min")->value(), 1);
            QVERIFY(r.w<QAbstractButton>("radioButton_Slave")->isChecked());
        } else {
            // Below firmware 33 the master commands are never read, so the relay combo keeps its
            // first index.
            QCOMPARE(r.w<QComboBox>("comboBox_modbus_relay_no")->currentIndex(), 0);
        }
        if (rs485Shown)
            QVERIFY(r.w<QAbstractButton>("radioButton_485_on")->isChecked());
        QVERIFY(r.w<QGroupBox>("groupBox_ch1")->isEnabled());
        QVERIFY(r.w<QGroupBox>("groupBox_modbus_baudrate")->isEnabled());
    }

    // Channel 2 gets "----", which the page turns into NaN. QTRY waits up to 3 s for channel 3's
    // LCD to show 26.0, which proves that a poll after the new readings has been parsed.
    void measurementWithGap()
    {
        Rig r(38);
        QVERIFY(r.waitIdle());
        SimMeter::pinWobble(r.device);
        const QStringList fields{"25.1", "----", "26.0", "27.5"};
        for (int n = 1; n <= 4; ++n)
            SimTs::setReading(r.device, n, fields.at(n - 1));
        QTRY_COMPARE_WITH_TIMEOUT(r.w<QLCDNumber>("lcdNumber_ch3")->value(), 26.0, 3000);
        QCOMPARE(r.page->channelValue(1), 25.1);
        QVERIFY(std::isnan(r.page->channelValue(2)));
        // Charts are indexed by channel number from 1. Chart 2's newest point must be NaN, so the
        // graph shows a gap rather than joining across the missing reading.
        const auto gap = r.page->display()->chart(2)->graph(0)->data();
        QVERIFY(gap->size() >= 1);
        QVERIFY(std::isnan((gap->constEnd() - 1)->value));
        const auto ok = r.page->display()->chart(3)->graph(0)->data();
        QCOMPARE((ok->constEnd() - 1)->value, 26.0);
        // Chart keys are whole seconds taken from the engine's last write time, not from the
        // moment the reply was parsed.
        QCOMPARE((ok->constEnd() - 1)->key, double(r.page->engine()->lastWriteTime().toSecsSinceEpoch()));
        // Channel numbers outside 1..4 return the sentinel -99999.999 rather than NaN, so callers
        // can tell a bad index from a missing reading.
        QCOMPARE(r.page->channelValue(0), -99999.999);
        QCOMPARE(r.page->channelValue(5), -99999.999);
    }

    // The line carries two fields for four channels. Channel 1 is also NaN even though a value was
    // given for it, so a short line is rejected as a whole rather than filled in partly.
    void shortMeasurementLine()
    {
        Rig r(38);
        QVERIFY(r.waitIdle());
        r.page->readData("ATCQ25.1,26.0");
        QVERIFY(std::isnan(r.page->channelValue(1)));
        QVERIFY(std::isnan(r.page->channelValue(4)));
    }

    // ---- writers ---------------------------------------------------------
    void writers_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("command");
        // Offsets go out with two decimals. The threshold rows check both exponent form ("1e+06"
        // for a million) and short form ("1.5").
        QTest::newRow("offset") << "doubleSpinBox_offset_ch2" << QVariant(-0.5) << "toolButton_offset_apply_ch2" << "ATCOFF2 -0.50";
        QTest::newRow("threshold 1e6") << "doubleSpinBox_modbus_max" << QVariant(1000000.0) << "toolButton_modbus_max_apply" << "ATCPPMMAX 1e+06";
        QTest::newRow("threshold 1.5") << "doubleSpinBox_modbus_max" << QVariant(1.5) << "toolButton_modbus_max_apply" << "ATCPPMMAX 1.5";
        QTest::newRow("relay id") << "spinBox_modbus_relay_addr" << QVariant(15) << "toolButton_modbus_relay_addr_apply" << "ATCMSTID 15";
        QTest::newRow("holding") << "spinBox_modbus_hold_min" << QVariant(5) << "toolButton_modbus_hold_min_apply" << "ATCRLYDLY 5";
        QTest::newRow("slave id") << "spinBox_modbus_addr" << QVariant(100) << "toolButton_modbus_addr_apply" << "ATCMODID 100";
        QTest::newRow("baud") << "comboBox_modbus_baudrate" << QVariant(5) << "toolButton_modbus_baudrate_apply" << "ATCMODBR 5";
        QTest::newRow("timeout") << "comboBox_modbus_timeout" << QVariant(4) << "toolButton_modbus_timeout_apply" << "ATCMODTO 4";
        QTest::newRow("channel") << "comboBox_modbus_channel" << QVariant(0) << "toolButton_modbus_channel_apply" << "ATCMODCH 0";
        // Combo index 7 goes out as relay number 8, so relay numbers are sent one-based while the
        // combo is zero-based.
        QTest::newRow("relay no") << "comboBox_modbus_relay_no" << QVariant(7) << "toolButton_modbus_relay_no_apply" << "ATCRLYNO 8";
        QTest::newRow("swap") << "checkBox_modbus_byteswap" << QVariant(false) << "toolButton_modbus_byteswap_apply" << "ATCMODSW 0";
    }
    // Each row sets one widget through the setter for its type, then checks that the widget shows
    // editedStyle before the apply. Checkboxes are left out of the style checks. The tool button's
    // pressed signal is emitted directly. The engine must be busy right after it, which shows the
    // write is queued rather than done inline. Afterwards exactly one command must have gone out
    // and the widget must be back to deviceStyle.
    void writers()
    {
        QFETCH(QString, widget);
        QFETCH(QVariant, value);
        QFETCH(QString, button);
        QFETCH(QString, command);
        Rig r(38);
        QVERIFY(r.waitIdle());
        QWidget* target = r.w<QWidget>(widget);
        if (auto* d = qobject_cast<QDoubleSpinBox*>(target))
            d->setValue(value.toDouble());
        else if (auto* s = qobject_cast<QSpinBox*>(target))
            s->setValue(value.toInt());
        else if (auto* c = qobject_cast<QComboBox*>(target))
            c->setCurrentIndex(value.toInt());
        else if (auto* b = qobject_cast<QCheckBox*>(target))
            b->setChecked(value.toBool());
        if (!qobject_cast<QCheckBox*>(target))
            QCOMPARE(target->styleSheet(), ValueStyle::editedStyle());
        const int before = r.device.commands().size();
        emit r.w<QToolButton>(button)->pressed();
        QVERIFY(!r.page->engine()->isIdle());
        QVERIFY(r.waitIdle());
        QCOMPARE(r.commandsSince(before), QStringList{command});
        QCOMPARE(r.status(), CommandEngine::applySuccessText());
        if (!qobject_cast<QCheckBox*>(target))
            QCOMPARE(target->styleSheet(), ValueStyle::deviceStyle());
        QVERIFY(r.boxes.isEmpty());
    }

    void radioWriters_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("command");
        QTest::newRow("master") << "radioButton_Master" << "ATCISMST 1";
        QTest::newRow("slave again") << "radioButton_Slave" << "ATCISMST 0";
        QTest::newRow("485 off") << "radioButton_485_off" << "ATCSON 0";
        QTest::newRow("485 on again") << "radioButton_485_on" << "ATCSON 1";
    }
    // First checks that a click sends the radio's command. Then writeRefresh starts a full read,
    // and a second click during that read must not put the command into the log.
    void radioWriters()
    {
        QFETCH(QString, radio);
        QFETCH(QString, command);
        Rig r(38);
        QVERIFY(r.waitIdle());
        const int before = r.device.commands().size();
        r.w<QAbstractButton>(radio)->click();
        QVERIFY(r.waitIdle());
        QCOMPARE(r.commandsSince(before), QStringList{command});
        // A click while a command runs sends nothing.
        r.page->writeRefresh();
        const int during = r.device.commands().size();
        r.w<QAbstractButton>(radio)->click();
        QVERIFY(r.waitIdle());
        QVERIFY(!r.commandsSince(during).contains(command));
    }

    // Master mode shows the threshold group and hides the slave-address group. Turning RS-485 off
    // disables the baud-rate group but leaves the on/off group itself enabled, so it can be
    // switched back on, and leaves the channel groups alone.
    void masterGroupsFollowMode()
    {
        Rig r(38);
        QVERIFY(r.waitIdle());
        r.w<QAbstractButton>("radioButton_Master")->click();
        QVERIFY(r.waitIdle());
        QVERIFY(r.w<QGroupBox>("groupBox_modbus_max")->isVisibleTo(r.page));
        QVERIFY(!r.w<QGroupBox>("groupBox_modbus_addr")->isVisibleTo(r.page));
        r.w<QAbstractButton>("radioButton_485_off")->click();
        QVERIFY(r.waitIdle());
        QVERIFY(!r.w<QGroupBox>("groupBox_modbus_baudrate")->isEnabled());
        QVERIFY(r.w<QGroupBox>("groupBox_485onoff")->isEnabled());
        QVERIFY(r.w<QGroupBox>("groupBox_ch1")->isEnabled());
    }

    // A type write is followed by a full read rather than just a success status. Waiting for more
    // than two commands first means waitIdle is only asked once that read is under way. The read's
    // results restore deviceStyle, and applySuccessText never appears.
    void typeWriteRereads()
    {
        Rig r(38);
        QVERIFY(r.waitIdle());
        r.w<QComboBox>("comboBox_sensortype_ch3")->setCurrentIndex(2);
        QCOMPARE(r.w<QComboBox>("comboBox_sensortype_ch3")->styleSheet(), ValueStyle::editedStyle());
        const int before = r.device.commands().size();
        emit r.w<QToolButton>("toolButton_sensortype_apply_ch3")->pressed();
        QVERIFY(waitFor([&] { return r.commandsSince(before).size() > 2; }));
        QVERIFY(r.waitIdle());
        const QStringList after = r.commandsSince(before);
        QCOMPARE(after.mid(0, 2), (QStringList{"ATCCTS3 2", "ATCCTS1"}));
        QCOMPARE(r.page->thermocoupleType(3), 2);
        QVERIFY(!r.statusHistory.contains(CommandEngine::applySuccessText()));
        QCOMPARE(r.w<QComboBox>("comboBox_sensortype_ch3")->styleSheet(), ValueStyle::deviceStyle());
    }

    // Both values are changed just after the page opens, before waitIdle. Both keys come late in
    // the read order, after all the channel commands, so the first read picks them up.
    void valueOutOfRangeIsNotShownAsDeviceValue()
    {
        Rig r(38);
        r.device.setSetting("ATCMODID", "300");
        r.device.setSetting("ATCRLYNO", "9");
        QVERIFY(r.waitIdle());
        QSpinBox* addr = r.w<QSpinBox>("spinBox_modbus_addr");
        // An out-of-range value gets no style at all rather than deviceStyle. The raw device value
        // shows only in the tooltip, and the relay combo stays on index 0.
        QCOMPARE(addr->styleSheet(), QString());
        QVERIFY(addr->toolTip().contains("300"));
        QComboBox* relay = r.w<QComboBox>("comboBox_modbus_relay_no");
        QCOMPARE(relay->currentIndex(), 0);
        QCOMPARE(relay->styleSheet(), QString());
        QVERIFY(relay->toolTip().contains("9"));
    }

    // ---- errors ------------------------------------------------------------
    void readErrors_data()
    {
        // Each row replaces the reply to the command that starts with prefix. The replacements are
        // a reply for another key, another channel, a channel above channelCount, HI in place of
        // LO, and FAIL. Every one of them must count as a read error.
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("replacement");
        QTest::newRow("wrong key") << "ATCMODTO" << "ATCMODBR 1";
        QTest::newRow("bad channel digit") << "ATCOFF2" << "ATCOFF3 0.5";
        QTest::newRow("digit above count") << "ATCCTS4" << "ATCCTS5 0";
        QTest::newRow("HI for LO") << "ATCCH1LO" << "ATCCH1HI 5";
        QTest::newRow("refused") << "ATCMODID" << "ATCMODID FAIL";
    }
    // A bad reply ends the read with one box and the refresh error status. The channel groups stay
    // enabled, and ATCC is never sent because it comes last in the read.
    void readErrors()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, replacement);
        Rig r(38);
        r.device.injectFault(prefix, SimDevice::Fault::Replace, 0, replacement);
        QVERIFY(waitFor([&] { return !r.boxes.isEmpty(); }));
        QVERIFY(r.waitIdle());
        QCOMPARE(r.boxes, QStringList{"error! refresh calibration settings..."});
        QCOMPARE(r.status(), CommandEngine::refreshErrorText());
        QVERIFY(!r.device.commands().contains("ATCC"));
        QVERIFY(r.w<QGroupBox>("groupBox_ch1")->isEnabled());
    }

    // With no answer to ATCCH2HI, the page stays in REFRESH mode with polling stopped and the
    // channel groups disabled, but the refresh button stays usable. Pressing it starts a new read
    // from ATCCTS1 rather than resuming at the lost command, and shows no box.
    void lostAnswerRefreshStartsOver()
    {
        Rig r(38);
        r.device.injectFault("ATCCH2HI", SimDevice::Fault::NoAnswer);
        QVERIFY(waitFor([&] { return r.device.commands().contains("ATCCH2HI"); }));
        pumpFor(100);
        QCOMPARE(r.page->engine()->mode(), int(REFRESH));
        QVERIFY(!r.window->isPollTimerActive());
        QVERIFY(!r.w<QGroupBox>("groupBox_ch1")->isEnabled());
        QVERIFY(r.w<QAbstractButton>("pushButton_refresh")->isEnabled());
        const int before = r.device.commands().size();
        r.w<QAbstractButton>("pushButton_refresh")->click();
        QVERIFY(r.waitIdle());
        QCOMPARE(r.commandsSince(before).value(0), QString("ATCCTS1"));
        QVERIFY(r.boxes.isEmpty());
    }

    // The 50 ms delay keeps the first read running while the second click arrives. A single
    // ATCCTS1 shows the second click was ignored. The delay is set back before waitIdle so the
    // rest of the read ends quickly.
    void doubleClickRefreshWritesOnce()
    {
        Rig r(38);
        QVERIFY(r.waitIdle());
        commandDelay = 50;
        const int before = r.device.commands().size();
        r.w<QAbstractButton>("pushButton_refresh")->click();
        r.w<QAbstractButton>("pushButton_refresh")->click();
        QVERIFY(waitFor([&] { return r.commandsSince(before).size() > 1; }));
        commandDelay = 2;
        QVERIFY(r.waitIdle());
        QCOMPARE(r.commandsSince(before).count("ATCCTS1"), 1);
    }

    void unitChange_data()
    {
        QTest::addColumn<bool>("fail");
        QTest::newRow("ok") << false;
        QTest::newRow("FAIL") << true;
    }
    // The radio click sends ATCF as the last command either way. On a refusal the page no longer
    // knows the device's unit, so both radios are cleared, isCelsius is false and the unit label
    // is empty. On success the label shows °F and the simulated device's unit becomes F, but
    // offsets keep their Celsius suffix.
    void unitChange()
    {
        QFETCH(bool, fail);
        Rig r(38);
        QVERIFY(r.waitIdle());
        if (fail)
            r.device.injectFault("ATCF", SimDevice::Fault::Fail);
        r.w<QAbstractButton>("radioButton_fahrenheit")->click();
        QVERIFY(r.waitIdle());
        // A refusal's box opens from the event loop once the page is idle.
        QVERIFY(r.waitSettled(8, 5, 10000, true));
        QCOMPARE(lastOf(r.commandsSince(0)), QString("ATCF"));
        if (fail) {
            QCOMPARE(r.boxes, QStringList{"error! apply the device's temperature mode to the celsius mode..."});
            QCOMPARE(r.status(), QString("error! apply the device's temperature mode to the celsius mode."));
            // The device's unit is not known now: no radio, no unit text.
            QVERIFY(!r.w<QAbstractButton>("radioButton_celsius")->isChecked());
            QVERIFY(!r.w<QAbstractButton>("radioButton_fahrenheit")->isChecked());
            QVERIFY(!r.page->isCelsius());
            QCOMPARE(r.w<QLabel>("label_unit_ch1")->text(), QString());
        } else {
            QVERIFY(r.boxes.isEmpty());
            QCOMPARE(r.status(), QString("success! apply the device's temperature mode to the fahrenheit mode."));
            QVERIFY(!r.page->isCelsius());
            QCOMPARE(r.w<QLabel>("label_unit_ch1")->text(), QString("°F"));
            QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->suffix(), QString(" °C"));
            QCOMPARE(SimTs::unit(r.device), QString("F"));
        }
    }

    void factoryReset_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("ok");
        // An empty answer injects no fault, so the device's own reply counts as success. A bare
        // echo of the command and an ERR reply must both be taken as failure.
        QTest::newRow("OK") << "" << true;
        QTest::newRow("bare") << "ATCFTRST" << false;
        QTest::newRow("ERR") << "ATCFTRST ERR" << false;
    }
    // ATCOFF1 is set to 3.00 on the device before the reset. An offset of 0 after the follow-up
    // read therefore shows the read took the reset device's values, not the old ones. On failure
    // only ATCFTRST goes out, with no read after it, and the status shows the apply error. The
    // confirmation box always comes first.
    void factoryReset()
    {
        QFETCH(QString, answer);
        QFETCH(bool, ok);
        Rig r(38);
        QVERIFY(r.waitIdle());
        r.device.setSetting("ATCOFF1", "3.00");
        if (!answer.isEmpty())
            r.device.injectFault("ATCFTRST", SimDevice::Fault::Replace, 0, answer);
        const int before = r.device.commands().size();
        r.w<QAbstractButton>("pushButton_factoryreset")->click();
        QVERIFY(waitFor([&] { return !r.commandsSince(before).isEmpty(); }));
        QVERIFY(r.waitIdle());
        // The answer's box opens from the event loop once the page is idle,
        // and a completed reset's read starts once it is closed.
        QVERIFY(r.waitSettled(8, 5, 10000, true));
        QCOMPARE(r.commandsSince(before).first(), QString("ATCFTRST"));
        QCOMPARE(r.boxes.value(0), QString("Your work will be erased. Would you like to continue?"));
        if (ok) {
            QCOMPARE(r.boxes.value(1), QString("the Factory Reset is completed."));
            QCOMPARE(r.commandsSince(before).value(1), QString("ATCCTS1"));
            QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->value(), 0.0);
        } else {
            QCOMPARE(r.boxes.value(1), QString("factory reset failed...!"));
            QCOMPARE(r.commandsSince(before), QStringList{"ATCFTRST"});
            QCOMPARE(r.status(), CommandEngine::applyErrorText());
        }
    }

    // Answering No to the confirmation must send nothing. pumpFor(kNothingSentMs) runs the event
    // loop long enough for a queued command to have gone out.
    void factoryResetNo()
    {
        Rig r(38);
        QVERIFY(r.waitIdle());
        r.answer = QMessageBox::No;
        const int before = r.device.commands().size();
        r.w<QAbstractButton>("pushButton_factoryreset")->click();
        pumpFor(kNothingSentMs);
        QCOMPARE(r.commandsSince(before), QStringList());
    }


    // ---- last-calibration date behind the password ---------------------------
    void calibrationDate_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("written");
        QTest::newRow("right") << "Lab-2024!" << true;
        QTest::newRow("wrong") << "lab-2024!" << false;
        QTest::newRow("empty") << "" << false;
    }
    // The password dialog belongs to the dates block and is reused between openings; its field
    // must be empty each time it opens. The wrong row differs only in the case of its first
    // letter, so it checks that the comparison is case-sensitive, and the empty row checks that no
    // password is refused too.
    void calibrationDate()
    {
        QFETCH(QString, password);
        QFETCH(bool, written);
        Rig r(38);
        QVERIFY(r.waitIdle());
        PasswordDlg* dlg = r.page->dates()->passwordDialog();
        const int before = r.device.commands().size();
        emit r.w<QToolButton>("toolButton_exec_datetime")->pressed();
        QCOMPARE(lastOf(r.boxes), QString("Do you want to change the update time?"));
        QVERIFY(dlg->isVisible());
        QVERIFY(dlg->findChild<QLineEdit*>("lineEdit_password")->text().isEmpty());
        dlg->findChild<QLineEdit*>("lineEdit_password")->setText(password);
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        dlg->findChild<QPushButton*>("pushButton_ok")->click();
        QVERIFY(!dlg->isVisible());
        if (written) {
            QVERIFY(waitFor([&] { return r.commandsSince(before).size() > 2; }));
            QVERIFY(r.waitIdle());
            const QStringList sent = r.commandsSince(before);
            // The accepted write is ATCEXTM followed by the current epoch seconds. mid(8) skips
            // the eight characters of "ATCEXTM ", and a 2 s allowance covers the time between
            // taking now and clicking OK.
            QVERIFY(sent.value(0).startsWith("ATCEXTM "));
            const qint64 secs = sent.value(0).mid(8).toLongLong();
            QVERIFY(qAbs(secs - now) <= 2);
            // A full read follows the date write, and the date field ends up showing exactly the
            // seconds that were sent.
            QCOMPARE(sent.value(1), QString("ATCCTS1"));
            QCOMPARE(r.w<QDateTimeEdit>("dateTimeEdit_exec_datetime")->dateTime(), QDateTime::fromSecsSinceEpoch(secs));
        } else {
            QCOMPARE(lastOf(r.boxes), QString("The password is wrong."));
            pumpFor(kNothingSentMs);
            QCOMPARE(r.commandsSince(before), QStringList());
        }
    }

    // writeRefresh with a 200 ms delay keeps the engine busy, so pressing the date button then
    // must not open the password dialog at all.
    void calibrationDateRefusedWhileBusy()
    {
        Rig r(38);
        QVERIFY(r.waitIdle());
        commandDelay = 200;
        r.page->writeRefresh();
        emit r.w<QToolButton>("toolButton_exec_datetime")->pressed();
        commandDelay = 2;
        QVERIFY(!r.page->dates()->passwordDialog()->isVisible());
        QVERIFY(r.waitIdle());
    }

    // The password accepted while a read runs: nothing written, and said so.
    void calibrationDateNotWrittenWhileBusy()
    {
        Rig r(38);
        QVERIFY(r.waitIdle());
        PasswordDlg* dlg = r.page->dates()->passwordDialog();
        emit r.w<QToolButton>("toolButton_exec_datetime")->pressed();
        QVERIFY(dlg->isVisible());
        const int before = r.device.commands().size();
        commandDelay = 200;
        r.page->writeRefresh();
        r.boxes.clear();
        dlg->findChild<QLineEdit*>("lineEdit_password")->setText("Lab-2024!");
        dlg->findChild<QPushButton*>("pushButton_ok")->click();
        commandDelay = 2;
        QCOMPARE(r.boxes, QStringList{"The last calibration time was not changed, as the device was busy. Try again "
                                      "when the page is idle."});
        QVERIFY(r.statusHistory.contains("the last calibration time was not changed: the device was busy."));
        QVERIFY(r.waitIdle());
        for (const QString& c : r.commandsSince(before))
            QVERIFY2(!c.startsWith("ATCEXTM "), qPrintable(c));
    }

    // ---- range wizard ----------------------------------------------------------
    void wizardRefusedWithoutType()
    {
        Rig r(38);
        QVERIFY(r.waitIdle());
        r.w<QPushButton>("pushButton_wizard_ch3")->click();
        QCOMPARE(r.boxes, QStringList{"Please specify the sensor type."});
        QVERIFY(!r.page->wizard());
    }

    // The page is put in Fahrenheit first. Answering No to the confirmation must send nothing, not
    // even the ATCC that the next test shows a Fahrenheit wizard sends.
    void wizardNoWritesNothing()
    {
        Rig r(38);
        QVERIFY(r.waitIdle());
        r.w<QAbstractButton>("radioButton_fahrenheit")->click();
        QVERIFY(r.waitIdle());
        r.answer = QMessageBox::No;
        const int before = r.device.commands().size();
        r.w<QPushButton>("pushButton_wizard_ch1")->click();
        QCOMPARE(lastOf(r.boxes), QString("Do you want to calibrate the \"Channel 1\" ?"));
        QVERIFY(!r.page->wizard());
        pumpFor(kNothingSentMs);
        QCOMPARE(r.commandsSince(before), QStringList());
    }

    // In Fahrenheit, opening the wizard writes ATCC alone before any range command, so the device
    // and page are in Celsius before any range is entered. Page titles name the channel.
    void wizardInFahrenheitWritesCelsiusFirst()
    {
        Rig r(38);
        QVERIFY(r.waitIdle());
        r.w<QAbstractButton>("radioButton_fahrenheit")->click();
        QVERIFY(r.waitIdle());
        const int before = r.device.commands().size();
        r.w<QPushButton>("pushButton_wizard_ch1")->click();
        QVERIFY(r.page->wizard());
        QVERIFY(waitFor([&] { return !r.commandsSince(before).isEmpty(); }));
        QCOMPARE(r.commandsSince(before), QStringList{"ATCC"});
        QVERIFY(r.waitIdle());
        QVERIFY(r.page->isCelsius());
        QCOMPARE(r.page->wizard()->page(1)->title(), QString("DO400D2-EV CHANNEL 1 TEMPERATURE RANGE"));
        QCOMPARE(r.page->wizard()->page(2)->title(), QString("DO400D2-EV CHANNEL 1 LOW POINT CALIBRATION"));
    }

    // Moving from page 1 runs a chain that writes the new range, writes the correction points
    // equal to that range, and zeroes the offset. The 30 ms delay keeps the chain running long
    // enough to check that Back and Escape are both ignored while it runs.
    void wizardRangeChainAndReadings()
    {
        Rig r(38);
        QVERIFY(r.waitIdle());
        r.w<QPushButton>("pushButton_wizard_ch1")->click();
        CalibWizard* wizard = r.page->wizard();
        QVERIFY(wizard);
        QTRY_COMPARE(wizard->currentId(), 1);
        auto* range = qobject_cast<CalibrateTempRange*>(wizard->page(1));
        range->findChild<QDoubleSpinBox*>("doubleSpinBox_min")->setValue(-50);
        range->findChild<QDoubleSpinBox*>("doubleSpinBox_max")->setValue(400);
        const int before = r.device.commands().size();
        commandDelay = 30;
        wizard->next();
        QCOMPARE(wizard->currentId(), 2);
        // Navigation is locked while the chain runs.
        QVERIFY(wizard->isNavigationLocked());
        wizard->button(QWizard::BackButton)->click();
        QTest::keyClick(wizard, Qt::Key_Escape);
        QCOMPARE(wizard->currentId(), 2);
        QVERIFY(wizard->isVisible());
        QVERIFY(r.waitIdle());
        commandDelay = 2;
        QVERIFY(!wizard->isNavigationLocked());
        QCOMPARE(r.commandsSince(before), (QStringList{"ATCCH1LO -50.00", "ATCCH1HI 400.00", "ATCCH1CLO -50.00",
                                                       "ATCCH1CHI 400.00", "ATCOFF1 0"}));
        // Corrections are shown as range minus stored point. After the chain, -50 - (-50) = 0 and
        // 400 - 400 = 0, so both correction boxes read 0.
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_range_min_ch1")->value(), -50.0);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_correction_min_ch1")->value(), 0.0);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_correction_max_ch1")->value(), 0.0);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->value(), 0.0);
        QCOMPARE(r.status(), CommandEngine::applySuccessText());
        QVERIFY(r.w<QGroupBox>("groupBox_ch1")->isEnabled());

        // Readings 0.40 and 401.20 applied from page 3.
        auto* low = qobject_cast<CalibrateApply*>(wizard->page(2));
        auto* high = qobject_cast<CalibrateApply*>(wizard->page(3));
        low->setCurrentValue(0.40);
        wizard->next();
        QCOMPARE(wizard->currentId(), 3);
        high->setCurrentValue(401.20);
        const int applied = r.device.commands().size();
        high->findChild<QPushButton*>("pushButton_apply")->click();
        QVERIFY(waitFor([&] { return !r.page->engine()->isIdle(); }));
        QVERIFY(r.waitIdle());
        QCOMPARE(r.commandsSince(applied), (QStringList{"ATCCH1CLO 0.40", "ATCCH1CHI 401.20"}));
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_correction_min_ch1")->value(), -50.40);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_correction_max_ch1")->value(), -1.20);
        QCOMPARE(low->findChild<QDoubleSpinBox*>("doubleSpinBox_applied")->value(), -50.40);
        QCOMPARE(high->findChild<QDoubleSpinBox*>("doubleSpinBox_applied")->value(), -1.20);

        // Back to page 2 runs the chain again with page 1's range.
        const int again = r.device.commands().size();
        // Going back from page 3 to page 2 reruns the whole five-command chain, starting from
        // ATCCH1LO.
        wizard->back();
        QVERIFY(r.waitIdle());
        QCOMPARE(r.commandsSince(again).value(0), QString("ATCCH1LO -50.00"));
        QCOMPARE(r.commandsSince(again).size(), 5);

        // Finish with no Apply since the chain ran again closes the wizard
        // and gives the device back the correction points it held before
        // (the earlier Apply's), nothing else.
        const int finish = r.device.commands().size();
        // pumpFor(100) after idle makes sure no command trails the three give-back writes.
        wizard->next();
        wizard->button(QWizard::FinishButton)->click();
        QVERIFY(!r.page->wizard());
        QVERIFY(r.waitIdle());
        // A command more would go out after the 2 ms delay.
        pumpFor(100);
        QCOMPARE(r.commandsSince(finish), (QStringList{"ATCCH1CLO 0.40", "ATCCH1CHI 401.20", "ATCOFF1 0"}));
    }

    // Apply with a point whose reading was never taken writes nothing.
    void wizardApplyRefusesAReadingNeverTaken()
    {
        Rig r(38);
        // Channel 1 shows no number, so the wizard's pages start without one.
        SimTs::setReading(r.device, 1, "----");
        QVERIFY(r.waitIdle());
        r.w<QPushButton>("pushButton_wizard_ch1")->click();
        CalibWizard* wizard = r.page->wizard();
        QVERIFY(wizard);
        wizard->next();
        QVERIFY(r.waitIdle());
        wizard->next();
        QCOMPARE(wizard->currentId(), 3);
        auto* high = qobject_cast<CalibrateApply*>(wizard->page(3));
        high->setCurrentValue(401.20);
        r.boxes.clear();
        const int before = r.device.commands().size();
        high->findChild<QPushButton*>("pushButton_apply")->click();
        QCOMPARE(r.boxes, QStringList{"A calibration point has no reading: press READ on every point first."});
        pumpFor(kNothingSentMs);
        QCOMPARE(r.commandsSince(before), QStringList());
        QVERIFY(r.page->wizard());
    }

    // giveBack records channel 2's correction points and offset from the simulated device before
    // the chain runs, in the "key value" form the page sends. The reply to ATCCH2HI is replaced
    // with another key, so the chain fails after two writes.
    void wizardErrorInChainRereads()
    {
        Rig r(38);
        QVERIFY(r.waitIdle());
        r.w<QPushButton>("pushButton_wizard_ch2")->click();
        CalibWizard* wizard = r.page->wizard();
        QVERIFY(wizard);
        // What channel 2 holds before the wizard, as the device sends it.
        QStringList giveBack;
        for (const QString key : {"ATCCH2CLO", "ATCCH2CHI", "ATCOFF2"})
            giveBack << key + ' ' + r.device.setting(key);
        r.device.injectFault("ATCCH2HI", SimDevice::Fault::Replace, 0, "ATCMODBR 3");
        const int before = r.device.commands().size();
        wizard->next();
        const QString box = "error! apply calibration settings...\nChannel 2 is given back the correction points and "
                            "the offset it had before the wizard.";
        QVERIFY(waitFor([&] { return r.boxes.contains(box); }));
        QTRY_VERIFY(!r.page->wizard());
        // The device was changed by the chain: channel 2 is given back its
        // correction points and offset, then a full read shows what it holds.
        QVERIFY(waitFor([&] { return r.commandsSince(before).contains("ATCCTS1"); }));
        QVERIFY(r.waitIdle());
        // The first six commands are the two range writes, the three give-back writes and ATCCTS1.
        // From index 5 on, no command may contain a space, which means the full read sends only
        // queries.
        QCOMPARE(r.commandsSince(before).mid(0, 6),
                 (QStringList{"ATCCH2LO -50.00", "ATCCH2HI 400.00"} + giveBack + QStringList{"ATCCTS1"}));
        // After the read's start nothing is written.
        for (const QString& c : r.commandsSince(before).mid(5))
            QVERIFY2(!c.contains(' '), qPrintable(c));
        // The device must end up holding exactly the recorded values, so the give-back restored
        // them.
        for (const QString& kv : giveBack)
            QCOMPARE(r.device.setting(kv.section(' ', 0, 0)), kv.section(' ', 1));
        QCOMPARE(r.boxes, (QStringList{"Do you want to calibrate the \"Channel 2\" ?", box}));
    }

    // ---- unplugging ------------------------------------------------------------
    void unplugWhileErrorBoxIsOpen()
    {
        Rig r(38);
        QVERIFY(r.waitIdle());
        r.device.injectFault("ATCMODID", SimDevice::Fault::Replace, 0, "ATCMODTO 1");
        r.onBox = [&r](QMessageBox*) {
            r.device.unplug();
            r.window->checkConnection();
            waitFor([&r] { return r.page.isNull(); }, 3000);
        };
        r.page->writeRefresh();
        QVERIFY(waitFor([&] { return r.page.isNull(); }, 5000));
        QCOMPARE(r.boxes, QStringList{"error! refresh calibration settings..."});
        pumpFor(100);
        QVERIFY(!r.window->page());
    }

    // The 50 ms delay means the chain is still running when the device is unplugged. Both the page
    // and the wizard, watched through a QPointer, must be destroyed.
    void unplugWhileWizardIsOpen()
    {
        Rig r(38);
        QVERIFY(r.waitIdle());
        r.w<QPushButton>("pushButton_wizard_ch1")->click();
        QPointer<CalibWizard> wizard = r.page->wizard();
        QVERIFY(wizard);
        commandDelay = 50;
        wizard->next();
        r.device.unplug();
        r.window->checkConnection();
        QVERIFY(waitFor([&] { return r.page.isNull() && wizard.isNull(); }, 5000));
        commandDelay = 2;
    }

    // The device takes no bytes: the read's first command fails after its
    // bounded wait, with the device still there (no connection check can
    // take the page away first).
    void writeFailureDuringRead()
    {
        // A short bound: its length is not what is tested here.
        ScopedWriteSlack slack(200);
        // With the device taking no bytes, the read's first write fails within the bound set by
        // the slack. The page shows one box and the refresh error, and stays alive with its engine
        // idle. Taking is switched back on at the end.
        Rig r(38);
        QVERIFY(r.waitIdle());
        r.device.setTakingNothing(true);
        r.page->writeRefresh();
        QVERIFY(waitFor([&] { return !r.boxes.isEmpty(); }));
        QCOMPARE(r.boxes, QStringList{"error! refresh calibration settings..."});
        QCOMPARE(r.status(), CommandEngine::refreshErrorText());
        QVERIFY(r.page);
        QVERIFY(r.page->engine()->isIdle());
        r.device.setTakingNothing(false);
    }

private:
    // Holds settings.ini for the password store for the whole run. QTemporaryDir removes it when
    // the test object is destroyed.
    QTemporaryDir m_dir;
};

// QTEST_MAIN builds the application and runs every private slot. The moc include is needed because
// a Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(tst_TsCalibrator)
#include "tst_tscalibrator.moc"
