#pragma once

#include <QList>

#include <functional>

class SimDevice;

// One simulated unit for every page the model table builds: its name, the
// model code the window must find for it, and what loads it into a device
// (the simulator lives as a child of the device where it is an object).
namespace SimModels {

using Load = std::function<void(SimDevice&)>;

struct Model {
    const char* name;
    unsigned code;
    Load load;
};

QList<Model> all();

} // namespace SimModels
