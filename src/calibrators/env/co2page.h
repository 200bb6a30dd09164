#pragma once

#include "calibrators/env/envpage.h"

class QButtonGroup;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class ResizeLabel;

// What the two CO2 pages (ZQ51 with the ZQ52 CO2 model, and ZQ59) have in
// common: CO2 on channel 1 in percent or ppm, temperature on channel 2 with
// its unit, the two offsets, the CO2 calibration value, the digital filter,
// the barometric pressure, the sensor's version text and the sensitivity,
// each read and written under the same command on both. A page gives its
// step numbers, its read order with its gates, and how its device codes the
// CO2 unit.
class Co2Page : public EnvPage
{
    Q_OBJECT
public:
    // The step of each setting in the page's tables.
    struct Steps {
        int offset1, offset2, co2Cal, co2Unit, filter, barometer, version, sensitivity;
        int lastCalibration, usedHours, buildTime;
    };

    // The CO2 unit in force: percent, ppm, or a code that names neither.
    enum class Unit { Percent, Ppm, Unknown };
    Unit co2Unit() const { return m_co2Unit; }

protected:
    Co2Page(const QString& modelName, int firmware, const QString& serial, QWidget* parent, CalibratorHost* host);

    // Once the form is set up: the widgets, markers and writers of the CO2
    // settings, the record and the temperature unit.
    void setUpCo2(const Steps& steps, const QList<QWidget*>& groups);

    // The read and write steps of the shared settings.
    Step offset1Step() const;
    Step offset2Step() const;
    Step co2CalStep() const;
    Step co2UnitStep() const;
    Step filterStep() const;
    Step barometerStep() const;
    Step versionStep() const;
    Step sensitivityStep() const;
    QList<Step> sharedWrites() const;

    // The device's unit code read: what it means on this page.
    virtual Unit decodeUnit(int code) const = 0;
    // The code written for percent (false) or ppm (true).
    virtual int unitCode(bool ppm) const = 0;
    // The offset suffix of CO2 in percent.
    virtual QString percentSuffix() const = 0;

    // Channel 2 shows the temperature.
    QVector<int> temperatureSlots() const override { return {2}; }

    // The shared part of the reset and of the units. unitRead: whether the
    // page's read names the CO2 unit.
    void resetCo2(bool unitRead = true);
    void updateCo2Units();

    const Steps& steps() const { return m_steps; }

    QDoubleSpinBox* m_offset1 = nullptr;
    QDoubleSpinBox* m_offset2 = nullptr;
    QDoubleSpinBox* m_co2Cal = nullptr;
    QSpinBox* m_filter = nullptr;
    QSpinBox* m_barometer = nullptr;
    QSpinBox* m_sensitivity = nullptr;
    QLabel* m_version = nullptr;
    ResizeLabel* m_unit1 = nullptr;
    ResizeLabel* m_unit2 = nullptr;
    QButtonGroup* m_co2UnitGroup = nullptr;

private:
    Steps m_steps{};
    Unit m_co2Unit = Unit::Unknown;
};
