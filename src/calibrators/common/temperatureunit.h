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
// "OK" changes the unit, to the one the command asked for.
class TemperatureUnit : public PageBlock
{
    Q_OBJECT
public:
    TemperatureUnit(QWidget* form, CommandEngine* engine);

    bool isCelsius() const { return m_celsius; }
    // The text that starts the log line of a unit answer.
    void setLogText(const QString& text) { m_logText = text; }
    // Nothing read yet: Celsius.
    void reset() { m_celsius = true; }
    // Checks the radio of the device's unit (no command follows).
    void showUnit();
    // "°C" or "°F".
    QString unitText() const;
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
    void showResult(bool success);

    QAbstractButton* m_celsiusButton;
    QAbstractButton* m_fahrenheitButton;
    QButtonGroup* m_group;
    bool m_celsius = true;
    bool m_asked = true;
    QString m_logText = QStringLiteral("Zq11Calibrator::parsingTemp() TEMPMODE : ");
};
