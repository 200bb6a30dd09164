#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Writes one debug line in the program's log format: every item is followed by
// one blank; strings computed at run time (QString, QByteArray) are put between
// double quotes, literal texts (const char*) and numbers stand as they are.
//
//   LogStream() << "serial port:[" << portName << "] opened!";
//   -> serial port:[ "ttyACM0" ] opened!
//
// The finished line goes through qDebug(), so the installed message handler
// stamps and routes it like every other diagnostic.
class LogStream
{
public:
    LogStream() = default;
    LogStream(const LogStream&) = delete;
    LogStream& operator=(const LogStream&) = delete;
    ~LogStream() { qDebug("%s", qUtf8Printable(m_text)); }

    LogStream& operator<<(const char* literal) { return item(QString::fromUtf8(literal)); }
    LogStream& operator<<(const QString& value) { return item(QLatin1Char('"') + value + QLatin1Char('"')); }
    LogStream& operator<<(const QByteArray& value) { return *this << QString::fromLatin1(value); }
    LogStream& operator<<(char c) { return item(QString(QLatin1Char(c))); }
    LogStream& operator<<(bool b) { return item(b ? QStringLiteral("true") : QStringLiteral("false")); }
    LogStream& operator<<(int n) { return item(QString::number(n)); }
    LogStream& operator<<(unsigned n) { return item(QString::number(n)); }
    LogStream& operator<<(long n) { return item(QString::number(n)); }
    LogStream& operator<<(unsigned long n) { return item(QString::number(n)); }
    LogStream& operator<<(long long n) { return item(QString::number(n)); }
    LogStream& operator<<(unsigned long long n) { return item(QString::number(n)); }
    LogStream& operator<<(double d) { return item(QString::number(d)); }

    const QString& text() const { return m_text; }

private:
    LogStream& item(const QString& s)
    {
        m_text += s;
        m_text += QLatin1Char(' ');
        return *this;
    }

    QString m_text;
};
