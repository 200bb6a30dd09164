#include "sim_cs.h"

namespace {

// Factory state of the unit: every channel 4~20mA, scaled 0..100, neutral
// corrections, slave 54 at 19200 baud.
const SimSetting kDefaults[] = {
    {"ATCMODBR", "3"},   {"ATCMODTO", "0"},    {"ATCMODSW", "0"},   {"ATCMODID", "54"},
    {"ATCISMST", "0"},   {"ATCMODCH", "0"},    {"ATCMSTID", "1"},   {"ATCRLYNO", "1"},
    {"ATCPPMMAX", "10"}, {"ATCRLYDLY", "1"},   {"ATCSON", "1"},     {"ATCEXTM", "0"},
    {"ATCBLDTM", "1600000000"},
};

} // namespace

QString SimCsUnit::versionFor(int firmware)
{
    return QStringLiteral("DU400-CS-AZ%1v%2").arg(firmware / 10).arg(firmware % 10);
}

const QStringList& SimCsUnit::settingKeys()
{
    static const QStringList keys = [] {
        QStringList k;
        for (int n = 1; n <= 4; ++n) {
            const QString c = QString::number(n);
            k << QStringLiteral("ATSINM") + c << QStringLiteral("ATCOFF") + c;
            for (const char* s : {"LO", "HI", "CLO", "CHI", "M"})
                k << QStringLiteral("ATCCH") + c + QLatin1String(s);
        }
        for (const SimSetting& d : kDefaults)
            k << QLatin1String(d.key);
        return k;
    }();
    return keys;
}

SimCsUnit::SimCsUnit(SimDevice* dev, int firmware)
    : QObject(dev)
    , m_dev(dev)
    , m_readings {QStringLiteral("12.00"), QStringLiteral("4.00"), QStringLiteral("20.00"), QStringLiteral("0.00")}
{
    dev->setVersion(versionFor(firmware));
    factoryDefaults();

    dev->addHandler([this](const QString& command) -> std::optional<QStringList> {
        if (command == QLatin1String("ATCQ"))
            return QStringList {pollAnswer()};
        if (command == QLatin1String("ATCFTRST")) {
            if (m_refuseReset)
                return QStringList {QStringLiteral("ATCFTRST FAIL")};
            factoryDefaults();
            ++m_resets;
            return QStringList {QStringLiteral("ATCFTRST OK")};
        }
        return std::nullopt;
    });
}

QString SimCsUnit::pollAnswer() const
{
    QStringList fields;
    for (int n = 1; n <= 4; ++n) {
        const bool none = m_dev->setting(QStringLiteral("ATSINM%1").arg(n)).toInt() < 0;
        fields << (none ? QStringLiteral("----") : m_readings.value(n - 1));
    }
    return QStringLiteral("ATCQ ") + fields.join(QLatin1Char(','));
}

void SimCsUnit::factoryDefaults()
{
    for (int n = 1; n <= 4; ++n) {
        const QString c = QString::number(n);
        m_dev->setSetting(QStringLiteral("ATSINM") + c, QStringLiteral("0"));
        m_dev->setSetting(QStringLiteral("ATCOFF") + c, QStringLiteral("0.00"));
        m_dev->setSetting(QStringLiteral("ATCCH") + c + QLatin1String("LO"), QStringLiteral("0.00"));
        m_dev->setSetting(QStringLiteral("ATCCH") + c + QLatin1String("HI"), QStringLiteral("100.00"));
        m_dev->setSetting(QStringLiteral("ATCCH") + c + QLatin1String("CLO"), QStringLiteral("4.00"));
        m_dev->setSetting(QStringLiteral("ATCCH") + c + QLatin1String("CHI"), QStringLiteral("20.00"));
        m_dev->setSetting(QStringLiteral("ATCCH") + c + QLatin1String("M"), QStringLiteral("1.00"));
    }
    for (const SimSetting& d : kDefaults)
        m_dev->setSetting(QLatin1String(d.key), QLatin1String(d.value));
}
