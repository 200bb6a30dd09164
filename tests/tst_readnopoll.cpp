// READ on a page that does not poll. With an event mode set the analogue-input
// units (ZQ20A/B/C) report only by themselves, so the page writes no poll:
// after the zero/span wizard's preparation nothing brings a value measured
// after it. READ then asks the device for one measurement (the command the
// poll would write), once, and the reading box takes its answer as it comes.
// A page that polls is left as it was: READ asks nothing and says to wait for
// the next poll.
//
// End to end on the real main window and the simulated units, at the
// program's own timings (command delay 100 ms, poll every second).
#include "app/mainwindow.h"
#include "calib/calibrateapply.h"
#include "calib/calibwizard.h"
#include "calibrators/common/commandengine.h"
#include "core/globals.h"
#include "scopedwaits.h"
#include "sim_zq20.h"
#include "titlebar.h"
#include "waitfor.h"
#include "windowrig.h"

#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>

namespace {

const QString kAskedNote = QStringLiteral(
    "No new value from the device yet: a measurement was asked for; its value is taken as it comes.");
const QString kWaitNote = QStringLiteral("No new value from the device yet: wait for its next value, then press READ again.");

// The program's own timings.
const int kRealDelayMs = 100;
const int kRealPollMs = 1000;
// How long the answer to the measurement stays on its way: long enough for
// READ to be pressed again before it comes.
const int kAnswerLateMs = 300;

// An analogue-input unit on the real main window; every poll answer's field
// of one channel is recorded as the unit made it.
struct NoPollRig : WindowRig {
    SimZq20Unit* unit = nullptr;
    QStringList answers;

    NoPollRig(int model, int channel)
    {
        hideVersionRequest = true;
        pollCommands = {QStringLiteral("ATCD")};
        unit = new SimZq20Unit(&device, model, 16);
        QObject::connect(&device, &SimDevice::answered, [this, channel](const QString& command, const QStringList& lines) {
            if (command != QLatin1String("ATCD") || lines.isEmpty())
                return;
            answers << lines.first().mid(4).trimmed().section(QLatin1Char(','), channel - 1, channel - 1);
        });
        open(Open::FromList);
    }

    // The device's commands from index from on, polls included.
    QStringList received(int from) const { return device.commands().mid(from); }
};

CalibrateApply* pointPage(CalibWizard* wizard, int id)
{
    return qobject_cast<CalibrateApply*>(wizard->page(id));
}

QPushButton* readButton(CalibrateApply* point)
{
    return point->findChild<QPushButton*>(QStringLiteral("pushButton_read"));
}

// Ends the page's wizard as its title bar does, once the page has settled,
// and waits for what that writes: the page is left as the technician leaves
// it.
bool closeWizard(NoPollRig& r)
{
    if (!r.waitSettled(3, 20, 5000, true))
        return false;
    if (CalibWizard* wizard = r.openedPage()->wizard())
        closeByTitleBar(wizard);
    return r.waitSettled(3, 20, 5000, true) && !r.openedPage()->wizard();
}

} // namespace

class TestReadNoPoll : public QObject
{
    Q_OBJECT
private slots:
    void readAsksForOneMeasurement_data();
    void readAsksForOneMeasurement();
    void noRequestInsideAnotherCommand_data();
    void noRequestInsideAnotherCommand();
};

void TestReadNoPoll::readAsksForOneMeasurement_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("channel");      // the channel calibrated
    QTest::addColumn<int>("eventChannel"); // the channel given an event mode; 0: none, the page polls
    QTest::addColumn<QString>("typed");    // typed while the measurement is on its way (else READ again)

    // The three units poll alike ("ATCD"); they differ in channels and unit.
    QTest::newRow("ZQ20A, event mode on the channel") << 21 << 1 << 1 << QString();
    QTest::newRow("ZQ20A, event mode on the other channel") << 21 << 1 << 2 << QString();
    QTest::newRow("ZQ20B, event mode") << 22 << 1 << 1 << QString();
    QTest::newRow("ZQ20C channel 2, event mode") << 23 << 2 << 2 << QString();
    QTest::newRow("ZQ20A, event mode, a number typed meanwhile") << 21 << 1 << 1 << QStringLiteral("7.25");
    QTest::newRow("ZQ20A polling") << 21 << 1 << 0 << QString();
}

void TestReadNoPoll::readAsksForOneMeasurement()
{
    QFETCH(int, model);
    QFETCH(int, channel);
    QFETCH(int, eventChannel);
    QFETCH(QString, typed);
    const bool polling = eventChannel == 0;

    NoPollRig r(model, channel);
    QVERIFY(r.waitIdle());
    ScopedWait delay(commandDelay, kRealDelayMs);
    ScopedWait poll(pollInterval, kRealPollMs);
    if (!polling) {
        r.w<QRadioButton>(QStringLiteral("radioButton_event_edge_out_ch%1").arg(eventChannel))->click();
        QVERIFY(r.waitSettled(3, 20, 5000, true));
        QCOMPARE(r.device.setting(QStringLiteral("ATC%1EMO").arg(eventChannel)), QStringLiteral("2"));
        QVERIFY(!r.window->isPollTimerActive());
    }

    // The preparation switches the channel to raw input units: every value
    // shown before it is stale.
    const int opened = r.mark();
    r.w<QPushButton>(QStringLiteral("pushButton_wizard_ch%1").arg(channel))->click();
    QPointer<CalibWizard> wizard = r.openedPage()->wizard();
    QVERIFY(wizard);
    if (polling)
        QVERIFY(r.waitIdle());
    else
        QVERIFY(r.waitSettled(3, 20, 5000, true));
    const QString ch = QString::number(channel);
    QCOMPARE(r.commandsSince(opened).value(5), "ATCOFF" + ch + " 0.00");
    QCOMPARE(r.window->isPollTimerActive(), polling);
    CalibrateApply* zero = pointPage(wizard, 1);
    QCOMPARE(wizard->currentId(), 1);
    QVERIFY(std::isnan(r.openedPage()->channelValue(channel)));

    const int before = r.mark();
    const qsizetype answered = r.answers.size();
    if (polling) {
        // Nothing is asked: the next poll brings the value.
        readButton(zero)->click();
        QCOMPARE(zero->readingNote(), kWaitNote);
        QVERIFY(!zero->hasReading());
        QVERIFY(r.openedPage()->engine()->isIdle());
        pumpFor(3 * kRealDelayMs);
        QCOMPARE(r.received(before), QStringList());
        QVERIFY(waitFor([&] { return !std::isnan(r.openedPage()->channelValue(channel)); }, 3 * kRealPollMs));
        readButton(zero)->click();
        QVERIFY(zero->hasReading());
        QCOMPARE(zero->readingNote(), QString());
        QVERIFY(r.answers.mid(answered).contains(QString::number(zero->currentValue(), 'f', 2)));
        QVERIFY(closeWizard(r));
        return;
    }

    // READ asks for one measurement; its answer is late, and READ pressed
    // again meanwhile asks nothing more.
    r.device.injectFault(QStringLiteral("ATCD"), SimDevice::Fault::Delay, kAnswerLateMs);
    readButton(zero)->click();
    QCOMPARE(zero->readingNote(), kAskedNote);
    QVERIFY(!zero->hasReading());
    QVERIFY(r.waitCommand(QStringLiteral("ATCD"), before, 3000));
    QVERIFY(waitFor([&] { return readButton(zero)->isEnabled() && r.openedPage()->engine()->isIdle(); }, 3000));
    QVERIFY(!zero->hasReading());
    if (typed.isEmpty()) {
        readButton(zero)->click();
        QCOMPARE(zero->readingNote(), kAskedNote);
        QVERIFY(!zero->hasReading());
    } else {
        // The number typed is the reading: the answer still to come leaves it.
        auto* box = zero->findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_current"));
        box->selectAll();
        QTest::keyClicks(box, typed);
        QVERIFY(zero->hasReading());
        QCOMPARE(zero->readingNote(), QString());
        QVERIFY(waitFor([&] { return !std::isnan(r.openedPage()->channelValue(channel)); }, 3000));
        QCOMPARE(r.answers.mid(answered).size(), 1);
        QCOMPARE(zero->currentValue(), typed.toDouble());
        QVERIFY(zero->hasReading());
        QCOMPARE(zero->readingNote(), QString());
    }

    // The answer comes: the box takes it as READ would have then.
    QVERIFY(waitFor([&] { return !std::isnan(r.openedPage()->channelValue(channel)); }, 3000));
    QVERIFY(zero->hasReading());
    QCOMPARE(r.answers.mid(answered).size(), 1);
    if (typed.isEmpty()) {
        QCOMPARE(QString::number(zero->currentValue(), 'f', 2), r.answers.at(answered));
        QCOMPARE(r.openedPage()->channelValue(channel), zero->currentValue());
    }
    QCOMPARE(zero->readingNote(), QString());
    // One command, written as the poll writes it; polling stays off.
    QVERIFY(r.waitSettled(3, 3 * kRealDelayMs, 3000, true));
    QCOMPARE(r.received(before), QStringList{QStringLiteral("ATCD")});
    QVERIFY(!r.window->isPollTimerActive());
    QCOMPARE(wizard->currentId(), 1);
    QVERIFY(closeWizard(r));
}

// The request never goes out inside another command's sequence: while the
// preparation's command waits for its delay, or for its answer, it is refused
// and the status bar says so; nothing but the preparation reaches the device.
void TestReadNoPoll::noRequestInsideAnotherCommand_data()
{
    QTest::addColumn<bool>("inFlight");
    QTest::newRow("a command waits for its delay") << false;
    QTest::newRow("a command waits for its answer") << true;
}

void TestReadNoPoll::noRequestInsideAnotherCommand()
{
    QFETCH(bool, inFlight);
    NoPollRig r(21, 1);
    QVERIFY(r.waitIdle());
    ScopedWait delay(commandDelay, kRealDelayMs);
    r.w<QRadioButton>(QStringLiteral("radioButton_event_edge_out_ch1"))->click();
    QVERIFY(r.waitSettled(3, 20, 5000, true));
    QVERIFY(!r.window->isPollTimerActive());

    const int opened = r.mark();
    if (inFlight)
        r.device.injectFault(QStringLiteral("ATCCH1LO"), SimDevice::Fault::Delay, kAnswerLateMs);
    r.w<QPushButton>(QStringLiteral("pushButton_wizard_ch1"))->click();
    QVERIFY(r.openedPage()->wizard());
    CommandEngine* engine = r.openedPage()->engine();
    if (inFlight) {
        QVERIFY(r.waitCommand(QStringLiteral("ATCCH1LO 4.00"), opened));
        QCOMPARE(engine->mode(), int(APPLY));
        QVERIFY(!engine->isQueued());
    } else {
        QVERIFY(engine->isQueued());
    }
    r.statusHistory.clear();
    QObject receiver;
    int taken = 0;
    const auto request = r.openedPage()->requestMeasurement(1, &receiver, [&taken](double) { ++taken; });
    QCOMPARE(request, AbstractZedizozeri::MeasurementRequest::Refused);
    QCOMPARE(r.statusHistory, QStringList{CommandEngine::busyText()});

    QVERIFY(r.waitSettled(3, 3 * kRealDelayMs, 5000, true));
    QCOMPARE(r.received(opened), (QStringList{"ATCCH1LO 4.00", "ATCCH1HI 20.00", "ATCCH1M 1.00", "ATCCH1CLO 4.00",
                                              "ATCCH1CHI 20.00", "ATCOFF1 0.00"}));
    QCOMPARE(taken, 0);
    QVERIFY(closeWizard(r));
}

QTEST_MAIN(TestReadNoPoll)
#include "tst_readnopoll.moc"
