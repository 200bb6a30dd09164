#pragma once

// A ZQ temperature page (ZQ11 family or ZQ40) built by the real main window
// for a simulated unit on a pseudo-terminal, with every message box answered
// at once and recorded.
#include "calibrators/common/pagedisplay.h"
#include "calibrators/zq/zqthermopage.h"
#include "widgets/chartview.h"
#include "pagerig.h"
#include "sim_zqtc.h"
#include "calib/valuestyle.h"

#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QToolButton>

struct ZqTcRig : PageRig<ZqThermoPage> {
    // prepare: changes the unit's settings before the page's first read.
    ZqTcRig(int model, int fw, const std::function<void(SimDevice&)>& prepare = {})
    {
        SimZqTc::load(device, model, fw);
        if (prepare)
            prepare(device);
        openPage();
        pollCommands = {QStringLiteral("ATCD")};
    }
    template <class P>
    P* as() const
    {
        return dynamic_cast<P*>(page.data());
    }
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
