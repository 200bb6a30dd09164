// The temperature unit on every page that has one, opened by the real main
// window for a simulated device: the unit is known only from an "OK" to a unit
// write. Before the first one it is unknown (no radio checked, no unit text),
// a read that starts leaves it as it was, and a unit write the device refuses
// (or answers with anything but "OK") or that cannot be sent makes it unknown
// until an "OK" names it again; a write that cannot be sent tells of it in two
// boxes, one after the other. An "OK" that switches a unit (the temperature,
// a gas channel's, the VOC and CO2 units) leaves no number of the old unit on
// the channels shown in it.
#include "calibrators/common/commandengine.h"
#include "calibrators/common/temperatureunit.h"
#include "checked.h"
#include "core/globals.h"
#include "fakehost.h"
#include "scopedwaits.h"
#include "sim_env.h"
#include "sim_gas.h"
#include "sim_gs.h"
#include "sim_mzr.h"
#include "sim_ts.h"
#include "sim_zq10.h"
#include "sim_zq58.h"
#include "sim_zqtc.h"
#include "waitfor.h"
#include "windowrig.h"

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLCDNumber>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace {

const QString kCelsius = QString::fromUtf8("°C");
const QString kFahrenheit = QString::fromUtf8("°F");

// One page with a temperature unit.
struct UnitPage {
    QString name;
    std::function<void(SimDevice&)> load;
    // The unit commands (with the channel digit on the DU400 gas pages).
    QString celsiusCommand;
    QString fahrenheitCommand;
    // The unit radios.
    QString celsiusRadio;
    QString fahrenheitRadio;
    // The labels that show the unit and the boxes whose suffix does.
    QStringList labels;
    QStringList suffixes;
    // The status and box after the first Celsius write is refused.
    QString refusedStatus;
    QString refusedBox;
    // The first command of the page's full read.
    QString firstRead;
    // The command a read after the technician's unit is refused at, where
    // not the first: one after the setting the unit labels also depend on.
    QString laterRead = QString();
};

UnitPage plainPage(const QString& name, std::function<void(SimDevice&)> load, const QString& firstRead,
                   const QStringList& labels, const QStringList& suffixes = {})
{
    return UnitPage{name,
                    std::move(load),
                    QStringLiteral("ATCC"),
                    QStringLiteral("ATCF"),
                    QStringLiteral("radioButton_celsius"),
                    QStringLiteral("radioButton_fahrenheit"),
                    labels,
                    suffixes,
                    // No unit was ever confirmed: the texts name none.
                    QStringLiteral("error! apply the device's temperature mode."),
                    QStringLiteral("error! apply the device's temperature mode..."),
                    firstRead};
}

UnitPage withLaterRead(UnitPage page, const QString& command)
{
    page.laterRead = command;
    return page;
}

// Channel 1 of a DU400 gas page.
UnitPage gasPage(const QString& name, int model)
{
    return UnitPage{name,
                    [model](SimDevice& d) { new SimGasUnit(&d, model, 40); },
                    QStringLiteral("ATCC1"),
                    QStringLiteral("ATCF1"),
                    QStringLiteral("radioButton_celsius_ch1"),
                    QStringLiteral("radioButton_fahrenheit_ch1"),
                    {QStringLiteral("label_unit_ch1_temp")},
                    {QStringLiteral("doubleSpinBox_offset_ch1_temp")},
                    QStringLiteral("FAIL! apply the device's temperature mode to the celsius mode."),
                    QStringLiteral("FAIL! apply the device's temperature mode to the celsius mode..."),
                    QStringLiteral("ATCSINM1")};
}

const QList<UnitPage>& unitPages()
{
    using SimEnv::Model;
    static const QList<UnitPage> pages{
        plainPage("DU400-TS", [](SimDevice& d) { SimTs::load(d, 38); }, "ATCCTS1", {"label_unit_ch1"}),
        plainPage("ZQ10", [](SimDevice& d) { SimZq10::load(d, 15); }, "ATCOFF1", {"label_unit_ch1"}),
        plainPage("ZO320-WVE", [](SimDevice& d) { SimWve::load(d, 21); }, "ATCOFF1", {"label_unit_ch1"}),
        plainPage("ZQ11", [](SimDevice& d) { SimZqTc::load(d, 11, 30); }, "ATCOFF1",
                  {"label_unit_ch1", "label_unit_ch2"}),
        plainPage("ZQ30", [](SimDevice& d) { SimZqTc::load(d, 30, 20); }, "ATCOFF1", {"label_unit_ch1"}),
        plainPage("ZQ40", [](SimDevice& d) { SimZqTc::load(d, 40, 20); }, "ATCTS",
                  {"label_unit_ch1", "label_unit_ch2"}),
        plainPage("ZQ51", [](SimDevice& d) { SimEnv::load(d, Model::Zq51, 25); }, "ATCOFF1", {"label_unit_ch2"}),
        // Channel 2 shows the unit in sensor mode 1 only: its mode is read first.
        withLaterRead(plainPage("ZQ52", [](SimDevice& d) { SimEnv::load(d, Model::Zq52, 14); }, "ATCMODE",
                                {"label_unit_ch2"}),
                      "ATCOFF1"),
        plainPage("ZQ59", [](SimDevice& d) { SimEnv::load(d, Model::Zq59T, 25); }, "ATCOFF1", {"label_unit_ch2"}),
        plainPage("ZQ60", [](SimDevice& d) { SimEnv::load(d, Model::Zq60, 1); }, "ATCMODE", {}),
        plainPage("ZQ53", [](SimDevice& d) { new SimZqGasUnit(&d, "ZQ53", 60); }, "ATCMODE", {"label_unit_ch2"},
                  {"doubleSpinBox_offset_ch2"}),
        plainPage("ZQ54", [](SimDevice& d) { new SimZqGasUnit(&d, "ZQ54", 32); }, "ATCMODE", {"label_unit_ch2"},
                  {"doubleSpinBox_offset_ch2"}),
        plainPage("ZQ58", [](SimDevice& d) { new SimZq58(&d, 64); }, "ATCMODE", {}),
        plainPage("ZO320-MZR", [](SimDevice& d) { new SimMzr(&d, 12); }, "ATCMODE", {"label_temp"}),
        gasPage("DU400-GS", 404),
        gasPage("DU400-GS(P)", 405),
    };
    return pages;
}

struct Rig : WindowRig {
    explicit Rig(const UnitPage& page)
    {
        hideVersionRequest = true;
        page.load(device);
    }
    bool radioChecked(const QString& name) const { return w<QAbstractButton>(name)->isChecked(); }
    // Opened and read: the Celsius write that ends the read answered "OK".
    bool openRead(const UnitPage& page) { return open() && waitIdle() && radioChecked(page.celsiusRadio); }
    // The unit texts of the labels and suffixes.
    QStringList unitTexts(const UnitPage& page) const
    {
        QStringList out;
        for (const QString& l : page.labels)
            out << w<QLabel>(l)->text();
        for (const QString& s : page.suffixes)
            out << w<QDoubleSpinBox>(s)->suffix();
        return out;
    }
};

// What the labels and suffixes of a page show for a unit text.
QStringList shown(const UnitPage& page, const QString& unit)
{
    QStringList out;
    for (int i = 0; i < page.labels.size(); ++i)
        out << unit;
    for (int i = 0; i < page.suffixes.size(); ++i)
        out << (unit.isEmpty() ? QString() : QLatin1Char(' ') + unit);
    return out;
}

// A unit write on a page that shows values in that unit: the radio the
// technician clicks, the command it sends, the page's poll, the LCDs that
// show values in the unit and, where the page reads its values from them,
// the channel a READ takes.
struct SwitchRow {
    std::function<void(SimDevice&)> load;
    QString radio;
    QString command;
    QString poll;
    QStringList lcds;
    int channel = 0;
    // The pair box checked first (a page that shows its values in pairs); empty: none.
    QString pair;
    // LCDs of the other values, which go on showing theirs.
    QStringList kept;
    // A unit write made first and answered with no "OK" ("ATCF OKAY"): the
    // unit is unknown, and the polls after it bring values in the unit the
    // device may have taken. Its radio; empty: none.
    QString unknownRadio;
    QString unknownCommand;
};

SwitchRow switchRow(std::function<void(SimDevice&)> load, const QString& radio, const QString& command,
                    const QString& poll, const QStringList& lcds, int channel = 0)
{
    return SwitchRow{std::move(load), radio, command, poll, lcds, channel};
}

} // namespace

Q_DECLARE_METATYPE(SwitchRow)

class TestTemperatureUnit : public QObject
{
    Q_OBJECT

    static void addPages()
    {
        QTest::addColumn<int>("page");
        for (int i = 0; i < unitPages().size(); ++i)
            QTest::newRow(qPrintable(unitPages().at(i).name)) << i;
    }

    // The full read refused at its first command; the commands from mark on.
    static QStringList refuseRead(Rig& r, int mark)
    {
        if (!waitFor([&] { return r.statusHistory.contains(CommandEngine::refreshErrorText()); }) || !r.waitIdle())
            return {QStringLiteral("<no refused read>")};
        return r.commandsSince(mark);
    }

private slots:
    // Plugged in with the device left in Fahrenheit, and the first read
    // refused before its Celsius write: no unit is shown, Celsius least of
    // all.
    void unknownUntilAnswered_data() { addPages(); }
    void unknownUntilAnswered()
    {
        QFETCH(int, page);
        const UnitPage& p = unitPages().at(page);
        Rig r(p);
        r.device.answerTo(p.fahrenheitCommand);
        r.device.injectFault(p.firstRead, SimDevice::Fault::Fail);
        QVERIFY(r.open());
        const QStringList sent = refuseRead(r, 0);
        QVERIFY2(sent.value(0) == p.firstRead, qPrintable(sent.join(QLatin1Char(' '))));
        QVERIFY(!sent.contains(p.celsiusCommand));
        QVERIFY(!r.radioChecked(p.celsiusRadio));
        QVERIFY(!r.radioChecked(p.fahrenheitRadio));
        QCOMPARE(r.unitTexts(p), shown(p, QString()));
    }

    // The technician's Fahrenheit holds through a read refused before its
    // Celsius write: the device is still in Fahrenheit.
    void refusedReadKeepsUnit_data() { addPages(); }
    void refusedReadKeepsUnit()
    {
        QFETCH(int, page);
        const UnitPage& p = unitPages().at(page);
        Rig r(p);
        QVERIFY(r.openRead(p));
        r.w<QAbstractButton>(p.fahrenheitRadio)->click();
        QVERIFY(r.waitCommand(p.fahrenheitCommand));
        QVERIFY(r.waitIdle());
        QVERIFY(r.radioChecked(p.fahrenheitRadio));

        r.statusHistory.clear();
        r.clearBoxes();
        const QString refused = p.laterRead.isEmpty() ? p.firstRead : p.laterRead;
        r.device.injectFault(refused, SimDevice::Fault::Fail);
        const int mark = r.mark();
        r.openedPage()->writeRefresh();
        const QStringList sent = refuseRead(r, mark);
        QVERIFY2(sent.contains(refused), qPrintable(sent.join(QLatin1Char(' '))));
        QVERIFY(!sent.contains(p.celsiusCommand));
        QVERIFY(r.radioChecked(p.fahrenheitRadio));
        QVERIFY(!r.radioChecked(p.celsiusRadio));
        QCOMPARE(r.unitTexts(p), shown(p, kFahrenheit));
    }

    // The Celsius write that ends the full read is refused: the unit is
    // unknown until a unit answer names one.
    void refusedUnitLeavesNoUnit_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("answer");  // after the command's name
        for (int i = 0; i < unitPages().size(); ++i) {
            const QString name = unitPages().at(i).name;
            QTest::newRow(qPrintable(name + " FAIL")) << i << " FAIL";
            QTest::newRow(qPrintable(name + " NOK")) << i << " NOK";
        }
        QTest::newRow("DU400-TS OKAY") << 0 << " OKAY";
        QTest::newRow("DU400-TS ok") << 0 << " ok";
        QTest::newRow("DU400-GS OKAY") << int(unitPages().size() - 2) << " OKAY";
    }
    void refusedUnitLeavesNoUnit()
    {
        QFETCH(int, page);
        QFETCH(QString, answer);
        const UnitPage& p = unitPages().at(page);
        Rig r(p);
        // The read's own commands begin alike ("ATCCTS1", "ATCCSP"): only the
        // unit write itself gets the answer.
        bool armed = true;
        QObject::connect(&r.device, &SimDevice::commandReceived, &r.device, [&](const QString& command) {
            if (armed && command == p.celsiusCommand) {
                armed = false;
                r.device.injectFault(command, SimDevice::Fault::Replace, 0, command + answer);
            }
        });
        QVERIFY(r.open());
        QVERIFY(waitFor([&] { return !armed; }));
        QVERIFY(r.waitIdle());
        QCOMPARE(r.boxesAfter(1), QStringList{p.refusedBox});
        QCOMPARE(r.status(), p.refusedStatus);
        QVERIFY(!r.radioChecked(p.celsiusRadio));
        QVERIFY(!r.radioChecked(p.fahrenheitRadio));
        QCOMPARE(r.unitTexts(p), shown(p, QString()));

        // An "OK" to a unit write names the unit again.
        r.clearBoxes();
        r.w<QAbstractButton>(p.fahrenheitRadio)->click();
        QVERIFY(r.waitCommand(p.fahrenheitCommand));
        QVERIFY(r.waitIdle());
        QVERIFY(r.boxes.isEmpty());
        QVERIFY(r.radioChecked(p.fahrenheitRadio));
        QVERIFY(!r.radioChecked(p.celsiusRadio));
        QCOMPARE(r.unitTexts(p), shown(p, kFahrenheit));
    }

    // An "OK" to a write that switches a unit: the channels shown in that
    // unit show no number (and READ takes none) until the next poll brings
    // one in the new unit; the poll is held back a little so that the page
    // is seen in between.
    void oldUnitNotShown_data()
    {
        using SimEnv::Model;
        QTest::addColumn<SwitchRow>("row");
        const QString f = QStringLiteral("radioButton_fahrenheit");
        QTest::newRow("temperature ZQ10") << switchRow([](SimDevice& d) { SimZq10::load(d, 15); }, f, "ATCF",
                                                       "ATCD", {"lcdNumber_ch1"});
        // Celsius is confirmed after a Fahrenheit write left the unit unknown:
        // the values the polls brought meanwhile may be Fahrenheit ones.
        auto zq10TakesFahrenheit = [](SimDevice& d) {
            SimZq10::load(d, 15);
            QObject::connect(&d, &SimDevice::commandReceived, &d, [&d](const QString& command) {
                if (command == QLatin1String("ATCF"))
                    d.setSetting("POLL", "77.56,48.20");
            });
        };
        SwitchRow zq10Unknown =
            switchRow(zq10TakesFahrenheit, "radioButton_celsius", "ATCC", "ATCD", {"lcdNumber_ch1"});
        zq10Unknown.unknownRadio = f;
        zq10Unknown.unknownCommand = QStringLiteral("ATCF");
        QTest::newRow("temperature ZQ10, Celsius after an unknown unit") << zq10Unknown;
        QTest::newRow("temperature ZQ11") << switchRow([](SimDevice& d) { SimZqTc::load(d, 11, 30); }, f, "ATCF",
                                                       "ATCD", {"lcdNumber_ch1", "lcdNumber_ch2"}, 1);
        QTest::newRow("temperature DU400-TS") << switchRow([](SimDevice& d) { SimTs::load(d, 38); }, f, "ATCF",
                                                           "ATCQ", {"lcdNumber_ch1", "lcdNumber_ch4"}, 4);
        QTest::newRow("temperature ZQ51") << switchRow([](SimDevice& d) { SimEnv::load(d, Model::Zq51, 25); }, f,
                                                       "ATCF", "ATCD", {"lcdNumber_ch2"}, 2);
        QTest::newRow("temperature ZQ53") << switchRow([](SimDevice& d) { new SimZqGasUnit(&d, "ZQ53", 60); }, f,
                                                       "ATCF", "ATCH", {"lcdNumber_ch2"});
        QTest::newRow("temperature ZO320-MZR") << switchRow([](SimDevice& d) { new SimMzr(&d, 12); }, f, "ATCF",
                                                            "ATCH", {"lcdNumber_temp"});
        QTest::newRow("temperature ZQ60") << switchRow([](SimDevice& d) { SimEnv::load(d, Model::Zq60, 1); }, f,
                                                       "ATCF", "ATCH", {"lcdNumber_preview_ch5"});
        // The temperature and humidity pair in the big views: the big view
        // of the temperature goes blank too, the humidity's does not.
        SwitchRow zq60Pair = switchRow([](SimDevice& d) { SimEnv::load(d, Model::Zq60, 1); }, f, "ATCF", "ATCH",
                                       {"lcdNumber_preview_ch5", "lcdNumber_ch1"});
        zq60Pair.pair = QStringLiteral("groupBox_ch5_6");
        zq60Pair.kept = QStringList{"lcdNumber_preview_ch6", "lcdNumber_ch2"};
        QTest::newRow("temperature ZQ60, pair 5/6 in the big views") << zq60Pair;
        // Channel 2 is the temperature in sensor mode 1 up to firmware 19.
        SwitchRow zq52 = switchRow([](SimDevice& d) { SimEnv::load(d, Model::Zq52, 19); }, f, "ATCF", "ATCD",
                                   {"lcdNumber_ch2"}, 2);
        zq52.kept = QStringList{"lcdNumber_ch1"};
        QTest::newRow("temperature ZQ52") << zq52;
        QTest::newRow("gas channel DU400-GS") << switchRow([](SimDevice& d) { new SimGasUnit(&d, 404, 40); },
                                                           "radioButton_fahrenheit_ch1", "ATCF1", "ATCH1",
                                                           {"lcdNumber_ch1_temp"});
        QTest::newRow("gas channel DU400-GS(P)") << switchRow([](SimDevice& d) { new SimGasUnit(&d, 405, 40); },
                                                              "radioButton_fahrenheit_ch1", "ATCF1", "ATCH1",
                                                              {"lcdNumber_ch1_temp"});
        QTest::newRow("VOC ZQ50") << switchRow([](SimDevice& d) { SimEnv::load(d, Model::Zq50, 40); },
                                               "radioButton_ppb_ch1", "ATCVOCU 1", "ATCD", {"lcdNumber_ch1"}, 1);
        QTest::newRow("VOC ZQ60") << switchRow([](SimDevice& d) { SimEnv::load(d, Model::Zq60, 1); },
                                               "radioButton_ppb", "ATCVOCU 1", "ATCH", {"lcdNumber_preview_ch4"});
        QTest::newRow("CO2 ZQ50") << switchRow([](SimDevice& d) { SimEnv::load(d, Model::Zq50, 40); },
                                               "radioButton_percent_ch2", "ATCCU 0", "ATCD", {"lcdNumber_ch2"}, 2);
        QTest::newRow("CO2 ZQ51") << switchRow([](SimDevice& d) { SimEnv::load(d, Model::Zq51, 25); },
                                               "radioButton_percent_ch1", "ATCCU 0", "ATCD", {"lcdNumber_ch1"}, 1);
        QTest::newRow("CO2 ZQ59") << switchRow([](SimDevice& d) { SimEnv::load(d, Model::Zq59T, 25); },
                                               "radioButton_percent_ch1", "ATCCU 0", "ATCD", {"lcdNumber_ch1"}, 1);
    }
    void oldUnitNotShown()
    {
        QFETCH(SwitchRow, row);
        WindowRig r;
        r.hideVersionRequest = true;
        row.load(r.device);
        QVERIFY(r.open());
        QVERIFY(r.waitIdle());
        if (!row.pair.isEmpty()) {
            r.w<QGroupBox>(row.pair)->setChecked(true);
            QVERIFY(r.waitIdle());
        }
        // An LCD shows 0 for no number; the devices' values are none of 0.
        auto shownAll = [&] {
            for (const QString& name : row.lcds + row.kept) {
                if (r.w<QLCDNumber>(name)->value() == 0)
                    return false;
            }
            return true;
        };
        auto shownNone = [&] {
            for (const QString& name : row.lcds) {
                if (r.w<QLCDNumber>(name)->value() != 0)
                    return false;
            }
            return true;
        };
        QVERIFY(waitFor(shownAll));
        if (row.channel)
            QVERIFY(!qIsNaN(r.openedPage()->channelValue(row.channel)));
        if (!row.unknownRadio.isEmpty()) {
            r.device.injectFault(row.unknownCommand, SimDevice::Fault::Replace, 0, row.unknownCommand + " OKAY");
            const int unknownMark = r.mark();
            r.w<QAbstractButton>(row.unknownRadio)->click();
            QVERIFY(r.waitCommand(row.unknownCommand, unknownMark));
            QVERIFY(r.waitIdle());
            QVERIFY(!r.w<QAbstractButton>(row.unknownRadio)->isChecked());
            const int polls = r.device.count(row.poll);
            QVERIFY(waitFor([&] { return r.device.count(row.poll) > polls + 1; }));
            QVERIFY(waitFor(shownAll));
        }

        // The poll after the unit's answer comes late; one already asked
        // is answered before the unit's.
        QObject::connect(&r.device, &SimDevice::commandReceived, &r.device, [&](const QString& command) {
            if (command == row.command)
                r.device.injectFault(row.poll, SimDevice::Fault::Delay, 300);
        });
        const int mark = r.mark();
        r.w<QAbstractButton>(row.radio)->click();
        QVERIFY(r.waitCommand(row.command, mark));
        QVERIFY(r.waitIdle());
        QVERIFY(r.w<QAbstractButton>(row.radio)->isChecked());
        QVERIFY(shownNone());
        for (const QString& name : row.kept)
            QVERIFY2(r.w<QLCDNumber>(name)->value() != 0, qPrintable(name));
        if (row.channel)
            QVERIFY(qIsNaN(r.openedPage()->channelValue(row.channel)));

        QVERIFY(waitFor(shownAll));
        if (row.channel)
            QVERIFY(!qIsNaN(r.openedPage()->channelValue(row.channel)));
    }

    // A unit write that cannot be sent: first the box about the write, then
    // (once that is closed) the unit's box; the unit is unknown afterwards.
    // The unit's texts name the unit last confirmed, none while the unit is
    // unknown as the write goes out: before the first (the read refused
    // before its Celsius write), and after a write that failed.
    void unsentUnitWriteBoxesInTurn_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<bool>("lost"); // a write failed since
        const int gs = int(unitPages().size() - 2);
        QTest::newRow("DU400-TS") << 0 << true << false;
        QTest::newRow("ZQ53") << 10 << true << false;
        QTest::newRow("DU400-GS") << gs << true << false;
        QTest::newRow("DU400-TS never confirmed") << 0 << false << false;
        QTest::newRow("ZQ10 never confirmed") << 1 << false << false;
        QTest::newRow("DU400-GS never confirmed") << gs << false << false;
        QTest::newRow("DU400-TS after a failed write") << 0 << true << true;
        QTest::newRow("DU400-GS after a failed write") << gs << true << true;
    }
    void unsentUnitWriteBoxesInTurn()
    {
        QFETCH(int, page);
        QFETCH(bool, confirmed);
        QFETCH(bool, lost);
        const UnitPage& p = unitPages().at(page);
        Rig r(p);
        if (confirmed) {
            QVERIFY(r.openRead(p));
            QCOMPARE(r.unitTexts(p), shown(p, kCelsius));
            if (lost) {
                // The first write that cannot go out still names Celsius;
                // the unit is unknown from then on.
                r.clearBoxes();
                r.device.setTakingNothing(true);
                r.w<QAbstractButton>(p.fahrenheitRadio)->click();
                QCOMPARE(lastOf(r.boxesAfter(2)),
                         QStringLiteral("error! apply the device's temperature mode to the celsius mode..."));
                r.device.setTakingNothing(false);
                QVERIFY(r.waitIdle());
                QCOMPARE(r.unitTexts(p), shown(p, QString()));
            }
        } else {
            r.device.injectFault(p.firstRead, SimDevice::Fault::Fail);
            QVERIFY(r.open());
            QVERIFY(!refuseRead(r, 0).contains(p.celsiusCommand));
            QCOMPARE(r.boxesAfter(1).size(), 1);
            QCOMPARE(r.unitTexts(p), shown(p, QString()));
        }
        r.clearBoxes();
        // Each box runs its own event loop, as a box on screen does; a box
        // that opens while another is open is counted.
        int open = 0;
        int mostOpen = 0;
        r.onBox = [&](QMessageBox*) {
            ++open;
            mostOpen = qMax(mostOpen, open);
            r.device.setTakingNothing(false);
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            --open;
        };
        r.device.setTakingNothing(true);
        r.w<QAbstractButton>(p.fahrenheitRadio)->click();
        const QString unitText = confirmed && !lost ? QStringLiteral("error! apply the device's temperature mode to the celsius mode")
                                           : QStringLiteral("error! apply the device's temperature mode");
        const QStringList boxes{QStringLiteral("error! write command..."), unitText + QStringLiteral("...")};
        QCOMPARE(r.boxesAfter(2), boxes);
        QVERIFY(r.waitIdle());
        QCOMPARE(r.boxes, boxes);
        QCOMPARE(mostOpen, 1);
        QCOMPARE(r.status(), unitText + QLatin1Char('.'));
        QVERIFY(!r.radioChecked(p.celsiusRadio));
        QVERIFY(!r.radioChecked(p.fahrenheitRadio));
        QCOMPARE(r.unitTexts(p), shown(p, QString()));
    }

    // The unit radios on their own, with the page's widgets left enabled: a
    // click while a command is on its way (waiting for its delay or for its
    // answer) changes nothing and is not queued behind it, nor refused in
    // the status bar; once the engine is free a click writes at once.
    void clickWhileACommandIsOnItsWay_data()
    {
        QTest::addColumn<QString>("onItsWay");   // "delay", "answer" (a write waits for it) or "read"
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answer");
        QTest::newRow("write waiting for its delay") << "delay" << "ATCOFF1 0.50" << "ATCOFF10.50";
        QTest::newRow("write waiting for its answer") << "answer" << "ATCOFF1 0.50" << "ATCOFF10.50";
        QTest::newRow("read waiting for its answer") << "read" << "ATCMODBR" << "ATCMODBR9600";
    }
    void clickWhileACommandIsOnItsWay()
    {
        QFETCH(QString, onItsWay);
        QFETCH(QString, command);
        QFETCH(QString, answer);
        ScopedWait delay(commandDelay, 2);
        QWidget form;
        auto* celsius = new QRadioButton(&form);
        celsius->setObjectName(QStringLiteral("radioButton_celsius"));
        auto* fahrenheit = new QRadioButton(&form);
        fahrenheit->setObjectName(QStringLiteral("radioButton_fahrenheit"));
        FakeHost host;
        auto* engine = new CommandEngine(&form, &host);
        auto done = [](const CommandEngine::Answer&) { return CommandEngine::Outcome::Done; };
        engine->setSteps(REFRESH, {CommandEngine::valueStep(18, QStringLiteral("ATCMODBR"), done)});
        engine->setSteps(APPLY, {CommandEngine::channelStep(7, QStringLiteral("ATCOFF"), QString(), done)});
        auto* unit = new TemperatureUnit(&form, engine);
        if (onItsWay == "read") {
            engine->refresh();
        } else {
            ScopedWait longer(commandDelay, onItsWay == "delay" ? 200 : 2);
            engine->queue(APPLY, 7, command + "\r\n", 1);
        }
        if (onItsWay != "delay")
            QVERIFY(waitFor([&] { return host.writes.size() == 1; }, 2000));
        QVERIFY(fahrenheit->isEnabled());
        fahrenheit->click();
        QVERIFY(waitFor([&] { return host.writes.size() == 1; }, 2000));
        pumpFor(kNothingSentMs);
        QCOMPARE(host.writes, QStringList{command});
        engine->readData(answer);
        QVERIFY(waitFor([&] { return engine->isIdle(); }, 2000));
        pumpFor(100);
        QCOMPARE(host.writes, QStringList{command});
        QVERIFY(!host.events.contains(QStringLiteral("status ") + CommandEngine::busyText()));
        QVERIFY(!unit->isKnown());
        // Free again: the click writes the unit.
        fahrenheit->click();
        QVERIFY(waitFor([&] { return host.writes.size() == 2; }, 2000));
        QCOMPARE(host.writes.last(), QStringLiteral("ATCF"));
        engine->readData(QStringLiteral("OK"));
        QVERIFY(unit->isKnown());
        QVERIFY(!unit->isCelsius());
    }
};

QTEST_MAIN(TestTemperatureUnit)
#include "tst_temperatureunit.moc"
