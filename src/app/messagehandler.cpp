#include "messagehandler.h"

#include "logwindow.h"

#include <QDateTime>

LogWindow* logWindow = nullptr;
int minLogLevel = 0;

namespace {
const char* const kTags[] = {"[DEBUG]", "[WARNG]", "[CRITC]", "[FATAL]", "[SYSTM]"};
}

QString formatLogLine(QtMsgType type, const QString& text)
{
    int index = int(type);
    if (index < 0 || index > 4)
        index = 4;
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz "))
        + QLatin1String(kTags[index]) + QStringLiteral(" : ") + text + QStringLiteral("\r\n");
}

void messageHandler(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // A message raised while one is being appended (the view warning about
    // something) is dropped rather than appended into the middle of it.
    static bool busy = false;
    if (busy || !logWindow || !logWindow->isUnlocked() || int(type) < minLogLevel)
        return;
    busy = true;
    logWindow->appendLog(formatLogLine(type, text));
    busy = false;
}
