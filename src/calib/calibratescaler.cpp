/*
 * Builds the scaling page from the device's current values and hands its entries to the wizard and
 * to the shared checks. The constructor fills each editable box and its read-only twin from the
 * same value. It then registers the three editable boxes as wizard fields, so other pages can read
 * them by name. Later, the setApplied methods update only the read-only twins. validatePage leaves
 * the decision, and the refusal box, to CalibrationInputs::scaleUsable.
 */
#include "calibratescaler.h"
#include "ui_calibratescaler.h"

#include "calibrationinputs.h"

#include <QDoubleSpinBox>

#include <cmath>

namespace {
// A NaN value leaves the box at the start value of the form, so no NaN ever reaches the spin box.
void setNumber(QDoubleSpinBox* box, double value)
{
    if (!std::isnan(value))
        box->setValue(value);
}
} // namespace

CalibrateScaler::CalibrateScaler(const QString& minUnit, const QString& maxUnit, double value4mA, double value20mA,
                                 double multiply, QWidget* parent)
    : QWizardPage(parent)
    , ui(new Ui::CalibrateScaler)
{
    ui->setupUi(this);
    ui->label_minUnit->setText(minUnit);
    ui->label_maxUnit->setText(maxUnit);
    setNumber(ui->doubleSpinBox_4ma, value4mA);
    setNumber(ui->doubleSpinBox_applied_4ma, value4mA);
    setNumber(ui->doubleSpinBox_20ma, value20mA);
    setNumber(ui->doubleSpinBox_applied_20ma, value20mA);
    setNumber(ui->doubleSpinBox_multiply, multiply);
    setNumber(ui->doubleSpinBox_applied_multiply, multiply);
    // Only the editable boxes become fields; the applied twins stay out of the wizard's values.
    registerField(QStringLiteral("4MA"), ui->doubleSpinBox_4ma, "value");
    registerField(QStringLiteral("20MA"), ui->doubleSpinBox_20ma, "value");
    registerField(QStringLiteral("MULTIPLY"), ui->doubleSpinBox_multiply, "value");
}

CalibrateScaler::~CalibrateScaler()
{
    delete ui;
}

double CalibrateScaler::value4mA() const
{
    return ui->doubleSpinBox_4ma->value();
}

double CalibrateScaler::value20mA() const
{
    return ui->doubleSpinBox_20ma->value();
}

double CalibrateScaler::multiplyValue() const
{
    return ui->doubleSpinBox_multiply->value();
}

bool CalibrateScaler::validatePage()
{
    return CalibrationInputs::scaleUsable(this, value4mA(), value20mA(), multiplyValue());
}

void CalibrateScaler::setApplied4mA(double value)
{
    setNumber(ui->doubleSpinBox_applied_4ma, value);
}

void CalibrateScaler::setApplied20mA(double value)
{
    setNumber(ui->doubleSpinBox_applied_20ma, value);
}

void CalibrateScaler::setAppliedMultiply(double value)
{
    setNumber(ui->doubleSpinBox_applied_multiply, value);
}

QDoubleSpinBox* CalibrateScaler::box4mA() const
{
    return ui->doubleSpinBox_4ma;
}

QDoubleSpinBox* CalibrateScaler::box20mA() const
{
    return ui->doubleSpinBox_20ma;
}

QDoubleSpinBox* CalibrateScaler::multiplyBox() const
{
    return ui->doubleSpinBox_multiply;
}
