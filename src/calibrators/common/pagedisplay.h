#pragma once

#include <QObject>
#include <QVector>

class ChartView;
class CommandEngine;
class QBoxLayout;
class QLedIndicator;
class QProgressIndicator;
class QWidget;

// The live parts of a calibrator page around its engine: the TX and RX lamps
// (lit while the engine says so), the busy spinner (turning while a command
// is queued or in flight) and one trend chart per channel, each filling its
// host widget on the form.
class PageDisplay : public QObject
{
    Q_OBJECT
public:
    PageDisplay(QWidget* page, CommandEngine* engine);

    // TX then RX into the layout, both idle.
    void addLamps(QBoxLayout* layout);
    // The spinner over the host (a frame of the form).
    void addSpinner(QWidget* host);
    // One chart per host, channel 1 first.
    void addCharts(const QVector<QWidget*>& hosts);

    // A point of a channel's chart (1-based); a NaN value is a gap.
    void addPoint(int channel, double key, double value);
    void clearCharts();

    QLedIndicator* txLamp() const { return m_tx; }
    QLedIndicator* rxLamp() const { return m_rx; }
    QProgressIndicator* spinner() const { return m_spinner; }
    ChartView* chart(int channel) const { return m_charts.value(channel - 1); }

private:
    QWidget* m_page;
    QLedIndicator* m_tx = nullptr;
    QLedIndicator* m_rx = nullptr;
    QProgressIndicator* m_spinner = nullptr;
    QVector<ChartView*> m_charts;
};
