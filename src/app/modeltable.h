#pragma once

#include <QList>
#include <QString>

#include <functional>

class AbstractZedizozeri;
class CalibratorHost;
class QWidget;

// Everything the program knows per device model, in one table: how the
// version answer names it, how many channels it measures, when its Reset
// menu entry may be used, how it is polled, and which page shows it.
namespace ModelTable {

// Builds the page of a model: (model code, version text, firmware version,
// serial-number text, parent, host). The page is a QWidget that implements
// AbstractZedizozeri; the main window passes itself as parent and as host.
using PageFactory = std::function<AbstractZedizozeri*(int modelCode, const QString& version, int fw,
                                                      const QString& serial, QWidget* parent, CalibratorHost* host)>;

// Factories for the two constructor shapes of the pages.
template <class Page>
AbstractZedizozeri* makePage(int, const QString& version, int fw, const QString& serial, QWidget* parent,
                             CalibratorHost* host)
{
    return new Page(version, fw, serial, parent, host);
}
template <class Page>
AbstractZedizozeri* makeCodedPage(int modelCode, const QString& version, int fw, const QString& serial,
                                  QWidget* parent, CalibratorHost* host)
{
    return new Page(modelCode, version, fw, serial, parent, host);
}

// The command sent 50 ms after a poll command.
enum class FollowUp { None, ATCH2, ATEX, ATACSLP };

constexpr int kAlways = -1;    // "fw above -1": every firmware
constexpr int kNever = 1000;   // no firmware is above it
constexpr int kUnchanged = -1; // channel count left as it is

struct Row
{
    unsigned code;
    const char* family;       // "ZQ", "ZO320" or "DU400"
    const char* begins;       // the model text begins with one of these ("|" separated)
    char letter;              // and has this letter as third or last character (0: no test)
    int channels;             // channelCount, or kUnchanged
    int resetAbove;           // Reset entry enabled when fw > resetAbove
    const char* resetBegins;  // ... or when the model text begins with this (may be null)
    const char* poll;         // poll command
    const char* pollMicroVolt;// poll command while the page shows microvolts (may be null)
    FollowUp followUp;        // follow-up command 50 ms after the poll
    int followUpAbove;        // sent when fw > followUpAbove
    bool followUpIfWritten;   // sent only when the poll command was written
    PageFactory factory;      // null: accepted without a page
};

// All rows, in the order they are matched within a family.
const QList<Row>& rows();
// The row of a model code, or null.
const Row* find(unsigned code);

// Whether the Reset entry may be used for this row, model text and firmware.
bool resetEnabled(const Row& row, const QString& modelText, unsigned fw);
// The poll command for a row (or the default "ATCD\r\n" when row is null).
QByteArray pollCommand(const Row* row, bool microVoltMode);
// The follow-up command text ("ATCH2\r\n", ...), empty for None.
QByteArray followUpCommand(FollowUp followUp);
// Whether a follow-up is to be sent after a tick.
bool followUpDue(const Row* row, unsigned fw, bool pollWritten);

// The parse of a version answer (the line with every "ATCVER" removed).
struct Parsed
{
    enum Result {
        NoFamily,    // neither "ZQ", "DU400" nor "ZO320"
        BadModel,    // the family's model part is not known (ZQ: no digits)
        BadFirmware, // the characters around the "v" are not digits
        NoRow,       // code and firmware read, but no such model
        Ok,
    };
    Result result = NoFamily;
    QString modelText;
    unsigned code = 0;
    unsigned fw = 0;
    const Row* row = nullptr;
};
Parsed parse(const QString& version);

// The model text: the version without "ZQ", "DU400", "ZO320", "PMVT", "T2",
// "-" and "_".
QString modelText(const QString& version);
// The firmware version around the first "v" (or "V") of the model text;
// false when what is there is not digits.
bool firmwareVersion(const QString& modelText, unsigned* fw);

// Tests: installs (or with a null factory removes) the page factory of a code.
void setFactoryForTesting(unsigned code, PageFactory factory);

} // namespace ModelTable
