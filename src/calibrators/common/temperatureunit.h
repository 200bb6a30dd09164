#pragma once

#include "calibrators/common/pageblock.h"

#include <QObject>

class CommandEngine;
class QAbstractButton;
class QButtonGroup;
class QWidget;

// The temperature unit a device puts out (Celsius or Fahrenheit): the two
// radio buttons of the form ("radioButton_celsius", "radioButton_fahrenheit"),
// the unit writes "ATCC"/"ATCF" in the TEMPMODE mode and their answers. Only an
// "OK" changes the unit, to the one the command asked for. A unit write that
// is refused or cannot be sent leaves the unit unknown: no radio checked and
// no unit text, until an "OK" to a unit write names the unit again.
class TemperatureUnit : public PageBlock
{
    Q_OBJECT
public:
    TemperatureUnit(QWidget* form, CommandEngine* engine);

    // The device's unit is known to be Celsius.
    bool isCelsius() const { return m_known && m_celsius; }
    // Whether the device's unit is known (false after a failed unit write).
    bool isKnown() const { return m_known; }
    // The text that starts the log line of a unit answer.
    void setLogText(const QString& text) { m_logText = text; }
    // Nothing read yet: Celsius. A unit left unknown by a failed write stays
    // unknown: only an answer to a unit write tells it.
    void reset()
    {
        if (m_known)
            m_celsius = true;
    }
    // Checks the radio of the device's unit, or none while it is unknown (no
    // command follows).
    void showUnit();
    // "°C" or "°F"; empty while the unit is unknown.
    QString unitText() const;
    // The unit as a value box's suffix (" °C"); empty while it is unknown.
    QString unitSuffix() const;
    static QString celsiusText();

public slots:
    // Writes the unit at once (no command delay).
    void writeCelsius();
    void writeFahrenheit();

signals:
    // The device's unit is known again: the page re-labels its values.
    void unitChanged();
    // A unit write ended: answered "OK" (success), refused or failed.
    // Emitted before the status text and the box of a failure.
    void writeEnded(bool success);

private:
    void changeRequested(int id);
    void write(bool celsius);
    void handleAnswer(const QString& line);
    void showResult(bool success, bool boxLater = false);

    QAbstractButton* m_celsiusButton;
    QAbstractButton* m_fahrenheitButton;
    QButtonGroup* m_group;
    // The unit last confirmed by the device (it names the unit in the
    // failure texts), and whether it still holds.
    bool m_celsius = true;
    bool m_known = true;
    bool m_asked = true;
    QString m_logText = QStringLiteral("Zq11Calibrator::parsingTemp() TEMPMODE : ");
};
