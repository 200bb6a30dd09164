#pragma once

// The rows of a table that each drive a write on a device and wait for its
// outcome. A behaviour broken for every row would cost each row its full
// wait; once one row has failed, the later rows of the same test function
// are skipped at once, naming the row that failed, so that the program
// fails in seconds. (The failed row keeps the program's result a failure.)
//
//     void init() { SKIP_AFTER_FAILED_ROW(m_failedRows); }
//     void cleanup() { m_failedRows.note(); }
#include <QByteArray>
#include <QTest>

class FailedRows
{
public:
    // From cleanup(): remembers the row when it failed (the first one of
    // its test function).
    void note()
    {
        if (!QTest::currentTestFailed() || m_function == QTest::currentTestFunction())
            return;
        m_function = QTest::currentTestFunction();
        m_row = QTest::currentDataTag();
    }
    // The row that failed before the running one in its test function, or
    // nothing.
    QByteArray failedBefore() const
    {
        return m_function == QTest::currentTestFunction() ? m_row : QByteArray();
    }

private:
    QByteArray m_function;
    QByteArray m_row;
};

// In init() (or first in the test function): skips the running row when an
// earlier row of its test function failed.
#define SKIP_AFTER_FAILED_ROW(rows)                                                                \
    do {                                                                                           \
        const QByteArray failedRow_ = (rows).failedBefore();                                       \
        if (!failedRow_.isEmpty())                                                                 \
            QSKIP(QByteArray("not run: the row \"" + failedRow_ + "\" failed before").constData()); \
    } while (false)
