#pragma once

#include "simdevice.h"

#include <QObject>

// The LoRaWAN multi-gas unit ZO320-MZR (model 302) on a SimDevice,
// "ZO320-MZR-<f>v<f>". Settings are SimDevice state under their command's
// key: ATCMODE, ATCMODEL (serial text), ATCDEVEUI, ATCAPPEUI, ATCAPPKEY,
// ATCOFF<n> (n = 1..6: four gases, temperature, humidity), ATCWIN<n>
// (n = 1..4), ATCCSP<n> "span gas,slope,zero,span,temperature" (n = 1..3),
// ATCEXTM, ATCUSED, ATCTCMP, ATCBLDTM. On top of that:
// - "ATCH"/"ATCUV" answer the six values (setH, setUv);
// - "ATCC"/"ATCF" answer "<cmd> OK";
// - "ATCSMODEL<text>" stores the serial text and answers "ATCSMODEL <text>"
//   (setSerialWrite changes both for the next one);
// - "ATCCZRA" answers "ATCCZRA OK", "ATCCZR<n>" "ATCCZR<n> OK";
// - "ATCZCAL" answers "ATCZCAL OK" (setCo2Zero);
// - "ATCCSP<n> c" stores c as span gas and answers the record;
//   "ATCCAL<n> z,s,c" stores zero, span and span gas and echoes.
class SimMzr : public QObject
{
public:
    static const char* const devEui;
    static const char* const appEui;
    static const char* const appKey;

    explicit SimMzr(SimDevice* dev, int firmware = 12);

    void setH(const QString& fields) { m_h = fields; }
    void setUv(const QString& fields) { m_uv = fields; }
    void setCo2Zero(const QString& answer) { m_co2Zero = answer; }
    // The next serial write stores `stored` and is answered with the line
    // `answer`, whatever text it carries.
    void setSerialWrite(const QString& stored, const QString& answer)
    {
        m_serialStored = stored;
        m_serialAnswer = answer;
    }

private:
    std::optional<QStringList> handle(const QString& command);

    SimDevice* m_dev;
    QString m_h = QStringLiteral("1.5,20.9,0.0,415,23.45,41.20");
    QString m_uv = QStringLiteral("120,80,40,415,23.45,41.20");
    QString m_co2Zero = QStringLiteral("OK");
    QString m_serialStored;
    QString m_serialAnswer;
};
