/*
 * Loads the four-channel thermocouple unit onto a SimDevice. load() sets the version, writes the
 * defaults, attaches a four-channel SimMeter temperature model under "ATCQ", and registers a
 * handler for the unit commands, the poll and the factory reset. The defaults go in before the
 * readings are set. That order matters because a reading is turned into the input that reads so
 * through the settings the unit holds at that moment.
 */
#include "sim_ts.h"

#include "simmeter.h"

namespace SimTs {

QString versionText(int firmware)
{
    // Firmware 38 gives "DU400-TS-EV3v8".
    return QStringLiteral("DU400-TS-EV%1v%2").arg(firmware / 10).arg(firmware % 10);
}

void loadDefaults(SimDevice& d)
{
    const QStringList types{"0", "1", "-1", "3"};
    const QStringList offsets{"0.00", "0.50", "-0.25", "0.00"};
    const QStringList lows{"0.00", "-50.00", "0.00", "100.00"};
    const QStringList highs{"1200.00", "400.00", "1000.00", "1300.00"};
    const QStringList corrLows{"0.00", "-1.50", "0.00", "0.00"};
    const QStringList corrHighs{"0.00", "0.00", "2.00", "0.00"};
    // Channel n takes entry n - 1 of each list, which is why the loop runs from 0.
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        d.setSetting("ATCCTS" + n, types.at(i));
        d.setSetting("ATCOFF" + n, offsets.at(i));
        d.setSetting("ATCCH" + n + "LO", lows.at(i));
        d.setSetting("ATCCH" + n + "HI", highs.at(i));
        d.setSetting("ATCCH" + n + "CLO", corrLows.at(i));
        d.setSetting("ATCCH" + n + "CHI", corrHighs.at(i));
    }
    d.setSetting("ATCMODBR", "3");
    d.setSetting("ATCMODTO", "1");
    d.setSetting("ATCMODSW", "1");
    d.setSetting("ATCMODID", "54");
    d.setSetting("ATCEXTM", "1700000000");
    d.setSetting("ATCBLDTM", "1690000000");
    d.setSetting("ATCISMST", "0");
    d.setSetting("ATCMODCH", "2");
    d.setSetting("ATCMSTID", "10");
    d.setSetting("ATCRLYNO", "3");
    d.setSetting("ATCPPMMAX", "1500");
    d.setSetting("ATCRLYDLY", "1");
    d.setSetting("ATCSON", "1");
    // A factory reset puts UNIT back to "C".
    d.setSetting("UNIT", "C");
}

void load(SimDevice& d, int firmware)
{
    d.setVersion(versionText(firmware));
    loadDefaults(d);
    // The inputs that read 25.10 to 28.40 through the factory settings.
    SimMeter* meter = SimMeter::temperature(&d, QStringLiteral("ATCQ"), 4);
    const QStringList readings{"25.10", "26.20", "27.30", "28.40"};
    for (int n = 1; n <= 4; ++n)
        meter->setReading(n, readings.at(n - 1));
    SimDevice* device = &d;
    d.addHandler([device](const QString& command) -> std::optional<QStringList> {
        if (command == QLatin1String("ATCC") || command == QLatin1String("ATCF")) {
            // right(1) keeps only the unit letter, so "ATCF" stores "F".
            device->setSetting("UNIT", command.right(1));
            return QStringList{command + QStringLiteral(" OK")};
        }
        if (command == QLatin1String("ATCQ")) {
            // Without a meter on the device, the poll falls through and gets no answer from this
            // handler.
            if (SimMeter* m = SimMeter::of(*device))
                return QStringList{m->pollAnswer()};
        }
        if (command == QLatin1String("ATCFTRST")) {
            // Only the settings are reset; the meter's inputs stay where they are.
            loadDefaults(*device);
            return QStringList{QStringLiteral("ATCFTRST OK")};
        }
        return std::nullopt;
    });
}

QString unit(const SimDevice& device)
{
    return device.setting("UNIT");
}

} // namespace SimTs
