#pragma once

#include "simdevice.h"
#include "simmeter.h"

#include <QObject>
#include <QString>
#include <QStringList>

// The four-channel current-input unit (VE400V2-AZ) on a SimDevice.
//
// Every setting the unit has is kept as SimDevice state, so a test reads and
// presets it with setting()/setSetting() under the command's own key:
//   ATSINM<n>  input type (0 "4~20mA", 1 "0~20mA", -1 none)
//   ATCOFF<n>  offset                 ATCCH<n>LO / HI   scaled range
//   ATCCH<n>CLO / CHI correction points  ATCCH<n>M   multiply factor
//   ATCMODBR ATCMODTO ATCMODSW ATCMODID  slave settings
//   ATCISMST ATCMODCH ATCMSTID ATCRLYNO ATCPPMMAX ATCRLYDLY  master settings
//   ATCSON  RS485 switch   ATCEXTM  last calibration   ATCBLDTM  build time
// Reading "KEY" answers "KEY value", writing "KEY value" stores and echoes.
// On top of that: the poll ("ATCQ" answers the four channel readings, "----"
// for a channel without an input type) and the factory reset ("ATCFTRST"
// restores the defaults and answers "ATCFTRST OK"). Faults are SimDevice's.
//
// The readings: the unit measures a raw current per channel (mA) and puts it
// out through the channel's correction points onto its scaled range, times
// the factor, plus the offset, with a small wobble from answer to answer
// (SimMeter's scaled model; the sensing range is that of ATSINM<n>). The
// inputs start at what reads 12.00, 4.00, 20.00 and 0.00 through the factory
// settings; a factory reset leaves them.
class SimCsUnit : public QObject
{
    Q_OBJECT
public:
    // The version text for a firmware version (two digits): 47 gives
    // "DU400-CS-AZ4v7".
    static QString versionFor(int firmware);

    // Installs the unit's tables on dev and sets its version.
    explicit SimCsUnit(SimDevice* dev, int firmware = 47);

    SimDevice* device() const { return m_dev; }

    // Back to the factory settings (what ATCFTRST does).
    void factoryDefaults();

    // The raw current of a channel (1..4), in mA.
    void setInput(int channel, double raw) { m_meter->setInput(channel, raw); }
    // The reading a channel reports in the poll: a number sets the input
    // that reads so through the settings held now; any other text ("----",
    // garbage) goes out as it is. A channel without input type reads "----".
    void setReading(int channel, const QString& text) { m_meter->setReading(channel, text); }
    // The reading now, without the wobble.
    QString reading(int channel) const { return m_meter->reading(channel); }
    // Holds the wobble at 0 (as SimMeter::pinWobble on the device).
    void setWobblePinned(bool pinned) { m_meter->setWobblePinned(pinned); }
    // The answer to the poll, as the device sends it (moves the wobble on).
    QString pollAnswer() { return m_meter->pollAnswer(); }

    // A unit that refuses the factory reset answers "ATCFTRST FAIL" and
    // keeps its settings.
    void setRefuseFactoryReset(bool refuse) { m_refuseReset = refuse; }
    // Number of factory resets performed.
    int factoryResets() const { return m_resets; }

    static const QStringList& settingKeys();

private:
    SimDevice* m_dev;
    SimMeter* m_meter = nullptr;
    int m_resets = 0;
    bool m_refuseReset = false;
};
