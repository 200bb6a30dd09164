/*
 * Connects a page's engine signals to its lamps and spinner, and builds trend charts inside host
 * widgets. The add calls create those widgets; until they run, the signal handlers find null
 * pointers and do nothing, and addPoint finds no chart.
 */
#include "pagedisplay.h"

#include "calibrators/common/commandengine.h"
#include "widgets/chartview.h"
#include "widgets/qledindicator.h"
#include "widgets/qprogressindicator.h"

#include <QBoxLayout>

namespace {

void light(QLedIndicator* lamp, bool lit, QLedIndicator::status litState)
{
    // Engine signals may arrive before addLamps has created the lamps.
    if (!lamp)
        return;
    lamp->m_state = lit ? litState : QLedIndicator::LED_OFF;
    lamp->update();
}

} // namespace

PageDisplay::PageDisplay(QWidget* page, CommandEngine* engine)
    : QObject(page)
    , m_page(page)
{
    connect(engine, &CommandEngine::txLit, this, [this](bool lit) { light(m_tx, lit, QLedIndicator::LED_GREEN); });
    connect(engine, &CommandEngine::rxLit, this, [this](bool lit) { light(m_rx, lit, QLedIndicator::LED_RED); });
    connect(engine, &CommandEngine::busyChanged, this, [this](bool busy) {
        if (!m_spinner)
            return;
        // A start is skipped while the spinner already turns.
        if (!busy)
            m_spinner->stopAnimation();
        else if (!m_spinner->isAnimated())
            m_spinner->startAnimation();
    });
}

void PageDisplay::addLamps(QBoxLayout* layout)
{
    m_tx = new QLedIndicator(m_page);
    m_rx = new QLedIndicator(m_page);
    for (QLedIndicator* lamp : {m_tx, m_rx}) {
        layout->addWidget(lamp);
        // Both start dark; the signal handlers pick green for TX and red for RX.
        light(lamp, false, QLedIndicator::LED_OFF);
    }
}

void PageDisplay::addSpinner(QWidget* host)
{
    m_spinner = new QProgressIndicator(host);
    m_spinner->resize(host->size());
}

void PageDisplay::addCharts(const QVector<QWidget*>& hosts)
{
    for (QWidget* host : hosts) {
        auto* chart = new ChartView(m_page);
        // The zero-margin layout makes the chart fill its host, and adding the chart to it
        // reparents the chart from the page to the host.
        auto* box = new QVBoxLayout(host);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(chart);
        m_charts.append(chart);
    }
}

void PageDisplay::addPoint(int channel, double key, double value)
{
    // Channels are 1-based; a channel without a chart, such as 0 or one past the last host, is
    // ignored.
    if (ChartView* c = chart(channel))
        c->addData(key, value);
}

void PageDisplay::clearCharts()
{
    for (ChartView* c : qAsConst(m_charts))
        c->clearGraph();
}
