#pragma once

#include <QString>

// Text a user typed for the device (a sensor name, a serial text). The
// device splits its command lines at blanks and its records at commas and
// keeps a fixed number of characters, so only printable ASCII without blank
// and comma, within that length, goes out as typed.
namespace DeviceText {

// Empty when text may be sent; otherwise a message for the user. minLength:
// the fewest characters the device takes back (a serial text of fixed length).
QString problem(const QString& text, int maxLength, int minLength = 0);

} // namespace DeviceText
