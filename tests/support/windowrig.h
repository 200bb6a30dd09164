#pragma once

#include "calibrators/common/calibratorpage.h"
#include "simdevice.h"

#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class MainWindow;

// A simulated device on a pseudo-terminal, opened by the real main window,
// which builds the page for its model: the common ground of the end-to-end
// page tests. Every message box is answered at once (a queued answer, else
// answer where the box offers it, else OK) and its text and title recorded;
// every status bar message is recorded without the port. The caller loads
// the device's model before open().
class WindowRig
{
public:
    // How the device is opened: started by the window on its own (the
    // default setting), or picked from the device list by hand.
    enum class Open { AutoStart, FromList };

    WindowRig();
    virtual ~WindowRig();
    WindowRig(const WindowRig&) = delete;
    WindowRig& operator=(const WindowRig&) = delete;

    // Plugs the device in, builds the main window (no command delay after
    // it: the window starts with its menu's default, and a command then goes
    // out on the next turn of the event loop) and opens the device; true
    // once the page is built. The rig runs the window with polls and
    // connection checks every 100 ms where the test left the program's 1 s.
    bool open(Open how = Open::AutoStart);

    // The page built by open(); null once it is gone.
    CalibratorPage* openedPage() const { return m_opened.data(); }
    // The window's page now (a page opened again is another page).
    CalibratorPage* currentPage() const;

    // A status bar message without its " - [port]".
    static QString plain(const QString& message);
    // The status bar's text without the port, and as it stands.
    QString status() const;
    QString message() const;
    // " - [port]", as the status bar ends while the port is open.
    QString port() const;

    // A widget of the opened page; a missing one ends the test program.
    template <class T>
    T* w(const QString& name) const
    {
        return pageChild<T>(openedPage(), name, true);
    }
    // A widget of the current page, or null with a warning.
    template <class T>
    T* find(const QString& name) const
    {
        return pageChild<T>(currentPage(), name, false);
    }

    // The opened page idle and the poll running.
    bool idle() const;
    bool waitIdle(int timeoutMs = 10000);
    // The current page settled: its engine idle, no full read due (a re-read
    // follows some answers), with queue nothing queued, and that holding
    // unbroken for at least rounds passes of the event loop and stepMs
    // milliseconds (a box or an answer already on its way is handled first).
    // Pumps events without sleeping; false after timeoutMs.
    bool waitSettled(int rounds, int stepMs, int timeoutMs, bool queue = false);
    // The current page settled as above, without the hold.
    bool settled(bool queue = false) const;
    // A write that failed: its error status came, then the full read that
    // follows a failed write started (waitReadAfter), and the page has
    // settled since.
    bool waitFailedWrite(const QString& errorStatus = QStringLiteral("error! apply calibration settings."),
                         int timeoutMs = 10000);
    // How long the full read that follows a failed write may take to start,
    // counted from the write's error status. The rig closes the error box at
    // once and the read is due 50 ms after it. Measured over the echo tables
    // and the suite: 50 to 80 ms as a rule, at most 0.21 s with the suite
    // run two tests per core, and 0.48 s under AddressSanitizer with four
    // echo tables on each of two cores. A read not started by then is missing.
    static constexpr int kReadAfterErrorMs = 2000;
    // The status errorStatus came (its last time in statusHistory, at index
    // from or later; within timeoutMs), then a full read started after it
    // within kReadAfterErrorMs of it.
    bool waitReadAfter(const QString& errorStatus, qsizetype from = 0, int timeoutMs = 10000);

    // The commands from index from on, without pollCommands (and the
    // version request, with hideVersionRequest).
    QStringList commandsSince(int from = 0) const;
    int mark() const;
    // Waits until the device has received command (counted from index from).
    bool waitCommand(const QString& command, int from = 0, int timeoutMs = 5000);
    // The boxes shown, once n of them have come (they open from the event loop).
    QStringList boxesAfter(int n);
    void clearBoxes();
    // The boxes shown, as "title|text".
    QStringList titledBoxes() const;

    std::shared_ptr<FixtureDeviceSource> source;
    SimDevice device;
    std::unique_ptr<MainWindow> window;
    QStringList boxes;
    QStringList titles;
    QStringList statusHistory;
    // The answer to boxes that offer it (a question's Yes or No).
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    // Answers for the next boxes, taken before answer.
    QList<QMessageBox::StandardButton> answers;
    // Called with each box after its answer is chosen (the box may go with
    // its page while this runs).
    std::function<void(QMessageBox*)> onBox;
    // Poll commands, left out of commandsSince().
    QStringList pollCommands;
    bool hideVersionRequest = false;

private:
    template <class T>
    static T* pageChild(CalibratorPage* page, const QString& name, bool fatal)
    {
        T* x = page ? page->findChild<T*>(name) : nullptr;
        if (!x)
            missing(name, fatal);
        return x;
    }
    static void missing(const QString& name, bool fatal);

    QPointer<CalibratorPage> m_opened;
    int m_pollInterval;
    int m_checkInterval;
};
