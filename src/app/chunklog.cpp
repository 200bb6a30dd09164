#include "chunklog.h"

namespace {
const QString kKeyName = QStringLiteral("ATCAPPKEY");
}

QString ChunkLog::loggedCopy(const QByteArray& chunk)
{
    QString out;
    out.reserve(chunk.size());
    for (const char byte : chunk) {
        if (byte == '\0')
            continue;
        const QChar c = QChar(uchar(byte));
        if (byte == '\r' || byte == '\n') {
            m_keyLineOpen = false;
            m_recent.clear();
            out += c;
            continue;
        }
        if (m_keyLineOpen)
            continue;
        out += c;
        if (byte == ' ')
            continue; // the line splitter removes blanks, so "ATCAP PKEY" is a key too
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
