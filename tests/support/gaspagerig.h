#pragma once

#include "calibrators/gas/gaspage.h"
#include "app/mainwindow.h"
#include "calib/messageboxes.h"
#include "sim_gs.h"
#include "windowrig.h"

#include <QStringList>

// The real main window on a simulated DU400 gas unit, for the gas pages'
// end-to-end tests: opens the unit from the device list, waits for the page
// to be idle, reads the device again. Boxes are answered as the window rig
// answers them (Yes where offered, or the queued answers).
class GasPageRig : public WindowRig
{
public:
    GasPageRig();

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

    GasPage* page() const;

    SimGasUnit* unit = nullptr;
};
