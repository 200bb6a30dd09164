// The gas calibration the gas pages share: zero, span and parameter writes
// with their answers, the parameter wizard, the refused inputs and the
// calibration record of the full read, in the shapes the pages use it
// (channel digit or none, six significant digits or two decimals, parameter
// order, answers shown or read again).
#include "calib/calibratespan.h"
#include "calibrators/common/commandengine.h"
#include "calibrators/common/gascalibration.h"
#include "calibrators/common/wizardsession.h"
#include "fakehost.h"
#include "core/globals.h"
#include "calib/messageboxes.h"
#include "calib/valuestyle.h"
#include "titlebar.h"
#include "waitfor.h"
#include "spanparameters.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QTest>

#include <memory>

using Config = GasCalibration::Config;

namespace {

// The five page shapes the tests run against; configFor turns each one into the Config that
// GasCalibration is built from. Data rows choose a profile so that one test body covers channel
// digits, number formats, parameter order and answer handling.
enum Profile {
    TwoChannel,     // channel digits, six significant digits, full read after each answer
    TwoChannelOld,  // the same with a four-field record
    NoDigit,        // one channel without digit, two decimals, zero re-reads at once
    NoDigitOld,     // the same, parameters with the gas first
    ShowAnswers,    // three channels, the record and parameter answers shown
};

// Only the two-channel profiles receive the typeSet predicate. The other profiles leave it as
// Config has it, and wizardGuardAndQuestion expects them to ask the question even with a sensor
// type of 0. TwoChannel keeps Config's own step numbers, which writes_data expects to be 10 for
// parameters, 11 for zero and 12 for span.
Config configFor(Profile p, std::function<bool(int)> typeSet)
{
    Config c;
    switch (p) {
    case TwoChannel:
    case TwoChannelOld:
        c.channels = 2;
        // The number of fields a span record must carry. recordRead shows that the four-field
        // profile accepts four or five fields but does not mark a fifth field as a device value.
        // The five-field profile refuses a four-field record.
        c.recordFields = p == TwoChannelOld ? 4 : 5;
        c.questionTitles = QStringList{"[Channel 1]Calibration", "[Channel 2]Calibration"};
        c.pageTitles = QStringList{"[Channel 1] Calibration parameters", "[Channel 2] Calibration parameters"};
        c.typeSet = std::move(typeSet);
        break;
    case NoDigit:
    case NoDigitOld:
        c.channelDigit = false;
        // These step numbers are what writes_data checks for: parameters 13, zero 14 and span 15.
        // ShowAnswers below uses 8, 9 and 10 in the same way.
        c.parameterStep = 13;
        c.zeroStep = 14;
        c.spanStep = 15;
        // Two decimals turn a span gas of 100 into "ATCCSP 100.00". The default formatting, six
        // significant digits, sends "ATCCSP1 100" and turns 1000000 into "1e+06".
        c.spanDecimals = 2;
        // The order of the three values in the ATCCAL command. Zero 12.5, span 250 and gas 50 go
        // out as "ATCCAL 12.5,250,50" with ZeroSpanGas and as "ATCCAL 50,12.5,250" with
        // GasZeroSpan.
        c.parameterOrder = p == NoDigitOld ? GasCalibration::ParameterOrder::GasZeroSpan
                                           : GasCalibration::ParameterOrder::ZeroSpanGas;
        // With this set, a zero answer starts the full read at once: the answers row "zero, no
        // digit page" expects reads to be 1 straight after the answer. The other profiles start
        // that read later.
        c.zeroRereadsAtOnce = true;
        c.questionTitles = QStringList{"Calibration"};
        c.pageTitles = QStringList{"Calibration parameters"};
        // Rig::openWizard emits pressed() on pages without a digit instead of clicking, so the
        // wizard on these pages is opened from the press.
        c.wizardOnPress = true;
        break;
    case ShowAnswers:
        c.channels = 3;
        c.parameterStep = 8;
        c.zeroStep = 9;
        c.spanStep = 10;
        // Answers to span and parameter writes are copied into the channel's boxes and end the
        // write without a full read. shownAnswersFillBoxes checks both effects.
        c.showAnswers = true;
        c.questionTitles = QStringList{"[CO]Calibration", "[O2]Calibration", "[H2S]Calibration"};
        c.pageTitles = QStringList{"[CO] Calibration parameters", "[O2] Calibration parameters",
                                   "[H2S] Calibration parameters"};
        break;
    }
    return c;
}

// A form with the widgets the block looks for.
void buildForm(QWidget* form, bool digit, int channels)
{
    // Without a digit, one set of widgets is built with no suffix, whatever channels says. With a
    // digit and two channels, each name gets "_ch1" and "_ch2", for example
    // "doubleSpinBox_zerocal_ch2".
    auto* layout = new QHBoxLayout(form);
    for (int ch = 1; ch <= (digit ? channels : 1); ++ch) {
        const QString s = digit ? QStringLiteral("_ch%1").arg(ch) : QString();
        for (const char* name : {"doubleSpinBox_zerocal", "doubleSpinBox_spancal", "doubleSpinBox_spancal_ppm",
                                 "doubleSpinBox_slope", "doubleSpinBox_temperature"}) {
            auto* box = new QDoubleSpinBox(form);
            box->setObjectName(QLatin1String(name) + s);
            // Only the ppm box stops at 0. That is why the zero and negative gas cases in
            // refusedInputs go through the wizard's own boxes, and why the span case can reach 0
            // but not below.
            box->setRange(QByteArray(name).endsWith("ppm") ? 0 : -1000000, 1000000);
            // The slope box keeps five decimals so that 0.51234 survives. Every other box rounds
            // to two, so 480.253 shows as 480.25; parametersAsTheDeviceSent relies on that gap.
            box->setDecimals(QByteArray(name).endsWith("slope") ? 5 : 2);
            layout->addWidget(box);
        }
        for (const char* name : {"toolButton_zerocal_apply", "toolButton_spancal_apply"}) {
            auto* b = new QToolButton(form);
            b->setObjectName(QLatin1String(name) + s);
            layout->addWidget(b);
        }
        auto* manual = new QPushButton(form);
        manual->setObjectName(QStringLiteral("pushButton_mannual") + s);
        layout->addWidget(manual);
    }
}

// One calibration page under test: a form, a fake host, the command engine and wizard session
// built on them, and the GasCalibration block wired into the engine's REFRESH and APPLY modes.
// Each test builds its own Rig from a profile.
struct Rig {
    QWidget form;
    FakeHost host;
    CommandEngine* engine;
    WizardSession* wizards;
    GasCalibration* gas;
    bool digit;
    // The number of full reads started, counted by the prepareRead hook. readRecords resets it to
    // 0 so that later checks count only the reads that an answer starts.
    int reads = 0;
    // The sensor type per channel, indexed by channel minus one. The default of 3 lies inside the
    // accepted range 1 to 4, so the guard passes unless a test changes it.
    QList<int> types{3, 3, 3};

    explicit Rig(Profile p)
        : engine(new CommandEngine(&form, &host))
        , wizards(new WizardSession(&form, engine))
    {
        // Channels are numbered from 1 and types is indexed from 0. For a channel beyond the list,
        // QList::value returns 0, which fails the check. Type 0 leads to "Please specify the
        // sensor type.", while types 1 and 4 pass.
        Config c = configFor(p, [this](int ch) { return types.value(ch - 1) >= 1 && types.value(ch - 1) <= 4; });
        digit = c.channelDigit;
        buildForm(&form, c.channelDigit, c.channels);
        gas = new GasCalibration(&form, engine, wizards, c);
        // A refresh runs only the block's record step, and an apply runs the block's answer steps.
        // These are the two modes whose step number and state the tests check.
        engine->setSteps(REFRESH, {gas->recordStep(12)});
        engine->setSteps(APPLY, gas->answerSteps());
        CommandEngine::Hooks hooks;
        // Starting a full read closes any open wizard. finishWritesOnceAndWaits and the answers
        // test depend on this to see the wizard end once an answer has started the read.
        hooks.prepareRead = [this] {
            ++reads;
            gas->closeWizard();
        };
        // An aborted command also closes the wizard, so an error never leaves it open over an idle
        // engine.
        hooks.aborted = [this](int) {
            gas->closeWizard();
            return false;
        };
        engine->setHooks(hooks);
    }
    QString suffix(int ch) const { return digit ? QStringLiteral("_ch%1").arg(ch) : QString(); }
    template <class T>
    T* w(const QString& name, int ch) const
    {
        return form.findChild<T*>(name + suffix(ch));
    }
    // Waits for the one command a write sends.
    bool written(const QString& command)
    {
        // Passes only when the very first write has arrived and it is the only one. Two writes, or
        // one with other text, make it false.
        return waitFor([&] { return !host.writes.isEmpty(); }) && host.writes == QStringList{command};
    }
    // A full read in which every channel sends record (span gas, slope,
    // zero, span, temperature); false when it did not end well.
    bool readRecords(const QString& record = QStringLiteral("100,0.5,12.3,456.7,25.1"))
    {
        // The global channelCount is raised for this one refresh so that the read asks every
        // channel the block has. The old bound is put back afterwards, so a test that set
        // channelCount to 1 keeps that value.
        const int bound = channelCount;
        channelCount = gas->channels();
        engine->refresh();
        // Each answer is the request followed by the record with no blank, for example
        // "ATCCSP1100,0.5,12.3,456.7,25.1". If a request never comes, the loop stops and the idle
        // and status check below decides the result.
        for (int ch = 1; ch <= gas->channels(); ++ch) {
            const QString asked = digit ? QStringLiteral("ATCCSP%1").arg(ch) : QStringLiteral("ATCCSP");
            if (!waitFor([&] { return host.writes.contains(asked); }))
                break;
            engine->readData(asked + record);
        }
        channelCount = bound;
        const bool ok = engine->isIdle() && host.status == QStringLiteral("success! refresh calibration settings.");
        // The host log and the read counter are cleared so that the test's own checks see only
        // what happens after the read.
        host.clear();
        reads = 0;
        // A successful read is remembered so that later openWizard calls do not read again. A
        // failed read leaves it false.
        recordsRead = ok;
        return ok;
    }
    bool recordsRead = false;
    // The parameter wizard of a channel, opened as the technician does: the
    // records are read first unless readFirst is false.
    CalibWizard* openWizard(int ch, bool readFirst = true)
    {
        // The read is short-circuited when it has already succeeded or when readFirst is false. A
        // read that fails returns nullptr before the button is touched.
        if (readFirst && !recordsRead && !readRecords())
            return nullptr;
        QPushButton* b = w<QPushButton>("pushButton_mannual", ch);
        if (digit)
            b->click();
        else
            emit b->pressed();
        // Returns whatever the session holds after the press: nullptr when a guard, a No answer or
        // a missing record stopped the wizard from opening.
        return wizards->wizard();
    }
    void setWizardValues(double zero, double span, double ppm)
    {
        CalibWizard* wizard = wizards->wizard();
        // Fills the three values on the open wizard's page: zero, span and span gas concentration,
        // in that order.
        fillSpanParameters(wizard, zero, span, ppm);
    }
};

} // namespace

// Profile must be registered as a metatype before QTest data columns can hold it.
Q_DECLARE_METATYPE(Profile)

class TestGasCalibration : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void writes_data();
    void writes();
    void refusedInputs_data();
    void refusedInputs();
    void wizardGuardAndQuestion_data();
    void wizardGuardAndQuestion();
    void wizardStartsFromTheBoxes();
    void parametersAsTheDeviceSent_data();
    void parametersAsTheDeviceSent();
    void wizardNeedsTheRecord_data();
    void wizardNeedsTheRecord();
    void wizardEndsWithoutWriting_data();
    void wizardEndsWithoutWriting();
    void finishWritesOnceAndWaits();
    void answers_data();
    void answers();
    void shownAnswersFillBoxes();
    void recordRead_data();
    void recordRead();

private:
    // Every message box the code under test opens, recorded as "title|text" in the order the boxes
    // appeared.
    QStringList m_boxes;
    // Answers queued by a test, taken one per box in order. When none are left, the responder in
    // init decides.
    QList<QMessageBox::StandardButton> m_answers;
};

void TestGasCalibration::init()
{
    // These globals are restored before each test because recordRead lowers channelCount to 1.
    // commandDelay sets the pace of the engine's writes.
    channelCount = 3;
    commandDelay = 2;
    m_boxes.clear();
    m_answers.clear();
    // A message box is never shown. It is recorded and answered at once: first with any queued
    // answer, otherwise Yes when the box offers it and Ok when it does not. This means the
    // change-parameters question is answered Yes unless a test queues another answer.
    MessageBoxes::setResponder([this](QMessageBox* box) {
        m_boxes << box->windowTitle() + QLatin1Char('|') + box->text();
        if (!m_answers.isEmpty())
            return m_answers.takeFirst();
        return (box->standardButtons() & QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    });
}

void TestGasCalibration::cleanup()
{
    // Removes the responder so that no later code answers boxes through this test object.
    MessageBoxes::setResponder(nullptr);
}

// Each row gives the button or wizard used, the single command expected and the step the engine
// must stand at. For a span row the one value is the gas typed in the box; for a parameters row
// the values are zero, span and gas, which the profile's order rearranges.
void TestGasCalibration::writes_data()
{
    QTest::addColumn<Profile>("profile");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QList<double>>("values");  // span gas; or zero, span, span gas
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("step");

    QTest::newRow("zero, channel 2") << TwoChannel << "zero" << 2 << QList<double>{} << "ATCCZR2" << 11;
    QTest::newRow("zero, no digit") << NoDigit << "zero" << 1 << QList<double>{} << "ATCCZR" << 14;
    QTest::newRow("span 100") << TwoChannel << "span" << 1 << QList<double>{100} << "ATCCSP1 100" << 12;
    QTest::newRow("span 12.35") << ShowAnswers << "span" << 3 << QList<double>{12.35} << "ATCCSP3 12.35" << 10;
    QTest::newRow("span 1000000") << TwoChannel << "span" << 2 << QList<double>{1000000} << "ATCCSP2 1e+06" << 12;
    QTest::newRow("span, two decimals") << NoDigit << "span" << 1 << QList<double>{100} << "ATCCSP 100.00" << 15;
    QTest::newRow("parameters, channel 2") << TwoChannel << "parameters" << 2 << QList<double>{-12.5, 480.25, 100}
                                           << "ATCCAL2 -12.5,480.25,100" << 10;
    QTest::newRow("parameters, no digit") << NoDigit << "parameters" << 1 << QList<double>{12.5, 250, 50}
                                          << "ATCCAL 12.5,250,50" << 13;
    QTest::newRow("parameters, gas first") << NoDigitOld << "parameters" << 1 << QList<double>{12.5, 250, 50}
                                           << "ATCCAL 50,12.5,250" << 13;
    QTest::newRow("parameters, 1000000") << ShowAnswers << "parameters" << 1 << QList<double>{1000000, 2345.67, 20.9}
                                         << "ATCCAL1 1e+06,2345.67,20.9" << 8;
}

void TestGasCalibration::writes()
{
    QFETCH(Profile, profile);
    QFETCH(QString, action);
    QFETCH(int, channel);
    QFETCH(QList<double>, values);
    QFETCH(QString, command);
    QFETCH(int, step);
    Rig rig(profile);
    if (action == "zero") {
        emit rig.w<QToolButton>("toolButton_zerocal_apply", channel)->pressed();
    } else if (action == "span") {
        // An edited, not applied concentration is what goes out.
        rig.w<QDoubleSpinBox>("doubleSpinBox_spancal_ppm", channel)->setValue(values.at(0));
        // The value is marked edited but not applied; the row checks that this value, and not a
        // stored one, is the one sent.
        QVERIFY(ValueStyle::isEdited(rig.w<QDoubleSpinBox>("doubleSpinBox_spancal_ppm", channel)));
        emit rig.w<QToolButton>("toolButton_spancal_apply", channel)->pressed();
    } else {
        // Opening the wizard first runs a full read, and the question box it asks is the one box
        // counted below for parameter rows.
        QVERIFY(rig.openWizard(channel));
        rig.setWizardValues(values.at(0), values.at(1), values.at(2));
        rig.wizards->wizard()->accept();
    }
    // The write leaves the engine in APPLY mode at the step that sends it, before any answer
    // arrives.
    QCOMPARE(rig.engine->mode(), int(APPLY));
    QCOMPARE(rig.engine->seq(), step);
    QVERIFY(rig.written(command));
    QCOMPARE(m_boxes.size(), action == "parameters" ? 1 : 0);
}

// Inputs refused before anything is written: a span gas of 0 on the page, and in the wizard a gas
// of 0 or below, or a span equal to the zero.
void TestGasCalibration::refusedInputs_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QString>("box");
    QTest::newRow("span at 0 ppm") << "span" << QList<double>{0}
                                   << "ERROR|The span gas concentration must be greater than 0 ppm.";
    QTest::newRow("wizard at 0 ppm") << "parameters" << QList<double>{10, 500, 0}
                                     << "ERROR|The calibration gas concentration must be greater than 0 ppm.";
    QTest::newRow("wizard below 0 ppm") << "parameters" << QList<double>{10, 500, -3}
                                        << "ERROR|The calibration gas concentration must be greater than 0 ppm.";
    QTest::newRow("wizard span = zero") << "parameters" << QList<double>{250, 250, 100}
                                        << "ERROR|The span must differ from the zero.";
}

void TestGasCalibration::refusedInputs()
{
    QFETCH(QString, action);
    QFETCH(QList<double>, values);
    QFETCH(QString, box);
    Rig rig(TwoChannel);
    if (action == "span") {
        rig.w<QDoubleSpinBox>("doubleSpinBox_spancal_ppm", 1)->setValue(values.at(0));
        emit rig.w<QToolButton>("toolButton_spancal_apply", 1)->pressed();
    } else {
        QVERIFY(rig.openWizard(1));
        // The question asked while opening is dropped, so that only the refusal box is compared.
        m_boxes.clear();
        rig.setWizardValues(values.at(0), values.at(1), values.at(2));
        rig.wizards->wizard()->accept();
        // The wizard stays open for a correction.
        QVERIFY(rig.wizards->isOpen());
        // The page stays usable after a refusal, so the technician can correct the value and press
        // Finish again.
        QVERIFY(!rig.wizards->wizard()->isNavigationLocked());
    }
    QCOMPARE(m_boxes, QStringList{box});
    QVERIFY(rig.engine->isIdle());
    // The event loop runs long enough for any delayed command to go out. An empty write log then
    // shows that nothing was queued.
    pumpFor(kNothingSentMs);
    QVERIFY(rig.host.writes.isEmpty());
}

void TestGasCalibration::wizardGuardAndQuestion_data()
{
    QTest::addColumn<Profile>("profile");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("pageTitle");  // empty: no wizard
    // Type 3 answered Yes opens a single page titled for the channel. Type 1 answered No opens
    // nothing. Type 0 on channel 2 fails the guard before any question is asked. The ShowAnswers
    // and NoDigit pages have no type check, so type 0 still reaches the question.
    QTest::newRow("type set, yes") << TwoChannel << 1 << 3 << int(QMessageBox::Yes)
                                   << QStringList{"[Channel 1]Calibration|Do you want to change the parameters?"}
                                   << "[Channel 1] Calibration parameters";
    QTest::newRow("type set, no") << TwoChannel << 1 << 1 << int(QMessageBox::No)
                                  << QStringList{"[Channel 1]Calibration|Do you want to change the parameters?"}
                                  << "";
    QTest::newRow("no type") << TwoChannel << 2 << 0 << int(QMessageBox::Yes)
                             << QStringList{"ERROR|Please specify the sensor type."} << "";
    QTest::newRow("named channel") << ShowAnswers << 3 << 0 << int(QMessageBox::Yes)
                                   << QStringList{"[H2S]Calibration|Do you want to change the parameters?"}
                                   << "[H2S] Calibration parameters";
    QTest::newRow("no digit") << NoDigit << 1 << 0 << int(QMessageBox::Yes)
                              << QStringList{"Calibration|Do you want to change the parameters?"}
                              << "Calibration parameters";
}

void TestGasCalibration::wizardGuardAndQuestion()
{
    QFETCH(Profile, profile);
    QFETCH(int, channel);
    QFETCH(int, type);
    QFETCH(int, answer);
    QFETCH(QStringList, boxes);
    QFETCH(QString, pageTitle);
    Rig rig(profile);
    // Pages without a sensor type take any.
    rig.types[channel - 1] = type;
    // The one answer queued for the question box. An error box would take it first, so in the "no
    // type" row it is spent on the error.
    m_answers << QMessageBox::StandardButton(answer);
    rig.openWizard(channel);
    QCOMPARE(m_boxes, boxes);
    QCOMPARE(rig.wizards->isOpen(), !pageTitle.isEmpty());
    if (rig.wizards->isOpen()) {
        CalibWizard* wizard = rig.wizards->wizard();
        // The wizard has exactly one page, id 1: the span parameters page.
        QCOMPARE(wizard->pageIds(), QList<int>{1});
        QCOMPARE(wizard->page(1)->title(), pageTitle);
        QCOMPARE(wizard->wizardStyle(), QWizard::MacStyle);
        QVERIFY(wizard->isModal());
        QVERIFY(wizard->isVisible());
    }
    QVERIFY(rig.engine->isIdle());
    pumpFor(kNothingSentMs);
    QVERIFY(rig.host.writes.isEmpty());
}

// The wizard page starts from the channel's boxes as they stand, including a span gas that was
// typed but not applied. Type 4 is the upper edge of the accepted range.
void TestGasCalibration::wizardStartsFromTheBoxes()
{
    Rig rig(TwoChannel);
    QVERIFY(rig.readRecords());
    rig.w<QDoubleSpinBox>("doubleSpinBox_zerocal", 2)->setValue(-3.5);
    rig.w<QDoubleSpinBox>("doubleSpinBox_spancal", 2)->setValue(812.25);
    rig.w<QDoubleSpinBox>("doubleSpinBox_spancal_ppm", 2)->setValue(250);  // edited, not applied
    rig.types[1] = 4;
    QVERIFY(rig.openWizard(2));
    CalibrateSpan* page = rig.wizards->page<CalibrateSpan>(1);
    QVERIFY(page);
    QCOMPARE(page->zero(), -3.5);
    QCOMPARE(page->span(), 812.25);
    QCOMPARE(page->ppm(), 250.0);
}

// Finish writes every field the technician left alone exactly as the device
// sent it, never as the two-decimal box shows it; a changed field as typed.
void TestGasCalibration::parametersAsTheDeviceSent_data()
{
    QTest::addColumn<Profile>("profile");
    QTest::addColumn<QString>("record");    // span gas, slope, zero, span, temperature
    QTest::addColumn<QString>("pageEdit");  // span gas typed on the page before the wizard
    QTest::addColumn<QStringList>("edits"); // "zero|span|ppm=value" in the wizard
    QTest::addColumn<QString>("command");
    // The zero 480.253, the span 960.507 and the gas 100.125 show in the two-decimal boxes as
    // 480.25, 960.51 and 100.13. The commands expected still carry the three-decimal text.
    const QString fine = QStringLiteral("100.125,0.5,480.253,960.507,25.1");
    QTest::newRow("nothing changed") << TwoChannel << fine << "" << QStringList{} << "ATCCAL1 480.253,960.507,100.125";
    QTest::newRow("zero changed") << TwoChannel << fine << "" << QStringList{"zero=480.5"}
                                  << "ATCCAL1 480.5,960.507,100.125";
    QTest::newRow("span gas changed") << TwoChannel << fine << "" << QStringList{"ppm=50"}
                                      << "ATCCAL1 480.253,960.507,50";
    // Setting the span to 1 and then back to 960.51, the value the box shows, counts as unchanged,
    // so 960.507 goes out as the device sent it.
    QTest::newRow("changed and set back") << TwoChannel << fine << "" << QStringList{"span=1", "span=960.51"}
                                          << "ATCCAL1 480.253,960.507,100.125";
    QTest::newRow("span gas typed on the page") << TwoChannel << fine << "250" << QStringList{}
                                                << "ATCCAL1 480.253,960.507,250";
    QTest::newRow("whole numbers") << TwoChannel << "100,0.5,480,960,25" << "" << QStringList{}
                                   << "ATCCAL1 480,960,100";
    QTest::newRow("gas first") << NoDigitOld << fine << "" << QStringList{} << "ATCCAL 100.125,480.253,960.507";
    // 2000000.5 is above the range of the zero box, 1000000, yet it goes out unchanged because the
    // field was never edited.
    QTest::newRow("a value the box cannot hold") << ShowAnswers << "100,0.5,2000000.5,960.507,25" << ""
                                                 << QStringList{} << "ATCCAL1 2000000.5,960.507,100";
    // A typed value is sent as typed: 123456.78, and not 123457, its six-significant-digit form.
    QTest::newRow("typed beyond six digits") << ShowAnswers << fine << "" << QStringList{"zero=123456.78"}
                                             << "ATCCAL1 123456.78,960.507,100.125";
}

void TestGasCalibration::parametersAsTheDeviceSent()
{
    QFETCH(Profile, profile);
    QFETCH(QString, record);
    QFETCH(QString, pageEdit);
    QFETCH(QStringList, edits);
    QFETCH(QString, command);
    Rig rig(profile);
    QVERIFY(rig.readRecords(record));
    if (!pageEdit.isEmpty())
        rig.w<QDoubleSpinBox>("doubleSpinBox_spancal_ppm", 1)->setValue(pageEdit.toDouble());
    QPointer<CalibWizard> wizard = rig.openWizard(1);
    QVERIFY(wizard);
    for (const QString& e : edits) {
        // "zero=480.5" becomes a lookup of "doubleSpinBox_zero" inside the wizard and sets that
        // box to 480.5.
        const QString name = QStringLiteral("doubleSpinBox_") + e.section('=', 0, 0);
        wizard->findChild<QDoubleSpinBox*>(name)->setValue(e.section('=', 1).toDouble());
    }
    wizard->accept();
    QVERIFY(rig.written(command));
}

// The wizard writes the whole record: it opens only on a channel whose
// record the device has sent since the last reset.
void TestGasCalibration::wizardNeedsTheRecord_data()
{
    // Rows with a read go through readRecords first. The "x" field and the three-field record both
    // make that read fail, and the wizard then stays shut.
    QTest::addColumn<QString>("read");  // none, or the record of the read
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("opens");
    QTest::newRow("never read") << "" << 1 << false;
    QTest::newRow("read") << "100,0.5,12.3,456.7,25" << 2 << true;
    QTest::newRow("read failed") << "100,0.5,x,456.7,25" << 1 << false;
    QTest::newRow("record too short") << "100,0.5,12.3" << 1 << false;
}

void TestGasCalibration::wizardNeedsTheRecord()
{
    QFETCH(QString, read);
    QFETCH(int, channel);
    QFETCH(bool, opens);
    Rig rig(TwoChannel);
    if (!read.isEmpty())
        QCOMPARE(rig.readRecords(read), opens);
    m_boxes.clear();
    // readFirst is false, so only a read done above can satisfy the wizard. A read of both
    // channels lets channel 2 open in the "read" row.
    QCOMPARE(rig.openWizard(channel, false) != nullptr, opens);
    const QString question = QStringLiteral("[Channel %1]Calibration|Do you want to change the parameters?").arg(channel);
    if (opens) {
        QCOMPARE(m_boxes, QStringList{question});
    } else {
        // The question is still asked first; the missing record is reported only after the Yes
        // answer.
        QCOMPARE(m_boxes, (QStringList{question, "ERROR|The channel's settings have not been read from the device. "
                                                 "Press REFRESH first."}));
    }
    QVERIFY(rig.engine->isIdle());
    pumpFor(kNothingSentMs);
    QVERIFY(rig.host.writes.isEmpty());
}

// Three ways to leave the wizard without Finish: the Escape key, the title bar's close button and
// reject().
void TestGasCalibration::wizardEndsWithoutWriting_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("escape") << "escape";
    QTest::newRow("close button") << "close";
    QTest::newRow("reject") << "reject";
}

void TestGasCalibration::wizardEndsWithoutWriting()
{
    QFETCH(QString, how);
    Rig rig(TwoChannel);
    QPointer<CalibWizard> wizard = rig.openWizard(1);
    QVERIFY(wizard);
    rig.setWizardValues(1, 2, 3);
    if (how == "escape") {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(wizard, &esc);
    } else if (how == "close") {
        QVERIFY(closeByTitleBar(wizard));
    } else {
        wizard->reject();
    }
    // The QPointer becomes null once the wizard object is gone, which shows the wizard was
    // destroyed and not just hidden.
    QVERIFY(waitFor([&] { return wizard.isNull(); }));
    QVERIFY(!rig.wizards->isOpen());
    pumpFor(kNothingSentMs);
    QVERIFY(rig.host.writes.isEmpty());
    QVERIFY(rig.engine->isIdle());
}

void TestGasCalibration::finishWritesOnceAndWaits()
{
    Rig rig(TwoChannel);
    QPointer<CalibWizard> wizard = rig.openWizard(1);
    QVERIFY(wizard);
    rig.setWizardValues(10, 500, 100);
    wizard->accept();
    // Finish is held until the answer: a second one writes nothing.
    QVERIFY(wizard->isNavigationLocked());
    QVERIFY(!wizard->button(QWizard::FinishButton)->isEnabled());
    wizard->accept();
    QVERIFY(rig.written("ATCCAL1 10,500,100"));
    pumpFor(kNothingSentMs);
    QCOMPARE(rig.host.writes.size(), 1);
    QVERIFY(wizard && wizard->isVisible());
    // The answer starts the full read, which ends the wizard.
    rig.engine->readData("ATCCAL110,500,100");
    QVERIFY(waitFor([&] { return rig.reads == 1; }));
    QVERIFY(waitFor([&] { return wizard.isNull(); }));
    QCOMPARE(rig.host.writes.size(), 1);
}

void TestGasCalibration::answers_data()
{
    QTest::addColumn<Profile>("profile");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("answer");
    // "read later" means the engine stays busy in APPLY with no status of its own until the full
    // read starts. "read now" means the read starts at once. "end" means the write finishes with a
    // success status and no read. "error" means an error box followed by a full read.
    QTest::addColumn<QString>("outcome");  // read later / read now / end / error

    QTest::newRow("zero") << TwoChannel << "zero" << 2 << "ATCCZR2" << "read later";
    QTest::newRow("zero with text") << TwoChannel << "zero" << 1 << "ATCCZR1OK" << "read later";
    // On a digit page, a zero answer without its digit, such as "ATCCZROK", is accepted, while a
    // digit of another channel is an error.
    QTest::newRow("zero without digit") << TwoChannel << "zero" << 1 << "ATCCZROK" << "read later";
    QTest::newRow("zero, other channel") << TwoChannel << "zero" << 2 << "ATCCZR1" << "error";
    QTest::newRow("zero FAIL") << TwoChannel << "zero" << 1 << "ATCCZR1FAIL" << "error";
    QTest::newRow("zero ERR") << ShowAnswers << "zero" << 1 << "ATCCZR1ERR" << "error";
    // An answer with another command's key fails the zero write even though it is a well-formed
    // record.
    QTest::newRow("zero, other key") << TwoChannel << "zero" << 1 << "ATCCSP1100,1,2,3,4" << "error";
    QTest::newRow("zero, no digit page") << NoDigit << "zero" << 1 << "ATCCZR" << "read now";
    QTest::newRow("span, five fields") << TwoChannel << "span" << 1 << "ATCCSP1100,0.5,12.3,456.7,25.1"
                                       << "read later";
    QTest::newRow("span, four fields") << TwoChannel << "span" << 1 << "ATCCSP1100,0.5,12.3,456.7" << "error";
    QTest::newRow("span, four fields, old") << TwoChannelOld << "span" << 1 << "ATCCSP1100,0.5,12.3,456.7"
                                            << "read later";
    QTest::newRow("span, three fields, old") << TwoChannelOld << "span" << 1 << "ATCCSP1100,0.5,12.3" << "error";
    QTest::newRow("span FAIL") << TwoChannel << "span" << 2 << "ATCCSP2FAIL" << "error";
    QTest::newRow("span, other channel") << TwoChannel << "span" << 1 << "ATCCSP2100,0.5,12.3,456.7,25.1" << "error";
    QTest::newRow("span, no digit") << NoDigit << "span" << 1 << "ATCCSP100,0.5,12.3,456.7,25" << "read later";
    QTest::newRow("span shown") << ShowAnswers << "span" << 2 << "ATCCSP2100,0.5,12.3,456.7,25.1" << "end";
    QTest::newRow("span shown, garbage") << ShowAnswers << "span" << 2 << "ATCCSP2100,x,12.3,456.7,25.1" << "error";
    // A record of numbers on the pages that read again too.
    QTest::newRow("span, a field of text") << TwoChannel << "span" << 1 << "ATCCSP1100,x,12.3,456.7,25.1" << "error";
    QTest::newRow("span, an empty field") << TwoChannel << "span" << 1 << "ATCCSP1100,0.5,,456.7,25.1" << "error";
    QTest::newRow("span, no digit, a number and more") << NoDigit << "span" << 1 << "ATCCSP100,0.5,12.3,456.7,25x"
                                                       << "error";
    QTest::newRow("span, old, a field of text") << TwoChannelOld << "span" << 1 << "ATCCSP1100,0.5,y,456.7"
                                                << "error";
    QTest::newRow("parameters") << TwoChannel << "parameters" << 1 << "ATCCAL110,500,100" << "read later";
    QTest::newRow("parameters, two fields") << TwoChannel << "parameters" << 1 << "ATCCAL110,500" << "error";
    QTest::newRow("parameters FAIL") << TwoChannel << "parameters" << 1 << "ATCCAL1FAIL" << "error";
    // A blank between the key and the values is accepted as well.
    QTest::newRow("parameters after a blank") << TwoChannel << "parameters" << 1 << "ATCCAL1 10,500,100"
                                              << "read later";
    // Every field a number, on the pages that read again as on those that show it.
    QTest::newRow("parameters, a field of text") << TwoChannel << "parameters" << 1 << "ATCCAL110,x,100" << "error";
    QTest::newRow("parameters, an empty field") << TwoChannel << "parameters" << 1 << "ATCCAL110,,100" << "error";
    QTest::newRow("parameters, a number and more") << TwoChannel << "parameters" << 1 << "ATCCAL110,500,100abc"
                                                   << "error";
    QTest::newRow("parameters, no digit, a field of text") << NoDigit << "parameters" << 1 << "ATCCAL10,500,x"
                                                           << "error";
    QTest::newRow("parameters, no digit, an empty field") << NoDigit << "parameters" << 1 << "ATCCAL,500,100"
                                                          << "error";
    QTest::newRow("parameters shown, a field of text") << ShowAnswers << "parameters" << 1 << "ATCCAL110,x,100"
                                                       << "error";
    QTest::newRow("parameters shown") << ShowAnswers << "parameters" << 1 << "ATCCAL110,500,100" << "end";
    QTest::newRow("parameters shown, two fields") << ShowAnswers << "parameters" << 1 << "ATCCAL110,500" << "error";
}

void TestGasCalibration::answers()
{
    QFETCH(Profile, profile);
    QFETCH(QString, action);
    QFETCH(int, channel);
    QFETCH(QString, answer);
    QFETCH(QString, outcome);
    Rig rig(profile);
    QPointer<CalibWizard> wizard;
    if (action == "zero") {
        emit rig.w<QToolButton>("toolButton_zerocal_apply", channel)->pressed();
    } else if (action == "span") {
        rig.w<QDoubleSpinBox>("doubleSpinBox_spancal_ppm", channel)->setValue(100);
        emit rig.w<QToolButton>("toolButton_spancal_apply", channel)->pressed();
    } else {
        wizard = rig.openWizard(channel);
        QVERIFY(wizard);
        rig.setWizardValues(10, 500, 100);
        wizard->accept();
    }
    // Waits for the write itself. The box and host logs are then cleared so that only the answer's
    // effects are measured.
    QVERIFY(waitFor([&] { return rig.host.writes.size() == 1; }));
    m_boxes.clear();
    rig.host.clear();
    rig.engine->readData(answer);
    // An error box opens from the event loop.
    QCoreApplication::sendPostedEvents(rig.engine, QEvent::MetaCall);
    if (outcome == "read now") {
        QCOMPARE(rig.reads, 1);
    } else if (outcome == "read later") {
        // Busy, no text of its own, until the full read starts.
        QCOMPARE(rig.reads, 0);
        QCOMPARE(rig.engine->mode(), int(APPLY));
        // Busy means no success text has been sent during the APPLY phase.
        QVERIFY(!rig.host.events.contains("status success! apply calibration settings."));
        QVERIFY(waitFor([&] { return rig.reads == 1; }));
    } else if (outcome == "end") {
        QVERIFY(rig.engine->isIdle());
        QCOMPARE(rig.host.status, QStringLiteral("success! apply calibration settings."));
    } else {
        QVERIFY(rig.engine->isIdle());
        QCOMPARE(rig.host.status, QStringLiteral("error! apply calibration settings."));
        // The box text ends in three dots while the status text has one: "settings..." against
        // "settings.".
        QCOMPARE(m_boxes, QStringList{"ERROR|error! apply calibration settings..."});
        // A failed write is followed by a full read once the box is closed.
        QVERIFY(waitFor([&] { return rig.reads == 1; }));
    }
    // No box appears in any outcome except an error.
    QVERIFY(outcome == "error" || m_boxes.isEmpty());
    // A wizard opened for a parameters row closes in every outcome: through the full read, the end
    // of the write or the error.
    if (wizard)
        QVERIFY(waitFor([&] { return wizard.isNull(); }));
}

void TestGasCalibration::shownAnswersFillBoxes()
{
    Rig rig(ShowAnswers);
    rig.w<QDoubleSpinBox>("doubleSpinBox_spancal_ppm", 2)->setValue(100);
    emit rig.w<QToolButton>("toolButton_spancal_apply", 2)->pressed();
    // The span answer below carries a slope with five decimals; the slope box keeps them, so
    // 0.51234 comes back exactly.
    QVERIFY(rig.written("ATCCSP2 100"));
    rig.engine->readData("ATCCSP2100,0.51234,12.3,456.7,25.1");
    const QList<QPair<const char*, double>> record{{"doubleSpinBox_spancal_ppm", 100},
                                                   {"doubleSpinBox_slope", 0.51234},
                                                   {"doubleSpinBox_zerocal", 12.3},
                                                   {"doubleSpinBox_spancal", 456.7},
                                                   {"doubleSpinBox_temperature", 25.1}};
    for (const auto& f : record) {
        QDoubleSpinBox* box = rig.w<QDoubleSpinBox>(f.first, 2);
        QCOMPARE(box->value(), f.second);
        // Every value taken from a shown answer is styled as a device value, while channel 1's
        // boxes keep their value of 0.
        QVERIFY(ValueStyle::isDevice(box));
    }
    QCOMPARE(rig.w<QDoubleSpinBox>("doubleSpinBox_zerocal", 1)->value(), 0.0);

    rig.host.clear();
    QPointer<CalibWizard> wizard = rig.openWizard(2);
    rig.setWizardValues(12.5, 456, 20.9);
    wizard->accept();
    QVERIFY(rig.written("ATCCAL2 12.5,456,20.9"));
    rig.engine->readData("ATCCAL212.5,456,20.9");
    // A shown parameter answer sets the zero, the span and the gas boxes of channel 2 from its
    // three fields.
    QCOMPARE(rig.w<QDoubleSpinBox>("doubleSpinBox_zerocal", 2)->value(), 12.5);
    QCOMPARE(rig.w<QDoubleSpinBox>("doubleSpinBox_spancal", 2)->value(), 456.0);
    QCOMPARE(rig.w<QDoubleSpinBox>("doubleSpinBox_spancal_ppm", 2)->value(), 20.9);
    QVERIFY(ValueStyle::isDevice(rig.w<QDoubleSpinBox>("doubleSpinBox_spancal_ppm", 2)));
    QVERIFY(waitFor([&] { return wizard.isNull(); }));
    // No full read follows on a page that shows its answers; the wizard closes all the same.
    QCOMPARE(rig.reads, 0);
}

void TestGasCalibration::recordRead_data()
{
    QTest::addColumn<Profile>("profile");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QList<double>>("shown");  // span gas, slope, zero, span, temperature
    // Fields beyond those the profile needs are ignored. On the four-field profile a fifth field
    // leaves temperature at 0, and four fields are too few for the five-field profile. An empty
    // field, text after a number, or no fields at all fail the read.
    QTest::newRow("five fields") << TwoChannel << "ATCCSP1100,0.51234,12.3,456.7,25.1" << true
                                 << QList<double>{100, 0.51234, 12.3, 456.7, 25.1};
    QTest::newRow("six fields") << TwoChannel << "ATCCSP1100,0.5,12.3,456.7,25.1,9" << true
                                << QList<double>{100, 0.5, 12.3, 456.7, 25.1};
    QTest::newRow("four of four") << TwoChannelOld << "ATCCSP1100,0.5,12.3,456.7" << true
                                  << QList<double>{100, 0.5, 12.3, 456.7, 0};
    QTest::newRow("five of four") << TwoChannelOld << "ATCCSP1100,0.5,12.3,456.7,25.1" << true
                                  << QList<double>{100, 0.5, 12.3, 456.7, 0};
    QTest::newRow("four of five") << TwoChannel << "ATCCSP1100,0.5,12.3,456.7" << false << QList<double>{};
    QTest::newRow("empty field") << TwoChannel << "ATCCSP1100,,12.3,456.7,25" << false << QList<double>{};
    QTest::newRow("text") << TwoChannel << "ATCCSP1100,0.5,12.3x,456.7,25" << false << QList<double>{};
    QTest::newRow("nothing") << TwoChannel << "ATCCSP1" << false << QList<double>{};
    QTest::newRow("no digit") << NoDigit << "ATCCSP100,0.5,12.3,456.7,25" << true
                              << QList<double>{100, 0.5, 12.3, 456.7, 25};
}

void TestGasCalibration::recordRead()
{
    QFETCH(Profile, profile);
    QFETCH(QString, answer);
    QFETCH(bool, ok);
    QFETCH(QList<double>, shown);
    // One channel in the read.
    channelCount = 1;
    Rig rig(profile);
    // A refresh from an idle engine sends the record request for channel 1 first, as the written()
    // check shows.
    rig.engine->refresh();
    QVERIFY(rig.written(rig.digit ? "ATCCSP1" : "ATCCSP"));
    rig.engine->readData(answer);
    QVERIFY(rig.engine->isIdle());
    QCOMPARE(rig.host.status, ok ? QStringLiteral("success! refresh calibration settings.")
                                 : QStringLiteral("error! refresh calibration settings."));
    const char* names[] = {"doubleSpinBox_spancal_ppm", "doubleSpinBox_slope", "doubleSpinBox_zerocal",
                           "doubleSpinBox_spancal", "doubleSpinBox_temperature"};
    // The shown list is empty for the failing rows, so this loop checks values only for records
    // that were read.
    for (int f = 0; f < shown.size(); ++f) {
        QDoubleSpinBox* box = rig.w<QDoubleSpinBox>(names[f], 1);
        QCOMPARE(box->value(), shown.at(f));
        // All five boxes are marked as device values, except temperature on the four-field
        // profile, which the record did not provide.
        QCOMPARE(ValueStyle::isDevice(box), f < 4 || profile != TwoChannelOld);
    }
    if (!ok) {
        // Nothing of a bad record is shown as a device value.
        for (const char* name : names)
            QVERIFY(!ValueStyle::isDevice(rig.w<QDoubleSpinBox>(name, 1)));
    }
}

// QTEST_MAIN gives the test a QApplication, which the widgets, the message boxes and the wizard
// need.
QTEST_MAIN(TestGasCalibration)
#include "tst_gascalibration.moc"
