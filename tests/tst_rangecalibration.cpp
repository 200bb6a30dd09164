// The range wizard of the ZQ temperature pages (ZQ11 family and ZQ40) against
// their simulated units: the range chain, the two-point chain, an error in
// the middle of a chain, and how it opens and closes; what it refuses also on
// the thermocouple page. What the wizards that neutralise a channel for their
// readings (the range wizard, the zero/span wizard) give back when they close.
// What the two wizards check as they open also on their own, on a bare form
// with the engine on a fake main window, where nothing of a page stands in.
#include "calib/calibrateapply.h"
#include "calib/calibratetemprange.h"
#include "calib/calibwizard.h"
#include "calib/valuestyle.h"
#include "calib/abstractzedizozeri.h"
#include "calib/messageboxes.h"
#include "calibrators/common/channelblock.h"
#include "calibrators/common/commandengine.h"
#include "calibrators/common/rangecalibration.h"
#include "calibrators/common/scaledinputwizards.h"
#include "calibrators/common/temperatureunit.h"
#include "calibrators/common/wizardsession.h"
#include "checked.h"
#include "core/globals.h"
#include "fakehost.h"
#include "scopedwaits.h"
#include "sim_ts.h"
#include "simmeter.h"
#include "simmodels.h"
#include "titlebar.h"
#include "widgets/resizelabel.h"
#include "waitfor.h"
#include "zqtcrig.h"

#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHash>
#include <QLCDNumber>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include <cmath>

using Answer = CommandEngine::Answer;
using Outcome = CommandEngine::Outcome;

class tst_RangeCalibration : public QObject
{
    Q_OBJECT

    static QString modelName(int model) { return QStringLiteral("ZQ%1").arg(model); }

    // Opens the wizard of a channel with Yes to the question.
    template <class Rig>
    static CalibWizard* openWizard(Rig& r, int channel)
    {
        r.template w<QPushButton>(QStringLiteral("pushButton_wizard_ch%1").arg(channel))->click();
        return r.page->wizard();
    }

    // Any page with the range wizard: a ZQ model (11, 40, ...) or, for
    // model 0, the thermocouple page. A fault, when given, meets the first
    // full read.
    struct AnyRig : PageRig<CalibratorPage> {
        AnyRig(int model, int fw, const QString& faultPrefix = QString(), const QString& faultAnswer = QString())
            : PageRig<CalibratorPage>([=](SimDevice& d) {
                if (model)
                    SimZqTc::load(d, model, fw);
                else
                    SimTs::load(d, fw);
                if (!faultPrefix.isEmpty())
                    d.injectFault(faultPrefix, SimDevice::Fault::Replace, 0, faultAnswer);
            })
        {
            pollCommands = {model ? QStringLiteral("ATCD") : QStringLiteral("ATCQ")};
        }
    };

    static void addPages()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("fw");
        QTest::addColumn<int>("channel");
    }

    // A bare form with the boxes and unit radios of two channels, its engine
    // on a fake main window, and a live reading the test sets. The full read
    // is answered from the values given, per command name without the
    // channel digit ("ATCOFF", "ATCCHLO"); boxes are answered Yes.
    struct BareForm : AbstractZedizozeri {
        FakeHost host;
        QWidget form;
        CommandEngine* engine = nullptr;
        WizardSession* session = nullptr;
        double reading = qQNaN();
        QStringList boxes;
        BareForm()
        {
            for (int ch = 1; ch <= 2; ++ch) {
                auto add = [this, ch](QWidget* w, const char* pattern) {
                    w->setParent(&form);
                    w->setObjectName(QString::fromLatin1(pattern).arg(ch));
                };
                add(new QLCDNumber, "lcdNumber_ch%1");
                add(new ResizeLabel, "label_unit_ch%1");
                for (const char* name : {"doubleSpinBox_offset_ch%1", "doubleSpinBox_range_min_ch%1",
                                         "doubleSpinBox_range_max_ch%1", "doubleSpinBox_correction_min_ch%1",
                                         "doubleSpinBox_correction_max_ch%1", "doubleSpinBox_scaled_min_ch%1",
                                         "doubleSpinBox_scaled_max_ch%1", "doubleSpinBox_multi_ch%1"}) {
                    auto* box = new QDoubleSpinBox;
                    box->setRange(-10000, 10000);
                    add(box, name);
                }
                add(new QToolButton, "toolButton_offset_apply_ch%1");
            }
            for (const char* name : {"radioButton_celsius", "radioButton_fahrenheit"}) {
                auto* radio = new QRadioButton(&form);
                radio->setObjectName(QLatin1String(name));
            }
            engine = new CommandEngine(&form, &host);
            session = new WizardSession(&form, engine);
            MessageBoxes::setResponder([this](QMessageBox* box) {
                boxes << box->text();
                return (box->standardButtons() & QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
            });
        }
        ~BareForm() override { MessageBoxes::setResponder(nullptr); }
        void setWidgetsEnabled(bool) override {}
        bool writeData(const QByteArray&) override { return false; }
        void readData(const QString&) override {}
        double channelValue(int) override { return reading; }
        bool isMicroVoltMode() override { return false; }

        // Runs the full read to its end; false when it did not end.
        bool read(const QHash<QString, QString>& values)
        {
            engine->refresh();
            int answered = 0;
            while (waitFor([&] { return engine->isIdle() || int(host.writes.size()) > answered; }, 2000)
                   && !engine->isIdle()) {
                const QString command = host.writes.at(answered++);
                QString name = command;
                name.remove(QRegularExpression(QStringLiteral("[0-9]")));
                engine->readData(command + values.value(name));
            }
            return engine->isIdle() && boxes.isEmpty();
        }
        CalibWizard* wizard() const { return form.findChild<CalibWizard*>(); }
    };

private slots:
    void chains_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("fw");
        QTest::addColumn<int>("channel");
        QTest::newRow("ZQ11 channel 2") << 11 << 30 << 2;
        QTest::newRow("ZQ13 channel 1") << 13 << 19 << 1;
        QTest::newRow("ZQ40 channel 1") << 40 << 20 << 1;
    }
    void chains()
    {
        QFETCH(int, model);
        QFETCH(int, fw);
        QFETCH(int, channel);
        ZqTcRig r(model, fw);
        QVERIFY(r.waitIdle());
        const QString n = QString::number(channel);
        CalibWizard* wizard = openWizard(r, channel);
        QVERIFY(wizard);
        QCOMPARE(r.boxes, QStringList{"Do you want to calibrate the \"Channel " + n + "\" ?"});
        QCOMPARE(wizard->page(1)->title(), modelName(model) + " CHANNEL " + n + " TEMPERATURE RANGE");
        QCOMPARE(wizard->page(3)->title(), modelName(model) + " CHANNEL " + n + " HIGH POINT CALIBRATION");
        QTRY_COMPARE(wizard->currentId(), 1);

        // Range chain: page 1's range becomes the range and both points, the
        // offset 0.
        auto* range = qobject_cast<CalibrateTempRange*>(wizard->page(1));
        range->findChild<QDoubleSpinBox*>("doubleSpinBox_min")->setValue(-50);
        range->findChild<QDoubleSpinBox*>("doubleSpinBox_max")->setValue(400);
        const int before = r.mark();
        wizard->next();
        QCOMPARE(wizard->currentId(), 2);
        QVERIFY(wizard->isNavigationLocked());
        QVERIFY(r.waitIdle());
        QVERIFY(!wizard->isNavigationLocked());
        QCOMPARE(r.commandsSince(before),
                 (QStringList{"ATCCH" + n + "LO -50.00", "ATCCH" + n + "HI 400.00", "ATCCH" + n + "CLO -50.00",
                              "ATCCH" + n + "CHI 400.00", "ATCOFF" + n + " 0"}));
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_range_min_ch" + n)->value(), -50.0);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_range_max_ch" + n)->value(), 400.0);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_correction_min_ch" + n)->value(), 0.0);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_correction_max_ch" + n)->value(), 0.0);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch" + n)->value(), 0.0);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch" + n)->styleSheet(), ValueStyle::deviceStyle());
        QCOMPARE(r.device.setting("ATCCH" + n + "CHI"), QString("400.00"));
        QCOMPARE(r.status(), CommandEngine::applySuccessText());
        QVERIFY(r.boxes.size() == 1);

        // Two-point chain: the readings of pages 2 and 3 become the points.
        auto* low = qobject_cast<CalibrateApply*>(wizard->page(2));
        auto* high = qobject_cast<CalibrateApply*>(wizard->page(3));
        low->setCurrentValue(0.40);
        wizard->next();
        QCOMPARE(wizard->currentId(), 3);
        high->setCurrentValue(401.20);
        const int applied = r.mark();
        high->findChild<QPushButton*>("pushButton_apply")->click();
        QVERIFY(waitFor([&] { return !r.page->engine()->isIdle(); }));
        QVERIFY(r.waitIdle());
        QCOMPARE(r.commandsSince(applied), (QStringList{"ATCCH" + n + "CLO 0.40", "ATCCH" + n + "CHI 401.20"}));
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_correction_min_ch" + n)->value(), -50.40);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_correction_max_ch" + n)->value(), -1.20);
        QCOMPARE(low->findChild<QDoubleSpinBox*>("doubleSpinBox_applied")->value(), -50.40);
        QCOMPARE(high->findChild<QDoubleSpinBox*>("doubleSpinBox_applied")->value(), -1.20);

        // Finish closes the wizard and writes nothing.
        const int finish = r.mark();
        wizard->button(QWizard::FinishButton)->click();
        QVERIFY(waitFor([&] { return !r.page->wizard(); }, 5000));
        // A read asked for on the close would come after the engine's 50 ms.
        pumpFor(kNothingSentMs);
        QCOMPARE(r.commandsSince(finish), QStringList());
        QCOMPARE(r.boxes.size(), 1);
    }

    // An answer that ends a chain in its error step: the wizard goes, the box
    // says so and that the channel is given back what it held; once the box
    // is closed the correction points and the offset go back, as the unit
    // sent them, and then a full read shows what the unit holds now.
    void errorInChain_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("firstRead");
        QTest::newRow("ZQ11 wrong key") << 11 << 1 << "ATCCH1HI" << "ATCCH1LO 0.00" << "ATCOFF1";
        QTest::newRow("ZQ12 FAIL") << 12 << 2 << "ATCCH2CLO" << "ATCCH2CLO FAIL" << "ATCCTS1";
        QTest::newRow("ZQ13 garbage offset") << 13 << 1 << "ATCOFF1 0" << "ATCOFF1 x" << "ATCOFF1";
        QTest::newRow("ZQ40 other channel") << 40 << 2 << "ATCCH2LO" << "ATCCH1LO 0.00" << "ATCTS";
    }
    void errorInChain()
    {
        QFETCH(int, model);
        QFETCH(int, channel);
        QFETCH(QString, prefix);
        QFETCH(QString, replacement);
        QFETCH(QString, firstRead);
        ZqTcRig r(model, 25);
        QVERIFY(r.waitIdle());
        const QString n = QString::number(channel);
        // What the channel holds before the wizard, as the unit sends it.
        QStringList giveBack;
        for (const QString& key : {"ATCCH" + n + "CLO", "ATCCH" + n + "CHI", "ATCOFF" + n})
            giveBack << key + ' ' + r.device.setting(key);
        CalibWizard* wizard = openWizard(r, channel);
        QVERIFY(wizard);
        r.device.injectFault(prefix, SimDevice::Fault::Replace, 0, replacement);
        const int before = r.mark();
        wizard->next();
        const QString box = "error! apply calibration settings...\nChannel " + n
                            + " is given back the correction points and the offset it had before the wizard.";
        QVERIFY(waitFor([&] { return r.boxes.contains(box); }));
        QTRY_VERIFY(!r.page->wizard());
        QVERIFY(waitFor([&] { return r.commandsSince(before).contains(firstRead); }));
        QVERIFY(r.waitIdle());
        const QStringList sent = r.commandsSince(before);
        const QString shown = sent.join(" | ");
        // The refused command, the give-back, then the read and nothing but it.
        const int read = int(sent.indexOf(firstRead));
        QVERIFY2(read > giveBack.size(), qPrintable(shown));
        const int refused = read - 1 - int(giveBack.size());
        QVERIFY2(sent.at(refused).section(' ', 0, 0) == prefix.section(' ', 0, 0), qPrintable(shown));
        QVERIFY2(sent.mid(refused + 1, giveBack.size()) == giveBack, qPrintable(shown));
        for (const QString& c : sent.mid(read))
            QVERIFY2(!c.contains(' '), qPrintable(shown));
        for (const QString& kv : giveBack)
            QCOMPARE(r.device.setting(kv.section(' ', 0, 0)), kv.section(' ', 1));
        QCOMPARE(r.boxes, (QStringList{"Do you want to calibrate the \"Channel " + n + "\" ?", box}));
        QCOMPARE(r.status(), QString("success! apply the device's temperature mode to the celsius mode."));
    }

    void fahrenheitSwitchesToCelsiusFirst()
    {
        ZqTcRig r(40, 25);
        SimMeter::pinWobble(r.device);
        QVERIFY(r.waitIdle());
        r.w<QRadioButton>("radioButton_fahrenheit")->click();
        QVERIFY(r.waitIdle());
        QVERIFY(!r.page->isCelsius());
        // The unit measures 25.31 degrees Celsius and puts it out in Fahrenheit.
        QVERIFY(waitFor([&] { return r.page->channelValue(1) == 77.56; }, 3000));
        commandDelay = 30;
        const int before = r.mark();
        CalibWizard* wizard = openWizard(r, 1);
        QVERIFY(wizard);
        // Nothing moves until the unit's answer is in.
        QVERIFY(wizard->isNavigationLocked());
        QVERIFY(r.waitIdle());
        commandDelay = 2;
        QCOMPARE(r.commandsSince(before), QStringList{"ATCC"});
        QVERIFY(r.page->isCelsius());
        QVERIFY(!wizard->isNavigationLocked());
        QVERIFY(r.page->wizard());
        // The Fahrenheit reading the page showed is not taken for a point:
        // READ fetches one in Celsius.
        auto* low = qobject_cast<CalibrateApply*>(wizard->page(2));
        QVERIFY(!low->hasReading());
        QVERIFY(waitFor([&] { return r.page->channelValue(1) == 25.31; }, 3000));
        low->findChild<QPushButton*>("pushButton_read")->click();
        QVERIFY(low->hasReading());
        QCOMPARE(low->currentValue(), 25.31);
    }

    // A read refused before its Celsius write leaves the device in the unit
    // it had: after the technician's Fahrenheit the page shows Fahrenheit, and
    // a device plugged in (left in Fahrenheit) shows no unit; never Celsius.
    // The wizard then switches the device to Celsius before it writes or
    // reads anything; a refused switch closes it with the unit's box, and
    // nothing of the wizard is written.
    void fahrenheitThroughRefusedRead_data()
    {
        addPages();
        QTest::addColumn<QString>("refusedAt");
        QTest::addColumn<bool>("switchRefused");
        QTest::addColumn<bool>("pluggedIn");  // the first read refused
        for (const bool refused : {false, true}) {
            const char* const how = refused ? ", switch refused" : "";
            QTest::addRow("ZQ11%s", how) << 11 << 30 << 1 << "ATCEXTM" << refused << false;
            QTest::addRow("ZQ40%s", how) << 40 << 20 << 2 << "ATCCH2WIN" << refused << false;
            QTest::addRow("thermocouple%s", how) << 0 << 38 << 1 << "ATCMODBR" << refused << false;
        }
        QTest::newRow("ZQ11 plugged in") << 11 << 30 << 1 << "ATCEXTM" << false << true;
        QTest::newRow("thermocouple plugged in, switch refused") << 0 << 38 << 2 << "ATCMODBR" << true << true;
    }
    void fahrenheitThroughRefusedRead()
    {
        QFETCH(int, model);
        QFETCH(int, fw);
        QFETCH(int, channel);
        QFETCH(QString, refusedAt);
        QFETCH(bool, switchRefused);
        QFETCH(bool, pluggedIn);
        const QString n = QString::number(channel);
        const QString refusal = refusedAt + " FAIL";
        AnyRig r(model, fw, pluggedIn ? refusedAt : QString(), pluggedIn ? refusal : QString());
        QVERIFY(r.waitIdle());
        int read = 0;
        if (pluggedIn) {
            // The device was left in Fahrenheit: the page cannot know.
            r.device.answerTo("ATCF");
        } else {
            r.w<QRadioButton>("radioButton_fahrenheit")->click();
            QVERIFY(r.waitCommand("ATCF"));
            QVERIFY(r.waitIdle());
            QVERIFY(r.waitSettled(3, 20, 5000));
            r.clearBoxes();
            r.device.injectFault(refusedAt, SimDevice::Fault::Replace, 0, refusal);
            r.statusHistory.clear();
            read = r.mark();
            r.page->writeRefresh();
        }
        QVERIFY(waitFor([&] { return r.statusHistory.contains(CommandEngine::refreshErrorText()); }));
        QVERIFY(r.waitIdle());
        QVERIFY(r.waitSettled(3, 20, 5000));
        QVERIFY(r.commandsSince(read).contains(refusedAt));
        QVERIFY(!r.commandsSince(read).contains("ATCC"));
        QCOMPARE(r.device.setting("UNIT"), QString("F"));
        QVERIFY(!r.w<QRadioButton>("radioButton_celsius")->isChecked());
        QCOMPARE(r.w<QRadioButton>("radioButton_fahrenheit")->isChecked(), !pluggedIn);
        QCOMPARE(r.w<QLabel>("label_unit_ch" + n)->text(), pluggedIn ? QString() : QString::fromUtf8("°F"));
        QCOMPARE(r.boxes, QStringList{"error! refresh calibration settings..."});

        r.clearBoxes();
        if (switchRefused)
            r.device.injectFault("ATCC", SimDevice::Fault::Fail);
        const int before = r.mark();
        QPointer<CalibWizard> wizard = openWizard(r, channel);
        const QString question = "Do you want to calibrate the \"Channel " + n + "\" ?";
        if (switchRefused) {
            QVERIFY(waitFor([&] { return wizard.isNull(); }));
            QVERIFY(r.waitSettled(3, 20, 5000));
            QCOMPARE(r.commandsSince(before), QStringList{"ATCC"});
            QCOMPARE(r.boxes.size(), 2);
            QCOMPARE(r.boxes.first(), question);
            // The box names the unit last confirmed, none where none was.
            QCOMPARE(r.boxes.last(), pluggedIn ? QString("error! apply the device's temperature mode...")
                                               : QString("error! apply the device's temperature mode to the fahrenheit mode..."));
            QVERIFY(!r.w<QRadioButton>("radioButton_celsius")->isChecked());
            QVERIFY(!r.w<QRadioButton>("radioButton_fahrenheit")->isChecked());
            return;
        }
        QVERIFY(wizard);
        QVERIFY(waitFor([&] { return wizard->currentId() == 1 && !wizard->isNavigationLocked(); }));
        QCOMPARE(r.device.setting("UNIT"), QString("C"));
        wizard->next();
        QCOMPARE(wizard->currentId(), 2);
        QVERIFY(r.waitIdle());
        const QStringList sent = r.commandsSince(before);
        QCOMPARE(sent.value(0), QString("ATCC"));
        QCOMPARE(sent.value(1).section(' ', 0, 0), "ATCCH" + n + "LO");
        QCOMPARE(lastOf(sent).section(' ', 0, 0), "ATCOFF" + n);
        QCOMPARE(r.boxes, QStringList{question});
        // No point yet: READ takes one in Celsius.
        QVERIFY(!qobject_cast<CalibrateApply*>(wizard->page(2))->hasReading());
    }

    // The lock follows the engine's busy signal over the whole range chain
    // (five commands). The clock that lets the close button through starts
    // again at every command written: answers that each come well within the
    // release time keep the close locked although the chain lasts longer;
    // a missing answer lets it through that long after its command.
    void lostAnswerClockPerCommand_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::newRow("every answer late but in time") << QString();
        QTest::newRow("third answer missing") << "ATCCH1CLO";
    }
    void lostAnswerClockPerCommand()
    {
        QFETCH(QString, missing);
        const int releaseMs = 1500;
        const int answerMs = 400;
        const QStringList chain{"ATCCH1LO", "ATCCH1HI", "ATCCH1CLO", "ATCCH1CHI", "ATCOFF1"};
        ZqTcRig r(11, 30);
        QVERIFY(r.waitIdle());
        QPointer<CalibWizard> wizard = openWizard(r, 1);
        QVERIFY(wizard);
        QVERIFY(waitFor([&] { return wizard->currentId() == 1; }));
        wizard->setLockedCloseAfter(releaseMs);
        auto* range = qobject_cast<CalibrateTempRange*>(wizard->page(1));
        range->findChild<QDoubleSpinBox*>("doubleSpinBox_min")->setValue(-50);
        range->findChild<QDoubleSpinBox*>("doubleSpinBox_max")->setValue(400);
        for (const QString& command : chain) {
            if (command == missing)
                r.device.injectFault(command, SimDevice::Fault::NoAnswer);
            else
                r.device.injectFault(command, SimDevice::Fault::Delay, answerMs);
        }
        // Started right after the wizard's clock at each command written.
        QElapsedTimer sinceWrite;
        QStringList written;
        QElapsedTimer chainTime;
        qint64 lastTryAt = -1;
        int letThrough = 0;
        qint64 letThroughAfter = -1;
        QStringList writtenAtRelease;
        QTimer closer;
        // Goes before what the connections below use.
        QObject scope;
        connect(r.page->engine(), &CommandEngine::commandWritten, &scope, [&](int, int) {
            sinceWrite.start();
            written << r.page->engine()->pendingCommand().trimmed();
        });
        // The close button, tried every 20 ms while the wizard is locked.
        connect(&closer, &QTimer::timeout, &scope, [&] {
            if (!wizard || !wizard->isNavigationLocked())
                return;
            lastTryAt = chainTime.elapsed();
            QCloseEvent event;
            QApplication::sendEvent(wizard, &event);
            if (event.isAccepted() && ++letThrough == 1) {
                letThroughAfter = sinceWrite.elapsed();
                writtenAtRelease = written;
            }
        });
        chainTime.start();
        const int before = r.mark();
        wizard->next();
        QVERIFY(wizard->isNavigationLocked());
        closer.start(20);
        if (missing.isEmpty()) {
            QVERIFY(r.waitIdle(releaseMs * 10));
            closer.stop();
            // The close was tried all along, in vain, also once the chain had
            // lasted longer than the release time.
            QCOMPARE(letThrough, 0);
            QVERIFY2(lastTryAt > releaseMs, qPrintable(QString::number(lastTryAt)));
            QVERIFY(wizard);
            QVERIFY(r.page->wizard());
            QCOMPARE(r.commandsSince(before), (QStringList{"ATCCH1LO -50.00", "ATCCH1HI 400.00",
                                                           "ATCCH1CLO -50.00", "ATCCH1CHI 400.00", "ATCOFF1 0"}));
            return;
        }
        QVERIFY(waitFor([&] { return letThrough > 0; }, releaseMs * 10));
        closer.stop();
        // Let through once the release time has passed since the command
        // whose answer is missing, not before.
        QCOMPARE(writtenAtRelease.size(), chain.indexOf(missing) + 1);
        QVERIFY(writtenAtRelease.last().startsWith(missing));
        QVERIFY2(letThroughAfter >= releaseMs - 10, qPrintable(QString::number(letThroughAfter)));
        QVERIFY(waitFor([&] { return wizard.isNull(); }));
        QVERIFY(!r.page->wizard());
    }

    // A channel whose range, correction points or offset the full read did
    // not get (a refusal, no number) has boxes at their reset value: the
    // wizard, which would start from them and write them, does not open, and
    // nothing is written. Once a full read has them all, it opens.
    //
    // An offset its box cannot hold (finer than the box shows, beyond its
    // bounds) ends no read: the read goes on and gets the range and both
    // points, and the offset alone is not the device's.
    void refusedWhileSettingsUnread_data()
    {
        addPages();
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("readEnds");
        QTest::newRow("ZQ11 low bound FAIL") << 11 << 30 << 1 << "ATCCH1LO" << "ATCCH1LO FAIL" << false;
        QTest::newRow("ZQ11 high point no number") << 11 << 30 << 2 << "ATCCH2CHI" << "ATCCH2CHI ----" << false;
        QTest::newRow("ZQ40 offset FAIL") << 40 << 20 << 1 << "ATCOFF1" << "ATCOFF1 FAIL" << false;
        QTest::newRow("ZQ40 high bound no number") << 40 << 20 << 2 << "ATCCH2HI" << "ATCCH2HI ----" << false;
        QTest::newRow("thermocouple low point FAIL") << 0 << 38 << 1 << "ATCCH1CLO" << "ATCCH1CLO FAIL" << false;
        QTest::newRow("thermocouple low bound no number") << 0 << 38 << 2 << "ATCCH2LO" << "ATCCH2LO ----" << false;
        QTest::newRow("ZQ40 offset finer than its box") << 40 << 20 << 1 << "ATCOFF1" << "ATCOFF1 0.125" << true;
        QTest::newRow("thermocouple offset beyond its box") << 0 << 38 << 2 << "ATCOFF2" << "ATCOFF2 2000000" << true;
    }
    void refusedWhileSettingsUnread()
    {
        QFETCH(int, model);
        QFETCH(int, fw);
        QFETCH(int, channel);
        QFETCH(QString, fault);
        QFETCH(QString, answer);
        QFETCH(bool, readEnds);
        AnyRig r(model, fw, fault, answer);
        QVERIFY(r.waitIdle());
        QVERIFY(r.waitSettled(3, 20, 5000));
        if (readEnds) {
            QCOMPARE(r.boxes, QStringList());
            const QString n = QString::number(channel);
            for (const QString box : {"range_min", "range_max", "correction_min", "correction_max"})
                QVERIFY2(ValueStyle::isDevice(r.w<QDoubleSpinBox>("doubleSpinBox_" + box + "_ch" + n)),
                         qPrintable(box));
            auto* offset = r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch" + n);
            QVERIFY(!ValueStyle::isDevice(offset));
            QCOMPARE(offset->toolTip(), "The device sent: " + answer.section(' ', 1));
        } else {
            QVERIFY(!r.boxes.isEmpty());
        }
        r.clearBoxes();
        const QString question = "Do you want to calibrate the \"Channel " + QString::number(channel) + "\" ?";
        const int before = r.mark();
        QVERIFY(!openWizard(r, channel));
        QCOMPARE(r.boxes, (QStringList{question, "The channel's settings have not been read from the device. "
                                                 "Press REFRESH first."}));
        QVERIFY(r.waitSettled(3, 20, 5000));
        QCOMPARE(r.commandsSince(before), QStringList());

        r.page->writeRefresh();
        QVERIFY(r.waitIdle());
        r.clearBoxes();
        QVERIFY(openWizard(r, channel));
        QCOMPARE(r.boxes, QStringList{question});
    }

    // Next on page 1 with a range whose minimum is not below its maximum:
    // the box says so, the wizard stays on page 1 and nothing is written.
    void rangeMinimumBelowMaximum_data()
    {
        addPages();
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::newRow("ZQ11 reversed") << 11 << 30 << 1 << 400.0 << -50.0;
        QTest::newRow("ZQ40 equal") << 40 << 20 << 2 << 100.0 << 100.0;
        QTest::newRow("thermocouple reversed") << 0 << 38 << 1 << 1200.0 << 0.0;
        QTest::newRow("thermocouple equal") << 0 << 38 << 2 << -50.0 << -50.0;
    }
    void rangeMinimumBelowMaximum()
    {
        QFETCH(int, model);
        QFETCH(int, fw);
        QFETCH(int, channel);
        QFETCH(double, min);
        QFETCH(double, max);
        AnyRig r(model, fw);
        QVERIFY(r.waitIdle());
        CalibWizard* wizard = openWizard(r, channel);
        QVERIFY(wizard);
        QVERIFY(waitFor([&] { return wizard->currentId() == 1 && !wizard->isNavigationLocked(); }));
        auto* range = qobject_cast<CalibrateTempRange*>(wizard->page(1));
        range->findChild<QDoubleSpinBox*>("doubleSpinBox_min")->setValue(min);
        range->findChild<QDoubleSpinBox*>("doubleSpinBox_max")->setValue(max);
        r.clearBoxes();
        const int before = r.mark();
        wizard->button(QWizard::NextButton)->click();
        QCOMPARE(r.boxes, QStringList{"The minimum of the range must be below its maximum."});
        QCOMPARE(r.titles, QStringList{"ERROR"});
        QCOMPARE(wizard->currentId(), 1);
        QVERIFY(r.waitSettled(3, 20, 5000));
        QCOMPARE(r.commandsSince(before), QStringList());

        // A range the right way round goes on.
        range->findChild<QDoubleSpinBox*>("doubleSpinBox_min")->setValue(qMin(min, max) - 1);
        wizard->button(QWizard::NextButton)->click();
        QCOMPARE(wizard->currentId(), 2);
        QVERIFY(r.waitIdle());
        QCOMPARE(r.commandsSince(before).value(0).section(' ', 0, 0), "ATCCH" + QString::number(channel) + "LO");
    }

    // A wizard that set the channel to neutral values for its readings
    // gives the device back the correction points and offset it held when
    // it closes (Finish, Escape, the title bar) without an Apply after the
    // latest neutralising chain; the range chosen on page 1 stays. After an
    // Apply the applied points stand, also when Back ran the chain again.
    // The device's own settings are what counts.
    //
    // Script words: next, back, "read <value>" (typed on the current page),
    // apply, finish, escape, titlebar, and "open <channel>" (the wizard of
    // another channel, once the one before has gone and the page is idle). A
    // range wizard's page 1 is set to -40 .. 390 first. Settings as
    // "KEY=value".
    void closingGivesBack_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QStringList>("preset");
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("expected");
        const auto held = [](int n) {
            const QString c = QString::number(n);
            return QStringList{"ATCCH" + c + "LO=-50.00", "ATCCH" + c + "HI=400.00", "ATCCH" + c + "CLO=-49.50",
                               "ATCCH" + c + "CHI=401.20", "ATCOFF" + c + "=0.50"};
        };
        const auto givenBack = [](int n) {
            const QString c = QString::number(n);
            return QStringList{"ATCCH" + c + "LO=-40.00", "ATCCH" + c + "HI=390.00", "ATCCH" + c + "CLO=-49.50",
                               "ATCCH" + c + "CHI=401.20", "ATCOFF" + c + "=0.50"};
        };
        const QStringList readings{"next", "read 232.50", "next", "read 233.25", "apply"};
        const auto applied = [](int n) {
            const QString c = QString::number(n);
            return QStringList{"ATCCH" + c + "LO=-40.00", "ATCCH" + c + "HI=390.00", "ATCCH" + c + "CLO=232.50",
                               "ATCCH" + c + "CHI=233.25", "ATCOFF" + c + "=0"};
        };
        QTest::newRow("ZQ11 title bar on page 2") << "ZQ11" << 1 << held(1) << QStringList{"next", "titlebar"}
                                                  << givenBack(1);
        QTest::newRow("ZQ12 Escape on page 2") << "ZQ12" << 1 << held(1) << QStringList{"next", "escape"}
                                               << givenBack(1);
        QTest::newRow("ZQ13 Finish on page 3 without Apply")
            << "ZQ13" << 1 << held(1) << QStringList{"next", "read 232.50", "next", "finish"} << givenBack(1);
        QTest::newRow("ZQ30 chain twice, title bar") << "ZQ30" << 1 << held(1)
                                                     << QStringList{"next", "back", "next", "titlebar"} << givenBack(1);
        QTest::newRow("ZQ40 Escape back on page 1") << "ZQ40" << 2 << held(2) << QStringList{"next", "back", "escape"}
                                                    << givenBack(2);
        QTest::newRow("DU400-TS title bar on page 2") << "DU400-TS" << 1 << held(1) << QStringList{"next", "titlebar"}
                                                      << givenBack(1);
        QTest::newRow("ZQ11 Apply, Back, title bar") << "ZQ11" << 2 << held(2)
                                                     << readings + QStringList{"back", "titlebar"} << applied(2);
        QTest::newRow("DU400-TS Apply, Back, Escape") << "DU400-TS" << 1 << held(1)
                                                      << readings + QStringList{"back", "escape"} << applied(1);
        // Each wizard gives back to its own channel what that channel held:
        // channel 2 holds other points than channel 1.
        const QStringList held2{"ATCCH2LO=-50.00", "ATCCH2HI=400.00", "ATCCH2CLO=-48.75", "ATCCH2CHI=402.10",
                                "ATCOFF2=-0.25"};
        QTest::newRow("ZQ11 channel 1, then channel 2, title bar each")
            << "ZQ11" << 1 << held(1) + held2 << QStringList{"next", "titlebar", "open 2", "next", "titlebar"}
            << givenBack(1) + QStringList{"ATCCH2LO=-40.00", "ATCCH2HI=390.00", "ATCCH2CLO=-48.75",
                                          "ATCCH2CHI=402.10", "ATCOFF2=-0.25"};
        // The zero/span wizard prepares as it opens (page 1) and again on
        // each return to page 1.
        const QStringList zq20Own{"ATCCH1LO=0.00", "ATCCH1HI=100.00", "ATCCH1M=1.00", "ATCCH1CLO=4.00",
                                  "ATCCH1CHI=20.00", "ATCOFF1=0.30"};
        QTest::newRow("ZQ20A zero/span title bar") << "ZQ20A" << 1 << QStringList{"ATCOFF1=0.30"}
                                                   << QStringList{"titlebar"} << zq20Own;
        QTest::newRow("ZQ20A zero/span prepared twice, Finish")
            << "ZQ20A" << 1 << QStringList{"ATCOFF1=0.30"} << QStringList{"next", "back", "next", "finish"}
            << zq20Own;
        QTest::newRow("DU400-CS zero/span Escape")
            << "DU400-CS" << 2 << QStringList{"ATCOFF2=-1.25"} << QStringList{"escape"}
            << QStringList{"ATCCH2CLO=4.00", "ATCCH2CHI=20.00", "ATCOFF2=-1.25"};
    }
    void closingGivesBack()
    {
        QFETCH(QString, model);
        QFETCH(int, channel);
        QFETCH(QStringList, preset);
        QFETCH(QStringList, script);
        QFETCH(QStringList, expected);
        const SimModels::Load load = SimModels::loadOf(model);
        QVERIFY(load);
        PageRig<CalibratorPage> r([&](SimDevice& d) {
            load(d);
            for (const QString& kv : preset)
                d.setSetting(kv.section('=', 0, 0), kv.section('=', 1));
        });
        QVERIFY(r.waitIdle());
        QPointer<CalibWizard> wizard;
        QList<int> opened;
        for (const QString& word : QStringList{"open " + QString::number(channel)} + script) {
            if (word.startsWith("open ")) {
                QVERIFY(waitFor([&] { return wizard.isNull(); }));
                QVERIFY(r.waitIdle());
                opened << word.mid(5).toInt();
                wizard = openWizard(r, opened.last());
                QVERIFY2(wizard, qPrintable(word));
                QVERIFY(r.waitIdle());
                QCOMPARE(wizard->currentId(), 1);
                if (auto* range = qobject_cast<CalibrateTempRange*>(wizard->page(1))) {
                    range->findChild<QDoubleSpinBox*>("doubleSpinBox_min")->setValue(-40);
                    range->findChild<QDoubleSpinBox*>("doubleSpinBox_max")->setValue(390);
                }
                continue;
            }
            QVERIFY2(wizard, qPrintable(word));
            if (word == "next") {
                wizard->next();
            } else if (word == "back") {
                wizard->back();
            } else if (word.startsWith("read ")) {
                qobject_cast<CalibrateApply*>(wizard->currentPage())->setCurrentValue(word.mid(5).toDouble());
            } else if (word == "apply") {
                wizard->currentPage()->findChild<QPushButton*>("pushButton_apply")->click();
            } else if (word == "finish") {
                wizard->button(QWizard::FinishButton)->click();
            } else if (word == "escape") {
                QTest::keyClick(wizard, Qt::Key_Escape);
            } else {
                QVERIFY(closeByTitleBar(wizard));
            }
            QVERIFY2(r.waitIdle(), qPrintable(word));
        }
        QVERIFY(waitFor([&] { return wizard.isNull(); }));
        QVERIFY(r.waitSettled(3, 5, 5000, true));
        for (const QString& kv : expected)
            QVERIFY2(r.device.setting(kv.section('=', 0, 0)) == kv.section('=', 1),
                     qPrintable(kv + " but " + r.device.setting(kv.section('=', 0, 0))));
        // The offset box shows what the device confirmed.
        QStringList questions;
        for (const int n : opened) {
            const QString c = QString::number(n);
            auto* offset = r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch" + c);
            QCOMPARE(offset->value(), r.device.setting("ATCOFF" + c).toDouble());
            QVERIFY(ValueStyle::isDevice(offset));
            questions << "Do you want to calibrate the \"Channel " + c + "\" ?";
        }
        QCOMPARE(r.boxes, questions);
        QCOMPARE(r.status(), CommandEngine::applySuccessText());
    }

    void noOpensNothing()
    {
        ZqTcRig r(11, 30);
        QVERIFY(r.waitIdle());
        r.answer = QMessageBox::No;
        const int before = r.mark();
        QVERIFY(!openWizard(r, 2));
        // A read asked for on No would come after the engine's 50 ms.
        pumpFor(kNothingSentMs);
        QCOMPARE(r.commandsSince(before), QStringList());
    }

    void refreshClosesWizard()
    {
        ZqTcRig r(12, 25);
        QVERIFY(r.waitIdle());
        QPointer<CalibWizard> wizard = openWizard(r, 1);
        QVERIFY(wizard);
        r.page->writeRefresh();
        QVERIFY(!r.page->wizard());
        QVERIFY(waitFor([&] { return wizard.isNull(); }));
        QVERIFY(r.waitIdle());
    }

    // The points open with the channel's live reading shown (not taken) when
    // the page shows Celsius. A reading shown in Fahrenheit is no reading for
    // a Celsius correction: the points open without one, and Apply waits
    // for READ.
    void openingReadingOnlyInCelsius_data()
    {
        addPages();
        QTest::addColumn<bool>("fahrenheit");
        QTest::newRow("ZQ40 in Celsius") << 40 << 20 << 2 << false;
        QTest::newRow("ZQ40 in Fahrenheit") << 40 << 20 << 2 << true;
        QTest::newRow("thermocouple in Celsius") << 0 << 38 << 1 << false;
        QTest::newRow("thermocouple in Fahrenheit") << 0 << 38 << 1 << true;
    }
    void openingReadingOnlyInCelsius()
    {
        QFETCH(int, model);
        QFETCH(int, fw);
        QFETCH(int, channel);
        QFETCH(bool, fahrenheit);
        AnyRig r(model, fw);
        SimMeter::pinWobble(r.device);
        QVERIFY(r.waitIdle());
        r.w<QRadioButton>(fahrenheit ? "radioButton_fahrenheit" : "radioButton_celsius")->click();
        QVERIFY(r.waitCommand(fahrenheit ? "ATCF" : "ATCC"));
        QVERIFY(r.waitIdle());
        // A number measured in the unit shown.
        QVERIFY(waitFor([&] { return !std::isnan(r.page->channelValue(channel)); }, 3000));
        const double shown = r.page->channelValue(channel);
        QVERIFY(shown != 0.0);
        QPointer<CalibWizard> wizard = openWizard(r, channel);
        QVERIFY(wizard);
        QVERIFY(waitFor([&] { return !wizard->isNavigationLocked(); }));
        QVERIFY(r.waitIdle());
        for (const int id : {2, 3}) {
            auto* point = qobject_cast<CalibrateApply*>(wizard->page(id));
            QVERIFY(point);
            QVERIFY(!point->hasReading());
            const double current = point->findChild<QDoubleSpinBox*>("doubleSpinBox_current")->value();
            if (fahrenheit)
                QVERIFY2(current != shown, qPrintable(QString::number(current)));
            else
                QCOMPARE(current, shown);
        }
        // The high point's Apply needs a reading shown.
        auto* high = qobject_cast<CalibrateApply*>(wizard->page(3));
        QCOMPARE(high->findChild<QPushButton*>("pushButton_apply")->isEnabled(), !fahrenheit);
    }

    // The same on a bare form, where the live reading stays what the test
    // set while the unit's write goes out: the range wizard takes no
    // reading the page shows in Fahrenheit for its points.
    void bareFormOpeningReadingOnlyInCelsius_data()
    {
        QTest::addColumn<bool>("fahrenheit");
        QTest::newRow("Celsius") << false;
        QTest::newRow("Fahrenheit") << true;
    }
    void bareFormOpeningReadingOnlyInCelsius()
    {
        QFETCH(bool, fahrenheit);
        ScopedWait delay(commandDelay, 2);
        ScopedWait channels(channelCount, 2);
        BareForm f;
        ChannelBlock::Config blockConfig;
        blockConfig.channels = 2;
        auto* block = new ChannelBlock(&f.form, f.engine, blockConfig);
        auto* unit = new TemperatureUnit(&f.form, f.engine);
        auto* range = new RangeCalibration(&f.form, &f, f.engine, f.session, block, unit,
                                           RangeCalibration::Config("ZQ40", 7, 8, 9, 10, 11));
        f.engine->setSteps(REFRESH, QList<CommandEngine::Step>{block->offsetStep()} + range->readSteps());
        QVERIFY(f.read({{"ATCOFF", "0.00"}, {"ATCCHLO", "-50.00"}, {"ATCCHHI", "400.00"}, {"ATCCHCLO", "-49.50"},
                        {"ATCCHCHI", "401.20"}}));
        QVERIFY(block->isRead(1, ChannelBlock::RangeLow | ChannelBlock::RangeHigh | ChannelBlock::CorrectionLow
                                     | ChannelBlock::CorrectionHigh | ChannelBlock::Offset));
        if (fahrenheit)
            unit->writeFahrenheit();
        else
            unit->writeCelsius();
        f.engine->readData("OK");
        QVERIFY(unit->isKnown());
        QCOMPARE(unit->isCelsius(), !fahrenheit);
        f.reading = fahrenheit ? 77.56 : 25.31;
        const int written = int(f.host.writes.size());
        range->open(1);
        QPointer<CalibWizard> wizard = f.wizard();
        QVERIFY(wizard);
        QCOMPARE(f.host.writes.mid(written), fahrenheit ? QStringList{"ATCC"} : QStringList());
        for (const int id : {2, 3}) {
            auto* point = qobject_cast<CalibrateApply*>(wizard->page(id));
            QVERIFY(point);
            QVERIFY(!point->hasReading());
            const double current = point->findChild<QDoubleSpinBox*>("doubleSpinBox_current")->value();
            QCOMPARE(current, fahrenheit ? 0.0 : 25.31);
        }
        auto* high = qobject_cast<CalibrateApply*>(wizard->page(3));
        QCOMPARE(high->findChild<QPushButton*>("pushButton_apply")->isEnabled(), !fahrenheit);
        QCOMPARE(f.boxes, QStringList{"Do you want to calibrate the \"Channel 1\" ?"});
    }

    // The zero/span wizard gives the channel back its scaling, correction
    // points and offset as the device sent them: it opens only when all of
    // them have been read. The scale wizard writes the scaling alone and
    // needs only that.
    void bareFormWizardNeedsWhatItWritesBack_data()
    {
        QTest::addColumn<QString>("wizard");   // "zero/span" or "scale"
        QTest::addColumn<QString>("unread");   // what the read leaves out
        QTest::addColumn<bool>("opens");
        QTest::newRow("zero/span, all read") << "zero/span" << "" << true;
        QTest::newRow("zero/span, offset unread") << "zero/span" << "offset" << false;
        QTest::newRow("zero/span, correction points unread") << "zero/span" << "correction points" << false;
        QTest::newRow("scale, offset unread") << "scale" << "offset" << true;
        QTest::newRow("scale, correction points unread") << "scale" << "correction points" << true;
    }
    void bareFormWizardNeedsWhatItWritesBack()
    {
        QFETCH(QString, wizard);
        QFETCH(QString, unread);
        QFETCH(bool, opens);
        ScopedWait delay(commandDelay, 2);
        ScopedWait channels(channelCount, 2);
        BareForm f;
        ScaledInputWizards::Config config;
        config.offsetStep = 7;
        config.scaledLowStep = 12;
        config.scaledHighStep = 13;
        config.correctionLowStep = 14;
        config.correctionHighStep = 15;
        config.multiplyStep = 16;
        config.channels = 2;
        config.modelName = QStringLiteral("ZQ20A");
        auto* wizards = new ScaledInputWizards(&f.form, &f, f.engine, f.session, config);
        QList<CommandEngine::Step> steps;
        if (unread != "offset") {
            steps << CommandEngine::channelStep(7, "ATCOFF", QString(), [wizards](const Answer& a) {
                wizards->keepOffset(a);
                return Outcome::Done;
            });
        }
        for (const CommandEngine::Step& s : wizards->readSteps()) {
            if (unread != "correction points" || (s.seq != 14 && s.seq != 15))
                steps << s;
        }
        f.engine->setSteps(REFRESH, steps);
        QVERIFY(f.read({{"ATCOFF", "0.30"}, {"ATCCHLO", "4.00"}, {"ATCCHHI", "20.00"}, {"ATCCHCLO", "4.10"},
                        {"ATCCHCHI", "19.80"}, {"ATCCHM", "1.00"}}));
        const int written = int(f.host.writes.size());
        f.reading = 4.2;
        if (wizard == "zero/span")
            wizards->openRangeWizard(1);
        else
            wizards->openScaleWizard(1);
        QCOMPARE(bool(f.wizard()), opens);
        const QString question = wizard == "zero/span" ? "Do you want to calibrate the \"Channel 1\" ?"
                                                       : "Do you want to scale the \"Channel 1\" ?";
        if (opens) {
            QCOMPARE(f.boxes, QStringList{question});
        } else {
            QCOMPARE(f.boxes, (QStringList{question, "The channel's settings have not been read from the device. "
                                                     "Press REFRESH first."}));
            pumpFor(kNothingSentMs);
            QCOMPARE(f.host.writes.size(), written);
        }
    }
};

QTEST_MAIN(tst_RangeCalibration)
#include "tst_rangecalibration.moc"
