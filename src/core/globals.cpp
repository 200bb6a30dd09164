/*
 * Start values; tests and the Command Delay menu change them at run time.
 */
#include "globals.h"

int commandDelay = 100;
int channelCount = 0;
int pollInterval = 1000;
int connectionCheckInterval = 1000;
int answerLostMs = 5000;
