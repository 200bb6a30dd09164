// Every page the model table builds, read from its simulated unit, then read
// again with that read refused, at its first command or at one that fills a
// unit, a mode or a switch: the page holds nothing of the good read. Each
// unit is set to differ from what its page shows with nothing read (in
// Fahrenheit, the other mode, unit and output, every switch the other way,
// every number, on some rows values its widgets cannot hold), so a widget or
// a flag that keeps the good read shows. After the refused read no widget
// shows a value in the device's look, keeps the device's own text for a
// write-back, a confirmed list entry or the device's value in its tool tip;
// every box (read-only ones too, with prefix and suffix), list, text field,
// check, radio and label stands as it stood after a first read refused the
// same way; and no radio of a device setting is checked that a read did not
// fill. The temperature unit is the one the last unit write named: the
// technician's Fahrenheit, before and after the reads.
#include "app/mainwindow.h"
#include "app/modeltable.h"
#include "core/globals.h"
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
#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSet>
#include <QTest>

#include <algorithm>

using Load = SimModels::Load;
Q_DECLARE_METATYPE(Load)
using SimList = QList<SimSetting>;
Q_DECLARE_METATYPE(SimList)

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

// The radios of this program's own display choice (a gas value in ppm or
// in microvolts): they pick what the poll asks for, not a device setting,
// and keep their choice through a read.
bool isDisplayChoice(const QAbstractButton* b)
{
    const QButtonGroup* group = b->group();
    if (!group)
        return false;
    const QList<QAbstractButton*> buttons = group->buttons();
    return std::any_of(buttons.cbegin(), buttons.cend(), [](const QAbstractButton* x) {
        return x->objectName().startsWith(QLatin1String("radioButton_microvolt"));
    });
}

// The radios that show a device setting and are checked.
QSet<QString> checkedSettingRadios(QWidget* page)
{
    QSet<QString> out;
    for (QRadioButton* b : page->findChildren<QRadioButton*>()) {
        if (b->isChecked() && !isDisplayChoice(b))
            out.insert(pathOf(b, page));
    }
    return out;
}

// What the page shows of what a read fills: every box with its prefix and
// suffix (read-only ones too), list, text, check, radio with its text and
// label. The live parts (numbers and charts) come from the poll,
// which answers the same before and after the reads.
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
            value = s->text();
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            value = c->currentText();
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (!b->isCheckable())
                continue;
            value = (b->isChecked() ? QStringLiteral("checked ") : QStringLiteral("unchecked ")) + b->text();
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
        QString sent;
        if (auto* d = qobject_cast<QDoubleSpinBox*>(w))
            sent = ValueStyle::sentText(d);
        else if (auto* c = qobject_cast<QComboBox*>(w))
            sent = ValueStyle::confirmedData(c).toString();
        out.insert(name, QStringLiteral("%1 | %2 | %3 | %4").arg(value, look, w->toolTip(), sent));
    }
    return out;
}

// The tool tips a page's widgets show.
QStringList toolTips(QWidget* page)
{
    QStringList out;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->toolTip().isEmpty())
            out << w->toolTip();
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

// The radios of a device setting checked in `earlier` that `later` does not
// check: with the device's value other than any reset look, a radio checked
// with nothing read and not after the good read is a default, not the device.
QStringList checkedUnread(const QSet<QString>& earlier, const QSet<QString>& later)
{
    QStringList out;
    for (const QString& name : earlier) {
        if (!later.contains(name))
            out << name;
    }
    out.sort();
    return out;
}

} // namespace

class tst_ReadReset : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The snapshots wait for the poll: a short one keeps the rows lean.
        pollInterval = 30;
    }

    void refusedReadLeavesNothing_data()
    {
        QTest::addColumn<Load>("load");
        QTest::addColumn<unsigned>("code");
        // Set on top of the load: the unit unlike the page's reset look.
        QTest::addColumn<SimList>("unlike");
        // Values the widgets cannot hold: a tool tip shows each.
        QTest::addColumn<SimList>("beyond");
        // The command at which the next read is refused; empty for its first.
        QTest::addColumn<QString>("refuseAt");
        // A button pressed after the good read (a write whose answer fills a
        // box), empty for none.
        QTest::addColumn<QString>("before");
        QSet<unsigned> covered;
        QMap<QString, Model> byName;
        for (const Model& m : SimModels::all()) {
            QTest::newRow(m.name) << m.load << m.code << m.unlikeReset << m.beyondWidgets << QString() << QString();
            covered.insert(m.code);
            byName.insert(QLatin1String(m.name), m);
        }
        for (const ModelTable::Row& row : ModelTable::rows()) {
            if (row.factory)
                QVERIFY2(covered.contains(row.code), qPrintable(QString::number(row.code)));
        }
        // Refused where a read fills a unit, a mode or a switch.
        const QList<QPair<const char*, const char*>> modes{
            {"ZQ11", "ATCEXTM"},         {"ZQ20A", "ATSINM"},        {"ZQ20A", "ATC2EMO"},
            {"ZQ20A", "ATETGMO"},        {"ZQ50", "ATCVOCU"},        {"ZQ50", "ATCCU"},
            {"ZQ51", "ATCCU"},           {"ZQ59 T", "ATCBS"},        {"ZQ60", "ATCVOCU"},
            {"ZQ53", "ATACEN"},          {"ZQ54-NO-1000", "ATCTCMP"}, {"ZQ54-H2-4", "ATCHLEL"},
            {"ZO320-MZR", "ATCTCMP"},    {"DU400-TS", "ATCMODBR"},   {"DU400-TS", "ATCSON"},
            {"DU400-CS", "ATCISMST"},    {"DU400-PM", "ATCNORML"},   {"DU400-PM", "ATCSON"},
            {"DU400-GS", "ATCTCMP2"},    {"DU400-GS", "ATCISMST"},   {"DU400-GS(P)", "ATCTCMP1"},
        };
        for (const auto& [name, command] : modes) {
            const Model m = byName.value(QLatin1String(name));
            QTest::addRow("%s refused at %s", name, command)
                << m.load << m.code << m.unlikeReset << m.beyondWidgets << QString::fromLatin1(command) << QString();
        }
        // Values a box shows rounded: the box shows what its reset shows.
        QTest::newRow("ZQ54 automatic zero range finer than its box")
            << Load([](SimDevice& d) {
                   new SimZqGasUnit(&d, QStringLiteral("ZQ54-NO-1000"), 60);
                   d.setSetting(QStringLiteral("ATACZR"), QStringLiteral("0.004"));
               })
            << 54u << SimList() << SimList() << QString() << QString();
        QTest::newRow("DU400-GS threshold finer than its box")
            << Load([](SimDevice& d) {
                   new SimGasUnit(&d, 404, 40);
                   d.setSetting(QStringLiteral("ATCPPMMAX"), QStringLiteral("1500.125"));
               })
            << 404u << SimList() << SimList() << QString() << QString();
        // A box that a write's answer fills.
        QTest::newRow("ZQ58 after a CO2 calibration")
            << Load([](SimDevice& d) { new SimZq58(&d, 65); }) << 58u << SimList() << SimList() << QString()
            << QStringLiteral("toolButton_co2cal_apply");
    }

    void refusedReadLeavesNothing()
    {
        QFETCH(Load, load);
        QFETCH(unsigned, code);
        QFETCH(SimList, unlike);
        QFETCH(SimList, beyond);
        QFETCH(QString, refuseAt);
        QFETCH(QString, before);
        const Model model{"", code, load, unlike, beyond};

        WindowRig rig;
        SimModels::loadUnlikeReset(model, rig.device);
        // Armed, a command of the next full read is answered "<command>
        // FAIL": refuseAt, or its first.
        const QSet<QString> windowOwn = windowCommands(model.code);
        bool armed = true;
        QString refused;
        QObject::connect(&rig.device, &SimDevice::commandReceived, &rig.device, [&](const QString& command) {
            CalibratorPage* page = rig.currentPage();
            if (!armed || !page || page->engine()->mode() != REFRESH || windowOwn.contains(command))
                return;
            if (!refuseAt.isEmpty() && command != refuseAt)
                return;
            armed = false;
            refused = command;
            rig.device.injectFault(command, SimDevice::Fault::Fail);
        });
        auto refusedRead = [&] {
            return waitFor([&] { return rig.statusHistory.contains(CommandEngine::refreshErrorText()); })
                && rig.waitSettled(4, 5, 10000, true);
        };
        // What the page shows once the poll has answered again, and whether
        // it polls (a page whose device may send by itself does not).
        auto polled = [&](CalibratorPage* page) {
            QMap<QString, QString> out;
            if (!rig.waitSettled(4, 5, 10000, true))
                return out;
            const bool polling = rig.window->isPollTimerActive();
            const int mark = rig.mark();
            const bool answered = !polling || waitFor([&] {
                int polls = 0;
                for (const QString& c : rig.device.commands().mid(mark))
                    polls += windowOwn.contains(c) && c != QLatin1String("ATCVER") ? 1 : 0;
                return polls >= 4;
            });
            if (polling && (!answered || !rig.waitSettled(4, 5, 10000, true)))
                return out;
            out = shown(page);
            out.insert(QStringLiteral("the poll"), polling ? QStringLiteral("on") : QStringLiteral("off"));
            return out;
        };
        // The technician picks Fahrenheit for every temperature unit the page
        // has; each write is answered "OK". (A unit the page shows only in
        // some modes is picked too: the unit known stays the same through
        // the reads, whatever the mode.)
        auto pickFahrenheit = [&](CalibratorPage* page) {
            for (QAbstractButton* b : page->findChildren<QAbstractButton*>()) {
                if (!b->objectName().startsWith(QLatin1String("radioButton_fahrenheit")))
                    continue;
                rig.statusHistory.clear();
                const int mark = rig.mark();
                b->click();
                const bool sent = waitFor([&] {
                    return rig.commandsSince(mark).join(QLatin1Char(' ')).contains(QLatin1String("ATCF"));
                });
                if (!sent || !rig.waitSettled(4, 5, 10000, true)
                    || rig.statusHistory.join(QLatin1Char('|')).contains(QLatin1String("error")))
                    return false;
            }
            return true;
        };

        // The page's first read refused: what a page shows with nothing read.
        QVERIFY(rig.open());
        QCOMPARE(rig.window->modelCode(), model.code);
        QVERIFY2(refusedRead(), qPrintable(rig.statusHistory.join(QLatin1String(" | "))));
        QVERIFY(!refused.isEmpty());
        const QString first = refused;
        CalibratorPage* page = rig.currentPage();
        QVERIFY(page);
        const QSet<QString> radiosNothingRead = checkedSettingRadios(page);
        // What a read refused at its first command leaves is nothing at all.
        QStringList faults;
        auto noLeftOver = [&](const QString& when) {
            if (!refuseAt.isEmpty())
                return;
            for (QWidget* w : page->findChildren<QWidget*>()) {
                // A number display takes its look from the poll.
                if (qobject_cast<QLCDNumber*>(w))
                    continue;
                const QString left = leftOver(w);
                if (!left.isEmpty())
                    faults << QStringLiteral("%1 %2: %3").arg(when, pathOf(w, page), left);
            }
        };
        noLeftOver(QStringLiteral("with nothing read,"));
        QVERIFY(pickFahrenheit(page));
        const QMap<QString, QString> nothingRead = polled(page);

        // A good read fills the page; the technician picks Fahrenheit again
        // (the read ends in Celsius).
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
        // Each value beyond its widget (of a record, its first field) shows
        // in a tool tip.
        const QStringList tips = toolTips(page);
        for (const SimSetting& b : beyond) {
            const QString value = QString::fromLatin1(b.value).section(QLatin1Char(','), 0, 0);
            const bool tipped =
                std::any_of(tips.cbegin(), tips.cend(), [&](const QString& t) { return t.contains(value); });
            QVERIFY2(tipped, qPrintable(QStringLiteral("%1 %2 in no tool tip").arg(QLatin1String(b.key), value)));
        }
        if (!before.isEmpty()) {
            const int mark = rig.mark();
            emit rig.w<QAbstractButton>(before)->pressed();
            QVERIFY(waitFor([&] { return !rig.commandsSince(mark).isEmpty(); }));
            QVERIFY(rig.waitSettled(4, 5, 10000, true));
            QCOMPARE(rig.status(), CommandEngine::applySuccessText());
        }
        QVERIFY(pickFahrenheit(page));
        const QSet<QString> radiosRead = checkedSettingRadios(page);

        // The next read refused at the same command.
        rig.statusHistory.clear();
        rig.clearBoxes();
        refused.clear();
        armed = true;
        page->writeRefresh();
        QVERIFY(refusedRead());
        QCOMPARE(refused, first);
        QCOMPARE(rig.currentPage(), page);

        for (const QString& name : checkedUnread(radiosNothingRead, radiosRead))
            faults << QStringLiteral("%1 checked with nothing read, unchecked after the good read").arg(name);
        noLeftOver(QStringLiteral("after the refused read,"));
        const QMap<QString, QString> after = polled(page);
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (nothingRead.value(it.key()) != it.value())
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
