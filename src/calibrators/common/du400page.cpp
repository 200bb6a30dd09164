/*
 * Builds the shared part of the DU400 pages. setUpBlocks creates the channel, MODBUS, date and
 * factory-reset blocks on the form. setTables, which needs those blocks, then puts their steps
 * into the engine's REFRESH and APPLY tables. ATCQ poll lines go to the measurement panel, split
 * over the form's channels.
 */
#include "du400page.h"

#include "calibrators/common/calibrationdateblock.h"
#include "calibrators/common/factoryreset.h"
#include "calibrators/common/formwidgets.h"
#include "core/globals.h"

Du400Page::Du400Page(const QString& modelName, int firmware, const QString& serial, QWidget* parent,
                     CalibratorHost* host)
    : CalibratorPage(modelName, firmware, serial, parent, host)
{
}

Du400Page::~Du400Page() = default;

void Du400Page::setUpBlocks(const Blocks& blocks, const QList<QWidget*>& groups)
{
    setGroups(groups);
    m_formChannels = blocks.channels.channels;
    m_channels = new ChannelBlock(this, m_engine, blocks.channels);
    setUpDisplay(m_channels->valueLcds, channelWidgets<QWidget>(this, "label_chart_ch%1", m_formChannels));

    m_modbus = new ModbusRelayBlock(this, m_engine, blocks.modbus);
    m_dates = new CalibrationDateBlock(this, m_engine, blocks.lastCalibrationStep);
    m_factoryReset = new FactoryReset(this, m_engine, blocks.factoryResetStep);
    m_dateSteps = {m_dates->lastCalibrationStep(blocks.lastCalibrationStep),
                   m_dates->buildTimeStep(blocks.buildTimeStep, blocks.buildTimeFirmware)};
}

void Du400Page::setTables(const QList<CommandEngine::Step>& channelReads,
                          const QList<CommandEngine::Step>& channelAnswers)
{
    // Reads run as channel reads, MODBUS slave steps, the two date steps, then master and RS485
    // steps. Answers open with the factory reset and close with the date write.
    m_engine->setSteps(REFRESH, channelReads + m_modbus->slaveSteps() + m_dateSteps + m_modbus->masterSteps()
                                    + m_modbus->rs485Steps());
    m_engine->setSteps(APPLY, QList<CommandEngine::Step>{m_factoryReset->answerStep()} + m_modbus->allSteps()
                                  + channelAnswers + QList<CommandEngine::Step>{m_dates->writeAnswerStep()});
    Measurement q;
    q.key = QStringLiteral("ATCQ");
    q.handle = [this](const QString& line, const QStringList&, double key) {
        m_panel.show(MeasurementPanel::fields(line, QStringLiteral("ATCQ"), m_formChannels), key);
    };
    setMeasurements({q});
}

void Du400Page::resetBlocks()
{
    m_dates->reset();
    m_modbus->reset();
    m_panel.clear();
    m_channels->reset(channels());
}

void Du400Page::setHooks(CommandEngine::Hooks hooks)
{
    // A prepareRead the page set itself is kept; only an empty one gets the shared reset, units
    // and MODBUS visibility.
    if (!hooks.prepareRead) {
        hooks.prepareRead = [this] {
            resetUi();
            updateUnits();
            m_modbus->updateVisibility();
        };
    }
    CalibratorPage::setHooks(hooks);
}

int Du400Page::channels() const
{
    // The model's channelCount is clamped to 0..form channels, so 8 on a four-channel form gives
    // 4.
    return qBound(0, channelCount, m_formChannels);
}

void Du400Page::setWidgetsEnabled(bool enable)
{
    CalibratorPage::setWidgetsEnabled(enable);
    // m_modbus stays null until setUpBlocks, so earlier calls reach only the base widgets.
    if (m_modbus)
        m_modbus->setWidgetsEnabled(enable);
}
