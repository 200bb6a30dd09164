/*
 * Simulates the ZO320-MZR multi-gas unit on a SimDevice. The constructor writes the identity, the
 * LoRaWAN identifiers, six offsets, four windows and three calibration records as device settings,
 * then registers handle(). handle() answers the polls from the text set by setH and setUv, and
 * also answers the unit, serial and zero commands. Everything else goes to
 * multiGasCalibrationAnswer.
 */
#include "sim_mzr.h"

#include "sim_zq58.h"

const char* const SimMzr::devEui = "70B3D57ED0001A2B";
const char* const SimMzr::appEui = "0011223344556677";
const char* const SimMzr::appKey = "9F2F0116E4DC5610989C1881F641D8B1";

SimMzr::SimMzr(SimDevice* dev, int firmware)
    : QObject(dev)
    , m_dev(dev)
{
    // Firmware 12 gives "ZO320-MZR-1v2".
    dev->setVersion(QStringLiteral("ZO320-MZR-%1v%2").arg(firmware / 10).arg(firmware % 10));
    dev->setSetting("ATCMODE", "1");
    dev->setSetting("ATCMODEL", "MZR00042");
    dev->setSetting("ATCDEVEUI", devEui);
    dev->setSetting("ATCAPPEUI", appEui);
    dev->setSetting("ATCAPPKEY", appKey);
    const QStringList offsets{"-1.25", "0.50", "0.00", "10.00", "-0.40", "2.50"};
    const QStringList windows{"8", "12", "15", "2"};
    const QStringList records{"100,0.52341,12.5,480.25,24.5", "20.9,0.25,-3.5,812.75,21", "50,0.1,4,300,22.5"};
    // Each list is indexed from n - 1, so the loop bounds must match the list lengths.
    for (int n = 1; n <= 6; ++n)
        dev->setSetting("ATCOFF" + QString::number(n), offsets.at(n - 1));
    for (int n = 1; n <= 4; ++n)
        dev->setSetting("ATCWIN" + QString::number(n), windows.at(n - 1));
    for (int n = 1; n <= 3; ++n)
        dev->setSetting("ATCCSP" + QString::number(n), records.at(n - 1));
    dev->setSetting("ATCEXTM", "1700000000");
    dev->setSetting("ATCUSED", "4321");
    dev->setSetting("ATCTCMP", "1");
    dev->setSetting("ATCBLDTM", "1690000000");
    dev->addHandler([this](const QString& command) { return handle(command); });
}

std::optional<QStringList> SimMzr::handle(const QString& command)
{
    if (command == QLatin1String("ATCH"))
        return QStringList{"ATCH " + m_h};
    if (command == QLatin1String("ATCUV"))
        return QStringList{"ATCUV " + m_uv};
    if (command == QLatin1String("ATCC") || command == QLatin1String("ATCF"))
        return QStringList{command + " OK"};
    if (command.startsWith(QLatin1String("ATCSMODEL"))) {
        // This is the one-shot override from setSerialWrite. It stores m_serialStored whatever
        // text the command carries, then clears both fields so the next write is stored and echoed
        // normally. A null answer leaves the override off.
        if (!m_serialAnswer.isNull()) {
            m_dev->setSetting("ATCMODEL", m_serialStored);
            const QString answer = m_serialAnswer;
            m_serialStored = m_serialAnswer = QString();
            return QStringList{answer};
        }
        // mid(9) drops the nine letters of "ATCSMODEL"; the rest is stored and echoed exactly as
        // it stands.
        m_dev->setSetting("ATCMODEL", command.mid(9));
        return QStringList{"ATCSMODEL " + command.mid(9)};
    }
    if (command == QLatin1String("ATCCZRA"))
        return QStringList{QStringLiteral("ATCCZRA OK")};
    if (command.startsWith(QLatin1String("ATCCZR")))
        return QStringList{command + " OK"};
    if (command == QLatin1String("ATCZCAL"))
        return QStringList{"ATCZCAL" + m_co2Zero};
    // Called with an empty third argument; its answer, or lack of one, is returned unchanged.
    return multiGasCalibrationAnswer(m_dev, command, QString());
}
