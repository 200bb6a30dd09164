#pragma once

#include "simdevice.h"

// The environment sensor devices (ZQ50, ZQ51, the ZQ52 CO2 model, ZQ52, ZQ59
// in its -T and -N kinds, ZQ60) for the simulated device. Every setting a
// model's page reads and writes is kept as state under its command's own key
// (reading "KEY" answers "KEY value", writing "KEY value" stores and echoes):
//   ZQ50     ATCMODE ATCOFF1 ATCOFF2 ATCVOCU ATCCU ATCWIN ATCEXTM ATCUSED ATCBLDTM
//   ZQ51     ATCOFF1 ATCOFF2 ATCCAL ATCCU ATCDGFIL ATCSPAN ATCSINFO ATCCH1WIN
//            ATCEXTM ATCUSED ATCBLDTM
//   ZQ52     ATCMODE ATCOFF1 ATCOFF2 ATCSINFO ATCEXTM ATCUSED ATCBLDTM ATCWIN
//   ZQ59     as ZQ51, with ATCBS (background gas) on the -T kind only and
//            ATCDGFIL and ATCSINFO on the -N kind only
//   ZQ60     ATCMODE ATCVOCU ATCOFF1..6 ATCWIN1..6 ATCEXTM ATCUSED ATCBLDTM
// The poll "ATCD" (or, on ZQ60, "ATCH") answers the setting "READING": two
// fields (six on ZQ60), so a test sets the values the next poll brings. The unit
// commands "ATCC"/"ATCF" answer "OK" and set the setting "UNIT"; on ZQ50 the
// calibrations "ATCUCAL" and "ATCFCAL" answer "OK". Faults are SimDevice's.
namespace SimEnv {

enum class Model { Zq50, Zq51, Zq52Co2, Zq52, Zq59T, Zq59N, Zq60 };

// The version text after "ATCVER", e.g. "ZQ59-CO2-T-2v5" for firmware 25.
QString versionText(Model model, int firmware);
// The model code the program gives the model (51 for the ZQ52 CO2 model).
int modelCode(Model model);
// The poll command of the model ("ATCD" or "ATCH").
QString pollKey(Model model);
// Loads the model into the device (version, settings, handlers).
void load(SimDevice& device, Model model, int firmware);
// The settings of a freshly made device.
void loadDefaults(SimDevice& device, Model model);
// The temperature unit the device puts out: "C" or "F".
QString unit(const SimDevice& device);

} // namespace SimEnv
