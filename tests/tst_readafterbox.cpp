// A write whose answer opens a box of the page's own (a refused unit, a zero
// or CO2 calibration's "OK" or "FAIL", a factory reset, a calibration start),
// with REFRESH pressed while that write waited for its delay: the page goes
// idle, then the box opens, and the read put off behind the write starts
// only once the box is closed, exactly once. Each page runs in the real main
// window against its simulated device; every box is answered at once, but
// while the write's box is "open" the test runs the event loop, as the box's
// own loop would, and looks at what the device has been sent by then.
#include "calibrators/common/calibratorpage.h"
#include "calibrators/common/commandengine.h"
#include "app/mainwindow.h"
#include "sim_env.h"
#include "sim_gs.h"
#include "sim_pm.h"
#include "sim_ts.h"
#include "sim_zq58.h"
#include "waitfor.h"
#include "windowcommands.h"
#include "windowrig.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QSet>
#include <QTest>

#include <functional>

namespace {

// How long the test keeps a box "open", running events: a read started from
// the box's loop has sent its first command long before (a few milliseconds
// after the box opened, 50 ms where it follows a re-read's delay).
const int kReadAfterBoxOpenMs = 300;

// One write whose answer opens a box.
struct BoxWrite {
    std::function<void(SimDevice&)> load;
    unsigned model = 0;
    // Sets the device up to answer the write as the row needs (a refusal).
    std::function<void(WindowRig&)> prepare;
    // The technician's click that queues the write (any question answered Yes).
    std::function<void(WindowRig&)> start;
    // The commands the write sends, each given by its start (a time stamp
    // follows some).
    QStringList written;
    // The write's box, as "title|text".
    QString box;
};

BoxWrite boxWrite(std::function<void(SimDevice&)> load, unsigned model, std::function<void(WindowRig&)> prepare,
                  std::function<void(WindowRig&)> start, const QStringList& written, const QString& box)
{
    return BoxWrite{std::move(load), model, std::move(prepare), std::move(start), written, box};
}

std::function<void(WindowRig&)> clickOn(const QString& button)
{
    return [button](WindowRig& r) { r.w<QAbstractButton>(button)->click(); };
}

std::function<void(WindowRig&)> pressOn(const QString& button)
{
    return [button](WindowRig& r) { emit r.w<QAbstractButton>(button)->pressed(); };
}

std::function<void(WindowRig&)> refuse(const QString& command, const QString& answer = QString())
{
    return [command, answer](WindowRig& r) {
        if (answer.isEmpty())
            r.device.injectFault(command, SimDevice::Fault::Fail);
        else
            r.device.injectFault(command, SimDevice::Fault::Replace, 0, answer);
    };
}

void asItIs(WindowRig&) {}

std::function<void(SimDevice&)> zq58(int firmware)
{
    return [firmware](SimDevice& d) { new SimZq58(&d, firmware); };
}

} // namespace

Q_DECLARE_METATYPE(BoxWrite)

class TestReadAfterBox : public QObject
{
    Q_OBJECT

private slots:
    void readFollowsBox_data()
    {
        QTest::addColumn<BoxWrite>("row");
        const auto ts = [](SimDevice& d) { SimTs::load(d, 38); };
        const auto pm = [](SimDevice& d) { SimPm::load(d, 30); };
        const auto zq50 = [](SimDevice& d) { SimEnv::load(d, SimEnv::Model::Zq50, 11); };
        // The write's box is the ERROR box of a refused unit, the page's own
        // box of a calibration's or reset's result, or the success box of a
        // write that needs no read of its own.
        QTest::newRow("temperature unit refused")
            << boxWrite(ts, 401, refuse("ATCF"), clickOn("radioButton_fahrenheit"), {"ATCF"},
                        "ERROR|error! apply the device's temperature mode to the celsius mode...");
        QTest::newRow("gas channel unit refused")
            << boxWrite([](SimDevice& d) { new SimGasUnit(&d, 404, 40); }, 404, refuse("ATCF1"),
                        clickOn("radioButton_fahrenheit_ch1"), {"ATCF1"},
                        "ERROR|FAIL! apply the device's temperature mode to the fahrenheit mode...");
        QTest::newRow("CO2 zero OK")
            << boxWrite(zq58(64), 58, asItIs, pressOn("toolButton_zerocal_apply_ch4"), {"ATCZCAL"},
                        "CO2 Zero Calibration|OK");
        QTest::newRow("CO2 zero refused")
            << boxWrite(zq58(64), 58, refuse("ATCZCAL", "ATCZCAL NOK"), pressOn("toolButton_zerocal_apply_ch4"),
                        {"ATCZCAL"}, "CO2 Zero Calibration|FAIL");
        QTest::newRow("CO2 calibration refused")
            << boxWrite(zq58(65), 58, refuse("ATCZCAL", "ATCZCALerror"), pressOn("toolButton_co2cal_apply"),
                        {"ATCZCAL 400.00"}, "CO2 Calibration|FAIL");
        // The zero of all channels reads the device again after its box.
        QTest::newRow("zero of all channels, CO2 OK")
            << boxWrite(zq58(64), 58, asItIs, clickOn("pushButton_zerocalall"), {"ATCCZRA"},
                        "CO2 Zero Calibration|OK");
        QTest::newRow("zero of all channels, CO2 failed")
            << boxWrite(zq58(64), 58, refuse("ATCCZRA", "ATCCZRA 1,1,1,0"), clickOn("pushButton_zerocalall"),
                        {"ATCCZRA"}, "CO2 Zero Calibration|FAIL");
        // So does a completed factory reset.
        QTest::newRow("factory reset completed")
            << boxWrite(ts, 401, asItIs, clickOn("pushButton_factoryreset"), {"ATCFTRST"},
                        "Factory Reset|the Factory Reset is completed.");
        QTest::newRow("factory reset refused")
            << boxWrite(ts, 401, refuse("ATCFTRST"), clickOn("pushButton_factoryreset"), {"ATCFTRST"},
                        "ERROR|factory reset failed...!");
        QTest::newRow("factory reset refused, own box")
            << boxWrite(pm, 403, [](WindowRig& r) { SimPm::setRefuseFactoryReset(r.device, true); },
                        clickOn("pushButton_factoryreset"), {"ATCFTRST"},
                        "Factory Reset|the Factory Reset is failed!");
        QTest::newRow("zero calibration started")
            << boxWrite(pm, 403, asItIs, clickOn("pushButton_zerocalibrate"), {"ATCZRCL "},
                        "Zero Calibration Start|Zero Calibration mode is started.");
        QTest::newRow("clean-air calibration")
            << boxWrite(zq50, 50, asItIs, clickOn("pushButton_usercal"), {"ATCUCAL"}, "SUCCESS|Success...");
        QTest::newRow("clean-air calibration refused")
            << boxWrite(zq50, 50, refuse("ATCUCAL", "ATCUCAL FAIL"), clickOn("pushButton_usercal"), {"ATCUCAL"},
                        "FAIL|Please retry...");
    }
    void readFollowsBox()
    {
        QFETCH(BoxWrite, row);
        WindowRig r;
        r.hideVersionRequest = true;
        row.load(r.device);
        QVERIFY(r.open());
        QVERIFY(r.waitSettled(8, 5, 10000, true));
        // The page's own commands (no poll, no version request); the first
        // one the device was sent opens the page's full read.
        const QSet<QString> windowOwn = windowCommands(row.model);
        auto pageCommands = [&](int from) {
            QStringList out;
            for (const QString& c : r.device.commands().mid(from)) {
                if (!windowOwn.contains(c))
                    out << c;
            }
            return out;
        };
        const QString firstRead = pageCommands(0).value(0);
        QVERIFY(!firstRead.isEmpty());

        row.prepare(r);
        r.clearBoxes();
        r.statusHistory.clear();
        const int mark = r.mark();
        CommandEngine* engine = r.openedPage()->engine();
        bool opened = false;
        bool idleInBox = false;
        QStringList sentInBox;
        r.onBox = [&](QMessageBox* box) {
            if (box->windowTitle() + QLatin1Char('|') + box->text() != row.box)
                return;
            opened = true;
            idleInBox = engine->mode() == DEFAULT && !engine->isQueued() && r.window->isPollTimerActive();
            // The box's own loop runs: a read due now would start here.
            waitFor([&] { return pageCommands(mark).contains(firstRead); }, kReadAfterBoxOpenMs);
            sentInBox = pageCommands(mark);
        };
        row.start(r);
        QVERIFY(engine->isWriteQueued());
        r.openedPage()->writeRefresh();
        QVERIFY(engine->isReadAfterWriteDue());

        QVERIFY2(waitFor([&] { return opened; }), qPrintable(r.titledBoxes().join(QLatin1String(" / "))));
        QVERIFY(r.waitSettled(8, 5, 10000, true));
        // Idle first, then the box, and nothing but the write sent while it
        // was open.
        QVERIFY(idleInBox);
        bool onlyWritten = sentInBox.size() == row.written.size();
        for (int i = 0; onlyWritten && i < row.written.size(); ++i)
            onlyWritten = sentInBox.at(i).startsWith(row.written.at(i));
        QVERIFY2(onlyWritten, qPrintable(QLatin1String("sent while the box was open: ")
                                         + sentInBox.join(QLatin1Char(' '))));
        // Once it is closed, one full read, to its end.
        const QStringList sent = pageCommands(mark);
        QCOMPARE(sent.count(firstRead), 1);
        QVERIFY2(sent.indexOf(firstRead) >= row.written.size(), qPrintable(sent.join(QLatin1Char(' '))));
        QCOMPARE(r.statusHistory.count(CommandEngine::refreshStartText()), 1);
        QVERIFY(r.statusHistory.indexOf(CommandEngine::refreshSuccessText())
                > r.statusHistory.indexOf(CommandEngine::refreshStartText()));
        QCOMPARE(r.titledBoxes().count(row.box), 1);
    }
};

QTEST_MAIN(TestReadAfterBox)
#include "tst_readafterbox.moc"
