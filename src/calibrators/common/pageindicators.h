#pragma once

#include <QObject>
#include <QVector>

class ChartView;
class CommandEngine;
class MeasurementPanel;
class QLedIndicator;
class QProgressIndicator;
class QWidget;

// What a page shows of its link and live values, driven by its engine: the
// TX and RX lamps (in the form's "horizontalLayout_led"), the busy spinner (on
// the form's "frame") and one trend chart per channel (filling the form's
// "label_chart_ch<n>"), which the page's measurement panel feeds.
class PageIndicators : public QObject
{
    Q_OBJECT
public:
    PageIndicators(QWidget* form, CommandEngine* engine, MeasurementPanel* panel, int channels);

    QLedIndicator* txLamp() const { return m_tx; }
    QLedIndicator* rxLamp() const { return m_rx; }
    QProgressIndicator* spinner() const { return m_spinner; }
    ChartView* chart(int channel) const { return m_charts.value(channel - 1); }
    void clearCharts();

private:
    QLedIndicator* m_tx;
    QLedIndicator* m_rx;
    QProgressIndicator* m_spinner;
    QVector<ChartView*> m_charts;
};
