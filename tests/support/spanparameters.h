#pragma once

#include <QDoubleSpinBox>
#include <QWidget>

// Types zero and span (uV) and the span-gas concentration into the parameter
// page of a gas calibration wizard, as the user would; root is the wizard or
// the page itself.
inline void fillSpanParameters(QWidget* root, double zero, double span, double ppm)
{
    root->findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_zero"))->setValue(zero);
    root->findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_span"))->setValue(span);
    root->findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_ppm"))->setValue(ppm);
}
