// The reading pages of the range wizard (thermocouple page, ZQ11 family,
// ZQ40) and of the zero/span wizard (current-input page, ZQ20A) end to end,
// on the real main window and the simulated units: a point counts only once
// its reading was taken, and a range wizard whose switch to Celsius is
// refused goes without writing anything.
#include "calib/calibrateapply.h"
#include "calib/calibwizard.h"
#include "core/globals.h"
#include "sim_cs.h"
#include "sim_ts.h"
#include "sim_zq20.h"
#include "sim_zqtc.h"
#include "simmeter.h"
#include "waitfor.h"
#include "windowrig.h"

#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

const QString kNotTaken = QStringLiteral("A calibration point has no reading: press READ on every point first.");

// A page with a wizard per channel, built for its simulated unit.
struct WizardRig : WindowRig {
    SimCsUnit* cs = nullptr;
    SimZq20Unit* zq20 = nullptr;

    // page: "TS" (thermocouple), "CS" (current input), "ZQ20" (ZQ20A) or a
    // ZQ temperature model ("ZQ11", "ZQ13", "ZQ40").
    explicit WizardRig(const QString& page)
    {
        hideVersionRequest = true;
        if (page == QLatin1String("TS")) {
            SimTs::load(device, 38);
            pollCommands = {QStringLiteral("ATCQ")};
        } else if (page == QLatin1String("CS")) {
            cs = new SimCsUnit(&device, 47);
            pollCommands = {QStringLiteral("ATCQ")};
        } else if (page == QLatin1String("ZQ20")) {
            zq20 = new SimZq20Unit(&device, 21, 16);
            pollCommands = {QStringLiteral("ATCD")};
        } else {
            SimZqTc::load(device, page.mid(2).toInt(), 25);
            pollCommands = {QStringLiteral("ATCD")};
        }
        open(Open::FromList);
    }

    // The range wizard (range page, then the low and high points) or the
    // zero/span wizard (the zero and span points).
    bool rangeWizard() const { return !cs && !zq20; }
    int firstPoint() const { return rangeWizard() ? 2 : 1; }
    int lastPoint() const { return firstPoint() + 1; }

    // The unit puts out text for channel 1 (its poll answers so from now on,
    // and one answer comes at once); true once the page shows it.
    bool showReading(const QString& text)
    {
        // The unit holds still at the reading, so every poll brings it.
        SimMeter* meter = SimMeter::of(device);
        meter->setWobblePinned(true);
        meter->setReading(1, text);
        device.sendLine(meter->pollAnswer());
        const double value = text.toDouble();
        return waitFor([this, value] { return openedPage() && openedPage()->channelValue(1) == value; }, 3000);
    }

    // Opens the wizard of channel 1 (Yes to the question).
    CalibWizard* openWizard()
    {
        w<QPushButton>(QStringLiteral("pushButton_wizard_ch1"))->click();
        return openedPage()->wizard();
    }

    CalibrateApply* point(CalibWizard* wizard, int id) const { return qobject_cast<CalibrateApply*>(wizard->page(id)); }
};

void pressRead(CalibrateApply* point)
{
    point->findChild<QPushButton*>(QStringLiteral("pushButton_read"))->click();
}

} // namespace

class TestWizardReadings : public QObject
{
    Q_OBJECT
private slots:
    void pointCountsOnlyOnceTaken_data();
    void pointCountsOnlyOnceTaken();
    void refusedCelsiusClosesRangeWizard_data();
    void refusedCelsiusClosesRangeWizard();
};

// The wizard's reading pages start with the value the channel showed when it
// opened; that value is stale by the time of the points (the range chain
// reset the corrections, the preparation switched the channel to raw input
// units). Apply with a point whose reading was never taken is refused with
// the box, and nothing is written; a number the technician typed counts,
// even the one the box showed.
void TestWizardReadings::pointCountsOnlyOnceTaken_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("start");   // channel 1 as the wizard opens
    QTest::addColumn<QString>("reading"); // channel 1 when the last point is read
    QTest::addColumn<QString>("how");     // how the points are taken

    const QList<QStringList> pages{{"TS", "25.10", "401.20"},
                                   {"CS", "12.00", "19.95"},
                                   {"ZQ11", "25.31", "401.20"},
                                   {"ZQ40", "25.31", "401.20"},
                                   {"ZQ20", "12.00", "19.95"}};
    for (const QStringList& p : pages) {
        for (const char* how : {"last point read", "none read", "first point typed as shown"}) {
            QTest::addRow("%s: %s", qPrintable(p.at(0)), how) << p.at(0) << p.at(1) << p.at(2) << QString(how);
        }
    }
}

void TestWizardReadings::pointCountsOnlyOnceTaken()
{
    QFETCH(QString, page);
    QFETCH(QString, start);
    QFETCH(QString, reading);
    QFETCH(QString, how);
    WizardRig r(page);
    QVERIFY(r.waitIdle());
    QVERIFY(r.showReading(start));
    CalibWizard* wizard = r.openWizard();
    QVERIFY(wizard);
    QVERIFY(waitFor([&] { return wizard->currentId() == 1; }));
    // The range chain (leaving the range page) or the preparation (on opening).
    if (r.rangeWizard())
        wizard->next();
    QVERIFY(r.waitIdle());
    QCOMPARE(wizard->currentId(), r.firstPoint());
    CalibrateApply* first = r.point(wizard, r.firstPoint());
    CalibrateApply* last = r.point(wizard, r.lastPoint());
    // The start value is on screen, but it is no reading.
    QCOMPARE(first->currentValue(), start.toDouble());
    QVERIFY(!first->hasReading());

    const bool typed = how == QLatin1String("first point typed as shown");
    if (typed) {
        auto* box = first->findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_current"));
        box->selectAll();
        QTest::keyClicks(box, start);
        QVERIFY(first->hasReading());
    }
    wizard->next();
    QCOMPARE(wizard->currentId(), r.lastPoint());
    if (how != QLatin1String("none read")) {
        QVERIFY(r.showReading(reading));
        pressRead(last);
        QCOMPARE(last->currentValue(), reading.toDouble());
    }

    r.clearBoxes();
    const int before = r.mark();
    last->findChild<QPushButton*>(QStringLiteral("pushButton_apply"))->click();
    if (typed) {
        QVERIFY(waitFor([&] { return r.commandsSince(before).size() == 2; }));
        QVERIFY(r.waitIdle());
        QCOMPARE(r.commandsSince(before), (QStringList{"ATCCH1CLO " + start, "ATCCH1CHI " + reading}));
        QCOMPARE(r.boxes, QStringList());
        return;
    }
    // Refused at once: nothing is queued, nothing written, the wizard stays.
    QCOMPARE(r.boxes, QStringList{kNotTaken});
    QCOMPARE(r.titles, QStringList{"ERROR"});
    QVERIFY(r.openedPage()->engine()->isIdle());
    QVERIFY(!r.openedPage()->engine()->isQueued());
    QVERIFY(r.waitSettled(3, 20, 3000, true));
    QCOMPARE(r.commandsSince(before), QStringList());
    QCOMPARE(r.openedPage()->wizard(), wizard);
}

// A range wizard opened while the device shows Fahrenheit writes "ATCC"
// first. When the device refuses it, the wizard is gone before the unit's
// box opens, that box is the only one, and nothing else is written.
void TestWizardReadings::refusedCelsiusClosesRangeWizard_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("answer");
    QTest::newRow("TS FAIL") << "TS" << "ATCC FAIL";
    QTest::newRow("ZQ11 FAIL") << "ZQ11" << "ATCC FAIL";
    QTest::newRow("ZQ13 ERR") << "ZQ13" << "ATCC ERR";
    QTest::newRow("ZQ40 FAIL") << "ZQ40" << "ATCC FAIL";
}

void TestWizardReadings::refusedCelsiusClosesRangeWizard()
{
    QFETCH(QString, page);
    QFETCH(QString, answer);
    WizardRig r(page);
    QVERIFY(r.waitIdle());
    r.w<QRadioButton>(QStringLiteral("radioButton_fahrenheit"))->click();
    QVERIFY(waitFor([&] { return r.device.setting("UNIT") == QLatin1String("F"); }));
    QVERIFY(r.waitIdle());

    r.device.injectFault(QStringLiteral("ATCC"), SimDevice::Fault::Replace, 0, answer);
    r.clearBoxes();
    QList<bool> wizardAtBox;
    r.onBox = [&](QMessageBox*) { wizardAtBox << (r.openedPage() && r.openedPage()->wizard()); };
    const int before = r.mark();
    QPointer<CalibWizard> wizard = r.openWizard();
    QVERIFY(wizard);
    QVERIFY(r.boxesAfter(2).size() == 2);
    QVERIFY(r.waitSettled(5, 20, 3000, true));
    r.onBox = nullptr;

    // The question, then the unit's box alone, with the wizard already gone.
    QCOMPARE(r.boxes.size(), 2);
    QCOMPARE(r.boxes.first(), QStringLiteral("Do you want to calibrate the \"Channel 1\" ?"));
    QCOMPARE(r.titles.at(1), QStringLiteral("ERROR"));
    QVERIFY2(r.boxes.at(1).startsWith(QLatin1String("error! apply the device's temperature mode")),
             qPrintable(r.boxes.at(1)));
    QCOMPARE(wizardAtBox, (QList<bool>{false, false}));
    QCOMPARE(r.commandsSince(before), QStringList{"ATCC"});
    QVERIFY(!r.openedPage()->wizard());
    QVERIFY(!wizard || !wizard->isVisible());
}

QTEST_MAIN(TestWizardReadings)
#include "tst_wizardreadings.moc"
