/*
 * Colours input widgets by where their value came from and remembers the device's own text, so
 * that an unchanged value can be written back exactly as sent. showDeviceValue and showDeviceData
 * paint a fitting value in the device style, or leave it plain with a tool tip. markOnEdit
 * repaints a widget as edited on any change, which also forgets the remembered text. State lives
 * in three dynamic properties per widget and in the style sheet string, which isDevice and
 * isEdited compare.
 */
#include "valuestyle.h"

#include "core/logstream.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <cmath>

namespace ValueStyle {

namespace {

// The device's own text of the value a box shows, and the box's value then.
const char* const kSentText = "zqDeviceText";
const char* const kSentShown = "zqDeviceShown";
// A drop-down list's item data as the device sent it.
const char* const kConfirmed = "zqDeviceData";

// Both are cleared together; sentText treats a missing shown value as nothing sent.
void forgetSent(QWidget* widget)
{
    widget->setProperty(kSentText, QVariant());
    widget->setProperty(kSentShown, QVariant());
}

} // namespace

QString deviceStyle()
{
    return QStringLiteral("color: rgb(255, 255, 255);background-color: rgb(113, 165, 142);");
}

QString editedStyle()
{
    return QStringLiteral("color: rgb(255, 255, 255);background-color: rgb(170, 85, 0);");
}

void markDevice(QWidget* widget)
{
    if (widget)
        widget->setStyleSheet(deviceStyle());
}

void markEdited(QWidget* widget)
{
    if (widget) {
        widget->setStyleSheet(editedStyle());
        forgetSent(widget);
    }
}

void markPlain(QWidget* widget)
{
    if (widget) {
        widget->setStyleSheet(QString());
        forgetSent(widget);
        // Only markPlain drops the confirmed combo data, so an edited list can still turn back to
        // device style when its device entry is chosen again.
        widget->setProperty(kConfirmed, QVariant());
    }
}

bool isDevice(const QWidget* widget)
{
    return widget && widget->styleSheet() == deviceStyle();
}

bool isEdited(const QWidget* widget)
{
    return widget && widget->styleSheet() == editedStyle();
}

namespace {

void accepted(QWidget* widget)
{
    markDevice(widget);
    widget->setToolTip(QString());
}

void refused(QWidget* widget, const QString& sent, const QString& shown)
{
    markPlain(widget);
    widget->setToolTip(QCoreApplication::translate("ValueStyle", "The device sent: %1").arg(sent));
    LogStream() << "device value" << sent << "does not fit" << widget->objectName() << ", shown as" << shown;
}

} // namespace

namespace {

// After the value: its change marks the widget edited, which this undoes.
void cleared(QWidget* widget)
{
    markPlain(widget);
    widget->setToolTip(QString());
}

} // namespace

void clearRead(QDoubleSpinBox* box, double value)
{
    if (!box)
        return;
    box->setValue(value);
    cleared(box);
}

void clearRead(QSpinBox* box, int value)
{
    if (!box)
        return;
    box->setValue(value);
    cleared(box);
}

void clearRead(QComboBox* box, int index)
{
    if (!box)
        return;
    box->setCurrentIndex(index);
    cleared(box);
}

void clearRead(QLineEdit* edit)
{
    if (!edit)
        return;
    edit->clear();
    cleared(edit);
}

void clearRead(QAbstractButton* check, bool checked)
{
    if (!check)
        return;
    check->setChecked(checked);
    cleared(check);
}

void showRefused(QWidget* widget, const QString& sentText)
{
    if (!widget)
        return;
    const auto* combo = qobject_cast<const QComboBox*>(widget);
    refused(widget, sentText, combo ? combo->currentText() : QString());
}

void showDeviceText(QLabel* label, const QString& text)
{
    if (!label)
        return;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}

bool showDeviceValue(QDoubleSpinBox* box, double value, const QString& sentText)
{
    if (!box)
        return false;
    // Without a given text, the value is logged and remembered with 12 significant digits, so 0.1
    // becomes "0.1".
    const QString sent = sentText.isEmpty() ? QString::number(value, 'g', 12) : sentText;
    if (std::isnan(value)) {
        refused(box, sent, box->text());
        return false;
    }
    box->setValue(value);
    // What the box holds now: clamped to its range and rounded to its
    // decimals. Either change is not the device's value. (The tolerance only
    // covers the last bits of a value the page computed from the device's.)
    const double shown = box->value();
    // For 2.57 in a box with 1 decimal, shown is 2.6, the difference 0.03 exceeds the slack, and
    // the value is refused; 2.5 fits.
    const bool fits = qAbs(shown - value) <= 1e-9 + 1e-12 * qAbs(value);
    if (fits)
        accepted(box);
    else
        refused(box, sent, box->text());
    // Remembered with what the box shows, for a write-back of the setting.
    box->setProperty(kSentText, sent);
    // Set after accepted or refused, because refused clears these properties through markPlain.
    box->setProperty(kSentShown, shown);
    return fits;
}

QString sentText(const QDoubleSpinBox* box)
{
    if (!box)
        return QString();
    const QVariant shown = box->property(kSentShown);
    // Any change of the box's value since the device's value was shown makes the text stale; the
    // empty result tells callers to use their own formatting.
    if (!shown.isValid() || shown.toDouble() != box->value())
        return QString();
    return box->property(kSentText).toString();
}

QString writeBackText(const QDoubleSpinBox* box, const QString& typed)
{
    const QString sent = sentText(box);
    return sent.isEmpty() ? typed : sent;
}

QString writeBackFixed(const QDoubleSpinBox* box, int decimals)
{
    return box ? writeBackText(box, QString::number(box->value(), 'f', decimals)) : QString();
}

QString writeBackG6(const QDoubleSpinBox* box)
{
    return box ? writeBackText(box, g6Text(box)) : QString();
}

QString g6Text(const QDoubleSpinBox* box)
{
    if (!box)
        return QString();
    const double v = box->value();
    const QString g6 = QString::number(v, 'g', 6);
    const QString shown = QString::number(v, 'f', box->decimals());
    // 12.3456 with 2 decimals keeps g6, since both round to "12.35". 1234567.25 gives
    // "1.23457e+06", which rounds to "1234570.00", not "1234567.25", so the fixed text is used.
    if (QString::number(g6.toDouble(), 'f', box->decimals()) == shown)
        return g6;
    return shown;
}

void carrySent(const QDoubleSpinBox* from, QDoubleSpinBox* to)
{
    if (!to)
        return;
    const QString sent = sentText(from);
    // When the source has no valid sent text or the two boxes differ, the target's own stale text
    // is dropped instead.
    if (sent.isEmpty() || to->value() != from->value()) {
        forgetSent(to);
        return;
    }
    to->setProperty(kSentText, sent);
    to->setProperty(kSentShown, to->value());
}

bool showDeviceValue(QSpinBox* box, qint64 value, const QString& sentText)
{
    if (!box)
        return false;
    const QString sent = sentText.isEmpty() ? QString::number(value) : sentText;
    // Clamped in 64 bits before narrowing, so a device value of 5000000000 becomes the box maximum
    // instead of wrapping, and is then refused.
    const qint64 clamped = qBound(qint64(box->minimum()), value, qint64(box->maximum()));
    box->setValue(int(clamped));
    if (clamped != value) {
        refused(box, sent, box->text());
        return false;
    }
    accepted(box);
    return true;
}

bool showDeviceData(QComboBox* box, const QVariant& data, const QString& sentText)
{
    if (!box)
        return false;
    const QString sent = sentText.isEmpty() ? data.toString() : sentText;
    const int index = box->findData(data);
    if (index < 0) {
        refused(box, sent, box->currentText());
        return false;
    }
    // Confirmed first: the change of entry already shows the device's value.
    box->setProperty(kConfirmed, box->itemData(index));
    box->setCurrentIndex(index);
    accepted(box);
    return true;
}

QVariant confirmedData(const QComboBox* box)
{
    return box ? box->property(kConfirmed) : QVariant();
}

void showLiveValue(QDoubleSpinBox* box, double value, bool plusSign)
{
    if (!box)
        return;
    if (std::isnan(value)) {
        // The box shows its special-value text at its minimum.
        box->setSpecialValueText(QStringLiteral("----"));
        box->setPrefix(QString());
        // Setting the minimum makes the special text appear; the prefix was cleared first so no +
        // stands in front of it.
        box->setValue(box->minimum());
        markPlain(box);
        box->setToolTip(QString());
        return;
    }
    // A number at the minimum is a number.
    box->setSpecialValueText(QString());
    if (plusSign)
        box->setPrefix(value > 0 ? QStringLiteral("+") : QString());
    box->setValue(value);
}

void markOnEdit(QSpinBox* box)
{
    if (box)
        QObject::connect(box, &QSpinBox::valueChanged, box, [box](int) { markEdited(box); });
}

void markOnEdit(QDoubleSpinBox* box)
{
    if (box)
        QObject::connect(box, &QDoubleSpinBox::valueChanged, box, [box](double) { markEdited(box); });
}

void markOnEdit(QComboBox* box)
{
    if (!box)
        return;
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [box](int index) {
        const QVariant confirmed = confirmedData(box);
        // Going back to the entry the device confirmed restores the device style; any other entry,
        // or -1 for an empty list, counts as edited.
        if (index >= 0 && confirmed.isValid() && box->itemData(index) == confirmed)
            markDevice(box);
        else
            markEdited(box);
    });
}

} // namespace ValueStyle
