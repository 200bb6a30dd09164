/*
 * Checks ChartView, a QCustomPlot chart with one black line graph fed by addData with a key in
 * seconds and a value. Each point moves the x axis to a 180-second window ending at its key. It
 * rescales both value axes with a margin taken from the band of values, and shows the newest value
 * in a right tag with two decimals. A NaN value is kept as a gap that hides the tag. Hovering near
 * the line shows a read-out text, a vertical line and a bottom time tag, while pressing, dragging
 * and the wheel change no range.
 */
#include "widgets/axistag.h"
#include "widgets/chartview.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {
// Used as a point value to make a gap in the line.
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double T0 = 1700000000.0; // any second
} // namespace

class TestChartView : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void valueRange_data();
    void valueRange();
    void firstPointKeepsRescale();
    void nanIsAGap();
    void windowAt1Hz();
    void oldPointsStayWhileFewerThan180();
    void readOut();
    void pressDragAndWheelChangeNoRange();
    void clearGraphKeepsTagText();
};

void TestChartView::construction()
{
    const double now = double(QDateTime::currentSecsSinceEpoch());
    ChartView chart;
    QCOMPARE(chart.graphCount(), 1);
    QCOMPARE(chart.graph(0)->pen().color(), QColor(Qt::black));
    QCOMPARE(chart.graph(0)->lineStyle(), QCPGraph::lsLine);
    QVERIFY(chart.yAxis2->visible());
    QCOMPARE(chart.xAxis->range().size(), 180.0);
    // Allows two seconds, since the clock can move between reading `now` and building the chart.
    QVERIFY(qAbs(chart.xAxis->range().upper - now) <= 2.0);
    QVERIFY(!chart.rightTag()->isVisible());
    QVERIFY(!chart.bottomTag()->isVisible());
    QVERIFY(!chart.readOutText()->visible());
    QVERIFY(!chart.readOutLine()->visible());
    auto ticker = chart.xAxis->ticker().dynamicCast<QCPAxisTickerDateTime>();
    QVERIFY(ticker);
    QCOMPARE(ticker->dateTimeFormat(), QString("hh:mm:ss"));
    QCOMPARE(chart.xAxis->tickLabelFont().family(), QString("Arial"));
    QCOMPARE(chart.xAxis->tickLabelFont().pointSize(), 7);
}

void TestChartView::valueRange_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<QString>("tag");

    // The rows fix the margin rule: a band below 3 gets three times the band on each side, and a
    // band of 3 or more gets the band itself. For example, 10..11 has band 1, so margin 3 gives
    // 7..14.
    QTest::newRow("band 1 gets 3x margin") << QList<double> {10.0, 11.0} << 7.0 << 14.0 << "11.00";
    QTest::newRow("band 100 gets 1x margin") << QList<double> {0.0, 100.0} << -100.0 << 200.0 << "100.00";
    QTest::newRow("negative band") << QList<double> {-20.0, -19.0} << -23.0 << -16.0 << "-19.00";
    // NaN is skipped: 10, 12, 20 and 21 span 11, so margin 11 gives -1..32.
    QTest::newRow("NaN in the middle is left out") << QList<double> {10, 12, NaN, 20, 21} << -1.0 << 32.0 << "21.00";
    QTest::newRow("band exactly 3") << QList<double> {1.0, 4.0} << -2.0 << 7.0 << "4.00";
    // Band 2.5 is below 3, so margin 7.5 gives -6.5..11.
    QTest::newRow("band just below 3") << QList<double> {1.0, 3.5} << -6.5 << 11.0 << "3.50";
    QTest::newRow("leading NaN") << QList<double> {NaN, 5.0, 6.0} << 2.0 << 9.0 << "6.00";
}

void TestChartView::valueRange()
{
    QFETCH(QList<double>, values);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(QString, tag);

    ChartView chart;
    for (int i = 0; i < values.size(); ++i)
        chart.addData(T0 + i, values.at(i));
    QCOMPARE(chart.yAxis->range().lower, lower);
    QCOMPARE(chart.yAxis->range().upper, upper);
    QCOMPARE(chart.yAxis2->range().lower, lower);
    QCOMPARE(chart.yAxis2->range().upper, upper);
    QVERIFY(chart.rightTag()->isVisible());
    QCOMPARE(chart.rightTag()->text(), tag);
    // The x window always ends at the newest key and is 180 wide.
    const double last = T0 + values.size() - 1;
    QCOMPARE(chart.xAxis->range().lower, last - 180);
    QCOMPARE(chart.xAxis->range().upper, last);
}

void TestChartView::firstPointKeepsRescale()
{
    ChartView chart;
    chart.addData(T0, 25.5);
    QCOMPARE(chart.xAxis->range().lower, T0 - 180);
    QCOMPARE(chart.xAxis->range().upper, T0);
    // d is 0: the library's own rescale stands, which holds the value.
    QVERIFY(chart.yAxis->range().contains(25.5));
    // The single point still fills the tag.
    QCOMPARE(chart.rightTag()->text(), QString("25.50"));
    QVERIFY(chart.rightTag()->isVisible());
}

void TestChartView::nanIsAGap()
{
    ChartView chart;
    chart.addData(T0, 10.0);
    chart.addData(T0 + 1, 11.0);
    QVERIFY(chart.rightTag()->isVisible());
    // The NaN is stored as a point rather than dropped.
    chart.addData(T0 + 2, NaN);

    QCOMPARE(chart.graph(0)->dataCount(), 3);
    QVERIFY(std::isnan(chart.graph(0)->data()->at(2)->value));
    QVERIFY(!chart.rightTag()->isVisible());
    // The tag text still shows the last real value; only its visibility changes.
    QCOMPARE(chart.rightTag()->text(), QString("11.00")); // hidden, not replaced
    // The newest point has no value: the rescale's range without margins.
    QCOMPARE(chart.yAxis->range().lower, 10.0);
    QCOMPARE(chart.yAxis->range().upper, 11.0);
    QVERIFY(!std::isnan(chart.yAxis->range().lower));
    QCOMPARE(chart.xAxis->range().upper, T0 + 2);

    // Only NaN points: no range is made up from them.
    ChartView empty;
    const QCPRange before = empty.yAxis->range();
    empty.addData(T0, NaN);
    empty.addData(T0 + 1, NaN);
    QCOMPARE(empty.yAxis->range(), before);
    QVERIFY(!empty.rightTag()->isVisible());

    // The next value brings the tag back.
    chart.addData(T0 + 3, 12.0);
    QVERIFY(chart.rightTag()->isVisible());
    QCOMPARE(chart.rightTag()->text(), QString("12.00"));
    QCOMPARE(chart.yAxis->range().lower, 4.0);
    QCOMPARE(chart.yAxis->range().upper, 18.0);
}

void TestChartView::windowAt1Hz()
{
    ChartView chart;
    for (int i = 0; i < 180; ++i)
        chart.addData(T0 + i, i % 7);
    // 180 points at T0 through T0+179, one per second.
    QCOMPARE(chart.graph(0)->dataCount(), 180); // the 180th point removes nothing
    chart.addData(T0 + 180, 1.0);
    QCOMPARE(chart.graph(0)->dataCount(), 181); // exactly 180 s older stays
    QCOMPARE(chart.graph(0)->data()->constBegin()->key, T0);
    chart.addData(T0 + 181, 1.0);
    QCOMPARE(chart.graph(0)->dataCount(), 181); // from the 182nd on the oldest goes
    QCOMPARE(chart.graph(0)->data()->constBegin()->key, T0 + 1);
    for (int i = 182; i < 400; ++i)
        chart.addData(T0 + i, i % 7);
    QCOMPARE(chart.graph(0)->dataCount(), 181);
    // After T0+399 the oldest kept key is 399 − 180 = 219 s past T0, and the x window starts there
    // too.
    QCOMPARE(chart.graph(0)->data()->constBegin()->key, T0 + 399 - 180);
    QCOMPARE(chart.xAxis->range().lower, T0 + 399 - 180);
}

void TestChartView::oldPointsStayWhileFewerThan180()
{
    ChartView chart;
    chart.addData(T0, 1.0);
    // These two points are 1000 s apart, yet both stay.
    chart.addData(T0 + 1000, 2.0);
    QCOMPARE(chart.graph(0)->dataCount(), 2);
}

void TestChartView::readOut()
{
    // 10:34:56 local time (the tests run with a fixed time zone).
    const QDateTime when(QDate(2024, 5, 6), QTime(10, 34, 56));
    const double key = double(when.toSecsSinceEpoch());

    ChartView chart;
    chart.resize(600, 300);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    chart.addData(key - 2, 10.0);
    chart.addData(key - 1, 11.0);
    chart.addData(key, 12.5);
    chart.addData(key + 1, 11.0);
    chart.addData(key + 2, 10.0);
    chart.replot(QCustomPlot::rpImmediateRefresh);

    // The mouse goes to the pixel of the peak point.
    const QPointF onPoint = chart.graph(0)->coordsToPixels(key, 12.5);
    QMouseEvent over(QEvent::MouseMove, onPoint, chart.mapToGlobal(onPoint), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&chart, &over);
    QVERIFY(chart.readOutText()->visible());
    QVERIFY(chart.readOutLine()->visible());
    QVERIFY(chart.bottomTag()->isVisible());
    QCOMPARE(chart.readOutText()->text(), QString("12.50"));
    // The bottom tag shows only minutes and seconds of the key under the mouse.
    QCOMPARE(chart.bottomTag()->text(), QString("34:56"));
    QCOMPARE(chart.readOutLine()->point1->coords().x(), key);
    QCOMPARE(chart.readOutLine()->point2->coords().x(), key);

    // Far from the line: everything of the read-out goes.
    const QPointF empty = chart.graph(0)->coordsToPixels(key - 150, 12.5);
    QMouseEvent away(QEvent::MouseMove, empty, chart.mapToGlobal(empty), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&chart, &away);
    QVERIFY(!chart.readOutText()->visible());
    QVERIFY(!chart.readOutLine()->visible());
    QVERIFY(!chart.bottomTag()->isVisible());
}

void TestChartView::pressDragAndWheelChangeNoRange()
{
    ChartView chart;
    chart.resize(600, 300);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    for (int i = 0; i < 10; ++i)
        chart.addData(T0 + i, i);
    chart.replot(QCustomPlot::rpImmediateRefresh);
    const QCPRange x = chart.xAxis->range();
    const QCPRange y = chart.yAxis->range();

    // Press at a, drag to b, release, then a wheel turn of 240 (two standard steps of 120) at a.
    const QPoint a(300, 150);
    const QPoint b(200, 100);
    QTest::mousePress(&chart, Qt::LeftButton, Qt::NoModifier, a);
    QMouseEvent drag(QEvent::MouseMove, QPointF(b), chart.mapToGlobal(QPointF(b)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&chart, &drag);
    QTest::mouseRelease(&chart, Qt::LeftButton, Qt::NoModifier, b);
    QWheelEvent wheel(QPointF(a), chart.mapToGlobal(QPointF(a)), QPoint(), QPoint(0, 240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&chart, &wheel);

    // Neither axis moved, so the chart neither pans nor zooms on input.
    QCOMPARE(chart.xAxis->range(), x);
    QCOMPARE(chart.yAxis->range(), y);
}

void TestChartView::clearGraphKeepsTagText()
{
    ChartView chart;
    chart.addData(T0, 3.0);
    chart.addData(T0 + 1, 4.0);
    const QCPRange y = chart.yAxis->range();
    // Clearing empties the data but keeps one black graph, the tag's text and visibility, and the
    // value range.
    chart.clearGraph();
    QCOMPARE(chart.graphCount(), 1);
    QCOMPARE(chart.graph(0)->dataCount(), 0);
    QCOMPARE(chart.graph(0)->pen().color(), QColor(Qt::black));
    QCOMPARE(chart.rightTag()->text(), QString("4.00"));
    QVERIFY(chart.rightTag()->isVisible());
    QCOMPARE(chart.yAxis->range(), y);

    // The next point starts a fresh graph of one point and refreshes the tag.
    chart.addData(T0 + 2, 7.0);
    QCOMPARE(chart.graph(0)->dataCount(), 1);
    QCOMPARE(chart.rightTag()->text(), QString("7.00"));
}

QTEST_MAIN(TestChartView)
#include "tst_chartview.moc"
