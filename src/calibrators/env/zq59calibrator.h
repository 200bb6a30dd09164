#pragma once

#include "calibrators/env/co2page.h"

namespace Ui {
class Zq59Calibrator;
}

// The page of the ZQ59 CO2 and temperature device (model 59) in its two
// kinds, told apart by the model text: the -T kind has a background gas
// setting, the -N kind a digital filter and the sensor's version text.
class Zq59Calibrator : public Co2Page
{
    Q_OBJECT
public:
    enum Seq {
        OffsetStep1 = 4,
        OffsetStep2 = 5,
        BackgroundGasStep = 6,
        Co2CalStep = 7,
        Co2UnitStep = 8,
        FilterStep = 9,
        BarometerStep = 10,
        VersionStep = 11,
        SensitivityStep = 12,
        LastCalibrationStep = 13,
        UsedHoursStep = 14,
        BuildTimeStep = 15,
    };

    Zq59Calibrator(const QString& version, int firmware, const QString& serial, QWidget* parent,
                   CalibratorHost* host);
    ~Zq59Calibrator() override;

    // The -T kind (background gas); otherwise -N.
    bool isCo2T() const { return m_co2T; }
    // Whether a model text names the -T kind.
    static bool isTKind(const QString& version);

private:
    Step backgroundGasStep();
    void writeBackgroundGas();
    void resetUi() override;
    void updateUnits() override;
    Unit decodeUnit(int code) const override;
    int unitCode(bool ppm) const override;
    QString percentSuffix() const override;

    Ui::Zq59Calibrator* ui;
    bool m_co2T = false;
};
