/*
 * Holds the zero, span and calibration-gas concentration of a gas sensor. The constructor seeds
 * each box unless its value is NaN and registers the boxes as wizard fields ZERO, SPAN and PPM.
 * validatePage hands the three current values to CalibrationInputs::spanUsable, which shows the
 * refusal box itself.
 */
#include "calibratespan.h"
#include "ui_calibratespan.h"

#include "calibrationinputs.h"

#include <cmath>

CalibrateSpan::CalibrateSpan(double zero, double span, double ppm, QWidget* parent)
    : QWizardPage(parent)
    , ui(new Ui::CalibrateSpan)
{
    ui->setupUi(this);
    if (!std::isnan(zero))
        ui->doubleSpinBox_zero->setValue(zero);
    if (!std::isnan(span))
        ui->doubleSpinBox_span->setValue(span);
    if (!std::isnan(ppm))
        ui->doubleSpinBox_ppm->setValue(ppm);
    registerField(QStringLiteral("ZERO"), ui->doubleSpinBox_zero, "value");
    registerField(QStringLiteral("SPAN"), ui->doubleSpinBox_span, "value");
    registerField(QStringLiteral("PPM"), ui->doubleSpinBox_ppm, "value");
}

CalibrateSpan::~CalibrateSpan()
{
    delete ui;
}

bool CalibrateSpan::validatePage()
{
    // The concentration is checked first, so with ppm 0 and span equal to zero only the
    // concentration message appears.
    return CalibrationInputs::spanUsable(this, zero(), span(), ppm());
}

double CalibrateSpan::zero() const
{
    return ui->doubleSpinBox_zero->value();
}

double CalibrateSpan::span() const
{
    return ui->doubleSpinBox_span->value();
}

double CalibrateSpan::ppm() const
{
    return ui->doubleSpinBox_ppm->value();
}

QDoubleSpinBox* CalibrateSpan::zeroBox() const
{
    return ui->doubleSpinBox_zero;
}

QDoubleSpinBox* CalibrateSpan::spanBox() const
{
    return ui->doubleSpinBox_span;
}

QDoubleSpinBox* CalibrateSpan::ppmBox() const
{
    return ui->doubleSpinBox_ppm;
}
