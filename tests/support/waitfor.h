#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>

// Runs the event loop until pred() holds or timeoutMs passed. Unlike
// QTest::qWaitFor it does not sleep between rounds, so a device answer or a
// short command delay is handled the moment it is due.
inline bool waitFor(const std::function<bool()>& pred, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(timeoutMs);
    QTimer tick;
    tick.start(5);
    while (!pred()) {
        if (deadline.hasExpired())
            return pred();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        // As QTest::qWait does: objects handed to deleteLater() go too.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// How long a test looks for a command that must not go out. One sent by
// mistake goes out after the command delay, or after the 50 ms the engine
// waits before a read it asks for by itself, and reaches the simulated device
// within some tens of milliseconds more on a loaded machine.
const int kNothingSentMs = 200;

// Runs the event loop for ms milliseconds without sleeping: for a test that
// shows something does not happen within a span.
inline void pumpFor(int ms)
{
    waitFor([] { return false; }, ms);
}

// Runs the event loop until count() has stayed the same for quietMs, or
// timeoutMs passed: for the rest of an answer that comes in pieces, which a
// busy machine can deliver some way apart.
inline void waitQuiet(const std::function<qsizetype()>& count, int quietMs, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    qsizetype seen = -1;
    while (seen != count() && !deadline.hasExpired()) {
        seen = count();
        pumpFor(quietMs);
    }
}
