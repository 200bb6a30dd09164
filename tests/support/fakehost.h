#pragma once

#include "core/calibratorhost.h"

#include "writestamps.h"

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
        writtenAt.stamp();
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
    void clear()
    {
        events.clear();
        writes.clear();
        writtenAt.clear();
    }

    QStringList events;
    QStringList writes;
    WriteStamps writtenAt;  // one per write
    QList<bool> writeResults;
    bool polling = false;
    bool widgetsEnabled = true;
    QString status;
};
