#pragma once

#include "calibrators/gas/gaspage.h"

class QComboBox;
class QSpinBox;

namespace Ui {
class GspCalibrator;
}

// The page of the one-channel gas unit with input and clean pumps,
// RE400Z2-IR(I) (model 405): its gas channel (GasChannels), the pumps with the
// relays of the MODBUS relay unit that switch them, their timings, the
// device's MODBUS baud rate and time-out, and the factory reset.
class GspCalibrator : public GasPage
{
    Q_OBJECT
public:
    // Steps of this page's reads and writes.
    enum Step {
        FactoryResetStep = 4,
        SensorTypeStep = 5,
        SensorNameStep = 6,
        GasOffsetStep = 7,
        TempOffsetStep = 8,
        ParametersStep = 9,
        ZeroStep = 10,
        SpanStep = 11,
        FilterStep = 12,
        CompensationStep = 13,
        SensitivityStep = 16,
        RelayAddressStep = 17,
        InputRelayStep = 18,
        CleanRelayStep = 19,
        BaudRateStep = 20,
        TimeoutStep = 21,
        IntervalStep = 22,
        HoldingTimeStep = 23,
        InputHoldingStep = 24,
        CleanHoldingStep = 25,
        InputPumpStep = 26,
        CleanPumpStep = 27,
        LastCalibrationStep = 28,
        UsedHoursStep = 29,
        BuildTimeStep = 30,
    };

    GspCalibrator(const QString& version, int firmware, const QString& serial, QWidget* parent,
                  CalibratorHost* host = nullptr);
    ~GspCalibrator() override;

    int inputRelay() const { return m_inputRelayNo; }
    int cleanRelay() const { return m_cleanRelayNo; }

private:
    QList<CommandEngine::Step> pumpSteps(bool forWrite);
    CommandEngine::Outcome showRelay(QComboBox* box, int* member, const CommandEngine::Answer& a, bool forWrite);
    CommandEngine::Outcome showMinutes(QSpinBox* box, const CommandEngine::Answer& a);
    void writeSetting(int step, const char* stem, int value);
    void resetUi() override;

    Ui::GspCalibrator* ui;
    // The relays of the pumps as the device reported them, as list index
    // (relay number - 1).
    int m_inputRelayNo = 0;
    int m_cleanRelayNo = 0;
};
