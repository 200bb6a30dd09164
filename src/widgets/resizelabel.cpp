#include "resizelabel.h"

#include <QEvent>
#include <QFontMetrics>

#include <cmath>

namespace {

// The margins the fitted text leaves free.
constexpr int kFreeWidth = 10;
constexpr int kFreeHeight = 8;

} // namespace

ResizeLabel::ResizeLabel(QWidget* parent)
    : QLabel(parent)
    , m_baseFont(font())
{
}

void ResizeLabel::adjustFontSize()
{
    if (text().isEmpty())
        return;

    // Measured in the given font, not in the last fitted one: the same size
    // always gives the same font.
    QFont f = m_baseFont;
    const QSize textSize = QFontMetrics(f).size(0, text());
    if (textSize.width() <= 0 || textSize.height() <= 0)
        return;

    const QRect room = contentsRect();
    const float rw = float(room.width() - kFreeWidth) / float(textSize.width());
    const float rh = float(room.height() - kFreeHeight) / float(textSize.height());
    const float factor = qMin(rw, rh);
    // A label squeezed to its margins or below keeps its font rather than
    // collapsing to an invalid size it could not grow back from.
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
    if (f == font())
        return;
    m_fitting = true;
    setFont(f);
    m_fitting = false;
    m_fitted = true;
    m_fittedFont = f;
}

QSize ResizeLabel::sizeHint() const
{
    const QSize textSize = QFontMetrics(m_baseFont).size(0, text());
    const QMargins m = contentsMargins();
    return QSize(textSize.width() + kFreeWidth + m.left() + m.right(),
                 textSize.height() + kFreeHeight + m.top() + m.bottom());
}

QSize ResizeLabel::minimumSizeHint() const
{
    return sizeHint();
}

void ResizeLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    adjustFontSize();
}

void ResizeLabel::changeEvent(QEvent* event)
{
    // A font set from outside (by a form, a style or the parent) is the new
    // font to fit; the label's own fitting is not. A change that leaves the
    // fitted size standing (a new family from the parent, say) keeps the
    // given size.
    if (event->type() == QEvent::FontChange && !m_fitting) {
        QFont given = font();
        if (m_fitted && given.pointSizeF() == m_fittedFont.pointSizeF()
            && given.pixelSize() == m_fittedFont.pixelSize()) {
            if (m_baseFont.pointSizeF() > 0)
                given.setPointSizeF(m_baseFont.pointSizeF());
            else
                given.setPixelSize(m_baseFont.pixelSize());
        }
        m_baseFont = given;
        m_fitted = false;
        QLabel::changeEvent(event);
        adjustFontSize();
        return;
    }
    QLabel::changeEvent(event);
}
