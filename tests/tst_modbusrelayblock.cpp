// The MODBUS and relay block described by a page's table: the settings a page
// has, their steps and reading order, firmware gates, the threshold-channel
// list, bounds of the device's codes, and a block with only a few settings.
#include "calibrators/common/commandengine.h"
#include "calibrators/common/modbusrelayblock.h"
#include "fakehost.h"
#include "core/globals.h"
#include "calib/messageboxes.h"
#include "calib/valuestyle.h"
#include "waitfor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QMap>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QTest>

using Block = ModbusRelayBlock;

namespace {

// The particulate unit's table: slave id first, the swap before the time-out.
Block::Config particulateConfig(int firmware)
{
    // The second value of each row is the setting's step. The tests expect the reads to follow the
    // row order rather than the step numbers: slave id 23, baud 24, swap 26, time-out 25, and then
    // the master rows 17 to 22. The switch, with step 5, is read last.
    Block::Config c;
    c.rows = {{Block::SlaveAddress, 23}, {Block::BaudRate, 24},     {Block::ByteSwap, 26},
              {Block::Timeout, 25},      {Block::MasterMode, 17},   {Block::ThresholdChannel, 18},
              {Block::RelayAddress, 19}, {Block::RelayNo, 20},      {Block::Threshold, 21},
              {Block::HoldingTime, 22},  {Block::Rs485, 5}};
    // From firmware 23 the mode and relay rows are queried, and from 25 the RS485 switch.
    // readOrderAndGates checks firmware 22, 23 and 25 against these two gates.
    c.masterFromFirmware = 23;
    c.rs485FromFirmware = 25;
    c.modeBaseId = 100;
    c.rs485BaseId = 400;
    // The entry's list index is the code the device uses for it. For example, code 3 is "TVOC" in
    // the seven-entry list (firmware 58 and below) but "pm1.0" in the nine-entry list (59 and up).
    // Code 8 has an entry only in the longer list.
    const QStringList names = firmware <= 58
                                  ? QStringList{"pm2.5", "pm10", "pm0.5", "TVOC", "eCO2", "Temp", "Humi"}
                                  : QStringList{"pm2.5", "pm10", "pm0.5", "pm1.0", "pm4.0", "TVOC", "eCO2", "Temp", "Humi"};
    for (int i = 0; i < names.size(); ++i)
        c.thresholdChannels.append({names.at(i), i});
    c.thresholdBelowChannelCount = false;
    return c;
}

// The pumped gas unit has the baud rate, the time-out and the relay id only.
Block::Config pumpedConfig()
{
    // The table lists no mode, swap, slave id or switch rows. A read therefore queries exactly the
    // three keys listed here, in this order.
    Block::Config c;
    c.rows = {{Block::BaudRate, 20}, {Block::Timeout, 21}, {Block::RelayAddress, 17}};
    c.masterFromFirmware = 0;
    return c;
}

// The device's answer to each query, keyed by the query text. Each Rig copies it, so a test can
// change one entry without touching the others. The asserts rely on these values: code 4 shows as
// "38400", code 2 as "300 mSec", and relay code 8 as "RLY8".
const QMap<QString, QString> kDevice{
    {"ATCMODID", "17"}, {"ATCMODBR", "4"},    {"ATCMODSW", "1"},      {"ATCMODTO", "2"},
    {"ATCISMST", "1"},  {"ATCMODCH", "3"},    {"ATCMSTID", "10"},     {"ATCRLYNO", "8"},
    {"ATCPPMMAX", "12.5"}, {"ATCRLYDLY", "30"}, {"ATCSON", "1"},
};

} // namespace

// Each private slot is a Qt Test function. A slot ending in _data supplies the rows that its
// namesake runs once per row, fetching them with QFETCH.
class TestModbusRelayBlock : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void readOrderAndGates_data();
    void readOrderAndGates();
    void thresholdChannelList_data();
    void thresholdChannelList();
    void readOutOfRangeShownUnstyled_data();
    void readOutOfRangeShownUnstyled();
    void echoes_data();
    void echoes();
    void echoOtherThanWrittenFailsAndRereads_data();
    void echoOtherThanWrittenFailsAndRereads();
    void refusedCodeNeverShownAsDevice_data();
    void refusedCodeNeverShownAsDevice();
    void masterShownBeforeItIsRead_data();
    void masterShownBeforeItIsRead();
    void notANumberEndsTheRead();
    void rs485SwitchLocksTheSettings();
    void subsetTouchesOnlyItsWidgets();

private:
    // Holds one form with the block's widgets, a fake host that records what is written, and an
    // engine wired to that host. read() and write() play the device's side, answering the host's
    // writes through engine->readData().
    struct Rig {
        QWidget form;
        FakeHost host;
        CommandEngine* engine = new CommandEngine(&form, &host);
        Block* block = nullptr;
        QMap<QString, QString> device = kDevice;

        explicit Rig(int firmware, const Block::Config& config)
        {
            // The firmware is set before the block and the step lists are built. The firmware
            // gates under test all compare against this value.
            engine->setFirmware(firmware);
            // Only the widgets of the settings in the table are on the form.
            for (const Block::Row& r : config.rows)
                addSetting(r.setting);
            block = new Block(&form, engine, config);
            // A refresh runs the slave steps, then the master steps, then the RS485 steps.
            // Concatenating them in this order gives the read order the tests expect: the slave
            // keys, then the master keys, then ATCSON.
            engine->setSteps(REFRESH, block->slaveSteps() + block->masterSteps() + block->rs485Steps());
            engine->setSteps(APPLY, block->allSteps());
            CommandEngine::Hooks hooks;
            // Clears the block and recomputes which groups are visible each time the engine calls
            // prepareRead. It captures this, so it uses the Rig's block.
            hooks.prepareRead = [this] {
                block->reset();
                block->updateVisibility();
            };
            engine->setHooks(hooks);
        }
        template <class T>
        T* add(const char* name, QWidget* parent = nullptr)
        {
            // Every widget is a descendant of the form, either directly or through its group box.
            // This lets findChild on the form, which searches recursively, find it by object name.
            T* w = new T(parent ? parent : &form);
            w->setObjectName(QString::fromLatin1(name));
            return w;
        }
        void addSetting(Block::Setting s)
        {
            // Each setting gets its own group box, named by groupName, with the value widget and
            // apply button inside. Hiding or disabling the group box therefore covers both
            // widgets, which is what the isHidden and isEnabled checks look at.
            auto* g = add<QGroupBox>(Block::groupName(s));
            switch (s) {
            case Block::BaudRate:
                add<QComboBox>("comboBox_modbus_baudrate", g);
                add<QToolButton>("toolButton_modbus_baudrate_apply", g);
                break;
            case Block::Timeout:
                add<QComboBox>("comboBox_modbus_timeout", g);
                add<QToolButton>("toolButton_modbus_timeout_apply", g);
                break;
            case Block::ByteSwap:
                add<QCheckBox>("checkBox_modbus_byteswap", g);
                add<QToolButton>("toolButton_modbus_byteswap_apply", g);
                break;
            case Block::SlaveAddress:
                // Range 0 to 255, so the spin box's starting value is 0. That is why echoes
                // expects "ATCMODID 0" from a fresh form.
                add<QSpinBox>("spinBox_modbus_addr", g)->setRange(0, 255);
                add<QToolButton>("toolButton_modbus_addr_apply", g);
                break;
            case Block::MasterMode:
                add<QRadioButton>("radioButton_Slave", g);
                add<QRadioButton>("radioButton_Master", g);
                break;
            case Block::ThresholdChannel:
                add<QComboBox>("comboBox_modbus_channel", g);
                add<QToolButton>("toolButton_modbus_channel_apply", g);
                break;
            case Block::RelayAddress:
                // The spin box accepts 1 to 15, so a device value of 16 cannot be shown and is
                // tested as out of range.
                add<QSpinBox>("spinBox_modbus_relay_addr", g)->setRange(1, 15);
                add<QToolButton>("toolButton_modbus_relay_addr_apply", g);
                break;
            case Block::RelayNo:
                add<QComboBox>("comboBox_modbus_relay_no", g);
                add<QToolButton>("toolButton_modbus_relay_no_apply", g);
                break;
            case Block::Threshold:
                // The lower bound of 1 is both the value written by a fresh form ("ATCPPMMAX 1")
                // and the reason a device value of 0.5 is out of range.
                add<QDoubleSpinBox>("doubleSpinBox_modbus_max", g)->setRange(1, 1000000);
                add<QToolButton>("toolButton_modbus_max_apply", g);
                break;
            case Block::HoldingTime:
                add<QSpinBox>("spinBox_modbus_hold_min", g)->setRange(1, 200);
                add<QToolButton>("toolButton_modbus_hold_min_apply", g);
                break;
            case Block::Rs485:
                add<QRadioButton>("radioButton_485_off", g);
                add<QRadioButton>("radioButton_485_on", g);
                break;
            }
        }
        template <class T>
        T* w(const char* name) const
        {
            // Returns nullptr when no child has that name and type. For example, the pumped rig
            // has no slave-address widgets.
            return form.findChild<T*>(QString::fromLatin1(name));
        }
        // Runs a full read, answering every query from the device's table.
        QStringList read()
        {
            // Starts from an empty write log, so the returned list holds only this read's queries.
            host.clear();
            engine->refresh();
            int answered = 0;
            // Waits up to 2000 ms for either a new query or an idle engine. The loop ends when
            // waitFor times out, or when no unanswered query is left.
            while (waitFor([&] { return host.writes.size() > answered || engine->isIdle(); }, 2000)) {
                if (host.writes.size() == answered)
                    break;
                const QString key = host.writes.at(answered++);
                // The answer is the key followed directly by the table's value: "ATCMODID" and
                // "17" give "ATCMODID17". A key missing from the table gets QMap's default empty
                // string, so the answer is the bare key.
                engine->readData(key + device.value(key));
            }
            // An error box opens from the event loop.
            QCoreApplication::sendPostedEvents(engine, QEvent::MetaCall);
            return host.writes;
        }
        bool write(const char* button, const QString& echo)
        {
            host.clear();
            // Emits pressed() itself rather than clicking, and the tests expect this to start the
            // write. The method returns false if nothing is written within waitFor's default wait.
            emit w<QToolButton>(button)->pressed();
            if (!waitFor([&] { return !host.writes.isEmpty(); }))
                return false;
            // Hands the echo to the engine as the device's reply to the single command written.
            engine->readData(echo);
            QCoreApplication::sendPostedEvents(engine, QEvent::MetaCall);
            return true;
        }
    };
    // Text of every message box opened during the current test function, in order. It is filled by
    // the responder that init installs.
    QStringList m_boxes;
};

void TestModbusRelayBlock::init()
{
    // These globals outlive each test function, so they are set again before every one.
    channelCount = 6;
    commandDelay = 1;
    m_boxes.clear();
    // The responder records the text and answers Ok at once, so an error box never blocks a test.
    MessageBoxes::setResponder([this](QMessageBox* box) {
        m_boxes << box->text();
        return QMessageBox::Ok;
    });
}

void TestModbusRelayBlock::cleanup()
{
    // Removes the responder, whose lambda captures this, so no later box reaches it.
    MessageBoxes::setResponder(nullptr);
}

void TestModbusRelayBlock::readOrderAndGates_data()
{
    QTest::addColumn<int>("firmware");
    QTest::addColumn<QStringList>("queries");
    const QStringList slave{"ATCMODID", "ATCMODBR", "ATCMODSW", "ATCMODTO"};
    const QStringList master{"ATCISMST", "ATCMODCH", "ATCMSTID", "ATCRLYNO", "ATCPPMMAX", "ATCRLYDLY"};
    // Firmware 22 is below the master gate of 23, so only the four slave keys are queried.
    // Firmware 23 adds the six master keys, and 25 adds ATCSON.
    QTest::newRow("22: slave settings") << 22 << slave;
    QTest::newRow("23: and master") << 23 << slave + master;
    QTest::newRow("25: and the switch") << 25 << slave + master + QStringList{"ATCSON"};
}

void TestModbusRelayBlock::readOrderAndGates()
{
    QFETCH(int, firmware);
    QFETCH(QStringList, queries);
    Rig rig(firmware, particulateConfig(firmware));
    QCOMPARE(rig.read(), queries);
    QCOMPARE(rig.host.status, CommandEngine::refreshSuccessText());
    QCOMPARE(rig.w<QSpinBox>("spinBox_modbus_addr")->value(), 17);
    QCOMPARE(rig.w<QComboBox>("comboBox_modbus_baudrate")->currentText(), QStringLiteral("38400"));
    QCOMPARE(rig.w<QComboBox>("comboBox_modbus_timeout")->currentText(), QStringLiteral("300 mSec"));
    QVERIFY(rig.w<QCheckBox>("checkBox_modbus_byteswap")->isChecked());
    // kDevice answers ATCISMST with 1, so the block is master only when the mode was read, that is
    // from firmware 23.
    const bool master = firmware >= 23;
    QCOMPARE(rig.block->isMaster(), master);
    // In master mode the mode and relay-number groups show and the slave-address group hides.
    // Below the gate the reverse holds.
    QCOMPARE(!rig.w<QGroupBox>("groupBox_modbus_mode")->isHidden(), master);
    QCOMPARE(!rig.w<QGroupBox>("groupBox_modbus_relay_no")->isHidden(), master);
    QCOMPARE(rig.w<QGroupBox>("groupBox_modbus_addr")->isHidden(), master);
    QCOMPARE(!rig.w<QGroupBox>("groupBox_485onoff")->isHidden(), firmware >= 25);
    if (master) {
        // Relay code 8 is shown as "RLY8" at index 7, so the index is the code minus one.
        QCOMPARE(rig.w<QComboBox>("comboBox_modbus_relay_no")->currentText(), QStringLiteral("RLY8"));
        QCOMPARE(rig.block->relayIndex(), 7);
        QCOMPARE(rig.w<QSpinBox>("spinBox_modbus_relay_addr")->value(), 10);
        // The threshold read, 12.5, fits the box's range of 1 to 1000000, so it carries the device
        // style.
        QCOMPARE(rig.w<QDoubleSpinBox>("doubleSpinBox_modbus_max")->styleSheet(), ValueStyle::deviceStyle());
    }
}

void TestModbusRelayBlock::thresholdChannelList_data()
{
    QTest::addColumn<int>("firmware");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("taken");
    // Codes 3 and 6 fall in the seven-entry list. Code 8 does not, so the combo stays on its first
    // entry, pm2.5, and the block's channel stays 0.
    QTest::newRow("58: 3 is TVOC") << 58 << "3" << 7 << "TVOC" << true;
    QTest::newRow("59: 3 is pm1.0") << 59 << "3" << 9 << "pm1.0" << true;
    QTest::newRow("58: 6 is the last") << 58 << "6" << 7 << "Humi" << true;
    QTest::newRow("58: 8 is not in the list") << 58 << "8" << 7 << "pm2.5" << false;
    QTest::newRow("59: 8 is Humi") << 59 << "8" << 9 << "Humi" << true;
}

void TestModbusRelayBlock::thresholdChannelList()
{
    QFETCH(int, firmware);
    QFETCH(QString, code);
    QFETCH(int, entries);
    QFETCH(QString, shown);
    QFETCH(bool, taken);
    Rig rig(firmware, particulateConfig(firmware));
    rig.device["ATCMODCH"] = code;
    rig.read();
    QComboBox* box = rig.w<QComboBox>("comboBox_modbus_channel");
    QCOMPARE(box->count(), entries);
    QCOMPARE(box->currentText(), shown);
    QCOMPARE(rig.block->thresholdChannel(), taken ? code.toInt() : 0);
    QCOMPARE(ValueStyle::isDevice(box), taken);
    // An unknown code is reported through the tooltip, and a known one is not.
    QCOMPARE(box->toolTip().contains(code), !taken);
    // Either way the read goes on to its end.
    QCOMPARE(rig.host.status, CommandEngine::refreshSuccessText());
}

void TestModbusRelayBlock::readOutOfRangeShownUnstyled_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("widget");
    // Each value lies outside the widget's list or range. The relay numbers 1 to 8 map to RLY1 to
    // RLY8, so 0 and 9 fall outside, as does a relay id of 16 above the spin box's 15. Similarly,
    // 0.5 is below the threshold's minimum of 1.
    QTest::newRow("baud 7") << "ATCMODBR" << "7" << "comboBox_modbus_baudrate";
    QTest::newRow("time-out 5") << "ATCMODTO" << "5" << "comboBox_modbus_timeout";
    QTest::newRow("relay 0") << "ATCRLYNO" << "0" << "comboBox_modbus_relay_no";
    QTest::newRow("relay 9") << "ATCRLYNO" << "9" << "comboBox_modbus_relay_no";
    QTest::newRow("relay id 16") << "ATCMSTID" << "16" << "spinBox_modbus_relay_addr";
    QTest::newRow("threshold 0.5") << "ATCPPMMAX" << "0.5" << "doubleSpinBox_modbus_max";
}

void TestModbusRelayBlock::readOutOfRangeShownUnstyled()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, widget);
    Rig rig(25, particulateConfig(25));
    rig.device[key] = value;
    rig.read();
    QWidget* w = rig.form.findChild<QWidget*>(widget);
    // Not styled as the device's, with the raw value in the tooltip. A combo falls back to its
    // first entry.
    QCOMPARE(w->styleSheet(), QString());
    QVERIFY(w->toolTip().contains(value));
    if (auto* combo = qobject_cast<QComboBox*>(w))
        QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(rig.host.status, CommandEngine::refreshSuccessText());
    // An out-of-range value is not a failed read: the status is success and no box opens.
    QVERIFY(m_boxes.isEmpty());
}

void TestModbusRelayBlock::echoes_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("echo");
    QTest::addColumn<bool>("success");
    // No read happens first, so each command carries the widget's starting value: the first combo
    // entry, the spin box minimum, or relay code 1. An echo succeeds only when it repeats that key
    // and value.
    QTest::newRow("baud") << "toolButton_modbus_baudrate_apply" << "ATCMODBR 0" << "ATCMODBR0" << true;
    QTest::newRow("baud out of range") << "toolButton_modbus_baudrate_apply" << "ATCMODBR 0" << "ATCMODBR9"
                                       << false;
    QTest::newRow("relay no") << "toolButton_modbus_relay_no_apply" << "ATCRLYNO 1" << "ATCRLYNO1" << true;
    QTest::newRow("relay no 0") << "toolButton_modbus_relay_no_apply" << "ATCRLYNO 1" << "ATCRLYNO0" << false;
    QTest::newRow("channel beyond the list") << "toolButton_modbus_channel_apply" << "ATCMODCH 0" << "ATCMODCH7"
                                             << false;
    QTest::newRow("time-out not a number") << "toolButton_modbus_timeout_apply" << "ATCMODTO 0" << "ATCMODTO1x"
                                           << false;
    QTest::newRow("slave id") << "toolButton_modbus_addr_apply" << "ATCMODID 0" << "ATCMODID0" << true;
    QTest::newRow("threshold") << "toolButton_modbus_max_apply" << "ATCPPMMAX 1" << "ATCPPMMAX1" << true;
    // A reply under another key fails even when its value is a number.
    QTest::newRow("other key") << "toolButton_modbus_max_apply" << "ATCPPMMAX 1" << "ATCRLYDLY5" << false;
}

void TestModbusRelayBlock::echoes()
{
    QFETCH(QString, button);
    QFETCH(QString, command);
    QFETCH(QString, echo);
    QFETCH(bool, success);
    // Firmware 25 passes both gates, while the firmware 58 table gives a seven-entry channel list,
    // so channel code 7 is beyond it.
    Rig rig(25, particulateConfig(58));
    QVERIFY(rig.write(button.toLatin1().constData(), echo));
    QCOMPARE(rig.host.writes, QStringList{command});
    QVERIFY(rig.engine->isIdle());
    QCOMPARE(rig.host.status, success ? CommandEngine::applySuccessText() : CommandEngine::applyErrorText());
    QCOMPARE(m_boxes.isEmpty(), success);
}

void TestModbusRelayBlock::echoOtherThanWrittenFailsAndRereads_data()
{
    QTest::addColumn<QString>("widget");   // set to value, then applied (a radio: clicked)
    QTest::addColumn<QString>("value");    // a combo: the entry's item data
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("echo");
    QTest::addColumn<bool>("success");
    const QString relay = "spinBox_modbus_relay_addr";
    // An echo matches when its number equals the written one, whether there is a blank before it
    // or a leading zero. It fails when the number differs.
    QTest::newRow("relay id 12, echo 16") << relay << "12" << "ATCMSTID 12" << "ATCMSTID16" << false;
    QTest::newRow("relay id 12, echo 12") << relay << "12" << "ATCMSTID 12" << "ATCMSTID12" << true;
    QTest::newRow("relay id 12, echo with a blank") << relay << "12" << "ATCMSTID 12" << "ATCMSTID 12" << true;
    QTest::newRow("relay id 12, echo 012") << relay << "12" << "ATCMSTID 12" << "ATCMSTID012" << true;
    QTest::newRow("slave id 12, echo 16") << "spinBox_modbus_addr" << "12" << "ATCMODID 12" << "ATCMODID 16" << false;
    QTest::newRow("holding time 30, echo 31") << "spinBox_modbus_hold_min" << "30" << "ATCRLYDLY 30" << "ATCRLYDLY31"
                                              << false;
    const QString max = "doubleSpinBox_modbus_max";
    QTest::newRow("threshold 12.5, echo 12.5000") << max << "12.5" << "ATCPPMMAX 12.5" << "ATCPPMMAX12.5000" << true;
    QTest::newRow("threshold 12.5, echo 12.51") << max << "12.5" << "ATCPPMMAX 12.5" << "ATCPPMMAX12.51" << false;
    // The echo 1234.569946 is not 1234.57 as a double, yet it is tested as a success. The success
    // branch then expects it shown without the device style, with its text in the tooltip.
    QTest::newRow("threshold 1234.57, echo as a float") << max << "1234.57" << "ATCPPMMAX 1234.57"
                                                        << "ATCPPMMAX1234.569946" << true;
    QTest::newRow("threshold 1234.57, echo 1234.56") << max << "1234.57" << "ATCPPMMAX 1234.57"
                                                     << "ATCPPMMAX1234.56" << false;
    // The value 1000000 is written as "1e+06". The echo 1000000 counts as the same number, whereas
    // 999999 does not.
    QTest::newRow("threshold 1e+06, echo 1000000") << max << "1000000" << "ATCPPMMAX 1e+06" << "ATCPPMMAX1000000"
                                                   << true;
    QTest::newRow("threshold 1e+06, echo 999999") << max << "1000000" << "ATCPPMMAX 1e+06" << "ATCPPMMAX999999"
                                                  << false;
    // Combos: a code of the list, but not the one written.
    QTest::newRow("baud 4, echo 3") << "comboBox_modbus_baudrate" << "4" << "ATCMODBR 4" << "ATCMODBR3" << false;
    QTest::newRow("baud 4, echo 4") << "comboBox_modbus_baudrate" << "4" << "ATCMODBR 4" << "ATCMODBR4" << true;
    QTest::newRow("time-out 2, echo 1") << "comboBox_modbus_timeout" << "2" << "ATCMODTO 2" << "ATCMODTO1" << false;
    QTest::newRow("channel 3, echo 2") << "comboBox_modbus_channel" << "3" << "ATCMODCH 3" << "ATCMODCH2" << false;
    QTest::newRow("channel 3, echo 3") << "comboBox_modbus_channel" << "3" << "ATCMODCH 3" << "ATCMODCH3" << true;
    QTest::newRow("relay no 3, echo 5") << "comboBox_modbus_relay_no" << "3" << "ATCRLYNO 3" << "ATCRLYNO5" << false;
    QTest::newRow("byte swap on, echo 0") << "checkBox_modbus_byteswap" << "1" << "ATCMODSW 1" << "ATCMODSW0"
                                          << false;
    QTest::newRow("byte swap on, echo 1") << "checkBox_modbus_byteswap" << "1" << "ATCMODSW 1" << "ATCMODSW1"
                                          << true;
    // A radio writes on its own when clicked, so these rows have no value and no apply button.
    QTest::newRow("master, echo 0") << "radioButton_Master" << "" << "ATCISMST 1" << "ATCISMST0" << false;
    QTest::newRow("RS485 on, echo 0") << "radioButton_485_on" << "" << "ATCSON 1" << "ATCSON0" << false;
    QTest::newRow("RS485 on, echo 1") << "radioButton_485_on" << "" << "ATCSON 1" << "ATCSON1" << true;
}

// The device stored something other than it was sent: the error text and box,
// the widget not shown as the device's, and then the device is read again.
void TestModbusRelayBlock::echoOtherThanWrittenFailsAndRereads()
{
    QFETCH(QString, widget);
    QFETCH(QString, value);
    QFETCH(QString, command);
    QFETCH(QString, echo);
    QFETCH(bool, success);
    Rig rig(25, particulateConfig(58));
    // All widget names in the data rows exist on the particulate form, so edited is never null
    // here.
    QWidget* edited = rig.form.findChild<QWidget*>(widget);
    QVERIFY(edited);
    rig.host.clear();
    if (auto* radio = qobject_cast<QRadioButton*>(edited)) {
        // A click on a radio writes at once, so the echo is fed directly instead of going through
        // write().
        radio->click();
        QVERIFY(waitFor([&] { return !rig.host.writes.isEmpty(); }));
        rig.engine->readData(echo);
        QCoreApplication::sendPostedEvents(rig.engine, QEvent::MetaCall);
    } else {
        if (auto* combo = qobject_cast<QComboBox*>(edited))
            combo->setCurrentIndex(combo->findData(value.toInt()));
        else if (auto* spin = qobject_cast<QSpinBox*>(edited))
            spin->setValue(value.toInt());
        else if (auto* dspin = qobject_cast<QDoubleSpinBox*>(edited))
            dspin->setValue(value.toDouble());
        else if (auto* check = qobject_cast<QCheckBox*>(edited))
            check->setChecked(value == "1");
        // The apply button's name is built from the widget's name without its type prefix. For
        // example, "spinBox_modbus_relay_addr".section('_', 1) gives "modbus_relay_addr", which
        // becomes "toolButton_modbus_relay_addr_apply".
        const QString apply = "toolButton_" + widget.section('_', 1) + "_apply";
        QVERIFY(rig.write(apply.toLatin1().constData(), echo));
    }
    QCOMPARE(rig.host.writes, QStringList{command});
    QVERIFY(rig.engine->isIdle());
    if (success) {
        QCOMPARE(rig.host.status, CommandEngine::applySuccessText());
        QVERIFY(m_boxes.isEmpty());
        // An echo equal at the precision written that the box cannot hold
        // (the threshold's float) is shown plain, with its text in the tip.
        const QString sent = echo.mid(command.indexOf(' ')).trimmed();
        const bool exact = sent.toDouble() == command.section(' ', 1).toDouble();
        // Check boxes and radios are buttons and have no device style or tooltip to check here.
        if (!qobject_cast<QAbstractButton*>(edited)) {
            QCOMPARE(ValueStyle::isDevice(edited), exact);
            QCOMPARE(edited->toolTip().contains(sent), !exact);
        }
        return;
    }
    QCOMPARE(rig.host.status, CommandEngine::applyErrorText());
    QCOMPARE(m_boxes, QStringList{"error! apply calibration settings..."});
    QVERIFY(!ValueStyle::isDevice(edited));
    // A failed echo leaves the mode, or the switch, as it was before the click.
    if (widget == "radioButton_Master")
        QVERIFY(!rig.block->isMaster());
    if (widget == "radioButton_485_on")
        QVERIFY(!rig.block->rs485On());
    // Once the box is closed the page reads what the device holds.
    QVERIFY(waitFor([&] { return rig.host.writes.size() > 1; }));
    // The second write is ATCMODID, the first query of a read, and the engine is now in REFRESH
    // mode. This shows that a re-read has started.
    QCOMPARE(rig.host.writes.at(1), QStringLiteral("ATCMODID"));
    QCOMPARE(rig.engine->mode(), int(REFRESH));
}

void TestModbusRelayBlock::refusedCodeNeverShownAsDevice_data()
{
    QTest::addColumn<QString>("key");     // empty: nothing read
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<bool>("confirmed");
    const QString baud = "comboBox_modbus_baudrate";
    const QString timeout = "comboBox_modbus_timeout";
    const QString channel = "comboBox_modbus_channel";
    const QString relay = "comboBox_modbus_relay_no";
    // Codes that no entry has are never shown as the device's. An entry's own code is, and with no
    // read nothing is.
    QTest::newRow("baud 7") << "ATCMODBR" << "7" << baud << false;
    QTest::newRow("time-out 5") << "ATCMODTO" << "5" << timeout << false;
    QTest::newRow("channel 8") << "ATCMODCH" << "8" << channel << false;
    QTest::newRow("relay 9") << "ATCRLYNO" << "9" << relay << false;
    QTest::newRow("relay 0") << "ATCRLYNO" << "0" << relay << false;
    QTest::newRow("baud 0 taken") << "ATCMODBR" << "0" << baud << true;
    QTest::newRow("time-out 0 taken") << "ATCMODTO" << "0" << timeout << true;
    QTest::newRow("channel 0 taken") << "ATCMODCH" << "0" << channel << true;
    QTest::newRow("relay 1 taken") << "ATCRLYNO" << "1" << relay << true;
    QTest::newRow("baud, nothing read") << "" << "" << baud << false;
    QTest::newRow("relay, nothing read") << "" << "" << relay << false;
}

// Picking another entry and going back to the one shown: the device style
// only when the device sent that entry's code.
void TestModbusRelayBlock::refusedCodeNeverShownAsDevice()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, widget);
    QFETCH(bool, confirmed);
    Rig rig(25, particulateConfig(58));
    if (!key.isEmpty()) {
        rig.device[key] = value;
        rig.read();
        QCOMPARE(rig.host.status, CommandEngine::refreshSuccessText());
    }
    auto* box = rig.w<QComboBox>(widget.toLatin1().constData());
    // The entry currently shown: for a refused code this is the fallback entry, for a taken code
    // it is the code's own entry.
    const int shown = box->currentIndex();
    QCOMPARE(ValueStyle::isDevice(box), confirmed);
    // Moves to a different entry (1 if the shown one is 0, otherwise 0), which marks the box as
    // edited, then returns to the shown entry.
    box->setCurrentIndex(shown == 0 ? 1 : 0);
    QVERIFY(ValueStyle::isEdited(box));
    box->setCurrentIndex(shown);
    QCOMPARE(ValueStyle::isDevice(box), confirmed);
    // With nothing read there is no value to look for in the tooltip.
    if (!value.isEmpty())
        QCOMPARE(box->toolTip().contains(value), !confirmed);
}

void TestModbusRelayBlock::masterShownBeforeItIsRead_data()
{
    QTest::addColumn<int>("firmware");
    QTest::addColumn<bool>("read");
    QTest::addColumn<bool>("shown");
    // The mode is shown from firmware 33 and read from 41. Firmware 32 shows nothing, 33 and 40
    // show it unread, and 41 reads it.
    QTest::newRow("32") << 32 << false << false;
    QTest::newRow("33") << 33 << false << true;
    QTest::newRow("40") << 40 << false << true;
    QTest::newRow("41") << 41 << true << true;
}

// A table may show the mode from an earlier firmware than it reads it: the
// device then counts as slave, and a click on master writes the mode.
void TestModbusRelayBlock::masterShownBeforeItIsRead()
{
    QFETCH(int, firmware);
    QFETCH(bool, read);
    QFETCH(bool, shown);
    Block::Config c;
    c.rows = {{Block::BaudRate, 18},   {Block::Timeout, 19},          {Block::ByteSwap, 20},
              {Block::SlaveAddress, 21}, {Block::MasterMode, 12},     {Block::ThresholdChannel, 13},
              {Block::RelayAddress, 14}, {Block::RelayNo, 15},        {Block::Threshold, 16},
              {Block::HoldingTime, 17},  {Block::Rs485, 5}};
    // This table's gates differ from the particulate unit's, and rs485FromFirmware of 47 lies
    // above every firmware row. ATCSON is therefore never queried.
    c.masterFromFirmware = 41;
    c.masterShownFromFirmware = 33;
    c.rs485FromFirmware = 47;
    Rig rig(firmware, c);
    // Where the mode is read, the device reports slave. Either way, the relay-number group stays
    // hidden and the slave address stays visible.
    rig.device["ATCISMST"] = "0";
    const QStringList queries = rig.read();
    QCOMPARE(queries.contains("ATCISMST"), read);
    // The relay number is queried only where the mode is, so the master settings are read as a set
    // from 41.
    QCOMPARE(queries.contains("ATCRLYNO"), read);
    QVERIFY(!queries.contains("ATCSON"));
    QCOMPARE(rig.host.status, CommandEngine::refreshSuccessText());
    QCOMPARE(!rig.w<QGroupBox>("groupBox_modbus_mode")->isHidden(), shown);
    QVERIFY(rig.w<QGroupBox>("groupBox_modbus_relay_no")->isHidden());
    QVERIFY(rig.w<QGroupBox>("groupBox_485onoff")->isHidden());
    QVERIFY(!rig.w<QGroupBox>("groupBox_modbus_addr")->isHidden());
    if (!shown)
        return;
    QVERIFY(rig.w<QRadioButton>("radioButton_Slave")->isChecked());
    rig.host.clear();
    // Clicking master writes "ATCISMST 1" even when the mode was never read. The echo "ATCISMST1"
    // then switches the visible groups.
    rig.w<QRadioButton>("radioButton_Master")->click();
    QVERIFY(waitFor([&] { return !rig.host.writes.isEmpty(); }));
    QCOMPARE(rig.host.writes, QStringList{"ATCISMST 1"});
    rig.engine->readData("ATCISMST1");
    QCOMPARE(rig.host.status, CommandEngine::applySuccessText());
    QVERIFY(rig.block->isMaster());
    QVERIFY(!rig.w<QGroupBox>("groupBox_modbus_relay_no")->isHidden());
    QVERIFY(rig.w<QGroupBox>("groupBox_modbus_addr")->isHidden());
}

void TestModbusRelayBlock::notANumberEndsTheRead()
{
    Rig rig(25, particulateConfig(25));
    // An empty value makes the reply the bare key "ATCMODBR", with no number.
    rig.device["ATCMODBR"] = "";
    // The read stops at the baud query, never asking for the swap, time-out or later keys, and
    // ends with the refresh error and its box.
    QCOMPARE(rig.read(), (QStringList{"ATCMODID", "ATCMODBR"}));
    QCOMPARE(rig.host.status, CommandEngine::refreshErrorText());
    QCOMPARE(m_boxes, QStringList{"error! refresh calibration settings..."});
    QCOMPARE(rig.w<QComboBox>("comboBox_modbus_baudrate")->styleSheet(), QString());
}

void TestModbusRelayBlock::rs485SwitchLocksTheSettings()
{
    // Firmware 24 is below the switch gate, so ATCSON is not read. Firmware 25 reads the switch as
    // off.
    for (int firmware : {24, 25}) {
        Rig rig(firmware, particulateConfig(firmware));
        rig.device["ATCSON"] = "0";
        rig.read();
        // Even with everything enabled, an off switch keeps the baud and mode groups disabled. The
        // switch's own group stays enabled so it can be turned back on.
        rig.block->setWidgetsEnabled(true);
        QCOMPARE(rig.w<QGroupBox>("groupBox_modbus_baudrate")->isEnabled(), firmware < 25);
        QCOMPARE(rig.w<QGroupBox>("groupBox_modbus_mode")->isEnabled(), firmware < 25);
        QVERIFY(rig.w<QGroupBox>("groupBox_485onoff")->isEnabled());
        // Switching it on: a click on the radio writes at once.
        if (firmware == 25) {
            rig.host.clear();
            rig.w<QRadioButton>("radioButton_485_on")->click();
            QVERIFY(waitFor([&] { return !rig.host.writes.isEmpty(); }));
            QCOMPARE(rig.host.writes, QStringList{"ATCSON 1"});
            rig.engine->readData("ATCSON1");
            QVERIFY(rig.block->rs485On());
            // Enables again after the echo, because the new switch state only shows once enabling
            // is recomputed.
            rig.block->setWidgetsEnabled(true);
            QVERIFY(rig.w<QGroupBox>("groupBox_modbus_baudrate")->isEnabled());
        }
    }
}

void TestModbusRelayBlock::subsetTouchesOnlyItsWidgets()
{
    Rig rig(10, pumpedConfig());
    // Only the three rows in the table are queried. The relay id is 10, taken from kDevice's
    // ATCMSTID.
    QCOMPARE(rig.read(), (QStringList{"ATCMODBR", "ATCMODTO", "ATCMSTID"}));
    QCOMPARE(rig.host.status, CommandEngine::refreshSuccessText());
    QCOMPARE(rig.w<QSpinBox>("spinBox_modbus_relay_addr")->value(), 10);
    // No mode: the relay id is always shown, no switch locks it.
    QVERIFY(!rig.w<QGroupBox>("groupBox_modbus_relay_addr")->isHidden());
    // Disabling covers the relay id group, since no switch or mode governs it in this table.
    rig.block->setWidgetsEnabled(false);
    QVERIFY(!rig.w<QGroupBox>("groupBox_modbus_relay_addr")->isEnabled());
    rig.block->setWidgetsEnabled(true);
    QVERIFY(rig.w<QGroupBox>("groupBox_modbus_timeout")->isEnabled());
    QVERIFY(!rig.block->has(Block::SlaveAddress));
    // step returns the number given in the row, here 17 for RelayAddress.
    QCOMPARE(rig.block->step(Block::RelayAddress), 17);
    rig.w<QSpinBox>("spinBox_modbus_relay_addr")->setValue(5);
    // The echo repeats the written 5, so the spin box keeps 5 and is shown as the device's value.
    QVERIFY(rig.write("toolButton_modbus_relay_addr_apply", "ATCMSTID5"));
    QCOMPARE(rig.host.writes, QStringList{"ATCMSTID 5"});
    QCOMPARE(rig.host.status, CommandEngine::applySuccessText());
    QCOMPARE(rig.w<QSpinBox>("spinBox_modbus_relay_addr")->value(), 5);
    QVERIFY(ValueStyle::isDevice(rig.w<QSpinBox>("spinBox_modbus_relay_addr")));
}

// QTEST_MAIN creates the application object and runs each test slot. It calls init before and
// cleanup after every test function, once per data row.
QTEST_MAIN(TestModbusRelayBlock)
#include "tst_modbusrelayblock.moc"
