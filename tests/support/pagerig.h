#pragma once

#include "core/globals.h"
#include "app/mainwindow.h"
#include "calib/messageboxes.h"
#include "waitfor.h"
#include "windowrig.h"

#include <QMessageBox>
#include <QPointer>
#include <QStatusBar>

#include <functional>

// The rig with the page cast to its class. The caller's prepare loads the
// device's model before it is plugged in.
template <class Page>
struct PageRig : WindowRig {
    QPointer<Page> page;

    explicit PageRig(const std::function<void(SimDevice&)>& prepare)
    {
        hideVersionRequest = true;
        prepare(device);
        openPage();
    }

protected:
    // For a layer that loads the device itself and then calls openPage().
    PageRig() = default;
    void openPage(Open how = Open::AutoStart)
    {
        open(how);
        page = dynamic_cast<Page*>(currentPage());
        if (!page)
            qFatal("the main window built no page of the expected class");
    }
};
