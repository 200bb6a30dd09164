// A setting row: value box, apply button and the device's echo.
#include "calibrators/common/commandengine.h"
#include "calibrators/common/settingrow.h"
#include "fakehost.h"
#include "core/globals.h"
#include "calib/messageboxes.h"
#include "calib/valuestyle.h"

#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QToolButton>
#include <QTest>

using Outcome = CommandEngine::Outcome;

// Tests of SettingRow driven through a CommandEngine whose writes land on a FakeHost. Every test
// builds its own widgets, so no box state carries over between tests or data rows.
class TestSettingRow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void writerMarksSendsAndShowsEcho();
    void answers_data();
    void answers();
    void wholeNumberRow_data();
    void wholeNumberRow();
    void ownFormatAndNoChannel();
    void resetAndSuffix();

private:
    // Rig holds one form with two channel offset rows (double boxes, commands ATCOFF1 and ATCOFF2)
    // and one whole-number count row (ATCNT), all tied to one engine; each test builds a fresh Rig
    // on the stack.
    struct Rig {
        QWidget form;
        FakeHost host;
        // Declared after form and host because members are built in declaration order and the
        // engine is given both addresses.
        CommandEngine* engine = new CommandEngine(&form, &host);
        QVector<SettingRow*> rows;
        SettingRow* count = nullptr;
        Rig()
        {
            // Channels 1 and 2 match channelCount = 2 set in init(); the row is given the widget
            // names, not the widgets.
            for (int ch = 1; ch <= 2; ++ch) {
                auto* box = new QDoubleSpinBox(&form);
                box->setObjectName(QStringLiteral("doubleSpinBox_offset_ch%1").arg(ch));
                // The wide range holds the values written here (3, -0.5) but not the 2000000 echo,
                // so that echo fails as out of range.
                box->setRange(-1000000, 1000000);
                auto* button = new QToolButton(&form);
                button->setObjectName(QStringLiteral("toolButton_offset_apply_ch%1").arg(ch));
                SettingRow::Config c;
                c.command = QStringLiteral("ATCOFF%1").arg(ch);
                c.step = 4;
                c.channel = ch;
                // qPrintable points into a temporary that lives only until the end of this full
                // expression, so the constructor has to use or copy the names before it returns.
                rows << new SettingRow(&form, engine, qPrintable(box->objectName()), qPrintable(button->objectName()), c);
            }
            auto* spin = new QSpinBox(&form);
            spin->setObjectName(QStringLiteral("spinBox_count"));
            spin->setRange(0, 100);
            auto* button = new QToolButton(&form);
            button->setObjectName(QStringLiteral("toolButton_count_apply"));
            SettingRow::Config c;
            c.command = QStringLiteral("ATCNT");
            c.step = 7;
            count = new SettingRow(&form, engine, "spinBox_count", "toolButton_count_apply", c);
            // REFRESH reads the offsets of the channel rows through one channel step; APPLY has
            // that step and the count row's step. The step numbers 4 and 7 are the c.step values
            // given to those rows.
            engine->setSteps(REFRESH, {SettingRow::channelStep(4, QStringLiteral("ATCOFF"), rows)});
            engine->setSteps(APPLY, {SettingRow::channelStep(4, QStringLiteral("ATCOFF"), rows),
                                     count->step(7, QStringLiteral("ATCNT"))});
        }
    };
    // Texts of every message box shown during a test, gathered by the responder set in init();
    // answering Ok lets each box return without a user.
    QStringList m_boxes;
};

void TestSettingRow::init()
{
    // Globals set again before each test, so a value changed by one test does not reach the next.
    channelCount = 2;
    commandDelay = 2;
    m_boxes.clear();
    MessageBoxes::setResponder([this](QMessageBox* box) {
        m_boxes << box->text();
        return QMessageBox::Ok;
    });
}

void TestSettingRow::cleanup()
{
    // The responder captures this, so it is removed here and no later box calls into it.
    MessageBoxes::setResponder(nullptr);
}

// Traces one write: -0.5 marks the box as edited, the press queues "ATCOFF2 -0.50" with two
// decimals, and the echo restores the device style, reports success and leaves the engine idle
// with no message box.
void TestSettingRow::writerMarksSendsAndShowsEcho()
{
    Rig rig;
    QDoubleSpinBox* box = rig.rows.at(1)->doubleBox();
    box->setValue(-0.5);
    QCOMPARE(box->styleSheet(), ValueStyle::editedStyle());
    emit rig.rows.at(1)->button()->pressed();
    // Right after the press the write is still queued, which is why the writes are then checked
    // with QTRY_COMPARE.
    QVERIFY(!rig.engine->isIdle());
    QTRY_COMPARE(rig.host.writes, QStringList{"ATCOFF2 -0.50"});
    // The echo is fed straight into the engine, key and value run together with no space.
    rig.engine->readData(QStringLiteral("ATCOFF2-0.50"));
    QCOMPARE(box->value(), -0.5);
    QCOMPARE(box->styleSheet(), ValueStyle::deviceStyle());
    QCOMPARE(rig.host.status, CommandEngine::applySuccessText());
    QVERIFY(rig.engine->isIdle());
    QVERIFY(m_boxes.isEmpty());
}

// The echo of a write: what is shown and how the write ends.
void TestSettingRow::answers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("success");
    QTest::addColumn<double>("shown");
    QTest::addColumn<QString>("style");
    const QString device = ValueStyle::deviceStyle();
    const QString edited = ValueStyle::editedStyle();
    QTest::newRow("echo") << "ATCOFF13.00" << true << 3.0 << device;
    QTest::newRow("echo, other notation") << "ATCOFF13" << true << 3.0 << device;
    // 0.3e1 is 3 in exponent form: the echo passes because it is numerically equal to what was
    // written, not because it is the same text.
    QTest::newRow("echo, exponent") << "ATCOFF10.3e1" << true << 3.0 << device;
    // An echo other than what was written is a failed write: the box keeps
    // the value typed, as not applied.
    QTest::newRow("other value") << "ATCOFF1-1.25" << false << 3.0 << edited;
    QTest::newRow("other value, exponent") << "ATCOFF11e2" << false << 3.0 << edited;
    // 2000000 is past the Rig box's maximum of 1000000, so it fails even though it reads as a
    // number.
    QTest::newRow("beyond the box") << "ATCOFF12000000" << false << 3.0 << edited;
    QTest::newRow("text") << "ATCOFF1abc" << false << 3.0 << edited;
    QTest::newRow("number and text") << "ATCOFF11.5x" << false << 3.0 << edited;
    QTest::newRow("empty") << "ATCOFF1" << false << 3.0 << edited;
    QTest::newRow("infinite") << "ATCOFF1inf" << false << 3.0 << edited;
    QTest::newRow("FAIL") << "ATCOFF1FAIL" << false << 3.0 << edited;
    // The echo names channel 2 while channel 1 was written; ATCOFF3 names a channel past
    // channelCount = 2.
    QTest::newRow("other channel") << "ATCOFF23.00" << false << 3.0 << edited;
    QTest::newRow("channel beyond count") << "ATCOFF33.00" << false << 3.0 << edited;
}

void TestSettingRow::answers()
{
    QFETCH(QString, answer);
    QFETCH(bool, success);
    QFETCH(double, shown);
    QFETCH(QString, style);
    Rig rig;
    QDoubleSpinBox* box = rig.rows.at(0)->doubleBox();
    box->setValue(3);
    // apply() is called directly instead of pressing the button; row 0 is channel 1.
    rig.rows.at(0)->apply();
    QTRY_COMPARE(rig.host.writes, QStringList{"ATCOFF1 3.00"});
    rig.engine->readData(answer);
    QVERIFY(rig.engine->isIdle());
    QCOMPARE(rig.host.status, success ? CommandEngine::applySuccessText() : CommandEngine::applyErrorText());
    // QTRY_COMPARE because the error box may appear after readData returns; the text must match
    // exactly.
    QTRY_COMPARE(m_boxes, success ? QStringList{} : QStringList{"error! apply calibration settings..."});
    QCOMPARE(box->value(), shown);
    QCOMPARE(box->styleSheet(), style);
    // The other channel's box is untouched: neither edited nor device style.
    QCOMPARE(rig.rows.at(1)->doubleBox()->styleSheet(), QString());
}

void TestSettingRow::wholeNumberRow_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("success");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("deviceStyle");
    // The integer box writes no decimals, "ATCNT 5", and its echo is checked the same way as the
    // offsets.
    QTest::newRow("whole") << "ATCNT5" << true << 5 << true;
    QTest::newRow("other whole") << "ATCNT42" << false << 5 << false;
    // 500 is past the spin box range 0 to 100, and 4.5 is not whole; both fail and the box keeps
    // 5.
    QTest::newRow("beyond the box") << "ATCNT500" << false << 5 << false;
    QTest::newRow("fraction") << "ATCNT4.5" << false << 5 << false;
    QTest::newRow("text") << "ATCNTx" << false << 5 << false;
}

void TestSettingRow::wholeNumberRow()
{
    QFETCH(QString, answer);
    QFETCH(bool, success);
    QFETCH(int, shown);
    QFETCH(bool, deviceStyle);
    Rig rig;
    rig.count->intBox()->setValue(5);
    emit rig.count->button()->pressed();
    QTRY_COMPARE(rig.host.writes, QStringList{"ATCNT 5"});
    rig.engine->readData(answer);
    QCOMPARE(rig.host.status, success ? CommandEngine::applySuccessText() : CommandEngine::applyErrorText());
    QCOMPARE(rig.count->intBox()->value(), shown);
    // Only whether the device style is set is checked for this row.
    QCOMPARE(rig.count->intBox()->styleSheet() == ValueStyle::deviceStyle(), deviceStyle);
}

// A row built outside Rig with its own format and Config.channel left unset, stepped through
// row.step instead of channelStep.
void TestSettingRow::ownFormatAndNoChannel()
{
    QWidget form;
    FakeHost host;
    auto* engine = new CommandEngine(&form, &host);
    auto* box = new QDoubleSpinBox(&form);
    box->setObjectName(QStringLiteral("doubleSpinBox_limit"));
    box->setRange(0, 10000000);
    (new QToolButton(&form))->setObjectName(QStringLiteral("toolButton_limit_apply"));
    SettingRow::Config c;
    c.command = QStringLiteral("ATCLIM");
    c.step = 9;
    // 'g' with 6 significant digits turns 1000000 into "1e+06", which is the text the write must
    // carry.
    c.format = [](double v) { return QString::number(v, 'g', 6); };
    // A local declared after form, so it is destroyed before the widgets it names.
    SettingRow row(&form, engine, "doubleSpinBox_limit", "toolButton_limit_apply", c);
    engine->setSteps(APPLY, {row.step(9, QStringLiteral("ATCLIM"))});
    box->setValue(1000000);
    row.apply();
    QTRY_COMPARE(host.writes, QStringList{"ATCLIM 1e+06"});
    // The echo uses the same exponent text and must be taken as equal to the value written.
    engine->readData(QStringLiteral("ATCLIM1e+06"));
    QCOMPARE(box->styleSheet(), ValueStyle::deviceStyle());
    QCOMPARE(host.status, CommandEngine::applySuccessText());
}

// reset() must clear value, suffix, style sheet and tool tip, and send nothing to the host.
void TestSettingRow::resetAndSuffix()
{
    Rig rig;
    SettingRow* row = rig.rows.at(0);
    row->doubleBox()->setValue(7);
    row->setSuffix(QStringLiteral(" %RH"));
    // Set by hand only to show that reset() clears the tool tip too.
    row->doubleBox()->setToolTip(QStringLiteral("sent: 2000000"));
    QCOMPARE(row->doubleBox()->suffix(), QStringLiteral(" %RH"));
    row->reset();
    QCOMPARE(row->doubleBox()->value(), 0.0);
    QCOMPARE(row->doubleBox()->suffix(), QString());
    QCOMPARE(row->doubleBox()->styleSheet(), QString());
    QCOMPARE(row->doubleBox()->toolTip(), QString());
    QVERIFY(rig.host.writes.isEmpty());
}

QTEST_MAIN(TestSettingRow)
#include "tst_settingrow.moc"
