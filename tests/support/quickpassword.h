#pragma once

#include <QString>

// Stores the access password as AccessPassword::set() does, hashed with only
// a few PBKDF2 rounds. The check reads the round count from the settings
// file, so a test that types the password pays microseconds instead of the
// fraction of a second of the program's own count. False when the file
// cannot be written.
bool storeQuickPassword(const QString& password, int rounds = 2);
