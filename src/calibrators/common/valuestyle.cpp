/*
 * Paints value widgets by where their value came from: the device style, the edited style, or
 * plain. The showDevice functions put a device value into a box and end in done(). A value that
 * fits gets the device style. One that does not is left plain, with a tooltip quoting what was
 * sent and a log line.
 */
#include "calibrators/common/valuestyle.h"

#include "logstream.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>

#include <cmath>

namespace ValueStyle {
QString deviceStyle() { return QStringLiteral("color: rgb(255, 255, 255);background-color: rgb(113, 165, 142);"); }
QString editedStyle() { return QStringLiteral("color: rgb(255, 255, 255);background-color: rgb(170, 85, 0);"); }
void markDevice(QWidget* w) { w->setStyleSheet(deviceStyle()); }
void markEdited(QWidget* w) { w->setStyleSheet(editedStyle()); }
void markPlain(QWidget* w) { w->setStyleSheet(QString()); }
static bool done(QWidget* w, bool ok, const QString& sent)
{
    if (ok) {
        markDevice(w);
        w->setToolTip(QString());
    } else {
        markPlain(w);
        w->setToolTip(QStringLiteral("The device sent: %1").arg(sent));
        LogStream() << "device value" << sent << "does not fit" << w->objectName();
    }
    return ok;
}
bool showDeviceValue(QDoubleSpinBox* box, double value, const QString& sent)
{
    // A NaN never reaches setValue, so the box keeps its old value.
    if (std::isnan(value))
        return done(box, false, sent);
    // setValue clamps, so 150 in a 0..100 box shows 100. The range check then marks it plain.
    box->setValue(value);
    return done(box, value >= box->minimum() && value <= box->maximum(), sent);
}
bool showDeviceValue(QSpinBox* box, qint64 value, const QString& sent)
{
    // Clamping in qint64 before the int cast keeps out-of-range values from wrapping. Any clamping
    // makes c differ from value.
    const qint64 c = qBound(qint64(box->minimum()), value, qint64(box->maximum()));
    box->setValue(int(c));
    return done(box, c == value, sent);
}
bool showDeviceData(QComboBox* box, const QVariant& data, const QString& sent)
{
    const int i = box->findData(data);
    // An unknown value leaves the current index unchanged.
    if (i >= 0)
        box->setCurrentIndex(i);
    return done(box, i >= 0, sent);
}
} // namespace ValueStyle
