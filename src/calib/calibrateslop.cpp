/*
 * Holds the zero and sensitivity entries of a gas sensor: the constructor seeds both boxes,
 * skipping NaN so the form's start values stay, and registers them as wizard fields ZERO and SLOP.
 */
#include "calibrateslop.h"
#include "ui_calibrateslop.h"

#include "messageboxes.h"

#include <cmath>

CalibrateSlop::CalibrateSlop(double zero, double slop, QWidget* parent)
    : QWizardPage(parent)
    , ui(new Ui::CalibrateSlop)
{
    ui->setupUi(this);
    if (!std::isnan(zero))
        ui->doubleSpinBox_zero->setValue(zero);
    if (!std::isnan(slop))
        ui->doubleSpinBox_slop->setValue(slop);
    registerField(QStringLiteral("ZERO"), ui->doubleSpinBox_zero, "value");
    registerField(QStringLiteral("SLOP"), ui->doubleSpinBox_slop, "value");
}

CalibrateSlop::~CalibrateSlop()
{
    delete ui;
}

double CalibrateSlop::zero() const
{
    return ui->doubleSpinBox_zero->value();
}

double CalibrateSlop::slop() const
{
    return ui->doubleSpinBox_slop->value();
}

bool CalibrateSlop::validatePage()
{
    // Only an exact 0 is refused; any other value, negative included, lets the wizard go on.
    if (slop() != 0.0)
        return true;
    MessageBoxes::critical(this, QStringLiteral("ERROR"), tr("The sensitivity must not be 0."));
    return false;
}

QDoubleSpinBox* CalibrateSlop::zeroBox() const
{
    return ui->doubleSpinBox_zero;
}

QDoubleSpinBox* CalibrateSlop::slopBox() const
{
    return ui->doubleSpinBox_slop;
}
