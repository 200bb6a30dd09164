#pragma once

#include <QString>
#include <QStringList>

// The log as the log window shows it, for tests: unlocks the window with the
// access password (which the test has set in its own settings file) and
// reads the view back.
namespace LogCapture {

// Types the password into the log window's field and presses Return.
// True when the window is unlocked afterwards.
bool unlock(const QString& password);
// The whole text of the log view.
QString text();
// The log lines without their time stamps ("[DEBUG] : text").
QStringList lines();
// Empties the view.
void clear();
// Whether text holds any piece of `length` characters of a secret (a key
// that must never reach a log line, a status text or a box).
bool holdsPieceOf(const QString& text, const QString& secret, int length = 8);

} // namespace LogCapture
