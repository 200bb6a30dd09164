// Four charts holding 181 points each, as a four-channel page shows them,
// receiving one point per second: the CPU time that addData and the replot
// it asks for take per second of polling. Prints the time; a measurement,
// not a limit.
#include "widgets/chartview.h"

#include <QVBoxLayout>
#include <QTest>

#include <cmath>
#include <ctime>

namespace {
double cpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}
} // namespace

class BenchChart : public QObject
{
    Q_OBJECT
private slots:
    void fourChartsAt1Hz();
};

void BenchChart::fourChartsAt1Hz()
{
    QWidget page;
    page.resize(1200, 800);
    auto* layout = new QVBoxLayout(&page);
    QList<ChartView*> charts;
    for (int c = 0; c < 4; ++c) {
        auto* chart = new ChartView(&page);
        layout->addWidget(chart);
        charts << chart;
    }
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    const double t0 = 1700000000.0;
    auto value = [](int c, int i) { return (i % 37 == 0) ? std::nan("") : 20.0 + c + std::sin(i / 10.0) * 5.0; };
    // Fill to the steady state of 181 points.
    for (int i = 0; i < 181; ++i)
        for (int c = 0; c < 4; ++c)
            charts[c]->addData(t0 + i, value(c, i));
    QCoreApplication::processEvents();
    for (ChartView* chart : charts)
        QCOMPARE(chart->graph(0)->dataCount(), 181);

    // Each simulated second: one point per chart, then the event loop paints.
    const int seconds = 60;
    double addCpu = 0.0;
    const double start = cpuSeconds();
    for (int s = 0; s < seconds; ++s) {
        const double a = cpuSeconds();
        for (int c = 0; c < 4; ++c)
            charts[c]->addData(t0 + 181 + s, value(c, 181 + s));
        addCpu += cpuSeconds() - a;
        QCoreApplication::processEvents();
    }
    const double total = cpuSeconds() - start;
    for (ChartView* chart : charts)
        QCOMPARE(chart->graph(0)->dataCount(), 181);

    qInfo("four charts, 181 points, one point per second: %.2f ms CPU per second "
          "(addData with its replot %.2f ms, painting %.2f ms)",
          total * 1000.0 / seconds, addCpu * 1000.0 / seconds, (total - addCpu) * 1000.0 / seconds);
}

QTEST_MAIN(BenchChart)
#include "bench_chart.moc"
