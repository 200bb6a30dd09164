#pragma once

#include "simdevice.h"

#include <QObject>

// The four-channel gas unit ZQ58 (model 58) on a SimDevice, "ZQ58-<f>v<f>"
// (with "PLU" after the model for its variant). Settings are SimDevice state
// under their command's key: ATCMODE, ATCOFF<n> and ATCWIN<n> (n = 1..4),
// ATCCSP<n> "span gas,slope,zero,span,temperature" (n = 1..3), ATCEXTM,
// ATCUSED, ATCTCMP, ATCCO2ABC, ATCBLDTM. On top of that:
// - "ATCQ"/"ATCUV" answer the four concentrations / signals (setQ, setUv);
// - "ATCC"/"ATCF" answer "<cmd> OK";
// - "ATCCZRA" answers "ATCCZRA 1,1,1,<co2>" (co2Zero), "ATCCZR<n>" "ATCCZR<n> OK";
// - "ATCZCAL" answers "ATCZCAL OK"; "ATCZCAL v" (firmware 65 on) echoes v;
// - "ATCCSP<n> c" stores c as span gas and answers the record;
//   "ATCCAL<n> z,s,c" stores zero, span and span gas and echoes.
class SimZq58 : public QObject
{
public:
    SimZq58(SimDevice* dev, int firmware, bool plu = false);

    void setQ(const QString& fields) { m_q = fields; }
    void setUv(const QString& fields) { m_uv = fields; }
    void setCo2Zero(const QString& result) { m_co2Zero = result; }
    QStringList record(int channel) const;

private:
    std::optional<QStringList> handle(const QString& command);

    SimDevice* m_dev;
    int m_firmware;
    QString m_q = QStringLiteral("1.5,20.9,0.0,415");
    QString m_uv = QStringLiteral("120,80,40,415");
    QString m_co2Zero = QStringLiteral("1");
};

// The span and parameter writes of the four-channel gas units: "ATCCSP<n> c"
// stores c as the span gas of record ATCCSP<n> and answers the record;
// "ATCCAL<n> z,s,c" stores zero, span and span gas and echoes them. sep goes
// between the command name with its digit and the values.
std::optional<QStringList> multiGasCalibrationAnswer(SimDevice* dev, const QString& command, const QString& sep);
