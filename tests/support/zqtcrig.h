#pragma once

// A ZQ temperature page (ZQ11 family or ZQ40) built by the real main window
// for a simulated unit on a pseudo-terminal, with every message box answered
// at once and recorded.
#include "calibrators/common/pagedisplay.h"
#include "calibrators/zq/zqthermopage.h"
#include "chartview.h"
#include "globals.h"
#include "mainwindow.h"
#include "messageboxes.h"
#include "sim_zqtc.h"
#include "valuestyle.h"
#include "waitfor.h"

#include <QDoubleSpinBox>
#include <QMessageBox>
#include <QPointer>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolButton>

#include <functional>
#include <memory>

struct ZqTcRig {
    std::shared_ptr<FixtureDeviceSource> source;
    SimDevice device;
    std::unique_ptr<MainWindow> window;
    QPointer<ZqThermoPage> page;
    QStringList boxes;
    QStringList statusHistory;
    QMessageBox::StandardButton answer = QMessageBox::Yes;

    // prepare: changes the unit's settings before the page's first read.
    ZqTcRig(int model, int fw, const std::function<void(SimDevice&)>& prepare = {})
    {
        source = installFixtureSource();
        SimZqTc::load(device, model, fw);
        if (prepare)
            prepare(device);
        device.plug();
        source->addDevice(&device);
        MessageBoxes::setResponder([this](QMessageBox* box) {
            boxes << box->text();
            return (box->standardButtons() & answer) ? answer : QMessageBox::Ok;
        });
        window.reset(new MainWindow);
        commandDelay = 2;
        QObject::connect(window->statusBar(), &QStatusBar::messageChanged, window.get(),
                         [this](const QString& m) { statusHistory << plain(m); });
        window->checkConnection();
        waitFor([this] { return window->page() != nullptr; }, 5000);
        page = dynamic_cast<ZqThermoPage*>(window->page());
        if (!page)
            qFatal("no ZQ temperature page");
    }
    ~ZqTcRig()
    {
        window.reset();
        MessageBoxes::setResponder(nullptr);
        installFixtureSource();
    }
    template <class P>
    P* as() const
    {
        return dynamic_cast<P*>(page.data());
    }
    static QString plain(const QString& message) { return message.section(QStringLiteral(" - ["), 0, 0); }
    QString status() const { return plain(window->statusBar()->currentMessage()); }
    template <class T>
    T* w(const QString& name) const
    {
        T* x = page->findChild<T*>(name);
        if (!x)
            qFatal("no widget %s", qPrintable(name));
        return x;
    }
    bool idle() const { return page && page->engine()->isIdle() && window->isPollTimerActive(); }
    bool waitIdle() { return waitFor([this] { return idle(); }, 10000); }
    // The page's commands from index from on, without the poll.
    QStringList commandsSince(int from) const
    {
        QStringList out = device.commands().mid(from);
        out.removeAll(QStringLiteral("ATCD"));
        return out;
    }
    int mark() const { return device.commands().size(); }
    // Sets a value box (it turns to the edited look), presses the apply
    // button and waits for the page to be idle again; the commands sent, or
    // "<not edited>" / "<still busy>" when a step of that went wrong.
    QStringList editAndApply(const QString& widget, double value, const QString& button)
    {
        QWidget* target = w<QWidget>(widget);
        if (auto* d = qobject_cast<QDoubleSpinBox*>(target))
            d->setValue(value);
        else if (auto* s = qobject_cast<QSpinBox*>(target))
            s->setValue(int(value));
        if (target->styleSheet() != ValueStyle::editedStyle())
            return {QStringLiteral("<not edited>")};
        const int before = mark();
        emit w<QToolButton>(button)->pressed();
        if (page->engine()->isIdle() || !waitIdle())
            return {QStringLiteral("<still busy>")};
        return commandsSince(before);
    }
};
