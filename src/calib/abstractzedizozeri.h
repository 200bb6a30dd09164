#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QObject;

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

    // What came of asking for a measurement (requestMeasurement).
    enum class MeasurementRequest {
        NotAsked,  // the page polls: its next value comes by itself
        Asked,     // asked, or joined a request already on its way: taken follows
        Refused,   // another command is on its way: nothing asked (the status bar says so)
    };
    // For a channel with no value measured since the page's last change (its
    // channelValue is NaN): a page that does not poll, and so shows only what
    // the device sends by itself, asks the device once for a measurement (the
    // command its poll would write) and calls taken with the channel's value
    // (NaN when the line holds no number) when the next measurement line
    // shows it, as long as receiver lives. A request already on its way is
    // not sent again: the receiver waits for its answer. A page that polls
    // asks nothing.
    virtual MeasurementRequest requestMeasurement(int /*channel*/, QObject* /*receiver*/,
                                                  std::function<void(double value)> /*taken*/)
    {
        return MeasurementRequest::NotAsked;
    }
    // The command that asks the device for one measurement line, as the
    // model's poll writes it: the one requestMeasurement sends. Set by the
    // main window from the model table as it builds the page.
    virtual void setMeasurementCommand(const QByteArray& /*command*/) {}
};
