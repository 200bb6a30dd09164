#pragma once

#include "simdevice.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// The single-gas units ZQ53 and ZQ54 (every gas variant) on a SimDevice,
// with their automatic calibration.
//
// Every setting is kept as SimDevice state under the command's own key, so a
// test presets and reads it with setting()/setSetting():
//   ATCMODE  digital filter (0/1)      ATCHLEL  %LEL output (hydrogen only)
//   ATCOFF1  gas offset                ATCOFF2  temperature offset
//   ATCCSP   calibration record: ZQ53 "zero,coefficient,temperature";
//            ZQ54 "span gas,coefficient,zero,span[,temperature]" (the
//            temperature from firmware 11 on)
//   ATCEXTM  last calibration (s)      ATCUSED  used hours
//   ATCTCMP  temperature compensation  ATCWIN   sensitivity
//   ATCBLDTM build time (s)            ATACEN   automatic calibration on/off
//   ATACZSR  slope range "min,max"     ATACZSF  zero shift "uV,ppm,count"
//   ATACZR   zero range
// Reading "KEY" answers "KEY value", writing "KEY value" stores and echoes.
// On top: "ATCCSP value" writes the coefficient (ZQ53) or the span gas (ZQ54)
// and answers the record; "ATCCAL a,b[,c]" stores a manual calibration
// (ZQ53 zero,coefficient; ZQ54 zero,span,span gas, at firmware 4 and below
// span gas,zero,span) and echoes it; "ATCCZR" answers "ATCCZR OK"; the unit
// commands "ATCC"/"ATCF" answer "OK"; the poll "ATCH" answers the six
// measurement fields and "ATACSLP" the current slope; "ATACSS" starts a
// slope-range run ("ATACSS OK", or "ATACSS FAIL" when refused). Faults are
// SimDevice's.
class SimZqGasUnit : public QObject
{
    Q_OBJECT
public:
    // "ZQ53_6v0" for ("ZQ53", 60); "ZQ54-H2-4_3v2" for ("ZQ54-H2-4", 32).
    static QString versionFor(const QString& model, int firmware);

    // model: "ZQ53", "ZQ54" or a ZQ54 variant text such as "ZQ54-NO-1000".
    SimZqGasUnit(SimDevice* dev, const QString& model, int firmware);

    SimDevice* device() const { return m_dev; }
    bool isZq53() const { return m_zq53; }
    bool hasLel() const { return m_lel; }
    int firmware() const { return m_firmware; }

    // The settings as the unit leaves the factory (see the defaults in the
    // source); the record matches the firmware.
    void factoryDefaults();

    // The six poll fields: microvolts, concentration, temperature, drift
    // term, slope, drift term.
    void setPollFields(const QStringList& fields) { m_poll = fields; }
    QString pollAnswer() const;
    // What "ATACSLP" answers after the key.
    void setSlope(const QString& slope) { m_slope = slope; }

    // A unit that refuses the slope-range run answers "ATACSS FAIL".
    void setRefuseSlopeRange(bool refuse) { m_refuseRun = refuse; }
    int slopeRangeStarts() const { return m_runs; }
    // The unit ends its run by itself: it sends an "ATACSS" line.
    void endSlopeRange();

private:
    std::optional<QStringList> answer(const QString& command);

    SimDevice* m_dev;
    bool m_zq53;
    bool m_lel;
    int m_firmware;
    QStringList m_poll;
    QString m_slope = QStringLiteral("0.85");
    bool m_refuseRun = false;
    int m_runs = 0;
};
