#pragma once

#include "calibratorhost.h"
#include "linesplitter.h"
#include "serialport.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class AbstractZedizozeri;

// A minimal main window for page tests: the real serial port and line
// splitter on a simulated device, a poll timer sending one poll command
// through the page, and the status texts kept for the test.
class SerialHost : public QObject, public CalibratorHost
{
    Q_OBJECT
public:
    explicit SerialHost(const QByteArray& pollCommand = "ATCQ\r\n", QObject* parent = nullptr);
    ~SerialHost() override;

    bool open(const QString& portName);
    void close();
    void setPage(AbstractZedizozeri* page) { m_page = page; }

    bool writeData(const QByteArray& command) override;
    void setPollTimer(bool on) override;
    void setWidgetsEnabled(bool enable) override;
    void showStatusMessage(const QString& text) override;

    bool isPolling() const { return m_poll.isActive(); }
    QString status() const { return m_status; }
    const QStringList& statuses() const { return m_statuses; }

private:
    void readData();

    SerialPort m_port;
    LineSplitter m_splitter;
    QTimer m_poll;
    QByteArray m_pollCommand;
    AbstractZedizozeri* m_page = nullptr;
    QString m_status;
    QStringList m_statuses;
};
