#pragma once

#include <QStringList>
#include <QVector>

#include <functional>

class QLCDNumber;

// The live values of a page's channels: each field of a measurement line is
// shown on its channel's LCD as received and handed to the chart as a number,
// or as NaN (a gap) when it holds none ("----", empty, text).
//
// A value measured before the program last changed what the device measures
// (a unit, a range, correction points, an offset, a scaling) is no reading of
// the device as it is now: markStale() makes every value read as NaN until
// its slot shows the next measurement line, while the LCDs keep showing it.
class MeasurementPanel
{
public:
    using ChartSink = std::function<void(int channel, double key, double value)>;
    // A display slot (1-based) has shown a line's field: its value counts
    // again (value() holds it).
    using ShownSink = std::function<void(int slot)>;

    void setLcds(const QVector<QLCDNumber*>& lcds)
    {
        m_lcds = lcds;
        m_values.fill(qQNaN(), lcds.size());
        m_stale.fill(false, lcds.size());
    }
    void setChartSink(ChartSink sink) { m_chart = std::move(sink); }
    void setShownSink(ShownSink sink) { m_shown = std::move(sink); }
    // Display slots (LCDs).
    int size() const { return int(m_lcds.size()); }

    // A measurement line: key removed, fields split at ",". With fewer fields
    // than channels the whole text goes to the first channel, as a device that
    // sends a short line shows it there.
    static QStringList fields(const QString& line, const QString& key, int channels);
    // A field's number, NaN when it holds none.
    static double number(const QString& field);

    // Shows one field per channel; chart points at key (seconds since 1970 UTC).
    void show(const QStringList& fields, double key);
    // Shows one field in a display slot (1-based, one LCD each) and hands
    // its number to the chart sink.
    void showField(int slot, const QString& field, double key);
    // Nothing shown (the form's reset).
    void clear();
    // Nothing shown in these display slots (1-based) until the next line
    // brings their fields: what they showed is no longer what the device
    // puts out (its unit changed). The chart keeps its points.
    void blank(const QVector<int>& displaySlots);
    // The number a channel (1-based) shows; NaN when none, and while the
    // value is stale.
    double value(int channel) const;
    // Every value shown so far was measured before a change of the device:
    // none counts until its slot's next line.
    void markStale();
    bool isStale(int channel) const { return m_stale.value(channel - 1, false); }

private:
    QVector<QLCDNumber*> m_lcds;
    QVector<double> m_values;
    QVector<bool> m_stale;
    ChartSink m_chart;
    ShownSink m_shown;
};
