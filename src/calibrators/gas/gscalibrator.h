#pragma once

#include "calibrators/gas/gaspage.h"

namespace Ui {
class GsCalibrator;
}

// The page of the two-channel gas unit RO400Z2-OV (model 404): two gas
// channels, the RS485/MODBUS and relay settings and the factory reset.
class GsCalibrator : public GasPage
{
    Q_OBJECT
public:
    // Steps of this page's reads and writes.
    enum Step {
        FactoryResetStep = 4,
        Rs485Step = 5,
        SensorTypeStep = 6,
        SensorNameStep = 7,
        GasOffsetStep = 8,
        TempOffsetStep = 9,
        ParametersStep = 10,
        ZeroStep = 11,
        SpanStep = 12,
        FilterStep = 13,
        CompensationStep = 14,
        SensitivityStep = 17,
        MasterModeStep = 18,
        ThresholdChannelStep = 19,
        RelayAddressStep = 20,
        RelayNoStep = 21,
        ThresholdStep = 22,
        HoldingTimeStep = 23,
        SlaveAddressStep = 24,
        BaudRateStep = 25,
        ByteSwapStep = 26,
        TimeoutStep = 27,
        LastCalibrationStep = 28,
        UsedHoursStep = 29,
        BuildTimeStep = 30,
    };
    // Firmware versions from which parts of the device are read and shown.
    static constexpr int kMasterFirmware = 30;
    static constexpr int kRs485Firmware = 42;

    // host: the main window's services; when null, the parent is asked for
    // them (a page without either writes nothing).
    GsCalibrator(const QString& version, int firmware, const QString& serial, QWidget* parent,
                 CalibratorHost* host = nullptr);
    ~GsCalibrator() override;

private:
    Ui::GsCalibrator* ui;
};
