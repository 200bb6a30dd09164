#pragma once
// Interim copy of the shared value looks until the calibration widgets land;
// same names and behaviour as calib/valuestyle.h, which replaces it.
#include <QString>
#include <QVariant>

class QComboBox;
class QDoubleSpinBox;
class QSpinBox;
class QWidget;

namespace ValueStyle {
QString deviceStyle();
QString editedStyle();
void markDevice(QWidget* widget);
void markEdited(QWidget* widget);
void markPlain(QWidget* widget);
bool showDeviceValue(QDoubleSpinBox* box, double value, const QString& sentText = QString());
bool showDeviceValue(QSpinBox* box, qint64 value, const QString& sentText = QString());
bool showDeviceData(QComboBox* box, const QVariant& data, const QString& sentText = QString());
} // namespace ValueStyle
