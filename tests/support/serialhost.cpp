/*
 * Joins the real serial port to one page. Received bytes pass through the line splitter, and each
 * whole line goes to the page's readData. The poll timer sends the poll command through the page's
 * writeData. Every status text is appended in order, so a test can check the sequence as well as
 * the last one.
 */
#include "serialhost.h"

#include "abstractzedizozeri.h"
#include "globals.h"

SerialHost::SerialHost(const QByteArray& pollCommand, QObject* parent)
    : QObject(parent)
    , m_pollCommand(pollCommand)
{
    connect(&m_port, &SerialPort::readComm, this, &SerialHost::readData);
    connect(&m_poll, &QTimer::timeout, this, [this] {
        if (m_page)
            m_page->writeData(m_pollCommand);
    });
}

SerialHost::~SerialHost()
{
    // With the page nulled first, readData and the poll lambda skip the page from here on.
    m_page = nullptr;
    m_port.close();
}

bool SerialHost::open(const QString& portName)
{
    // Drops any half line left from an earlier connection, so it cannot join the first line of
    // this one.
    m_splitter.reset();
    return m_port.open(portName);
}

void SerialHost::close()
{
    m_poll.stop();
    m_port.close();
}

bool SerialHost::writeData(const QByteArray& command)
{
    if (!m_port.m_isOpen)
        return false;
    return m_port.write(command);
}

void SerialHost::setPollTimer(bool on)
{
    if (on) {
        m_poll.start(pollInterval);
    } else {
        m_poll.stop();
        showStatusMessage(QStringLiteral("Timer Stop."));
    }
}

void SerialHost::setWidgetsEnabled(bool enable)
{
    if (m_page)
        m_page->setWidgetsEnabled(enable);
}

void SerialHost::showStatusMessage(const QString& text)
{
    m_status = text;
    m_statuses << text;
}

void SerialHost::readData()
{
    const QStringList lines = m_splitter.feed(m_port.takeReceived());
    for (const QString& line : lines) {
        if (m_page)
            m_page->readData(line);
    }
}
