#pragma once

#include "calibrators/common/calibratorpage.h"
#include "calibrators/common/modbusrelayblock.h"
#include "calibrators/gas/gaschannels.h"

class FactoryReset;
class QLCDNumber;

// What the DU400 gas pages share around their forms: the gas channels (with
// their calibration, dates and temperature units), the MODBUS settings the
// unit has, the factory reset, the live values and the engine's tables and
// hooks. Every full read ends with the channels set to Celsius.
class GasPage : public CalibratorPage
{
    Q_OBJECT
public:
    ~GasPage() override;

    GasChannels* gasChannels() const { return m_gas; }
    ModbusRelayBlock* modbus() const { return m_modbus; }

protected:
    // The parts of a page's tables besides the channels' and the blocks'.
    struct Tables {
        // Read after the MODBUS master settings (and the RS485 switch).
        QList<CommandEngine::Step> readTail;
        QList<CommandEngine::Step> answers;
    };

    GasPage(const QString& modelName, int firmware, const QString& serial, QWidget* parent, CalibratorHost* host);

    // Once the form is set up. lcds and chartHosts: the gas of each channel,
    // then the temperature of each. groups: what goes off while a command
    // runs (the MODBUS groups are the block's).
    void setUpGas(const GasChannels::Config& gas, const ModbusRelayBlock::Config& modbus, int factoryResetStep,
                  int buildTimeStep, const QVector<QLCDNumber*>& lcds, const QVector<QWidget*>& chartHosts,
                  const QList<QWidget*>& groups, const Tables& tables);
    // Ends the constructor: the device's texts, the units, the first read.
    void start(const QString& version);
    // Nothing read yet; the page adds its own widgets.
    virtual void resetUi();
    void updateUnits();

    GasChannels* m_gas = nullptr;
    ModbusRelayBlock* m_modbus = nullptr;
    FactoryReset* m_factoryReset = nullptr;
};
