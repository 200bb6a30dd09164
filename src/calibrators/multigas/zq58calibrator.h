#pragma once

#include "calibrators/common/calibratorpage.h"

#include <QVector>

class CalibrationDateBlock;
class GasCalibration;
class QButtonGroup;
class QDoubleSpinBox;
class QSpinBox;
class ResizeLabel;
class TemperatureUnit;

namespace Ui {
class Zq58Calibrator;
}

// The page of the four-channel gas unit ZQ58 (model 58): CO, O2, H2S and CO2
// (the "PLU" variant: CO, CH2O, C6H6). Per channel an offset and a
// sensitivity, for the three electrochemical channels the gas calibration
// (GasCalibration), for the CO2 channel its zero or a calibration to a given
// concentration; the digital filter, the temperature compensation, the CO2
// automatic background calibration, and the ppm/uV display of the live values.
class Zq58Calibrator : public CalibratorPage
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

    bool isMicroVoltMode() override { return m_microVolt; }
    double channelValue(int) override { return 0.0; }
    bool isPluVariant() const { return m_plu; }
    GasCalibration* calibration() const { return m_calibration; }

private:
    QList<CommandEngine::Step> readSteps();
    QList<CommandEngine::Step> answerSteps();
    CommandEngine::Step switchStep(int seq, const char* stem, int* member, const char* logText);
    void writeSwitch(int step, const char* stem, int value, const QString& status);
    void writeOffset(int channel);
    void writeSensitivity(int channel);
    void zeroAll();
    void co2Zero();
    void co2Calibrate();
    CommandEngine::Outcome co2Answer(const CommandEngine::Answer& a);
    void showMicroVolt(int id);
    void resetUi();
    void updateUnits();

    Ui::Zq58Calibrator* ui;
    TemperatureUnit* m_unit;
    CalibrationDateBlock* m_dates;
    GasCalibration* m_calibration;
    QVector<QDoubleSpinBox*> m_offsetBox;
    QVector<QSpinBox*> m_sensitivityBox;
    QVector<ResizeLabel*> m_unitLabel;
    QButtonGroup* m_sensorTypeGroup;
    QButtonGroup* m_tempCompensateGroup;
    QButtonGroup* m_co2AbcGroup;
    QButtonGroup* m_outputUnitGroup;
    bool m_plu = false;
    bool m_microVolt = false;
    int m_sensorType = 0;
    int m_tempCompensate = 0;
    int m_co2Abc = 0;
};
