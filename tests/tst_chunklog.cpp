/*
 * Tests ChunkLog, which turns raw device reads into log text: loggedCopy shows a CR LF pair as
 * "[CR][LF]", leaves NULs out and shows nothing of what follows an ATCAPPKEY name, even when the
 * name or value is torn across reads or padded with blanks, CRs or NULs. One ChunkLog is fed its
 * chunks in order, so state carries from call to call. keyLineOpen tells whether a key line still
 * waits for its LF, and reset clears that. keyLineForms also feeds the same bytes to a
 * LineSplitter, so the key must reach the split line while the log copy never shows it.
 */
#include "app/chunklog.h"
#include "device/linesplitter.h"
#include "logcapture.h"

#include <QTest>

namespace {

// The 32-character value put after the key name in each form of keyLineForms; showsKey looks for
// pieces of it in the log copy.
const QByteArray kKey = "9F8E7D6C5B4A39281706F5E4D3C2B1A0";

// The key with a byte put in after every `every` characters.
QByteArray keyWith(char byte, int every)
{
    // With every = 4 the byte goes in before indices 4, 8, … 28: seven extra bytes, 39 in all.
    QByteArray out;
    for (int i = 0; i < kKey.size(); ++i) {
        if (i > 0 && i % every == 0)
            out += byte;
        out += kKey.at(i);
    }
    return out;
}

// What a log line may show of the key: its characters, whatever the line
// holds between them (blanks, CRs, the line-end marks).
bool showsKey(const QString& logged)
{
    // The separators are stripped first so that a key cut up by blanks, CRs or line-end marks
    // still counts as shown.
    QString text = logged;
    text.remove(QStringLiteral("[CR][LF]"));
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char(' '));
    return LogCapture::holdsPieceOf(text, QString::fromLatin1(kKey), 4);
}

} // namespace

class TestChunkLog : public QObject
{
    Q_OBJECT
private slots:
    void loggedCopy_data();
    void loggedCopy();
    void keyLineForms_data();
    void keyLineForms();
};

// Each chunk's logged text is compared with its own entry; openAfter is keyLineOpen once the last
// chunk is logged.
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
    // The first read shows only the name; the rest of the value at the start of the next read is
    // still left out, up to its CR LF.
    QTest::newRow("key at chunk end") << QByteArrayList {"ATCAPPKEY 0011", "2233\r\nATCD 1\r\n"}
                                      << QStringList {"ATCAPPKEY", "[CR][LF]ATCD 1[CR][LF]"} << false;
    // The middle read is all value and logs as empty; a lone LF ends the key line and is shown as
    // itself, not as a mark.
    QTest::newRow("key over three chunks") << QByteArrayList {"ATCAPPKEY 00", "1122", "33\nX"}
                                           << QStringList {"ATCAPPKEY", "", "\nX"} << false;
    QTest::newRow("name torn") << QByteArrayList {"ATCAP", "PKEY 0011\r\n"} << QStringList {"ATCAP", "PKEY[CR][LF]"}
                               << false;
    QTest::newRow("name torn at every byte")
        << QByteArrayList {"A", "T", "C", "A", "P", "P", "K", "E", "Y", " 99\r\n"}
        << QStringList {"A", "T", "C", "A", "P", "P", "K", "E", "Y", "[CR][LF]"} << false;
    QTest::newRow("blank inside name") << QByteArrayList {"ATCAP PKEY 0011\r\n"} << QStringList {"ATCAP PKEY[CR][LF]"}
                                       << false;
    // No LF has come, so the key line is still open after the read.
    QTest::newRow("still open") << QByteArrayList {"ATCAPPKEY 0011"} << QStringList {"ATCAPPKEY"} << true;
    // The CR LF between the halves ends the line first, so the halves never form the name and the
    // value is shown.
    QTest::newRow("name across a line end is no key") << QByteArrayList {"ATCAP\r\nPKEY 11\r\n"}
                                                      << QStringList {"ATCAP[CR][LF]PKEY 11[CR][LF]"} << false;
    // Only LF ends a line: a CR inside the name or the value ends nothing.
    QTest::newRow("CR after the name") << QByteArrayList {"ATCAPPKEY\r0011\r\n"} << QStringList {"ATCAPPKEY\r[CR][LF]"}
                                       << false;
    QTest::newRow("CR inside the name") << QByteArrayList {"ATCAPP\rKEY 0011\r\n"}
                                        << QStringList {"ATCAPP\rKEY[CR][LF]"} << false;
    // Once the NUL is dropped the halves join into the key name, and the value is left out.
    QTest::newRow("NUL inside the name") << QByteArrayList {QByteArray("ATCAP\0PKEY 0011\r\n", 17)}
                                         << QStringList {"ATCAPPKEY[CR][LF]"} << false;
    QTest::newRow("blanks and CRs inside the value") << QByteArrayList {"ATCAPPKEY 00 11\r22 33\r\n"}
                                                     << QStringList {"ATCAPPKEY\r[CR][LF]"} << false;
    QTest::newRow("torn at a CR inside the name") << QByteArrayList {"ATCAPP\r", "KEY 0011", "22\r\n"}
                                                  << QStringList {"ATCAPP\r", "KEY", "[CR][LF]"} << false;
    // The CR after the value is shown, but the line stays open, so the next read logs nothing.
    QTest::newRow("open after a CR") << QByteArrayList {"ATCAPPKEY 00\r", "11"} << QStringList {"ATCAPPKEY\r", ""}
                                     << true;
    QTest::newRow("text before the name") << QByteArrayList {"x ATCAPPKEY 0011\r\n"}
                                          << QStringList {"x ATCAPPKEY[CR][LF]"} << false;
}

// The forms a key line may take on the wire. The line splitter makes the key
// answer of each of them; the log copy never shows the key, however the
// bytes are cut into reads.
void TestChunkLog::keyLineForms_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("plain") << "ATCAPPKEY " + kKey + "\r\n";
    QTest::newRow("LF only") << "ATCAPPKEY" + kKey + "\n";
    QTest::newRow("CR after the name") << "ATCAPPKEY\r" + kKey + "\r\n";
    QTest::newRow("CR inside the name") << "ATCAPP\rKEY " + kKey + "\r\n";
    QTest::newRow("CRs inside the name") << "A\rT\rC\rA\rP\rP\rK\rE\rY\r" + kKey + "\r\n";
    QTest::newRow("NUL inside the name") << QByteArray("ATC\0APPKEY", 10) + kKey + "\r\n";
    QTest::newRow("blank inside the name") << "ATCAPP KEY " + kKey + "\r\n";
    QTest::newRow("blanks inside the value") << "ATCAPPKEY " + keyWith(' ', 4) + "\r\n";
    QTest::newRow("CRs inside the value") << "ATCAPPKEY " + keyWith('\r', 3) + "\r\n";
    QTest::newRow("NULs inside the value") << "ATCAPPKEY" + keyWith('\0', 5) + "\r\n";
    QTest::newRow("padded") << " \r ATCAPPKEY \r " + keyWith(' ', 8) + " \r\r\n";
    QTest::newRow("after another line") << "ATCAPPEUI 0011223344556677\r\nATCAPP\rKEY\r\r" + kKey + "\n";
}

// Each byte form is fed as two reads cut at every place (both halves may be empty) and once a byte
// per read: a 44-byte plain line gives 45 + 1 runs.
void TestChunkLog::keyLineForms()
{
    QFETCH(QByteArray, bytes);
    const QString keyLine = QStringLiteral("ATCAPPKEY") + QString::fromLatin1(kKey);
    // Two reads, cut at every place, and one read per byte.
    QList<QByteArrayList> cuts;
    for (int at = 0; at <= bytes.size(); ++at)
        cuts.append({bytes.left(at), bytes.mid(at)});
    QByteArrayList bytewise;
    for (const char c : bytes)
        bytewise.append(QByteArray(1, c));
    cuts.append(bytewise);
    for (const QByteArrayList& chunks : qAsConst(cuts)) {
        // A fresh log and splitter for each run, so no open key line carries into the next cut.
        ChunkLog log;
        LineSplitter splitter;
        QStringList lines;
        for (const QByteArray& c : chunks) {
            const QString logged = log.loggedCopy(c);
            // The message gives the first chunk's size, which is the cut place (1 for the bytewise
            // run).
            QVERIFY2(!showsKey(logged), qPrintable(QString::number(chunks.first().size()) + ": " + logged));
            lines += splitter.feed(c);
        }
        // The key line is the last one split ("after another line" gives two). value() yields an
        // empty string when nothing was split, so the compare fails instead of indexing out of
        // range.
        QCOMPARE(lines.value(lines.size() - 1), keyLine);
        QVERIFY(!log.keyLineOpen());
    }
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
    // reset must close the key line even for rows that end with it open.
    log.reset();
    QVERIFY(!log.keyLineOpen());
}

QTEST_GUILESS_MAIN(TestChunkLog)
#include "tst_chunklog.moc"
