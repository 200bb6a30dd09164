// Every write of the environment pages (ZQ50, ZQ51 and the ZQ52 CO2 model,
// ZQ52, ZQ59 in both kinds, ZQ60) and of the four-channel gas pages (ZQ58,
// ZO320-MZR), driven through the page's own widgets against the simulated
// device: a settings write whose answer echoes the value written ends well
// (the widget shows the value in the device style, or its radio is checked);
// an echo of another value and an "ERROR" each end as a failed write (the
// error text, the error box, then the device read again). A write whose
// answer carries a result (a calibration) is judged by its own step. A write
// beside a number box, or a wizard's, also runs with the box left as the
// device sent it: the device's own text goes out.
#include "app/mainwindow.h"
#include "calib/calibwizard.h"
#include "calib/passworddlg.h"
#include "calib/valuestyle.h"
#include "calibrators/common/calibrationdateblock.h"
#include "calibrators/common/calibratorpage.h"
#include "calibrators/common/commandengine.h"
#include "core/accesspassword.h"
#include "envrig.h"
#include "failedrows.h"
#include "quickpassword.h"
#include "sim_env.h"
#include "sim_mzr.h"
#include "sim_zq58.h"
#include "spanparameters.h"
#include "waitfor.h"
#include "windowrig.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>

#include <memory>

namespace {

const QString kPassword = QStringLiteral("Lab-2024!");
const QString kApplied = QStringLiteral("success! apply calibration settings.");
const QString kApplyError = QStringLiteral("error! apply calibration settings.");
const QString kErrorBox = QStringLiteral("ERROR|error! apply calibration settings...");
const QString kDateQuestion = QStringLiteral("Last Calibration Time|Do you want to change the update time?");
const QString kZeroAllQuestion =
    QStringLiteral("Zero Calibration All|Your work will be erased. Would you like to continue?");
const QString kFahrenheit = QStringLiteral("success! apply the device's temperature mode to the fahrenheit mode.");
const QString kUnitError = QStringLiteral("error! apply the device's temperature mode to the celsius mode.");
const QString kUnitErrorBox = QStringLiteral("ERROR|error! apply the device's temperature mode to the celsius mode...");
// Stands for the status that ends the page's full read.
const QString kReadEnd = QStringLiteral("<read done>");

SimEnv::Model envModel(const QString& unit)
{
    static const QHash<QString, SimEnv::Model> models{
        {"ZQ50", SimEnv::Model::Zq50}, {"ZQ51", SimEnv::Model::Zq51}, {"ZQ52-CO2", SimEnv::Model::Zq52Co2},
        {"ZQ52", SimEnv::Model::Zq52}, {"ZQ59-T", SimEnv::Model::Zq59T}, {"ZQ59-N", SimEnv::Model::Zq59N},
        {"ZQ60", SimEnv::Model::Zq60}};
    return models.value(unit);
}

// The device's answer line for a command name and a value.
QString line(const QString& name, const QString& value)
{
    return name + QLatin1Char(' ') + value;
}

// One row: how the technician starts the write, what goes out, what the
// device answers and how the write ends.
//   how: "radio" (click widget), "spin" (value into widget, press apply),
//        "combo" (item value of widget, press apply), "line" (text into
//        widget, press apply), "click" (push button widget), "press" (tool
//        button widget), "date" (the date button, question, password),
//        "wizard" (the parameter wizard of channel value); with the box
//        widget left as the device sent it, whose text is then value:
//        "untouched" (press apply), "untouchedwizard" (push button apply
//        opens the parameter wizard, finished as it opened), "again" (press
//        apply, answered with value, then press it again).
struct Row {
    QString unit;
    int fw = 0;
    QString how;
    QString widget;
    QString value;
    QString apply;
    QString command;  // as the device receives it; ending in a blank: its start
    QString answer;   // replaces the device's answer; empty: the device's own
    bool failed = false;
    QString status;      // the status the write shows (kReadEnd: the read's end)
    QStringList boxes;   // every box, as "title|text"
    bool reread = false;  // a full read follows
    // What the device holds before the page reads it: "KEY text", or
    // "KEY#n text" for field n of a record.
    QStringList held;
};

void addRow(const QString& name, const Row& r)
{
    QTest::newRow(qPrintable(name)) << r.unit << r.fw << r.how << r.widget << r.value << r.apply << r.command
                                    << r.answer << r.failed << r.status << r.boxes << r.reread << r.held;
}

// The texts an untouched box holds: one finer than the box shows, a whole
// number and an echo of another value that the box tells apart from it.
struct HeldTexts {
    QString finer;
    QString whole;
    QString otherWhole;
};

HeldTexts heldTexts(const QString& box)
{
    // The CO2 calibration value is shown without decimals.
    if (box == QLatin1String("doubleSpinBox_co2cal"))
        return {QStringLiteral("400.25"), QStringLiteral("400"), QStringLiteral("400.6")};
    return {QStringLiteral("0.125"), QStringLiteral("2"), QStringLiteral("2.4")};
}

// The Apply beside a number box that still shows the device's value: the
// device's own text goes out, a finer one as it is (its echo a success) and a
// whole number as it is, judged at the box's decimals (an echo of another
// value there is a failed write, after which the same Apply succeeds).
void untouchedSetting(const QString& name, Row r)
{
    const QString key = r.command.section(QLatin1Char(' '), 0, 0);
    const HeldTexts t = heldTexts(r.widget);
    r.how = QStringLiteral("untouched");
    r.value = t.finer;
    r.command = line(key, t.finer);
    r.held = {r.command};
    r.status = kApplied;
    addRow(name + ": untouched, finer", r);
    r.value = t.whole;
    r.command = line(key, t.whole);
    r.held = {r.command};
    r.answer = line(key, t.otherWhole);
    r.failed = true;
    r.status = kApplyError;
    r.boxes << kErrorBox;
    r.reread = true;
    addRow(name + ": untouched, whole, other value echoed", r);
}

// A calibration beside a number box, or its wizard, with the box left as the
// device sent it: the answer carries the result, so what is judged is what
// goes out, the device's own text (finer than the box, and whole). held: what
// the device holds (as Row::held, "%1" standing for the text; empty: the first
// answer of an "again" row gives it); command: the write.
void untouchedResult(const QString& name, Row r, const QStringList& held, const QString& command,
                     const HeldTexts& texts)
{
    for (const QString& text : {texts.finer, texts.whole}) {
        r.value = text;
        r.command = command.arg(text);
        r.held.clear();
        for (const QString& h : held)
            r.held << h.arg(text);
        addRow(name + (text == texts.finer ? QStringLiteral(": untouched, finer") : QStringLiteral(": untouched, whole")),
               r);
    }
}

// A settings write: the device's own echo, an echo of another value, and
// its refusal; beside a number box also untouched.
void setting(const QString& name, Row r, const QString& otherEcho, const QString& refusal = QString())
{
    const Row typed = r;
    const QString key = r.command.section(QLatin1Char(' '), 0, 0);
    const QStringList before = r.boxes;
    r.status = kApplied;
    addRow(name + ": echo", r);
    r.failed = true;
    r.status = kApplyError;
    r.boxes = before + QStringList{kErrorBox};
    r.reread = true;
    r.answer = otherEcho;
    addRow(name + ": other value echoed", r);
    r.answer = refusal.isEmpty() ? line(key, QStringLiteral("ERROR")) : refusal;
    addRow(name + ": ERROR", r);
    if (typed.how == QLatin1String("spin") && typed.widget.startsWith(QLatin1String("doubleSpinBox_")))
        untouchedSetting(name, typed);
}

// The date write: after the question and the password "now" goes out; its
// echo is followed by a full read that shows what the device stored.
void dateWrite(const QString& unit, int fw)
{
    Row r{unit, fw, "date", "", "", "", "ATCEXTM ", "", false, kReadEnd, {kDateQuestion}, true};
    addRow(unit + " date: echo", r);
    r.failed = true;
    r.status = kApplyError;
    r.boxes << kErrorBox;
    r.answer = QStringLiteral("ATCEXTM 1700000000");
    addRow(unit + " date: other value echoed", r);
    r.answer = QStringLiteral("ATCEXTM ERROR");
    addRow(unit + " date: ERROR", r);
}

// The temperature unit: "OK" to the unit asked for. The other unit's answer
// or a refusal leaves the unit unknown; the full read that would follow
// ends in the Celsius write itself, so none follows.
void unitWrite(const QString& unit, int fw)
{
    Row r{unit, fw, "radio", "radioButton_fahrenheit", "", "", "ATCF", "", false, kFahrenheit, {}, false};
    addRow(unit + " temperature unit: OK", r);
    r.failed = true;
    r.status = kUnitError;
    r.boxes = {kUnitErrorBox};
    r.answer = QStringLiteral("ATCC OK");
    addRow(unit + " temperature unit: the other unit's OK", r);
    r.answer = QStringLiteral("ATCF ERROR");
    addRow(unit + " temperature unit: ERROR", r);
}

void columns()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("fw");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("apply");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("reread");
    QTest::addColumn<QStringList>("held");
}

Row spin(const QString& unit, int fw, const QString& widget, const QString& value, const QString& apply,
         const QString& command)
{
    return Row{unit, fw, "spin", widget, value, apply, command, "", false, "", {}, false};
}

Row radio(const QString& unit, int fw, const QString& widget, const QString& command)
{
    return Row{unit, fw, "radio", widget, "", "", command, "", false, "", {}, false};
}

} // namespace

class TestEchoEnv : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void envWrites_data();
    void envWrites() { run(); }
    void multiGasWrites_data();
    void multiGasWrites() { run(); }

private:
    void run();
    bool openRig(const QString& unit, int fw, const QStringList& held);
    void hold(const QStringList& held);
    QString drive(const QString& how, const QString& widget, const QString& value, const QString& apply);

    QTemporaryDir m_dir;
    FailedRows m_failedRows;
    // The rows of one device share its window; each row starts from a full read.
    std::unique_ptr<WindowRig> m_rig;
    QString m_unit;
    int m_fw = 0;
    QStringList m_read;
    QString m_readEnd;
};

void TestEchoEnv::initTestCase()
{
    QVERIFY(m_dir.isValid());
    AccessPassword::setStorePath(m_dir.filePath(QStringLiteral("settings.ini")));
    QVERIFY(storeQuickPassword(kPassword));
}

void TestEchoEnv::init()
{
    SKIP_AFTER_FAILED_ROW(m_failedRows);
}

void TestEchoEnv::cleanup()
{
    m_failedRows.note();
    // A row that failed may leave its window in any state.
    if (QTest::currentTestFailed())
        m_rig.reset();
}

void TestEchoEnv::cleanupTestCase()
{
    m_rig.reset();
}

void TestEchoEnv::envWrites_data()
{
    columns();

    // ZQ50: sensor mode, offsets, units, sensitivity, date.
    setting("ZQ50 sensor mode", radio("ZQ50", 32, "radioButton_voc_humi", "ATCMODE 1"), "ATCMODE 2");
    setting("ZQ50 offset 1", spin("ZQ50", 32, "doubleSpinBox_offset_ch1", "1.5", "toolButton_offset_apply_ch1", "ATCOFF1 1.50"),
            "ATCOFF1 1.25");
    setting("ZQ50 offset 2", spin("ZQ50", 32, "doubleSpinBox_offset_ch2", "-0.75", "toolButton_offset_apply_ch2", "ATCOFF2 -0.75"),
            "ATCOFF2 0.75");
    setting("ZQ50 VOC unit", radio("ZQ50", 32, "radioButton_ppb_ch1", "ATCVOCU 1"), "ATCVOCU 0");
    setting("ZQ50 CO2 unit %", radio("ZQ50", 32, "radioButton_percent_ch2", "ATCCU 0"), "ATCCU 1");
    setting("ZQ50 CO2 unit ppm", radio("ZQ50", 32, "radioButton_ppm_ch2", "ATCCU 1"), "ATCCU 0");
    setting("ZQ50 sensitivity", spin("ZQ50", 32, "spinBox_sensitivity", "9", "toolButton_sensitivity_apply", "ATCWIN 9"),
            "ATCWIN 5");
    dateWrite("ZQ50", 32);
    // The clean-air and factory calibrations answer with their result: only
    // "OK" is a success, told in a box; anything else in the "FAIL" box.
    addRow("ZQ50 clean-air calibration: OK",
           Row{"ZQ50", 11, "click", "pushButton_usercal", "", "", "ATCUCAL", "", false, kApplied, {"SUCCESS|Success..."}, false});
    addRow("ZQ50 clean-air calibration: ERROR", Row{"ZQ50", 11, "click", "pushButton_usercal", "", "", "ATCUCAL",
                                                    "ATCUCAL ERROR", true, kApplyError, {"FAIL|Please retry..."}, false});
    const QString factoryQuestion = QStringLiteral("Factory Calibration|Do you want to calibrate for 12 hours?");
    addRow("ZQ50 factory calibration: OK",
           Row{"ZQ50", 11, "click", "pushButton_factorycal", "", "", "ATCFCAL", "", false, kApplied,
               {factoryQuestion, "SUCCESS|Unplug the sensor and plug it in again.\nNormal operation after 12 hours."}, false});
    addRow("ZQ50 factory calibration: ERROR",
           Row{"ZQ50", 11, "click", "pushButton_factorycal", "", "", "ATCFCAL", "ATCFCAL ERROR", true, kApplyError,
               {factoryQuestion, "FAIL|Please retry..."}, false});

    // ZQ51: the CO2 settings. The CO2 calibration value is a stored setting.
    setting("ZQ51 offset 1", spin("ZQ51", 25, "doubleSpinBox_offset_ch1", "1.5", "toolButton_offset_apply_ch1", "ATCOFF1 1.50"),
            "ATCOFF1 1.49");
    setting("ZQ51 offset 2", spin("ZQ51", 25, "doubleSpinBox_offset_ch2", "-0.5", "toolButton_offset_apply_ch2", "ATCOFF2 -0.50"),
            "ATCOFF2 -0.05");
    setting("ZQ51 CO2 value", spin("ZQ51", 25, "doubleSpinBox_co2cal", "1000", "toolButton_co2cal_apply", "ATCCAL 1000.00"),
            "ATCCAL 400");
    setting("ZQ51 CO2 unit %", radio("ZQ51", 25, "radioButton_percent_ch1", "ATCCU 0"), "ATCCU 1");
    setting("ZQ51 CO2 unit ppm", radio("ZQ51", 25, "radioButton_ppm_ch1", "ATCCU 1"), "ATCCU 0");
    setting("ZQ51 filter", spin("ZQ51", 25, "spinBox_filter", "40", "toolButton_filter_apply", "ATCDGFIL 40"), "ATCDGFIL 32");
    setting("ZQ51 pressure", spin("ZQ51", 25, "spinBox_barometer", "1050", "toolButton_barometer_apply", "ATCSPAN 1050"),
            "ATCSPAN 1013");
    setting("ZQ51 sensitivity",
            spin("ZQ51", 25, "spinBox_sensitivity_ch1", "9", "toolButton_sensitivity_apply_ch1", "ATCCH1WIN 9"), "ATCCH1WIN 5");
    dateWrite("ZQ51", 25);
    unitWrite("ZQ51", 25);
    setting("ZQ52-CO2 offset 1",
            spin("ZQ52-CO2", 25, "doubleSpinBox_offset_ch1", "2.5", "toolButton_offset_apply_ch1", "ATCOFF1 2.50"),
            "ATCOFF1 2.40");
    setting("ZQ52-CO2 offset 2",
            spin("ZQ52-CO2", 25, "doubleSpinBox_offset_ch2", "-1.5", "toolButton_offset_apply_ch2", "ATCOFF2 -1.50"),
            "ATCOFF2 -1.60");
    setting("ZQ52-CO2 CO2 unit ppm", radio("ZQ52-CO2", 25, "radioButton_ppm_ch1", "ATCCU 1"), "ATCCU 0");
    setting("ZQ52-CO2 CO2 value",
            spin("ZQ52-CO2", 25, "doubleSpinBox_co2cal", "1000", "toolButton_co2cal_apply", "ATCCAL 1000.00"), "ATCCAL 400");

    // ZQ52: sensor mode, offsets, sensitivity, date, unit.
    setting("ZQ52 sensor mode", radio("ZQ52", 20, "radioButton_type4", "ATCMODE 4"), "ATCMODE 1");
    setting("ZQ52 offset 1", spin("ZQ52", 20, "doubleSpinBox_offset_ch1", "0.25", "toolButton_offset_apply_ch1", "ATCOFF1 0.25"),
            "ATCOFF1 0.24");
    setting("ZQ52 offset 2", spin("ZQ52", 20, "doubleSpinBox_offset_ch2", "3", "toolButton_offset_apply_ch2", "ATCOFF2 3.00"),
            "ATCOFF2 0.00");
    setting("ZQ52 sensitivity",
            spin("ZQ52", 20, "spinBox_sensitivity_ch1", "9", "toolButton_sensitivity_apply_ch1", "ATCWIN 9"), "ATCWIN 5");
    dateWrite("ZQ52", 20);
    unitWrite("ZQ52", 20);

    // ZQ59: background gas (-T), filter (-N) and the CO2 settings.
    Row gas{"ZQ59-T", 25, "combo", "comboBox_bingas_ch1", "4", "toolButton_bingas_apply_ch1", "ATCBS 4", "", false, "", {}, false};
    setting("ZQ59-T background gas", gas, "ATCBS 1");
    setting("ZQ59-T offset 1",
            spin("ZQ59-T", 25, "doubleSpinBox_offset_ch1", "2.5", "toolButton_offset_apply_ch1", "ATCOFF1 2.50"), "ATCOFF1 2.05");
    setting("ZQ59-T offset 2",
            spin("ZQ59-T", 25, "doubleSpinBox_offset_ch2", "-1", "toolButton_offset_apply_ch2", "ATCOFF2 -1.00"), "ATCOFF2 1.00");
    setting("ZQ59-T CO2 value", spin("ZQ59-T", 25, "doubleSpinBox_co2cal", "50", "toolButton_co2cal_apply", "ATCCAL 50.00"),
            "ATCCAL 400.00");
    setting("ZQ59-T CO2 unit %", radio("ZQ59-T", 25, "radioButton_percent_ch1", "ATCCU 0"), "ATCCU 1");
    setting("ZQ59-T CO2 unit ppm", radio("ZQ59-T", 25, "radioButton_ppm_ch1", "ATCCU 1"), "ATCCU 0");
    setting("ZQ59-T pressure", spin("ZQ59-T", 25, "spinBox_barometer", "900", "toolButton_barometer_apply", "ATCSPAN 900"),
            "ATCSPAN 1013");
    setting("ZQ59-T sensitivity",
            spin("ZQ59-T", 25, "spinBox_sensitivity_ch1", "9", "toolButton_sensitivity_apply_ch1", "ATCCH1WIN 9"), "ATCCH1WIN 5");
    dateWrite("ZQ59-T", 25);
    unitWrite("ZQ59-T", 25);
    setting("ZQ59-N offset 1",
            spin("ZQ59-N", 25, "doubleSpinBox_offset_ch1", "0.75", "toolButton_offset_apply_ch1", "ATCOFF1 0.75"),
            "ATCOFF1 0.70");
    setting("ZQ59-N offset 2",
            spin("ZQ59-N", 25, "doubleSpinBox_offset_ch2", "-3", "toolButton_offset_apply_ch2", "ATCOFF2 -3.00"),
            "ATCOFF2 -3.10");
    setting("ZQ59-N filter", spin("ZQ59-N", 25, "spinBox_filter", "40", "toolButton_filter_apply", "ATCDGFIL 40"),
            "ATCDGFIL 32");
    setting("ZQ59-N CO2 value", spin("ZQ59-N", 25, "doubleSpinBox_co2cal", "1000", "toolButton_co2cal_apply", "ATCCAL 1000.00"),
            "ATCCAL 400");

    // ZQ60: output type, VOC unit, the selected pair's offsets and
    // sensitivities, date, unit.
    setting("ZQ60 output type", radio("ZQ60", 10, "radioButton_number_cm3", "ATCMODE 1"), "ATCMODE 0");
    setting("ZQ60 VOC unit", radio("ZQ60", 10, "radioButton_ppb", "ATCVOCU 1"), "ATCVOCU 0");
    setting("ZQ60 offset 1", spin("ZQ60", 10, "doubleSpinBox_offset_ch1", "1.5", "toolButton_offset_apply_ch1", "ATCOFF1 1.50"),
            "ATCOFF1 0.10");
    setting("ZQ60 offset 2", spin("ZQ60", 10, "doubleSpinBox_offset_ch2", "-2.25", "toolButton_offset_apply_ch2", "ATCOFF2 -2.25"),
            "ATCOFF2 0.20");
    setting("ZQ60 sensitivity 1",
            spin("ZQ60", 10, "spinBox_sensitivity_ch1", "9", "toolButton_sensitivity_apply_ch1", "ATCWIN1 9"), "ATCWIN1 2");
    setting("ZQ60 sensitivity 2",
            spin("ZQ60", 10, "spinBox_sensitivity_ch2", "4", "toolButton_sensitivity_apply_ch2", "ATCWIN2 4"), "ATCWIN2 3");
    dateWrite("ZQ60", 10);
    unitWrite("ZQ60", 10);
}

void TestEchoEnv::multiGasWrites_data()
{
    columns();
    for (const QString unit : {QStringLiteral("ZQ58"), QStringLiteral("MZR")}) {
        const int fw = unit == QLatin1String("ZQ58") ? 36 : 12;
        const QString u = unit + QLatin1Char(' ');
        setting(u + "filter", radio(unit, fw, "radioButton_rawgas", "ATCMODE 0"), "ATCMODE 1");
        setting(u + "compensation", radio(unit, fw, "radioButton_tempcompensate_off", "ATCTCMP 0"), "ATCTCMP 1");
        setting(u + "offset 3", spin(unit, fw, "doubleSpinBox_offset_ch3", "1.5", "toolButton_offset_apply_ch3", "ATCOFF3 1.50"),
                "ATCOFF3 0.00");
        // The echo of the value written under another channel's digit: the
        // write went elsewhere.
        addRow(u + "offset 3: another channel's echo",
               Row{unit, fw, "spin", "doubleSpinBox_offset_ch3", "1.5", "toolButton_offset_apply_ch3", "ATCOFF3 1.50",
                   "ATCOFF2 1.50", true, kApplyError, {kErrorBox}, true});
        setting(u + "sensitivity 4",
                spin(unit, fw, "spinBox_sensitivity_ch4", "7", "toolButton_sensitivity_apply_ch4", "ATCWIN4 7"), "ATCWIN4 2");
        dateWrite(unit, fw);
        unitWrite(unit, fw);

        // The calibrations of the gas channels answer with their results.
        addRow(u + "zero 3: OK", Row{unit, fw, "press", "toolButton_zerocal_apply_ch3", "", "", "ATCCZR3", "", false,
                                     kReadEnd, {}, true});
        addRow(u + "zero 3: ERROR", Row{unit, fw, "press", "toolButton_zerocal_apply_ch3", "", "", "ATCCZR3",
                                        "ATCCZR3 ERROR", true, kApplyError, {kErrorBox}, true});
        // A refused zero calibration is no success, however it is worded.
        for (const char* refusal : {"ATCCZR3NOK", "ATCCZR NOK", "ATCCZR3 FAIL"})
            addRow(u + "zero 3: " + refusal, Row{unit, fw, "press", "toolButton_zerocal_apply_ch3", "", "", "ATCCZR3",
                                                 QString::fromLatin1(refusal), true, kApplyError, {kErrorBox}, true});
        addRow(u + "span 2: record", Row{unit, fw, "spin", "doubleSpinBox_spancal_ppm_ch2", "100",
                                         "toolButton_spancal_apply_ch2", "ATCCSP2 100", "", false, kApplied, {}, false});
        addRow(u + "span 2: ERROR", Row{unit, fw, "spin", "doubleSpinBox_spancal_ppm_ch2", "100",
                                        "toolButton_spancal_apply_ch2", "ATCCSP2 100", "ATCCSP2 ERROR", true, kApplyError,
                                        {kErrorBox}, true});
        // The span gas is the first field of the channel's record.
        untouchedResult(u + "span 2", Row{unit, fw, "untouched", "doubleSpinBox_spancal_ppm_ch2", "",
                                          "toolButton_spancal_apply_ch2", "", "", false, kApplied, {}, false},
                        {"ATCCSP2#0 %1"}, "ATCCSP2 %1", heldTexts("doubleSpinBox_spancal_ppm_ch2"));
        const QString question = QStringLiteral("[CO]Calibration|Do you want to change the parameters?");
        addRow(u + "parameters 1: record", Row{unit, fw, "wizard", "", "1", "", "ATCCAL1 12.5,1500,50", "", false,
                                               kApplied, {question}, false});
        addRow(u + "parameters 1: ERROR", Row{unit, fw, "wizard", "", "1", "", "ATCCAL1 12.5,1500,50", "ATCCAL1 ERROR",
                                              true, kApplyError, {question, kErrorBox}, true});
        // The record holds the span gas, the zero and the span in its fields
        // 0, 2 and 3; span and span gas go back as the device holds them.
        untouchedResult(u + "parameters 1", Row{unit, fw, "untouchedwizard", "doubleSpinBox_zerocal_ch1", "",
                                                "pushButton_mannual_ch1", "", "", false, kApplied, {question}, false},
                        {"ATCCSP1#2 %1", "ATCCSP1#3 480.250", "ATCCSP1#0 100"}, "ATCCAL1 %1,480.250,100",
                        heldTexts("doubleSpinBox_zerocal_ch1"));
    }

    // Only the ZQ58 has the CO2 background calibration switch.
    setting("ZQ58 CO2 ABC", radio("ZQ58", 36, "radioButton_co2abc_off", "ATCCO2ABC 0"), "ATCCO2ABC 1");
    // Only the MZR has the serial text and the offsets of temperature and humidity.
    Row serial{"MZR", 12, "line", "lineEdit_serial", "AB123456", "toolButton_serial", "ATCSMODELAB123456", "", false, "", {}, false};
    setting("MZR serial", serial, "ATCSMODEL AB123457", "ATCSMODEL ERROR");
    setting("MZR offset temperature",
            spin("MZR", 12, "doubleSpinBox_offset_temp", "1.5", "toolButton_offset_apply_temp", "ATCOFF5 1.50"),
            "ATCOFF5 -0.40");
    setting("MZR offset humidity",
            spin("MZR", 12, "doubleSpinBox_offset_humi", "-1.5", "toolButton_offset_apply_humi", "ATCOFF6 -1.50"),
            "ATCOFF6 -1.45");

    // Zero of all channels: a result. The ZQ58 tells the CO2 channel's, the
    // MZR answers "OK"; either is then read again. An answer without a
    // result is a failed write.
    addRow("ZQ58 zero all: results", Row{"ZQ58", 36, "click", "pushButton_zerocalall", "", "", "ATCCZRA", "", false,
                                         kReadEnd, {kZeroAllQuestion, "CO2 Zero Calibration|OK"}, true});
    addRow("ZQ58 zero all: too few results", Row{"ZQ58", 36, "click", "pushButton_zerocalall", "", "", "ATCCZRA",
                                                 "ATCCZRA 1,1", true, kApplyError, {kZeroAllQuestion, kErrorBox}, true});
    addRow("ZQ58 zero all: three results", Row{"ZQ58", 36, "click", "pushButton_zerocalall", "", "", "ATCCZRA",
                                               "ATCCZRA 1,1,1", true, kApplyError, {kZeroAllQuestion, kErrorBox}, true});
    addRow("ZQ58 zero all: ERROR", Row{"ZQ58", 36, "click", "pushButton_zerocalall", "", "", "ATCCZRA", "ATCCZRA ERROR",
                                       true, kApplyError, {kZeroAllQuestion, kErrorBox}, true});
    addRow("ZQ58 zero all: NOK", Row{"ZQ58", 36, "click", "pushButton_zerocalall", "", "", "ATCCZRA", "ATCCZRANOK",
                                     true, kApplyError, {kZeroAllQuestion, kErrorBox}, true});
    addRow("MZR zero all: OK", Row{"MZR", 12, "click", "pushButton_zerocalall", "", "", "ATCCZRA", "", false, kReadEnd,
                                   {kZeroAllQuestion}, true});
    addRow("MZR zero all: NOK", Row{"MZR", 12, "click", "pushButton_zerocalall", "", "", "ATCCZRA", "ATCCZRA NOK", true,
                                    kApplyError, {kZeroAllQuestion, kErrorBox}, true});
    addRow("MZR zero all: ERROR", Row{"MZR", 12, "click", "pushButton_zerocalall", "", "", "ATCCZRA", "ATCCZRA ERROR",
                                      true, kApplyError, {kZeroAllQuestion, kErrorBox}, true});

    // The CO2 zero ("OK" or not, in its own box) and, on the ZQ58 from
    // firmware 65, the CO2 calibration (the concentration taken).
    addRow("ZQ58 CO2 zero: OK", Row{"ZQ58", 36, "press", "toolButton_zerocal_apply_ch4", "", "", "ATCZCAL", "", false,
                                    kApplied, {"CO2 Zero Calibration|OK"}, false});
    addRow("ZQ58 CO2 zero: ERROR", Row{"ZQ58", 36, "press", "toolButton_zerocal_apply_ch4", "", "", "ATCZCAL",
                                       "ATCZCAL ERROR", true, kApplyError, {"CO2 Zero Calibration|FAIL"}, false});
    addRow("ZQ58 CO2 calibration: value", Row{"ZQ58", 65, "press", "toolButton_co2cal_apply", "", "", "ATCZCAL 400.00",
                                              "", false, kApplied, {}, false});
    addRow("ZQ58 CO2 calibration: ERROR", Row{"ZQ58", 65, "press", "toolButton_co2cal_apply", "", "", "ATCZCAL 400.00",
                                              "ATCZCAL ERROR", true, kApplyError, {"CO2 Calibration|FAIL"}, false});
    // The box shows the concentration the device took, without decimals;
    // the same Apply again calibrates at the device's own text.
    untouchedResult("ZQ58 CO2 calibration", Row{"ZQ58", 65, "again", "doubleSpinBox_co2cal", "", "toolButton_co2cal_apply",
                                                "", "", false, kApplied, {}, false},
                    {}, "ATCZCAL %1", {QStringLiteral("412.5"), QStringLiteral("500"), QString()});
    addRow("MZR CO2 zero: OK", Row{"MZR", 12, "press", "toolButton_zerocal_apply_ch4", "", "", "ATCZCAL", "", false,
                                   kApplied, {"CO2 Zero Calibration|OK"}, false});
    addRow("MZR CO2 zero: ERROR", Row{"MZR", 12, "press", "toolButton_zerocal_apply_ch4", "", "", "ATCZCAL",
                                      "ATCZCAL ERROR", true, kApplyError, {"CO2 Zero Calibration|FAIL"}, false});
}

// The device holds these texts ("KEY text", "KEY#field text").
void TestEchoEnv::hold(const QStringList& held)
{
    SimDevice& device = m_rig->device;
    for (const QString& h : held) {
        const QString key = h.section(QLatin1Char(' '), 0, 0);
        const QString text = h.section(QLatin1Char(' '), 1);
        if (!key.contains(QLatin1Char('#'))) {
            device.setSetting(key, text);
            continue;
        }
        const QString record = key.section(QLatin1Char('#'), 0, 0);
        QStringList fields = device.setting(record).split(QLatin1Char(','));
        fields[key.section(QLatin1Char('#'), 1).toInt()] = text;
        device.setSetting(record, fields.join(QLatin1Char(',')));
    }
}

bool TestEchoEnv::openRig(const QString& unit, int fw, const QStringList& held)
{
    if (m_rig && m_unit == unit && m_fw == fw) {
        // Each row starts from what the device holds.
        hold(held);
        m_rig->currentPage()->writeRefresh();
        return m_rig->waitSettled(8, 5, 10000, true);
    }
    m_rig.reset();
    m_unit = unit;
    m_fw = fw;
    if (unit == QLatin1String("ZQ58") || unit == QLatin1String("MZR")) {
        m_rig = std::make_unique<WindowRig>();
        m_rig->hideVersionRequest = true;
        if (unit == QLatin1String("ZQ58")) {
            new SimZq58(&m_rig->device, fw);
            m_rig->pollCommands = {QStringLiteral("ATCQ"), QStringLiteral("ATCUV")};
        } else {
            new SimMzr(&m_rig->device, fw);
            m_rig->pollCommands = {QStringLiteral("ATCH"), QStringLiteral("ATCUV")};
        }
        if (!m_rig->open())
            return false;
    } else {
        m_rig = std::make_unique<EnvRig>(envModel(unit), fw);
    }
    if (!m_rig->waitSettled(8, 5, 10000, true))
        return false;
    // The page's full read, as every re-read sends it again.
    m_read = m_rig->commandsSince(0);
    m_readEnd = m_rig->status();
    if (m_read.isEmpty())
        return false;
    if (held.isEmpty())
        return true;
    hold(held);
    m_rig->currentPage()->writeRefresh();
    return m_rig->waitSettled(8, 5, 10000, true);
}

// Starts the write as the technician does; returns what went wrong.
QString TestEchoEnv::drive(const QString& how, const QString& widget, const QString& value, const QString& apply)
{
    WindowRig& r = *m_rig;
    CalibratorPage* page = r.currentPage();
    if (how == QLatin1String("radio")) {
        r.w<QRadioButton>(widget)->click();
    } else if (how == QLatin1String("spin")) {
        if (auto* d = page->findChild<QDoubleSpinBox*>(widget))
            d->setValue(value.toDouble());
        else
            r.w<QSpinBox>(widget)->setValue(value.toInt());
        emit r.w<QToolButton>(apply)->pressed();
    } else if (how == QLatin1String("combo")) {
        auto* combo = r.w<QComboBox>(widget);
        combo->setCurrentIndex(combo->findData(value.toInt()));
        emit r.w<QToolButton>(apply)->pressed();
    } else if (how == QLatin1String("line")) {
        r.w<QLineEdit>(widget)->setText(value);
        emit r.w<QToolButton>(apply)->pressed();
    } else if (how == QLatin1String("click")) {
        r.w<QPushButton>(widget)->click();
    } else if (how == QLatin1String("press")) {
        emit r.w<QToolButton>(widget)->pressed();
    } else if (how == QLatin1String("date")) {
        emit r.w<QToolButton>(QStringLiteral("toolButton_exec_datetime"))->pressed();
        auto* dates = page->findChild<CalibrationDateBlock*>();
        if (!dates)
            return QStringLiteral("no date block");
        PasswordDlg* dlg = dates->passwordDialog();
        if (!waitFor([&] { return dlg->isVisible(); }, 3000))
            return QStringLiteral("no password dialog");
        auto* field = dlg->findChild<QLineEdit*>(QStringLiteral("lineEdit_password"));
        field->setText(kPassword);
        QTest::keyClick(field, Qt::Key_Return);
    } else if (how == QLatin1String("wizard")) {
        emit r.w<QPushButton>(QStringLiteral("pushButton_mannual_ch") + value)->pressed();
        QPointer<CalibWizard> wizard = page->wizard();
        if (!wizard)
            return QStringLiteral("no wizard");
        fillSpanParameters(wizard, 12.5, 1500, 50);
        wizard->accept();
        if (!waitFor([&] { return wizard.isNull(); }))
            return QStringLiteral("the wizard stayed open");
    } else if (how == QLatin1String("untouched") || how == QLatin1String("again")) {
        emit r.w<QToolButton>(apply)->pressed();
    } else if (how == QLatin1String("untouchedwizard")) {
        emit r.w<QPushButton>(apply)->pressed();
        QPointer<CalibWizard> wizard = page->wizard();
        if (!wizard)
            return QStringLiteral("no wizard");
        wizard->accept();
        if (!waitFor([&] { return wizard.isNull(); }))
            return QStringLiteral("the wizard stayed open");
    } else {
        return QStringLiteral("no way to drive ") + how;
    }
    return QString();
}

void TestEchoEnv::run()
{
    QFETCH(QString, unit);
    QFETCH(int, fw);
    QFETCH(QString, how);
    QFETCH(QString, widget);
    QFETCH(QString, value);
    QFETCH(QString, apply);
    QFETCH(QString, command);
    QFETCH(QString, answer);
    QFETCH(bool, failed);
    QFETCH(QString, status);
    QFETCH(QStringList, boxes);
    QFETCH(bool, reread);
    QFETCH(QStringList, held);

    QVERIFY(openRig(unit, fw, held));
    WindowRig& r = *m_rig;
    if (status == kReadEnd)
        status = m_readEnd;
    if (how == QLatin1String("again")) {
        // The first press: the device answers with the text the box then
        // shows.
        const QString name = command.section(QLatin1Char(' '), 0, 0);
        r.device.injectFault(name + QLatin1Char(' '), SimDevice::Fault::Replace, 0, line(name, value));
        r.statusHistory.clear();
        QVERIFY(drive(how, widget, value, apply).isEmpty());
        QVERIFY(waitFor([&] { return r.statusHistory.contains(kApplied); }));
        QVERIFY(r.waitSettled(8, 5, 10000, true));
    }
    r.clearBoxes();
    r.statusHistory.clear();
    const int from = r.mark();
    if (!answer.isEmpty()) {
        // Only the write gets the answer, not the read that may follow.
        const qsizetype blank = command.indexOf(QLatin1Char(' '));
        r.device.injectFault(blank < 0 ? command : command.left(blank + 1), SimDevice::Fault::Replace, 0, answer);
    }
    const QString problem = drive(how, widget, value, apply);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    const auto story = [&] {
        return QStringLiteral("status: ") + r.statusHistory.join(QLatin1String(" / ")) + QStringLiteral("; sent: ")
               + r.commandsSince(from).join(QLatin1String(" "));
    };
    if (failed && reread) {
        // A write taken for a success ends at once: it fails here, without
        // the wait for a read that will not come.
        QVERIFY2(waitFor([&] { return r.statusHistory.contains(status) || r.statusHistory.contains(kApplied); }),
                 qPrintable(story()));
        QVERIFY2(r.statusHistory.contains(status), qPrintable(story()));
        QVERIFY2(r.waitFailedWrite(status), qPrintable(story()));
    } else {
        const qsizetype expected = reread ? 1 + m_read.size() : 1;
        QVERIFY2(waitFor([&] { return r.commandsSince(from).size() >= expected && r.statusHistory.contains(status); }),
                 qPrintable(story()));
        QVERIFY2(r.waitSettled(8, 5, 10000, true), qPrintable(story()));
    }

    const QStringList sent = r.commandsSince(from);
    QVERIFY2(!sent.isEmpty(), "nothing was written");
    if (command.endsWith(QLatin1Char(' ')))
        QVERIFY2(sent.first().startsWith(command), qPrintable(sent.first()));
    else
        QCOMPARE(sent.first(), command);
    // The write alone, or the write and the device's full read.
    QCOMPARE(sent.mid(1), reread ? m_read : QStringList{});
    QVERIFY2(r.statusHistory.contains(status), qPrintable(r.statusHistory.join(" / ")));
    QVERIFY(!r.statusHistory.contains(failed ? kApplied : kApplyError));
    QCOMPARE(r.titledBoxes(), boxes);
    QVERIFY(r.idle());

    const bool untouched = how == QLatin1String("untouched") || how == QLatin1String("untouchedwizard")
                           || how == QLatin1String("again");
    if (failed && how == QLatin1String("untouched")) {
        // The device read again holds the text written: the same Apply sends
        // it once more, and its echo is a success.
        r.clearBoxes();
        r.statusHistory.clear();
        const int again = r.mark();
        QVERIFY(drive(how, widget, value, apply).isEmpty());
        QVERIFY2(waitFor([&] { return r.statusHistory.contains(kApplied); }), qPrintable(story()));
        QVERIFY(r.waitSettled(8, 5, 10000, true));
        QCOMPARE(r.commandsSince(again), QStringList{command});
        QVERIFY(!r.statusHistory.contains(kApplyError));
        QCOMPARE(r.titledBoxes(), QStringList());
        QCOMPARE(ValueStyle::sentText(r.w<QDoubleSpinBox>(widget)), value);
        return;
    }
    if (failed)
        return;
    // The page shows what the device took.
    if (untouched) {
        // The box still holds the device's text (one finer than it shows
        // keeps the plain style), and so does the device.
        QCOMPARE(ValueStyle::sentText(r.w<QDoubleSpinBox>(widget)), value);
        for (const QString& h : held) {
            const QString key = h.section(QLatin1Char(' '), 0, 0);
            if (!key.contains(QLatin1Char('#')))
                QCOMPARE(r.device.setting(key), h.section(QLatin1Char(' '), 1));
        }
    } else if (how == QLatin1String("radio")) {
        QVERIFY(r.w<QRadioButton>(widget)->isChecked());
    } else if (how == QLatin1String("spin") || how == QLatin1String("combo") || how == QLatin1String("line")) {
        QWidget* shown = r.w<QWidget>(widget);
        QCOMPARE(shown->styleSheet(), ValueStyle::deviceStyle());
        if (auto* d = qobject_cast<QDoubleSpinBox*>(shown))
            QCOMPARE(d->value(), value.toDouble());
        else if (auto* s = qobject_cast<QSpinBox*>(shown))
            QCOMPARE(s->value(), value.toInt());
        else if (auto* l = qobject_cast<QLineEdit*>(shown))
            QCOMPARE(l->text(), value);
    } else if (how == QLatin1String("wizard")) {
        for (const auto& [box, v] : {std::pair<const char*, double>{"doubleSpinBox_zerocal_ch", 12.5},
                                     {"doubleSpinBox_spancal_ch", 1500}, {"doubleSpinBox_spancal_ppm_ch", 50}}) {
            auto* d = r.w<QDoubleSpinBox>(QLatin1String(box) + value);
            QCOMPARE(d->value(), v);
            QCOMPARE(d->styleSheet(), ValueStyle::deviceStyle());
        }
    }
}

QTEST_MAIN(TestEchoEnv)
#include "tst_echoenv.moc"
