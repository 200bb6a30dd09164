/*
 * Tests a device picker's list against successive device lists: each refresh appends devices not
 * yet listed and drops those gone, an entry reads "[port] - serial" with the port as its status
 * tip and the serial as its tool tip, auto-start offers devices through autoStartDevice once
 * switched on, and activating an entry emits selectedDevice with that device.
 */
#include "device/selectdevice.h"

#include <QGroupBox>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QSignalSpy>

namespace {
// The entries' texts in list order, so a compare also checks ordering.
QStringList texts(SelectDevice& s)
{
    QStringList out;
    for (int i = 0; i < s.listWidget()->count(); ++i)
        out.append(s.listWidget()->item(i)->text());
    return out;
}

// Adding before removing matters: a new line contained in a listed one is skipped while the old
// one still stands, then the old one goes, so the new one appears a refresh later.
void refresh(SelectDevice& s, const QList<Dev_info>& list)
{
    s.addNewDevices(list);
    s.removeVanishedDevices(list);
}

// The third device's serial text is listed like any other.
const Dev_info a {"ttyACM0", "A1B2"};
const Dev_info b {"ttyACM1", "C3"};
const Dev_info c {"ttyACM2", "NOT SUPPORT"};
} // namespace

class TestSelectDevice : public QObject
{
    Q_OBJECT
private slots:
    void formAndItemData();
    void refreshFollowsTheList();
    void duplicateListedOnce();
    void containedLineWaitsOneRefresh();
    void autoStartOffers();
    void activationEmitsThatDevice();
};

void TestSelectDevice::formAndItemData()
{
    SelectDevice s;
    QCOMPARE(s.objectName(), QStringLiteral("SelectDevice"));
    QCOMPARE(s.findChild<QGroupBox*>("groupBox")->title(), QStringLiteral("ZQ Devices"));
    QVERIFY(s.listWidget()->isSelectionRectVisible());
    QVERIFY(!s.autoStart());
    refresh(s, {a});
    QListWidgetItem* item = s.listWidget()->item(0);
    QCOMPARE(item->text(), QStringLiteral("[ttyACM0] - A1B2"));
    QCOMPARE(item->data(Qt::StatusTipRole).toString(), a.port);
    QCOMPARE(item->data(Qt::ToolTipRole).toString(), a.serialNo);
}

void TestSelectDevice::refreshFollowsTheList()
{
    SelectDevice s;
    refresh(s, {a, b, c});
    QCOMPARE(texts(s), (QStringList {"[ttyACM0] - A1B2", "[ttyACM1] - C3", "[ttyACM2] - NOT SUPPORT"}));
    // Three unplugged at once go in one refresh.
    refresh(s, {});
    QCOMPARE(texts(s), QStringList {});
    // New ones are appended; one that comes back goes to the end.
    refresh(s, {b, a});
    // Dropping b and re-adding it puts it after a, whatever order the earlier list had.
    refresh(s, {a});
    refresh(s, {a, b});
    QCOMPARE(texts(s), (QStringList {"[ttyACM0] - A1B2", "[ttyACM1] - C3"}));
}

void TestSelectDevice::duplicateListedOnce()
{
    SelectDevice s;
    refresh(s, {a, a});
    QCOMPARE(s.listWidget()->count(), 1);
}

void TestSelectDevice::containedLineWaitsOneRefresh()
{
    SelectDevice s;
    refresh(s, {a});
    const Dev_info shorter {"ttyACM0", "A1"};
    refresh(s, {shorter});
    // "[ttyACM0] - A1" is contained in "[ttyACM0] - A1B2", so it waits.
    QCOMPARE(texts(s), QStringList {}); // old removed, new not yet added
    refresh(s, {shorter});
    QCOMPARE(texts(s), QStringList {"[ttyACM0] - A1"});
    // Differing only in case, this line counts as already listed and is not added.
    const Dev_info otherCase {"TTYACM0", "a1"};
    refresh(s, {shorter, otherCase});
    QCOMPARE(texts(s), QStringList {"[ttyACM0] - A1"});
}

void TestSelectDevice::autoStartOffers()
{
    SelectDevice s;
    QSignalSpy offers(&s, &SelectDevice::autoStartDevice);
    refresh(s, {b, a});
    QCOMPARE(offers.size(), 0); // off
    s.setAutoStart(true);
    QCOMPARE(offers.size(), 0); // takes effect with the next refresh
    refresh(s, {b, a});
    // Two offers from one refresh with two devices, each of b, the first in the list.
    QCOMPARE(offers.size(), 2);
    for (const QList<QVariant>& o : offers) {
        const Dev_info d = o.at(0).value<Dev_info>();
        QCOMPARE(d.port, b.port);
        QCOMPARE(d.serialNo, b.serialNo);
    }
    offers.clear();
    // The first device gone: only the one now first is offered.
    refresh(s, {a});
    QCOMPARE(offers.size(), 1);
    QCOMPARE(offers.first().at(0).value<Dev_info>().port, a.port);
    offers.clear();
    refresh(s, {});
    QCOMPARE(offers.size(), 0); // empty list: nothing offered
    QCOMPARE(s.listWidget()->count(), 0);
}

void TestSelectDevice::activationEmitsThatDevice()
{
    SelectDevice s;
    s.setAutoStart(true);
    refresh(s, {a, b});
    QSignalSpy picked(&s, &SelectDevice::selectedDevice);
    // Row 1 is b; auto-start being on does not stop the activation's own signal.
    emit s.listWidget()->itemActivated(s.listWidget()->item(1));
    QCOMPARE(picked.size(), 1);
    const Dev_info d = picked.first().at(0).value<Dev_info>();
    QCOMPARE(d.port, b.port);
    QCOMPARE(d.serialNo, b.serialNo);
}

QTEST_MAIN(TestSelectDevice)
#include "tst_selectdevice.moc"
