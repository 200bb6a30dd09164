/*
 * Holds the measuring-range page. The constructor seeds the minimum and maximum boxes and
 * registers them as wizard fields MIN and MAX. It relays every change of either box through the
 * page's own signals, so an owner can follow the range without reaching into the form.
 * validatePage passes both values to CalibrationInputs::rangeUsable.
 */
#include "calibratetemprange.h"
#include "ui_calibratetemprange.h"

#include "calibrationinputs.h"
#include "widgets/appresources.h"

#include <cmath>

CalibrateTempRange::CalibrateTempRange(double min, double max, QWidget* parent)
    : QWizardPage(parent)
    , ui(new Ui::CalibrateTempRange)
{
    ensureAppResources();
    ui->setupUi(this);
    // A value that is not a number leaves the box at its start value.
    if (!std::isnan(min))
        ui->doubleSpinBox_min->setValue(min);
    if (!std::isnan(max))
        ui->doubleSpinBox_max->setValue(max);
    registerField(QStringLiteral("MIN"), ui->doubleSpinBox_min, "value");
    registerField(QStringLiteral("MAX"), ui->doubleSpinBox_max, "value");
    // Connected only after the start values are set, so seeding the boxes emits neither
    // valueChangedMin nor valueChangedMax.
    connect(ui->doubleSpinBox_min, &QDoubleSpinBox::valueChanged, this, &CalibrateTempRange::slotChangedMin);
    connect(ui->doubleSpinBox_max, &QDoubleSpinBox::valueChanged, this, &CalibrateTempRange::slotChangedMax);
}

CalibrateTempRange::~CalibrateTempRange()
{
    delete ui;
}

double CalibrateTempRange::minValue() const
{
    return ui->doubleSpinBox_min->value();
}

double CalibrateTempRange::maxValue() const
{
    return ui->doubleSpinBox_max->value();
}

bool CalibrateTempRange::validatePage()
{
    // Equal ends are refused as well: min 5 and max 5 fails the strict below test.
    return CalibrationInputs::rangeUsable(this, minValue(), maxValue());
}

void CalibrateTempRange::slotChangedMin(double value)
{
    emit valueChangedMin(value);
}

void CalibrateTempRange::slotChangedMax(double value)
{
    emit valueChangedMax(value);
}

QDoubleSpinBox* CalibrateTempRange::minBox() const
{
    return ui->doubleSpinBox_min;
}

QDoubleSpinBox* CalibrateTempRange::maxBox() const
{
    return ui->doubleSpinBox_max;
}
