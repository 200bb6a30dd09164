#pragma once

// Program-wide values, used on the GUI thread only.

// Milliseconds every calibrator waits before each command it writes
// (50, 100, 300 or 500; set from the "Command Delay" menu).
extern int commandDelay;
// Measuring channels of the connected model (1, 2, 4 or 6); 0 until the first
// version answer is accepted.
extern int channelCount;
// The poll interval in milliseconds (1000; tests shorten it).
extern int pollInterval;
// Milliseconds between two checks of the device connection (1000; tests
// shorten it). Read when the main window is built.
extern int connectionCheckInterval;
// Milliseconds after which a command's missing answer counts as lost (5000;
// tests shorten it): the page's REFRESH may then give the command up, and a
// wizard waiting for it lets its close button through.
extern int answerLostMs;
