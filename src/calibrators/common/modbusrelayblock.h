#pragma once

#include "calibrators/common/commandengine.h"

#include "calibrators/common/pageblock.h"

#include <QObject>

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
// setting through the engine and gives the engine its read and answer steps.
class ModbusRelayBlock : public PageBlock
{
    Q_OBJECT
public:
    struct Config {
        int modeStep = 12;        // then channel, relay id, relay no, threshold,
                                  // holding time, baud rate, time-out, swap, slave id
        int rs485Step = 5;
        int masterFromFirmware = 33;  // mode and master settings read and shown
        int rs485FromFirmware = 38;   // RS485 switch read and shown
        int modeBaseId = 200;         // radio ids: slave, master
        int rs485BaseId = 300;        // radio ids: off, on
        QString thresholdSuffix;      // " °C", " mA"
    };

    ModbusRelayBlock(QWidget* form, CommandEngine* engine, const Config& config);

    // Steps in reading order: slave settings; master settings; RS485 switch.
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

    int baudrate() const { return m_baudrate; }
    int timeout() const { return m_timeout; }
    int thresholdChannel() const { return m_channel; }
    int relayIndex() const { return m_relayIndex; }
    bool isMaster() const { return m_isMaster; }
    bool rs485On() const { return m_rs485On; }

private:
    void connectWriter(const char* button, int step, const QString& stem, std::function<QString()> value);
    void writeRadio(int step, const QString& stem, int value);
    CommandEngine::Outcome showCombo(QComboBox* box, int* member, int code, bool accepted,
                                     const CommandEngine::Answer& a);

    Config m_config;

    QComboBox* m_baudBox;
    QComboBox* m_timeoutBox;
    QCheckBox* m_swapBox;
    QSpinBox* m_addrBox;
    QComboBox* m_channelBox;
    QDoubleSpinBox* m_maxBox;
    QSpinBox* m_holdBox;
    QSpinBox* m_relayAddrBox;
    QComboBox* m_relayNoBox;
    QAbstractButton* m_slaveButton;
    QAbstractButton* m_masterButton;
    QAbstractButton* m_rs485OffButton;
    QAbstractButton* m_rs485OnButton;
    QButtonGroup* m_modeGroup;
    QButtonGroup* m_rs485Group;
    QGroupBox* m_modeGroupBox;
    QGroupBox* m_rs485GroupBox;
    QGroupBox* m_addrGroupBox;
    QGroupBox* m_swapGroupBox;
    QList<QGroupBox*> m_masterGroups;   // threshold, channel, holding time, relay no, relay id
    QList<QGroupBox*> m_settingGroups;  // the ten settings the RS485 switch governs

    int m_baudrate = 0;
    int m_timeout = 0;
    int m_channel = 0;
    int m_relayIndex = 0;
    bool m_isMaster = false;
    bool m_rs485On = false;
};
