/*
 * Tests the ValueStyle helpers, which show values read from a device in Qt input widgets and mark
 * each widget by style sheet as device, edited or plain. A device value that does not fit the
 * widget's range or precision is clamped or rounded and loses the device style. It also gets a
 * tooltip with the sent text and logs a debug message, which the tests expect through
 * ignoreMessage. markOnEdit ties a widget's own later changes to the edited style. confirmedData,
 * carrySent and writeBackText track which device text still stands, so that this text, rather than
 * the widget's rounded value, can be written back.
 */
#include "calib/valuestyle.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTest>

#include <limits>

class TestValueStyle : public QObject
{
    Q_OBJECT
private slots:
    void styles();
    void doubleBox_data();
    void doubleBox();
    void intBox_data();
    void intBox();
    void comboData();
    void markers();
    void comboConfirmation_data();
    void comboConfirmation();
    void writeBack_data();
    void writeBack();
    void g6Text_data();
    void g6Text();
};

// The three markers replace one another: markEdited clears isDevice, and markPlain empties the
// style sheet entirely.
void TestValueStyle::styles()
{
    QWidget w;
    ValueStyle::markDevice(&w);
    QCOMPARE(w.styleSheet(), QString("color: rgb(255, 255, 255);background-color: rgb(113, 165, 142);"));
    QVERIFY(ValueStyle::isDevice(&w));
    ValueStyle::markEdited(&w);
    QCOMPARE(w.styleSheet(), QString("color: rgb(255, 255, 255);background-color: rgb(170, 85, 0);"));
    QVERIFY(ValueStyle::isEdited(&w));
    QVERIFY(!ValueStyle::isDevice(&w));
    ValueStyle::markPlain(&w);
    QVERIFY(w.styleSheet().isEmpty());
}

void TestValueStyle::doubleBox_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<double>("shown");
    QTest::addColumn<QString>("tip");

    // Each row runs against a box with range -50..100, starting value 7 and QDoubleSpinBox's
    // default two decimals; "sent" is the device's own text, and when it is empty the tooltip
    // shows the number instead (the "below" row).
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("inside") << 12.5 << "" << true << 12.5 << "";
    // A value that needs a third decimal does not fit: 12.346 is shown as 12.35 and 0.004 rounds
    // to 0.0, while 12.35 fits even though its sent text has three digits.
    QTest::newRow("rounded") << 12.346 << "12.346" << false << 12.35 << "12.346";
    QTest::newRow("rounded to nothing") << 0.004 << "0.004" << false << 0.0 << "0.004";
    QTest::newRow("two decimals") << 12.35 << "12.350" << true << 12.35 << "";
    QTest::newRow("upper edge") << 100.0 << "" << true << 100.0 << "";
    // Out-of-range values are clamped to the nearest bound, e.g. 1500 shows as 100 and -900.5 as
    // -50; NaN leaves the earlier 7 in place, and the tooltip carries the sent text "abc".
    QTest::newRow("above") << 1500.0 << "1500.00" << false << 100.0 << "1500.00";
    QTest::newRow("below") << -900.5 << "" << false << -50.0 << "-900.5";
    QTest::newRow("not a number") << NaN << "abc" << false << 7.0 << "abc";
}

void TestValueStyle::doubleBox()
{
    QFETCH(double, value);
    QFETCH(QString, sent);
    QFETCH(bool, fits);
    QFETCH(double, shown);
    QFETCH(QString, tip);

    QDoubleSpinBox box;
    box.setObjectName("doubleSpinBox_offset_ch1");
    box.setRange(-50, 100);
    box.setValue(7);
    ValueStyle::markDevice(&box); // from an earlier read
    box.setToolTip("old");
    // Only a refused value logs a debug line naming the box's objectName; with ignoreMessage set,
    // the test fails if that line is missing.
    if (!fits)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("does not fit \"doubleSpinBox_offset_ch1\""));
    QCOMPARE(ValueStyle::showDeviceValue(&box, value, sent), fits);
    QCOMPARE(box.value(), shown);
    QCOMPARE(ValueStyle::isDevice(&box), fits);
    if (fits) {
        // A fitting value also clears the "old" tooltip left by the earlier read.
        QVERIFY(box.toolTip().isEmpty());
    } else {
        // A refused value drops the device style from the earlier read instead of keeping it,
        // leaving the style sheet empty.
        QVERIFY(box.styleSheet().isEmpty());
        QVERIFY2(box.toolTip().contains(tip), qPrintable(box.toolTip()));
    }
}

void TestValueStyle::intBox_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("shown");

    // Values arrive as qint64; 5000000000, beyond int, is refused and shown as the maximum 255,
    // and -1 is shown as 0.
    QTest::newRow("inside") << qint64(54) << true << 54;
    QTest::newRow("maximum") << qint64(255) << true << 255;
    QTest::newRow("above") << qint64(300) << false << 255;
    QTest::newRow("minimum + 1") << qint64(1) << true << 1;
    QTest::newRow("beyond int") << qint64(5000000000LL) << false << 255;
    QTest::newRow("below") << qint64(-1) << false << 0;
}

void TestValueStyle::intBox()
{
    QFETCH(qint64, value);
    QFETCH(bool, fits);
    QFETCH(int, shown);

    QSpinBox box;
    box.setRange(0, 255);
    if (!fits)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("does not fit"));
    QCOMPARE(ValueStyle::showDeviceValue(&box, value), fits);
    QCOMPARE(box.value(), shown);
    QCOMPARE(ValueStyle::isDevice(&box), fits);
    // The tooltip names the number only when the value was refused.
    QCOMPARE(box.toolTip().contains(QString::number(value)), !fits);
}

void TestValueStyle::comboData()
{
    QComboBox box;
    box.addItem("K", 0);
    box.addItem("J", 1);
    box.addItem("NONE", -1);
    // showDeviceData selects the entry whose item data equals the value; data 9 matches no entry,
    // so J stays selected, the device style is dropped and the tooltip shows "9".
    QVERIFY(ValueStyle::showDeviceData(&box, 1));
    QCOMPARE(box.currentText(), QString("J"));
    QVERIFY(ValueStyle::isDevice(&box));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("does not fit"));
    QVERIFY(!ValueStyle::showDeviceData(&box, 9, "9"));
    QCOMPARE(box.currentText(), QString("J"));
    QVERIFY(!ValueStyle::isDevice(&box));
    QVERIFY(box.toolTip().contains("9"));
}

void TestValueStyle::markers()
{
    QDoubleSpinBox d;
    d.setRange(0, 10);
    // markOnEdit is installed first: the change made by showDeviceValue itself keeps the device
    // style, while any later change turns the widget edited.
    ValueStyle::markOnEdit(&d);
    QVERIFY(ValueStyle::showDeviceValue(&d, 5.0));
    QVERIFY(ValueStyle::isDevice(&d)); // the value's own change did not win
    d.setValue(6.0);
    QVERIFY(ValueStyle::isEdited(&d));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("does not fit"));
    QVERIFY(!ValueStyle::showDeviceValue(&d, 50.0));
    // Like other refused values, 50 is clamped to 10 with no style; this one starts from the
    // device style, not from edited.
    QVERIFY(d.styleSheet().isEmpty()); // a clamped value is neither green nor orange

    QSpinBox i;
    i.setRange(0, 255);
    ValueStyle::markOnEdit(&i);
    QVERIFY(ValueStyle::showDeviceValue(&i, 7));
    QVERIFY(ValueStyle::isDevice(&i));
    i.setValue(8);
    QVERIFY(ValueStyle::isEdited(&i));

    QComboBox c;
    c.addItem("RLY1", 0);
    c.addItem("RLY2", 1);
    c.addItem("RLY3", 2);
    ValueStyle::markOnEdit(&c);
    QVERIFY(ValueStyle::showDeviceData(&c, 2));
    QVERIFY(ValueStyle::isDevice(&c));
    c.setCurrentIndex(0);
    QVERIFY(ValueStyle::isEdited(&c));
    c.setCurrentIndex(2); // back to the device's value
    QVERIFY(ValueStyle::isDevice(&c));
}

// A list takes the device style only for the entry the device sent, and
// only as long as that value stands: every step is one of
//   "show <data>"   the device sent data (showDeviceData)
//   "refuse <text>" the device sent a value the page does not take
//   "reset"         nothing read (markPlain)
//   "pick <index>"  the technician picks an entry
void TestValueStyle::comboConfirmation_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("style");      // "device", "edited" or "plain"
    QTest::addColumn<QVariant>("confirmed");
    // While an edit is pending, confirmedData keeps the device's data, so picking back to it
    // restores the device style; a reset, an unknown value or a refusal forgets it, and after that
    // picking the same entry only counts as edited.
    QTest::newRow("sent") << QStringList{"show 2"} << "device" << QVariant(2);
    QTest::newRow("sent, picked away") << QStringList{"show 2", "pick 0"} << "edited" << QVariant(2);
    QTest::newRow("sent, picked back") << QStringList{"show 2", "pick 0", "pick 2"} << "device" << QVariant(2);
    QTest::newRow("never sent, picked back")
        << QStringList{"pick 1", "pick 0"} << "edited" << QVariant();
    QTest::newRow("reset, picked back")
        << QStringList{"show 2", "reset", "pick 1", "pick 2"} << "edited" << QVariant();
    QTest::newRow("unknown value") << QStringList{"show 2", "show 9"} << "plain" << QVariant();
    QTest::newRow("unknown value, picked back")
        << QStringList{"show 2", "show 9", "pick 0", "pick 2"} << "edited" << QVariant();
    QTest::newRow("refused value, picked back")
        << QStringList{"show 2", "refuse 9", "pick 0", "pick 2"} << "edited" << QVariant();
    // A new show after a reset sets a fresh confirmed value, here 0, which a later pick back
    // restores.
    QTest::newRow("sent again after reset, picked back")
        << QStringList{"show 2", "reset", "show 0", "pick 1", "pick 0"} << "device" << QVariant(0);
}

void TestValueStyle::comboConfirmation()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, style);
    QFETCH(QVariant, confirmed);
    QComboBox c;
    c.addItem("RLY1", 0);
    c.addItem("RLY2", 1);
    c.addItem("RLY3", 2);
    ValueStyle::markOnEdit(&c);
    for (const QString& step : qAsConst(steps)) {
        const QString what = step.section(' ', 0, 0);
        const QString arg = step.section(' ', 1);
        if (what == "show")
            ValueStyle::showDeviceData(&c, arg.toInt(), arg);
        else if (what == "refuse")
            ValueStyle::showRefused(&c, arg);
        else if (what == "reset")
            ValueStyle::markPlain(&c);
        else
            c.setCurrentIndex(arg.toInt());
    }
    // Device and edited are checked first; any other non-empty style sheet is compared as its raw
    // text, so an unexpected style shows up in the failure message.
    const QString shown = ValueStyle::isDevice(&c) ? "device" : ValueStyle::isEdited(&c) ? "edited"
                          : c.styleSheet().isEmpty()  ? "plain"
                                                      : c.styleSheet();
    QCOMPARE(shown, style);
    QCOMPARE(ValueStyle::confirmedData(&c), confirmed);
}

// What goes back to the device from a wizard's field set from a page's box:
// the device's own text while the field shows what the box showed, else
// what the technician typed.
void TestValueStyle::writeBack_data()
{
    QTest::addColumn<QString>("sent");   // the device's text of the box's value; empty: the box was typed into
    QTest::addColumn<QString>("steps");  // done to the field after it was set from the box
    QTest::addColumn<QString>("text");
    QTest::newRow("left alone") << "480.253" << "" << "480.253";
    QTest::newRow("changed") << "480.253" << "set 12.5" << "typed";
    // Setting the field back to 480.25, the value the box showed, brings back the device's text
    // 480.253.
    QTest::newRow("changed and set back") << "480.253" << "set 12.5,set 480.25" << "480.253";
    QTest::newRow("whole number sent") << "480" << "" << "480";
    // The box clamps 2000000.5 to 1000000, yet the field still writes the sent text because it
    // holds what the box showed.
    QTest::newRow("clamped by the box") << "2000000.5" << "" << "2000000.5";
    QTest::newRow("typed on the page") << "" << "" << "typed";
    QTest::newRow("page reset") << "480.253" << "reset page" << "typed";
}

void TestValueStyle::writeBack()
{
    QFETCH(QString, sent);
    QFETCH(QString, steps);
    QFETCH(QString, text);
    QDoubleSpinBox box;
    box.setRange(-1000000, 1000000);
    QDoubleSpinBox field;
    field.setRange(-1000000, 1000000);
    if (sent.isEmpty()) {
        box.setValue(480.25);
    } else {
        // The box logs a value it cannot hold.
        const bool fits = qRound64(sent.toDouble() * 100) == sent.toDouble() * 100 && sent.toDouble() <= 1000000;
        // The check repeats the box's limits: "480.253" gives 48025.3, which is not whole, so it
        // is refused, while "480" gives 48000 and fits; "2000000.5" is above the maximum.
        if (!fits)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("does not fit"));
        QCOMPARE(ValueStyle::showDeviceValue(&box, sent.toDouble(), sent), fits);
    }
    // Resetting the page zeroes the box and clears its style, so there is no device text to pass
    // on and both widgets write back the typed fallback.
    if (steps == "reset page") {
        box.setValue(0);
        ValueStyle::markPlain(&box);
    }
    field.setValue(box.value());
    // carrySent runs after the field has taken the box's value, so the field starts out showing
    // exactly what the box showed.
    ValueStyle::carrySent(&box, &field);
    for (const QString& step : steps.split(',', Qt::SkipEmptyParts)) {
        if (step.startsWith("set "))
            field.setValue(step.mid(4).toDouble());
    }
    // The second argument is the text returned when no device text stands for the widget.
    QCOMPARE(ValueStyle::writeBackText(&field, QStringLiteral("typed")), text);
    // The page's box itself is never changed by it.
    QCOMPARE(ValueStyle::writeBackText(&box, QStringLiteral("typed")), steps == "reset page" || sent.isEmpty()
                                                                             ? QStringLiteral("typed") : sent);
}

void TestValueStyle::g6Text_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("two decimals") << 12.5 << "12.5";
    QTest::newRow("whole") << 1500.0 << "1500";
    // Whole values drop the decimal point and a million turns into "1e+06", yet 123456.78 keeps
    // both decimals.
    QTest::newRow("a million") << 1000000.0 << "1e+06";
    QTest::newRow("six digits") << 2345.67 << "2345.67";
    QTest::newRow("more than six digits") << 123456.78 << "123456.78";
    QTest::newRow("negative") << -0.5 << "-0.5";
    QTest::newRow("zero") << 0.0 << "0";
}

void TestValueStyle::g6Text()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QDoubleSpinBox box;
    box.setRange(-1000000, 1000000);
    box.setValue(value);
    QCOMPARE(ValueStyle::g6Text(&box), text);
}

QTEST_MAIN(TestValueStyle)
#include "tst_valuestyle.moc"
