#pragma once

#include "calibrators/common/calibratorpage.h"
#include "calibrators/common/channelblock.h"
#include "calibrators/common/commandengine.h"
#include "calibrators/common/measurementpanel.h"
#include "calibrators/common/modbusrelayblock.h"

class CalibrationDateBlock;
class FactoryReset;

// What the four-channel DU400 pages (thermocouple and current input) have in
// common around their form: the command engine and the main window's
// services, the live values with lamps, spinner and charts, the shared
// blocks (channel settings, MODBUS and relay settings, dates, factory reset),
// the wizard session, and the tables that put the blocks' steps into the
// page's read and answer order. A page adds its own channel steps, units and
// wizards.
class Du400Page : public CalibratorPage
{
    Q_OBJECT
public:
    ~Du400Page() override;

    void setWidgetsEnabled(bool enable) override;
    CalibrationDateBlock* dates() const { return m_dates; }

protected:
    // The places of the blocks in the page's tables.
    struct Blocks {
        ChannelBlock::Config channels;
        ModbusRelayBlock::Config modbus;
        int factoryResetStep = 4;
        int lastCalibrationStep = 0;
        int buildTimeStep = 0;
        int buildTimeFirmware = 20;
    };

    // host: the main window's services (null: the parent's, if it has them).
    Du400Page(const QString& modelName, int firmware, const QString& serial, QWidget* parent, CalibratorHost* host);

    // Once the form is set up: the blocks, the live values and the labels.
    // groups: the form's groups that go off while a command runs (the MODBUS
    // groups are the block's).
    void setUpBlocks(const Blocks& blocks, const QList<QWidget*>& groups);
    // The tables: the page's channel steps, then the blocks'; the poll's
    // measurement lines go to the live values.
    void setTables(const QList<CommandEngine::Step>& channelReads, const QList<CommandEngine::Step>& channelAnswers);
    // The blocks back to nothing read (part of the page's reset).
    void resetBlocks();
    // The channels the page serves: the model's count, at most the form's.
    int channels() const;
    // The engine's hooks: the page's, with the part all DU400 pages share: a
    // full read starts from the reset form with its units and MODBUS groups
    // (unless the page reads otherwise).
    void setHooks(CommandEngine::Hooks hooks);

    // Nothing read yet; the units of the values.
    virtual void resetUi() = 0;
    virtual void updateUnits() = 0;

    ChannelBlock* m_channels = nullptr;
    ModbusRelayBlock* m_modbus = nullptr;
    CalibrationDateBlock* m_dates = nullptr;
    FactoryReset* m_factoryReset = nullptr;

private:
    int m_formChannels = 0;
    QList<CommandEngine::Step> m_dateSteps;
};
