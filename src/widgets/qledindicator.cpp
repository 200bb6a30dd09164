/*
 * Paints a round LED as three nested circles: an outer and an inner bezel ring with opposed grey
 * gradients, then a face coloured by m_state from the eight colour properties. Painting uses
 * m_state alone; the checked state that setCheckable enables plays no part in it.
 */
#include "qledindicator.h"

#include <QPainter>
#include <QRadialGradient>

// Each state uses one colour pair: onColor1/2 for green, onColor3/4 for red, offColor3/4 for off
// and offColor1/2 for the initial state.
QLedIndicator::QLedIndicator(QWidget* parent)
    : QAbstractButton(parent)
    , onColor1(0, 255, 0)
    , onColor2(0, 192, 0)
    , offColor1(0, 28, 0)
    , offColor2(142, 142, 142)
    , onColor3(255, 0, 0)
    , onColor4(192, 0, 0)
    , offColor3(28, 28, 28)
    , offColor4(128, 128, 128)
{
    setMinimumSize(14, 14);
    setCheckable(true);
}

void QLedIndicator::resizeEvent(QResizeEvent*)
{
    update();
}

void QLedIndicator::paintEvent(QPaintEvent*)
{
    // Drawing happens in a 1000-unit square centred on the widget and scaled to its shorter side;
    // a 28 by 20 widget scales by 0.02, so radius 500 is 10 pixels.
    const qreal scaledSize = 1000;
    const int side = qMin(width(), height());

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.translate(width() / 2, height() / 2);
    painter.scale(side / scaledSize, side / scaledSize);

    QRadialGradient gradient(QPointF(-500, -500), 1500, QPointF(-500, -500));
    gradient.setColorAt(0, QColor(224, 224, 224));
    gradient.setColorAt(1, QColor(28, 28, 28));
    painter.setBrush(QBrush(gradient));
    painter.drawEllipse(QPointF(0, 0), 500, 500);

    QRadialGradient inner(QPointF(500, 500), 1500, QPointF(500, 500));
    inner.setColorAt(0, QColor(224, 224, 224));
    inner.setColorAt(1, QColor(28, 28, 28));
    painter.setBrush(QBrush(inner));
    painter.drawEllipse(QPointF(0, 0), 450, 450);

    // Only the green face is lit from the upper left.
    QRadialGradient face;
    // default catches LED_INIT and any other stored value.
    switch (int(m_state)) {
    case LED_GREEN:
        face = QRadialGradient(QPointF(-500, -500), 1500, QPointF(-500, -500));
        face.setColorAt(0, onColor1);
        face.setColorAt(1, onColor2);
        break;
    case LED_OFF:
        face = QRadialGradient(QPointF(500, 500), 1500, QPointF(500, 500));
        face.setColorAt(0, offColor3);
        face.setColorAt(1, offColor4);
        break;
    case LED_RED:
        face = QRadialGradient(QPointF(500, 500), 1500, QPointF(500, 500));
        face.setColorAt(0, onColor3);
        face.setColorAt(1, onColor4);
        break;
    default:
        face = QRadialGradient(QPointF(500, 500), 1500, QPointF(500, 500));
        face.setColorAt(0, offColor1);
        face.setColorAt(1, offColor2);
        break;
    }
    painter.setBrush(QBrush(face));
    painter.drawEllipse(QPointF(0, 0), 400, 400);
}
