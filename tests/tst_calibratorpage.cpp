// The page base: measurement lines by table (fields to displays, minimum field
// count, several keys matched as whole names, charts that do not follow the
// displays one to one, points at the poll's time or at arrival), the groups
// that go off while a command runs, and channelValue's bounds.
#include "calibrators/common/calibratorpage.h"
#include "calibrators/common/pagedisplay.h"
#include "checked.h"
#include "widgets/chartview.h"
#include "fakehost.h"
#include "core/globals.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLCDNumber>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>

namespace {

// A small page: three LCDs, two charts; "ATCD" puts its two fields on
// displays 1 and 2, "ATCDX" (a longer name) its third field on display 3,
// "ATEC" lines come by themselves and are charted when they arrive.
class TestPage : public CalibratorPage
{
public:
    explicit TestPage(CalibratorHost* host)
        : CalibratorPage(QStringLiteral("TEST"), 10, QStringLiteral("S1"), nullptr, host)
    {
        auto* layout = new QVBoxLayout(this);
        auto add = [this, layout](QWidget* w, const char* name) {
            w->setObjectName(QLatin1String(name));
            layout->addWidget(w);
            return w;
        };
        add(new QWidget, "frame");
        auto* leds = new QHBoxLayout;
        leds->setObjectName(QStringLiteral("horizontalLayout_led"));
        layout->addLayout(leds);
        add(new QLabel, "label_model");
        add(new QLabel, "label_serial");
        add(new QPushButton, "pushButton_refresh");
        group = static_cast<QGroupBox*>(add(new QGroupBox, "groupBox_ch1"));
        for (const char* n : {"lcd1", "lcd2", "lcd3"})
            lcds << static_cast<QLCDNumber*>(add(new QLCDNumber, n));
        QVector<QWidget*> hosts{add(new QWidget, "chart1"), add(new QWidget, "chart2")};
        // Display 3 draws on chart 1; display 1 on none; display 2 on chart 2.
        setUpDisplay(lcds, hosts, {0, 2, 1});
        setGroups({group});
        Measurement d;
        d.key = QStringLiteral("ATCD");
        d.minFields = 2;
        d.displays = {1, 2};
        Measurement dx;
        dx.key = QStringLiteral("ATCDX");
        dx.displays = {0, 0, 3};
        Measurement ec;
        ec.key = QStringLiteral("ATEC");
        ec.displays = {3};
        ec.atArrival = true;
        ec.handle = [this](const QString& line, const QStringList&, double key) {
            events << line;
            eventKeys << key;
        };
        setMeasurements({d, dx, ec});
        m_engine->setSteps(REFRESH, {CommandEngine::valueStep(1, QStringLiteral("ATCA"), [](const CommandEngine::Answer&) {
            return CommandEngine::Outcome::Done;
        })});
    }
    QVector<QLCDNumber*> lcds;
    QGroupBox* group = nullptr;
    QStringList events;
    QList<double> eventKeys;
};

int points(ChartView* chart)
{
    return chart->graphCount() ? chart->graph(0)->dataCount() : 0;
}

} // namespace

class TestCalibratorPage : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        commandDelay = 1;
        channelCount = 2;
    }

    void measurementsByTable_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("shown");   // LCD texts 1..3
        QTest::addColumn<int>("chart1");
        QTest::addColumn<int>("chart2");
        QTest::newRow("two fields") << "ATCD25.31,48.20" << QStringList{"25.31", "48.20", ""} << 0 << 1;
        QTest::newRow("more fields") << "ATCD1,2,3" << QStringList{"1", "2", ""} << 0 << 1;
        QTest::newRow("too few fields: dropped") << "ATCD25.31" << QStringList{"", "", ""} << 0 << 0;
        QTest::newRow("gap") << "ATCD----,5" << QStringList{"----", "5", ""} << 0 << 1;
        QTest::newRow("longer name") << "ATCDX1,2,7.5" << QStringList{"", "", "7.5"} << 1 << 0;
        QTest::newRow("not at the start") << "xATCD1,2" << QStringList{"", "", ""} << 0 << 0;
        QTest::newRow("unknown") << "ATCDGFIL3" << QStringList{"", "", ""} << 0 << 0;
    }
    void measurementsByTable()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, shown);
        QFETCH(int, chart1);
        QFETCH(int, chart2);
        FakeHost host;
        TestPage page(&host);
        page.readData(line);
        // The LCDs show what the page keeps as numbers (NaN: no number).
        const double v1 = page.channelValue(1), v2 = page.channelValue(2);
        QCOMPARE(std::isnan(v1), shown.at(0).isEmpty() || shown.at(0) == "----");
        if (!std::isnan(v1))
            QCOMPARE(v1, shown.at(0).toDouble());
        QCOMPARE(std::isnan(v2), shown.at(1).isEmpty());
        QCOMPARE(page.lcds.at(2)->value(), shown.at(2).isEmpty() ? 0.0 : shown.at(2).toDouble());
        QCOMPARE(points(page.display()->chart(1)), chart1);
        QCOMPARE(points(page.display()->chart(2)), chart2);
    }

    // A line that lacks a field its table shows: the display goes empty and
    // its chart gets a gap, never the older line's value.
    void missingFieldIsAGap()
    {
        FakeHost host;
        TestPage page(&host);
        page.readData(QStringLiteral("ATCDX1,2,7.5"));
        QCOMPARE(page.lcds.at(2)->value(), 7.5);
        page.readData(QStringLiteral("ATCDX1,2"));
        QCOMPARE(page.lcds.at(2)->value(), 0.0);
        // Both lines answer the same poll: the second replaces the point.
        QCOMPARE(points(page.display()->chart(1)), 1);
        QVERIFY(std::isnan((page.display()->chart(1)->graph(0)->data()->constEnd() - 1)->value));
    }

    // Event lines come by themselves: charted at their arrival, not at the
    // time of the last poll write.
    void arrivalTimeForLinesOfTheirOwn()
    {
        FakeHost host;
        TestPage page(&host);
        page.readData(QStringLiteral("ATEC12.5"));
        QCOMPARE(page.events, QStringList{"ATEC12.5"});
        QVERIFY(std::fabs(page.eventKeys.value(0) - double(QDateTime::currentSecsSinceEpoch())) <= 1);
        QCOMPARE(points(page.display()->chart(1)), 1);
    }

    void channelValueBounds()
    {
        FakeHost host;
        TestPage page(&host);
        page.readData(QStringLiteral("ATCD1.5,2.5"));
        QCOMPARE(page.channelValue(0), -99999.999);
        QCOMPARE(page.channelValue(3), -99999.999);
        QCOMPARE(page.channelValue(2), 2.5);
    }

    // The groups go off with the first command and on at its end; REFRESH
    // starts the read.
    void groupsFollowTheEngine()
    {
        FakeHost host;
        TestPage page(&host);
        QVERIFY(page.group->isEnabled());
        page.findChild<QPushButton*>(QStringLiteral("pushButton_refresh"))->click();
        QVERIFY(!page.group->isEnabled());
        QTRY_COMPARE(host.writes, QStringList{"ATCA"});
        page.readData(QStringLiteral("ATCA1"));
        QTRY_VERIFY(page.engine()->isIdle());
        QVERIFY(page.group->isEnabled());
        // A measurement during a read is not the awaited answer.
        page.findChild<QPushButton*>(QStringLiteral("pushButton_refresh"))->click();
        QTRY_COMPARE(host.writes.size(), 2);
        page.readData(QStringLiteral("ATCD1,2"));
        QCOMPARE(page.engine()->mode(), int(REFRESH));
        QVERIFY(std::isnan(page.channelValue(1)));
    }
};

QTEST_MAIN(TestCalibratorPage)
#include "tst_calibratorpage.moc"
