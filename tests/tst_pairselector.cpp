// Values in checkable pairs: one selected pair on the big views and charts,
// a change of pair reads the device again and starts the charts afresh.
#include "calibrators/common/commandengine.h"
#include "calibrators/common/pagedisplay.h"
#include "calibrators/common/pairselector.h"
#include "widgets/chartview.h"
#include "fakehost.h"
#include "core/globals.h"
#include "waitfor.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLCDNumber>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QSignalSpy>

#include <cmath>

// Drives PairSelector over a hand-built form that holds five checkable pair groups, two big views
// with their chart hosts, and a CommandEngine whose REFRESH mode writes one command to a FakeHost.
// Each test builds a fresh Rig, checks or unchecks pair groups, and feeds value lines through
// showValues. The tests then read back the selection, the chart points, the big LCDs and the
// host's writes. Checking a different pair must clear both charts and start REFRESH, while
// re-checking the selected pair must not. init resets two globals before every test, so every Rig
// starts from the same command delay and channel count.
class TestPairSelector : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void firstPairSelected();
    void checkingAnotherPair_data();
    void checkingAnotherPair();
    void uncheckingTheSelectedPairChangesNothing();
    void valuesReachTheSelectedPair_data();
    void valuesReachTheSelectedPair();
    void resetKeepsTheSelection();

private:
    struct Rig {
        QWidget form;
        FakeHost host;
        // Members are built in declaration order, so form and host must stay declared above engine
        // and display, which take their addresses.
        CommandEngine* engine = new CommandEngine(&form, &host);
        PageDisplay* display = new PageDisplay(&form, engine);
        PairSelector* pairs = nullptr;
        explicit Rig(int count = 5)
        {
            QList<PairSelector::Pair> table;
            for (int p = 0; p < count; ++p) {
                auto* g = new QGroupBox(&form);
                // Pair p owns channels 2p+1 and 2p+2. For p = 3 that gives groupBox_ch7_8 with
                // previews ch7 and ch8.
                g->setObjectName(QStringLiteral("groupBox_ch%1_%2").arg(2 * p + 1).arg(2 * p + 2));
                for (int ch = 2 * p + 1; ch <= 2 * p + 2; ++ch)
                    new QLCDNumber(12, g);
                // Relies on findChildren returning the two LCDs in the order they were created.
                const auto lcds = g->findChildren<QLCDNumber*>();
                lcds.at(0)->setObjectName(QStringLiteral("lcdNumber_preview_ch%1").arg(2 * p + 1));
                lcds.at(1)->setObjectName(QStringLiteral("lcdNumber_preview_ch%1").arg(2 * p + 2));
                table.append({QStringLiteral("a%1").arg(p), QStringLiteral("b%1").arg(p)});
            }
            // The two big views, groupBox_ch1 and groupBox_ch2, show the selected pair. Their
            // labels host the charts that make up views 1 and 2.
            QVector<QWidget*> hosts;
            for (int v = 1; v <= 2; ++v) {
                auto* g = new QGroupBox(&form);
                g->setObjectName(QStringLiteral("groupBox_ch%1").arg(v));
                (new QLCDNumber(12, g))->setObjectName(QStringLiteral("lcdNumber_ch%1").arg(v));
                hosts << new QLabel(g);
            }
            display->addCharts(hosts);
            // A single REFRESH step writing ATCMODE, so any re-read shows up in host.writes as
            // exactly that one command.
            engine->setSteps(REFRESH, {CommandEngine::valueStep(6, QStringLiteral("ATCMODE"), {})});
            pairs = new PairSelector(&form, engine, display, table, 403);
        }
        QGroupBox* group(int p) const { return pairs->group(p); }
        QLCDNumber* lcd(const QString& name) const { return form.findChild<QLCDNumber*>(name); }
        // Assumes the view's chart already has graph 0.
        int points(int view) const { return display->chart(view)->graph(0)->dataCount(); }
        double lastPoint(int view) const
        {
            auto* g = display->chart(view)->graph(0);
            // Precondition: the graph holds at least one point. The callers check points == 1
            // first.
            return (g->data()->constEnd() - 1)->value;
        }
    };
};

void TestPairSelector::init()
{
    commandDelay = 1;
    channelCount = 6;
}

void TestPairSelector::firstPairSelected()
{
    Rig rig;
    QCOMPARE(rig.pairs->selected(), 0);
    QCOMPARE(rig.pairs->pairCount(), 5);
    QVERIFY(rig.group(0)->isCheckable());
    QVERIFY(rig.group(0)->isChecked());
    for (int p = 1; p < 5; ++p)
        QVERIFY(!rig.group(p)->isChecked());
    // Selecting the first pair at construction read nothing.
    QVERIFY(!waitFor([&] { return !rig.host.writes.isEmpty(); }, kNothingSentMs));
}

void TestPairSelector::checkingAnotherPair_data()
{
    QTest::addColumn<int>("pair");
    QTest::newRow("second") << 1;
    QTest::newRow("last") << 4;
}

void TestPairSelector::checkingAnotherPair()
{
    QFETCH(int, pair);
    Rig rig;
    // Seeds one point on view 1, so the clearing done by the pair change can be seen.
    rig.pairs->showValues(1, {"1", "2"}, 1000);
    QCOMPARE(rig.points(1), 1);
    QSignalSpy changed(rig.pairs, &PairSelector::selectionChanged);
    rig.group(pair)->setChecked(true);
    QCOMPARE(rig.pairs->selected(), pair);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), pair);
    for (int p = 0; p < 5; ++p)
        QCOMPARE(rig.group(p)->isChecked(), p == pair);
    // The charts start afresh and the device is read again.
    QCOMPARE(rig.points(1), 0);
    QCOMPARE(rig.points(2), 0);
    QCOMPARE(rig.engine->mode(), int(REFRESH));
    QVERIFY(waitFor([&] { return rig.host.writes == QStringList{"ATCMODE"}; }));
    // Views map to the pair's channels. For the "last" row, pair 4 gives channels 9 and 10.
    QCOMPARE(rig.pairs->channelOf(1), 2 * pair + 1);
    QCOMPARE(rig.pairs->channelOf(2), 2 * pair + 2);
}

void TestPairSelector::uncheckingTheSelectedPairChangesNothing()
{
    Rig rig;
    rig.group(2)->setChecked(true);
    QVERIFY(waitFor([&] { return rig.host.writes.size() == 1; }));
    // Stops the REFRESH that checking pair 2 began and drops its write, so only writes caused by
    // the later toggles are counted.
    rig.engine->goIdle();
    rig.host.clear();
    // Unchecking leaves no group checked, yet the selection stays at 2.
    rig.group(2)->setChecked(false);
    for (int p = 0; p < 5; ++p)
        QVERIFY(!rig.group(p)->isChecked());
    QCOMPARE(rig.pairs->selected(), 2);
    // Re-checking the pair that is already selected is no change, so nothing is written and the
    // engine stays idle.
    rig.group(2)->setChecked(true);
    QCOMPARE(rig.pairs->selected(), 2);
    QVERIFY(!waitFor([&] { return !rig.host.writes.isEmpty(); }, kNothingSentMs));
    QVERIFY(rig.engine->isIdle());
}

void TestPairSelector::valuesReachTheSelectedPair_data()
{
    QTest::addColumn<int>("pair");
    QTest::addColumn<int>("firstChannel");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("big1");
    QTest::addColumn<QString>("big2");
    QTest::addColumn<double>("point1");  // NaN: a gap; -1: no point
    QTest::addColumn<double>("point2");
    // With firstChannel 1, atch fills channels 1 to 6. With firstChannel 7, atex fills channels 7
    // to 10.
    const QStringList atch{"12.1", "20.3", "8.0", "15.5", "300", "0.6"};
    const QStringList atex{"120", "----", "23.5", ""};
    const double gap = qQNaN();
    QTest::newRow("pair 0 from the first line") << 0 << 1 << atch << "12.1" << "20.3" << 12.1 << 20.3;
    QTest::newRow("pair 2 from the first line") << 2 << 1 << atch << "300" << "0.6" << 300.0 << 0.6;
    // Pair 3 needs channels 7 and 8, which lie past the six fields starting at channel 1, so no
    // point is added and the LCDs stay at 0.
    QTest::newRow("pair 3 not in the first line") << 3 << 1 << atch << "" << "" << -1.0 << -1.0;
    QTest::newRow("pair 3 with a gap") << 3 << 7 << atex << "120" << "----" << 120.0 << gap;
    QTest::newRow("pair 4, empty field") << 4 << 7 << atex << "23.5" << "" << 23.5 << gap;
    QTest::newRow("pair 0 not in the second line") << 0 << 7 << atex << "" << "" << -1.0 << -1.0;
}

void TestPairSelector::valuesReachTheSelectedPair()
{
    QFETCH(int, pair);
    QFETCH(int, firstChannel);
    QFETCH(QStringList, fields);
    QFETCH(QString, big1);
    QFETCH(QString, big2);
    QFETCH(double, point1);
    QFETCH(double, point2);
    Rig rig;
    rig.group(pair)->setChecked(true);
    // Returns the engine to idle after the REFRESH that the check started.
    rig.engine->goIdle();
    rig.pairs->showValues(firstChannel, fields, 5000);
    for (int i = 0; i < fields.size(); ++i) {
        const double n = rig.pairs->value(firstChannel + i);
        bool ok = false;
        const double expected = fields.at(i).toDouble(&ok);
        QCOMPARE(std::isnan(n), !ok);
        if (ok)
            QCOMPARE(n, expected);
    }
    // The big views show the texts as received (an LCD keeps no text; the
    // digits it shows are compared through its value for numbers).
    const QList<QPair<int, double>> points{{1, point1}, {2, point2}};
    for (const auto& p : points) {
        // -1 marks a view that must get no point at all, unlike NaN, which is a gap point.
        if (p.second == -1.0) {
            QCOMPARE(rig.points(p.first), 0);
            continue;
        }
        QCOMPARE(rig.points(p.first), 1);
        if (std::isnan(p.second))
            QVERIFY(std::isnan(rig.lastPoint(p.first)));
        else
            QCOMPARE(rig.lastPoint(p.first), p.second);
    }
    // A numeric text must appear as the LCD's value. Any other text leaves the LCD at 0.
    auto shown = [&](const char* name, const QString& text) {
        bool ok = false;
        const double v = text.toDouble(&ok);
        return ok ? qFuzzyCompare(rig.lcd(name)->value(), v) : rig.lcd(name)->value() == 0.0;
    };
    QVERIFY(shown("lcdNumber_ch1", big1));
    QVERIFY(shown("lcdNumber_ch2", big2));
}

void TestPairSelector::resetKeepsTheSelection()
{
    Rig rig;
    rig.group(3)->setChecked(true);
    rig.engine->goIdle();
    // showTitles puts the selected pair's names, here a3 and b3, on the big views.
    rig.pairs->showTitles();
    QCOMPARE(rig.form.findChild<QGroupBox*>("groupBox_ch1")->title(), QStringLiteral("a3"));
    QCOMPARE(rig.form.findChild<QGroupBox*>("groupBox_ch2")->title(), QStringLiteral("b3"));
    rig.pairs->showValues(7, {"1", "2", "3", "4"}, 10);
    // The second reset runs on an already reset selector and must leave the same state. The
    // selection survives, while titles, values and LCDs go back to their defaults.
    rig.pairs->reset();
    rig.pairs->reset();
    QCOMPARE(rig.pairs->selected(), 3);
    QVERIFY(rig.group(3)->isChecked());
    QCOMPARE(rig.form.findChild<QGroupBox*>("groupBox_ch1")->title(), QStringLiteral("Channel 1"));
    QCOMPARE(rig.form.findChild<QGroupBox*>("groupBox_ch2")->title(), QStringLiteral("Channel 2"));
    QVERIFY(std::isnan(rig.pairs->value(7)));
    QCOMPARE(rig.lcd("lcdNumber_preview_ch7")->intValue(), 0);
    QCOMPARE(rig.lcd("lcdNumber_ch1")->intValue(), 0);
}

QTEST_MAIN(TestPairSelector)
#include "tst_pairselector.moc"
