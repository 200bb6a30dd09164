/*
 * Tests two indicator widgets: an LED and a spinning progress indicator. The LED tests check
 * default properties, the face colours rendered for each state, that writing m_state alone does
 * not trigger a paint, and that the drawn circle is square and centred inside a non-square widget.
 * The spinner tests check the capsule geometry for given sides, starting, restarting and stopping
 * the animation, the step delay that was set, and that nothing is drawn unless the spinner is
 * animated or set to show when stopped. The helpers render a widget onto a transparent image, so
 * the painted pixels can be found by their alpha.
 */
#include "widgets/qledindicator.h"
#include "widgets/qprogressindicator.h"
#include "waitfor.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

// Renders a widget alone, on a transparent image, without its background.
QImage renderAlone(QWidget* w)
{
    // The image is filled transparent, so afterwards a pixel has alpha above zero only where the
    // widget painted it.
    QImage img(w->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    w->render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
    return img;
}

// Returns the bounding box of every pixel with nonzero alpha by uniting 1x1 rectangles into r. If
// nothing was painted, r stays a default null QRect, and isEmpty() reports that as empty.
QRect paintedArea(const QImage& img)
{
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0)
                r |= QRect(x, y, 1, 1);
    return r;
}

// Mixes each channel linearly: t = 0 gives a and t = 1 gives b. For example, red going from 0 to
// 142 at t = 0.5 gives 71. Alpha is not carried over, so the result is always opaque.
QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor(qRound(a.red() + (b.red() - a.red()) * t), qRound(a.green() + (b.green() - a.green()) * t),
                  qRound(a.blue() + (b.blue() - a.blue()) * t));
}

} // namespace

class TestIndicators : public QObject
{
    Q_OBJECT
private slots:
    void ledDefaults();
    void ledFace_data();
    void ledFace();
    void ledNeedsUpdate();
    void ledDrawnSquareAndCentred();
    void spinnerGeometry_data();
    void spinnerGeometry();
    void spinnerStartStop();
    void spinnerDelay();
    void spinnerDrawsOnlyWhenAnimated();
};

void TestIndicators::ledDefaults()
{
    QLedIndicator led;
    QCOMPARE(int(led.m_state), 0);
    QVERIFY(led.isCheckable());
    QCOMPARE(led.minimumSize(), QSize(14, 14));
    QCOMPARE(led.property("onColor1").value<QColor>(), QColor(0, 255, 0));
    QCOMPARE(led.property("offColor4").value<QColor>(), QColor(128, 128, 128));
    QVERIFY(led.setProperty("m_state", QVariant::fromValue(QLedIndicator::LED_RED)));
    QCOMPARE(led.m_state, QLedIndicator::LED_RED);
}

// Each row gives the state as an int, the two end colours of the face and whether the lit corner
// is upper left. States 0, 4 and -1 share the same colours, so values outside the named states are
// expected to look like the initial state.
void TestIndicators::ledFace_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("from");
    QTest::addColumn<QColor>("to");
    QTest::addColumn<bool>("litFromUpperLeft");

    const QColor offFrom(0, 28, 0), offTo(142, 142, 142);
    QTest::newRow("0 init") << 0 << offFrom << offTo << false;
    QTest::newRow("1 off") << 1 << QColor(28, 28, 28) << QColor(128, 128, 128) << false;
    QTest::newRow("2 green") << 2 << QColor(0, 255, 0) << QColor(0, 192, 0) << true;
    QTest::newRow("3 red") << 3 << QColor(255, 0, 0) << QColor(192, 0, 0) << false;
    QTest::newRow("4 unknown") << 4 << offFrom << offTo << false;
    QTest::newRow("-1 unknown") << -1 << offFrom << offTo << false;
}

void TestIndicators::ledFace()
{
    QFETCH(int, state);
    QFETCH(QColor, from);
    QFETCH(QColor, to);
    QFETCH(bool, litFromUpperLeft);

    QLedIndicator led;
    led.resize(100, 100);
    // The int is cast straight to the enum, so rows 4 and -1 give the widget values outside its
    // named states.
    led.m_state = QLedIndicator::status(state);
    const QImage img = renderAlone(&led);

    // Two points of the face, upper left and lower right of the centre, each
    // 0.2 of the side from it: 200 of the 1000 drawing units.
    const QPoint ul(50 - 20, 50 - 20);
    const QPoint lr(50 + 20, 50 + 20);
    // The expected colour is a linear mix by distance from the lit corner, over a span of 1500
    // units. The point 300 units from that corner on both axes gives hypot(300,300)/1500 ≈ 0.283.
    // For green, that is 255 + (192 − 255) × 0.283 ≈ 237. The opposite point, 700 units away,
    // gives ≈ 0.660.
    const double near = std::hypot(300.0, 300.0) / 1500.0; // from the lit corner
    const double far = std::hypot(700.0, 700.0) / 1500.0;
    const QColor expectUl = mix(from, to, litFromUpperLeft ? near : far);
    const QColor expectLr = mix(from, to, litFromUpperLeft ? far : near);
    // Each channel may be off by up to 8, which leaves room for antialiasing and rounding in the
    // rendered face.
    const auto close = [](QColor a, QColor b) {
        return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8 && qAbs(a.blue() - b.blue()) <= 8;
    };
    const QColor gotUl = img.pixelColor(ul);
    const QColor gotLr = img.pixelColor(lr);
    QVERIFY2(close(gotUl, expectUl), qPrintable(QString("upper left %1 expected %2").arg(gotUl.name(), expectUl.name())));
    QVERIFY2(close(gotLr, expectLr), qPrintable(QString("lower right %1 expected %2").arg(gotLr.name(), expectLr.name())));
}

void TestIndicators::ledNeedsUpdate()
{
    // The LED has no timer and does not repaint when its state is written:
    // the page calls update().
    struct PaintCounter : QObject {
        int paints = 0;
        // Counts paint events only and returns false, so the LED still receives and handles every
        // event.
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                ++paints;
            return false;
        }
    } counter;
    QLedIndicator led;
    led.resize(40, 40);
    led.show();
    // Waits for exposure and flushes pending events, so the paints caused by show() happen before
    // the filter is installed and are not counted.
    QVERIFY(QTest::qWaitForWindowExposed(&led));
    QCoreApplication::processEvents();
    led.installEventFilter(&counter);
    led.m_state = QLedIndicator::LED_GREEN;
    // Gives the event loop 50 ms, long enough for a repaint scheduled by the state write to arrive
    // and be counted.
    pumpFor(50);
    QCOMPARE(counter.paints, 0);
    led.update();
    // QTRY_VERIFY keeps processing events until a paint arrives or its timeout runs out.
    QTRY_VERIFY(counter.paints > 0);
}

void TestIndicators::ledDrawnSquareAndCentred()
{
    QLedIndicator led;
    // The widget is 14 by 30, so a square LED takes the smaller side, 14, with its centre near x 7
    // and y 15.
    led.resize(14, 30);
    led.m_state = QLedIndicator::LED_GREEN;
    const QRect r = paintedArea(renderAlone(&led));
    // 14 pixels across; antialiasing may touch one more row or column.
    QVERIFY2(r.width() >= 13 && r.width() <= 16, qPrintable(QString::number(r.width())));
    QVERIFY2(r.height() >= 13 && r.height() <= 16, qPrintable(QString::number(r.height())));
    QVERIFY(qAbs(r.center().y() - 15) <= 1);
    QVERIFY(qAbs(r.center().x() - 7) <= 1);
}

void TestIndicators::spinnerGeometry_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QList<int>>("expected"); // outer, inner, height, width, radius, left
    // In each row, left is minus half the capsule width, using integer division: width 2 gives -1
    // and width 7 gives -3.
    QTest::newRow("20") << 20 << QList<int> {9, 3, 6, 2, 1, -1};
    QTest::newRow("40") << 40 << QList<int> {19, 7, 12, 2, 1, -1};
    QTest::newRow("100") << 100 << QList<int> {49, 18, 31, 7, 3, -3};
}

void TestIndicators::spinnerGeometry()
{
    QFETCH(int, side);
    QFETCH(QList<int>, expected);
    // geometry is static, so the numbers are checked without building a widget.
    const QProgressIndicator::Geometry g = QProgressIndicator::geometry(side);
    const QList<int> got {g.outerRadius, g.innerRadius, g.capsuleHeight, g.capsuleWidth, g.capsuleRadius, g.left};
    QCOMPARE(got, expected);
}

void TestIndicators::spinnerStartStop()
{
    QProgressIndicator p;
    QVERIFY(!p.isAnimated());
    QCOMPARE(p.sizeHint(), QSize(20, 20));
    // heightForWidth returns its argument, which keeps the spinner square: 33 gives 33.
    QCOMPARE(p.heightForWidth(33), 33);
    QCOMPARE(p.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(p.focusPolicy(), Qt::NoFocus);

    p.startAnimation();
    QVERIFY(p.isAnimated());
    QTRY_VERIFY(p.angle() != 0);
    // Calling startAnimation on a running spinner resets the angle to 0 and keeps it animated.
    p.startAnimation(); // back to 0, same timer
    QCOMPARE(p.angle(), 0);
    QVERIFY(p.isAnimated());
    QTRY_VERIFY(p.angle() != 0);
    // After stepping, the angle must still be a multiple of 30.
    QVERIFY(p.angle() % 30 == 0);

    p.stopAnimation();
    QVERIFY(!p.isAnimated());
    const int angle = p.angle();
    // A timer left running would step within a delay.
    pumpFor(5 * p.animationDelay());
    QCOMPARE(p.angle(), angle);
    p.stopAnimation(); // on a stopped spinner: nothing but a repaint
    QVERIFY(!p.isAnimated());
}

void TestIndicators::spinnerDelay()
{
    // Well apart from the default delay (40 ms), which a spinner that
    // ignored the one set would step at.
    const int delay = 400;
    QProgressIndicator p;
    p.setAnimationDelay(delay);
    QVERIFY(!p.isAnimated());
    QCOMPARE(p.property("delay").toInt(), delay);
    p.startAnimation();
    QElapsedTimer t;
    t.start();
    // Polls until the angle moves, for at most five delays, that is 2000 ms.
    QVERIFY(waitFor([&] { return p.angle() != 0; }, 5 * delay));
    // The first step comes a delay after the start (up to 5% early: a
    // coarse timer); the bound lies halfway to the default's.
    QVERIFY2(t.elapsed() >= delay / 2, qPrintable(QStringLiteral("first step after %1 ms").arg(t.elapsed())));
    p.setAnimationDelay(40); // restarts the running timer
    QVERIFY(p.isAnimated());
    p.stopAnimation();
}

void TestIndicators::spinnerDrawsOnlyWhenAnimated()
{
    QProgressIndicator p;
    p.resize(40, 40);
    // A new spinner is not animated and paints nothing, so the painted area is empty.
    QVERIFY(paintedArea(renderAlone(&p)).isEmpty());
    p.startAnimation();
    QVERIFY(!paintedArea(renderAlone(&p)).isEmpty());
    p.stopAnimation();
    QVERIFY(paintedArea(renderAlone(&p)).isEmpty());
    // With setDisplayedWhenStopped(true), a stopped spinner paints again.
    p.setDisplayedWhenStopped(true);
    QVERIFY(p.isDisplayedWhenStopped());
    QVERIFY(!paintedArea(renderAlone(&p)).isEmpty());
}

QTEST_MAIN(TestIndicators)
#include "tst_indicators.moc"
