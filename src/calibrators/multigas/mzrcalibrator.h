#pragma once

#include "calibrators/multigas/multigaspage.h"

class LoraIdentifiers;

namespace Ui {
class MzrCalibrator;
}

// The page of the LoRaWAN multi-gas unit ZO320-MZR (model 302): CO, O2, H2S
// and CO2 with temperature and humidity. On top of the shared four-channel
// page: the serial text the device keeps ("ATCMODEL", written with
// "ATCSMODEL"), its LoRaWAN identifiers (shown, never written; the key
// masked), the temperature and humidity values with their offsets (channels
// 5 and 6) and the CO2 zero.
class MzrCalibrator : public MultiGasPage
{
    Q_OBJECT
public:
    enum StepNo {
        SerialReadStep = 2,
        FilterStep = 4,
        ZeroAllStep = 5,
        OffsetStep = 6,
        Co2Step = 7,
        ParametersStep = 8,
        ZeroStep = 9,
        SpanStep = 10,
        CompensationStep = 11,
        SensitivityStep = 12,
        LastCalibrationStep = 13,
        UsedHoursStep = 14,
        BuildTimeStep = 15,
        SerialWriteStep = 16,
        DevEuiStep = 17,
        AppEuiStep = 18,
        AppKeyStep = 19,
    };
    // The serial text's length: the device's own read takes no fewer.
    static const int kSerialLength = 8;

    MzrCalibrator(const QString& version, int firmware, const QString& serial, QWidget* parent,
                  CalibratorHost* host = nullptr);
    ~MzrCalibrator() override;

    LoraIdentifiers* identifiers() const { return m_lora; }

private:
    QList<CommandEngine::Step> readSteps();
    QList<CommandEngine::Step> answerSteps();
    CommandEngine::Outcome showSerial(const CommandEngine::Answer& a, bool lengthChecked);
    void applySerial();
    void resetUi() override;
    void updateUnits() override;
    QStringList channelUnits() const override;

    Ui::MzrCalibrator* ui;
    LoraIdentifiers* m_lora = nullptr;
    // The field shows the first characters of a longer serial the device
    // sent (empty: it does not).
    QString m_cutSerial;
};
