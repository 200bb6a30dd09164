/*
 * Loads the particulate unit onto a SimDevice. load() sets the version, writes the default
 * settings and registers a handler that answers only the factory reset. The poll answers for ATCH
 * and ATEX are kept as plain settings alongside the other keys.
 */
#include "sim_pm.h"

namespace SimPm {

QString versionText(int firmware)
{
    // Firmware 30 gives "DU400-PM-VI3v0".
    return QStringLiteral("DU400-PM-VI%1v%2").arg(firmware / 10).arg(firmware % 10);
}

void loadDefaults(SimDevice& d)
{
    d.setSetting("ATCMODE", "0");
    d.setSetting("ATCNORML", "1");
    const QStringList offsets{"0.10", "0.20", "0.30", "0.40", "0.50", "0.60", "0.70", "0.80", "0.90"};
    for (int k = 1; k <= 9; ++k)
        d.setSetting("ATCOFF" + QString::number(k), offsets.at(k - 1));
    d.setSetting("ATCWIN", "12");
    d.setSetting("ATCMODID", "17");
    d.setSetting("ATCMODBR", "3");
    d.setSetting("ATCMODSW", "1");
    d.setSetting("ATCMODTO", "2");
    d.setSetting("ATCEXTM", "1700000000");
    d.setSetting("ATCUSED", "150");
    d.setSetting("ATCBLDTM", "1690000000");
    d.setSetting("ATCISMST", "0");
    d.setSetting("ATCMODCH", "3");
    d.setSetting("ATCMSTID", "10");
    d.setSetting("ATCRLYNO", "3");
    d.setSetting("ATCPPMMAX", "1500");
    d.setSetting("ATCRLYDLY", "5");
    d.setSetting("ATCSON", "1");
    d.setSetting("ATCZRCL", "0");
    d.setSetting("ATCH", "12.1,20.3,8.0,15.5,300,0.6");
    d.setSetting("ATEX", "120,450,23.5,41");
}

void setRefuseFactoryReset(SimDevice& d, bool refuse)
{
    // Kept as device state, so the handler reads the current choice at each reset. loadDefaults()
    // never writes this key, so the choice survives a reset.
    d.setSetting("REFUSE_FTRST", refuse ? "1" : "0");
}

void load(SimDevice& d, int firmware)
{
    d.setVersion(versionText(firmware));
    loadDefaults(d);
    // The handler captures this raw pointer to the device it is registered on.
    SimDevice* device = &d;
    d.addHandler([device](const QString& command) -> std::optional<QStringList> {
        if (command == QLatin1String("ATCFTRST")) {
            if (device->setting("REFUSE_FTRST") == QLatin1String("1"))
                return QStringList{QStringLiteral("ATCFTRST FAIL")};
            loadDefaults(*device);
            return QStringList{QStringLiteral("ATCFTRST OK")};
        }
        return std::nullopt;
    });
}

} // namespace SimPm
