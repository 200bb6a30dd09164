// The particulate and VOC page (ZQ60) end to end on the simulated device:
// the full read, the pair selector (a change reads again, the big views and
// units follow), the six-value poll, the writers of the selected pair and
// bad answers.
#include "calibrators/common/pairselector.h"
#include "calibrators/env/zq60calibrator.h"
#include "envrig.h"
#include "core/globals.h"
#include "calib/valuestyle.h"
#include "waitfor.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLCDNumber>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QTest>

using SimEnv::Model;

namespace {
// Runs the ZQ60 page end to end through EnvRig and its simulated device; the page shows one of
// three channel pairs out of six channels in two big views, and kDegree, the degree sign, builds
// the "°C" and "°F" unit texts. fullRead lists the commands of a full read, which both opening the
// page and each change of pair send, ending with the Celsius write ATCC. select checks one pair's
// group box and waits for the read that this starts. PairSelector, reached through pairs(), holds
// the selected index and the latest poll value of each of the six channels.
const QString kDegree = QString(QChar(0x00B0));

QStringList fullRead()
{
    // Two unit reads, then ATCOFF1..6 and ATCWIN1..6, then four trailing commands: 2 + 12 + 4 = 18
    // in all.
    QStringList reads{"ATCMODE", "ATCVOCU"};
    for (const char* stem : {"ATCOFF", "ATCWIN"})
        for (int ch = 1; ch <= 6; ++ch)
            reads << QLatin1String(stem) + QString::number(ch);
    return reads + QStringList{"ATCEXTM", "ATCUSED", "ATCBLDTM", "ATCC"};
}
} // namespace

class TestZq60Calibrator : public QObject
{
    Q_OBJECT
private slots:
    void fullReadShowsFirstPair();
    void pairChange_data();
    void pairChange();
    void uncheckingSelectedPairWritesNothing();
    void pollFollowsSelectedPair_data();
    void pollFollowsSelectedPair();
    void writers_data();
    void writers();
    void badAnswers_data();
    void badAnswers();
    void temperatureUnitOnSelectedPair();

private:
    // Selects a pair and waits for the read it starts.
    static bool select(EnvRig& r, int pair);
};

bool TestZq60Calibrator::select(EnvRig& r, int pair)
{
    // pair must be 0, 1 or 2, the index into boxes, which stand for channels 1-2, 3-4 and 5-6.
    static const char* boxes[] = {"groupBox_ch1_2", "groupBox_ch3_4", "groupBox_ch5_6"};
    r.w<QGroupBox>(boxes[pair])->setChecked(true);
    return r.waitIdle();
}

void TestZq60Calibrator::fullReadShowsFirstPair()
{
    EnvRig r(Model::Zq60, 10);
    QVERIFY(r.opened());
    QVERIFY(r.waitIdle());
    QCOMPARE(r.commands(), fullRead());
    QCOMPARE(r.status(), QString("success! apply the device's temperature mode to the celsius mode."));
    QVERIFY(r.polling());
    // After opening, pair 0 is selected, so the views are titled pm2.5 and pm1.0.
    QCOMPARE(r.w<QGroupBox>("groupBox_ch1")->title(), QString("pm2.5"));
    QCOMPARE(r.w<QGroupBox>("groupBox_ch2")->title(), QString("pm1.0"));
    QCOMPARE(r.w<QLabel>("label_unit_ch1")->text(), QString("ug/m3"));
    QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch2")->value(), 0.2);
    QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch2")->styleSheet(), ValueStyle::deviceStyle());
    QCOMPARE(r.w<QSpinBox>("spinBox_sensitivity_ch1")->value(), 2);
    QVERIFY(r.w<QRadioButton>("radioButton_mass")->isChecked());
    QVERIFY(r.w<QRadioButton>("radioButton_ppm")->isChecked());
    QVERIFY(r.w<QGroupBox>("groupBox_ch1_2")->isChecked());
}

void TestZq60Calibrator::pairChange_data()
{
    QTest::addColumn<int>("pair");
    QTest::addColumn<QStringList>("texts");  // titles, units
    QTest::addColumn<double>("offset1");
    QTest::addColumn<int>("sensitivity2");
    // Every Celsius write refused: no unit was ever confirmed.
    QTest::addColumn<bool>("celsiusRefused");
    QTest::newRow("pm0.5 and VOC") << 1 << QStringList{"pm0.5", "VOC", "#/cm3", "ppm"} << 0.3 << 5 << false;
    QTest::newRow("temperature and humidity") << 2 << QStringList{"Temperature", "Humidity", kDegree + "C", "%"} << 0.5 << 7
                                              << false;
    QTest::newRow("temperature and humidity, no unit confirmed")
        << 2 << QStringList{"Temperature", "Humidity", "", "%"} << 0.5 << 7 << true;
}

void TestZq60Calibrator::pairChange()
{
    QFETCH(int, pair);
    QFETCH(QStringList, texts);
    QFETCH(double, offset1);
    QFETCH(int, sensitivity2);
    QFETCH(bool, celsiusRefused);
    EnvRig r(Model::Zq60, 10);
    // The page's first read has not reached its Celsius write yet.
    QObject::connect(&r.device, &SimDevice::commandReceived, &r.device, [&](const QString& command) {
        if (celsiusRefused && command == QLatin1String("ATCC"))
            r.device.injectFault(command, SimDevice::Fault::Replace, 0, QStringLiteral("ATCC FAIL"));
    });
    QVERIFY(r.waitIdle());
    r.clearCommands();
    QVERIFY(select(r, pair));
    // A change of pair is a full read.
    QCOMPARE(r.commands(), fullRead());
    auto* page = dynamic_cast<ZQ60Calibrator*>(r.page());
    QCOMPARE(page->pairs()->selected(), pair);
    // Checking another pair's box unchecks pair 0's, so only one pair is checked at a time.
    QVERIFY(!r.w<QGroupBox>("groupBox_ch1_2")->isChecked());
    QCOMPARE(r.w<QGroupBox>("groupBox_ch1")->title(), texts.at(0));
    QCOMPARE(r.w<QGroupBox>("groupBox_ch2")->title(), texts.at(1));
    QCOMPARE(r.w<QLabel>("label_unit_ch1")->text(), texts.at(2));
    QCOMPARE(r.w<QLabel>("label_unit_ch2")->text(), texts.at(3));
    QCOMPARE(r.w<QRadioButton>("radioButton_celsius")->isChecked(), !celsiusRefused);
    QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->value(), offset1);
    QCOMPARE(r.w<QSpinBox>("spinBox_sensitivity_ch2")->value(), sensitivity2);
    QCOMPARE(r.w<QSpinBox>("spinBox_sensitivity_ch2")->styleSheet(), ValueStyle::deviceStyle());
}

void TestZq60Calibrator::uncheckingSelectedPairWritesNothing()
{
    EnvRig r(Model::Zq60, 10);
    QVERIFY(r.waitIdle());
    r.clearCommands();
    // Unchecking the selected pair and checking it again sends nothing and keeps pair 0 selected.
    r.w<QGroupBox>("groupBox_ch1_2")->setChecked(false);
    r.w<QGroupBox>("groupBox_ch1_2")->setChecked(true);
    // With no command expected there is nothing to wait for, so a fixed pump gives a stray command
    // time to show up.
    pumpFor(kNothingSentMs);
    QCOMPARE(r.commands(), QStringList());
    QCOMPARE(dynamic_cast<ZQ60Calibrator*>(r.page())->pairs()->selected(), 0);
}

void TestZq60Calibrator::pollFollowsSelectedPair_data()
{
    QTest::addColumn<int>("pair");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("previews");
    QTest::addColumn<QStringList>("big");
    QTest::newRow("pair 2") << 2 << "12,8,30,0.45,23.5,41" << QStringList{"12", "8", "30", "0.45", "23.5", "41"}
                            << QStringList{"23.5", "41"};
    QTest::newRow("pair 1, no value") << 1 << "12,8,----,0.45,23.5,41" << QStringList{"12", "8", "", "0.45", "23.5", "41"}
                                      << QStringList{"", "0.45"};
    QTest::newRow("short line") << 0 << "12,8" << QStringList{"12", "8", "", "", "", ""} << QStringList{"12", "8"};
    QTest::newRow("seventh ignored") << 0 << "1,2,3,4,5,6,7" << QStringList{"1", "2", "3", "4", "5", "6"}
                                     << QStringList{"1", "2"};
}

void TestZq60Calibrator::pollFollowsSelectedPair()
{
    QFETCH(int, pair);
    QFETCH(QString, line);
    QFETCH(QStringList, previews);
    QFETCH(QStringList, big);
    EnvRig r(Model::Zq60, 10);
    QVERIFY(r.waitIdle());
    if (pair != 0)
        QVERIFY(select(r, pair));
    PairSelector* pairs = dynamic_cast<ZQ60Calibrator*>(r.page())->pairs();
    // All 99s serve as a known value. Waiting first for 99 and then for a change makes sure the
    // checks read the row's line and not an older poll. No row has 99 first.
    r.sendPoll("99,99,99,99,99,99");
    QVERIFY(waitFor([&] { return pairs->value(1) == 99.0; }));
    r.sendPoll(line);
    QVERIFY(waitFor([&] { return pairs->value(1) != 99.0; }));
    for (int ch = 1; ch <= 6; ++ch) {
        const QString text = previews.at(ch - 1);
        // An empty text stands for NaN, from "----" or a field the line lacked; a seventh field is
        // dropped.
        QVERIFY2(text.isEmpty() ? qIsNaN(pairs->value(ch)) : pairs->value(ch) == text.toDouble(), qPrintable(text));
    }
    for (int view = 1; view <= 2; ++view) {
        QLCDNumber* lcd = r.w<QLCDNumber>(QString("lcdNumber_ch%1").arg(view));
        const QString text = big.at(view - 1);
        // A view whose channel has no value is left unchecked.
        if (!text.isEmpty())
            QCOMPARE(lcd->value(), text.toDouble());
    }
}

void TestZq60Calibrator::writers_data()
{
    QTest::addColumn<int>("pair");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("apply");
    QTest::addColumn<QString>("command");
    // Channel = 2 × pair + view: pair 1 view 1 → ATCOFF3, pair 2 view 2 → ATCOFF6, pair 0 view 2 →
    // ATCWIN2.
    QTest::newRow("pair 1 offset") << 1 << "doubleSpinBox_offset_ch1" << 1.25 << "toolButton_offset_apply_ch1" << "ATCOFF3 1.25";
    // Offsets go out with two decimals (-1.5 → "-1.50"); sensitivities go out as integers.
    QTest::newRow("pair 2 offset") << 2 << "doubleSpinBox_offset_ch2" << -1.5 << "toolButton_offset_apply_ch2" << "ATCOFF6 -1.50";
    QTest::newRow("pair 1 sensitivity") << 1 << "spinBox_sensitivity_ch1" << 7.0 << "toolButton_sensitivity_apply_ch1" << "ATCWIN3 7";
    QTest::newRow("pair 0 sensitivity") << 0 << "spinBox_sensitivity_ch2" << 30.0 << "toolButton_sensitivity_apply_ch2" << "ATCWIN2 30";
    QTest::newRow("number concentration") << 0 << "radioButton_number_cm3" << 0.0 << "" << "ATCMODE 1";
    QTest::newRow("ppb") << 1 << "radioButton_ppb" << 0.0 << "" << "ATCVOCU 1";
}

void TestZq60Calibrator::writers()
{
    QFETCH(int, pair);
    QFETCH(QString, widget);
    QFETCH(double, value);
    QFETCH(QString, apply);
    QFETCH(QString, command);
    EnvRig r(Model::Zq60, 10);
    QVERIFY(r.waitIdle());
    if (pair != 0)
        QVERIFY(select(r, pair));
    r.clearCommands();
    QWidget* edited = r.w<QWidget>(widget);
    auto* radio = qobject_cast<QRadioButton*>(edited);
    r.editAndApply(widget, value, apply);
    QVERIFY(r.waitIdle());
    QCOMPARE(r.commands(), QStringList{command});
    QCOMPARE(r.status(), QString("success! apply calibration settings."));
    QCOMPARE(r.device.setting(command.section(' ', 0, 0)), command.section(' ', 1));
    // Spin boxes return to the device style once written; radios change the unit labels instead.
    if (!radio) {
        QCOMPARE(edited->styleSheet(), ValueStyle::deviceStyle());
    } else if (widget == "radioButton_number_cm3") {
        QCOMPARE(r.w<QLabel>("label_unit_ch1")->text(), QString("#/cm3"));
        QCOMPARE(r.w<QLabel>("label_unit_ch2")->text(), QString("#/cm3"));
    } else {
        // On pair 1 the second view is VOC, so only its unit shows ppb.
        QCOMPARE(r.w<QLabel>("label_unit_ch2")->text(), QString("ppb"));
    }
}

void TestZq60Calibrator::badAnswers_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("fails");
    // These answers are refused: a mode or unit code outside 0 and 1, text instead of a number, or
    // an echo of another channel (ATCOFF4 for ATCOFF3, channel 7 for ATCWIN6).
    QTest::newRow("output type 2") << "ATCMODE" << "ATCMODE 2" << true;
    QTest::newRow("output type text") << "ATCMODE" << "ATCMODE abc" << true;
    QTest::newRow("voc unit -1") << "ATCVOCU" << "ATCVOCU -1" << true;
    QTest::newRow("other channel") << "ATCOFF3" << "ATCOFF4 0.40" << true;
    QTest::newRow("sensitivity of channel 7") << "ATCWIN6" << "ATCWIN7 3" << true;
    // A late poll line or an unknown line before the real answer is skipped, and the read carries
    // on to the end.
    QTest::newRow("late poll first") << "ATCWIN2" << "ATCH 1,2,3,4,5,6\nATCWIN2 3" << false;
    QTest::newRow("unknown line first") << "ATCOFF5" << "ATCXYZ 1\nATCOFF5 0.50" << false;
}

void TestZq60Calibrator::badAnswers()
{
    QFETCH(QString, command);
    QFETCH(QString, answer);
    QFETCH(bool, fails);
    EnvRig r(Model::Zq60, 10);
    QVERIFY(r.waitIdle());
    r.clearBoxes();
    r.clearCommands();
    r.device.injectFault(command, SimDevice::Fault::Replace, 0, answer);
    QVERIFY(r.reread());
    QVERIFY(r.polling());
    // Whether the read fails or not, polling resumes and the pair selector stays usable.
    QVERIFY(r.w<QGroupBox>("groupBox_ch3_4")->isEnabled());
    if (!fails) {
        QVERIFY(r.boxes.isEmpty());
        QCOMPARE(r.commands(), fullRead());
        return;
    }
    QCOMPARE(r.boxes.size(), 1);
    QCOMPARE(r.status(), QString("error! refresh calibration settings."));
    // A refused answer stops the read at the command that got it.
    QCOMPARE(r.commands().last(), command);
}

void TestZq60Calibrator::temperatureUnitOnSelectedPair()
{
    EnvRig r(Model::Zq60, 10);
    QVERIFY(r.waitIdle());
    QVERIFY(select(r, 2));
    r.clearCommands();
    r.w<QRadioButton>("radioButton_fahrenheit")->click();
    QVERIFY(r.waitIdle());
    // A unit change sends only ATCF and no reread, yet the temperature view follows it.
    QCOMPARE(r.commands(), QStringList{"ATCF"});
    QCOMPARE(r.w<QLabel>("label_unit_ch1")->text(), kDegree + "F");
    QCOMPARE(r.w<QGroupBox>("groupBox_ch1")->title(), QString("Temperature"));
    // A change of pair reads again and leaves the device in Celsius.
    QVERIFY(select(r, 0));
    QVERIFY(select(r, 2));
    // Leaving the pair and coming back is a full read, whose ATCC puts the device back in Celsius.
    QCOMPARE(SimEnv::unit(r.device), QString("C"));
    QCOMPARE(r.w<QLabel>("label_unit_ch1")->text(), kDegree + "C");
}

QTEST_MAIN(TestZq60Calibrator)
#include "tst_zq60calibrator.moc"
