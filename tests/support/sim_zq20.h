#pragma once

#include "simdevice.h"
#include "simmeter.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// The analogue-input units ZQ20A (model 21, two current inputs), VE20V
// (model 22, one current input) and RI20Z (model 23, two voltage inputs) on a
// SimDevice.
//
// Every setting is kept as SimDevice state under the command's own key, so a
// test reads and presets it with setting()/setSetting():
//   ATSINM      input type of the unit (0 "4~20mA", 1 "0~20mA", 2 "0~1000mV")
//   ATCOFF<n>   offset              ATCCH<n>LO / HI    scaled range
//   ATCCH<n>CLO / CHI correction points  ATCCH<n>M     multiply factor
//   ATC<n>EMO   event mode (1 none, 2 edge outbound, 3 change, 4 edge inbound)
//   ATC<n>ELO / EHI / EDI  event LO edge, HI edge, change difference
//   ATETGMO     event trigger condition (0 CH1 OR CH2, 1 CH1 AND CH2)
// Reading "KEY" answers "KEY value", writing "KEY value" stores and echoes.
// The one-channel unit knows no channel 2 keys (it answers "ERROR").
// The poll "ATCD" answers the readings: the unit measures a raw input per
// channel (mA, mV for the RI20Z) and puts it out through its correction
// points onto the scaled range, times the factor, plus the offset, with a
// small wobble from answer to answer (SimMeter's scaled model; the sensing
// range is that of ATSINM). The inputs start at what reads 12.00 and 8.00
// (500.00 and 250.00 on the RI20Z) through the factory settings.
// While an event mode is set the unit watches its readings: a reading that
// meets its channel's event condition (taken without the wobble) makes it
// send "ATEC" with the readings by itself, as the real unit does between
// polls.
class SimZq20Unit : public QObject
{
    Q_OBJECT
public:
    // The version text of a model code (21, 22, 23) at a firmware version
    // (two digits): 21 and 16 give "ZQ20A-1v6".
    static QString versionFor(int model, int firmware);

    // Installs the unit's tables on dev and sets its version.
    SimZq20Unit(SimDevice* dev, int model, int firmware = 16);

    SimDevice* device() const { return m_dev; }
    int channels() const { return m_model == 22 ? 1 : 2; }

    // Back to the factory settings.
    void factoryDefaults();

    // The raw input of a channel (1-based), in mA or mV.
    void setInput(int channel, double raw);
    // The reading a channel reports: a number sets the input that reads so
    // through the settings held now, any other text goes out as it is. Either
    // way a reading that meets the channel's event condition sends an event
    // line at once (setInput too).
    void setReading(int channel, const QString& text);
    // The reading now, without the wobble.
    QString reading(int channel) const { return m_meter->reading(channel); }
    // Holds the wobble at 0 (as SimMeter::pinWobble on the device).
    void setWobblePinned(bool pinned) { m_meter->setWobblePinned(pinned); }
    // The answer to the poll and an event line, as the unit sends them (each
    // moves the wobble on).
    QString pollAnswer() { return m_meter->pollAnswer(); }
    QString eventLine();
    // Sends an event line now, whatever the settings.
    void sendEvent();
    // Event lines sent so far.
    int eventsSent() const { return m_events; }

private:
    bool eventDue(int channel, double previous) const;
    // Sets a channel by set() and sends the event that change calls for.
    void change(int channel, const std::function<void()>& set);

    SimDevice* m_dev;
    int m_model;
    SimMeter* m_meter = nullptr;
    int m_events = 0;
};
