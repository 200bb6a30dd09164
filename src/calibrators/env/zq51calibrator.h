#pragma once

#include "calibrators/env/co2page.h"

namespace Ui {
class Zq51Calibrator;
}

// The page of the ZQ51 CO2 and temperature device, which also serves the CO2
// model of the ZQ52 devices (model 51). What it reads and offers grows with
// the firmware: the unit from 3, filter, pressure, version text and the
// last-calibration date from 10, used hours and build date from 15, the
// sensitivity from 24. Its unit codes changed meaning at firmware 10.
class Zq51Calibrator : public Co2Page
{
    Q_OBJECT
public:
    enum Seq {
        OffsetStep1 = 4,
        OffsetStep2 = 5,
        Co2CalStep = 6,
        Co2UnitStep = 7,
        FilterStep = 8,
        BarometerStep = 9,
        VersionStep = 10,
        SensitivityStep = 11,
        LastCalibrationStep = 12,
        UsedHoursStep = 13,
        BuildTimeStep = 14,
    };

    Zq51Calibrator(const QString& version, int firmware, const QString& serial, QWidget* parent,
                   CalibratorHost* host);
    ~Zq51Calibrator() override;

private:
    // The CO2 unit setting is read from this firmware on.
    static constexpr int kCo2UnitFirmware = 3;

    void resetUi() override;
    void updateUnits() override;
    Unit decodeUnit(int code) const override;
    int unitCode(bool ppm) const override;
    QString percentSuffix() const override;

    Ui::Zq51Calibrator* ui;
};
