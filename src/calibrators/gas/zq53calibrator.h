#pragma once

#include "calibrators/gas/singlegaspage.h"

namespace Ui {
class Zq53Calibrator;
}

// The page of the gas unit ZQ53 (model 53): the shared single-gas page with
// its calibration record (zero, coefficient in nA/ppm, temperature), the
// coefficient writer and the manual calibration of zero and coefficient.
class Zq53Calibrator : public SingleGasPage
{
    Q_OBJECT
public:
    // Steps of this page's reads and writes.
    enum Step {
        LelStep = 0,
        ModeStep = 4,
        AutoEnableStep = 5,
        AutoRunStep = 6,
        AutoRangeStep = 7,
        AutoShiftStep = 8,
        AutoZeroStep = 9,
        OffsetGasStep = 10,
        OffsetTempStep = 11,
        ManualStep = 12,
        ZeroCalStep = 13,
        SpanStep = 14,
        TempCompStep = 15,
        SensitivityStep = 16,
        LastCalibrationStep = 17,
        UsedHoursStep = 18,
        BuildTimeStep = 19,
    };

    // host: the main window's services (null: the page writes nothing).
    Zq53Calibrator(const QString& version, int firmware, const QString& serial, QWidget* parent, CalibratorHost* host);
    ~Zq53Calibrator() override;

private:
    CommandEngine::Step recordStep() override;
    QList<CommandEngine::Step> calibrationAnswers() override;
    void resetMore() override;
    CommandEngine::Outcome showRecord(const CommandEngine::Answer& a);
    void zeroCalibrate();
    void applyCoefficient();
    void openManual();
    void manualFinished(int result);

    Ui::Zq53Calibrator* ui;
    // The calibration record was read since the last reset.
    bool m_recordRead = false;
};
