/*
 * Checks two small widgets. The first is a spin box that writes its value in a settable base,
 * zero-padded to the digit count of its maximum. The second is a label that scales its font to the
 * room it is given. Each test builds a fresh widget and sets its range, text or font before acting
 * on it, and each data function feeds rows of inputs and expected results to the test of the same
 * name.
 */
#include "widgets/hexspinbox.h"
#include "widgets/resizelabel.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QTest>

class TestSmallWidgets : public QObject
{
    Q_OBJECT
private slots:
    void hexShown_data();
    void hexShown();
    void hexTyped_data();
    void hexTyped();
    void hexBaseFromForm();
    void resizeLabelFits_data();
    void resizeLabelFits();
    void resizeLabelEmptyTextKeepsFont();
    void resizeLabelTinyKeepsFont();
    void resizeLabelHintIgnoresFittedFont_data();
    void resizeLabelHintIgnoresFittedFont();
    void resizeLabelSettlesInLayout_data();
    void resizeLabelSettlesInLayout();
};

void TestSmallWidgets::hexShown_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("text");

    // The width follows the maximum in the chosen base: 15 is one hex digit, so 10 shows as A,
    // while 255 needs two, so 10 shows as 0A.
    QTest::newRow("16, max 15, 10") << 16 << 15 << 10 << "" << "A";
    QTest::newRow("16, max 255, 10") << 16 << 255 << 10 << "" << "0A";
    QTest::newRow("16, max 255, 255") << 16 << 255 << 255 << "" << "FF";
    // In base 10, both 999 and 233 need three digits, so 7 and 1 are padded to 007 and 001.
    QTest::newRow("10, max 999, 7") << 10 << 999 << 7 << "" << "007";
    QTest::newRow("10, max 233, 1") << 10 << 233 << 1 << "" << "001";
    // The suffix is appended after the padded digits unchanged.
    QTest::newRow("10, max 200, 5 min") << 10 << 200 << 5 << " min" << "005 min";
    QTest::newRow("10, max 255, 54") << 10 << 255 << 54 << "" << "054";
}

void TestSmallWidgets::hexShown()
{
    QFETCH(int, base);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(QString, suffix);
    QFETCH(QString, text);

    HexSpinBox box;
    // The base is 10 until setBase is called.
    QCOMPARE(box.m_base, 10);
    box.setRange(0, maximum);
    box.setSuffix(suffix);
    box.setBase(base);
    box.setValue(value);
    QCOMPARE(box.text(), text);
    // The line edit inside the spin box must show the same padded text that text() returns.
    QCOMPARE(box.findChild<QLineEdit*>()->text(), text);
}

void TestSmallWidgets::hexTyped_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");

    // A 0x prefix and lowercase letters are both accepted, and the shown text is uppercase and
    // padded to two digits for the maximum 255.
    QTest::newRow("16: 0x0A") << 16 << "0x0A" << 10 << "0A";
    QTest::newRow("16: 0a") << 16 << "0a" << 10 << "0A";
    QTest::newRow("16: FF") << 16 << "FF" << 255 << "FF";
    QTest::newRow("16: 1f") << 16 << "1f" << 31 << "1F";
    // Typing 1FF: after 1F (31), the next F would make 0x1FF = 511, above 255, so that keystroke
    // is refused and 31 stays.
    QTest::newRow("16: digit past the maximum refused") << 16 << "1FF" << 31 << "1F";
    // Text that is not in the base leaves the starting value 3, shown as 03.
    QTest::newRow("16: not hex keeps value") << 16 << "zz" << 3 << "03";
    QTest::newRow("10: 054") << 10 << "054" << 54 << "054";
    QTest::newRow("10: 7") << 10 << "7" << 7 << "007";
    // In base 10, 99 is accepted but 999 exceeds 255, so the value stays 99, shown padded to three
    // digits.
    QTest::newRow("10: digit past the maximum refused") << 10 << "999" << 99 << "099";
}

void TestSmallWidgets::hexTyped()
{
    QFETCH(int, base);
    QFETCH(QString, typed);
    QFETCH(int, value);
    QFETCH(QString, shown);

    HexSpinBox box;
    box.setRange(0, 255);
    box.setBase(base);
    // Starting from 3 makes a refused entry visible as an unchanged value.
    box.setValue(3);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Selecting everything first makes the typed keys replace the current text rather than add to
    // it.
    box.findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(&box, typed);
    QTest::keyClick(&box, Qt::Key_Return);
    // Dropping focus and calling interpretText commit the typed text to value() before it is
    // compared.
    box.clearFocus();
    box.interpretText();
    QCOMPARE(box.value(), value);
    QCOMPARE(box.text(), shown);
}

void TestSmallWidgets::hexBaseFromForm()
{
    // A form sets the base through the property of the same name.
    HexSpinBox box;
    box.setRange(0, 255);
    box.setValue(171);
    // setProperty returns true only for a declared property, so this also checks that base is one;
    // 171 then reads AB in hex.
    QVERIFY(box.setProperty("base", 16));
    QCOMPARE(box.m_base, 16);
    QCOMPARE(box.text(), QString("AB"));
}

void TestSmallWidgets::resizeLabelFits_data()
{
    QTest::addColumn<double>("widthRatio");
    QTest::addColumn<double>("heightRatio");
    QTest::addColumn<double>("factor");

    // Each row gives how many times the text fits across and down, and the font should scale by
    // the smaller ratio: for 0.5 and 3.0 that is 0.5, so 10 pt becomes 5 pt.
    QTest::newRow("both twice: doubles") << 2.0 << 2.0 << 2.0;
    QTest::newRow("height tighter: stays") << 1.8 << 1.0 << 1.0;
    QTest::newRow("width tighter: shrinks") << 0.5 << 3.0 << 0.5;
    QTest::newRow("height tighter: grows 1.5") << 4.0 << 1.5 << 1.5;
}

void TestSmallWidgets::resizeLabelFits()
{
    QFETCH(double, widthRatio);
    QFETCH(double, heightRatio);
    QFETCH(double, factor);

    ResizeLabel label;
    QFont f = label.font();
    f.setPointSizeF(10.0);
    label.setFont(f);
    label.setText(QString::fromUtf8("\u00b0C"));
    const QSize text = QFontMetrics(f).size(0, label.text());
    // The label is sized from the text as measured, so the ratios are exact
    // up to whole pixels.
    const int w = qRound(text.width() * widthRatio) + 10;
    const int h = qRound(text.height() * heightRatio) + 8;
    label.resize(w, h);
    label.adjustFontSize();

    // rw and rh take back the added 10 and 8 pixels, so the expected font is 10 pt times the
    // smaller ratio in whole pixels, not the rounded row value.
    const double rw = double(w - 10) / text.width();
    const double rh = double(h - 8) / text.height();
    QVERIFY(qAbs(qMin(rw, rh) - factor) < 0.1);
    QVERIFY2(qAbs(label.font().pointSizeF() - 10.0 * qMin(rw, rh)) < 0.01,
             qPrintable(QString::number(label.font().pointSizeF())));

    // Settles: a second call with the new font changes it only a little.
    const double once = label.font().pointSizeF();
    label.adjustFontSize();
    // A second fit measures the text in the new font, so rounding may move the size, but by less
    // than a quarter.
    QVERIFY(qAbs(label.font().pointSizeF() - once) / once < 0.25);
}

void TestSmallWidgets::resizeLabelEmptyTextKeepsFont()
{
    ResizeLabel label;
    QFont f = label.font();
    f.setPointSizeF(10.0);
    label.setFont(f);
    label.resize(300, 200);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    // With no text there is nothing to measure, so a resize after showing must leave the 10 pt
    // font.
    label.resize(400, 300);
    // Lets the resize event be handled before the font is read.
    QCoreApplication::processEvents();
    QCOMPARE(label.font().pointSizeF(), 10.0);
}

void TestSmallWidgets::resizeLabelTinyKeepsFont()
{
    // Squeezed to the margin: the factor is 0, and the font must not collapse.
    ResizeLabel label;
    QFont f = label.font();
    f.setPointSizeF(10.0);
    label.setFont(f);
    label.setText("ppm");
    // At 10 pixels wide there is no room for the text, yet the font stays at 10 pt instead of
    // dropping to 0.
    label.resize(10, 40);
    label.adjustFontSize();
    QCOMPARE(label.font().pointSizeF(), 10.0);
    label.resize(200, 100);
    label.adjustFontSize();
    // Growing again still enlarges the font, so the squeezed size left no lasting effect.
    QVERIFY(label.font().pointSizeF() > 10.0);
}

void TestSmallWidgets::resizeLabelHintIgnoresFittedFont_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("%") << "%";
    QTest::newRow("ppm") << "ppm";
    QTest::newRow("degrees") << QString::fromUtf8("\u00b0C");
}

void TestSmallWidgets::resizeLabelHintIgnoresFittedFont()
{
    QFETCH(QString, text);
    ResizeLabel label;
    QFont f = label.font();
    f.setPointSizeF(10.0);
    label.setFont(f);
    label.setText(text);
    // Both hints are taken with the 10 pt font and must stay the same however the fitted font
    // changes.
    const QSize hint = label.sizeHint();
    const QSize minimum = label.minimumSizeHint();

    // Grown: the font follows, the hints stay.
    label.resize(hint * 4);
    label.adjustFontSize();
    QVERIFY2(label.font().pointSizeF() > 20.0, qPrintable(QString::number(label.font().pointSizeF())));
    QCOMPARE(label.sizeHint(), hint);
    QCOMPARE(label.minimumSizeHint(), minimum);

    // Shrunk: the same.
    label.resize(hint.width() / 2 + 6, hint.height() / 2 + 6);
    label.adjustFontSize();
    QVERIFY2(label.font().pointSizeF() < 10.0, qPrintable(QString::number(label.font().pointSizeF())));
    QCOMPARE(label.sizeHint(), hint);
    QCOMPARE(label.minimumSizeHint(), minimum);

    // At its minimum the label shows its text in the font it was given, so
    // a layout that squeezes it never makes the text unreadable.
    label.resize(minimum);
    label.adjustFontSize();
    // At exactly the minimum size hint, the fit gives back the 10 pt font.
    QCOMPARE(label.font().pointSizeF(), 10.0);

    // The same size gives the same font, however often it is fitted.
    label.resize(hint * 3);
    label.adjustFontSize();
    const double once = label.font().pointSizeF();
    label.adjustFontSize();
    label.adjustFontSize();
    // Three fits at one size must agree exactly, so repeated fits do not drift.
    QCOMPARE(label.font().pointSizeF(), once);

    // A new text is new room asked for.
    label.setText(text + text);
    // Doubling the text widens the size hint, so the hint follows the text.
    QVERIFY(label.sizeHint().width() > hint.width());
}

void TestSmallWidgets::resizeLabelSettlesInLayout_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("%") << "%";
    QTest::newRow("ppm") << "ppm";
}

void TestSmallWidgets::resizeLabelSettlesInLayout()
{
    // The unit beside a display, next to a chart that takes all the room
    // left: once shown, nothing is resized again.
    QFETCH(QString, text);
    QWidget window;
    auto* grid = new QGridLayout(&window);
    auto* display = new QWidget;
    // The display's limits and the label's 60 pixel cap leave all the remaining width to the
    // expanding chart.
    display->setMinimumSize(100, 50);
    display->setMaximumWidth(150);
    auto* label = new ResizeLabel;
    label->setMaximumWidth(60);
    auto* chart = new QWidget;
    chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    chart->setMinimumHeight(150);
    grid->addWidget(display, 1, 0);
    grid->addWidget(label, 1, 1);
    // The chart spans rows 0 to 2 in column 2, beside the display and label in row 1.
    grid->addWidget(chart, 0, 2, 3, 1);
    label->setText(text);
    label->adjustFontSize();
    window.resize(800, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();

    // Counts Resize events on the watched widgets; returning false passes each event on unchanged.
    struct Counter : QObject {
        int resizes = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Resize)
                ++resizes;
            return false;
        }
    } counter;
    label->installEventFilter(&counter);
    chart->installEventFilter(&counter);
    QElapsedTimer t;
    t.start();
    // Pumps events for 200 ms, so any back-and-forth between fitting and layout would show up as
    // counted resizes.
    while (t.elapsed() < 200)
        QCoreApplication::processEvents();
    QCOMPARE(counter.resizes, 0);
    // And the text has at least the room its given font needs.
    QVERIFY(label->width() >= label->sizeHint().width());
    label->removeEventFilter(&counter);
    chart->removeEventFilter(&counter);
}

// QTEST_MAIN supplies main and creates the application object these widget tests need.
QTEST_MAIN(TestSmallWidgets)
#include "tst_smallwidgets.moc"
