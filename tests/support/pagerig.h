#pragma once

#include "globals.h"
#include "mainwindow.h"
#include "messageboxes.h"
#include "simdevice.h"
#include "waitfor.h"

#include <QMessageBox>
#include <QPointer>
#include <QStatusBar>

#include <functional>
#include <memory>

// A main window with a simulated device plugged in and the page it built for
// it, for end-to-end page tests. load() prepares the device (its model)
// before the window finds it; boxes are answered at once and recorded.
template <class Page>
struct PageRig {
    std::shared_ptr<FixtureDeviceSource> source;
    SimDevice device;
    std::unique_ptr<MainWindow> window;
    QPointer<Page> page;
    QStringList boxes;
    QStringList statusHistory;
    // Left out of commandsSince(): the model's poll.
    QString poll = QStringLiteral("ATCD");

    explicit PageRig(const std::function<void(SimDevice&)>& load)
    {
        source = installFixtureSource();
        load(device);
        device.plug();
        source->addDevice(&device);
        MessageBoxes::setResponder([this](QMessageBox* box) {
            boxes << box->text();
            return QMessageBox::Ok;
        });
        window.reset(new MainWindow);
        commandDelay = 2;
        QObject::connect(window->statusBar(), &QStatusBar::messageChanged, window.get(),
                         [this](const QString& m) { statusHistory << plain(m); });
        window->checkConnection();
        waitFor([this] { return window->page() != nullptr; }, 5000);
        page = dynamic_cast<Page*>(window->page());
        if (!page)
            qFatal("the window built no page of the expected class");
    }
    ~PageRig()
    {
        window.reset();
        MessageBoxes::setResponder(nullptr);
        installFixtureSource();
    }
    PageRig(const PageRig&) = delete;
    PageRig& operator=(const PageRig&) = delete;

    static QString plain(const QString& message) { return message.section(QStringLiteral(" - ["), 0, 0); }
    QString status() const { return plain(window->statusBar()->currentMessage()); }
    template <class T>
    T* w(const QString& name) const
    {
        T* x = page->template findChild<T*>(name);
        if (!x)
            qFatal("no widget %s", qPrintable(name));
        return x;
    }
    bool idle() const { return page && page->engine()->isIdle() && window->isPollTimerActive(); }
    bool waitIdle(int ms = 10000) { return waitFor([this] { return idle(); }, ms); }
    // The page's commands from index from on, without the poll.
    QStringList commandsSince(int from) const
    {
        QStringList out = device.commands().mid(from);
        out.removeAll(poll);
        return out;
    }
    bool waitCommand(const QString& command, int ms = 5000)
    {
        return waitFor([this, command] { return device.commands().contains(command); }, ms);
    }
};
