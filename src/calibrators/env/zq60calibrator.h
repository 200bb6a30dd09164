#pragma once

#include "calibrators/env/envpage.h"

class PairSelector;
class QButtonGroup;

namespace Ui {
class ZQ60Calibrator;
}

// The page of the ZQ60 (model 60): six values (pm2.5, pm1.0, pm0.5, VOC,
// temperature, humidity) on small previews in three checkable pairs; the
// selected pair is shown large with its units, charts, offsets and
// sensitivities. A change of pair reads the device again. The output type of
// the particulate values, the VOC unit, the temperature unit and the record
// are the page's too.
class ZQ60Calibrator : public EnvPage
{
    Q_OBJECT
public:
    enum Seq {
        OutputTypeStep = 4,
        FirstOffsetStep = 5,      // 5..10: channels 1..6
        FirstSensitivityStep = 11, // 11..16: channels 1..6
        VocUnitStep = 17,
        LastCalibrationStep = 18,
        UsedHoursStep = 19,
        BuildTimeStep = 20,
    };

    ZQ60Calibrator(const QString& version, int firmware, const QString& serial, QWidget* parent,
                   CalibratorHost* host);
    ~ZQ60Calibrator() override;

    PairSelector* pairs() const { return m_pairs; }
    // 0 mass concentration, 1 number concentration; -1 not read.
    int outputType() const { return m_outputType; }
    // 0 ppm, 1 ppb; -1 not read.
    int vocUnit() const { return m_vocUnit; }

private:
    Step offsetStepOf(int channel);
    Step sensitivityStepOf(int channel);
    Step choiceStep(int seq, const QString& stem, bool write);
    void writeOffset(int view);
    void writeSensitivity(int view);
    void resetUi() override;
    void updateUnits() override;
    QVector<int> temperatureSlots() const override;
    void blankValues(const QVector<int>& displaySlots) override;

    Ui::ZQ60Calibrator* ui;
    PairSelector* m_pairs = nullptr;
    QButtonGroup* m_outputTypeGroup = nullptr;
    QButtonGroup* m_vocUnitGroup = nullptr;
    int m_outputType = -1;
    int m_vocUnit = -1;
};
