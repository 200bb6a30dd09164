/*
 * Draws a busy indicator of twelve rounded capsules around the widget's centre, fading from opaque
 * to transparent behind a leading capsule. A Qt timer started by startAnimation advances the
 * rotation and asks for a repaint, and paintEvent sizes the capsules from the widget's smaller
 * side. A timer id of -1 means stopped; while stopped nothing is painted unless
 * displayed-when-stopped is set.
 */
#include "qprogressindicator.h"

#include <QPainter>

QProgressIndicator::QProgressIndicator(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

bool QProgressIndicator::isAnimated() const
{
    return m_timerId != -1;
}

bool QProgressIndicator::isDisplayedWhenStopped() const
{
    return m_displayedWhenStopped;
}

void QProgressIndicator::startAnimation()
{
    m_angle = 0;
    // Restarting while running only resets the angle; the guard keeps a second timer from running
    // alongside the first.
    if (m_timerId == -1)
        m_timerId = startTimer(m_delay);
}

void QProgressIndicator::stopAnimation()
{
    if (m_timerId != -1)
        killTimer(m_timerId);
    m_timerId = -1;
    update();
}

void QProgressIndicator::setAnimationDelay(int delay)
{
    // A running timer is restarted with the new delay; when stopped, the delay is only stored for
    // the next startAnimation.
    if (m_timerId != -1)
        killTimer(m_timerId);
    m_delay = delay;
    if (m_timerId != -1)
        m_timerId = startTimer(m_delay);
}

void QProgressIndicator::setDisplayedWhenStopped(bool state)
{
    m_displayedWhenStopped = state;
    update();
}

void QProgressIndicator::setColor(const QColor& color)
{
    m_color = color;
    update();
}

QSize QProgressIndicator::sizeHint() const
{
    return QSize(20, 20);
}

int QProgressIndicator::heightForWidth(int w) const
{
    return w;
}

void QProgressIndicator::timerEvent(QTimerEvent*)
{
    // Thirty degrees is one capsule's spacing, so each tick moves the head by one capsule; 330
    // wraps to 0.
    m_angle = (m_angle + 30) % 360;
    update();
}

QProgressIndicator::Geometry QProgressIndicator::geometry(int side)
{
    Geometry g;
    // For side 20: outerRadius int(9.5)=9, innerRadius int(3.61)=3, capsuleHeight 6, capsuleWidth
    // int(2.1)=2, capsuleRadius 1, left -1.
    g.outerRadius = int((side - 1) * 0.5);
    g.innerRadius = int((side - 1) * 0.5 * 0.38);
    g.capsuleHeight = g.outerRadius - g.innerRadius;
    g.capsuleWidth = side > 32 ? int(g.capsuleHeight * 0.23) : int(g.capsuleHeight * 0.35);
    g.capsuleRadius = g.capsuleWidth / 2;
    g.left = int(-g.capsuleWidth * 0.5);
    return g;
}

void QProgressIndicator::paintEvent(QPaintEvent*)
{
    if (!m_displayedWhenStopped && !isAnimated())
        return;

    const int side = qMin(width(), height());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    const Geometry g = geometry(side);
    for (int i = 0; i < 12; ++i) {
        QColor color = m_color;
        // Capsule 0 is opaque and capsule 11 has alpha 1/12; each is drawn i*30 degrees behind the
        // head.
        color.setAlphaF(1.0f - (i / 12.0f));
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.save();
        p.translate(rect().center());
        p.rotate(m_angle - i * 30.0f);
        p.drawRoundedRect(g.left, -g.outerRadius, g.capsuleWidth, g.capsuleHeight, g.capsuleRadius,
                          g.capsuleRadius);
        p.restore();
    }
}
