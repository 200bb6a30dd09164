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
#include "sim_cs.h"
#include "sim_env.h"
#include "sim_gas.h"
#include "sim_gs.h"
#include "sim_mzr.h"
#include "sim_pm.h"
#include "sim_ts.h"
#include "sim_zq10.h"
#include "sim_zq20.h"
#include "sim_zq58.h"
#include "sim_zqtc.h"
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

// Loads a model into the device; the simulator lives as a child of the device
// where it is an object.
using Load = std::function<void(SimDevice&)>;

struct Model {
    const char* name;
    unsigned code;
    Load load;
};

QList<Model> models()
{
    using E = SimEnv::Model;
    auto env = [](E m, int fw) { return [m, fw](SimDevice& d) { SimEnv::load(d, m, fw); }; };
    auto tc = [](int model, int fw) { return [model, fw](SimDevice& d) { SimZqTc::load(d, model, fw); }; };
    auto zq20 = [](int model) { return [model](SimDevice& d) { new SimZq20Unit(&d, model, 16); }; };
    auto gas = [](const char* model) {
        return [model](SimDevice& d) { new SimZqGasUnit(&d, QString::fromLatin1(model), 60); };
    };
    auto gs = [](int model, int fw) { return [model, fw](SimDevice& d) { new SimGasUnit(&d, model, fw); }; };
    return {
        {"ZQ10", 10, [](SimDevice& d) { SimZq10::load(d, 15); }},
        {"ZQ11", 11, tc(11, 30)},
        {"ZQ12", 12, tc(12, 25)},
        {"ZQ13", 13, tc(13, 20)},
        {"ZQ20A", 21, zq20(21)},
        {"ZQ20B", 22, zq20(22)},
        {"ZQ20C", 23, zq20(23)},
        {"ZQ30", 30, tc(30, 20)},
        {"ZQ40", 40, tc(40, 20)},
        {"ZQ50", 50, env(E::Zq50, 38)},
        {"ZQ51", 51, env(E::Zq51, 22)},
        {"ZQ52 CO2", 51, env(E::Zq52Co2, 21)},
        {"ZQ52", 52, env(E::Zq52, 14)},
        {"ZQ53", 53, gas("ZQ53")},
        {"ZQ54-NO-1000", 54, gas("ZQ54-NO-1000")},
        {"ZQ54-O2", 54, gas("ZQ54-O2")},
        {"ZQ54-H2-4", 54, gas("ZQ54-H2-4")},
        {"ZQ58", 58, [](SimDevice& d) { new SimZq58(&d, 10); }},
        {"ZQ59 T", 59, env(E::Zq59T, 25)},
        {"ZQ59 N", 59, env(E::Zq59N, 25)},
        {"ZQ60", 60, env(E::Zq60, 1)},
        {"ZO320-WVE", 300, [](SimDevice& d) { SimWve::load(d, 21); }},
        {"ZO320-MZR", 302, [](SimDevice& d) { new SimMzr(&d, 12); }},
        {"DU400-TS", 401, [](SimDevice& d) { SimTs::load(d, 38); }},
        {"DU400-CS", 402, [](SimDevice& d) { new SimCsUnit(&d, 47); }},
        {"DU400-PM", 403, [](SimDevice& d) { SimPm::load(d, 30); }},
        {"DU400-GS", 404, gs(404, 40)},
        {"DU400-GS(P)", 405, gs(405, 10)},
    };
}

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
        const QList<Model> list = models();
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
        const Model model = models().at(index);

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
