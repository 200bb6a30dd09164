// The DU400 pages never show a value the device did not send as one: a setting
// answer that is not wholly a number of its kind ends the full read in its
// error step with the box, and the widget keeps no device-value style. Also:
// the page is held from its first command, before the main window holds it.
#include "calibrators/modbus/cscalibrator.h"
#include "calibrators/modbus/tscalibrator.h"
#include "fakehost.h"
#include "core/globals.h"
#include "app/mainwindow.h"
#include "calib/messageboxes.h"
#include "sim_cs.h"
#include "sim_ts.h"
#include "simdevice.h"
#include "calib/valuestyle.h"
#include "waitfor.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QMessageBox>
#include <QStatusBar>
#include <QTest>

#include <memory>

class TestDu400Values : public QObject
{
    Q_OBJECT
private slots:
    void init() { commandDelay = 2; }

    void garbageEndsTheRead_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("widget");
        const QList<QPair<QString, QString>> ts{
            {"ATCCTS2", "comboBox_sensortype_ch2"},      {"ATCOFF1", "doubleSpinBox_offset_ch1"},
            {"ATCCH3LO", "doubleSpinBox_range_min_ch3"}, {"ATCCH1HI", "doubleSpinBox_range_max_ch1"},
            {"ATCMODBR", "comboBox_modbus_baudrate"},    {"ATCMODTO", "comboBox_modbus_timeout"},
            {"ATCMODID", "spinBox_modbus_addr"},         {"ATCEXTM", "dateTimeEdit_exec_datetime"},
        };
        const QStringList bad{"abc", "", "12abc", "-nan", "99999999999"};
        // Every kind of bad value on a decimal and a whole-number field...
        for (const QString& v : bad) {
            if (v != "99999999999")  // a huge number is a number
                QTest::addRow("TS ATCOFF1=%s", qPrintable(v)) << 401 << "ATCOFF1" << v << "doubleSpinBox_offset_ch1";
            QTest::addRow("TS ATCMODBR=%s", qPrintable(v)) << 401 << "ATCMODBR" << v << "comboBox_modbus_baudrate";
        }
        // ...and one on each other kind of field.
        for (const auto& k : ts) {
            if (k.first != "ATCOFF1" && k.first != "ATCMODBR")
                QTest::addRow("TS %s=12abc", qPrintable(k.first)) << 401 << k.first << "12abc" << k.second;
        }
        QTest::addRow("TS ATCMODID=99999999999") << 401 << "ATCMODID" << "99999999999" << "spinBox_modbus_addr";
        QTest::addRow("TS ATCEXTM=-1") << 401 << "ATCEXTM" << "-1" << "dateTimeEdit_exec_datetime";
        QTest::addRow("CS ATCCH2M=abc") << 402 << "ATCCH2M" << "abc" << "doubleSpinBox_multi_ch2";
        QTest::addRow("CS ATCCH1LO=-nan") << 402 << "ATCCH1LO" << "-nan" << "doubleSpinBox_scaled_min_ch1";
    }

    void garbageEndsTheRead()
    {
        QFETCH(int, model);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, widget);

        auto source = installFixtureSource();
        SimDevice dev;
        std::unique_ptr<SimCsUnit> cs;
        if (model == 401) {
            SimTs::load(dev, 38);
        } else {
            cs.reset(new SimCsUnit(&dev, 47));
        }
        dev.setSetting(key, value);
        QVERIFY(dev.plug());
        source->addDevice(&dev);
        QStringList boxes;
        MessageBoxes::setResponder([&boxes](QMessageBox* box) {
            boxes << box->text();
            return QMessageBox::Ok;
        });
        {
            MainWindow w;
            commandDelay = 2;  // the window starts at its default
            w.checkConnection();
            QVERIFY(waitFor([&] { return !boxes.isEmpty(); }, 10000));
            QCOMPARE(boxes, QStringList{"error! refresh calibration settings..."});
            QVERIFY(w.statusBar()->currentMessage().startsWith("error! refresh calibration settings."));
            QWidget* page = dynamic_cast<QWidget*>(w.page());
            QVERIFY(page);
            QWidget* shown = page->findChild<QWidget*>(widget);
            QVERIFY2(shown, qPrintable(widget));
            QVERIFY(shown->styleSheet() != ValueStyle::deviceStyle());
            if (auto* combo = qobject_cast<QComboBox*>(shown))
                QVERIFY(combo->currentIndex() != 0 || combo->styleSheet().isEmpty());
            if (auto* date = qobject_cast<QDateTimeEdit*>(shown))
                QVERIFY(date->dateTime().toSecsSinceEpoch() == 0);
        }
        MessageBoxes::setResponder(nullptr);
        installFixtureSource();
    }

    // While the constructor's first command waits, the main window does not
    // hold the page yet; the page's groups are off all the same, so no apply
    // can replace the first read command with the form's blank values.
    void heldFromTheFirstCommand()
    {
        FakeHost host;
        commandDelay = 200;
        TsCalibrator page(SimTs::versionText(38), 38, QStringLiteral("S1"), nullptr, &host);
        QVERIFY(page.engine()->isQueued());
        QVERIFY(!page.findChild<QGroupBox*>(QStringLiteral("groupBox_ch1"))->isEnabled());
        QVERIFY(!page.findChild<QGroupBox*>(QStringLiteral("groupBox_tempoutput"))->isEnabled());
        commandDelay = 2;
    }
};

QTEST_MAIN(TestDu400Values)
#include "tst_du400values.moc"
