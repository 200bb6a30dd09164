#pragma once

#include "simdevice.h"
#include "simmeter.h"

// The four-channel thermocouple unit (DO400D2-EV) for the simulated device:
// every setting its page reads and writes kept as state (reading "KEY" answers
// "KEY value", writing "KEY value" stores and echoes), the unit commands
// "ATCC"/"ATCF" answered with OK (the unit kept as the setting "UNIT"), the
// factory reset back to the defaults below, and a measurement line for the
// poll "ATCQ".
//
// The measurement: the unit measures a temperature per channel in degrees
// Celsius and puts it out through its correction points, offset and unit,
// with a small wobble from answer to answer (SimMeter's temperature model;
// SimMeter::pinWobble holds it). The factory correction values (0.00/0.00,
// -1.50/0.00, 0.00/2.00) are no readings of the range bounds, so they pass
// the input through. The inputs start at the temperatures that read 25.10,
// 26.20, 27.30 and 28.40; a factory reset leaves them (they are the world's).
namespace SimTs {

// "DU400-TS-EV3v8" for firmware 38.
QString versionText(int firmware);
// Loads the unit into the device (version, settings, handlers).
void load(SimDevice& device, int firmware);
// The settings after a factory reset.
void loadDefaults(SimDevice& device);
// The unit the device puts out: "C" or "F".
QString unit(const SimDevice& device);
// The temperature a channel (1..4) measures, in degrees Celsius.
inline void setInput(SimDevice& device, int channel, double celsius)
{
    SimMeter::of(device)->setInput(channel, celsius);
}
// A number: the temperature that reads so through what the unit holds now;
// any other text ("----", garbage) goes out as it is.
inline void setReading(SimDevice& device, int channel, const QString& text)
{
    SimMeter::of(device)->setReading(channel, text);
}

} // namespace SimTs
