#pragma once

#include "calib/abstractzedizozeri.h"
#include "writestamps.h"

#include <QByteArrayList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class CalibratorHost;

// A stand-in calibrator page: records what the main window hands it (answer
// lines, poll commands) and passes poll commands on as a page does.
class FakePage : public QWidget, public AbstractZedizozeri
{
    Q_OBJECT
public:
    FakePage(int modelCode, const QString& version, int fw, const QString& serial, QWidget* parent,
             CalibratorHost* host);
    ~FakePage() override;

    void setWidgetsEnabled(bool enable) override;
    bool writeData(const QByteArray& data) override;
    void readData(const QString& line) override;
    double channelValue(int) override { return 0.0; }
    bool isMicroVoltMode() override { return m_microVolt; }

    int m_modelCode;
    QString m_version;
    int m_fw;
    QString m_serial;
    CalibratorHost* m_host;
    QStringList m_lines;
    QByteArrayList m_writes;
    WriteStamps m_writtenAt;  // one per m_writes
    bool m_microVolt = false;
    bool m_widgetsEnabled = true;
    // Runs after a line was recorded (may open a box, as a page's error step).
    std::function<void(const QString&)> m_onLine;

    // Every FakePage alive, newest last.
    static QList<FakePage*>& instances();
    static FakePage* last();
    // Constructions since the last reset of the counter.
    static int& constructed();
};

// Installs FakePage as the page of a model code (ModelTable::setFactoryForTesting).
void installFakePage(unsigned modelCode);
void removeFakePage(unsigned modelCode);
