/*
 * Turns a device's version answer into a model row and reads from that row what the main window
 * needs. parse finds the family named in the text, strips family names and other fixed tokens to a
 * model text, takes the first matching row of that family, and reads the firmware number around
 * the v. The row gives the channel count, when reset is offered, the poll command and its
 * microvolt form, a follow-up command with its firmware threshold, and the page factory. The rows
 * live in one function-local static list that every caller shares and setFactoryForTesting changes
 * in place.
 */
#include "modeltable.h"

#include "calibrators/gas/gscalibrator.h"
#include "calibrators/gas/gspcalibrator.h"
#include "calibrators/gas/zq53calibrator.h"
#include "calibrators/gas/zq54calibrator.h"
#include "calibrators/modbus/cscalibrator.h"
#include "calibrators/modbus/pmcalibrator.h"
#include "calibrators/modbus/tscalibrator.h"
#include "calibrators/zq/zq20acalibrator.h"
#include "calibrators/multigas/mzrcalibrator.h"
#include "calibrators/multigas/zq58calibrator.h"
#include "calibrators/zq/zq10calibrator.h"
#include "calibrators/zq/lorawvecalibrator.h"
#include "calibrators/zq/zq11calibrator.h"
#include "calibrators/zq/zq40calibrator.h"
#include "calibrators/env/zq50calibrator.h"
#include "calibrators/env/zq51calibrator.h"
#include "calibrators/env/zq52calibrator.h"
#include "calibrators/env/zq59calibrator.h"
#include "calibrators/env/zq60calibrator.h"

namespace ModelTable {

namespace {

using F = FollowUp;

// One row per model. Within a family the first row whose model-text test
// matches wins, so "52CO2" (51) comes before 52 and "GS(P)" (405) before "GS".
// A row without a page factory is accepted, and nothing is polled for it.
QList<Row>& table()
{
    // A resetAbove of kNever offers no reset by firmware (see resetEnabled); find returns the
    // first row with a code, and each code appears in one row here.
    static QList<Row> rows = {
        // code family   begins       letter channels    reset above   or begins  poll        microvolt   follow-up   fw >  only if written  page
        {10,  "ZQ",    "10",         0,   2,          3,            nullptr,   "ATCD\r\n",  nullptr,    F::None,    0,    false,  makePage<Zq10Calibrator>},
        {11,  "ZQ",    "11",         0,   2,          29,           nullptr,   "ATCD\r\n",  nullptr,    F::None,    0,    false,  makeCodedPage<Zq11Calibrator>},
        {12,  "ZQ",    "12",         0,   2,          11,           nullptr,   "ATCD\r\n",  nullptr,    F::None,    0,    false,  makeCodedPage<Zq11Calibrator>},
        {13,  "ZQ",    "13",         0,   1,          19,           nullptr,   "ATCD\r\n",  nullptr,    F::None,    0,    false,  makeCodedPage<Zq11Calibrator>},
        {21,  "ZQ",    "20",         'A', 2,          kNever,       nullptr,   "ATCD\r\n",  nullptr,    F::None,    0,    false,  makeCodedPage<Zq20ACalibrator>},
        {22,  "ZQ",    "20",         'B', 1,          kNever,       nullptr,   "ATCD\r\n",  nullptr,    F::None,    0,    false,  makeCodedPage<Zq20ACalibrator>},
        {23,  "ZQ",    "20",         'C', 2,          kNever,       nullptr,   "ATCD\r\n",  nullptr,    F::None,    0,    false,  makeCodedPage<Zq20ACalibrator>},
        {30,  "ZQ",    "30",         0,   1,          19,           nullptr,   "ATCD\r\n",  nullptr,    F::None,    0,    false,  makeCodedPage<Zq11Calibrator>},
        {40,  "ZQ",    "40",         0,   2,          19,           nullptr,   "ATCD\r\n",  nullptr,    F::None,    0,    false,  makePage<Zq40Calibrator>},
        {50,  "ZQ",    "50",         0,   2,          37,           nullptr,   "ATCD\r\n",  nullptr,    F::None,    0,    false,  makePage<Zq50Calibrator>},
        {51,  "ZQ",    "51|52CO2",   0,   2,          21,           nullptr,   "ATCD\r\n",  nullptr,    F::None,    0,    false,  makePage<Zq51Calibrator>},
        {52,  "ZQ",    "52",         0,   2,          13,           nullptr,   "ATCD\r\n",  nullptr,    F::None,    0,    false,  makePage<Zq52Calibrator>},
        {53,  "ZQ",    "53",         0,   2,          1,            nullptr,   "ATCH\r\n",  nullptr,    F::ATACSLP, 59,   false,  makePage<Zq53Calibrator>},
        {54,  "ZQ",    "54",         0,   2,          13,           nullptr,   "ATCH\r\n",  nullptr,    F::ATACSLP, 59,   false,  makePage<Zq54Calibrator>},
        {58,  "ZQ",    "58",         0,   4,          kAlways,      nullptr,   "ATCQ\r\n",  "ATCUV\r\n", F::None,    0,    false,  makePage<Zq58Calibrator>},
        {59,  "ZQ",    "59",         0,   2,          1,            "59CO2T",  "ATCD\r\n",  nullptr,    F::None,    0,    false,  makePage<Zq59Calibrator>},
        {60,  "ZQ",    "60",         0,   6,          kAlways,      nullptr,   "ATCH\r\n",  nullptr,    F::None,    0,    false,  makePage<ZQ60Calibrator>},
        {300, "ZO320", "WVE",        0,   2,          kNever,       nullptr,   "ATCD\r\n",  nullptr,    F::None,    0,    false,  makePage<LoraWveCalibrator>},
        // HJO is accepted without a page by design: nothing to calibrate.
        {301, "ZO320", "HJO",        0,   kUnchanged, kNever,       nullptr,   "ATCD\r\n",  nullptr,    F::None,    0,    false,  nullptr},
        {302, "ZO320", "MZR",        0,   4,          kAlways,      nullptr,   "ATCH\r\n",  "ATCUV\r\n", F::None,    0,    false,  makePage<MzrCalibrator>},
        {401, "DU400", "TS",         0,   4,          36,           nullptr,   "ATCQ\r\n",  nullptr,    F::None,    0,    false,  makePage<TsCalibrator>},
        {402, "DU400", "CS",         0,   4,          41,           nullptr,   "ATCQ\r\n",  nullptr,    F::None,    0,    false,  makePage<CsCalibrator>},
        {403, "DU400", "PM",         0,   6,          23,           nullptr,   "ATCH\r\n",  nullptr,    F::ATEX,    29,   false,  makePage<PmCalibrator>},
        {405, "DU400", "GS(P)",      0,   1,          kAlways,      nullptr,   "ATCH1\r\n", nullptr,    F::None,    0,    false,  makePage<GspCalibrator>},
        {404, "DU400", "GS",         0,   2,          39,           nullptr,   "ATCH1\r\n", nullptr,    F::ATCH2,   kAlways, true, makePage<GsCalibrator>},
    };
    return rows;
}

// Prefixes are split at '|': version "ZQ52CO2-V3" gives model text "52CO2V3", which begins with
// "52CO2", so row 51 takes it before row 52 is tried.
bool beginsWithOneOf(const QString& modelText, const char* alternatives)
{
    const QStringList list = QString::fromLatin1(alternatives).split(QLatin1Char('|'));
    for (const QString& a : list) {
        if (modelText.startsWith(a))
            return true;
    }
    return false;
}

bool rowMatches(const Row& row, const QString& modelText)
{
    if (!beginsWithOneOf(modelText, row.begins))
        return false;
    if (row.letter == 0)
        return true;
    // A letter row also needs its letter third or last: "20AV12" matches row 21 by its third
    // character, "20V12A" by its last; "20BV12" matches only row 22.
    const QChar letter = QLatin1Char(row.letter);
    return (modelText.size() > 2 && modelText.at(2) == letter) || modelText.endsWith(letter);
}

// An empty string counts as digits; parse checks for empty itself, and firmwareVersion turns empty
// into 0.
bool isDigits(const QString& s)
{
    for (const QChar c : s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

const QList<Row>& rows()
{
    return table();
}

// A linear search; null for a code without a row, such as a ZQ code read from digits alone.
const Row* find(unsigned code)
{
    for (const Row& r : table()) {
        if (r.code == code)
            return &r;
    }
    return nullptr;
}

bool resetEnabled(const Row& row, const QString& modelText, unsigned fw)
{
    // An extra prefix offers reset whatever the firmware, as row 59 does for "59CO2TV1". Otherwise
    // fw must be above resetAbove, compared as qint64, and kNever fails the first test. Row 10: fw
    // 4 gives reset, fw 3 does not.
    if (row.resetBegins && modelText.startsWith(QLatin1String(row.resetBegins)))
        return true;
    return row.resetAbove < kNever && qint64(fw) > row.resetAbove;
}

QByteArray pollCommand(const Row* row, bool microVoltMode)
{
    // With no row the plain "ATCD" poll is sent. Row 58 sends "ATCUV" in microvolt mode and "ATCQ"
    // otherwise; a row without a microvolt command always sends its poll.
    if (!row)
        return QByteArrayLiteral("ATCD\r\n");
    if (microVoltMode && row->pollMicroVolt)
        return QByteArray(row->pollMicroVolt);
    return QByteArray(row->poll);
}

QByteArray followUpCommand(FollowUp followUp)
{
    switch (followUp) {
    case FollowUp::ATCH2:
        return QByteArrayLiteral("ATCH2\r\n");
    case FollowUp::ATEX:
        return QByteArrayLiteral("ATEX\r\n");
    case FollowUp::ATACSLP:
        return QByteArrayLiteral("ATACSLP\r\n");
    // None has no command: the empty array below.
    case FollowUp::None:
        break;
    }
    return QByteArray();
}

bool followUpDue(const Row* row, unsigned fw, bool pollWritten)
{
    // Row 403 follows its poll with ATEX only above firmware 29: fw 30 yes, fw 29 no. Row 404 also
    // needs its poll to have been written.
    if (!row || row->followUp == FollowUp::None)
        return false;
    if (row->followUpIfWritten && !pollWritten)
        return false;
    return qint64(fw) > row->followUpAbove;
}

QString modelText(const QString& version)
{
    QString m = version;
    // Every occurrence is removed, not only a prefix: "ZQ53-V12" becomes "53V12".
    for (const char* s : {"ZQ", "DU400", "ZO320", "PMVT", "T2", "-", "_"})
        m.remove(QLatin1String(s));
    return m;
}

bool firmwareVersion(const QString& modelText, unsigned* fw)
{
    int p = modelText.indexOf(QLatin1Char('v'));
    if (p < 0)
        p = modelText.indexOf(QLatin1Char('V'));
    QString digits;
    // Only the characters just before and just after the v are read, so at most two digits:
    // "ab1v2" gives "1v2", so fw 12. With no v at all p is -1 and only the first character is
    // read. Any non-digit there fails, as "53Va" does with "3a".
    for (int i = p - 1; i <= p + 1; ++i) {
        if (i >= 0 && i < modelText.size())
            digits += modelText.at(i);
    }
    digits.remove(QLatin1Char('v'));
    digits.remove(QLatin1Char('V'));
    if (!isDigits(digits))
        return false;
    *fw = digits.isEmpty() ? 0u : digits.toUInt();
    return true;
}

Parsed parse(const QString& version)
{
    Parsed p;
    QString family;
    // The first family name found in the text wins, in this order, so a text with both "ZQ" and
    // "DU400" is read as ZQ.
    for (const char* f : {"ZQ", "ZO320", "DU400"}) {
        if (version.contains(QLatin1String(f))) {
            family = QLatin1String(f);
            break;
        }
    }
    if (family.isEmpty()) {
        p.result = Parsed::NoFamily;
        return p;
    }
    p.modelText = modelText(version);

    const Row* match = nullptr;
    for (const Row& r : table()) {
        if (family == QLatin1String(r.family) && rowMatches(r, p.modelText)) {
            match = &r;
            break;
        }
    }
    if (family == QLatin1String("ZQ")) {
        // The code is the first two digits, refined by the rows (20A, 52CO2);
        // digits without a row are read, then rejected.
        const QString head = p.modelText.left(2);
        if (head.isEmpty() || !isDigits(head)) {
            p.result = Parsed::BadModel;
            return p;
        }
        // "ZQ99V3" has no row: code 99 is kept, and the result is NoRow with a null row.
        p.code = match ? match->code : head.toUInt();
    } else {
        // Outside ZQ the code comes only from a row, so text no row matches is BadModel.
        if (!match) {
            p.result = Parsed::BadModel;
            return p;
        }
        p.code = match->code;
    }

    // BadFirmware keeps the code already found and sets fw to 0.
    if (!firmwareVersion(p.modelText, &p.fw)) {
        p.fw = 0;
        p.result = Parsed::BadFirmware;
        return p;
    }
    p.row = match;
    p.result = match ? Parsed::Ok : Parsed::NoRow;
    return p;
}

void setFactoryForTesting(unsigned code, PageFactory factory)
{
    // Replaces the factory in the shared table for the rest of the process, so every later page
    // for that code comes from it.
    for (Row& r : table()) {
        if (r.code == code)
            r.factory = std::move(factory);
    }
}

} // namespace ModelTable
