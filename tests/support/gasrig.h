#pragma once

#include "globals.h"
#include "mainwindow.h"
#include "messageboxes.h"
#include "sim_gas.h"
#include "simdevice.h"
#include "waitfor.h"

#include <QMessageBox>
#include <QPointer>
#include <QStatusBar>
#include <QWidget>

#include <functional>
#include <memory>

// A single-gas unit on a pseudo-terminal, found and opened by the real main
// window, which builds the unit's page: the common ground of the gas page
// tests. Boxes are answered at once (answer, or OK) and recorded.
template <class Page>
struct GasRig {
    std::shared_ptr<FixtureDeviceSource> source;
    SimDevice device;
    SimZqGasUnit* unit;
    std::unique_ptr<MainWindow> window;
    QPointer<Page> page;
    QStringList boxes;
    QStringList statusHistory;
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    std::function<void(QMessageBox*)> onBox;

    GasRig(const QString& model, int fw)
    {
        source = installFixtureSource();
        unit = new SimZqGasUnit(&device, model, fw);
        device.plug();
        source->addDevice(&device);
        MessageBoxes::setResponder([this](QMessageBox* box) {
            boxes << box->text();
            const bool asks = box->standardButtons() & answer;
            if (onBox)
                onBox(box);
            return asks ? answer : QMessageBox::Ok;
        });
        window.reset(new MainWindow);
        // After the window, whose menu sets its own default.
        commandDelay = 2;
        QObject::connect(window->statusBar(), &QStatusBar::messageChanged, window.get(),
                         [this](const QString& m) { statusHistory << plain(m); });
        window->checkConnection();
        waitFor([this] { return window->page() != nullptr; }, 5000);
        page = dynamic_cast<Page*>(window->page());
        if (!page)
            qFatal("no page for %s", qPrintable(model));
    }
    ~GasRig()
    {
        window.reset();
        MessageBoxes::setResponder(nullptr);
        installFixtureSource();
    }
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
        out.removeAll(QStringLiteral("ATCH"));
        out.removeAll(QStringLiteral("ATACSLP"));
        return out;
    }
    // Waits until the device has received command (counted from index from).
    bool waitCommand(const QString& command, int from = 0, int ms = 5000)
    {
        return waitFor([&] { return device.commands().mid(from).contains(command); }, ms);
    }
};
