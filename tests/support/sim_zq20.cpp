/*
 * Simulates the ZQ20 units on a SimDevice. The constructor writes the factory settings, attaches a
 * scaled SimMeter under "ATCD" whose range follows ATSINM, presets the readings and registers the
 * poll handler. setReading() and setInput() both go through change(). change() compares the
 * channel's value before and after the write and, when the event conditions hold, sends an "ATEC"
 * line unasked and counts it.
 */
#include "sim_zq20.h"

#include "simmeter.h"

#include <cmath>

namespace {

QString letterFor(int model)
{
    // Model 22 gives B, 23 gives C, and any other model A.
    switch (model) {
    case 22: return QStringLiteral("B");
    case 23: return QStringLiteral("C");
    default: return QStringLiteral("A");
    }
}

} // namespace

QString SimZq20Unit::versionFor(int model, int firmware)
{
    // Model 23 with firmware 15 gives "ZQ20C-1v5".
    return QStringLiteral("ZQ20%1-%2v%3").arg(letterFor(model)).arg(firmware / 10).arg(firmware % 10);
}

SimZq20Unit::SimZq20Unit(SimDevice* dev, int model, int firmware)
    : QObject(dev)
    , m_dev(dev)
    , m_model(model)
{
    dev->setVersion(versionFor(model, firmware));
    // The defaults go in first, so the readings set below are worked back through the factory
    // settings.
    factoryDefaults();

    // The sensing range follows the unit's input type.
    m_meter = SimMeter::scaled(dev, QStringLiteral("ATCD"), channels(), [dev](int) {
        // The lambda reads ATSINM whenever it is called, so a later ATSINM write changes the
        // range: 1 gives 0 to 20, 2 gives 0 to 1000, and any other value 4 to 20.
        switch (dev->setting(QStringLiteral("ATSINM")).toInt()) {
        case 1: return QList<double> {0.0, 20.0};
        case 2: return QList<double> {0.0, 1000.0};
        default: return QList<double> {4.0, 20.0};
        }
    });
    // The inputs that read these through the factory settings.
    const QStringList readings = model == 23 ? QStringList {QStringLiteral("500.00"), QStringLiteral("250.00")}
                                             : QStringList {QStringLiteral("12.00"), QStringLiteral("8.00")};
    for (int n = 1; n <= channels(); ++n)
        m_meter->setReading(n, readings.at(n - 1));

    dev->addHandler([this](const QString& command) -> std::optional<QStringList> {
        if (command == QLatin1String("ATCD"))
            return QStringList {pollAnswer()};
        return std::nullopt;
    });
}

void SimZq20Unit::factoryDefaults()
{
    const bool voltage = m_model == 23;
    // Model 23 starts with input type 2 and correction points 0/1000; the others start with type 0
    // and 4/20. Each pair matches the range the meter lambda picks for that type.
    m_dev->setSetting(QStringLiteral("ATSINM"), voltage ? QStringLiteral("2") : QStringLiteral("0"));
    m_dev->setSetting(QStringLiteral("ATETGMO"), QStringLiteral("0"));
    for (int n = 1; n <= channels(); ++n) {
        const QString c = QString::number(n);
        m_dev->setSetting(QStringLiteral("ATCOFF") + c, QStringLiteral("0.00"));
        m_dev->setSetting(QStringLiteral("ATCCH") + c + QLatin1String("LO"), QStringLiteral("0.00"));
        m_dev->setSetting(QStringLiteral("ATCCH") + c + QLatin1String("HI"), QStringLiteral("100.00"));
        m_dev->setSetting(QStringLiteral("ATCCH") + c + QLatin1String("CLO"),
                          voltage ? QStringLiteral("0.00") : QStringLiteral("4.00"));
        m_dev->setSetting(QStringLiteral("ATCCH") + c + QLatin1String("CHI"),
                          voltage ? QStringLiteral("1000.00") : QStringLiteral("20.00"));
        m_dev->setSetting(QStringLiteral("ATCCH") + c + QLatin1String("M"), QStringLiteral("1.00"));
        // Mode 1 falls to eventDue()'s default case, so no channel fires an event until a test
        // sets mode 2, 3 or 4.
        m_dev->setSetting(QStringLiteral("ATC") + c + QLatin1String("EMO"), QStringLiteral("1"));
        m_dev->setSetting(QStringLiteral("ATC") + c + QLatin1String("ELO"), QStringLiteral("10"));
        m_dev->setSetting(QStringLiteral("ATC") + c + QLatin1String("EHI"), QStringLiteral("90"));
        m_dev->setSetting(QStringLiteral("ATC") + c + QLatin1String("EDI"), QStringLiteral("5"));
    }
}

QString SimZq20Unit::eventLine()
{
    // Joins the meter's next fields with commas after "ATEC ".
    return QStringLiteral("ATEC ") + m_meter->nextFields().join(QLatin1Char(','));
}

void SimZq20Unit::sendEvent()
{
    // Counted before the line goes out.
    ++m_events;
    m_dev->sendLine(eventLine());
}

bool SimZq20Unit::eventDue(int channel, double previous) const
{
    const QString c = QString::number(channel);
    const int mode = m_dev->setting(QStringLiteral("ATC") + c + QLatin1String("EMO")).toInt();
    const double v = m_meter->value(channel);
    // A non-finite value never fires an event, whatever the mode.
    if (!std::isfinite(v))
        return false;
    const double lo = m_dev->setting(QStringLiteral("ATC") + c + QLatin1String("ELO")).toDouble();
    const double hi = m_dev->setting(QStringLiteral("ATC") + c + QLatin1String("EHI")).toDouble();
    // Mode 2 fires outside lo..hi, mode 4 inside it, and mode 3 on a step of at least EDI. With
    // the defaults 10, 90 and 5, a value of 95 fires mode 2, 50 fires mode 4, and a move from 12
    // to 18 fires mode 3.
    switch (mode) {
    case 2:
        return v < lo || v > hi;
    case 3:
        // A non-finite previous value, as change() passes for the other channels, never counts as
        // a step.
        return std::isfinite(previous)
            && std::fabs(v - previous) >= m_dev->setting(QStringLiteral("ATC") + c + QLatin1String("EDI")).toDouble();
    case 4:
        return v >= lo && v <= hi;
    default:
        return false;
    }
}

void SimZq20Unit::setReading(int channel, const QString& text)
{
    change(channel, [&] { m_meter->setReading(channel, text); });
}

void SimZq20Unit::setInput(int channel, double raw)
{
    change(channel, [&] { m_meter->setInput(channel, raw); });
}

void SimZq20Unit::change(int channel, const std::function<void()>& set)
{
    // A channel the unit lacks is ignored: neither the meter nor any event is touched.
    if (channel < 1 || channel > channels())
        return;
    // Taken before the write, so mode 3 compares the old value with the new one.
    const double previous = m_meter->value(channel);
    set();
    // CH1 OR CH2: this channel's condition is enough. CH1 AND CH2: every
    // other channel with an edge mode must be past its edge too (a change
    // mode has nothing to compare with, so it does not hold the event back).
    if (!eventDue(channel, previous))
        return;
    if (m_dev->setting(QStringLiteral("ATETGMO")).toInt() == 1) {
        for (int n = 1; n <= channels(); ++n) {
            if (n == channel)
                continue;
            const int mode = m_dev->setting(QStringLiteral("ATC%1EMO").arg(n)).toInt();
            // Example with AND: channel 1 in mode 2 moves to 95 while channel 2, also in mode 2,
            // sits at 50 inside 10..90. Channel 2 is not past its edge, so no event is sent.
            if ((mode == 2 || mode == 4) && !eventDue(n, qQNaN()))
                return;
        }
    }
    sendEvent();
}
