#pragma once

#include <QWizardPage>

class QDoubleSpinBox;

namespace Ui {
class CalibrateScaler;
}

// Wizard page of a current input's scaling: which value a 4 mA (or 0 mA) and
// a 20 mA input stand for, and the output factor; read-only boxes beside them
// show what the device holds.
class CalibrateScaler : public QWizardPage
{
    Q_OBJECT
public:
    CalibrateScaler(const QString& minUnit, const QString& maxUnit, double value4mA, double value20mA,
                    double multiply, QWidget* parent = nullptr);
    ~CalibrateScaler() override;

    double value4mA() const;
    double value20mA() const;
    double multiplyValue() const;
    // The three fields themselves (the device's text of a field left
    // unchanged goes with it: ValueStyle::carrySent).
    QDoubleSpinBox* box4mA() const;
    QDoubleSpinBox* box20mA() const;
    QDoubleSpinBox* multiplyBox() const;

    void setApplied4mA(double value);
    void setApplied20mA(double value);
    void setAppliedMultiply(double value);

    // Next and Finish: a scale that maps the whole range onto one value, or a
    // factor of 0, is refused with a box.
    bool validatePage() override;

private:
    Ui::CalibrateScaler* ui;
};
