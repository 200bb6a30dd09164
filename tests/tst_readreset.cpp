// Every page the model table builds, read from its simulated unit, then read
// again with the first command of that read refused: the page holds nothing
// of the good read. No widget shows a value in the device's look, keeps the
// device's own text for a write-back, a confirmed list entry or the device's
// value in its tool tip, and every box, list, text field, check and label
// stands as it stood after a first read refused the same way. A read that
// fails leaves nothing earlier to show or to write back.
#include "app/mainwindow.h"
#include "app/modeltable.h"
#include "calib/valuestyle.h"
#include "calibrators/common/calibratorpage.h"
#include "calibrators/common/commandengine.h"
#include "sim_gas.h"
#include "sim_gs.h"
#include "sim_zq58.h"
#include "simmodels.h"
#include "waitfor.h"
#include "windowcommands.h"
#include "windowrig.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>

using Load = SimModels::Load;
Q_DECLARE_METATYPE(Load)

namespace {

using SimModels::Model;

// A widget's name within its page, e.g. "groupBox_ch1/doubleSpinBox_offset_ch1".
QString pathOf(const QWidget* w, const QWidget* page)
{
    QStringList parts;
    for (const QObject* o = w; o && o != page; o = o->parent()) {
        if (!o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_")))
            parts.prepend(o->objectName());
    }
    return parts.join(QLatin1Char('/'));
}

// What the page shows of what a read fills. The live parts (numbers, charts,
// the values that only show a measurement) change with every poll line and
// are left out.
QMap<QString, QString> shown(QWidget* page)
{
    QMap<QString, QString> out;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        const QString name = pathOf(w, page);
        if (name.isEmpty() || qobject_cast<QLCDNumber*>(w))
            continue;
        QString value;
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
                continue;
            value = e->text();
        } else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) {
            if (s->isReadOnly())
                continue;
            value = s->text();
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            value = c->currentText();
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (!b->isCheckable())
                continue;
            value = b->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
        } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
            value = t->toPlainText();
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            value = l->text();
        } else {
            continue;
        }
        const QString look = ValueStyle::isDevice(w) ? QStringLiteral("device")
                             : ValueStyle::isEdited(w) ? QStringLiteral("edited")
                                                       : QStringLiteral("plain");
        out.insert(name, QStringLiteral("%1 | %2 | %3").arg(value, look, w->toolTip()));
    }
    return out;
}

// What of an earlier read a widget still carries, empty for nothing.
QString leftOver(QWidget* w)
{
    QStringList out;
    if (ValueStyle::isDevice(w))
        out << QStringLiteral("device style");
    if (auto* d = qobject_cast<QDoubleSpinBox*>(w); d && !ValueStyle::sentText(d).isEmpty())
        out << QStringLiteral("device text %1").arg(ValueStyle::sentText(d));
    if (auto* c = qobject_cast<QComboBox*>(w); c && ValueStyle::confirmedData(c).isValid())
        out << QStringLiteral("confirmed entry %1").arg(ValueStyle::confirmedData(c).toString());
    if (w->toolTip().startsWith(QLatin1String("The device sent")))
        out << QStringLiteral("tool tip \"%1\"").arg(w->toolTip());
    return out.join(QLatin1String(", "));
}

// The temperature unit is no value of a read: the Celsius write that ends the
// good read makes it known, and a read refused after it leaves it so. Its
// Celsius radio must show it (a fault, else an empty text); with that radio
// and the "°C" of labels and suffixes set aside (unit, value) the page stands
// as with nothing read.
QString checkCelsius(const QString& name, QString& value)
{
    if (name.section(QLatin1Char('/'), -1).startsWith(QLatin1String("radioButton_celsius"))) {
        if (!value.startsWith(QLatin1String("checked |")))
            return QStringLiteral("%1 shows \"%2\", with the device's unit Celsius").arg(name, value);
        value.replace(0, int(qstrlen("checked")), QStringLiteral("unchecked"));
    }
    return QString();
}
QString withoutCelsius(QString value)
{
    const QString celsius = QString::fromUtf8("°C");
    return value.replace(QLatin1Char(' ') + celsius, QString()).replace(celsius, QString());
}

} // namespace

class tst_ReadReset : public QObject
{
    Q_OBJECT
private slots:
    void refusedReadLeavesNothing_data()
    {
        QTest::addColumn<Load>("load");
        QTest::addColumn<unsigned>("code");
        // A button pressed after the good read (a write whose answer fills a
        // box), empty for none.
        QTest::addColumn<QString>("before");
        QSet<unsigned> covered;
        for (const Model& m : SimModels::all()) {
            QTest::newRow(m.name) << m.load << m.code << QString();
            covered.insert(m.code);
        }
        for (const ModelTable::Row& row : ModelTable::rows()) {
            if (row.factory)
                QVERIFY2(covered.contains(row.code), qPrintable(QString::number(row.code)));
        }
        // Values a box shows rounded: the box shows what its reset shows.
        QTest::newRow("ZQ54 automatic zero range finer than its box")
            << Load([](SimDevice& d) {
                   new SimZqGasUnit(&d, QStringLiteral("ZQ54-NO-1000"), 60);
                   d.setSetting(QStringLiteral("ATACZR"), QStringLiteral("0.004"));
               })
            << 54u << QString();
        QTest::newRow("DU400-GS threshold finer than its box")
            << Load([](SimDevice& d) {
                   new SimGasUnit(&d, 404, 40);
                   d.setSetting(QStringLiteral("ATCPPMMAX"), QStringLiteral("1500.125"));
               })
            << 404u << QString();
        // A box that a write's answer fills.
        QTest::newRow("ZQ58 after a CO2 calibration")
            << Load([](SimDevice& d) { new SimZq58(&d, 65); }) << 58u << QStringLiteral("toolButton_co2cal_apply");
    }

    void refusedReadLeavesNothing()
    {
        QFETCH(Load, load);
        QFETCH(unsigned, code);
        QFETCH(QString, before);
        const Model model{"", code, load};

        WindowRig rig;
        model.load(rig.device);
        // Armed, the first command of the next full read is answered
        // "<command> FAIL".
        const QSet<QString> windowOwn = windowCommands(model.code);
        bool armed = true;
        QString refused;
        QObject::connect(&rig.device, &SimDevice::commandReceived, &rig.device, [&](const QString& command) {
            CalibratorPage* page = rig.currentPage();
            if (!armed || !page || page->engine()->mode() != REFRESH || windowOwn.contains(command))
                return;
            armed = false;
            refused = command;
            rig.device.injectFault(command, SimDevice::Fault::Fail);
        });
        auto refusedRead = [&] {
            return waitFor([&] { return rig.statusHistory.contains(CommandEngine::refreshErrorText()); })
                && rig.waitSettled(4, 5, 10000, true);
        };

        // The page's first read refused: what a page shows with nothing read.
        QVERIFY(rig.open());
        QCOMPARE(rig.window->modelCode(), model.code);
        QVERIFY2(refusedRead(), qPrintable(rig.statusHistory.join(QLatin1String(" | "))));
        QVERIFY(!refused.isEmpty());
        const QString first = refused;
        CalibratorPage* page = rig.currentPage();
        QVERIFY(page);
        const QMap<QString, QString> nothingRead = shown(page);

        // A good read fills the page.
        rig.statusHistory.clear();
        rig.clearBoxes();
        page->writeRefresh();
        QVERIFY(waitFor([&] { return rig.statusHistory.contains(CommandEngine::refreshSuccessText()); }));
        QVERIFY(rig.waitSettled(4, 5, 10000, true));
        QVERIFY(!rig.statusHistory.contains(CommandEngine::refreshErrorText()));
        int filled = 0;
        for (QWidget* w : page->findChildren<QWidget*>())
            filled += ValueStyle::isDevice(w) ? 1 : 0;
        QVERIFY2(filled > 0, "the good read showed nothing in the device's look");
        if (!before.isEmpty()) {
            const int mark = rig.mark();
            emit rig.w<QAbstractButton>(before)->pressed();
            QVERIFY(waitFor([&] { return !rig.commandsSince(mark).isEmpty(); }));
            QVERIFY(rig.waitSettled(4, 5, 10000, true));
            QCOMPARE(rig.status(), CommandEngine::applySuccessText());
        }

        // The next read refused at the same command.
        rig.statusHistory.clear();
        rig.clearBoxes();
        refused.clear();
        armed = true;
        page->writeRefresh();
        QVERIFY(refusedRead());
        QCOMPARE(refused, first);
        QCOMPARE(rig.currentPage(), page);

        QStringList faults;
        for (QWidget* w : page->findChildren<QWidget*>()) {
            const QString left = leftOver(w);
            if (!left.isEmpty())
                faults << QStringLiteral("%1: %2").arg(pathOf(w, page), left);
        }
        const QMap<QString, QString> after = shown(page);
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            QString value = it.value();
            const QString unitFault = checkCelsius(it.key(), value);
            if (!unitFault.isEmpty())
                faults << unitFault;
            else if (withoutCelsius(nothingRead.value(it.key())) != withoutCelsius(value))
                faults << QStringLiteral("%1 shows \"%2\", with nothing read \"%3\"")
                              .arg(it.key(), it.value(), nothingRead.value(it.key()));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("read refused at %1:\n  ").arg(first)
                                              + faults.join(QLatin1String("\n  "))));
    }

    // The automatic calibration's reload reads its values again: refused at
    // the zero range, that box holds nothing of the read before, and its
    // Apply sends what it shows, not the earlier value.
    void refusedReloadLeavesNothing()
    {
        WindowRig rig;
        rig.pollCommands = {QStringLiteral("ATCH"), QStringLiteral("ATACSLP")};
        new SimZqGasUnit(&rig.device, QStringLiteral("ZQ54-NO-1000"), 60);
        rig.device.setSetting(QStringLiteral("ATACZR"), QStringLiteral("5.004"));
        QVERIFY(rig.open());
        QVERIFY(rig.waitSettled(4, 5, 10000, true));
        auto* zero = rig.w<QDoubleSpinBox>(QStringLiteral("doubleSpinBox_autozerocal"));
        QCOMPARE(ValueStyle::sentText(zero), QStringLiteral("5.004"));

        rig.device.injectFault(QStringLiteral("ATACZR"), SimDevice::Fault::Fail);
        int mark = rig.mark();
        emit rig.w<QAbstractButton>(QStringLiteral("toolButton_autocalzeroshift_read"))->pressed();
        QVERIFY(rig.waitCommand(QStringLiteral("ATACZR"), mark));
        QVERIFY(rig.waitSettled(4, 5, 10000, true));
        QCOMPARE(rig.commandsSince(mark),
                 (QStringList{QStringLiteral("ATACZSR"), QStringLiteral("ATACZSF"), QStringLiteral("ATACZR")}));
        QVERIFY2(leftOver(zero).isEmpty(), qPrintable(leftOver(zero)));
        QCOMPARE(zero->value(), 0.0);

        mark = rig.mark();
        emit rig.w<QAbstractButton>(QStringLiteral("toolButton_autozerocal_apply"))->pressed();
        QVERIFY(waitFor([&] { return !rig.commandsSince(mark).isEmpty(); }));
        QCOMPARE(rig.commandsSince(mark).value(0), QStringLiteral("ATACZR 0.00"));
    }
};

QTEST_MAIN(tst_ReadReset)
#include "tst_readreset.moc"
