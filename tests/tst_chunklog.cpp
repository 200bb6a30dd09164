#include "app/chunklog.h"

#include <QtTest>

class TestChunkLog : public QObject
{
    Q_OBJECT
private slots:
    void loggedCopy_data();
    void loggedCopy();
};

void TestChunkLog::loggedCopy_data()
{
    QTest::addColumn<QByteArrayList>("chunks");
    QTest::addColumn<QStringList>("logged");
    QTest::addColumn<bool>("openAfter");

    QTest::newRow("plain") << QByteArrayList {"ATCQ 1.00\r\n"} << QStringList {"ATCQ 1.00[CR][LF]"} << false;
    QTest::newRow("lone CR and LF stay") << QByteArrayList {"A\rB\nC"} << QStringList {"A\rB\nC"} << false;
    QTest::newRow("NUL left out") << QByteArrayList {QByteArray("OK\0X\r\n", 6)} << QStringList {"OKX[CR][LF]"}
                                  << false;
    QTest::newRow("key") << QByteArrayList {"ATCAPPKEY 0011AABB\r\n"} << QStringList {"ATCAPPKEY[CR][LF]"} << false;
    QTest::newRow("key among lines") << QByteArrayList {"ATCDEUI 1122\r\nATCAPPKEY 0011\r\nATCD 1\r\n"}
                                     << QStringList {"ATCDEUI 1122[CR][LF]ATCAPPKEY[CR][LF]ATCD 1[CR][LF]"} << false;
    QTest::newRow("key at chunk end") << QByteArrayList {"ATCAPPKEY 0011", "2233\r\nATCD 1\r\n"}
                                      << QStringList {"ATCAPPKEY", "[CR][LF]ATCD 1[CR][LF]"} << false;
    QTest::newRow("key over three chunks") << QByteArrayList {"ATCAPPKEY 00", "1122", "33\nX"}
                                           << QStringList {"ATCAPPKEY", "", "\nX"} << false;
    QTest::newRow("name torn") << QByteArrayList {"ATCAP", "PKEY 0011\r\n"} << QStringList {"ATCAP", "PKEY[CR][LF]"}
                               << false;
    QTest::newRow("name torn at every byte")
        << QByteArrayList {"A", "T", "C", "A", "P", "P", "K", "E", "Y", " 99\r\n"}
        << QStringList {"A", "T", "C", "A", "P", "P", "K", "E", "Y", "[CR][LF]"} << false;
    QTest::newRow("blank inside name") << QByteArrayList {"ATCAP PKEY 0011\r\n"} << QStringList {"ATCAP PKEY[CR][LF]"}
                                       << false;
    QTest::newRow("still open") << QByteArrayList {"ATCAPPKEY 0011"} << QStringList {"ATCAPPKEY"} << true;
    QTest::newRow("name across a line end is no key") << QByteArrayList {"ATCAP\r\nPKEY 11\r\n"}
                                                      << QStringList {"ATCAP[CR][LF]PKEY 11[CR][LF]"} << false;
}

void TestChunkLog::loggedCopy()
{
    QFETCH(QByteArrayList, chunks);
    QFETCH(QStringList, logged);
    QFETCH(bool, openAfter);
    ChunkLog log;
    QStringList got;
    for (const QByteArray& c : chunks)
        got.append(log.loggedCopy(c));
    QCOMPARE(got, logged);
    QCOMPARE(log.keyLineOpen(), openAfter);
    log.reset();
    QVERIFY(!log.keyLineOpen());
}

QTEST_GUILESS_MAIN(TestChunkLog)
#include "tst_chunklog.moc"
