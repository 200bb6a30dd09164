#pragma once

#include "simdevice.h"

#include <QList>

#include <functional>

// One simulated unit for every page the model table builds: its name, the
// model code the window must find for it, and what loads it into a device
// (the simulator lives as a child of the device where it is an object).
namespace SimModels {

using Load = std::function<void(SimDevice&)>;

struct Model {
    const char* name;
    unsigned code;
    Load load;
    // Settings that make the unit differ from what its page shows with
    // nothing read: the other mode, unit and output, every switch the other
    // way, every number other than the one a reset shows.
    QList<SimSetting> unlikeReset = {};
    // Values the page's widgets cannot hold (too large, too long): each
    // shows the device's text in its widget's tool tip.
    QList<SimSetting> beyondWidgets = {};
};

// Loads the model, then sets unlikeReset and beyondWidgets on top.
void loadUnlikeReset(const Model& model, SimDevice& device);

QList<Model> all();

// What loads the model of that name; empty for a name no model has.
Load loadOf(const QString& name);

} // namespace SimModels
