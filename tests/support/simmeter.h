#pragma once

#include "simdevice.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// What a simulated measuring unit puts out in its poll answer: a physical
// input per channel, taken through what the unit holds (its settings on the
// SimDevice, read at every answer), plus a small wobble.
//
// The meter is a child of its SimDevice; the sims that measure (ZQ thermo
// units, DU400-TS, ZQ20A/B/C, DU400-CS) make one, and SimMeter::of() finds it,
// so one API serves them all:
//   setInput(n, x)     the physical input of channel n (1-based): degrees
//                      Celsius for a temperature unit, mA or mV for a current
//                      or voltage unit
//   setReading(n, t)   a number: the input that reads t under the settings
//                      held now (a later change of unit, offset or points
//                      moves the output, as on the device); any other text
//                      goes out as it is until the next setInput/setReading
//   pollAnswer()       "KEY f1,f2,...": each field the output, two decimals,
//                      "----" where the channel measures nothing
// Wobble: every poll answer adds to each channel a step of a fixed sequence
// (hundredths, at most kWobble in the output's unit, never 0), a new step per
// answer, so two answers in a row always differ. pinWobble() holds it at 0.
//
// The two models (the formulas, with the settings of channel n):
// Temperature (ZQ thermo, DU400-TS): LO/HI = ATCCH<n>LO/HI (range bounds),
//   CLO/CHI = ATCCH<n>CLO/CHI (the raw readings taken at the bounds),
//   OFF = ATCOFF<n>, the unit "C" or "F" from the device's UNIT setting:
//     c   = LO + (in - CLO) * (HI - LO) / (CHI - CLO)   when the points make a
//           plausible line (all numbers, slope (HI-LO)/(CHI-CLO) in 0.5..2),
//           else c = in (equal points, points that are no readings of the
//           bounds, e.g. the thermocouple unit's factory 0.00/0.00)
//     out = c + OFF, in Fahrenheit (c + OFF) * 9/5 + 32
// Scaled (ZQ20, DU400-CS): RLO/RHI the sensing range of the input type
//   (4~20mA, 0~20mA, 0~1000mV), LO/HI = ATCCH<n>LO/HI (scaled range),
//   CLO/CHI the raw readings at zero and span (RLO/RHI where they make no
//   line), M = ATCCH<n>M (1 when no number), OFF = ATCOFF<n>:
//     out = (LO + (in - CLO) * (HI - LO) / (CHI - CLO)) * M + OFF
//   so with the scaled range = sensing range, M 1, points = sensing range and
//   OFF 0 the output is the raw input. A channel without input type: "----".
class SimMeter : public QObject
{
    Q_OBJECT
public:
    // The largest wobble, in the output's unit.
    static constexpr double kWobble = 0.1;

    // The output of a channel (1-based) for an input, NaN where the channel
    // measures nothing.
    using Forward = std::function<double(int channel, double input)>;
    // The input whose output is the value under the settings held now, NaN
    // where there is none.
    using Inverse = std::function<double(int channel, double output)>;
    // The sensing range of a channel's input type; an empty list where the
    // channel has no input type.
    using SensingRange = std::function<QList<double>(int channel)>;

    SimMeter(SimDevice* dev, const QString& pollKey, int channels, Forward forward, Inverse inverse);

    // A temperature unit's meter (model above).
    static SimMeter* temperature(SimDevice* dev, const QString& pollKey, int channels);
    // A current or voltage unit's meter (model above).
    static SimMeter* scaled(SimDevice* dev, const QString& pollKey, int channels, SensingRange range);

    // The meter of a device; nullptr for one that measures nothing.
    static SimMeter* of(const SimDevice& dev);
    // Holds the wobble of the device's meter at 0 (false: lets it move again).
    static void pinWobble(SimDevice& dev, bool pinned = true);

    void setWobblePinned(bool pinned) { m_pinned = pinned; }
    bool wobblePinned() const { return m_pinned; }
    QString pollKey() const { return m_key; }
    int channels() const { return int(m_inputs.size()); }

    void setInput(int channel, double input);
    double input(int channel) const { return m_inputs.value(channel - 1, qQNaN()); }
    void setReading(int channel, const QString& text);
    // The output now without wobble, as the poll puts it ("----", a text set).
    QString reading(int channel) const;
    // The same as a number; NaN for a text.
    double value(int channel) const;

    // The next poll answer; moves the wobble on.
    QString pollAnswer();
    // The next answer's fields without the key; moves the wobble on too.
    QStringList nextFields();
    // How many answers were made so far.
    int answers() const { return m_answers; }

    // A poll field: two decimals, "----" for NaN.
    static QString field(double value);
    // The setting key as a number, or fallback where it holds none.
    static double number(const SimDevice& dev, const QString& key, double fallback = qQNaN());

private:
    SimDevice* m_dev;
    QString m_key;
    Forward m_forward;
    Inverse m_inverse;
    QList<double> m_inputs;
    QStringList m_texts;
    bool m_pinned = false;
    int m_answers = 0;
};
