#pragma once

#include "globals.h"
#include "mainwindow.h"
#include "messageboxes.h"
#include "simdevice.h"
#include "waitfor.h"

#include <QMessageBox>
#include <QPointer>
#include <QStatusBar>
#include <QStringList>

#include <functional>
#include <memory>

// A calibrator page end to end: a simulated device plugged in and listed, a
// main window that opens it and builds the page for its model, and every
// message box answered at once (its text and title recorded). Page is the
// page's class; it has engine(). The caller loads the device's model in
// prepare, before the device is plugged.
template <class Page>
struct PageRig {
    std::shared_ptr<FixtureDeviceSource> source;
    SimDevice device;
    std::unique_ptr<MainWindow> window;
    QPointer<Page> page;
    QStringList boxes;
    QStringList titles;
    QStringList statusHistory;
    // The answer to boxes that offer it (a question's Yes or No).
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    // Poll commands, left out of commandsSince().
    QStringList pollCommands;

    explicit PageRig(const std::function<void(SimDevice&)>& prepare)
    {
        source = installFixtureSource();
        prepare(device);
        device.plug();
        source->addDevice(&device);
        MessageBoxes::setResponder([this](QMessageBox* box) {
            boxes << box->text();
            titles << box->windowTitle();
            return (box->standardButtons() & answer) ? answer : QMessageBox::Ok;
        });
        window.reset(new MainWindow);
        // The main window starts with the default delay.
        commandDelay = 2;
        QObject::connect(window->statusBar(), &QStatusBar::messageChanged, window.get(),
                         [this](const QString& m) { statusHistory << plain(m); });
        window->checkConnection();
        waitFor([this] { return window->page() != nullptr; }, 5000);
        page = dynamic_cast<Page*>(window->page());
        if (!page)
            qFatal("the main window built no page of the expected class");
    }
    ~PageRig()
    {
        window.reset();
        MessageBoxes::setResponder(nullptr);
        installFixtureSource();
    }
    static QString plain(const QString& message) { return message.section(QStringLiteral(" - ["), 0, 0); }
    // The status bar's text without the port.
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
    bool waitIdle() { return waitFor([this] { return idle(); }, 10000); }
    // The page's commands from index from on, without the version request
    // and the poll.
    QStringList commandsSince(int from = 0) const
    {
        QStringList out = device.commands().mid(from);
        out.removeAll(QStringLiteral("ATCVER"));
        for (const QString& c : pollCommands)
            out.removeAll(c);
        return out;
    }
};
