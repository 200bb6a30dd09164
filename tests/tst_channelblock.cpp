// The channel settings shared by the DU400 pages: type lists, edit marks,
// the type and offset writers, and the answers that fill the widgets.
#include "calibrators/common/channelblock.h"
#include "calibrators/common/commandengine.h"
#include "fakehost.h"
#include "core/globals.h"
#include "calib/messageboxes.h"
#include "widgets/resizelabel.h"
#include "calib/valuestyle.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QLabel>
#include <QMessageBox>
#include <QToolButton>
#include <QTest>

using Answer = CommandEngine::Answer;
using Outcome = CommandEngine::Outcome;

// Each test builds its own Rig, so no widget state crosses between tests. The channel count and
// delay the block reads are set fresh in init.
class TestChannelBlock : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void typeAnswer_data();
    void typeAnswer();
    void typeNotANumberEndsTheRead();
    void typeWriteMarksAndReadsBack();
    void offsetWriter_data();
    void offsetWriter();
    void correctionIsRangeMinusPoint();
    void resetAndSuffix();
    void readAndSentTexts_data();
    void readAndSentTexts();

private:
    // Rig builds a form holding, for channels 1 and 2, the widgets ChannelBlock finds by object
    // name, plus a fake host and an engine. It then gives the engine the block's steps. Refresh
    // gets the type reader, which reports each shown channel into `shown`, the offset reader, and
    // the low and high correction readers. Apply gets the type and offset writers.
    struct Rig {
        QWidget form;
        FakeHost host;
        CommandEngine* engine = new CommandEngine(&form, &host);
        ChannelBlock* block = nullptr;
        // Channels passed to the type reader's callback, in the order their answers were shown.
        QList<int> shown;
        Rig()
        {
            for (int ch = 1; ch <= 2; ++ch) {
                auto add = [this, ch](QWidget* w, const char* pattern) {
                    w->setParent(&form);
                    w->setObjectName(QString::fromLatin1(pattern).arg(ch));
                };
                add(new QComboBox, "comboBox_sensortype_ch%1");
                add(new QLCDNumber, "lcdNumber_ch%1");
                add(new ResizeLabel, "label_unit_ch%1");
                for (const char* p : {"doubleSpinBox_offset_ch%1", "doubleSpinBox_range_min_ch%1",
                                      "doubleSpinBox_range_max_ch%1", "doubleSpinBox_correction_min_ch%1",
                                      "doubleSpinBox_correction_max_ch%1"}) {
                    auto* box = new QDoubleSpinBox;
                    // The ±1000000 range is the bound that the "beyond its box" rows in
                    // readAndSentTexts exceed. Decimals stay at the spin box default of two, which
                    // "0.125" is finer than.
                    box->setRange(-1000000, 1000000);
                    add(box, p);
                }
                add(new QToolButton, "toolButton_sensortype_apply_ch%1");
                add(new QToolButton, "toolButton_offset_apply_ch%1");
            }
            ChannelBlock::Config c;
            c.typeStem = QStringLiteral("ATSINM");
            // Two type entries; the combo shows them followed by a third entry, "NONE" with data
            // -1, as typeAnswer checks.
            c.types = {{QStringLiteral("4~20mA"), 0}, {QStringLiteral("0~20mA"), 1}};
            c.channels = 2;
            block = new ChannelBlock(&form, engine, c);
            engine->setSteps(REFRESH, {block->typeStep(false, [this](int ch) { shown << ch; }), block->offsetStep(),
                                       block->correctionStep(10, false), block->correctionStep(11, true)});
            engine->setSteps(APPLY, {block->typeStep(true), block->offsetStep()});
        }
        // Looks up a form child by pattern and channel number; yields null if no child has that
        // name.
        template <class T>
        T* w(const char* pattern, int ch) const
        {
            return form.findChild<T*>(QString::fromLatin1(pattern).arg(ch));
        }
    };
};

// QTest runs init before every test function, so each starts with two channels and a command delay
// of 2 in the globals.
void TestChannelBlock::init()
{
    channelCount = 2;
    commandDelay = 2;
}

void TestChannelBlock::typeAnswer_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("device"); // shown as the device's value
    // Each answer is the stem, channel 2, then the type code. Code 0 picks index 0, code 1 picks
    // index 1, and -1 picks "NONE" at index 2 as a real device value.
    QTest::newRow("4~20mA") << "ATSINM20" << 0 << 0 << true;
    QTest::newRow("0~20mA") << "ATSINM21" << 1 << 1 << true;
    QTest::newRow("none") << "ATSINM2-1" << 2 << -1 << true;
    // "NONE" is not what the device sent: plain, the code in the tip, and
    // picking "NONE" again is an edit.
    QTest::newRow("unknown code") << "ATSINM25" << 2 << -1 << false;
}

// Refresh sends channel 1's query first. Answering it with "ATSINM10" moves the engine to channel
// 2, whose query is "ATSINM2", and only then does the row's answer arrive. The end of the test
// checks the marks after leaving the entry and coming back to it.
void TestChannelBlock::typeAnswer()
{
    QFETCH(QString, answer);
    QFETCH(int, index);
    QFETCH(int, type);
    QFETCH(bool, device);
    Rig rig;
    auto* combo = rig.w<QComboBox>("comboBox_sensortype_ch%1", 2);
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(2), QStringLiteral("NONE"));
    QCOMPARE(combo->itemData(2).toInt(), -1);
    rig.engine->refresh();
    QTRY_COMPARE(rig.host.writes.size(), 1);
    rig.engine->readData(QStringLiteral("ATSINM10"));
    QTRY_COMPARE(rig.host.writes.size(), 2);
    QCOMPARE(rig.host.writes.last(), QStringLiteral("ATSINM2"));
    rig.engine->readData(answer);
    QCOMPARE(combo->currentIndex(), index);
    QCOMPARE(rig.block->type(2), type);
    QCOMPARE(rig.block->hasType(2), type != -1);
    QCOMPARE(ValueStyle::isDevice(combo), device);
    QCOMPARE(combo->toolTip().isEmpty(), device);
    // The type reader's callback ran once per channel, channel 1 before channel 2.
    QCOMPARE(rig.shown, (QList<int> {1, 2}));
    // Leaving the shown entry and returning to it: a device value gets its device mark back, while
    // the "NONE" shown for an unknown code stays an edit.
    combo->setCurrentIndex(0);
    combo->setCurrentIndex(index);
    QCOMPARE(ValueStyle::isDevice(combo), device);
    QCOMPARE(ValueStyle::isEdited(combo), !device);
}

// A type that is no whole number is not shown: the read ends in its error.
void TestChannelBlock::typeNotANumberEndsTheRead()
{
    QStringList boxes;
    // The responder records each message box text and answers Ok, so the error box never waits for
    // a user.
    MessageBoxes::setResponder([&boxes](QMessageBox* box) {
        boxes << box->text();
        return QMessageBox::Ok;
    });
    Rig rig;
    auto* combo = rig.w<QComboBox>("comboBox_sensortype_ch%1", 2);
    // reset puts channel 2's combo on "NONE" first, so the later check shows the bad answer left
    // the combo where it was and unmarked.
    rig.block->reset(2);
    rig.engine->refresh();
    QTRY_COMPARE(rig.host.writes.size(), 1);
    rig.engine->readData(QStringLiteral("ATSINM10"));
    QTRY_COMPARE(rig.host.writes.size(), 2);
    rig.engine->readData(QStringLiteral("ATSINM2x"));
    QTRY_COMPARE(boxes, QStringList{QStringLiteral("error! refresh calibration settings...")});
    MessageBoxes::setResponder(nullptr);
    QCOMPARE(combo->currentIndex(), 2);
    QVERIFY(combo->styleSheet() != ValueStyle::deviceStyle());
    // The failed type answer stops the refresh; the engine sends nothing more.
    QVERIFY(rig.engine->isIdle());
}

void TestChannelBlock::typeWriteMarksAndReadsBack()
{
    Rig rig;
    auto* combo = rig.w<QComboBox>("comboBox_sensortype_ch%1", 1);
    // Nothing read yet: no entry is the device's value.
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(combo->styleSheet(), QString());
    // reset moves the combo to "NONE", index 2, without a device mark.
    rig.block->reset(2);
    QCOMPARE(combo->currentIndex(), 2);
    combo->setCurrentIndex(1);
    QCOMPARE(combo->styleSheet(), ValueStyle::editedStyle());
    // Going back to "NONE" is still an edit, since no read has made "NONE" the device's value.
    combo->setCurrentIndex(2);
    QCOMPARE(combo->styleSheet(), ValueStyle::editedStyle());
    combo->setCurrentIndex(1);
    emit rig.w<QToolButton>("toolButton_sensortype_apply_ch%1", 1)->pressed();
    // The write is stem, channel, a space, then the chosen entry's code: index 1 is "0~20mA", code
    // 1, so "ATSINM1 1".
    QTRY_COMPARE(rig.host.writes, QStringList {"ATSINM1 1"});
    // The answer does not end the write: the device is read again.
    rig.engine->readData(QStringLiteral("ATSINM11"));
    QVERIFY(!rig.host.events.contains("status success! apply calibration settings."));
    QTRY_VERIFY(rig.host.events.contains("status get the device's information..."));
}

void TestChannelBlock::offsetWriter_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("success");
    // The echo check accepts "-0.5" for a written "-0.50", so fewer decimals still match. A
    // different number, a zero or a word fails.
    QTest::newRow("echo") << "ATCOFF2-0.50" << true;
    QTest::newRow("echo, fewer decimals") << "ATCOFF2-0.5" << true;
    QTest::newRow("other value") << "ATCOFF2-0.25" << false;
    QTest::newRow("zero") << "ATCOFF20.00" << false;
    QTest::newRow("error word") << "ATCOFF2ERROR" << false;
}

// The offset's answer echoes what was written; anything else is a failed
// write: the box keeps its edited value, the error box opens, and the device
// is read again.
void TestChannelBlock::offsetWriter()
{
    QFETCH(QString, answer);
    QFETCH(bool, success);
    Rig rig;
    QStringList boxes;
    MessageBoxes::setResponder([&boxes](QMessageBox* b) {
        boxes << b->text();
        return QMessageBox::Ok;
    });
    auto* box = rig.w<QDoubleSpinBox>("doubleSpinBox_offset_ch%1", 2);
    // Changing the value marks the box as edited before anything is written.
    box->setValue(-0.5);
    QCOMPARE(box->styleSheet(), ValueStyle::editedStyle());
    emit rig.w<QToolButton>("toolButton_offset_apply_ch%1", 2)->pressed();
    // The offset is written with two decimals: -0.5 becomes "-0.50".
    QTRY_COMPARE(rig.host.writes, QStringList {"ATCOFF2 -0.50"});
    rig.engine->readData(answer);
    // Delivers the queued calls posted to the engine, so the answer's handling has finished before
    // the checks run.
    QCoreApplication::sendPostedEvents(rig.engine, QEvent::MetaCall);
    // The box keeps the written value whether or not the write succeeded; only its mark and the
    // status differ.
    QCOMPARE(box->value(), -0.5);
    if (success) {
        QCOMPARE(box->styleSheet(), ValueStyle::deviceStyle());
        QCOMPARE(rig.host.status, QStringLiteral("success! apply calibration settings."));
        QVERIFY(boxes.isEmpty());
    } else {
        QCOMPARE(box->styleSheet(), ValueStyle::editedStyle());
        QVERIFY(rig.host.events.contains("status error! apply calibration settings."));
        QCOMPARE(boxes, QStringList{"error! apply calibration settings..."});
        QTRY_VERIFY(rig.host.events.contains("status get the device's information..."));
    }
    MessageBoxes::setResponder(nullptr);
}

void TestChannelBlock::correctionIsRangeMinusPoint()
{
    Rig rig;
    // Correction is the range bound minus the device's point. Low: 4 − 3.9 = 0.1. High: 20 − 20.05
    // = -0.05.
    rig.w<QDoubleSpinBox>("doubleSpinBox_range_min_ch%1", 1)->setValue(4);
    rig.w<QDoubleSpinBox>("doubleSpinBox_range_max_ch%1", 1)->setValue(20);
    Answer a;
    a.channel = 1;
    a.value = QStringLiteral("3.9");
    rig.block->showCorrection(false, a);
    a.value = QStringLiteral("20.05");
    rig.block->showCorrection(true, a);
    QCOMPARE(rig.w<QDoubleSpinBox>("doubleSpinBox_correction_min_ch%1", 1)->value(), 0.1);
    QCOMPARE(rig.w<QDoubleSpinBox>("doubleSpinBox_correction_max_ch%1", 1)->value(), -0.05);
    // A shown correction carries the device mark.
    QCOMPARE(rig.w<QDoubleSpinBox>("doubleSpinBox_correction_max_ch%1", 1)->styleSheet(), ValueStyle::deviceStyle());
}

void TestChannelBlock::resetAndSuffix()
{
    Rig rig;
    auto* offset = rig.w<QDoubleSpinBox>("doubleSpinBox_offset_ch%1", 1);
    offset->setValue(3);
    rig.w<ResizeLabel>("label_unit_ch%1", 1)->setText("mA");
    // The suffix reaches channel 2's boxes, offset and correction alike, and stays there after a
    // reset of only one channel.
    rig.block->setSuffix(QStringLiteral(" mA"), 2);
    QCOMPARE(rig.w<QDoubleSpinBox>("doubleSpinBox_correction_max_ch%1", 2)->suffix(), QStringLiteral(" mA"));
    // reset(1) clears channel 1's value, suffix, style and unit label.
    rig.block->reset(1);
    QCOMPARE(offset->value(), 0.0);
    QCOMPARE(offset->suffix(), QString());
    QCOMPARE(offset->styleSheet(), QString());
    QCOMPARE(rig.w<ResizeLabel>("label_unit_ch%1", 1)->text(), QString());
    // Channel 2 is beyond the count: untouched.
    QCOMPARE(rig.w<QDoubleSpinBox>("doubleSpinBox_offset_ch%1", 2)->suffix(), QStringLiteral(" mA"));
}

// A setting counts as read while its box holds exactly what the device
// sent; the text sent is kept for writing it back, held or not, until a new
// read starts (reset). Each answer is the low bound of channel 1's range;
// "reset" starts a new read.
void TestChannelBlock::readAndSentTexts_data()
{
    // "4.00" fits the box's two decimals and its ±1000000 range. "0.125" needs three decimals, and
    // "2000000" is over the maximum, so neither is held exactly.
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("sent");
    QTest::newRow("held") << QStringList{"4.00"} << true << "4.00";
    QTest::newRow("finer than its box") << QStringList{"0.125"} << false << "0.125";
    QTest::newRow("beyond its box") << QStringList{"2000000"} << false << "2000000";
    QTest::newRow("held, then finer than its box") << QStringList{"4.00", "0.125"} << false << "0.125";
    QTest::newRow("finer than its box, then held") << QStringList{"0.125", "4.5"} << true << "4.5";
    QTest::newRow("held, then a new read") << QStringList{"4.00", "reset"} << false << "";
    QTest::newRow("beyond its box, then a new read") << QStringList{"2000000", "reset"} << false << "";
    QTest::newRow("held, new read, held") << QStringList{"4.00", "reset", "-3"} << true << "-3";
}

void TestChannelBlock::readAndSentTexts()
{
    QFETCH(QStringList, answers);
    QFETCH(bool, read);
    QFETCH(QString, sent);
    Rig rig;
    // Starts every row from a new read of both channels.
    rig.block->reset(2);
    for (const QString& value : answers) {
        if (value == QLatin1String("reset")) {
            rig.block->reset(2);
            continue;
        }
        Answer a;
        a.channel = 1;
        a.value = value;
        rig.block->showRange(false, a);
    }
    // Only the last answer since the last reset decides both results.
    QCOMPARE(rig.block->isRead(1, ChannelBlock::RangeLow), read);
    QCOMPARE(rig.block->sentText(1, ChannelBlock::RangeLow), sent);
    // Nothing else of the channel, nothing of the other one.
    QVERIFY(!rig.block->isRead(1, ChannelBlock::RangeLow | ChannelBlock::RangeHigh));
    QCOMPARE(rig.block->sentText(1, ChannelBlock::RangeHigh), QString());
    QVERIFY(!rig.block->isRead(2, ChannelBlock::RangeLow));
    QCOMPARE(rig.block->sentText(2, ChannelBlock::RangeLow), QString());
}

QTEST_MAIN(TestChannelBlock)
#include "tst_channelblock.moc"
