#pragma once

#include "simdevice.h"

// The four-channel thermocouple unit (DO400D2-EV) for the simulated device:
// every setting its page reads and writes kept as state (reading "KEY" answers
// "KEY value", writing "KEY value" stores and echoes), the unit commands
// "ATCC"/"ATCF" answered with OK, the factory reset back to the defaults below,
// and a measurement line for the poll "ATCQ".
namespace SimTs {

// "DU400-TS-EV3v8" for firmware 38.
QString versionText(int firmware);
// Loads the unit into the device (version, settings, handlers).
void load(SimDevice& device, int firmware);
// The settings after a factory reset.
void loadDefaults(SimDevice& device);
// The unit the device puts out: "C" or "F".
QString unit(const SimDevice& device);

} // namespace SimTs
