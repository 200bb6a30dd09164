/*
 * Keeps three parallel vectors sized by setLcds: the text on each LCD, its parsed number and a
 * stale flag. Each shown value is also passed to the optional chart and shown sinks. fields and
 * number turn a raw line into per-channel texts and doubles. show and showField update slots and
 * call the sinks, clear and blank empty slots, and value reads a number back unless markStale has
 * flagged it.
 */
#include "measurementpanel.h"

#include <QLCDNumber>

#include <cmath>

namespace {

// An LCD is set only when its text changes: a flood of measurement lines
// costs no repaint for the values that stay the same.
void showText(QLCDNumber* lcd, const QString& text)
{
    // The last text shown is stored as a dynamic property on the LCD itself, so no separate map
    // from LCD to text is needed.
    static const char* const kShown = "zqShownText";
    const QVariant shown = lcd->property(kShown);
    if (shown.isValid() && shown.toString() == text)
        return;
    lcd->setProperty(kShown, text);
    lcd->display(text);
}

} // namespace

QStringList MeasurementPanel::fields(const QString& line, const QString& key, int channels)
{
    QString rest = line;
    // Every occurrence of the key is removed. Example: "KEY1.5,2.0,3.0" with 2 channels gives
    // {"1.5","2.0"}; with 4 channels it gives {"1.5,2.0,3.0","","",""}.
    rest.remove(key);
    QStringList parts = rest.split(QLatin1Char(','));
    if (parts.size() >= channels)
        return parts.mid(0, channels);
    QStringList out{rest};
    while (out.size() < channels)
        out << QString();
    return out;
}

double MeasurementPanel::number(const QString& field)
{
    if (field.contains(QLatin1String("----")))
        return qQNaN();
    bool ok = false;
    const double v = field.toDouble(&ok);
    // Text that does not parse, and infinities, also become NaN.
    return ok && std::isfinite(v) ? v : qQNaN();
}

void MeasurementPanel::show(const QStringList& fields, double key)
{
    for (int i = 0; i < m_lcds.size(); ++i) {
        const QString f = fields.value(i);
        showText(m_lcds.at(i), f);
        m_values[i] = number(f);
        // A new field clears the slot's stale flag, so value() counts it again.
        m_stale[i] = false;
    }
    if (m_chart) {
        // The sinks run only after every slot is updated, with 1-based channel numbers.
        for (int i = 0; i < m_lcds.size(); ++i)
            m_chart(i + 1, key, m_values.at(i));
    }
    if (m_shown) {
        for (int i = 0; i < m_lcds.size(); ++i)
            m_shown(i + 1);
    }
}

void MeasurementPanel::showField(int slot, const QString& field, double key)
{
    if (slot < 1 || slot > m_lcds.size())
        return;
    showText(m_lcds.at(slot - 1), field);
    m_values[slot - 1] = number(field);
    m_stale[slot - 1] = false;
    if (m_chart)
        m_chart(slot, key, m_values.at(slot - 1));
    if (m_shown)
        m_shown(slot);
}

void MeasurementPanel::clear()
{
    for (int i = 0; i < m_lcds.size(); ++i) {
        showText(m_lcds.at(i), QString());
        // The stale flags are left as they are.
        m_values[i] = qQNaN();
    }
}

void MeasurementPanel::blank(const QVector<int>& displaySlots)
{
    for (int slot : displaySlots) {
        if (slot < 1 || slot > m_lcds.size())
            continue;
        showText(m_lcds.at(slot - 1), QString());
        m_values[slot - 1] = qQNaN();
    }
}

double MeasurementPanel::value(int channel) const
{
    if (channel < 1 || channel > m_values.size() || m_stale.at(channel - 1))
        return qQNaN();
    return m_values.at(channel - 1);
}

void MeasurementPanel::markStale()
{
    m_stale.fill(true);
}
