/*
 * Sets up what every DU400 gas page shares on top of CalibratorPage. setUpGas builds the gas
 * channels, the MODBUS block and the factory reset, fills the engine's REFRESH and APPLY tables,
 * routes "ATCH" lines to the channels and installs the engine hooks. start then clears the page,
 * shows the device and sends the first read. The hooks keep the units and the calibration wizard
 * in step with every read, write or abort. Only a finished read starts the Celsius chain, and an
 * abort stops it first.
 */
#include "gaspage.h"

#include "calibrators/common/calibrationdateblock.h"
#include "calibrators/common/factoryreset.h"
#include "calibrators/common/gascalibration.h"
#include "calibrators/common/pagedisplay.h"
#include "widgets/chartview.h"

GasPage::GasPage(const QString& modelName, int firmware, const QString& serial, QWidget* parent,
                 CalibratorHost* host)
    : CalibratorPage(modelName, firmware, serial, parent, host)
{
}

GasPage::~GasPage() = default;

void GasPage::setUpGas(const GasChannels::Config& gas, const ModbusRelayBlock::Config& modbus,
                       int factoryResetStep, int buildTimeStep, const QVector<QLCDNumber*>& lcds,
                       const QVector<QWidget*>& chartHosts, const QList<QWidget*>& groups, const Tables& tables)
{
    setUpDisplay(lcds, chartHosts);
    m_gas = new GasChannels(this, m_engine, m_wizards, gas);
    // Slots go straight to panel fields. A chart is cleared only if the display has one under that
    // number.
    m_gas->setDisplay({[this](int slot, const QString& text, double key) { m_panel.showField(slot, text, key); },
                       [this](int chart) {
                           if (ChartView* c = m_display->chart(chart))
                               c->clearGraph();
                       },
                       [this](int slot) { m_panel.blank({slot}); }});
    m_modbus = new ModbusRelayBlock(this, m_engine, modbus);
    m_factoryReset = new FactoryReset(this, m_engine, factoryResetStep);

    setGroups(groups);
    addWidgetSwitch([this](bool on) { m_modbus->setWidgetsEnabled(on); });

    // Read order: channel settings, slave settings, the build time through channel 1's date block,
    // the master settings, RS485, then the page's own tail.
    m_engine->setSteps(REFRESH, m_gas->readSteps() + m_modbus->slaveSteps()
                                    + QList<CommandEngine::Step>{m_gas->dates(1)->buildTimeStep(buildTimeStep, 0)}
                                    + m_modbus->masterSteps() + m_modbus->rs485Steps() + tables.readTail);
    // One table judges all write answers: the factory reset first, then MODBUS, the channels and
    // the page's extra answers.
    m_engine->setSteps(APPLY, QList<CommandEngine::Step>{m_factoryReset->answerStep()} + m_modbus->allSteps()
                                  + m_gas->answerSteps() + tables.answers);
    Measurement line;
    line.key = QStringLiteral("ATCH");
    line.handle = [this](const QString& text, const QStringList&, double key) { m_gas->showMeasurement(text, key); };
    setMeasurements({line});

    CommandEngine::Hooks hooks;
    hooks.prepareRead = [this] {
        resetUi();
        updateUnits();
        m_modbus->updateVisibility();
    };
    hooks.readDone = [this] {
        updateUnits();
        m_gas->calibration()->closeWizard();
        // The units are refreshed before the chain starts, so the chain begins from the state the
        // read reported.
        m_gas->startCelsiusChain();
    };
    hooks.writeDone = [this] {
        updateUnits();
        m_gas->calibration()->closeWizard();
    };
    hooks.aborted = [this](int) {
        // The chain is stopped before the units are redrawn, so no further Celsius write follows a
        // failed sequence.
        m_gas->stopChain();
        updateUnits();
        m_gas->calibration()->closeWizard();
        return false;
    };
    setHooks(hooks);
}

void GasPage::start(const QString& version)
{
    // The page is blanked and its units drawn before the first REFRESH, so nothing from an earlier
    // device shows during the read.
    resetUi();
    showDevice(version);
    updateUnits();
    m_modbus->updateVisibility();
    writeRefresh();
}

void GasPage::resetUi()
{
    m_gas->calibration()->closeWizard();
    m_gas->reset();
    m_modbus->reset();
    m_panel.clear();
}

void GasPage::updateUnits()
{
    m_gas->updateUnits();
}
