#pragma once

#include "simdevice.h"

// The particulate unit (VU400_VI) for the simulated device. Every setting its
// page reads and writes is kept as state under the command's own key
// (reading "KEY" answers "KEY value", writing "KEY value" stores and echoes):
//   ATCMODE   output mode (0 mass, 1 #/cm3, 2 #/m3, 3 #/ft3)
//   ATCNORML  counter mode (0 cumulative, 1 differential)
//   ATCOFF1 .. ATCOFF9  offsets by quantity   ATCWIN  sensitivity
//   ATCMODID ATCMODBR ATCMODSW ATCMODTO  slave settings
//   ATCISMST ATCMODCH ATCMSTID ATCRLYNO ATCPPMMAX ATCRLYDLY  master settings
//   ATCSON  RS485 switch   ATCEXTM ATCUSED ATCBLDTM  dates and used hours
//   ATCZRCL  start of the last zero calibration mode (seconds since 1970)
// The poll: "ATCH" answers six values (pm2.5, pm10.0, pm1.0, pm4.0, pm0.5,
// particle size), "ATEX" four (TVOC, eCO2, temperature, humidity); the
// factory reset ("ATCFTRST") restores the defaults and answers OK.
namespace SimPm {

// "DU400-PM-VI3v0" for firmware 30.
QString versionText(int firmware);
// Loads the unit into the device (version, settings, handlers).
void load(SimDevice& device, int firmware);
// The settings after a factory reset.
void loadDefaults(SimDevice& device);
// A unit that refuses the factory reset answers "ATCFTRST FAIL".
void setRefuseFactoryReset(SimDevice& device, bool refuse);

} // namespace SimPm
