// The page of the thermocouple units ZQ11, ZQ12, ZQ13 and ZQ30 against their
// simulated units: what each model and firmware reads and shows, the writers,
// the date behind the password, and bad answers.
#include "checked.h"
#include "core/accesspassword.h"
#include "quickpassword.h"
#include "calibrators/common/calibrationdateblock.h"
#include "calibrators/zq/zq11calibrator.h"
#include "calib/passworddlg.h"
#include "calib/valuestyle.h"
#include "scopedwaits.h"
#include "simmeter.h"
#include "zqtcrig.h"
#include "waitfor.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cmath>

// Each test builds a ZqTcRig for a model and firmware and compares the commands it sends with
// readCommands. The password store lives in m_dir for the whole run.
class tst_Zq11Calibrator : public QObject
{
    Q_OBJECT

    // The full read of a model: what it is expected to send.
    static QStringList readCommands(int model, int fw)
    {
        // For a two-channel model, each("ATCCH", "LO") gives ATCCH1LO then ATCCH2LO. A one-channel
        // model gets only the "1" entries.
        const int n = SimZqTc::channels(model);
        auto each = [n](const QString& stem, const QString& suffix) {
            QStringList out;
            for (int ch = 1; ch <= n; ++ch)
                out << stem + QString::number(ch) + suffix;
            return out;
        };
        QStringList out;
        // Only model 12 reads a sensor type per channel, and it reads them first.
        if (model == 12)
            out << each("ATCCTS", "");
        // The list is grouped by setting, not by channel: all offsets come first, then every LO,
        // HI, CLO and CHI in turn.
        out << each("ATCOFF", "") << each("ATCCH", "LO") << each("ATCCH", "HI") << each("ATCCH", "CLO")
            << each("ATCCH", "CHI");
        // Only where SimZqTc reports sensitivity for this model and firmware: one WIN per channel,
        // then the two time commands once each.
        if (SimZqTc::hasSensitivity(model, fw))
            out << each("ATCCH", "WIN") << "ATCEXTM" << "ATCBLDTM";
        return out << "ATCC";
    }

private slots:
    void initTestCase()
    {
        // The password store is written into this temporary directory, so the tests never touch a
        // real settings file.
        QVERIFY(m_dir.isValid());
        AccessPassword::setStorePath(m_dir.filePath(QStringLiteral("settings.ini")));
        // The "right" row of calibrationDate types exactly this password.
        QVERIFY(storeQuickPassword(QStringLiteral("Lab-2024!")));
        // The time zone is fixed so the expected date text in fullRead comes out the same on every
        // machine.
        qputenv("TZ", "Europe/Berlin");
    }

    // ---- each model and firmware gate -----------------------------------------
    void fullRead_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("fw");
        QTest::addColumn<bool>("types");
        QTest::addColumn<QString>("winBox");   // the sensitivity group shown, "" for none
        QTest::addColumn<bool>("dates");       // the date groups shown
        // The rows pin each gate. ZQ11 gains the sensitivity box at fw30. ZQ12 gains the dates at
        // fw20 and the filter box at fw25. ZQ13 gains both the sensitivity box and the dates at
        // fw20. ZQ30 fw40 shows none of them.
        QTest::newRow("ZQ11 fw29") << 11 << 29 << false << "" << false;
        QTest::newRow("ZQ11 fw30") << 11 << 30 << false << "sensitivity" << false;
        QTest::newRow("ZQ12 fw19") << 12 << 19 << true << "" << false;
        QTest::newRow("ZQ12 fw20") << 12 << 20 << true << "" << true;
        QTest::newRow("ZQ12 fw25") << 12 << 25 << true << "filter" << true;
        QTest::newRow("ZQ13 fw19") << 13 << 19 << false << "" << false;
        QTest::newRow("ZQ13 fw20") << 13 << 20 << false << "sensitivity" << true;
        QTest::newRow("ZQ30 fw40") << 30 << 40 << false << "" << false;
    }
    void fullRead()
    {
        QFETCH(int, model);
        QFETCH(int, fw);
        QFETCH(bool, types);
        QFETCH(QString, winBox);
        QFETCH(bool, dates);
        ZqTcRig r(model, fw);
        QVERIFY(r.waitIdle());
        const int channels = SimZqTc::channels(model);
        // The page sets the shared channel count from the model it reads.
        QCOMPARE(channelCount, channels);
        // ATCVER goes out before the full read; the read itself matches readCommands.
        QCOMPARE(r.commandsSince(0), QStringList{"ATCVER"} + readCommands(model, fw));
        QVERIFY(r.boxes.isEmpty());
        QVERIFY(r.statusHistory.contains(CommandEngine::refreshSuccessText()));
        QCOMPARE(r.status(), QString("success! apply the device's temperature mode to the celsius mode."));
        QCOMPARE(r.as<Zq11Calibrator>()->modelName(), QString("ZQ%1").arg(model));

        // Channel 1 as the unit holds it: offset 0.50, range 0..1200, points
        // -0.50 and 1198 (corrections 0.50 and 2.00).
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->value(), 0.5);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->styleSheet(), ValueStyle::deviceStyle());
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_range_max_ch1")->value(), 1200.0);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_correction_min_ch1")->value(), 0.5);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_correction_max_ch1")->value(), 2.0);
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_correction_max_ch1")->styleSheet(), ValueStyle::deviceStyle());
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_range_min_ch1")->suffix(), QString(" °C"));
        QCOMPARE(r.w<QLabel>("label_unit_ch1")->text(), QString("°C"));
        QCOMPARE(r.w<QLabel>("label_model")->text(), SimZqTc::versionText(model, fw));
        QCOMPARE(r.w<QLabel>("label_serial")->text(), r.device.serial());
        if (channels == 2) {
            QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_range_min_ch2")->value(), -50.0);
            QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_correction_min_ch2")->value(), 0.0);
        } else {
            // The hidden second channel is left as the form built it.
            QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_range_max_ch2")->value(), 20.0);
        }

        // What the model and firmware show.
        QCOMPARE(r.w<QGroupBox>("groupBox_ch2")->isVisibleTo(r.page), channels == 2);
        QCOMPARE(r.w<QGroupBox>("groupBox_sensortype_ch1")->isVisibleTo(r.page), types);
        QCOMPARE(r.w<QGroupBox>("groupBox_sensitivity_ch1")->isVisibleTo(r.page), winBox == "sensitivity");
        QCOMPARE(r.w<QGroupBox>("groupBox_filter_ch1")->isVisibleTo(r.page), winBox == "filter");
        QCOMPARE(r.w<QGroupBox>("groupBox_build_time")->isVisibleTo(r.page), dates);
        QCOMPARE(r.w<QGroupBox>("groupBox_last_calib_timestamp")->isVisibleTo(r.page), dates);
        if (types) {
            QCOMPARE(r.w<QComboBox>("comboBox_sensortype_ch1")->currentText(), QString("J TYPE"));
            // The combo text "J TYPE" corresponds to type 1; an unknown stored type gives "NONE"
            // and -1.
            QCOMPARE(r.as<Zq11Calibrator>()->thermocoupleType(1), 1);
            // 9 is no type the unit knows: "NONE".
            QCOMPARE(r.w<QComboBox>("comboBox_sensortype_ch2")->currentText(), QString("NONE"));
            QCOMPARE(r.as<Zq11Calibrator>()->thermocoupleType(2), -1);
        }
        if (!winBox.isEmpty()) {
            QSpinBox* win = r.w<QSpinBox>("spinBox_" + winBox + "_ch1");
            QCOMPARE(win->value(), 5);
            QCOMPARE(win->styleSheet(), ValueStyle::deviceStyle());
            QCOMPARE(r.w<QDateTimeEdit>("dateTimeEdit_exec_datetime")->text(), QString("2023-11-14 23:13:20"));
            QCOMPARE(r.w<QDateTimeEdit>("dateTimeEdit_build_time")->dateTime(),
                     QDateTime::fromSecsSinceEpoch(1690000000));
        } else {
            // Without the sensitivity gate, ATCEXTM is never read and the date stays at epoch 0.
            QCOMPARE(r.w<QDateTimeEdit>("dateTimeEdit_exec_datetime")->dateTime(), QDateTime::fromSecsSinceEpoch(0));
        }
        QVERIFY(r.w<QGroupBox>("groupBox_ch1")->isEnabled());
    }

    void measurements_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("line");
        QTest::addColumn<double>("value1");
        QTest::addColumn<QString>("lcd2");
        // An empty lcd2 means channel 2 must show NaN. "one field on two channels" proves that a
        // missing second field blanks it.
        QTest::newRow("two values") << 11 << "26.5,48.20" << 26.5 << "48.20";
        QTest::newRow("gap first") << 11 << "----,48.20" << qQNaN() << "48.20";
        QTest::newRow("one field on two channels") << 12 << "20.5" << 20.5 << "";
        QTest::newRow("one channel") << 13 << "30.5" << 30.5 << "";
    }
    void measurements()
    {
        QFETCH(int, model);
        QFETCH(QString, line);
        QFETCH(double, value1);
        QFETCH(QString, lcd2);
        // Firmware 30 in every row. The simulated device gets SimMeter::pinWobble before the page
        // starts.
        ZqTcRig r(model, 30, [](SimDevice& d) { SimMeter::pinWobble(d); });
        QVERIFY(r.waitIdle());
        // The poll reaches the first LCD.
        QVERIFY(waitFor([&] { return r.page->channelValue(1) == 25.31; }, 3000));
        r.page->readData("ATCD" + line);
        const double v1 = r.page->channelValue(1);
        QVERIFY(std::isnan(value1) ? std::isnan(v1) : v1 == value1);
        auto* chart = r.page->display()->chart(1);
        const double last = (chart->graph(0)->data()->constEnd() - 1)->value;
        QVERIFY(std::isnan(value1) ? std::isnan(last) : last == value1);
        if (SimZqTc::channels(model) == 2) {
            const double v2 = r.page->channelValue(2);
            QVERIFY(lcd2.isEmpty() ? std::isnan(v2) : v2 == lcd2.toDouble());
        } else {
            // A channel the model does not have, including 0 and channels above its count, reads
            // as -99999.999 rather than NaN.
            QCOMPARE(r.page->channelValue(2), -99999.999);
        }
        QCOMPARE(r.page->channelValue(0), -99999.999);
        QCOMPARE(r.page->channelValue(3), -99999.999);
    }

    // ---- writers -----------------------------------------------------------------
    void writers_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("fw");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("shownIn");
        // shownIn is the box the answer must land in. It equals widget in every row except the
        // last.
        QTest::newRow("offset") << 11 << 29 << "doubleSpinBox_offset_ch2" << -1.5 << "toolButton_offset_apply_ch2"
                                << "ATCOFF2 -1.50" << "doubleSpinBox_offset_ch2";
        QTest::newRow("sensitivity") << 11 << 30 << "spinBox_sensitivity_ch1" << 7.0
                                     << "toolButton_sensitivity_apply_ch1" << "ATCCH1WIN 7" << "spinBox_sensitivity_ch1";
        QTest::newRow("ZQ13 sensitivity") << 13 << 20 << "spinBox_sensitivity_ch1" << 30.0
                                          << "toolButton_sensitivity_apply_ch1" << "ATCCH1WIN 30"
                                          << "spinBox_sensitivity_ch1";
        QTest::newRow("filter") << 12 << 25 << "spinBox_filter_ch2" << 6.0 << "toolButton_filter_apply_ch2"
                                << "ATCCH2WIN 6" << "spinBox_filter_ch2";
        // The same setting from the other box: the answer shows in the box the
        // model reads it into.
        QTest::newRow("filter via sensitivity box") << 12 << 25 << "spinBox_sensitivity_ch1" << 4.0
                                                    << "toolButton_sensitivity_apply_ch1" << "ATCCH1WIN 4"
                                                    << "spinBox_filter_ch1";
    }
    void writers()
    {
        QFETCH(int, model);
        QFETCH(int, fw);
        QFETCH(QString, widget);
        QFETCH(double, value);
        QFETCH(QString, button);
        QFETCH(QString, command);
        QFETCH(QString, shownIn);
        ZqTcRig r(model, fw);
        QVERIFY(r.waitIdle());
        // editAndApply returns the commands sent for the edit; exactly one is expected.
        QCOMPARE(r.editAndApply(widget, value, button), QStringList{command});
        QCOMPARE(r.status(), CommandEngine::applySuccessText());
        QWidget* shown = r.w<QWidget>(shownIn);
        QCOMPARE(shown->styleSheet(), ValueStyle::deviceStyle());
        // Only spin boxes are checked by value; the offset row checks its style alone.
        if (auto* s = qobject_cast<QSpinBox*>(shown))
            QCOMPARE(double(s->value()), value);
        QVERIFY(r.boxes.isEmpty());
    }

    void typeWriteRereads()
    {
        ZqTcRig r(12, 25);
        QVERIFY(r.waitIdle());
        QComboBox* type = r.w<QComboBox>("comboBox_sensortype_ch1");
        // Index 8 is "NONE", written to the unit as -1.
        type->setCurrentIndex(8);   // "NONE"
        QCOMPARE(type->styleSheet(), ValueStyle::editedStyle());
        const int before = r.mark();
        emit r.w<QToolButton>("toolButton_sensortype_apply_ch1")->pressed();
        // More than two commands means the full read that follows the type write has begun, so the
        // waitIdle after it covers that read.
        QVERIFY(waitFor([&] { return r.commandsSince(before).size() > 2; }));
        QVERIFY(r.waitIdle());
        QCOMPARE(r.commandsSince(before), QStringList{"ATCCTS1 -1"} + readCommands(12, 25));
        QCOMPARE(r.as<Zq11Calibrator>()->thermocoupleType(1), -1);
        // A type write ends in a full read, not in the apply success status.
        QVERIFY(!r.statusHistory.contains(CommandEngine::applySuccessText()));
        QCOMPARE(type->styleSheet(), ValueStyle::deviceStyle());
    }

    void unitChange()
    {
        ZqTcRig r(11, 30);
        QVERIFY(r.waitIdle());
        const int before = r.mark();
        r.w<QRadioButton>("radioButton_fahrenheit")->click();
        QVERIFY(r.waitIdle());
        QCOMPARE(r.commandsSince(before), QStringList{"ATCF"});
        QVERIFY(!r.page->isCelsius());
        QCOMPARE(r.w<QLabel>("label_unit_ch2")->text(), QString("°F"));
        // The unit label follows Fahrenheit, but the offset suffix stays " °C".
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch2")->suffix(), QString(" °C"));
        QCOMPARE(SimZqTc::unit(r.device), QString("F"));
        // The next full read leaves the unit in Celsius.
        r.page->writeRefresh();
        QVERIFY(waitFor([&] { return r.commandsSince(before).size() > 2; }));
        QVERIFY(r.waitIdle());
        QCOMPARE(r.commandsSince(before).last(), QString("ATCC"));
        QCOMPARE(r.w<QLabel>("label_unit_ch2")->text(), QString("°C"));
    }

    // ---- REFRESH inside the command delay -------------------------------------------
    // What the technician's click queued goes out and is judged first; the
    // full read follows it, once.
    void refreshInsideTheDelay_data()
    {
        QTest::addColumn<QString>("click");      // "unit": the Fahrenheit radio; else the Apply of a setting
        QTest::addColumn<QString>("refusal");    // the device's answer in place of the echo; empty: the echo
        QTest::addColumn<int>("refreshes");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("ending");     // the write's status, before the read's start
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("REFRESH after a setting's Apply")
            << "sensitivity" << "" << 1 << "ATCCH1WIN 7" << CommandEngine::applySuccessText() << QStringList{};
        QTest::newRow("REFRESH twice after a setting's Apply")
            << "sensitivity" << "" << 2 << "ATCCH1WIN 7" << CommandEngine::applySuccessText() << QStringList{};
        QTest::newRow("REFRESH after an Apply the device refuses")
            << "sensitivity" << "ATCCH1WIN FAIL" << 1 << "ATCCH1WIN 7" << CommandEngine::applyErrorText()
            << QStringList{"error! apply calibration settings..."};
        QTest::newRow("REFRESH after a unit click")
            << "unit" << "" << 1 << "ATCF"
            << QString("success! apply the device's temperature mode to the fahrenheit mode.") << QStringList{};
    }
    void refreshInsideTheDelay()
    {
        QFETCH(QString, click);
        QFETCH(QString, refusal);
        QFETCH(int, refreshes);
        QFETCH(QString, command);
        QFETCH(QString, ending);
        QFETCH(QStringList, boxes);
        ZqTcRig r(11, 30);
        QVERIFY(r.waitIdle());
        if (!refusal.isEmpty())
            r.device.injectFault(command, SimDevice::Fault::Replace, 0, refusal);
        const int before = r.mark();
        const qsizetype statusFrom = r.statusHistory.size();
        {
            // The program's own delay: REFRESH is pressed inside it.
            ScopedWait delay(commandDelay, 100);
            if (click == "unit") {
                r.w<QRadioButton>("radioButton_fahrenheit")->click();
            } else {
                r.w<QSpinBox>("spinBox_sensitivity_ch1")->setValue(7);
                emit r.w<QToolButton>("toolButton_sensitivity_apply_ch1")->pressed();
            }
            // The write must still be waiting to go out, or the clicks would not fall inside the
            // delay.
            QVERIFY(r.page->engine()->isWriteQueued());
            // One or two clicks: either way, exactly one full read follows the write.
            for (int i = 0; i < refreshes; ++i)
                r.w<QPushButton>("pushButton_refresh")->click();
        }
        // Wait until the write and the whole read have been sent.
        QVERIFY(waitFor([&] { return r.commandsSince(before).size() > readCommands(11, 30).size(); }));
        QVERIFY(r.waitSettled(8, 5, 10000, true));
        QCOMPARE(r.commandsSince(before), QStringList{command} + readCommands(11, 30));
        QCOMPARE(r.boxes, boxes);
        const QStringList shown = r.statusHistory.mid(statusFrom);
        const qsizetype ended = shown.indexOf(ending);
        // The write's own ending status must appear before the read announces its start. The
        // history is printed on failure.
        QVERIFY2(ended >= 0 && ended < shown.indexOf(CommandEngine::refreshStartText()), qPrintable(shown.join(" | ")));
        // Clicking REFRESH while a write waits never shows the busy text.
        QVERIFY(!shown.contains(CommandEngine::busyText()));
        // The read shows what the device holds.
        QCOMPARE(r.w<QSpinBox>("spinBox_sensitivity_ch1")->value(), r.device.setting("ATCCH1WIN").toInt());
        // In the refused row the unit still stored 7, since only its answer was replaced. The unit
        // row never touched WIN, so the read shows the loaded 5.
        QCOMPARE(r.device.setting("ATCCH1WIN"), QString(click == "unit" ? "5" : "7"));
        QCOMPARE(r.w<QSpinBox>("spinBox_sensitivity_ch1")->styleSheet(), ValueStyle::deviceStyle());
    }

    // ---- last calibration date behind the password --------------------------------
    void calibrationDate_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("written");
        QTest::newRow("right") << "Lab-2024!" << true;
        // The wrong password differs from the stored one only in the case of its first letter.
        QTest::newRow("wrong") << "lab-2024!" << false;
    }
    void calibrationDate()
    {
        QFETCH(QString, password);
        QFETCH(bool, written);
        ZqTcRig r(13, 20);
        QVERIFY(r.waitIdle());
        PasswordDlg* dlg = r.as<Zq11Calibrator>()->dates()->passwordDialog();
        const int before = r.mark();
        // Pressing asks the question box first, and the password dialog opens after it.
        emit r.w<QToolButton>("toolButton_exec_datetime")->pressed();
        QCOMPARE(lastOf(r.boxes), QString("Do you want to change the update time?"));
        QVERIFY(dlg->isVisible());
        dlg->findChild<QLineEdit*>("lineEdit_password")->setText(password);
        // Taken just before OK, so the written seconds can be checked to within 2 s.
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        dlg->findChild<QPushButton*>("pushButton_ok")->click();
        if (!written) {
            QCOMPARE(lastOf(r.boxes), QString("The password is wrong."));
            // Gives any command time to go out before asserting that none did.
            pumpFor(kNothingSentMs);
            QCOMPARE(r.commandsSince(before), QStringList());
            return;
        }
        QVERIFY(waitFor([&] { return r.commandsSince(before).size() > 2; }));
        QVERIFY(r.waitIdle());
        const QStringList sent = r.commandsSince(before);
        QVERIFY(sent.value(0).startsWith("ATCEXTM "));
        // mid(8) skips "ATCEXTM " (seven letters and a space) and leaves only the seconds.
        const qint64 secs = sent.value(0).mid(8).toLongLong();
        QVERIFY(qAbs(secs - now) <= 2);
        // The full read that follows shows what the unit stored.
        QCOMPARE(sent.mid(1), readCommands(13, 20));
        // The field shows the seconds written, as the unit returned them in the following read.
        QCOMPARE(r.w<QDateTimeEdit>("dateTimeEdit_exec_datetime")->dateTime(), QDateTime::fromSecsSinceEpoch(secs));
    }

    // ---- bad answers ------------------------------------------------------------
    void readFaults_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("replacement");
        // prefix selects the command whose answer is replaced. "channel above count" uses ZQ13,
        // which has a single channel, so its answer names channel 2.
        QTest::newRow("wrong key") << 11 << "ATCCH1LO" << "ATCCH1HI 5.00";
        QTest::newRow("correction for range") << 11 << "ATCCH2LO" << "ATCCH2CLO 10.00";
        QTest::newRow("garbage value") << 11 << "ATCOFF2" << "ATCOFF2 abc";
        QTest::newRow("number and text") << 13 << "ATCCH1HI" << "ATCCH1HI 12x";
        QTest::newRow("FAIL") << 12 << "ATCCTS2" << "ATCCTS2 FAIL";
        QTest::newRow("channel above count") << 13 << "ATCOFF1" << "ATCOFF2 1.00";
        QTest::newRow("other channel") << 11 << "ATCOFF1" << "ATCOFF2 1.00";
        QTest::newRow("no channel") << 11 << "ATCOFF1" << "ATCOFF";
    }
    void readFaults()
    {
        QFETCH(int, model);
        QFETCH(QString, prefix);
        QFETCH(QString, replacement);
        // Injected in prepare, so the very first read meets the fault.
        ZqTcRig r(model, 30, [&](SimDevice& d) { d.injectFault(prefix, SimDevice::Fault::Replace, 0, replacement); });
        // The box may come after the page is idle again.
        QVERIFY(waitFor([&] { return !r.boxes.isEmpty(); }));
        QVERIFY(r.waitIdle());
        QCOMPARE(r.boxes, QStringList{"error! refresh calibration settings..."});
        QCOMPARE(r.status(), CommandEngine::refreshErrorText());
        // The read stops at the bad answer, and its closing ATCC never goes out.
        QVERIFY(!r.device.commands().contains("ATCC"));
        QVERIFY(r.w<QGroupBox>("groupBox_ch1")->isEnabled());
    }

    // A poll answer that arrives while a read runs is no answer of the read.
    void lateMeasurementDuringRead()
    {
        ZqTcRig r(11, 30, [](SimDevice& d) {
            // The answer to ATCCH1CLO becomes two lines: a measurement line, then the unit's real
            // answer.
            d.injectFault("ATCCH1CLO", SimDevice::Fault::Replace, 0, "ATCD 20.00,21.00\nATCCH1CLO -0.50");
        });
        QVERIFY(r.waitIdle());
        QVERIFY(r.boxes.isEmpty());
        QCOMPARE(r.commandsSince(0), QStringList{"ATCVER"} + readCommands(11, 30));
        // The real answer was still taken: the correction is the 0.5 of fullRead, not a value from
        // the measurement line.
        QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_correction_min_ch1")->value(), 0.5);
    }

    void applyFaults_data()
    {
        QTest::addColumn<QString>("replacement");
        QTest::newRow("FAIL") << "ATCOFF1 FAIL";
        QTest::newRow("garbage") << "ATCOFF1 #?";
        QTest::newRow("wrong key") << "ATCCH1LO 3.00";
    }
    void applyFaults()
    {
        QFETCH(QString, replacement);
        ZqTcRig r(11, 30);
        QVERIFY(r.waitIdle());
        r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->setValue(2.25);
        // The trailing space limits the fault to the write; the read command ATCOFF1 is untouched.
        r.device.injectFault("ATCOFF1 ", SimDevice::Fault::Replace, 0, replacement);
        emit r.w<QToolButton>("toolButton_offset_apply_ch1")->pressed();
        QVERIFY(waitFor([&] { return !r.boxes.isEmpty(); }));
        QVERIFY(r.waitIdle());
        QCOMPARE(r.boxes, QStringList{"error! apply calibration settings..."});
        QCOMPARE(r.status(), CommandEngine::applyErrorText());
        QVERIFY(!r.statusHistory.contains(CommandEngine::applySuccessText()));
        // After a refused write, the offset box does not carry the device style.
        QVERIFY(!ValueStyle::isDevice(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")));
    }

private:
    // Lives as long as the test object, so the password store stays valid for every test.
    QTemporaryDir m_dir;
};

QTEST_MAIN(tst_Zq11Calibrator)
#include "tst_zq11calibrator.moc"
