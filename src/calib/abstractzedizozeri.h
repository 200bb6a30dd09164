#pragma once

#include <QByteArray>
#include <QString>

// The interface through which the main window drives a calibrator page. Every
// page is a QWidget that also implements this.
class AbstractZedizozeri
{
public:
    virtual ~AbstractZedizozeri() = default;
    // Enables or disables the page's input widgets.
    virtual void setWidgetsEnabled(bool enable) = 0;
    // Writes a poll command: lights the TX LED, keeps the time of the write
    // for the charts and passes the command to the main window.
    virtual bool writeData(const QByteArray& data) = 0;
    // One answer line (not a version line): lights the RX LED and handles it.
    virtual void readData(const QString& line) = 0;
    // The displayed value of a channel (1-based) for the apply wizard; NaN
    // when the channel shows no number, -99999.999 outside 1..channelCount.
    virtual double channelValue(int channel) = 0;
    // True only while a multi-gas page shows microvolts.
    virtual bool isMicroVoltMode() = 0;
};
