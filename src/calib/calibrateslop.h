#pragma once

#include <QWizardPage>

class QDoubleSpinBox;

namespace Ui {
class CalibrateSlop;
}

// Wizard page with the zero (uV) and the sensitivity (nA/ppm) of a gas sensor.
class CalibrateSlop : public QWizardPage
{
    Q_OBJECT
public:
    CalibrateSlop(double zero, double slop, QWidget* parent = nullptr);
    ~CalibrateSlop() override;

    double zero() const;
    double slop() const;
    // The fields themselves (the device's text of a field left unchanged
    // goes with it: ValueStyle::carrySent).
    QDoubleSpinBox* zeroBox() const;
    QDoubleSpinBox* slopBox() const;

    // A sensitivity of 0 makes no calibration: refused with a box.
    bool validatePage() override;

private:
    Ui::CalibrateSlop* ui;
};
