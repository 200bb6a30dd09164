#pragma once

#include <QList>

class CalibrateApply;
class QWidget;

// The checks every calibration makes on what the technician entered before
// anything is written to the device. Each shows a critical "ERROR" box with
// the reason (parent: the wizard page) and returns false when the input makes
// no sense. The wizard pages run them themselves (Apply of the apply pages,
// Next and Finish of the range, scale and span pages); a page that writes wizard
// values from elsewhere calls them too.
namespace CalibrationInputs {

// Every point has a reading taken (read, typed or set), and no two points
// have the same reading (the correction would divide by zero).
bool readingsUsable(QWidget* parent, const QList<CalibrateApply*>& points);
// A current input's scaling: two different values for the ends of the input
// range, and a factor other than 0.
bool scaleUsable(QWidget* parent, double low, double high, double factor);
// A gas span: a calibration gas concentration above 0, and a span that is not
// the zero.
bool spanUsable(QWidget* parent, double zero, double span, double concentration);
// A sensing range: its minimum below its maximum.
bool rangeUsable(QWidget* parent, double min, double max);

} // namespace CalibrationInputs
