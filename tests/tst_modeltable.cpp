/*
 * Checks the model table that turns a device's version text into a model code, a firmware number
 * and a table row. parse returns these together with a result kind. resetEnabled then decides from
 * the row, the model text and the firmware whether reset applies, while firmwareVersion is also
 * tried alone on bare model texts. The poll cases look a row up by code with find and pass it,
 * possibly null, to pollCommand and followUpDue, and call followUpCommand only when a follow-up is
 * due.
 */
#include "app/modeltable.h"

#include <QTest>

#include <algorithm>

using ModelTable::Parsed;

// Each slot ending in _data builds a table of rows, and QTest runs the slot of the same name once
// per row, with QFETCH reading that row's columns.
class TestModelTable : public QObject
{
    Q_OBJECT
private slots:
    void everyModelHasOneRow();
    void accepted_data();
    void accepted();
    void rejected_data();
    void rejected();
    void firmware_data();
    void firmware();
    void poll_data();
    void poll();
};

// The codes are sorted before the comparison, so the order of rows() does not matter, but a
// missing, extra or duplicated code changes the list and fails.
void TestModelTable::everyModelHasOneRow()
{
    QList<unsigned> codes;
    for (const ModelTable::Row& r : ModelTable::rows())
        codes.append(r.code);
    std::sort(codes.begin(), codes.end());
    const QList<unsigned> expected = {10, 11, 12, 13, 21, 22, 23, 30, 40, 50, 51, 52, 53,
                                      54, 58, 59, 60, 300, 301, 302, 401, 402, 403, 404, 405};
    QCOMPARE(codes, expected);
}

void TestModelTable::accepted_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<unsigned>("code");
    QTest::addColumn<unsigned>("fw");
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("reset");

    // Builds one named data row; the version is made with fromLatin1, so it must be plain Latin-1
    // text.
    auto row = [](const char* name, const char* version, unsigned code, unsigned fw, int channels, bool reset) {
        QTest::newRow(name) << QString::fromLatin1(version) << code << fw << channels << reset;
    };
    // The firmware is taken from the digits around the "v", so "0v3" gives 3 and "3v0" gives 30.
    // Each pair of rows brackets the firmware at which a model starts to allow reset: for code 10,
    // firmware 3 gives false and firmware 4 gives true.
    row("10 fw3", "ZQ10-0v3", 10, 3, 2, false);
    row("10 fw4", "ZQ10-0v4", 10, 4, 2, true);
    row("11 fw29", "ZQ11-2v9", 11, 29, 2, false);
    row("11 fw30", "ZQ11-3v0", 11, 30, 2, true);
    row("12 fw11", "ZQ12-1v1", 12, 11, 2, false);
    row("12 fw12", "ZQ12-1v2", 12, 12, 2, true);
    row("13 fw19", "ZQ13-1v9", 13, 19, 1, false);
    row("13 fw20", "ZQ13-2v0", 13, 20, 1, true);
    // For the ZQ20 family the letter picks the row: A gives 21, B gives 22 and C gives 23. The
    // letter counts even when it stands after the firmware ("ZQ20-1v0B" is 22). When two letters
    // appear, A wins over B, as the "A before B" row shows.
    row("20A third", "ZQ20A-1v0", 21, 10, 2, false);
    row("20B last", "ZQ20-1v0B", 22, 10, 1, false);
    row("20C third", "ZQ20C-9v9", 23, 99, 2, false);
    row("20 A before B", "ZQ20B-1v0A", 21, 10, 2, false);
    row("30 fw19", "ZQ30-1v9", 30, 19, 1, false);
    row("30 fw20", "ZQ30-2v0", 30, 20, 1, true);
    row("40 fw20", "ZQ40-2v0", 40, 20, 2, true);
    row("50 fw37", "ZQ50-3v7", 50, 37, 2, false);
    row("50 fw38", "ZQ50-3v8", 50, 38, 2, true);
    row("51 fw22", "ZQ51-2v2", 51, 22, 2, true);
    // "ZQ52CO2" parses as code 51, not 52, so a model text can change the code as well as the
    // reset. 59CO2T with firmware 0 allows reset while plain 59 with firmware 1 does not, which is
    // why resetEnabled also takes the model text.
    row("52CO2 is 51", "ZQ52CO2-2v1", 51, 21, 2, false);
    row("52 fw13", "ZQ52-1v3", 52, 13, 2, false);
    row("52 fw14", "ZQ52O2-1v4", 52, 14, 2, true);
    row("53 fw1", "ZQ53-0v1", 53, 1, 2, false);
    row("53 fw2", "ZQ53-0v2", 53, 2, 2, true);
    row("54 fw14", "ZQ54-NH3-1v4", 54, 14, 2, true);
    row("58 fw0", "ZQ58-0v0", 58, 0, 4, true);
    row("59 fw1", "ZQ59-0v1", 59, 1, 2, false);
    row("59 fw2", "ZQ59-0v2", 59, 2, 2, true);
    row("59CO2T fw0", "ZQ59CO2T-0v0", 59, 0, 2, true);
    row("60", "ZQ60-0v1", 60, 1, 6, true);
    row("60 PMVT", "ZQ60-PMVT-1V0", 60, 10, 6, true);
    row("ZO320 WVE", "ZO320-WVE-9v9", 300, 99, 2, false);
    // kUnchanged is compared with the row's channels like any other count; this row is the only
    // one in this table that uses it.
    row("ZO320 HJO", "ZO320-HJO-1v0", 301, 10, ModelTable::kUnchanged, false);
    row("ZO320 MZR", "ZO320-MZR-1v0", 302, 10, 4, true);
    row("DU400 TS fw36", "DU400-TS-EV3v6", 401, 36, 4, false);
    row("DU400 TS fw37", "DU400-TS-EV3v7", 401, 37, 4, true);
    row("DU400 CS fw41", "DU400-CS-AZ4v1", 402, 41, 4, false);
    row("DU400 CS fw42", "DU400-CS-AZ4v2", 402, 42, 4, true);
    row("DU400 PM fw24", "DU400-PM-VI2v4", 403, 24, 6, true);
    row("DU400 GS fw39", "DU400-GS-OV3v9", 404, 39, 2, false);
    row("DU400 GS fw40", "DU400-GS-OV4v0", 404, 40, 2, true);
    row("DU400 GS(P)", "DU400-GS(P)-IR0v1", 405, 1, 1, true);
    // Without a "v" the firmware is the first digit of the model text, so "ZQ10" gives 1. A "v"
    // with no digit after it adds nothing ("3v" gives 3), and an upper "V" is used when there is
    // no lower one ("4V2" gives 42).
    row("no v: first character", "ZQ10", 10, 1, 2, false);
    row("v at the end", "ZQ10-3v", 10, 3, 2, false);
    row("upper V", "ZQ10-4V2", 10, 42, 2, true);
}

void TestModelTable::accepted()
{
    QFETCH(QString, version);
    QFETCH(unsigned, code);
    QFETCH(unsigned, fw);
    QFETCH(int, channels);
    QFETCH(bool, reset);

    // A successful parse must set both the code and the row, and the row's own code must equal the
    // parsed code, so a row that is found under the wrong code fails here.
    const Parsed p = ModelTable::parse(version);
    QCOMPARE(p.result, Parsed::Ok);
    QCOMPARE(p.code, code);
    QCOMPARE(p.fw, fw);
    QVERIFY(p.row);
    QCOMPARE(p.row->code, code);
    QCOMPARE(p.row->channels, channels);
    // resetEnabled is read from the parse result itself, so this checks the row, the model text
    // and the firmware together as parse left them.
    QCOMPARE(ModelTable::resetEnabled(*p.row, p.modelText, p.fw), reset);
}

void TestModelTable::rejected_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("result");
    QTest::addColumn<unsigned>("code");

    // The result kinds show how far parsing got. NoFamily means the prefix is not known; matching
    // is case-sensitive and an empty text stops here. BadModel means the model part cannot be
    // read. NoRow means the code was read but has no row. BadFirmware means a row was found but
    // the firmware text is bad.
    QTest::newRow("no family") << "AB10-1v0" << int(Parsed::NoFamily) << 0u;
    QTest::newRow("empty") << "" << int(Parsed::NoFamily) << 0u;
    QTest::newRow("lower-case family") << "zq10-1v0" << int(Parsed::NoFamily) << 0u;
    QTest::newRow("ZQ without digits") << "ZQAB-1v0" << int(Parsed::BadModel) << 0u;
    QTest::newRow("ZQ one digit then letter") << "ZQ1A-1v0" << int(Parsed::BadModel) << 0u;
    QTest::newRow("ZQ nothing after") << "ZQ" << int(Parsed::BadModel) << 0u;
    QTest::newRow("ZO320 unknown") << "ZO320-XYZ-1v0" << int(Parsed::BadModel) << 0u;
    QTest::newRow("DU400 unknown") << "DU400-XX-1v0" << int(Parsed::BadModel) << 0u;
    // "ZQ20" without a letter reads as code 20, which has no row of its own. "ZQ00" reads as code
    // 0, which is not in the table either.
    QTest::newRow("code 20 without A/B/C") << "ZQ20-1v0" << int(Parsed::NoRow) << 20u;
    QTest::newRow("code 41") << "ZQ41-1v0" << int(Parsed::NoRow) << 41u;
    QTest::newRow("code 55") << "ZQ55-1v0" << int(Parsed::NoRow) << 55u;
    QTest::newRow("code 0") << "ZQ00-1v0" << int(Parsed::NoRow) << 0u;
    // These texts get as far as a code (10, 401, 300) before the firmware fails, so the code is
    // still reported. "ZO320-WVE" has no "v" and its first character is a letter, so there is no
    // digit to take.
    QTest::newRow("letters around v") << "ZQ10-AvB" << int(Parsed::BadFirmware) << 10u;
    QTest::newRow("letter before v") << "DU400-TS-EVAv8" << int(Parsed::BadFirmware) << 401u;
    QTest::newRow("no v, letter first") << "ZO320-WVE" << int(Parsed::BadFirmware) << 300u;
}

void TestModelTable::rejected()
{
    QFETCH(QString, version);
    QFETCH(int, result);
    QFETCH(unsigned, code);
    const Parsed p = ModelTable::parse(version);
    QCOMPARE(int(p.result), result);
    QCOMPARE(p.code, code);
    // No rejected version may yield a row, whatever stage it failed at.
    QCOMPARE(p.row, nullptr);
    // Code and firmware are both read when only the row is missing.
    QCOMPARE(p.fw, p.result == Parsed::NoRow ? 10u : 0u);
}

void TestModelTable::firmware_data()
{
    QTest::addColumn<QString>("modelText");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<unsigned>("fw");
    // The digits before and after the first lower "v" are joined: "3v7" gives 37, and a missing
    // side counts as nothing, so "v7" gives 7. "v" alone and the empty text both give 0 and still
    // succeed. A second "v" right after stops the reading ("1vv" gives 1).
    QTest::newRow("3v7") << "TSEV3v7" << true << 37u;
    QTest::newRow("v first") << "v7" << true << 7u;
    QTest::newRow("v alone") << "v" << true << 0u;
    QTest::newRow("empty") << "" << true << 0u;
    QTest::newRow("lower v wins over V") << "WVE1v2" << true << 12u;
    QTest::newRow("vv") << "1vv" << true << 1u;
    QTest::newRow("no v") << "58" << true << 5u;
    // Any character that is not a digit next to the "v", a letter or a tab, makes the call fail.
    QTest::newRow("letters") << "AvB" << false << 0u;
    QTest::newRow("tab") << "1v\t" << false << 0u;
}

void TestModelTable::firmware()
{
    QFETCH(QString, modelText);
    QFETCH(bool, ok);
    QFETCH(unsigned, fw);
    // The output starts at an unlikely value, so a call that reports success without writing its
    // result would show up; on failure the value is not looked at.
    unsigned got = 12345;
    QCOMPARE(ModelTable::firmwareVersion(modelText, &got), ok);
    if (ok)
        QCOMPARE(got, fw);
}

void TestModelTable::poll_data()
{
    QTest::addColumn<unsigned>("code");
    QTest::addColumn<unsigned>("fw");
    QTest::addColumn<bool>("microVolt");
    QTest::addColumn<bool>("pageExists");
    QTest::addColumn<QByteArray>("poll");
    QTest::addColumn<QByteArray>("followUp");

    // microVolt only changes the poll for rows that have a microvolt poll (58 and 302 here); row
    // 10 ignores it. A missing row still gets a poll ("no row" uses code 20, which has no row).
    QTest::newRow("401") << 401u << 40u << false << true << QByteArray("ATCQ\r\n") << QByteArray();
    QTest::newRow("402") << 402u << 40u << false << true << QByteArray("ATCQ\r\n") << QByteArray();
    // For 53 and 403 the follow-up depends on firmware (due from 60 and 30 on) and is sent even
    // without the page. For 404 it needs the page, and 405 has no follow-up.
    QTest::newRow("53 fw59") << 53u << 59u << false << true << QByteArray("ATCH\r\n") << QByteArray();
    QTest::newRow("53 fw60") << 53u << 60u << false << true << QByteArray("ATCH\r\n") << QByteArray("ATACSLP\r\n");
    QTest::newRow("54 fw60 no page") << 54u << 60u << false << false << QByteArray("ATCH\r\n")
                                     << QByteArray("ATACSLP\r\n");
    QTest::newRow("58 ppm") << 58u << 1u << false << true << QByteArray("ATCQ\r\n") << QByteArray();
    QTest::newRow("58 uV") << 58u << 1u << true << true << QByteArray("ATCUV\r\n") << QByteArray();
    QTest::newRow("60") << 60u << 1u << false << true << QByteArray("ATCH\r\n") << QByteArray();
    QTest::newRow("302 ppm") << 302u << 1u << false << true << QByteArray("ATCH\r\n") << QByteArray();
    QTest::newRow("302 uV") << 302u << 1u << true << true << QByteArray("ATCUV\r\n") << QByteArray();
    QTest::newRow("403 fw29") << 403u << 29u << false << true << QByteArray("ATCH\r\n") << QByteArray();
    QTest::newRow("403 fw30") << 403u << 30u << false << true << QByteArray("ATCH\r\n") << QByteArray("ATEX\r\n");
    QTest::newRow("403 fw30 no page") << 403u << 30u << false << false << QByteArray("ATCH\r\n")
                                      << QByteArray("ATEX\r\n");
    QTest::newRow("404") << 404u << 0u << false << true << QByteArray("ATCH1\r\n") << QByteArray("ATCH2\r\n");
    QTest::newRow("404 no page") << 404u << 0u << false << false << QByteArray("ATCH1\r\n") << QByteArray();
    QTest::newRow("405") << 405u << 0u << false << true << QByteArray("ATCH1\r\n") << QByteArray();
    QTest::newRow("10 uV ignored") << 10u << 0u << true << true << QByteArray("ATCD\r\n") << QByteArray();
    QTest::newRow("no row") << 20u << 0u << false << true << QByteArray("ATCD\r\n") << QByteArray();
}

void TestModelTable::poll()
{
    QFETCH(unsigned, code);
    QFETCH(unsigned, fw);
    QFETCH(bool, microVolt);
    QFETCH(bool, pageExists);
    QFETCH(QByteArray, poll);
    QFETCH(QByteArray, followUp);
    // find returns null for a code with no row; pollCommand and followUpDue are called with that
    // null row too.
    const ModelTable::Row* row = ModelTable::find(code);
    QCOMPARE(ModelTable::pollCommand(row, microVolt), poll);
    const bool due = ModelTable::followUpDue(row, fw, pageExists);
    QCOMPARE(due, !followUp.isEmpty());
    // row->followUp is only read when due is true. For the "no row" case due is false, so the null
    // row is never dereferenced here.
    if (due)
        QCOMPARE(ModelTable::followUpCommand(row->followUp), followUp);
}

// Runs the test object without creating a GUI application, since the model table needs no widgets.
QTEST_GUILESS_MAIN(TestModelTable)
#include "tst_modeltable.moc"
