#pragma once

#include "simdevice.h"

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

    // The reading a channel (1..4) reports in the poll; any text, "----" too.
    void setReading(int channel, const QString& text) { m_readings[channel - 1] = text; }
    QString reading(int channel) const { return m_readings.value(channel - 1); }
    // The answer to the poll, as the device sends it.
    QString pollAnswer() const;

    // A unit that refuses the factory reset answers "ATCFTRST FAIL" and
    // keeps its settings.
    void setRefuseFactoryReset(bool refuse) { m_refuseReset = refuse; }
    // Number of factory resets performed.
    int factoryResets() const { return m_resets; }

    static const QStringList& settingKeys();

private:
    SimDevice* m_dev;
    QStringList m_readings;
    int m_resets = 0;
    bool m_refuseReset = false;
};
