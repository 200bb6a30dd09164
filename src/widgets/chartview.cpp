/*
 * Draws a live trend on QCustomPlot: one line graph, a right axis mirroring the left, two axis
 * tags and a mouse read-out. addData stores or replaces a point, trims the window, resets both
 * axis ranges, moves the value tag and asks replotLater for one queued replot. mouseMoveEvent
 * shows the nearest point's time and value or hides them through hideReadOut.
 */
#include "chartview.h"

#include "axistag.h"

#include <QDateTime>

#include <cmath>

ChartView::ChartView(QWidget* parent)
    : QCustomPlot(parent)
{
    // Drag and zoom are listed, but the empty press and wheel overrides below keep them from
    // acting.
    setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables | QCP::iSelectAxes);

    yAxis->setTickLabels(true);
    // The connection copies each left-axis range to the right axis; the padding leaves room for
    // the value tag.
    QCPAxis* rightAxis = axisRect()->axis(QCPAxis::atRight, 0);
    rightAxis->setPadding(50);
    rightAxis->setVisible(true);
    connect(yAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), rightAxis,
            qOverload<const QCPRange&>(&QCPAxis::setRange));

    // Graph 0 must exist before the tags, which attach to its axes.
    addLineGraph();

    const QFont tickFont(QStringLiteral("Arial"), 7);
    xAxis->setTickLabelFont(tickFont);
    yAxis->setTickLabelFont(tickFont);
    rightAxis->setTickLabelFont(tickFont);

    QSharedPointer<QCPAxisTickerDateTime> dateTicker(new QCPAxisTickerDateTime);
    dateTicker->setDateTimeFormat(QStringLiteral("hh:mm:ss"));
    xAxis->setTicker(dateTicker);

    m_rightTag = new QCustomPlotRightAxisTag(graph(0)->valueAxis());
    m_rightTag->setPen(QPen(Qt::white));
    m_rightTag->setBrush(QBrush(Qt::black, Qt::SolidPattern));
    m_rightTag->setVisible(false);

    m_bottomTag = new QCustomPlotBottomAxisTag(graph(0)->keyAxis());
    m_bottomTag->setPen(QPen(Qt::white));
    m_bottomTag->setBrush(QBrush(Qt::black, Qt::SolidPattern));
    m_bottomTag->setVisible(false);

    m_readOutText = new QCPItemText(this);
    m_readOutText->setLayer(QStringLiteral("overlay"));
    QFont readOutFont(QStringLiteral("Arial"), 11);
    readOutFont.setWeight(QFont::Bold);
    m_readOutText->setFont(readOutFont);
    m_readOutText->setClipToAxisRect(false);
    m_readOutText->setPadding(QMargins(2, 0, 2, 0));
    m_readOutText->setPositionAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_readOutText->setColor(Qt::white);
    m_readOutText->setBrush(QBrush(Qt::black, Qt::SolidPattern));
    m_readOutText->setVisible(false);

    m_readOutLine = new QCPItemStraightLine(this);
    m_readOutLine->setVisible(false);

    // Shows the 180 seconds ending now, so an empty chart already has its window.
    xAxis->setRange(double(QDateTime::currentSecsSinceEpoch()), windowSeconds, Qt::AlignRight);
    replot(QCustomPlot::rpRefreshHint);
}

ChartView::~ChartView()
{
    clearGraphs();
}

void ChartView::addLineGraph()
{
    QCPGraph* g = addGraph();
    g->setLineStyle(QCPGraph::lsLine);
    g->setPen(QPen(Qt::black));
    g->data()->setAutoSqueeze(true);
}

void ChartView::addData(double key, double value)
{
    QCPGraph* g = graph(0);
    if (!g) // cannot happen: clearGraph always leaves one graph
        return;
    QSharedPointer<QCPGraphDataContainer> data = g->data();
    // Points are keyed by the poll they answer: a second line for the same
    // poll replaces the value, so a flood of lines adds no points.
    if (!data->isEmpty() && (data->end() - 1)->key == key)
        (data->end() - 1)->value = value;
    else
        g->addData(key, value);

    // Trimming starts once 180 points are held; with key 1000 it removes every point keyed before
    // 820.
    if (data->size() >= int(windowSeconds))
        data->removeBefore(key - windowSeconds);

    // Points without a value take no part in the value range.
    bool haveValue = false;
    double min = 0.0;
    double max = 0.0;
    // Finds the smallest and largest non-NaN value; if none exists, haveValue stays false.
    for (auto it = data->constBegin(); it != data->constEnd(); ++it) {
        const double v = it->value;
        if (std::isnan(v))
            continue;
        if (!haveValue) {
            min = max = v;
            haveValue = true;
        } else {
            min = qMin(min, v);
            max = qMax(max, v);
        }
    }

    // Rescaling fits the axes first; then the key range is replaced by the fixed window, and the
    // value range may be replaced below.
    xAxis->rescale(false);
    axisRect()->axis(QCPAxis::atRight, 0)->rescale(false);
    g->rescaleValueAxis(false, true);

    xAxis->setRange(key, windowSeconds, Qt::AlignRight);

    // With min 10 and max 11, d is 1, the margin 3 and the range 7 to 14; with min 10 and max 20
    // it is 0 to 30. A flat line or a NaN newest value keeps the rescaled range.
    const double d = max - min;
    if (haveValue && !std::isnan(value) && d != 0.0 && std::isfinite(d)) {
        // A band narrower than 3 units gets three times its height as margin.
        const double margin = d < 3.0 ? 3.0 * d : d;
        yAxis->setRange(min - margin, max + margin);
    }

    // The tag follows the newest point and hides while it is NaN.
    if (std::isnan(value)) {
        if (m_rightTag->isVisible())
            m_rightTag->setVisible(false);
    } else {
        m_rightTag->updatePosition(value);
        m_rightTag->setText(QString::number(value, 'f', 2));
        if (!m_rightTag->isVisible())
            m_rightTag->setVisible(true);
    }

    replotLater();
}

void ChartView::replotLater()
{
    // The flag stays set until the queued lambda runs, so more calls in the same event-loop pass
    // add nothing.
    if (m_replotDue)
        return;
    m_replotDue = true;
    QMetaObject::invokeMethod(this, [this] {
        m_replotDue = false;
        replot(QCustomPlot::rpRefreshHint);
    }, Qt::QueuedConnection);
}

// The tags hang on the axes, not the graph, so they survive; the fresh graph 0 keeps addData's
// assumption.
void ChartView::clearGraph()
{
    clearGraphs();
    addLineGraph();
}

void ChartView::mousePressEvent(QMouseEvent*)
{
    // No dragging.
}

void ChartView::wheelEvent(QWheelEvent*)
{
    // No zooming.
}

void ChartView::hideReadOut()
{
    if (m_readOutLine && m_readOutLine->visible())
        m_readOutLine->setVisible(false);
    if (m_bottomTag->isVisible())
        m_bottomTag->setVisible(false);
    if (m_readOutText && m_readOutText->visible())
        m_readOutText->setVisible(false);
    replot(QCustomPlot::rpRefreshHint);
}

void ChartView::mouseMoveEvent(QMouseEvent* event)
{
    QCustomPlot::mouseMoveEvent(event);

    const QPointF pos = event->position();
    QCPAbstractPlottable* plottable = plottableAt(pos, false);
    // Off any plottable the read-out hides; a plottable that is not a graph leaves it unchanged.
    if (!plottable) {
        hideReadOut();
        return;
    }
    QCPGraph* g = qobject_cast<QCPGraph*>(plottable);
    if (!g)
        return;

    QVariant details;
    // A negative result means no hit; otherwise details holds the selection nearest the cursor.
    if (g->selectTest(pos, false, &details) < 0 || !details.canConvert<QCPDataSelection>())
        return;
    const QCPDataSelection selection = details.value<QCPDataSelection>();
    if (selection.dataPointCount() <= 0 || g->data()->isEmpty())
        return;
    const int index = qBound(0, selection.dataRange(0).begin(), g->data()->size() - 1);
    const QCPGraphData& point = *g->data()->at(index);
    if (std::isnan(point.value)) {
        hideReadOut();
        return;
    }

    if (m_readOutLine) {
        // Points at one key with y 0 and 1 make the straight line vertical through that key.
        m_readOutLine->point1->setCoords(point.key, 0);
        m_readOutLine->point2->setCoords(point.key, 1);
        if (!m_readOutLine->visible())
            m_readOutLine->setVisible(true);
    }
    if (m_readOutText) {
        m_readOutText->setTextAlignment(Qt::AlignLeft);
        m_readOutText->position->setCoords(point.key, point.value);
        m_readOutText->setText(QString::number(point.value, 'f', 2));
        if (!m_readOutText->visible())
            m_readOutText->setVisible(true);
    }
    m_bottomTag->updatePosition(point.key);
    // The key is cut to whole seconds; only local minutes and seconds are shown.
    const quint32 seconds = quint32(qint64(point.key));
    m_bottomTag->setText(QDateTime::fromSecsSinceEpoch(qint64(seconds)).toString(QStringLiteral("mm:ss")));
    if (!m_bottomTag->isVisible())
        m_bottomTag->setVisible(true);

    replot(QCustomPlot::rpRefreshHint);
}
