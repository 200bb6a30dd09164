#pragma once

#include <QWizardPage>

class QDoubleSpinBox;

namespace Ui {
class CalibrateSpan;
}

// Wizard page with the zero and span (uV) of a gas sensor and the
// concentration of the calibration gas (ppm).
class CalibrateSpan : public QWizardPage
{
    Q_OBJECT
public:
    CalibrateSpan(double zero, double span, double ppm, QWidget* parent = nullptr);
    ~CalibrateSpan() override;

    double zero() const;
    double span() const;
    double ppm() const;
    // The fields themselves (the device's text of a field left unchanged
    // goes with it: ValueStyle::carrySent).
    QDoubleSpinBox* zeroBox() const;
    QDoubleSpinBox* spanBox() const;
    QDoubleSpinBox* ppmBox() const;

    // Next and Finish: a concentration of 0 or less, or a span equal to the
    // zero, is refused with a box.
    bool validatePage() override;

private:
    Ui::CalibrateSpan* ui;
};
