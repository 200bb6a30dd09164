/*
 * Loads one environment sensor model into a SimDevice. versionText and modelCode map the model to
 * its version text and program code. loadDefaults writes the common settings and then the model's
 * own. load sets the version, writes the defaults and adds a handler for the unit commands, the
 * model's poll and the ZQ50 calibrations. Everything stays in the device, so a test changes
 * READING or UNIT there between polls.
 */
#include "sim_env.h"

namespace SimEnv {

namespace {

struct Setting {
    const char* key;
    const char* value;
};

void set(SimDevice& d, std::initializer_list<Setting> settings)
{
    for (const Setting& s : settings)
        d.setSetting(QLatin1String(s.key), QLatin1String(s.value));
}

// The models that get the CO2 setting set in loadDefaults: ZQ51, the ZQ52 CO2 model and both ZQ59
// kinds.
bool isCo2(Model m)
{
    return m == Model::Zq51 || m == Model::Zq52Co2 || m == Model::Zq59T || m == Model::Zq59N;
}

} // namespace

QString versionText(Model model, int firmware)
{
    // Tens digit, then "v", then units digit: firmware 7 gives "0v7" and 123 gives "12v3".
    const QString fw = QStringLiteral("%1v%2").arg(firmware / 10).arg(firmware % 10);
    switch (model) {
    case Model::Zq50: return QStringLiteral("ZQ50-") + fw;
    case Model::Zq51: return QStringLiteral("ZQ51-") + fw;
    case Model::Zq52Co2: return QStringLiteral("ZQ52-CO2-") + fw;
    case Model::Zq52: return QStringLiteral("ZQ52-O2-") + fw;
    case Model::Zq59T: return QStringLiteral("ZQ59-CO2-T-") + fw;
    case Model::Zq59N: return QStringLiteral("ZQ59-CO2-N-") + fw;
    case Model::Zq60: return QStringLiteral("ZQ60-PMVT-") + fw;
    }
    // Reached only for a value outside the enum's cases.
    return QString();
}

int modelCode(Model model)
{
    switch (model) {
    case Model::Zq50: return 50;
    case Model::Zq51:
    case Model::Zq52Co2: return 51;
    case Model::Zq52: return 52;
    // Both ZQ59 kinds share code 59, so the code alone cannot tell -T from -N.
    case Model::Zq59T:
    case Model::Zq59N: return 59;
    case Model::Zq60: return 60;
    }
    return 0;
}

QString pollKey(Model model)
{
    return model == Model::Zq60 ? QStringLiteral("ATCH") : QStringLiteral("ATCD");
}

void loadDefaults(SimDevice& d, Model model)
{
    set(d, {{"ATCEXTM", "1700000000"}, {"ATCUSED", "1234"}, {"ATCBLDTM", "1690000000"}, {"UNIT", "C"}});
    // The common settings above go to every model. Each branch then adds that model's own keys.
    if (model == Model::Zq50) {
        set(d, {{"ATCMODE", "2"}, {"ATCOFF1", "0.00"}, {"ATCOFF2", "0.00"}, {"ATCVOCU", "0"}, {"ATCCU", "1"},
                {"ATCWIN", "5"}, {"READING", "0.35,415"}});
    } else if (isCo2(model)) {
        set(d, {{"ATCOFF1", "0.00"}, {"ATCOFF2", "0.00"}, {"ATCCAL", "400.00"}, {"ATCCU", "1"},
                {"ATCSPAN", "1013"}, {"ATCCH1WIN", "5"}, {"READING", "415,23.4"}});
        // ATCDGFIL and ATCSINFO go to ZQ51, the ZQ52 CO2 model and ZQ59-N. ATCBS goes only to
        // ZQ59-T.
        if (model != Model::Zq59T)
            set(d, {{"ATCDGFIL", "32"}, {"ATCSINFO", "CM1107-V1.2"}});
        if (model == Model::Zq59T)
            set(d, {{"ATCBS", "1"}});
    } else if (model == Model::Zq52) {
        set(d, {{"ATCMODE", "1"}, {"ATCOFF1", "0.00"}, {"ATCOFF2", "0.00"}, {"ATCSINFO", "O2-A1"}, {"ATCWIN", "5"},
                {"READING", "20.9,23.5"}});
    } else if (model == Model::Zq60) {
        set(d, {{"ATCMODE", "0"}, {"ATCVOCU", "0"}, {"READING", "12,8,30,0.45,23.5,41"}});
        // Gives each of the six channels its own values: offsets 0.1 to 0.6 and windows 2 to 7.
        for (int n = 1; n <= 6; ++n) {
            d.setSetting(QStringLiteral("ATCOFF%1").arg(n), QStringLiteral("0.%1").arg(n));
            d.setSetting(QStringLiteral("ATCWIN%1").arg(n), QString::number(n + 1));
        }
    }
}

void load(SimDevice& d, Model model, int firmware)
{
    d.setVersion(versionText(model, firmware));
    loadDefaults(d, model);
    SimDevice* device = &d;
    d.addHandler([device, model](const QString& command) -> std::optional<QStringList> {
        // The last letter of the command, C or F, becomes UNIT, and the command is echoed with OK.
        if (command == QLatin1String("ATCC") || command == QLatin1String("ATCF")) {
            device->setSetting(QStringLiteral("UNIT"), command.right(1));
            return QStringList{command + QStringLiteral(" OK")};
        }
        // The poll answers whatever READING holds now, e.g. "ATCD 415,23.4" for a CO2 model with
        // its defaults.
        if (command == pollKey(model))
            return QStringList{command + QLatin1Char(' ') + device->setting(QStringLiteral("READING"))};
        if (model == Model::Zq50 && (command == QLatin1String("ATCUCAL") || command == QLatin1String("ATCFCAL")))
            return QStringList{command + QStringLiteral(" OK")};
        // Any other command falls through to SimDevice's own handling.
        return std::nullopt;
    });
}

QString unit(const SimDevice& device)
{
    // Gives "C" from loadDefaults until an ATCC or ATCF command changes it.
    return device.setting(QStringLiteral("UNIT"));
}

} // namespace SimEnv
