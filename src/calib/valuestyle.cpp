#include "valuestyle.h"

#include "logstream.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QSpinBox>

#include <cmath>

namespace ValueStyle {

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
    if (widget)
        widget->setStyleSheet(editedStyle());
}

void markPlain(QWidget* widget)
{
    if (widget)
        widget->setStyleSheet(QString());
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

void showRefused(QWidget* widget, const QString& sentText)
{
    if (!widget)
        return;
    const auto* combo = qobject_cast<const QComboBox*>(widget);
    refused(widget, sentText, combo ? combo->currentText() : QString());
}

bool showDeviceValue(QDoubleSpinBox* box, double value, const QString& sentText)
{
    if (!box)
        return false;
    const QString sent = sentText.isEmpty() ? QString::number(value, 'g', 12) : sentText;
    if (std::isnan(value)) {
        refused(box, sent, box->text());
        return false;
    }
    box->setValue(value);
    // Rounding to the box's decimals is not clamping; leaving its range is.
    if (value < box->minimum() || value > box->maximum()) {
        refused(box, sent, box->text());
        return false;
    }
    accepted(box);
    return true;
}

bool showDeviceValue(QSpinBox* box, qint64 value, const QString& sentText)
{
    if (!box)
        return false;
    const QString sent = sentText.isEmpty() ? QString::number(value) : sentText;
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
    box->setCurrentIndex(index);
    accepted(box);
    return true;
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

void markOnEdit(QComboBox* box, std::function<QVariant()> deviceData)
{
    if (!box)
        return;
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [box, deviceData](int index) {
        if (deviceData && box->itemData(index) == deviceData())
            markDevice(box);
        else
            markEdited(box);
    });
}

} // namespace ValueStyle
