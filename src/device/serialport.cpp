#include "serialport.h"

#include "core/logstream.h"

#include <QDeadlineTimer>
#include <QSerialPort>

#ifdef Q_OS_UNIX
#include <poll.h>
#endif

SerialPort::SerialPort(QObject* parent)
    : QObject(parent)
    , m_port(new QSerialPort(this))
{
    connect(m_port, &QSerialPort::readyRead, this, &SerialPort::readData);
    // A port that disappears under us (device unplugged or reset) reports a
    // resource or read error on every notification; close it so no notifier
    // keeps firing on a dead handle. The connection check notices the rest.
    connect(m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        if ((e == QSerialPort::ResourceError || e == QSerialPort::ReadError) && m_port->isOpen()) {
            LogStream() << "serial port lost:" << m_portName;
            m_isOpen = false;
            m_port->close();
        }
    });
}

SerialPort::~SerialPort()
{
    m_isOpen = false;
    m_port->close();
}

int SerialPort::getBaudRate(int index)
{
    static const int table[] = {110, 300, 600, 1200, 2400, 4800, 9600, 14400,
                                19200, 38400, 56000, 57600, 115200, 128000, 256000};
    const int rate = (index >= 0 && index < int(sizeof table / sizeof table[0])) ? table[index] : 0;
    LogStream() << "SerialPort::getBaudRate : " << rate;
    return rate;
}

QString SerialPort::fullPortName(const QString& port)
{
#ifdef Q_OS_WIN
    const QString prefix = QStringLiteral("\\\\.\\");
    return port.contains(prefix) ? port : prefix + port;
#else
    return port.startsWith(QLatin1Char('/')) ? port : QStringLiteral("/dev/") + port;
#endif
}

namespace {
int g_writeSlackMs = 1000;
}

int SerialPort::writeSlackMs()
{
    return g_writeSlackMs;
}

void SerialPort::setWriteSlackMs(int ms)
{
    g_writeSlackMs = ms;
}

int SerialPort::writeTimeoutMs(int bytes)
{
    // 10 bits per byte on the wire at 19200 baud, plus the slack (one second).
    return g_writeSlackMs + (bytes * 10 * 1000) / 19200 + 1;
}

bool SerialPort::open(const QString& port)
{
    if (m_isOpen) {
        m_isOpen = false;
        m_port->close();
    }
    m_rxQueue.clear();

    const int baud = getBaudRate(m_baudIndex);
    m_port->setBaudRate(baud, QSerialPort::AllDirections);
    static const QSerialPort::DataBits dataBits[] = {QSerialPort::Data5, QSerialPort::Data6,
                                                     QSerialPort::Data7, QSerialPort::Data8};
    static const QSerialPort::Parity parities[] = {QSerialPort::NoParity, QSerialPort::OddParity,
                                                   QSerialPort::EvenParity, QSerialPort::MarkParity,
                                                   QSerialPort::SpaceParity};
    static const QSerialPort::StopBits stopBits[] = {QSerialPort::OneStop, QSerialPort::OneAndHalfStop,
                                                     QSerialPort::TwoStop};
    static const QSerialPort::FlowControl flows[] = {QSerialPort::NoFlowControl, QSerialPort::HardwareControl,
                                                     QSerialPort::SoftwareControl};
    m_port->setDataBits(dataBits[m_dataBits]);
    m_port->setParity(parities[m_parity]);
    m_port->setStopBits(stopBits[m_stopBits]);
    m_port->setFlowControl(flows[m_flowControl]);

    const QString fullName = fullPortName(port);
    LogStream() << "MainController serial port:[" << port << "] opening...";
    m_port->setPortName(fullName);
    m_isOpen = m_port->open(QIODevice::ReadWrite);
    if (m_isOpen) {
        m_portName = port;
        // A pseudo-terminal has no modem lines: a refused DTR is not an open failure.
        m_port->setDataTerminalReady(true);
        m_port->clearError();
    }
    return m_isOpen;
}

bool SerialPort::write(const QByteArray& data)
{
    if (!m_port->isOpen() || !m_isOpen || data.isEmpty())
        return false;
    if (m_port->write(data) != data.size()) {
        discardUnsent(data);
        return false;
    }
    // Bytes that arrive meanwhile are read by the wait but handed on only
    // after this write has returned (readData posts readComm).
    QDeadlineTimer deadline(writeTimeoutMs(data.size()));
    while (m_port->isOpen() && m_port->bytesToWrite() > 0 && !deadline.hasExpired()) {
        if (!m_port->waitForBytesWritten(int(qMax<qint64>(1, deadline.remainingTime()))))
            break;
    }
    if (m_port->isOpen() && m_port->bytesToWrite() == 0)
        return true;
    discardUnsent(data);
    return false;
}

void SerialPort::discardUnsent(const QByteArray& data)
{
    if (!m_port->isOpen())
        return;
    const qint64 unsent = m_port->bytesToWrite();
    const qint64 handedOver = data.size() - unsent;
    // Drops our buffer and what the system still holds for the device.
    m_port->clear(QSerialPort::Output);
    if (handedOver > 0 && unsent > 0) {
        LogStream() << "SerialPort::write :" << handedOver << "of" << int(data.size())
                    << "bytes of the failed line had already gone out; the rest was dropped.";
    } else {
        LogStream() << "SerialPort::write : the failed line was dropped unsent.";
    }
}

bool SerialPort::canWrite() const
{
    if (!m_isOpen || !m_port->isOpen() || m_port->bytesToWrite() > 0)
        return false;
#ifdef Q_OS_UNIX
    pollfd p {};
    p.fd = int(m_port->handle());
    p.events = POLLOUT;
    return ::poll(&p, 1, 0) == 1 && (p.revents & POLLOUT) && !(p.revents & (POLLERR | POLLHUP | POLLNVAL));
#else
    return true;
#endif
}

void SerialPort::close()
{
    m_isOpen = false;
    m_port->close();
    m_rxQueue.clear();
}

void SerialPort::flush()
{
    if (m_isOpen)
        m_port->flush();
}

QByteArray SerialPort::takeReceived()
{
    QByteArray out;
    out.swap(m_rxQueue);
    return out;
}

void SerialPort::readData()
{
    m_rxQueue.append(m_port->readAll());
    // Handed on from the event loop: QSerialPort also reads while a write
    // waits, and no answer is handled inside a write. It also keeps a box
    // that a line opens out of QSerialPort's own signal, which would hold
    // back every further read until the box closed.
    if (m_readPosted)
        return;
    m_readPosted = true;
    QMetaObject::invokeMethod(this, [this] {
        m_readPosted = false;
        emit readComm();
    }, Qt::QueuedConnection);
}
