#pragma once

#include "simdevice.h"
#include "simmeter.h"

// The thermocouple and temperature units of the ZQ series on a SimDevice:
// ZQ11, ZQ12, ZQ13, ZQ30 (one page) and ZQ40 (its own page).
//
// Each model holds only the settings it has, so a command it does not know is
// answered "ERROR" (SimDevice). Keys, read with "KEY" and written with
// "KEY value" (the device answers "KEY value"):
//   ATCOFF<n>                  offset
//   ATCCH<n>LO / HI            sensing range
//   ATCCH<n>CLO / CHI          zero and span points
//   ATCCH<n>WIN                sensitivity: ZQ11 from firmware 30, ZQ12 from 25
//                              (a filter 0..7 there), ZQ13 from 20, ZQ40 always
//   ATCCTS<n>                  thermocouple type, ZQ12 only (0..7, -1 none)
//   ATCEXTM, ATCBLDTM          last calibration and build time, where the
//                              sensitivity is (seconds since 1970 UTC)
//   ATCTS                      sensor type, ZQ40 only (1 PT100, 2 TC-K, 3 TC-T)
// The unit commands "ATCC"/"ATCF" answer "ATCC OK"/"ATCF OK" and set the
// unit the device puts out (kept as the setting "UNIT").
//
// The poll "ATCD" answers one field per channel ("ATCD 25.31,48.20"): the
// unit measures a temperature per channel in degrees Celsius and puts it out
// through its correction points, offset and unit, with a small wobble from
// answer to answer (SimMeter's temperature model; SimMeter::pinWobble holds
// it). The inputs start at the temperatures that read 25.31 (channel 1) and
// 48.20 (channel 2) in Celsius through the settings a model loads with.
namespace SimZqTc {

// "ZQ11-TC3v0" for model 11 and firmware 30.
QString versionText(int model, int firmware);
// The channels of a model: 2 for ZQ11, ZQ12 and ZQ40, else 1.
int channels(int model);
// Whether the model reads the sensitivity (and the dates) at this firmware.
bool hasSensitivity(int model, int firmware);
// Loads a model into the device (version, settings, handlers).
void load(SimDevice& device, int model, int firmware);
// The unit the device puts out: "C" or "F".
QString unit(const SimDevice& device);
// The temperature a channel (1-based) measures, in degrees Celsius.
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

} // namespace SimZqTc
