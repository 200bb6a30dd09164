/*
 * Builds the page of a four-channel thermocouple unit on the Du400Page base. The constructor fills
 * a Blocks description (type command stem, step numbers, firmware numbers and id bases for the
 * MODBUS block, the form's group boxes) and passes it to setUpBlocks, then adds the temperature
 * unit and the range calibration, which needs both the unit and the channel block. buildTables
 * gives the command engine its read and answer tables and hooks that refresh the unit labels after
 * reads, writes and aborts. After each full read the unit is written back to Celsius.
 */
#include "tscalibrator.h"

#include "ui_tscalibrator.h"

#include "core/calibratorhost.h"
#include "widgets/resizelabel.h"
#include "calibrators/common/calibrationdateblock.h"
#include "calibrators/common/channelblock.h"
#include "calibrators/common/factoryreset.h"
#include "calibrators/common/formwidgets.h"
#include "calibrators/common/modbusrelayblock.h"
#include "calibrators/common/rangecalibration.h"
#include "calibrators/common/temperatureunit.h"
#include "core/globals.h"

namespace {

const int kTsChannels = 4;

} // namespace

TsCalibrator::TsCalibrator(const QString& version, int firmware, const QString& serial, QWidget* parent,
                           CalibratorHost* host)
    : Du400Page(QStringLiteral("DO400D2-EV"), firmware, serial, parent, host)
    , ui(new Ui::TsCalibrator)
{
    ui->setupUi(this);

    Blocks blocks;
    blocks.channels.typeStem = QStringLiteral("ATCCTS");
    const QStringList types{"K TYPE", "J TYPE", "T TYPE", "N TYPE", "S TYPE", "E TYPE", "B TYPE", "R TYPE"};
    // A type's id is its index in the list, so "K TYPE" is 0 and "R TYPE" is 7; reordering the
    // list renumbers the types.
    for (int t = 0; t < types.size(); ++t)
        blocks.channels.types.append({types.at(t), t});
    blocks.channels.typeStep = TypeStep;
    blocks.channels.offsetStep = OffsetStep;
    blocks.channels.channels = kTsChannels;
    blocks.modbus.modeStep = ModbusModeStep;
    blocks.modbus.rs485Step = Rs485Step;
    blocks.modbus.masterFromFirmware = 33;
    blocks.modbus.rs485FromFirmware = 38;
    blocks.modbus.modeBaseId = 200;
    blocks.modbus.rs485BaseId = 300;
    blocks.modbus.thresholdSuffix = QLatin1Char(' ') + TemperatureUnit::celsiusText();
    blocks.factoryResetStep = FactoryResetStep;
    blocks.lastCalibrationStep = LastCalibrationStep;
    blocks.buildTimeStep = BuildTimeStep;
    blocks.buildTimeFirmware = 20;
    setUpBlocks(blocks, {ui->groupBox_tempoutput, ui->groupBox_build_time, ui->groupBox_last_calib_timestamp,
                         ui->groupBox_factoryreset, ui->groupBox_ch1, ui->groupBox_ch2, ui->groupBox_ch3,
                         ui->groupBox_ch4});
    // The unit is created before RangeCalibration, which takes it together with m_channels (set up
    // by setUpBlocks above).
    m_unit = new TemperatureUnit(this, m_engine);
    connect(m_unit, &TemperatureUnit::unitChanged, this, &TsCalibrator::updateUnits);
    // After a unit switch the four display slots are blanked, so no value read in the former unit
    // stays shown.
    connect(m_unit, &TemperatureUnit::switched, this, [this] { m_panel.blank({1, 2, 3, 4}); });
    RangeCalibration::Config range(m_modelName, OffsetStep, RangeLowStep, RangeHighStep, CorrectionLowStep,
                                   CorrectionHighStep);
    // A channel without a thermocouple type has nothing to calibrate.
    range.hasType = [this](int channel) { return m_channels->hasType(channel); };
    m_range = new RangeCalibration(this, this, m_engine, m_wizards, m_channels, m_unit, range);

    // buildTables asks m_range for its steps, so it must run only after m_range exists.
    buildTables();
    resetUi();
    showDevice(version);

    // Each channel's wizard button is found by name (pushButton_wizard_ch1 to _ch4) and opens the
    // range calibration on that channel.
    for (int ch = 1; ch <= kTsChannels; ++ch)
        connect(formWidget<QPushButton>(this, QStringLiteral("pushButton_wizard_ch%1").arg(ch).toLatin1()),
                &QPushButton::clicked, this, [this, ch] { m_range->open(ch); });

    m_modbus->updateVisibility();
    updateUnits();
    writeRefresh();
}

TsCalibrator::~TsCalibrator()
{
    // The range wizard is closed and the blocks reset while the form still exists; ui is deleted
    // last.
    hideDevice();
    resetUi();
    qDebug("~TsCalibrator()");
    delete ui;
}

void TsCalibrator::buildTables()
{
    setTables(channelSteps(false), channelSteps(true));

    CommandEngine::Hooks hooks;
    hooks.readDone = [this] {
        updateUnits();
        // Every full read leaves the device in Celsius.
        m_unit->writeCelsius();
    };
    hooks.writeDone = [this] {
        m_range->writeEnded();
        updateUnits();
    };
    hooks.aborted = [this](int) {
        updateUnits();
        m_range->close();
        return false;
    };
    setHooks(hooks);
}

// Steps 6 to 11, read and answered alike; written, a type change is read back.
QList<CommandEngine::Step> TsCalibrator::channelSteps(bool forApply)
{
    // Both tables share the channel block's type and offset steps. Only the range part differs:
    // answer steps when forApply, read steps otherwise.
    return QList<CommandEngine::Step>{m_channels->typeStep(forApply), m_channels->offsetStep()}
           + (forApply ? m_range->answerSteps() : m_range->readSteps());
}

void TsCalibrator::resetUi()
{
    m_range->close();
    resetBlocks();
}

void TsCalibrator::updateUnits()
{
    m_unit->showUnit();
    const QString unit = m_unit->unitText();
    // The values keep the Celsius suffix whatever the output unit.
    const QString suffix = QLatin1Char(' ') + TemperatureUnit::celsiusText();
    // Each channel gets the output unit's text on its label, and the font is refitted to the new
    // text.
    for (int i = 0; i < channels(); ++i) {
        m_channels->unitLabels.at(i)->setText(unit);
        m_channels->unitLabels.at(i)->adjustFontSize();
    }
    m_channels->setSuffix(suffix, channels());
}

int TsCalibrator::thermocoupleType(int channel) const
{
    return m_channels->type(channel);
}

bool TsCalibrator::isCelsius() const
{
    return m_unit->isCelsius();
}
