/*
 * Checks the calibration wizard and its shared pages against a FakePage owner, which answers
 * channelValue from a map and records each channel it is asked for. The apply page reads one
 * channel on READ and shows range minus current as its difference. It enables Apply only while it
 * holds a number, and it emits signalDelta only when Apply is shown, enabled and the inputs pass
 * their checks. The other pages (temperature range, scaler, slope, span) register wizard fields
 * and clamp their values to plus or minus 1,000,000. The wizard tests cover Finish, Escape and
 * title-bar close, the navigation lock and its timed escape hatch, and refused inputs, each of
 * which shows one box titled "ERROR".
 */
#include "calib/abstractzedizozeri.h"
#include "calib/calibrateapply.h"
#include "calib/calibratescaler.h"
#include "calib/calibrateslop.h"
#include "calib/calibratespan.h"
#include "calib/calibratetemprange.h"
#include "calib/calibwizard.h"
#include "calib/messageboxes.h"
#include "waitfor.h"

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QSignalSpy>

#include <cmath>
#include <limits>

namespace {

// Quiet NaN marks "no number": an LCD showing "----", a start value of none, or, in data rows, a
// reading never taken.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// A calibrator page as the apply page sees it: it shows a number (or none)
// per channel.
class FakePage : public QWidget, public AbstractZedizozeri
{
public:
    // Channel to shown value; a channel with no entry answers -99999.999, the value that
    // tst_calibratorpage expects from the page base for a channel out of range.
    QMap<int, double> shown;
    // Every channelValue call appends its channel, so a test can prove that READ asks exactly once
    // and that construction or typing asks nothing.
    QList<int> asked;
    void setWidgetsEnabled(bool) override {}
    bool writeData(const QByteArray&) override { return true; }
    void readData(const QString&) override {}
    double channelValue(int channel) override
    {
        asked << channel;
        return shown.value(channel, -99999.999);
    }
    bool isMicroVoltMode() override { return false; }
};

// Looked up by object name, so a renamed widget in the page's form turns this into null and the
// test crashes rather than passing.
QDoubleSpinBox* box(QWidget* page, const char* name)
{
    return page->findChild<QDoubleSpinBox*>(QString::fromLatin1(name));
}

QPushButton* button(QWidget* page, const char* name)
{
    return page->findChild<QPushButton*>(QString::fromLatin1(name));
}

// Selecting all first makes the typed text replace the box's content; Tab leaves the box, and
// interpretText makes the box parse the text now, so value() and the page's reaction are current
// when the test checks them.
void typeInto(QDoubleSpinBox* b, const QString& text)
{
    b->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(b, text);
    QTest::keyClick(b, Qt::Key_Tab);
    b->interpretText();
}

} // namespace

class TestCalibWizard : public QObject
{
    Q_OBJECT
private slots:
    void applyConstruction();
    void applyRead_data();
    void applyRead();
    void applyReadAfterNumberThenNone();
    void applySetters();
    void applyTypedReading_data();
    void applyTypedReading();
    void applyTypedAsShown();
    void applyHidden();
    void applyClampAndRound();
    void applyNaNFromOwner();
    void applyCalibratorGone();
    void tempRange();
    void scaler();
    void slopAndSpan();
    void bigValuesClamped();
    void finishEscapeClose();
    void navigationLock();
    void lockedCloseLetThroughWhenStuck();
    void inputsRefused_data();
    void inputsRefused();
    void escapeIgnoredWhereItMustNotClose();

private:
    // The three pages are parented to the wizard and go with it; the wizard itself is parented to
    // the FakePage passed to makeWizard.
    struct Wizard {
        CalibWizard* wizard;
        CalibrateTempRange* range;
        CalibrateApply* low;
        CalibrateApply* high;
    };
    Wizard makeWizard(FakePage* page);
};

// Arguments as used here: range, applied, current, unit suffix, channel, Apply shown, owner. The
// difference is range minus current: 100 - 98.5 = 1.5, shown with two decimals and the suffix as
// "1.50 C".
void TestCalibWizard::applyConstruction()
{
    FakePage page;
    CalibrateApply p(100, 0.5, 98.5, " C", 1, true, &page);
    QCOMPARE(box(&p, "doubleSpinBox_diff")->value(), 1.5);
    QCOMPARE(box(&p, "doubleSpinBox_diff")->text(), QString("1.50 C"));
    QCOMPARE(box(&p, "doubleSpinBox_range")->text(), QString("100.00 C"));
    QCOMPARE(box(&p, "doubleSpinBox_applied")->text(), QString("0.50 C"));
    QCOMPARE(box(&p, "doubleSpinBox_current")->text(), QString("98.50 C"));
    QVERIFY(box(&p, "doubleSpinBox_range")->isReadOnly());
    QVERIFY(box(&p, "doubleSpinBox_diff")->isReadOnly());
    QVERIFY(box(&p, "doubleSpinBox_applied")->isReadOnly());
    QVERIFY(!box(&p, "doubleSpinBox_current")->isReadOnly());
    QCOMPARE(p.currentValue(), 98.5);
    // Apply starts enabled because the start value is a number, yet hasReading stays false until
    // READ or typing supplies one.
    QVERIFY(button(&p, "pushButton_apply")->isEnabled());
    // The start value is shown, but no reading was taken yet.
    QVERIFY(!p.hasReading());
    QVERIFY(page.asked.isEmpty());
}

void TestCalibWizard::applyRead_data()
{
    QTest::addColumn<double>("reference");
    QTest::addColumn<double>("lcd");
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("diff");
    QTest::addColumn<bool>("applyEnabled");

    // Difference traced: 0 - 25.37 = -25.37 and 400 - 401.2 = -1.2; with no number the reading box
    // holds 0, so the difference is 5 - 0 = 5 and Apply stays off.
    QTest::newRow("25.37 against 0") << 0.0 << 25.37 << 25.37 << -25.37 << true;
    QTest::newRow("401.2 against 400") << 400.0 << 401.2 << 401.2 << -1.2 << true;
    QTest::newRow("LCD shows ----") << 5.0 << NaN << 0.0 << 5.0 << false;
}

void TestCalibWizard::applyRead()
{
    QFETCH(double, reference);
    QFETCH(double, lcd);
    QFETCH(double, current);
    QFETCH(double, diff);
    QFETCH(bool, applyEnabled);

    FakePage page;
    page.shown[2] = lcd;
    // Built with no number on the LCD: the reading box keeps its start value.
    CalibrateApply p(reference, 0, NaN, "", 2, true, &page);
    // Built with a NaN start value, so Apply is off before any READ.
    QVERIFY(!button(&p, "pushButton_apply")->isEnabled());

    QSignalSpy delta(&p, &CalibrateApply::signalDelta);
    // READ must ask the owner once, for the page's own channel (2), and nothing else.
    QTest::mouseClick(button(&p, "pushButton_read"), Qt::LeftButton);
    QCOMPARE(page.asked, QList<int> {2});
    QCOMPARE(p.currentValue(), current);
    QCOMPARE(box(&p, "doubleSpinBox_diff")->value(), diff);
    QCOMPARE(button(&p, "pushButton_apply")->isEnabled(), applyEnabled);
    QCOMPARE(p.hasReading(), applyEnabled);
    p.show();
    QTest::mouseClick(button(&p, "pushButton_apply"), Qt::LeftButton);
    // The click only counts while Apply is enabled; a disabled button swallows it and no delta
    // goes out.
    QCOMPARE(delta.count(), applyEnabled ? 1 : 0);
}

void TestCalibWizard::applyReadAfterNumberThenNone()
{
    FakePage page;
    page.shown[1] = 12.0;
    CalibrateApply p(10, 0, 0, "", 1, true, &page);
    QTest::mouseClick(button(&p, "pushButton_read"), Qt::LeftButton);
    QCOMPARE(p.currentValue(), 12.0);
    QVERIFY(button(&p, "pushButton_apply")->isEnabled());
    // A later READ that finds no number keeps the earlier 12 and its difference 10 - 12 = -2, but
    // turns Apply off and sets the waiting note.
    page.shown[1] = NaN;
    QTest::mouseClick(button(&p, "pushButton_read"), Qt::LeftButton);
    QCOMPARE(p.currentValue(), 12.0); // left as it was
    QCOMPARE(box(&p, "doubleSpinBox_diff")->value(), -2.0);
    QVERIFY(!button(&p, "pushButton_apply")->isEnabled()); // until a number is there
    // The page says why nothing was taken.
    QCOMPARE(p.readingNote(), CalibrateApply::waitingText());
    // A number arriving again restores Apply and clears the note.
    page.shown[1] = 11.0;
    QTest::mouseClick(button(&p, "pushButton_read"), Qt::LeftButton);
    QCOMPARE(p.currentValue(), 11.0);
    QVERIFY(button(&p, "pushButton_apply")->isEnabled());
    QCOMPARE(p.readingNote(), QString());
}

void TestCalibWizard::applySetters()
{
    FakePage page;
    CalibrateApply p(0, 0, 48, "", 1, false, &page);
    // Range 50 against the start current 48 gives a difference of 2; with an empty unit the text
    // has no suffix.
    p.setRangeValue(50);
    QCOMPARE(box(&p, "doubleSpinBox_range")->text(), QString("50.00"));
    QCOMPARE(box(&p, "doubleSpinBox_diff")->text(), QString("2.00"));
    p.setCurrentValue(49.25);
    QCOMPARE(box(&p, "doubleSpinBox_diff")->value(), 0.75);
    // The applied value is display only: the difference stays range minus current, 50 - 49.25 =
    // 0.75.
    p.setAppliedValue(-3.5);
    QCOMPARE(box(&p, "doubleSpinBox_applied")->value(), -3.5);
    QCOMPARE(box(&p, "doubleSpinBox_diff")->value(), 0.75); // untouched by the applied value
}

void TestCalibWizard::applyTypedReading_data()
{
    // READ pressed first while the channel had no new value: its note stands
    // until the technician types a number.
    QTest::addColumn<bool>("readFirst");
    QTest::newRow("typed") << false;
    QTest::newRow("typed after READ found no value") << true;
}

void TestCalibWizard::applyTypedReading()
{
    QFETCH(bool, readFirst);
    FakePage page;
    page.shown[1] = NaN;
    CalibrateApply p(100, 0, NaN, "", 1, true, &page);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    if (readFirst) {
        QTest::mouseClick(button(&p, "pushButton_read"), Qt::LeftButton);
        QCOMPARE(p.readingNote(), CalibrateApply::waitingText());
    }
    QVERIFY(!button(&p, "pushButton_apply")->isEnabled());
    // A typed 97.5 counts as a reading: the difference becomes 100 - 97.5 = 2.5, Apply turns on
    // and any waiting note is cleared.
    typeInto(box(&p, "doubleSpinBox_current"), "97.5");
    QCOMPARE(p.currentValue(), 97.5);
    QCOMPARE(box(&p, "doubleSpinBox_diff")->value(), 2.5);
    QVERIFY(button(&p, "pushButton_apply")->isEnabled());
    QVERIFY(p.hasReading());
    QCOMPARE(p.readingNote(), QString());
}

void TestCalibWizard::applyTypedAsShown()
{
    // Typing the number the box already shows is an entry too.
    FakePage page;
    CalibrateApply p(100, 0, 97.5, " C", 1, true, &page);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    QVERIFY(!p.hasReading());
    QDoubleSpinBox* current = box(&p, "doubleSpinBox_current");
    // The value stays 97.5 throughout, so hasReading turning true shows that the edit itself
    // counts as an entry even though no value change occurs; no channel is asked.
    current->selectAll();
    QTest::keyClicks(current, "97.5");
    QCOMPARE(p.currentValue(), 97.5);
    QVERIFY(p.hasReading());
    QVERIFY(page.asked.isEmpty());
}

void TestCalibWizard::applyHidden()
{
    FakePage page;
    page.shown[1] = 1.0;
    // Apply is not shown here (sixth argument false); even after a READ of 1.0, a click on the
    // hidden button emits no delta.
    CalibrateApply p(0, 0, 0, "", 1, false, &page);
    QSignalSpy delta(&p, &CalibrateApply::signalDelta);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    QVERIFY(!button(&p, "pushButton_apply")->isVisible());
    QTest::mouseClick(button(&p, "pushButton_read"), Qt::LeftButton);
    QTest::mouseClick(button(&p, "pushButton_apply"), Qt::LeftButton);
    QCOMPARE(delta.count(), 0);
}

void TestCalibWizard::applyClampAndRound()
{
    FakePage page;
    // Range and applied clamp to plus or minus 1,000,000, and current rounds to two decimals:
    // 12.346 becomes 12.35. A later setter of 5e9 clamps the same way.
    CalibrateApply p(2000000, -2000000, 12.346, "", 1, false, &page);
    QCOMPARE(box(&p, "doubleSpinBox_range")->value(), 1000000.0);
    QCOMPARE(box(&p, "doubleSpinBox_applied")->value(), -1000000.0);
    QCOMPARE(p.currentValue(), 12.35);
    QCOMPARE(box(&p, "doubleSpinBox_current")->text(), QString("12.35"));
    p.setCurrentValue(5e9);
    QCOMPARE(p.currentValue(), 1000000.0);
}

void TestCalibWizard::applyNaNFromOwner()
{
    FakePage page;
    CalibrateApply p(10, 1, 9, "", 1, true, &page);
    // Each NaN setter keeps the value before it, yet the NaN current turns Apply off.
    p.setRangeValue(NaN);
    p.setAppliedValue(NaN);
    p.setCurrentValue(NaN);
    QCOMPARE(box(&p, "doubleSpinBox_range")->value(), 10.0);
    QCOMPARE(box(&p, "doubleSpinBox_applied")->value(), 1.0);
    QCOMPARE(p.currentValue(), 9.0);
    QVERIFY(!button(&p, "pushButton_apply")->isEnabled());
}

void TestCalibWizard::applyCalibratorGone()
{
    auto* page = new FakePage;
    page->shown[1] = 5.0;
    CalibrateApply p(0, 0, 1, "", 1, true, page);
    // Once the owner is deleted, READ must leave the value at 1 without calling into the freed
    // object; a page built with no owner behaves the same.
    delete page;
    QTest::mouseClick(button(&p, "pushButton_read"), Qt::LeftButton); // must not call into it
    QCOMPARE(p.currentValue(), 1.0);

    CalibrateApply none(0, 0, 1, "", 1, true, nullptr);
    QTest::mouseClick(button(&none, "pushButton_read"), Qt::LeftButton);
    QCOMPARE(none.currentValue(), 1.0);
}

void TestCalibWizard::tempRange()
{
    CalibrateTempRange p(-50, 400);
    QSignalSpy minSpy(&p, &CalibrateTempRange::valueChangedMin);
    QSignalSpy maxSpy(&p, &CalibrateTempRange::valueChangedMax);
    QCOMPARE(p.minValue(), -50.0);
    QCOMPARE(p.maxValue(), 400.0);
    // Changing only the maximum emits valueChangedMax once, carrying 1200, and leaves
    // valueChangedMin silent.
    box(&p, "doubleSpinBox_max")->setValue(1200);
    QCOMPARE(p.maxValue(), 1200.0);
    QCOMPARE(maxSpy.count(), 1);
    QCOMPARE(maxSpy.at(0).at(0).toDouble(), 1200.0);
    QCOMPARE(minSpy.count(), 0);
    QCOMPARE(p.findChild<QLabel*>("label_title")->text(), QString("Enter the sensor range to measure"));
    QVERIFY(!p.findChild<QLabel*>("label_2")->pixmap().isNull());

    CalibWizard w;
    // Placing the page in a wizard registers its values as the fields "MIN" and "MAX".
    w.setPage(1, new CalibrateTempRange(0, 1200, &w));
    QCOMPARE(w.field("MIN").toDouble(), 0.0);
    QCOMPARE(w.field("MAX").toDouble(), 1200.0);
}

void TestCalibWizard::scaler()
{
    // Arguments as used here: low-end label, high-end label, low-end value, high-end value,
    // multiplier.
    CalibrateScaler p("0 mA", "20 mA", 0, 100, 1);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    QCOMPARE(p.findChild<QLabel*>("label_minUnit")->text(), QString("0 mA"));
    QCOMPARE(p.findChild<QLabel*>("label_maxUnit")->text(), QString("20 mA"));
    QCOMPARE(p.value4mA(), 0.0);
    QCOMPARE(p.value20mA(), 100.0);
    QCOMPARE(p.multiplyValue(), 1.0);
    QCOMPARE(box(&p, "doubleSpinBox_applied_4ma")->value(), 0.0);
    QCOMPARE(box(&p, "doubleSpinBox_applied_20ma")->value(), 100.0);
    QCOMPARE(box(&p, "doubleSpinBox_applied_multiply")->value(), 1.0);
    QVERIFY(box(&p, "doubleSpinBox_applied_20ma")->isReadOnly());

    // Typing changes the entered high-end value only; the applied box keeps 100 until the owner
    // calls setApplied20mA.
    typeInto(box(&p, "doubleSpinBox_20ma"), "250");
    QCOMPARE(p.value20mA(), 250.0);
    QCOMPARE(box(&p, "doubleSpinBox_applied_20ma")->value(), 100.0);
    p.setApplied20mA(250);
    p.setApplied4mA(4);
    p.setAppliedMultiply(2);
    QCOMPARE(box(&p, "doubleSpinBox_applied_20ma")->value(), 250.0);
    QCOMPARE(box(&p, "doubleSpinBox_applied_4ma")->value(), 4.0);
    QCOMPARE(box(&p, "doubleSpinBox_applied_multiply")->value(), 2.0);
    // The applied setters leave the entered values alone: value4mA is still 0 after
    // setApplied4mA(4).
    QCOMPARE(p.value4mA(), 0.0);

    CalibWizard w;
    w.setPage(1, new CalibrateScaler("4mA", "20mA", 4, 20, 1.5, &w));
    QCOMPARE(w.field("MULTIPLY").toDouble(), 1.5);
    QCOMPARE(w.field("20MA").toDouble(), 20.0);
}

void TestCalibWizard::slopAndSpan()
{
    CalibrateSlop slop(120, 3.5);
    QCOMPARE(slop.zero(), 120.0);
    QCOMPARE(slop.slop(), 3.5);
    // The slope and zero boxes step by 10 (3.5 to 13.5, 120 to 110); the span box steps by 1 (2000
    // to 2001).
    box(&slop, "doubleSpinBox_slop")->stepUp();
    QCOMPARE(slop.slop(), 13.5);
    box(&slop, "doubleSpinBox_zero")->stepDown();
    QCOMPARE(slop.zero(), 110.0);

    CalibrateSpan span(1, 2000, 500);
    QCOMPARE(span.zero(), 1.0);
    QCOMPARE(span.span(), 2000.0);
    QCOMPARE(span.ppm(), 500.0);
    box(&span, "doubleSpinBox_span")->stepUp();
    QCOMPARE(span.span(), 2001.0);
    QCOMPARE(span.windowTitle(), QString("Mannual Span Values"));

    CalibWizard w;
    // The fields are registered as "ZERO", "SPAN" and "PPM" for the span page, and "SLOP" for the
    // slope page.
    w.setPage(1, new CalibrateSpan(3, 4, 5, &w));
    QCOMPARE(w.field("ZERO").toDouble(), 3.0);
    QCOMPARE(w.field("SPAN").toDouble(), 4.0);
    QCOMPARE(w.field("PPM").toDouble(), 5.0);
    CalibWizard w2;
    w2.setPage(1, new CalibrateSlop(6, 7, &w2));
    QCOMPARE(w2.field("SLOP").toDouble(), 7.0);
}

void TestCalibWizard::bigValuesClamped()
{
    // Every page clamps to plus or minus 1,000,000 (1000000.004 also lands on 1,000,000), and a
    // NaN slope becomes 0.
    CalibrateSpan span(2e6, -2e6, 1000000.004);
    QCOMPARE(span.zero(), 1000000.0);
    QCOMPARE(span.span(), -1000000.0);
    QCOMPARE(span.ppm(), 1000000.0);
    CalibrateSlop slop(5e7, NaN);
    QCOMPARE(slop.zero(), 1000000.0);
    QCOMPARE(slop.slop(), 0.0);
    CalibrateScaler scaler("a", "b", 3e6, 0, 0);
    QCOMPARE(scaler.value4mA(), 1000000.0);
    QCOMPARE(box(&scaler, "doubleSpinBox_applied_4ma")->text(), QString("1000000.00"));
    CalibrateTempRange range(-3e6, 3e6);
    QCOMPARE(range.minValue(), -1000000.0);
    QCOMPARE(range.maxValue(), 1000000.0);
}

// Pages 1 to 3: range, a low point without Apply (range 0, start 1), and a high point with Apply
// (range 100, start 99), both on channel 1 of the same owner.
TestCalibWizard::Wizard TestCalibWizard::makeWizard(FakePage* page)
{
    Wizard w;
    w.wizard = new CalibWizard(page);
    w.wizard->setWizardStyle(QWizard::MacStyle);
    w.wizard->setModal(true);
    w.range = new CalibrateTempRange(0, 100, w.wizard);
    w.low = new CalibrateApply(0, 0, 1, "", 1, false, page, w.wizard);
    w.high = new CalibrateApply(100, 0, 99, "", 1, true, page, w.wizard);
    w.wizard->setPage(1, w.range);
    w.wizard->setPage(2, w.low);
    w.wizard->setPage(3, w.high);
    return w;
}

void TestCalibWizard::finishEscapeClose()
{
    FakePage page;
    Wizard w = makeWizard(&page);
    // The wizard has no Cancel button, so the tests below leave only Escape and the title-bar
    // close as ways out.
    QVERIFY(w.wizard->testOption(QWizard::NoCancelButton));
    QSignalSpy ids(w.wizard, &QWizard::currentIdChanged);
    QSignalSpy done(w.wizard, &CalibWizard::writeDone);
    QSignalSpy closed(w.wizard, &CalibWizard::close);
    QSignalSpy finished(w.wizard, &QDialog::finished);
    w.wizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.wizard));
    // Showing the wizard enters page 1 exactly once.
    QCOMPARE(ids.count(), 1);
    QCOMPARE(ids.at(0).at(0).toInt(), 1);

    QTest::mouseClick(w.wizard->button(QWizard::NextButton), Qt::LeftButton);
    QTest::mouseClick(w.wizard->button(QWizard::NextButton), Qt::LeftButton);
    QCOMPARE(w.wizard->currentId(), 3);

    // Finish: writeDone with 1, the window stays.
    QTest::mouseClick(w.wizard->button(QWizard::FinishButton), Qt::LeftButton);
    // Finish emits writeDone(1) and keeps the window open for the owner to act on.
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toInt(), 1);
    QVERIFY(w.wizard->isVisible());
    QCOMPARE(closed.count(), 0);

    // Escape: like the close button, never a calibration.
    QTest::keyClick(w.wizard, Qt::Key_Escape);
    QCOMPARE(done.count(), 1);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!w.wizard->isVisible());

    // Title-bar close: close() only.
    w.wizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.wizard));
    // A title-bar close is accepted and emits close; QDialog::finished never fires, so no path
    // here ends the dialog with a result.
    QCloseEvent closeEvent;
    QApplication::sendEvent(w.wizard, &closeEvent);
    QVERIFY(closeEvent.isAccepted());
    QCOMPARE(closed.count(), 2);
    QCOMPARE(done.count(), 1);
    QCOMPARE(finished.count(), 0);

    QSignalSpy destroyed(w.wizard, &QObject::destroyed);
    // The wizard is parented to the page on the stack, so it is deleted through the event loop,
    // and the test waits for destroyed before the page goes.
    w.wizard->deleteLater();
    QTRY_COMPARE(destroyed.count(), 1);
}

void TestCalibWizard::navigationLock()
{
    FakePage page;
    Wizard w = makeWizard(&page);
    QSignalSpy done(w.wizard, &CalibWizard::writeDone);
    QSignalSpy closed(w.wizard, &CalibWizard::close);
    w.wizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.wizard));
    QTest::mouseClick(w.wizard->button(QWizard::NextButton), Qt::LeftButton);
    QCOMPARE(w.wizard->currentId(), 2);

    // The owner starts a chain on page 2 and locks the wizard.
    w.wizard->setNavigationLocked(true);
    QVERIFY(w.wizard->isNavigationLocked());
    QAbstractButton* next = w.wizard->button(QWizard::NextButton);
    QAbstractButton* back = w.wizard->button(QWizard::BackButton);
    // The lock turns off Next, Back and the current page itself.
    QVERIFY(!next->isEnabled());
    QVERIFY(!back->isEnabled());
    QVERIFY(!w.low->isEnabled());

    // Every way out or forward is tried while locked: clicks, Return, Escape, a close event,
    // accept and reject. None moves, hides or emits.
    next->click();
    QTest::mouseClick(back, Qt::LeftButton);
    QTest::keyClick(w.wizard, Qt::Key_Return);
    QTest::keyClick(w.wizard, Qt::Key_Escape);
    QCloseEvent closeEvent;
    QApplication::sendEvent(w.wizard, &closeEvent);
    QVERIFY(!closeEvent.isAccepted());
    w.wizard->accept(); // Finish's path
    w.wizard->reject();
    QCOMPARE(w.wizard->currentId(), 2);
    QVERIFY(w.wizard->isVisible());
    QCOMPARE(done.count(), 0);
    QCOMPARE(closed.count(), 0);

    // The wizard's own re-enabling (a page reporting a change) does not undo the lock.
    emit w.low->completeChanged();
    QVERIFY(!next->isEnabled());
    QVERIFY(!back->isEnabled());

    w.wizard->setNavigationLocked(false);
    QVERIFY(next->isEnabled());
    QVERIFY(back->isEnabled());
    QVERIFY(w.low->isEnabled());
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(w.wizard->currentId(), 3);
    QVERIFY(button(w.high, "pushButton_apply")->isEnabled());

    // Apply on the last page is locked too while a command is in flight.
    page.shown[1] = 1.0;
    button(w.low, "pushButton_read")->click();
    page.shown[1] = 99.0;
    button(w.high, "pushButton_read")->click();
    QSignalSpy delta(w.high, &CalibrateApply::signalDelta);
    w.wizard->setNavigationLocked(true);
    // While locked, Apply on the last page is swallowed and Finish is off; once unlocked, the same
    // click emits one delta.
    QTest::mouseClick(button(w.high, "pushButton_apply"), Qt::LeftButton);
    QCOMPARE(delta.count(), 0);
    QVERIFY(!w.wizard->button(QWizard::FinishButton)->isEnabled());
    w.wizard->setNavigationLocked(false);
    QVERIFY(w.wizard->button(QWizard::FinishButton)->isEnabled());
    QTest::mouseClick(button(w.high, "pushButton_apply"), Qt::LeftButton);
    QCOMPARE(delta.count(), 1);
    delete w.wizard;
}

void TestCalibWizard::lockedCloseLetThroughWhenStuck()
{
    // An answer that never comes must not trap the user in a modal window.
    FakePage page;
    Wizard w = makeWizard(&page);
    QSignalSpy closed(w.wizard, &CalibWizard::close);
    const int lockedMs = 200;
    // With a 200 ms limit, a close event is refused at first. After events have run for 250 ms it
    // is accepted and emits close, while Escape stays blocked.
    w.wizard->setLockedCloseAfter(lockedMs);
    w.wizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.wizard));
    w.wizard->setNavigationLocked(true);
    QCloseEvent early;
    QApplication::sendEvent(w.wizard, &early);
    QVERIFY(!early.isAccepted());
    pumpFor(lockedMs + 50);
    QTest::keyClick(w.wizard, Qt::Key_Escape); // Escape stays locked
    QCOMPARE(closed.count(), 0);
    QCloseEvent late;
    QApplication::sendEvent(w.wizard, &late);
    QVERIFY(late.isAccepted());
    QCOMPARE(closed.count(), 1);
    delete w.wizard;
}

// The input checks of the shared pages: a refused input shows one critical
// box and emits nothing the owner would write from.
void TestCalibWizard::inputsRefused_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<bool>("accepted");
    // Apply pages, both built with the value c the channel showed when the
    // wizard opened (NaN: none): a = low reading, b = high reading, each
    // taken by READ (NaN: never taken).
    QTest::newRow("apply: two readings") << "apply" << 0.4 << 401.2 << 25.1 << true;
    QTest::newRow("apply: low shows no number") << "apply" << NaN << 401.2 << NaN << false;
    QTest::newRow("apply: low shows its start value only") << "apply" << NaN << 401.2 << 25.1 << false;
    QTest::newRow("apply: high shows its start value only") << "apply" << 0.4 << NaN << 25.1 << false;
    QTest::newRow("apply: none read") << "apply" << NaN << NaN << 25.1 << false;
    QTest::newRow("apply: equal readings") << "apply" << 12.0 << 12.0 << 25.1 << false;
    // Scale page: a = value at the low end, b = at the high end, c = factor.
    QTest::newRow("scale: good") << "scale" << 0.0 << 500.0 << 2.0 << true;
    QTest::newRow("scale: equal ends") << "scale" << 50.0 << 50.0 << 1.0 << false;
    QTest::newRow("scale: factor 0") << "scale" << 0.0 << 100.0 << 0.0 << false;
    // Span page: a = zero, b = span, c = concentration.
    QTest::newRow("span: good") << "span" << 1.0 << 2000.0 << 500.0 << true;
    QTest::newRow("span: concentration 0") << "span" << 1.0 << 2000.0 << 0.0 << false;
    QTest::newRow("span: negative concentration") << "span" << 1.0 << 2000.0 << -5.0 << false;
    QTest::newRow("span: span equals zero") << "span" << 20.0 << 20.0 << 500.0 << false;
}

void TestCalibWizard::inputsRefused()
{
    QFETCH(QString, page);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(bool, accepted);
    QStringList boxes;
    // Every box is answered Ok at once and only its title is kept, so a refused input is seen as
    // one "ERROR" entry.
    MessageBoxes::setResponder([&](QMessageBox* box) {
        boxes << box->windowTitle();
        return QMessageBox::Ok;
    });
    FakePage owner;
    int written = 0;
    CalibWizard* wizard = nullptr;
    if (page == "apply") {
        wizard = new CalibWizard(&owner);
        auto* low = new CalibrateApply(0, 0, c, "", 1, false, &owner, wizard);
        auto* high = new CalibrateApply(100, 0, c, "", 1, true, &owner, wizard);
        wizard->setPage(2, low);
        wizard->setPage(3, high);
        // READ is pressed only for rows with a reading; a NaN row leaves that point with its start
        // value c only, which the checks must refuse.
        for (auto [point, reading] : {std::pair{low, a}, std::pair{high, b}}) {
            if (std::isnan(reading))
                continue;
            owner.shown[1] = reading;
            point->findChild<QPushButton*>("pushButton_read")->click();
        }
        connect(high, &CalibrateApply::signalDelta, this, [&] { ++written; });
        // Apply is there while the box shows a number.
        QCOMPARE(high->findChild<QPushButton*>("pushButton_apply")->isEnabled(), !std::isnan(c) || !std::isnan(b));
        // Apply on the high page runs the checks across both points; the scaler and span rows go
        // through Finish instead.
        high->findChild<QPushButton*>("pushButton_apply")->click();
    } else {
        wizard = new CalibWizard(&owner);
        if (page == "scale")
            wizard->setPage(1, new CalibrateScaler("4 mA", "20 mA", a, b, c, wizard));
        else
            wizard->setPage(1, new CalibrateSpan(a, b, c, wizard));
        connect(wizard, &CalibWizard::writeDone, this, [&] { ++written; });
        wizard->show();
        QVERIFY(QTest::qWaitForWindowExposed(wizard));
        wizard->button(QWizard::FinishButton)->click();
    }
    // The responder is cleared before the comparisons, so a failing compare that returns early
    // does not leave it set for the next row.
    MessageBoxes::setResponder(nullptr);
    QCOMPARE(written, accepted ? 1 : 0);
    // Accepted rows show no box and write once; refused rows show exactly one box titled "ERROR"
    // and write nothing.
    QCOMPARE(boxes, accepted ? QStringList() : QStringList{"ERROR"});
    delete wizard;
}

void TestCalibWizard::escapeIgnoredWhereItMustNotClose()
{
    FakePage page;
    Wizard w = makeWizard(&page);
    // With Escape turned off, the key neither hides the wizard nor emits close; the title-bar
    // close still does both.
    w.wizard->setEscapeCloses(false);
    QSignalSpy closed(w.wizard, &CalibWizard::close);
    w.wizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.wizard));
    QTest::keyClick(w.wizard, Qt::Key_Escape);
    QCOMPARE(closed.count(), 0);
    QVERIFY(w.wizard->isVisible());
    // The title-bar button still closes it.
    QCloseEvent closeEvent;
    QApplication::sendEvent(w.wizard, &closeEvent);
    QVERIFY(closeEvent.isAccepted());
    QCOMPARE(closed.count(), 1);
    delete w.wizard;
}

QTEST_MAIN(TestCalibWizard)
#include "tst_calibwizard.moc"
