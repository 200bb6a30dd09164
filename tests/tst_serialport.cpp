/*
 * Checks SerialPort against a SimDevice, whose port name SerialPort opens like any other port. It
 * covers the static helpers for baud rates, port names and write timeouts, then open, reopen,
 * hangup, close and bounded writes. Received bytes go from the readComm signal through
 * takeReceived into a LineSplitter, and the whole lines it returns are compared with expected
 * strings. Several tests read m_isOpen, m_portName and m_port directly, so they depend on those
 * member names. QTRY macros, waitFor and pumpFor run the event loop so that answers from the
 * device can arrive.
 */
#include "device/linesplitter.h"
#include "device/serialport.h"
#include "scopedwaits.h"
#include "simdevice.h"

#include "waitfor.h"

#include <QSerialPort>
#include <QSignalSpy>
#include <QTest>
#include <QSignalSpy>

class TestSerialPort : public QObject
{
    Q_OBJECT
private slots:
    void baudTable_data();
    void baudTable();
    void fullPortName();
    void writeOnClosedPortFails();
    void openSetsLineSettings();
    void openFailureKeepsClosed();
    void commandReachesDeviceAndAnswerComesBack();
    void tornAnswerIsJoined();
    void emptyWriteFails();
    void reopenClosesFirst();
    void hangupClosesPort();
    void destructorClosesPort();
    void writeTimeoutIsBounded();
    void writeToStalledDeviceFails();
    void bytesArrivingDuringWriteAreHandedOnAfterIt();
    void failedWriteLeavesNothingBehind();
    void canWriteFollowsTheDevice();
};

// Each row maps a table index to its expected rate, for example index 8 to 19200, the speed
// openSetsLineSettings expects. Indexes 15 and -1 lie outside the table and must give 0.
void TestSerialPort::baudTable_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("baud");
    QTest::newRow("0") << 0 << 110;
    QTest::newRow("8") << 8 << 19200;
    QTest::newRow("14") << 14 << 256000;
    QTest::newRow("15") << 15 << 0;
    QTest::newRow("-1") << -1 << 0;
}

void TestSerialPort::baudTable()
{
    QFETCH(int, index);
    QFETCH(int, baud);
    QCOMPARE(SerialPort::getBaudRate(index), baud);
}

void TestSerialPort::fullPortName()
{
    // A bare name gets "/dev/" put in front of it, even when it holds a subdirectory such as
    // "pts/3". A name that already starts with "/dev/" stays unchanged.
    QCOMPARE(SerialPort::fullPortName("ttyACM0"), QString("/dev/ttyACM0"));
    QCOMPARE(SerialPort::fullPortName("pts/3"), QString("/dev/pts/3"));
    QCOMPARE(SerialPort::fullPortName("/dev/ttyUSB1"), QString("/dev/ttyUSB1"));
}

void TestSerialPort::writeOnClosedPortFails()
{
    SerialPort p;
    QVERIFY(!p.m_isOpen);
    QVERIFY(!p.write("ATCVER\r\n"));
}

void TestSerialPort::openSetsLineSettings()
{
    SimDevice dev;
    QVERIFY(dev.plug());
    SerialPort p;
    QVERIFY(p.open(dev.portName()));
    QVERIFY(p.m_isOpen);
    QCOMPARE(p.m_portName, dev.portName());
    QCOMPARE(p.m_port->baudRate(), 19200);
    QCOMPARE(p.m_port->dataBits(), QSerialPort::Data8);
    QCOMPARE(p.m_port->parity(), QSerialPort::NoParity);
    QCOMPARE(p.m_port->stopBits(), QSerialPort::OneStop);
    QCOMPARE(p.m_port->flowControl(), QSerialPort::NoFlowControl);
}

void TestSerialPort::openFailureKeepsClosed()
{
    SerialPort p;
    // A name with no device behind it must leave the flag false and the stored name empty, and
    // writing must still fail afterwards.
    QVERIFY(!p.open("ttyDoesNotExist99"));
    QVERIFY(!p.m_isOpen);
    QVERIFY(p.m_portName.isEmpty());
    QVERIFY(!p.write("ATCVER\r\n"));
}

void TestSerialPort::commandReachesDeviceAndAnswerComesBack()
{
    SimDevice dev;
    dev.setVersion("DU400-TS-EV3v8");
    QVERIFY(dev.plug());
    SerialPort p;
    QVERIFY(p.open(dev.portName()));
    LineSplitter splitter;
    QStringList lines;
    // Each signal drains the received bytes and feeds them to the splitter. The splitter returns
    // only completed lines, which tornAnswerIsJoined relies on.
    connect(&p, &SerialPort::readComm, this, [&] { lines += splitter.feed(p.takeReceived()); });

    QVERIFY(p.write("ATCVER\r\n"));
    QTRY_COMPARE(dev.commands(), QStringList {"ATCVER"});
    // The expected line has the command name joined to the device's answer. Lines at 125 and 241
    // also expect their spaces to be gone.
    QTRY_COMPARE(lines, QStringList {"ATCVERDU400-TS-EV3v8"});
}

void TestSerialPort::tornAnswerIsJoined()
{
    SimDevice dev;
    dev.setSetting("ATCQ", "1.00, 2.00, 3.00, 4.00");
    QVERIFY(dev.plug());
    SerialPort p;
    QVERIFY(p.open(dev.portName()));
    LineSplitter splitter;
    QStringList lines;
    int reads = 0;
    connect(&p, &SerialPort::readComm, this, [&] {
        ++reads;
        lines += splitter.feed(p.takeReceived());
    });
    // With the Torn fault the answer arrives in more than one piece. The check reads >= 2 shows
    // that several signals were needed before the splitter produced the single joined line.
    dev.injectFault("ATCQ", SimDevice::Fault::Torn, 80);
    QVERIFY(p.write("ATCQ\r\n"));
    QTRY_COMPARE(lines, QStringList {"ATCQ1.00,2.00,3.00,4.00"});
    QVERIFY(reads >= 2);
}

void TestSerialPort::emptyWriteFails()
{
    SimDevice dev;
    QVERIFY(dev.plug());
    SerialPort p;
    QVERIFY(p.open(dev.portName()));
    QVERIFY(!p.write(QByteArray()));
    // Runs the event loop for a while, so any stray bytes would reach the device before the check
    // that it received nothing.
    pumpFor(kNothingSentMs);
    QVERIFY(dev.commands().isEmpty());
}

void TestSerialPort::reopenClosesFirst()
{
    SimDevice a, b;
    QVERIFY(a.plug());
    QVERIFY(b.plug());
    SerialPort p;
    QVERIFY(p.open(a.portName()));
    // Opening b while a is still open must switch to b, so the write that follows reaches only b.
    QVERIFY(p.open(b.portName()));
    QCOMPARE(p.m_portName, b.portName());
    QVERIFY(p.write("ATCVER\r\n"));
    QTRY_COMPARE(b.count("ATCVER"), 1);
    QCOMPARE(a.count("ATCVER"), 0);

    // A second open that fails leaves the object closed.
    QVERIFY(!p.open("ttyDoesNotExist99"));
    QVERIFY(!p.m_isOpen);
    // After a failed reopen, both the object's flag and the underlying QSerialPort must report
    // closed.
    QVERIFY(!p.m_port->isOpen());
}

void TestSerialPort::hangupClosesPort()
{
    SimDevice dev;
    QVERIFY(dev.plug());
    SerialPort p;
    QVERIFY(p.open(dev.portName()));
    dev.unplug();
    // The hangup is noticed asynchronously, so QTRY_VERIFY keeps running the event loop until the
    // flag drops.
    QTRY_VERIFY(!p.m_isOpen);
    QVERIFY(!p.write("ATCQ\r\n"));
}

void TestSerialPort::destructorClosesPort()
{
    SimDevice dev;
    QVERIFY(dev.plug());
    {
        SerialPort p;
        QVERIFY(p.open(dev.portName()));
    }
    // The port is free again: another object can open it.
    SerialPort q;
    QVERIFY(q.open(dev.portName()));
}

void TestSerialPort::writeTimeoutIsBounded()
{
    // One second of slack plus the time of the bytes on the wire.
    QCOMPARE(SerialPort::writeTimeoutMs(0), 1001);
    // With zero bytes the bound is already 1001 ms, so twenty bytes may add at most 98 ms of wire
    // time.
    QVERIFY(SerialPort::writeTimeoutMs(20) < 1100);
}

void TestSerialPort::writeToStalledDeviceFails()
{
    // The bound is timed with a short slack (failedWriteLeavesNothingBehind
    // times the program's own).
    ScopedWriteSlack slack(200);
    // The slack stays shortened only while slack lives, so each failing write here waits briefly.
    SimDevice dev;
    QVERIFY(dev.plug());
    dev.setStalled(true);
    SerialPort p;
    QVERIFY(p.open(dev.portName()));
    const QByteArray line = QByteArray(1000, 'X') + "\r\n";
    QElapsedTimer t;
    bool failed = false;
    qint64 slowest = 0;
    // Sends 1002-byte lines up to 200 times until one fails, and records the longest single call.
    // That call must end within writeTimeoutMs(1002) plus 500 ms of margin.
    for (int i = 0; i < 200 && !failed; ++i) {
        t.start();
        failed = !p.write(line);
        slowest = qMax(slowest, t.elapsed());
    }
    // The pseudo-terminal's buffer fills up; the write that no longer fits
    // fails after the bounded wait instead of blocking the program.
    QVERIFY(failed);
    QVERIFY2(slowest < SerialPort::writeTimeoutMs(int(line.size())) + 500, qPrintable(QString::number(slowest)));
}

void TestSerialPort::bytesArrivingDuringWriteAreHandedOnAfterIt()
{
    SimDevice dev;
    QVERIFY(dev.plug());
    SerialPort p;
    QVERIFY(p.open(dev.portName()));
    LineSplitter splitter;
    QStringList lines;
    bool writing = false;
    bool handedOnInsideWrite = false;
    connect(&p, &SerialPort::readComm, this, [&] {
        // Records whether any signal fired while write() was still running.
        handedOnInsideWrite = handedOnInsideWrite || writing;
        lines += splitter.feed(p.takeReceived());
    });
    // The device takes nothing, so the write waits (a short while: the
    // bound is not what is tested here); a line it sends is there to be
    // read during that wait.
    ScopedWriteSlack slack(200);
    dev.setTakingNothing(true);
    // The line is queued before the write, so it is there to be read during the write's wait.
    dev.sendLine("ATCEXTM 0");
    writing = true;
    const bool ok = p.write("ATCCTS1\r\n");
    writing = false;
    QVERIFY(!ok);
    // Straight after the failed write nothing has been delivered. Bytes read during the wait reach
    // the handler only later, once waitFor runs the event loop.
    QVERIFY(lines.isEmpty());
    QVERIFY(waitFor([&] { return !lines.isEmpty(); }));
    QCOMPARE(lines, QStringList {"ATCEXTM0"});
    QVERIFY(!handedOnInsideWrite);
}

void TestSerialPort::failedWriteLeavesNothingBehind()
{
    SimDevice dev;
    QVERIFY(dev.plug());
    SerialPort p;
    QVERIFY(p.open(dev.portName()));
    dev.setTakingNothing(true);
    QElapsedTimer t;
    t.start();
    QVERIFY(!p.write("ATCCH1LO 5.00\r\n"));
    QVERIFY2(t.elapsed() < SerialPort::writeTimeoutMs(15) + 500, qPrintable(QString::number(t.elapsed())));
    // After the timeout, none of the failed line may remain queued in QSerialPort's output buffer.
    QCOMPARE(p.m_port->bytesToWrite(), 0);
    // The device reads again: nothing of the failed line, the next one whole.
    dev.setTakingNothing(false);
    QVERIFY(p.write("ATCQ\r\n"));
    QVERIFY(waitFor([&] { return !dev.commands().isEmpty(); }));
    pumpFor(kNothingSentMs);
    // Only ATCQ arrives and no ATCCH1LO setting exists, so not even part of the failed line
    // reached the device.
    QCOMPARE(dev.commands(), QStringList {"ATCQ"});
    QVERIFY(!dev.hasSetting("ATCCH1LO"));
}

void TestSerialPort::canWriteFollowsTheDevice()
{
    SimDevice dev;
    QVERIFY(dev.plug());
    SerialPort p;
    // The result is false before open and after close. While the port is open it follows whether
    // the device is taking bytes.
    QVERIFY(!p.canWrite());
    QVERIFY(p.open(dev.portName()));
    QVERIFY(p.canWrite());
    dev.setTakingNothing(true);
    QVERIFY(!p.canWrite());
    dev.setTakingNothing(false);
    QVERIFY(p.canWrite());
    p.close();
    QVERIFY(!p.canWrite());
}

// Runs the tests without a GUI application. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestSerialPort)
#include "tst_serialport.moc"
