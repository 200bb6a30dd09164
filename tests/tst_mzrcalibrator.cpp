// The ZO320-MZR page end to end: the real main window on the simulated
// LoRaWAN multi-gas unit. The full read with the serial text and the LoRaWAN
// identifiers, the writers, the serial text checked before it goes out, the
// calibrations, the ppm/uV poll, the live values and faulty answers; the
// application key is never logged.
#include "checked.h"
#include "core/accesspassword.h"
#include "quickpassword.h"
#include "calibrators/common/calibrationdateblock.h"
#include "calibrators/common/loraidentifiers.h"
#include "calibrators/common/wizardsession.h"
#include "calibrators/multigas/mzrcalibrator.h"
#include "calib/calibwizard.h"
#include "widgets/chartview.h"
#include "calibrators/common/pagedisplay.h"
#include "logcapture.h"
#include "calib/passworddlg.h"
#include "pagerig.h"
#include "sim_mzr.h"
#include "calib/valuestyle.h"
#include "multigasrig.h"
#include "waitfor.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTest>

#include <cmath>

#include <memory>

namespace {

// The key the simulated unit holds; every key check compares against it, including the checks for
// pieces of it in logs, tooltips, statuses and boxes.
const QString kKey = QString::fromLatin1(SimMzr::appKey);
// Stored as the quick password in initTestCase; it answers the password dialog and unlocks the log
// capture.
const QString kPassword = QStringLiteral("Lab-2024!");
// The full read in the order the page sends it. After the last entry every successful read sends
// "ATCC", which is why the expected lists append it.
const QStringList kRead{"ATCMODE", "ATCMODEL", "ATCDEVEUI", "ATCAPPEUI", "ATCAPPKEY", "ATCOFF1", "ATCWIN1",
                        "ATCCSP1", "ATCOFF2", "ATCWIN2", "ATCCSP2", "ATCOFF3", "ATCWIN3", "ATCCSP3", "ATCOFF4",
                        "ATCWIN4", "ATCOFF5", "ATCOFF6", "ATCEXTM", "ATCUSED", "ATCTCMP", "ATCBLDTM"};
// Status texts the page shows after a write that worked, after a write that failed, and at the end
// of a full read (the last step sets the temperature mode).
const QString kApplied = QStringLiteral("success! apply calibration settings.");
const QString kApplyError = QStringLiteral("error! apply calibration settings.");
const QString kReadDone = QStringLiteral("success! apply the device's temperature mode to the celsius mode.");

// A piece of the key that a text must never hold.
bool holdsKeyPiece(const QString& text)
{
    // Takes in whole log texts, status lists and tooltips, so one call covers everything a test
    // collected.
    return LogCapture::holdsPieceOf(text, kKey);
}

} // namespace

// Drives the page through PageRig, which builds the main window on a simulated device. Each test
// calls open(), or builds its own rig, before touching widgets.
class TestMzrCalibrator : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void fullRead();
    void readAnswers_data();
    void readAnswers();
    void keyNeverLogged_data();
    void keyNeverLogged();
    void writers_data();
    void writers();
    void lastCalibrationDate();
    void serialText_data();
    void serialText();
    void serialWriteAnswer_data();
    void serialWriteAnswer();
    void cutSerialNotWrittenBack();
    void co2Zero_data();
    void co2Zero();
    void zeroAll_data();
    void zeroAll();
    void channelCalibration_data();
    void channelCalibration();
    void measurementLines_data();
    void measurementLines();
    void microVoltPoll();
    void busyPage();
    void latePollLineDuringRead();

private:
    bool open();
    bool waitIdle() { return m_rig->waitIdle(); }
    // Null before open() and after cleanup(), since the rig owns the page.
    MzrCalibrator* page() const { return m_rig ? m_rig->page.data() : nullptr; }
    template <class T>
    T* w(const QString& name) const
    {
        // Looks the widget up by object name through the rig; the name must exist on the page.
        return m_rig->w<T>(name);
    }
    // Commands the simulated device received since the last clearCommands().
    QStringList commands() const { return m_rig->commandsSince(); }
    QString status() const { return m_rig->status(); }
    // The boxes shown, as "title|text", once n of them have come.
    QStringList boxes(int n = 0) const
    {
        waitFor([this, n] { return m_rig->boxes.size() >= n; }, 3000);
        return m_rig->titledBoxes();
    }

    // Holds settings.ini for the password store for the whole run; it is set once in initTestCase
    // and shared by every test.
    QTemporaryDir m_dir;
    // Rebuilt per test and destroyed in cleanup(), so each test gets a fresh window, device and
    // unit.
    std::unique_ptr<PageRig<MzrCalibrator>> m_rig;
    // Points into the rig's device; it is only valid while m_rig lives.
    SimDevice* m_dev = nullptr;
    // Set by the rig's factory lambda when the simulated device is built; tests use it to change
    // the unit's answers.
    SimMzr* m_unit = nullptr;
};

void TestMzrCalibrator::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The password store must point into the temporary directory before the password is stored, so
    // the test run writes nothing outside it.
    AccessPassword::setStorePath(m_dir.filePath(QStringLiteral("settings.ini")));
    QVERIFY(storeQuickPassword(kPassword));
}

void TestMzrCalibrator::cleanup()
{
    // Dropping the rig after every test also stops its poll timer, so no test sees commands or
    // boxes left by the one before.
    m_rig.reset();
}

bool TestMzrCalibrator::open()
{
    // The lambda runs when the rig builds its device and puts the simulated multi-gas unit on it.
    m_rig = std::make_unique<PageRig<MzrCalibrator>>([this](SimDevice& d) { m_unit = new SimMzr(&d); });
    // The two polls the page may send. Tests compare exact command lists while polling runs and
    // never expect these in them.
    m_rig->pollCommands = {QStringLiteral("ATCH"), QStringLiteral("ATCUV")};
    m_dev = &m_rig->device;
    // Opening the window starts a full read; open() succeeds only once it has finished.
    return m_rig->waitIdle();
}

void TestMzrCalibrator::fullRead()
{
    QVERIFY(open());
    // The read from opening is the first thing the device saw, so the whole sequence is compared
    // with nothing cleared.
    QCOMPARE(commands(), kRead + QStringList{"ATCC"});
    QCOMPARE(status(), kReadDone);
    // The refresh step reports its own success before the temperature-mode step replaces the
    // status, so it is only found in the history.
    QVERIFY(m_rig->statusHistory.contains(QStringLiteral("success! refresh calibration settings.")));
    QVERIFY(m_rig->window->isPollTimerActive());
    QVERIFY(boxes().isEmpty());
    QCOMPARE(page()->modelName(), QStringLiteral("ZO320-MZR"));

    QVERIFY(w<QRadioButton>("radioButton_filtergas")->isChecked());
    QVERIFY(w<QRadioButton>("radioButton_tempcompensate_on")->isChecked());
    QCOMPARE(w<QLineEdit>("lineEdit_serial")->text(), QStringLiteral("MZR00042"));
    // ValueStyle::isDevice marks a field whose text is what the device holds; it is set on fields
    // just read and on fields written back.
    QVERIFY(ValueStyle::isDevice(w<QLineEdit>("lineEdit_serial")));
    QCOMPARE(w<QLineEdit>("lineEdit_deveui")->text(), QString::fromLatin1(SimMzr::devEui));
    QCOMPARE(w<QLineEdit>("lineEdit_appeui")->text(), QString::fromLatin1(SimMzr::appEui));
    // The key: there, masked, read-only, shown only on request.
    auto* key = w<QLineEdit>("lineEdit_appkey");
    QCOMPARE(key->text(), kKey);
    QCOMPARE(key->echoMode(), QLineEdit::Password);
    QVERIFY(key->isReadOnly());
    // displayText is what the masked field shows on screen; it must not contain any piece of the
    // key even though text() holds the whole key.
    QVERIFY(!holdsKeyPiece(key->displayText()));
    auto* reveal = w<QToolButton>("toolButton_appkey");
    // The reveal button toggles the echo mode; clicking twice must return to the masked field.
    reveal->click();
    QCOMPARE(key->echoMode(), QLineEdit::Normal);
    reveal->click();
    QCOMPARE(key->echoMode(), QLineEdit::Password);
    QVERIFY(w<QLineEdit>("lineEdit_deveui")->isReadOnly());

    // Index i pairs the widget suffix with the offset the unit answered, in the order ch1 to ch4,
    // then temperature and humidity.
    const QStringList offsets{"ch1", "ch2", "ch3", "ch4", "temp", "humi"};
    const QList<double> values{-1.25, 0.5, 0.0, 10.0, -0.4, 2.5};
    for (int i = 0; i < offsets.size(); ++i) {
        auto* box = w<QDoubleSpinBox>("doubleSpinBox_offset_" + offsets.at(i));
        QCOMPARE(box->value(), values.at(i));
        QVERIFY2(ValueStyle::isDevice(box), qPrintable(offsets.at(i)));
    }
    QCOMPARE(w<QSpinBox>("spinBox_sensitivity_ch3")->value(), 15);
    QCOMPARE(w<QSpinBox>("spinBox_sensitivity_ch4")->value(), 2);
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_spancal_ppm_ch2")->value(), 20.9);
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_slope_ch1")->value(), 0.52341);
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_zerocal_ch2")->value(), -3.5);
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_spancal_ch1")->value(), 480.25);
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_temperature_ch3")->value(), 22.5);
    QCOMPARE(w<QSpinBox>("spinBox_usedtime")->value(), 4321);
    QCOMPARE(w<QDateTimeEdit>("dateTimeEdit_exec_datetime")->dateTime().toSecsSinceEpoch(), 1700000000);
    QCOMPARE(w<QDateTimeEdit>("dateTimeEdit_build_time")->dateTime().toSecsSinceEpoch(), 1690000000);
    // A maximum of 15 on channel 1's sensitivity, equal to the highest value read on channel 3,
    // shows the range is set for every channel and not from the read.
    QCOMPARE(w<QSpinBox>("spinBox_sensitivity_ch1")->maximum(), 15);

    // Units as the page shows them.
    QCOMPARE(w<QGroupBox>("groupBox_ch1")->title(), QStringLiteral("CO"));
    QCOMPARE(w<QGroupBox>("groupBox_ch4")->title(), QStringLiteral("CO2"));
    QCOMPARE(w<QLabel>("label_unit_ch2")->text(), QStringLiteral("%"));
    QCOMPARE(w<QLabel>("label_temp")->text(), QString(QChar(0x00B0)) + QLatin1Char('C'));
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_slope_ch2")->suffix(), QStringLiteral("uV/%"));
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_offset_ch2")->suffix(), QStringLiteral(" %"));

    // The poll: "ATCH", six values on six LCDs.
    QTRY_VERIFY(m_dev->count("ATCH") > 0);
    // QTRY waits for the first poll answer to reach the LCD; the plain comparisons after it rely
    // on that same answer.
    QTRY_COMPARE(w<QLCDNumber>("lcdNumber_ch4")->intValue(), 415);
    QCOMPARE(w<QLCDNumber>("lcdNumber_temp")->value(), 23.45);
    QCOMPARE(w<QLCDNumber>("lcdNumber_humi")->value(), 41.2);
    // channelValue(1) of the poll answer is compared with 0.0, while the LCDs for channel 4,
    // temperature and humidity show the values the unit sent.
    QCOMPARE(page()->channelValue(1), 0.0);
}

// Answers of the full read that end it in its error step, or are taken.
void TestMzrCalibrator::readAnswers_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("error");
    QTest::addColumn<QString>("widget");  // a line edit whose text is checked (ok cases)
    QTest::addColumn<QString>("shown");

    // A serial of 8 characters is taken with or without the blank after the name. 7 characters or
    // FAIL end the read in error, and 9 characters are cut to the first 8.
    QTest::newRow("serial 8") << "ATCMODEL" << "ATCMODELAB123456" << false << "lineEdit_serial" << "AB123456";
    QTest::newRow("serial 7") << "ATCMODEL" << "ATCMODEL AB12345" << true << "" << "";
    QTest::newRow("serial 9 cut") << "ATCMODEL" << "ATCMODEL AB1234567" << false << "lineEdit_serial"
                                  << "AB123456";
    QTest::newRow("serial FAIL") << "ATCMODEL" << "ATCMODEL FAIL" << true << "" << "";
    // The identifiers must have their exact length: 16 is taken, 15 is refused. A key one
    // character short is refused, while a key with one extra character is cut back to the key.
    QTest::newRow("deveui 16") << "ATCDEVEUI" << "ATCDEVEUI 0123456789ABCDEF" << false << "lineEdit_deveui"
                               << "0123456789ABCDEF";
    QTest::newRow("deveui 15") << "ATCDEVEUI" << "ATCDEVEUI 0123456789ABCDE" << true << "" << "";
    QTest::newRow("appeui 15") << "ATCAPPEUI" << "ATCAPPEUI 0123456789ABCDE" << true << "" << "";
    QTest::newRow("key 31") << "ATCAPPKEY" << "ATCAPPKEY " + kKey.left(31) << true << "" << "";
    QTest::newRow("key 33 cut") << "ATCAPPKEY" << "ATCAPPKEY " + kKey + "X" << false << "lineEdit_appkey" << kKey;
    // A line that does not begin with a command name answers nothing: the
    // read waits for the answer itself.
    QTest::newRow("text before the key") << "ATCOFF1" << "x,1ATCOFF1-1.25\r\nATCOFF1-1.25" << false << "" << "";
    // The filter answer must be 0 or 1 as a number; 2 or a letter is an error. An ATCMODEL answer
    // while ATCMODE waits is not taken, though it begins with the same letters.
    QTest::newRow("filter 1 unspaced") << "ATCMODE" << "ATCMODE1" << false << "" << "";
    QTest::newRow("filter 2") << "ATCMODE" << "ATCMODE 2" << true << "" << "";
    QTest::newRow("filter not a number") << "ATCMODE" << "ATCMODEx" << true << "" << "";
    QTest::newRow("serial while the filter waits") << "ATCMODE" << "ATCMODELAB123456" << true << "" << "";
    QTest::newRow("compensation 2") << "ATCTCMP" << "ATCTCMP2" << true << "" << "";
    // A calibration record needs five comma-separated fields; four is an error. A channel digit in
    // the answer that is not the one asked for is refused, and so is humidity (6) answered as
    // temperature (5).
    QTest::newRow("short record") << "ATCCSP2" << "ATCCSP2100,0.5,12.3,456.7" << true << "" << "";
    QTest::newRow("record unspaced") << "ATCCSP2" << "ATCCSP2100,0.5,12.3,456.7,25.1" << false << "" << "";
    QTest::newRow("wrong channel digit") << "ATCOFF1" << "ATCOFF2 1.00" << true << "" << "";
    QTest::newRow("humidity answered as temperature") << "ATCOFF6" << "ATCOFF5 1.00" << true << "" << "";
    QTest::newRow("sensitivity digit 5") << "ATCWIN4" << "ATCWIN57" << true << "" << "";
    // Without a value after the name, with a value that is not a number, or with another command's
    // name, the read fails.
    QTest::newRow("nothing after the key") << "ATCOFF3" << "ATCOFF" << true << "" << "";
    QTest::newRow("garbage value") << "ATCOFF1" << "ATCOFF1 #\x7f!" << true << "" << "";
    QTest::newRow("other key") << "ATCOFF1" << "ATCUSED 12" << true << "" << "";
    QTest::newRow("used hours FAIL") << "ATCUSED" << "ATCUSED FAIL" << true << "" << "";
}

void TestMzrCalibrator::readAnswers()
{
    QFETCH(QString, prefix);
    QFETCH(QString, answer);
    QFETCH(bool, error);
    QFETCH(QString, widget);
    QFETCH(QString, shown);
    QVERIFY(open());
    m_dev->clearCommands();
    // The answer to the first command starting with the prefix is replaced by the data row's text;
    // every other command gets the unit's own answer.
    m_dev->injectFault(prefix, SimDevice::Fault::Replace, 0, answer);
    w<QPushButton>("pushButton_refresh")->click();
    QVERIFY(waitIdle());
    if (error) {
        QCOMPARE(status(), QStringLiteral("error! refresh calibration settings."));
        // The box repeats the error status with "..." appended.
        QCOMPARE(boxes(1), QStringList{"ERROR|error! refresh calibration settings..."});
        // A failed read stops before the closing step, so "ATCC" must not be sent.
        QVERIFY(!commands().contains(QStringLiteral("ATCC")));
        // After the error the page is released again, so the channel groups are enabled once more.
        QVERIFY(w<QGroupBox>("groupBox_ch1")->isEnabled());
        return;
    }
    QCOMPARE(status(), kReadDone);
    QVERIFY(boxes().isEmpty());
    QCOMPARE(commands(), kRead + QStringList{"ATCC"});
    if (!widget.isEmpty()) {
        auto* edit = w<QLineEdit>(widget);
        QCOMPARE(edit->text(), shown);
        const bool cut = QTest::currentDataTag() == QLatin1String("serial 9 cut")
                         || QTest::currentDataTag() == QLatin1String("key 33 cut");
        if (widget == QLatin1String("lineEdit_serial")) {
            // A cut text is not what the device holds.
            QCOMPARE(ValueStyle::isDevice(edit), !cut);
            // Only a cut serial shows the full device text in its tooltip; a whole one is styled
            // as device text instead.
            QCOMPARE(edit->toolTip().contains(QLatin1String("AB1234567")), cut);
        }
        if (widget == QLatin1String("lineEdit_appkey"))
            QVERIFY(!holdsKeyPiece(edit->toolTip()));
    }
}

void TestMzrCalibrator::keyNeverLogged_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("answer");  // the key answer as the unit sends it (with "replace")
    QTest::addColumn<bool>("taken");      // the page takes it as the key
    // The first four cases use fixed faults: a torn key answer that is still taken, a key four
    // characters short, and the key sent as the ATCAPPEUI answer, which must be refused at that
    // step.
    QTest::newRow("whole") << "whole" << "" << true;
    QTest::newRow("value torn") << "value torn" << "" << true;
    QTest::newRow("too short") << "too short" << "" << false;
    QTest::newRow("at the wrong step") << "wrong step" << "" << false;
    // Torn and padded forms: the line splitter makes one key answer of each.
    auto spaced = [](QChar c, int every) {
        QString out;
        for (int i = 0; i < kKey.size(); ++i)
            out += (i > 0 && i % every == 0 ? QString(c) : QString()) + kKey.at(i);
        return out;
    };
    QTest::newRow("CR after the name") << "replace" << "ATCAPPKEY\r" + kKey << true;
    QTest::newRow("CR inside the name") << "replace" << "ATCAPP\rKEY " + kKey << true;
    QTest::newRow("NUL inside the name") << "replace" << "ATC" + QString(QChar(0)) + "APPKEY" + kKey << true;
    QTest::newRow("blank inside the name") << "replace" << "ATCAPP KEY" + kKey << true;
    QTest::newRow("blanks inside the value") << "replace" << "ATCAPPKEY " + spaced(QLatin1Char(' '), 4) << true;
    QTest::newRow("CRs inside the value") << "replace" << "ATCAPPKEY" + spaced(QLatin1Char('\r'), 3) << true;
    QTest::newRow("NULs inside the value") << "replace" << "ATCAPPKEY" + spaced(QChar(0), 5) << true;
    QTest::newRow("padded") << "replace" << " \r ATCAPP\rKEY \r " + spaced(QLatin1Char(' '), 8) + " \r" << true;
    // A line end lost between two answers: the key inside another answer.
    QTest::newRow("after another answer") << "eui" << "ATCAPPEUI0011223344556677ATCAPPKEY" + kKey << false;
}

void TestMzrCalibrator::keyNeverLogged()
{
    QFETCH(QString, how);
    QFETCH(QString, answer);
    QFETCH(bool, taken);
    QVERIFY(open());
    // The log text can only be read once the capture is unlocked with the stored password;
    // clearing it keeps the read done by open() out of the check.
    QVERIFY(LogCapture::unlock(kPassword));
    LogCapture::clear();
    m_rig->statusHistory.clear();
    // Emptying the field first means a key shown afterwards can only come from this read, not from
    // the one done by open().
    w<QLineEdit>("lineEdit_appkey")->clear();
    const QString line = "ATCAPPKEY " + kKey;
    if (how == "value torn")
        m_dev->injectFault("ATCAPPKEY", SimDevice::Fault::Torn, 20);
    else if (how == "too short")
        m_dev->injectFault("ATCAPPKEY", SimDevice::Fault::Replace, 0, line.left(line.size() - 4));
    else if (how == "wrong step")
        m_dev->injectFault("ATCAPPEUI", SimDevice::Fault::Replace, 0, line);
    else if (how == "replace")
        m_dev->injectFault("ATCAPPKEY", SimDevice::Fault::Replace, 0, answer);
    else if (how == "eui")
        m_dev->injectFault("ATCAPPEUI", SimDevice::Fault::Replace, 0, answer);
    m_dev->clearCommands();
    w<QPushButton>("pushButton_refresh")->click();
    // Waiting for the identifiers step proves this read really started before waiting for it to
    // finish.
    QVERIFY(waitFor([this] { return m_dev->count("ATCDEVEUI") == 1; }));
    QVERIFY(waitIdle());
    const QString log = LogCapture::text();
    // The key exchange must appear in the log; otherwise the absence of the key below would prove
    // nothing.
    QVERIFY(log.contains("ATCAP"));
    // Whatever stands between its characters in a log line.
    QString joined = log;
    // Blanks, NULs and "[CR][LF]" markers are taken out, so a key split by them in the log still
    // matches as one piece.
    joined.remove(QRegularExpression(QStringLiteral("[\\s\\x00]")));
    joined.remove(QStringLiteral("[CR][LF]"));
    QVERIFY2(!holdsKeyPiece(log) && !holdsKeyPiece(joined), qPrintable(log));
    QVERIFY(!holdsKeyPiece(m_rig->statusHistory.join('\n')));
    QVERIFY(!holdsKeyPiece(boxes().join('\n')));
    // Every widget's tooltip is searched, not only the key field's, since any of them could show
    // the answer line.
    for (QWidget* widget : page()->findChildren<QWidget*>())
        QVERIFY2(!holdsKeyPiece(widget->toolTip()), qPrintable(widget->objectName()));
    auto* key = w<QLineEdit>("lineEdit_appkey");
    QCOMPARE(status(), taken ? kReadDone : QStringLiteral("error! refresh calibration settings."));
    // A refused key leaves the field empty, and in both cases it stays masked.
    QCOMPARE(key->text(), taken ? kKey : QString());
    QCOMPARE(key->echoMode(), QLineEdit::Password);
}

void TestMzrCalibrator::writers_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("apply");
    QTest::addColumn<QString>("command");
    // Offsets are written with two decimals (1.5 gives "1.50"), sensitivity as an integer, and
    // spans in a short general form: 150 gives "150", 12.35 gives "12.35" and 1000000 gives
    // "1e+06". Temperature is offset 5 and humidity offset 6.
    QTest::newRow("offset 3") << "doubleSpinBox_offset_ch3" << 1.5 << "toolButton_offset_apply_ch3" << "ATCOFF3 1.50";
    QTest::newRow("offset temperature") << "doubleSpinBox_offset_temp" << -0.75 << "toolButton_offset_apply_temp"
                                        << "ATCOFF5 -0.75";
    QTest::newRow("offset humidity") << "doubleSpinBox_offset_humi" << 1.5 << "toolButton_offset_apply_humi"
                                     << "ATCOFF6 1.50";
    QTest::newRow("sensitivity 4") << "spinBox_sensitivity_ch4" << 7.0 << "toolButton_sensitivity_apply_ch4"
                                   << "ATCWIN4 7";
    // Radio buttons have no apply button: clicking one writes at once.
    QTest::newRow("filter off") << "radioButton_rawgas" << 0.0 << "" << "ATCMODE 0";
    QTest::newRow("compensation off") << "radioButton_tempcompensate_off" << 0.0 << "" << "ATCTCMP 0";
    QTest::newRow("span 150") << "doubleSpinBox_spancal_ppm_ch1" << 150.0 << "toolButton_spancal_apply_ch1"
                              << "ATCCSP1 150";
    QTest::newRow("span 12.35") << "doubleSpinBox_spancal_ppm_ch1" << 12.35 << "toolButton_spancal_apply_ch1"
                                << "ATCCSP1 12.35";
    QTest::newRow("span 1e6") << "doubleSpinBox_spancal_ppm_ch3" << 1000000.0 << "toolButton_spancal_apply_ch3"
                              << "ATCCSP3 1e+06";
}

void TestMzrCalibrator::writers()
{
    QFETCH(QString, widget);
    QFETCH(double, value);
    QFETCH(QString, apply);
    QFETCH(QString, command);
    QVERIFY(open());
    m_dev->clearCommands();
    QWidget* edited = w<QWidget>(widget);
    // Only spin boxes get a value; the radio rows leave the widget as it is and click it below.
    if (auto* d = qobject_cast<QDoubleSpinBox*>(edited))
        d->setValue(value);
    else if (auto* s = qobject_cast<QSpinBox*>(edited))
        s->setValue(int(value));
    if (apply.isEmpty()) {
        qobject_cast<QRadioButton*>(edited)->click();
        // The status history must hold exactly one mode status ending in " 0...", so a click
        // writes once.
        QCOMPARE(m_rig->statusHistory.filter(QStringLiteral("mode"), Qt::CaseInsensitive).filter(QStringLiteral(" 0...")).size(), 1);
    } else {
        // An edited field is styled as edited until it is applied, and as device text after the
        // write succeeds.
        QVERIFY(ValueStyle::isEdited(edited));
        // The pressed signal is emitted directly, so the write starts without a mouse press.
        emit w<QToolButton>(apply)->pressed();
    }
    QVERIFY(waitIdle());
    QCOMPARE(commands(), QStringList{command});
    QCOMPARE(status(), kApplied);
    if (!apply.isEmpty())
        QVERIFY(ValueStyle::isDevice(edited));
    else
        QVERIFY(qobject_cast<QRadioButton*>(edited)->isChecked());
    QVERIFY(boxes().isEmpty());
}

// The date behind the question and the password: "now" goes out, then the
// device is read again.
void TestMzrCalibrator::lastCalibrationDate()
{
    QVERIFY(open());
    m_dev->clearCommands();
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    // The date button reacts to a mouse press, and the page asks for the password before sending
    // anything.
    QTest::mousePress(w<QAbstractButton>("toolButton_exec_datetime"), Qt::LeftButton);
    PasswordDlg* dlg = page()->dates()->passwordDialog();
    QVERIFY(waitFor([&] { return dlg->isVisible(); }, 3000));
    auto* field = dlg->findChild<QLineEdit*>("lineEdit_password");
    field->setText(kPassword);
    QTest::keyClick(field, Qt::Key_Return);
    // "ATCC" closes the read that follows the date, so waiting for it covers both the write and
    // the read.
    QVERIFY(waitFor([this] { return commands().contains(QStringLiteral("ATCC")); }));
    QVERIFY(waitIdle());
    const QStringList sent = commands();
    QVERIFY(sent.value(0).startsWith(QStringLiteral("ATCEXTM ")));
    // The seconds after "ATCEXTM " must be no earlier than the time taken before the press, so the
    // page sends the current time.
    QVERIFY(sent.value(0).mid(8).toLongLong() >= before);
    QCOMPARE(sent.mid(1), kRead + QStringList{"ATCC"});
    // After the read the date field shows exactly the seconds that were sent.
    QCOMPARE(w<QDateTimeEdit>("dateTimeEdit_exec_datetime")->dateTime().toSecsSinceEpoch(),
             sent.value(0).mid(8).toLongLong());
}

void TestMzrCalibrator::serialText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("sent");
    // Exactly 8 printable ASCII characters other than blank and comma are sent; signs such as
    // "-_+#./" count. Anything shorter, empty, with a blank or comma, non-ASCII or with DEL is
    // refused before sending.
    QTest::newRow("eight") << "AB123456" << true;
    QTest::newRow("signs") << "Z-9_+#./" << true;
    QTest::newRow("seven") << "AB12345" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blank") << "AB 12345" << false;
    QTest::newRow("comma") << "AB,12345" << false;
    QTest::newRow("not ASCII") << QString::fromUtf8("AB12345\u00e9") << false;
    QTest::newRow("DEL pasted") << QStringLiteral("AB12345\x7f") << false;
}

void TestMzrCalibrator::serialText()
{
    QFETCH(QString, text);
    QFETCH(bool, sent);
    QVERIFY(open());
    m_dev->clearCommands();
    auto* edit = w<QLineEdit>("lineEdit_serial");
    edit->clear();
    // Typed key by key, as the user would (any character, not only ASCII);
    // a control character no key types comes in pasted.
    for (const QChar c : text) {
        if (!c.isPrint()) {
            QGuiApplication::clipboard()->setText(QString(c));
            edit->paste();
            continue;
        }
        // A key event that carries only text lets any character be typed, including ones with no
        // key code.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
    }
    QCOMPARE(edit->text(), text);
    // An empty field has no edit style to check, so only non-empty texts must be styled as edited.
    QVERIFY(text.isEmpty() || ValueStyle::isEdited(edit));
    emit w<QToolButton>("toolButton_serial")->pressed();
    if (!sent) {
        const QStringList shown = boxes(1);
        QCOMPARE(shown.size(), 1);
        // A refused serial gets one box whose text starts with the rule, and nothing is sent to
        // the device.
        QVERIFY(shown.first().startsWith(QStringLiteral("Serial number|Use exactly 8 characters")));
        QVERIFY(waitIdle());
        QCOMPARE(commands(), QStringList{});
        return;
    }
    QVERIFY(waitIdle());
    // The serial is sent directly after the command name, without a blank.
    QCOMPARE(commands(), QStringList{"ATCSMODEL" + text});
    QCOMPARE(status(), kApplied);
    QCOMPARE(edit->text(), text);
    QVERIFY(ValueStyle::isDevice(edit));
    // The device reads it back: every later full read still works.
    m_dev->clearCommands();
    w<QPushButton>("pushButton_refresh")->click();
    QVERIFY(waitIdle());
    QCOMPARE(status(), kReadDone);
    QCOMPARE(edit->text(), text);
    QVERIFY(boxes().isEmpty());
}

// The answer to a serial write must echo the text written; anything else is
// a failed write, and the device is read again to show the serial it holds.
void TestMzrCalibrator::serialWriteAnswer_data()
{
    // setSerialWrite makes the unit hold the held text and reply with the answer text. An empty
    // answer keeps the unit's own echo, so the unit then holds what was written.
    QTest::addColumn<QString>("answer");  // empty: the unit's own echo
    QTest::addColumn<QString>("held");    // what the unit holds afterwards
    QTest::addColumn<bool>("success");
    QTest::newRow("own echo") << "" << "AB123456" << true;
    QTest::newRow("echo unspaced") << "ATCSMODELAB123456" << "AB123456" << true;
    // Only an exact echo of all 8 characters in the same case counts. A short, longer, changed or
    // empty echo, or an error word, is a failed write.
    QTest::newRow("error word") << "ATCSMODELERROR" << "MZR00042" << false;
    QTest::newRow("short echo") << "ATCSMODEL AB1234" << "MZR00042" << false;
    QTest::newRow("other text") << "ATCSMODELAB12345X" << "AB12345X" << false;
    QTest::newRow("other case") << "ATCSMODELab123456" << "MZR00042" << false;
    QTest::newRow("longer echo") << "ATCSMODELAB1234567" << "AB1234567" << false;
    QTest::newRow("nothing") << "ATCSMODEL" << "MZR00042" << false;
}

void TestMzrCalibrator::serialWriteAnswer()
{
    QFETCH(QString, answer);
    QFETCH(QString, held);
    QFETCH(bool, success);
    QVERIFY(open());
    m_dev->clearCommands();
    m_rig->statusHistory.clear();
    if (!answer.isEmpty())
        m_unit->setSerialWrite(held, answer);
    auto* edit = w<QLineEdit>("lineEdit_serial");
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("AB123456"));
    QVERIFY(ValueStyle::isEdited(edit));
    emit w<QToolButton>("toolButton_serial")->pressed();
    if (success) {
        QVERIFY(waitIdle());
        QCOMPARE(commands(), QStringList{"ATCSMODELAB123456"});
        QCOMPARE(status(), kApplied);
        QVERIFY(boxes().isEmpty());
        QCOMPARE(edit->text(), held);
        QVERIFY(ValueStyle::isDevice(edit));
        return;
    }
    // The error box comes before the read again; waiting for "ATCC" then covers the whole read.
    QCOMPARE(boxes(1), QStringList{"ERROR|error! apply calibration settings..."});
    QVERIFY(waitFor([this] { return commands().contains(QStringLiteral("ATCC")); }));
    QVERIFY(waitIdle());
    // After the failed write the full read follows with no other command in between.
    QCOMPARE(commands(), QStringList{"ATCSMODELAB123456"} + kRead + QStringList{"ATCC"});
    // The error first, then the read.
    const int error = int(m_rig->statusHistory.indexOf(kApplyError));
    QVERIFY(error >= 0);
    QVERIFY(error < m_rig->statusHistory.indexOf(QStringLiteral("get the device's information...")));
    // The page never reports the failed write as applied.
    QVERIFY(!m_rig->statusHistory.contains(kApplied));
    QCOMPARE(status(), kReadDone);
    QCOMPARE(boxes().size(), 1);
    // The field shows what the device holds, as every read shows it.
    QCOMPARE(edit->text(), held.left(8));
    QCOMPARE(ValueStyle::isDevice(edit), held.size() == 8);
    QCOMPARE(edit->toolTip().contains(held), held.size() > 8);
}

// A serial longer than the field is shown cut; written back unedited it
// would replace the device's identity with its first part.
void TestMzrCalibrator::cutSerialNotWrittenBack()
{
    QVERIFY(open());
    auto* edit = w<QLineEdit>("lineEdit_serial");
    auto* apply = w<QToolButton>("toolButton_serial");
    // An unchanged whole serial may go out again.
    m_dev->clearCommands();
    // An unchanged serial of exactly 8 characters read from the device may be sent again as it is.
    emit apply->pressed();
    QVERIFY(waitIdle());
    QCOMPARE(commands(), QStringList{"ATCSMODELMZR00042"});
    QCOMPARE(status(), kApplied);

    // A 9-character serial in the unit is shown cut after the refresh and is not styled as device
    // text.
    m_dev->setSetting(QStringLiteral("ATCMODEL"), QStringLiteral("AB1234567"));
    w<QPushButton>("pushButton_refresh")->click();
    QVERIFY(waitIdle());
    QCOMPARE(edit->text(), QStringLiteral("AB123456"));
    QVERIFY(!ValueStyle::isDevice(edit));
    m_dev->clearCommands();
    m_rig->statusHistory.clear();
    // Each press gets its own box and sends nothing, so a repeated press cannot write the cut text
    // either.
    for (int press = 0; press < 2; ++press) {
        emit apply->pressed();
        const QStringList shown = boxes(press + 1);
        QCOMPARE(shown.size(), press + 1);
        QVERIFY2(shown.last().startsWith(QStringLiteral("Serial number|The field shows the device's serial number cut")),
                 qPrintable(shown.last()));
    }
    QVERIFY(waitIdle());
    QCOMPARE(commands(), QStringList{});
    // The unit still holds its full 9-character serial after both presses.
    QCOMPARE(m_dev->setting(QStringLiteral("ATCMODEL")), QStringLiteral("AB1234567"));
    QVERIFY(!m_rig->statusHistory.contains(kApplied));

    // Typed by the technician, the same eight characters are theirs to write.
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("AB123456"));
    emit apply->pressed();
    QVERIFY(waitIdle());
    QCOMPARE(commands(), QStringList{"ATCSMODELAB123456"});
    QCOMPARE(status(), kApplied);
    QVERIFY(ValueStyle::isDevice(edit));
    // The two boxes are the ones from the refused presses; the typed write adds none.
    QCOMPARE(boxes().size(), 2);
}

void TestMzrCalibrator::co2Zero_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("success");
    // Only "OK" counts as success; "ERR", " FAIL" and " NOK" all show the FAIL box and end in the
    // error status. A box is shown in both cases.
    QTest::newRow("OK") << "OK" << "CO2 Zero Calibration|OK" << true;
    QTest::newRow("ERR") << "ERR" << "CO2 Zero Calibration|FAIL" << false;
    QTest::newRow("FAIL") << " FAIL" << "CO2 Zero Calibration|FAIL" << false;
    QTest::newRow("NOK") << " NOK" << "CO2 Zero Calibration|FAIL" << false;
}

void TestMzrCalibrator::co2Zero()
{
    QFETCH(QString, answer);
    QFETCH(QString, box);
    QFETCH(bool, success);
    QVERIFY(open());
    m_unit->setCo2Zero(answer);
    m_dev->clearCommands();
    // The zero button of channel 4 sends "ATCZCAL" without a channel digit.
    emit w<QToolButton>("toolButton_zerocal_apply_ch4")->pressed();
    QVERIFY(waitIdle());
    QCOMPARE(commands(), QStringList{"ATCZCAL"});
    QCOMPARE(boxes(1), QStringList{box});
    QCOMPARE(status(), success ? kApplied : kApplyError);
}

void TestMzrCalibrator::zeroAll_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("answer");  // empty: the unit's own
    QTest::addColumn<bool>("reread");
    QTest::newRow("yes") << true << "" << true;
    QTest::newRow("no") << false << "" << false;
    QTest::newRow("yes, refused") << true << "ATCCZRA FAIL" << false;
}

void TestMzrCalibrator::zeroAll()
{
    QFETCH(bool, yes);
    QFETCH(QString, answer);
    QFETCH(bool, reread);
    QVERIFY(open());
    m_dev->clearCommands();
    if (!answer.isEmpty())
        m_dev->injectFault("ATCCZRA", SimDevice::Fault::Replace, 0, answer);
    // The rig answers the question box with this button, so "No" sends nothing.
    m_rig->answer = yes ? QMessageBox::Yes : QMessageBox::No;
    w<QPushButton>("pushButton_zerocalall")->click();
    QVERIFY(waitIdle());
    // The first box is always the question, whatever the answer.
    QCOMPARE(boxes().value(0), QStringLiteral("Zero Calibration All|Your work will be erased. Would you like to continue?"));
    if (!yes) {
        QCOMPARE(commands(), QStringList{});
        QCOMPARE(boxes().size(), 1);
        return;
    }
    QCOMPARE(commands().value(0), QStringLiteral("ATCCZRA"));
    if (reread) {
        // No box of its own: the full read shows the new zeros.
        QVERIFY(waitFor([this] { return commands().contains(QStringLiteral("ATCC")); }));
        QVERIFY(waitIdle());
        // A zero that worked is followed directly by the full read.
        QCOMPARE(commands(), QStringList{"ATCCZRA"} + kRead + QStringList{"ATCC"});
        QCOMPARE(boxes().size(), 1);
    } else {
        QCOMPARE(status(), kApplyError);
        // A refused zero shows the error box second and reads nothing again.
        QCOMPARE(boxes(2).value(1), QStringLiteral("ERROR|error! apply calibration settings..."));
        QCOMPARE(commands(), QStringList{"ATCCZRA"});
    }
}

void TestMzrCalibrator::channelCalibration_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("how");     // "zero" or "wizard"
    QTest::addColumn<QString>("answer");  // replaces the unit's answer; empty: its own
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("after");   // the next command; empty: none
    QTest::addColumn<bool>("success");
    // A zero that worked is followed by the full read, which starts with "ATCMODE". A refused zero
    // sends nothing after it. The wizard sends zero, span and gas in one command; a short answer
    // or one for another channel is refused.
    QTest::newRow("zero 3") << 3 << "zero" << "" << "ATCCZR3" << "ATCMODE" << true;
    QTest::newRow("zero 1 refused") << 1 << "zero" << "ATCCZR1FAIL" << "ATCCZR1" << "" << false;
    QTest::newRow("wizard 2") << 2 << "wizard" << "" << "ATCCAL2 12.5,456,20.9" << "" << true;
    QTest::newRow("wizard 2 short") << 2 << "wizard" << "ATCCAL212.5,456" << "ATCCAL2 12.5,456,20.9" << "" << false;
    QTest::newRow("wizard 1 other channel") << 1 << "wizard" << "ATCCAL212.5,456,20.9" << "ATCCAL1 12.5,456,20.9"
                                            << "" << false;
}

void TestMzrCalibrator::channelCalibration()
{
    QFETCH(int, channel);
    QFETCH(QString, how);
    QFETCH(QString, answer);
    QFETCH(QString, command);
    QFETCH(QString, after);
    QFETCH(bool, success);
    QVERIFY(open());
    m_dev->clearCommands();
    if (!answer.isEmpty())
        m_dev->injectFault(command.left(7), SimDevice::Fault::Replace, 0, answer);
    const QString ch = QString::number(channel);
    // The helper runs the zero or the wizard with zero 12.5, span 456 and gas 20.9; it returns the
    // problem it met, or an empty text.
    const QString problem = startChannelCalibration(*m_rig, channel, how, 12.5, 456, 20.9);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(waitIdle());
    QCOMPARE(commands().value(0), command);
    QCOMPARE(commands().value(1), after);
    // A zero that worked leaves the status to the read that follows it, so its status is only
    // checked on failure.
    if (how == QLatin1String("wizard") || !success)
        QCOMPARE(status(), success ? kApplied : kApplyError);
    if (how == QLatin1String("wizard") && success) {
        QCOMPARE(commands().size(), 1);
        // A wizard that worked fills the channel's zero, span and span gas fields with the values
        // sent, without reading the device again.
        QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_zerocal_ch" + ch)->value(), 12.5);
        QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_spancal_ch" + ch)->value(), 456.0);
        QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_spancal_ppm_ch" + ch)->value(), 20.9);
    }
}

// Lines sent by the device while the page is idle.
void TestMzrCalibrator::measurementLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("lcds");  // ch1..ch4, temp, humi as shown; empty: unchanged
    QTest::addColumn<QList<bool>>("gaps");  // chart 1..4: the last point a gap
    // Six fields fill ch1 to ch4, temperature and humidity, and extra fields are ignored. With
    // fewer than six nothing changes. "----" or an empty field shows 0 on the LCD and leaves a gap
    // (NaN) in that channel's chart. An "ATCUV" line is shown the same way.
    QTest::newRow("six") << "ATCH 2.5,20.1,0.3,500,21.5,40.5" << QStringList{"2.5", "20.1", "0.3", "500", "21.5", "40.5"}
                         << QList<bool>{false, false, false, false};
    QTest::newRow("seven") << "ATCH 2.5,20.1,0.3,500,21.5,40.5,99" << QStringList{"2.5", "20.1", "0.3", "500", "21.5", "40.5"}
                           << QList<bool>{false, false, false, false};
    QTest::newRow("five") << "ATCH 2.5,20.1,0.3,500,21.5" << QStringList{} << QList<bool>{};
    QTest::newRow("dashes") << "ATCH ----,20.1,0.3,500,----,40.5" << QStringList{"----", "20.1", "0.3", "500", "----", "40.5"}
                            << QList<bool>{true, false, false, false};
    QTest::newRow("empty field") << "ATCH 2.5,,0.3,500,21.5,40.5" << QStringList{"2.5", "", "0.3", "500", "21.5", "40.5"}
                                 << QList<bool>{false, true, false, false};
    QTest::newRow("microvolts") << "ATCUV 120,80,40,415,21.5,40.5" << QStringList{"120", "80", "40", "415", "21.5", "40.5"}
                                << QList<bool>{false, false, false, false};
}

void TestMzrCalibrator::measurementLines()
{
    QFETCH(QString, line);
    QFETCH(QStringList, lcds);
    QFETCH(QList<bool>, gaps);
    // This test builds its own rig so the unit's poll can be overridden.
    m_rig = std::make_unique<PageRig<MzrCalibrator>>([this](SimDevice& d) {
        m_unit = new SimMzr(&d);
        // A poll that is never answered: only the test's lines arrive.
        d.addHandler([](const QString& c) -> std::optional<QStringList> {
            if (c == QLatin1String("ATCH") || c == QLatin1String("ATCUV"))
                return QStringList{};
            return std::nullopt;
        });
    });
    m_dev = &m_rig->device;
    QVERIFY(waitIdle());
    const QStringList names{"lcdNumber_ch1", "lcdNumber_ch2", "lcdNumber_ch3", "lcdNumber_ch4", "lcdNumber_temp",
                            "lcdNumber_humi"};
    // The point count of each chart before the line, to check that exactly one point is added.
    QVector<int> before;
    for (int ch = 1; ch <= 4; ++ch)
        before << page()->display()->chart(ch)->graph(0)->dataCount();
    m_dev->sendLine(line);
    if (lcds.isEmpty()) {
        m_dev->sendLine(QStringLiteral("ATCH 7,7,7,7,7,7"));
        QTRY_COMPARE(w<QLCDNumber>("lcdNumber_ch1")->intValue(), 7);
        // The short line before it changed nothing.
        QCOMPARE(page()->display()->chart(1)->graph(0)->dataCount(), before.at(0) + 1);
        return;
    }
    // Waiting on channel 4 lets the line arrive before all six LCDs are compared.
    QTRY_COMPARE(w<QLCDNumber>("lcdNumber_ch4")->intValue(), lcds.at(3).toInt());
    for (int i = 0; i < names.size(); ++i) {
        auto* lcd = w<QLCDNumber>(names.at(i));
        if (lcds.at(i) == QLatin1String("----") || lcds.at(i).isEmpty())
            QVERIFY2(lcd->value() == 0.0, qPrintable(names.at(i)));
        else
            QCOMPARE(lcd->value(), lcds.at(i).toDouble());
    }
    for (int ch = 1; ch <= 4; ++ch) {
        QCPGraph* g = page()->display()->chart(ch)->graph(0);
        QTRY_COMPARE(g->dataCount(), before.at(ch - 1) + 1);
        // The last point of each chart is read so a missing field can be checked as a gap.
        const double last = (g->data()->constEnd() - 1)->value;
        QCOMPARE(std::isnan(last), gaps.at(ch - 1));
    }
}

void TestMzrCalibrator::microVoltPoll()
{
    QVERIFY(open());
    QVERIFY(!page()->isMicroVoltMode());
    QTRY_VERIFY(m_dev->count("ATCH") > 0);
    // Both the CO2 chart and a gas chart must have points before the switch, so the effect of the
    // switch on each can be seen.
    QTRY_VERIFY(page()->display()->chart(4)->graph(0)->dataCount() > 0);
    QTRY_VERIFY(page()->display()->chart(1)->graph(0)->dataCount() > 0);
    w<QRadioButton>("radioButton_microvolt")->click();
    QVERIFY(page()->isMicroVoltMode());
    // Switching to microvolts clears the charts of channels 1 to 3 and keeps channel 4, which
    // stays in ppm.
    QCOMPARE(page()->display()->chart(1)->graph(0)->dataCount(), 0);
    QVERIFY(page()->display()->chart(4)->graph(0)->dataCount() > 0);
    const QStringList uv{"uV", "uV", "uV", "ppm"};
    for (int ch = 1; ch <= 4; ++ch)
        QCOMPARE(w<QLabel>("label_unit_ch" + QString::number(ch))->text(), uv.at(ch - 1));
    QVERIFY(w<QLCDNumber>("lcdNumber_ch1")->toolTip().contains(QLatin1String("uV")));
    // After the switch the poll becomes "ATCUV"; the longer timeout lets the next poll tick come.
    QTRY_VERIFY_WITH_TIMEOUT(m_dev->count("ATCUV") > 0, 4000);
    QTRY_COMPARE(w<QLCDNumber>("lcdNumber_ch1")->intValue(), 120);
    // A refresh keeps the display and the poll.
    w<QPushButton>("pushButton_refresh")->click();
    QVERIFY(waitIdle());
    QVERIFY(w<QRadioButton>("radioButton_microvolt")->isChecked());
    // After the refresh the poll must keep sending "ATCUV".
    const int before = m_dev->count("ATCUV");
    QTRY_VERIFY_WITH_TIMEOUT(m_dev->count("ATCUV") > before, 4000);
    // Back to ppm.
    w<QRadioButton>("radioButton_ppm")->click();
    // Back in ppm, channel 2 shows "%" again, as in fullRead.
    const QStringList ppm{"ppm", "%", "ppm", "ppm"};
    for (int ch = 1; ch <= 4; ++ch)
        QCOMPARE(w<QLabel>("label_unit_ch" + QString::number(ch))->text(), ppm.at(ch - 1));
    QVERIFY(!page()->isMicroVoltMode());
}

// While a command runs, only REFRESH, the model and the lamps stay on; a
// click on a radio then sends nothing.
void TestMzrCalibrator::busyPage()
{
    QVERIFY(open());
    m_dev->clearCommands();
    // With the answer to "ATCOFF1" held back, the read stays busy at that step.
    m_dev->injectFault("ATCOFF1", SimDevice::Fault::NoAnswer);
    w<QPushButton>("pushButton_refresh")->click();
    QVERIFY(waitFor([this] { return m_dev->count("ATCOFF1") > 0; }));
    // Every group that can send a command is disabled while busy; REFRESH and the model group stay
    // enabled.
    for (const char* name : {"groupBox_serial", "groupBox_appkey", "groupBox_temp", "groupBox_humi",
                             "groupBox_zerocalall", "groupBox_sensortype", "groupBox_tempcompensate",
                             "groupBox_tempoutput", "groupBox_usedtime", "groupBox_ch1", "groupBox_ch4"})
        QVERIFY2(!w<QGroupBox>(name)->isEnabled(), name);
    QVERIFY(w<QPushButton>("pushButton_refresh")->isEnabled());
    QVERIFY(w<QGroupBox>("groupBox_model")->isEnabled());
    // The two signals are emitted directly, since disabled buttons would ignore clicks.
    emit w<QToolButton>("toolButton_serial")->pressed();
    emit w<QToolButton>("toolButton_offset_apply_humi")->pressed();
    w<QRadioButton>("radioButton_rawgas")->click();
    pumpFor(kNothingSentMs);
    // After the quiet wait only the read up to the held step was sent: no serial, offset or filter
    // write went out.
    QCOMPARE(commands(), (QStringList{"ATCMODE", "ATCMODEL", "ATCDEVEUI", "ATCAPPEUI", "ATCAPPKEY", "ATCOFF1"}));
    // REFRESH starts over.
    w<QPushButton>("pushButton_refresh")->click();
    QVERIFY(waitIdle());
    QCOMPARE(status(), kReadDone);
}

void TestMzrCalibrator::latePollLineDuringRead()
{
    QVERIFY(open());
    m_dev->clearCommands();
    // The answer to "ATCOFF2" is delayed, so a poll line can come in while that step waits.
    m_dev->injectFault("ATCOFF2", SimDevice::Fault::Delay, 80);
    w<QPushButton>("pushButton_refresh")->click();
    QVERIFY(waitFor([this] { return m_dev->count("ATCOFF2") > 0; }));
    // The poll line arrives between the command and its answer, and must not be taken as the
    // offset of channel 2.
    m_dev->sendLine(QStringLiteral("ATCH 9,9,9,999,9,9"));
    QVERIFY(waitIdle());
    QCOMPARE(status(), kReadDone);
    QVERIFY(boxes().isEmpty());
    // Offset 2 still shows the unit's 0.5, not a value from the poll line.
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_offset_ch2")->value(), 0.5);
}

// Creates a full application, since the page and its dialogs are widgets.
QTEST_MAIN(TestMzrCalibrator)
#include "tst_mzrcalibrator.moc"
