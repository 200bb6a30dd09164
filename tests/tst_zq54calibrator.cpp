// The ZQ54 gas page in its gas variants against the simulated unit.
#include "calibrators/gas/zq54calibrator.h"
#include "calibrators/gas/autocalibration.h"
#include "calibrators/common/commandengine.h"
#include "calibrators/common/wizardsession.h"
#include "calib/calibratespan.h"
#include "calib/calibwizard.h"
#include "gasrig.h"
#include "calib/valuestyle.h"
#include "spanparameters.h"

#include <QAbstractButton>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLCDNumber>
#include <QLabel>
#include <QSpinBox>
#include <QTest>

using Rig = GasRig<Zq54Calibrator>;

namespace {

// Every full read sends these after ATCMODE and the optional ATCHLEL, whatever the firmware.
const QStringList kHead{"ATCOFF1", "ATCOFF2", "ATCCSP", "ATCEXTM", "ATCUSED"};
// These join the full read only when the firmware is above 4, and the same threshold shows the
// build time, compensation and sensitivity groups.
const QStringList kBasic{"ATCTCMP", "ATCWIN", "ATCBLDTM"};
// These join the full read only when the firmware is above 59. The slope range test expects all
// but the first (ATACEN) when the page rereads after a range ends.
const QStringList kAuto{"ATACEN", "ATACZSR", "ATACZSF", "ATACZR"};

// Builds the exact command sequence expected from one full read. For example, lel false at
// firmware 60 gives ATCMODE, the five head commands, the three basic, the four automatic and ATCC,
// 14 in all. At firmware 4 it gives ATCMODE, the head and ATCC, 7 in all.
QStringList fullRead(bool lel, int fw)
{
    QStringList c{"ATCMODE"};
    if (lel)
        c << "ATCHLEL";
    c << kHead;
    if (fw > 4)
        c << kBasic;
    if (fw > 59)
        c << kAuto;
    // ATCC always closes the read, which is why the tests wait for ATCC as the sign that a read
    // has ended.
    return c << "ATCC";
}

} // namespace

class tst_Zq54Calibrator : public QObject
{
    Q_OBJECT

private slots:
    // initTestCase runs once, so this command delay holds for every row of every test below.
    void initTestCase() { commandDelay = 2; }
    // Runs after each row so that an automatic calibration run time set by one row never carries
    // into the next.
    void cleanup() { AutoCalibration::setRunTimeForTesting(0); }

    // Each named model's expected index is its position in the list. The bare model name is
    // expected to give index 54.
    void variants_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("lel");
        const QStringList texts{"ZQ54-NO-1000", "ZQ54-NO-50", "ZQ54-NH3-100", "ZQ54-NH3-1000", "ZQ54-H2S",
                                "ZQ54-ETO", "ZQ54-HCL", "ZQ54-C2H4-5", "ZQ54-C2H4-10", "ZQ54-C2H4-100",
                                "ZQ54-H2-4", "ZQ54-O2", "ZQ54-VOC-2000"};
        // Worked case: i = 10 ("ZQ54-H2-4") gives unit "%" and lel true, i = 11 ("ZQ54-O2") gives
        // "%" with lel false, and every other row gives "ppm" with lel false.
        for (int i = 0; i < texts.size(); ++i)
            QTest::newRow(qPrintable(texts.at(i))) << texts.at(i) << i << (i == 10 || i == 11 ? "%" : "ppm") << (i == 10);
        QTest::newRow("no variant") << "ZQ54" << 54 << "ppm" << false;
    }
    // Opens each model at firmware 60 and checks that the unit text reaches every label and
    // suffix, and that the LEL group appears only for the LEL model.
    void variants()
    {
        QFETCH(QString, model);
        QFETCH(int, index);
        QFETCH(QString, unit);
        QFETCH(bool, lel);
        Rig r(model, 60);
        QVERIFY(r.waitIdle());
        QCOMPARE(r.page->variantIndex(), index);
        QCOMPARE(r.commandsSince(1), fullRead(lel, 60));
        QVERIFY(r.boxes.isEmpty());
        QCOMPARE(r.w<QLabel>("label_model")->text(), SimZqGasUnit::versionFor(model, 60));
        QCOMPARE(r.w<QLabel>("label_unit_ch1")->text(), unit);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->suffix(), " " + unit);
        QCOMPARE(r.w<QAbstractButton>("radioButton_ppm")->text(), unit);
        // The span gas suffix has no space before "%" but has one before "ppm", unlike the offset
        // suffix, which always adds a space.
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_spancal_ppm")->suffix(), unit == "%" ? QString("%") : QString(" ppm"));
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_slope")->suffix(), "uV/" + unit);
        QCOMPARE(r.w<QGroupBox>("groupBox_lel")->isVisibleTo(r.page), lel);
        if (lel) {
            QVERIFY(r.page->isLelOn());
            QVERIFY(r.w<QAbstractButton>("radioButton_lel_on")->isChecked());
        }
        // The record: span gas, coefficient, zero, span, temperature.
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_spancal_ppm")->value(), 100.0);
        // These values come from the simulated unit's calibration record, in the order given
        // above.
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_slope")->value(), 0.01234);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_zerocal")->value(), 150.0);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_spancal")->value(), 2500.0);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_temperature")->value(), 23.5);
        // A value just read from the device carries the device style.
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_zerocal")->styleSheet(), ValueStyle::deviceStyle());
    }

    // The rows sit on both sides of each threshold: 4/5 for the basic groups, 10/11 for the
    // temperature source, 20/21 for the sensitivity maximum (30 falls to 15), 29/30 for the slope
    // unit (ppm/uV becomes uV/ppm) and 59/60 for automatic calibration. For example, fw 21 expects
    // maximum 15 and "ppm/uV".
    void firmwareGates_data()
    {
        QTest::addColumn<int>("fw");
        QTest::addColumn<int>("sensitivityMax");
        QTest::addColumn<QString>("slopeUnit");
        for (int fw : {4, 5, 10, 11, 20, 21, 29, 30, 59, 60})
            QTest::newRow(qPrintable(QString("fw%1").arg(fw))) << fw << (fw > 20 ? 15 : 30)
                                                              << (fw > 29 ? "uV/ppm" : "ppm/uV");
    }
    void firmwareGates()
    {
        QFETCH(int, fw);
        QFETCH(int, sensitivityMax);
        QFETCH(QString, slopeUnit);
        Rig r("ZQ54-NO-1000", fw);
        QVERIFY(r.waitIdle());
        QCOMPARE(r.commandsSince(1), fullRead(false, fw));
        QVERIFY(r.boxes.isEmpty());
        // These groups are shown exactly when the full read includes the basic commands.
        for (const char* g : {"groupBox_build_time", "groupBox_tempcompensate", "groupBox_sensitivity"})
            QCOMPARE(r.w<QGroupBox>(g)->isVisibleTo(r.page), fw > 4);
        QCOMPARE(r.w<QGroupBox>("groupBox_autocalibrate")->isVisibleTo(r.page), fw > 59);
        QCOMPARE(r.w<QSpinBox>("spinBox_sensitivity")->maximum(), sensitivityMax);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_slope")->suffix(), slopeUnit);
        // At firmware 4 or below, ATCWIN and ATCBLDTM are never read, so the widgets keep 1 and
        // the epoch start.
        if (fw <= 4) {
            QCOMPARE(r.w<QSpinBox>("spinBox_sensitivity")->value(), 1);
            QCOMPARE(r.w<QDateTimeEdit>("dateTimeEdit_build_time")->dateTime(), QDateTime::fromSecsSinceEpoch(0));
        } else {
            QCOMPARE(r.w<QSpinBox>("spinBox_sensitivity")->value(), 7);
        }
        // Up to firmware 10 the temperature comes with the measurements.
        auto* temperature = r.w<QDoubleSpinBox>("doubleSpinBox_temperature");
        // Up to firmware 10 the box stays at 0 until a poll arrives. Above 10 it holds the
        // record's 23.5, and a poll leaves it there.
        QCOMPARE(temperature->value(), fw > 10 ? 23.5 : 0.0);
        // The poll answer is passed in with its spaces removed, the same way the page's own input
        // would reach readData.
        r.page->readData(r.unit->pollAnswer().remove(' '));
        QCOMPARE(r.w<QLCDNumber>("lcdNumber_ch2")->value(), 24.8);
        QCOMPARE(temperature->value(), fw > 10 ? 23.5 : 24.8);
        // The poll must not disturb the slope that came from the record.
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_slope")->value(), 0.01234);
    }

    // A poll field without a number never leaves the box's last value
    // standing: the box shows "----", no sign, plain, until a number comes.
    void missingLiveFields_data()
    {
        // Field is an index into the good poll line below: 2 is the temperature, 4 the
        // coefficient, and the drift rows break 3 or 5. The temperature rows use firmware 10
        // because only up to that firmware does the poll carry the temperature.
        QTest::addColumn<int>("fw");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");  // the box's text with the good line
        QTest::newRow("coefficient dashes") << 60 << "doubleSpinBox_slope" << 4 << "----" << "0.01234uV/ppm";
        QTest::newRow("coefficient text") << 60 << "doubleSpinBox_slope" << 4 << "0.5x" << "0.01234uV/ppm";
        QTest::newRow("coefficient empty") << 60 << "doubleSpinBox_slope" << 4 << "" << "0.01234uV/ppm";
        QTest::newRow("coefficient nan") << 60 << "doubleSpinBox_slope" << 4 << "nan" << "0.01234uV/ppm";
        QTest::newRow("temperature dashes") << 10 << "doubleSpinBox_temperature" << 2 << "----" << "24.80";
        QTest::newRow("temperature text") << 10 << "doubleSpinBox_temperature" << 2 << "t" << "24.80";
        QTest::newRow("drift first term dashes") << 60 << "doubleSpinBox_drift" << 3 << "----" << "+0.50mV";
        // "1e999" overflows a double to infinity, so it must count as no number as well.
        QTest::newRow("drift second term infinite") << 60 << "doubleSpinBox_drift" << 5 << "1e999" << "+0.50mV";
    }
    void missingLiveFields()
    {
        QFETCH(int, fw);
        QFETCH(QString, box);
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        Rig r("ZQ54-NO-1000", fw);
        QVERIFY(r.waitIdle());
        // The coefficient box holds the record's value in the device style.
        QCOMPARE(ValueStyle::isDevice(r.w<QDoubleSpinBox>("doubleSpinBox_slope")), true);
        // The good poll fields in order. The helper returns an empty string when the box behaves
        // as described, and otherwise a message that QVERIFY2 prints.
        const QStringList good{"12.5", "3.40", "24.8", "1500", "0.01234", "1000"};
        const QString problem = r.missingFieldProblem(qPrintable(box), good, field, text, shown);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    void shortRecord_data()
    {
        QTest::addColumn<int>("fw");
        QTest::addColumn<QString>("record");
        QTest::addColumn<bool>("completes");
        // Both firmware 10 and 11 rows get a four-field ATCCSP answer, and only the firmware 10
        // read completes.
        QTest::newRow("fw10 four fields") << 10 << "ATCCSP 1,2,3,4" << true;
        QTest::newRow("fw11 four fields") << 11 << "ATCCSP 1,2,3,4" << false;
        // A non-numeric field fails the read even though five fields are present.
        QTest::newRow("fw11 text field") << 11 << "ATCCSP 1,2,x,4,5" << false;
        // An ATCHLEL line given as the ATCOFF1 answer must be refused, because its key does not
        // match the command.
        QTest::newRow("LEL line elsewhere") << 60 << "ATCHLEL 1" << false;
    }
    void shortRecord()
    {
        QFETCH(int, fw);
        QFETCH(QString, record);
        QFETCH(bool, completes);
        Rig r("ZQ54-ETO", fw);
        QVERIFY(r.waitIdle());
        // The LEL row corrupts ATCOFF1's answer and the other rows corrupt ATCCSP's. ETO is not an
        // LEL model, so ATCHLEL is never read for it.
        r.device.injectFault(record.startsWith("ATCHLEL") ? "ATCOFF1" : "ATCCSP", SimDevice::Fault::Replace, 0, record);
        r.w<QAbstractButton>("pushButton_refresh")->click();
        // The row ends on the first outcome, either the success status or an error box, so a
        // failing row does not wait for a status it will never get.
        QVERIFY(waitFor([&] { return r.idle() && (r.status().startsWith("success! apply the device") || !r.boxes.isEmpty()); }, 5000));
        QCOMPARE(r.boxes.isEmpty(), completes);
        if (completes)
            QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_spancal")->value(), 4.0);
    }

    // An empty answer keeps the simulator's own reply. Either bad reply leaves LEL on and shows
    // the error status.
    void lelOutputMode_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("on");
        QTest::newRow("off") << "" << "success! apply sensor output mode settings." << false;
        QTest::newRow("refused") << "ATCHLEL 2" << "error! apply sensor output mode settings." << true;
        QTest::newRow("FAIL") << "ATCHLEL FAIL" << "error! apply sensor output mode settings." << true;
    }
    void lelOutputMode()
    {
        QFETCH(QString, answer);
        QFETCH(QString, status);
        QFETCH(bool, on);
        // ZQ54-H2-4 is the only model built with LEL, so the group is shown and LEL starts on.
        Rig r("ZQ54-H2-4", 60);
        QVERIFY(r.waitIdle());
        if (!answer.isEmpty())
            r.device.injectFault("ATCHLEL", SimDevice::Fault::Replace, 0, answer);
        const int from = r.device.commands().size();
        r.w<QAbstractButton>("radioButton_lel_off")->click();
        QVERIFY(r.waitCommand("ATCHLEL 0", from));
        QVERIFY(waitFor([&] { return r.idle() && r.status() == status; }, 5000));
        // The off switch sends exactly one command and no full read afterwards.
        QCOMPARE(r.commandsSince(from), QStringList{"ATCHLEL 0"});
        QCOMPARE(r.page->isLelOn(), on);
        // On a refusal the radio goes back to on, in line with isLelOn.
        QVERIFY(r.w<QAbstractButton>(on ? "radioButton_lel_on" : "radioButton_lel_off")->isChecked());
        // A refusal's box opens from the event loop once the page is idle.
        if (!answer.isEmpty())
            QVERIFY(waitFor([&] { return !r.boxes.isEmpty(); }));
        // A box appears exactly when an answer was injected.
        QCOMPARE(r.boxes.isEmpty(), answer.isEmpty());
    }

    void calibrationWrites_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<double>("spanGas");
        QTest::addColumn<QStringList>("commands");
        // The span gas is written with two decimals, so 100 becomes "100.00".
        QTest::newRow("span gas") << "toolButton_spancal_apply" << 100.0 << QStringList{"ATCCSP 100.00"};
        // The zero write carries no value, so spanGas plays no part in this row.
        QTest::newRow("zero") << "toolButton_zerocal_apply" << 0.0 << QStringList{"ATCCZR"};
        // A span gas of 0 is refused on the page with a box, and nothing is sent.
        QTest::newRow("span gas 0 refused") << "toolButton_spancal_apply" << 0.0 << QStringList{};
    }
    void calibrationWrites()
    {
        QFETCH(QString, button);
        QFETCH(double, spanGas);
        QFETCH(QStringList, commands);
        Rig r("ZQ54-NH3-100", 60);
        QVERIFY(r.waitIdle());
        r.w<QDoubleSpinBox>("doubleSpinBox_spancal_ppm")->setValue(spanGas);
        const int from = r.device.commands().size();
        // A mouse press is enough to start the write, so these buttons act on press.
        QTest::mousePress(r.w<QAbstractButton>(button), Qt::LeftButton);
        if (commands.isEmpty()) {
            QCOMPARE(r.boxes.size(), 1);
            // waitFor must time out here, which shows that no command left within 200 ms.
            QVERIFY(!waitFor([&] { return !r.commandsSince(from).isEmpty(); }, 200));
            return;
        }
        // The device's answer is followed by a full read.
        QVERIFY(r.waitCommand("ATCC", from));
        QVERIFY(r.waitIdle());
        // The write is followed by the full 14-command read at firmware 60.
        QCOMPARE(r.commandsSince(from), commands + fullRead(false, 60).mid(0));
        QVERIFY(r.boxes.isEmpty());
    }

    void manualCalibration_data()
    {
        QTest::addColumn<int>("fw");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("command");
        // From firmware 5 the command carries zero, span and span gas (12.5, 250, 50).
        QTest::newRow("fw5 finish") << 5 << "finish" << "ATCCAL 12.5,250,50";
        // At firmware 4 the span gas comes first.
        QTest::newRow("fw4 finish") << 4 << "finish" << "ATCCAL 50,12.5,250";
        QTest::newRow("escape") << 60 << "escape" << "";
        // A span equal to the zero is not accepted, so nothing is sent and the wizard stays open.
        QTest::newRow("span equals zero") << 60 << "equal" << "";
    }
    void manualCalibration()
    {
        QFETCH(int, fw);
        QFETCH(QString, how);
        QFETCH(QString, command);
        Rig r("ZQ54-HCL", fw);
        QVERIFY(r.waitIdle());
        QTest::mousePress(r.w<QAbstractButton>("pushButton_mannual"), Qt::LeftButton);
        // The wizard opens asynchronously after the press, so the test polls for it.
        QVERIFY(waitFor([&] { return r.page->wizards()->isOpen(); }, 3000));
        CalibWizard* wizard = r.page->wizards()->wizard();
        // Page 1 is the span parameter page, and its zero comes filled in from the record's 150.
        auto* page = r.page->wizards()->page<CalibrateSpan>(1);
        QVERIFY(page);
        QCOMPARE(page->title(), QString("Calibration parameters"));
        QCOMPARE(page->zero(), 150.0);
        fillSpanParameters(page, 12.5, how == "equal" ? 12.5 : 250.0, 50);
        const int from = r.device.commands().size();
        if (how == "escape")
            QTest::keyClick(wizard, Qt::Key_Escape);
        else
            wizard->button(QWizard::FinishButton)->click();
        if (command.isEmpty()) {
            QVERIFY(!waitFor([&] { return !r.commandsSince(from).isEmpty(); }, 300));
            // Escape closes the wizard without a write, while the refused "equal" case leaves it
            // open.
            QCOMPARE(r.page->wizards()->isOpen(), how == "equal");
            return;
        }
        QVERIFY(r.waitCommand("ATCC", from));
        QVERIFY(r.waitIdle());
        QCOMPARE(r.commandsSince(from), QStringList{command} + fullRead(false, fw));
        QVERIFY(!r.page->wizards()->isOpen());
        // The reread after the write shows the span that was just written.
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_spancal")->value(), 250.0);
    }

    // The polled slope: an answer without a number shows "----", plain,
    // never the slope before it. While the automatic calibration's state is
    // unread (the first read refused), no slope line reaches the box.
    void polledSlope_data()
    {
        QTest::addColumn<QString>("slope");
        QTest::addColumn<bool>("unread");
        QTest::newRow("dashes") << "----" << false;
        QTest::newRow("no value") << "" << false;
        QTest::newRow("automatic calibration unread") << "0.85" << true;
    }
    void polledSlope()
    {
        QFETCH(QString, slope);
        QFETCH(bool, unread);
        // This branch builds its own rig so that the first ATCMODE fails and the automatic
        // calibration state is never read.
        if (unread) {
            SimZqGasUnit* unit = nullptr;
            PageRig<Zq54Calibrator> r([&unit](SimDevice& d) {
                unit = new SimZqGasUnit(&d, QStringLiteral("ZQ54-VOC-2000"), 60);
                d.injectFault(QStringLiteral("ATCMODE"), SimDevice::Fault::Fail);
            });
            // The poll includes ATACSLP, so slope answers keep arriving while the state is still
            // unread.
            r.pollCommands = {QStringLiteral("ATCH"), QStringLiteral("ATACSLP")};
            QVERIFY(waitFor([&] { return r.statusHistory.contains(CommandEngine::refreshErrorText()); }));
            QVERIFY(r.waitIdle());
            // With the state unread, neither radio is checked.
            QVERIFY(!r.w<QAbstractButton>("radioButton_autocal_on")->isChecked());
            QVERIFY(!r.w<QAbstractButton>("radioButton_autocal_off")->isChecked());
            auto* box = r.w<QDoubleSpinBox>("doubleSpinBox_autocalslope");
            const QString before = box->text();
            unit->setSlope(slope);
            const int polls = r.device.count(QStringLiteral("ATACSLP"));
            // Waiting for two more ATACSLP polls makes sure that at least one answer carrying the
            // new slope has been handled.
            QVERIFY(waitFor([&] { return r.device.count(QStringLiteral("ATACSLP")) >= polls + 2; }, 3000));
            QCOMPARE(box->text(), before);
            return;
        }
        Rig r("ZQ54-VOC-2000", 60);
        QVERIFY(r.waitIdle());
        auto* box = r.w<QDoubleSpinBox>("doubleSpinBox_autocalslope");
        // The box first shows a good slope, so the next step proves that "----" replaces a real
        // number.
        r.unit->setSlope("0.85");
        QVERIFY(waitFor([&] { return box->text() == "0.85"; }, 3000));
        r.unit->setSlope(slope);
        QVERIFY(waitFor([&] { return box->text() == "----"; }, 3000));
        // The dashes carry no style, so they never look like a device value.
        QCOMPARE(box->styleSheet(), QString());
        r.unit->setSlope("0.70");
        // A later good number is shown again after the dashes.
        QVERIFY(waitFor([&] { return box->text() == "0.70"; }, 3000));
    }

    // The automatic calibration at this page's step numbers.
    void slopeRangeRunAndReload()
    {
        Rig r("ZQ54-VOC-2000", 60);
        QVERIFY(r.waitIdle());
        QTest::mousePress(r.w<QAbstractButton>("toolButton_autocalsloperange_start"), Qt::LeftButton);
        // The run starts asynchronously after the press.
        QVERIFY(waitFor([&] { return r.page->autoCalibration()->isRunning(); }, 3000));
        QVERIFY(r.waitIdle());
        const int end = r.device.commands().size();
        // The simulated unit ends the range itself, and the page reacts by reading back the range
        // values.
        r.unit->endSlopeRange();
        QVERIFY(r.waitCommand("ATCC", end));
        QVERIFY(r.waitIdle());
        // This reread skips ATACEN and ends with ATCC.
        QCOMPARE(r.commandsSince(end), kAuto.mid(1) + QStringList{"ATCC"});
        QCOMPARE(r.w<QLabel>("label_autocalsloperange")->text(), QString("STOP"));
        const int off = r.device.commands().size();
        // Turning automatic calibration off sends ATACEN 0, which disables the reload group and
        // clears the range maximum.
        r.w<QAbstractButton>("radioButton_autocal_off")->click();
        QVERIFY(r.waitCommand("ATACEN 0", off));
        QVERIFY(r.waitIdle());
        QVERIFY(!r.w<QGroupBox>("groupBox_autocal_reload")->isEnabled());
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_autocalsloperange_max")->value(), 0.0);
    }
};

QTEST_MAIN(tst_Zq54Calibrator)
#include "tst_zq54calibrator.moc"
