/*
 * Builds the VE400V2-AZ page on the shared DU400 base. The constructor fills the block
 * configuration: channel input types, MODBUS and relay rows with their firmware gates, dates and
 * factory reset. It then creates the scaled-input wizards and builds the engine tables and hooks
 * before the first reset and read. The channel read and answer steps pass every offset answer to
 * m_scaled, so the wizards work from the device's offsets. The engine's write-done and abort hooks
 * drive the wizards' chains, and each channel's two buttons open its range and scale wizards.
 */
#include "cscalibrator.h"

#include "ui_cscalibrator.h"

#include "calibrators/common/calibrationdateblock.h"
#include "calibrators/common/formwidgets.h"
#include "calibrators/common/scaledinputwizards.h"
#include "calibrators/common/wizardsession.h"

using Outcome = CommandEngine::Outcome;
using Answer = CommandEngine::Answer;

namespace {

const int kCsChannels = 4;

} // namespace

CsCalibrator::CsCalibrator(const QString& version, int firmware, const QString& serial, QWidget* parent,
                           CalibratorHost* host)
    : Du400Page(QStringLiteral("VE400V2-AZ"), firmware, serial, parent, host)
    , ui(new Ui::CsCalibrator)
{
    ui->setupUi(this);

    Blocks blocks;
    blocks.channels.typeStem = QStringLiteral("ATSINM");
    // Type code 1 is 0~20mA; updateUnits relies on this to give that type a lower range of 0.
    blocks.channels.types = {{QStringLiteral("4~20mA"), 0}, {QStringLiteral("0~20mA"), 1}};
    blocks.channels.typeStep = InputTypeStep;
    blocks.channels.offsetStep = OffsetStep;
    blocks.channels.channels = kCsChannels;
    blocks.modbus.modeStep = ModbusModeStep;
    blocks.modbus.rs485Step = Rs485Step;
    blocks.modbus.masterFromFirmware = kMasterFirmware;
    blocks.modbus.masterShownFromFirmware = kMasterShownFirmware;
    blocks.modbus.rs485FromFirmware = kRs485Firmware;
    // The mode radios and the RS-485 radios take ids from separate bases, 100 and 200.
    blocks.modbus.modeBaseId = 100;
    blocks.modbus.rs485BaseId = 200;
    blocks.modbus.thresholdSuffix = QStringLiteral(" mA");
    blocks.factoryResetStep = FactoryResetStep;
    blocks.lastCalibrationStep = LastCalibrationStep;
    blocks.buildTimeStep = BuildTimeStep;
    blocks.buildTimeFirmware = kBuildTimeFirmware;
    setUpBlocks(blocks, {ui->groupBox_build_time, ui->groupBox_last_calib_timestamp, ui->groupBox_factoryreset,
                         ui->groupBox_ch1, ui->groupBox_ch2, ui->groupBox_ch3, ui->groupBox_ch4});
    ScaledInputWizards::Config scaled = ScaledInputWizards::Config::stepsOf<CsCalibrator>(kCsChannels, m_modelName);
    // A channel counts as having an input when the channel block knows its type.
    scaled.hasInput = [this](int channel) { return m_channels->hasType(channel); };
    m_scaled = new ScaledInputWizards(this, this, m_engine, m_wizards, scaled);

    // The tables include m_scaled's steps and resetUi calls m_scaled, so both follow its creation.
    buildTables();
    resetUi();
    showDevice(version);

    for (int ch = 1; ch <= kCsChannels; ++ch) {
        // Buttons are found by name, for example "pushButton_wizard_ch3" for channel 3; ch is
        // captured by value, so each button opens its own channel's wizard.
        connect(formWidget<QPushButton>(this, QStringLiteral("pushButton_wizard_ch%1").arg(ch).toLatin1()),
                &QPushButton::clicked, this, [this, ch] { m_scaled->openRangeWizard(ch); });
        connect(formWidget<QPushButton>(this, QStringLiteral("pushButton_scale_ch%1").arg(ch).toLatin1()),
                &QPushButton::clicked, this, [this, ch] { m_scaled->openScaleWizard(ch); });
    }

    updateUnits();
    m_modbus->updateVisibility();
    writeRefresh();
}

CsCalibrator::~CsCalibrator()
{
    hideDevice();
    // resetUi closes any open wizard through m_scaled before the form is deleted below.
    resetUi();
    qDebug("~CsCalibrator()");
    delete ui;
}

void CsCalibrator::buildTables()
{
    setTables(channelReadSteps(), channelAnswerSteps());

    CommandEngine::Hooks hooks;
    // Each finished write is passed to the wizards so their chain can go on.
    hooks.writeDone = [this] { m_scaled->writeDone(); };
    // The abort code is ignored; the wizards are told of the abort and the hook returns false.
    hooks.aborted = [this](int) {
        m_scaled->aborted();
        return false;
    };
    setHooks(hooks);
}

// The channel part of the full read: input type, offset, scaled range,
// correction points and multiply factor, each for channels 1 to 4.
QList<CommandEngine::Step> CsCalibrator::channelReadSteps()
{
    // Each input type read refreshes the range boxes through updateUnits. The offset is kept by
    // the wizards before the scaled range, correction and multiply steps from readSteps follow.
    return QList<CommandEngine::Step> {m_channels->typeStep(false, [this](int) { updateUnits(); }),
                                       m_channels->offsetStep([this](const Answer& a) {
                                           m_scaled->keepOffset(a);
                                           return Outcome::Done;
                                       })}
        + m_scaled->readSteps();
}

// The answers to the channel writes: an input type is read back with the
// whole device; the others carry the wizards' chains.
QList<CommandEngine::Step> CsCalibrator::channelAnswerSteps()
{
    return QList<CommandEngine::Step> {m_channels->typeStep(true), m_channels->offsetStep([this](const Answer& a) {
                                           // The offset is stored before offsetAnswered is called,
                                           // so the chain that resumes sees the new value.
                                           m_scaled->keepOffset(a);
                                           // The last answer of the zero/span preparation
                                           // or write-back.
                                           m_scaled->offsetAnswered();
                                           return Outcome::Done;
                                       })}
        + m_scaled->answerSteps();
}

void CsCalibrator::resetUi()
{
    // Any open wizard is closed before the blocks are reset, and the wizards are then reset for
    // the page's channel count.
    m_scaled->close();
    resetBlocks();
    m_scaled->reset(channels());
}

// The range follows the input type: 4 (or 0 for 0~20mA) to 20 mA.
void CsCalibrator::updateUnits()
{
    for (int ch = 1; ch <= channels(); ++ch) {
        // Example: type 1 (0~20mA) gives 0 to 20 mA, while type 0, or -1 for none, gives 4 to 20
        // mA.
        m_channels->rangeMinSpins.at(ch - 1)->setValue(m_channels->type(ch) == 1 ? 0 : 4);
        m_channels->rangeMaxSpins.at(ch - 1)->setValue(20);
    }
    m_channels->setSuffix(QStringLiteral(" mA"), channels());
}

PasswordDlg* CsCalibrator::passwordDialog() const
{
    return m_dates->passwordDialog();
}

int CsCalibrator::inputType(int channel) const
{
    return m_channels->type(channel);
}
