// The page of the temperature unit ZQ40 against its simulated unit: the full
// read, the sensor type radios, the writers and bad answers.
#include "calibrators/zq/zq40calibrator.h"
#include "calib/valuestyle.h"
#include "zqtcrig.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

// Drives the ZQ40 calibrator page through ZqTcRig, which pairs the page with a simulated device,
// and checks the commands sent, the widgets and the status. Each test builds a rig for model 40 at
// a firmware and waits until the opening read is idle. It then marks the command log, acts on the
// page and compares the commands sent since the mark. readCommands gives the read in the exact
// order the page sends it, so a full read, a write followed by a reread and a read that stops
// early can be told apart. Faults are placed on the device, before or after the opening read, to
// replace one answer.
class tst_Zq40Calibrator : public QObject
{
    Q_OBJECT

    static QStringList readCommands()
    {
        // Every comparison against this list is exact, so order counts; readFaults relies on ATCC
        // being last to show that a read stopped early.
        return {"ATCTS",     "ATCOFF1",  "ATCOFF2",  "ATCCH1LO", "ATCCH2LO", "ATCCH1HI", "ATCCH2HI",
                "ATCCH1CLO", "ATCCH2CLO", "ATCCH1CHI", "ATCCH2CHI", "ATCCH1WIN", "ATCCH2WIN", "ATCC"};
    }

private slots:
    void fullRead_data()
    {
        QTest::addColumn<int>("fw");
        QTest::addColumn<QString>("type");      // what the unit holds
        QTest::addColumn<int>("shown");         // the type the radios show, 0 none
        QTest::addColumn<bool>("tctShown");
        // In these rows firmware 19 hides the TC-T radio and shows the stored type 3 as 0, while
        // firmware 20 and 25 show it; type 7 shows 0.
        QTest::newRow("fw19 TC-K") << 19 << "2" << 2 << false;
        QTest::newRow("fw19 TC-T unknown") << 19 << "3" << 0 << false;
        QTest::newRow("fw20 TC-T") << 20 << "3" << 3 << true;
        QTest::newRow("fw25 PT100") << 25 << "1" << 1 << true;
        QTest::newRow("fw25 type 7") << 25 << "7" << 0 << true;
    }
    void fullRead()
    {
        QFETCH(int, fw);
        QFETCH(QString, type);
        QFETCH(int, shown);
        QFETCH(bool, tctShown);
        // The setting is put on the simulated device before the page opens, so the opening read
        // already sees it.
        ZqTcRig r(40, fw, [&](SimDevice& d) { d.setSetting("ATCTS", type); });
        QVERIFY(r.waitIdle());
        QCOMPARE(channelCount, 2);
        // The version query comes first, then the whole read once, and nothing else is sent.
        QCOMPARE(r.commandsSince(0), QStringList{"ATCVER"} + readCommands());
        QVERIFY(r.boxes.isEmpty());
        QCOMPARE(r.as<Zq40Calibrator>()->sensorType(), shown);
        QCOMPARE(r.w<QRadioButton>("radioButton_tct")->isVisibleTo(r.page), tctShown);
        QVERIFY(r.w<QRadioButton>("radioButton_pt100")->isVisibleTo(r.page));
        // The fixture sets only ATCTS, so these expected values come from the simulated device's
        // own settings.
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch2")->value(), -0.25);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_correction_min_ch1")->value(), 0.5);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_range_max_ch2")->value(), 400.0);
        QCOMPARE(r.w<QSpinBox>("spinBox_sensitivity_ch2")->value(), 3);
        // A value read from the device carries the device style.
        QCOMPARE(r.w<QSpinBox>("spinBox_sensitivity_ch2")->styleSheet(), ValueStyle::deviceStyle());
        QCOMPARE(r.w<QLabel>("label_unit_ch2")->text(), QString("°C"));
        // A successful read asks the user to put the device into celsius mode.
        QCOMPARE(r.status(), QString("success! apply the device's temperature mode to the celsius mode."));
        QCOMPARE(r.as<Zq40Calibrator>()->modelName(), QString("ZQ40"));
    }

    // A type the unit took is read back with everything else; one it
    // answers with a type it does not know ends the write as it is.
    void typeWrite_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("reread");
        QTest::addColumn<int>("shown");
        QTest::newRow("PT100") << "radioButton_pt100" << "ATCTS 1" << "" << true << 1;
        QTest::newRow("TC-K again") << "radioButton_tck" << "ATCTS 2" << "" << true << 2;
        QTest::newRow("TC-T") << "radioButton_tct" << "ATCTS 3" << "" << true << 3;
        // An echo other than the type written is a failed write, read again.
        QTest::newRow("answered 7") << "radioButton_pt100" << "ATCTS 1" << "ATCTS 7" << false << -1;
    }
    void typeWrite()
    {
        QFETCH(QString, radio);
        QFETCH(QString, command);
        QFETCH(QString, answer);
        QFETCH(bool, reread);
        QFETCH(int, shown);
        ZqTcRig r(40, 25);
        QVERIFY(r.waitIdle());
        // The fault key has a trailing space, as the written command does; the plain ATCTS of the
        // reread has none.
        if (!answer.isEmpty())
            r.device.injectFault("ATCTS ", SimDevice::Fault::Replace, 0, answer);
        const int before = r.mark();
        r.w<QRadioButton>(radio)->click();
        // Waiting for the first command means the idle check that follows cannot pass before the
        // write has begun.
        QVERIFY(waitFor([&] { return !r.commandsSince(before).isEmpty(); }));
        QVERIFY(reread ? r.waitIdle() : r.waitFailedWrite());
        // Both outcomes send the type and then the full read; a failed write differs only in the
        // box and in the wait it passes.
        QCOMPARE(r.commandsSince(before), QStringList{command} + readCommands());
        // A type write never reports apply success, even when the unit takes it.
        QVERIFY(!r.statusHistory.contains(CommandEngine::applySuccessText()));
        if (reread) {
            QVERIFY(r.boxes.isEmpty());
            QCOMPARE(r.as<Zq40Calibrator>()->sensorType(), shown);
        } else {
            QCOMPARE(r.boxes, QStringList{"error! apply calibration settings..."});
            // The page shows what the device holds, not what it was sent.
            QCOMPARE(r.as<Zq40Calibrator>()->sensorType(), r.device.setting("ATCTS").toInt());
        }
    }

    void typeClickWhileBusySendsNothing()
    {
        ZqTcRig r(40, 25);
        QVERIFY(r.waitIdle());
        // A slower device keeps the read going long enough to see the form disabled and to click
        // into it.
        commandDelay = 50;
        const int before = r.mark();
        r.page->writeRefresh();
        // The type radios are off while the page reads, as the rest of the
        // form: a click could not be sent.
        QVERIFY(!r.w<QGroupBox>("groupBox_sensortype")->isEnabled());
        r.w<QRadioButton>("radioButton_pt100")->click();
        // The normal speed comes back so that the rest of the read finishes quickly.
        commandDelay = 2;
        // More than one command since the mark means the read has gone past the moment of the
        // click.
        QVERIFY(waitFor([&] { return r.commandsSince(before).size() > 1; }));
        QVERIFY(r.waitIdle());
        // Only the read appears: the click left no ATCTS write.
        QCOMPARE(r.commandsSince(before), readCommands());
        QVERIFY(r.w<QGroupBox>("groupBox_sensortype")->isEnabled());
    }

    void writers_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("command");
        // The offset is sent with two decimals, -2.5 as -2.50, and the sensitivity as a whole
        // number, 15.0 as 15.
        QTest::newRow("offset ch1") << "doubleSpinBox_offset_ch1" << -2.5 << "toolButton_offset_apply_ch1"
                                    << "ATCOFF1 -2.50";
        QTest::newRow("sensitivity ch2") << "spinBox_sensitivity_ch2" << 15.0 << "toolButton_sensitivity_apply_ch2"
                                         << "ATCCH2WIN 15";
    }
    void writers()
    {
        QFETCH(QString, widget);
        QFETCH(double, value);
        QFETCH(QString, button);
        QFETCH(QString, command);
        ZqTcRig r(40, 25);
        QVERIFY(r.waitIdle());
        // editAndApply returns the commands the apply sent; exactly one is expected.
        QCOMPARE(r.editAndApply(widget, value, button), QStringList{command});
        QCOMPARE(r.status(), CommandEngine::applySuccessText());
        QCOMPARE(r.w<QWidget>(widget)->styleSheet(), ValueStyle::deviceStyle());
    }

    void readFaults_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("replacement");
        // Each row corrupts one answer of the opening read: a key other than the one asked for, a
        // type that is not a number, a refusal, and a channel the unit lacks.
        QTest::newRow("wrong key") << "ATCCH1HI" << "ATCCH1LO 0.00";
        QTest::newRow("garbage type") << "ATCTS" << "ATCTS K";
        QTest::newRow("FAIL") << "ATCCH2WIN" << "ATCCH2WIN FAIL";
        QTest::newRow("channel 3") << "ATCOFF2" << "ATCOFF3 0.00";
    }
    void readFaults()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, replacement);
        ZqTcRig r(40, 25, [&](SimDevice& d) { d.injectFault(prefix, SimDevice::Fault::Replace, 0, replacement); });
        // The box may come after the page is idle again.
        QVERIFY(waitFor([&] { return !r.boxes.isEmpty(); }));
        QVERIFY(r.waitIdle());
        QCOMPARE(r.boxes, QStringList{"error! refresh calibration settings..."});
        QCOMPARE(r.status(), CommandEngine::refreshErrorText());
        // ATCC, the last read command, is never sent because the read stops at the bad answer.
        QVERIFY(!r.device.commands().contains("ATCC"));
    }

    void lateMeasurementDuringRead()
    {
        ZqTcRig r(40, 25, [](SimDevice& d) {
            // A measurement line comes before the answer to ATCTS; the read skips it and takes the
            // ATCTS 2 that follows.
            d.injectFault("ATCTS", SimDevice::Fault::Replace, 0, "ATCD 20.00,21.00\nATCTS 2");
        });
        QVERIFY(r.waitIdle());
        QVERIFY(r.boxes.isEmpty());
        QCOMPARE(r.commandsSince(0), QStringList{"ATCVER"} + readCommands());
    }
};

QTEST_MAIN(tst_Zq40Calibrator)
#include "tst_zq40calibrator.moc"
