// The live parts of a page around its engine: lamps, spinner and charts.
#include "calibrators/common/commandengine.h"
#include "calibrators/common/pagedisplay.h"
#include "widgets/chartview.h"
#include "fakehost.h"
#include "core/globals.h"
#include "widgets/qledindicator.h"
#include "widgets/qprogressindicator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTest>

#include <cmath>

class TestPageDisplay : public QObject
{
    Q_OBJECT
private slots:
    void lampsFollowTheEngine();
    void spinnerTurnsWhileBusy();
    void chartsFillTheirHosts();
};

namespace {
struct Rig {
    QWidget page;
    FakeHost host;
    CommandEngine* engine = new CommandEngine(&page, &host);
    PageDisplay* display = new PageDisplay(&page, engine);
    QHBoxLayout* lamps = new QHBoxLayout;
    QWidget* frame = new QWidget(&page);
    Rig()
    {
        // Sets the shared globals before any command is queued; two channels match the two chart
        // hosts used below, so chart 3 stays absent.
        commandDelay = 5;
        channelCount = 2;
        auto* top = new QVBoxLayout(&page);
        top->addLayout(lamps);
        top->addWidget(frame);
        // Registers one APPLY step, id 21, matched on the ATCMODID answer; its handler returns
        // Done on any answer, so one reply ends the command.
        engine->setSteps(APPLY, {CommandEngine::valueStep(21, QStringLiteral("ATCMODID"),
                                                          [](const CommandEngine::Answer&) {
                                                              return CommandEngine::Outcome::Done;
                                                          })});
    }
};
} // namespace

void TestPageDisplay::lampsFollowTheEngine()
{
    Rig rig;
    rig.display->addLamps(rig.lamps);
    // addLamps puts two widgets in the row, the TX lamp first.
    QCOMPARE(rig.lamps->count(), 2);
    QCOMPARE(rig.lamps->itemAt(0)->widget(), rig.display->txLamp());
    QCOMPARE(rig.display->txLamp()->m_state, QLedIndicator::LED_OFF);
    QCOMPARE(rig.display->rxLamp()->m_state, QLedIndicator::LED_OFF);

    // Only the poll lights TX; every answer lights RX; both for 300 ms.
    rig.engine->writeData("ATCQ\r\n");
    QCOMPARE(rig.display->txLamp()->m_state, QLedIndicator::LED_GREEN);
    rig.engine->readData(QStringLiteral("ATCQ1,2"));
    QCOMPARE(rig.display->rxLamp()->m_state, QLedIndicator::LED_RED);
    // QTRY_COMPARE polls until the lamps time out on their own, so no answer or write is needed to
    // turn them off.
    QTRY_COMPARE(rig.display->txLamp()->m_state, QLedIndicator::LED_OFF);
    QTRY_COMPARE(rig.display->rxLamp()->m_state, QLedIndicator::LED_OFF);
    rig.engine->queue(APPLY, 21, QStringLiteral("ATCMODID 5\r\n"));
    QTRY_COMPARE(rig.host.writes.size(), 1);
    // The queued command has reached the host, yet TX stays off.
    QCOMPARE(rig.display->txLamp()->m_state, QLedIndicator::LED_OFF);
}

void TestPageDisplay::spinnerTurnsWhileBusy()
{
    Rig rig;
    rig.display->addSpinner(rig.frame);
    QCOMPARE(rig.display->spinner()->parentWidget(), rig.frame);
    // The spinner is idle until work is queued.
    QVERIFY(!rig.display->spinner()->isAnimated());
    rig.engine->queue(APPLY, 21, QStringLiteral("ATCMODID 5\r\n"));
    QVERIFY(rig.display->spinner()->isAnimated());
    QTRY_COMPARE(rig.host.writes.size(), 1);
    // After the write the step still waits for its answer, so the spinner keeps turning.
    QVERIFY(rig.display->spinner()->isAnimated());
    rig.engine->readData(QStringLiteral("ATCMODID5"));
    // The matching answer makes the handler return Done, which empties the queue and stops the
    // spinner.
    QVERIFY(!rig.display->spinner()->isAnimated());
}

void TestPageDisplay::chartsFillTheirHosts()
{
    Rig rig;
    QLabel one(&rig.page), two(&rig.page);
    // Hosts map to channels in order, starting at 1.
    rig.display->addCharts({&one, &two});
    ChartView* c1 = rig.display->chart(1);
    QVERIFY(c1);
    QCOMPARE(c1->parentWidget(), &one);
    QCOMPARE(rig.display->chart(2)->parentWidget(), &two);
    QVERIFY(!rig.display->chart(3));
    rig.display->addPoint(1, 1000, 4.5);
    // A NaN point is stored like any other, so the count below is 2 and the last value is NaN.
    rig.display->addPoint(1, 1001, qQNaN());
    rig.display->addPoint(3, 1001, 1); // no such channel: nothing
    QCOMPARE(c1->graph(0)->dataCount(), 2);
    QVERIFY(std::isnan((c1->graph(0)->data()->constEnd() - 1)->value));
    QCOMPARE(rig.display->chart(2)->graph(0)->dataCount(), 0);
    // Clearing empties the data but keeps the same chart and graph objects.
    rig.display->clearCharts();
    QCOMPARE(c1->graph(0)->dataCount(), 0);
}

// Builds the application object and runs each private slot as a test.
QTEST_MAIN(TestPageDisplay)
#include "tst_pagedisplay.moc"
