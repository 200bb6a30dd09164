/*
 * Simulates the four-channel gas unit on a SimDevice. The constructor sets the version text, seeds
 * the settings and installs handle() as a handler, so any command handle() does not match falls
 * through to the device's own settings table. handle() answers fixed commands from the fields the
 * test sets, then passes the rest to multiGasCalibrationAnswer. That function rewrites fields of
 * the comma-separated ATCCSP<n> records kept in the device's settings.
 */
#include "sim_zq58.h"

SimZq58::SimZq58(SimDevice* dev, int firmware, bool plu)
    : QObject(dev)
    , m_dev(dev)
    , m_firmware(firmware)
{
    // Firmware 16 gives "ZQ58-1v6", or "ZQ58PLU-1v6" with plu set.
    dev->setVersion(QStringLiteral("ZQ58%1-%2v%3").arg(plu ? "PLU" : "").arg(firmware / 10).arg(firmware % 10));
    dev->setSetting("ATCMODE", "1");
    const QStringList offsets{"-1.25", "0.50", "0.00", "10.00"};
    const QStringList windows{"8", "12", "15", "2"};
    const QStringList records{"100,0.52341,12.5,480.25,24.5", "20.9,0.25,-3.5,812.75,21", "50,0.1,4,300,22.5"};
    for (int n = 1; n <= 4; ++n) {
        dev->setSetting("ATCOFF" + QString::number(n), offsets.at(n - 1));
        dev->setSetting("ATCWIN" + QString::number(n), windows.at(n - 1));
        // Only channels 1 to 3 get an ATCCSP record; channel 4 has none.
        if (n <= 3)
            dev->setSetting("ATCCSP" + QString::number(n), records.at(n - 1));
    }
    dev->setSetting("ATCEXTM", "1700000000");
    dev->setSetting("ATCUSED", "4321");
    dev->setSetting("ATCTCMP", "1");
    dev->setSetting("ATCCO2ABC", "1");
    dev->setSetting("ATCBLDTM", "1690000000");
    // The handler captures this; the object is parented to dev and is deleted with it.
    dev->addHandler([this](const QString& command) { return handle(command); });
}

QStringList SimZq58::record(int channel) const
{
    // A channel with no record gives a list of one empty field.
    return m_dev->setting("ATCCSP" + QString::number(channel)).split(',');
}

std::optional<QStringList> SimZq58::handle(const QString& command)
{
    if (command == QLatin1String("ATCQ"))
        return QStringList{"ATCQ " + m_q};
    if (command == QLatin1String("ATCUV"))
        return QStringList{"ATCUV " + m_uv};
    if (command == QLatin1String("ATCC") || command == QLatin1String("ATCF"))
        return QStringList{command + " OK"};
    if (command == QLatin1String("ATCCZRA"))
        return QStringList{"ATCCZRA 1,1,1," + m_co2Zero};
    // Checked after ATCCZRA, which this prefix would otherwise catch.
    if (command.startsWith(QLatin1String("ATCCZR")))
        return QStringList{command + " OK"};
    if (command == QLatin1String("ATCZCAL"))
        return QStringList{QStringLiteral("ATCZCAL OK")};
    if (command.startsWith(QLatin1String("ATCZCAL ")))
        return QStringList{m_firmware >= 65 ? command : QStringLiteral("ATCZCAL OK")};
    return multiGasCalibrationAnswer(m_dev, command, QStringLiteral(" "));
}


std::optional<QStringList> multiGasCalibrationAnswer(SimDevice* dev, const QString& command, const QString& sep)
{
    // The space at index 7 allows one channel digit only. "ATCCSP2 50" stores 50 as field 0 of
    // ATCCSP2 and answers the whole record. A missing record becomes just "50".
    if (command.size() > 7 && command.startsWith(QLatin1String("ATCCSP")) && command.at(7) == QLatin1Char(' ')) {
        const QString key = command.left(7);
        QStringList r = dev->setting(key).split(',');
        r[0] = command.mid(8);
        dev->setSetting(key, r.join(','));
        return QStringList{key + sep + r.join(',')};
    }
    if (command.size() > 7 && command.startsWith(QLatin1String("ATCCAL")) && command.at(7) == QLatin1Char(' ')) {
        const QStringList v = command.mid(8).split(',');
        // "ATCCAL1 0.1,480,100" sets span gas 100, zero 0.1 and span 480, and keeps slope and
        // temperature. With fewer than three values or four fields nothing is stored, but the
        // command is still echoed.
        const QString key = "ATCCSP" + command.mid(6, 1);
        QStringList r = dev->setting(key).split(',');
        if (v.size() >= 3 && r.size() >= 4) {
            r[0] = v.at(2);
            r[2] = v.at(0);
            r[3] = v.at(1);
            dev->setSetting(key, r.join(','));
        }
        return QStringList{command.left(7) + sep + command.mid(8)};
    }
    return std::nullopt;
}
