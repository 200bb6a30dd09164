#pragma once

#include "calibrators/common/du400page.h"

class RangeCalibration;
class TemperatureUnit;

namespace Ui {
class TsCalibrator;
}

// The page of the four-channel thermocouple unit DO400D2-EV (model 401): its
// form, its read and answer tables for the command engine, the thermocouple
// types, offsets, ranges and corrections per channel, and the shared blocks
// (MODBUS and relay settings, dates, factory reset, temperature unit).
class TsCalibrator : public Du400Page
{
    Q_OBJECT
public:
    // Steps of this page's reads and writes.
    enum Step {
        FactoryResetStep = 4,
        Rs485Step = 5,
        TypeStep = 6,
        OffsetStep = 7,
        RangeLowStep = 8,
        RangeHighStep = 9,
        CorrectionLowStep = 10,
        CorrectionHighStep = 11,
        ModbusModeStep = 12,
        LastCalibrationStep = 22,
        BuildTimeStep = 23,
    };

    // host: the main window's services (null: the page writes nothing).
    TsCalibrator(const QString& version, int firmware, const QString& serial, QWidget* parent, CalibratorHost* host);
    ~TsCalibrator() override;

    int thermocoupleType(int channel) const;
    bool isCelsius() const;
    RangeCalibration* range() const { return m_range; }

private:
    void buildTables();
    QList<CommandEngine::Step> channelSteps(bool forApply);
    void resetUi() override;
    void updateUnits() override;

    Ui::TsCalibrator* ui;
    TemperatureUnit* m_unit = nullptr;
    RangeCalibration* m_range = nullptr;
};
