/*
 * Implements the shared input checks. Each check returns true when the entry is usable. Otherwise
 * it goes through one refusal helper, which logs the reason, shows it in a critical box over the
 * given page and returns false. Messages are translated under the CalibrationInputs context.
 */
#include "calibrationinputs.h"

#include "calibrateapply.h"
#include "core/logstream.h"
#include "messageboxes.h"

#include <QCoreApplication>

namespace CalibrationInputs {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CalibrationInputs", text);
}

bool refuse(QWidget* parent, const QString& reason)
{
    LogStream() << "calibration input refused :" << reason;
    MessageBoxes::critical(parent, tr("ERROR"), reason);
    return false;
}

} // namespace

bool readingsUsable(QWidget* parent, const QList<CalibrateApply*>& points)
{
    for (const CalibrateApply* p : points) {
        if (!p->hasReading())
            return refuse(parent, tr("A calibration point has no reading: press READ on every point first."));
    }
    // Compares every pair once, with j starting past i, so 3 points make 3 comparisons; the first
    // equal pair stops the check with one box.
    for (int i = 0; i < points.size(); ++i) {
        for (int j = i + 1; j < points.size(); ++j) {
            if (points.at(i)->currentValue() == points.at(j)->currentValue())
                return refuse(parent, tr("Two calibration points have the same reading: they must be two "
                                         "different numbers."));
        }
    }
    return true;
}

bool scaleUsable(QWidget* parent, double low, double high, double factor)
{
    if (low == high || factor == 0)
        return refuse(parent, tr("The two scaled values must differ and the factor must not be 0."));
    return true;
}

bool spanUsable(QWidget* parent, double zero, double span, double concentration)
{
    // Written as a negated test so that a NaN concentration is refused too; rangeUsable uses the
    // same form, so a NaN end fails there.
    if (!(concentration > 0))
        return refuse(parent, tr("The calibration gas concentration must be greater than 0 ppm."));
    if (span == zero)
        return refuse(parent, tr("The span must differ from the zero."));
    return true;
}

bool rangeUsable(QWidget* parent, double min, double max)
{
    if (!(min < max))
        return refuse(parent, tr("The minimum of the range must be below its maximum."));
    return true;
}

} // namespace CalibrationInputs
