#pragma once

#include <QWizardPage>

class QDoubleSpinBox;

namespace Ui {
class CalibrateTempRange;
}

// Wizard page on which the user enters the measuring range of a channel.
class CalibrateTempRange : public QWizardPage
{
    Q_OBJECT
public:
    CalibrateTempRange(double min, double max, QWidget* parent = nullptr);
    ~CalibrateTempRange() override;

    double minValue() const;
    double maxValue() const;
    // The two fields themselves (the device's text of a field left unchanged
    // goes with it: ValueStyle::carrySent).
    QDoubleSpinBox* minBox() const;
    QDoubleSpinBox* maxBox() const;

    // Next goes on only with a range whose minimum is below its maximum.
    bool validatePage() override;

signals:
    void valueChangedMin(double value);
    void valueChangedMax(double value);

private slots:
    void slotChangedMin(double value);
    void slotChangedMax(double value);

private:
    Ui::CalibrateTempRange* ui;
};
