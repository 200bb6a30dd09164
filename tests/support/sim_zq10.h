#pragma once

#include "simdevice.h"

// The temperature and humidity units ZQ10 and ZO320-WVE for the simulated
// device. Settings are SimDevice state under the command's own key:
//   ATCOFF1, ATCOFF2   offsets of temperature and humidity
//   ATCDEVEUI, ATCAPPEUI, ATCAPPKEY   LoRaWAN identifiers (ZO320-WVE only)
//   POLL               the two fields the poll "ATCD" answers ("25.31,48.20")
//   UNIT               "C" or "F", set by "ATCC"/"ATCF" (answered "... OK")
// Reading "KEY" answers "KEY value", writing "KEY value" stores and echoes.
namespace SimZq10 {

// "ZQ10-TH1v5" for firmware 15.
QString versionText(int firmware);
void load(SimDevice& device, int firmware = 15);
QString unit(const SimDevice& device);

} // namespace SimZq10

namespace SimWve {

// "ZO320-WVE2v1" for firmware 21.
QString versionText(int firmware);
// ZQ10's settings, plus the identifiers below.
void load(SimDevice& device, int firmware = 21);

extern const char* const devEui;
extern const char* const appEui;
extern const char* const appKey;

} // namespace SimWve
