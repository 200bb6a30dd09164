// Wizards and writes cut short by a device whose answers come late: REFRESH
// pressed while an answer is on its way, a close let through after a lost
// answer, a chain command still waiting when the wizard goes, a step the
// device refuses. Whatever cuts a wizard short, the channel ends with what it
// held before (judged on the simulated device's own settings), and a read
// asked for meanwhile waits for the answer on its way.
#include "calib/calibrateapply.h"
#include "calib/calibratescaler.h"
#include "calib/calibratetemprange.h"
#include "calib/calibwizard.h"
#include "calibrators/common/calibratorpage.h"
#include "core/globals.h"
#include "pagerig.h"
#include "scopedwaits.h"
#include "simmodels.h"
#include "titlebar.h"
#include "waitfor.h"

#include <QDoubleSpinBox>
#include <QMap>

#include <algorithm>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// The settings a wizard of the channel may touch, in the order its give-back
// writes them.
QStringList cutChannelKeys(bool range, int channel)
{
    const QString c = QString::number(channel);
    if (range)
        return {"ATCCH" + c + "CLO", "ATCCH" + c + "CHI", "ATCOFF" + c};
    return {"ATCCH" + c + "LO", "ATCCH" + c + "HI", "ATCCH" + c + "M",
            "ATCCH" + c + "CLO", "ATCCH" + c + "CHI", "ATCOFF" + c};
}

// The settings the cut tables preset on the channel: points and offset a
// wizard neutralises and must give back.
QStringList cutPreset(const QString& model)
{
    if (model == "ZQ11" || model == "DU400-TS")
        return {"ATCCH1LO=-50.00", "ATCCH1HI=400.00", "ATCCH1CLO=-49.50", "ATCCH1CHI=401.20", "ATCOFF1=0.50"};
    if (model == "ZQ20A")
        return {"ATCCH1LO=0.00", "ATCCH1HI=100.00", "ATCCH1CLO=4.10", "ATCCH1CHI=19.80", "ATCOFF1=0.30"};
    return {"ATCCH2CLO=4.10", "ATCCH2CHI=19.80", "ATCOFF2=-1.25"};
}

int cutChannel(const QString& model)
{
    return model == "DU400-CS" ? 2 : 1;
}

bool isRangeModel(const QString& model)
{
    return model == "ZQ11" || model == "DU400-TS";
}

// The readings of a wizard's two points, set as a READ would take them: the
// range wizard's low and high pages, the zero/span wizard's zero and span.
void setCutReadings(CalibWizard* wizard, bool range)
{
    auto* low = qobject_cast<CalibrateApply*>(wizard->page(range ? 2 : 1));
    auto* high = qobject_cast<CalibrateApply*>(wizard->page(range ? 3 : 2));
    low->setCurrentValue(range ? -49.0 : 4.2);
    high->setCurrentValue(range ? 399.0 : 19.7);
}

// The box of a give-back of cutPreset's channel that could not finish; "%1"
// stands for the page's model name where it is not the one the tests load
// it by. then: what the zero/span wizard did before it closed: "Apply"
// (setCutReadings' points, which the device keeps with the offset 0),
// "Apply, Back" (the preparation ran again after it and made them neutral
// again), or nothing.
QString notGivenBackBox(const QString& model, const QString& then = QString())
{
    if (isRangeModel(model))
        return QString(model == "ZQ11" ? "ZQ11" : "%1")
               + " (serial A1B2C3), channel 1: the correction points and the offset were not given back. The device "
                 "may still hold the wizard's neutral values (correction points -50.00 / 400.00, offset 0). Before "
                 "the wizard the channel held correction points -49.50 / 401.20, offset 0.50: set them again by hand.";
    const bool zq20 = model == "ZQ20A";
    const QString head = QString(zq20 ? "ZQ20A (serial A1B2C3), channel 1" : "%1 (serial A1B2C3), channel 2")
                         + ": the scaling, correction points and offset were not given back. ";
    const QString applied = "(correction points 4.20 / 19.70, offset 0.00)";
    const QString byHand = "Set by hand what the channel held before the wizard (scaled range 0.00 to 100.00, factor "
                           "1.00) and what the Apply wrote " + applied + ".";
    if (then == "Apply")
        return head + "The device keeps what the Apply wrote " + applied + " and may still hold the wizard's neutral "
               "values (scaled range 4.00 to 20.00, factor 1.00). " + byHand;
    const QString neutral = "The device may still hold the wizard's neutral values (scaled range 4.00 to 20.00, "
                            "factor 1.00, correction points 4.00 / 20.00, offset 0.00). ";
    if (then == "Apply, Back")
        return head + neutral + byHand;
    return head + neutral + "Before the wizard the channel held scaled range 0.00 to 100.00, factor 1.00, correction "
           "points 4.10 / 19.80, offset " + (zq20 ? "0.30" : "-1.25") + ": set them again by hand.";
}

// The page of a model whose channel holds cutPreset's values.
struct CutRig : PageRig<CalibratorPage> {
    explicit CutRig(const QString& model)
        : PageRig<CalibratorPage>([model](SimDevice& d) {
            SimModels::loadOf(model)(d);
            for (const QString& kv : cutPreset(model))
                d.setSetting(kv.section('=', 0, 0), kv.section('=', 1));
        })
    {
    }
};

// The wizard of the channel, opened with its points and offset made neutral
// (the range wizard's page 2, the zero/span wizard's first page) and the page
// idle again; null when that did not happen.
CalibWizard* openNeutralised(CutRig& r, const QString& model, int channel)
{
    r.w<QPushButton>(QStringLiteral("pushButton_wizard_ch%1").arg(channel))->click();
    CalibWizard* wizard = r.page->wizard();
    if (!wizard)
        return nullptr;
    if (isRangeModel(model))
        wizard->next();
    return r.waitIdle() ? wizard : nullptr;
}

} // namespace

class tst_SequenceCut : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        commandDelay = 100;
    }

    // ---- a wizard cut short ----------------------------------------------
    void wizardCutShort_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QStringList>("preset");
        // "refresh in give-back": REFRESH while the give-back's first answer
        // is on its way; "lost, close, refresh": an answer of the chain never
        // comes, the close is let through, then REFRESH; "late, close": an
        // answer of the chain comes after the wizard let its close through,
        // and the close comes while the chain's next command waits its
        // delay; "refused": the device refuses a step of the chain.
        QTest::addColumn<QString>("cut");
        // The chain command the cut meets.
        QTest::addColumn<QString>("step");
        const QStringList thermo{"ATCCH1LO=-50.00", "ATCCH1HI=400.00", "ATCCH1CLO=-49.50", "ATCCH1CHI=401.20",
                                 "ATCOFF1=0.50"};
        const QStringList zq20{"ATCCH1LO=0.00", "ATCCH1HI=100.00", "ATCCH1CLO=4.10", "ATCCH1CHI=19.80",
                               "ATCOFF1=0.30"};
        const QStringList cs{"ATCCH2CLO=4.10", "ATCCH2CHI=19.80", "ATCOFF2=-1.25"};
        for (const QString cut : {QString("refresh in give-back"), QString("lost, close, refresh"),
                                  QString("late, close"), QString("refused")}) {
            QTest::addRow("ZQ11, %s", qPrintable(cut)) << "ZQ11" << 1 << thermo << cut << "ATCCH1CHI";
            QTest::addRow("DU400-TS, %s", qPrintable(cut)) << "DU400-TS" << 1 << thermo << cut << "ATCCH1CHI";
            // The preparation: LO, HI, M, CLO, CHI, the offset.
            QTest::addRow("ZQ20A, %s", qPrintable(cut)) << "ZQ20A" << 1 << zq20 << cut
                                                        << (cut == "refused" ? "ATCCH1CLO" : "ATCCH1M");
            QTest::addRow("DU400-CS, %s", qPrintable(cut)) << "DU400-CS" << 2 << cs << cut << "ATCCH2HI";
        }
    }
    void wizardCutShort()
    {
        QFETCH(QString, model);
        QFETCH(int, channel);
        QFETCH(QStringList, preset);
        QFETCH(QString, cut);
        QFETCH(QString, step);
        const SimModels::Load load = SimModels::loadOf(model);
        QVERIFY(load);
        // The wizard reads the lost-answer time as it is built.
        ScopedWait lost(answerLostMs, 600);
        PageRig<CalibratorPage> r([&](SimDevice& d) {
            load(d);
            for (const QString& kv : preset)
                d.setSetting(kv.section('=', 0, 0), kv.section('=', 1));
        });
        QVERIFY(r.waitIdle());
        const bool range = model == "ZQ11" || model == "DU400-TS";
        const QStringList keys = cutChannelKeys(range, channel);
        QMap<QString, QString> held;
        for (const QString& k : keys)
            held.insert(k, r.device.setting(k));
        QStringList giveBack;
        for (const QString& k : keys)
            giveBack << k + ' ' + held.value(k);

        // A device busy with its own measurement: every answer a little late.
        r.device.setLag(60);
        // The chain's write of the setting, not a read of it.
        const QString write = step + ' ';
        if (cut == "lost, close, refresh")
            r.device.injectFault(write, SimDevice::Fault::NoAnswer);
        else if (cut == "late, close")
            r.device.injectFault(write, SimDevice::Fault::Delay, 900);
        else if (cut == "refused")
            r.device.injectFault(write, SimDevice::Fault::Fail);
        const int mark = r.mark();
        r.w<QPushButton>(QStringLiteral("pushButton_wizard_ch%1").arg(channel))->click();
        QPointer<CalibWizard> wizard = r.page->wizard();
        QVERIFY(wizard);
        // The range wizard neutralises the channel on page 2, the zero/span
        // wizard as it opens.
        if (range)
            wizard->next();

        auto refresh = [&r] { r.w<QPushButton>("pushButton_refresh")->click(); };
        auto waitSent = [&] {
            return waitFor([&] {
                const QStringList sent = r.commandsSince(mark);
                return std::any_of(sent.cbegin(), sent.cend(), [&](const QString& c) { return c.startsWith(write); });
            });
        };
        if (cut == "refresh in give-back") {
            QVERIFY(r.waitIdle());
            r.device.setLag(400);
            const int sent = int(r.device.commands().size());
            QVERIFY(closeByTitleBar(wizard));
            QVERIFY(waitFor([&] { return r.device.commands().size() > sent; }));
            // The give-back's first answer is on its way.
            refresh();
            r.device.setLag(0);
        } else if (cut == "lost, close, refresh") {
            QVERIFY(waitSent());
            r.device.setLag(0);
            QVERIFY(!closeByTitleBar(wizard));
            QVERIFY(waitFor([&] { return closeByTitleBar(wizard); }, 3000));
            refresh();
        } else if (cut == "late, close") {
            QVERIFY(waitSent());
            r.device.setLag(0);
            // The late answer has come and the chain's next command waits
            // for its delay: the close is let through then. The delay is
            // long here so that a busy machine cannot let the test miss it.
            {
                ScopedWait wide(commandDelay, 3000);
                QVERIFY(waitFor([&] { return r.page->engine()->isWriteQueued(); }, 5000));
            }
            QVERIFY(closeByTitleBar(wizard));
        } else {
            QVERIFY(waitSent());
            r.device.setLag(0);
        }
        QVERIFY(waitFor([&] { return wizard.isNull(); }));
        QVERIFY(r.waitSettled(3, 5, 15000, true));

        // The device holds what it held before the wizard.
        for (const QString& k : keys)
            QVERIFY2(r.device.setting(k) == held.value(k), qPrintable(k + ' ' + r.device.setting(k) + " but "
                                                                      + held.value(k)));
        // The give-back went out whole, before any read, and after it no
        // command of the wizard's chain.
        const QStringList sent = r.commandsSince(mark);
        const int at = int(sent.indexOf(giveBack.first()));
        QVERIFY2(at >= 0, qPrintable(sent.join(" | ")));
        QCOMPARE(sent.mid(at, giveBack.size()), giveBack);
        for (const QString& c : sent.mid(at + int(giveBack.size())))
            QVERIFY2(!c.contains(' '), qPrintable(sent.join(" | ")));
        // The boxes: the question, and for a refused step the error with the
        // give-back said.
        QStringList boxes{"Do you want to calibrate the \"Channel " + QString::number(channel) + "\" ?"};
        if (cut == "refused")
            boxes << "error! apply calibration settings...\nChannel " + QString::number(channel)
                         + (range ? " is given back the correction points and the offset it had before the wizard."
                                  : " is given back the scaling, correction points and offset it had before the "
                                    "wizard.");
        QCOMPARE(r.boxes, boxes);
        // After the error, the give-back's end says what it did: nothing the
        // technician asked for succeeded.
        if (cut == "refused") {
            const QStringList afterError =
                r.statusHistory.mid(r.statusHistory.indexOf(CommandEngine::applyErrorText()));
            QCOMPARE(afterError.count(CommandEngine::givenBackText()), 1);
            QVERIFY(!afterError.contains(CommandEngine::applySuccessText()));
        }
        // What the page shows is the device's: a read ended the sequence, or
        // the give-back's own answers.
        const QString offsetBox = QStringLiteral("doubleSpinBox_offset_ch%1").arg(channel);
        QCOMPARE(r.w<QDoubleSpinBox>(offsetBox)->value(), held.value("ATCOFF" + QString::number(channel)).toDouble());
        QVERIFY2(r.status().startsWith("success!"), qPrintable(r.status()));
    }

    // ---- a give-back the device refuses, or whose answer is lost ----------
    // The box names the device and the channel, the values the device may
    // still hold and those to set again by hand: before an Apply, the
    // wizard's neutral values and what the channel held before the wizard;
    // after the zero/span wizard's Apply, the applied points and offset the
    // device keeps (unless the preparation ran again since) and the scaling
    // from before the wizard. The read that follows shows what the device
    // holds.
    void refusedGiveBackSaysWhatTheDeviceMayHold_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("lost");       // the answer lost (REFRESH then), else refused
        // What the zero/span wizard did first: "Apply" (its Apply went
        // through), "Apply, Back" (then back to the first page), or nothing.
        QTest::addColumn<QString>("then");
        QTest::addColumn<QString>("command"); // the give-back's command that fails
        QTest::addColumn<QString>("box");
        for (const bool lost : {false, true}) {
            const char* how = lost ? "answer lost" : "refused";
            QTest::addRow("ZQ11, %s", how) << "ZQ11" << lost << QString() << "ATCCH1CHI 401.20"
                                           << notGivenBackBox("ZQ11");
            QTest::addRow("DU400-TS, %s", how) << "DU400-TS" << lost << QString() << "ATCCH1CHI 401.20"
                                               << notGivenBackBox("DU400-TS");
            QTest::addRow("ZQ20A, %s", how) << "ZQ20A" << lost << QString() << "ATCCH1M 1.00"
                                            << notGivenBackBox("ZQ20A");
            QTest::addRow("DU400-CS, %s", how) << "DU400-CS" << lost << QString() << "ATCCH2M 1.00"
                                               << notGivenBackBox("DU400-CS");
        }
        for (const char* then : {"Apply", "Apply, Back"}) {
            QTest::addRow("ZQ20A, refused after %s", then) << "ZQ20A" << false << then << "ATCCH1M 1.00"
                                                           << notGivenBackBox("ZQ20A", then);
            QTest::addRow("DU400-CS, refused after %s", then) << "DU400-CS" << false << then << "ATCCH2M 1.00"
                                                              << notGivenBackBox("DU400-CS", then);
        }
        QTest::newRow("ZQ20A, answer lost after Apply") << "ZQ20A" << true << "Apply" << "ATCCH1M 1.00"
                                                         << notGivenBackBox("ZQ20A", "Apply");
    }
    void refusedGiveBackSaysWhatTheDeviceMayHold()
    {
        QFETCH(QString, model);
        QFETCH(bool, lost);
        QFETCH(QString, then);
        QFETCH(QString, command);
        QFETCH(QString, box);
        const int channel = cutChannel(model);
        ScopedWait lostAfter(answerLostMs, 600);
        CutRig r(model);
        QVERIFY(r.waitIdle());
        if (box.contains("%1"))
            box = box.arg(r.page->modelName());
        QPointer<CalibWizard> wizard = openNeutralised(r, model, channel);
        QVERIFY(wizard);
        if (then.startsWith("Apply")) {
            wizard->next();
            setCutReadings(wizard, isRangeModel(model));
            auto* apply = wizard->currentPage()->findChild<QPushButton*>("pushButton_apply");
            QVERIFY(apply);
            apply->click();
            QVERIFY(r.waitIdle());
            QVERIFY(r.statusHistory.contains(CommandEngine::applySuccessText()));
            const QString c = QString::number(channel);
            QCOMPARE(r.device.setting("ATCCH" + c + "CLO"), QString("4.20"));
            QCOMPARE(r.device.setting("ATCCH" + c + "CHI"), QString("19.70"));
        }
        if (then == "Apply, Back") {
            // The first page again: its preparation makes the points neutral.
            const int back = r.mark();
            wizard->back();
            QCOMPARE(wizard->currentId(), 1);
            QVERIFY(r.waitIdle());
            QVERIFY2(r.commandsSince(back).contains("ATCCH" + QString::number(channel) + "CLO 4.00"),
                     qPrintable(r.commandsSince(back).join(", ")));
        }
        const int mark = r.mark();
        r.device.injectFault(command, lost ? SimDevice::Fault::NoAnswer : SimDevice::Fault::Fail);
        QVERIFY(closeByTitleBar(wizard));
        QVERIFY(r.waitCommand(command, mark));
        if (lost)
            r.w<QPushButton>("pushButton_refresh")->click();
        QVERIFY(r.waitSettled(3, 5, 15000, true));
        QCOMPARE(r.boxes.size(), 2);
        // The whole text where it differs (a compare would cut it short).
        QVERIFY2(r.boxes.last() == "error! apply calibration settings...\n" + box, qPrintable(r.boxes.last()));
        // The give-back stops there; the read that follows shows what the
        // device holds.
        const QStringList sent = r.commandsSince(mark);
        const int refused = sent.indexOf(command);
        QVERIFY2(refused >= 0 && refused + 1 < sent.size(), qPrintable(sent.join(QStringLiteral(", "))));
        QCOMPARE(sent.at(refused + 1).contains(' '), false);
        QVERIFY(r.statusHistory.contains(CommandEngine::refreshSuccessText()));
    }

    // ---- an Apply cut short ------------------------------------------------
    // The Apply's first answer is lost and the close let through, then
    // REFRESH or nothing at all (the close gives the lost answer up, and the
    // give-back goes out by itself); or the answer is late and the close
    // comes while the Apply's next command waits its delay (it is dropped
    // for the give-back), or before the answer, which then comes while the
    // close's box is open. Either way a box says the Apply was not
    // completed, the channel is given back what it held, and nothing after
    // the click ends on the apply success.
    void applyCutShort_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("cut");
        QTest::addColumn<bool>("scale");  // the scale wizard's Finish, else the points' Apply
        for (const QString cut : {QString("lost, close, refresh"), QString("late, close")}) {
            for (const char* model : {"ZQ11", "DU400-TS", "ZQ20A", "DU400-CS"})
                QTest::addRow("%s, %s", model, qPrintable(cut)) << QString(model) << cut << false;
            for (const char* model : {"ZQ20A", "DU400-CS"})
                QTest::addRow("%s scale, %s", model, qPrintable(cut)) << QString(model) << cut << true;
        }
        for (const char* model : {"ZQ11", "ZQ20A"})
            QTest::addRow("%s, lost, close", model) << QString(model) << "lost, close" << false;
        QTest::newRow("ZQ20A scale, late after the close") << "ZQ20A" << "late after the close" << true;
    }
    void applyCutShort()
    {
        QFETCH(QString, model);
        QFETCH(QString, cut);
        QFETCH(bool, scale);
        const int channel = cutChannel(model);
        const bool range = isRangeModel(model);
        ScopedWait lost(answerLostMs, 600);
        // What the box handler writes: declared before the rig, whose boxes
        // may still open while it is torn down.
        bool awaitedAtBox = false;
        bool answeredInBox = false;
        CutRig r(model);
        QVERIFY(r.waitIdle());
        const QString c = QString::number(channel);
        const QStringList keys = scale ? QStringList{"ATCCH" + c + "LO", "ATCCH" + c + "HI", "ATCCH" + c + "M"}
                                       : cutChannelKeys(range, channel);
        QMap<QString, QString> held;
        for (const QString& k : keys)
            held.insert(k, r.device.setting(k));

        const QString button = scale ? "pushButton_scale_ch%1" : "pushButton_wizard_ch%1";
        r.w<QPushButton>(button.arg(channel))->click();
        QPointer<CalibWizard> wizard = r.page->wizard();
        QVERIFY(wizard);
        if (range)
            wizard->next();
        QVERIFY(r.waitIdle());
        if (range)
            wizard->next();
        if (scale) {
            auto* scaler = qobject_cast<CalibrateScaler*>(wizard->page(1));
            scaler->box4mA()->setValue(10);
            scaler->box20mA()->setValue(90);
        } else {
            wizard->next();
            setCutReadings(wizard, range);
        }
        r.device.setLag(60);
        const QString applyWrite = scale ? "ATCCH" + c + "LO " : "ATCCH" + c + "CLO ";
        const bool lostAnswer = cut.startsWith("lost");
        // The close is let through once the answer has been missing 0.6 s.
        const bool closeFirst = cut == "late after the close";
        if (lostAnswer)
            r.device.injectFault(applyWrite, SimDevice::Fault::NoAnswer);
        else
            r.device.injectFault(applyWrite, SimDevice::Fault::Delay, closeFirst ? 1500 : 900);
        // The late answer comes while the close's box is open.
        if (closeFirst) {
            r.onBox = [&](QMessageBox*) {
                CommandEngine* engine = r.page->engine();
                if (awaitedAtBox || !engine->isWriteAwaited())
                    return;
                awaitedAtBox = true;
                answeredInBox = waitFor([engine] { return !engine->isWriteAwaited(); }, 3000);
            };
        }
        const int mark = r.mark();
        const qsizetype statuses = r.statusHistory.size();
        const qsizetype boxes = r.boxes.size();
        if (scale)
            wizard->button(QWizard::FinishButton)->click();
        else
            wizard->currentPage()->findChild<QPushButton*>("pushButton_apply")->click();
        QVERIFY(waitFor([&] {
            const QStringList sent = r.commandsSince(mark);
            return !sent.isEmpty() && sent.first().startsWith(applyWrite);
        }));
        r.device.setLag(0);
        if (lostAnswer || closeFirst) {
            QVERIFY(!closeByTitleBar(wizard));
            QVERIFY(waitFor([&] { return closeByTitleBar(wizard); }, 3000));
            if (cut == "lost, close, refresh")
                r.w<QPushButton>("pushButton_refresh")->click();
            // Nothing pressed: the give-back goes out and ends by itself.
            if (cut == "lost, close")
                QVERIFY2(waitFor([&] { return r.statusHistory.mid(statuses).contains(CommandEngine::givenBackText()); },
                                 3000),
                         qPrintable("no give-back after the close; sent: " + r.commandsSince(mark).join(" | ")));
        } else {
            {
                ScopedWait wide(commandDelay, 3000);
                QVERIFY(waitFor([&] { return r.page->engine()->isWriteQueued(); }, 5000));
            }
            QVERIFY(closeByTitleBar(wizard));
        }
        QVERIFY(waitFor([&] { return wizard.isNull(); }));
        QVERIFY(r.waitSettled(3, 5, 15000, true));
        if (closeFirst) {
            QVERIFY(awaitedAtBox);
            QVERIFY(answeredInBox);
        }

        const QStringList after = r.statusHistory.mid(statuses);
        QVERIFY2(!after.contains(CommandEngine::applySuccessText()), qPrintable(after.join(" | ")));
        const QStringList sent = r.commandsSince(mark);
        if (scale) {
            // What the scaling left is read again and shown; the factor was
            // never sent.
            QCOMPARE(r.boxes.mid(boxes), QStringList{"Channel " + c + "'s scaling was not completed: the device may "
                                                     "hold part of the new scaled range and factor. The channel is "
                                                     "read again."});
            // A lost command never reached the device; a late one did.
            const QString low = lostAnswer ? held.value("ATCCH" + c + "LO") : QString("10.00");
            QCOMPARE(r.device.setting("ATCCH" + c + "LO"), low);
            QCOMPARE(r.device.setting("ATCCH" + c + "M"), held.value("ATCCH" + c + "M"));
            QCOMPARE(sent.filter("ATCCH" + c + "M ").size(), 0);
            QVERIFY(after.contains(CommandEngine::refreshSuccessText()));
            QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_scaled_min_ch" + c)->value(), low.toDouble());
            return;
        }
        for (const QString& k : keys)
            QVERIFY2(r.device.setting(k) == held.value(k), qPrintable(k + ' ' + r.device.setting(k) + " but "
                                                                      + held.value(k)));
        QCOMPARE(r.boxes.mid(boxes), QStringList{CommandEngine::applyCutText(channel)});
        QCOMPARE(after.count(CommandEngine::givenBackText()), 1);
        // The Apply's second point never went out after the give-back began.
        QCOMPARE(sent.count("ATCCH" + c + "CHI " + held.value("ATCCH" + c + "CHI")), 1);
    }

    // ---- a give-back that cannot finish because the page goes --------------
    // The device is unplugged while the give-back's answer is on its way, or
    // it resets and sends its version line while the wizard holds the channel
    // neutral: once the page has gone the window's box names the device, the
    // channel, the neutral values and the earlier ones, and nothing of the
    // give-back reaches the device afterwards.
    void pageGoesWithItsGiveBack_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("cut");
        QTest::addColumn<QString>("box");
        for (const char* model : {"ZQ11", "DU400-TS", "ZQ20A", "DU400-CS"}) {
            QTest::addRow("%s, unplugged in the give-back", model) << QString(model) << "unplug"
                                                                   << notGivenBackBox(model);
            QTest::addRow("%s, version line mid-wizard", model) << QString(model) << "reset" << notGivenBackBox(model);
        }
    }
    void pageGoesWithItsGiveBack()
    {
        QFETCH(QString, model);
        QFETCH(QString, cut);
        QFETCH(QString, box);
        const int channel = cutChannel(model);
        const QString offsetKey = "ATCOFF" + QString::number(channel);
        CutRig r(model);
        QVERIFY(r.waitIdle());
        if (box.contains("%1"))
            box = box.arg(r.page->modelName());
        QPointer<CalibWizard> wizard = openNeutralised(r, model, channel);
        QVERIFY(wizard);
        QPointer<CalibratorPage> page = r.page.data();
        const qsizetype boxes = r.boxes.size();
        // The give-back's last command: still the wizard's neutral offset.
        const QString neutralOffset = r.device.setting(offsetKey);
        int gone = 0;
        if (cut == "unplug") {
            r.device.setLag(400);
            const int sent = int(r.device.commands().size());
            QVERIFY(closeByTitleBar(wizard));
            QVERIFY(waitFor([&] { return r.device.commands().size() > sent; }));
            r.device.unplug();
            QVERIFY(waitFor([&] { return page.isNull(); }, 5000));
            r.device.setLag(0);
            gone = int(r.device.commands().size());
            QVERIFY(r.device.plug());
        } else {
            gone = int(r.device.commands().size());
            r.device.resetNow();
            QVERIFY(waitFor([&] { return page.isNull(); }, 5000));
        }
        QVERIFY(waitFor([&] { return r.boxes.size() > boxes; }, 5000));
        QCOMPARE(r.boxes.mid(boxes), QStringList{box});
        QCOMPARE(r.titles.last(), QString("ERROR"));
        // The device (plugged back, or restarted) gets a new page that reads
        // it; nothing of the old page's give-back reaches it.
        QVERIFY(waitFor([&] { return r.currentPage() != nullptr; }, 5000));
        QVERIFY(r.waitSettled(3, 5, 15000, true));
        for (const QString& c : r.device.commands().mid(gone))
            QVERIFY2(!c.contains(' '), qPrintable(r.device.commands().mid(gone).join(" | ")));
        QCOMPARE(r.device.setting(offsetKey), neutralOffset);
        QCOMPARE(r.boxes.size(), boxes + 1);
    }

    // ---- REFRESH behind a read's answer on its way -------------------------
    // Every answer comes 0.2 s late; REFRESH pressed again while the read's
    // first answer is on its way waits for it, then one read runs whole: no
    // error, no box, and the read after the restart is a whole one.
    void refreshBehindALateRead_data()
    {
        QTest::addColumn<QString>("model");
        for (const char* model : {"ZQ11", "ZQ20A", "DU400-TS", "DU400-CS"})
            QTest::newRow(model) << QString(model);
    }
    void refreshBehindALateRead()
    {
        QFETCH(QString, model);
        const SimModels::Load load = SimModels::loadOf(model);
        PageRig<CalibratorPage> r([&](SimDevice& d) { load(d); });
        QVERIFY(r.waitIdle());
        // A whole read, as the device answers it at once.
        int mark = r.mark();
        r.w<QPushButton>("pushButton_refresh")->click();
        QVERIFY(r.waitSettled(3, 5, 15000, true));
        const QStringList whole = r.commandsSince(mark);
        QVERIFY(whole.size() > 2);

        r.device.setLag(200);
        mark = r.mark();
        const qsizetype statuses = r.statusHistory.size();
        r.w<QPushButton>("pushButton_refresh")->click();
        QVERIFY(r.waitCommand(whole.first(), mark));
        pumpFor(50);
        r.w<QPushButton>("pushButton_refresh")->click();
        // Once the read has started over, the rest may come at once.
        QVERIFY(waitFor([&] { return r.commandsSince(mark).count(whole.first()) == 2; }, 5000));
        r.device.setLag(0);
        QVERIFY(r.waitSettled(3, 5, 30000, true));
        // The read started over once, and ran whole from there (on a busy
        // machine the second REFRESH may meet a later answer than the first).
        const QStringList sent = r.commandsSince(mark);
        const int restart = int(sent.lastIndexOf(whole.first()));
        QVERIFY2(restart > 0, qPrintable(sent.join(" | ")));
        QCOMPARE(sent.mid(restart), whole);
        QCOMPARE(sent.count(whole.first()), 2);
        QCOMPARE(r.boxes, QStringList());
        const QStringList after = r.statusHistory.mid(statuses);
        QVERIFY2(!after.contains(CommandEngine::refreshErrorText()), qPrintable(after.join(" | ")));
        QCOMPARE(after.count(CommandEngine::refreshSuccessText()), 1);
    }

    // ---- the wizard button while the engine is busy ------------------------
    // A refused chain step's box is open and the give-back waits for it: the
    // other channel's wizard button asks nothing. Or REFRESH is pressed while
    // the wizard's question is open: "Yes" opens nothing. Either way the
    // status bar says why.
    void wizardButtonWhileEngineBusy_data()
    {
        QTest::addColumn<QString>("model");
        // The chain step refused; empty: nothing refused, the read starts in
        // the question.
        QTest::addColumn<QString>("refused");
        QTest::newRow("ZQ11") << "ZQ11" << "ATCOFF1 ";
        QTest::newRow("DU400-TS") << "DU400-TS" << "ATCOFF1 ";
        QTest::newRow("ZQ20A") << "ZQ20A" << "ATCCH1M ";
        QTest::newRow("DU400-CS") << "DU400-CS" << "ATCCH2M ";
        QTest::newRow("ZQ11, read started in the question") << "ZQ11" << QString();
    }
    void wizardButtonWhileEngineBusy()
    {
        QFETCH(QString, model);
        QFETCH(QString, refused);
        const int channel = cutChannel(model);
        const bool inQuestion = refused.isEmpty();
        // The button pressed while the engine is busy.
        const int pressed = inQuestion ? channel : (channel == 1 ? 2 : 1);
        const QString question = "Do you want to calibrate the \"Channel " + QString::number(pressed) + "\" ?";
        // What the box handler writes: declared before the rig, whose boxes
        // may still open while it is torn down.
        bool clicked = false;
        bool busy = false;
        CutRig r(model);
        QVERIFY(r.waitIdle());
        if (!inQuestion)
            r.device.injectFault(refused, SimDevice::Fault::Fail);
        r.onBox = [&](QMessageBox* box) {
            if (clicked)
                return;
            if (inQuestion) {
                // Answered "Yes" once the read has started.
                if (box->text() != question)
                    return;
                clicked = true;
                r.statusHistory.clear();
                r.w<QPushButton>("pushButton_refresh")->click();
                busy = !r.page->engine()->isIdle();
                return;
            }
            if (!box->text().startsWith("error! apply calibration settings..."))
                return;
            clicked = true;
            busy = r.page->engine()->isGiveBackDue();
            r.statusHistory.clear();
            r.w<QPushButton>(QStringLiteral("pushButton_wizard_ch%1").arg(pressed))->click();
        };
        r.w<QPushButton>(QStringLiteral("pushButton_wizard_ch%1").arg(channel))->click();
        if (!inQuestion) {
            QPointer<CalibWizard> wizard = r.page->wizard();
            QVERIFY(wizard);
            if (isRangeModel(model))
                wizard->next();
        }
        QVERIFY(waitFor([&] { return clicked; }, 5000));
        QVERIFY(busy);
        QVERIFY(r.waitSettled(3, 5, 15000, true));
        QCOMPARE(r.boxes.count(question), inQuestion ? 1 : 0);
        QVERIFY2(r.statusHistory.contains(CommandEngine::busyText()), qPrintable(r.statusHistory.join(" | ")));
        QVERIFY(!r.page->wizard());
    }

    // ---- REFRESH behind a late echo ---------------------------------------
    // The offset's Apply is answered a second late; REFRESH pressed 300 ms
    // after the click waits for the echo, which is judged as the write's, and
    // the read follows: no box, and the box shows the device's value. The
    // span in which nothing may go out ends well before the echo, after
    // which the read may.
    void refreshBehindALateEcho()
    {
        const int echoLateMs = 1000;
        PageRig<CalibratorPage> r([](SimDevice& d) { SimModels::loadOf("ZQ11")(d); });
        QVERIFY(r.waitIdle());
        auto* offset = r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch1");
        offset->setValue(1.25);
        r.device.injectFault("ATCOFF1 ", SimDevice::Fault::Delay, echoLateMs);
        const int mark = r.mark();
        emit r.w<QToolButton>("toolButton_offset_apply_ch1")->pressed();
        pumpFor(300);
        QCOMPARE(r.commandsSince(mark), QStringList{"ATCOFF1 1.25"});
        r.w<QPushButton>("pushButton_refresh")->click();
        QCOMPARE(r.status(), CommandEngine::readFollowsText());
        pumpFor(100);
        QCOMPARE(r.commandsSince(mark), QStringList{"ATCOFF1 1.25"});
        QVERIFY(r.waitSettled(3, 5, 15000, true));
        QCOMPARE(r.boxes, QStringList());
        const QStringList sent = r.commandsSince(mark);
        QCOMPARE(sent.count("ATCOFF1"), 1);
        QVERIFY(r.statusHistory.contains(CommandEngine::applySuccessText()));
        QVERIFY(r.statusHistory.contains(CommandEngine::refreshSuccessText()));
        QCOMPARE(r.device.setting("ATCOFF1"), QString("1.25"));
        QCOMPARE(offset->value(), 1.25);
    }
};

QTEST_MAIN(tst_SequenceCut)
#include "tst_sequencecut.moc"
