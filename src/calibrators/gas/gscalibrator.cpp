/*
 * Configures the two-channel RO400Z2-OV page from its form and its firmware number. It sets the
 * gas settings, the eleven MODBUS rows and the widgets it passes to GasPage, which builds the
 * tables, then starts the first read. No page-specific tables are added.
 */
#include "gscalibrator.h"

#include "ui_gscalibrator.h"

using Setting = ModbusRelayBlock::Setting;

GsCalibrator::GsCalibrator(const QString& version, int firmware, const QString& serial, QWidget* parent,
                           CalibratorHost* host)
    : GasPage(QStringLiteral("RO400Z2-OV"), firmware, serial, parent, host)
    , ui(new Ui::GsCalibrator)
{
    ui->setupUi(this);

    GasChannels::Config gas;
    gas.channels = 2;
    gas.steps = {SensorTypeStep, SensorNameStep, GasOffsetStep, TempOffsetStep, ParametersStep, ZeroStep, SpanStep,
                 FilterStep, CompensationStep, SensitivityStep, LastCalibrationStep, UsedHoursStep};
    // Up to firmware 25 the record has no calibration temperature, and the
    // box shows the live temperature instead.
    gas.recordFields = firmware <= 25 ? 4 : 5;
    gas.temperatureFollowsLine = firmware <= 25;
    // Firmware 54 and later allow a sensitivity of at most 15, older firmware 30.
    gas.sensitivityMax = firmware > 53 ? 15 : 30;
    // Firmware 59 and later use "uV/ppm" as the slope suffix, older firmware "ppm/uV".
    gas.slopeSuffix = firmware > 58 ? QStringLiteral("uV/ppm") : QStringLiteral("ppm/uV");

    ModbusRelayBlock::Config modbus;
    modbus.rows = {{Setting::BaudRate, BaudRateStep},         {Setting::Timeout, TimeoutStep},
                   {Setting::ByteSwap, ByteSwapStep},         {Setting::SlaveAddress, SlaveAddressStep},
                   {Setting::MasterMode, MasterModeStep},     {Setting::ThresholdChannel, ThresholdChannelStep},
                   {Setting::RelayAddress, RelayAddressStep}, {Setting::RelayNo, RelayNoStep},
                   {Setting::Threshold, ThresholdStep},       {Setting::HoldingTime, HoldingTimeStep},
                   {Setting::Rs485, Rs485Step}};
    // The master and RS485 parts of the block depend on these firmware thresholds.
    modbus.masterFromFirmware = kMasterFirmware;
    modbus.rs485FromFirmware = kRs485Firmware;
    modbus.modeBaseId = 600;
    modbus.rs485BaseId = 700;
    modbus.thresholdSuffix = QStringLiteral(" ppm");
    modbus.thresholdChannels = {{QStringLiteral("1 Channel"), 0}, {QStringLiteral("2 Channel"), 1}};

    // The LCDs and chart hosts come in the order of the Display slots: gas of channels 1 and 2
    // (slots 1, 2), then their temperatures (slots 3, 4).
    setUpGas(gas, modbus, FactoryResetStep, BuildTimeStep,
             {ui->lcdNumber_ch1, ui->lcdNumber_ch2, ui->lcdNumber_ch1_temp, ui->lcdNumber_ch2_temp},
             {ui->label_chart_ch1, ui->label_chart_ch2, ui->label_chart_ch1_temp, ui->label_chart_ch2_temp},
             {ui->groupBox_build_time, ui->groupBox_factoryreset, ui->groupBox_ch1, ui->groupBox_ch2}, {});
    start(version);
}

GsCalibrator::~GsCalibrator()
{
    // The base resetUi still runs here, while ui exists, before ui is deleted.
    hideDevice();
    resetUi();
    qDebug("~GsCalibrator()");
    delete ui;
}
