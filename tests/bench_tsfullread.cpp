// The full read of the thermocouple page against the simulated unit at the
// 50 ms command delay, through the real main window and serial port: prints
// the time each command takes beyond the delay (writing, the device's answer,
// parsing and showing the value). Fails when a read never ends.
#include "calibrators/modbus/tscalibrator.h"
#include "core/globals.h"
#include "app/mainwindow.h"
#include "calib/messageboxes.h"
#include "sim_ts.h"
#include "waitfor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>

#include <cstdio>
#include <ctime>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    MessageBoxes::setResponder([](QMessageBox*) { return QMessageBox::Ok; });
    auto source = installFixtureSource();
    SimDevice device;
    SimTs::load(device, 38);
    device.plug();
    source->addDevice(&device);

    auto* window = new MainWindow;
    commandDelay = 50;
    window->checkConnection();
    waitFor([&] { return window->page() != nullptr; }, 5000);
    QPointer<TsCalibrator> page = dynamic_cast<TsCalibrator*>(window->page());
    auto idle = [&] { return page && page->engine()->isIdle() && window->isPollTimerActive(); };
    if (!page || !waitFor(idle, 20000)) {
        std::printf("full read: the first read did not end\n");
        return 1;
    }

    const int rounds = 3;
    QElapsedTimer timer;
    qint64 total = 0;
    int commands = 0;
    const std::clock_t cpuStart = std::clock();
    for (int i = 0; i < rounds; ++i) {
        const int before = int(device.commands().size());
        timer.start();
        page->writeRefresh();
        if (!waitFor(idle, 20000)) {
            std::printf("full read: read %d did not end\n", i + 2);
            return 1;
        }
        total += timer.nsecsElapsed();
        commands += int(device.commands().size()) - before;
    }
    const double cpuMs = double(std::clock() - cpuStart) * 1000.0 / CLOCKS_PER_SEC;
    // The unit write that ends a read goes out without the delay.
    const double delays = double(commandDelay) * 1e6 * (commands - rounds);
    const double perCommandMs = (double(total) - delays) / commands / 1e6;
    std::printf("full read: %d commands in %d rounds, %.1f ms per round; %.3f ms per command above the %d ms "
                "delay (target < 2 ms)\n",
                commands, rounds, double(total) / rounds / 1e6, perCommandMs, commandDelay);
    // Of that, the processor time of the whole program (page, engine, main
    // window, serial port and the simulated device); the rest is the
    // pseudo-terminal's own latency.
    std::printf("full read: %.3f ms processor time per command\n", cpuMs / commands);
    delete window;
    MessageBoxes::setResponder(nullptr);
    return 0;
}
