#pragma once

#include "calibrators/env/envpage.h"

class QButtonGroup;

namespace Ui {
class Zq50Calibrator;
}

// The page of the ZQ50 (model 50): total VOC on channel 1 and, by the
// device's sensor mode, absolute humidity or CO2 on channel 2; the VOC and
// CO2 units, offsets, sensitivity, and on old firmware the clean-air VOC
// calibration and the 12-hour factory calibration. It has no temperature unit.
class Zq50Calibrator : public EnvPage
{
    Q_OBJECT
public:
    enum Seq {
        SensorModeStep = 4,
        OffsetStep1 = 5,
        OffsetStep2 = 6,
        VocUnitStep = 7,
        Co2UnitStep = 8,
        UserCalStep = 9,
        FactoryCalStep = 10,
        SensitivityStep = 11,
        LastCalibrationStep = 12,
        UsedHoursStep = 13,
        BuildTimeStep = 14,
    };

    // host: the main window's services (null: the page writes nothing).
    Zq50Calibrator(const QString& version, int firmware, const QString& serial, QWidget* parent,
                   CalibratorHost* host);
    ~Zq50Calibrator() override;

    // 1 TVOC with humidity, 2 TVOC with CO2, 0 before it is read.
    int sensorMode() const { return m_sensorMode; }

private:
    void buildTables();
    void resetUi() override;
    void updateUnits() override;
    Outcome showSensorMode(const Answer& a);
    Outcome showVocUnit(const Answer& a);
    Outcome showCo2Unit(const Answer& a);
    Outcome calibrationAnswer(const Answer& a, const QString& success);
    void factoryCalibration();

    Ui::Zq50Calibrator* ui;
    QButtonGroup* m_sensorTypeGroup = nullptr;
    QButtonGroup* m_vocUnitGroup = nullptr;
    QButtonGroup* m_co2UnitGroup = nullptr;
    int m_sensorMode = 0;
    // Unit codes as the device sent them: VOC 0 ppm, 1 ppb; CO2 0 %, 1 ppm;
    // -1 not read.
    int m_vocUnit = -1;
    int m_co2Unit = -1;
};
