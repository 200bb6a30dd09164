#pragma once

#include <QElapsedTimer>
#include <QList>

// When each write was handed over, in ns of a clock started with its owner.
// A stamp is taken in the write call itself, before the program starts any
// clock of its own on the write, so a busy machine can make the span
// between two writes longer but never shorter.
struct WriteStamps {
    WriteStamps() { clock.start(); }
    void stamp() { at << clock.nsecsElapsed(); }
    void clear() { at.clear(); }
    qsizetype size() const { return at.size(); }
    // Milliseconds from the (from)th write handed over to the (to)th.
    double msBetween(int from, int to) const { return (at.value(to) - at.value(from)) / 1e6; }

    QList<qint64> at;
    QElapsedTimer clock;
};
