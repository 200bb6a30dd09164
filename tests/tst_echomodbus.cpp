// Every write of the DU400 pages (thermocouple, current input, particulate)
// against the simulated units, one row per write and answer: the answer that
// echoes the value written ends in the success text (the widget in the device
// style where the page shows the value), an echo of another value and a
// refusal ("ERROR") in the error text, the error box and a new full read. A
// wizard chain whose middle answer is wrong stops there. The calibrations and
// the factory reset answer with a result, judged by their own steps. Every
// write that sends a number box's value also runs untouched: it sends the
// device's own text, never the box's rounding.
#include "calib/calibrateapply.h"
#include "calib/calibratescaler.h"
#include "calib/calibratetemprange.h"
#include "calib/calibwizard.h"
#include "calib/passworddlg.h"
#include "calib/valuestyle.h"
#include "calibrators/common/calibrationdateblock.h"
#include "calibrators/common/commandengine.h"
#include "calibrators/common/wizardsession.h"
#include "core/accesspassword.h"
#include "core/globals.h"
#include "failedrows.h"
#include "quickpassword.h"
#include "sim_cs.h"
#include "sim_pm.h"
#include "sim_ts.h"
#include "titlebar.h"
#include "waitfor.h"
#include "windowrig.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

const char* kPassword = "Lab-2024!";

enum class Unit { Ts, Cs, Pm };

const char* unitName(Unit u)
{
    switch (u) {
    case Unit::Ts: return "TS";
    case Unit::Cs: return "CS";
    case Unit::Pm: return "PM";
    }
    return "";
}

// The first command of a unit's full read.
QString readStart(Unit u)
{
    switch (u) {
    case Unit::Ts: return QStringLiteral("ATCCTS1");
    case Unit::Cs: return QStringLiteral("ATSINM1");
    case Unit::Pm: return QStringLiteral("ATCMODE");
    }
    return QString();
}

// One unit opened by the real main window; the rows of a unit share it.
struct Fixture {
    Unit unit = Unit::Ts;
    std::unique_ptr<WindowRig> rig;
    // What the particulate unit answers to "ATCMODE 0" and keeps doing so
    // (empty: it takes the mode as any setting).
    QString modeAnswer;

    CalibratorPage* page() const { return rig->currentPage(); }
    CalibWizard* wizard() const { return page()->wizard(); }

    bool open(Unit u)
    {
        unit = u;
        modeAnswer.clear();
        rig = std::make_unique<WindowRig>();
        rig->hideVersionRequest = true;
        switch (u) {
        case Unit::Ts:
            SimTs::load(rig->device, 38);
            rig->pollCommands = {QStringLiteral("ATCQ")};
            break;
        case Unit::Cs:
            new SimCsUnit(&rig->device, 47);
            rig->pollCommands = {QStringLiteral("ATCQ")};
            break;
        case Unit::Pm:
            SimPm::load(rig->device, 30);
            rig->pollCommands = {QStringLiteral("ATCH"), QStringLiteral("ATEX")};
            rig->device.addHandler([this](const QString& c) -> std::optional<QStringList> {
                if (!modeAnswer.isEmpty() && c == QLatin1String("ATCMODE 0"))
                    return QStringList{modeAnswer};
                return std::nullopt;
            });
            break;
        }
        return rig->open() && settle();
    }

    bool settle() { return rig->waitSettled(8, 5, 10000, true); }

    // The page of unit open: the one already open, or a new one.
    bool reuse(Unit u)
    {
        if (rig && unit == u && page())
            return true;
        rig.reset();
        return open(u);
    }
    // A wizard a row left open is closed as the technician closes it (the
    // title bar), so that what it owes the channel goes back now, not at the
    // next row's read.
    void closeWizard()
    {
        if (rig && page() && page()->wizards()->isOpen()) {
            if (!closeByTitleBar(wizard()))
                page()->wizards()->close();
            settle();
        }
    }

    // The device holds these values, and the page has read them.
    bool reread(const QList<QPair<QString, QString>>& settings)
    {
        for (const auto& kv : settings)
            rig->device.setSetting(kv.first, kv.second);
        rig->statusHistory.clear();
        rig->w<QPushButton>(QStringLiteral("pushButton_refresh"))->click();
        return waitFor([this] { return rig->statusHistory.contains(CommandEngine::refreshSuccessText()); }, 10000)
               && settle();
    }

    void set(const QString& name, double value)
    {
        QWidget* w = rig->w<QWidget>(name);
        if (auto* d = qobject_cast<QDoubleSpinBox*>(w))
            d->setValue(value);
        else if (auto* s = qobject_cast<QSpinBox*>(w))
            s->setValue(int(value));
        else if (auto* c = qobject_cast<QComboBox*>(w))
            c->setCurrentIndex(int(value));
        else if (auto* b = qobject_cast<QCheckBox*>(w))
            b->setChecked(value != 0);
    }
    void press(const QString& button) { emit rig->w<QToolButton>(button)->pressed(); }
    void click(const QString& button) { rig->w<QAbstractButton>(button)->click(); }

    template <class P>
    P* wizardPage(int id) const
    {
        return wizard() ? qobject_cast<P*>(wizard()->page(id)) : nullptr;
    }
};

// A setting the device holds and a box of the page shows, which a write
// sends while the box is untouched.
struct Held {
    QString key;  // the setting's command name ("ATCOFF2", "ATCCH3LO")
    QString box;  // the box that shows it
    // A text finer than the box shows (two decimals); empty: no such row.
    QString fine = QStringLiteral("0.125");
    // A whole number, and an echo of another value that only the box's
    // decimals tell apart from it.
    QString whole = QStringLiteral("2");
    QString wrong = QStringLiteral("2.4");
};

// One write of a page: how to get there, how to start it, what it sends.
struct WritePath {
    Unit unit;
    QString name;
    // What the write sends, in order (a chain: every command of it); a
    // command ending in a blank stands for any value after it (a time).
    QStringList commands;
    // The command whose answer the rows replace (a chain: a middle one).
    int faulted = 0;
    // An echo of another value than the one written, for that command.
    QString differing;
    // Further answers to that command that echo nothing written, each a
    // failed write: its row's name and the answer.
    QList<QPair<QString, QString>> notEchoes;
    // Shows the value written in the device style afterwards; empty: none.
    QString widget;
    // Its success is a full read of the device, not the apply text.
    bool rereads = false;
    // Its answer carries a result: its rows are written out one by one.
    bool result = false;
    std::function<bool(Fixture&)> setup;
    // What the technician sets before the write (a box, a wizard's fields);
    // the untouched variant leaves it out.
    std::function<void(Fixture&)> edit;
    std::function<void(Fixture&)> trigger;
    // Makes the device give this answer to the faulted command; unset: once,
    // in place of its own.
    std::function<void(Fixture&, const QString&)> arm;
    // Untouched: the settings its boxes show, and what it sends then, with
    // their texts for %1, %2, ... in the order of held.
    QList<Held> held;
    QStringList sends;
    // A wizard that set the channel to neutral values: what it gives back
    // when a step is refused, between the refused command and the read.
    QStringList givesBack;
    // The line a refused step adds to the error box (empty: none).
    QString boxLine;
};

const QString kApplyErrorBox = QStringLiteral("error! apply calibration settings...");

// A failed write shows no success text. Where a give-back follows the
// refused step, the give-back's end says so, once, after the error text and
// before any read.
bool noSuccessShown(const QStringList& history, bool givesBack)
{
    if (history.contains(CommandEngine::applySuccessText()))
        return false;
    const QString back = CommandEngine::givenBackText();
    const qsizetype shown = history.indexOf(back);
    if (!givesBack || shown < 0)
        return shown < 0;
    const qsizetype error = history.indexOf(CommandEngine::applyErrorText());
    const qsizetype read = history.indexOf(CommandEngine::refreshStartText(), error);
    return error >= 0 && shown > error && history.lastIndexOf(back) == shown && (read < 0 || shown < read);
}

// The error box of a refused step of p.
QString refusedBox(const WritePath& p)
{
    return p.boxLine.isEmpty() ? kApplyErrorBox : kApplyErrorBox + QLatin1Char('\n') + p.boxLine;
}

bool sentAs(const QString& sent, const QString& expected)
{
    return expected.endsWith(QLatin1Char(' ')) ? sent.startsWith(expected) && sent.size() > expected.size()
                                               : sent == expected;
}

QString key(const QString& command)
{
    return command.section(QLatin1Char(' '), 0, 0);
}

// The start of the write a fault is to hit (a value written: not its read).
QString faultPrefix(const QString& command)
{
    return command.contains(QLatin1Char(' ')) ? key(command) + QLatin1Char(' ') : command;
}

WritePath setting(Unit u, const QString& name, const QString& widget, double value, const QString& button,
                  const QString& command, const QString& differing, bool styled = true)
{
    WritePath p;
    p.unit = u;
    p.name = name;
    p.commands = {command};
    p.differing = differing;
    p.widget = styled ? widget : QString();
    p.edit = [widget, value](Fixture& f) { f.set(widget, value); };
    p.trigger = [button](Fixture& f) { f.press(button); };
    // A number box's value: while the box is untouched, the device's text.
    if (widget.startsWith(QLatin1String("doubleSpinBox_"))) {
        p.held = {{key(command), widget}};
        p.sends = {key(command) + QStringLiteral(" %1")};
    }
    return p;
}

WritePath radio(Unit u, const QString& name, const QString& button, const QString& command, const QString& differing)
{
    WritePath p;
    p.unit = u;
    p.name = name;
    p.commands = {command};
    p.differing = differing;
    p.trigger = [button](Fixture& f) { f.click(button); };
    return p;
}

QList<WritePath> modbusPaths(Unit u)
{
    // Six significant digits reach the box's two decimals up to 9999.99:
    // above that only the box tells 15000 from 15000.04.
    WritePath threshold = setting(u, "threshold", "doubleSpinBox_modbus_max", 1.5, "toolButton_modbus_max_apply",
                                  "ATCPPMMAX 1.5", "1.6");
    threshold.held[0].fine = QStringLiteral("1500.125");
    threshold.held[0].whole = QStringLiteral("15000");
    threshold.held[0].wrong = QStringLiteral("15000.04");
    // Below that the six digits tell more than the box: 1.50001 is not 1.5.
    threshold.notEchoes = {{"other value at the sixth digit", "ATCPPMMAX 1.50001"}};
    return {
        setting(u, "baud rate", "comboBox_modbus_baudrate", 5, "toolButton_modbus_baudrate_apply", "ATCMODBR 5", "3"),
        setting(u, "time-out", "comboBox_modbus_timeout", 4, "toolButton_modbus_timeout_apply", "ATCMODTO 4", "0"),
        setting(u, "byte swap", "checkBox_modbus_byteswap", 0, "toolButton_modbus_byteswap_apply", "ATCMODSW 0", "1",
                false),
        setting(u, "slave id", "spinBox_modbus_addr", 100, "toolButton_modbus_addr_apply", "ATCMODID 100", "54"),
        radio(u, "master mode", "radioButton_Master", "ATCISMST 1", "0"),
        setting(u, "threshold channel", "comboBox_modbus_channel", 1, "toolButton_modbus_channel_apply", "ATCMODCH 1",
                "0"),
        setting(u, "relay id", "spinBox_modbus_relay_addr", 15, "toolButton_modbus_relay_addr_apply", "ATCMSTID 15",
                "16"),
        setting(u, "relay no", "comboBox_modbus_relay_no", 7, "toolButton_modbus_relay_no_apply", "ATCRLYNO 8", "3"),
        threshold,
        setting(u, "holding time", "spinBox_modbus_hold_min", 5, "toolButton_modbus_hold_min_apply", "ATCRLYDLY 5",
                "6"),
        radio(u, "RS485 on", "radioButton_485_on", "ATCSON 1", "0"),
    };
}

// The offsets of the four channels but the one written already.
QList<WritePath> otherOffsets(Unit u, int written)
{
    QList<WritePath> out;
    for (int n = 1; n <= 4; ++n) {
        if (n == written)
            continue;
        const QString c = QString::number(n);
        out << setting(u, "offset " + c, "doubleSpinBox_offset_ch" + c, 1.25, "toolButton_offset_apply_ch" + c,
                       "ATCOFF" + c + " 1.25", "1.2");
    }
    return out;
}

WritePath calibrationDate(Unit u)
{
    WritePath p;
    p.unit = u;
    p.name = "last calibration date";
    p.commands = {"ATCEXTM "};
    p.differing = "1";
    p.rereads = true;
    p.trigger = [](Fixture& f) {
        PasswordDlg* dlg = f.page()->findChild<CalibrationDateBlock*>()->passwordDialog();
        f.press("toolButton_exec_datetime");
        dlg->findChild<QLineEdit*>("lineEdit_password")->setText(QString::fromLatin1(kPassword));
        dlg->findChild<QPushButton*>("pushButton_ok")->click();
    };
    return p;
}

WritePath factoryReset(Unit u)
{
    WritePath p;
    p.unit = u;
    p.name = "factory reset";
    p.commands = {"ATCFTRST"};
    p.result = true;
    p.trigger = [](Fixture& f) { f.click("pushButton_factoryreset"); };
    return p;
}

// ---- the thermocouple unit -------------------------------------------------

// The correction points and offset channel 1 holds before the range wizard,
// as the device sends them: what it is given back.
const QList<QPair<QString, QString>> kTsHeldChannel1{
    {"ATCCH1CLO", "-0.50"}, {"ATCCH1CHI", "1.20"}, {"ATCOFF1", "0.25"}};

QStringList tsGivenBack()
{
    QStringList out;
    for (const auto& kv : kTsHeldChannel1)
        out << kv.first + ' ' + kv.second;
    return out;
}

const QString kTsGivenBackLine =
    QStringLiteral("Channel 1 is given back the correction points and the offset it had before the wizard.");

bool openRangeWizard(Fixture& f)
{
    if (!f.reread(kTsHeldChannel1))
        return false;
    f.click("pushButton_wizard_ch1");
    return f.wizardPage<CalibrateTempRange>(1) && waitFor([&] { return f.wizard()->currentId() == 1; });
}

// Page 1's range as the technician types it.
void typeRange(Fixture& f)
{
    auto* range = f.wizardPage<CalibrateTempRange>(1);
    range->findChild<QDoubleSpinBox*>("doubleSpinBox_min")->setValue(-50);
    range->findChild<QDoubleSpinBox*>("doubleSpinBox_max")->setValue(400);
}

QList<WritePath> tsPaths()
{
    const Unit u = Unit::Ts;
    QList<WritePath> paths;
    WritePath type = setting(u, "thermocouple type", "comboBox_sensortype_ch1", 1, "toolButton_sensortype_apply_ch1",
                             "ATCCTS1 1", "2");
    type.rereads = true;
    paths << type
          << setting(u, "offset", "doubleSpinBox_offset_ch2", -0.5, "toolButton_offset_apply_ch2", "ATCOFF2 -0.50",
                     "-0.25");
    paths << otherOffsets(u, 2) << modbusPaths(u) << calibrationDate(u) << factoryReset(u);

    // Page 2 of the range wizard writes page 1's range, neutral correction
    // points and offset 0.
    WritePath range;
    range.unit = u;
    range.name = "range wizard chain";
    range.commands = {"ATCCH1LO -50.00", "ATCCH1HI 400.00", "ATCCH1CLO -50.00", "ATCCH1CHI 400.00", "ATCOFF1 0"};
    range.faulted = 2;
    range.differing = "-49.00";
    range.widget = "doubleSpinBox_range_min_ch1";
    range.setup = openRangeWizard;
    range.edit = typeRange;
    range.trigger = [](Fixture& f) { f.wizard()->next(); };
    // Untouched, page 1 starts from the channel's range as the device sent
    // it. The wizard opens only on values its boxes show: no finer text.
    range.held = {{"ATCCH1LO", "doubleSpinBox_range_min_ch1", QString()},
                  {"ATCCH1HI", "doubleSpinBox_range_max_ch1", QString(), "400", "400.4"}};
    range.sends = {"ATCCH1LO %1", "ATCCH1HI %2", "ATCCH1CLO %1", "ATCCH1CHI %2", "ATCOFF1 0"};
    range.givesBack = tsGivenBack();
    range.boxLine = kTsGivenBackLine;
    paths << range;

    // Apply on page 3 writes the two readings as the correction points.
    WritePath readings;
    readings.unit = u;
    readings.name = "range wizard readings";
    readings.commands = {"ATCCH1CLO 0.40", "ATCCH1CHI 401.20"};
    readings.faulted = 0;
    readings.differing = "0.41";
    readings.widget = "doubleSpinBox_correction_max_ch1";
    readings.setup = [](Fixture& f) {
        if (!openRangeWizard(f))
            return false;
        typeRange(f);
        f.wizard()->next();
        if (!f.settle())
            return false;
        f.wizardPage<CalibrateApply>(2)->setCurrentValue(0.40);
        f.wizard()->next();
        f.wizardPage<CalibrateApply>(3)->setCurrentValue(401.20);
        return f.wizard()->currentId() == 3;
    };
    readings.trigger = [](Fixture& f) {
        f.wizardPage<CalibrateApply>(3)->findChild<QPushButton*>("pushButton_apply")->click();
    };
    // A refused Apply ends the wizard: the range chain's neutral values are
    // undone.
    readings.givesBack = tsGivenBack();
    readings.boxLine = kTsGivenBackLine;
    paths << readings;
    return paths;
}

// ---- the current-input unit --------------------------------------------------

// Channel 1 as the unit leaves the factory, read by the page.
bool freshChannel1(Fixture& f)
{
    return f.reread({{"ATSINM1", "0"},
                     {"ATCOFF1", "0.00"},
                     {"ATCCH1LO", "0.00"},
                     {"ATCCH1HI", "100.00"},
                     {"ATCCH1M", "1.00"},
                     {"ATCCH1CLO", "4.00"},
                     {"ATCCH1CHI", "20.00"}});
}

// The zero/span wizard of channel 1 open, its preparation written.
bool preparedZeroSpan(Fixture& f)
{
    if (!freshChannel1(f))
        return false;
    f.click("pushButton_wizard_ch1");
    return f.wizard() && f.settle();
}

// What channel 1 of freshChannel1 is given back by the zero/span wizard.
const QStringList kCsGivenBack{"ATCCH1LO 0.00",  "ATCCH1HI 100.00", "ATCCH1M 1.00",
                               "ATCCH1CLO 4.00", "ATCCH1CHI 20.00", "ATCOFF1 0.00"};
const QString kCsGivenBackLine =
    QStringLiteral("Channel 1 is given back the scaling, correction points and offset it had before the wizard.");

QList<WritePath> csPaths()
{
    const Unit u = Unit::Cs;
    QList<WritePath> paths;
    WritePath type = setting(u, "input type", "comboBox_sensortype_ch4", 1, "toolButton_sensortype_apply_ch4",
                             "ATSINM4 1", "0");
    type.rereads = true;
    paths << type
          << setting(u, "offset", "doubleSpinBox_offset_ch3", -0.25, "toolButton_offset_apply_ch3", "ATCOFF3 -0.25",
                     "0.25");
    paths << otherOffsets(u, 3) << modbusPaths(u) << calibrationDate(u) << factoryReset(u);

    // The zero/span wizard's first page switches the channel to plain input.
    WritePath prepare;
    prepare.unit = u;
    prepare.name = "zero/span preparation";
    prepare.commands = {"ATCCH1LO 4.00",  "ATCCH1HI 20.00",  "ATCCH1M 1.00",
                        "ATCCH1CLO 4.00", "ATCCH1CHI 20.00", "ATCOFF1 0.00"};
    prepare.faulted = 2;
    prepare.differing = "2.00";
    prepare.widget = "doubleSpinBox_offset_ch1";
    prepare.setup = freshChannel1;
    prepare.trigger = [](Fixture& f) { f.click("pushButton_wizard_ch1"); };
    prepare.givesBack = kCsGivenBack;
    prepare.boxLine = kCsGivenBackLine;
    paths << prepare;

    // Apply on the span page writes the two readings.
    WritePath twoPoint;
    twoPoint.unit = u;
    twoPoint.name = "zero/span readings";
    twoPoint.commands = {"ATCCH1CLO 4.02", "ATCCH1CHI 19.95"};
    twoPoint.faulted = 0;
    twoPoint.differing = "4.03";
    twoPoint.widget = "doubleSpinBox_correction_max_ch1";
    twoPoint.setup = [](Fixture& f) {
        if (!preparedZeroSpan(f))
            return false;
        f.wizardPage<CalibrateApply>(1)->setCurrentValue(4.02);
        f.wizard()->next();
        f.wizardPage<CalibrateApply>(2)->setCurrentValue(19.95);
        return f.wizard()->currentId() == 2;
    };
    twoPoint.trigger = [](Fixture& f) {
        f.wizardPage<CalibrateApply>(2)->findChild<QPushButton*>("pushButton_apply")->click();
    };
    // A refused Apply ends the wizard: the preparation is undone, offset
    // included.
    twoPoint.givesBack = kCsGivenBack;
    twoPoint.boxLine = kCsGivenBackLine;
    paths << twoPoint;

    // Closing the wizard gives the channel its own values back.
    WritePath writeBack;
    writeBack.unit = u;
    writeBack.name = "zero/span write-back";
    writeBack.commands = {"ATCCH1LO 0.00", "ATCCH1HI 100.00", "ATCCH1M 1.00", "ATCCH1CLO 4.00", "ATCCH1CHI 20.00",
                          "ATCOFF1 0.00"};
    writeBack.faulted = 2;
    writeBack.differing = "2.00";
    writeBack.setup = preparedZeroSpan;
    writeBack.trigger = [](Fixture& f) { closeByTitleBar(f.wizard()); };
    // The give-back refused: the box says what the device may still hold.
    writeBack.boxLine = QStringLiteral("VE400V2-AZ (serial A1B2C3), channel 1: the scaling, correction points and "
                                       "offset were not given back. The device may still hold the wizard's neutral "
                                       "values (scaled range 4.00 to 20.00, factor 1.00, correction points 4.00 / "
                                       "20.00, offset 0.00). Before the wizard the channel held scaled range 0.00 "
                                       "to 100.00, factor 1.00, correction points 4.00 / 20.00, offset 0.00: set "
                                       "them again by hand.");
    paths << writeBack;

    // Finish on the scale wizard writes the scaled range and the factor.
    WritePath scale;
    scale.unit = u;
    scale.name = "scale wizard";
    scale.commands = {"ATCCH3LO 0.00", "ATCCH3HI 500.00", "ATCCH3M 2.00"};
    scale.faulted = 1;
    scale.differing = "400.00";
    scale.widget = "doubleSpinBox_multi_ch3";
    scale.setup = [](Fixture& f) {
        f.click("pushButton_scale_ch3");
        return f.wizardPage<CalibrateScaler>(1) != nullptr;
    };
    scale.edit = [](Fixture& f) {
        auto* scaler = f.wizardPage<CalibrateScaler>(1);
        scaler->findChild<QDoubleSpinBox*>("doubleSpinBox_4ma")->setValue(0);
        scaler->findChild<QDoubleSpinBox*>("doubleSpinBox_20ma")->setValue(500);
        scaler->findChild<QDoubleSpinBox*>("doubleSpinBox_multiply")->setValue(2);
    };
    // Untouched, the wizard starts from the channel's scaling as the device
    // sent it.
    scale.held = {{"ATCCH3LO", "doubleSpinBox_scaled_min_ch3"},
                  {"ATCCH3HI", "doubleSpinBox_scaled_max_ch3", "500.125", "500", "500.4"},
                  {"ATCCH3M", "doubleSpinBox_multi_ch3", "2.125", "3", "3.4"}};
    scale.sends = {"ATCCH3LO %1", "ATCCH3HI %2", "ATCCH3M %3"};
    scale.trigger = [](Fixture& f) { f.wizard()->button(QWizard::FinishButton)->click(); };
    paths << scale;
    return paths;
}

// ---- the particulate unit ------------------------------------------------------

QList<WritePath> pmPaths()
{
    const Unit u = Unit::Pm;
    QList<WritePath> paths;
    paths << radio(u, "output type", "radioButton_number_cm3", "ATCMODE 1", "0")
          << radio(u, "counter mode", "radioButton_cumulative", "ATCNORML 0", "1")
          << setting(u, "offset pm2.5", "doubleSpinBox_offset_ch1", 0.5, "toolButton_offset_apply_ch1",
                     "ATCOFF1 0.50", "0.10")
          << setting(u, "offset pm10.0", "doubleSpinBox_offset_ch2", -1.25, "toolButton_offset_apply_ch2",
                     "ATCOFF2 -1.25", "0.20");
    // The value written, under the other offset's digit.
    paths.last().notEchoes = {{"another channel's echo", "ATCOFF1 -1.25"}};
    paths << setting(u, "sensitivity", "spinBox_sensitivity", 20, "toolButton_sensitivity_apply", "ATCWIN 20", "12");
    paths << modbusPaths(u) << calibrationDate(u) << factoryReset(u);

    WritePath zero;
    zero.unit = u;
    zero.name = "zero calibration start";
    zero.commands = {"ATCZRCL "};
    zero.result = true;
    zero.trigger = [](Fixture& f) { f.click("pushButton_zerocalibrate"); };
    paths << zero;

    // A mode the page does not offer: the read switches the unit to mass
    // concentration, then reads it all. A unit that keeps its mode whatever
    // it is told makes one failed write, not one after every read.
    WritePath mode;
    mode.unit = u;
    mode.name = "switch to mass concentration";
    mode.commands = {"ATCMODE", "ATCMODE 0"};
    mode.faulted = 1;
    mode.differing = "2";
    mode.rereads = true;
    mode.setup = [](Fixture& f) {
        f.rig->device.setSetting("ATCMODE", "2");
        return true;
    };
    mode.trigger = [](Fixture& f) { f.click("pushButton_refresh"); };
    mode.arm = [](Fixture& f, const QString& answer) { f.modeAnswer = answer; };
    paths << mode;
    return paths;
}

const QList<WritePath>& paths()
{
    static const QList<WritePath> all = tsPaths() + csPaths() + pmPaths();
    return all;
}

} // namespace

class tst_EchoModbus : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    Fixture m_fixture;
    FailedRows m_failedRows;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        AccessPassword::setStorePath(m_dir.filePath(QStringLiteral("settings.ini")));
        QVERIFY(storeQuickPassword(QString::fromLatin1(kPassword)));
    }

    void init() { SKIP_AFTER_FAILED_ROW(m_failedRows); }
    void cleanup() { m_failedRows.note(); }
    void cleanupTestCase() { m_fixture.rig.reset(); }

    void writes_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<QString>("answer");  // for the faulted command; empty: the device's own
        QTest::addColumn<bool>("success");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("reread");

        const QStringList applyError{"error! apply calibration settings..."};
        auto resultRows = [&](Unit u, int i) {
            const QString unit = QLatin1String(unitName(u));
            const WritePath& p = paths().at(i);
            auto row = [&](const char* kind) {
                return &QTest::newRow(qPrintable(unit + ' ' + p.name + ": " + QLatin1String(kind)));
            };
            if (p.name == QLatin1String("factory reset")) {
                // A refused reset changed nothing: its own box, no read.
                const QString refused = u == Unit::Pm ? "the Factory Reset is failed!" : "factory reset failed...!";
                *row("OK") << i << "" << true << QStringList{"the Factory Reset is completed."} << true;
                *row("NOK") << i << "ATCFTRST NOK" << false << QStringList{refused} << false;
                *row("ERROR") << i << "ATCFTRST ERROR" << false << QStringList{refused} << false;
            } else {
                const QStringList started{"Zero Calibration mode is started."};
                *row("start time") << i << "" << true << started << false;
                *row("OK") << i << "ATCZRCL OK" << true << started << false;
                *row("ERR") << i << "ATCZRCLERR" << false << applyError << true;
                *row("ERROR") << i << "ATCZRCL ERROR" << false << applyError << true;
                *row("NOK") << i << "ATCZRCL NOK" << false << applyError << true;
                *row("nothing") << i << "ATCZRCL" << false << applyError << true;
            }
        };
        for (int i = 0; i < paths().size(); ++i) {
            const WritePath& p = paths().at(i);
            if (p.result) {
                resultRows(p.unit, i);
                continue;
            }
            const QString name = QLatin1String(unitName(p.unit)) + ' ' + p.name;
            const QString k = key(p.commands.at(p.faulted));
            QTest::newRow(qPrintable(name + ": echo")) << i << "" << true << QStringList{} << p.rereads;
            const QStringList refused{refusedBox(p)};
            QTest::newRow(qPrintable(name + ": other value"))
                << i << k + ' ' + p.differing << false << refused << true;
            QTest::newRow(qPrintable(name + ": ERROR")) << i << k + " ERROR" << false << refused << true;
            for (const auto& n : p.notEchoes)
                QTest::newRow(qPrintable(name + ": " + n.first)) << i << n.second << false << refused << true;
        }
    }

    void writes()
    {
        QFETCH(int, path);
        QFETCH(QString, answer);
        QFETCH(bool, success);
        QFETCH(QStringList, boxes);
        QFETCH(bool, reread);
        const WritePath& p = paths().at(path);
        Fixture& f = m_fixture;
        QVERIFY(f.reuse(p.unit));
        auto closeWizard = qScopeGuard([&f] {
            f.modeAnswer.clear();
            f.closeWizard();
        });
        WindowRig& r = *f.rig;
        if (p.setup)
            QVERIFY(p.setup(f));
        if (p.edit)
            p.edit(f);
        QVERIFY(f.settle());

        if (!answer.isEmpty()) {
            if (p.arm)
                p.arm(f, answer);
            else
                r.device.injectFault(faultPrefix(p.commands.at(p.faulted)), SimDevice::Fault::Replace, 0, answer);
        }
        const int start = r.mark();
        r.statusHistory.clear();
        p.trigger(f);
        // Questions asked on the way are not the write's boxes.
        const int boxesBefore = int(r.boxes.size());
        const QString refreshStart = CommandEngine::refreshStartText();
        const QString applyError = CommandEngine::applyErrorText();
        if (!success) {
            // A write taken for a success fails here at once, not after the
            // wait for a read that does not come.
            const QString applied = CommandEngine::applySuccessText();
            QVERIFY(waitFor([&] { return r.statusHistory.contains(applyError) || r.statusHistory.contains(applied); },
                            10000));
            QVERIFY2(!r.statusHistory.contains(applied), qPrintable(r.statusHistory.join(" | ")));
        }
        if (reread) {
            // A failed write's read starts as soon as its box is closed.
            if (success)
                QVERIFY(waitFor([&] { return r.statusHistory.contains(refreshStart); }, 10000));
            else
                QVERIFY(r.waitReadAfter(applyError));
            QVERIFY(waitFor([&] {
                return r.statusHistory.indexOf(CommandEngine::refreshSuccessText(), r.statusHistory.indexOf(refreshStart)) > 0;
            }, 10000));
        } else {
            QVERIFY(waitFor([&] {
                return r.statusHistory.contains(success ? CommandEngine::applySuccessText() : applyError);
            }, 10000));
        }
        QVERIFY(f.settle());

        // What was sent: the write (a chain up to the faulted command), for
        // a refused step of a wizard that set the channel to neutral values
        // the give-back, then the full read if one follows, and no further
        // command of the chain.
        const QStringList sent = r.commandsSince(start);
        const int written = success ? int(p.commands.size()) : p.faulted + 1;
        const QStringList givenBack = success ? QStringList() : p.givesBack;
        const int read = written + int(givenBack.size());
        QVERIFY2(sent.size() >= read, qPrintable(sent.join(" | ")));
        for (int i = 0; i < written; ++i)
            QVERIFY2(sentAs(sent.at(i), p.commands.at(i)), qPrintable(sent.join(" | ")));
        QVERIFY2(sent.mid(written, givenBack.size()) == givenBack, qPrintable(sent.join(" | ")));
        if (reread)
            QVERIFY2(sent.size() > read && sent.at(read) == readStart(p.unit), qPrintable(sent.join(" | ")));
        else
            QCOMPARE(sent.size(), read);
        for (const QString& c : p.commands.mid(p.faulted)) {
            if (!c.contains(QLatin1Char(' ')))
                continue;
            for (const QString& s : sent.mid(read))
                QVERIFY2(!sentAs(s, c), qPrintable(sent.join(" | ")));
        }
        // The device holds again what was given back, and the read wrote
        // nothing.
        for (const QString& c : givenBack)
            QCOMPARE(r.device.setting(key(c)), c.section(QLatin1Char(' '), 1));
        if (!givenBack.isEmpty()) {
            for (const QString& s : sent.mid(read))
                QVERIFY2(!s.contains(QLatin1Char(' ')), qPrintable(sent.join(" | ")));
        }

        QCOMPARE(r.boxes.mid(boxesBefore), boxes);
        if (success) {
            QVERIFY(!r.statusHistory.contains(applyError));
            if (!reread)
                QCOMPARE(r.status(), CommandEngine::applySuccessText());
            if (!p.widget.isEmpty())
                QVERIFY2(ValueStyle::isDevice(r.w<QWidget>(p.widget)), qPrintable(p.widget));
        } else {
            // The error text, then (after the box) the read, where one follows.
            const qsizetype error = r.statusHistory.indexOf(applyError);
            QVERIFY2(error >= 0, qPrintable(r.statusHistory.join(" | ")));
            QCOMPARE(r.statusHistory.indexOf(refreshStart, error) > error, reread);
            QVERIFY2(noSuccessShown(r.statusHistory, !givenBack.isEmpty()), qPrintable(r.statusHistory.join(" | ")));
            // A wizard whose chain failed is gone.
            QVERIFY(!f.page()->wizards()->isOpen());
        }
    }

    // A write beside boxes that still show what the device sent sends the
    // device's own texts, never the boxes' rounding: a text finer than the
    // box (its echo a success), and a whole number, sent without decimals,
    // whose echo of another value is a failed write though it differs only
    // at the box's decimals.
    void applyUntouched_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<bool>("whole");  // the held settings' whole numbers, else their fine texts
        QTest::addColumn<int>("wrong");   // the held setting whose echo is another value; -1: none

        for (int i = 0; i < paths().size(); ++i) {
            const WritePath& p = paths().at(i);
            if (p.held.isEmpty())
                continue;
            const QString name = QLatin1String(unitName(p.unit)) + ' ' + p.name;
            QStringList fine;
            for (const Held& h : p.held)
                fine << h.fine;
            if (!fine.contains(QString()))
                QTest::newRow(qPrintable(name + ": holds " + fine.join(','))) << i << false << -1;
            for (int k = 0; k < p.held.size(); ++k) {
                const Held& h = p.held.at(k);
                QTest::newRow(qPrintable(name + (p.held.size() > 1 ? ' ' + h.key : QString()) + ": holds " + h.whole
                                         + ", echo " + h.wrong))
                    << i << true << k;
            }
        }
    }

    void applyUntouched()
    {
        QFETCH(int, path);
        QFETCH(bool, whole);
        QFETCH(int, wrong);
        const WritePath& p = paths().at(path);
        Fixture& f = m_fixture;
        QVERIFY(f.reuse(p.unit));
        auto closeWizard = qScopeGuard([&f] { f.closeWizard(); });
        WindowRig& r = *f.rig;
        QList<QPair<QString, QString>> settings;
        QStringList texts;
        for (const Held& h : p.held) {
            texts << (whole ? h.whole : h.fine);
            settings.append({h.key, texts.last()});
        }
        QVERIFY(f.reread(settings));
        // Each box shows the device's value, and keeps its text.
        QStringList sends = p.sends;
        for (int k = 0; k < p.held.size(); ++k) {
            QCOMPARE(ValueStyle::sentText(r.w<QDoubleSpinBox>(p.held.at(k).box)), texts.at(k));
            for (QString& c : sends)
                c.replace(QLatin1Char('%') + QString::number(k + 1), texts.at(k));
        }
        if (p.setup)
            QVERIFY(p.setup(f));
        QVERIFY(f.settle());

        // The echo of another value comes for the first command that sends it.
        int faulted = -1;
        if (wrong >= 0) {
            const QString mark = QLatin1Char('%') + QString::number(wrong + 1);
            for (int i = 0; i < p.sends.size() && faulted < 0; ++i) {
                if (p.sends.at(i).contains(mark))
                    faulted = i;
            }
            QVERIFY(faulted >= 0);
            r.device.injectFault(faultPrefix(sends.at(faulted)), SimDevice::Fault::Replace, 0,
                                 key(sends.at(faulted)) + ' ' + p.held.at(wrong).wrong);
        }
        const int start = r.mark();
        r.statusHistory.clear();
        r.clearBoxes();
        p.trigger(f);
        const QString applyError = CommandEngine::applyErrorText();
        const QString done = p.rereads ? CommandEngine::refreshSuccessText() : CommandEngine::applySuccessText();
        // Ended either way, the other way is the row's failure at once.
        QVERIFY2(waitFor([&] { return r.statusHistory.contains(applyError) || r.statusHistory.contains(done); }, 10000),
                 qPrintable(r.statusHistory.join(" | ")));
        if (faulted >= 0) {
            QVERIFY2(!r.statusHistory.contains(CommandEngine::applySuccessText()),
                     qPrintable(r.statusHistory.join(" | ")));
            QVERIFY2(r.waitFailedWrite(applyError), qPrintable(r.statusHistory.join(" | ")));
        } else {
            QVERIFY2(!r.statusHistory.contains(applyError), qPrintable(r.statusHistory.join(" | ")));
            QVERIFY(f.settle());
        }

        const QStringList sent = r.commandsSince(start);
        // A refused step: the give-back follows it, then the read.
        const QStringList expected = faulted >= 0 ? sends.mid(0, faulted + 1) + p.givesBack : sends;
        QVERIFY2(sent.mid(0, expected.size()) == expected,
                 qPrintable(sent.join(" | ") + " / " + expected.join(" | ")));
        if (faulted >= 0) {
            QVERIFY2(sent.size() > expected.size() && sent.at(expected.size()) == readStart(p.unit),
                     qPrintable(sent.join(" | ")));
            for (const QString& c : p.givesBack)
                QCOMPARE(r.device.setting(key(c)), c.section(QLatin1Char(' '), 1));
            QCOMPARE(r.boxes, QStringList{refusedBox(p)});
            QVERIFY2(noSuccessShown(r.statusHistory, !p.givesBack.isEmpty()), qPrintable(r.statusHistory.join(" | ")));
        } else {
            QCOMPARE(r.boxes, QStringList());
            QVERIFY(!r.statusHistory.contains(applyError));
        }
    }

    // The unit kept a mode the page does not offer: one failed switch, and
    // the page shows what the unit holds.
    void keptModeIsShown()
    {
        Fixture& f = m_fixture;
        if (!f.rig || f.unit != Unit::Pm || !f.page()) {
            f.rig.reset();
            QVERIFY(f.open(Unit::Pm));
        }
        f.rig->device.setSetting("ATCMODE", "2");
        f.modeAnswer = QStringLiteral("ATCMODE 2");
        f.rig->clearBoxes();
        QVERIFY(f.reread({}));
        f.modeAnswer.clear();
        QCOMPARE(f.rig->boxes, QStringList{"error! apply calibration settings..."});
        QCOMPARE(f.rig->w<QLabel>("label_unit_ch1")->text(), QStringLiteral("#/m3"));
        QCOMPARE(f.rig->status(), CommandEngine::refreshSuccessText());
    }
};

QTEST_MAIN(tst_EchoModbus)
#include "tst_echomodbus.moc"
