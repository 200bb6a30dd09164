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
// "OK" to a unit write makes the unit known, as the one the command asked
// for: until the first one (the Celsius write that ends a good read, or the
// technician's), and after a unit write that is refused or cannot be sent, the
// unit is unknown: no radio checked and no unit text. A read does not change
// it: a read refused before its Celsius write leaves the device in the unit it
// had.
class TemperatureUnit : public PageBlock
{
    Q_OBJECT
public:
    TemperatureUnit(QWidget* form, CommandEngine* engine);

    // The device's unit is known to be Celsius.
    bool isCelsius() const { return m_known && m_celsius; }
    // Whether the device's unit is known (false until an "OK" to a unit
    // write, and after a failed one).
    bool isKnown() const { return m_known; }
    // The text that starts the log line of a unit answer.
    void setLogText(const QString& text) { m_logText = text; }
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
    // An "OK" made the unit another than the one in force, or named one
    // while none was known: the values the page shows in the old unit are
    // no longer the device's. Emitted before unitChanged.
    void switched();

private:
    void changeRequested(int id);
    void write(bool celsius);
    void handleAnswer(const QString& line);
    void showResult(bool success);

    QAbstractButton* m_celsiusButton;
    QAbstractButton* m_fahrenheitButton;
    QButtonGroup* m_group;
    // The unit last confirmed by the device (it names the unit in the
    // failure texts), whether it still holds, and whether it held when the
    // running write went out (the failure texts of a write made while the
    // unit was unknown name none).
    bool m_celsius = true;
    bool m_known = false;
    bool m_knownAtWrite = false;
    bool m_asked = true;
    QString m_logText = QStringLiteral("Zq11Calibrator::parsingTemp() TEMPMODE : ");
};
