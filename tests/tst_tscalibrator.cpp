// The thermocouple page against the simulated unit on a pseudo-terminal.
#include "calibrators/modbus/tscalibrator.h"
#include "calibrators/common/valuestyle.h"
#include "globals.h"
#include "messageboxes.h"
#include "serialhost.h"
#include "sim_ts.h"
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
#include <QToolButton>

#include <cmath>

class tst_TsCalibrator : public QObject
{
    Q_OBJECT

    struct Rig {
        SimDevice device;
        SerialHost host;
        QPointer<TsCalibrator> page;
        QStringList boxes;
        QMessageBox::StandardButton answer = QMessageBox::Yes;

        explicit Rig(int fw)
        {
            SimTs::load(device, fw);
            device.plug();
            host.open(device.portName());
            MessageBoxes::setResponder([this](QMessageBox* box) {
                boxes << box->text();
                return (box->standardButtons() & answer) ? answer : QMessageBox::Ok;
            });
            page = new TsCalibrator(SimTs::versionText(fw), fw, device.serial(), nullptr, &host);
            host.setPage(page);
        }
        ~Rig()
        {
            host.setPage(nullptr);
            delete page.data();
            MessageBoxes::setResponder(nullptr);
        }
        template <class T>
        T* w(const QString& name) const
        {
            T* x = page->findChild<T*>(name);
            if (!x)
                qFatal("no widget %s", qPrintable(name));
            return x;
        }
        bool idle() const { return page->engine()->isIdle() && host.isPolling(); }
        bool waitIdle() { return waitFor([this] { return idle(); }, 10000); }
        // Commands after the last full read's unit write.
        QStringList commandsSince(int from) const { return device.commands().mid(from); }
    };

    static QStringList channelCommands(const QString& stem, const QString& suffix)
    {
        QStringList out;
        for (int ch = 1; ch <= 4; ++ch)
            out << stem + QString::number(ch) + suffix;
        return out;
    }

private slots:
    void initTestCase()
    {
        commandDelay = 2;
        channelCount = 4;
    }

    void fullRead_data()
    {
        QTest::addColumn<int>("fw");
        QTest::addColumn<QStringList>("tail");
        QTest::addColumn<bool>("masterShown");
        QTest::addColumn<bool>("rs485Shown");
        const QStringList master{"ATCISMST", "ATCMODCH", "ATCMSTID", "ATCRLYNO", "ATCPPMMAX", "ATCRLYDLY"};
        QTest::newRow("fw19") << 19 << QStringList{} << false << false;
        QTest::newRow("fw32") << 32 << QStringList{"ATCBLDTM"} << false << false;
        QTest::newRow("fw37") << 37 << QStringList{"ATCBLDTM"} + master << true << false;
        QTest::newRow("fw38") << 38 << QStringList{"ATCBLDTM"} + master + QStringList{"ATCSON"} << true << true;
    }
    void fullRead()
    {
        QFETCH(int, fw);
        QFETCH(QStringList, tail);
        QFETCH(bool, masterShown);
        QFETCH(bool, rs485Shown);
        qputenv("TZ", "Europe/Berlin");
        Rig r(fw);
        QVERIFY(r.waitIdle());
        const QStringList expected = channelCommands("ATCCTS", "") + channelCommands("ATCOFF", "")
                                     + channelCommands("ATCCH", "LO") + channelCommands("ATCCH", "HI")
                                     + channelCommands("ATCCH", "CLO") + channelCommands("ATCCH", "CHI")
                                     + QStringList{"ATCMODBR", "ATCMODTO", "ATCMODSW", "ATCMODID", "ATCEXTM"} + tail
                                     + QStringList{"ATCC"};
        QCOMPARE(r.device.commands(), expected);
        QVERIFY(r.boxes.isEmpty());
        QVERIFY(r.host.statuses().contains(CommandEngine::refreshSuccessText()));
        QCOMPARE(r.host.status(), QString("success! apply the device's temperature mode to the celsius mode."));

        // Values as the device holds them.
        QCOMPARE(r.w<QComboBox>("comboBox_sensortype_ch1")->currentText(), QString("K TYPE"));
        QCOMPARE(r.w<QComboBox>("comboBox_sensortype_ch3")->currentText(), QString("NONE"));
        QCOMPARE(r.page->thermocoupleType(3), -1);
        QCOMPARE(r.w<QComboBox>("comboBox_sensortype_ch4")->currentIndex(), 3);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch2")->value(), 0.5);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_range_min_ch2")->value(), -50.0);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_range_max_ch1")->value(), 1200.0);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_correction_min_ch2")->value(), -48.5);   // -50 - (-1.5)
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_correction_max_ch3")->value(), 998.0);   // 1000 - 2
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch2")->styleSheet(), ValueStyle::deviceStyle());
        QCOMPARE(r.w<QComboBox>("comboBox_sensortype_ch1")->styleSheet(), ValueStyle::deviceStyle());
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch2")->suffix(), QString(" °C"));
        QCOMPARE(r.w<QLabel>("label_unit_ch1")->text(), QString("°C"));
        QCOMPARE(r.w<QComboBox>("comboBox_modbus_baudrate")->currentText(), QString("19200"));
        QCOMPARE(r.w<QComboBox>("comboBox_modbus_timeout")->currentText(), QString("150 mSec"));
        QVERIFY(r.w<QCheckBox>("checkBox_modbus_byteswap")->isChecked());
        QCOMPARE(r.w<QSpinBox>("spinBox_modbus_addr")->value(), 54);
        QCOMPARE(r.w<QDateTimeEdit>("dateTimeEdit_exec_datetime")->dateTime(), QDateTime::fromSecsSinceEpoch(1700000000));
        QCOMPARE(r.w<QDateTimeEdit>("dateTimeEdit_exec_datetime")->text(), QString("2023-11-14 23:13:20"));
        if (fw > 19)
            QCOMPARE(r.w<QDateTimeEdit>("dateTimeEdit_build_time")->text(), QString("2023-07-22 06:26:40"));
        else
            QCOMPARE(r.w<QDateTimeEdit>("dateTimeEdit_build_time")->dateTime(), QDateTime::fromSecsSinceEpoch(0));
        QCOMPARE(r.w<QGroupBox>("groupBox_modbus_mode")->isVisibleTo(r.page), masterShown);
        QCOMPARE(r.w<QGroupBox>("groupBox_485onoff")->isVisibleTo(r.page), rs485Shown);
        if (masterShown) {
            QCOMPARE(r.w<QComboBox>("comboBox_modbus_channel")->currentText(), QString("3 Channel"));
            QCOMPARE(r.w<QComboBox>("comboBox_modbus_relay_no")->currentText(), QString("RLY3"));
            QCOMPARE(r.w<QSpinBox>("spinBox_modbus_relay_addr")->value(), 10);
            QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_modbus_max")->value(), 1500.0);
            QCOMPARE(r.w<QSpinBox>("spinBox_modbus_hold_min")->value(), 1);
            QVERIFY(r.w<QAbstractButton>("radioButton_Slave")->isChecked());
        } else {
            QCOMPARE(r.w<QComboBox>("comboBox_modbus_relay_no")->currentIndex(), 0);
        }
        if (rs485Shown)
            QVERIFY(r.w<QAbstractButton>("radioButton_485_on")->isChecked());
        QVERIFY(r.w<QGroupBox>("groupBox_ch1")->isEnabled());
        QVERIFY(r.w<QGroupBox>("groupBox_modbus_baudrate")->isEnabled());
    }

    void measurementWithGap()
    {
        Rig r(38);
        QVERIFY(r.waitIdle());
        r.device.setSetting("ATCQ", "25.1,----,26.0,27.5");
        QTRY_COMPARE_WITH_TIMEOUT(r.w<QLCDNumber>("lcdNumber_ch3")->value(), 26.0, 3000);
        QCOMPARE(r.page->channelValue(1), 25.1);
        QVERIFY(std::isnan(r.page->channelValue(2)));
        QCOMPARE(r.page->channelValue(0), -99999.999);
        QCOMPARE(r.page->channelValue(5), -99999.999);
    }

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
        QTest::newRow("offset") << "doubleSpinBox_offset_ch2" << QVariant(-0.5) << "toolButton_offset_apply_ch2" << "ATCOFF2 -0.50";
        QTest::newRow("threshold 1e6") << "doubleSpinBox_modbus_max" << QVariant(1000000.0) << "toolButton_modbus_max_apply" << "ATCPPMMAX 1e+06";
        QTest::newRow("threshold 1.5") << "doubleSpinBox_modbus_max" << QVariant(1.5) << "toolButton_modbus_max_apply" << "ATCPPMMAX 1.5";
        QTest::newRow("relay id") << "spinBox_modbus_relay_addr" << QVariant(15) << "toolButton_modbus_relay_addr_apply" << "ATCMSTID 15";
        QTest::newRow("holding") << "spinBox_modbus_hold_min" << QVariant(5) << "toolButton_modbus_hold_min_apply" << "ATCRLYDLY 5";
        QTest::newRow("slave id") << "spinBox_modbus_addr" << QVariant(100) << "toolButton_modbus_addr_apply" << "ATCMODID 100";
        QTest::newRow("baud") << "comboBox_modbus_baudrate" << QVariant(5) << "toolButton_modbus_baudrate_apply" << "ATCMODBR 5";
        QTest::newRow("timeout") << "comboBox_modbus_timeout" << QVariant(4) << "toolButton_modbus_timeout_apply" << "ATCMODTO 4";
        QTest::newRow("channel") << "comboBox_modbus_channel" << QVariant(0) << "toolButton_modbus_channel_apply" << "ATCMODCH 0";
        QTest::newRow("relay no") << "comboBox_modbus_relay_no" << QVariant(7) << "toolButton_modbus_relay_no_apply" << "ATCRLYNO 8";
        QTest::newRow("swap") << "checkBox_modbus_byteswap" << QVariant(false) << "toolButton_modbus_byteswap_apply" << "ATCMODSW 0";
    }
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
        QCOMPARE(r.host.status(), CommandEngine::applySuccessText());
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

    void typeWriteRereads()
    {
        Rig r(38);
        QVERIFY(r.waitIdle());
        r.w<QComboBox>("comboBox_sensortype_ch3")->setCurrentIndex(2);
        QCOMPARE(r.w<QComboBox>("comboBox_sensortype_ch3")->styleSheet(), ValueStyle::editedStyle());
        const int before = r.device.commands().size();
        emit r.w<QToolButton>("toolButton_sensortype_apply_ch3")->pressed();
        QVERIFY(waitFor([&] { return r.device.commands().size() > before + 2; }));
        QVERIFY(r.waitIdle());
        const QStringList after = r.commandsSince(before);
        QCOMPARE(after.mid(0, 2), (QStringList{"ATCCTS3 2", "ATCCTS1"}));
        QCOMPARE(r.page->thermocoupleType(3), 2);
        QVERIFY(!r.host.statuses().contains(CommandEngine::applySuccessText()));
        QCOMPARE(r.w<QComboBox>("comboBox_sensortype_ch3")->styleSheet(), ValueStyle::deviceStyle());
    }

    void valueOutOfRangeIsNotShownAsDeviceValue()
    {
        Rig r(38);
        r.device.setSetting("ATCMODID", "300");
        r.device.setSetting("ATCRLYNO", "9");
        QVERIFY(r.waitIdle());
        QSpinBox* addr = r.w<QSpinBox>("spinBox_modbus_addr");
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
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("replacement");
        QTest::newRow("wrong key") << "ATCMODTO" << "ATCMODBR 1";
        QTest::newRow("bad channel digit") << "ATCOFF2" << "ATCOFF3 0.5";
        QTest::newRow("digit above count") << "ATCCTS4" << "ATCCTS5 0";
        QTest::newRow("HI for LO") << "ATCCH1LO" << "ATCCH1HI 5";
        QTest::newRow("refused") << "ATCMODID" << "ATCMODID FAIL";
    }
    void readErrors()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, replacement);
        Rig r(38);
        r.device.injectFault(prefix, SimDevice::Fault::Replace, 0, replacement);
        QVERIFY(r.waitIdle());
        QCOMPARE(r.boxes, QStringList{"error! refresh calibration settings..."});
        QCOMPARE(r.host.status(), CommandEngine::refreshErrorText());
        QVERIFY(!r.device.commands().contains("ATCC"));
        QVERIFY(r.w<QGroupBox>("groupBox_ch1")->isEnabled());
    }

    void lostAnswerRefreshStartsOver()
    {
        Rig r(38);
        r.device.injectFault("ATCCH2HI", SimDevice::Fault::NoAnswer);
        QVERIFY(waitFor([&] { return r.device.commands().contains("ATCCH2HI"); }));
        QTest::qWait(100);
        QCOMPARE(r.page->engine()->mode(), int(REFRESH));
        QVERIFY(!r.host.isPolling());
        QVERIFY(!r.w<QGroupBox>("groupBox_ch1")->isEnabled());
        QVERIFY(r.w<QAbstractButton>("pushButton_refresh")->isEnabled());
        const int before = r.device.commands().size();
        r.w<QAbstractButton>("pushButton_refresh")->click();
        QVERIFY(r.waitIdle());
        QCOMPARE(r.device.commands().at(before), QString("ATCCTS1"));
        QVERIFY(r.boxes.isEmpty());
    }

    void doubleClickRefreshWritesOnce()
    {
        Rig r(38);
        QVERIFY(r.waitIdle());
        commandDelay = 50;
        const int before = r.device.commands().size();
        r.w<QAbstractButton>("pushButton_refresh")->click();
        r.w<QAbstractButton>("pushButton_refresh")->click();
        QVERIFY(waitFor([&] { return r.device.commands().size() > before + 1; }));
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
    void unitChange()
    {
        QFETCH(bool, fail);
        Rig r(38);
        QVERIFY(r.waitIdle());
        if (fail)
            r.device.injectFault("ATCF", SimDevice::Fault::Fail);
        r.w<QAbstractButton>("radioButton_fahrenheit")->click();
        QVERIFY(r.waitIdle());
        QCOMPARE(r.device.commands().last(), QString("ATCF"));
        if (fail) {
            QCOMPARE(r.boxes, QStringList{"error! apply the device's temperature mode to the celsius mode..."});
            QCOMPARE(r.host.status(), QString("error! apply the device's temperature mode to the celsius mode."));
            QVERIFY(r.w<QAbstractButton>("radioButton_celsius")->isChecked());
            QVERIFY(r.page->isCelsius());
        } else {
            QVERIFY(r.boxes.isEmpty());
            QCOMPARE(r.host.status(), QString("success! apply the device's temperature mode to the fahrenheit mode."));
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
        QTest::newRow("OK") << "" << true;
        QTest::newRow("bare") << "ATCFTRST" << false;
        QTest::newRow("ERR") << "ATCFTRST ERR" << false;
    }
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
        QVERIFY(waitFor([&] { return r.device.commands().size() > before; }));
        QVERIFY(r.waitIdle());
        QCOMPARE(r.commandsSince(before).first(), QString("ATCFTRST"));
        QCOMPARE(r.boxes.first(), QString("Your work will be erased. Would you like to continue?"));
        if (ok) {
            QCOMPARE(r.boxes.at(1), QString("the Factory Reset is completed."));
            QCOMPARE(r.commandsSince(before).at(1), QString("ATCCTS1"));
            QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->value(), 0.0);
        } else {
            QCOMPARE(r.boxes.at(1), QString("factory reset failed...!"));
            QCOMPARE(r.commandsSince(before), QStringList{"ATCFTRST"});
            QCOMPARE(r.host.status(), CommandEngine::applyErrorText());
        }
    }

    void factoryResetNo()
    {
        Rig r(38);
        QVERIFY(r.waitIdle());
        r.answer = QMessageBox::No;
        const int before = r.device.commands().size();
        r.w<QAbstractButton>("pushButton_factoryreset")->click();
        QTest::qWait(50);
        QCOMPARE(r.device.commands().size(), before);
    }

    void writeFailureDuringRead()
    {
        commandDelay = 50;
        Rig r(38);
        QVERIFY(waitFor([&] { return r.device.commands().size() >= 3 && r.page->engine()->isQueued(); }));
        r.host.close();
        commandDelay = 2;
        QVERIFY(r.waitIdle());
        QCOMPARE(r.boxes, QStringList{"error! refresh calibration settings..."});
        QCOMPARE(r.host.status(), CommandEngine::refreshErrorText());
    }
};

QTEST_MAIN(tst_TsCalibrator)
#include "tst_tscalibrator.moc"
