// The current-input page end to end: the real main window on the simulated
// VE400V2-AZ unit (a pseudo-terminal opened by the real serial port). Full
// reads per firmware, every writer, the input-type write and its re-read,
// the zero/span and scale wizards with their chains, and errors inside them.
#include "core/accesspassword.h"
#include "calib/calibrateapply.h"
#include "calib/calibratescaler.h"
#include "quickpassword.h"
#include "calibrators/common/wizardsession.h"
#include "calibrators/modbus/cscalibrator.h"
#include "fakehost.h"
#include "core/globals.h"
#include "app/mainwindow.h"
#include "calib/messageboxes.h"
#include "calib/passworddlg.h"
#include "sim_cs.h"
#include "titlebar.h"
#include "windowrig.h"
#include "checked.h"
#include "waitfor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// The password that initTestCase stores as the quick password; lastCalibrationDateNeedsPassword
// types it to get past the password dialog, while the text "wrong" is turned away.
const char* kPassword = "Cal-Lab-7";
// Exact stylesheet of a field that shows a value as the device sent it. A field whose device value
// the widget could not show faithfully gets an empty stylesheet instead, and the tests tell the
// two cases apart by comparing with this string.
const QString kDeviceStyle = QStringLiteral("color: rgb(255, 255, 255);background-color: rgb(113, 165, 142);");
// Stylesheet of a field the user has changed but not yet applied. A successful apply turns it back
// to kDeviceStyle. The byte-swap check box gets neither mark, as writers shows.
const QString kEditedStyle = QStringLiteral("color: rgb(255, 255, 255);background-color: rgb(170, 85, 0);");

} // namespace

// Each private slot is one QtTest case, run in declaration order. init and cleanup build and drop
// a WindowRig around every case, so the simulated device starts fresh each time; only the password
// store, set once in initTestCase, is shared across cases.
class TestCsCalibrator : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void freshForm();
    void fullReadPerFirmware_data();
    void fullReadPerFirmware();
    void valuesShownAfterRead();
    void measurementsAndChannelValue();
    void badAnswersDuringRead_data();
    void badAnswersDuringRead();
    void valueTheWidgetCannotHold();
    void writeBackGivesTheDeviceItsOwnText_data();
    void writeBackGivesTheDeviceItsOwnText();
    void writers_data();
    void writers();
    void radioWritersOnlyWhenIdle();
    void lastCalibrationDateNeedsPassword();
    void factoryReset_data();
    void factoryReset();
    void inputTypeWriteRereads();
    void wrongAnswerToWriteEndsInError();
    void echoOtherThanWrittenRereads_data();
    void echoOtherThanWrittenRereads();
    void zeroSpanWizardFromPreparationToWriteBack();
    void zeroSpanWizardClosedWritesBack_data();
    void zeroSpanWizardClosedWritesBack();
    void zeroSpanWizardRefusesEqualReadings();
    void wizardsNeedAnInputType();
    void scaleWizard_data();
    void scaleWizard();
    void scaleWizardRefusesEmptyRange();
    void errorInPreparationChainClosesWizardAndRereads();
    void unplugWhileWizardOpen();
    void unplugWhileErrorBoxOpen();

private:
    // Opens the unit at a firmware version in a new main window and waits for
    // the first full read to end.
    void openDevice(int firmware);
    bool waitIdle(int timeoutMs = 5000);
    // A wizard input was refused: one error box, nothing written, the
    // wizard still open.
    void expectRefused();
    // Gives the device these settings and reads it again.
    bool reread(const QList<QPair<QString, QString>>& settings);
    // The rig's status message. The tests compare it with the outcome text followed by " - [" and
    // the port name in brackets, so the status always names the port.
    QString status() const { return m_rig->message(); }
    // Null when the rig's current page is not a CsCalibrator, for example after the unit is
    // unplugged. openDevice checks that the cast succeeded before any case touches the page.
    CsCalibrator* page() const { return dynamic_cast<CsCalibrator*>(m_rig->currentPage()); }
    template <class T>
    T* w(const QString& name) const
    {
        // Looks a child widget up by object name through the rig. Per-channel widgets end in
        // "_chN" and the MODBUS widgets carry no channel suffix, so callers build names such as
        // "doubleSpinBox_offset_ch3".
        return m_rig->find<T>(name);
    }
    // Commands the device received since the last clearCommands(), without
    // the poll.
    QStringList commands() const;
    // Returns the page's wizard after the click. It is null when the page opened none: a channel
    // without an input type, or No answered in the confirmation box.
    CalibWizard* openWizard(const char* button, int channel);
    void showReading(int channel, const QString& text);

    // Holds settings.ini for the password store. It lives as long as the test object, so the
    // stored password stays valid in every case.
    QTemporaryDir m_dir;
    // Recreated in init and reset in cleanup. The simulated device and the window live inside it.
    std::unique_ptr<WindowRig> m_rig;
    // Points at the device member of m_rig, so cleanup nulls it when the rig is reset.
    SimDevice* m_dev = nullptr;
    // Set by openDevice, so only cases that open the device may use it.
    SimCsUnit* m_unit = nullptr;
};

// Runs once before all cases. The store path is set first so that storeQuickPassword writes into
// the temporary settings.ini.
void TestCsCalibrator::initTestCase()
{
    QVERIFY(m_dir.isValid());
    AccessPassword::setStorePath(m_dir.filePath(QStringLiteral("settings.ini")));
    QVERIFY(storeQuickPassword(QString::fromLatin1(kPassword)));
}

// ATCQ is given to the rig as the poll command. Every case opens the device itself after this.
void TestCsCalibrator::init()
{
    m_rig = std::make_unique<WindowRig>();
    m_rig->hideVersionRequest = true;
    m_rig->pollCommands = {QStringLiteral("ATCQ")};
    m_dev = &m_rig->device;
}

void TestCsCalibrator::cleanup()
{
    // Dropping the rig closes the window and the simulated device together.
    m_rig.reset();
    m_dev = nullptr;
}

// The SimCsUnit is attached to the device before the window opens it, so the first full read
// already meets the unit's answers at this firmware. QVERIFY failures here return only from this
// helper, which is why callers wrap it in CHECKED.
void TestCsCalibrator::openDevice(int firmware)
{
    m_unit = new SimCsUnit(m_dev, firmware);
    QVERIFY(m_rig->open(WindowRig::Open::FromList));
    QVERIFY(page());
    // Model code 402 and the global channelCount of 4 are what the opened VE400V2-AZ unit must
    // give the window.
    QCOMPARE(m_rig->window->modelCode(), 402u);
    QCOMPARE(channelCount, 4);
    QVERIFY(waitIdle());
    // The first full read has to end in success. Anything else, such as an error box, fails here
    // before the case runs.
    QCOMPARE(status(), QStringLiteral("success! refresh calibration settings.") + " - [" + m_dev->portName() + "]");
}

bool TestCsCalibrator::waitIdle(int timeoutMs)
{
    // Idle, and no read about to start (a re-read follows some answers).
    return m_rig->waitSettled(10, 10, timeoutMs);
}

// pumpFor(kNothingSentMs) gives any stray command time to reach the device before the empty check.
// The refusal must produce exactly one box, titled ERROR.
void TestCsCalibrator::expectRefused()
{
    pumpFor(kNothingSentMs);
    QCOMPARE(m_rig->boxes.size(), 1);
    QCOMPARE(m_rig->titles.value(0), QStringLiteral("ERROR"));
    QVERIFY(commands().isEmpty());
    QVERIFY(page()->wizards()->isOpen());
}

// Settings are put on the simulated device, and then Refresh starts a full read that brings them
// to the page. For example, {{"ATSINM3", "-1"}} makes channel 3 read back as NONE. The result is
// false if the page does not settle within waitIdle's 5000 ms.
bool TestCsCalibrator::reread(const QList<QPair<QString, QString>>& settings)
{
    for (const auto& kv : settings)
        m_dev->setSetting(kv.first, kv.second);
    // A real click, so this goes through the same slot a user would reach.
    w<QPushButton>("pushButton_refresh")->click();
    return waitIdle();
}

QStringList TestCsCalibrator::commands() const
{
    // Index 0 asks for everything since the device's last clearCommands, so callers clear first to
    // get just the traffic they cause.
    return m_rig->commandsSince(0);
}

void TestCsCalibrator::showReading(int channel, const QString& text)
{
    // The unit holds still at the reading, so every poll brings it.
    m_unit->setWobblePinned(true);
    // The unit answers polls with this text as channel's reading.
    m_unit->setReading(channel, text);
    // As the poll would bring it, without waiting a poll interval.
    m_dev->sendLine(m_unit->pollAnswer());
    QLCDNumber* lcd = w<QLCDNumber>(QStringLiteral("lcdNumber_ch%1").arg(channel));
    // Waits up to 3000 ms for the LCD to show the number. For example, "12.34" must appear as
    // 12.34, which proves the page has taken the reading in.
    QTRY_COMPARE_WITH_TIMEOUT(lcd->value(), text.toDouble(), 3000);
}

CalibWizard* TestCsCalibrator::openWizard(const char* button, int channel)
{
    // The button's object name is built from the stem and the channel: "pushButton_wizard" and 1
    // give "pushButton_wizard_ch1".
    w<QPushButton>(QStringLiteral("%1_ch%2").arg(QLatin1String(button)).arg(channel))->click();
    return page()->wizards()->wizard();
}

// ---- the form -------------------------------------------------------------

void TestCsCalibrator::freshForm()
{
    // The page is built directly on a FakeHost, with no main window. channelCount is set first,
    // because the checks below expect four channel groups.
    channelCount = 4;
    FakeHost host;
    CsCalibrator page(SimCsUnit::versionFor(47), 47, QStringLiteral("S1"), nullptr, &host);
    // QAbstractSpinBox covers both integer and double boxes. text() includes the prefix and
    // suffix, so "4.00 mA" also checks the unit shown.
    auto box = [&page](const QString& name) { return page.findChild<QAbstractSpinBox*>(name); };
    for (int ch = 1; ch <= 4; ++ch) {
        QCOMPARE(box(QStringLiteral("doubleSpinBox_range_min_ch%1").arg(ch))->text(), QStringLiteral("4.00 mA"));
        QCOMPARE(box(QStringLiteral("doubleSpinBox_range_max_ch%1").arg(ch))->text(), QStringLiteral("20.00 mA"));
        QCOMPARE(page.findChild<QComboBox*>(QStringLiteral("comboBox_sensortype_ch%1").arg(ch))->currentText(),
                 QStringLiteral("NONE"));
    }
    // No reading has arrived, so channel 1 gives NaN. Channels 0 and 5 lie outside 1..4 and give
    // the sentinel -99999.999 instead.
    QVERIFY(std::isnan(page.channelValue(1)));
    QCOMPARE(page.channelValue(0), -99999.999);
    QCOMPARE(page.channelValue(5), -99999.999);
    // The slave address is shown with three digits: the default 54 appears as "054".
    QCOMPARE(box("spinBox_modbus_addr")->text(), QStringLiteral("054"));
    auto* relay = page.findChild<QSpinBox*>(QStringLiteral("spinBox_modbus_relay_addr"));
    // The relay address is shown as two-digit hexadecimal: 1 gives "0x01" and 15 gives "0x0F".
    relay->setValue(1);
    QCOMPARE(relay->text(), QStringLiteral("0x01"));
    relay->setValue(15);
    QCOMPARE(relay->text(), QStringLiteral("0x0F"));
    auto* hold = page.findChild<QSpinBox*>(QStringLiteral("spinBox_modbus_hold_min"));
    hold->setValue(1);
    QCOMPARE(hold->text(), QStringLiteral("001 min"));
    auto* max = page.findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_modbus_max"));
    // The threshold box has a minimum of 1, so 0.5 is clamped up to 1.0.
    max->setValue(0.5);
    QCOMPARE(max->value(), 1.0);
    // The build time starts at the epoch until a read fills it in.
    QCOMPARE(page.findChild<QDateTimeEdit*>(QStringLiteral("dateTimeEdit_build_time"))->dateTime().toSecsSinceEpoch(),
             0);
    QCOMPARE(page.findChild<QLabel*>(QStringLiteral("label_model"))->text(), SimCsUnit::versionFor(47));
    // Plain text keeps the version string from being read as rich text.
    QCOMPARE(page.findChild<QLabel*>(QStringLiteral("label_model"))->textFormat(), Qt::PlainText);
    QVERIFY(!page.isMicroVoltMode());
    // The full read starts at once: first command after the delay.
    QTRY_COMPARE(host.writes, QStringList {"ATSINM1"});
    QVERIFY(!host.polling);
    // Firmware 47 with RS485 off: its settings are off, the switch is not.
    page.setWidgetsEnabled(true);
    QVERIFY(!page.findChild<QGroupBox*>(QStringLiteral("groupBox_modbus_baudrate"))->isEnabled());
    QVERIFY(page.findChild<QGroupBox*>(QStringLiteral("groupBox_485onoff"))->isEnabled());
    QVERIFY(page.findChild<QGroupBox*>(QStringLiteral("groupBox_ch3"))->isEnabled());
    page.setWidgetsEnabled(false);
    QVERIFY(!page.findChild<QGroupBox*>(QStringLiteral("groupBox_485onoff"))->isEnabled());
    QVERIFY(!page.findChild<QGroupBox*>(QStringLiteral("groupBox_ch3"))->isEnabled());
    QVERIFY(page.findChild<QPushButton*>(QStringLiteral("pushButton_refresh"))->isEnabled());
}

// ---- the full read --------------------------------------------------------

void TestCsCalibrator::fullReadPerFirmware_data()
{
    QTest::addColumn<int>("fw");
    // The commands read after ATCMODID, which differ by firmware. Rows sit on each side of a
    // change: 19/20, 32/33, 40/41 and 46/47.
    QTest::addColumn<QStringList>("tail");      // the read after the slave id
    QTest::addColumn<bool>("modeShown");
    QTest::addColumn<bool>("rs485Shown");
    const QStringList dates {"ATCEXTM", "ATCBLDTM"};
    // The master-mode block, read from firmware 41 on.
    const QStringList master {"ATCISMST", "ATCMODCH", "ATCMSTID", "ATCRLYNO", "ATCPPMMAX", "ATCRLYDLY"};
    QTest::newRow("19") << 19 << QStringList {"ATCEXTM"} << false << false;
    QTest::newRow("20") << 20 << dates << false << false;
    QTest::newRow("32") << 32 << dates << false << false;
    QTest::newRow("33") << 33 << dates << true << false;
    QTest::newRow("40") << 40 << dates << true << false;
    QTest::newRow("41") << 41 << dates + master << true << false;
    QTest::newRow("46") << 46 << dates + master << true << false;
    // Only firmware 47 also reads ATCSON, so the RS485 switch is shown from 47 alone.
    QTest::newRow("47") << 47 << dates + master + QStringList {"ATCSON"} << true << true;
}

void TestCsCalibrator::fullReadPerFirmware()
{
    QFETCH(int, fw);
    QFETCH(QStringList, tail);
    QFETCH(bool, modeShown);
    QFETCH(bool, rs485Shown);
    CHECKED(openDevice(fw));

    QStringList expected;
    // Input types, then offsets for channels 1 to 4. The suffix loop below is outer, so all four
    // LO reads come before any HI read. This gives 8 + 20 = 28 channel reads, then four MODBUS
    // reads, then the tail: 33 commands at firmware 19 and 41 at firmware 47.
    for (const char* stem : {"ATSINM", "ATCOFF"})
        for (int n = 1; n <= 4; ++n)
            expected << QLatin1String(stem) + QString::number(n);
    for (const char* suffix : {"LO", "HI", "CLO", "CHI", "M"})
        for (int n = 1; n <= 4; ++n)
            expected << QStringLiteral("ATCCH%1").arg(n) + QLatin1String(suffix);
    expected << "ATCMODBR" << "ATCMODTO" << "ATCMODSW" << "ATCMODID" << tail;
    // The exact list and order are checked. An extra, missing or reordered read fails the row.
    QCOMPARE(commands(), expected);
    // After the read, polling resumes and the channel groups are usable again.
    QVERIFY(m_rig->window->isPollTimerActive());
    QVERIFY(w<QGroupBox>("groupBox_ch1")->isEnabled());

    // The MODBUS mode is shown from firmware 33, before the firmware that
    // reads it. The device's factory state is slave mode.
    QCOMPARE(w<QGroupBox>("groupBox_modbus_mode")->isVisibleTo(page()), modeShown);
    // The relay group stays hidden in the factory slave mode, while the slave address and
    // byte-swap groups show at every firmware.
    QVERIFY(!w<QGroupBox>("groupBox_modbus_relay_no")->isVisibleTo(page()));
    QCOMPARE(w<QGroupBox>("groupBox_485onoff")->isVisibleTo(page()), rs485Shown);
    QVERIFY(w<QGroupBox>("groupBox_modbus_addr")->isVisibleTo(page()));
    QVERIFY(w<QGroupBox>("groupBox_modbus_byteswap")->isVisibleTo(page()));
}

void TestCsCalibrator::valuesShownAfterRead()
{
    CHECKED(openDevice(47));
    // A device in master mode with one channel of each kind.
    QVERIFY(reread({
        {"ATSINM2", "1"}, {"ATSINM3", "-1"}, {"ATSINM4", "5"},
        {"ATCOFF1", "0.25"}, {"ATCCH1LO", "-50"}, {"ATCCH1HI", "150.5"},
        {"ATCCH1CLO", "3.9"}, {"ATCCH2CLO", "0.1"}, {"ATCCH1CHI", "20.05"}, {"ATCCH3M", "2.5"},
        {"ATCMODBR", "4"}, {"ATCMODTO", "2"}, {"ATCMODSW", "1"}, {"ATCMODID", "17"},
        {"ATCEXTM", "1700000000"}, {"ATCISMST", "1"}, {"ATCMODCH", "2"}, {"ATCMSTID", "11"},
        {"ATCRLYNO", "3"}, {"ATCPPMMAX", "12.5"}, {"ATCRLYDLY", "30"}, {"ATCSON", "1"},
    }));
    QCOMPARE(status(), "success! refresh calibration settings. - [" + m_dev->portName() + "]");

    QCOMPARE(page()->inputType(1), 0);
    QCOMPARE(page()->inputType(2), 1);
    QCOMPARE(page()->inputType(3), -1);
    QCOMPARE(page()->inputType(4), -1);
    QCOMPARE(w<QComboBox>("comboBox_sensortype_ch2")->currentText(), QStringLiteral("0~20mA"));
    QCOMPARE(w<QComboBox>("comboBox_sensortype_ch4")->currentText(), QStringLiteral("NONE"));
    QCOMPARE(w<QComboBox>("comboBox_sensortype_ch2")->styleSheet(), kDeviceStyle);
    // Ranges from the input type.
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_range_min_ch1")->text(), QStringLiteral("4.00 mA"));
    // Type 1 (0~20mA) starts its range at 0 mA, while type 0 keeps 4 mA.
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_range_min_ch2")->text(), QStringLiteral("0.00 mA"));
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_range_max_ch2")->text(), QStringLiteral("20.00 mA"));
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_range_min_ch3")->value(), 4.0);
    // Values and corrections (range value minus the device's point).
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->value(), 0.25);
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->styleSheet(), kDeviceStyle);
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_scaled_min_ch1")->value(), -50.0);
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_scaled_max_ch1")->value(), 150.5);
    // Each correction is the range value minus the device's point. On channel 1, 4 − 3.9 gives 0.1
    // and 20 − 20.05 gives −0.05. On the 0~20mA channel 2, 0 − 0.1 gives −0.1.
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_correction_min_ch1")->value(), 0.1);
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_correction_min_ch2")->value(), -0.1);
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_correction_max_ch1")->value(), -0.05);
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_multi_ch3")->value(), 2.5);
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_multi_ch3")->styleSheet(), kDeviceStyle);
    // MODBUS block, master mode with RS485 on.
    QCOMPARE(w<QComboBox>("comboBox_modbus_baudrate")->currentText(), QStringLiteral("38400"));
    QCOMPARE(w<QComboBox>("comboBox_modbus_timeout")->currentText(), QStringLiteral("300 mSec"));
    QVERIFY(w<QCheckBox>("checkBox_modbus_byteswap")->isChecked());
    QCOMPARE(w<QSpinBox>("spinBox_modbus_addr")->value(), 17);
    // ATCMODCH 2 selects the third entry, "3 Channel". ATCMSTID 11 is shown in hexadecimal as
    // "0x0B". ATCRLYNO 3 shows "RLY3", since the relay number is one more than the combo index.
    QCOMPARE(w<QComboBox>("comboBox_modbus_channel")->currentText(), QStringLiteral("3 Channel"));
    QCOMPARE(w<QSpinBox>("spinBox_modbus_relay_addr")->text(), QStringLiteral("0x0B"));
    QCOMPARE(w<QComboBox>("comboBox_modbus_relay_no")->currentText(), QStringLiteral("RLY3"));
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_modbus_max")->text(), QStringLiteral("12.50 mA"));
    QCOMPARE(w<QSpinBox>("spinBox_modbus_hold_min")->value(), 30);
    QVERIFY(w<QRadioButton>("radioButton_Master")->isChecked());
    QVERIFY(w<QRadioButton>("radioButton_485_on")->isChecked());
    // In master mode the relay group shows and the slave address group hides.
    QVERIFY(w<QGroupBox>("groupBox_modbus_relay_no")->isVisibleTo(page()));
    QVERIFY(!w<QGroupBox>("groupBox_modbus_addr")->isVisibleTo(page()));
    QCOMPARE(w<QDateTimeEdit>("dateTimeEdit_exec_datetime")->dateTime().toSecsSinceEpoch(), 1700000000);
    // The build time is not among the settings given above. It is the value the simulated unit
    // supplies.
    QCOMPARE(w<QDateTimeEdit>("dateTimeEdit_build_time")->dateTime().toSecsSinceEpoch(), 1600000000);
    QCOMPARE(w<QLabel>("label_model")->text(), SimCsUnit::versionFor(47));
    QCOMPARE(w<QLabel>("label_serial")->text(), m_dev->serial());
}

void TestCsCalibrator::measurementsAndChannelValue()
{
    CHECKED(openDevice(47));
    // Channel 3 is made NONE so that its answer in the poll carries no number.
    QVERIFY(reread({{"ATSINM3", "-1"}}));
    CHECKED(showReading(1, "12.34"));
    // A channel with no input shows 0 on its LCD.
    QTRY_COMPARE(w<QLCDNumber>("lcdNumber_ch3")->intValue(), 0);
    QCOMPARE(page()->channelValue(1), 12.34);
    // Channel 3 has no input: the device sends "----", which is no number.
    QVERIFY(std::isnan(page()->channelValue(3)));
    QCOMPARE(page()->channelValue(0), -99999.999);
    QCOMPARE(page()->channelValue(5), -99999.999);
}

void TestCsCalibrator::badAnswersDuringRead_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("fails");
    // The replaced answer names channel 9, where the read expects 2. Each row with fails set must
    // stop the read with an error.
    QTest::newRow("channel digit out of range") << "ATCOFF2" << "ATCOFF90.50" << true;
    QTest::newRow("other channel") << "ATCOFF2" << "ATCOFF30.50" << true;
    QTest::newRow("no digit") << "ATCOFF2" << "ATCOFF" << true;
    // A CLO answer to an LO request must not pass, even though the key starts alike.
    QTest::newRow("other suffix") << "ATCCH3LO" << "ATCCH3CLO4.00" << true;
    QTest::newRow("refused") << "ATCCH3M" << "ATCCH3M FAIL" << true;
    // Unreadable bytes, then a newline, then the right answer. The junk line is passed over and
    // the read completes.
    QTest::newRow("garbage first") << "ATCOFF2" << QString::fromLatin1("\x01\x7f\xfe#garbage\nATCOFF2 0.00") << false;
    // A poll answer arriving before the awaited one is passed over too.
    QTest::newRow("poll line between") << "ATCMODID" << "ATCQ 1,2,3,4\nATCMODID 54" << false;
}

void TestCsCalibrator::badAnswersDuringRead()
{
    QFETCH(QString, command);
    QFETCH(QString, answer);
    QFETCH(bool, fails);
    CHECKED(openDevice(47));
    m_rig->clearBoxes();
    m_dev->clearCommands();
    // Replace makes the device answer the given command with the row's text in place of its own.
    m_dev->injectFault(command, SimDevice::Fault::Replace, 0, answer);
    // Torn answers too: the main window joins them.
    m_dev->injectFault("ATCCH1HI", SimDevice::Fault::Torn, 20);
    QVERIFY(reread({}));
    // On failure the read stops at the faulted command, which is therefore the last one sent. One
    // box and the error status follow.
    if (fails) {
        QCOMPARE(m_rig->boxes.size(), 1);
        QCOMPARE(m_rig->boxes.first(), QStringLiteral("error! refresh calibration settings..."));
        QCOMPARE(status(), "error! refresh calibration settings. - [" + m_dev->portName() + "]");
        QCOMPARE(lastOf(commands()), command);
    } else {
        QVERIFY(m_rig->boxes.isEmpty());
        // On success the read runs to its end, ATCSON at firmware 47, with no box.
        QCOMPARE(lastOf(commands()), QStringLiteral("ATCSON"));
        QCOMPARE(status(), "success! refresh calibration settings. - [" + m_dev->portName() + "]");
    }
    // In both outcomes polling resumes and the page is usable again.
    QVERIFY(m_rig->window->isPollTimerActive());
    QVERIFY(w<QGroupBox>("groupBox_ch1")->isEnabled());
}

void TestCsCalibrator::valueTheWidgetCannotHold()
{
    CHECKED(openDevice(47));
    // 2500000 is beyond what the box can hold. The box therefore loses the device mark and carries
    // the raw text in its tooltip, while channel 1 keeps its device mark.
    QVERIFY(reread({{"ATCCH2HI", "2500000"}}));
    QDoubleSpinBox* box = w<QDoubleSpinBox>("doubleSpinBox_scaled_max_ch2");
    QCOMPARE(box->styleSheet(), QString());
    QVERIFY(box->toolTip().contains("2500000"));
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_scaled_max_ch1")->styleSheet(), kDeviceStyle);
}

// A value a two-decimal box would round or clamp is not shown as the
// device's, and closing the zero/span wizard gives the device back the text it
// sent, never the box's rounding.
void TestCsCalibrator::writeBackGivesTheDeviceItsOwnText_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("fits");
    // 0.004 and 0.125 do not fit two decimals. The correction row does not fit either: 4 −
    // (−0.005) = 4.005. 1000000 and "2.50" are held exactly.
    QTest::newRow("factor 0.004") << "ATCCH1M" << "0.004" << "doubleSpinBox_multi_ch1" << false;
    QTest::newRow("scaled min 0.125") << "ATCCH1LO" << "0.125" << "doubleSpinBox_scaled_min_ch1" << false;
    QTest::newRow("scaled max 1e6") << "ATCCH1HI" << "1000000" << "doubleSpinBox_scaled_max_ch1" << true;
    QTest::newRow("correction -0.005") << "ATCCH1CLO" << "-0.005" << "doubleSpinBox_correction_min_ch1" << false;
    QTest::newRow("factor 2.50 fits") << "ATCCH1M" << "2.50" << "doubleSpinBox_multi_ch1" << true;
}

void TestCsCalibrator::writeBackGivesTheDeviceItsOwnText()
{
    QFETCH(QString, key);
    QFETCH(QString, sent);
    QFETCH(QString, box);
    QFETCH(bool, fits);
    CHECKED(openDevice(47));
    QVERIFY(reread({{key, sent}}));
    QDoubleSpinBox* shown = w<QDoubleSpinBox>(box);
    // The device mark appears only when the box holds the value exactly. Otherwise the tooltip
    // carries the sent text.
    QCOMPARE(shown->styleSheet() == kDeviceStyle, fits);
    if (!fits)
        QVERIFY2(shown->toolTip().contains(sent), qPrintable(shown->toolTip()));
    // Opening the wizard runs its preparation, which writes neutral values to channel 1. Closing
    // it by the title bar then writes the channel back.
    CalibWizard* wizard = openWizard("pushButton_wizard", 1);
    QVERIFY(wizard);
    QVERIFY(waitIdle());
    m_dev->clearCommands();
    QVERIFY(closeByTitleBar(wizard));
    QVERIFY(waitIdle());
    // The write-back must send the device's own text, for example "ATCCH1M 0.004" and not the
    // box's "0.00". The device then stores that same string.
    QVERIFY2(commands().contains(key + " " + sent), qPrintable(commands().join(" | ")));
    QCOMPARE(m_dev->setting(key), sent);
}

// ---- writers --------------------------------------------------------------

void TestCsCalibrator::writers_data()
{
    QTest::addColumn<QString>("widget");
    // The value column holds a combo index, a spin value, or 1/0 for the check box.
    QTest::addColumn<double>("value");   // index, value or checked state
    QTest::addColumn<QString>("apply");
    QTest::addColumn<QString>("command");
    QTest::newRow("offset") << "doubleSpinBox_offset_ch3" << -0.25 << "toolButton_offset_apply_ch3"
                            << "ATCOFF3 -0.25";
    QTest::newRow("baud rate") << "comboBox_modbus_baudrate" << 5.0 << "toolButton_modbus_baudrate_apply"
                               << "ATCMODBR 5";
    QTest::newRow("time-out") << "comboBox_modbus_timeout" << 4.0 << "toolButton_modbus_timeout_apply"
                              << "ATCMODTO 4";
    QTest::newRow("byte swap") << "checkBox_modbus_byteswap" << 1.0 << "toolButton_modbus_byteswap_apply"
                               << "ATCMODSW 1";
    // Slave settings are hidden in master mode but written all the same.
    QTest::newRow("slave id") << "spinBox_modbus_addr" << 200.0 << "toolButton_modbus_addr_apply" << "ATCMODID 200";
    QTest::newRow("threshold channel") << "comboBox_modbus_channel" << 3.0 << "toolButton_modbus_channel_apply"
                                       << "ATCMODCH 3";
    QTest::newRow("relay id") << "spinBox_modbus_relay_addr" << 15.0 << "toolButton_modbus_relay_addr_apply"
                              << "ATCMSTID 15";
    // Combo index 7 is written as relay number 8, one more than the index.
    QTest::newRow("relay no") << "comboBox_modbus_relay_no" << 7.0 << "toolButton_modbus_relay_no_apply"
                              << "ATCRLYNO 8";
    // The threshold is written without fixed decimals, as "1500". The offset is written with two,
    // as "-0.25".
    QTest::newRow("threshold") << "doubleSpinBox_modbus_max" << 1500.0 << "toolButton_modbus_max_apply"
                               << "ATCPPMMAX 1500";
    QTest::newRow("holding time") << "spinBox_modbus_hold_min" << 120.0 << "toolButton_modbus_hold_min_apply"
                                  << "ATCRLYDLY 120";
}

void TestCsCalibrator::writers()
{
    QFETCH(QString, widget);
    QFETCH(double, value);
    QFETCH(QString, apply);
    QFETCH(QString, command);
    CHECKED(openDevice(47));
    // Master mode, so that every MODBUS group is there to use.
    QVERIFY(reread({{"ATCISMST", "1"}}));
    m_dev->clearCommands();

    QWidget* edited = w<QWidget>(widget);
    // The edit is made through the widget's own setter, so the page sees the same change signal a
    // user edit would cause.
    if (auto* combo = qobject_cast<QComboBox*>(edited))
        combo->setCurrentIndex(int(value));
    else if (auto* spin = qobject_cast<QSpinBox*>(edited))
        spin->setValue(int(value));
    else if (auto* dspin = qobject_cast<QDoubleSpinBox*>(edited))
        dspin->setValue(value);
    else if (auto* check = qobject_cast<QCheckBox*>(edited))
        check->setChecked(value != 0);
    // The check box has no edit mark.
    const bool marked = !qobject_cast<QCheckBox*>(edited);
    if (marked)
        QCOMPARE(edited->styleSheet(), kEditedStyle);
    // The apply buttons are driven through pressed(), which is what the page reacts to.
    emit w<QToolButton>(apply)->pressed();
    QVERIFY(waitIdle());
    // Exactly one command, with no re-read after it.
    QCOMPARE(commands(), QStringList {command});
    QCOMPARE(status(), "success! apply calibration settings. - [" + m_dev->portName() + "]");
    QVERIFY(m_rig->window->isPollTimerActive());
    QVERIFY(w<QGroupBox>("groupBox_ch1")->isEnabled());
    if (marked)
        QCOMPARE(edited->styleSheet(), kDeviceStyle);
    // The device stores the text after the space: "ATCMODBR 5" leaves ATCMODBR holding "5".
    QCOMPARE(m_dev->setting(command.section(' ', 0, 0)), command.section(' ', 1));
}

void TestCsCalibrator::radioWritersOnlyWhenIdle()
{
    CHECKED(openDevice(47));
    m_dev->clearCommands();
    // Radio buttons write at once, with no apply button. Master sends ATCISMST 1 and brings the
    // relay group into view.
    w<QRadioButton>("radioButton_Master")->click();
    QVERIFY(waitIdle());
    QCOMPARE(commands(), QStringList {"ATCISMST 1"});
    QVERIFY(w<QRadioButton>("radioButton_Master")->isChecked());
    QVERIFY(w<QGroupBox>("groupBox_modbus_relay_no")->isVisibleTo(page()));
    w<QRadioButton>("radioButton_485_off")->click();
    QVERIFY(waitIdle());
    QCOMPARE(lastOf(commands()), QStringLiteral("ATCSON 0"));
    // RS485 off: its settings cannot be used, the switch can.
    QVERIFY(!w<QGroupBox>("groupBox_modbus_relay_no")->isEnabled());
    QVERIFY(w<QGroupBox>("groupBox_485onoff")->isEnabled());
    w<QRadioButton>("radioButton_485_on")->click();
    QVERIFY(waitIdle());
    QCOMPARE(lastOf(commands()), QStringLiteral("ATCSON 1"));

    // A click while a command runs sends nothing.
    m_dev->clearCommands();
    // The ATCSON answer is held back by 200, so a command is still running when the next click
    // comes.
    m_dev->injectFault("ATCSON", SimDevice::Fault::Delay, 200);
    w<QRadioButton>("radioButton_485_on")->click();
    // No longer queued means the write has gone out and its answer is awaited. The Slave click
    // made then must send nothing, so the list holds only ATCSON 1.
    QTRY_VERIFY(!page()->engine()->isQueued());
    w<QRadioButton>("radioButton_Slave")->click();
    QVERIFY(waitIdle());
    QCOMPARE(commands(), QStringList {"ATCSON 1"});
}

void TestCsCalibrator::lastCalibrationDateNeedsPassword()
{
    CHECKED(openDevice(47));
    m_dev->clearCommands();
    // A wrong password writes nothing.
    emit w<QToolButton>("toolButton_exec_datetime")->pressed();
    // One dialog object serves both attempts, so the field found below is reused for the second
    // password.
    PasswordDlg* dlg = page()->passwordDialog();
    QTRY_VERIFY(dlg->isVisible());
    QLineEdit* field = dlg->findChild<QLineEdit*>(QStringLiteral("lineEdit_password"));
    QTest::keyClicks(field, QStringLiteral("wrong"));
    QTest::keyClick(field, Qt::Key_Return);
    // A wrong password gives a box titled Error and sends nothing.
    QTRY_COMPARE(lastOf(m_rig->boxes), QStringLiteral("The password is wrong."));
    QCOMPARE(lastOf(m_rig->titles), QStringLiteral("Error"));
    pumpFor(kNothingSentMs);
    QVERIFY(commands().isEmpty());

    emit w<QToolButton>("toolButton_exec_datetime")->pressed();
    QTRY_VERIFY(dlg->isVisible());
    QTest::keyClicks(field, QString::fromLatin1(kPassword));
    // Taken before Return, so that the written time can be bounded from below.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    QTest::keyClick(field, Qt::Key_Return);
    QTRY_VERIFY(!commands().isEmpty());
    QVERIFY(waitIdle());
    // The write, then a full read that shows what the device stored.
    QVERIFY(commands().value(0).startsWith("ATCEXTM "));
    // mid(8) skips "ATCEXTM " (seven letters and a space). The seconds must fall within five
    // seconds after the press.
    const qint64 written = commands().value(0).mid(8).toLongLong();
    QVERIFY(written >= before && written <= before + 5);
    // The write is followed by a full read, which starts again with ATSINM1. The date edit then
    // shows what the device stored.
    QCOMPARE(commands().value(1), QStringLiteral("ATSINM1"));
    QCOMPARE(w<QDateTimeEdit>("dateTimeEdit_exec_datetime")->dateTime().toSecsSinceEpoch(), written);
}

void TestCsCalibrator::factoryReset_data()
{
    QTest::addColumn<bool>("refuse");
    QTest::newRow("done") << false;
    QTest::newRow("refused") << true;
}

void TestCsCalibrator::factoryReset()
{
    QFETCH(bool, refuse);
    CHECKED(openDevice(47));
    // A non-zero offset on channel 2 makes the reset's effect visible in the page.
    QVERIFY(reread({{"ATCOFF2", "1.50"}}));
    m_unit->setRefuseFactoryReset(refuse);
    m_dev->clearCommands();
    m_rig->clearBoxes();
    w<QPushButton>("pushButton_factoryreset")->click();
    QVERIFY(waitIdle());
    // The first box is the confirmation titled "Factory Reset". ATCFTRST is sent first.
    QCOMPARE(m_rig->titles.value(0), QStringLiteral("Factory Reset"));
    QCOMPARE(commands().value(0), QStringLiteral("ATCFTRST"));
    // A refused reset sends nothing more, reports an error, and the page keeps the old offset of
    // 1.5. A completed reset is followed by a full read that shows the offset back at 0.0.
    if (refuse) {
        QCOMPARE(lastOf(m_rig->boxes), QStringLiteral("factory reset failed...!"));
        QCOMPARE(commands().size(), 1);
        QCOMPARE(status(), "error! apply calibration settings. - [" + m_dev->portName() + "]");
        QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_offset_ch2")->value(), 1.5);
    } else {
        QCOMPARE(lastOf(m_rig->boxes), QStringLiteral("the Factory Reset is completed."));
        QCOMPARE(commands().value(1), QStringLiteral("ATSINM1"));
        QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_offset_ch2")->value(), 0.0);
        QCOMPARE(status(), "success! refresh calibration settings. - [" + m_dev->portName() + "]");
    }
}

void TestCsCalibrator::inputTypeWriteRereads()
{
    CHECKED(openDevice(47));
    m_dev->clearCommands();
    QComboBox* type = w<QComboBox>("comboBox_sensortype_ch4");
    // Index 1 is 0~20mA. Choosing it marks the combo as edited until the write completes.
    type->setCurrentIndex(1);
    QCOMPARE(type->styleSheet(), kEditedStyle);
    emit w<QToolButton>("toolButton_sensortype_apply_ch4")->pressed();
    QVERIFY(waitIdle());
    const QStringList sent = commands();
    // The write, then a full read from ATSINM1 to ATCSON. That read shows the new type and its 0
    // mA range minimum.
    QCOMPARE(sent.value(0), QStringLiteral("ATSINM4 1"));
    // The answer starts a full read of the device, which shows the new type.
    QCOMPARE(sent.value(1), QStringLiteral("ATSINM1"));
    QCOMPARE(lastOf(sent), QStringLiteral("ATCSON"));
    QCOMPARE(page()->inputType(4), 1);
    QCOMPARE(type->styleSheet(), kDeviceStyle);
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_range_min_ch4")->value(), 0.0);
    QCOMPARE(status(), "success! refresh calibration settings. - [" + m_dev->portName() + "]");

    // "NONE" is written as -1.
    m_dev->clearCommands();
    // Index 2 is NONE, which the page writes as -1.
    w<QComboBox>("comboBox_sensortype_ch2")->setCurrentIndex(2);
    emit w<QToolButton>("toolButton_sensortype_apply_ch2")->pressed();
    QVERIFY(waitIdle());
    QCOMPARE(commands().value(0), QStringLiteral("ATSINM2 -1"));
    QCOMPARE(page()->inputType(2), -1);
}

void TestCsCalibrator::wrongAnswerToWriteEndsInError()
{
    CHECKED(openDevice(47));
    m_dev->clearCommands();
    // A late answer with another setting's key while the offset is awaited.
    m_dev->injectFault("ATCOFF1", SimDevice::Fault::Replace, 0, "ATCMODTO0");
    w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->setValue(1);
    emit w<QToolButton>("toolButton_offset_apply_ch1")->pressed();
    QVERIFY(m_rig->waitFailedWrite());
    QCOMPARE(lastOf(m_rig->boxes), QStringLiteral("error! apply calibration settings..."));
    // The device is read again after the box.
    QCOMPARE(commands().mid(0, 2), (QStringList {"ATCOFF1 1.00", "ATSINM1"}));
    QVERIFY(m_rig->window->isPollTimerActive());
}

void TestCsCalibrator::echoOtherThanWrittenRereads_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<double>("value");   // index or value
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("stored");  // what the device keeps and echoes
    QTest::addColumn<double>("shown");   // index or value after the re-read
    QTest::addColumn<bool>("fits");
    // The relay box goes no higher than 15 (0x0F), so an echo of 16 is clamped to 15 and does not
    // fit. The slave box holds 16 as sent.
    QTest::newRow("relay id 12, echo 16") << "spinBox_modbus_relay_addr" << 12.0 << "ATCMSTID 12" << "16" << 15.0
                                          << false;
    QTest::newRow("slave id 12, echo 16") << "spinBox_modbus_addr" << 12.0 << "ATCMODID 12" << "16" << 16.0 << true;
    QTest::newRow("baud 4, echo 3") << "comboBox_modbus_baudrate" << 4.0 << "ATCMODBR 4" << "3" << 3.0 << true;
    // A stored 12.51 still fits the two-decimal threshold box.
    QTest::newRow("threshold 12.5, echo 12.51") << "doubleSpinBox_modbus_max" << 12.5 << "ATCPPMMAX 12.5" << "12.51"
                                                << 12.51 << true;
}

// The device keeps and echoes another value than it was sent: the write
// fails with its box, and the page then shows what the device holds.
void TestCsCalibrator::echoOtherThanWrittenRereads()
{
    QFETCH(QString, widget);
    QFETCH(double, value);
    QFETCH(QString, command);
    QFETCH(QString, stored);
    QFETCH(double, shown);
    QFETCH(bool, fits);
    CHECKED(openDevice(47));
    QVERIFY(reread({{"ATCISMST", "1"}}));
    m_dev->clearCommands();
    m_rig->clearBoxes();
    const QString key = command.section(' ', 0, 0);
    // Matching on the key with a trailing space hits only the write; the reads send the bare key.
    // The echo becomes key + stored, for example "ATCMSTID16".
    m_dev->injectFault(key + ' ', SimDevice::Fault::Replace, 0, key + stored);
    // When the write arrives, the device's stored value is changed on the next event-loop turn.
    // The re-read after the error then brings back the stored value, not the written one.
    connect(m_dev, &SimDevice::commandReceived, this, [this, command, key, stored](const QString& c) {
        if (c == command)
            QTimer::singleShot(0, m_dev, [this, key, stored] { m_dev->setSetting(key, stored); });
    });

    QWidget* edited = w<QWidget>(widget);
    auto* combo = qobject_cast<QComboBox*>(edited);
    auto* spin = qobject_cast<QSpinBox*>(edited);
    auto* dspin = qobject_cast<QDoubleSpinBox*>(edited);
    if (combo)
        combo->setCurrentIndex(int(value));
    else if (spin)
        spin->setValue(int(value));
    else if (dspin)
        dspin->setValue(value);
    // The apply button's name comes from the widget name: "spinBox_modbus_relay_addr" gives
    // "toolButton_modbus_relay_addr_apply".
    emit w<QToolButton>("toolButton_" + widget.section('_', 1) + "_apply")->pressed();
    QVERIFY(waitIdle());
    // Exactly one error box. The command list shows the write followed by a full read.
    QCOMPARE(m_rig->boxes, QStringList {"error! apply calibration settings..."});
    const QStringList sent = commands();
    QVERIFY(sent.size() > 2);
    QCOMPARE(sent.first(), command);
    QCOMPARE(sent.at(1), QStringLiteral("ATSINM1"));
    QCOMPARE(status(), "success! refresh calibration settings. - [" + m_dev->portName() + "]");
    if (combo)
        QCOMPARE(combo->currentIndex(), int(shown));
    else if (spin)
        QCOMPARE(spin->value(), int(shown));
    else if (dspin)
        QCOMPARE(dspin->value(), shown);
    // A value that fits is shown with the device mark. A clamped value has no stylesheet and
    // carries the stored text in its tooltip.
    QCOMPARE(edited->styleSheet(), fits ? kDeviceStyle : QString());
    QCOMPARE(edited->toolTip().contains(stored), !fits);
}

// ---- zero/span wizard -------------------------------------------------------

void TestCsCalibrator::zeroSpanWizardFromPreparationToWriteBack()
{
    CHECKED(openDevice(47));
    m_dev->clearCommands();
    m_rig->clearBoxes();
    CalibWizard* wizard = openWizard("pushButton_wizard", 1);
    QVERIFY(wizard);
    // Opening the wizard first asks for confirmation in one box titled "Calibration". The wizard
    // starts on page 1.
    QCOMPARE(m_rig->boxes.size(), 1);
    QCOMPARE(m_rig->titles.first(), QStringLiteral("Calibration"));
    QCOMPARE(m_rig->boxes.first(), QStringLiteral("Do you want to calibrate the \"Channel 1\" ?"));
    QCOMPARE(wizard->currentId(), 1);
    QCOMPARE(wizard->currentPage()->title(), QStringLiteral("VE400V2-AZ CHANNEL 1 ZERO CALIBRATION"));
    // Navigation is locked while the preparation runs.
    QVERIFY(wizard->isNavigationLocked());
    QVERIFY(waitIdle());
    QVERIFY(!wizard->isNavigationLocked());
    // The preparation puts channel 1 into a neutral state for a 4~20mA input: scaling 4.00 to
    // 20.00, factor 1.00, correction points at the range ends, and offset 0.00. The readings then
    // come out in plain mA.
    QCOMPARE(commands(), (QStringList {"ATCCH1LO 4.00", "ATCCH1HI 20.00", "ATCCH1M 1.00", "ATCCH1CLO 4.00",
                                       "ATCCH1CHI 20.00", "ATCOFF1 0.00"}));
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->value(), 0.0);
    // The page still shows the scaling it read, to be written back.
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_scaled_max_ch1")->value(), 100.0);
    QCOMPARE(status(), "success! apply calibration settings. - [" + m_dev->portName() + "]");

    // The zero reading on page 1, the span reading on page 2, then Apply.
    auto* zero = qobject_cast<CalibrateApply*>(wizard->page(1));
    auto* span = qobject_cast<CalibrateApply*>(wizard->page(2));
    CHECKED(showReading(1, "4.02"));
    zero->findChild<QPushButton*>(QStringLiteral("pushButton_read"))->click();
    // Read takes the value shown on the LCD into the page.
    QCOMPARE(zero->currentValue(), 4.02);
    m_dev->clearCommands();
    wizard->next();
    QCOMPARE(wizard->currentId(), 2);
    // Moving to the span page sends nothing.
    pumpFor(kNothingSentMs);
    QVERIFY(commands().isEmpty());
    CHECKED(showReading(1, "19.95"));
    span->findChild<QPushButton*>(QStringLiteral("pushButton_read"))->click();
    span->findChild<QPushButton*>(QStringLiteral("pushButton_apply"))->click();
    QVERIFY(waitIdle());
    // Apply writes both points, and the corrections follow from them: 4 − 4.02 = −0.02 and 20 −
    // 19.95 = 0.05. The wizard stays open after Apply.
    QCOMPARE(commands(), (QStringList {"ATCCH1CLO 4.02", "ATCCH1CHI 19.95"}));
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_correction_min_ch1")->value(), -0.02);
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_correction_max_ch1")->value(), 0.05);
    QCOMPARE(page()->wizards()->wizard(), wizard);

    // Finish: the page's scaling and the new corrections go back, the wizard goes.
    m_dev->clearCommands();
    QPointer<CalibWizard> gone(wizard);
    wizard->button(QWizard::FinishButton)->click();
    QVERIFY(waitIdle());
    // Finish writes back the page's scaling of 0.00 to 100.00 and factor 1.00, together with the
    // new correction points, and leaves ATCOFF1 out. The wizard is then deleted.
    QCOMPARE(commands(), (QStringList {"ATCCH1LO 0.00", "ATCCH1HI 100.00", "ATCCH1M 1.00", "ATCCH1CLO 4.02",
                                       "ATCCH1CHI 19.95"}));
    QTRY_VERIFY(gone.isNull());
    QVERIFY(!page()->wizards()->isOpen());
    QCOMPARE(status(), "success! apply calibration settings. - [" + m_dev->portName() + "]");
    QCOMPARE(m_dev->setting("ATCCH1HI"), QStringLiteral("100.00"));
    QCOMPARE(m_dev->setting("ATCCH1CLO"), QStringLiteral("4.02"));
}

void TestCsCalibrator::zeroSpanWizardClosedWritesBack_data()
{
    QTest::addColumn<bool>("escape");
    // An offset written with the page's own offset Apply before the wizard
    // opens; empty: none. The device's answer to it is what it holds then.
    QTest::addColumn<QString>("appliedOffset");
    // A close by title bar and a close by Escape must write back alike.
    QTest::newRow("title bar") << false << QString();
    QTest::newRow("escape") << true << QString();
    QTest::newRow("offset applied on the page, title bar") << false << "-0.75";
}

void TestCsCalibrator::zeroSpanWizardClosedWritesBack()
{
    QFETCH(bool, escape);
    QFETCH(QString, appliedOffset);
    CHECKED(openDevice(47));
    // A 0~20mA channel prepares from 0.
    QVERIFY(reread({{"ATSINM2", "1"}, {"ATCCH2CLO", "0.10"}}));
    m_dev->clearCommands();
    if (!appliedOffset.isEmpty()) {
        w<QDoubleSpinBox>("doubleSpinBox_offset_ch2")->setValue(appliedOffset.toDouble());
        emit w<QToolButton>("toolButton_offset_apply_ch2")->pressed();
        QVERIFY(waitIdle());
        QCOMPARE(commands(), QStringList {"ATCOFF2 " + appliedOffset});
        QCOMPARE(m_dev->setting("ATCOFF2"), appliedOffset);
        m_dev->clearCommands();
    }
    // The offset the device holds before the wizard: the applied one if there was one, otherwise
    // 0.00.
    const QString heldOffset = appliedOffset.isEmpty() ? QStringLiteral("0.00") : appliedOffset;
    CalibWizard* wizard = openWizard("pushButton_wizard", 2);
    QVERIFY(waitIdle());
    // The preparation writes the offset as 0.00 even when -0.75 was applied.
    QCOMPARE(commands(), (QStringList {"ATCCH2LO 0.00", "ATCCH2HI 20.00", "ATCCH2M 1.00", "ATCCH2CLO 0.00",
                                       "ATCCH2CHI 20.00", "ATCOFF2 0.00"}));
    m_dev->clearCommands();
    QPointer<CalibWizard> gone(wizard);
    if (escape)
        QTest::keyClick(wizard, Qt::Key_Escape);
    else
        QVERIFY(closeByTitleBar(wizard));
    QVERIFY(waitIdle());
    // Closing gives the device back what the page shows; no calibration.
    QCOMPARE(commands(), (QStringList {"ATCCH2LO 0.00", "ATCCH2HI 100.00", "ATCCH2M 1.00", "ATCCH2CLO 0.10",
                                       "ATCCH2CHI 20.00", "ATCOFF2 " + heldOffset}));
    QCOMPARE(m_dev->setting("ATCOFF2"), heldOffset);
    QTRY_VERIFY(gone.isNull());
}

void TestCsCalibrator::zeroSpanWizardRefusesEqualReadings()
{
    CHECKED(openDevice(47));
    CalibWizard* wizard = openWizard("pushButton_wizard", 1);
    QVERIFY(waitIdle());
    // Both pages take the same reading of 12.00.
    CHECKED(showReading(1, "12.00"));
    auto* zero = qobject_cast<CalibrateApply*>(wizard->page(1));
    auto* span = qobject_cast<CalibrateApply*>(wizard->page(2));
    zero->findChild<QPushButton*>(QStringLiteral("pushButton_read"))->click();
    wizard->next();
    span->findChild<QPushButton*>(QStringLiteral("pushButton_read"))->click();
    m_dev->clearCommands();
    m_rig->clearBoxes();
    // Equal zero and span readings give no usable span, so Apply must be refused with one ERROR
    // box, nothing sent, and the wizard still open.
    span->findChild<QPushButton*>(QStringLiteral("pushButton_apply"))->click();
    CHECKED(expectRefused());
}

void TestCsCalibrator::wizardsNeedAnInputType()
{
    CHECKED(openDevice(47));
    QVERIFY(reread({{"ATSINM2", "-1"}}));
    m_dev->clearCommands();
    // Both wizard kinds refuse a channel whose type is NONE, with the same box and no wizard.
    for (const char* button : {"pushButton_wizard", "pushButton_scale"}) {
        m_rig->clearBoxes();
        QVERIFY(!openWizard(button, 2));
        QCOMPARE(m_rig->boxes.size(), 1);
        QCOMPARE(m_rig->boxes.first(), QStringLiteral("Please specify the sensor type."));
    }
    // Answering No opens nothing either.
    m_rig->answers << QMessageBox::No;
    QVERIFY(!openWizard("pushButton_wizard", 1));
    pumpFor(kNothingSentMs);
    QVERIFY(commands().isEmpty());
}

// ---- scale wizard -----------------------------------------------------------

void TestCsCalibrator::scaleWizard_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("finish") << "finish";
    QTest::newRow("escape") << "escape";
    QTest::newRow("title bar") << "close";
}

void TestCsCalibrator::scaleWizard()
{
    QFETCH(QString, end);
    CHECKED(openDevice(47));
    QVERIFY(reread({{"ATSINM3", "1"}}));
    m_dev->clearCommands();
    m_rig->clearBoxes();
    CalibWizard* wizard = openWizard("pushButton_scale", 3);
    QVERIFY(wizard);
    // The scale wizard confirms in a box titled "Scaler" and starts on its scaler page.
    QCOMPARE(m_rig->titles.value(0), QStringLiteral("Scaler"));
    QCOMPARE(m_rig->boxes.value(0), QStringLiteral("Do you want to scale the \"Channel 3\" ?"));
    auto* scaler = qobject_cast<CalibrateScaler*>(wizard->page(1));
    QVERIFY(scaler);
    QCOMPARE(scaler->title(), QStringLiteral("VE400V2-AZ CHANNEL 3 SCALER"));
    // For a 0~20mA channel the unit labels read 0 mA and 20 mA. The 20 mA value starts at the
    // page's scaled maximum of 100.
    QCOMPARE(scaler->findChild<QLabel*>(QStringLiteral("label_minUnit"))->text(), QStringLiteral("0 mA"));
    QCOMPARE(scaler->findChild<QLabel*>(QStringLiteral("label_maxUnit"))->text(), QStringLiteral("20 mA"));
    QCOMPARE(scaler->value20mA(), 100.0);
    scaler->findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_4ma"))->setValue(0);
    scaler->findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_20ma"))->setValue(500);
    scaler->findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_multiply"))->setValue(2);
    // Edits in the scaler send nothing until Finish.
    pumpFor(kNothingSentMs);
    QVERIFY(commands().isEmpty());

    QPointer<CalibWizard> gone(wizard);
    if (end == "finish") {
        wizard->button(QWizard::FinishButton)->click();
    } else if (end == "escape") {
        // Escape does nothing here; the title-bar button still closes it.
        QTest::keyClick(wizard, Qt::Key_Escape);
        pumpFor(kNothingSentMs);
        QVERIFY(page()->wizards()->isOpen());
        QVERIFY(wizard->isVisible());
        QVERIFY(commands().isEmpty());
        QVERIFY(closeByTitleBar(wizard));
    } else {
        QVERIFY(closeByTitleBar(wizard));
    }
    QVERIFY(waitIdle());
    QTRY_VERIFY(gone.isNull());
    if (end == "finish") {
        // Finish writes the scaling and factor: 0.00, 500.00 and 2.00. The page then shows them
        // with the device mark.
        QCOMPARE(commands(), (QStringList {"ATCCH3LO 0.00", "ATCCH3HI 500.00", "ATCCH3M 2.00"}));
        QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_scaled_max_ch3")->value(), 500.0);
        QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_multi_ch3")->value(), 2.0);
        QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_multi_ch3")->styleSheet(), kDeviceStyle);
        QCOMPARE(status(), "success! apply calibration settings. - [" + m_dev->portName() + "]");
    } else {
        // Closing without Finish writes nothing and leaves the page's scaling at 100.
        QVERIFY(commands().isEmpty());
        QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_scaled_max_ch3")->value(), 100.0);
    }
}

void TestCsCalibrator::scaleWizardRefusesEmptyRange()
{
    CHECKED(openDevice(47));
    m_dev->clearCommands();
    CalibWizard* wizard = openWizard("pushButton_scale", 1);
    auto* scaler = qobject_cast<CalibrateScaler*>(wizard->page(1));
    // The 20 mA value is set to 0, equal to the starting low value. Finish must then refuse the
    // empty range.
    scaler->findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_20ma"))->setValue(0);
    m_rig->clearBoxes();
    wizard->button(QWizard::FinishButton)->click();
    CHECKED(expectRefused());
}

// ---- errors inside a chain ----------------------------------------------------

void TestCsCalibrator::errorInPreparationChainClosesWizardAndRereads()
{
    CHECKED(openDevice(47));
    // Factor, correction points and offset other than the neutral ones.
    QVERIFY(reread({{"ATCCH1M", "1.25"}, {"ATCCH1CLO", "3.90"}, {"ATCCH1CHI", "20.15"}, {"ATCOFF1", "-0.25"}}));
    // What channel 1 holds before the wizard, as the device sends it, in the
    // order it is given back.
    QStringList own;
    // The device's own strings, in the order the restore sends them.
    for (const QString key : {"ATCCH1LO", "ATCCH1HI", "ATCCH1M", "ATCCH1CLO", "ATCCH1CHI", "ATCOFF1"})
        own << key + ' ' + m_dev->setting(key);
    m_dev->clearCommands();
    // The third command of the preparation gets another setting's answer.
    m_dev->injectFault("ATCCH1M", SimDevice::Fault::Replace, 0, "ATCMODTO0");
    CalibWizard* wizard = openWizard("pushButton_wizard", 1);
    QPointer<CalibWizard> gone(wizard);
    // The error box can appear before the wizard goes, so the test waits for the box first.
    QTRY_VERIFY_WITH_TIMEOUT(!m_rig->boxes.isEmpty() && m_rig->boxes.last().startsWith("error!"), 3000);
    const QString box = QStringLiteral("error! apply calibration settings...\nChannel 1 is given back the scaling, "
                                       "correction points and offset it had before the wizard.");
    QCOMPARE(m_rig->boxes.last(), box);
    QTRY_VERIFY(gone.isNull());
    QVERIFY(!page()->wizards()->isOpen());
    QVERIFY(waitIdle());
    // The box appears once, even though a restore and a re-read follow it.
    QCOMPARE(m_rig->boxes.count(box), 1);
    QCOMPARE(m_rig->boxes.last(), box);
    // The device has had three of the chain's values: the channel is given
    // back its own, then it is read again.
    const QStringList sent = commands();
    // The first three preparation writes went out before the failure. The remaining three were
    // never sent.
    QCOMPARE(sent.mid(0, 3), (QStringList {"ATCCH1LO 4.00", "ATCCH1HI 20.00", "ATCCH1M 1.00"}));
    QCOMPARE(sent.mid(3, own.size()), own);
    QCOMPARE(sent.value(3 + own.size()), QStringLiteral("ATSINM1"));
    // Everything after the restore is the full read: commands without a value, ending in ATCSON.
    for (const QString& c : sent.mid(3 + own.size()))
        QVERIFY2(!c.contains(' '), qPrintable(c));
    QCOMPARE(sent.last(), QStringLiteral("ATCSON"));
    for (const QString& kv : own)
        QCOMPARE(m_dev->setting(kv.section(' ', 0, 0)), kv.section(' ', 1));
    // The page shows its earlier scaling and offset again, and the device holds its own values.
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_scaled_min_ch1")->value(), 0.0);
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_scaled_max_ch1")->value(), 100.0);
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->value(), -0.25);
    QCOMPARE(status(), "success! refresh calibration settings. - [" + m_dev->portName() + "]");
}

void TestCsCalibrator::unplugWhileWizardOpen()
{
    CHECKED(openDevice(47));
    CalibWizard* wizard = openWizard("pushButton_wizard", 1);
    QPointer<CalibWizard> gone(wizard);
    // Pulled in the middle of the preparation.
    m_dev->injectFault("ATCCH1HI", SimDevice::Fault::NoAnswer);
    QTRY_COMPARE(m_dev->count("ATCCH1HI"), 1);
    m_dev->unplug();
    // Unplugging takes the page down within 3000 ms, and the wizard is deleted with it.
    QTRY_VERIFY_WITH_TIMEOUT(!m_rig->window->page(), 3000);
    QTRY_VERIFY(gone.isNull());
}

void TestCsCalibrator::unplugWhileErrorBoxOpen()
{
    CHECKED(openDevice(47));
    CalibWizard* wizard = openWizard("pushButton_wizard", 1);
    QPointer<CalibWizard> gone(wizard);
    // The preparation must be finished before Next and Finish are used.
    QVERIFY(waitIdle());
    // The write-back's answer is wrong; while its error box is open the
    // device goes (the main window takes the page down once the box is
    // closed, as the page's answer handling is still running under it).
    m_dev->injectFault("ATCCH1HI", SimDevice::Fault::Replace, 0, "ATCMODTO0");
    bool unplugged = false;
    // This responder stands in for the rig's. It keeps the boxes and titles lists filled the same
    // way, and unplugs the device from inside the error box, pumping 1500 ms while the box is
    // still being answered.
    MessageBoxes::setResponder([&](QMessageBox* box) -> QMessageBox::StandardButton {
        m_rig->boxes << box->text();
        m_rig->titles << box->windowTitle();
        if (box->text().startsWith("error!")) {
            m_dev->unplug();
            pumpFor(1500);
            unplugged = true;
        }
        return QMessageBox::Ok;
    });
    // Finish starts the write-back, whose ATCCH1HI answer is the wrong one. That brings up the
    // error box.
    wizard->next();
    wizard->button(QWizard::FinishButton)->click();
    // The page must go only after the box has returned, and the wizard is deleted with it.
    QTRY_VERIFY_WITH_TIMEOUT(unplugged, 3000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_rig->window->page(), 3000);
    QTRY_VERIFY(gone.isNull());
}

// Creates the application object and runs every private slot in order, calling init before each
// case and cleanup after it.
QTEST_MAIN(TestCsCalibrator)
#include "tst_cscalibrator.moc"
