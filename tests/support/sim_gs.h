#pragma once

#include "simdevice.h"

#include <QObject>
#include <QString>
#include <QStringList>

// The DU400 gas units on a SimDevice: the two-channel unit RO400Z2-OV (model
// 404, "DU400-GS-OV<f>v<f>") and the one-channel unit with input and clean
// pumps RE400Z2-IR(I) (model 405, "DU400-GS(P)-IR<f>v<f>").
//
// Every setting is SimDevice state under the command's own key, so a test
// reads and presets it with setting()/setSetting():
//   per channel n: ATCSINM<n> sensor type   ATCMODE<n> digital filter
//     ATCOFFG<n> ATCOFFT<n> gas and temperature offsets   ATCWIN<n> sensitivity
//     ATCTCMP<n> temperature compensation   ATCSNAME<n> sensor name
//     ATCEXTM<n> last calibration   ATCUSED<n> used hours
//     ATCCSP<n> calibration record "span gas,slope,zero,span,temperature"
//     (four fields on the two-channel unit up to firmware 25)
//   two-channel unit: ATCMODBR ATCMODTO ATCMODSW ATCMODID ATCBLDTM ATCISMST
//     ATCMODCH ATCMSTID ATCRLYNO ATCPPMMAX ATCRLYDLY ATCSON
//   pumped unit: ATCMODBR ATCMODTO ATCBLDTM ATCMSTID ATCIRLYNO ATCORLYNO
//     ATCTMOUT ATCINTVL ATCINDLY ATCCLDLY
// Reading "KEY" answers "KEY value", writing "KEY value" stores and echoes.
// On top of that:
// - "ATCC<n>"/"ATCF<n>" set the channel's temperature unit ("ATCC<n> OK");
// - "ATCH<n>" answers the channel's measurement line (six fields);
// - "ATCCZR<n>" takes the present signal as zero ("ATCCZR<n> OK"),
//   "ATCCSP<n> c" the present signal as the response to c ppm (answers the
//   new record), "ATCCAL<n> z,s,c" stores zero, span and span gas (echoes);
// - "ATCINPUT v"/"ATCCLEAN v" switch the pumps (echo);
// - "ATCFTRST" restores the defaults ("ATCFTRST OK").
class SimGasUnit : public QObject
{
    Q_OBJECT
public:
    // "DU400-GS-OV3v0" (404) or "DU400-GS(P)-IR3v0" (405) for firmware 30.
    static QString versionFor(int model, int firmware);

    SimGasUnit(SimDevice* dev, int model, int firmware);

    SimDevice* device() const { return m_dev; }
    int channels() const { return m_model == 404 ? 2 : 1; }
    void factoryDefaults();

    // The signal (uV) a channel (1-based) measures now, and its line fields.
    void setSignal(int channel, double microVolt) { m_signal[channel] = microVolt; }
    // The whole measurement line's fields after "ATCH<n> ", as sent (any
    // channel digit, also one the unit does not have).
    void setReading(int channel, const QString& fields) { m_reading[channel] = fields; }
    QString pollAnswer(int channel) const;

    // "C" or "F" per channel.
    QString unit(int channel) const { return m_dev->setting(QStringLiteral("UNIT%1").arg(channel)); }
    bool inputPumpOn() const { return m_dev->setting(QStringLiteral("ATCINPUT")) == QLatin1String("1"); }
    bool cleanPumpOn() const { return m_dev->setting(QStringLiteral("ATCCLEAN")) == QLatin1String("1"); }
    QStringList record(int channel) const;

    // Every setting key the page reads, in no particular order.
    QStringList settingKeys() const;

private:
    std::optional<QStringList> handle(const QString& command);
    void setRecord(int channel, const QStringList& fields);

    SimDevice* m_dev;
    int m_model;
    int m_firmware;
    QMap<int, double> m_signal;
    QMap<int, QString> m_reading;
};
