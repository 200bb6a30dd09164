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
