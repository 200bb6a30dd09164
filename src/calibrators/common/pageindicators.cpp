/*
 * Builds a page's spinner, its per-channel charts and its TX/RX lamps on named widgets of the
 * form, all in the constructor. It then keeps them following the engine's busy and lamp signals.
 * Chart points come from the measurement panel through a sink set here.
 */
#include "pageindicators.h"

#include "calibrators/common/commandengine.h"
#include "calibrators/common/formwidgets.h"
#include "calibrators/common/measurementpanel.h"
#include "chartview.h"
#include "qledindicator.h"
#include "qprogressindicator.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>

namespace {

void light(QLedIndicator* lamp, QLedIndicator::status lit, bool on)
{
    // The lamp must exist; the constructor creates both lamps before any signal is connected.
    lamp->m_state = on ? lit : QLedIndicator::LED_OFF;
    lamp->update();
}

} // namespace

PageIndicators::PageIndicators(QWidget* form, CommandEngine* engine, MeasurementPanel* panel, int channels)
    : QObject(form)
{
    QWidget* frame = formWidget<QFrame>(form, "frame");
    m_spinner = new QProgressIndicator(frame);
    m_spinner->resize(frame->size());
    connect(engine, &CommandEngine::busyChanged, m_spinner, [this](bool busy) {
        if (busy && !m_spinner->isAnimated())
            m_spinner->startAnimation();
        else if (!busy)
            m_spinner->stopAnimation();
    });

    // Channel n fills label_chart_ch<n>, and chart(n) returns m_charts[n-1].
    for (int ch = 1; ch <= channels; ++ch) {
        auto* chart = new ChartView(form);
        auto* layout = new QVBoxLayout;
        layout->addWidget(chart);
        formWidget<QLabel>(form, QStringLiteral("label_chart_ch%1").arg(ch).toLatin1().constData())->setLayout(layout);
        m_charts.append(chart);
    }
    clearCharts();
    // Points for a channel outside 1..channels are dropped, since chart() then returns null.
    panel->setChartSink([this](int channel, double key, double value) {
        if (ChartView* c = chart(channel))
            c->addData(key, value);
    });

    auto* leds = form->findChild<QBoxLayout*>(QStringLiteral("horizontalLayout_led"));
    // A form without the lamp row stops the program at construction rather than leaving the lamps
    // unplaced.
    if (!leds)
        qFatal("form layout missing: horizontalLayout_led");
    m_tx = new QLedIndicator(form);
    m_rx = new QLedIndicator(form);
    leds->addWidget(m_tx);
    leds->addWidget(m_rx);
    light(m_tx, QLedIndicator::LED_GREEN, false);
    light(m_rx, QLedIndicator::LED_RED, false);
    connect(engine, &CommandEngine::txLit, m_tx, [this](bool on) { light(m_tx, QLedIndicator::LED_GREEN, on); });
    connect(engine, &CommandEngine::rxLit, m_rx, [this](bool on) { light(m_rx, QLedIndicator::LED_RED, on); });
}

void PageIndicators::clearCharts()
{
    for (ChartView* c : m_charts)
        c->clearGraph();
}
