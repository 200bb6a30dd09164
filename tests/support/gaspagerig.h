#pragma once

#include "calibrators/gas/gaspage.h"
#include "mainwindow.h"
#include "messageboxes.h"
#include "sim_gs.h"

#include <QStringList>

#include <memory>

// The real main window on a simulated DU400 gas unit, for the gas pages'
// end-to-end tests: opens the unit, waits for the page to be idle, reads the
// device again, and records the message boxes (answering Yes, or the queued
// answers).
class GasPageRig
{
public:
    struct Box {
        QString title;
        QString text;
    };

    GasPageRig();
    ~GasPageRig();

    // Opens a unit (model 404 or 405) and waits for its first full read and
    // Celsius writes to end. False on failure (a test then stops).
    bool open(int model, int firmware);
    // Idle, with nothing queued, for a few rounds in a row.
    bool waitIdle(int timeoutMs = 5000);
    // These settings on the device, then REFRESH; commands cleared first.
    bool reread(const QList<QPair<QString, QString>>& settings);
    // Polling stopped, and no poll answer on its way.
    bool quietPolls();
    // Commands since the last clearCommands(), without polls.
    QStringList commands() const;
    QString status() const;
    // " - [port]", as the status bar ends while a port is open.
    QString port() const;

    GasPage* page() const;
    template <class T>
    T* w(const QString& name) const
    {
        T* widget = page() ? page()->findChild<T*>(name) : nullptr;
        if (!widget)
            qWarning("no widget %s", qPrintable(name));
        return widget;
    }

    std::unique_ptr<SimDevice> dev;
    SimGasUnit* unit = nullptr;
    std::unique_ptr<MainWindow> window;
    QList<Box> boxes;
    QList<QMessageBox::StandardButton> answers;

private:
    std::shared_ptr<FixtureDeviceSource> m_source;
};
