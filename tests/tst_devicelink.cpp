// The device link under a misbehaving device, end to end: the thermocouple
// page in the real main window, the real serial port, and the simulated unit
// on a pseudo-terminal that stops reading, sends stray lines and goes away.
#include "calibrators/modbus/tscalibrator.h"
#include "core/globals.h"
#include "app/mainwindow.h"
#include "calib/messageboxes.h"
#include "device/selectdevice.h"
#include "device/serialport.h"
#include "scopedwaits.h"
#include "sim_ts.h"
#include "simmeter.h"
#include "waitfor.h"

#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLCDNumber>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QSerialPort>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// Runs a function once, when the program logs a line that contains a text:
// a hook into the moment a command is about to be written.
struct LogTrigger {
    static QString& text()
    {
        static QString t;
        return t;
    }
    static std::function<void()>& action()
    {
        static std::function<void()> a;
        return a;
    }
    static QtMessageHandler& previous()
    {
        static QtMessageHandler p = nullptr;
        return p;
    }
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (action() && message.contains(text())) {
            std::function<void()> a = std::move(action());
            action() = nullptr;
            a();
        }
        if (previous())
            previous()(type, context, message);
    }
    LogTrigger(const QString& contains, std::function<void()> run)
    {
        text() = contains;
        action() = std::move(run);
        previous() = qInstallMessageHandler(&LogTrigger::handler);
    }
    ~LogTrigger()
    {
        action() = nullptr;
        qInstallMessageHandler(previous());
    }
};

} // namespace

class tst_DeviceLink : public QObject
{
    Q_OBJECT

    // The thermocouple unit plugged in, its page read and polling.
    struct Rig {
        std::shared_ptr<FixtureDeviceSource> source;
        SimDevice device;
        std::unique_ptr<MainWindow> window;
        QStringList boxes;
        std::function<void(QMessageBox*)> onBox;

        Rig()
        {
            source = installFixtureSource();
            SimTs::load(device, 38);
            device.plug();
            source->addDevice(&device);
            MessageBoxes::setResponder([this](QMessageBox* box) {
                boxes << box->text();
                // A copy: the function may replace itself.
                const std::function<void(QMessageBox*)> f = onBox;
                if (f)
                    f(box);
                return QMessageBox::Ok;
            });
            window.reset(new MainWindow);
            commandDelay = 2;
            window->checkConnection();
        }
        ~Rig()
        {
            window.reset();
            MessageBoxes::setResponder(nullptr);
            installFixtureSource();
        }
        TsCalibrator* page() const { return dynamic_cast<TsCalibrator*>(window->page()); }
        bool idle() const { return page() && page()->engine()->isIdle() && window->isPollTimerActive(); }
        bool waitIdle() { return waitFor([this] { return idle(); }, 10000); }
        QString status() const { return window->statusBar()->currentMessage().section(QStringLiteral(" - ["), 0, 0); }
        template <class T>
        T* w(const char* name) const
        {
            T* x = page()->findChild<T*>(QLatin1String(name));
            if (!x)
                qFatal("no widget %s", name);
            return x;
        }
    };

private slots:
    void initTestCase()
    {
        commandDelay = 2;
        // Polls come quickly: the tests wait for live values and polls.
        pollInterval = 100;
    }

    // A line that arrives while a command waits to be taken is handled after
    // the write, not inside it; the device unplugged while the resulting
    // error box is open takes the page away without a crash.
    void strayLineDuringWriteThenUnplugWhileBoxOpen()
    {
        // The write runs into its bound; how long that is is not tested here.
        ScopedWriteSlack slack(200);
        Rig r;
        QVERIFY(r.waitIdle());
        QPointer<TsCalibrator> page = r.page();
        r.device.setTakingNothing(true);
        // The stray line is there the moment the read's first command goes out.
        LogTrigger stray(QStringLiteral("writeCommand( \"ATCCTS1"), [&r] { r.device.sendLine("ATCEXTM 0"); });
        r.onBox = [&r, &page](QMessageBox*) {
            r.device.unplug();
            r.window->checkConnection();
            waitFor([&page] { return page.isNull(); }, 3000);
        };
        r.w<QAbstractButton>("pushButton_refresh")->click();
        QVERIFY(waitFor([&] { return page.isNull(); }, 8000));
        QCOMPARE(r.boxes, QStringList{"error! refresh calibration settings..."});
        pumpFor(50);
        QVERIFY(!r.window->page());
        QVERIFY(!r.window->serialPort());
    }

    // A command reported as failed never reaches the device: once it reads
    // again, it gets the next command whole and nothing of the failed one.
    void failedCommandNeverReachesTheDevice()
    {
        ScopedWriteSlack slack(200);
        Rig r;
        QVERIFY(r.waitIdle());
        r.device.setTakingNothing(true);
        r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->setValue(0.5);
        const int before = int(r.device.commands().size());
        r.onBox = [&r](QMessageBox*) { r.device.setTakingNothing(false); };
        emit r.w<QToolButton>("toolButton_offset_apply_ch1")->pressed();
        QVERIFY(waitFor([&] { return !r.boxes.isEmpty(); }));
        QCOMPARE(r.boxes, QStringList{"error! apply calibration settings..."});
        // The follow-up full read shows what the device holds.
        QVERIFY(waitFor([&] { return r.device.commands().mid(before).contains("ATCSON"); }));
        QVERIFY(r.waitIdle());
        QStringList sent = r.device.commands().mid(before);
        sent.removeAll(QStringLiteral("ATCQ"));
        QCOMPARE(sent.first(), QStringLiteral("ATCCTS1"));
        for (const QString& c : sent)
            QVERIFY2(!c.contains(QLatin1String("ATCOFF1 ")), qPrintable(c));
        QCOMPARE(r.device.setting("ATCOFF1"), QStringLiteral("0.00"));
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->value(), 0.0);
    }

    // While the device takes no bytes no poll is written and the window never
    // waits on it; the status bar says so, and polling resumes by itself.
    void pollsWaitForADeviceThatTakesNothing()
    {
        // The write keeps its own bound (a poll that waited would block for
        // all of it); the polls come three times a second.
        ScopedWait interval(pollInterval, 300);
        Rig r;
        QVERIFY(r.waitIdle());
        QVERIFY(waitFor([&] { return r.device.count("ATCQ") > 0; }, 3000));
        r.device.setTakingNothing(true);
        QElapsedTimer gap;
        gap.start();
        qint64 longest = 0;
        QTimer beat;
        QObject::connect(&beat, &QTimer::timeout, &beat, [&] {
            longest = qMax(longest, gap.restart());
        });
        beat.start(10);
        QVERIFY(waitFor([&] { return r.window->isPollHeld(); }, 3000));
        QCOMPARE(r.status(), QStringLiteral("the device takes no data: polling waits for it."));
        // Two more poll intervals pass without a wait and without a write.
        QElapsedTimer held;
        held.start();
        waitFor([&] { return held.elapsed() > 2 * pollInterval + 200; }, 4000);
        // A poll that waited would block for its whole bounded wait (1 s).
        QVERIFY2(longest < 600, qPrintable(QString::number(longest)));
        QCOMPARE(r.window->serialPort()->m_port->bytesToWrite(), 0);

        const int polls = r.device.count("ATCQ");
        r.device.setTakingNothing(false);
        QVERIFY(waitFor([&] { return r.device.count("ATCQ") > polls; }, 3000));
        QVERIFY(!r.window->isPollHeld());
        QCOMPARE(r.status(), QStringLiteral("the device takes data again."));
        // Nothing piled up meanwhile: one poll, whole, per interval.
        pumpFor(100);
        QCOMPARE(r.device.count("ATCQ"), polls + 1);
        QVERIFY2(longest < 600, qPrintable(QString::number(longest)));
    }

    // The box about an unsupported device acts only on that device: a good
    // device plugged in while it is open keeps its page, and the rest of the
    // old device's chunk (a measurement line after its version) never reaches
    // the new page.
    void oldUnsupportedBoxLeavesTheNextDevicesPage()
    {
        auto source = installFixtureSource();
        SimDevice bad;
        bad.setVersion(QStringLiteral("ZQ41-1v0"));
        bad.injectFault(QStringLiteral("ATCVER"), SimDevice::Fault::Replace, 0,
                        QStringLiteral("ATCVER ZQ41-1v0\nATCQ 91.10,92.20,93.30,94.40"));
        QVERIFY(bad.plug());
        source->addDevice(&bad);
        SimDevice good;
        SimTs::load(good, 38);
        SimMeter::pinWobble(good);
        const auto shown = [this] {
            const auto* page = dynamic_cast<TsCalibrator*>(window()->page());
            QStringList values;
            for (const char* name : {"lcdNumber_ch1", "lcdNumber_ch2", "lcdNumber_ch3", "lcdNumber_ch4"}) {
                const QLCDNumber* lcd = page ? page->findChild<QLCDNumber*>(QLatin1String(name)) : nullptr;
                values << (lcd ? QString::number(lcd->value()) : QStringLiteral("none"));
            }
            return values.join(QLatin1Char('|'));
        };
        const QString goodValues = QStringLiteral("25.1|26.2|27.3|28.4");
        bool pageSeen = false;
        // The window goes before the devices, on a failed check too.
        const auto cleanUp = qScopeGuard([this] {
            m_window.reset();
            MessageBoxes::setResponder(nullptr);
            installFixtureSource();
        });
        MessageBoxes::setResponder([&](QMessageBox* box) {
            if (!box->text().contains(QLatin1String("not supported")))
                return QMessageBox::Ok;
            bad.unplug();
            waitFor([&] { return !window()->serialPort(); }, 3000);
            good.plug();
            source->addDevice(&good);
            pageSeen = waitFor([&] { return shown() == goodValues; }, 8000);
            // The good device falls silent: whatever the page shows after the
            // box closes came from the old device's chunk.
            good.setStalled(true);
            return QMessageBox::Ok;
        });
        m_window.reset(new MainWindow);
        commandDelay = 2;
        m_window->checkConnection();
        QVERIFY(waitFor([&] { return pageSeen; }, 12000));
        QCOMPARE(shown(), goodValues);
        good.setStalled(false);
        pumpFor(50);
        QVERIFY(dynamic_cast<TsCalibrator*>(m_window->page()));
        QVERIFY(m_window->deviceList()->isHidden());
        QVERIFY(!m_window->statusBar()->currentMessage().contains(QLatin1String("not supported")));
        const int polls = good.count("ATCQ");
        QVERIFY(waitFor([&] { return good.count("ATCQ") > polls; }, 3000));
    }

    // Live values keep coming while the error box of a read is open.
    void liveValuesFlowWhileAReadErrorBoxIsOpen()
    {
        Rig r;
        r.device.injectFault(QStringLiteral("ATCMODID"), SimDevice::Fault::Replace, 0, QStringLiteral("ATCMODTO 1"));
        bool flowed = false;
        bool idleAtBox = false;
        r.onBox = [&](QMessageBox*) {
            idleAtBox = r.page()->engine()->isIdle() && r.window->isPollTimerActive();
            SimMeter::pinWobble(r.device);
            SimTs::setReading(r.device, 1, QStringLiteral("1.50"));
            QLCDNumber* lcd = r.w<QLCDNumber>("lcdNumber_ch1");
            flowed = waitFor([lcd] { return lcd->value() == 1.5; }, 3000);
        };
        QVERIFY(waitFor([&] { return !r.boxes.isEmpty(); }, 8000));
        QCOMPARE(r.boxes, QStringList{"error! refresh calibration settings..."});
        QVERIFY(idleAtBox);
        QVERIFY(flowed);
    }

private:
    MainWindow* window() const { return m_window.get(); }
    std::unique_ptr<MainWindow> m_window;
};

QTEST_MAIN(tst_DeviceLink)
#include "tst_devicelink.moc"
