#include "core/accesspassword.h"
#include "quickpassword.h"
#include "fakepage.h"
#include "core/globals.h"
#include "logcapture.h"
#include "app/logwindow.h"
#include "app/mainwindow.h"
#include "calib/messageboxes.h"
#include "app/messagehandler.h"
#include "app/modeltable.h"
#include "device/selectdevice.h"
#include "device/serialport.h"
#include "scopedwaits.h"
#include "simdevice.h"
#include "waitfor.h"

#include <QAction>
#include <QElapsedTimer>
#include <QListWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
const char* kPassword = "Lab-2024!";

struct Box
{
    QString title;
    QString text;
};

QAction* action(MainWindow& w, const char* name)
{
    return w.findChild<QAction*>(QLatin1String(name));
}

QString status(MainWindow& w)
{
    return w.statusBar()->currentMessage();
}

// Lists the plugged devices without opening one (auto start off).
void listDevices(MainWindow& w)
{
    action(w, "actionAuto_Start_the_first_device")->setChecked(false);
    w.checkConnection();
}

// The window's wait between a poll and its follow-up command.
const int kFollowUpMs = 50;
// The window's wait between the Reset click and "ATCRST".
const int kResetWaitMs = 500;
// Between two pieces of a line sent apart: long enough that the window takes
// each in a read of its own, even on a busy machine.
const int kReadApartMs = 150;

// The connection check is quick here; the test of its own interval sets
// it back to the program's 1000 ms.
const int kQuickCheckMs = 100;

bool pick(MainWindow& w, int row = 0)
{
    QListWidget* list = w.deviceList()->listWidget();
    if (list->count() <= row)
        return false;
    emit list->itemActivated(list->item(row));
    return true;
}
} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithoutDevice();
    void autoStartOpensFirstDeviceAndAsksVersion();
    void acceptedModelSetsChannelsAndReset_data();
    void acceptedModelSetsChannelsAndReset();
    void secondAnswerReplacesPage();
    void unsupportedAnswerShowsBoxAndList_data();
    void unsupportedAnswerShowsBoxAndList();
    void unplugClosesAndReplugReopens();
    void closeFromMenuBlocksAutoStartUntilPick();
    void pickingOpenDeviceReopensIt();
    void openFailures();
    void resetWritesATCRSTOnceAndReopens();
    void pollAndFollowUps_data();
    void pollAndFollowUps();
    void pollTimerTicksAndStops();
    void noPageNoPoll();
    void followUpSkippedWhenPageGone();
    void followUpDroppedWhenPageReplaced_data();
    void followUpDroppedWhenPageReplaced();
    void linesReachThePage();
    void versionLineBuildsPageForTheRestOfTheChunk();
    void appKeyNeverLogged();
    void frameLogLines();
    void writeDataWithoutPortFailsSilently();
    void commandDelayMenu();
    void unplugWhileUnsupportedBoxOpen();
    void unplugWhilePageBoxOpen();
    void closingWindowStopsEverything();
    void garbageDoesNotCrash();

private:
    QTemporaryDir m_dir;
    std::shared_ptr<FixtureDeviceSource> m_source;
    QList<Box> m_boxes;
};

// Waits until the window's own connection check has listed the devices n
// more times (the first of them may have begun before the call).
bool waitChecks(const FixtureDeviceSource& source, int n = 2)
{
    const int from = source.listings();
    return waitFor([&] { return source.listings() >= from + n; }, 20 * n * connectionCheckInterval);
}

void TestMainWindow::initTestCase()
{
    connectionCheckInterval = kQuickCheckMs;
    QVERIFY(m_dir.isValid());
    AccessPassword::setStorePath(m_dir.filePath(QStringLiteral("settings.ini")));
    QVERIFY(storeQuickPassword(QString::fromLatin1(kPassword)));
}

void TestMainWindow::init()
{
    // No model has a page unless the test gives it one, whatever ran before.
    for (const ModelTable::Row& r : ModelTable::rows())
        removeFakePage(r.code);
    m_source = installFixtureSource();
    m_boxes.clear();
    MessageBoxes::setResponder([this](QMessageBox* box) {
        m_boxes.append({box->windowTitle(), box->text()});
        return QMessageBox::Ok;
    });
    channelCount = 0;
}

void TestMainWindow::cleanup()
{
    MessageBoxes::setResponder(nullptr);
    for (const ModelTable::Row& r : ModelTable::rows())
        removeFakePage(r.code);
    m_source = installFixtureSource(); // nothing listed
}

void TestMainWindow::startsWithoutDevice()
{
    MainWindow w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Ferrowind Zedizozeri V8.65"));
    QVERIFY(w.windowState() & Qt::WindowMaximized);
    QCOMPARE(commandDelay, 100);
    QVERIFY(action(w, "action_delay_100ms")->isChecked());
    QVERIFY(!action(w, "actionReset_ZQ_Device")->isEnabled());
    QVERIFY(action(w, "actionAuto_Start_the_first_device")->isChecked());
    QVERIFY(w.deviceList()->autoStart());
    QVERIFY(logWindow);
    QVERIFY(!logWindow->isVisible());
    w.show();
    action(w, "actionLog_Window")->trigger();
    QVERIFY(logWindow->isVisible());
    QVERIFY(!logWindow->isUnlocked());
    QVERIFY(w.deviceList()->isVisible());
    QVERIFY(waitChecks(*m_source));
    QCOMPARE(w.deviceList()->listWidget()->count(), 0);
    QVERIFY(!w.serialPort());
    QVERIFY(!w.page());
    QVERIFY(!w.isPollTimerActive());
}

void TestMainWindow::autoStartOpensFirstDeviceAndAsksVersion()
{
    SimDevice first, second;
    first.setVersion("ZQ58-0v1");
    first.setSerial("S1");
    second.setSerial("S2");
    QVERIFY(first.plug());
    QVERIFY(second.plug());
    m_source->addDevice(&first);
    m_source->addDevice(&second);

    // The program's own interval: the device opens at the first check, an
    // interval after the window started its check timer as it was built (up
    // to 5% early: a coarse timer). A check made at once would come with the
    // shown window's first turn of the event loop. The bound lies halfway.
    // Times are those of the listings themselves: the device's answer comes
    // after the window's first paint and the port's opening, which a busy
    // machine can stretch to most of a second.
    ScopedWait interval(connectionCheckInterval, 1000);
    MainWindow w;
    w.show();
    const qint64 shownAt = m_source->now();
    const int listed = m_source->listings();
    QVERIFY(waitFor([&] { return !first.commands().isEmpty(); }, 3 * connectionCheckInterval));
    QCOMPARE(first.commands().size(), 1);
    // At the first check, not at the second.
    QCOMPARE(m_source->listings(), listed + 1);
    const qint64 checkedAfter = m_source->listedAt().at(listed) - shownAt;
    QVERIFY2(checkedAfter >= connectionCheckInterval / 2,
             qPrintable(QStringLiteral("first check %1 ms after the window was shown").arg(checkedAfter)));
    QCOMPARE(first.commands().first(), QStringLiteral("ATCVER"));
    QVERIFY(second.commands().isEmpty());
    QCOMPARE(w.deviceList()->listWidget()->count(), 2);
    QCOMPARE(w.deviceList()->listWidget()->item(0)->text(), "[" + first.portName() + "] - S1");
    QCOMPARE(w.serialNo(), QStringLiteral("S1"));
    QVERIFY(!w.deviceList()->isVisible());
    QTRY_COMPARE(w.modelCode(), 58u);
    QCOMPARE(channelCount, 4);
    QVERIFY(action(w, "actionReset_ZQ_Device")->isEnabled());
    QCOMPARE(status(w), "the ZQ Series Devices were found. - [" + first.portName() + "]");
    // No page for this model yet: the list stays hidden, nothing is polled.
    QVERIFY(!w.page());
    QVERIFY(!w.deviceList()->isVisible());
}

void TestMainWindow::acceptedModelSetsChannelsAndReset_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<unsigned>("code");
    QTest::addColumn<unsigned>("fw");
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("reset");
    // One answer per row of the model table, on each side of its Reset rule.
    QTest::newRow("10") << "ZQ10-0v4" << 10u << 4u << 2 << true;
    QTest::newRow("11") << "ZQ11-2v9" << 11u << 29u << 2 << false;
    QTest::newRow("12") << "ZQ12-1v2" << 12u << 12u << 2 << true;
    QTest::newRow("13") << "ZQ13-1v9" << 13u << 19u << 1 << false;
    QTest::newRow("20A") << "ZQ20A-3v0" << 21u << 30u << 2 << false;
    QTest::newRow("20B") << "ZQ20B-3v0" << 22u << 30u << 1 << false;
    QTest::newRow("20C") << "ZQ20-3v0C" << 23u << 30u << 2 << false;
    QTest::newRow("30") << "ZQ30-2v0" << 30u << 20u << 1 << true;
    QTest::newRow("40") << "ZQ40-1v9" << 40u << 19u << 2 << false;
    QTest::newRow("50") << "ZQ50-3v8" << 50u << 38u << 2 << true;
    QTest::newRow("51") << "ZQ51-2v1" << 51u << 21u << 2 << false;
    QTest::newRow("52CO2") << "ZQ52CO2-2v2" << 51u << 22u << 2 << true;
    QTest::newRow("52") << "ZQ52-1v4" << 52u << 14u << 2 << true;
    QTest::newRow("53") << "ZQ53-0v1" << 53u << 1u << 2 << false;
    QTest::newRow("54") << "ZQ54-CO-1v4" << 54u << 14u << 2 << true;
    QTest::newRow("58") << "ZQ58-0v0" << 58u << 0u << 4 << true;
    QTest::newRow("59CO2T") << "ZQ59CO2T-0v1" << 59u << 1u << 2 << true;
    QTest::newRow("59") << "ZQ59-0v1" << 59u << 1u << 2 << false;
    QTest::newRow("60") << "ZQ60-0v0" << 60u << 0u << 6 << true;
    QTest::newRow("WVE") << "ZO320-WVE-9v9" << 300u << 99u << 2 << false;
    QTest::newRow("HJO") << "ZO320-HJO-1v0" << 301u << 10u << -1 << false;
    QTest::newRow("MZR") << "ZO320-MZR-0v1" << 302u << 1u << 4 << true;
    QTest::newRow("TS") << "DU400-TS-EV3v7" << 401u << 37u << 4 << true;
    QTest::newRow("CS") << "DU400-CS-AZ4v1" << 402u << 41u << 4 << false;
    QTest::newRow("PM") << "DU400-PM-VI2v3" << 403u << 23u << 6 << false;
    QTest::newRow("GS") << "DU400-GS-OV4v0" << 404u << 40u << 2 << true;
    QTest::newRow("GS(P)") << "DU400-GS(P)-IR0v1" << 405u << 1u << 1 << true;
}

void TestMainWindow::acceptedModelSetsChannelsAndReset()
{
    QFETCH(QString, version);
    QFETCH(unsigned, code);
    QFETCH(unsigned, fw);
    QFETCH(int, channels);
    QFETCH(bool, reset);

    SimDevice dev;
    dev.setVersion(version);
    QVERIFY(dev.plug());
    m_source->addDevice(&dev);
    MainWindow w;
    w.show();
    listDevices(w);
    channelCount = 77;
    QVERIFY(pick(w));
    QTRY_COMPARE(w.modelCode(), code);
    QCOMPARE(w.fwVersion(), fw);
    QCOMPARE(channelCount, channels < 0 ? 77 : channels);
    QCOMPARE(action(w, "actionReset_ZQ_Device")->isEnabled(), reset);
    QVERIFY(m_boxes.isEmpty());
    QVERIFY(!w.deviceList()->isVisible());
    QVERIFY(!w.page());

    // With a page the same answer builds it, with the arguments of its row.
    if (code == 301)
        return;
    installFakePage(code);
    dev.clearCommands();
    QVERIFY(pick(w));
    QTRY_VERIFY(w.page());
    auto* page = dynamic_cast<FakePage*>(w.page());
    QVERIFY(page);
    QCOMPARE(page->m_modelCode, int(code));
    QCOMPARE(page->m_version, version);
    QCOMPARE(page->m_fw, int(fw));
    QCOMPARE(page->m_serial, dev.serial());
    QCOMPARE(page->window(), &w);
    QVERIFY(page->isVisible());
    QVERIFY(!w.deviceList()->isVisible());
}

void TestMainWindow::secondAnswerReplacesPage()
{
    installFakePage(404);
    installFakePage(10);
    SimDevice dev;
    dev.setVersion("DU400-GS-OV4v0");
    QVERIFY(dev.plug());
    m_source->addDevice(&dev);
    MainWindow w;
    w.show();
    listDevices(w);
    QVERIFY(pick(w));
    QTRY_VERIFY(w.page());
    QPointer<FakePage> first = dynamic_cast<FakePage*>(w.page());
    QVERIFY(action(w, "actionReset_ZQ_Device")->isEnabled());

    dev.sendLine("ATCVER ZQ10-0v1");
    QTRY_COMPARE(w.modelCode(), 10u);
    QVERIFY(w.page() != first.data());
    QCOMPARE(channelCount, 2);
    // Only ever enabled by a dispatch; the list was not shown in between.
    QVERIFY(action(w, "actionReset_ZQ_Device")->isEnabled());
    QTRY_VERIFY(!first);
    QCOMPARE(FakePage::instances().size(), 1);
}

void TestMainWindow::unsupportedAnswerShowsBoxAndList_data()
{
    QTest::addColumn<QString>("version");
    QTest::newRow("family missing") << "AB10-1v0";
    QTest::newRow("20 without A/B/C") << "ZQ20-1v0";
    QTest::newRow("no row") << "ZQ41-1v0";
    QTest::newRow("non-digit firmware") << "ZQ10-AvB";
    QTest::newRow("ZQ without digits") << "ZQXY-1v0";
}

void TestMainWindow::unsupportedAnswerShowsBoxAndList()
{
    QFETCH(QString, version);
    installFakePage(404);
    SimDevice dev;
    dev.setVersion("DU400-GS-OV4v0");
    QVERIFY(dev.plug());
    m_source->addDevice(&dev);
    MainWindow w;
    w.show();
    listDevices(w);
    QVERIFY(pick(w));
    QTRY_VERIFY(w.page());
    QPointer<FakePage> page = dynamic_cast<FakePage*>(w.page());

    dev.sendLine("ATCVER " + version);
    QTRY_COMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes.first().title, QStringLiteral("ERROR"));
    QCOMPARE(m_boxes.first().text, QStringLiteral("error! This device is not supported..."));
    QCOMPARE(status(w), "error! This device is not supported. - [" + dev.portName() + "]");
    QVERIFY(w.deviceList()->isVisible());
    QVERIFY(!w.page());
    QVERIFY(!action(w, "actionReset_ZQ_Device")->isEnabled());
    QTRY_VERIFY(!page);
    // The port stays open.
    QVERIFY(w.serialPort() && w.serialPort()->m_isOpen);
    dev.sendLine("ATCQ 1.00");
    pumpFor(100);
    QCOMPARE(FakePage::instances().size(), 0);
}

void TestMainWindow::unplugClosesAndReplugReopens()
{
    // Long enough that one connection check more stands well apart from
    // what a busy machine adds.
    ScopedWait interval(connectionCheckInterval, 300);
    SimDevice dev;
    dev.setVersion("ZQ58-0v1");
    QVERIFY(dev.plug());
    m_source->addDevice(&dev);
    MainWindow w;
    w.show();
    QTRY_COMPARE_WITH_TIMEOUT(dev.count("ATCVER"), 1, 3000);
    QTRY_COMPARE(w.modelCode(), 58u);

    // Pulled right after a connection check: the next one, an interval
    // later, closes the port; a window that waited for one check more
    // would close it an interval after that. The bound lies halfway.
    const int listed = m_source->listings();
    QVERIFY(waitFor([&] { return m_source->listings() > listed; }, 3 * connectionCheckInterval));
    QElapsedTimer t;
    t.start();
    dev.unplug();
    QVERIFY(waitFor([&] { return !w.serialPort(); }, 5 * connectionCheckInterval));
    const int bound = connectionCheckInterval * 3 / 2;
    QVERIFY2(t.elapsed() < bound,
             qPrintable(QStringLiteral("closed %1 ms after the unplug, bound %2 ms").arg(t.elapsed()).arg(bound)));
    QVERIFY(w.deviceList()->isVisible());
    QVERIFY(!action(w, "actionReset_ZQ_Device")->isEnabled());
    QVERIFY(!w.isConnected());
    QTRY_COMPARE_WITH_TIMEOUT(w.deviceList()->listWidget()->count(), 0, 2000);

    QVERIFY(dev.plug());
    QTRY_COMPARE_WITH_TIMEOUT(dev.count("ATCVER"), 2, 3000);
    QVERIFY(w.serialPort() && w.serialPort()->m_isOpen);
    QCOMPARE(w.serialPort()->m_portName, dev.portName());
    QVERIFY(w.isConnected());
}

void TestMainWindow::closeFromMenuBlocksAutoStartUntilPick()
{
    installFakePage(58);
    SimDevice dev;
    dev.setVersion("ZQ58-0v1");
    QVERIFY(dev.plug());
    m_source->addDevice(&dev);
    MainWindow w;
    w.show();
    QTRY_COMPARE_WITH_TIMEOUT(dev.count("ATCVER"), 1, 3000);
    QTRY_VERIFY(w.page());
    w.setPollTimer(true);

    action(w, "actionClose_ZQ_Device")->trigger();
    QVERIFY(!w.serialPort());
    QVERIFY(!w.page());
    QVERIFY(!w.isPollTimerActive());
    QCOMPARE(status(w), "Timer Stop. - [" + dev.portName() + "]");
    QVERIFY(w.deviceList()->isVisible());

    QVERIFY(waitChecks(*m_source));
    QVERIFY(!w.serialPort());
    // Not even when the device is unplugged and plugged in again.
    dev.unplug();
    QVERIFY(waitChecks(*m_source));
    QVERIFY(dev.plug());
    QVERIFY(waitChecks(*m_source));
    QVERIFY(!w.serialPort());
    QCOMPARE(dev.count("ATCVER"), 1);

    QVERIFY(pick(w));
    QTRY_COMPARE(dev.count("ATCVER"), 2);
    QVERIFY(w.serialPort());
}

void TestMainWindow::pickingOpenDeviceReopensIt()
{
    installFakePage(401);
    SimDevice dev;
    dev.setVersion("DU400-TS-EV3v8");
    QVERIFY(dev.plug());
    m_source->addDevice(&dev);
    MainWindow w;
    w.show();
    listDevices(w);
    QVERIFY(pick(w));
    QTRY_VERIFY(w.page());
    QPointer<FakePage> first = dynamic_cast<FakePage*>(w.page());
    w.setPollTimer(true);
    SerialPort* firstPort = w.serialPort();

    QVERIFY(pick(w));
    QVERIFY(!w.isPollTimerActive());
    QVERIFY(w.serialPort() != firstPort);
    QTRY_COMPARE(dev.count("ATCVER"), 2);
    QTRY_VERIFY(w.page() && w.page() != first.data());
    QTRY_VERIFY(!first);
}

void TestMainWindow::openFailures()
{
    MainWindow w;
    w.show();
    action(w, "actionAuto_Start_the_first_device")->setChecked(false);

    UsbDeviceRecord missing;
    missing.hardwareIds << "USB\\VID_04D8&PID_000A&REV_0100";
    missing.portName = "ttyNoSuchPort9";
    missing.locationInfo = "ZQ_SERIES__X9";
    m_source->addRecord(missing);
    w.checkConnection();
    QVERIFY(pick(w));
    QVERIFY(!w.serialPort());
    QVERIFY(!w.isConnected());
    QCOMPARE(status(w), QStringLiteral("Can't opened the serial port:[ttyNoSuchPort9],serial no:[X9]"));

    m_source->clear();
    UsbDeviceRecord noSerial = missing;
    noSerial.locationInfo.clear();
    m_source->addRecord(noSerial);
    // Its line is contained in the old one: listed one refresh later.
    w.checkConnection();
    w.checkConnection();
    QVERIFY(pick(w));
    QCOMPARE(status(w), QStringLiteral("Open device Error!"));
    QVERIFY(!w.serialPort());
}

void TestMainWindow::resetWritesATCRSTOnceAndReopens()
{
    installFakePage(58);
    SimDevice dev;
    dev.setVersion("ZQ58-0v1");
    // The device goes well after "ATCRST": the port still open just after
    // it is the window's doing, not the device's.
    dev.setResetTiming(300, 1500);
    QVERIFY(dev.plug());
    m_source->addDevice(&dev);
    MainWindow w;
    w.show();
    QTRY_COMPARE_WITH_TIMEOUT(dev.count("ATCVER"), 1, 3000);
    QTRY_VERIFY(w.page());
    QPointer<FakePage> page = dynamic_cast<FakePage*>(w.page());
    QAction* reset = action(w, "actionReset_ZQ_Device");
    QVERIFY(reset->isEnabled());
    w.setPollTimer(true);

    QElapsedTimer t;
    t.start();
    qint64 sentAt = -1;
    // The page the window still shows as "ATCRST" reaches the device.
    bool standingAtSend = true;
    connect(&dev, &SimDevice::commandReceived, this, [&](const QString& c) {
        if (c != QLatin1String("ATCRST"))
            return;
        sentAt = t.elapsed();
        standingAtSend = w.page() != nullptr;
    });
    reset->trigger();
    QVERIFY(!reset->isEnabled());
    reset->trigger(); // a second click while pending does nothing
    QVERIFY(!w.isPollTimerActive());
    // Nor does the device's version line, which builds the page again, make
    // the entry clickable while the reset is pending.
    dev.sendLine("ATCVER ZQ58-0v1");
    QVERIFY(waitFor([&] { return w.page() && w.page() != page.data(); }));
    QVERIFY2(!reset->isEnabled(), "the Reset entry is on again while the reset waits");
    QTRY_VERIFY(!page); // the page the version line replaced
    // The page built anew is the one the reset takes away: it stands until
    // the command goes out, and no other page takes its place meanwhile.
    page = dynamic_cast<FakePage*>(w.page());
    QVERIFY(page);
    bool replaced = false;
    QVERIFY(waitFor([&] {
        replaced = replaced || (w.page() && w.page() != page.data());
        return sentAt >= 0;
    }));
    QVERIFY2(!replaced, "another page took the place of the one the reset takes away");
    // "ATCRST" goes out once the reset's wait is over (a precise timer, never
    // early), not at once and not a wait later.
    QVERIFY2(sentAt >= kResetWaitMs - 20 && sentAt < kResetWaitMs * 3 / 2,
             qPrintable(QStringLiteral("\"ATCRST\" sent %1 ms after the click").arg(sentAt)));
    QVERIFY2(!standingAtSend, "the page still stands as \"ATCRST\" goes out");
    QTRY_VERIFY(!page);
    QVERIFY(w.deviceList()->isVisible());
    QVERIFY(w.serialPort()); // closed only when the device leaves the list

    QTRY_VERIFY_WITH_TIMEOUT(!w.serialPort(), 2500);
    QTRY_COMPARE_WITH_TIMEOUT(dev.count("ATCVER"), 2, 5000);
    QCOMPARE(dev.count("ATCRST"), 1);
    QTRY_VERIFY(w.page());
    QVERIFY(reset->isEnabled());
}

void TestMainWindow::pollAndFollowUps_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<unsigned>("code");
    QTest::addColumn<bool>("microVolt");
    QTest::addColumn<QString>("poll");
    QTest::addColumn<QString>("followUp");

    QTest::newRow("401 ATCQ") << "DU400-TS-EV3v8" << 401u << false << "ATCQ" << "";
    QTest::newRow("53 fw59") << "ZQ53-5v9" << 53u << false << "ATCH" << "";
    QTest::newRow("53 fw60") << "ZQ53-6v0" << 53u << false << "ATCH" << "ATACSLP";
    QTest::newRow("54 fw60") << "ZQ54-6v0" << 54u << false << "ATCH" << "ATACSLP";
    QTest::newRow("58 ppm") << "ZQ58-0v1" << 58u << false << "ATCQ" << "";
    QTest::newRow("58 uV") << "ZQ58-0v1" << 58u << true << "ATCUV" << "";
    QTest::newRow("60") << "ZQ60-0v1" << 60u << false << "ATCH" << "";
    QTest::newRow("302 ppm") << "ZO320-MZR-0v1" << 302u << false << "ATCH" << "";
    QTest::newRow("302 uV") << "ZO320-MZR-0v1" << 302u << true << "ATCUV" << "";
    QTest::newRow("403 fw29") << "DU400-PM-VI2v9" << 403u << false << "ATCH" << "";
    QTest::newRow("403 fw30") << "DU400-PM-VI3v0" << 403u << false << "ATCH" << "ATEX";
    QTest::newRow("404") << "DU400-GS-OV1v0" << 404u << false << "ATCH1" << "ATCH2";
    QTest::newRow("405") << "DU400-GS(P)-IR1v0" << 405u << false << "ATCH1" << "";
    QTest::newRow("10 ATCD") << "ZQ10-0v1" << 10u << true << "ATCD" << "";
    QTest::newRow("300 ATCD") << "ZO320-WVE-0v1" << 300u << false << "ATCD" << "";
}

void TestMainWindow::pollAndFollowUps()
{
    QFETCH(QString, version);
    QFETCH(unsigned, code);
    QFETCH(bool, microVolt);
    QFETCH(QString, poll);
    QFETCH(QString, followUp);

    installFakePage(code);
    SimDevice dev;
    dev.setVersion(version);
    QVERIFY(dev.plug());
    m_source->addDevice(&dev);
    MainWindow w;
    w.show();
    listDevices(w);
    QVERIFY(pick(w));
    QTRY_VERIFY(w.page());
    auto* page = dynamic_cast<FakePage*>(w.page());
    page->m_microVolt = microVolt;
    dev.clearCommands();

    QVERIFY(QMetaObject::invokeMethod(&w, "writeATCDCommand"));
    QCOMPARE(page->m_writes, QByteArrayList {(poll + "\r\n").toLatin1()});
    // The poll alone is in for only the follow-up's wait: looked for as it
    // comes, not on a 50 ms round.
    QVERIFY(waitFor([&] { return !dev.commands().isEmpty(); }, 3000));
    QCOMPARE(dev.commands().first(), poll);
    if (followUp.isEmpty()) {
        // A follow-up would come kFollowUpMs after the poll.
        pumpFor(6 * kFollowUpMs);
        QCOMPARE(dev.commands(), QStringList {poll});
    } else {
        QTRY_COMPARE(dev.commands(), (QStringList {poll, followUp}));
        QCOMPARE(page->m_writes.last(), (followUp + "\r\n").toLatin1());
        // The follow-up waits its 50 ms after the poll; one sent with the
        // poll comes in the same call. Both times are taken as the page is
        // handed the command, so a busy machine moves neither below 50 ms.
        QCOMPARE(page->m_writtenAt.size(), 2);
        const double gapMs = page->m_writtenAt.msBetween(0, 1);
        QVERIFY2(gapMs >= 0.9 * kFollowUpMs, qPrintable(QStringLiteral("follow-up %1 ms after the poll").arg(gapMs)));
    }
}

void TestMainWindow::pollTimerTicksAndStops()
{
    installFakePage(60);
    SimDevice dev;
    dev.setVersion("ZQ60-0v1");
    dev.setSetting("ATCH", "1.0,2.0,3.0,4.0,5.0,6.0");
    QVERIFY(dev.plug());
    m_source->addDevice(&dev);
    MainWindow w;
    w.show();
    listDevices(w);
    QVERIFY(pick(w));
    QTRY_VERIFY(w.page());
    auto* page = dynamic_cast<FakePage*>(w.page());
    dev.clearCommands();

    QElapsedTimer t;
    t.start();
    w.setPollTimer(true);
    QTRY_COMPARE_WITH_TIMEOUT(dev.count("ATCH"), 1, 2000);
    // The first poll comes an interval after the start (up to 5% early: a
    // coarse timer), not at once: the bound lies halfway.
    QVERIFY2(t.elapsed() >= pollInterval / 2, qPrintable(QStringLiteral("first poll after %1 ms").arg(t.elapsed())));
    QTRY_VERIFY(page->m_lines.contains("ATCH1.0,2.0,3.0,4.0,5.0,6.0"));
    QTRY_COMPARE_WITH_TIMEOUT(dev.count("ATCH"), 2, 2000);

    w.showStatusMessage("something else");
    w.setPollTimer(false);
    QCOMPARE(status(w), "Timer Stop. - [" + dev.portName() + "]");
    // Stopping a stopped timer shows the status again.
    w.showStatusMessage("something else");
    w.setPollTimer(false);
    QCOMPARE(status(w), "Timer Stop. - [" + dev.portName() + "]");
    // A timer that went on would poll again within an interval (up to 5%
    // late, a coarse timer).
    pumpFor(2 * pollInterval);
    QCOMPARE(dev.count("ATCH"), 2);
}

void TestMainWindow::noPageNoPoll()
{
    removeFakePage(404); // a model without a page: nothing written, no follow-up
    SimDevice dev;
    dev.setVersion("DU400-GS-OV4v0");
    QVERIFY(dev.plug());
    m_source->addDevice(&dev);
    MainWindow w;
    listDevices(w);
    QVERIFY(pick(w));
    QTRY_COMPARE(w.modelCode(), 404u);
    dev.clearCommands();
    QVERIFY(QMetaObject::invokeMethod(&w, "writeATCDCommand"));
    dev.sendLine("ATCH1 1.0");
    pumpFor(6 * kFollowUpMs);
    QVERIFY(dev.commands().isEmpty());
}

void TestMainWindow::followUpSkippedWhenPageGone()
{
    installFakePage(403);
    SimDevice dev;
    dev.setVersion("DU400-PM-VI3v0");
    QVERIFY(dev.plug());
    m_source->addDevice(&dev);
    MainWindow w;
    listDevices(w);
    QVERIFY(pick(w));
    QTRY_VERIFY(w.page());
    dev.clearCommands();
    QVERIFY(QMetaObject::invokeMethod(&w, "writeATCDCommand"));
    // Within the 50 ms an accepted answer without a page removes the page.
    QVERIFY(w.setZQVersion("ZO320-HJO-1v0"));
    QVERIFY(!w.page());
    pumpFor(6 * kFollowUpMs);
    QCOMPARE(dev.commands(), QStringList {"ATCH"});
}

void TestMainWindow::followUpDroppedWhenPageReplaced_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<unsigned>("code");
    QTest::addColumn<QString>("poll");
    QTest::addColumn<QString>("next");

    QTest::newRow("ATCH2 to ZQ20A") << "DU400-GS-OV4v0" << 404u << "ATCH1" << "ZQ20A-1v6";
    QTest::newRow("ATEX to ZQ30") << "DU400-PM-VI3v0" << 403u << "ATCH" << "ZQ30-2v0";
    QTest::newRow("ATACSLP to ZQ10") << "ZQ54-6v0" << 54u << "ATCH" << "ZQ10-0v1";
}

// A device swapped for another between a poll and its follow-up: the
// follow-up was meant for the page that polled, and neither the new page
// nor the device hears it.
void TestMainWindow::followUpDroppedWhenPageReplaced()
{
    QFETCH(QString, version);
    QFETCH(unsigned, code);
    QFETCH(QString, poll);
    QFETCH(QString, next);

    installFakePage(code);
    for (unsigned other : {10u, 21u, 30u})
        installFakePage(other);
    SimDevice dev;
    dev.setVersion(version);
    QVERIFY(dev.plug());
    m_source->addDevice(&dev);
    MainWindow w;
    listDevices(w);
    QVERIFY(pick(w));
    QTRY_VERIFY(w.page());
    QCOMPARE(w.modelCode(), code);
    dev.clearCommands();
    QVERIFY(QMetaObject::invokeMethod(&w, "writeATCDCommand"));
    // Within the 50 ms the device answers as another model.
    QVERIFY(w.setZQVersion(next));
    auto* page = dynamic_cast<FakePage*>(w.page());
    QVERIFY(page);
    QVERIFY(w.modelCode() != code);
    pumpFor(6 * kFollowUpMs);
    QCOMPARE(dev.commands(), QStringList {poll});
    QVERIFY2(page->m_writes.isEmpty(), page->m_writes.join(' ').constData());
}

void TestMainWindow::linesReachThePage()
{
    installFakePage(401);
    SimDevice dev;
    dev.setVersion("DU400-TS-EV3v8");
    QVERIFY(dev.plug());
    m_source->addDevice(&dev);
    MainWindow w;
    listDevices(w);

    // Before the version answer there is no page: lines are dropped.
    QVERIFY(pick(w));
    QTRY_VERIFY(w.page());
    auto* page = dynamic_cast<FakePage*>(w.page());
    page->m_lines.clear();

    dev.sendRaw("ATCQ 1.00, 2.00\r\n");
    QTRY_COMPARE(page->m_lines, QStringList {"ATCQ1.00,2.00"});
    page->m_lines.clear();
    dev.sendRaw("\r\n\r\nOK\r");
    pumpFor(kReadApartMs);
    dev.sendRaw("\n");
    QTRY_COMPARE(page->m_lines, QStringList {"OK"});
    page->m_lines.clear();

    // A line torn between reads arrives whole; tabs stay, NUL bytes go.
    dev.sendRaw("ATCQ 1.0");
    pumpFor(kReadApartMs);
    dev.sendRaw(QByteArray("0,\t2.00\r\nATC", 13));
    pumpFor(kReadApartMs);
    dev.sendRaw(QByteArray("OFF1 0\0.50\r\n", 12));
    QTRY_COMPARE(page->m_lines, (QStringList {"ATCQ1.00,\t2.00", "ATCOFF10.50"}));
}

void TestMainWindow::versionLineBuildsPageForTheRestOfTheChunk()
{
    installFakePage(401);
    SimDevice dev;
    dev.setVersion("");
    QVERIFY(dev.plug());
    m_source->addDevice(&dev);
    MainWindow w;
    listDevices(w);
    QVERIFY(pick(w));
    QTRY_COMPARE(dev.count("ATCVER"), 1);
    QTRY_COMPARE(m_boxes.size(), 1); // the empty answer is not supported
    m_boxes.clear();

    // Text before and after ATCVER, joined, is the version.
    dev.sendRaw("DU400-TS-ATCVER EV3v8\r\nATCOFF1 0.50\r\n");
    QTRY_VERIFY(w.page());
    auto* page = dynamic_cast<FakePage*>(w.page());
    QCOMPARE(page->m_version, QStringLiteral("DU400-TS-EV3v8"));
    QTRY_COMPARE(page->m_lines, QStringList {"ATCOFF10.50"});
    QVERIFY(m_boxes.isEmpty());
}

void TestMainWindow::appKeyNeverLogged()
{
    installFakePage(300);
    SimDevice dev;
    dev.setVersion("ZO320-WVE-1v0");
    QVERIFY(dev.plug());
    m_source->addDevice(&dev);
    MainWindow w;
    QVERIFY(LogCapture::unlock(kPassword));
    listDevices(w);
    QVERIFY(pick(w));
    QTRY_VERIFY(w.page());
    auto* page = dynamic_cast<FakePage*>(w.page());
    page->m_lines.clear();
    LogCapture::clear();

    dev.sendRaw("ATCAPPKEY 00112233445566778899AABBCCDDEEFF\r\n");
    QTRY_COMPARE(page->m_lines, QStringList {"ATCAPPKEY00112233445566778899AABBCCDDEEFF"});
    QVERIFY(LogCapture::lines().contains("[DEBUG] : readData() :  \"ATCAPPKEY[CR][LF]\" "));

    // Torn in the name, in the value, and over three reads.
    page->m_lines.clear();
    dev.sendRaw("ATCDEUI 70B3D5\r\nATCAP");
    pumpFor(kReadApartMs);
    dev.sendRaw("PKEY 0011223344");
    pumpFor(kReadApartMs);
    dev.sendRaw("5566778899AA");
    pumpFor(kReadApartMs);
    dev.sendRaw("BBCCDDEEFF\r\nATCD 1.0\r\n");
    QTRY_COMPARE(page->m_lines,
                 (QStringList {"ATCDEUI70B3D5", "ATCAPPKEY00112233445566778899AABBCCDDEEFF", "ATCD1.0"}));
    const QString log = LogCapture::text();
    for (const char* piece : {"0011", "2233", "4455", "6677", "8899", "AABB", "CCDD", "EEFF"})
        QVERIFY2(!log.contains(QLatin1String(piece)), piece);
    QVERIFY(log.contains("70B3D5"));
    QVERIFY(log.contains("ATCD1.0") || log.contains("ATCD 1.0"));

    // A version line is device text too: a key in it stays out of the log.
    LogCapture::clear();
    dev.sendRaw("ATCVER ZO320-WVE-1v0ATCAPP\rKEY 00112233445566778899AABBCCDDEEFF\r\n");
    QTRY_VERIFY(LogCapture::text().contains("setZQVersion"));
    const QString versionLog = LogCapture::text();
    for (const char* piece : {"0011", "2233", "4455", "6677", "8899", "AABB", "CCDD", "EEFF"})
        QVERIFY2(!versionLog.contains(QLatin1String(piece)), qPrintable(versionLog));
}

void TestMainWindow::frameLogLines()
{
    SimDevice dev;
    dev.setVersion("ZQ41-1v0");
    dev.setSerial("A1B2");
    QVERIFY(dev.plug());
    m_source->addDevice(&dev);
    MainWindow w;
    QVERIFY(LogCapture::unlock(kPassword));
    listDevices(w);
    QVERIFY(pick(w));
    QTRY_COMPARE(m_boxes.size(), 1);
    const QStringList lines = LogCapture::lines();
    const QString port = dev.portName();
    const QStringList expected = {
        "[DEBUG] : closeFerroWindDevice() ",
        "[DEBUG] : Timer Stop.",
        "[DEBUG] : MainController serial port:[ \"" + port + "\" ] opening... ",
        "[DEBUG] : serial port:[ \"" + port + "\" ],serial no:[ \"A1B2\" ] opened! ",
        "[DEBUG] : \tthe ZQ Series Devices were found.",
        "[DEBUG] : writeData(\" \"ATCVER[CR][LF]\" \") success. ",
        "[DEBUG] : readData() :  \"ATCVER ZQ41-1v0[CR][LF]\" ",
        "[DEBUG] : setZQVersion :  \"ZQ41-1v0\" ",
        "[DEBUG] : ######## ZQ model :  41 , ZQ version :  10 ",
        "[DEBUG] : get Version Error",
    };
    int from = 0;
    for (const QString& e : expected) {
        const int at = lines.indexOf(e, from);
        QVERIFY2(at >= 0, qPrintable("missing in order: " + e + "\n" + lines.join('\n')));
        from = at + 1;
    }
    // Stamp and CR LF line ends.
    const QByteArray raw = LogCapture::text().toLatin1();
    QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d:\\d{3} \\[DEBUG\\] : ")
                .match(QString::fromLatin1(raw))
                .hasMatch());
}

void TestMainWindow::writeDataWithoutPortFailsSilently()
{
    MainWindow w;
    QVERIFY(LogCapture::unlock(kPassword));
    LogCapture::clear();
    QVERIFY(!w.writeData("ATCVER\r\n"));
    QCOMPARE(LogCapture::text(), QString());
}

void TestMainWindow::commandDelayMenu()
{
    MainWindow w;
    const char* names[] = {"action_delay_50ms", "action_delay_100ms", "action_delay_300ms", "action_delay_500ms"};
    const int values[] = {50, 100, 300, 500};
    for (int i : {2, 0, 3, 1, 1, 3, 3}) {
        action(w, names[i])->trigger();
        QCOMPARE(commandDelay, values[i]);
        for (int j = 0; j < 4; ++j)
            QCOMPARE(action(w, names[j])->isChecked(), i == j);
    }
}

void TestMainWindow::unplugWhileUnsupportedBoxOpen()
{
    SimDevice dev;
    dev.setVersion("ZQ41-1v0");
    QVERIFY(dev.plug());
    m_source->addDevice(&dev);
    MainWindow w;
    w.show();
    MessageBoxes::setResponder([&](QMessageBox* box) {
        m_boxes.append({box->windowTitle(), box->text()});
        dev.unplug();
        // The connection check closes the device meanwhile.
        waitFor([&] { return !w.serialPort(); }, 3000);
        return QMessageBox::Ok;
    });
    QTRY_COMPARE_WITH_TIMEOUT(m_boxes.size(), 1, 3000);
    QTRY_VERIFY(!w.serialPort());
    QVERIFY(w.deviceList()->isVisible());
    QCOMPARE(status(w), QStringLiteral("error! This device is not supported."));
    pumpFor(50);

    // And it comes back.
    MessageBoxes::setResponder([this](QMessageBox* box) {
        m_boxes.append({box->windowTitle(), box->text()});
        return QMessageBox::Ok;
    });
    dev.setVersion("ZQ58-0v1");
    QVERIFY(dev.plug());
    QTRY_COMPARE_WITH_TIMEOUT(w.modelCode(), 58u, 3000);
}

void TestMainWindow::unplugWhilePageBoxOpen()
{
    installFakePage(10);
    SimDevice dev;
    dev.setVersion("ZQ10-0v1");
    QVERIFY(dev.plug());
    m_source->addDevice(&dev);
    MainWindow w;
    w.show();
    QTRY_COMPARE_WITH_TIMEOUT(dev.count("ATCVER"), 1, 3000);
    QTRY_VERIFY(w.page());
    QPointer<FakePage> page = dynamic_cast<FakePage*>(w.page());
    // The page opens an error box from inside its readData, as an engine's
    // error step does, and checks itself when the box returns.
    bool cameBack = false;
    page->m_onLine = [&, p = page.data()](const QString& line) {
        if (!line.startsWith(QLatin1String("ATCERR")))
            return;
        QPointer<FakePage> self(p);
        MessageBoxes::critical(p, "ERROR", "error! refresh calibration settings...");
        cameBack = true;
        if (!self)
            return;
        p->m_lines.append("after box");
    };
    MessageBoxes::setResponder([&](QMessageBox*) {
        dev.unplug();
        // The device is closed and the page removed meanwhile.
        waitFor([&] { return !w.serialPort() && !w.page(); }, 3000);
        return QMessageBox::Ok;
    });
    dev.sendLine("ATCERR 1");
    QTRY_VERIFY_WITH_TIMEOUT(cameBack, 3000);
    QTRY_VERIFY(!page);
    QVERIFY(!w.serialPort());
    QVERIFY(w.deviceList()->isVisible());
    pumpFor(50);
}

void TestMainWindow::closingWindowStopsEverything()
{
    installFakePage(60);
    SimDevice dev;
    dev.setVersion("ZQ60-0v1");
    QVERIFY(dev.plug());
    m_source->addDevice(&dev);
    // Long enough that the one poll looked for stays the only one while the
    // test looks at it and closes the window.
    ScopedWait interval(pollInterval, 500);
    auto* w = new MainWindow;
    w->show();
    listDevices(*w);
    QVERIFY(pick(*w));
    QTRY_VERIFY(w->page());
    w->setPollTimer(true);
    QTRY_COMPARE_WITH_TIMEOUT(dev.count("ATCH"), 1, 2000);
    QPointer<LogWindow> log = logWindow;
    action(*w, "actionExit")->trigger();
    QVERIFY(!w->isVisible());
    QVERIFY(!logWindow);
    QTRY_VERIFY(!log);
    QVERIFY(!w->serialPort());
    QVERIFY(!w->isPollTimerActive());
    const int listings = m_source->listings();
    dev.unplug(); // nothing notices: the check timer is stopped too
    QVERIFY(dev.plug());
    pumpFor(3 * connectionCheckInterval);
    QCOMPARE(m_source->listings(), listings);
    QCOMPARE(dev.count("ATCH"), 1);
    qDebug("after the log window is gone");
    delete w;
}

void TestMainWindow::garbageDoesNotCrash()
{
    installFakePage(401);
    SimDevice dev;
    dev.setVersion("DU400-TS-EV3v8");
    QVERIFY(dev.plug());
    m_source->addDevice(&dev);
    MainWindow w;
    QVERIFY(LogCapture::unlock(kPassword));
    listDevices(w);
    QVERIFY(pick(w));
    QTRY_VERIFY(w.page());
    auto* page = dynamic_cast<FakePage*>(w.page());
    QByteArray binary;
    for (int i = 0; i < 256; ++i)
        binary.append(char(i));
    dev.sendRaw(binary);
    dev.sendRaw(QByteArray(6000, 'x')); // a line kept past 4 KiB is dropped
    pumpFor(kReadApartMs);
    dev.sendRaw("\r\n----\r\n");
    QTRY_VERIFY(!page->m_lines.isEmpty() && page->m_lines.last() == QLatin1String("----"));
    QVERIFY(LogCapture::text().contains("longer than 4096 bytes"));
    // An empty version and one with binary firmware are refused.
    dev.sendRaw("ATCVER\r\nATCVERATCVER ZQ10-\xff\xfev1\r\n");
    QTRY_COMPARE(m_boxes.size(), 2);
    QVERIFY(!w.deviceList()->isHidden());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
