#pragma once

#include <QSpinBox>

// An integer spin box that shows its value zero-padded to as many digits as
// its maximum has, in base m_base (10 or 16), upper case. Typed text is read
// back in the same base; in base 16 a leading "0x" is accepted, so that
// "0x0A" and "0A" both give 10.
class HexSpinBox : public QSpinBox
{
    Q_OBJECT
    // Lets a form set the base: <property name="base"><number>16</number>.
    Q_PROPERTY(int base READ base WRITE setBase)

public:
    explicit HexSpinBox(QWidget* parent = nullptr);

    int base() const { return m_base; }
    // Sets the base and shows the value in it.
    void setBase(int base);

    // The base in which the value is shown. A form may also set it directly
    // right after creating the box, before it shows a value.
    int m_base = 10;

protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& input, int& pos) const override;

private:
    // The digits of typed text without prefix, suffix and blanks.
    QString digitsOf(const QString& text) const;
    bool parse(const QString& digits, int* value) const;
};
