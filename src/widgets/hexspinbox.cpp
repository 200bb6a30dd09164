/*
 * Shows and reads a spin box value in base m_base, padded to the digit count of the maximum.
 * validate and valueFromText strip prefix and suffix through digitsOf and read the rest through
 * parse; base 10 uses QSpinBox's own handling.
 */
#include "hexspinbox.h"

#include <QLineEdit>

#include <limits>

HexSpinBox::HexSpinBox(QWidget* parent)
    : QSpinBox(parent)
{
}

void HexSpinBox::setBase(int base)
{
    // Bases outside 2 to 36 are ignored and keep the current base.
    if (base < 2 || base > 36)
        return;
    m_base = base;
    lineEdit()->setText(prefix() + textFromValue(value()) + suffix());
}

QString HexSpinBox::textFromValue(int value) const
{
    // With maximum 255 in base 16 the width is 2, so 10 shows as 0A and -10 as -0A.
    const int width = QString::number(qAbs(qint64(maximum())), m_base).length();
    const QString digits = QString::number(qAbs(qint64(value)), m_base).rightJustified(width, QLatin1Char('0')).toUpper();
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

QString HexSpinBox::digitsOf(const QString& text) const
{
    QString t = text;
    if (!prefix().isEmpty() && t.startsWith(prefix()))
        t.remove(0, prefix().length());
    if (!suffix().isEmpty() && t.endsWith(suffix()))
        t.chop(suffix().length());
    return t.trimmed();
}

bool HexSpinBox::parse(const QString& digits, int* value) const
{
    QString t = digits;
    bool negative = false;
    if (t.startsWith(QLatin1Char('-'))) {
        negative = true;
        t.remove(0, 1);
    } else if (t.startsWith(QLatin1Char('+'))) {
        t.remove(0, 1);
    }
    // Only base 16 drops a 0x, so -0x1F reads as -31.
    if (m_base == 16 && t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        t.remove(0, 2);
    if (t.isEmpty())
        return false;
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok, m_base);
    if (!ok)
        return false;
    const qlonglong signedValue = negative ? -v : v;
    // Values beyond int range fail rather than wrap.
    if (signedValue < std::numeric_limits<int>::min() || signedValue > std::numeric_limits<int>::max())
        return false;
    *value = int(signedValue);
    return true;
}

int HexSpinBox::valueFromText(const QString& text) const
{
    if (m_base == 10)
        return QSpinBox::valueFromText(text);
    int v = 0;
    // Unreadable text leaves the current value.
    if (!parse(digitsOf(text), &v))
        return value();
    return v;
}

QValidator::State HexSpinBox::validate(QString& input, int& pos) const
{
    if (m_base == 10)
        return QSpinBox::validate(input, pos);

    const QString digits = digitsOf(input);
    // An empty box, a lone sign or a bare 0x are partial entries, not errors.
    if (digits.isEmpty() || digits == QLatin1String("-") || digits == QLatin1String("+")
        || digits.compare(QLatin1String("0x"), Qt::CaseInsensitive) == 0)
        return QValidator::Intermediate;
    int v = 0;
    if (!parse(digits, &v))
        return QValidator::Invalid;
    // A readable value out of range stays Intermediate so editing can go on.
    if (v < minimum() || v > maximum())
        return QValidator::Intermediate;
    return QValidator::Acceptable;
}
