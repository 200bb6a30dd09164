#pragma once

#include <QTest>

// Calls a helper that checks with QVERIFY or QCOMPARE and ends the calling
// test function if a check failed: a failed check returns from the helper
// only, and the test would go on with what the helper did not set up.
#define CHECKED(call)                                                                                                  \
    do {                                                                                                               \
        call;                                                                                                          \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)

// The last item of a list, or a default one when the list is empty: a check
// on it then fails its row where last() would end the test program. (For the
// first or the i-th item, QList::value(i) does the same.)
template <class List>
typename List::value_type lastOf(const List& list)
{
    return list.value(list.size() - 1);
}
