// A wizard's READ takes only a value the device measured after the wizard's
// last change: the switch to Celsius, the range chain (neutral correction
// points, offset 0) or the zero/span preparation (raw input units). The
// simulated units measure as real ones do: their poll answers carry the unit,
// the offset and the points they hold, and move a little from poll to poll,
// so a number polled before the change is never one polled after it.
//
// Each row presses READ on one point right after the wizard's last answer,
// before the next poll has come, then reads the other point after a fresh
// poll and presses Apply. The points the device then gets are values it
// answered after the change, or nothing is written; then both points are
// read after fresh polls and the calibration goes through.
#include "calib/calibrateapply.h"
#include "calib/calibwizard.h"
#include "core/globals.h"
#include "scopedwaits.h"
#include "sim_cs.h"
#include "sim_ts.h"
#include "sim_zq20.h"
#include "sim_zqtc.h"
#include "waitfor.h"
#include "windowrig.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

const QString kPointNotRead = QStringLiteral("A calibration point has no reading: press READ on every point first.");

// The command delay and the poll interval of the rows: the poll interval a
// few times the delay, as at the program's own timings (100 ms and 1 s), so
// a READ right after a chain comes well before the next poll.
const int kFreshDelayMs = 10;
const int kFreshPollMs = 50;

struct FreshRig : WindowRig {
    std::unique_ptr<SimCsUnit> csUnit;
    std::unique_ptr<SimZq20Unit> zq20Unit;
    QString pageName;
    QString pollKey;
    // Channel 1 of every poll answer, in the order the device sent them.
    QStringList answers;

    explicit FreshRig(const QString& name, const QString& offset)
        : pageName(name)
    {
        hideVersionRequest = true;
        if (name == QLatin1String("TS")) {
            SimTs::load(device, 38);
            pollKey = QStringLiteral("ATCQ");
        } else if (name == QLatin1String("CS")) {
            csUnit = std::make_unique<SimCsUnit>(&device, 47);
            pollKey = QStringLiteral("ATCQ");
        } else if (name.startsWith(QLatin1String("ZQ20"))) {
            const int model = 21 + int(name.back().unicode() - 'A');
            zq20Unit = std::make_unique<SimZq20Unit>(&device, model, 16);
            pollKey = QStringLiteral("ATCD");
        } else {
            SimZqTc::load(device, name.mid(2).toInt(), 30);
            pollKey = QStringLiteral("ATCD");
        }
        pollCommands = {pollKey};
        device.setSetting(QStringLiteral("ATCOFF1"), offset);
        QObject::connect(&device, &SimDevice::answered, [this](const QString& command, const QStringList& lines) {
            if (command != pollKey || lines.isEmpty())
                return;
            answers << lines.first().mid(pollKey.size()).trimmed().section(QLatin1Char(','), 0, 0);
        });
        open(Open::FromList);
    }
    ~FreshRig() override
    {
        // The units live on the device: they go before it.
        csUnit.reset();
        zq20Unit.reset();
    }

    bool hasUnit() const { return !csUnit && !zq20Unit; }
    bool rangeWizard() const { return hasUnit(); }
    int firstPoint() const { return rangeWizard() ? 2 : 1; }

    // What channel 1's sensor sits in: degrees Celsius, or the raw input
    // (mA, mV) of the analogue units.
    void setInput(double value)
    {
        if (csUnit)
            csUnit->setInput(1, value);
        else if (zq20Unit)
            zq20Unit->setInput(1, value);
        else if (pageName == QLatin1String("TS"))
            SimTs::setInput(device, 1, value);
        else
            SimZqTc::setInput(device, 1, value);
    }

    // Waits for a poll answered from now on, and for the page to show it.
    bool waitFreshPoll()
    {
        const qsizetype from = answers.size();
        // The device makes its answer before the page has it: the page has
        // it once it takes that very number (two answers in a row differ).
        return waitFor([this, from] {
            const double shown = openedPage()->channelValue(1);
            return answers.size() > from && !std::isnan(shown)
                && QString::number(shown, 'f', 2) == answers.last();
        }, 5000);
    }

    // The values channel 1 was answered with from index from on.
    QStringList answersSince(qsizetype from) const { return answers.mid(from); }
};

CalibrateApply* pointPage(CalibWizard* wizard, int id)
{
    return qobject_cast<CalibrateApply*>(wizard->page(id));
}

void pressRead(CalibrateApply* point)
{
    point->findChild<QPushButton*>(QStringLiteral("pushButton_read"))->click();
}

void pressApply(CalibrateApply* point)
{
    point->findChild<QPushButton*>(QStringLiteral("pushButton_apply"))->click();
}

// The value a point command carries ("ATCCH1CLO 232.37" gives "232.37").
QString pointValue(const QStringList& commands, const QString& name)
{
    for (const QString& c : commands) {
        if (c.startsWith(name + QLatin1Char(' ')))
            return c.mid(name.size() + 1);
    }
    return QString();
}

} // namespace

class TestFreshReading : public QObject
{
    Q_OBJECT
private slots:
    void readTakesOnlyValuesAfterTheChange_data();
    void readTakesOnlyValuesAfterTheChange();
};

void TestFreshReading::readTakesOnlyValuesAfterTheChange_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("offset"); // channel 1's offset on the device
    QTest::addColumn<bool>("fahrenheit"); // the technician left the device in Fahrenheit
    QTest::addColumn<bool>("back");       // the early READ comes after Back ran the chain again
    QTest::addColumn<double>("low");      // the inputs at the two points
    QTest::addColumn<double>("high");

    // Every page with a reading wizard, with an offset on the device; the
    // switch to Celsius and Back (the chain run again) once per page class
    // (the ZQ11 family shares one, ZQ20A/B/C another).
    struct Page {
        const char* name;
        const char* offset;
        double low;
        double high;
        bool fahrenheit;
        bool back;
    };
    const Page pages[] = {
        {"ZQ11", "2.10", 232.0, 401.0, true, true}, {"ZQ12", "1.75", 232.0, 401.0, false, false},
        {"ZQ13", "-3.40", 25.0, 99.0, false, false}, {"ZQ30", "2.10", 25.0, 99.0, true, false},
        {"ZQ40", "0.80", 25.0, 99.0, true, true},    {"TS", "0.60", 26.0, 99.0, true, true},
        {"ZQ20A", "5.10", 4.2, 19.8, false, true},   {"ZQ20B", "3.30", 4.2, 19.8, false, false},
        {"ZQ20C", "5.10", 12.0, 980.0, false, true}, {"CS", "0.60", 4.2, 19.8, false, true},
    };
    for (const Page& p : pages) {
        QTest::addRow("%s offset", p.name) << QString(p.name) << QString(p.offset) << false << false << p.low << p.high;
        if (p.fahrenheit) {
            QTest::addRow("%s after Fahrenheit", p.name)
                << QString(p.name) << QString(p.offset) << true << false << p.low << p.high;
        }
        if (p.back) {
            QTest::addRow("%s offset, after Back", p.name)
                << QString(p.name) << QString(p.offset) << false << true << p.low << p.high;
        }
    }
}

void TestFreshReading::readTakesOnlyValuesAfterTheChange()
{
    QFETCH(QString, page);
    QFETCH(QString, offset);
    QFETCH(bool, fahrenheit);
    QFETCH(bool, back);
    QFETCH(double, low);
    QFETCH(double, high);

    ScopedWait poll(pollInterval, kFreshPollMs);
    FreshRig r(page, offset);
    QVERIFY(r.waitIdle());
    r.setInput(low);
    ScopedWait delay(commandDelay, kFreshDelayMs);
    if (fahrenheit) {
        r.w<QRadioButton>(QStringLiteral("radioButton_fahrenheit"))->click();
        QVERIFY(waitFor([&] { return r.device.setting(QStringLiteral("UNIT")) == QLatin1String("F"); }));
        QVERIFY(r.waitIdle());
    }
    // The page shows what the device measures now.
    QVERIFY(r.waitFreshPoll());

    r.w<QPushButton>(QStringLiteral("pushButton_wizard_ch1"))->click();
    QPointer<CalibWizard> wizard = r.openedPage()->wizard();
    QVERIFY(wizard);
    const int first = r.firstPoint();
    const int last = first + 1;
    // The range chain runs on leaving the range page, the preparation as the
    // zero page opens.
    if (r.rangeWizard()) {
        QVERIFY(waitFor([&] { return r.openedPage()->engine()->isIdle(); }));
        wizard->next();
    }
    QVERIFY(r.waitIdle());
    QCOMPARE(wizard->currentId(), first);
    if (back) {
        // Both points read as they should be, then back to the first one,
        // which runs the chain again.
        QVERIFY(r.waitFreshPoll());
        pressRead(pointPage(wizard, first));
        QVERIFY(pointPage(wizard, first)->hasReading());
        wizard->next();
        wizard->back();
        QCOMPARE(wizard->currentId(), first);
        QVERIFY(r.waitIdle());
    }

    // Right after the wizard's last answer: the next poll is not due yet.
    const qsizetype changed = r.answers.size();
    CalibrateApply* firstPage = pointPage(wizard, first);
    CalibrateApply* lastPage = pointPage(wizard, last);
    pressRead(firstPage);
    QCOMPARE(r.answers.size(), changed);
    QVERIFY2(!firstPage->hasReading(), qPrintable(QString::number(firstPage->currentValue(), 'f', 2)));
    QCOMPARE(firstPage->readingNote(), CalibrateApply::waitingText());

    wizard->next();
    r.setInput(high);
    QVERIFY(r.waitFreshPoll());
    pressRead(lastPage);
    QVERIFY(lastPage->hasReading());
    r.clearBoxes();
    int before = r.mark();
    pressApply(lastPage);
    QVERIFY(r.waitSettled(3, 20, 3000, true));
    const QStringList early = r.commandsSince(before);
    const QString earlyLow = pointValue(early, QStringLiteral("ATCCH1CLO"));
    QVERIFY2(early.isEmpty() || r.answersSince(changed).contains(earlyLow),
             qPrintable(early.join(QLatin1String(" | ")) + QLatin1String(" answered since the change: ")
                        + r.answersSince(changed).join(QLatin1Char(' '))));
    QCOMPARE(r.boxes, QStringList{kPointNotRead});

    // Both points read after fresh polls: the calibration goes through with
    // values the device answered after the change.
    wizard->back();
    QVERIFY(r.waitIdle());
    r.setInput(low);
    QVERIFY(r.waitFreshPoll());
    pressRead(firstPage);
    QVERIFY(firstPage->hasReading());
    QCOMPARE(firstPage->readingNote(), QString());
    wizard->next();
    r.setInput(high);
    QVERIFY(r.waitFreshPoll());
    pressRead(lastPage);
    r.clearBoxes();
    before = r.mark();
    pressApply(lastPage);
    QVERIFY2(waitFor([&] { return r.commandsSince(before).size() >= 2; }),
             qPrintable(r.boxes.join(QLatin1String(" | ")) + QLatin1String(" / ") + r.commandsSince(before).join(QLatin1Char(' '))));
    QVERIFY(r.waitIdle());
    const QStringList written = r.commandsSince(before);
    const QStringList fresh = r.answersSince(changed);
    QVERIFY2(fresh.contains(pointValue(written, QStringLiteral("ATCCH1CLO"))), qPrintable(written.join(QLatin1String(" | "))));
    QVERIFY2(fresh.contains(pointValue(written, QStringLiteral("ATCCH1CHI"))), qPrintable(written.join(QLatin1String(" | "))));
    if (fahrenheit)
        QCOMPARE(r.device.setting(QStringLiteral("UNIT")), QStringLiteral("C"));
}

QTEST_MAIN(TestFreshReading)
#include "tst_freshreading.moc"
