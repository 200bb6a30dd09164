#pragma once

#include <QString>
#include <QtGlobal>

class LogWindow;

// The one log window; null before the main window creates it and after it
// is deleted.
extern LogWindow* logWindow;
// The lowest message type that is logged (0: debug, so all pass).
extern int minLogLevel;

// The program's message handler: stamps each message and appends it to the
// log window once that has been unlocked; drops it otherwise.
void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text);

// The log line of a message: "yyyy-MM-dd hh:mm:ss:zzz " + tag + " : " + text + CR LF.
QString formatLogLine(QtMsgType type, const QString& text);
