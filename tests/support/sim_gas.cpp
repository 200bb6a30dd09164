/*
 * Simulates a ZQ53 or ZQ54 single-gas unit. The constructor derives the variant flags from the
 * model text, writes the version and factory settings, and installs answer() as a device handler.
 * answer() serves the poll and the slope from fields held in the object. It rewrites the ATCCSP
 * record in place for the zero, span-gas and manual calibration commands, whose field positions
 * differ between ZQ53, ZQ54 and old ZQ54 firmware. Unknown commands return nullopt.
 */
#include "sim_gas.h"

namespace {

const SimSetting kCommon[] = {
    {"ATCMODE", "1"},         {"ATCOFF1", "0.25"},    {"ATCOFF2", "-0.50"},  {"ATCEXTM", "1700000000"},
    {"ATCUSED", "1234"},      {"ATCTCMP", "1"},       {"ATCWIN", "7"},       {"ATCBLDTM", "1690000000"},
    {"ATACEN", "1"},          {"ATACZSR", "1.50,2.50"}, {"ATACZSF", "12.30,0.40,3"}, {"ATACZR", "5.00"},
};

QString number(double v)
{
    // Always two decimals: the poll field "12.5" becomes "12.50".
    return QString::number(v, 'f', 2);
}

} // namespace

QString SimZqGasUnit::versionFor(const QString& model, int firmware)
{
    return QStringLiteral("%1_%2v%3").arg(model).arg(firmware / 10).arg(firmware % 10);
}

// Any model text starting with ZQ53 counts as ZQ53. %LEL is set only for the exact text
// "ZQ54-H2-4".
SimZqGasUnit::SimZqGasUnit(SimDevice* dev, const QString& model, int firmware)
    : QObject(dev)
    , m_dev(dev)
    , m_zq53(model.startsWith(QLatin1String("ZQ53")))
    , m_lel(model == QLatin1String("ZQ54-H2-4"))
    , m_firmware(firmware)
    , m_poll {QStringLiteral("12.5"), QStringLiteral("3.40"), QStringLiteral("24.8"), QStringLiteral("1500"),
              QStringLiteral("0.01234"), QStringLiteral("1000")}
{
    dev->setVersion(versionFor(model, firmware));
    // Runs after the flags and firmware are initialised, because the record's shape and ATCHLEL
    // depend on them.
    factoryDefaults();
    dev->addHandler([this](const QString& command) { return answer(command); });
}

void SimZqGasUnit::factoryDefaults()
{
    for (const SimSetting& d : kCommon)
        m_dev->setSetting(QLatin1String(d.key), QLatin1String(d.value));
    if (m_zq53) {
        m_dev->setSetting(QStringLiteral("ATCCSP"), QStringLiteral("1234.50,3.20,25.00"));
    } else {
        const QString record = QStringLiteral("100.00,0.01234,150.00,2500.00");
        // Above firmware 10 the record gains a fifth temperature field: firmware 11 gives five
        // fields, firmware 4 gives four.
        m_dev->setSetting(QStringLiteral("ATCCSP"), m_firmware > 10 ? record + QStringLiteral(",23.50") : record);
    }
    if (m_lel)
        m_dev->setSetting(QStringLiteral("ATCHLEL"), QStringLiteral("1"));
}

QString SimZqGasUnit::pollAnswer() const
{
    // With the initial fields: "ATCH 12.5,3.40,24.8,1500,0.01234,1000".
    return QStringLiteral("ATCH ") + m_poll.join(QLatin1Char(','));
}

void SimZqGasUnit::endSlopeRange()
{
    // Pushes an ATACSS line to the host with no command before it, as the unit does when its run
    // ends.
    m_dev->sendLine(QStringLiteral("ATACSS"));
}

std::optional<QStringList> SimZqGasUnit::answer(const QString& command)
{
    if (command == QLatin1String("ATCH"))
        return QStringList {pollAnswer()};
    if (command == QLatin1String("ATACSLP"))
        return QStringList {QStringLiteral("ATACSLP ") + m_slope};
    if (command == QLatin1String("ATCC") || command == QLatin1String("ATCF"))
        return QStringList {command + QStringLiteral(" OK")};
    if (command == QLatin1String("ATCCZR")) {
        QStringList record = m_dev->setting(QStringLiteral("ATCCSP")).split(QLatin1Char(','));
        // The first poll field becomes the zero. With 12.5 in the poll, the ZQ53 factory record
        // becomes "12.50,3.20,25.00", and on ZQ54 field 2 becomes "12.50".
        record[m_zq53 ? 0 : 2] = number(m_poll.value(0).toDouble());
        m_dev->setSetting(QStringLiteral("ATCCSP"), record.join(QLatin1Char(',')));
        return QStringList {QStringLiteral("ATCCZR OK")};
    }
    if (command == QLatin1String("ATACSS")) {
        // A refused run answers FAIL without counting a start.
        if (m_refuseRun)
            return QStringList {QStringLiteral("ATACSS FAIL")};
        ++m_runs;
        return QStringList {QStringLiteral("ATACSS OK")};
    }
    if (command.startsWith(QLatin1String("ATCCSP "))) {
        QStringList record = m_dev->setting(QStringLiteral("ATCCSP")).split(QLatin1Char(','));
        // mid(7) skips the seven characters of "ATCCSP ". "ATCCSP 200" turns the ZQ54 factory
        // record at firmware above 10 into "200,0.01234,150.00,2500.00,23.50".
        record[m_zq53 ? 1 : 0] = command.mid(7).trimmed();
        m_dev->setSetting(QStringLiteral("ATCCSP"), record.join(QLatin1Char(',')));
        return QStringList {QStringLiteral("ATCCSP ") + record.join(QLatin1Char(','))};
    }
    if (command.startsWith(QLatin1String("ATCCAL "))) {
        const QString values = command.mid(7).trimmed();
        const QStringList v = values.split(QLatin1Char(','));
        QStringList record = m_dev->setting(QStringLiteral("ATCCSP")).split(QLatin1Char(','));
        // With too few values the record is stored unchanged, but the command is still echoed.
        if (m_zq53 && v.size() >= 2) {
            record[0] = v.at(0);
            record[1] = v.at(1);
        } else if (!m_zq53 && v.size() >= 3) {
            // zero, span, span gas; at firmware 4 and below span gas first
            const bool old = m_firmware <= 4;
            // Firmware 60 with "1,2,3" and firmware 4 with "3,1,2" both store span gas 3, zero 1
            // and span 2 into fields 0, 2 and 3.
            record[2] = v.at(old ? 1 : 0);
            record[3] = v.at(old ? 2 : 1);
            record[0] = v.at(old ? 0 : 2);
        }
        m_dev->setSetting(QStringLiteral("ATCCSP"), record.join(QLatin1Char(',')));
        return QStringList {QStringLiteral("ATCCAL ") + values};
    }
    return std::nullopt;
}
