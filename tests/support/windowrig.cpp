/*
 * Drives a main window against a simulated device. The constructor shortens the intervals and
 * installs a message-box responder; the destructor tears the window down and restores them. open
 * plugs the device and starts a page. The wait helpers then watch the status history, the page's
 * command engine and the device's command log.
 */
#include "windowrig.h"

#include "core/globals.h"
#include "calibrators/common/commandengine.h"
#include "app/mainwindow.h"
#include "calib/messageboxes.h"
#include "device/selectdevice.h"
#include "waitfor.h"

#include <QAction>
#include <QElapsedTimer>
#include <QListWidget>
#include <QStatusBar>
#include <QDeadlineTimer>
#include <QTimer>

// The poll and connection-check intervals the rig runs the window with where
// the test left the program's second: tests wait for a poll tick or for an
// unplugged device to be noticed, not for that second. An interval the test
// set itself is kept.
constexpr int kProgramIntervalMs = 1000;
constexpr int kRigIntervalMs = 100;

WindowRig::WindowRig()
    : m_pollInterval(pollInterval)
    , m_checkInterval(connectionCheckInterval)
{
    // Only the program's 1000 ms default is swapped; a value the test chose stays, and the
    // destructor restores either.
    if (pollInterval == kProgramIntervalMs)
        pollInterval = kRigIntervalMs;
    if (connectionCheckInterval == kProgramIntervalMs)
        connectionCheckInterval = kRigIntervalMs;
    source = installFixtureSource();
    // Records each box's text and title, then answers with the next queued reply, else the rig's
    // answer if the box offers that button, else Ok.
    MessageBoxes::setResponder([this](QMessageBox* box) {
        boxes << box->text();
        titles << box->windowTitle();
        QMessageBox::StandardButton reply = QMessageBox::Ok;
        if (!answers.isEmpty())
            reply = answers.takeFirst();
        else if (box->standardButtons() & answer)
            reply = answer;
        // The test's handler runs after the reply is chosen, so it can inspect the box but not
        // change that reply.
        if (onBox)
            onBox(box);
        return reply;
    });
}

WindowRig::~WindowRig()
{
    // The test's handler may use locals already gone by now: a box the
    // window opens as it goes is only counted.
    onBox = nullptr;
    // The window goes before the responder is removed, so boxes it opens while closing are still
    // answered and counted.
    window.reset();
    MessageBoxes::setResponder(nullptr);
    installFixtureSource();
    pollInterval = m_pollInterval;
    connectionCheckInterval = m_checkInterval;
}

bool WindowRig::open(Open how)
{
    // Nothing is registered or built when the device cannot be plugged.
    if (!device.plug())
        return false;
    source->addDevice(&device);
    window = std::make_unique<MainWindow>();
    // After the window, which starts with its menu's default.
    commandDelay = 0;
    QObject::connect(window->statusBar(), &QStatusBar::messageChanged, window.get(),
                     [this](const QString& m) { statusHistory << plain(m); });
    if (how == Open::AutoStart) {
        window->checkConnection();
        waitFor([this] { return window->page() != nullptr; }, 5000);
    } else {
        window->findChild<QAction*>(QStringLiteral("actionAuto_Start_the_first_device"))->setChecked(false);
        window->checkConnection();
        QListWidget* list = window->deviceList()->listWidget();
        // The manual path needs exactly one listed device to activate.
        if (list->count() != 1)
            return false;
        emit list->itemActivated(list->item(0));
        waitFor([this] { return window->page() != nullptr; }, 3000);
    }
    // A null page makes open fail.
    m_opened = currentPage();
    return m_opened;
}

CalibratorPage* WindowRig::currentPage() const
{
    return window ? dynamic_cast<CalibratorPage*>(window->page()) : nullptr;
}

void WindowRig::missing(const QString& name, bool fatal)
{
    if (fatal)
        qFatal("no widget %s", qPrintable(name));
    qWarning("no widget %s", qPrintable(name));
}

QString WindowRig::plain(const QString& message)
{
    // Example: "Connected - [ttyACM0]" gives "Connected".
    return message.section(QStringLiteral(" - ["), 0, 0);
}

QString WindowRig::status() const
{
    return plain(message());
}

QString WindowRig::message() const
{
    return window->statusBar()->currentMessage();
}

QString WindowRig::port() const
{
    return QStringLiteral(" - [") + device.portName() + QLatin1Char(']');
}

bool WindowRig::idle() const
{
    // Idle needs an opened page, an idle engine and a running poll timer.
    return m_opened && m_opened->engine()->isIdle() && window->isPollTimerActive();
}

bool WindowRig::waitIdle(int timeoutMs)
{
    return waitFor([this] { return idle(); }, timeoutMs);
}

bool WindowRig::waitFailedWrite(const QString& errorStatus, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // Both waits share one deadline; remainingTime is clamped at 0 so the second wait never gets a
    // negative timeout.
    return waitReadAfter(errorStatus, 0, timeoutMs)
           && waitSettled(8, 5, int(qMax<qint64>(0, deadline.remainingTime())), true);
}

bool WindowRig::waitReadAfter(const QString& errorStatus, qsizetype from, int timeoutMs)
{
    // The error must appear at history index from or later.
    if (!waitFor([&] { return statusHistory.lastIndexOf(errorStatus) >= from; }, timeoutMs))
        return false;
    // The deadline of the read starts with the error.
    return waitFor([&] {
        const qsizetype error = statusHistory.lastIndexOf(errorStatus);
        // Looks for the read's start text after the latest error, not just anywhere.
        return statusHistory.indexOf(CommandEngine::refreshStartText(), error) > error;
    }, kReadAfterErrorMs);
}

bool WindowRig::settled(bool queue) const
{
    CalibratorPage* p = currentPage();
    if (!p)
        return false;
    const CommandEngine* e = p->engine();
    return e->isIdle() && !e->isRefreshDue() && !(queue && e->isQueued());
}

bool WindowRig::waitSettled(int rounds, int stepMs, int timeoutMs, bool queue)
{
    QDeadlineTimer deadline(timeoutMs);
    while (true) {
        // Each round restarts the wait with what is left of the one deadline.
        if (!waitFor([&] { return settled(queue); }, int(qMax<qint64>(0, deadline.remainingTime()))))
            return false;
        // The events already due (a box opened from the event loop, an answer
        // on its way) may start something: the state must hold through them.
        QElapsedTimer held;
        held.start();
        QTimer tick;
        // The 1 ms timer keeps WaitForMoreEvents from blocking while the hold is counted.
        tick.start(1);
        int passes = 0;
        while (settled(queue) && (passes < rounds || held.elapsed() < stepMs) && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ++passes;
        }
        // Success needs at least `rounds` event passes and `stepMs` elapsed, all while still
        // settled; if the state broke, the outer loop waits again.
        if (settled(queue) && passes >= rounds && held.elapsed() >= stepMs)
            return true;
        if (deadline.hasExpired())
            return false;
    }
}

QStringList WindowRig::commandsSince(int from) const
{
    QStringList out = device.commands().mid(from);
    // removeAll drops every occurrence, not just the first.
    if (hideVersionRequest)
        out.removeAll(QStringLiteral("ATCVER"));
    for (const QString& c : pollCommands)
        out.removeAll(c);
    return out;
}

int WindowRig::mark() const
{
    return device.commands().size();
}

bool WindowRig::waitCommand(const QString& command, int from, int timeoutMs)
{
    return waitFor([&] { return device.commands().mid(from).contains(command); }, timeoutMs);
}

QStringList WindowRig::boxesAfter(int n)
{
    // Returns every box seen, even if fewer than n arrived within three seconds.
    waitFor([this, n] { return boxes.size() >= n; }, 3000);
    return boxes;
}

void WindowRig::clearBoxes()
{
    boxes.clear();
    titles.clear();
}

QStringList WindowRig::titledBoxes() const
{
    QStringList out;
    // A missing title gives an empty string before the '|'.
    for (int i = 0; i < boxes.size(); ++i)
        out << titles.value(i) + QLatin1Char('|') + boxes.at(i);
    return out;
}
