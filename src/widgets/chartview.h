#pragma once

#include <qcustomplot.h>

class QCustomPlotRightAxisTag;
class QCustomPlotBottomAxisTag;

// The live trend chart of one measurement: a black line over the last 180
// seconds (keys are seconds since 1970-01-01 UTC, shown as local clock time),
// the value axis repeated on the right with a tag showing the newest value,
// and a read-out that follows the mouse. A NaN value is stored as a point
// without a value: the line shows a gap there and the value range ignores it.
class ChartView : public QCustomPlot
{
    Q_OBJECT
public:
    explicit ChartView(QWidget* parent = nullptr);
    ~ChartView() override;

    void addData(double key, double value);
    // Drops all points. No replot: ranges and tags stay until the next point.
    void clearGraph();

    // The chart's pieces, for those who need to look at them.
    QCustomPlotRightAxisTag* rightTag() const { return m_rightTag; }
    QCustomPlotBottomAxisTag* bottomTag() const { return m_bottomTag; }
    QCPItemText* readOutText() const { return m_readOutText; }
    QCPItemStraightLine* readOutLine() const { return m_readOutLine; }

    // The window of the time axis in seconds.
    static constexpr double windowSeconds = 180.0;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void addLineGraph();
    // One replot per pass of the event loop, however many points came.
    void replotLater();
    void hideReadOut();

    QCustomPlotRightAxisTag* m_rightTag = nullptr;
    QCustomPlotBottomAxisTag* m_bottomTag = nullptr;
    QPointer<QCPItemText> m_readOutText;
    QPointer<QCPItemStraightLine> m_readOutLine;
    bool m_replotDue = false;
};
