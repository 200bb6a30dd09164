#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSerialPort;

// The program's only link to a device: one QSerialPort at 19200 8N1, no flow
// control, DTR on. Received bytes are queued until the main window takes them.
class SerialPort : public QObject
{
    Q_OBJECT
public:
    explicit SerialPort(QObject* parent = nullptr);
    ~SerialPort() override;

    bool open(const QString& port);
    // Sends one command line in one write. True only when every byte was taken
    // and flushed to the device within a bounded wait (about one second plus
    // the line's time on the wire). A write that fails leaves nothing behind:
    // the bytes not yet sent are dropped, so the device never receives the
    // rest of a line that was reported as failed.
    bool write(const QByteArray& data);
    // True when the device takes bytes right now: the port is open, nothing
    // of an earlier write waits, and the system has room for more. Never waits.
    bool canWrite() const;
    void close();
    void flush();

    // Takes every received byte that was not taken yet, oldest first.
    QByteArray takeReceived();

    static int getBaudRate(int index);
    // The name the operating system opens: "\\.\COM5" on Windows, "/dev/ttyACM0"
    // or "/dev/pts/3" elsewhere.
    static QString fullPortName(const QString& port);
    // Milliseconds a write of n bytes may take before it counts as failed:
    // the slack plus the bytes' time on the wire.
    static int writeTimeoutMs(int bytes);
    // The slack of that bound (1000 ms; tests that do not time the bound
    // itself shorten it).
    static int writeSlackMs();
    static void setWriteSlackMs(int ms);

    QSerialPort* m_port = nullptr;
    QString m_portName;
    bool m_isOpen = false;
    const int m_baudIndex = 8;
    const int m_dataBits = 3;
    const int m_parity = 0;
    const int m_stopBits = 0;
    const int m_flowControl = 0;
    QByteArray m_rxQueue;

signals:
    // Bytes were appended to m_rxQueue. Always emitted from the event loop,
    // never from inside write() or QSerialPort's own signal.
    void readComm();

private slots:
    void readData();

private:
    void discardUnsent(const QByteArray& data);

    bool m_readPosted = false;
};
