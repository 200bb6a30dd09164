/*
 * Opens a simulated gas unit in the real main window and waits for its page to settle. The
 * constructor sets the version request and ATCH1/ATCH2 polls as commands the base rig leaves out,
 * before any open.
 */
#include "gaspagerig.h"

#include "waitfor.h"

#include <QElapsedTimer>

GasPageRig::GasPageRig()
{
    hideVersionRequest = true;
    pollCommands = {QStringLiteral("ATCH1"), QStringLiteral("ATCH2")};
}

bool GasPageRig::open(int model, int firmware)
{
    // Open also fails if the window reports another model or the page never settles.
    unit = new SimGasUnit(&device, model, firmware);
    return WindowRig::open(Open::FromList) && window->modelCode() == unsigned(model) && waitIdle();
}

GasPage* GasPageRig::page() const
{
    return dynamic_cast<GasPage*>(currentPage());
}

bool GasPageRig::waitIdle(int timeoutMs)
{
    return waitSettled(8, 5, timeoutMs, true);
}

bool GasPageRig::reread(const QList<QPair<QString, QString>>& settings)
{
    for (const auto& kv : settings)
        device.setSetting(kv.first, kv.second);
    // Cleared before REFRESH so commands() holds only the re-read.
    device.clearCommands();
    page()->writeRefresh();
    return waitIdle();
}

bool GasPageRig::quietPolls()
{
    window->setPollTimer(false);
    qsizetype seen = -1;
    QElapsedTimer still;
    // True once the device's command count has stayed unchanged for over 120 ms; seen starts at -1
    // so the first check starts the timer.
    return waitFor([&] {
        if (device.commands().size() != seen) {
            seen = device.commands().size();
            still.start();
        }
        return still.elapsed() > 120;
    });
}

QStringList GasPageRig::commands() const
{
    return commandsSince(0);
}
