/*
 * Simulates the four-channel current-input unit on a SimDevice. Its settings live as device state
 * under their command keys. A SimMeter answers the ATCQ poll from each channel's input through
 * those settings. The constructor sets the version and loads the defaults. It then builds the
 * meter, presets the inputs, and adds a handler for the poll and the factory reset.
 */
#include "sim_cs.h"

#include "simmeter.h"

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
    // Tens digit before the "v", units digit after it: 5 gives "AZ0v5", 105 gives "AZ10v5".
    return QStringLiteral("DU400-CS-AZ%1v%2").arg(firmware / 10).arg(firmware % 10);
}

const QStringList& SimCsUnit::settingKeys()
{
    // Built once on first use. Each channel n gets ATSINM, ATCOFF and the five ATCCH suffixes,
    // which is seven keys. The shared keys of kDefaults follow, giving 4×7+13 = 41 keys.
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
{
    dev->setVersion(versionFor(firmware));
    // The defaults must be in place before the readings are set below, because setReading converts
    // through the settings held at that moment.
    factoryDefaults();

    // The sensing range follows each channel's input type.
    m_meter = SimMeter::scaled(dev, QStringLiteral("ATCQ"), 4, [dev](int channel) {
        // Input type 0 senses 4..20 mA and 1 senses 0..20 mA. Any other value, such as -1, gives
        // an empty range.
        switch (dev->setting(QStringLiteral("ATSINM%1").arg(channel)).toInt()) {
        case 0: return QList<double> {4.0, 20.0};
        case 1: return QList<double> {0.0, 20.0};
        default: return QList<double> {};
        }
    });
    // The inputs that read these through the factory settings.
    const QStringList readings {QStringLiteral("12.00"), QStringLiteral("4.00"), QStringLiteral("20.00"),
                                QStringLiteral("0.00")};
    // Each reading is converted through the factory settings just written. factoryDefaults writes
    // only settings, so a later reset leaves these inputs as they are.
    for (int n = 1; n <= 4; ++n)
        m_meter->setReading(n, readings.at(n - 1));

    // Handles only ATCQ and ATCFTRST. Every other command returns nullopt and is left to
    // SimDevice's own handling, including plain reads and writes of the keys.
    dev->addHandler([this](const QString& command) -> std::optional<QStringList> {
        if (command == QLatin1String("ATCQ"))
            return QStringList {pollAnswer()};
        if (command == QLatin1String("ATCFTRST")) {
            // A refused reset answers FAIL before touching either the settings or the reset
            // counter.
            if (m_refuseReset)
                return QStringList {QStringLiteral("ATCFTRST FAIL")};
            // The settings are restored before the count and the answer, so a test that sees OK
            // already finds the defaults.
            factoryDefaults();
            ++m_resets;
            return QStringList {QStringLiteral("ATCFTRST OK")};
        }
        return std::nullopt;
    });
}



// Writes every key of settingKeys(). Each channel gets the 4~20mA type, offset 0, range 0..100,
// correction points 4 and 20 and factor 1. The shared kDefaults values follow.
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
