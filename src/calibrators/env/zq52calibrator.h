#pragma once

#include "calibrators/env/envpage.h"

class QButtonGroup;

namespace Ui {
class Zq52Calibrator;
}

// The page of the ZQ52 oxygen device (model 52): O2 on channel 1 and, by the
// device's sensor mode (1 to 5), temperature, atmospheric pressure or nothing
// on channel 2; offsets, sensitivity, the sensor's version text, the record
// and the temperature unit.
class Zq52Calibrator : public EnvPage
{
    Q_OBJECT
public:
    enum Seq {
        SensorModeStep = 4,
        OffsetStep1 = 5,
        OffsetStep2 = 6,
        VersionStep = 7,
        SensitivityStep = 8,
        LastCalibrationStep = 9,
        UsedHoursStep = 10,
        BuildTimeStep = 11,
    };

    Zq52Calibrator(const QString& version, int firmware, const QString& serial, QWidget* parent,
                   CalibratorHost* host);
    ~Zq52Calibrator() override;

    // 1 to 5; 0 before the device has named it.
    int sensorMode() const { return m_sensorMode; }

private:
    void resetUi() override;
    void updateUnits() override;
    QVector<int> temperatureSlots() const override;

    Ui::Zq52Calibrator* ui;
    QButtonGroup* m_sensorTypeGroup = nullptr;
    int m_sensorMode = 0;
};
