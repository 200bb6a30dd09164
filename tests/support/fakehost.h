#pragma once

#include "core/calibratorhost.h"

#include <QElapsedTimer>
#include <QList>
#include <QStringList>

// A main window stand-in for page and engine tests: records every call as a
// short text ("write ATCCTS1", "poll on", "widgets off", "status ...") and
// answers writes from a list of results (true once the list is used up).
class FakeHost : public CalibratorHost
{
public:
    bool writeData(const QByteArray& command) override
    {
        QString c = QString::fromLatin1(command);
        c.replace(QLatin1String("\r\n"), QString());
        events << QStringLiteral("write ") + c;
        writes << c;
        writtenAt << clock.nsecsElapsed();
        return writeResults.isEmpty() ? true : writeResults.takeFirst();
    }
    void setPollTimer(bool on) override
    {
        polling = on;
        events << (on ? QStringLiteral("poll on") : QStringLiteral("poll off"));
    }
    void setWidgetsEnabled(bool enable) override
    {
        widgetsEnabled = enable;
        events << (enable ? QStringLiteral("widgets on") : QStringLiteral("widgets off"));
    }
    void showStatusMessage(const QString& text) override
    {
        status = text;
        events << QStringLiteral("status ") + text;
    }
    FakeHost() { clock.start(); }
    void clear()
    {
        events.clear();
        writes.clear();
        writtenAt.clear();
    }
    // Milliseconds from the (from)th write handed over to the (to)th, as
    // the engine handed them: taken in the write call itself, before the
    // engine starts any clock of its own on it, so a busy machine can make
    // the span longer but never shorter.
    double msBetweenWrites(int from, int to) const
    {
        return (writtenAt.value(to) - writtenAt.value(from)) / 1e6;
    }

    QStringList events;
    QStringList writes;
    QList<qint64> writtenAt;  // ns of clock, one per write
    QElapsedTimer clock;
    QList<bool> writeResults;
    bool polling = false;
    bool widgetsEnabled = true;
    QString status;
};
