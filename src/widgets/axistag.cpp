#include "axistag.h"

#include <qcustomplot.h>

namespace {

QFont tagFont()
{
    QFont font(QStringLiteral("Arial"), 11);
    font.setWeight(QFont::Bold); // weight 75 in the old scale
    return font;
}

// An invisible tracer that follows one axis at the given edge of the axis rect.
QCPItemTracer* newEdgeTracer(QCPAxis* axis, bool vertical)
{
    auto* tracer = new QCPItemTracer(axis->parentPlot());
    tracer->setVisible(false);
    tracer->position->setTypeX(vertical ? QCPItemPosition::ptAxisRectRatio : QCPItemPosition::ptPlotCoords);
    tracer->position->setTypeY(vertical ? QCPItemPosition::ptPlotCoords : QCPItemPosition::ptAxisRectRatio);
    tracer->position->setAxisRect(axis->axisRect());
    if (vertical)
        tracer->position->setAxes(nullptr, axis);
    else
        tracer->position->setAxes(axis, nullptr);
    tracer->position->setCoords(vertical ? 1 : 0, vertical ? 0 : 1);
    return tracer;
}

// The tag's text item, drawn over the plot and outside the axis rect.
QCPItemText* newTagText(QCustomPlot* plot)
{
    auto* label = new QCPItemText(plot);
    label->setLayer(QStringLiteral("overlay"));
    label->setFont(tagFont());
    label->setClipToAxisRect(false);
    label->setPadding(QMargins(2, 0, 2, 0));
    return label;
}

// Removes an item from its plot if the plot has not removed it already.
template <class Item>
void removeItem(QPointer<Item>& item)
{
    if (item) {
        QCustomPlot* plot = item->parentPlot();
        if (plot)
            plot->removeItem(item.data());
    }
    item = nullptr;
}

} // namespace

// ---------------------------------------------------------------- right tag

QCustomPlotRightAxisTag::QCustomPlotRightAxisTag(QCPAxis* parentAxis)
    : QObject(parentAxis)
    , m_axis(parentAxis)
{
    if (!m_axis)
        return;
    QCustomPlot* plot = m_axis->parentPlot();

    m_dummyTracer = newEdgeTracer(m_axis, true);

    m_arrow = new QCPItemLine(plot);
    m_arrow->setLayer(QStringLiteral("overlay"));
    m_arrow->setClipToAxisRect(false);
    m_arrow->setHead(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10, false));
    m_arrow->end->setParentAnchor(m_dummyTracer->position);
    m_arrow->start->setParentAnchor(m_arrow->end);
    m_arrow->start->setCoords(15, 0);

    m_label = newTagText(plot);
    m_label->setPositionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_label->position->setParentAnchor(m_arrow->start);

    m_arrow->setVisible(false);
    m_label->setVisible(false);
}

QCustomPlotRightAxisTag::~QCustomPlotRightAxisTag()
{
    // Only the guarded item pointers are used here: when the plot goes, the
    // axis is already half destroyed by the time its children are deleted.
    removeItem(m_dummyTracer);
    removeItem(m_arrow);
    removeItem(m_label);
}

void QCustomPlotRightAxisTag::setPen(const QPen& pen)
{
    if (m_label)
        m_label->setColor(pen.color());
}

void QCustomPlotRightAxisTag::setBrush(const QBrush& brush)
{
    if (m_label)
        m_label->setBrush(brush);
    if (m_arrow)
        m_arrow->setPen(QPen(brush.color()));
}

void QCustomPlotRightAxisTag::setText(const QString& text)
{
    if (m_label)
        m_label->setText(text);
}

void QCustomPlotRightAxisTag::setVisible(bool visible)
{
    if (m_arrow)
        m_arrow->setVisible(visible);
    if (m_label)
        m_label->setVisible(visible);
}

void QCustomPlotRightAxisTag::updatePosition(double value)
{
    if (!m_axis || !m_dummyTracer || !m_arrow)
        return;
    m_dummyTracer->position->setCoords(1, value);
    // Keeps the tip on the axis line even when the axis stands off the rect.
    m_arrow->end->setCoords(m_axis->offset(), 0);
}

QString QCustomPlotRightAxisTag::text() const
{
    return m_label ? m_label->text() : QString();
}

bool QCustomPlotRightAxisTag::isVisible() const
{
    return m_label && m_label->visible();
}

// ---------------------------------------------------------------- bottom tag

QCustomPlotBottomAxisTag::QCustomPlotBottomAxisTag(QCPAxis* parentAxis)
    : QObject(parentAxis)
    , m_axis(parentAxis)
{
    if (!m_axis)
        return;
    QCustomPlot* plot = m_axis->parentPlot();

    m_dummyTracer = newEdgeTracer(m_axis, false);

    m_label = newTagText(plot);
    // Left and horizontal centre together: the library centres the text
    // horizontally and puts its top at the anchor.
    m_label->setPositionAlignment(Qt::Alignment(Qt::AlignLeft | Qt::AlignHCenter));
    m_label->position->setParentAnchor(m_dummyTracer->position);
    m_label->position->setCoords(0, 15);

    m_label->setVisible(false);
}

QCustomPlotBottomAxisTag::~QCustomPlotBottomAxisTag()
{
    removeItem(m_dummyTracer);
    removeItem(m_label);
}

void QCustomPlotBottomAxisTag::setPen(const QPen& pen)
{
    if (m_label)
        m_label->setColor(pen.color());
}

void QCustomPlotBottomAxisTag::setBrush(const QBrush& brush)
{
    if (m_label)
        m_label->setBrush(brush);
}

void QCustomPlotBottomAxisTag::setText(const QString& text)
{
    if (m_label)
        m_label->setText(text);
}

void QCustomPlotBottomAxisTag::setVisible(bool visible)
{
    if (m_label)
        m_label->setVisible(visible);
}

void QCustomPlotBottomAxisTag::updatePosition(double key)
{
    if (!m_axis || !m_dummyTracer || !m_label)
        return;
    m_dummyTracer->position->setCoords(key, 1);
    m_label->position->setCoords(0, m_axis->offset());
}

QString QCustomPlotBottomAxisTag::text() const
{
    return m_label ? m_label->text() : QString();
}

bool QCustomPlotBottomAxisTag::isVisible() const
{
    return m_label && m_label->visible();
}
