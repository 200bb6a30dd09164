// Every write of the gas pages (ZQ53, ZQ54, and the DU400 gas units GS and
// GS(P)) against its answer: the device's own echo, an echo of another value,
// and "ERROR". An echo of what was written is a success; any other answer is
// a failed write: the error text, its box, and the device read again. The
// calibrations and the factory reset answer with their result, judged by
// their own steps; the temperature unit with "OK".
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

} // namespace

class tst_EchoGas : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    FailedRows m_failedRows;
    // One page open at a time, kept from row to row: each row starts from the
    // unit's factory settings, read again.
    std::unique_ptr<WindowRig> m_rig;
    int m_page = -1;

    bool open(int page);
    bool fresh(int page);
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

bool tst_EchoGas::fresh(int page)
{
    if (m_page != page) {
        m_rig.reset();
        m_page = -1;
        if (!open(page))
            return false;
        m_page = page;
        return true;
    }
    WindowRig& r = *m_rig;
    r.device.clearFaults();
    if (page == Zq53)
        static_cast<GasRig<Zq53Calibrator>&>(r).unit->factoryDefaults();
    else if (page == Zq54)
        static_cast<GasRig<Zq54Calibrator>&>(r).unit->factoryDefaults();
    else
        static_cast<GasPageRig&>(r).unit->factoryDefaults();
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

    // A setting: its own echo, another value, "ERROR".
    auto setting = [](const char* name, int page, const QString& edit, const QString& trigger, const QString& command,
                      const QString& other, const QString& styled = QString(), bool mode = false,
                      const QStringList& questions = {}, bool rereadOnSuccess = false) {
        const QString key = nameOf(command);
        const QString ok = rereadOnSuccess ? kReadDone : mode ? kModeApplied : kApplied;
        const QString error = mode ? kModeError : kApplyError;
        const QStringList box = questions + QStringList{mode ? kModeBox : kApplyBox};
        QTest::addRow("%s: echo", name) << page << edit << trigger << command << QString() << ok << questions
                                        << rereadOnSuccess << styled;
        QTest::addRow("%s: other value", name) << page << edit << trigger << command << key + other << error << box
                                               << true << QString();
        QTest::addRow("%s: ERROR", name) << page << edit << trigger << command << key + QStringLiteral("ERROR")
                                         << error << box << true << QString();
    };
    // A calibration: its own result is read again; "ERROR" is a failed write.
    auto calibration = [](const char* name, int page, const QString& edit, const QString& trigger,
                          const QString& command, const QString& status, const QStringList& questions = {},
                          bool reread = true) {
        QTest::addRow("%s: result", name) << page << edit << trigger << command << QString() << status << questions
                                          << reread << QString();
        QTest::addRow("%s: ERROR", name) << page << edit << trigger << command << nameOf(command) + "ERROR"
                                         << kApplyError << questions + QStringList{kApplyBox} << true << QString();
    };
    const QStringList manual{QStringLiteral("Do you want to change the parameters?")};
    const QStringList date{QStringLiteral("Do you want to change the update time?")};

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

    // ---- ZQ53 and ZQ54: the single-gas page ------------------------------------
    setting("ZQ53 filter", Zq53, "", "radioButton_rawgas", "ATCMODE 0", " 1", "", true);
    setting("ZQ53 compensation", Zq53, "", "radioButton_tempcompensate_off", "ATCTCMP 0", " 1");
    setting("ZQ53 gas offset", Zq53, "doubleSpinBox_offset_ch1=0.5", "toolButton_offset_apply_ch1", "ATCOFF1 0.50",
            " 0.49", "doubleSpinBox_offset_ch1");
    setting("ZQ53 sensitivity", Zq53, "spinBox_sensitivity=9", "toolButton_sensitivity_apply", "ATCWIN 9", " 8",
            "spinBox_sensitivity");
    setting("ZQ53 auto calibration", Zq53, "", "radioButton_autocal_off", "ATACEN 0", " 1");
    setting("ZQ53 last calibration", Zq53, "", "date:toolButton_exec_datetime", "ATCEXTM ", " 1", "", false, date,
            true);
    calibration("ZQ53 zero", Zq53, "", "toolButton_zerocal_apply", "ATCCZR", kReadDone);
    // A refused zero calibration is no success, however it is worded.
    auto refusedZero = [](const char* name, int page, const QString& trigger, const QString& command) {
        for (const QString& word : {QStringLiteral("NOK"), QStringLiteral(" NOK"), QStringLiteral("FAIL")})
            QTest::addRow("%s: %s", name, qPrintable(word.trimmed() + (word.startsWith(' ') ? " after a blank" : "")))
                << page << "" << trigger << command << command + word << kApplyError << QStringList{kApplyBox} << true
                << QString();
    };
    refusedZero("ZQ53 zero", Zq53, "toolButton_zerocal_apply", "ATCCZR");
    calibration("ZQ53 coefficient", Zq53, "doubleSpinBox_slope=3.14159", "toolButton_spancal_apply", "ATCCSP 3.14",
                kApplied, {}, false);
    QTest::addRow("ZQ53 coefficient: record of another coefficient")
        << int(Zq53) << "doubleSpinBox_slope=3.14159" << "toolButton_spancal_apply" << "ATCCSP 3.14"
        << "ATCCSP 1234.50,9.99,25.00" << kApplyError << QStringList{kApplyBox} << true << QString();
    calibration("ZQ53 parameters", Zq53, "", "wizard:pushButton_mannual", "ATCCAL 1234.50,3.20", kReadDone, manual);
    unit(Zq53, "ZQ53 unit");
    setting("ZQ54 filter", Zq54, "", "radioButton_rawgas", "ATCMODE 0", " 1", "", true);
    setting("ZQ54 %LEL", Zq54, "", "radioButton_lel_off", "ATCHLEL 0", " 1", "", true);
    setting("ZQ54 temperature offset", Zq54, "doubleSpinBox_offset_ch2=-1.25", "toolButton_offset_apply_ch2",
            "ATCOFF2 -1.25", " -1.2", "doubleSpinBox_offset_ch2");
    setting("ZQ54 auto zero range", Zq54, "doubleSpinBox_autozerocal=12.5", "toolButton_autozerocal_apply",
            "ATACZR 12.50", " 12.4", "doubleSpinBox_autozerocal");
    calibration("ZQ54 zero", Zq54, "", "toolButton_zerocal_apply", "ATCCZR", kReadDone);
    refusedZero("ZQ54 zero", Zq54, "toolButton_zerocal_apply", "ATCCZR");
    calibration("ZQ54 span", Zq54, "doubleSpinBox_spancal_ppm=100", "toolButton_spancal_apply", "ATCCSP 100.00",
                kReadDone);
    calibration("ZQ54 parameters", Zq54, "", "wizard:pushButton_mannual", "ATCCAL 150.00,2500.00,100.00", kReadDone, manual);
    unit(Zq54, "ZQ54 unit");

    // ---- GS and GS(P): the DU400 gas channels -------------------------------------
    setting("GS sensor type", Gs, "comboBox_sensortype_ch1=2", "toolButton_sensortype_apply_ch1", "ATCSINM1 2", " 3",
            "", false, {}, true);
    setting("GS sensor name", Gs, "lineEdit_sensor_name_ch2=NH3-B2", "toolButton_sensorname_apply_ch2",
            "ATCSNAME2 NH3-B2", " NH3-B");
    QTest::addRow("GS sensor name: other text")
        << int(Gs) << "lineEdit_sensor_name_ch2=NH3-B2" << "toolButton_sensorname_apply_ch2" << "ATCSNAME2 NH3-B2"
        << "ATCSNAME2 NH3-C2" << kApplyError << QStringList{kApplyBox} << true << QString();
    setting("GS gas offset", Gs, "doubleSpinBox_offset_ch2=-1.5", "toolButton_offset_apply_ch2", "ATCOFFG2 -1.50",
            " -1.49", "doubleSpinBox_offset_ch2");
    setting("GS temperature offset", Gs, "doubleSpinBox_offset_ch1_temp=0.25", "toolButton_offset_apply_ch1_temp",
            "ATCOFFT1 0.25", " 0.2", "doubleSpinBox_offset_ch1_temp");
    setting("GS sensitivity", Gs, "spinBox_sensitivity_ch2=9", "toolButton_sensitivity_apply_ch2", "ATCWIN2 9", " 12",
            "spinBox_sensitivity_ch2");
    setting("GS filter", Gs, "", "radioButton_filtergas_ch2", "ATCMODE2 1", " 0");
    setting("GS compensation", Gs, "", "radioButton_tempcompensate_on_ch1", "ATCTCMP1 1", " 0");
    setting("GS last calibration", Gs, "", "date:toolButton_exec_datetime_ch2", "ATCEXTM2 ", " 1", "", false,
            QStringList{"Do you want to change the update time?"}, true);
    calibration("GS zero", Gs, "", "toolButton_zerocal_apply_ch2", "ATCCZR2", kReadDone);
    refusedZero("GS zero", Gs, "toolButton_zerocal_apply_ch2", "ATCCZR2");
    calibration("GS span", Gs, "doubleSpinBox_spancal_ppm_ch1=100", "toolButton_spancal_apply_ch1", "ATCCSP1 100",
                kReadDone);
    calibration("GS parameters", Gs, "", "wizard:pushButton_mannual_ch1", "ATCCAL1 12.5,480.25,100", kReadDone,
                manual);
    // The MODBUS and relay block.
    setting("GS baud rate", Gs, "comboBox_modbus_baudrate=1", "toolButton_modbus_baudrate_apply", "ATCMODBR 1", " 3");
    setting("GS time-out", Gs, "comboBox_modbus_timeout=4", "toolButton_modbus_timeout_apply", "ATCMODTO 4", " 1");
    setting("GS byte swap", Gs, "checkBox_modbus_byteswap=1", "toolButton_modbus_byteswap_apply", "ATCMODSW 1", " 0");
    setting("GS slave id", Gs, "spinBox_modbus_addr=12", "toolButton_modbus_addr_apply", "ATCMODID 12", " 54",
            "spinBox_modbus_addr");
    setting("GS master mode", Gs, "", "radioButton_Master", "ATCISMST 1", " 0");
    setting("GS threshold channel", Gs, "comboBox_modbus_channel=0", "toolButton_modbus_channel_apply", "ATCMODCH 0",
            " 1");
    setting("GS relay id", Gs, "spinBox_modbus_relay_addr=15", "toolButton_modbus_relay_addr_apply", "ATCMSTID 15",
            " 10", "spinBox_modbus_relay_addr");
    setting("GS relay", Gs, "comboBox_modbus_relay_no=7", "toolButton_modbus_relay_no_apply", "ATCRLYNO 8", " 3");
    setting("GS threshold", Gs, "doubleSpinBox_modbus_max=1500", "toolButton_modbus_max_apply", "ATCPPMMAX 1500",
            " 1499", "doubleSpinBox_modbus_max");
    setting("GS holding time", Gs, "spinBox_modbus_hold_min=120", "toolButton_modbus_hold_min_apply", "ATCRLYDLY 120",
            " 5", "spinBox_modbus_hold_min");
    setting("GS RS485", Gs, "", "radioButton_485_off", "ATCSON 0", " 1");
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

    // The pumped unit: its pumps and their relays and times.
    setting("GSP sensor name", Gsp, "lineEdit_sensor_name_ch1=CO-9", "toolButton_sensorname_apply_ch1",
            "ATCSNAME1 CO-9", " CO");
    setting("GSP input relay", Gsp, "comboBox_modbus_input_relay_no=2", "toolButton_modbus_input_relay_no_apply",
            "ATCIRLYNO 3", "5");
    setting("GSP clean relay", Gsp, "comboBox_modbus_clean_relay_no=2", "toolButton_modbus_clean_relay_no_apply",
            "ATCORLYNO 3", "4");
    setting("GSP holding time", Gsp, "spinBox_modbus_hold_min=200", "toolButton_modbus_hold_min_apply",
            "ATCTMOUT 200", " 150", "spinBox_modbus_hold_min");
    setting("GSP interval", Gsp, "spinBox_modbus_interval=200", "toolButton_modbus_interval_apply", "ATCINTVL 200",
            " 150", "spinBox_modbus_interval");
    setting("GSP input on", Gsp, "", "pushButton_input_on", "ATCINPUT 1", " 0");
    setting("GSP input off", Gsp, "", "pushButton_input_off", "ATCINPUT 0", " 1");
    setting("GSP clean on", Gsp, "", "pushButton_clean_on", "ATCCLEAN 1", " 0");
    setting("GSP clean off", Gsp, "", "pushButton_clean_off", "ATCCLEAN 0", " 1");
    setting("GSP baud rate", Gsp, "comboBox_modbus_baudrate=1", "toolButton_modbus_baudrate_apply", "ATCMODBR 1",
            " 3");
    setting("GSP time-out", Gsp, "comboBox_modbus_timeout=4", "toolButton_modbus_timeout_apply", "ATCMODTO 4", " 2");
    setting("GSP relay id", Gsp, "spinBox_modbus_relay_addr=15", "toolButton_modbus_relay_addr_apply", "ATCMSTID 15",
            " 10", "spinBox_modbus_relay_addr");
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

// An Apply beside a box that still shows what the device sent sends the
// device's own text, never the box's rounding.
void tst_EchoGas::applyUntouched_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("key");   // the setting as the unit holds it
    QTest::addColumn<QString>("sent");  // its text
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("status");
    QTest::newRow("ZQ53 gas offset") << int(Zq53) << "ATCOFF1" << "0.125" << "toolButton_offset_apply_ch1"
                                     << "ATCOFF1 0.125" << kApplied;
    QTest::newRow("ZQ54 span gas") << int(Zq54) << "ATCCSP" << "100.125,0.01234,150.00,2500.00,23.50"
                                   << "toolButton_spancal_apply" << "ATCCSP 100.125" << kReadDone;
    QTest::newRow("GS temperature offset") << int(Gs) << "ATCOFFT2" << "-1.505" << "toolButton_offset_apply_ch2_temp"
                                           << "ATCOFFT2 -1.505" << kApplied;
    QTest::newRow("GS threshold") << int(Gs) << "ATCPPMMAX" << "1500.125" << "toolButton_modbus_max_apply"
                                  << "ATCPPMMAX 1500.125" << kApplied;
}

void tst_EchoGas::applyUntouched()
{
    QFETCH(int, page);
    QFETCH(QString, key);
    QFETCH(QString, sent);
    QFETCH(QString, button);
    QFETCH(QString, command);
    QFETCH(QString, status);
    QVERIFY(fresh(page));
    WindowRig& r = *m_rig;
    r.device.setSetting(key, sent);
    r.currentPage()->writeRefresh();
    QVERIFY(r.waitSettled(8, 5, 5000, true));
    const int from = r.mark();
    const qsizetype said = r.statusHistory.size();
    QVERIFY(act(QString(), button));
    QVERIFY2(waitFor([&] { return r.statusHistory.indexOf(status, said) >= 0; }, 3000),
             qPrintable(r.statusHistory.mid(said).join(" | ")));
    QVERIFY(r.waitSettled(8, 5, 5000, true));
    QCOMPARE(r.commandsSince(from).value(0), command);
    QCOMPARE(r.boxes, QStringList());
}

QTEST_MAIN(tst_EchoGas)
#include "tst_echogas.moc"
