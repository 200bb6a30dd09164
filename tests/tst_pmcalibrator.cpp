// The particulate page against the simulated unit on a pseudo-terminal.
#include "calibrators/modbus/pmcalibrator.h"
#include "checked.h"
#include "core/accesspassword.h"
#include "quickpassword.h"
#include "calibrators/common/calibrationdateblock.h"
#include "calibrators/common/modbusrelayblock.h"
#include "calibrators/common/pagedisplay.h"
#include "calibrators/common/pairselector.h"
#include "widgets/chartview.h"
#include "fakehost.h"
#include "widgets/hexspinbox.h"
#include "core/globals.h"
#include "app/mainwindow.h"
#include "calib/messageboxes.h"
#include "pagerig.h"
#include "calib/passworddlg.h"
#include "sim_pm.h"
#include "calib/valuestyle.h"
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
#include <functional>
#include <memory>

namespace {

// The read commands every firmware sends first, in the order the page sends them.
const QStringList kHead{"ATCMODE", "ATCNORML", "ATCOFF1", "ATCOFF2", "ATCOFF3", "ATCOFF4", "ATCOFF5"};
// Sent only from firmware 30, between kHead and kSlave.
const QStringList kExtra{"ATCOFF6", "ATCOFF7", "ATCOFF8", "ATCOFF9", "ATCWIN"};
const QStringList kSlave{"ATCMODID", "ATCMODBR", "ATCMODSW", "ATCMODTO", "ATCEXTM", "ATCUSED", "ATCBLDTM"};
// Sent only from firmware 23; ATCSON follows from firmware 25.
const QStringList kMaster{"ATCISMST", "ATCMODCH", "ATCMSTID", "ATCRLYNO", "ATCPPMMAX", "ATCRLYDLY"};

// Builds the command list of a complete settings read for firmware fw. For example, fw 22 gives
// kHead and kSlave (14 commands). fw 25 adds kMaster and ATCSON (21). fw 30 and above add kExtra's
// 5 after kHead (26).
QStringList fullRead(int fw)
{
    QStringList out = kHead;
    if (fw >= 30)
        out += kExtra;
    out += kSlave;
    if (fw >= 23)
        out += kMaster;
    if (fw >= 25)
        out << "ATCSON";
    return out;
}

} // namespace

class tst_PmCalibrator : public QObject
{
    Q_OBJECT

    struct Rig : PageRig<PmCalibrator> {
        // Builds the page against a simulated unit. The lambda loads the unit's settings for fw
        // first and then runs prepare, so a test can override a setting or inject a fault before
        // the page's first read.
        explicit Rig(int fw, const std::function<void(SimDevice&)>& prepare = {})
            : PageRig([&](SimDevice& d) {
                SimPm::load(d, fw);
                if (prepare)
                    prepare(d);
            })
        {
            // ATCH and ATEX are the page's measurement polls. The command lists the tests compare
            // with fullRead contain neither of them.
            pollCommands = QStringList{"ATCH", "ATEX"};
        }
        // Checks a pair's box and waits for the read that follows.
        bool selectPair(int pair)
        {
            // Checking a pair starts a full read. More than two new commands shows the read is
            // under way, and waitIdle then waits for it to end.
            const int before = device.commands().size();
            page->pairs()->group(pair)->setChecked(true);
            return waitFor([&] { return commandsSince(before).size() > 2; }) && waitIdle();
        }
        // Number of samples in the first graph of chart view `view`.
        int points(int view) const { return page->display()->chart(view)->graph(0)->dataCount(); }
        double lastPoint(int view) const
        {
            auto* g = page->display()->chart(view)->graph(0);
            // constEnd() - 1 is the newest sample. Callers check points() first, because an empty
            // graph has no last element.
            return (g->data()->constEnd() - 1)->value;
        }
    };

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        AccessPassword::setStorePath(m_dir.filePath(QStringLiteral("settings.ini")));
        QVERIFY(storeQuickPassword(QStringLiteral("Lab-2024!")));
        // Both globals are set once, before any page is built.
        commandDelay = 2;
        // Polls come quickly: several tests wait for live values.
        pollInterval = 100;
    }

    // ---- the form ----------------------------------------------------------------
    void formAtConstruction_data()
    {
        QTest::addColumn<int>("fw");
        // 29 and 30 straddle the threshold for the extra groups; 58 and 59 straddle the threshold
        // for the longer channel list.
        for (int fw : {29, 30, 58, 59})
            QTest::newRow(qPrintable(QString("fw %1").arg(fw))) << fw;
    }
    void formAtConstruction()
    {
        QFETCH(int, fw);
        FakeHost host;
        PmCalibrator page(QStringLiteral("<b>DU400-PM</b>"), fw, QStringLiteral("S1"), nullptr, &host);
        auto w = [&](const char* name) { return page.findChild<QWidget*>(QString::fromLatin1(name)); };
        QCOMPARE(page.objectName(), QStringLiteral("PmCalibrator"));
        QCOMPARE(static_cast<QLabel*>(w("label_model"))->textFormat(), Qt::PlainText);
        QCOMPARE(static_cast<QLabel*>(w("label_model"))->text(), QStringLiteral("<b>DU400-PM</b>"));
        // Nothing read yet: no type, mode or switch is the device's.
        for (const char* r : {"radioButton_mass", "radioButton_number_cm3", "radioButton_cumulative",
                              "radioButton_differential", "radioButton_Slave", "radioButton_Master",
                              "radioButton_485_off", "radioButton_485_on"})
            QVERIFY2(!static_cast<QRadioButton*>(w(r))->isChecked(), r);
        // The page offers only mass and number per cm3; the m3 and ft3 buttons stay hidden.
        QVERIFY(w("radioButton_number_m3")->isHidden());
        QVERIFY(w("radioButton_number_ft3")->isHidden());
        QVERIFY(static_cast<QGroupBox*>(w("groupBox_ch1_2"))->isChecked());
        QVERIFY(!static_cast<QGroupBox*>(w("groupBox_ch3_4"))->isChecked());
        QCOMPARE(static_cast<QSpinBox*>(w("spinBox_modbus_addr"))->value(), 54);
        // Epoch 0 marks a build time that has not been read yet.
        QCOMPARE(static_cast<QDateTimeEdit*>(w("dateTimeEdit_build_time"))->dateTime(), QDateTime::fromSecsSinceEpoch(0));
        for (const char* g : {"groupBox_tvoc", "groupBox_ch7_8", "groupBox_ch9_10", "groupBox_sensitivity"})
            QCOMPARE(w(g)->isHidden(), fw < 30);
        auto* channel = static_cast<QComboBox*>(w("comboBox_modbus_channel"));
        // 7 channels up to fw 58 and 9 from 59. Index 3 carries data 3 either way, but its text
        // changes.
        QCOMPARE(channel->count(), fw <= 58 ? 7 : 9);
        QCOMPARE(channel->itemText(channel->count() - 1), QStringLiteral("Humi"));
        QCOMPARE(channel->itemData(3).toInt(), 3);
        QCOMPARE(channel->itemText(3), fw <= 58 ? QStringLiteral("TVOC") : QStringLiteral("pm1.0"));
        auto* relayAddr = static_cast<HexSpinBox*>(w("spinBox_modbus_relay_addr"));
        relayAddr->setValue(10);
        // The same HexSpinBox class formats differently per box: 10 shows as 0x0A, while the hold
        // box shows 5 as "005 min".
        QCOMPARE(relayAddr->text(), QStringLiteral("0x0A"));
        auto* hold = static_cast<HexSpinBox*>(w("spinBox_modbus_hold_min"));
        hold->setValue(5);
        QCOMPARE(hold->text(), QStringLiteral("005 min"));
        auto* used = static_cast<QSpinBox*>(w("spinBox_usedtime"));
        QCOMPARE(used->maximum(), 999999999);
        QVERIFY(used->isReadOnly());
        // The page holds itself from the start; REFRESH never goes off.
        QVERIFY(!w("groupBox_ch1_2")->isEnabled());
        QVERIFY(!w("groupBox_sensortype")->isEnabled());
        QVERIFY(w("pushButton_refresh")->isEnabled());
        // Construction starts a read at once. FakeHost gives no answer, so the only write is the
        // first command, ATCMODE.
        QVERIFY(waitFor([&] { return host.writes == QStringList{"ATCMODE"}; }));
        QCOMPARE(page.channelValue(1), 0.0);
        QVERIFY(!page.isMicroVoltMode());
    }

    // ---- the full read ---------------------------------------------------------
    void fullReadByFirmware_data()
    {
        QTest::addColumn<int>("fw");
        // The firmware values sit at the thresholds that fullRead and the form use: 23, 25, 30 and
        // 59.
        for (int fw : {22, 23, 25, 30, 59})
            QTest::newRow(qPrintable(QString("fw %1").arg(fw))) << fw;
    }
    void fullReadByFirmware()
    {
        QFETCH(int, fw);
        Rig r(fw);
        QVERIFY(r.waitIdle());
        // Called with no argument, commandsSince covers everything sent since the page was built.
        QCOMPARE(r.commandsSince(), fullRead(fw));
        QCOMPARE(r.status(), QStringLiteral("success! refresh calibration settings."));
        QVERIFY(r.boxes.isEmpty());
        QCOMPARE(r.w<QLabel>("label_model")->text(), SimPm::versionText(fw));
        QCOMPARE(r.w<QLabel>("label_unit_ch1")->text(), QStringLiteral("ug/m3"));
        QCOMPARE(r.w<QGroupBox>("groupBox_ch1")->title(), QStringLiteral("pm2.5"));
        QCOMPARE(r.w<QGroupBox>("groupBox_ch2")->title(), QStringLiteral("pm10.0"));
        QVERIFY(r.w<QRadioButton>("radioButton_differential")->isChecked());
        QCOMPARE(r.page->counterType(), 1);
        // The expected values are the settings the simulated unit is loaded with.
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->value(), 0.10);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch2")->value(), 0.20);
        // The box is styled as holding the device's value rather than an edit.
        QVERIFY(ValueStyle::isDevice(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch2")));
        QCOMPARE(r.w<QSpinBox>("spinBox_modbus_addr")->value(), 17);
        QCOMPARE(r.w<QComboBox>("comboBox_modbus_baudrate")->currentText(), QStringLiteral("19200"));
        QCOMPARE(r.w<QComboBox>("comboBox_modbus_timeout")->currentText(), QStringLiteral("300 mSec"));
        QVERIFY(r.w<QCheckBox>("checkBox_modbus_byteswap")->isChecked());
        QCOMPARE(r.w<QSpinBox>("spinBox_usedtime")->value(), 150);
        QCOMPARE(r.w<QDateTimeEdit>("dateTimeEdit_exec_datetime")->dateTime(), QDateTime::fromSecsSinceEpoch(1700000000));
        QCOMPARE(r.w<QDateTimeEdit>("dateTimeEdit_build_time")->dateTime(), QDateTime::fromSecsSinceEpoch(1690000000));
        // Values and settings that come with firmware.
        const bool extra = fw >= 30;
        for (const char* g : {"groupBox_tvoc", "groupBox_ch7_8", "groupBox_ch9_10"})
            QCOMPARE(!r.w<QGroupBox>(g)->isHidden(), extra);
        // The mode group appears from fw 23 and the 485 switch from fw 25, matching kMaster and
        // ATCSON in fullRead.
        QCOMPARE(!r.w<QGroupBox>("groupBox_modbus_mode")->isHidden(), fw >= 23);
        QCOMPARE(!r.w<QGroupBox>("groupBox_485onoff")->isHidden(), fw >= 25);
        QComboBox* channel = r.w<QComboBox>("comboBox_modbus_channel");
        QCOMPARE(channel->count(), fw >= 59 ? 9 : 7);
        if (fw >= 23)
            QCOMPARE(channel->currentText(), fw >= 59 ? QStringLiteral("pm1.0") : QStringLiteral("TVOC"));
        QVERIFY(r.w<QGroupBox>("groupBox_ch1_2")->isEnabled());
        QVERIFY(r.w<QPushButton>("pushButton_refresh")->isEnabled());
    }

    // A mode the page does not offer: the device is switched to mass
    // concentration, and then read completely.
    void outputModeNotOffered_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("deviceTakesIt");
        QTest::addColumn<QString>("unit");
        // Modes 2 and 3 belong to the hidden m3 and ft3 buttons. The columns are the unit's stored
        // mode, whether it accepts the switch, and the unit then shown.
        QTest::newRow("#/m3") << "2" << true << "ug/m3";
        QTest::newRow("#/ft3") << "3" << true << "ug/m3";
        QTest::newRow("device keeps #/m3") << "2" << false << "#/m3";
    }
    void outputModeNotOffered()
    {
        QFETCH(QString, mode);
        QFETCH(bool, deviceTakesIt);
        QFETCH(QString, unit);
        Rig r(30, [&](SimDevice& d) {
            d.setSetting("ATCMODE", mode);
            if (!deviceTakesIt) {
                // Echoes success for ATCMODE 0 while the stored mode stays 2. The full read that
                // follows therefore finds #/m3 again.
                d.addHandler([](const QString& c) -> std::optional<QStringList> {
                    if (c == QLatin1String("ATCMODE 0"))
                        return QStringList{QStringLiteral("ATCMODE 0")};
                    return std::nullopt;
                });
            }
        });
        // The longer timeout covers the switch plus a complete read.
        QVERIFY(waitFor([&] { return r.commandsSince().size() > 2 && r.idle(); }, 10000));
        QVERIFY(r.waitIdle());
        const QStringList sent = r.commandsSince();
        // First the mode query, then the switch, then a full read that starts again from ATCMODE.
        QCOMPARE(sent.mid(0, 2), (QStringList{"ATCMODE", "ATCMODE 0"}));
        QCOMPARE(sent.mid(2), fullRead(30));
        // The switch is sent only once, even when the unit keeps its old mode, so the page never
        // loops on it.
        QCOMPARE(sent.count("ATCMODE 0"), 1);
        QCOMPARE(r.status(), QStringLiteral("success! refresh calibration settings."));
        QCOMPARE(r.w<QLabel>("label_unit_ch1")->text(), unit);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->value(), 0.10);
        QCOMPARE(r.w<QSpinBox>("spinBox_modbus_addr")->value(), 17);
        QVERIFY(r.boxes.isEmpty());
    }

    // ---- writers ---------------------------------------------------------------
    void writers_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<double>("value");  // value, index; radio buttons are clicked
        QTest::addColumn<QString>("apply");
        QTest::addColumn<QString>("command");
        // Radio rows leave apply empty and ignore value; clicking the button alone writes.
        QTest::newRow("number concentration") << "radioButton_number_cm3" << 0.0 << "" << "ATCMODE 1";
        QTest::newRow("cumulative") << "radioButton_cumulative" << 0.0 << "" << "ATCNORML 0";
        QTest::newRow("sensitivity") << "spinBox_sensitivity" << 20.0 << "toolButton_sensitivity_apply"
                                     << "ATCWIN 20";
        // Offsets go out with two decimals, so 0.5 becomes "0.50".
        QTest::newRow("offset pm2.5") << "doubleSpinBox_offset_ch1" << 0.5 << "toolButton_offset_apply_ch1"
                                      << "ATCOFF1 0.50";
        QTest::newRow("offset pm10.0") << "doubleSpinBox_offset_ch2" << -1.25 << "toolButton_offset_apply_ch2"
                                       << "ATCOFF2 -1.25";
        // A combo box writes its index as the code: index 5 becomes ATCMODBR 5.
        QTest::newRow("baud rate") << "comboBox_modbus_baudrate" << 5.0 << "toolButton_modbus_baudrate_apply"
                                   << "ATCMODBR 5";
        QTest::newRow("slave id") << "spinBox_modbus_addr" << 200.0 << "toolButton_modbus_addr_apply"
                                  << "ATCMODID 200";
        QTest::newRow("master") << "radioButton_Master" << 0.0 << "" << "ATCISMST 1";
    }
    void writers()
    {
        QFETCH(QString, widget);
        QFETCH(double, value);
        QFETCH(QString, apply);
        QFETCH(QString, command);
        Rig r(30);
        QVERIFY(r.waitIdle());
        const int before = r.device.commands().size();
        QWidget* w = r.w<QWidget>(widget);
        if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            radio->click();
        } else {
            if (auto* d = qobject_cast<QDoubleSpinBox*>(w))
                d->setValue(value);
            else if (auto* s = qobject_cast<QSpinBox*>(w))
                s->setValue(int(value));
            else if (auto* c = qobject_cast<QComboBox*>(w))
                c->setCurrentIndex(int(value));
            // A changed value must be marked as edited before it is applied.
            QVERIFY(ValueStyle::isEdited(w));
            // The apply buttons react to pressed, which is emitted directly without a mouse event.
            emit r.w<QToolButton>(apply)->pressed();
        }
        QVERIFY(waitFor([&] { return !r.commandsSince(before).isEmpty(); }));
        QVERIFY(r.waitIdle());
        // Exactly one command, the write itself; no read follows it.
        QCOMPARE(r.commandsSince(before), QStringList{command});
        QCOMPARE(r.status(), QStringLiteral("success! apply calibration settings."));
        if (!qobject_cast<QRadioButton*>(w))
            QVERIFY(ValueStyle::isDevice(w));
        // The simulated unit kept the value. The key is the text before the space and the value
        // the text after it, so "ATCOFF2 -1.25" means setting ATCOFF2 is "-1.25".
        QCOMPARE(r.device.setting(command.section(' ', 0, 0)), command.section(' ', 1));
    }

    void outputTypeWriteClearsCharts()
    {
        Rig r(30);
        QVERIFY(r.waitIdle());
        // Waits for chart data, so that the clearing after the type change is visible.
        QVERIFY(waitFor([&] { return r.points(1) > 0; }));
        r.w<QRadioButton>("radioButton_number_cm3")->click();
        QVERIFY(waitFor([&] { return r.page->outputType() == 1; }));
        QCOMPARE(r.points(1), 0);
        QCOMPARE(r.w<QLabel>("label_unit_ch2")->text(), QStringLiteral("#/cm3"));
    }

    void zeroCalibration_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void zeroCalibration()
    {
        QFETCH(bool, yes);
        Rig r(30);
        QVERIFY(r.waitIdle());
        // Sets the reply given to the question box.
        r.answer = yes ? QMessageBox::Yes : QMessageBox::No;
        const int before = r.device.commands().size();
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        r.w<QPushButton>("pushButton_zerocalibrate")->click();
        QCOMPARE(r.titles.value(0), QStringLiteral("Zero Calibrate Mode"));
        if (!yes) {
            // With No, the wait must time out with nothing sent.
            QVERIFY(!waitFor([&] { return !r.commandsSince(before).isEmpty(); }, kNothingSentMs));
            return;
        }
        // Two boxes: the question, then the notice that zero calibration has started.
        QVERIFY(waitFor([&] { return r.boxes.size() == 2; }));
        const QStringList sent = r.commandsSince(before);
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent.first().startsWith("ATCZRCL "));
        // "ATCZRCL " is 8 characters, so mid(8) is the epoch seconds sent. The value must be
        // within 2 s of the time taken before the click.
        QVERIFY(qAbs(sent.first().mid(8).toLongLong() - now) <= 2);
        QCOMPARE(r.device.setting("ATCZRCL"), sent.first().mid(8));
        QCOMPARE(r.titles.at(1), QStringLiteral("Zero Calibration Start"));
        QCOMPARE(r.boxes.at(1), QStringLiteral("Zero Calibration mode is started."));
        QVERIFY(r.waitIdle());
        QCOMPARE(r.status(), QStringLiteral("success! apply calibration settings."));
    }

    void calibrationDateBehindPassword()
    {
        Rig r(30);
        QVERIFY(r.waitIdle());
        // The dialog belongs to the date block. The test fills and submits it directly, without
        // showing it.
        PasswordDlg* dlg = r.page->dates()->passwordDialog();
        const int before = r.device.commands().size();
        emit r.w<QToolButton>("toolButton_exec_datetime")->pressed();
        QCOMPARE(lastOf(r.boxes), QStringLiteral("Do you want to change the update time?"));
        dlg->findChild<QLineEdit*>("lineEdit_password")->setText("Lab-2024!");
        dlg->findChild<QPushButton*>("pushButton_ok")->click();
        // The ATCEXTM write comes first, then a complete read of the settings.
        QVERIFY(waitFor([&] { return r.commandsSince(before).size() > 2; }));
        QVERIFY(r.waitIdle());
        const QStringList sent = r.commandsSince(before);
        QVERIFY(sent.value(0).startsWith("ATCEXTM "));
        QCOMPARE(sent.mid(1), fullRead(30));
    }

    void factoryReset_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("answer");  // replaces the device's; empty: its own
        QTest::newRow("done") << false << "";
        QTest::newRow("refused") << true << "";
        // The NOK and OKAY rows replace the unit's answer; both are treated as a refusal, OKAY
        // included.
        QTest::newRow("NOK") << true << "ATCFTRST NOK";
        QTest::newRow("OKAY") << true << "ATCFTRST OKAY";
    }
    void factoryReset()
    {
        QFETCH(bool, refused);
        QFETCH(QString, answer);
        Rig r(30);
        QVERIFY(r.waitIdle());
        if (answer.isEmpty())
            SimPm::setRefuseFactoryReset(r.device, refused);
        else
            r.device.injectFault("ATCFTRST", SimDevice::Fault::Replace, 0, answer);
        // Sensitivity is set away from its reset value, so the 12 read after a completed reset
        // proves the read happened.
        r.device.setSetting("ATCWIN", "3");
        const int before = r.device.commands().size();
        r.w<QPushButton>("pushButton_factoryreset")->click();
        QVERIFY(waitFor([&] { return r.boxes.size() == 2; }));
        QVERIFY(r.waitIdle());
        // A completed reset's read starts once its box is closed.
        QVERIFY(r.waitSettled(8, 5, 10000, true));
        QCOMPARE(r.commandsSince(before).first(), QStringLiteral("ATCFTRST"));
        if (refused) {
            QCOMPARE(r.titles.at(1), QStringLiteral("Factory Reset"));
            QCOMPARE(r.boxes.at(1), QStringLiteral("the Factory Reset is failed!"));
            QCOMPARE(r.status(), QStringLiteral("error! apply calibration settings."));
            // A refused reset sends nothing after ATCFTRST.
            QCOMPARE(r.commandsSince(before).size(), 1);
        } else {
            QCOMPARE(r.boxes.at(1), QStringLiteral("the Factory Reset is completed."));
            QCOMPARE(r.commandsSince(before).mid(1), fullRead(30));
            QCOMPARE(r.w<QSpinBox>("spinBox_sensitivity")->value(), 12);
        }
    }

    // ---- pairs -------------------------------------------------------------------
    void pairs_data()
    {
        QTest::addColumn<int>("pair");
        QTest::addColumn<QString>("title1");
        QTest::addColumn<QString>("title2");
        QTest::addColumn<QString>("unit1");
        QTest::addColumn<QString>("unit2");
        QTest::addColumn<double>("offset1");
        QTest::addColumn<double>("offset2");  // -1: no second offset
        QTest::addColumn<bool>("sensitivity");
        QTest::addColumn<QString>("write1");
        // Columns: pair index, the two channel titles and units, the offsets the unit holds,
        // whether sensitivity shows, and the first offset write expected. Pair 2's second channel
        // is particle size and has no offset.
        QTest::newRow("pm1.0") << 1 << "pm1.0" << "pm4.0" << "ug/m3" << "ug/m3" << 0.3 << 0.4 << false << "ATCOFF3 0.30";
        QTest::newRow("pm0.5") << 2 << "pm0.5" << "partical size" << "#/cm3" << "um" << 0.5 << -1.0 << false
                               << "ATCOFF5 0.50";
        QTest::newRow("TVOC") << 3 << "TVOC" << "eCO2" << "ppm" << "ppm" << 0.6 << 0.7 << true << "ATCOFF6 0.60";
        QTest::newRow("Temp") << 4 << "Temperature" << "Humidity" << QString(QChar(0x00B0)) + "C" << "%" << 0.8
                              << 0.9 << false << "ATCOFF8 0.80";
    }
    void pairs()
    {
        QFETCH(int, pair);
        QFETCH(QString, title1);
        QFETCH(QString, title2);
        QFETCH(QString, unit1);
        QFETCH(QString, unit2);
        QFETCH(double, offset1);
        QFETCH(double, offset2);
        QFETCH(bool, sensitivity);
        QFETCH(QString, write1);
        Rig r(30);
        QVERIFY(r.waitIdle());
        QVERIFY(waitFor([&] { return r.points(1) > 0; }));
        const int before = r.device.commands().size();
        // Checking a pair clears the charts immediately, before its read begins.
        r.page->pairs()->group(pair)->setChecked(true);
        QCOMPARE(r.points(1), 0);
        QVERIFY(waitFor([&] { return r.commandsSince(before).size() > 2; }));
        QVERIFY(r.waitIdle());
        QCOMPARE(r.commandsSince(before), fullRead(30));
        for (int p = 0; p < 5; ++p)
            QCOMPARE(r.page->pairs()->group(p)->isChecked(), p == pair);
        QCOMPARE(r.w<QGroupBox>("groupBox_ch1")->title(), title1);
        QCOMPARE(r.w<QGroupBox>("groupBox_ch2")->title(), title2);
        QCOMPARE(r.w<QLabel>("label_unit_ch1")->text(), unit1);
        QCOMPARE(r.w<QLabel>("label_unit_ch2")->text(), unit2);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->value(), offset1);
        QCOMPARE(!r.w<QGroupBox>("groupBox_offset_ch2")->isHidden(), offset2 >= 0);
        if (offset2 >= 0)
            QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch2")->value(), offset2);
        QCOMPARE(!r.w<QGroupBox>("groupBox_sensitivity")->isHidden(), sensitivity);

        // The offset boxes write the pair's own offsets.
        int from = r.device.commands().size();
        emit r.w<QToolButton>("toolButton_offset_apply_ch1")->pressed();
        QVERIFY(waitFor([&] { return !r.commandsSince(from).isEmpty(); }));
        QVERIFY(r.waitIdle());
        QCOMPARE(r.commandsSince(from), QStringList{write1});
        from = r.device.commands().size();
        emit r.w<QToolButton>("toolButton_offset_apply_ch2")->pressed();
        if (offset2 < 0) {
            // Pair 2 has no second offset, so pressing its apply button sends nothing.
            QVERIFY(!waitFor([&] { return !r.commandsSince(from).isEmpty(); }, kNothingSentMs));
        } else {
            QVERIFY(waitFor([&] { return !r.commandsSince(from).isEmpty(); }));
            // offsetNumber gives the register of the pair's second offset; the value goes out with
            // two decimals.
            QCOMPARE(r.commandsSince(from).first(), QStringLiteral("ATCOFF%1 %2")
                                                         .arg(PmCalibrator::offsetNumber(pair, 2))
                                                         .arg(offset2, 0, 'f', 2));
        }
    }

    void uncheckingTheSelectedPairReadsNothing()
    {
        Rig r(30);
        QVERIFY(r.waitIdle());
        const int before = r.device.commands().size();
        // Unchecking and rechecking the selected group leaves the selection at 0 and sends no read
        // within 100 ms.
        r.page->pairs()->group(0)->setChecked(false);
        r.page->pairs()->group(0)->setChecked(true);
        QVERIFY(!waitFor([&] { return !r.commandsSince(before).isEmpty(); }, 100));
        QCOMPARE(r.page->pairs()->selected(), 0);
    }

    // ---- measurements ------------------------------------------------------------
    void measurements_data()
    {
        QTest::addColumn<int>("pair");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("values");
        QTest::addColumn<double>("point1");  // NaN: a gap
        QTest::addColumn<double>("point2");
        const double gap = qQNaN();
        // ATCH carries six fields: pair 0 charts fields 1-2, pair 1 fields 3-4 and pair 2 fields
        // 5-6. ATEX carries four: pair 3 charts fields 1-2 and pair 4 fields 3-4.
        QTest::newRow("pair 0") << 0 << "ATCH" << "12.1,20.3,8.0,15.5,300,0.6" << 12.1 << 20.3;
        QTest::newRow("pair 2") << 2 << "ATCH" << "12.1,20.3,8.0,15.5,300,0.6" << 300.0 << 0.6;
        // "----", empty and non-numeric fields become NaN gaps, never zeros.
        QTest::newRow("dashes") << 0 << "ATCH" << "----,20.3,8.0,15.5,300,0.6" << gap << 20.3;
        QTest::newRow("empty field") << 0 << "ATCH" << "12.1,,8.0,15.5,300,0.6" << 12.1 << gap;
        QTest::newRow("text field") << 1 << "ATCH" << "12.1,20.3,abc,15.5,300,0.6" << gap << 15.5;
        QTest::newRow("ATEX pair 3") << 3 << "ATEX" << "120,450,23.5,41" << 120.0 << 450.0;
        QTest::newRow("ATEX pair 4") << 4 << "ATEX" << "120,450,23.5,----" << 23.5 << gap;
    }
    void measurements()
    {
        QFETCH(int, pair);
        QFETCH(QString, key);
        QFETCH(QString, values);
        QFETCH(double, point1);
        QFETCH(double, point2);
        Rig r(30);
        QVERIFY(r.waitIdle());
        if (pair != 0)
            QVERIFY(r.selectPair(pair));
        // setSetting changes what later polls return, and sendLine pushes the line now; either
        // path yields the new point.
        r.device.setSetting(key, values);
        r.device.sendLine(key + values);
        // Wait for a point from the changed line.
        auto matches = [&](int view, double expected) {
            if (r.points(view) == 0)
                return false;
            const double v = r.lastPoint(view);
            // NaN never compares equal, so gaps are matched with isnan.
            return std::isnan(expected) ? std::isnan(v) : qFuzzyCompare(v, expected);
        };
        QVERIFY(waitFor([&] { return matches(1, point1) && matches(2, point2); }, 4000));
        const QStringList fields = values.split(',');
        if (key == QLatin1String("ATCH") && fields.size() == 6)
            QCOMPARE(r.w<QLCDNumber>("lcdNumber_preview_ch5")->value(), fields.at(4).toDouble());
        QVERIFY(r.idle());
    }

    // A line without all its fields is no measurement: nothing of it is shown.
    void shortLinesShowNothing()
    {
        Rig r(30);
        QVERIFY(r.waitIdle());
        // Waits until a regular ATEX poll has shown 120 on ch7.
        QVERIFY(waitFor([&] { return r.w<QLCDNumber>("lcdNumber_preview_ch7")->value() == 120.0; }));
        // Five and three fields, each one short of the six and four a measurement needs.
        r.device.setSetting("ATCH", "99,98,97,96,95");
        r.device.setSetting("ATEX", "1,2,3");
        const int points = r.points(1);
        const int polls = r.device.count("ATEX");
        // Two more ATEX polls make sure the short lines were received at least once.
        QVERIFY(waitFor([&] { return r.device.count("ATEX") >= polls + 2; }, 4000));
        QCOMPARE(r.points(1), points);
        // The previews and the main display keep the last complete values.
        QCOMPARE(r.w<QLCDNumber>("lcdNumber_preview_ch1")->value(), 12.1);
        QCOMPARE(r.w<QLCDNumber>("lcdNumber_preview_ch7")->value(), 120.0);
        QCOMPARE(r.w<QLCDNumber>("lcdNumber_ch1")->value(), 12.1);
    }

    // ---- faults ------------------------------------------------------------------
    void readFaults_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("replacement");
        // Each row replaces the first answer to the prefix command. Wrong keys, non-numbers, FAIL
        // and ERR, and out-of-range modes or counter types all fail the read.
        QTest::newRow("wrong key") << "ATCNORML" << "ATCOFF1 0.1";
        QTest::newRow("other offset") << "ATCOFF1" << "ATCOFF2 0.5";
        QTest::newRow("garbage") << "ATCWIN" << "ATCWIN ab#c";
        QTest::newRow("no number") << "ATCMODID" << "ATCMODID";
        QTest::newRow("number and text") << "ATCOFF3" << "ATCOFF3 1.5x";
        QTest::newRow("FAIL") << "ATCMODBR" << "ATCMODBR FAIL";
        QTest::newRow("ERR") << "ATCUSED" << "ATCUSED ERR";
        QTest::newRow("mode 4") << "ATCMODE" << "ATCMODE 4";
        QTest::newRow("negative mode") << "ATCMODE" << "ATCMODE -1";
        QTest::newRow("counter 2") << "ATCNORML" << "ATCNORML 2";
    }
    void readFaults()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, replacement);
        Rig r(30, [&](SimDevice& d) { d.injectFault(prefix, SimDevice::Fault::Replace, 0, replacement); });
        QVERIFY(r.waitIdle());
        // The box opens from the event loop once the page is idle.
        QVERIFY(waitFor([&] { return !r.boxes.isEmpty(); }));
        // The box text ends in three dots; the status text ends in one.
        QCOMPARE(r.boxes, QStringList{"error! refresh calibration settings..."});
        QCOMPARE(r.status(), QStringLiteral("error! refresh calibration settings."));
        // The read stops at the faulty command, so that command is the last one sent.
        QCOMPARE(lastOf(r.commandsSince()), prefix);
        // The page's controls are enabled again after the failed read.
        QVERIFY(r.w<QGroupBox>("groupBox_ch1")->isEnabled());
        // REFRESH starts over and reads everything.
        const int before = r.device.commands().size();
        r.w<QPushButton>("pushButton_refresh")->click();
        QVERIFY(waitFor([&] { return r.commandsSince(before).size() > 2; }));
        QVERIFY(r.waitIdle());
        QCOMPARE(r.commandsSince(before), fullRead(30));
    }

    // A code the list cannot show: the read goes on and shows it as no
    // device value; the same code as the echo of a write is an error.
    void modbusCodeOutOfRange()
    {
        // Code 7 lies outside the baud list.
        Rig r(30, [](SimDevice& d) { d.setSetting("ATCMODBR", "7"); });
        QVERIFY(r.waitIdle());
        QCOMPARE(r.status(), QStringLiteral("success! refresh calibration settings."));
        QComboBox* baud = r.w<QComboBox>("comboBox_modbus_baudrate");
        // The box falls back to index 0 without the device style; its tooltip names the raw code.
        QCOMPARE(baud->currentIndex(), 0);
        QCOMPARE(baud->styleSheet(), QString());
        QVERIFY(baud->toolTip().contains("7"));
        // The write's echo reports 9, also outside the list.
        r.device.injectFault("ATCMODBR", SimDevice::Fault::Replace, 0, "ATCMODBR 9");
        baud->setCurrentIndex(4);
        emit r.w<QToolButton>("toolButton_modbus_baudrate_apply")->pressed();
        QVERIFY(waitFor([&] { return !r.boxes.isEmpty(); }));
        QCOMPARE(r.boxes, QStringList{"error! apply calibration settings..."});
        // baudrate() still returns 0 after the failed write.
        QCOMPARE(r.page->modbus()->baudrate(), 0);
        QVERIFY(r.waitIdle());
    }

    void writeFaults_data()
    {
        QTest::addColumn<QString>("echo");
        QTest::newRow("FAIL") << "ATCWIN FAIL";
        QTest::newRow("garbage") << "ATCWIN 1?";
        // An echo for a different key counts as a failure, just like FAIL.
        QTest::newRow("other key") << "ATCMODID 5";
    }
    void writeFaults()
    {
        QFETCH(QString, echo);
        Rig r(30);
        QVERIFY(r.waitIdle());
        r.device.injectFault("ATCWIN", SimDevice::Fault::Replace, 0, echo);
        r.w<QSpinBox>("spinBox_sensitivity")->setValue(9);
        emit r.w<QToolButton>("toolButton_sensitivity_apply")->pressed();
        QVERIFY(waitFor([&] { return !r.boxes.isEmpty(); }));
        QCOMPARE(r.boxes, QStringList{"error! apply calibration settings..."});
        QVERIFY(r.waitIdle());
        // After a failed write the box stays marked as edited, so the user's value is not shown as
        // the device's.
        QVERIFY(ValueStyle::isEdited(r.w<QSpinBox>("spinBox_sensitivity")));
    }

    void tornAndStrayLines()
    {
        Rig r(30, [](SimDevice& d) {
            // Both answers arrive torn, yet the read must still assemble them: 0.20 and baud index
            // 3 are checked below.
            d.injectFault("ATCOFF2", SimDevice::Fault::Torn, 20);
            d.injectFault("ATCMODBR", SimDevice::Fault::Torn, 20);
        });
        // Stray lines while the read runs are dropped.
        QVERIFY(waitFor([&] { return r.device.commands().contains("ATCOFF1"); }));
        r.device.sendLine("OK");
        // A measurement line arriving mid-read is not taken as a read answer either.
        r.device.sendLine("ATCH1,2,3,4,5,6");
        // 13 bytes, including control bytes and the closing CR LF.
        r.device.sendRaw(QByteArray("\x01\xff garbage\r\n", 13));
        QVERIFY(r.waitIdle());
        QCOMPARE(r.status(), QStringLiteral("success! refresh calibration settings."));
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch2")->value(), 0.20);
        // Index 3 holds the 19200 that fullReadByFirmware shows for the unit's default.
        QCOMPARE(r.w<QComboBox>("comboBox_modbus_baudrate")->currentIndex(), 3);
        QVERIFY(r.boxes.isEmpty());
    }

    void unplugMidRead()
    {
        // With ATCOFF4 unanswered, the read waits on it while the unit is unplugged.
        Rig r(30, [](SimDevice& d) { d.injectFault("ATCOFF4", SimDevice::Fault::NoAnswer); });
        QVERIFY(waitFor([&] { return r.device.commands().contains("ATCOFF4"); }));
        r.device.unplug();
        // r.page turns null once the page is deleted after the unplug, within 5 s.
        QVERIFY(waitFor([&] { return r.page.isNull(); }, 5000));
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(tst_PmCalibrator)
#include "tst_pmcalibrator.moc"
