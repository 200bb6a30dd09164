#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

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
        Asked,     // asked now, or once the request on its way has ended: taken follows
        Refused,   // another command is on its way: nothing asked (the status bar says so)
    };
    // READ on a page that does not poll, and so shows only what the device
    // sends by itself: every press asks the device for a measurement (the
    // command its poll would write) and calls taken with the channel's
    // number from the first measurement line measured after the press, as
    // long as receiver lives; a line with no number for the channel leaves
    // the request waiting. When no number has come within the answer time,
    // taken gets NaN. A press while an earlier request is still on its way
    // asks again once that one has ended, and takes only a line after it.
    // A new press of the same receiver replaces its earlier one. A page that
    // polls asks nothing (NotAsked): the caller takes the channel's value.
    virtual MeasurementRequest requestMeasurement(int /*channel*/, QObject* /*receiver*/,
                                                  std::function<void(double value)> /*taken*/)
    {
        return MeasurementRequest::NotAsked;
    }
    // The receiver no longer waits (the wizard left its page): a line that
    // comes later fills nothing.
    virtual void cancelMeasurement(QObject* /*receiver*/) {}
    // The command that asks the device for one measurement line, as the
    // model's poll writes it: the one requestMeasurement sends. Set by the
    // main window from the model table as it builds the page.
    virtual void setMeasurementCommand(const QByteArray& /*command*/) {}
    // The page is about to go (unplug, a new version line from the device,
    // another model): it ends what runs, writes nothing more, and returns
    // the texts of what it could not finish (a channel a wizard left with
    // neutral values), for the window to show once the page has gone.
    virtual QStringList leave() { return {}; }
};
