#pragma once

#include "pagerig.h"
#include "sim_gas.h"

#include <QWidget>

// A single-gas unit on a pseudo-terminal, found and opened by the real main
// window, which builds the unit's page: the common ground of the gas page
// tests. The poll is left out of commandsSince().
template <class Page>
struct GasRig : PageRig<Page> {
    SimZqGasUnit* unit;

    GasRig(const QString& model, int fw)
    {
        unit = new SimZqGasUnit(&this->device, model, fw);
        this->openPage();
        this->pollCommands = {QStringLiteral("ATCH"), QStringLiteral("ATACSLP")};
    }
};
