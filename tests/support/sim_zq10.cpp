/*
 * Loads the ZQ10 temperature and humidity unit onto a SimDevice, and ZO320-WVE on top of it. Its
 * handler answers the unit commands and the poll "ATCD" from the POLL setting, so a test changes
 * the poll answer by writing POLL. Every other command gets no answer from this handler.
 */
#include "sim_zq10.h"

namespace SimZq10 {

QString versionText(int firmware)
{
    // Firmware 15 gives "ZQ10-TH1v5".
    return QStringLiteral("ZQ10-TH%1v%2").arg(firmware / 10).arg(firmware % 10);
}

void load(SimDevice& d, int firmware)
{
    d.setVersion(versionText(firmware));
    d.setSetting("ATCOFF1", "0.50");
    d.setSetting("ATCOFF2", "-1.25");
    d.setSetting("POLL", "25.31,48.20");
    d.setSetting("UNIT", "C");
    SimDevice* device = &d;
    d.addHandler([device](const QString& command) -> std::optional<QStringList> {
        // right(1) stores the unit letter, so "ATCC" stores "C".
        if (command == QLatin1String("ATCC") || command == QLatin1String("ATCF")) {
            device->setSetting("UNIT", command.right(1));
            return QStringList{command + QStringLiteral(" OK")};
        }
        if (command == QLatin1String("ATCD"))
            return QStringList{QStringLiteral("ATCD ") + device->setting("POLL")};
        return std::nullopt;
    });
}

QString unit(const SimDevice& device)
{
    return device.setting("UNIT");
}

} // namespace SimZq10

namespace SimWve {

const char* const devEui = "0004A30B001C2D3E";
const char* const appEui = "70B3D57ED0012345";
const char* const appKey = "2B96DC16D895EAC5D16AA9E46EF442DD";

QString versionText(int firmware)
{
    return QStringLiteral("ZO320-WVE%1v%2").arg(firmware / 10).arg(firmware % 10);
}

void load(SimDevice& d, int firmware)
{
    // ZQ10's load runs first, so the handler and settings are ZQ10's; the version written next
    // replaces the ZQ10 one.
    SimZq10::load(d, firmware);
    d.setVersion(versionText(firmware));
    d.setSetting("ATCDEVEUI", devEui);
    d.setSetting("ATCAPPEUI", appEui);
    d.setSetting("ATCAPPKEY", appKey);
}

} // namespace SimWve
