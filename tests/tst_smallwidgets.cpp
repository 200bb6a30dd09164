#include "widgets/hexspinbox.h"
#include "widgets/resizelabel.h"

#include <QLineEdit>
#include <QtTest>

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
};

void TestSmallWidgets::hexShown_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("text");

    QTest::newRow("16, max 15, 10") << 16 << 15 << 10 << "" << "A";
    QTest::newRow("16, max 255, 10") << 16 << 255 << 10 << "" << "0A";
    QTest::newRow("16, max 255, 255") << 16 << 255 << 255 << "" << "FF";
    QTest::newRow("10, max 999, 7") << 10 << 999 << 7 << "" << "007";
    QTest::newRow("10, max 233, 1") << 10 << 233 << 1 << "" << "001";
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
    QCOMPARE(box.m_base, 10);
    box.setRange(0, maximum);
    box.setSuffix(suffix);
    box.setBase(base);
    box.setValue(value);
    QCOMPARE(box.text(), text);
    QCOMPARE(box.findChild<QLineEdit*>()->text(), text);
}

void TestSmallWidgets::hexTyped_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");

    QTest::newRow("16: 0x0A") << 16 << "0x0A" << 10 << "0A";
    QTest::newRow("16: 0a") << 16 << "0a" << 10 << "0A";
    QTest::newRow("16: FF") << 16 << "FF" << 255 << "FF";
    QTest::newRow("16: 1f") << 16 << "1f" << 31 << "1F";
    QTest::newRow("16: digit past the maximum refused") << 16 << "1FF" << 31 << "1F";
    QTest::newRow("16: not hex keeps value") << 16 << "zz" << 3 << "03";
    QTest::newRow("10: 054") << 10 << "054" << 54 << "054";
    QTest::newRow("10: 7") << 10 << "7" << 7 << "007";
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
    box.setValue(3);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(&box, typed);
    QTest::keyClick(&box, Qt::Key_Return);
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
    QVERIFY(box.setProperty("base", 16));
    QCOMPARE(box.m_base, 16);
    QCOMPARE(box.text(), QString("AB"));
}

void TestSmallWidgets::resizeLabelFits_data()
{
    QTest::addColumn<double>("widthRatio");
    QTest::addColumn<double>("heightRatio");
    QTest::addColumn<double>("factor");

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

    const double rw = double(w - 10) / text.width();
    const double rh = double(h - 8) / text.height();
    QVERIFY(qAbs(qMin(rw, rh) - factor) < 0.1);
    QVERIFY2(qAbs(label.font().pointSizeF() - 10.0 * qMin(rw, rh)) < 0.01,
             qPrintable(QString::number(label.font().pointSizeF())));

    // Settles: a second call with the new font changes it only a little.
    const double once = label.font().pointSizeF();
    label.adjustFontSize();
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
    label.resize(400, 300);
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
    label.resize(10, 40);
    label.adjustFontSize();
    QCOMPARE(label.font().pointSizeF(), 10.0);
    label.resize(200, 100);
    label.adjustFontSize();
    QVERIFY(label.font().pointSizeF() > 10.0);
}

QTEST_MAIN(TestSmallWidgets)
#include "tst_smallwidgets.moc"
