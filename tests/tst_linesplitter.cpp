/*
 * Tests LineSplitter, which turns chunks of bytes read from a device into whole lines. feed
 * returns the lines each chunk completes and keeps the unfinished tail for the next call;
 * pending() shows that tail and reset() drops it. The expected results show that an LF ends a line
 * and a lone CR does not, that NUL bytes and spaces are removed while tabs are kept, that bytes
 * are read as Latin-1, and that lines left empty are not returned. A line that grows past the
 * limit, in one feed or over several, sets overflowed() and is discarded up to its LF.
 */
#include "device/linesplitter.h"

#include <QTest>

class TestLineSplitter : public QObject
{
    Q_OBJECT
private slots:
    void singleChunk_data();
    void singleChunk();
    void tornLineArrivesWhole();
    void tornAcrossManyReads();
    void nulInTornLine();
    void overlongLineIsDropped();
    void resetDropsTail();
};

void TestLineSplitter::singleChunk_data()
{
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("pending");

    // The spaces inside the line are removed as well, and the CR before the LF is dropped.
    QTest::newRow("measurement") << QByteArray("ATCQ 1.00, 2.00\r\n") << QStringList {"ATCQ1.00,2.00"} << QByteArray();
    QTest::newRow("two CR LF only") << QByteArray("\r\n\r\n") << QStringList {} << QByteArray();
    // A CR on its own does not end a line. It stays pending along with the text until an LF
    // arrives.
    QTest::newRow("OK and lone CR") << QByteArray("OK\r") << QStringList {} << QByteArray("OK\r");
    QTest::newRow("OK CR LF") << QByteArray("OK\r\n") << QStringList {"OK"} << QByteArray();
    // The length is passed explicitly because the literal contains a NUL, which would otherwise
    // end it; 13 counts every byte.
    QTest::newRow("NUL in the middle") << QByteArray("OK\0\r\nATCQ 1\r\n", 13) << QStringList {"OK", "ATCQ1"} << QByteArray();
    QTest::newRow("NUL inside a line") << QByteArray("AT\0CQ 5\r\n", 9) << QStringList {"ATCQ5"} << QByteArray();
    QTest::newRow("two lines") << QByteArray("ATCVER DU400-TS-EV3v8\r\nATCOFF1 0.50\r\n")
                               << QStringList {"ATCVERDU400-TS-EV3v8", "ATCOFF10.50"} << QByteArray();
    QTest::newRow("tabs stay") << QByteArray("A\tB C\n") << QStringList {"A\tBC"} << QByteArray();
    QTest::newRow("LF without CR") << QByteArray("X\nY\n") << QStringList {"X", "Y"} << QByteArray();
    QTest::newRow("blank-only line") << QByteArray("   \r\nZ\r\n") << QStringList {"Z"} << QByteArray();
    // The high byte must come out as the matching Latin-1 character, not be decoded as UTF-8.
    QTest::newRow("latin-1 byte") << QByteArray("T\xb0" "C\r\n") << QStringList {QString::fromLatin1("T\xb0" "C")} << QByteArray();
    // Text after the last LF is not returned; it stays pending for the next feed.
    QTest::newRow("tail kept") << QByteArray("ATCQ1\r\nATC") << QStringList {"ATCQ1"} << QByteArray("ATC");
    QTest::newRow("binary garbage") << QByteArray("\xff\xfe\x01\n", 4) << QStringList {QString::fromLatin1("\xff\xfe\x01")} << QByteArray();
}

void TestLineSplitter::singleChunk()
{
    QFETCH(QByteArray, chunk);
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, pending);
    LineSplitter s;
    QCOMPARE(s.feed(chunk), lines);
    QCOMPARE(s.pending(), pending);
}

void TestLineSplitter::tornLineArrivesWhole()
{
    LineSplitter s;
    // The first chunk has no line end and the second ends in a CR only. The line is therefore
    // complete only when the third chunk brings the LF, and the text after that LF waits for the
    // fourth chunk.
    QCOMPARE(s.feed("ATCQ 1.0"), QStringList {});
    QCOMPARE(s.feed("0, 2.00\r"), QStringList {});
    QCOMPARE(s.feed("\nATCOFF1"), QStringList {"ATCQ1.00,2.00"});
    QCOMPARE(s.feed(" 0.50\r\n"), QStringList {"ATCOFF10.50"});
    QVERIFY(s.pending().isEmpty());
}

void TestLineSplitter::tornAcrossManyReads()
{
    const QByteArray line = "ATCVER DU400-CS-AZ4v7\r\n";
    LineSplitter s;
    QStringList got;
    // Feeding one byte at a time must produce the same single line as feeding the whole chunk at
    // once.
    for (char c : line)
        got += s.feed(QByteArray(1, c));
    QCOMPARE(got, QStringList {"ATCVERDU400-CS-AZ4v7"});
}

void TestLineSplitter::nulInTornLine()
{
    LineSplitter s;
    // The NUL at the end of the first chunk and the one in the second chunk are both removed once
    // the pieces are joined.
    QCOMPARE(s.feed(QByteArray("ATC\0", 4)), QStringList {});
    QCOMPARE(s.feed(QByteArray("Q\0 9\r\n", 6)), QStringList {"ATCQ9"});
}

void TestLineSplitter::overlongLineIsDropped()
{
    LineSplitter s;
    // 5 × 1024 bytes with no LF goes past the limit in a single feed, so nothing is kept pending.
    QCOMPARE(s.feed(QByteArray(5 * 1024, 'A')), QStringList {});
    QVERIFY(s.overflowed());
    QVERIFY(s.pending().isEmpty());
    // The rest of the over-long line is not a line of its own; the next one is.
    QCOMPARE(s.feed("AAAA\r\nATCQ 1\r\n"), QStringList {"ATCQ1"});
    QVERIFY(!s.overflowed());

    // Growing past the limit over several reads is caught too.
    LineSplitter t;
    // Four feeds of 1024 bytes reach 4096 bytes without overflow, and one more byte overflows. A
    // pending line of 4096 bytes is therefore allowed and 4097 is not.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(t.feed(QByteArray(1024, 'B')), QStringList {});
    QVERIFY(!t.overflowed());
    QCOMPARE(t.feed(QByteArray(1, 'B')), QStringList {});
    QVERIFY(t.overflowed());
    // The "B\n" finishes the discarded line, so only OK comes out.
    QCOMPARE(t.feed("B\nOK\n"), QStringList {"OK"});
}

void TestLineSplitter::resetDropsTail()
{
    LineSplitter s;
    s.feed("ATCQ 1.0");
    // reset discards "ATCQ 1.0", so the next LF does not join it onto OK.
    s.reset();
    QCOMPARE(s.feed("OK\r\n"), QStringList {"OK"});
}

QTEST_GUILESS_MAIN(TestLineSplitter)
#include "tst_linesplitter.moc"
