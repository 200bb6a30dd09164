#pragma once

#include "calibrators/gas/singlegaspage.h"

class GasCalibration;
namespace Ui {
class Zq54Calibrator;
}

// The page of the single-gas unit ZQ54 (model 54) in its gas variants: the
// shared single-gas page with the variant's units, the %LEL output of the
// hydrogen variant, and the shared gas calibration (zero, span gas, the
// parameter wizard and the calibration record) in this unit's formats.
class Zq54Calibrator : public SingleGasPage
{
    Q_OBJECT
public:
    // Steps of this page's reads and writes.
    enum Step {
        ModeStep = 4,
        LelStep = 5,
        AutoEnableStep = 6,
        AutoRunStep = 7,
        AutoRangeStep = 8,
        AutoShiftStep = 9,
        AutoZeroStep = 10,
        OffsetGasStep = 11,
        OffsetTempStep = 12,
        ManualStep = 13,
        ZeroCalStep = 14,
        SpanStep = 15,
        TempCompStep = 16,
        SensitivityStep = 17,
        LastCalibrationStep = 18,
        UsedHoursStep = 19,
        BuildTimeStep = 20,
    };

    // host: the main window's services (null: the page writes nothing).
    Zq54Calibrator(const QString& version, int firmware, const QString& serial, QWidget* parent, CalibratorHost* host);
    ~Zq54Calibrator() override;

    // The gas variant's index (Zq54Variants), or Zq54Variants::kUnknown.
    int variantIndex() const { return m_zqModel; }

private:
    CommandEngine::Step recordStep() override;
    QList<CommandEngine::Step> calibrationAnswers() override;
    void showMoreFields(const QStringList& fields) override;
    QString gasUnit() const override;
    void resetMore() override;
    void updateMore() override;
    bool isPercent() const;

    Ui::Zq54Calibrator* ui;
    GasCalibration* m_gasCal = nullptr;
    int m_zqModel;
};
