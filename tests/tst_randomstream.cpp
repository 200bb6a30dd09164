// Every page the model table builds, fed a seeded random stream: the simulated
// device answers the page's own commands with its plausible answers and with
// mutations of them (torn at any byte, truncated, wrong or missing channel
// digits, huge and non-finite numbers, FAIL/ERR, NUL bytes, over-long lines,
// binary garbage, unsolicited lines), mixed with REFRESH clicks and
// unplugging. The program must never crash (the sanitizer build runs this
// too), never block the window, and leave each page idle or waiting for the
// answer to a command the device received, which REFRESH replaces.
//
// With ZQ_STREAM_GROUP=i/n in the environment only every n-th model from
// the i-th on runs (ctest runs the groups side by side).
#include "calibrators/common/calibratorpage.h"
#include "core/globals.h"
#include "app/mainwindow.h"
#include "calib/messageboxes.h"
#include "app/modeltable.h"
#include "device/selectdevice.h"
#include "simdevice.h"
#include "waitfor.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>
#include <QTest>

#include <cstdio>

namespace {

// One version answer per model code.
const QList<QPair<QString, unsigned>> kVersions{
    {"ZQ10-0v4", 10},        {"ZQ11-2v9", 11},        {"ZQ12-1v2", 12},       {"ZQ13-1v9", 13},
    {"ZQ20A-3v0", 21},       {"ZQ20B-3v0", 22},       {"ZQ20-3v0C", 23},      {"ZQ30-2v0", 30},
    {"ZQ40-1v9", 40},        {"ZQ50-3v8", 50},        {"ZQ51-2v1", 51},       {"ZQ52-1v4", 52},
    {"ZQ53-0v1", 53},        {"ZQ54-CO-1v4", 54},     {"ZQ58-0v0", 58},       {"ZQ59CO2T-0v1", 59},
    {"ZQ60-0v0", 60},        {"ZO320-WVE-9v9", 300},  {"ZO320-MZR-0v1", 302}, {"DU400-TS-EV3v7", 401},
    {"DU400-CS-AZ4v1", 402}, {"DU400-PM-VI2v3", 403}, {"DU400-GS-OV4v0", 404}, {"DU400-GS(P)-IR0v1", 405},
};

const QStringList kValues{"1", "0", "2", "-1", "25.50", "0.004", "100,0.5,12.3,456.7,25.1", "OK", "----",
                          "0011223344556677", "00112233445566778899AABBCCDDEEFF", "K1234567", "1700000000"};
const QStringList kBadValues{"", "abc", "12abc", "-nan", "inf", "1e308", "99999999999", "FAIL", "ERR", ",,,",
                             "1,2", "\xff\xfe"};

class Stream
{
public:
    Stream(SimDevice* dev, quint32 seed)
        : m_dev(dev)
        , m_rng(seed)
    {
    }

    // The device's answer to one command; lines go out through sendRaw so
    // that they can be torn and garbled at the byte level.
    std::optional<QStringList> answer(const QString& command)
    {
        if (command == QLatin1String("ATCVER") || command == QLatin1String("ATCRST"))
            return std::nullopt;
        if (m_quiet)
            return QStringList();
        const QString name = command.section(QLatin1Char(' '), 0, 0);
        const QString arg = command.section(QLatin1Char(' '), 1);
        QString line = name + QLatin1Char(' ') + (arg.isEmpty() ? pick(kValues) : arg);
        if (isPoll(name))
            line = name + QLatin1Char(' ') + fields(6);
        const int r = int(m_rng.bounded(100));
        if (r < 55) {
            send(line.toLatin1() + "\r\n");
        } else if (r < 62) {
            // Nothing: a lost answer.
        } else if (r < 70) {
            send(mutateDigit(line).toLatin1() + "\r\n");
        } else if (r < 78) {
            send((name + QLatin1Char(' ') + pick(kBadValues)).toLatin1() + "\r\n");
        } else if (r < 86) {
            tear(line.toLatin1() + "\r\n");
        } else if (r < 90) {
            send(line.left(int(m_rng.bounded(line.size() + 1))).toLatin1() + "\r\n");
        } else if (r < 93) {
            QByteArray b = line.toLatin1();
            b.insert(int(m_rng.bounded(b.size() + 1)), '\0');
            send(b + "\r\n");
        } else if (r < 95) {
            send(QByteArray(5000 + int(m_rng.bounded(3000)), 'A') + "\r\n");
        } else {
            send(garbage());
            send(line.toLatin1() + "\r\n");
        }
        return QStringList();
    }

    // A line the device sends by itself.
    void unsolicited(const QStringList& names)
    {
        const QString name = names.isEmpty() ? QStringLiteral("ATCD") : pick(names);
        const int r = int(m_rng.bounded(4));
        if (r == 0)
            send(garbage());
        else if (r == 1)
            send((name + QLatin1Char(' ') + fields(int(m_rng.bounded(8)))).toLatin1() + "\r\n");
        else if (r == 2)
            send((QStringLiteral("ATEC") + QString::number(m_rng.bounded(3)) + QLatin1Char(' ') + fields(2)).toLatin1()
                 + "\r\n");
        else
            send((pick(QStringList{"OK", "FAIL", "ERROR", "ATCAPPKEY00112233445566778899AABBCCDDEEFF", "----"}))
                     .toLatin1() + "\r\n");
    }

    quint32 bounded(quint32 n) { return m_rng.bounded(n); }
    // The device answers nothing from now on (but its version).
    void quiet() { m_quiet = true; }
    int linesFed() const { return m_lines; }

private:
    static bool isPoll(const QString& name)
    {
        return QStringList{"ATCQ", "ATCD", "ATCH", "ATCH1", "ATCH2", "ATCUV", "ATEX", "ATACSLP"}.contains(name);
    }
    QString pick(const QStringList& list) { return list.at(int(m_rng.bounded(list.size()))); }
    QString fields(int n)
    {
        QStringList out;
        for (int i = 0; i < n; ++i) {
            const int r = int(m_rng.bounded(10));
            out << (r == 0 ? QStringLiteral("----") : r == 1 ? pick(kBadValues)
                                                             : QString::number(m_rng.bounded(10000) / 100.0, 'f', 2));
        }
        return out.join(QLatin1Char(','));
    }
    QString mutateDigit(QString line)
    {
        for (int i = 0; i < line.size(); ++i) {
            if (line.at(i).isDigit()) {
                if (m_rng.bounded(2))
                    line.remove(i, 1);
                else
                    line[i] = QChar(QLatin1Char('0' + char(m_rng.bounded(10))));
                return line;
            }
        }
        return line + QString::number(m_rng.bounded(10));
    }
    QByteArray garbage()
    {
        QByteArray b(int(m_rng.bounded(64)), '\0');
        for (char& c : b)
            c = char(m_rng.bounded(256));
        return b;
    }
    void send(const QByteArray& bytes)
    {
        ++m_lines;
        m_dev->sendRaw(bytes);
    }
    void tear(const QByteArray& bytes)
    {
        const int cut = int(m_rng.bounded(bytes.size() + 1));
        ++m_lines;
        m_dev->sendRaw(bytes.left(cut));
        QPointer<SimDevice> dev(m_dev);
        const QByteArray rest = bytes.mid(cut);
        QTimer::singleShot(int(m_rng.bounded(20)), m_dev, [dev, rest] {
            if (dev && dev->isPresent())
                dev->sendRaw(rest);
        });
    }

    SimDevice* m_dev;
    QRandomGenerator m_rng;
    int m_lines = 0;
    bool m_quiet = false;
};

// The group of models this run takes: ZQ_STREAM_GROUP=i/n, else all.
bool inGroup(int index)
{
    const QStringList g = qEnvironmentVariable("ZQ_STREAM_GROUP").split(QLatin1Char('/'));
    if (g.size() != 2)
        return true;
    const int n = g.at(1).toInt();
    return n <= 0 || index % n == g.at(0).toInt();
}

} // namespace

class TestRandomStream : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        MessageBoxes::setResponder([](QMessageBox*) { return QMessageBox::Ok; });
    }
    void cleanupTestCase() { MessageBoxes::setResponder(nullptr); }

    void everyPage_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<unsigned>("code");
        int pages = 0;
        int index = 0;
        for (const auto& v : kVersions) {
            const ModelTable::Row* row = ModelTable::find(v.second);
            if (row && row->factory) {
                if (inGroup(index))
                    QTest::newRow(qPrintable(v.first)) << v.first << v.second;
                ++pages;
                ++index;
            }
        }
        QVERIFY(pages > 0);
    }

    void everyPage()
    {
        QFETCH(QString, version);
        QFETCH(unsigned, code);
        const quint32 seed = qHash(version) ^ 0x5eed;
        auto source = installFixtureSource();
        commandDelay = 2;

        SimDevice dev;
        dev.setVersion(version);
        Stream stream(&dev, seed);
        dev.addHandler([&stream](const QString& c) { return stream.answer(c); });
        QVERIFY(dev.plug());
        source->addDevice(&dev);

        MainWindow w;
        commandDelay = 2;  // the window starts at its default
        w.show();
        w.checkConnection();
        QTRY_VERIFY_WITH_TIMEOUT(w.page(), 5000);
        QCOMPARE(w.modelCode(), code);

        // The window must keep turning: the longest gap between two ticks.
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0, worst = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            worst = qMax(worst, now - last);
            last = now;
        });
        tick.start(10);

        const QStringList polls{"ATCQ", "ATCD", "ATCH", "ATCUV", "ATEX", "ATCH2", "ATACSLP"};
        int unplugs = 0;
        for (int round = 0; round < 400; ++round) {
            const int r = int(stream.bounded(100));
            if (r < 10) {
                if (QPushButton* refresh = w.findChild<QPushButton*>(QStringLiteral("pushButton_refresh")))
                    refresh->click();
            } else if (r < 50 && dev.isPresent()) {
                stream.unsolicited(polls);
            } else if (r < 51 && unplugs < 2 && dev.isPresent()) {
                ++unplugs;
                dev.unplug();
                QTest::qWait(int(stream.bounded(30)));
                QVERIFY(dev.plug());
                w.checkConnection();
                w.checkConnection();
            }
            QTest::qWait(3);
        }
        if (!w.page()) {
            w.checkConnection();
            QTRY_VERIFY_WITH_TIMEOUT(w.page(), 5000);
        }
        // The main window's log handler takes qInfo: print directly.
        std::printf("random stream %s: %d lines fed, %d unplugs, longest stall %lld ms\n", qPrintable(version),
                    stream.linesFed(), unplugs, worst);
        std::fflush(stdout);
        QVERIFY2(worst < 3000, qPrintable(QStringLiteral("window blocked for %1 ms").arg(worst)));

        // The device falls silent. The page comes to rest: no command left
        // waiting for its delay and no read due; then it is idle, or it waits
        // for the answer to the command the device received last, with the
        // poll off. REFRESH then still starts a read: at once, or, behind a
        // written command, once its answer counts as lost.
        stream.quiet();
        pumpFor(100);
        auto* page = dynamic_cast<CalibratorPage*>(w.page());
        if (page) {
            CommandEngine* engine = page->engine();
            QVERIFY(waitFor([&] { return !engine->isQueued() && !engine->isRefreshDue(); }, 3000));
            if (!engine->isIdle()) {
                const QString pending = engine->pendingCommand().trimmed();
                auto lastCommand = [&] {
                    QStringList sent = dev.commands();
                    while (!sent.isEmpty() && polls.contains(sent.last()))
                        sent.removeLast();
                    return sent.isEmpty() ? QString() : sent.last();
                };
                QVERIFY2(waitFor([&] { return lastCommand() == pending; }, 3000),
                         qPrintable(QStringLiteral("waits for %1, the device got %2").arg(pending, lastCommand())));
                QVERIFY(!w.isPollTimerActive());
            }
            dev.clearCommands();
            QPushButton* refresh = w.findChild<QPushButton*>(QStringLiteral("pushButton_refresh"));
            QVERIFY(refresh);
            refresh->click();
            auto readStarted = [&] {
                for (const QString& c : dev.commands()) {
                    if (!polls.contains(c.section(QLatin1Char(' '), 0, 0)))
                        return true;
                }
                return false;
            };
            QVERIFY(waitFor(readStarted, answerLostMs + 3000));
        }
        tick.stop();
    }
};

QTEST_MAIN(TestRandomStream)
#include "tst_randomstream.moc"
