#pragma once

#include <QString>

// The access password that unlocks the log window and confirms a change of a
// device's last-calibration date. Only a salted PBKDF2-SHA256 hash is kept, in
// the user's settings file; there is no built-in default. It is set with the
// separate command-line program zedizozeri-set-password.
namespace AccessPassword {

// The longest password the prompts accept.
constexpr int maxLength = 14;

bool isSet();
// True only when a password is set and entry equals it (whole, case-sensitive).
// An empty entry never matches.
bool verify(const QString& entry);
// Stores a new password (1..maxLength characters). False with a reason on error.
bool set(const QString& password, QString* error = nullptr);
void clear();

// What a prompt shows while no password is set.
QString notSetMessage();

// The settings file in use; tests point it at a file of their own.
QString storePath();
void setStorePath(const QString& iniFile);

} // namespace AccessPassword
