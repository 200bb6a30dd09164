// The ZQ58 page end to end: the real main window on the simulated four-channel
// gas unit. The full read by firmware, the variant, the writers, the CO2 and
// zero-all calibrations, the ppm/uV poll and faulty answers.
#include "calibrators/common/wizardsession.h"
#include "calibrators/multigas/zq58calibrator.h"
#include "checked.h"
#include "calib/calibratespan.h"
#include "calib/calibwizard.h"
#include "core/globals.h"
#include "app/mainwindow.h"
#include "calib/messageboxes.h"
#include "device/selectdevice.h"
#include "pagerig.h"
#include "scopedwaits.h"
#include "sim_zq58.h"
#include "calib/valuestyle.h"
#include "waitfor.h"
#include "multigasrig.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLCDNumber>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolButton>
#include <QTest>

#include <memory>

// Each test calls open() to build a fresh rig on a simulated ZQ58, and cleanup() destroys it, so
// no device or window state crosses rows.
class TestZq58Calibrator : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void fullRead_data();
    void fullRead();
    void pluVariant();
    void writers_data();
    void writers();
    void unitRadiosOffWhileBusy_data();
    void unitRadiosOffWhileBusy();
    void co2Calibration_data();
    void co2Calibration();
    void zeroAll_data();
    void zeroAll();
    void channelCalibration_data();
    void channelCalibration();
    void microVoltPoll();
    void faults_data();
    void faults();
    void latePollLineDuringRead();

private:
    // Builds the rig and its simulated unit, then returns whether the first full read reached
    // idle.
    bool open(int firmware, bool plu = false);
    bool waitIdle() { return m_rig->waitIdle(); }
    // Returns null before the first open() and after cleanup().
    Zq58Calibrator* page() const { return m_rig ? m_rig->page.data() : nullptr; }
    template <class T>
    T* w(const QString& name) const
    {
        return m_rig->w<T>(name);
    }
    QStringList commands() const { return m_rig->commandsSince(); }
    QString status() const { return m_rig->status(); }
    // The boxes shown, as "title|text".
    QStringList boxes() const
    {
        // Each entry joins a box's title and text with "|", which is the form the expected values
        // use.
        return m_rig->titledBoxes();
    }

    // m_dev and m_window point into m_rig and are only valid until cleanup() resets it. m_unit is
    // set by the factory in open().
    std::unique_ptr<PageRig<Zq58Calibrator>> m_rig;
    SimDevice* m_dev = nullptr;
    SimZq58* m_unit = nullptr;
    MainWindow* m_window = nullptr;
};

// Nothing to prepare here, because every test opens its own rig.
void TestZq58Calibrator::init()
{
}

void TestZq58Calibrator::cleanup()
{
    // Destroys the page, window and simulated device between rows.
    m_rig.reset();
}

bool TestZq58Calibrator::open(int firmware, bool plu)
{
    // The factory runs against the rig's device, so the simulated unit answers from the very first
    // read.
    m_rig = std::make_unique<PageRig<Zq58Calibrator>>(
        [this, firmware, plu](SimDevice& d) { m_unit = new SimZq58(&d, firmware, plu); });
    // The poll asks for ppm values (ATCQ) and microvolt values (ATCUV).
    m_rig->pollCommands = {QStringLiteral("ATCQ"), QStringLiteral("ATCUV")};
    m_dev = &m_rig->device;
    m_window = m_rig->window.get();
    return m_rig->waitIdle();
}

// Only the tail changes with the firmware: 34 reads ATCBLDTM alone, 35 adds ATCTCMP, and 36 and
// above add ATCCO2ABC. Firmware 64 and 65 read the same commands and differ only in which groups
// they show.
void TestZq58Calibrator::fullRead_data()
{
    QTest::addColumn<int>("fw");
    QTest::addColumn<QStringList>("tail");
    QTest::newRow("34") << 34 << QStringList{"ATCBLDTM"};
    QTest::newRow("35") << 35 << QStringList{"ATCTCMP", "ATCBLDTM"};
    QTest::newRow("36") << 36 << QStringList{"ATCTCMP", "ATCCO2ABC", "ATCBLDTM"};
    QTest::newRow("64") << 64 << QStringList{"ATCTCMP", "ATCCO2ABC", "ATCBLDTM"};
    QTest::newRow("65") << 65 << QStringList{"ATCTCMP", "ATCCO2ABC", "ATCBLDTM"};
}

void TestZq58Calibrator::fullRead()
{
    QFETCH(int, fw);
    QFETCH(QStringList, tail);
    QVERIFY(open(fw));
    // Channels 1 to 3 read offset, sensitivity and span record, while channel 4 reads only offset
    // and sensitivity.
    QStringList expected{"ATCMODE", "ATCOFF1", "ATCWIN1", "ATCCSP1", "ATCOFF2", "ATCWIN2", "ATCCSP2",
                         "ATCOFF3", "ATCWIN3", "ATCCSP3", "ATCOFF4", "ATCWIN4", "ATCEXTM", "ATCUSED"};
    expected << tail << "ATCC";
    QCOMPARE(commands(), expected);
    QCOMPARE(status(), "success! apply the device's temperature mode to the celsius mode.");
    QVERIFY(m_window->isPollTimerActive());
    QVERIFY(w<QRadioButton>("radioButton_filtergas")->isChecked());
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->value(), -1.25);
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_offset_ch4")->value(), 10.0);
    QCOMPARE(w<QSpinBox>("spinBox_sensitivity_ch3")->value(), 15);
    QCOMPARE(w<QSpinBox>("spinBox_sensitivity_ch4")->value(), 2);
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_spancal_ppm_ch2")->value(), 20.9);
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_zerocal_ch2")->value(), -3.5);
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_temperature_ch3")->value(), 22.5);
    QCOMPARE(w<QSpinBox>("spinBox_usedtime")->value(), 4321);
    QCOMPARE(w<QRadioButton>("radioButton_tempcompensate_on")->isChecked(), fw >= 35);
    QCOMPARE(w<QRadioButton>("radioButton_co2abc_on")->isChecked(), fw >= 36);
    // At 65 and above the CO2 calibration group appears and channel 4's zero group goes, so the
    // CO2 zero moves from one button to the other.
    QCOMPARE(w<QGroupBox>("groupBox_tempcompensate")->isVisibleTo(page()), fw > 34);
    QCOMPARE(w<QGroupBox>("groupBox_co2abc")->isVisibleTo(page()), fw > 35);
    QCOMPARE(w<QGroupBox>("groupBox_co2cal")->isVisibleTo(page()), fw > 64);
    QCOMPARE(w<QGroupBox>("groupBox_zerocal_ch4")->isVisibleTo(page()), fw <= 64);
    QCOMPARE(w<QSpinBox>("spinBox_sensitivity_ch1")->maximum(), 15);
    // The poll's answers reach the LCDs.
    QTRY_COMPARE(w<QLCDNumber>("lcdNumber_ch4")->intValue(), 415);
    QVERIFY(boxes().isEmpty());
}

void TestZq58Calibrator::pluVariant()
{
    // The PLU build at firmware 36 renames channels 2 and 3 and hides channel 4, the channel 2
    // offset and the CO2 ABC group.
    QVERIFY(open(36, true));
    QCOMPARE(w<QGroupBox>("groupBox_ch2")->title(), QStringLiteral("CH2O"));
    QCOMPARE(w<QGroupBox>("groupBox_ch3")->title(), QStringLiteral("C6H6"));
    QVERIFY(!w<QGroupBox>("groupBox_ch4")->isVisibleTo(page()));
    QVERIFY(!w<QGroupBox>("groupBox_offset_ch2")->isVisibleTo(page()));
    QVERIFY(!w<QGroupBox>("groupBox_co2abc")->isVisibleTo(page()));
    QCOMPARE(w<QLabel>("label_unit_ch2")->text(), QStringLiteral("ug/m3"));
    // The same read: values of hidden channels still land in their boxes.
    QCOMPARE(w<QSpinBox>("spinBox_sensitivity_ch4")->value(), 2);
}

// value is used only for spin boxes. Radio rows leave apply empty because the click itself writes.
void TestZq58Calibrator::writers_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("apply");
    QTest::addColumn<QString>("command");
    // The offset is written with two decimals, so 1.5 becomes "1.50".
    QTest::newRow("offset 3") << "doubleSpinBox_offset_ch3" << 1.5 << "toolButton_offset_apply_ch3" << "ATCOFF3 1.50";
    QTest::newRow("sensitivity 4") << "spinBox_sensitivity_ch4" << 7.0 << "toolButton_sensitivity_apply_ch4"
                                   << "ATCWIN4 7";
    QTest::newRow("filter off") << "radioButton_rawgas" << 0.0 << "" << "ATCMODE 0";
    QTest::newRow("compensation off") << "radioButton_tempcompensate_off" << 0.0 << "" << "ATCTCMP 0";
    QTest::newRow("co2 abc off") << "radioButton_co2abc_off" << 0.0 << "" << "ATCCO2ABC 0";
    // Unlike the offset, the span gas is written without decimals, so 100 becomes "100".
    QTest::newRow("span 2") << "doubleSpinBox_spancal_ppm_ch2" << 100.0 << "toolButton_spancal_apply_ch2"
                            << "ATCCSP2 100";
}

void TestZq58Calibrator::writers()
{
    QFETCH(QString, widget);
    QFETCH(double, value);
    QFETCH(QString, apply);
    QFETCH(QString, command);
    QVERIFY(open(36));
    // Clearing the log after the first read leaves only the write in commands().
    m_dev->clearCommands();
    QWidget* edited = w<QWidget>(widget);
    QVERIFY(edited);
    if (auto* d = qobject_cast<QDoubleSpinBox*>(edited))
        d->setValue(value);
    else if (auto* s = qobject_cast<QSpinBox*>(edited))
        s->setValue(int(value));
    if (apply.isEmpty())
        qobject_cast<QRadioButton*>(edited)->click();
    else
        emit w<QToolButton>(apply)->pressed();
    QVERIFY(waitIdle());
    QCOMPARE(commands(), QStringList{command});
    QCOMPARE(status(), "success! apply calibration settings.");
    // After a successful write an applied box takes the device style, and a clicked radio stays
    // checked.
    if (!apply.isEmpty())
        QCOMPARE(edited->styleSheet(), ValueStyle::deviceStyle());
    else
        QVERIFY(qobject_cast<QRadioButton*>(edited)->isChecked());
    QVERIFY(boxes().isEmpty());
}

// The unit radios go off with the rest of the form while a write runs, and
// come back with it.
void TestZq58Calibrator::unitRadiosOffWhileBusy_data()
{
    QTest::addColumn<int>("firmware");
    QTest::newRow("firmware 36") << 36;
    QTest::newRow("firmware 65") << 65;
}

void TestZq58Calibrator::unitRadiosOffWhileBusy()
{
    QFETCH(int, firmware);
    QVERIFY(open(firmware));
    auto* fahrenheit = w<QRadioButton>("radioButton_fahrenheit");
    auto* celsius = w<QRadioButton>("radioButton_celsius");
    QVERIFY(fahrenheit->isEnabled() && celsius->isEnabled());
    m_dev->clearCommands();
    w<QDoubleSpinBox>("doubleSpinBox_offset_ch3")->setValue(1.5);
    {
        // The press happens inside this ScopedWait on commandDelay, and the engine is still busy
        // at the next checks.
        ScopedWait delay(commandDelay, 100);
        emit w<QToolButton>("toolButton_offset_apply_ch3")->pressed();
    }
    QVERIFY(!page()->engine()->isIdle());
    QVERIFY(!fahrenheit->isEnabled());
    QVERIFY(!celsius->isEnabled());
    // The radios stay disabled after the command is sent and return only once the page is idle.
    QVERIFY(m_rig->waitCommand("ATCOFF3 1.50"));
    QVERIFY(!fahrenheit->isEnabled());
    QVERIFY(waitIdle());
    QVERIFY(fahrenheit->isEnabled() && celsius->isEnabled());
    QCOMPARE(commands(), QStringList{"ATCOFF3 1.50"});
    QCOMPARE(status(), "success! apply calibration settings.");
}

void TestZq58Calibrator::co2Calibration_data()
{
    QTest::addColumn<int>("fw");
    QTest::addColumn<QString>("answer");  // empty: the unit's own
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("success");
    // At 64 the bare ATCZCAL is sent, and only the unit's own answer counts as OK. "NOK" and
    // "OKAY" both fail, so a near match is not accepted.
    QTest::newRow("64 ok") << 64 << "" << "ATCZCAL" << "CO2 Zero Calibration|OK" << true;
    QTest::newRow("64 err") << 64 << "ATCZCALERR" << "ATCZCAL" << "CO2 Zero Calibration|FAIL" << false;
    QTest::newRow("64 NOK") << 64 << "ATCZCAL NOK" << "ATCZCAL" << "CO2 Zero Calibration|FAIL" << false;
    QTest::newRow("64 OKAY") << 64 << "ATCZCAL OKAY" << "ATCZCAL" << "CO2 Zero Calibration|FAIL" << false;
    // At 65 the command carries a value, and a success opens no box, while a failure shows a box
    // with a different title.
    QTest::newRow("65 value") << 65 << "" << "ATCZCAL 400.00" << "" << true;
    QTest::newRow("65 error") << 65 << "ATCZCALerror" << "ATCZCAL 400.00" << "CO2 Calibration|FAIL" << false;
}

void TestZq58Calibrator::co2Calibration()
{
    QFETCH(int, fw);
    QFETCH(QString, answer);
    QFETCH(QString, command);
    QFETCH(QString, box);
    QFETCH(bool, success);
    QVERIFY(open(fw));
    m_dev->clearCommands();
    if (!answer.isEmpty())
        m_dev->injectFault("ATCZCAL", SimDevice::Fault::Replace, 0, answer);
    // The button follows the group visibility rule: channel 4's zero group up to 64, the CO2 group
    // above it.
    emit w<QToolButton>(fw > 64 ? "toolButton_co2cal_apply" : "toolButton_zerocal_apply_ch4")->pressed();
    QVERIFY(waitIdle());
    // The answer's box opens from the event loop once the page is idle.
    QVERIFY(m_rig->waitSettled(8, 5, 10000, true));
    QCOMPARE(commands(), QStringList{command});
    QCOMPARE(boxes(), box.isEmpty() ? QStringList{} : QStringList{box});
    QCOMPARE(status(), (success ? QStringLiteral("success! apply calibration settings.")
                                : QStringLiteral("error! apply calibration settings."))
                          );
    // The poll keeps running after the calibration, whatever its result.
    QVERIFY(m_window->isPollTimerActive());
}

void TestZq58Calibrator::zeroAll_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("co2");
    QTest::addColumn<QString>("resultBox");
    // The simulated CO2 zero result "1" gives the OK box and "0" gives FAIL.
    QTest::newRow("yes ok") << true << "1" << "CO2 Zero Calibration|OK";
    QTest::newRow("yes fail") << true << "0" << "CO2 Zero Calibration|FAIL";
    QTest::newRow("no") << false << "1" << "";
}

void TestZq58Calibrator::zeroAll()
{
    QFETCH(bool, yes);
    QFETCH(QString, co2);
    QFETCH(QString, resultBox);
    QVERIFY(open(36));
    m_unit->setCo2Zero(co2);
    m_dev->clearCommands();
    // The confirmation box returns this answer, so "no" must send nothing.
    m_rig->answer = yes ? QMessageBox::Yes : QMessageBox::No;
    w<QPushButton>("pushButton_zerocalall")->click();
    QVERIFY(waitIdle());
    // The result's box opens from the event loop once the page is idle, and
    // the read starts once it is closed.
    QVERIFY(m_rig->waitSettled(8, 5, 10000, true));
    // The first box is always the confirmation.
    QCOMPARE(boxes().value(0), QStringLiteral("Zero Calibration All|Your work will be erased. Would you like to continue?"));
    if (!yes) {
        QCOMPARE(commands(), QStringList{});
        QCOMPARE(boxes().size(), 1);
        return;
    }
    QCOMPARE(boxes().value(1), resultBox);
    // A full read follows either way.
    QCOMPARE(commands().value(0), QStringLiteral("ATCCZRA"));
    QCOMPARE(commands().value(1), QStringLiteral("ATCMODE"));
    QCOMPARE(lastOf(commands()), QStringLiteral("ATCC"));
}

void TestZq58Calibrator::channelCalibration_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("how");      // "zero" or "wizard"
    QTest::addColumn<QString>("answer");   // replaces the unit's answer; empty: its own
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("after");    // the next command; empty: none
    QTest::addColumn<bool>("success");
    // A zero write is followed by a full read, so the next command is ATCMODE.
    QTest::newRow("zero 3") << 3 << "zero" << "" << "ATCCZR3" << "ATCMODE" << true;
    // A wizard write is followed by no command, so the boxes must be filled from the answer alone.
    QTest::newRow("wizard 1") << 1 << "wizard" << "" << "ATCCAL1 12.5,1500,50" << "" << true;
    // An answer with only two fields is treated as a failure.
    QTest::newRow("wizard 2 short") << 2 << "wizard" << "ATCCAL2 12.5,1500" << "ATCCAL2 12.5,1500,50" << "" << false;
}

void TestZq58Calibrator::channelCalibration()
{
    QFETCH(int, channel);
    QFETCH(QString, how);
    QFETCH(QString, answer);
    QFETCH(QString, command);
    QFETCH(QString, after);
    QFETCH(bool, success);
    QVERIFY(open(36));
    m_dev->clearCommands();
    if (!answer.isEmpty())
        m_dev->injectFault(command.left(7), SimDevice::Fault::Replace, 0, answer);
    const QString ch = QString::number(channel);
    // The helper returns an empty string when the calibration started, and otherwise says what
    // went wrong.
    const QString problem = startChannelCalibration(*m_rig, channel, how, 12.5, 1500, 50);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(waitIdle());
    QCOMPARE(commands().value(0), command);
    // value(1) is an empty string when nothing followed, which matches the empty "after" rows.
    QCOMPARE(commands().value(1), after);
    if (how == QLatin1String("wizard")) {
        QCOMPARE(status(), success ? QStringLiteral("success! apply calibration settings.")
                                   : QStringLiteral("error! apply calibration settings."));
        if (success) {
            // On success the boxes show the answer's zero, span and span gas: 12.5, 1500 and 50.
            QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_zerocal_ch" + ch)->value(), 12.5);
            QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_spancal_ch" + ch)->value(), 1500.0);
            QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_spancal_ppm_ch" + ch)->value(), 50.0);
        }
    }
}

void TestZq58Calibrator::microVoltPoll()
{
    QVERIFY(open(36));
    QVERIFY(!page()->isMicroVoltMode());
    // At least one ppm poll must have gone out before the mode switch.
    QTRY_VERIFY(m_dev->count("ATCQ") > 0);
    w<QRadioButton>("radioButton_microvolt")->click();
    QVERIFY(page()->isMicroVoltMode());
    QCOMPARE(w<QLabel>("label_unit_ch1")->text(), QStringLiteral("uV"));
    QCOMPARE(w<QLabel>("label_unit_ch2")->text(), QStringLiteral("uV"));
    // Channel 4 keeps ppm in microvolt mode, while channels 1 and 2 switch to uV.
    QCOMPARE(w<QLabel>("label_unit_ch4")->text(), QStringLiteral("ppm"));
    QVERIFY(w<QLCDNumber>("lcdNumber_ch1")->toolTip().contains(QLatin1String("uV")));
    QTRY_VERIFY_WITH_TIMEOUT(m_dev->count("ATCUV") > 0, 4000);
    QTRY_COMPARE(w<QLCDNumber>("lcdNumber_ch1")->intValue(), 120);
    // A refresh keeps the display and the poll.
    w<QPushButton>("pushButton_refresh")->click();
    QVERIFY(waitIdle());
    QVERIFY(w<QRadioButton>("radioButton_microvolt")->isChecked());
    const int before = m_dev->count("ATCUV");
    // The ATCUV poll carries on after the refresh rather than falling back to ATCQ.
    QTRY_VERIFY_WITH_TIMEOUT(m_dev->count("ATCUV") > before, 4000);
}

// Each row breaks one answer of the full read. The fault column holds the enum as an int so it can
// sit in a test column.
void TestZq58Calibrator::faults_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("replacement");
    // The key's channel digit must match the command, so an ATCOFF3 answer to ATCOFF2 fails.
    QTest::newRow("wrong channel digit") << "ATCOFF2" << int(SimDevice::Fault::Replace) << "ATCOFF3 1.00";
    QTest::newRow("short record") << "ATCCSP1" << int(SimDevice::Fault::Replace) << "ATCCSP1 100,0.5,12.3,456.7";
    QTest::newRow("FAIL") << "ATCWIN1" << int(SimDevice::Fault::Fail) << "";
    QTest::newRow("garbage value") << "ATCOFF1" << int(SimDevice::Fault::Replace) << "ATCOFF1 #\x7f!";
    QTest::newRow("filter 2") << "ATCMODE" << int(SimDevice::Fault::Replace) << "ATCMODE 2";
    QTest::newRow("abc error") << "ATCCO2ABC" << int(SimDevice::Fault::Replace) << "ATCCO2ABCerror";
    // An answer for another key fails even though the answer itself is well formed.
    QTest::newRow("other key") << "ATCOFF1" << int(SimDevice::Fault::Replace) << "ATCUSED 12";
}

void TestZq58Calibrator::faults()
{
    QFETCH(QString, prefix);
    QFETCH(int, fault);
    QFETCH(QString, replacement);
    QVERIFY(open(36));
    m_dev->clearCommands();
    m_dev->injectFault(prefix, SimDevice::Fault(fault), 0, replacement);
    w<QPushButton>("pushButton_refresh")->click();
    QVERIFY(waitIdle());
    QCOMPARE(status(), "error! refresh calibration settings.");
    QTRY_COMPARE(boxes(), QStringList{"ERROR|error! refresh calibration settings..."});
    // The read stops at the fault, so the closing ATCC is never sent.
    QVERIFY(!commands().contains(QStringLiteral("ATCC")));
    // After a failed read, polling resumes and the form is enabled again.
    QVERIFY(m_window->isPollTimerActive());
    QVERIFY(w<QGroupBox>("groupBox_ch1")->isEnabled());
}

void TestZq58Calibrator::latePollLineDuringRead()
{
    QVERIFY(open(36));
    m_dev->clearCommands();
    // ATCOFF2's answer is held back by 80, which leaves a window for a stray line.
    m_dev->injectFault("ATCOFF2", SimDevice::Fault::Delay, 80);
    w<QPushButton>("pushButton_refresh")->click();
    // The poll line goes out only once ATCOFF2 has been sent, so it arrives while that answer is
    // pending.
    QVERIFY(waitFor([this] { return m_dev->count("ATCOFF2") > 0; }));
    m_dev->sendLine(QStringLiteral("ATCQ 9,9,9,999"));
    QVERIFY(waitIdle());
    QCOMPARE(status(), "success! apply the device's temperature mode to the celsius mode.");
    QVERIFY(boxes().isEmpty());
    // The offset comes from the delayed ATCOFF2 answer, so the poll line was not taken as that
    // answer and did not break the read.
    QCOMPARE(w<QDoubleSpinBox>("doubleSpinBox_offset_ch2")->value(), 0.5);
}

QTEST_MAIN(TestZq58Calibrator)
#include "tst_zq58calibrator.moc"
