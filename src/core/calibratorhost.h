#pragma once

#include <QByteArray>
#include <QString>

// What a calibrator page needs of the main window: the command link, the poll
// timer, the page's widgets as a whole and the status bar. MainWindow
// implements it; tests drive pages with a fake.
class CalibratorHost
{
public:
    virtual ~CalibratorHost() = default;
    // Writes one command line ("...\r\n"); false when it could not be written.
    virtual bool writeData(const QByteArray& command) = 0;
    // Starts (restarts) or stops the poll timer; stopping shows "Timer Stop.".
    virtual void setPollTimer(bool on) = 0;
    // Enables or disables the current page's widgets.
    virtual void setWidgetsEnabled(bool enable) = 0;
    virtual void showStatusMessage(const QString& text) = 0;
};
