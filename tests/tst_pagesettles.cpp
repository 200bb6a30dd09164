// Every page the model table builds, on its simulated device, shown in the
// main window: once the read is over, a poll line reaches the page, changes
// values and adds points, and nothing else. No label or chart is resized by
// it (a layout that never settles resizes its charts, and each resize
// replots: a busy core for as long as the page is open), and each chart
// replots at most once per line.
#include "calibrators/common/calibratorpage.h"
#include "core/globals.h"
#include "widgets/chartview.h"
#include "app/mainwindow.h"
#include "app/modeltable.h"
#include "simmodels.h"
#include "scopedwaits.h"
#include "waitfor.h"
#include "windowrig.h"

#include <QDeadlineTimer>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using SimModels::Model;

// Counts the resize events of the watched widgets.
class ResizeCounter : public QObject
{
public:
    QHash<QObject*, int> resizes;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Resize)
            ++resizes[o];
        return false;
    }
};

QString describe(const QWidget* w)
{
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
}

} // namespace

class TestPageSettles : public QObject
{
    Q_OBJECT
private slots:
    void pollLineLeavesLayoutAlone_data()
    {
        QTest::addColumn<int>("index");
        const QList<Model> list = SimModels::all();
        QSet<unsigned> covered;
        for (int i = 0; i < list.size(); ++i) {
            QTest::newRow(list.at(i).name) << i;
            covered.insert(list.at(i).code);
        }
        // Every page of the model table is here.
        for (const ModelTable::Row& row : ModelTable::rows()) {
            if (row.factory)
                QVERIFY2(covered.contains(row.code), qPrintable(QString::number(row.code)));
        }
    }

    void pollLineLeavesLayoutAlone()
    {
        QFETCH(int, index);
        const Model model = SimModels::all().at(index);

        WindowRig rig;
        // The window's own polls at the program's second: the watch below
        // counts the lines that came, and a poll answered while it starts
        // would be one line more than the polls it sees written.
        ScopedWait interval(pollInterval, 1000);
        model.load(rig.device);
        QVERIFY(rig.open());
        QCOMPARE(rig.window->modelCode(), model.code);
        rig.window->resize(1200, 800);
        rig.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));
        QVERIFY(rig.waitIdle());
        QPointer<CalibratorPage> page = rig.currentPage();
        QVERIFY(page);

        // The poll line the device gives, taken before anything is watched.
        const ModelTable::Row* row = ModelTable::find(model.code);
        QVERIFY(row);
        const QString poll = QString::fromLatin1(ModelTable::pollCommand(row, false)).trimmed();
        const QStringList lines = rig.device.answerTo(poll);
        QVERIFY(!lines.isEmpty());
        QVERIFY2(lines.first().startsWith(poll), qPrintable(lines.first()));

        // Whatever the read left to lay out is done.
        waitFor([] { return false; }, 100);

        ResizeCounter counter;
        QList<QWidget*> watched;
        for (QLabel* l : page->findChildren<QLabel*>())
            watched << l;
        const QList<ChartView*> charts = page->findChildren<ChartView*>();
        QVERIFY(!charts.isEmpty());
        QHash<ChartView*, int> replots;
        for (ChartView* c : charts) {
            watched << c;
            connect(c, &QCustomPlot::afterReplot, &counter, [&replots, c] { ++replots[c]; });
        }
        for (QWidget* w : watched)
            w->installEventFilter(&counter);
        // A line for the poll the last point answers only replaces that
        // point's value: with the charts empty, the line's point shows.
        for (ChartView* c : charts)
            c->clearGraph();

        const int before = rig.device.commands().size();
        for (const QString& l : lines)
            rig.device.sendLine(l);
        // The loop runs without pause while a layout does not settle: a few
        // hundred milliseconds show it.
        waitFor([] { return false; }, 300);
        QVERIFY(page);
        // A poll of the window's own may have come meanwhile, with its point.
        const int linesSeen = 1 + int(rig.device.commands().size()) - before;

        for (QWidget* w : watched) {
            QVERIFY2(counter.resizes.value(w) == 0,
                     qPrintable(QStringLiteral("%1 resized %2 times").arg(describe(w)).arg(counter.resizes.value(w))));
        }
        for (ChartView* c : charts) {
            QVERIFY2(replots.value(c) <= linesSeen,
                     qPrintable(QStringLiteral("%1 replotted %2 times for %3 lines")
                                    .arg(describe(c))
                                    .arg(replots.value(c))
                                    .arg(linesSeen)));
        }
        // The line reached the page: a chart holds its point.
        int plotted = 0;
        for (ChartView* c : charts)
            plotted += c->graphCount() && c->graph(0)->dataCount() > 0 ? 1 : 0;
        QVERIFY2(plotted > 0, qPrintable(QStringLiteral("no chart has a point of %1").arg(lines.join(QLatin1Char(' ')))));
        for (QWidget* w : watched)
            w->removeEventFilter(&counter);
    }
};

QTEST_MAIN(TestPageSettles)
#include "tst_pagesettles.moc"
