/*
 * Splits serial bytes into cleaned lines, carrying an unfinished tail in m_pending across feed()
 * calls; a tail over maxPending switches to discarding until the next LF. For example
 * feed("AB\r\nC") returns ["AB"] and keeps "C", then feed("D\n") returns ["CD"].
 */
#include "linesplitter.h"

QString LineSplitter::cleanLine(const QByteArray& raw)
{
    QString line;
    line.reserve(raw.size());
    for (char c : raw) {
        if (c == '\r' || c == ' ' || c == '\0')
            continue;
        line.append(QChar(uchar(c)));
    }
    return line;
}

QStringList LineSplitter::feed(const QByteArray& chunk)
{
    QStringList lines;
    m_overflowed = false;
    int start = 0;
    while (start <= chunk.size()) {
        const int lf = chunk.indexOf('\n', start);
        if (lf < 0)
            break;
        const QByteArray part = chunk.mid(start, lf - start);
        start = lf + 1;
        // The first LF after an overflow ends the dropped line; its bytes are thrown away and
        // normal splitting resumes.
        if (m_discarding) {
            m_discarding = false;
            continue;
        }
        QByteArray whole = m_pending;
        whole.append(part);
        m_pending.clear();
        const QString line = cleanLine(whole);
        if (!line.isEmpty())
            lines.append(line);
    }

    if (start < chunk.size()) {
        if (m_discarding)
            return lines;
        // NUL bytes are dropped here already; CR and blanks stay until cleanLine() runs on the
        // whole line.
        for (int i = start; i < chunk.size(); ++i) {
            if (chunk.at(i) != '\0')
                m_pending.append(chunk.at(i));
        }
        if (m_pending.size() > maxPending) {
            m_pending.clear();
            m_discarding = true;
            m_overflowed = true;
        }
    }
    return lines;
}

void LineSplitter::reset()
{
    m_pending.clear();
    m_discarding = false;
    m_overflowed = false;
}
