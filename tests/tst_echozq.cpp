// Every write of the ZQ pages (thermocouple pages ZQ11/ZQ12/ZQ13/ZQ40, ZQ10,
// ZO320-WVE, ZQ20A/RI20Z) against its simulated unit, with the three answers a
// write can get: the echo of the value written (success, the value shown in
// the device's look), an echo of another value and "ERROR" (the error text,
// the error box and the device read again). In a chain the wrong answer lands
// on one command: nothing after it is sent. A write beside a number box, or a
// wizard's, also runs with the fields left as the device sent them.
#include "core/accesspassword.h"
#include "calib/calibrateapply.h"
#include "calib/calibratescaler.h"
#include "calib/calibratetemprange.h"
#include "calib/calibwizard.h"
#include "calib/passworddlg.h"
#include "calib/valuestyle.h"
#include "calibrators/common/calibrationdateblock.h"
#include "calibrators/common/calibratorpage.h"
#include "calibrators/common/commandengine.h"
#include "calibrators/zq/zq11calibrator.h"
#include "failedrows.h"
#include "quickpassword.h"
#include "sim_zq10.h"
#include "sim_zq20.h"
#include "sim_zqtc.h"
#include "titlebar.h"
#include "waitfor.h"
#include "windowrig.h"
#include "checked.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

const QString kApplyBox = QStringLiteral("error! apply calibration settings...");
const QString kCelsiusErrorText = QStringLiteral("error! apply the device's temperature mode to the celsius mode.");
const QString kCelsiusErrorBox = QStringLiteral("error! apply the device's temperature mode to the celsius mode...");
const QString kFahrenheitSuccess =
    QStringLiteral("success! apply the device's temperature mode to the fahrenheit mode.");

// A unit by name and firmware ("ZQ11/30", "ZQ20A/16"), opened by the window;
// readCommands: the full read it answered on opening.
struct EchoRig : WindowRig {
    explicit EchoRig(const QString& unit)
    {
        hideVersionRequest = true;
        pollCommands = {QStringLiteral("ATCD")};
        const QString name = unit.section(QLatin1Char('/'), 0, 0);
        const int firmware = unit.section(QLatin1Char('/'), 1).toInt();
        if (name == QLatin1String("ZQ10"))
            SimZq10::load(device, firmware);
        else if (name == QLatin1String("WVE"))
            SimWve::load(device, firmware);
        else if (name == QLatin1String("ZQ20A"))
            sim20 = new SimZq20Unit(&device, 21, firmware);
        else if (name == QLatin1String("RI20Z"))
            sim20 = new SimZq20Unit(&device, 23, firmware);
        else
            SimZqTc::load(device, name.mid(2).toInt(), firmware);
    }
    bool start()
    {
        if (!open() || !waitSettled(8, 5, 10000, true))
            return false;
        readCommands = commandsSince(0);
        return !readCommands.isEmpty();
    }
    CalibWizard* openWizard(const QString& button, int channel)
    {
        w<QPushButton>(QStringLiteral("%1_ch%2").arg(button).arg(channel))->click();
        return currentPage()->wizard();
    }

    SimZq20Unit* sim20 = nullptr;
    QStringList readCommands;
};

// Runs a write on the rig: whatever must happen before it, then arm() (the
// fault and the mark), then the click that writes.
using Action = std::function<bool(EchoRig&, const std::function<void()>& arm)>;

// "edit:<box>=<value>:<button>", "combo:<list>=<code>:<button>",
// "radio:<radio>", "date", "range:<ch>", "twopoint:<ch>", "zerospan:<ch>",
// "readings:<ch>", "writeback:<ch>", "rangeback:<ch>", "scale:<ch>"; with
// every field left as the device sent it: "press:<button>" (the Apply beside
// a box), "keeprange:<ch>" and "keepscale:<ch>" (the wizard finished as it
// opened).
Action actionOf(const QString& text)
{
    const QString kind = text.section(QLatin1Char(':'), 0, 0);
    const QString what = text.section(QLatin1Char(':'), 1, 1);
    const QString button = text.section(QLatin1Char(':'), 2, 2);
    const int channel = what.toInt();
    if (kind == QLatin1String("press")) {
        return [what](EchoRig& r, const std::function<void()>& arm) {
            arm();
            emit r.w<QToolButton>(what)->pressed();
            return true;
        };
    }
    if (kind == QLatin1String("keeprange")) {
        return [channel](EchoRig& r, const std::function<void()>& arm) {
            CalibWizard* wizard = r.openWizard(QStringLiteral("pushButton_wizard"), channel);
            if (!wizard || !waitFor([&] { return wizard->currentId() == 1; }))
                return false;
            arm();
            wizard->next();
            return true;
        };
    }
    if (kind == QLatin1String("keepscale")) {
        return [channel](EchoRig& r, const std::function<void()>& arm) {
            CalibWizard* wizard = r.openWizard(QStringLiteral("pushButton_scale"), channel);
            if (!wizard)
                return false;
            arm();
            wizard->button(QWizard::FinishButton)->click();
            return true;
        };
    }
    if (kind == QLatin1String("edit") || kind == QLatin1String("combo")) {
        return [kind, what, button](EchoRig& r, const std::function<void()>& arm) {
            const QString widget = what.section(QLatin1Char('='), 0, 0);
            const double value = what.section(QLatin1Char('='), 1).toDouble();
            QWidget* box = r.w<QWidget>(widget);
            if (auto* d = qobject_cast<QDoubleSpinBox*>(box))
                d->setValue(value);
            else if (auto* s = qobject_cast<QSpinBox*>(box))
                s->setValue(int(value));
            else if (auto* c = qobject_cast<QComboBox*>(box))
                c->setCurrentIndex(c->findData(int(value)));
            if (box->styleSheet() != ValueStyle::editedStyle())
                return false;
            arm();
            emit r.w<QToolButton>(button)->pressed();
            return true;
        };
    }
    if (kind == QLatin1String("radio")) {
        return [what](EchoRig& r, const std::function<void()>& arm) {
            arm();
            r.w<QAbstractButton>(what)->click();
            return true;
        };
    }
    if (kind == QLatin1String("date")) {
        return [](EchoRig& r, const std::function<void()>& arm) {
            auto* page = qobject_cast<Zq11Calibrator*>(r.currentPage());
            if (!page)
                return false;
            emit r.w<QToolButton>("toolButton_exec_datetime")->pressed();
            PasswordDlg* dlg = page->dates()->passwordDialog();
            if (!dlg->isVisible())
                return false;
            dlg->findChild<QLineEdit*>("lineEdit_password")->setText(QStringLiteral("Lab-2024!"));
            arm();
            dlg->findChild<QPushButton*>("pushButton_ok")->click();
            return true;
        };
    }
    if (kind == QLatin1String("range") || kind == QLatin1String("twopoint")) {
        const bool readings = kind == QLatin1String("twopoint");
        return [channel, readings](EchoRig& r, const std::function<void()>& arm) {
            CalibWizard* wizard = r.openWizard(QStringLiteral("pushButton_wizard"), channel);
            if (!wizard || !waitFor([&] { return wizard->currentId() == 1; }))
                return false;
            auto* range = qobject_cast<CalibrateTempRange*>(wizard->page(1));
            range->findChild<QDoubleSpinBox*>("doubleSpinBox_min")->setValue(-50);
            range->findChild<QDoubleSpinBox*>("doubleSpinBox_max")->setValue(400);
            if (!readings) {
                arm();
                wizard->next();
                return true;
            }
            wizard->next();
            if (!waitFor([&] { return !r.currentPage()->engine()->isIdle(); }) || !r.waitSettled(8, 5, 10000, true))
                return false;
            qobject_cast<CalibrateApply*>(wizard->page(2))->setCurrentValue(0.40);
            wizard->next();
            auto* high = qobject_cast<CalibrateApply*>(wizard->page(3));
            high->setCurrentValue(401.20);
            arm();
            high->findChild<QPushButton*>("pushButton_apply")->click();
            return true;
        };
    }
    if (kind == QLatin1String("rangeback")) {
        // The range chain with page 1 as it opened, then the title bar.
        return [channel](EchoRig& r, const std::function<void()>& arm) {
            CalibWizard* wizard = r.openWizard(QStringLiteral("pushButton_wizard"), channel);
            if (!wizard || !waitFor([&] { return wizard->currentId() == 1; }))
                return false;
            wizard->next();
            if (!waitFor([&] { return !r.currentPage()->engine()->isIdle(); }) || !r.waitSettled(8, 5, 10000, true))
                return false;
            arm();
            return closeByTitleBar(wizard);
        };
    }
    if (kind == QLatin1String("zerospan")) {
        // Opening the wizard starts the preparation.
        return [channel](EchoRig& r, const std::function<void()>& arm) {
            arm();
            return r.openWizard(QStringLiteral("pushButton_wizard"), channel) != nullptr;
        };
    }
    if (kind == QLatin1String("readings") || kind == QLatin1String("writeback")) {
        const bool back = kind == QLatin1String("writeback");
        return [channel, back](EchoRig& r, const std::function<void()>& arm) {
            CalibWizard* wizard = r.openWizard(QStringLiteral("pushButton_wizard"), channel);
            if (!wizard || !waitFor([&] { return !r.currentPage()->engine()->isIdle(); })
                || !r.waitSettled(8, 5, 10000, true))
                return false;
            if (back) {
                arm();
                return closeByTitleBar(wizard);
            }
            qobject_cast<CalibrateApply*>(wizard->page(1))->setCurrentValue(4.05);
            wizard->next();
            auto* span = qobject_cast<CalibrateApply*>(wizard->page(2));
            span->setCurrentValue(19.90);
            arm();
            span->findChild<QPushButton*>("pushButton_apply")->click();
            return true;
        };
    }
    if (kind == QLatin1String("scale")) {
        return [channel](EchoRig& r, const std::function<void()>& arm) {
            CalibWizard* wizard = r.openWizard(QStringLiteral("pushButton_scale"), channel);
            if (!wizard)
                return false;
            auto* scaler = qobject_cast<CalibrateScaler*>(wizard->page(1));
            scaler->findChild<QDoubleSpinBox*>("doubleSpinBox_4ma")->setValue(0);
            scaler->findChild<QDoubleSpinBox*>("doubleSpinBox_20ma")->setValue(250);
            scaler->findChild<QDoubleSpinBox*>("doubleSpinBox_multiply")->setValue(1);
            arm();
            wizard->button(QWizard::FinishButton)->click();
            return true;
        };
    }
    return {};
}

// One write path: its unit, how it is written, the commands it sends when
// every answer is its echo, the command of the chain that gets the wrong
// answers, and what shows success.
struct Path {
    QString name;
    QString unit;
    QString action;
    QStringList commands;
    int wrongAt = 0;
    QString otherEcho;      // an echo of another value to commands[wrongAt]
    QString shown;          // the widget that shows the value written (may be empty)
    double shownValue = 0;  // its value (a radio: checked)
    bool rereadOnSuccess = false;
    QString successText = QStringLiteral("success! apply calibration settings.");
    QString errorText = QStringLiteral("error! apply calibration settings.");
    QString errorBox = kApplyBox;
    bool rereadOnFailure = true;
    // The same write with every field left as the device sent it (none while
    // heldKey is empty): the device holds heldKey, heldBox shows it, and the
    // write sends heldCommands, "%1" standing for the text held (empty: the
    // key and the text alone). finer: a text with more decimals than the box
    // shows.
    QString heldKey;
    QString heldBox;
    QStringList heldCommands;
    QString finer;
    // A wizard that set the channel to neutral values: the settings it
    // gives back, in order, when a step is refused (the texts the device
    // held as the write began), between the refused command and the read.
    QStringList givesBack;
    // The line a refused step adds to the error box (empty: none).
    QString boxLine;
};

// The settings the range wizard gives back to a channel, and the line of
// its box.
QStringList rangeGivesBack(int channel)
{
    const QString n = QString::number(channel);
    return {"ATCCH" + n + "CLO", "ATCCH" + n + "CHI", "ATCOFF" + n};
}
QString rangeGivenBackLine(int channel)
{
    return QStringLiteral("Channel %1 is given back the correction points and the offset it had before the wizard.")
        .arg(channel);
}

// The settings the zero/span wizard gives back to a channel, and the line of
// its box.
QStringList zeroSpanGivesBack(int channel)
{
    const QString n = QString::number(channel);
    return {"ATCCH" + n + "LO", "ATCCH" + n + "HI", "ATCCH" + n + "M", "ATCCH" + n + "CLO", "ATCCH" + n + "CHI",
            "ATCOFF" + n};
}
QString zeroSpanGivenBackLine(int channel)
{
    return QStringLiteral("Channel %1 is given back the scaling, correction points and offset it had before the "
                          "wizard.")
        .arg(channel);
}

// Set to give back what a channel held, p's refused step ends its wizard.
Path givingBack(Path p, const QStringList& keys, const QString& line)
{
    p.givesBack = keys;
    p.boxLine = line;
    return p;
}

// p's give-back is refused: its box says what the device may still hold.
Path refusedGiveBack(Path p, const QString& line)
{
    p.boxLine = line;
    return p;
}

// An untouched setting that is a whole number, and the echo of another value
// that the box's two decimals tell apart from it (at no decimals it would be
// the same number).
const QString kHeldWhole = QStringLiteral("2");
const QString kOtherThanWhole = QStringLiteral("2.4");

// The action that makes a write with every field as it opened.
QString untouchedAction(const QString& action)
{
    const QString kind = action.section(QLatin1Char(':'), 0, 0);
    const QString what = action.section(QLatin1Char(':'), 1, 1);
    if (kind == QLatin1String("edit"))
        return QStringLiteral("press:") + action.section(QLatin1Char(':'), 2, 2);
    if (kind == QLatin1String("range") || kind == QLatin1String("scale"))
        return QStringLiteral("keep") + kind + QLatin1Char(':') + what;
    return action;
}

// A path's untouched variant with the device holding text.
Path untouchedOf(const Path& p, const QString& text)
{
    Path u = p;
    u.action = untouchedAction(p.action);
    const QStringList pattern = p.heldCommands.isEmpty() ? QStringList{p.heldKey + QStringLiteral(" %1")} : p.heldCommands;
    u.commands.clear();
    for (const QString& c : pattern)
        u.commands << c.arg(text);
    u.wrongAt = -1;
    for (int i = 0; i < u.commands.size() && u.wrongAt < 0; ++i) {
        if (u.commands.at(i).startsWith(p.heldKey + QLatin1Char(' ')))
            u.wrongAt = i;
    }
    u.otherEcho = p.heldKey + QLatin1Char(' ') + kOtherThanWhole;
    u.shown = p.heldBox;
    return u;
}

// Expected commands: an entry ending in "*" stands for any command it begins.
bool sameCommands(const QStringList& sent, const QStringList& expected)
{
    if (sent.size() != expected.size())
        return false;
    for (int i = 0; i < sent.size(); ++i) {
        const QString& e = expected.at(i);
        if (e.endsWith(QLatin1Char('*')) ? !sent.at(i).startsWith(e.chopped(1)) : sent.at(i) != e)
            return false;
    }
    return true;
}

// The boxes of a write, without the questions that open a wizard or the date.
QStringList errorBoxes(const QStringList& boxes)
{
    QStringList out;
    for (const QString& b : boxes) {
        if (!b.startsWith(QLatin1String("Do you want")))
            out << b;
    }
    return out;
}

QList<Path> paths()
{
    QList<Path> out;
    auto add = [&out](Path p) { out << p; };
    const QString refreshed = CommandEngine::refreshSuccessText();
    // The untouched variant of an edit of a number box: the device holds the
    // setting the command writes, and the box shows it.
    auto keepEdit = [](Path p, const QString& finer = QStringLiteral("0.125")) {
        p.heldKey = p.commands.first().section(QLatin1Char(' '), 0, 0);
        p.heldBox = p.action.section(QLatin1Char(':'), 1, 1).section(QLatin1Char('='), 0, 0);
        p.finer = finer;
        return p;
    };
    // The untouched variant of a wizard's chain.
    auto keepChain = [](Path p, const QString& key, const QString& box, const QStringList& commands,
                        const QString& finer) {
        p.heldKey = key;
        p.heldBox = box;
        p.heldCommands = commands;
        p.finer = finer;
        return p;
    };

    // ---- thermocouple pages ----
    add(keepEdit({"ZQ11 offset", "ZQ11/30", "edit:doubleSpinBox_offset_ch2=-1.5:toolButton_offset_apply_ch2",
                  {"ATCOFF2 -1.50"}, 0, "ATCOFF2 -1.25", "doubleSpinBox_offset_ch2", -1.5}));
    add(keepEdit({"ZQ12 offset", "ZQ12/25", "edit:doubleSpinBox_offset_ch1=2.75:toolButton_offset_apply_ch1",
                  {"ATCOFF1 2.75"}, 0, "ATCOFF1 2.70", "doubleSpinBox_offset_ch1", 2.75},
                 "-1.375"));
    add(keepEdit({"ZQ13 offset", "ZQ13/20", "edit:doubleSpinBox_offset_ch1=-0.25:toolButton_offset_apply_ch1",
                  {"ATCOFF1 -0.25"}, 0, "ATCOFF1 0.25", "doubleSpinBox_offset_ch1", -0.25}));
    add(keepEdit({"ZQ40 offset", "ZQ40/20", "edit:doubleSpinBox_offset_ch1=5:toolButton_offset_apply_ch1",
                  {"ATCOFF1 5.00"}, 0, "ATCOFF1 5.01", "doubleSpinBox_offset_ch1", 5}));
    add({"ZQ11 sensitivity", "ZQ11/30", "edit:spinBox_sensitivity_ch1=7:toolButton_sensitivity_apply_ch1",
         {"ATCCH1WIN 7"}, 0, "ATCCH1WIN 8", "spinBox_sensitivity_ch1", 7});
    add({"ZQ12 filter", "ZQ12/25", "edit:spinBox_filter_ch2=6:toolButton_filter_apply_ch2", {"ATCCH2WIN 6"}, 0,
         "ATCCH2WIN 5", "spinBox_filter_ch2", 6});
    Path type{"ZQ12 thermocouple type", "ZQ12/25", "combo:comboBox_sensortype_ch1=3:toolButton_sensortype_apply_ch1",
              {"ATCCTS1 3"}, 0, "ATCCTS1 4"};
    type.rereadOnSuccess = true;
    type.successText = refreshed;
    add(type);
    Path date{"ZQ13 last calibration time", "ZQ13/20", "date", {"ATCEXTM *"}, 0, "ATCEXTM 1600000000"};
    date.rereadOnSuccess = true;
    date.successText = refreshed;
    add(date);
    add({"ZQ40 sensitivity", "ZQ40/20", "edit:spinBox_sensitivity_ch2=4:toolButton_sensitivity_apply_ch2",
         {"ATCCH2WIN 4"}, 0, "ATCCH2WIN 3", "spinBox_sensitivity_ch2", 4});
    Path sensor{"ZQ40 sensor type", "ZQ40/20", "radio:radioButton_pt100", {"ATCTS 1"}, 0, "ATCTS 2",
                "radioButton_pt100"};
    sensor.rereadOnSuccess = true;
    sensor.successText = refreshed;
    add(sensor);
    // The range wizard opens only on limits its boxes show as they are: the
    // finer text of a limit has a third decimal of 0.
    // A refused step of the range chain ends the wizard: the channel is
    // given back its points and offset.
    add(givingBack(keepChain({"ZQ11 range chain", "ZQ11/30", "range:1",
                              {"ATCCH1LO -50.00", "ATCCH1HI 400.00", "ATCCH1CLO -50.00", "ATCCH1CHI 400.00",
                               "ATCOFF1 0"},
                              2, "ATCCH1CLO -49.00", "doubleSpinBox_range_max_ch1", 400},
                             "ATCCH1HI", "doubleSpinBox_range_max_ch1",
                             {"ATCCH1LO 0.00", "ATCCH1HI %1", "ATCCH1CLO 0.00", "ATCCH1CHI %1", "ATCOFF1 0"},
                             "400.250"),
                   rangeGivesBack(1), rangeGivenBackLine(1)));
    add(givingBack(keepChain({"ZQ40 range chain", "ZQ40/20", "range:2",
                              {"ATCCH2LO -50.00", "ATCCH2HI 400.00", "ATCCH2CLO -50.00", "ATCCH2CHI 400.00",
                               "ATCOFF2 0"},
                              3, "ATCCH2CHI 399.00", "doubleSpinBox_offset_ch2", 0},
                             "ATCCH2LO", "doubleSpinBox_range_min_ch2",
                             {"ATCCH2LO %1", "ATCCH2HI 400.00", "ATCCH2CLO %1", "ATCCH2CHI 400.00", "ATCOFF2 0"},
                             "-50.250"),
                   rangeGivesBack(2), rangeGivenBackLine(2)));
    // A number written without decimals is still judged at the box's two.
    add(givingBack({"ZQ40 range chain, offset off by a fraction", "ZQ40/20", "range:2",
                    {"ATCCH2LO -50.00", "ATCCH2HI 400.00", "ATCCH2CLO -50.00", "ATCCH2CHI 400.00", "ATCOFF2 0"}, 4,
                    "ATCOFF2 0.40", "doubleSpinBox_offset_ch2", 0},
                   rangeGivesBack(2), rangeGivenBackLine(2)));
    // Closed after its range chain, the wizard gives the channel back the
    // texts the device sent for its points and offset; a refused step of
    // that leaves the range chain's neutral points in the device, as the
    // box says (page 1's range as it opened).
    add(refusedGiveBack(keepChain({"ZQ11 range write-back", "ZQ11/30", "rangeback:1",
                                   {"ATCCH1CLO -0.50", "ATCCH1CHI 1198.00", "ATCOFF1 0.50"}, 1, "ATCCH1CHI 1197.00",
                                   "doubleSpinBox_offset_ch1", 0.5},
                                  "ATCOFF1", "doubleSpinBox_offset_ch1",
                                  {"ATCCH1CLO -0.50", "ATCCH1CHI 1198.00", "ATCOFF1 %1"}, "0.500"),
                        "ZQ11 (serial A1B2C3), channel 1: the correction points and the offset were not given back. "
                        "The device may still hold the wizard's neutral values (correction points 0.00 / 1200.00, "
                        "offset 0)."));
    // A refused Apply ends the wizard: the range chain before it is undone.
    add(givingBack({"ZQ13 two-point chain", "ZQ13/20", "twopoint:1", {"ATCCH1CLO 0.40", "ATCCH1CHI 401.20"}, 0,
                    "ATCCH1CLO 0.45", "doubleSpinBox_correction_max_ch1", -1.2},
                   rangeGivesBack(1), rangeGivenBackLine(1)));
    Path unit{"ZQ11 temperature unit", "ZQ11/30", "radio:radioButton_fahrenheit", {"ATCF"}, 0, "ATCC OK",
              "radioButton_fahrenheit"};
    unit.successText = kFahrenheitSuccess;
    unit.errorText = kCelsiusErrorText;
    unit.errorBox = kCelsiusErrorBox;
    unit.rereadOnFailure = false;
    add(unit);

    // ---- temperature and humidity pages ----
    add(keepEdit({"ZQ10 offset", "ZQ10/15", "edit:doubleSpinBox_offset_ch2=3:toolButton_offset_apply_ch2",
                  {"ATCOFF2 3.00"}, 0, "ATCOFF2 2.50", "doubleSpinBox_offset_ch2", 3}));
    add(keepEdit({"ZQ10 offset 1", "ZQ10/15", "edit:doubleSpinBox_offset_ch1=-2:toolButton_offset_apply_ch1",
                  {"ATCOFF1 -2.00"}, 0, "ATCOFF1 -2.10", "doubleSpinBox_offset_ch1", -2}));
    add(keepEdit({"ZO320-WVE offset", "WVE/21", "edit:doubleSpinBox_offset_ch1=-0.5:toolButton_offset_apply_ch1",
                  {"ATCOFF1 -0.50"}, 0, "ATCOFF1 -0.40", "doubleSpinBox_offset_ch1", -0.5}));
    Path wveUnit = unit;
    wveUnit.name = "ZO320-WVE temperature unit";
    wveUnit.unit = "WVE/21";
    add(wveUnit);

    // ---- analogue-input pages ----
    Path input{"ZQ20A input type", "ZQ20A/16", "radio:radioButton_020ma", {"ATSINM 1"}, 0, "ATSINM 0",
               "radioButton_020ma"};
    input.rereadOnSuccess = true;
    input.successText = refreshed;
    add(input);
    Path voltage{"RI20Z input type", "RI20Z/16", "radio:radioButton_1000mv", {"ATSINM 2"}, 0, "ATSINM 1",
                 "radioButton_1000mv"};
    voltage.rereadOnSuccess = true;
    voltage.successText = refreshed;
    add(voltage);
    add(keepEdit({"ZQ20A offset", "ZQ20A/16", "edit:doubleSpinBox_offset_ch2=1.25:toolButton_offset_apply_ch2",
                  {"ATCOFF2 1.25"}, 0, "ATCOFF2 1.20", "doubleSpinBox_offset_ch2", 1.25},
                 "1.255"));
    add(keepEdit({"RI20Z offset", "RI20Z/16", "edit:doubleSpinBox_offset_ch1=-2.5:toolButton_offset_apply_ch1",
                  {"ATCOFF1 -2.50"}, 0, "ATCOFF1 -2.40", "doubleSpinBox_offset_ch1", -2.5}));
    add({"ZQ20A event mode", "ZQ20A/16", "radio:radioButton_event_diff_ch2", {"ATC2EMO 3"}, 0, "ATC2EMO 2",
         "radioButton_event_diff_ch2"});
    add(keepEdit({"ZQ20A event LO", "ZQ20A/16", "edit:doubleSpinBox_event_min_ch1=12.5:toolButton_event_lo_apply_ch1",
                  {"ATC1ELO 12.5"}, 0, "ATC1ELO 12.4", "doubleSpinBox_event_min_ch1", 12.5}));
    add(keepEdit({"ZQ20A event HI", "ZQ20A/16", "edit:doubleSpinBox_event_max_ch2=80:toolButton_event_hi_apply_ch2",
                  {"ATC2EHI 80"}, 0, "ATC2EHI 81", "doubleSpinBox_event_max_ch2", 80},
                 "80.125"));
    add({"ZQ20A event HI, off by a fraction", "ZQ20A/16",
         "edit:doubleSpinBox_event_max_ch2=80:toolButton_event_hi_apply_ch2", {"ATC2EHI 80"}, 0, "ATC2EHI 80.4",
         "doubleSpinBox_event_max_ch2", 80});
    add(keepEdit({"ZQ20A event difference", "ZQ20A/16",
                  "edit:doubleSpinBox_event_diff_ch1=3:toolButton_event_diff_apply_ch1", {"ATC1EDI 3"}, 0, "ATC1EDI 4",
                  "doubleSpinBox_event_diff_ch1", 3}));
    add({"ZQ20A trigger", "ZQ20A/16", "radio:radioButton_trigg_and", {"ATETGMO 1"}, 0, "ATETGMO 0",
         "radioButton_trigg_and"});
    // A refused step of the preparation, or a refused Apply, ends the
    // wizard: the channel is given back its own settings.
    add(givingBack({"ZQ20A zero/span preparation", "ZQ20A/16", "zerospan:1",
                    {"ATCCH1LO 4.00", "ATCCH1HI 20.00", "ATCCH1M 1.00", "ATCCH1CLO 4.00", "ATCCH1CHI 20.00",
                     "ATCOFF1 0.00"},
                    2, "ATCCH1M 2.00", "doubleSpinBox_offset_ch1", 0},
                   zeroSpanGivesBack(1), zeroSpanGivenBackLine(1)));
    add(givingBack({"ZQ20A zero/span readings", "ZQ20A/16", "readings:2", {"ATCCH2CLO 4.05", "ATCCH2CHI 19.90"}, 0,
                    "ATCCH2CLO 4.00", "doubleSpinBox_correction_max_ch2", 0.1},
                   zeroSpanGivesBack(2), zeroSpanGivenBackLine(2)));
    // The write-back gives the channel the texts the device sent; a refused
    // step of it leaves the preparation's neutral values, as the box says.
    add(refusedGiveBack(keepChain({"ZQ20A zero/span write-back", "ZQ20A/16", "writeback:1",
                                   {"ATCCH1LO 0.00", "ATCCH1HI 100.00", "ATCCH1M 1.00", "ATCCH1CLO 4.00",
                                    "ATCCH1CHI 20.00", "ATCOFF1 0.00"},
                                   1, "ATCCH1HI 90.00"},
                                  "ATCCH1HI", "doubleSpinBox_scaled_max_ch1",
                                  {"ATCCH1LO 0.00", "ATCCH1HI %1", "ATCCH1M 1.00", "ATCCH1CLO 4.00",
                                   "ATCCH1CHI 20.00", "ATCOFF1 0.00"},
                                  "100.125"),
                        "ZQ20A (serial A1B2C3), channel 1: the scaling, correction points and offset were not "
                        "given back. The device may still hold the wizard's neutral values (scaled range 4.00 to "
                        "20.00, factor 1.00, correction points 4.00 / 20.00, offset 0.00)."));
    add(keepChain({"RI20Z scale", "RI20Z/16", "scale:2", {"ATCCH2LO 0.00", "ATCCH2HI 250.00", "ATCCH2M 1.00"}, 1,
                   "ATCCH2HI 200.00", "doubleSpinBox_scaled_max_ch2", 250},
                  "ATCCH2HI", "doubleSpinBox_scaled_max_ch2", {"ATCCH2LO 0.00", "ATCCH2HI %1", "ATCCH2M 1.00"},
                  "250.125"));
    return out;
}

} // namespace

class tst_EchoZq : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        AccessPassword::setStorePath(m_dir.filePath(QStringLiteral("settings.ini")));
        QVERIFY(storeQuickPassword(QStringLiteral("Lab-2024!")));
    }

    void init() { SKIP_AFTER_FAILED_ROW(m_failedRows); }
    void cleanup() { m_failedRows.note(); }

    // An Apply beside a box that still shows what the device sent, and a
    // wizard finished with the fields it opened with, send the device's own
    // text: a value finer than the box shows is never rounded into the
    // device, and its echo is a success. A whole number goes out as it is and
    // is still judged at the box's decimals: an echo of "2.4" to "2" is a
    // failed write. The device read again holds "2", and the same write of it
    // then succeeds.
    void applyUntouched_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<QString>("held");    // the text the device holds
        QTest::addColumn<QString>("answer");  // empty: the unit's own echo
        const QList<Path> all = paths();
        for (int i = 0; i < all.size(); ++i) {
            const Path& p = all.at(i);
            if (p.heldKey.isEmpty())
                continue;
            QTest::newRow(qPrintable(p.name + " untouched, finer")) << i << p.finer << QString();
            QTest::newRow(qPrintable(p.name + " untouched, whole, other value"))
                << i << kHeldWhole << untouchedOf(p, kHeldWhole).otherEcho;
        }
    }

    void applyUntouched()
    {
        QFETCH(int, path);
        QFETCH(QString, held);
        QFETCH(QString, answer);
        const Path p = untouchedOf(paths().at(path), held);
        EchoRig r(p.unit);
        r.device.setSetting(p.heldKey, held);
        QVERIFY(r.start());
        QVERIFY2(p.wrongAt >= 0, "no command writes the setting held");
        CHECKED(write(r, p, answer, held));
        if (answer.isEmpty())
            return;
        CHECKED(write(r, p, QString(), held));
    }

    void writes_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<QString>("answer");  // empty: the unit's own echo
        const QList<Path> all = paths();
        for (int i = 0; i < all.size(); ++i) {
            const Path& p = all.at(i);
            const QString key = p.commands.at(p.wrongAt).section(QLatin1Char(' '), 0, 0);
            QTest::newRow(qPrintable(p.name + " echo")) << i << QString();
            QTest::newRow(qPrintable(p.name + " other value")) << i << p.otherEcho;
            QTest::newRow(qPrintable(p.name + " ERROR")) << i << key + QStringLiteral(" ERROR");
        }
    }

    void writes()
    {
        QFETCH(int, path);
        QFETCH(QString, answer);
        const Path p = paths().at(path);
        EchoRig r(p.unit);
        QVERIFY(r.start());
        CHECKED(write(r, p, answer));
    }

    // The radio settings of the ZO320-WVE are on its form only: their apply
    // buttons write nothing.
    void loraSettingsWriteNothing()
    {
        EchoRig r(QStringLiteral("WVE/21"));
        QVERIFY(r.start());
        const int before = r.mark();
        const QList<QToolButton*> buttons = r.currentPage()->findChildren<QToolButton*>(
            QRegularExpression(QStringLiteral("^toolButton_lora_.*_apply$")));
        QCOMPARE(buttons.size(), 14);
        for (QToolButton* b : buttons) {
            emit b->pressed();
            b->click();
        }
        QVERIFY(r.waitSettled(8, 5, 10000, true));
        QCOMPARE(r.commandsSince(before), QStringList());
        QCOMPARE(errorBoxes(r.boxes), QStringList());
    }

private:
    // Runs the write of p on r with answer in place of the echo of
    // p.commands[wrongAt] (empty: the unit's own). held: the text the device
    // holds for p.heldKey, written back untouched.
    void write(EchoRig& r, const Path& p, const QString& answer, const QString& held = QString())
    {
        const Action act = actionOf(p.action);
        QVERIFY(act);
        // What a refused step gives back: the texts the device holds now.
        QStringList givenBack;
        for (const QString& k : p.givesBack)
            givenBack << k + QLatin1Char(' ') + r.device.setting(k);
        // The answer is replaced for the write itself only (the blank after
        // its name), not for the read that follows.
        const QString wrong = p.commands.at(p.wrongAt);
        const QString prefix = wrong.contains(QLatin1Char(' ')) ? wrong.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ')
                                                                : wrong;
        int before = -1;
        QVERIFY(act(r, [&] {
            if (!answer.isEmpty())
                r.device.injectFault(prefix, SimDevice::Fault::Replace, 0, answer);
            r.clearBoxes();
            r.statusHistory.clear();
            before = r.mark();
        }));
        QVERIFY(before >= 0);

        if (answer.isEmpty()) {
            QVERIFY(waitFor([&] { return !r.commandsSince(before).isEmpty(); }));
            QVERIFY(r.waitSettled(8, 5, 10000, true));
            const QStringList expected = p.commands + (p.rereadOnSuccess ? r.readCommands : QStringList());
            QVERIFY2(sameCommands(r.commandsSince(before), expected),
                     qPrintable(r.commandsSince(before).join(QLatin1String(" | "))));
            QVERIFY(r.statusHistory.contains(p.successText));
            if (!p.rereadOnSuccess)
                QCOMPARE(r.status(), p.successText);
            QVERIFY(!r.statusHistory.contains(p.errorText));
            QCOMPARE(errorBoxes(r.boxes), QStringList());
            if (!held.isEmpty()) {
                // The box still holds the device's text (one finer than it
                // shows keeps the plain style), and so does the device.
                QCOMPARE(ValueStyle::sentText(r.w<QDoubleSpinBox>(p.shown)), held);
                QCOMPARE(r.device.setting(p.heldKey), held);
            } else if (!p.shown.isEmpty()) {
                QWidget* shown = r.w<QWidget>(p.shown);
                if (auto* radio = qobject_cast<QAbstractButton*>(shown)) {
                    QVERIFY(radio->isChecked());
                } else {
                    QCOMPARE(shown->styleSheet(), ValueStyle::deviceStyle());
                    if (auto* d = qobject_cast<QDoubleSpinBox*>(shown))
                        QCOMPARE(d->value(), p.shownValue);
                    else if (auto* s = qobject_cast<QSpinBox*>(shown))
                        QCOMPARE(double(s->value()), p.shownValue);
                }
            }
            return;
        }

        // The chain stops at the wrong answer; a wizard that set the channel
        // to neutral values gives it back what it held; the device is read
        // again.
        const QStringList written = p.commands.mid(0, p.wrongAt + 1);
        // A write taken for a success ends at once: it fails here, without
        // the wait for a read that will not come.
        QVERIFY(waitFor([&] {
            return r.statusHistory.contains(p.errorText) || r.statusHistory.contains(p.successText);
        }));
        QVERIFY2(r.statusHistory.contains(p.errorText),
                 qPrintable(r.commandsSince(before).join(QLatin1String(" | "))));
        if (p.rereadOnFailure) {
            QVERIFY(r.waitFailedWrite(p.errorText));
        } else {
            QVERIFY(waitFor([&] { return !r.boxes.isEmpty(); }));
            QVERIFY(r.waitSettled(8, 5, 10000, true));
        }
        const QStringList expected = written + givenBack + (p.rereadOnFailure ? r.readCommands : QStringList());
        QVERIFY2(sameCommands(r.commandsSince(before), expected),
                 qPrintable(r.commandsSince(before).join(QLatin1String(" | "))));
        for (const QString& kv : givenBack)
            QCOMPARE(r.device.setting(kv.section(QLatin1Char(' '), 0, 0)), kv.section(QLatin1Char(' '), 1));
        QVERIFY(r.statusHistory.contains(p.errorText));
        // A give-back's end says so: once, after the error text and before
        // the read. Nothing shows a success.
        QStringList history = r.statusHistory;
        if (!givenBack.isEmpty()) {
            const qsizetype error = history.indexOf(p.errorText);
            const qsizetype back = history.indexOf(CommandEngine::givenBackText(), error);
            const qsizetype read = history.indexOf(CommandEngine::refreshStartText(), error);
            QVERIFY2(back > error && (read < 0 || back < read), qPrintable(history.join(QLatin1String(" | "))));
            QCOMPARE(history.count(CommandEngine::givenBackText()), 1);
        }
        QVERIFY(!history.contains(p.successText) || p.rereadOnSuccess);
        QVERIFY(!history.contains(CommandEngine::applySuccessText()));
        const QString box = p.boxLine.isEmpty() ? p.errorBox : p.errorBox + QLatin1Char('\n') + p.boxLine;
        // A give-back not done also names what the channel held before the
        // wizard, which differs between the rows' device values.
        QStringList shown = errorBoxes(r.boxes);
        for (QString& b : shown) {
            const qsizetype before = b.indexOf(QLatin1String(" Before the wizard the channel held "));
            if (before >= 0 && b.endsWith(QLatin1String(": set them again by hand.")))
                b.truncate(before);
        }
        QCOMPARE(shown, QStringList{box});
        QTRY_VERIFY(!r.currentPage()->wizard());
    }

    QTemporaryDir m_dir;
    FailedRows m_failedRows;
};

QTEST_MAIN(tst_EchoZq)
#include "tst_echozq.moc"
