// READ on a page that does not poll. With an event mode set the analogue-input
// units (ZQ20A/B/C) report only by themselves, so the page writes no poll, and
// the technician changes the input between points. Every READ then asks the
// device for a measurement (the command the poll would write) and the reading
// box takes the value measured after that press as it comes; the request
// belongs to the wizard page where READ was pressed and ends with its answer,
// its answer time or that page. A page that polls is left as it was: READ asks
// nothing and says to wait for the next poll.
//
// End to end on the real main window and the simulated units, at the
// program's own timings (command delay 100 ms, poll every second).
#include "app/mainwindow.h"
#include "calib/calibrateapply.h"
#include "calib/calibwizard.h"
#include "calibrators/common/calibratorpage.h"
#include "calibrators/common/commandengine.h"
#include "core/globals.h"
#include "scopedwaits.h"
#include "sim_zq20.h"
#include "titlebar.h"
#include "waitfor.h"
#include "windowrig.h"

#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>

namespace {

const QString kAskedNote = QStringLiteral(
    "No new value from the device yet: a measurement was asked for; its value is taken as it comes.");
const QString kWaitNote = QStringLiteral("No new value from the device yet: wait for its next value, then press READ again.");
const QString kNoValueNote =
    QStringLiteral("No value for this channel came from the device in time: check the input, then press READ again.");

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
    // When the device received each "ATCD" (ms of clock).
    QElapsedTimer clock;
    QList<qint64> askedAt;

    NoPollRig(int model, int channel)
    {
        hideVersionRequest = true;
        pollCommands = {QStringLiteral("ATCD")};
        unit = new SimZq20Unit(&device, model, 16);
        clock.start();
        QObject::connect(&device, &SimDevice::commandReceived, [this](const QString& command) {
            if (command == QLatin1String("ATCD"))
                askedAt << clock.elapsed();
        });
        QObject::connect(&device, &SimDevice::answered, [this, channel](const QString& command, const QStringList& lines) {
            if (command != QLatin1String("ATCD") || lines.isEmpty())
                return;
            answers << lines.first().mid(4).trimmed().section(QLatin1Char(','), channel - 1, channel - 1);
        });
        open(Open::FromList);
        // The event edges out of reach: a change of the input sends no event
        // line unless the test sends one.
        for (int c = 1; c <= unit->channels(); ++c) {
            device.setSetting(QStringLiteral("ATC%1ELO").arg(c), QStringLiteral("-100000"));
            device.setSetting(QStringLiteral("ATC%1EHI").arg(c), QStringLiteral("100000"));
        }
    }

    // The device's commands from index from on, polls included.
    QStringList received(int from) const { return device.commands().mid(from); }
};

// The raw input (mA, mV on the RI20Z) the test sets for the n-th point.
double rawInput(int model, int n)
{
    return (model == 23 ? 300.0 : 9.0) + n * (model == 23 ? 150.0 : 2.5);
}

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

// Sets channel 1 of the unit to an event mode, so the page no longer polls,
// and opens the channel's zero/span wizard: its zero page once all has
// settled, or null.
CalibrateApply* openZeroPage(NoPollRig& r)
{
    if (!r.waitIdle())
        return nullptr;
    r.w<QRadioButton>(QStringLiteral("radioButton_event_edge_out_ch1"))->click();
    if (!r.waitSettled(3, 20, 5000, true) || r.window->isPollTimerActive())
        return nullptr;
    r.w<QPushButton>(QStringLiteral("pushButton_wizard_ch1"))->click();
    CalibWizard* wizard = r.openedPage()->wizard();
    if (!wizard || !r.waitSettled(3, 20, 5000, true) || wizard->currentId() != 1)
        return nullptr;
    return pointPage(wizard, 1);
}

// Apply on the span point while the zero point holds no reading: refused
// with its box, nothing written and no success.
bool applyRefusedWithoutReading(NoPollRig& r, CalibrateApply* span)
{
    const int applied = r.mark();
    const qsizetype boxes = r.boxes.size();
    const qsizetype statuses = r.statusHistory.size();
    span->findChild<QPushButton*>(QStringLiteral("pushButton_apply"))->click();
    if (!r.waitSettled(3, 3 * kRealDelayMs, 3000, true))
        return false;
    const QStringList expected{"A calibration point has no reading: press READ on every point first."};
    [&] {
        QCOMPARE(r.commandsSince(applied), QStringList());
        QCOMPARE(r.boxes.mid(boxes), expected);
        QVERIFY(!r.statusHistory.mid(statuses).contains(CommandEngine::applySuccessText()));
    }();
    return !QTest::currentTestFailed();
}

} // namespace

class TestReadNoPoll : public QObject
{
    Q_OBJECT
private slots:
    void readAsksAtEveryPress_data();
    void readAsksAtEveryPress();
    void requestEndsWithItsPage_data();
    void requestEndsWithItsPage();
    void noRequestInsideAnotherCommand_data();
    void noRequestInsideAnotherCommand();
    void readWithSlowDevice_data();
    void readWithSlowDevice();
};

void TestReadNoPoll::readAsksAtEveryPress_data()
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

void TestReadNoPoll::readAsksAtEveryPress()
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

    // READ asks for a measurement; its answer is late. The technician sets
    // the input anew and presses READ again meanwhile: the device is asked
    // again once the first answer is in, and only that second answer, taken
    // at the new input, is the reading.
    r.device.injectFault(QStringLiteral("ATCD"), SimDevice::Fault::Delay, kAnswerLateMs);
    readButton(zero)->click();
    QCOMPARE(zero->readingNote(), kAskedNote);
    QVERIFY(!zero->hasReading());
    QVERIFY(r.waitCommand(QStringLiteral("ATCD"), before, 3000));
    QVERIFY(waitFor([&] { return readButton(zero)->isEnabled() && r.openedPage()->engine()->isIdle(); }, 3000));
    QVERIFY(!zero->hasReading());
    QCOMPARE(r.answers.mid(answered).size(), 1);
    const QString first = r.answers.at(answered);
    if (typed.isEmpty()) {
        r.unit->setInput(channel, rawInput(model, 1));
        readButton(zero)->click();
        QCOMPARE(zero->readingNote(), kAskedNote);
        QVERIFY(!zero->hasReading());
        // The first answer comes and fills nothing; the second is asked for.
        QVERIFY(waitFor([&] { return r.answers.size() - answered == 2; }, 3000));
        QVERIFY(waitFor([&] { return zero->hasReading(); }, 3000));
        const QString second = r.answers.at(answered + 1);
        QVERIFY2(second != first, qPrintable(first));
        QCOMPARE(QString::number(zero->currentValue(), 'f', 2), second);
        QCOMPARE(zero->readingNote(), QString());
        QCOMPARE(r.received(before), (QStringList{"ATCD", "ATCD"}));
    } else {
        // The number typed is the reading: the answer still to come leaves it.
        auto* box = zero->findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_current"));
        box->selectAll();
        QTest::keyClicks(box, typed);
        QVERIFY(zero->hasReading());
        QCOMPARE(zero->readingNote(), QString());
        QVERIFY(waitFor([&] { return !std::isnan(r.openedPage()->channelValue(channel)); }, 3000));
        QCOMPARE(zero->currentValue(), typed.toDouble());
        QVERIFY(zero->hasReading());
        QCOMPARE(zero->readingNote(), QString());
        QVERIFY(r.waitSettled(3, 3 * kRealDelayMs, 3000, true));
        QCOMPARE(r.received(before), QStringList{QStringLiteral("ATCD")});
        QVERIFY(closeWizard(r));
        return;
    }
    // Written as the poll writes it; polling stays off.
    QVERIFY(r.waitSettled(3, 3 * kRealDelayMs, 3000, true));
    QVERIFY(!r.window->isPollTimerActive());
    QCOMPARE(wizard->currentId(), 1);

    // The span page: the input set to the span signal, READ asks anew and
    // takes the value measured then; Apply writes the two readings.
    const double zeroReading = zero->currentValue();
    wizard->next();
    CalibrateApply* span = pointPage(wizard, 2);
    QCOMPARE(wizard->currentId(), 2);
    r.unit->setInput(channel, rawInput(model, 3));
    const int spanAt = r.mark();
    const qsizetype spanAnswered = r.answers.size();
    readButton(span)->click();
    QCOMPARE(span->readingNote(), kAskedNote);
    QVERIFY(waitFor([&] { return span->hasReading(); }, 3000));
    QCOMPARE(r.answers.size() - spanAnswered, 1);
    QCOMPARE(QString::number(span->currentValue(), 'f', 2), r.answers.at(spanAnswered));
    QVERIFY(span->currentValue() != zeroReading);
    QCOMPARE(r.received(spanAt), QStringList{QStringLiteral("ATCD")});
    QVERIFY(r.waitSettled(3, 3 * kRealDelayMs, 3000, true));
    const int applied = r.mark();
    span->findChild<QPushButton*>(QStringLiteral("pushButton_apply"))->click();
    QVERIFY(r.waitSettled(3, 3 * kRealDelayMs, 5000, true));
    const QStringList written = r.commandsSince(applied);
    QCOMPARE(written.value(0), QStringLiteral("ATCCH%1CLO %2").arg(ch, QString::number(zeroReading, 'f', 2)));
    QCOMPARE(written.value(1), QStringLiteral("ATCCH%1CHI %2").arg(ch, QString::number(span->currentValue(), 'f', 2)));
    QVERIFY(r.statusHistory.contains(CommandEngine::applySuccessText()));
    QVERIFY(closeWizard(r));
}

// A request ends with its page and its answer time: a line that comes after
// it fills nothing, and a line with no number for the channel ends nothing.
void TestReadNoPoll::requestEndsWithItsPage_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("channel");
    // "lost, Next, event": the zero page's answer never comes, the wizard
    // goes on to the span page and the device then sends an event line at the
    // span signal; "lost, time over": the answer never comes and the answer
    // time ends; "no number first": a line holding only the other channel
    // comes before the answer, which is late.
    QTest::addColumn<QString>("cut");
    for (const QString cut : {QString("lost, Next, event"), QString("lost, time over"), QString("no number first")}) {
        QTest::addRow("ZQ20A channel 2, %s", qPrintable(cut)) << 21 << 2 << cut;
        QTest::addRow("ZQ20C channel 1, %s", qPrintable(cut)) << 23 << 1 << cut;
    }
    QTest::newRow("ZQ20B, lost, Next, event") << 22 << 1 << QString("lost, Next, event");
}

void TestReadNoPoll::requestEndsWithItsPage()
{
    QFETCH(int, model);
    QFETCH(int, channel);
    QFETCH(QString, cut);
    NoPollRig r(model, channel);
    QVERIFY(r.waitIdle());
    ScopedWait delay(commandDelay, kRealDelayMs);
    const QString ch = QString::number(channel);
    r.w<QRadioButton>(QStringLiteral("radioButton_event_edge_out_ch%1").arg(channel))->click();
    QVERIFY(r.waitSettled(3, 20, 5000, true));
    QVERIFY(!r.window->isPollTimerActive());
    r.w<QPushButton>(QStringLiteral("pushButton_wizard_ch%1").arg(channel))->click();
    QPointer<CalibWizard> wizard = r.openedPage()->wizard();
    QVERIFY(wizard);
    QVERIFY(r.waitSettled(3, 20, 5000, true));
    CalibrateApply* zero = pointPage(wizard, 1);
    r.unit->setInput(channel, rawInput(model, 0));

    const int before = r.mark();
    const qsizetype answered = r.answers.size();
    r.device.injectFault(QStringLiteral("ATCD"), cut == "no number first" ? SimDevice::Fault::Delay
                                                                         : SimDevice::Fault::NoAnswer,
                         400);
    readButton(zero)->click();
    QCOMPARE(zero->readingNote(), kAskedNote);
    QVERIFY(r.waitCommand(QStringLiteral("ATCD"), before, 3000));
    QVERIFY(waitFor([&] { return r.openedPage()->engine()->isIdle(); }, 3000));

    if (cut == "no number first") {
        // An event line with a number for the other channel only.
        QStringList fields;
        for (int c = 1; c <= r.unit->channels(); ++c)
            fields << (c == channel ? QString() : QStringLiteral("7.50"));
        r.device.sendLine(QStringLiteral("ATEC ") + fields.join(QLatin1Char(',')));
        // Taken as the reading, the line would show within some tens of
        // milliseconds; the answer comes 400 ms after the question.
        pumpFor(100);
        QVERIFY(!zero->hasReading());
        QCOMPARE(zero->readingNote(), kAskedNote);
        // The answer comes and is the reading.
        QVERIFY(waitFor([&] { return zero->hasReading(); }, 3000));
        QCOMPARE(r.answers.size() - answered, 1);
        QCOMPARE(QString::number(zero->currentValue(), 'f', 2), r.answers.at(answered));
        QCOMPARE(zero->readingNote(), QString());
        QVERIFY(closeWizard(r));
        return;
    }
    if (cut == "lost, time over") {
        QVERIFY(waitFor([&] { return zero->readingNote() == kNoValueNote; },
                        kRealDelayMs + CalibratorPage::kMeasurementAnswerMs + 2000));
        QVERIFY(!zero->hasReading());
        // READ again asks again, and the answer is taken.
        const qsizetype again = r.answers.size();
        readButton(zero)->click();
        QCOMPARE(zero->readingNote(), kAskedNote);
        QVERIFY(waitFor([&] { return zero->hasReading(); }, 3000));
        QCOMPARE(QString::number(zero->currentValue(), 'f', 2), r.answers.value(again));
        QCOMPARE(r.received(before), (QStringList{"ATCD", "ATCD"}));
        QVERIFY(closeWizard(r));
        return;
    }
    // The wizard leaves the zero page; the device then reports the span
    // signal by itself.
    wizard->next();
    QCOMPARE(wizard->currentId(), 2);
    CalibrateApply* span = pointPage(wizard, 2);
    r.unit->setInput(channel, rawInput(model, 3));
    r.unit->sendEvent();
    QVERIFY(waitFor([&] { return !std::isnan(r.openedPage()->channelValue(channel)); }, 3000));
    pumpFor(50);
    QVERIFY(!zero->hasReading());
    QVERIFY(!span->hasReading());
    // The span page's own READ takes its value; Apply is refused for the zero
    // page that holds no reading, and nothing is written.
    readButton(span)->click();
    QVERIFY(waitFor([&] { return span->hasReading(); }, 3000));
    QVERIFY(r.waitSettled(3, 3 * kRealDelayMs, 3000, true));
    QVERIFY(applyRefusedWithoutReading(r, span));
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

// READ while the device is slow to answer, loses an answer or takes no byte:
// the zero point takes the value measured after the last press, or no value
// with the note that none came in time; never a value measured before that
// press, nor an earlier reading of the point.
void TestReadNoPoll::readWithSlowDevice_data()
{
    // How the device answers from the first READ on: "late in order": every
    // answer ms late, behind the earlier ones; "late once": the first answer
    // ms late; "lost": the first answer never comes; "not written": the port
    // takes no byte until READ has ended.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("ms");
    // What the technician does meanwhile: "READ again": sets a new input and
    // presses READ again while the first answer is awaited; "Next": goes on
    // to the span point (the zero point was read once before).
    QTest::addColumn<QString>("then");

    QTest::newRow("answers late in order, READ again") << "late in order" << kAnswerLateMs << "READ again";
    QTest::newRow("answer lost, READ again") << "lost" << 0 << "READ again";
    QTest::newRow("answer late within its time") << "late once" << 1500 << QString();
    QTest::newRow("read before, answer lost, Next") << "lost" << 0 << "Next";
    QTest::newRow("request not written") << "not written" << 0 << QString();
}

void TestReadNoPoll::readWithSlowDevice()
{
    QFETCH(QString, answer);
    QFETCH(int, ms);
    QFETCH(QString, then);
    // A short bound for a write the port does not take: its length is not
    // what is tested here.
    ScopedWriteSlack slack(200);
    NoPollRig r(21, 1);
    CalibrateApply* zero = openZeroPage(r);
    QVERIFY(zero);
    ScopedWait delay(commandDelay, kRealDelayMs);
    QPointer<CalibWizard> wizard = r.openedPage()->wizard();
    r.unit->setInput(1, rawInput(21, 0));
    if (then == "Next") {
        readButton(zero)->click();
        QVERIFY(waitFor([&] { return zero->hasReading(); }, 3000));
        QVERIFY(r.waitSettled(3, 3 * kRealDelayMs, 3000, true));
    }

    const int before = r.mark();
    const qsizetype answered = r.answers.size();
    const qsizetype asked = r.askedAt.size();
    if (answer == "late in order")
        r.device.setLag(ms);
    else if (answer == "late once")
        r.device.injectFault(QStringLiteral("ATCD"), SimDevice::Fault::Delay, ms);
    else if (answer == "lost")
        r.device.injectFault(QStringLiteral("ATCD"), SimDevice::Fault::NoAnswer);
    else
        r.device.setTakingNothing(true);
    readButton(zero)->click();
    QCOMPARE(zero->readingNote(), kAskedNote);
    QVERIFY2(!zero->hasReading(), "the point still holds its earlier reading");

    if (answer == "not written") {
        // The write fails within its bound: READ has ended then, well
        // before the answer time would.
        waitFor([&] { return zero->readingNote() != kAskedNote; }, CalibratorPage::kMeasurementAnswerMs / 2);
        QCOMPARE(zero->readingNote(), kNoValueNote);
        QVERIFY(!zero->hasReading());
        r.device.setTakingNothing(false);
        QVERIFY(r.waitSettled(3, 3 * kRealDelayMs, 3000, true));
        // A new input: the reading must be measured after this press, not
        // be an answer to the request the port did not take.
        r.unit->setInput(1, rawInput(21, 3));
        readButton(zero)->click();
        QVERIFY(waitFor([&] { return zero->hasReading(); }, 3000));
        QCOMPARE(r.answers.size() - answered, 1);
        QCOMPARE(QString::number(zero->currentValue(), 'f', 2), r.answers.value(answered));
        QVERIFY2(qAbs(zero->currentValue() - rawInput(21, 3)) < 0.5, qPrintable(QString::number(zero->currentValue())));
        QVERIFY(closeWizard(r));
        return;
    }
    QVERIFY(r.waitCommand(QStringLiteral("ATCD"), before, 3000));
    if (then == "Next") {
        // The zero point holds no reading: Apply on the span point is refused.
        wizard->next();
        CalibrateApply* span = pointPage(wizard, 2);
        QCOMPARE(wizard->currentId(), 2);
        r.unit->setInput(1, rawInput(21, 3));
        // Asked for once the zero point's request has had its time.
        readButton(span)->click();
        QVERIFY(waitFor([&] { return span->hasReading(); }, CalibratorPage::kMeasurementAnswerMs + 3000));
        QVERIFY(r.waitSettled(3, 3 * kRealDelayMs, 3000, true));
        QVERIFY(applyRefusedWithoutReading(r, span));
        QVERIFY(closeWizard(r));
        return;
    }
    if (then == "READ again") {
        r.unit->setInput(1, rawInput(21, 3));
        readButton(zero)->click();
        QCOMPARE(zero->readingNote(), kAskedNote);
        QVERIFY(!zero->hasReading());
    }
    // The point takes the answer to the last question, measured after the
    // last press.
    const int pressed = then == "READ again" ? 2 : 1;
    waitFor([&] { return zero->hasReading() || zero->readingNote() != kAskedNote; },
            kRealDelayMs + pressed * CalibratorPage::kMeasurementAnswerMs + 1000);
    QCOMPARE(zero->readingNote(), QString());
    QVERIFY(zero->hasReading());
    QCOMPARE(r.received(before), QStringList(pressed, QStringLiteral("ATCD")));
    QVERIFY(!r.answers.mid(answered).isEmpty());
    QCOMPARE(QString::number(zero->currentValue(), 'f', 2), r.answers.last());
    if (answer == "late in order") {
        // Asked again as soon as the first answer was in, not when its
        // answer time was over. Sound, the second question follows the first
        // by the answer's lateness plus the command delay; asked again only
        // once the answer time is over, it follows by that whole time. The
        // bound lies halfway between the two, so that a busy machine, which
        // shifts either by some tens of milliseconds, passes the one and
        // fails the other.
        QCOMPARE(r.askedAt.size() - asked, 2);
        const qint64 gap = r.askedAt.at(asked + 1) - r.askedAt.at(asked);
        const int soundGap = ms + kRealDelayMs;
        const int bound = (soundGap + CalibratorPage::kMeasurementAnswerMs) / 2;
        QVERIFY2(gap < bound, qPrintable(QStringLiteral("asked again %1 ms after the first question, where %2 ms "
                                                        "is the most a question asked at once may take")
                                             .arg(gap)
                                             .arg(bound)));
        r.device.setLag(0);
    }
    QVERIFY(closeWizard(r));
}

QTEST_MAIN(TestReadNoPoll)
#include "tst_readnopoll.moc"
