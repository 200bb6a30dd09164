/*
 * Keeps, per channel, a physical input or a literal text, and turns inputs into poll fields
 * through a forward function that a factory picks; setReading goes back through the matching
 * inverse. Both factories read the device's settings on every call, so a settings change moves the
 * output at once. nextFields adds a step from a fixed table, chosen by answer count and channel,
 * then moves the count on.
 */
#include "simmeter.h"

#include <cmath>

namespace {

// The wobble steps, in hundredths: neighbours differ (the last from the
// first too), none is 0, none is past SimMeter::kWobble.
const double kSimMeterSteps[] = {0.03, -0.06, 0.10, -0.02, 0.07, -0.10, 0.05, -0.04};
// Eight entries, the modulus for the step index in nextFields.
constexpr int kSimMeterStepCount = int(sizeof kSimMeterSteps / sizeof kSimMeterSteps[0]);

QString meterKey(const char* prefix, int channel, const char* suffix = "")
{
    // For example ("ATCCH", 2, "LO") gives "ATCCH2LO".
    return QLatin1String(prefix) + QString::number(channel) + QLatin1String(suffix);
}

// The line through a temperature channel's correction points, when they make
// a plausible one: (slope, true).
bool meterPointLine(const SimDevice& d, int channel, double& lo, double& clo, double& slope)
{
    lo = SimMeter::number(d, meterKey("ATCCH", channel, "LO"));
    const double hi = SimMeter::number(d, meterKey("ATCCH", channel, "HI"));
    clo = SimMeter::number(d, meterKey("ATCCH", channel, "CLO"));
    const double chi = SimMeter::number(d, meterKey("ATCCH", channel, "CHI"));
    // The chi == clo test keeps the slope's division from dividing by zero.
    if (!std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(clo) || !std::isfinite(chi) || chi == clo)
        return false;
    slope = (hi - lo) / (chi - clo);
    // Example: LO 0, HI 100, CLO 0, CHI 50 gives slope 2 and is accepted; CHI 40 gives 2.5, so
    // forward passes the input through unchanged.
    return slope >= 0.5 && slope <= 2.0;
}

bool meterFahrenheit(const SimDevice& d)
{
    return d.setting(QStringLiteral("UNIT")) == QLatin1String("F");
}

// A scaled channel's numbers: the scaled range, the points (the sensing range
// where they make no line), the factor and the offset.
struct MeterChannel {
    double lo, hi, clo, chi, m, off;
};

MeterChannel meterChannel(const SimDevice& d, int channel, const QList<double>& range)
{
    MeterChannel s;
    // LO and HI fall back to the sensing range; CLO and CHI have no fallback and are replaced
    // below as a pair.
    s.lo = SimMeter::number(d, meterKey("ATCCH", channel, "LO"), range.at(0));
    s.hi = SimMeter::number(d, meterKey("ATCCH", channel, "HI"), range.at(1));
    s.clo = SimMeter::number(d, meterKey("ATCCH", channel, "CLO"));
    s.chi = SimMeter::number(d, meterKey("ATCCH", channel, "CHI"));
    // One missing or equal point is enough to drop both, so the line never mixes a set point with
    // a range bound.
    if (!std::isfinite(s.clo) || !std::isfinite(s.chi) || s.clo == s.chi) {
        s.clo = range.at(0);
        s.chi = range.at(1);
    }
    s.m = SimMeter::number(d, meterKey("ATCCH", channel, "M"), 1.0);
    s.off = SimMeter::number(d, meterKey("ATCOFF", channel), 0.0);
    return s;
}

} // namespace

SimMeter::SimMeter(SimDevice* dev, const QString& pollKey, int channels, Forward forward, Inverse inverse)
    : QObject(dev)
    , m_dev(dev)
    , m_key(pollKey)
    , m_forward(std::move(forward))
    , m_inverse(std::move(inverse))
{
    // One meter per device: a unit loaded again replaces the one it had.
    for (SimMeter* old : dev->findChildren<SimMeter*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (old != this)
            delete old;
    }
    for (int n = 0; n < channels; ++n) {
        m_inputs.append(0.0);
        m_texts.append(QString());
    }
}

SimMeter* SimMeter::temperature(SimDevice* dev, const QString& pollKey, int channels)
{
    // The lambdas hold the device pointer, not copies of settings; the meter is the device's
    // QObject child, so it goes when the device goes.
    const SimDevice* d = dev;
    auto forward = [d](int channel, double in) {
        double lo = 0, clo = 0, slope = 1;
        // Example: LO 10, HI 110, CLO 0, CHI 100, input 25 gives c 35; OFF 0.5 gives 35.5; in
        // Fahrenheit 95.9.
        const double c = meterPointLine(*d, channel, lo, clo, slope) ? lo + (in - clo) * slope : in;
        const double out = c + number(*d, meterKey("ATCOFF", channel), 0.0);
        return meterFahrenheit(*d) ? out * 9.0 / 5.0 + 32.0 : out;
    };
    auto inverse = [d](int channel, double out) {
        // Undoes forward's steps in reverse: Fahrenheit first, then the offset, then the line.
        const double t = meterFahrenheit(*d) ? (out - 32.0) * 5.0 / 9.0 : out;
        const double c = t - number(*d, meterKey("ATCOFF", channel), 0.0);
        double lo = 0, clo = 0, slope = 1;
        return meterPointLine(*d, channel, lo, clo, slope) ? clo + (c - lo) / slope : c;
    };
    return new SimMeter(dev, pollKey, channels, forward, inverse);
}

SimMeter* SimMeter::scaled(SimDevice* dev, const QString& pollKey, int channels, SensingRange range)
{
    const SimDevice* d = dev;
    auto forward = [d, range](int channel, double in) {
        const QList<double> r = range(channel);
        if (r.size() < 2)
            return qQNaN();
        const MeterChannel s = meterChannel(*d, channel, r);
        // Example: range 4..20 (LO/HI unset), CLO 5, CHI 19, M 2, OFF 0.5, input 12: (4 +
        // 7*16/14)*2 + 0.5 = 24.5; inverse maps 24.5 back to 12.
        return (s.lo + (in - s.clo) * (s.hi - s.lo) / (s.chi - s.clo)) * s.m + s.off;
    };
    auto inverse = [d, range](int channel, double out) {
        const QList<double> r = range(channel);
        if (r.size() < 2)
            return qQNaN();
        const MeterChannel s = meterChannel(*d, channel, r);
        // Guards the divisions by M and by HI - LO.
        if (s.m == 0 || s.hi == s.lo)
            return qQNaN();
        return s.clo + ((out - s.off) / s.m - s.lo) * (s.chi - s.clo) / (s.hi - s.lo);
    };
    return new SimMeter(dev, pollKey, channels, forward, inverse);
}

SimMeter* SimMeter::of(const SimDevice& dev)
{
    return dev.findChild<SimMeter*>(QString(), Qt::FindDirectChildrenOnly);
}

void SimMeter::pinWobble(SimDevice& dev, bool pinned)
{
    if (SimMeter* meter = of(dev))
        meter->setWobblePinned(pinned);
}

void SimMeter::setInput(int channel, double input)
{
    if (channel < 1 || channel > channels())
        return;
    m_inputs[channel - 1] = input;
    m_texts[channel - 1].clear();
}

void SimMeter::setReading(int channel, const QString& text)
{
    if (channel < 1 || channel > channels())
        return;
    bool ok = false;
    const double wanted = text.trimmed().toDouble(&ok);
    // Unparsable text, or a value with no input behind it, is kept as text.
    const double in = ok ? m_inverse(channel, wanted) : qQNaN();
    if (std::isfinite(in)) {
        setInput(channel, in);
        return;
    }
    m_texts[channel - 1] = text;
}

QString SimMeter::reading(int channel) const
{
    if (channel < 1 || channel > channels())
        return QString();
    const double out = m_forward(channel, m_inputs.at(channel - 1));
    // A stored text shows only while the channel's output is finite; a channel with no output
    // shows "----" even with a text set.
    return std::isfinite(out) && !m_texts.at(channel - 1).isEmpty() ? m_texts.at(channel - 1) : field(out);
}

double SimMeter::value(int channel) const
{
    if (channel < 1 || channel > channels() || !m_texts.at(channel - 1).isEmpty())
        return qQNaN();
    return m_forward(channel, m_inputs.at(channel - 1));
}

QStringList SimMeter::nextFields()
{
    QStringList fields;
    for (int n = 1; n <= channels(); ++n) {
        const double out = m_forward(n, m_inputs.at(n - 1));
        if (std::isfinite(out) && !m_texts.at(n - 1).isEmpty()) {
            fields << m_texts.at(n - 1);
            continue;
        }
        // Example: answer 1, channel 2 takes index (1 + 3) % 8 = 4, step 0.07. A NaN output stays
        // NaN and prints "----".
        const double step = m_pinned ? 0.0 : kSimMeterSteps[(m_answers + 3 * (n - 1)) % kSimMeterStepCount];
        fields << field(out + step);
    }
    // Counts answers, not channels: one step per channel per answer.
    ++m_answers;
    return fields;
}

QString SimMeter::pollAnswer()
{
    return m_key + QLatin1Char(' ') + nextFields().join(QLatin1Char(','));
}

QString SimMeter::field(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("----");
    const QString text = QString::number(value, 'f', 2);
    // A value such as -0.004 prints as "-0.00", shown as "0.00".
    return text == QLatin1String("-0.00") ? QStringLiteral("0.00") : text;
}

double SimMeter::number(const SimDevice& dev, const QString& key, double fallback)
{
    bool ok = false;
    const double v = dev.setting(key).trimmed().toDouble(&ok);
    // Unparsable or infinite text gives the fallback.
    return ok && std::isfinite(v) ? v : fallback;
}
