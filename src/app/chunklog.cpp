#include "chunklog.h"

namespace {
const QString kKeyName = QStringLiteral("ATCAPPKEY");
}

// A line is what the line splitter makes of the bytes: it ends only at LF,
// and CR, NUL and blanks inside it are removed before it is read. So the key
// name is searched for with those left out (a name torn by a CR or a blank is
// still a key name), and once found, nothing up to the next LF is copied but
// the line ends themselves.
QString ChunkLog::loggedCopy(const QByteArray& chunk)
{
    QString out;
    out.reserve(chunk.size());
    for (const char byte : chunk) {
        if (byte == '\0')
            continue;
        const QChar c = QChar(uchar(byte));
        if (byte == '\n') {
            m_keyLineOpen = false;
            m_recent.clear();
            out += c;
            continue;
        }
        if (m_keyLineOpen) {
            // A CR shows where a line end was; it carries nothing of the key.
            if (byte == '\r')
                out += c;
            continue;
        }
        out += c;
        if (byte == ' ' || byte == '\r')
            continue;
        m_recent += c;
        if (m_recent.size() > kKeyName.size())
            m_recent.remove(0, m_recent.size() - kKeyName.size());
        if (m_recent == kKeyName)
            m_keyLineOpen = true;
    }
    out.replace(QStringLiteral("\r\n"), QStringLiteral("[CR][LF]"));
    return out;
}

void ChunkLog::reset()
{
    m_keyLineOpen = false;
    m_recent.clear();
}
