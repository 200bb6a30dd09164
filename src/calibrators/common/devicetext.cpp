/*
 * Checks text a user typed before it goes to the device. Any blank, control character, non-ASCII
 * character or comma fails it, as does a length outside minLength..maxLength. It returns an empty
 * string on success and otherwise a translated message.
 */
#include "devicetext.h"

#include <QCoreApplication>

namespace DeviceText {

QString problem(const QString& text, int maxLength, int minLength)
{
    bool plain = true;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u <= 0x20 || u >= 0x7F || c == QLatin1Char(','))
            plain = false;
    }
    if (plain && text.size() <= maxLength && text.size() >= minLength)
        return QString();
    // Equal bounds mean a fixed-length text, so the message asks for exactly that count. The
    // wording depends only on the bounds, not on which check failed.
    if (minLength == maxLength)
        return QCoreApplication::translate("DeviceText",
                                           "Use exactly %1 characters of plain ASCII (letters, digits and signs), "
                                           "without blanks or commas.")
            .arg(maxLength);
    return QCoreApplication::translate("DeviceText",
                                       "Use at most %1 characters of plain ASCII (letters, digits and signs), "
                                       "without blanks or commas.")
        .arg(maxLength);
}

} // namespace DeviceText
