// A flood of measurement lines into the thermocouple page, through the real
// main window and serial port: the processor time each line costs (target
// < 50 us). Prints the time; a measurement, not a limit.
#include "calibrators/modbus/tscalibrator.h"
#include "core/globals.h"
#include "app/mainwindow.h"
#include "calib/messageboxes.h"
#include "sim_ts.h"
#include "simmeter.h"
#include "waitfor.h"

#include <QLCDNumber>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include <ctime>

namespace {
double cpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}
} // namespace

class BenchFlood : public QObject
{
    Q_OBJECT
private slots:
    void measurementFlood();
};

void BenchFlood::measurementFlood()
{
    MessageBoxes::setResponder([](QMessageBox*) { return QMessageBox::Ok; });
    auto source = installFixtureSource();
    SimDevice device;
    SimTs::load(device, 38);
    SimMeter::pinWobble(device);
    device.plug();
    source->addDevice(&device);
    auto window = std::make_unique<MainWindow>();
    window->show();
    commandDelay = 2;
    window->checkConnection();
    QVERIFY(waitFor([&] { return window->page() != nullptr; }, 5000));
    QPointer<TsCalibrator> page = dynamic_cast<TsCalibrator*>(window->page());
    QVERIFY(page);
    QVERIFY(waitFor([&] { return page->engine()->isIdle() && window->isPollTimerActive(); }, 10000));
    QLCDNumber* lcd = page->findChild<QLCDNumber*>(QStringLiteral("lcdNumber_ch1"));

    // 20000 lines in batches the pseudo-terminal takes at once; each batch
    // ends with a line whose first value tells that it has been shown.
    const int lines = qEnvironmentVariableIntValue("ZQ_FLOOD_LINES") > 0 ? qEnvironmentVariableIntValue("ZQ_FLOOD_LINES") : 20000;
    const int batch = 500;
    const double start = cpuSeconds();
    auto values = [](int n) {
        return QStringLiteral("%1.%2,26.20,27.30,28.40").arg(n / 100).arg(n % 100, 2, 10, QLatin1Char('0'));
    };
    for (int sent = 0; sent < lines; sent += batch) {
        QByteArray bytes;
        for (int i = 0; i < batch; ++i)
            bytes += "ATCQ " + values(sent + i).toLatin1() + "\r\n";
        const int last = sent + batch - 1;
        // The poll, which goes on meanwhile, brings the batch's last value too.
        SimTs::setReading(device, 1, values(last).section(QLatin1Char(','), 0, 0));
        device.sendRaw(bytes);
        const double expected = last / 100 + (last % 100) / 100.0;
        QVERIFY(waitFor([&] { return qAbs(lcd->value() - expected) < 1e-6; }, 20000));
    }
    QCoreApplication::processEvents();
    const double cpu = cpuSeconds() - start;
    // Printed once the main window, which takes the log, is gone.
    window.reset();
    qInfo("measurement flood: %d lines into the thermocouple page, %.1f us processor time per line (target < 50 us)",
          lines, cpu * 1e6 / lines);
    MessageBoxes::setResponder(nullptr);
}

QTEST_MAIN(BenchFlood)
#include "bench_flood.moc"
