#include "resizelabel.h"

#include <QFontMetrics>

#include <cmath>

ResizeLabel::ResizeLabel(QWidget* parent)
    : QLabel(parent)
{
}

void ResizeLabel::adjustFontSize()
{
    if (text().isEmpty())
        return;

    QFont f = font();
    const QSize textSize = QFontMetrics(f).size(0, text());
    if (textSize.width() <= 0 || textSize.height() <= 0)
        return;

    const float rw = std::fabs(float(width() - 10) / float(textSize.width()));
    const float rh = std::fabs(float(height() - 8) / float(textSize.height()));
    const float factor = qMin(rw, rh);
    // A label squeezed to nothing (or a font given in pixels) keeps its font
    // rather than collapsing to an invalid size it could not grow back from.
    if (!(factor > 0.0f) || !std::isfinite(factor))
        return;

    if (f.pointSizeF() > 0) {
        const qreal size = f.pointSizeF() * factor;
        if (size <= 0)
            return;
        f.setPointSizeF(size);
    } else if (f.pixelSize() > 0) {
        const int size = qRound(f.pixelSize() * factor);
        if (size <= 0)
            return;
        f.setPixelSize(size);
    } else {
        return;
    }
    setFont(f);
}

void ResizeLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    adjustFontSize();
}
