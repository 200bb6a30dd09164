#pragma once

#include "calibrators/common/commandengine.h"

#include "calibrators/common/pageblock.h"

#include <QObject>
#include <QPair>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QSpinBox;

// The RS485/MODBUS and relay settings of the DU400 pages: the slave settings
// (baud rate, time-out, byte swap, slave id), from a firmware on the MODBUS
// mode with the master settings that drive a relay by a threshold, and later
// the RS485 switch. The block finds its widgets on the page's form by their
// names, keeps what the device last reported, marks edited values, writes each
// setting through the engine and gives the engine its read and answer steps
// (the answer to a write must echo the value written, or the write failed).
//
// A page describes its block by a table: the settings it has, each with its
// step number, in the order the page reads them. Settings a page does not
// list are not on its form; the block neither looks for nor touches their
// widgets. Without a MODBUS mode setting the relay settings are always shown;
// without an RS485 switch the settings are never locked by it.
class ModbusRelayBlock : public PageBlock
{
    Q_OBJECT
public:
    enum Setting {
        // slave settings, read on every firmware
        BaudRate,      // "ATCMODBR", comboBox_modbus_baudrate
        Timeout,       // "ATCMODTO", comboBox_modbus_timeout
        ByteSwap,      // "ATCMODSW", checkBox_modbus_byteswap
        SlaveAddress,  // "ATCMODID", spinBox_modbus_addr
        // master settings, from masterFromFirmware
        MasterMode,        // "ATCISMST", radioButton_Slave / radioButton_Master
        ThresholdChannel,  // "ATCMODCH", comboBox_modbus_channel
        RelayAddress,      // "ATCMSTID", spinBox_modbus_relay_addr
        RelayNo,           // "ATCRLYNO", comboBox_modbus_relay_no
        Threshold,         // "ATCPPMMAX", doubleSpinBox_modbus_max
        HoldingTime,       // "ATCRLYDLY", spinBox_modbus_hold_min
        // the switch, from rs485FromFirmware
        Rs485,  // "ATCSON", radioButton_485_off / radioButton_485_on
    };

    // One row of a page's table.
    struct Row {
        Setting setting;
        int step;
    };

    // One entry of the threshold-channel list: its text and the device's code.
    using Channel = QPair<QString, int>;

    struct Config {
        // The page's settings in reading order, with their steps. Empty: all
        // eleven, numbered from modeStep (mode, channel, relay id, relay no,
        // threshold, holding time, baud rate, time-out, swap, slave id) and
        // rs485Step, read slave settings first.
        QList<Row> rows;
        int modeStep = 12;
        int rs485Step = 5;
        int masterFromFirmware = 33;  // mode and master settings read and shown
        // Mode and master settings shown (the master ones in master mode)
        // from this firmware on, where the device has them before the page
        // reads them (slave until a write says otherwise); -1: from
        // masterFromFirmware.
        int masterShownFromFirmware = -1;
        int rs485FromFirmware = 38;   // RS485 switch read and shown
        int modeBaseId = 200;         // radio ids: slave, master
        int rs485BaseId = 300;        // radio ids: off, on
        QString thresholdSuffix;      // " °C", " mA"
        // The threshold-channel list. Empty: "1 Channel" .. "4 Channel", codes
        // 0..3. A code the device reports must be in the list and, with
        // thresholdBelowChannelCount, below the model's channel count.
        QList<Channel> thresholdChannels;
        bool thresholdBelowChannelCount = true;
    };

    ModbusRelayBlock(QWidget* form, CommandEngine* engine, const Config& config);

    // Read steps in the page's order: slave settings; master settings; RS485
    // switch (each with its firmware gate). allSteps: the answers to writes.
    QList<CommandEngine::Step> slaveSteps();
    QList<CommandEngine::Step> masterSteps();
    QList<CommandEngine::Step> rs485Steps();
    QList<CommandEngine::Step> allSteps();

    // Nothing read yet (the form's reset before a full read).
    void reset();
    // Groups shown for the firmware, the MODBUS mode and the RS485 switch.
    void updateVisibility();
    // The block's part of the page's setWidgetsEnabled.
    void setWidgetsEnabled(bool on);

    bool has(Setting setting) const;
    int step(Setting setting) const;

    int baudrate() const { return m_baudrate; }
    int timeout() const { return m_timeout; }
    int thresholdChannel() const { return m_channel; }
    int relayIndex() const { return m_relayIndex; }
    bool isMaster() const { return m_mode == 1; }
    bool rs485On() const { return m_rs485 == 1; }
    // 1 master / on, 0 slave / off, -1 not read.
    int mode() const { return m_mode; }
    int rs485() const { return m_rs485; }

    // Command stem, group box name of a setting.
    static QString stem(Setting setting);
    static const char* groupName(Setting setting);

private:
    enum Kind { Slave, Master, Switch };
    static Kind kind(Setting setting);
    QList<CommandEngine::Step> steps(Kind kind);
    CommandEngine::Step makeStep(const Row& row);
    void connectWriter(Setting setting, const char* button, std::function<QString()> value);
    void writeRadio(Setting setting, int value);
    CommandEngine::Outcome showCombo(QComboBox* box, int* member, int stored, bool accepted,
                                     const CommandEngine::Answer& a);
    int masterShownFromFirmware() const;
    // The mode and RS485 radios from the settings in force.
    void showRadios();
    bool thresholdAccepts(int code) const;

    Config m_config;

    QComboBox* m_baudBox = nullptr;
    QComboBox* m_timeoutBox = nullptr;
    QCheckBox* m_swapBox = nullptr;
    QSpinBox* m_addrBox = nullptr;
    QComboBox* m_channelBox = nullptr;
    QDoubleSpinBox* m_maxBox = nullptr;
    QSpinBox* m_holdBox = nullptr;
    QSpinBox* m_relayAddrBox = nullptr;
    QComboBox* m_relayNoBox = nullptr;
    QAbstractButton* m_slaveButton = nullptr;
    QAbstractButton* m_masterButton = nullptr;
    QAbstractButton* m_rs485OffButton = nullptr;
    QAbstractButton* m_rs485OnButton = nullptr;
    QButtonGroup* m_modeGroup = nullptr;
    QButtonGroup* m_rs485Group = nullptr;
    QGroupBox* m_modeGroupBox = nullptr;
    QGroupBox* m_rs485GroupBox = nullptr;
    QGroupBox* m_addrGroupBox = nullptr;
    QGroupBox* m_swapGroupBox = nullptr;
    QList<QGroupBox*> m_masterGroups;   // the relay settings of master mode
    QList<QGroupBox*> m_settingGroups;  // every setting the RS485 switch governs

    int m_baudrate = 0;
    int m_timeout = 0;
    int m_channel = 0;
    int m_relayIndex = 0;
    int m_mode = -1;
    int m_rs485 = -1;
};
