// Text from the device shown in a label: the version, the serial number, a
// sensor's description, an identifier. Whatever the device sends is shown as
// it came: a label that takes markup from the device as rich text would show
// something the device never sent (or fetch what a link in it names).
#include "calibrators/common/calibratorpage.h"
#include "app/mainwindow.h"
#include "sim_env.h"
#include "sim_ts.h"
#include "sim_zq10.h"
#include "windowrig.h"

#include <QLabel>
#include <QTest>

#include <functional>

namespace {

using Load = std::function<void(SimDevice&)>;

// Where a row's text comes from besides an answer to a command: the version
// answer and the serial number of the USB descriptor.
const QString kVersion = QStringLiteral("ATCVER");
const QString kUsbSerial = QStringLiteral("USB serial");

} // namespace

Q_DECLARE_METATYPE(Load)

class TestDeviceTextLabels : public QObject
{
    Q_OBJECT
private slots:
    void markupShownAsSent_data()
    {
        QTest::addColumn<Load>("load");
        // The command whose answer is text, or kVersion, or kUsbSerial.
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("label");

        using E = SimEnv::Model;
        auto env = [](E m, int fw) { return Load([m, fw](SimDevice& d) { SimEnv::load(d, m, fw); }); };
        const Load ts = [](SimDevice& d) { SimTs::load(d, 38); };
        const Load wve = [](SimDevice& d) { SimWve::load(d, 21); };

        QTest::newRow("ZQ52 sensor information") << env(E::Zq52, 14) << "ATCSINFO" << "<b>X</b>" << "label_versioninfo";
        QTest::newRow("ZQ51 sensor information") << env(E::Zq51, 22) << "ATCSINFO" << "<i>a</i>" << "label_versioninfo";
        QTest::newRow("ZQ59 N sensor information") << env(E::Zq59N, 25) << "ATCSINFO" << "<b>X</b>" << "label_versioninfo";
        QTest::newRow("ZO320-WVE device EUI") << wve << "ATCDEVEUI" << "<b>0011</b>" << "label_lora_deveui";
        QTest::newRow("DU400-TS version") << ts << kVersion << "<i>a</i>" << "label_model";
        QTest::newRow("ZQ52 version") << env(E::Zq52, 14) << kVersion << "<b>X</b>" << "label_model";
        QTest::newRow("DU400-TS serial number") << ts << kUsbSerial << "<b>X</b>" << "label_serial";
        QTest::newRow("ZQ51 serial number") << env(E::Zq51, 22) << kUsbSerial << "<i>a</i>" << "label_serial";
    }

    void markupShownAsSent()
    {
        QFETCH(Load, load);
        QFETCH(QString, source);
        QFETCH(QString, markup);
        QFETCH(QString, label);

        WindowRig rig;
        load(rig.device);
        QString expected = markup;
        if (source == kVersion) {
            // The markup after the version, where the model and firmware are
            // still read from it.
            expected = rig.device.version() + markup;
            rig.device.setVersion(expected);
        } else if (source == kUsbSerial) {
            rig.device.setSerial(markup);
        } else {
            QVERIFY2(rig.device.hasSetting(source), qPrintable(source));
            rig.device.setSetting(source, markup);
        }
        QVERIFY(rig.open());
        QVERIFY(rig.waitIdle());
        if (source != kVersion && source != kUsbSerial)
            QVERIFY(rig.device.count(source) > 0);

        const QLabel* shown = rig.w<QLabel>(label);
        QCOMPARE(shown->text(), expected);
        QCOMPARE(shown->textFormat(), Qt::PlainText);
    }
};

QTEST_MAIN(TestDeviceTextLabels)
#include "tst_devicetextlabels.moc"
