#include "globals.h"

int commandDelay = 100;
int channelCount = 0;
const int pollInterval = 1000;
