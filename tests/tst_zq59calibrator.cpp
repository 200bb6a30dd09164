// The CO2 page with background gas (ZQ59, -T and -N kinds) end to end on the
// simulated device: the kind from the model text, the read of each kind and
// firmware gate, the background-gas list with its markers and out-of-list
// codes, the writers, and a refused write.
#include "calibrators/env/zq59calibrator.h"
#include "envrig.h"
#include "core/globals.h"
#include "calib/valuestyle.h"
#include "waitfor.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QTest>

using SimEnv::Model;

// Registers SimEnv::Model with Qt's metatype system so the data functions can carry it in a
// column, then drives the ZQ59 page end to end through an EnvRig that joins the page to a
// simulated device. Each test builds its own rig for one model and firmware and waits for the
// opening full read. It then checks the commands the device received, the status line, message
// boxes and widget state. clearCommands and clearBoxes drop what the rig has recorded so far, so
// later checks see only the step under test. Writes go out from an apply button or a radio click
// and are confirmed against the setting the device now holds.
Q_DECLARE_METATYPE(SimEnv::Model)

class TestZq59Calibrator : public QObject
{
    Q_OBJECT
private slots:
    void kindFromModelText_data();
    void kindFromModelText();
    void fullReadPerKind_data();
    void fullReadPerKind();
    void backgroundGas();
    void backgroundGasOutOfList();
    void backgroundGasGreenOnlyAsSent_data();
    void backgroundGasGreenOnlyAsSent();
    void writers_data();
    void writers();
    void refusedWrite();
};

void TestZq59Calibrator::kindFromModelText_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("t");
    QTest::newRow("dashes") << "ZQ59-CO2-T-2v5" << true;
    QTest::newRow("no dashes") << "ZQ59CO2T2v5" << true;
    QTest::newRow("-N") << "ZQ59-CO2-N-1v2" << false;
    QTest::newRow("short") << "ZQ59-1v2" << false;
}

void TestZq59Calibrator::kindFromModelText()
{
    QFETCH(QString, version);
    QFETCH(bool, t);
    // The kind is found with or without dashes: both "-T" texts give true, while the "-N" text and
    // the short one with no kind part give false.
    QCOMPARE(Zq59Calibrator::isTKind(version), t);
}

void TestZq59Calibrator::fullReadPerKind_data()
{
    QTest::addColumn<Model>("model");
    QTest::addColumn<int>("fw");
    QTest::addColumn<QStringList>("reads");
    QTest::addColumn<int>("sensitivityMax");  // 0: hidden
    QTest::addColumn<QString>("co2CalSuffix");
    const QStringList record{"ATCEXTM", "ATCUSED", "ATCBLDTM"};
    // The -N reads add ATCDGFIL and ATCSINFO, which -T never sends. ATCCH1WIN joins them only from
    // firmware 3, which matches sensitivityMax 0 (group hidden) at firmware 2.
    const QStringList n = QStringList{"ATCOFF1", "ATCOFF2", "ATCCAL", "ATCCU", "ATCDGFIL", "ATCSPAN", "ATCSINFO"} + record;
    // -T reads ATCBS between ATCOFF2 and ATCCAL, and already sends ATCCH1WIN at firmware 2.
    QTest::newRow("-T") << Model::Zq59T << 2
                        << QStringList{"ATCOFF1", "ATCOFF2", "ATCBS", "ATCCAL", "ATCCU", "ATCSPAN"} + record
                               + QStringList{"ATCCH1WIN"}
                        << 15 << " %";
    QTest::newRow("-N 2") << Model::Zq59N << 2 << n << 0 << " ppm";
    QTest::newRow("-N 3") << Model::Zq59N << 3 << n + QStringList{"ATCCH1WIN"} << 30 << " ppm";
    QTest::newRow("-N 4") << Model::Zq59N << 4 << n + QStringList{"ATCCH1WIN"} << 15 << " ppm";
}

void TestZq59Calibrator::fullReadPerKind()
{
    QFETCH(Model, model);
    QFETCH(int, fw);
    QFETCH(QStringList, reads);
    QFETCH(int, sensitivityMax);
    QFETCH(QString, co2CalSuffix);
    EnvRig r(model, fw);
    QVERIFY(r.opened());
    QVERIFY(r.waitIdle());
    // Every full read ends with ATCC, the Celsius write that the success status names.
    QCOMPARE(r.commands(), reads + QStringList{"ATCC"});
    QCOMPARE(r.status(), QString("success! apply the device's temperature mode to the celsius mode."));
    const bool t = model == Model::Zq59T;
    QCOMPARE(dynamic_cast<Zq59Calibrator*>(r.page())->isCo2T(), t);
    // The background-gas box appears only for -T, while filter and version info appear only for
    // -N.
    QCOMPARE(r.w<QGroupBox>("groupBox_bingas_ch1")->isVisibleTo(r.page()), t);
    QCOMPARE(r.w<QGroupBox>("groupBox_filter")->isVisibleTo(r.page()), !t);
    QCOMPARE(r.w<QGroupBox>("groupBox_versioninfo")->isVisibleTo(r.page()), !t);
    QCOMPARE(r.w<QGroupBox>("groupBox_sensitivity_ch1")->isVisibleTo(r.page()), sensitivityMax > 0);
    if (sensitivityMax > 0)
        QCOMPARE(r.w<QSpinBox>("spinBox_sensitivity_ch1")->maximum(), sensitivityMax);
    QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_co2cal")->suffix(), co2CalSuffix);
    // The device's unit code 1 is ppm.
    QCOMPARE(r.w<QLabel>("label_unit_ch1")->text(), QString("ppm"));
    QVERIFY(r.w<QRadioButton>("radioButton_ppm_ch1")->isChecked());
    // In percent the CO2 offset's suffix follows the kind and firmware.
    QVERIFY(r.reread({{"ATCCU", "0"}}));
    // Worked cases: -N at firmware 2 keeps " ppm", while -N at firmware 3 and -T at firmware 2
    // both show " %".
    QCOMPARE(r.w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->suffix(), !t && fw <= 2 ? QString(" ppm") : QString(" %"));
}

void TestZq59Calibrator::backgroundGas()
{
    EnvRig r(Model::Zq59T, 25);
    QVERIFY(r.waitIdle());
    QVERIFY(r.reread({{"ATCBS", "3"}}));
    QComboBox* combo = r.w<QComboBox>("comboBox_bingas_ch1");
    // List index and device code coincide: index 4 is sent as ATCBS 4 and index 2 as ATCBS 2.
    QCOMPARE(combo->count(), 6);
    QCOMPARE(combo->currentText(), QString("up tp 25% BG gas Air"));
    QCOMPARE(combo->styleSheet(), ValueStyle::deviceStyle());
    // The style compares the entry with the value read, not with whether it was touched. Leaving
    // the device's entry marks it edited, and coming back to it restores the device style.
    combo->setCurrentIndex(4);
    QCOMPARE(combo->styleSheet(), ValueStyle::editedStyle());
    combo->setCurrentIndex(3);
    QCOMPARE(combo->styleSheet(), ValueStyle::deviceStyle());
    combo->setCurrentIndex(4);
    r.clearCommands();
    // Apply reacts to the button's pressed signal, so emitting it stands in for a click.
    emit r.w<QToolButton>("toolButton_bingas_apply_ch1")->pressed();
    QVERIFY(r.waitIdle());
    QCOMPARE(r.commands(), QStringList{"ATCBS 4"});
    QCOMPARE(r.device.setting("ATCBS"), QString("4"));
    // After a confirmed write, the sent entry becomes the new device value and turns green again.
    QCOMPARE(combo->styleSheet(), ValueStyle::deviceStyle());
    QCOMPARE(r.status(), QString("success! apply calibration settings."));
}

void TestZq59Calibrator::backgroundGasOutOfList()
{
    EnvRig r(Model::Zq59T, 25);
    QVERIFY(r.waitIdle());
    QVERIFY(r.reread({{"ATCBS", "9"}}));
    // A code outside the list is not a read failure; the status still reports success.
    QCOMPARE(r.status(), QString("success! apply the device's temperature mode to the celsius mode."));
    QComboBox* combo = r.w<QComboBox>("comboBox_bingas_ch1");
    QCOMPARE(combo->currentIndex(), -1);
    // With nothing selected the list takes neither the device nor the edited style.
    QCOMPARE(combo->styleSheet(), QString());
    QVERIFY(combo->toolTip().contains("9"));
    // Nothing chosen: nothing is written, and the technician is told why.
    r.clearCommands();
    r.clearBoxes();
    emit r.w<QToolButton>("toolButton_bingas_apply_ch1")->pressed();
    // Nothing is sent, so there is no reply to wait for; a fixed pump lets any stray command show
    // up.
    pumpFor(kNothingSentMs);
    QCOMPARE(r.commands(), QStringList());
    QVERIFY(r.page()->engine()->isIdle());
    // Each box is recorded as its title and text joined by "|".
    QCOMPARE(r.titledBoxes(), QStringList{"Background gas|Choose a background gas first."});
    QCOMPARE(r.status(), QString("error! apply calibration settings."));
    // Once one is chosen, it goes out.
    combo->setCurrentIndex(2);
    emit r.w<QToolButton>("toolButton_bingas_apply_ch1")->pressed();
    QVERIFY(r.waitIdle());
    QCOMPARE(r.commands(), QStringList{"ATCBS 2"});
    QCOMPARE(r.status(), QString("success! apply calibration settings."));
    // The successful write adds no box to the one raised before.
    QCOMPARE(r.titledBoxes().size(), 1);
}

// The list is green only on the gas the device sent: after a read that did
// not get it (the list at its first entry) or got a code the list has not,
// picking an entry again is an edit.
void TestZq59Calibrator::backgroundGasGreenOnlyAsSent_data()
{
    QTest::addColumn<QString>("answer"); // the device's answer to "ATCBS"
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("device");
    QTest::newRow("sent 0") << "ATCBS 0" << 0 << true;
    QTest::newRow("refused") << "ATCBS FAIL" << 0 << false;
    QTest::newRow("unknown code") << "ATCBS 9" << -1 << false;
}

void TestZq59Calibrator::backgroundGasGreenOnlyAsSent()
{
    QFETCH(QString, answer);
    QFETCH(int, index);
    QFETCH(bool, device);
    EnvRig r(Model::Zq59T, 25);
    QVERIFY(r.waitIdle());
    QComboBox* combo = r.w<QComboBox>("comboBox_bingas_ch1");
    // The device's answer to ATCBS is replaced by the row's text, so the read sees a plain code, a
    // refusal or a code outside the list.
    r.device.injectFault("ATCBS", SimDevice::Fault::Replace, 0, answer);
    QVERIFY(r.reread());
    QCOMPARE(combo->currentIndex(), index);
    // Trace for "refused": index 0 without the device style; picking 1 marks it edited, and
    // returning to 0 still counts as an edit because 0 was never sent.
    QCOMPARE(ValueStyle::isDevice(combo), device);
    combo->setCurrentIndex(1);
    QVERIFY(ValueStyle::isEdited(combo));
    combo->setCurrentIndex(0);
    QCOMPARE(ValueStyle::isDevice(combo), device);
    QCOMPARE(ValueStyle::isEdited(combo), !device);
}

void TestZq59Calibrator::writers_data()
{
    QTest::addColumn<Model>("model");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("apply");
    QTest::addColumn<QString>("command");
    QTest::newRow("filter") << Model::Zq59N << "spinBox_filter" << 40.0 << "toolButton_filter_apply" << "ATCDGFIL 40";
    QTest::newRow("pressure") << Model::Zq59T << "spinBox_barometer" << 1050.0 << "toolButton_barometer_apply" << "ATCSPAN 1050";
    QTest::newRow("sensitivity") << Model::Zq59T << "spinBox_sensitivity_ch1" << 9.0 << "toolButton_sensitivity_apply_ch1" << "ATCCH1WIN 9";
    QTest::newRow("co2 calibration") << Model::Zq59N << "doubleSpinBox_co2cal" << 2000.0 << "toolButton_co2cal_apply" << "ATCCAL 2000.00";
    // Radio rows have no apply button: the click itself writes ATCCU.
    QTest::newRow("percent") << Model::Zq59N << "radioButton_percent_ch1" << 0.0 << "" << "ATCCU 0";
    QTest::newRow("ppm") << Model::Zq59T << "radioButton_ppm_ch1" << 0.0 << "" << "ATCCU 1";
}

void TestZq59Calibrator::writers()
{
    QFETCH(Model, model);
    QFETCH(QString, widget);
    QFETCH(double, value);
    QFETCH(QString, apply);
    QFETCH(QString, command);
    EnvRig r(model, 25);
    QVERIFY(r.waitIdle());
    r.clearCommands();
    // editAndApply sets the widget to the value and presses the named apply button, or clicks a
    // radio when the name is empty.
    r.editAndApply(widget, value, apply);
    QVERIFY(r.waitIdle());
    QCOMPARE(r.commands(), QStringList{command});
    QCOMPARE(r.status(), QString("success! apply calibration settings."));
    // The command splits on its first space into key and value: "ATCCAL 2000.00" must leave ATCCAL
    // holding "2000.00", the text exactly as sent.
    QCOMPARE(r.device.setting(command.section(' ', 0, 0)), command.section(' ', 1));
}

void TestZq59Calibrator::refusedWrite()
{
    EnvRig r(Model::Zq59N, 25);
    QVERIFY(r.waitIdle());
    r.clearBoxes();
    // The key has the trailing space of the write "ATCCU 0", which differs from the bare read, so
    // the page's reread after the failure still gets an answer.
    r.device.injectFault("ATCCU ", SimDevice::Fault::Fail);
    r.w<QRadioButton>("radioButton_percent_ch1")->click();
    // waitFailedWrite returns once the refused write has run its course.
    QVERIFY(r.waitFailedWrite());
    QCOMPARE(r.boxes.size(), 1);
    QCOMPARE(r.boxes.first(), QString("error! apply calibration settings..."));
    // The page read the device again: the radios show the unit it holds.
    const bool ppm = r.device.setting("ATCCU") == "1";
    QCOMPARE(r.w<QRadioButton>("radioButton_ppm_ch1")->isChecked(), ppm);
    QCOMPARE(r.w<QRadioButton>("radioButton_percent_ch1")->isChecked(), !ppm);
    QCOMPARE(r.w<QLabel>("label_unit_ch1")->text(), ppm ? QString("ppm") : QString("%"));
    // After the refused write and its reread, polling is running again.
    QVERIFY(r.polling());
}

QTEST_MAIN(TestZq59Calibrator)
#include "tst_zq59calibrator.moc"
