#include "du400page.h"

#include "calibratorhost.h"
#include "calibrators/common/calibrationdateblock.h"
#include "calibrators/common/factoryreset.h"
#include "calibrators/common/formwidgets.h"
#include "calibrators/common/pagedisplay.h"
#include "calibrators/common/wizardsession.h"
#include "globals.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

Du400Page::Du400Page(const QString& modelName, int firmware, const QString& serial, QWidget* parent,
                     CalibratorHost* host)
    : QWidget(parent)
    , m_engine(new CommandEngine(this, host ? host : dynamic_cast<CalibratorHost*>(parent)))
    , m_modelName(modelName)
    , m_serialNo(serial)
    , m_zqVersion(firmware)
{
    m_engine->setFirmware(firmware);
}

Du400Page::~Du400Page() = default;

void Du400Page::setUpBlocks(const Blocks& blocks, const QList<QWidget*>& groups)
{
    m_groups = groups;
    m_formChannels = blocks.channels.channels;
    m_channels = new ChannelBlock(this, m_engine, blocks.channels);
    m_panel.setLcds(m_channels->valueLcds);

    m_display = new PageDisplay(this, m_engine);
    m_display->addSpinner(formWidget<QWidget>(this, "frame"));
    m_display->addCharts(channelWidgets<QWidget>(this, "label_chart_ch%1", m_formChannels));
    m_display->addLamps(formWidget<QBoxLayout>(this, "horizontalLayout_led"));
    m_display->clearCharts();
    m_panel.setChartSink([this](int channel, double key, double value) { m_display->addPoint(channel, key, value); });
    m_wizards = new WizardSession(this, m_engine);

    m_modbus = new ModbusRelayBlock(this, m_engine, blocks.modbus);
    m_dates = new CalibrationDateBlock(this, m_engine, blocks.lastCalibrationStep);
    m_factoryReset = new FactoryReset(this, m_engine, blocks.factoryResetStep);
    m_dateSteps = {m_dates->lastCalibrationStep(blocks.lastCalibrationStep),
                   m_dates->buildTimeStep(blocks.buildTimeStep, blocks.buildTimeFirmware)};

    for (const char* name : {"label_model", "label_serial"}) {
        QLabel* label = formWidget<QLabel>(this, name);
        label->setTextFormat(Qt::PlainText);
        label->setText(QString());
    }
    connect(formWidget<QPushButton>(this, "pushButton_refresh"), &QPushButton::clicked, this,
            &Du400Page::writeRefresh);
}

void Du400Page::setTables(const QList<CommandEngine::Step>& channelReads,
                          const QList<CommandEngine::Step>& channelAnswers)
{
    m_engine->setSteps(REFRESH, channelReads + m_modbus->slaveSteps() + m_dateSteps + m_modbus->masterSteps()
                                    + m_modbus->rs485Steps());
    m_engine->setSteps(APPLY, QList<CommandEngine::Step>{m_factoryReset->answerStep()} + m_modbus->allSteps()
                                  + channelAnswers + QList<CommandEngine::Step>{m_dates->writeAnswerStep()});
    m_engine->setLineHandler(DEFAULT, {QStringLiteral("ATCQ")}, [this](const QString& line) {
        // Points are keyed by the time of the poll they answer.
        QDateTime at = m_engine->lastWriteTime();
        if (!at.isValid())
            at = QDateTime::currentDateTime();
        m_panel.show(MeasurementPanel::fields(line, QStringLiteral("ATCQ"), m_formChannels),
                     double(at.toSecsSinceEpoch()));
    });
}

void Du400Page::showDevice(const QString& version)
{
    formWidget<QLabel>(this, "label_model")->setText(version);
    formWidget<QLabel>(this, "label_serial")->setText(m_serialNo);
}

void Du400Page::hideDevice()
{
    formWidget<QLabel>(this, "label_model")->setText(QString());
    formWidget<QLabel>(this, "label_serial")->setText(QString());
    m_display->clearCharts();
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
    if (!hooks.prepareRead) {
        hooks.prepareRead = [this] {
            resetUi();
            updateUnits();
            m_modbus->updateVisibility();
        };
    }
    const std::function<bool(int)> pageAborted = hooks.aborted;
    hooks.aborted = [this, pageAborted](int mode) {
        // A wizard's chains show only some of their answers: after an error
        // the page no longer shows what the device holds.
        const bool changed = mode == APPLY && m_wizards->hasWritten();
        const bool asked = pageAborted && pageAborted(mode);
        return changed || asked;
    };
    m_engine->setHooks(hooks);
}

int Du400Page::channels() const
{
    return qBound(0, channelCount, m_formChannels);
}

void Du400Page::writeRefresh()
{
    m_engine->refresh();
}

CalibWizard* Du400Page::wizard() const
{
    return m_wizards->wizard();
}

void Du400Page::setWidgetsEnabled(bool enable)
{
    for (QWidget* w : qAsConst(m_groups))
        w->setEnabled(enable);
    m_modbus->setWidgetsEnabled(enable);
}

bool Du400Page::writeData(const QByteArray& data)
{
    return m_engine->writeData(data);
}

void Du400Page::readData(const QString& line)
{
    m_engine->readData(line);
}

double Du400Page::channelValue(int channel)
{
    if (channel < 1 || channel > channelCount)
        return -99999.999;
    return m_panel.value(channel);
}
