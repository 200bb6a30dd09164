/*
 * Loads a ZQ temperature model onto a SimDevice. load() sets the version and seeds the per-channel
 * settings that channels() and hasSensitivity() allow for the model and firmware. It then builds a
 * SimMeter for the ATCD poll and adds a handler for the unit commands and the poll. All other
 * commands go to the device's settings table.
 */
#include "sim_zqtc.h"

#include "simmeter.h"

namespace SimZqTc {

QString versionText(int model, int firmware)
{
    // Model 12 at firmware 25 gives "ZQ12-TC2v5".
    return QStringLiteral("ZQ%1-TC%2v%3").arg(model).arg(firmware / 10).arg(firmware % 10);
}

int channels(int model)
{
    return (model == 11 || model == 12 || model == 40) ? 2 : 1;
}

bool hasSensitivity(int model, int firmware)
{
    switch (model) {
    case 11: return firmware >= 30;
    case 12: return firmware >= 25;
    case 13: return firmware >= 20;
    case 40: return true;
    default: return false;
    }
}

void load(SimDevice& d, int model, int firmware)
{
    d.setVersion(versionText(model, firmware));
    const QStringList offsets{"0.50", "-0.25"};
    const QStringList lows{"0.00", "-50.00"};
    const QStringList highs{"1200.00", "400.00"};
    const QStringList corrLows{"-0.50", "-50.00"};
    const QStringList corrHighs{"1198.00", "400.00"};
    const QStringList wins{"5", "3"};
    const QStringList types{"1", "9"};
    // One-channel models take only the first entry of each list.
    for (int i = 0; i < channels(model); ++i) {
        const QString n = QString::number(i + 1);
        d.setSetting("ATCOFF" + n, offsets.at(i));
        d.setSetting("ATCCH" + n + "LO", lows.at(i));
        d.setSetting("ATCCH" + n + "HI", highs.at(i));
        d.setSetting("ATCCH" + n + "CLO", corrLows.at(i));
        d.setSetting("ATCCH" + n + "CHI", corrHighs.at(i));
        if (hasSensitivity(model, firmware))
            d.setSetting("ATCCH" + n + "WIN", wins.at(i));
        if (model == 12)
            d.setSetting("ATCCTS" + n, types.at(i));
    }
    // ZQ40 gets a sensor type but no calibration or build dates.
    if (model == 40) {
        d.setSetting("ATCTS", "2");
    } else if (hasSensitivity(model, firmware)) {
        d.setSetting("ATCEXTM", "1700000000");
        d.setSetting("ATCBLDTM", "1690000000");
    }
    d.setSetting("UNIT", "C");
    // The inputs that read 25.31 and 48.20 through the settings above.
    SimMeter* meter = SimMeter::temperature(&d, QStringLiteral("ATCD"), channels(model));
    // Set after the settings, since a reading is turned into an input through the settings held
    // now.
    const QStringList readings{"25.31", "48.20"};
    for (int n = 1; n <= channels(model); ++n)
        meter->setReading(n, readings.at(n - 1));
    SimDevice* device = &d;
    d.addHandler([device](const QString& command) -> std::optional<QStringList> {
        if (command == QLatin1String("ATCC") || command == QLatin1String("ATCF")) {
            // The last letter, "C" or "F", becomes the output unit.
            device->setSetting("UNIT", command.right(1));
            return QStringList{command + QStringLiteral(" OK")};
        }
        if (command == QLatin1String("ATCD")) {
            // Without a meter the poll falls through to the next rule.
            if (SimMeter* m = SimMeter::of(*device))
                return QStringList{m->pollAnswer()};
        }
        return std::nullopt;
    });
}

QString unit(const SimDevice& device)
{
    return device.setting("UNIT");
}

} // namespace SimZqTc
