// Every write of the gas pages (ZQ53, ZQ54, and the DU400 gas units GS and
// GS(P)) against its answer: the device's own echo, an echo of another value,
// and "ERROR". An echo of what was written is a success; any other answer is
// a failed write: the error text, its box, and the device read again. The
// calibrations and the factory reset answer with their result, judged by
// their own steps; the temperature unit with "OK".
//
// Every write that sends a number box's value (on these pages and on the
// four-channel gas pages ZQ58 and ZO320-MZR, whose other writes the
// environment table has) also runs untouched: the box still shows what the
// device sent, and the write sends the device's own text, never the box's
// rounding; an echo of another value is a failed write even where only the
// box's decimals tell it apart.
#include "calibrators/gas/gspcalibrator.h"
#include "calibrators/gas/gscalibrator.h"
#include "calibrators/gas/zq53calibrator.h"
#include "calibrators/gas/zq54calibrator.h"
#include "calibrators/common/calibrationdateblock.h"
#include "calibrators/common/commandengine.h"
#include "calibrators/common/wizardsession.h"
#include "calib/calibwizard.h"
#include "calib/passworddlg.h"
#include "calib/valuestyle.h"
#include "core/accesspassword.h"
#include "failedrows.h"
#include "gaspagerig.h"
#include "gasunits.h"
#include "gasrig.h"
#include "quickpassword.h"
#include "simdevice.h"
#include "waitfor.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWizard>

#include <functional>
#include <memory>

namespace {

const char* kPassword = "Echo-Gas-7";

const QString kApplied = QStringLiteral("success! apply calibration settings.");
const QString kApplyError = QStringLiteral("error! apply calibration settings.");
const QString kApplyBox = QStringLiteral("error! apply calibration settings...");
const QString kModeApplied = QStringLiteral("success! apply sensor output mode settings.");
const QString kModeError = QStringLiteral("error! apply sensor output mode settings.");
const QString kModeBox = QStringLiteral("error! apply sensor output mode settings...");
const QString kReadDone = QStringLiteral("success! refresh calibration settings.");

// The pages, each on its simulated unit at a firmware that has every
// setting of the page.
enum Page {
    Zq53 = int(GasUnit::Zq53),
    Zq54 = int(GasUnit::Zq54),
    Gs = int(GasUnit::Gs),
    Gsp = int(GasUnit::Gsp),
    Zq58 = int(GasUnit::Zq58),
    Mzr = int(GasUnit::Mzr),
};

// What the device holds before the write, where the write's value must
// differ from it.
QString firstRead(int page)
{
    return page == Zq53 || page == Zq54 ? QStringLiteral("ATCMODE") : QStringLiteral("ATCSINM1");
}

// The command name (with the channel digit) of a command.
QString nameOf(const QString& command)
{
    return command.section(QLatin1Char(' '), 0, 0);
}

// A setting the device holds and a box of the page shows, which a write
// sends while the box is untouched.
struct Held {
    QString key;     // the setting's command name ("ATCOFF1", "ATCCSP1")
    QString box;     // the box that shows it
    int field = -1;  // its field in a record; -1: the whole value
    // A text finer than the box shows (two decimals).
    QString fine = QStringLiteral("0.125");
    // A whole number, and an echo of another value that only the box's
    // decimals tell apart from it.
    QString whole = QStringLiteral("2");
    QString wrong = QStringLiteral("2.4");
    // An echo of another value that only fine's own decimals tell apart
    // from it; empty: no such row.
    QString finer;
};

// One write of a page: what the technician sets and does, what goes out,
// how it ends.
struct GasWrite {
    QString name;
    int page = 0;
    QString edit;     // "widget=value", or nothing
    QString trigger;  // see act()
    QString command;  // as written; ending in a blank: its start
    // A setting: an echo of another value (what follows the name). Empty: a
    // calibration, answered with its result.
    QString other;
    QString status;   // the end of a success
    bool reread = false;  // a full read follows the success
    QString styled;   // shows the value in the device style afterwards
    bool mode = false;  // an output mode, with texts of its own
    QStringList questions;
    // A calibration whose answer still echoes the value written.
    bool echoed = false;
    // Its echo rows are here (the four-channel gas pages have theirs in the
    // environment table).
    bool echoRows = true;
    // Untouched: the settings its boxes show, and what it sends then, with
    // their texts for %1, %2, ... in the order of held.
    QList<Held> held;
    QString sends;

    bool judged() const { return !other.isEmpty() || echoed; }
};

// The device holds text for a setting (or a field of its record).
void holdText(SimDevice& device, const Held& held, const QString& text)
{
    if (held.field < 0) {
        device.setSetting(held.key, text);
        return;
    }
    QStringList record = device.setting(held.key).split(QLatin1Char(','));
    record[held.field] = text;
    device.setSetting(held.key, record.join(QLatin1Char(',')));
}

// Every write of the pages, page by page.
const QList<GasWrite>& gasWrites()
{
    static const QList<GasWrite> all = [] {
        QList<GasWrite> w;
        // A calibration: its own result is read again; "ERROR" is a failed write.
        auto calibration = [&w](const QString& name, int page, const QString& edit, const QString& trigger,
                                const QString& command, const QString& status, const QStringList& questions = {},
                                bool reread = true) -> GasWrite& {
            GasWrite p;
            p.name = name;
            p.page = page;
            p.edit = edit;
            p.trigger = trigger;
            p.command = command;
            p.status = status;
            p.reread = reread;
            p.questions = questions;
            w << p;
            return w.last();
        };
        // A setting: its own echo, another value, "ERROR". One that sends a
        // number box's value sends the device's text while the box is
        // untouched.
        auto setting = [&calibration](const QString& name, int page, const QString& edit, const QString& trigger,
                                      const QString& command, const QString& other, const QString& styled = QString(),
                                      bool mode = false, const QStringList& questions = {},
                                      bool rereadOnSuccess = false) -> GasWrite& {
            GasWrite& p = calibration(name, page, edit, trigger, command,
                                      rereadOnSuccess ? kReadDone : mode ? kModeApplied : kApplied, questions,
                                      rereadOnSuccess);
            p.other = other;
            p.styled = styled;
            p.mode = mode;
            if (edit.startsWith(QLatin1String("doubleSpinBox_"))) {
                p.held = {{nameOf(command), edit.section(QLatin1Char('='), 0, 0)}};
                p.sends = nameOf(command) + QStringLiteral(" %1");
            }
            return p;
        };
        const QStringList manual{QStringLiteral("Do you want to change the parameters?")};
        const QStringList date{QStringLiteral("Do you want to change the update time?")};
        // The parameter wizard's fields, from a record "span gas,slope,zero,span,...".
        auto parameters = [](const QString& key, const QString& ch) {
            return QList<Held>{{key, "doubleSpinBox_zerocal" + ch, 2},
                               {key, "doubleSpinBox_spancal" + ch, 3, "480.125", "480", "480.4"},
                               {key, "doubleSpinBox_spancal_ppm" + ch, 0, "100.125", "100", "100.4"}};
        };
        // The span gas of a record "span gas,...".
        auto spanGas = [](const QString& key, const QString& ch) {
            return QList<Held>{{key, "doubleSpinBox_spancal_ppm" + ch, 0, "100.125"}};
        };

        // ---- ZQ53 and ZQ54: the single-gas page ------------------------------------
        setting("ZQ53 filter", Zq53, "", "radioButton_rawgas", "ATCMODE 0", " 1", "", true);
        setting("ZQ53 compensation", Zq53, "", "radioButton_tempcompensate_off", "ATCTCMP 0", " 1");
        setting("ZQ53 gas offset", Zq53, "doubleSpinBox_offset_ch1=0.5", "toolButton_offset_apply_ch1",
                "ATCOFF1 0.50", " 0.49", "doubleSpinBox_offset_ch1");
        setting("ZQ53 temperature offset", Zq53, "doubleSpinBox_offset_ch2=-1.25", "toolButton_offset_apply_ch2",
                "ATCOFF2 -1.25", " -1.2", "doubleSpinBox_offset_ch2");
        setting("ZQ53 sensitivity", Zq53, "spinBox_sensitivity=9", "toolButton_sensitivity_apply", "ATCWIN 9", " 8",
                "spinBox_sensitivity");
        setting("ZQ53 auto calibration", Zq53, "", "radioButton_autocal_off", "ATACEN 0", " 1");
        setting("ZQ53 auto zero range", Zq53, "doubleSpinBox_autozerocal=12.5", "toolButton_autozerocal_apply",
                "ATACZR 12.50", " 12.4", "doubleSpinBox_autozerocal");
        setting("ZQ53 last calibration", Zq53, "", "date:toolButton_exec_datetime", "ATCEXTM ", " 1", "", false, date,
                true);
        calibration("ZQ53 zero", Zq53, "", "toolButton_zerocal_apply", "ATCCZR", kReadDone);
        // The coefficient is answered with the record "zero,coefficient,temperature".
        GasWrite& coefficient = calibration("ZQ53 coefficient", Zq53, "doubleSpinBox_slope=3.14159",
                                            "toolButton_spancal_apply", "ATCCSP 3.14", kApplied, {}, false);
        coefficient.echoed = true;
        coefficient.held = {{"ATCCSP", "doubleSpinBox_slope", 1}};
        coefficient.sends = QStringLiteral("ATCCSP %1");
        GasWrite& zq53Parameters = calibration("ZQ53 parameters", Zq53, "", "wizard:pushButton_mannual",
                                               "ATCCAL 1234.50,3.20", kReadDone, manual);
        zq53Parameters.held = {{"ATCCSP", "doubleSpinBox_zerocal", 0},
                               {"ATCCSP", "doubleSpinBox_slope", 1, "3.125", "3", "3.4"}};
        zq53Parameters.sends = QStringLiteral("ATCCAL %1,%2");
        setting("ZQ54 filter", Zq54, "", "radioButton_rawgas", "ATCMODE 0", " 1", "", true);
        setting("ZQ54 %LEL", Zq54, "", "radioButton_lel_off", "ATCHLEL 0", " 1", "", true);
        setting("ZQ54 gas offset", Zq54, "doubleSpinBox_offset_ch1=0.5", "toolButton_offset_apply_ch1",
                "ATCOFF1 0.50", " 0.49", "doubleSpinBox_offset_ch1");
        setting("ZQ54 temperature offset", Zq54, "doubleSpinBox_offset_ch2=-1.25", "toolButton_offset_apply_ch2",
                "ATCOFF2 -1.25", " -1.2", "doubleSpinBox_offset_ch2");
        setting("ZQ54 auto zero range", Zq54, "doubleSpinBox_autozerocal=12.5", "toolButton_autozerocal_apply",
                "ATACZR 12.50", " 12.4", "doubleSpinBox_autozerocal");
        calibration("ZQ54 zero", Zq54, "", "toolButton_zerocal_apply", "ATCCZR", kReadDone);
        GasWrite& zq54Span = calibration("ZQ54 span", Zq54, "doubleSpinBox_spancal_ppm=100", "toolButton_spancal_apply",
                                         "ATCCSP 100.00", kReadDone);
        zq54Span.held = spanGas("ATCCSP", "");
        zq54Span.sends = QStringLiteral("ATCCSP %1");
        GasWrite& zq54Parameters = calibration("ZQ54 parameters", Zq54, "", "wizard:pushButton_mannual",
                                               "ATCCAL 150.00,2500.00,100.00", kReadDone, manual);
        zq54Parameters.held = parameters("ATCCSP", "");
        zq54Parameters.sends = QStringLiteral("ATCCAL %1,%2,%3");

        // ---- GS and GS(P): the DU400 gas channels -------------------------------------
        for (int page : {int(Gs), int(Gsp)}) {
            const QString u = QLatin1String(page == Gs ? "GS" : "GSP");
            if (page == Gs) {
                setting("GS sensor type", Gs, "comboBox_sensortype_ch1=2", "toolButton_sensortype_apply_ch1",
                        "ATCSINM1 2", " 3", "", false, {}, true);
                setting("GS sensor name", Gs, "lineEdit_sensor_name_ch2=NH3-B2", "toolButton_sensorname_apply_ch2",
                        "ATCSNAME2 NH3-B2", " NH3-B");
            } else {
                setting("GSP sensor name", Gsp, "lineEdit_sensor_name_ch1=CO-9", "toolButton_sensorname_apply_ch1",
                        "ATCSNAME1 CO-9", " CO");
            }
            // The numbers of each channel.
            for (int n = 1; n <= (page == Gs ? 2 : 1); ++n) {
                const QString ch = QStringLiteral("_ch%1").arg(n);
                const QString c = QString::number(n);
                const bool first = page == Gs ? n == 2 : true;  // the rows written first
                setting(u + " gas offset" + (first ? "" : " " + c), page,
                        "doubleSpinBox_offset" + ch + (first ? "=-1.5" : "=0.75"), "toolButton_offset_apply" + ch,
                        QStringLiteral("ATCOFFG%1 ").arg(n) + (first ? "-1.50" : "0.75"), first ? " -1.49" : " 0.74",
                        "doubleSpinBox_offset" + ch);
                GasWrite& temp = setting(u + " temperature offset" + (n == 1 ? "" : " " + c), page,
                                         "doubleSpinBox_offset" + ch + "_temp" + (n == 1 ? "=0.25" : "=-0.75"),
                                         "toolButton_offset_apply" + ch + "_temp",
                                         QStringLiteral("ATCOFFT%1 ").arg(n) + (n == 1 ? "0.25" : "-0.75"),
                                         n == 1 ? " 0.2" : " -0.7", "doubleSpinBox_offset" + ch + "_temp");
                // A negative text with a third decimal.
                if (n == 2)
                    temp.held[0].fine = QStringLiteral("-1.505");
            }
            if (page == Gs) {
                setting("GS sensitivity", Gs, "spinBox_sensitivity_ch2=9", "toolButton_sensitivity_apply_ch2",
                        "ATCWIN2 9", " 12", "spinBox_sensitivity_ch2");
                setting("GS filter", Gs, "", "radioButton_filtergas_ch2", "ATCMODE2 1", " 0");
                setting("GS compensation", Gs, "", "radioButton_tempcompensate_on_ch1", "ATCTCMP1 1", " 0");
                setting("GS last calibration", Gs, "", "date:toolButton_exec_datetime_ch2", "ATCEXTM2 ", " 1", "",
                        false, date, true);
                calibration("GS zero", Gs, "", "toolButton_zerocal_apply_ch2", "ATCCZR2", kReadDone);
            }
            // The calibrations of each channel: the span gas alone, or the
            // wizard's zero, span and span gas.
            const QStringList records{"12.5,480.25,100", "-3.5,812.75,50"};
            for (int n = 1; n <= (page == Gs ? 2 : 1); ++n) {
                const QString ch = QStringLiteral("_ch%1").arg(n);
                const QString c = n == 1 ? QString() : QStringLiteral(" %1").arg(n);
                const QString key = QStringLiteral("ATCCSP%1").arg(n);
                GasWrite& span = calibration(u + " span" + c, page, "doubleSpinBox_spancal_ppm" + ch + "=100",
                                             "toolButton_spancal_apply" + ch, key + " 100", kReadDone);
                span.held = spanGas(key, ch);
                span.sends = key + QStringLiteral(" %1");
                GasWrite& p = calibration(u + " parameters" + c, page, "", "wizard:pushButton_mannual" + ch,
                                          QStringLiteral("ATCCAL%1 ").arg(n) + records.at(n - 1), kReadDone, manual);
                p.held = parameters(key, ch);
                p.sends = QStringLiteral("ATCCAL%1 ").arg(n) + QStringLiteral("%1,%2,%3");
            }
            if (page == Gs) {
                // The MODBUS and relay block.
                setting("GS baud rate", Gs, "comboBox_modbus_baudrate=1", "toolButton_modbus_baudrate_apply",
                        "ATCMODBR 1", " 3");
                setting("GS time-out", Gs, "comboBox_modbus_timeout=4", "toolButton_modbus_timeout_apply",
                        "ATCMODTO 4", " 1");
                setting("GS byte swap", Gs, "checkBox_modbus_byteswap=1", "toolButton_modbus_byteswap_apply",
                        "ATCMODSW 1", " 0");
                setting("GS slave id", Gs, "spinBox_modbus_addr=12", "toolButton_modbus_addr_apply", "ATCMODID 12",
                        " 54", "spinBox_modbus_addr");
                setting("GS master mode", Gs, "", "radioButton_Master", "ATCISMST 1", " 0");
                setting("GS threshold channel", Gs, "comboBox_modbus_channel=0", "toolButton_modbus_channel_apply",
                        "ATCMODCH 0", " 1");
                setting("GS relay id", Gs, "spinBox_modbus_relay_addr=15", "toolButton_modbus_relay_addr_apply",
                        "ATCMSTID 15", " 10", "spinBox_modbus_relay_addr");
                setting("GS relay", Gs, "comboBox_modbus_relay_no=7", "toolButton_modbus_relay_no_apply",
                        "ATCRLYNO 8", " 3");
                // Six significant digits reach the box's two decimals up to
                // 9999.99: above that only the box tells 15000 from 15000.04.
                // Written as "1500.125", an echo "1500.13" is another value.
                Held& max = setting("GS threshold", Gs, "doubleSpinBox_modbus_max=1500", "toolButton_modbus_max_apply",
                                    "ATCPPMMAX 1500", " 1499", "doubleSpinBox_modbus_max")
                                .held[0];
                max.fine = QStringLiteral("1500.125");
                max.whole = QStringLiteral("15000");
                max.wrong = QStringLiteral("15000.04");
                max.finer = QStringLiteral("1500.13");
                setting("GS holding time", Gs, "spinBox_modbus_hold_min=120", "toolButton_modbus_hold_min_apply",
                        "ATCRLYDLY 120", " 5", "spinBox_modbus_hold_min");
                setting("GS RS485", Gs, "", "radioButton_485_off", "ATCSON 0", " 1");
            } else {
                // The pumped unit: its pumps and their relays and times.
                setting("GSP input relay", Gsp, "comboBox_modbus_input_relay_no=2",
                        "toolButton_modbus_input_relay_no_apply", "ATCIRLYNO 3", "5");
                setting("GSP clean relay", Gsp, "comboBox_modbus_clean_relay_no=2",
                        "toolButton_modbus_clean_relay_no_apply", "ATCORLYNO 3", "4");
                setting("GSP holding time", Gsp, "spinBox_modbus_hold_min=200", "toolButton_modbus_hold_min_apply",
                        "ATCTMOUT 200", " 150", "spinBox_modbus_hold_min");
                setting("GSP interval", Gsp, "spinBox_modbus_interval=200", "toolButton_modbus_interval_apply",
                        "ATCINTVL 200", " 150", "spinBox_modbus_interval");
                setting("GSP input on", Gsp, "", "pushButton_input_on", "ATCINPUT 1", " 0");
                setting("GSP input off", Gsp, "", "pushButton_input_off", "ATCINPUT 0", " 1");
                setting("GSP clean on", Gsp, "", "pushButton_clean_on", "ATCCLEAN 1", " 0");
                setting("GSP clean off", Gsp, "", "pushButton_clean_off", "ATCCLEAN 0", " 1");
                setting("GSP baud rate", Gsp, "comboBox_modbus_baudrate=1", "toolButton_modbus_baudrate_apply",
                        "ATCMODBR 1", " 3");
                setting("GSP time-out", Gsp, "comboBox_modbus_timeout=4", "toolButton_modbus_timeout_apply",
                        "ATCMODTO 4", " 2");
                setting("GSP relay id", Gsp, "spinBox_modbus_relay_addr=15", "toolButton_modbus_relay_addr_apply",
                        "ATCMSTID 15", " 10", "spinBox_modbus_relay_addr");
            }
        }

        // ---- ZQ58 and ZO320-MZR: the number boxes of the four-channel gas page ----------
        for (int page : {int(Zq58), int(Mzr)}) {
            const QString u = QLatin1String(page == Zq58 ? "ZQ58" : "MZR");
            QStringList offsets{"ch1", "ch2", "ch3", "ch4"};
            if (page == Mzr)
                offsets << "temp" << "humi";  // offsets 5 and 6
            for (int n = 1; n <= offsets.size(); ++n) {
                const QString s = offsets.at(n - 1);
                setting(u + " offset " + s, page, "doubleSpinBox_offset_" + s + "=1.5",
                        "toolButton_offset_apply_" + s, QStringLiteral("ATCOFF%1 1.50").arg(n), " 0.00",
                        "doubleSpinBox_offset_" + s)
                    .echoRows = false;
            }
            for (int n = 1; n <= 3; ++n) {
                const QString ch = QStringLiteral("_ch%1").arg(n);
                const QString c = QString::number(n);
                const QString key = QStringLiteral("ATCCSP%1").arg(n);
                GasWrite& span = calibration(u + " span " + c, page, "doubleSpinBox_spancal_ppm" + ch + "=100",
                                             "toolButton_spancal_apply" + ch, key + " 100", kApplied, {}, false);
                span.echoRows = false;
                span.held = spanGas(key, ch);
                span.sends = key + QStringLiteral(" %1");
                GasWrite& p = calibration(u + " parameters " + c, page, "", "wizard:pushButton_mannual" + ch,
                                          QStringLiteral("ATCCAL%1 ").arg(n), kApplied, manual, false);
                p.echoRows = false;
                p.held = parameters(key, ch);
                p.sends = QStringLiteral("ATCCAL%1 ").arg(n) + QStringLiteral("%1,%2,%3");
            }
        }
        return w;
    }();
    return all;
}

// The rows of writes_data for one write.
void addWriteRows(const GasWrite& p)
{
    const QByteArray name = p.name.toLatin1();
    if (p.other.isEmpty()) {
        QTest::addRow("%s: result", name.constData()) << p.page << p.edit << p.trigger << p.command << QString()
                                                      << p.status << p.questions << p.reread << QString();
        QTest::addRow("%s: ERROR", name.constData())
            << p.page << p.edit << p.trigger << p.command << nameOf(p.command) + "ERROR" << kApplyError
            << p.questions + QStringList{kApplyBox} << true << QString();
        return;
    }
    const QString key = nameOf(p.command);
    const QString error = p.mode ? kModeError : kApplyError;
    const QStringList box = p.questions + QStringList{p.mode ? kModeBox : kApplyBox};
    QTest::addRow("%s: echo", name.constData()) << p.page << p.edit << p.trigger << p.command << QString() << p.status
                                                << p.questions << p.reread << p.styled;
    QTest::addRow("%s: other value", name.constData())
        << p.page << p.edit << p.trigger << p.command << key + p.other << error << box << true << QString();
    QTest::addRow("%s: ERROR", name.constData()) << p.page << p.edit << p.trigger << p.command
                                                 << key + QStringLiteral("ERROR") << error << box << true << QString();
}

// The rows of writes_data beyond the three of each write, for a page.
void addMoreRows(int page)
{
    // A refused zero calibration is no success, however it is worded.
    auto refusedZero = [](const char* name, int page, const QString& trigger, const QString& command) {
        for (const QString& word : {QStringLiteral("NOK"), QStringLiteral(" NOK"), QStringLiteral("FAIL")})
            QTest::addRow("%s: %s", name, qPrintable(word.trimmed() + (word.startsWith(' ') ? " after a blank" : "")))
                << page << "" << trigger << command << command + word << kApplyError << QStringList{kApplyBox} << true
                << QString();
    };
    // The unit: "OK" for the unit asked; the other unit's name is no success.
    auto unit = [](int page, const char* name) {
        QTest::addRow("%s: OK", name) << page << "" << "radioButton_fahrenheit" << "ATCF" << QString()
                                      << "success! apply the device's temperature mode to the fahrenheit mode."
                                      << QStringList() << false << QString();
        for (const char* answer : {"ATCCOK", "ATCFERROR"})
            QTest::addRow("%s: %s", name, answer)
                << page << "" << "radioButton_fahrenheit" << "ATCF" << QString::fromLatin1(answer)
                << "error! apply the device's temperature mode to the celsius mode."
                << QStringList{"error! apply the device's temperature mode to the celsius mode..."} << false
                << QString();
    };
    switch (page) {
    case Zq53:
        refusedZero("ZQ53 zero", Zq53, "toolButton_zerocal_apply", "ATCCZR");
        QTest::addRow("ZQ53 coefficient: record of another coefficient")
            << int(Zq53) << "doubleSpinBox_slope=3.14159" << "toolButton_spancal_apply" << "ATCCSP 3.14"
            << "ATCCSP 1234.50,9.99,25.00" << kApplyError << QStringList{kApplyBox} << true << QString();
        unit(Zq53, "ZQ53 unit");
        break;
    case Zq54:
        refusedZero("ZQ54 zero", Zq54, "toolButton_zerocal_apply", "ATCCZR");
        unit(Zq54, "ZQ54 unit");
        break;
    case Gs:
        QTest::addRow("GS sensor name: other text")
            << int(Gs) << "lineEdit_sensor_name_ch2=NH3-B2" << "toolButton_sensorname_apply_ch2" << "ATCSNAME2 NH3-B2"
            << "ATCSNAME2 NH3-C2" << kApplyError << QStringList{kApplyBox} << true << QString();
        refusedZero("GS zero", Gs, "toolButton_zerocal_apply_ch2", "ATCCZR2");
        QTest::addRow("GS factory reset: OK") << int(Gs) << "" << "pushButton_factoryreset" << "ATCFTRST" << QString()
                                              << kReadDone
                                              << QStringList{"Your work will be erased. Would you like to continue?",
                                                             "the Factory Reset is completed."}
                                              << true << QString();
        // A refused reset has its own box; the device kept its settings.
        QTest::addRow("GS factory reset: ERROR") << int(Gs) << "" << "pushButton_factoryreset" << "ATCFTRST"
                                                 << "ATCFTRSTERROR" << kApplyError
                                                 << QStringList{"Your work will be erased. Would you like to continue?",
                                                                "factory reset failed...!"}
                                                 << false << QString();
        // The channel's unit.
        QTest::addRow("GS unit: OK") << int(Gs) << "" << "radioButton_fahrenheit_ch1" << "ATCF1" << QString()
                                     << "success! apply the device's temperature mode to the fahrenheit mode."
                                     << QStringList() << false << QString();
        for (const char* answer : {"ATCC1OK", "ATCF2OK", "ATCF1ERROR"})
            QTest::addRow("GS unit: %s", answer)
                << int(Gs) << "" << "radioButton_fahrenheit_ch1" << "ATCF1" << QString::fromLatin1(answer)
                << "FAIL! apply the device's temperature mode to the fahrenheit mode."
                << QStringList{"FAIL! apply the device's temperature mode to the fahrenheit mode..."} << false
                << QString();
        break;
    default:
        break;
    }
}

} // namespace

class tst_EchoGas : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    FailedRows m_failedRows;
    // One page open at a time, kept from row to row: each row starts from the
    // unit's factory settings (the four-channel units: what they hold), read
    // again.
    std::unique_ptr<WindowRig> m_rig;
    int m_page = -1;

    bool open(int page);
    // hold: what the device holds on top, before the read.
    bool fresh(int page, const std::function<void(SimDevice&)>& hold = {});
    // Sets what the row edits ("widget=value"), then acts as the technician
    // does on trigger (a button, a radio, "wizard:<button>", "date:<button>").
    bool act(const QString& edit, const QString& trigger);

private slots:
    void initTestCase();
    void init() { SKIP_AFTER_FAILED_ROW(m_failedRows); }
    void cleanup();
    void cleanupTestCase() { m_rig.reset(); }

    void writes_data();
    void writes();
    void applyUntouched_data();
    void applyUntouched();
};

void tst_EchoGas::initTestCase()
{
    QVERIFY(m_dir.isValid());
    AccessPassword::setStorePath(m_dir.filePath(QStringLiteral("settings.ini")));
    QVERIFY(storeQuickPassword(QString::fromLatin1(kPassword)));
}

void tst_EchoGas::cleanup()
{
    m_failedRows.note();
    // A row that failed may leave anything behind: the next one opens anew.
    if (QTest::currentTestFailed()) {
        m_rig.reset();
        m_page = -1;
    }
}

bool tst_EchoGas::fresh(int page, const std::function<void(SimDevice&)>& hold)
{
    if (m_page != page) {
        m_rig.reset();
        m_page = -1;
        if (!open(page))
            return false;
        m_page = page;
        if (!hold)
            return true;
    } else {
        WindowRig& r = *m_rig;
        r.device.clearFaults();
        if (page == Zq53)
            static_cast<GasRig<Zq53Calibrator>&>(r).unit->factoryDefaults();
        else if (page == Zq54)
            static_cast<GasRig<Zq54Calibrator>&>(r).unit->factoryDefaults();
        else if (page == Gs || page == Gsp)
            static_cast<GasPageRig&>(r).unit->factoryDefaults();
    }
    WindowRig& r = *m_rig;
    if (hold)
        hold(r.device);
    r.clearBoxes();
    r.currentPage()->writeRefresh();
    return r.waitSettled(8, 5, 10000, true) && r.boxes.isEmpty();
}

bool tst_EchoGas::open(int page)
{
    m_rig = openGasUnit(GasUnit(page));
    if (!m_rig)
        return false;
    return m_rig->currentPage() && m_rig->waitSettled(8, 5, 10000, true);
}

bool tst_EchoGas::act(const QString& edit, const QString& trigger)
{
    CalibratorPage* page = m_rig->currentPage();
    if (!edit.isEmpty()) {
        const QString name = edit.section(QLatin1Char('='), 0, 0);
        const QString value = edit.section(QLatin1Char('='), 1);
        QWidget* widget = m_rig->w<QWidget>(name);
        if (auto* d = qobject_cast<QDoubleSpinBox*>(widget))
            d->setValue(value.toDouble());
        else if (auto* s = qobject_cast<QSpinBox*>(widget))
            s->setValue(value.toInt());
        else if (auto* c = qobject_cast<QComboBox*>(widget))
            c->setCurrentIndex(value.toInt());
        else if (auto* l = qobject_cast<QLineEdit*>(widget))
            l->setText(value);
        else if (auto* b = qobject_cast<QCheckBox*>(widget))
            b->setChecked(value == QLatin1String("1"));
        else
            return false;
    }
    const QString how = trigger.section(QLatin1Char(':'), 0, 0);
    const QString name = trigger.section(QLatin1Char(':'), -1);
    auto* button = m_rig->w<QAbstractButton>(name);
    // The parameter wizard opens on press on one page, on click on another.
    if (how == QLatin1String("wizard"))
        QTest::mouseClick(button, Qt::LeftButton);
    else if (qobject_cast<QToolButton*>(button) && button->isVisible())
        QTest::mousePress(button, Qt::LeftButton);
    else if (qobject_cast<QToolButton*>(button))
        emit button->pressed();  // a setting the form hides in its mode
    else
        button->click();
    if (how == QLatin1String("wizard")) {
        if (!waitFor([page] { return page->wizard() != nullptr; }, 3000))
            return false;
        page->wizard()->button(QWizard::FinishButton)->click();
    } else if (how == QLatin1String("date")) {
        PasswordDlg* dialog = nullptr;
        for (auto* block : page->findChildren<CalibrationDateBlock*>()) {
            if (block->passwordDialog()->isVisible())
                dialog = block->passwordDialog();
        }
        if (!dialog && !waitFor([&] {
                for (auto* block : page->findChildren<CalibrationDateBlock*>()) {
                    if (block->passwordDialog()->isVisible())
                        dialog = block->passwordDialog();
                }
                return dialog != nullptr;
            }, 3000))
            return false;
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_password"));
        field->setText(QString::fromLatin1(kPassword));
        QTest::keyClick(field, Qt::Key_Return);
    }
    return true;
}

void tst_EchoGas::writes_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("edit");     // "widget=value", or nothing
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("command");  // as written; ending in a blank: its start
    QTest::addColumn<QString>("answer");   // replaces the device's; empty: its own
    QTest::addColumn<QString>("status");   // the write's end
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("reread");
    QTest::addColumn<QString>("styled");   // shows the device's value in its style

    const QList<GasWrite>& all = gasWrites();
    for (int i = 0; i < all.size(); ++i) {
        const GasWrite& p = all.at(i);
        if (p.echoRows)
            addWriteRows(p);
        if (i + 1 == all.size() || all.at(i + 1).page != p.page)
            addMoreRows(p.page);
    }
}

void tst_EchoGas::writes()
{
    QFETCH(int, page);
    QFETCH(QString, edit);
    QFETCH(QString, trigger);
    QFETCH(QString, command);
    QFETCH(QString, answer);
    QFETCH(QString, status);
    QFETCH(QStringList, boxes);
    QFETCH(bool, reread);
    QFETCH(QString, styled);

    QVERIFY(fresh(page));
    WindowRig& r = *m_rig;
    QVERIFY2(r.boxes.isEmpty(), qPrintable(r.boxes.join(" | ")));
    // Only the write itself gets the answer, not a read of the same name.
    if (!answer.isEmpty())
        r.device.injectFault(command.contains(' ') ? nameOf(command) + ' ' : command, SimDevice::Fault::Replace, 0,
                             answer);
    const int from = r.mark();
    const qsizetype said = r.statusHistory.size();
    QVERIFY(act(edit, trigger));

    // The write's end, and the read that follows it.
    const QString readStart = CommandEngine::refreshStartText();
    auto ended = [&] {
        const qsizetype at = r.statusHistory.indexOf(status, said);
        return at >= 0 && (!reread || r.statusHistory.indexOf(readStart, said) >= 0);
    };
    // A failed write's read starts as soon as its box is closed.
    const bool failedWrite = !answer.isEmpty() && reread;
    QVERIFY2(failedWrite ? r.waitReadAfter(status, said) : waitFor(ended, 10000),
             qPrintable(r.statusHistory.mid(said).join(" | ")));
    QVERIFY(r.waitSettled(8, 5, 10000, true));

    const QStringList sent = r.commandsSince(from);
    QVERIFY2(!sent.isEmpty(), "nothing written");
    if (command.endsWith(' '))
        QVERIFY2(sent.first().startsWith(command), qPrintable(sent.first()));
    else
        QCOMPARE(sent.first(), command);
    if (reread)
        QCOMPARE(sent.value(1), firstRead(page));
    else
        QCOMPARE(sent, QStringList{sent.first()});
    QCOMPARE(r.boxes, boxes);

    const QStringList texts = r.statusHistory.mid(said);
    if (!answer.isEmpty() && reread) {
        // The error first, then the read again: never a success before it.
        const qsizetype error = texts.indexOf(status);
        QVERIFY(texts.indexOf(readStart, error) > error);
        QVERIFY2(!texts.mid(0, error).contains(kApplied) && !texts.mid(0, error).contains(kModeApplied),
                 qPrintable(texts.join(" | ")));
    }
    if (!styled.isEmpty())
        QCOMPARE(r.w<QWidget>(styled)->styleSheet(), ValueStyle::deviceStyle());
}

// A write beside boxes that still show what the device sent sends the
// device's own texts, never the boxes' rounding: a text finer than the box
// (its echo a success), and a whole number, sent without decimals, whose echo
// of another value is a failed write though it differs only at the box's
// decimals. A calibration answers with its result instead of an echo.
void tst_EchoGas::applyUntouched_data()
{
    QTest::addColumn<int>("path");       // in gasWrites()
    QTest::addColumn<bool>("whole");     // the held settings' whole numbers, else their fine texts
    QTest::addColumn<int>("wrong");      // the held setting whose echo is another value; -1: none
    QTest::addColumn<bool>("finer");     // that echo is its finer one

    const QList<GasWrite>& all = gasWrites();
    auto name = [](const GasWrite& p, const Held& h) {
        return p.held.size() == 1 ? p.name : p.name + QLatin1Char(' ') + h.box;
    };
    for (int i = 0; i < all.size(); ++i) {
        const GasWrite& p = all.at(i);
        if (p.held.isEmpty())
            continue;
        QStringList fine;
        QStringList whole;
        for (const Held& h : p.held) {
            fine << h.fine;
            whole << h.whole;
        }
        QTest::addRow("%s: holds %s", qPrintable(p.name), qPrintable(fine.join(QLatin1Char(','))))
            << i << false << -1 << false;
        if (!p.judged()) {
            QTest::addRow("%s: holds %s", qPrintable(p.name), qPrintable(whole.join(QLatin1Char(','))))
                << i << true << -1 << false;
            continue;
        }
        for (int k = 0; k < p.held.size(); ++k)
            QTest::addRow("%s: holds %s, echo %s", qPrintable(name(p, p.held.at(k))), qPrintable(p.held.at(k).whole),
                          qPrintable(p.held.at(k).wrong))
                << i << true << k << false;
    }
    // Last: a failure here skips no other row.
    for (int i = 0; i < all.size(); ++i) {
        const GasWrite& p = all.at(i);
        for (int k = 0; k < p.held.size(); ++k) {
            if (!p.held.at(k).finer.isEmpty())
                QTest::addRow("%s: holds %s, echo %s", qPrintable(name(p, p.held.at(k))),
                              qPrintable(p.held.at(k).fine), qPrintable(p.held.at(k).finer))
                    << i << false << k << true;
        }
    }
}

void tst_EchoGas::applyUntouched()
{
    QFETCH(int, path);
    QFETCH(bool, whole);
    QFETCH(int, wrong);
    QFETCH(bool, finer);
    const GasWrite& p = gasWrites().at(path);
    QStringList texts;
    for (const Held& h : p.held)
        texts << (whole ? h.whole : h.fine);
    QVERIFY(fresh(p.page, [&](SimDevice& device) {
        for (int k = 0; k < p.held.size(); ++k)
            holdText(device, p.held.at(k), texts.at(k));
    }));
    WindowRig& r = *m_rig;
    // Each box shows the device's value, and keeps its text.
    QString sends = p.sends;
    for (int k = 0; k < p.held.size(); ++k) {
        QCOMPARE(ValueStyle::sentText(r.w<QDoubleSpinBox>(p.held.at(k).box)), texts.at(k));
        sends = sends.arg(texts.at(k));
    }
    const bool failed = wrong >= 0;
    if (failed) {
        // The echo: the setting, or the record it is a field of.
        const Held& h = p.held.at(wrong);
        const QString other = finer ? h.finer : h.wrong;
        QString answer = nameOf(sends) + QLatin1Char(' ') + other;
        if (h.field >= 0) {
            QStringList record = r.device.setting(h.key).split(QLatin1Char(','));
            record[h.field] = other;
            answer = h.key + QLatin1Char(' ') + record.join(QLatin1Char(','));
        }
        r.device.injectFault(nameOf(sends) + QLatin1Char(' '), SimDevice::Fault::Replace, 0, answer);
    }
    r.statusHistory.clear();
    const int from = r.mark();
    QVERIFY(act(QString(), p.trigger));

    const QString readStart = CommandEngine::refreshStartText();
    const QString error = p.mode ? kModeError : kApplyError;
    // Ended either way, the other way is the row's failure at once.
    QVERIFY2(waitFor([&] {
        return r.statusHistory.contains(error)
               || (r.statusHistory.contains(p.status) && (!p.reread || r.statusHistory.contains(readStart)));
    }, 10000), qPrintable(r.statusHistory.join(" | ")));
    if (failed) {
        QVERIFY2(!r.statusHistory.contains(p.status), qPrintable(r.statusHistory.join(" | ")));
        QVERIFY2(r.waitFailedWrite(error), qPrintable(r.statusHistory.join(" | ")));
    } else {
        QVERIFY2(!r.statusHistory.contains(error), qPrintable(r.statusHistory.join(" | ")));
        QVERIFY(r.waitSettled(8, 5, 10000, true));
    }
    const QStringList sent = r.commandsSince(from);
    QVERIFY2(!sent.isEmpty(), "nothing written");
    QCOMPARE(sent.first(), sends);
    QCOMPARE(r.boxes, failed ? p.questions + QStringList{p.mode ? kModeBox : kApplyBox} : p.questions);
}

QTEST_MAIN(tst_EchoGas)
#include "tst_echogas.moc"
