#pragma once

#include "calibrators/multigas/multigaspage.h"

namespace Ui {
class Zq58Calibrator;
}

// The page of the four-channel gas unit ZQ58 (model 58): CO, O2, H2S and CO2
// (the "PLU" variant: CO, CH2O, C6H6). On top of the shared four-channel
// page: the CO2 automatic background calibration and, by firmware, the CO2
// zero or a calibration to a given concentration.
class Zq58Calibrator : public MultiGasPage
{
    Q_OBJECT
public:
    enum StepNo {
        FilterStep = 4,
        ZeroAllStep = 5,
        OffsetStep = 6,
        Co2Step = 7,
        ParametersStep = 8,
        ZeroStep = 9,
        SpanStep = 10,
        Co2AbcStep = 11,
        CompensationStep = 12,
        SensitivityStep = 13,
        LastCalibrationStep = 14,
        UsedHoursStep = 15,
        BuildTimeStep = 16,
    };

    Zq58Calibrator(const QString& version, int firmware, const QString& serial, QWidget* parent,
                   CalibratorHost* host = nullptr);
    ~Zq58Calibrator() override;

    bool isPluVariant() const { return m_plu; }

private:
    QList<CommandEngine::Step> readSteps();
    QList<CommandEngine::Step> answerSteps();
    void co2Calibrate();
    CommandEngine::Outcome co2Answer(const CommandEngine::Answer& a);
    void resetUi() override;
    void updateUnits() override;
    QStringList channelUnits() const override;

    Ui::Zq58Calibrator* ui;
    QButtonGroup* m_co2AbcGroup;
    bool m_plu = false;
    int m_co2Abc = -1;
};
