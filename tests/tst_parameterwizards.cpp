// The parameter wizards of the gas pages end to end, as the technician uses
// them: the real main window on each simulated unit (ZQ53, ZQ54 at a new and
// an old firmware, the DU400 gas units GS and GS(P), ZQ58 and ZO320-MZR),
// the calibration record set with more decimals than the page's boxes show,
// REFRESH, the wizard button, Yes, Finish.
// - A field left alone goes back exactly as the device sent it, never as the
//   box rounds it; a field typed in the wizard goes out as typed.
// - A channel whose record the last read did not take (no number, too short,
//   a refusal word) gets no wizard: after the question only the box that asks
//   for REFRESH, and nothing is written.
// - The ZQ53 coefficient's own apply button: the device's text while the box
//   is untouched, the box's two decimals once the technician typed.
#include "calibrators/common/calibratorpage.h"
#include "calib/calibwizard.h"
#include "calib/valuestyle.h"
#include "gasunits.h"
#include "simdevice.h"
#include "waitfor.h"
#include "windowrig.h"

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QWizard>

#include <memory>

class tst_ParameterWizards : public QObject
{
    Q_OBJECT

public:
    // The pages with a parameter wizard, each on its simulated unit.
    enum Family {
        Zq53 = int(GasUnit::Zq53),
        Zq54 = int(GasUnit::Zq54),
        Zq54Old = int(GasUnit::Zq54Old),
        Gs = int(GasUnit::Gs),
        Gsp = int(GasUnit::Gsp),
        Zq58 = int(GasUnit::Zq58),
        Mzr = int(GasUnit::Mzr),
    };

private:
    // One page open at a time, kept from row to row of the same family (the
    // rows are grouped by family); every row reads the device again itself.
    std::unique_ptr<WindowRig> m_rig;
    int m_family = -1;
    QElapsedTimer m_clock;

    // Deadlines: a broken behaviour fails within seconds, never hangs.
    static constexpr int kOpenMs = 10000;
    static constexpr int kStepMs = 3000;
    static constexpr int kSettleMs = 5000;

    static QString suffixOf(int channel)
    {
        return channel > 0 ? QStringLiteral("_ch%1").arg(channel) : QString();
    }
    // The record's command: "ATCCSP" with the channel digit where the page
    // has one.
    static QString recordKeyOf(int channel)
    {
        return channel > 0 ? QStringLiteral("ATCCSP%1").arg(channel) : QStringLiteral("ATCCSP");
    }
    // The question before the wizard, as "title|text".
    static QString questionOf(int family, int channel)
    {
        QString title = QStringLiteral("Calibration");
        if (family == Gs || family == Gsp)
            title = QStringLiteral("[Channel %1]Calibration").arg(channel);
        else if (family == Zq58 || family == Mzr)
            title = QStringList{"[CO]Calibration", "[O2]Calibration", "[H2S]Calibration"}.value(channel - 1);
        return title + QStringLiteral("|Do you want to change the parameters?");
    }
    static QString refusalBox()
    {
        return QStringLiteral("ERROR|The channel's settings have not been read from the device. Press REFRESH first.");
    }
    // The record's zero field (ZQ53: zero,coefficient,temperature; all
    // others: span gas,slope,zero,span[,temperature]).
    static int zeroFieldOf(int family) { return family == Zq53 ? 0 : 2; }

    bool use(int family);
    bool open(int family);
    // REFRESH pressed and the read over; true when it ended as expected
    // (fails: with the refresh error box).
    bool refresh(const QString& recordKey, bool fails);
    // The parameter commands written since mark from.
    QStringList parameterWrites(int from) const;
    // Types text into a box as the technician does: all of it selected, then
    // the keys; false (with a warning) when the box did not take it.
    static bool type(QDoubleSpinBox* box, const QString& text);
    // Presses the channel's wizard button and waits for the wizard or for a
    // second box; the wizard, or null.
    CalibWizard* pressWizardButton(int channel);
    // Types the edits ("zero|span|ppm|slop=text"), presses Finish and waits
    // for the write and the read or answer after it; what went wrong, or
    // nothing.
    QString finish(CalibWizard* wizard, const QStringList& edits, int from);

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void parameters_data();
    void parameters();
    void unreadRecord_data();
    void unreadRecord();
    void refusedAnswer_data();
    void refusedAnswer();
    void coefficientApply_data();
    void coefficientApply();
};

void tst_ParameterWizards::initTestCase()
{
    m_clock.start();
}

void tst_ParameterWizards::cleanup()
{
    // A row that failed may leave a wizard or a fault behind: the next row
    // opens its page anew.
    if (QTest::currentTestFailed()) {
        m_rig.reset();
        m_family = -1;
    }
}

void tst_ParameterWizards::cleanupTestCase()
{
    m_rig.reset();
    qInfo("all rows in %lld ms", m_clock.elapsed());
}

bool tst_ParameterWizards::use(int family)
{
    if (m_family == family && m_rig && m_rig->currentPage()) {
        m_rig->device.clearFaults();
        m_rig->clearBoxes();
        return m_rig->waitSettled(8, 5, kSettleMs, true);
    }
    m_rig.reset();
    m_family = -1;
    if (!open(family))
        return false;
    m_family = family;
    m_rig->clearBoxes();
    return true;
}

bool tst_ParameterWizards::open(int family)
{
    m_rig = openGasUnit(GasUnit(family));
    if (!m_rig)
        return false;
    return m_rig->currentPage() && m_rig->waitSettled(8, 5, kOpenMs, true) && m_rig->boxes.isEmpty();
}

bool tst_ParameterWizards::refresh(const QString& recordKey, bool fails)
{
    WindowRig& r = *m_rig;
    r.clearBoxes();
    const int from = r.mark();
    r.w<QPushButton>(QStringLiteral("pushButton_refresh"))->click();
    if (!r.waitCommand(recordKey, from, kStepMs) || !r.waitSettled(8, 5, kSettleMs, true)) {
        qWarning("the read did not reach %s or did not end", qPrintable(recordKey));
        return false;
    }
    const QStringList expected = fails ? QStringList{QStringLiteral("ERROR|error! refresh calibration settings...")}
                                       : QStringList{};
    if (r.titledBoxes() != expected) {
        qWarning("boxes after the read: %s", qPrintable(r.titledBoxes().join(QLatin1String(" / "))));
        return false;
    }
    r.clearBoxes();
    return true;
}

QStringList tst_ParameterWizards::parameterWrites(int from) const
{
    QStringList out;
    for (const QString& c : m_rig->commandsSince(from)) {
        if (c.startsWith(QLatin1String("ATCCAL")))
            out << c;
    }
    return out;
}

bool tst_ParameterWizards::type(QDoubleSpinBox* box, const QString& text)
{
    if (!box)
        return false;
    QString keys = text;
    keys.replace(QLatin1Char('.'), box->locale().decimalPoint());
    box->selectAll();
    QTest::keyClicks(box, keys);
    // What the box can show of it: its decimals (more are not taken).
    const double expected = QString::number(text.toDouble(), 'f', box->decimals()).toDouble();
    if (box->value() != expected) {
        qWarning("typed %s into %s, it shows %s", qPrintable(text), qPrintable(box->objectName()),
                 qPrintable(box->text()));
        return false;
    }
    return true;
}

CalibWizard* tst_ParameterWizards::pressWizardButton(int channel)
{
    WindowRig& r = *m_rig;
    CalibratorPage* page = r.currentPage();
    // Some pages open it on press, the others on click: a click is both.
    QTest::mouseClick(r.w<QAbstractButton>(QStringLiteral("pushButton_mannual") + suffixOf(channel)), Qt::LeftButton);
    waitFor([&] { return page->wizard() != nullptr || r.boxes.size() >= 2; }, kStepMs);
    return page->wizard();
}

QString tst_ParameterWizards::finish(CalibWizard* wizard, const QStringList& edits, int from)
{
    WindowRig& r = *m_rig;
    QPointer<CalibWizard> guard = wizard;
    for (const QString& e : edits) {
        auto* box = wizard->findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_") + e.section(QLatin1Char('='), 0, 0));
        if (!type(box, e.section(QLatin1Char('='), 1)))
            return QStringLiteral("the wizard did not take ") + e;
    }
    wizard->button(QWizard::FinishButton)->click();
    if (!waitFor([&] { return !parameterWrites(from).isEmpty(); }, kStepMs))
        return QStringLiteral("nothing written; boxes: ") + r.titledBoxes().join(QLatin1String(" / "));
    if (!r.waitSettled(8, 5, kSettleMs, true))
        return QStringLiteral("the page did not settle after the write");
    // Every page ends its wizard after the write (the read, or the answer).
    if (!waitFor([&] { return guard.isNull() || !guard->isVisible(); }, kStepMs))
        return QStringLiteral("the wizard stayed open");
    return QString();
}

// ---- Finish: the device's text for every field left alone -------------------

void tst_ParameterWizards::parameters_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("channel");      // 0: a page without a channel digit
    QTest::addColumn<QString>("record");   // the channel's record on the unit
    QTest::addColumn<QStringList>("edits"); // "page.<box>=text" on the page, then "<field>=text" in the wizard
    QTest::addColumn<QString>("command");

    const QString fine = QStringLiteral("100.125,0.5,480.253,960.507,25.1");
    const QString fine4 = QStringLiteral("100.125,0.5,480.253,960.507");
    const QString zq53 = QStringLiteral("1234.567,70.253,23.40");

    QTest::newRow("ZQ53 untouched") << int(Zq53) << 0 << zq53 << QStringList{} << "ATCCAL 1234.567,70.253";
    QTest::newRow("ZQ53 zero typed") << int(Zq53) << 0 << zq53 << QStringList{"zero=1300.5"}
                                     << "ATCCAL 1300.5,70.253";
    QTest::newRow("ZQ53 coefficient typed") << int(Zq53) << 0 << zq53 << QStringList{"slop=3.14159"}
                                            << "ATCCAL 1234.567,3.14";
    QTest::newRow("ZQ53 negative zero untouched") << int(Zq53) << 0 << "-12.345,0.8765,21.0" << QStringList{}
                                                  << "ATCCAL -12.345,0.8765";

    QTest::newRow("ZQ54 untouched") << int(Zq54) << 0 << fine << QStringList{} << "ATCCAL 480.253,960.507,100.125";
    QTest::newRow("ZQ54 span gas typed") << int(Zq54) << 0 << fine << QStringList{"ppm=50"}
                                         << "ATCCAL 480.253,960.507,50";
    QTest::newRow("ZQ54 span gas typed on the page") << int(Zq54) << 0 << fine
                                                     << QStringList{"page.doubleSpinBox_spancal_ppm=250"}
                                                     << "ATCCAL 480.253,960.507,250";
    QTest::newRow("ZQ54 fw4 untouched") << int(Zq54Old) << 0 << fine4 << QStringList{}
                                        << "ATCCAL 100.125,480.253,960.507";
    QTest::newRow("ZQ54 fw4 zero typed") << int(Zq54Old) << 0 << fine4 << QStringList{"zero=12.5"}
                                         << "ATCCAL 100.125,12.5,960.507";

    QTest::newRow("GS ch1 untouched") << int(Gs) << 1 << fine << QStringList{} << "ATCCAL1 480.253,960.507,100.125";
    QTest::newRow("GS ch2 untouched") << int(Gs) << 2 << "50.5,0.25,-3.525,812.755,21" << QStringList{}
                                      << "ATCCAL2 -3.525,812.755,50.5";
    QTest::newRow("GS ch1 span typed") << int(Gs) << 1 << fine << QStringList{"span=1000.25"}
                                       << "ATCCAL1 480.253,1000.25,100.125";
    QTest::newRow("GS ch2 zero typed beyond six digits") << int(Gs) << 2 << fine << QStringList{"zero=123456.78"}
                                                         << "ATCCAL2 123456.78,960.507,100.125";
    QTest::newRow("GS(P) untouched") << int(Gsp) << 1 << fine << QStringList{} << "ATCCAL1 480.253,960.507,100.125";
    QTest::newRow("GS(P) span gas typed") << int(Gsp) << 1 << fine << QStringList{"ppm=12.5"}
                                          << "ATCCAL1 480.253,960.507,12.5";

    QTest::newRow("ZQ58 ch1 untouched") << int(Zq58) << 1 << fine << QStringList{} << "ATCCAL1 480.253,960.507,100.125";
    QTest::newRow("ZQ58 ch3 untouched") << int(Zq58) << 3 << fine << QStringList{} << "ATCCAL3 480.253,960.507,100.125";
    QTest::newRow("ZQ58 ch2 zero typed") << int(Zq58) << 2 << fine << QStringList{"zero=-7.5"}
                                         << "ATCCAL2 -7.5,960.507,100.125";
    QTest::newRow("MZR ch2 untouched") << int(Mzr) << 2 << fine << QStringList{} << "ATCCAL2 480.253,960.507,100.125";
    QTest::newRow("MZR ch1 span typed") << int(Mzr) << 1 << fine << QStringList{"span=2000"}
                                        << "ATCCAL1 480.253,2000,100.125";
}

void tst_ParameterWizards::parameters()
{
    QFETCH(int, family);
    QFETCH(int, channel);
    QFETCH(QString, record);
    QFETCH(QStringList, edits);
    QFETCH(QString, command);

    QVERIFY(use(family));
    WindowRig& r = *m_rig;
    r.device.setSetting(recordKeyOf(channel), record);
    QVERIFY(refresh(recordKeyOf(channel), false));

    // The page shows the record at its boxes' two decimals.
    const QString zeroText = record.section(QLatin1Char(','), zeroFieldOf(family), zeroFieldOf(family));
    auto* zeroBox = r.w<QDoubleSpinBox>(QStringLiteral("doubleSpinBox_zerocal") + suffixOf(channel));
    QCOMPARE(zeroBox->decimals(), 2);
    QCOMPARE(zeroBox->value(), QString::number(zeroText.toDouble(), 'f', 2).toDouble());

    QStringList wizardEdits;
    for (const QString& e : edits) {
        if (!e.startsWith(QLatin1String("page."))) {
            wizardEdits << e;
            continue;
        }
        const QString name = e.section(QLatin1Char('='), 0, 0).mid(5) + suffixOf(channel);
        QVERIFY(type(r.w<QDoubleSpinBox>(name), e.section(QLatin1Char('='), 1)));
    }

    const int from = r.mark();
    const qsizetype said = r.statusHistory.size();
    QPointer<CalibWizard> wizard = pressWizardButton(channel);
    QCOMPARE(r.titledBoxes(), QStringList{questionOf(family, channel)});
    QVERIFY(wizard);
    const QString problem = finish(wizard, wizardEdits, from);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    QCOMPARE(parameterWrites(from), QStringList{command});
    // The write succeeded: no error box, no error status.
    QCOMPARE(r.titledBoxes(), QStringList{questionOf(family, channel)});
    QVERIFY2(!r.statusHistory.mid(said).contains(QStringLiteral("error! apply calibration settings.")),
             qPrintable(r.statusHistory.mid(said).join(QLatin1String(" | "))));
}

// ---- No record read: no wizard ----------------------------------------------

void tst_ParameterWizards::unreadRecord_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("answer");   // replaces the device's answer to a record read
    QTest::addColumn<int>("channel");      // whose wizard button is pressed
    QTest::addColumn<QString>("record");   // that channel's record on the unit
    QTest::addColumn<bool>("refused");     // the wizard is refused until the next good read
    QTest::addColumn<QString>("command");  // Finish in the wizard once it opens

    const QString fine = QStringLiteral("100.125,0.5,480.253,960.507,25.1");
    const QString fine4 = QStringLiteral("100.125,0.5,480.253,960.507");
    const QString zq53 = QStringLiteral("1234.567,70.253,23.40");

    QTest::newRow("ZQ53 field no number") << int(Zq53) << "ATCCSP 1234.567,x,23.40" << 0 << zq53 << true
                                          << "ATCCAL 1234.567,70.253";
    QTest::newRow("ZQ53 ERR") << int(Zq53) << "ATCCSP ERR" << 0 << zq53 << true << "ATCCAL 1234.567,70.253";
    QTest::newRow("ZQ53 too short") << int(Zq53) << "ATCCSP 1234.567,70.253" << 0 << zq53 << true
                                    << "ATCCAL 1234.567,70.253";
    QTest::newRow("ZQ54 no temperature at firmware 60") << int(Zq54) << "ATCCSP " + fine4 << 0 << fine << true
                                                        << "ATCCAL 480.253,960.507,100.125";
    QTest::newRow("ZQ54 NOK") << int(Zq54) << "ATCCSP NOK" << 0 << fine << true << "ATCCAL 480.253,960.507,100.125";
    QTest::newRow("ZQ54 fw4 field no number") << int(Zq54Old) << "ATCCSP 100.125,0.5,--,960.507" << 0 << fine4
                                              << true << "ATCCAL 100.125,480.253,960.507";
    QTest::newRow("GS ch1 field no number") << int(Gs) << "ATCCSP1 100.125,0.5,x,960.507,25.1" << 1 << fine << true
                                            << "ATCCAL1 480.253,960.507,100.125";
    QTest::newRow("GS ch1 ERR") << int(Gs) << "ATCCSP1 ERR" << 1 << fine << true << "ATCCAL1 480.253,960.507,100.125";
    // The read stops at channel 2: channel 1's record came before it.
    QTest::newRow("GS ch2 refused, ch1 opens") << int(Gs) << "ATCCSP2 ERR" << 1 << fine << false
                                               << "ATCCAL1 480.253,960.507,100.125";
    QTest::newRow("GS(P) FAIL") << int(Gsp) << "ATCCSP1 FAIL" << 1 << fine << true << "ATCCAL1 480.253,960.507,100.125";
    QTest::newRow("ZQ58 ch3 field no number") << int(Zq58) << "ATCCSP3 50,0.1,four,300,22.5" << 3 << fine << true
                                              << "ATCCAL3 480.253,960.507,100.125";
    QTest::newRow("ZQ58 ch3 refused, ch2 opens") << int(Zq58) << "ATCCSP3 ERR" << 2 << fine << false
                                                 << "ATCCAL2 480.253,960.507,100.125";
    QTest::newRow("MZR ch1 ERR") << int(Mzr) << "ATCCSP1 ERR" << 1 << fine << true << "ATCCAL1 480.253,960.507,100.125";
    QTest::newRow("MZR ch2 too short") << int(Mzr) << "ATCCSP2 100,0.5,12.3" << 2 << fine << true
                                       << "ATCCAL2 480.253,960.507,100.125";
}

void tst_ParameterWizards::unreadRecord()
{
    QFETCH(int, family);
    QFETCH(QString, answer);
    QFETCH(int, channel);
    QFETCH(QString, record);
    QFETCH(bool, refused);
    QFETCH(QString, command);

    QVERIFY(use(family));
    WindowRig& r = *m_rig;
    // The page read the record well before: the failed read takes it back.
    r.device.setSetting(recordKeyOf(channel), record);
    QVERIFY(refresh(recordKeyOf(channel), false));
    const QString faulty = answer.section(QLatin1Char(' '), 0, 0);
    r.device.injectFault(faulty, SimDevice::Fault::Replace, 0, answer);
    QVERIFY(refresh(faulty, true));

    int from = r.mark();
    QPointer<CalibWizard> wizard = pressWizardButton(channel);
    if (refused) {
        QCOMPARE(r.titledBoxes(), (QStringList{questionOf(family, channel), refusalBox()}));
        QVERIFY(!wizard);
        QVERIFY(r.waitSettled(8, 5, kSettleMs, true));
        QVERIFY(!r.currentPage()->wizard());
        QCOMPARE(parameterWrites(from), QStringList{});
        // REFRESH, as the box asks: the record is read and the wizard opens.
        QVERIFY(refresh(recordKeyOf(channel), false));
        from = r.mark();
        wizard = pressWizardButton(channel);
    }
    QCOMPARE(r.titledBoxes(), QStringList{questionOf(family, channel)});
    QVERIFY(wizard);
    const QString problem = finish(wizard, {}, from);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(parameterWrites(from), QStringList{command});
}

// ---- Finish answered with other than numbers: a failed write ---------------

void tst_ParameterWizards::refusedAnswer_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("record");   // the channel's record on the unit
    QTest::addColumn<QString>("command");  // Finish with every field left alone
    QTest::addColumn<QString>("answer");   // replaces the device's answer to it

    const QString fine = QStringLiteral("100.125,0.5,480.253,960.507,25.1");
    const QString fine4 = QStringLiteral("100.125,0.5,480.253,960.507");
    const QString zq53 = QStringLiteral("1234.567,70.253,23.40");
    const QString gs = QStringLiteral("ATCCAL1 480.253,960.507,100.125");
    const QString zq54 = QStringLiteral("ATCCAL 480.253,960.507,100.125");

    QTest::newRow("ZQ53 text") << int(Zq53) << 0 << zq53 << "ATCCAL 1234.567,70.253" << "ATCCAL 1234.567,x";
    QTest::newRow("ZQ54 text") << int(Zq54) << 0 << fine << zq54 << "ATCCAL x,y,z";
    QTest::newRow("ZQ54 empty field") << int(Zq54) << 0 << fine << zq54 << "ATCCAL 480.253,,100.125";
    QTest::newRow("ZQ54 fw4 number and more") << int(Zq54Old) << 0 << fine4 << "ATCCAL 100.125,480.253,960.507"
                                              << "ATCCAL 100.125,480.253,960.507ppm";
    QTest::newRow("GS ch1 text") << int(Gs) << 1 << fine << gs << "ATCCAL1 x,y,z";
    QTest::newRow("GS ch1 empty field") << int(Gs) << 1 << fine << gs << "ATCCAL1 480.253,960.507,";
    QTest::newRow("GS ch2 number and more") << int(Gs) << 2 << fine << "ATCCAL2 480.253,960.507,100.125"
                                            << "ATCCAL2 480.253x,960.507,100.125";
    QTest::newRow("GS(P) text") << int(Gsp) << 1 << fine << gs << "ATCCAL1 480.253,span,100.125";
    QTest::newRow("GS(P) number and more") << int(Gsp) << 1 << fine << gs << "ATCCAL1 480.253,960.507,100.125 OK";
    QTest::newRow("ZQ58 ch2 text") << int(Zq58) << 2 << fine << "ATCCAL2 480.253,960.507,100.125"
                                   << "ATCCAL2 x,y,z";
    QTest::newRow("MZR ch1 empty field") << int(Mzr) << 1 << fine << gs << "ATCCAL1 ,960.507,100.125";
}

void tst_ParameterWizards::refusedAnswer()
{
    QFETCH(int, family);
    QFETCH(int, channel);
    QFETCH(QString, record);
    QFETCH(QString, command);
    QFETCH(QString, answer);

    QVERIFY(use(family));
    WindowRig& r = *m_rig;
    r.device.setSetting(recordKeyOf(channel), record);
    QVERIFY(refresh(recordKeyOf(channel), false));
    r.device.injectFault(command.section(QLatin1Char(' '), 0, 0), SimDevice::Fault::Replace, 0, answer);

    const int from = r.mark();
    const qsizetype said = r.statusHistory.size();
    QPointer<CalibWizard> wizard = pressWizardButton(channel);
    QCOMPARE(r.titledBoxes(), QStringList{questionOf(family, channel)});
    QVERIFY(wizard);
    const QString problem = finish(wizard, {}, from);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(parameterWrites(from), QStringList{command});

    // A failed write: its error text and box, then the full read, which
    // takes the channel's record again.
    const QString error = QStringLiteral("error! apply calibration settings.");
    QVERIFY2(r.waitReadAfter(error, said), qPrintable(r.statusHistory.mid(said).join(QLatin1String(" | "))));
    QVERIFY(r.waitCommand(recordKeyOf(channel), from, kStepMs));
    QVERIFY(r.waitSettled(8, 5, kSettleMs, true));
    QVERIFY(!r.statusHistory.mid(said).contains(QStringLiteral("success! apply calibration settings.")));
    QCOMPARE(r.titledBoxes(),
             (QStringList{questionOf(family, channel), QStringLiteral("ERROR|error! apply calibration settings...")}));
    QVERIFY(!r.currentPage()->wizard());
}

// ---- ZQ53: the coefficient's apply button -----------------------------------

void tst_ParameterWizards::coefficientApply_data()
{
    QTest::addColumn<QString>("typed");    // into the coefficient box; empty: untouched
    QTest::addColumn<QString>("command");
    QTest::newRow("untouched") << "" << "ATCCSP 70.253";
    QTest::newRow("typed 3.14159") << "3.14159" << "ATCCSP 3.14";
    QTest::newRow("typed 70.5") << "70.5" << "ATCCSP 70.50";
}

void tst_ParameterWizards::coefficientApply()
{
    QFETCH(QString, typed);
    QFETCH(QString, command);

    QVERIFY(use(Zq53));
    WindowRig& r = *m_rig;
    r.device.setSetting(QStringLiteral("ATCCSP"), QStringLiteral("1234.567,70.253,23.40"));
    QVERIFY(refresh(QStringLiteral("ATCCSP"), false));
    auto* slope = r.w<QDoubleSpinBox>(QStringLiteral("doubleSpinBox_slope"));
    QCOMPARE(slope->value(), 70.25);
    if (!typed.isEmpty()) {
        QVERIFY(type(slope, typed));
        // An edit shows until it is applied.
        QVERIFY(ValueStyle::isEdited(slope));
    }

    const int from = r.mark();
    const qsizetype said = r.statusHistory.size();
    QTest::mouseClick(r.w<QAbstractButton>(QStringLiteral("toolButton_spancal_apply")), Qt::LeftButton);
    auto written = [&] {
        QStringList out;
        for (const QString& c : r.commandsSince(from)) {
            if (c.startsWith(QLatin1String("ATCCSP ")))
                out << c;
        }
        return out;
    };
    QVERIFY2(waitFor([&] { return !written().isEmpty(); }, kStepMs), "nothing written");
    QVERIFY(r.waitSettled(8, 5, kSettleMs, true));
    QCOMPARE(written(), QStringList{command});
    // The device's record echoes the coefficient: a success.
    QVERIFY2(r.statusHistory.mid(said).contains(QStringLiteral("success! apply calibration settings.")),
             qPrintable(r.statusHistory.mid(said).join(QLatin1String(" | "))));
    QCOMPARE(r.titledBoxes(), QStringList{});
}

QTEST_MAIN(tst_ParameterWizards)
#include "tst_parameterwizards.moc"
