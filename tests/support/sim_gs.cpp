/*
 * Simulates the two DU400 gas units on a SimDevice. The constructor sets the version, seeds the
 * per-channel signals, writes the factory settings and registers handle() as a command handler.
 * Settings live as device state, so the calibration record under ATCCSP<n> is read back with
 * record(); in this file it is written only through setRecord(), which trims it to the model's
 * field count. handle() answers the unit, poll and calibration commands and the factory reset, and
 * gives no answer to anything else. pollAnswer() builds the measurement line either from a preset
 * reading or from the signal and the stored record.
 */
#include "sim_gs.h"

#include <QRegularExpression>

namespace {

// Model 404's unit-wide settings. factoryDefaults() writes them and settingKeys() lists their
// keys, so both read the same table.
const SimSetting kGsDefaults[] = {
    {"ATCMODBR", "3"},   {"ATCMODTO", "1"},   {"ATCMODSW", "0"},      {"ATCMODID", "54"},
    {"ATCBLDTM", "1690000000"},               {"ATCISMST", "0"},      {"ATCMODCH", "1"},
    {"ATCMSTID", "10"},  {"ATCRLYNO", "3"},   {"ATCPPMMAX", "150"},   {"ATCRLYDLY", "5"},
    {"ATCSON", "1"},
};

// Model 405's counterpart of kGsDefaults. ATCINPUT and ATCCLEAN start at "0", so both pumps start
// off.
const SimSetting kGspDefaults[] = {
    {"ATCMODBR", "3"},  {"ATCMODTO", "2"},  {"ATCBLDTM", "1690000000"}, {"ATCMSTID", "10"},
    {"ATCIRLYNO", "2"}, {"ATCORLYNO", "5"}, {"ATCTMOUT", "30"},         {"ATCINTVL", "60"},
    {"ATCINDLY", "3"},  {"ATCCLDLY", "4"},  {"ATCINPUT", "0"},          {"ATCCLEAN", "0"},
};

QString simGsG6(double v)
{
    // Six significant digits in the shortest form: 1200.0 gives "1200", and 100/1187.5 gives
    // "0.0842105".
    return QString::number(v, 'g', 6);
}

} // namespace

QString SimGasUnit::versionFor(int model, int firmware)
{
    // Splits the firmware number into tens and units: 30 gives "3v0" and 25 gives "2v5".
    const QString f = QStringLiteral("%1v%2").arg(firmware / 10).arg(firmware % 10);
    // Only model 404 gets the OV name; any other model number gets the IR name.
    return model == 404 ? QStringLiteral("DU400-GS-OV") + f : QStringLiteral("DU400-GS(P)-IR") + f;
}

SimGasUnit::SimGasUnit(SimDevice* dev, int model, int firmware)
    : QObject(dev)
    , m_dev(dev)
    , m_model(model)
    , m_firmware(firmware)
{
    dev->setVersion(versionFor(model, firmware));
    // Channel 2 is seeded even on the one-channel unit, where handle() refuses poll and
    // calibration commands for it.
    m_signal = {{1, 1200.0}, {2, 800.0}};
    // Settings are written before the handler is registered, so the first command already sees a
    // complete unit.
    factoryDefaults();
    // The unit has the device as its QObject parent, so it is deleted along with the device.
    dev->addHandler([this](const QString& command) { return handle(command); });
}

void SimGasUnit::factoryDefaults()
{
    const QStringList types{"3", "1"};
    const QStringList offsets{"0.00", "1.50"};
    const QStringList tempOffsets{"-0.50", "0.00"};
    const QStringList records{"100,0.52341,12.5,480.25,24.5", "50,0.25,-3.5,812.75,21"};
    // Each list holds two entries and channels() is at most 2, so n - 1 stays in range. Both
    // channels start on Fahrenheit and only channel 1 has its filter on.
    for (int n = 1; n <= channels(); ++n) {
        const QString c = QString::number(n);
        m_dev->setSetting("ATCSINM" + c, types.at(n - 1));
        m_dev->setSetting("ATCMODE" + c, n == 1 ? "1" : "0");
        m_dev->setSetting("ATCOFFG" + c, offsets.at(n - 1));
        m_dev->setSetting("ATCOFFT" + c, tempOffsets.at(n - 1));
        // Goes through setRecord(), so model 404 up to firmware 25 stores only the first four
        // fields.
        QStringList record = records.at(n - 1).split(',');
        setRecord(n, record);
        m_dev->setSetting("ATCEXTM" + c, n == 1 ? "1700000000" : "1700086400");
        m_dev->setSetting("ATCUSED" + c, n == 1 ? "1234" : "56");
        m_dev->setSetting("ATCTCMP" + c, n == 1 ? "0" : "1");
        m_dev->setSetting("ATCSNAME" + c, n == 1 ? "NH3-A7" : "EO-22");
        m_dev->setSetting("ATCWIN" + c, n == 1 ? "8" : "12");
        m_dev->setSetting("UNIT" + c, "F");
    }
    if (m_model == 404) {
        for (const SimSetting& d : kGsDefaults)
            m_dev->setSetting(QLatin1String(d.key), QLatin1String(d.value));
    } else {
        for (const SimSetting& d : kGspDefaults)
            m_dev->setSetting(QLatin1String(d.key), QLatin1String(d.value));
    }
}

// The record as the device keeps it; the two-channel unit sends no
// temperature up to firmware 25.
void SimGasUnit::setRecord(int channel, const QStringList& fields)
{
    // At most five fields are kept, and a shorter record is stored as it is. Example: model 404 at
    // firmware 25 turns "100,0.52341,12.5,480.25,24.5" into "100,0.52341,12.5,480.25".
    QStringList f = fields.mid(0, 5);
    if (m_model == 404 && m_firmware <= 25)
        f = f.mid(0, 4);
    m_dev->setSetting(QStringLiteral("ATCCSP%1").arg(channel), f.join(QLatin1Char(',')));
}

QStringList SimGasUnit::record(int channel) const
{
    return m_dev->setting(QStringLiteral("ATCCSP%1").arg(channel)).split(QLatin1Char(','));
}

QString SimGasUnit::pollAnswer(int channel) const
{
    // A preset reading takes precedence and is sent verbatim, so a test can inject any text,
    // including text that would not parse.
    const QString given = m_reading.value(channel);
    if (!given.isEmpty())
        return QStringLiteral("ATCH%1 ").arg(channel) + given;
    const QStringList rec = record(channel);
    const double signal = m_signal.value(channel);
    const double zero = rec.value(2).toDouble();
    const double slope = rec.value(1).toDouble();
    // With the channel 1 defaults: (1200 - 12.5) * 0.52341 = 621.55 ppm. With the unit on F, the
    // line is "ATCH1 1200,621.55,76.1,1500,0.52341,1000".
    const double ppm = (signal - zero) * slope;
    // The temperature field is fixed per unit letter and is not taken from the record's
    // temperature field.
    const QString temp = unit(channel) == QLatin1String("F") ? QStringLiteral("76.1") : QStringLiteral("24.5");
    return QStringLiteral("ATCH%1 %2,%3,%4,1500,%5,1000")
        .arg(channel)
        .arg(simGsG6(signal), QString::number(ppm, 'f', 2), temp, rec.value(1));
}

std::optional<QStringList> SimGasUnit::handle(const QString& command)
{
    // Static, so each pattern is compiled once. The channel is a single digit, so "ATCC12" matches
    // none of the three patterns.
    static const QRegularExpression unitRe(QStringLiteral("^ATC([CF])([0-9])$"));
    static const QRegularExpression pollRe(QStringLiteral("^ATCH([0-9])$"));
    // The argument after the space is optional, and captured(3) is empty when it is absent.
    static const QRegularExpression calRe(QStringLiteral("^ATCC(ZR|SP|AL)([0-9])(?: (.*))?$"));
    QRegularExpressionMatch m = unitRe.match(command);
    // This check runs first. "ATCC1" is a unit command, while "ATCCZR1" cannot match here because
    // only one digit may follow the letter.
    if (m.hasMatch()) {
        const int ch = m.captured(2).toInt();
        // Channel 0, or a channel the model lacks, answers FAIL without storing anything.
        if (ch < 1 || ch > channels())
            return QStringList{command + QStringLiteral(" FAIL")};
        m_dev->setSetting(QStringLiteral("UNIT%1").arg(ch), m.captured(1));
        return QStringList{command + QStringLiteral(" OK")};
    }
    m = pollRe.match(command);
    if (m.hasMatch()) {
        const int ch = m.captured(1).toInt();
        if (ch < 1 || ch > channels())
            return QStringList{QStringLiteral("ERROR")};
        return QStringList{pollAnswer(ch)};
    }
    m = calRe.match(command);
    if (m.hasMatch()) {
        const QString kind = m.captured(1);
        const int ch = m.captured(2).toInt();
        const QString arg = m.captured(3);
        if (ch < 1 || ch > channels())
            return QStringList{QStringLiteral("ERROR")};
        QStringList rec = record(ch);
        // A four-field record, as model 404 keeps up to firmware 25, is padded with a temperature
        // so that indices 0 to 4 exist. setRecord() trims it again when it is stored.
        while (rec.size() < 5)
            rec << QStringLiteral("24.5");
        const double signal = m_signal.value(ch);
        const QString key = QStringLiteral("ATCC") + kind + QString::number(ch);
        if (kind == QLatin1String("ZR")) {
            // Slope and span stay as they are, so the next poll at the same signal gives 0.00 ppm.
            rec[2] = simGsG6(signal);
            setRecord(ch, rec);
            return QStringList{key + QStringLiteral(" OK")};
        }
        if (kind == QLatin1String("SP")) {
            if (arg.isEmpty())
                return std::nullopt;  // a read of the record
            const double gas = arg.toDouble();
            const double zero = rec.at(2).toDouble();
            rec[0] = simGsG6(gas);
            rec[3] = simGsG6(signal);
            // The slope maps the zero-corrected signal to the span gas: gas 100 at signal 1200
            // with zero 12.5 gives 100/1187.5 = "0.0842105". A signal equal to the zero stores
            // slope "0" instead of dividing by zero.
            rec[1] = signal != zero ? simGsG6(gas / (signal - zero)) : QStringLiteral("0");
            setRecord(ch, rec);
            // Answers with the record as stored, so on the trimmed model the answer carries four
            // fields.
            return QStringList{key + QLatin1Char(' ') + record(ch).join(QLatin1Char(','))};
        }
        // ATCCAL: z,s,c go to zero, span and span gas. The echo repeats the argument verbatim,
        // including any fields past the third, which are not stored.
        const QStringList values = arg.split(QLatin1Char(','));
        if (values.size() < 3)
            return QStringList{key + QStringLiteral(" FAIL")};
        rec[2] = values.at(0);
        rec[3] = values.at(1);
        rec[0] = values.at(2);
        setRecord(ch, rec);
        return QStringList{key + QLatin1Char(' ') + arg};
    }
    if (command == QLatin1String("ATCFTRST")) {
        // This also resets the calibration records. Signals and preset readings are object state
        // and are left unchanged.
        factoryDefaults();
        return QStringList{QStringLiteral("ATCFTRST OK")};
    }
    // Any other command, including plain setting reads and writes, gets no answer from this
    // handler.
    return std::nullopt;
}

QStringList SimGasUnit::settingKeys() const
{
    QStringList keys;
    // Per channel the keys include ATCCSP but not UNIT. Model 404 gives 2 x 10 + 12 = 32 keys and
    // model 405 gives 10 + 12 = 22.
    for (int n = 1; n <= channels(); ++n) {
        for (const char* k : {"ATCSINM", "ATCMODE", "ATCOFFG", "ATCOFFT", "ATCCSP", "ATCEXTM", "ATCUSED", "ATCTCMP",
                              "ATCSNAME", "ATCWIN"})
            keys << QLatin1String(k) + QString::number(n);
    }
    if (m_model == 404) {
        for (const SimSetting& d : kGsDefaults)
            keys << QLatin1String(d.key);
    } else {
        for (const SimSetting& d : kGspDefaults)
            keys << QLatin1String(d.key);
    }
    return keys;
}
