// Every radio group that shows a device setting, on every page that has one:
// the simulated unit holds the setting at a value other than the group's
// first radio, so a radio left checked from an earlier read, or checked by
// a reset, shows. After a good read the group shows the device's value; a
// read refused at the command that reads the setting, a read refused at its
// first command, and a first read ever refused, leave no radio of the group
// checked and the unit labels that follow the setting empty. A click the
// device refuses leaves the radios at the setting in force while its box is
// open.
#include "app/mainwindow.h"
#include "calibrators/common/calibratorpage.h"
#include "calibrators/common/commandengine.h"
#include "sim_cs.h"
#include "sim_env.h"
#include "sim_gas.h"
#include "sim_gs.h"
#include "sim_mzr.h"
#include "sim_pm.h"
#include "sim_ts.h"
#include "sim_zq20.h"
#include "sim_zq58.h"
#include "sim_zqtc.h"
#include "simmodels.h"
#include "waitfor.h"
#include "windowcommands.h"
#include "windowrig.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

using Load = SimModels::Load;
Q_DECLARE_METATYPE(Load)

namespace {

// One setting's radios: the one the device's value checks, the read command
// that names it, and the labels that follow it with their texts.
struct Setting {
    QStringList radios;
    QString checked;
    QString command;
    QList<QPair<QString, QString>> labels;
};

using Settings = QList<Setting>;

// A loader that sets the unit's settings after loading it.
Load loadWith(Load load, const QList<QPair<const char*, const char*>>& settings)
{
    return [load, settings](SimDevice& d) {
        load(d);
        for (const auto& s : settings)
            d.setSetting(QLatin1String(s.first), QLatin1String(s.second));
    };
}

Setting modbusMode()
{
    return {{QStringLiteral("radioButton_Slave"), QStringLiteral("radioButton_Master")},
            QStringLiteral("radioButton_Master"), QStringLiteral("ATCISMST"), {}};
}

Setting rs485()
{
    return {{QStringLiteral("radioButton_485_off"), QStringLiteral("radioButton_485_on")},
            QStringLiteral("radioButton_485_on"), QStringLiteral("ATCSON"), {}};
}

Setting onOff(const char* off, const char* on, const char* command, const QList<QPair<QString, QString>>& labels = {})
{
    return {{QLatin1String(off), QLatin1String(on)}, QLatin1String(on), QLatin1String(command), labels};
}

} // namespace

Q_DECLARE_METATYPE(Settings)

class tst_RadioGroups : public QObject
{
    Q_OBJECT
private slots:
    void unknownUntilRead_data()
    {
        QTest::addColumn<Load>("load");
        QTest::addColumn<unsigned>("code");
        // A checkable box (a pair of values) chosen after the first good read.
        QTest::addColumn<QString>("pick");
        QTest::addColumn<Settings>("settings");
        using E = SimEnv::Model;
        auto env = [](E m, int fw) { return Load([m, fw](SimDevice& d) { SimEnv::load(d, m, fw); }); };
        const auto L = [](const char* name, const char* text) {
            return qMakePair(QString::fromLatin1(name), QString::fromLatin1(text));
        };

        QTest::newRow("ZQ60 number, ppb")
            << loadWith(env(E::Zq60, 1), {{"ATCMODE", "1"}, {"ATCVOCU", "1"}}) << 60u << QString()
            << Settings{onOff("radioButton_mass", "radioButton_number_cm3", "ATCMODE",
                             {L("label_unit_ch1", "#/cm3"), L("label_unit_ch2", "#/cm3")}),
                        onOff("radioButton_ppm", "radioButton_ppb", "ATCVOCU")};
        QTest::newRow("ZQ60 VOC pair in ppb")
            << loadWith(env(E::Zq60, 1), {{"ATCMODE", "1"}, {"ATCVOCU", "1"}}) << 60u << QStringLiteral("groupBox_ch3_4")
            << Settings{onOff("radioButton_ppm", "radioButton_ppb", "ATCVOCU", {L("label_unit_ch2", "ppb")})};
        QTest::newRow("ZQ52 mode 3")
            << loadWith(env(E::Zq52, 20), {{"ATCMODE", "3"}}) << 52u << QString()
            << Settings{{{"radioButton_type1", "radioButton_type2", "radioButton_type3", "radioButton_type4",
                          "radioButton_type5"},
                         QStringLiteral("radioButton_type3"),
                         QStringLiteral("ATCMODE"),
                         {L("label_unit_ch1", "ppm"), L("label_unit_ch2", "mmh2o")}}};
        QTest::newRow("ZQ50 ppb, percent")
            << loadWith(env(E::Zq50, 38), {{"ATCVOCU", "1"}, {"ATCCU", "0"}}) << 50u << QString()
            << Settings{onOff("radioButton_voc_humi", "radioButton_voc_co2", "ATCMODE"),
                        onOff("radioButton_ppm_ch1", "radioButton_ppb_ch1", "ATCVOCU", {L("label_unit_ch1", "ppb")}),
                        {{QStringLiteral("radioButton_percent_ch2"), QStringLiteral("radioButton_ppm_ch2")},
                         QStringLiteral("radioButton_percent_ch2"),
                         QStringLiteral("ATCCU"),
                         {L("label_unit_ch2", "%")}}};
        for (const auto& [name, model, code] : {std::make_tuple("ZQ51 ppm", E::Zq51, 51u),
                                                std::make_tuple("ZQ59 N ppm", E::Zq59N, 59u)})
            QTest::newRow(name) << loadWith(env(model, 22), {{"ATCCU", "1"}}) << code << QString()
                                << Settings{onOff("radioButton_percent_ch1", "radioButton_ppm_ch1", "ATCCU",
                                                 {L("label_unit_ch1", "ppm")})};
        const Setting filter = onOff("radioButton_rawgas", "radioButton_filtergas", "ATCMODE");
        const Setting compensation = onOff("radioButton_tempcompensate_off", "radioButton_tempcompensate_on", "ATCTCMP");
        QTest::newRow("ZQ58 filter, compensation, ABC on")
            << Load([](SimDevice& d) { new SimZq58(&d, 36); }) << 58u << QString()
            << Settings{filter, compensation, onOff("radioButton_co2abc_off", "radioButton_co2abc_on", "ATCCO2ABC")};
        QTest::newRow("ZO320-MZR filter, compensation on")
            << Load([](SimDevice& d) { new SimMzr(&d, 12); }) << 302u << QString() << Settings{filter, compensation};
        const Setting autoCalibration = onOff("radioButton_autocal_off", "radioButton_autocal_on", "ATACEN");
        QTest::newRow("ZQ53 filter, compensation, automatic calibration on")
            << Load([](SimDevice& d) { new SimZqGasUnit(&d, QStringLiteral("ZQ53"), 60); }) << 53u << QString()
            << Settings{filter, compensation, autoCalibration};
        QTest::newRow("ZQ54-H2-4 LEL on")
            << Load([](SimDevice& d) { new SimZqGasUnit(&d, QStringLiteral("ZQ54-H2-4"), 60); }) << 54u << QString()
            << Settings{filter, onOff("radioButton_lel_off", "radioButton_lel_on", "ATCHLEL"), compensation,
                        autoCalibration};
        QTest::newRow("DU400-GS filter, compensation, master, RS485 on")
            << loadWith([](SimDevice& d) { new SimGasUnit(&d, 404, 42); }, {{"ATCISMST", "1"}}) << 404u << QString()
            << Settings{onOff("radioButton_rawgas_ch1", "radioButton_filtergas_ch1", "ATCMODE1"),
                        onOff("radioButton_tempcompensate_off_ch2", "radioButton_tempcompensate_on_ch2", "ATCTCMP2"),
                        modbusMode(), rs485()};
        QTest::newRow("DU400-GS(P) filter, compensation on")
            << loadWith([](SimDevice& d) { new SimGasUnit(&d, 405, 10); }, {{"ATCTCMP1", "1"}}) << 405u << QString()
            << Settings{onOff("radioButton_rawgas_ch1", "radioButton_filtergas_ch1", "ATCMODE1"),
                        onOff("radioButton_tempcompensate_off_ch1", "radioButton_tempcompensate_on_ch1", "ATCTCMP1")};
        QTest::newRow("ZQ40 thermocouple K")
            << loadWith([](SimDevice& d) { SimZqTc::load(d, 40, 20); }, {{"ATCTS", "2"}}) << 40u << QString()
            << Settings{{{"radioButton_pt100", "radioButton_tck", "radioButton_tct"},
                         QStringLiteral("radioButton_tck"),
                         QStringLiteral("ATCTS"),
                         {}}};
        QTest::newRow("DU400-PM number, differential, master, RS485 on")
            << loadWith([](SimDevice& d) { SimPm::load(d, 30); }, {{"ATCMODE", "1"}, {"ATCISMST", "1"}}) << 403u
            << QString()
            << Settings{onOff("radioButton_mass", "radioButton_number_cm3", "ATCMODE",
                             {L("label_unit_ch1", "#/cm3"), L("label_unit_ch2", "#/cm3")}),
                        onOff("radioButton_cumulative", "radioButton_differential", "ATCNORML"), modbusMode(), rs485()};
        QTest::newRow("DU400-TS master, RS485 on")
            << loadWith([](SimDevice& d) { SimTs::load(d, 38); }, {{"ATCISMST", "1"}}) << 401u << QString()
            << Settings{modbusMode(), rs485()};
        QTest::newRow("DU400-CS master, RS485 on")
            << loadWith([](SimDevice& d) { new SimCsUnit(&d, 47); }, {{"ATCISMST", "1"}}) << 402u << QString()
            << Settings{modbusMode(), rs485()};
        QTest::newRow("ZQ20A 0~20mA, and, edge out")
            << loadWith([](SimDevice& d) { new SimZq20Unit(&d, 21, 16); },
                    {{"ATSINM", "1"}, {"ATETGMO", "1"}, {"ATC1EMO", "2"}})
            << 21u << QString()
            << Settings{{{"radioButton_420ma", "radioButton_020ma", "radioButton_1000mv"},
                         QStringLiteral("radioButton_020ma"),
                         QStringLiteral("ATSINM"),
                         {}},
                        {{"radioButton_event_normal_ch1", "radioButton_event_edge_out_ch1", "radioButton_event_diff_ch1",
                          "radioButton_event_edge_in_ch1"},
                         QStringLiteral("radioButton_event_edge_out_ch1"),
                         QStringLiteral("ATC1EMO"),
                         {}},
                        onOff("radioButton_trigg_or", "radioButton_trigg_and", "ATETGMO")};
    }

    void unknownUntilRead()
    {
        QFETCH(Load, load);
        QFETCH(unsigned, code);
        QFETCH(QString, pick);
        QFETCH(Settings, settings);

        WindowRig rig;
        load(rig.device);
        // Armed, the first command of the next full read is refused.
        const QSet<QString> windowOwn = windowCommands(code);
        bool armed = true;
        QObject::connect(&rig.device, &SimDevice::commandReceived, &rig.device, [&](const QString& command) {
            CalibratorPage* page = rig.currentPage();
            if (!armed || !page || page->engine()->mode() != REFRESH || windowOwn.contains(command))
                return;
            armed = false;
            rig.device.injectFault(command, SimDevice::Fault::Fail);
        });
        auto read = [&](bool refused) {
            rig.statusHistory.clear();
            rig.clearBoxes();
            if (CalibratorPage* page = rig.currentPage())
                page->writeRefresh();
            const QString status = refused ? CommandEngine::refreshErrorText() : CommandEngine::refreshSuccessText();
            return waitFor([&] { return rig.statusHistory.contains(status); }) && rig.waitSettled(4, 5, 10000, true);
        };
        // What the groups show that no answer named.
        auto leftOver = [&](const Settings& of) {
            QStringList out;
            for (const Setting& s : of) {
                for (const QString& radio : s.radios) {
                    if (rig.w<QAbstractButton>(radio)->isChecked())
                        out << radio + QStringLiteral(" checked");
                }
                for (const auto& label : s.labels) {
                    const QString text = rig.w<QLabel>(label.first)->text();
                    if (!text.isEmpty())
                        out << QStringLiteral("%1 \"%2\"").arg(label.first, text);
                }
            }
            return out.join(QLatin1String(", "));
        };
        auto deviceValues = [&] {
            QStringList out;
            for (const Setting& s : settings) {
                if (!rig.w<QAbstractButton>(s.checked)->isChecked())
                    out << s.checked + QStringLiteral(" not checked");
                for (const auto& label : s.labels) {
                    if (rig.w<QLabel>(label.first)->text() != label.second)
                        out << QStringLiteral("%1 \"%2\"").arg(label.first, rig.w<QLabel>(label.first)->text());
                }
            }
            return out.join(QLatin1String(", "));
        };

        // The first read ever refused at its first command: nothing read.
        QVERIFY(rig.open());
        QCOMPARE(rig.window->modelCode(), code);
        QVERIFY(waitFor([&] { return rig.statusHistory.contains(CommandEngine::refreshErrorText()); }));
        QVERIFY(rig.waitSettled(4, 5, 10000, true));
        QVERIFY(!armed);
        QStringList faults;
        auto note = [&](const QString& when, const Settings& of) {
            const QString left = leftOver(of);
            if (!left.isEmpty())
                faults << when + QStringLiteral(": ") + left;
        };
        note(QStringLiteral("nothing read"), settings);

        QVERIFY(read(false));
        if (!pick.isEmpty()) {
            rig.w<QGroupBox>(pick)->setChecked(true);
            QVERIFY(rig.waitSettled(4, 5, 10000, true));
            QVERIFY(read(false));
        }
        QVERIFY2(deviceValues().isEmpty(), qPrintable(deviceValues()));

        // Refused where the setting is read, then at the read's first command.
        for (const Setting& s : settings) {
            rig.device.injectFault(s.command, SimDevice::Fault::Fail);
            QVERIFY(read(true));
            note(QStringLiteral("refused at ") + s.command, {s});
            QVERIFY(read(false));
        }
        armed = true;
        QVERIFY(read(true));
        QVERIFY(!armed);
        note(QStringLiteral("refused at the first command"), settings);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n  "))));
    }

    // A click the device refuses: while the error box is open (the read that
    // follows comes only after it), the radios show the setting in force,
    // not the one clicked.
    void refusedClickShowsSettingInForce_data()
    {
        QTest::addColumn<Load>("load");
        QTest::addColumn<QString>("inForce");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("command");
        const Load pm = [](SimDevice& d) { SimPm::load(d, 30); };
        const Load ts = [](SimDevice& d) { SimTs::load(d, 38); };
        const Load zq20 = [](SimDevice& d) { new SimZq20Unit(&d, 21, 16); };
        QTest::newRow("DU400-PM output type") << pm << "radioButton_mass" << "radioButton_number_cm3" << "ATCMODE";
        QTest::newRow("DU400-PM counter type")
            << pm << "radioButton_differential" << "radioButton_cumulative" << "ATCNORML";
        QTest::newRow("DU400-PM master") << pm << "radioButton_Slave" << "radioButton_Master" << "ATCISMST";
        QTest::newRow("DU400-TS master") << ts << "radioButton_Slave" << "radioButton_Master" << "ATCISMST";
        QTest::newRow("DU400-TS RS485") << ts << "radioButton_485_on" << "radioButton_485_off" << "ATCSON";
        QTest::newRow("ZQ20A input type") << zq20 << "radioButton_420ma" << "radioButton_020ma" << "ATSINM";
        QTest::newRow("ZQ20A trigger") << zq20 << "radioButton_trigg_or" << "radioButton_trigg_and" << "ATETGMO";
        QTest::newRow("ZQ20A event mode")
            << zq20 << "radioButton_event_normal_ch1" << "radioButton_event_edge_out_ch1" << "ATC1EMO";
    }
    void refusedClickShowsSettingInForce()
    {
        QFETCH(Load, load);
        QFETCH(QString, inForce);
        QFETCH(QString, clicked);
        QFETCH(QString, command);
        WindowRig rig;
        load(rig.device);
        QVERIFY(rig.open());
        QVERIFY(rig.waitSettled(4, 5, 10000, true));
        QVERIFY(rig.w<QAbstractButton>(inForce)->isChecked());

        QStringList atBox;
        rig.onBox = [&](QMessageBox* box) {
            atBox << box->text();
            for (const QString& radio : {inForce, clicked}) {
                if (rig.w<QAbstractButton>(radio)->isChecked())
                    atBox << radio;
            }
        };
        rig.clearBoxes();
        rig.device.injectFault(command, SimDevice::Fault::Fail);
        rig.w<QAbstractButton>(clicked)->click();
        QCOMPARE(rig.boxesAfter(1).size(), 1);
        QCOMPARE(atBox, (QStringList{QStringLiteral("error! apply calibration settings..."), inForce}));
        // The read that follows the box runs to its end.
        QVERIFY(rig.waitSettled(4, 5, 10000, true));
    }
};

QTEST_MAIN(tst_RadioGroups)
#include "tst_radiogroups.moc"
