#pragma once

#include <QByteArray>
#include <QStringList>

// Turns the bytes drained from the serial port into answer lines.
//
// Each byte is read as Latin-1; NUL bytes are dropped one by one; CR is
// removed; the text is split at LF; every blank (U+0020, not tabs) is removed
// from a line and empty lines are skipped. Bytes after the last LF are kept
// and put in front of the next chunk, so a line torn between two reads arrives
// whole. A kept tail that grows past maxPending bytes is dropped together with
// the rest of its line (up to the next LF), and overflowed() tells the caller.
class LineSplitter
{
public:
    static constexpr int maxPending = 4096;

    QStringList feed(const QByteArray& chunk);
    void reset();

    const QByteArray& pending() const { return m_pending; }
    // True when the last feed() dropped an over-long line.
    bool overflowed() const { return m_overflowed; }

    // One line's worth of bytes (no LF) as an answer line: Latin-1, CR and
    // blanks removed. May be empty.
    static QString cleanLine(const QByteArray& raw);

private:
    QByteArray m_pending;
    bool m_discarding = false;
    bool m_overflowed = false;
};
