// The LoRaWAN identifiers block: read steps, lengths, the masked key.
#include "calibrators/common/commandengine.h"
#include "calibrators/common/loraidentifiers.h"
#include "fakehost.h"
#include "core/globals.h"
#include "calib/messageboxes.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTest>

namespace {

// The application EUI must be 16 characters and the key 32; the device EUI is accepted at any
// length.
const QString kDevEui = QStringLiteral("0004A30B001C2D3E");
const QString kAppEui = QStringLiteral("70B3D57ED0012345");
const QString kKey = QStringLiteral("2B7E151628AED2A6ABF7158809CF4F3C");

// Points at m_log only while a lengths row runs. cleanup sets it to null, so captureLog drops any
// message arriving after that.
QStringList* g_log = nullptr;
void captureLog(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (g_log)
        g_log->append(text);
}

} // namespace

class TestLoraIdentifiers : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void readFillsFields();
    void lengths_data();
    void lengths();
    void keyMaskedReadOnlyAndRevealed();

private:
    // Builds a form, sets the object names of its child widgets, then builds the block with read
    // steps 20, 21 and 22. The engine is given those steps as its refresh sequence. The names are
    // set before the block is built, because the block is given only the form.
    struct Rig {
        QWidget form;
        FakeHost host;
        // Members are initialised in declaration order, so form and host exist before the engine
        // and the widgets that use them.
        CommandEngine* engine = new CommandEngine(&form, &host);
        QLabel* devEui = new QLabel(&form);
        QLineEdit* appEui = new QLineEdit(&form);
        QLineEdit* appKey = new QLineEdit(&form);
        QToolButton* reveal = new QToolButton(&form);
        LoraIdentifiers* block = nullptr;
        Rig()
        {
            devEui->setObjectName(QStringLiteral("label_lora_deveui"));
            appEui->setObjectName(QStringLiteral("lineEdit_lora_appeui"));
            appKey->setObjectName(QStringLiteral("lineEdit_lora_appkey"));
            reveal->setObjectName(QStringLiteral("toolButton_lora_appkey_reveal"));
            LoraIdentifiers::Config c;
            c.devEuiStep = 20;
            c.appEuiStep = 21;
            c.appKeyStep = 22;
            block = new LoraIdentifiers(&form, engine, c);
            engine->setSteps(REFRESH, block->readSteps());
        }
        // Runs the read with these answers; returns the commands written.
        QStringList read(const QStringList& answers)
        {
            engine->refresh();
            for (const QString& a : answers) {
                const int before = host.writes.size();
                // Feeds each answer only after its command has been written. The loop stops as
                // soon as the engine is idle, so answers after a refused one are never used; a
                // timeout of 2000 ms ends it too.
                if (!QTest::qWaitFor([&] { return host.writes.size() > before || engine->isIdle(); }, 2000))
                    break;
                if (engine->isIdle())
                    break;
                engine->readData(a);
            }
            return host.writes;
        }
    };
    QStringList m_boxes;
    QStringList m_log;
};

void TestLoraIdentifiers::init()
{
    channelCount = 2;
    commandDelay = 2;
    m_boxes.clear();
    m_log.clear();
    MessageBoxes::setResponder([this](QMessageBox* box) {
        m_boxes << box->text();
        return QMessageBox::Ok;
    });
}

void TestLoraIdentifiers::cleanup()
{
    MessageBoxes::setResponder(nullptr);
    g_log = nullptr;
    qInstallMessageHandler(nullptr);
}

void TestLoraIdentifiers::readFillsFields()
{
    Rig rig;
    const QStringList written = rig.read({"ATCDEVEUI" + kDevEui, "ATCAPPEUI" + kAppEui, "ATCAPPKEY" + kKey});
    // One command is written per step, in step order, each one being its answer's prefix without a
    // value.
    QCOMPARE(written, (QStringList{"ATCDEVEUI", "ATCAPPEUI", "ATCAPPKEY"}));
    QVERIFY(rig.engine->isIdle());
    QCOMPARE(rig.host.status, CommandEngine::refreshSuccessText());
    QCOMPARE(rig.devEui->text(), kDevEui);
    QCOMPARE(rig.appEui->text(), kAppEui);
    QCOMPARE(rig.block->appKey(), kKey);
    QCOMPARE(rig.devEui->textFormat(), Qt::PlainText);
    QVERIFY(m_boxes.isEmpty());
}

// What each length does: the device EUI is shown whatever it is, the
// application EUI and key must have their lengths.
void TestLoraIdentifiers::lengths_data()
{
    QTest::addColumn<QString>("devEui");
    QTest::addColumn<QString>("appEui");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("commands");
    QTest::addColumn<bool>("success");
    // A wrong application EUI stops the read after two commands, so the key is never asked for. A
    // bad key still gets all three commands, but the refresh fails.
    QTest::newRow("empty device EUI") << "" << kAppEui << kKey << 3 << true;
    QTest::newRow("long device EUI") << kDevEui + "FF" << kAppEui << kKey << 3 << true;
    QTest::newRow("application EUI 15") << kDevEui << kAppEui.left(15) << kKey << 2 << false;
    QTest::newRow("application EUI 17") << kDevEui << kAppEui + "0" << kKey << 2 << false;
    QTest::newRow("application EUI empty") << kDevEui << "" << kKey << 2 << false;
    QTest::newRow("key 31") << kDevEui << kAppEui << kKey.left(31) << 3 << false;
    QTest::newRow("key 33") << kDevEui << kAppEui << kKey + "0" << 3 << false;
    QTest::newRow("key empty") << kDevEui << kAppEui << "" << 3 << false;
}

void TestLoraIdentifiers::lengths()
{
    QFETCH(QString, devEui);
    QFETCH(QString, appEui);
    QFETCH(QString, key);
    QFETCH(int, commands);
    QFETCH(bool, success);
    Rig rig;
    rig.appEui->setText(QStringLiteral("OLD-EUI"));
    rig.appKey->setText(QStringLiteral("OLD-KEY"));
    g_log = &m_log;
    qInstallMessageHandler(captureLog);
    const QStringList written = rig.read({"ATCDEVEUI" + devEui, "ATCAPPEUI" + appEui, "ATCAPPKEY" + key});
    QCOMPARE(written.size(), commands);
    QVERIFY(rig.engine->isIdle());
    QCOMPARE(rig.devEui->text(), devEui);
    QCOMPARE(rig.host.status, success ? CommandEngine::refreshSuccessText() : CommandEngine::refreshErrorText());
    // QTRY_COMPARE polls, which allows for a box that appears after the read has returned.
    QTRY_COMPARE(m_boxes, success ? QStringList{} : QStringList{"error! refresh calibration settings..."});
    // A field whose answer was refused, or never asked for, keeps its text.
    const bool appEuiGood = appEui.size() == 16;
    QCOMPARE(rig.appEui->text(), appEuiGood ? appEui : QStringLiteral("OLD-EUI"));
    QCOMPARE(rig.appKey->text(), success ? key : QStringLiteral("OLD-KEY"));
    // The block's own lines tell the length, never the key.
    if (!key.isEmpty()) {
        for (const QString& line : qAsConst(m_log)) {
            if (!line.startsWith(QLatin1String("parsingSequence()")))
                QVERIFY2(!line.contains(key.left(16)), qPrintable(line));
        }
    }
}

void TestLoraIdentifiers::keyMaskedReadOnlyAndRevealed()
{
    // The form's line edit is a plain, editable one: the block makes it safe.
    Rig fresh;
    QCOMPARE(fresh.appKey->echoMode(), QLineEdit::Password);
    QVERIFY(fresh.appKey->isReadOnly());
    QVERIFY(!fresh.appKey->dragEnabled());
    QVERIFY(!fresh.block->isKeyRevealed());
    fresh.read({"ATCDEVEUI" + kDevEui, "ATCAPPEUI" + kAppEui, "ATCAPPKEY" + kKey});
    // After the read the key is masked, so none of its first four characters appear in the
    // displayed text.
    QVERIFY(fresh.appKey->displayText() != kKey);
    QVERIFY(!fresh.appKey->displayText().contains(kKey.left(4)));
    // The reveal button toggles: the first click shows the key and the second masks it again.
    fresh.reveal->click();
    QVERIFY(fresh.block->isKeyRevealed());
    QCOMPARE(fresh.appKey->displayText(), kKey);
    // Typing changes nothing, revealed or not.
    fresh.appKey->setFocus();
    // The field is read-only, so the typed keys leave the key exactly as it was read.
    QTest::keyClicks(fresh.appKey, "ZZ");
    QCOMPARE(fresh.appKey->text(), kKey);
    fresh.reveal->click();
    QVERIFY(!fresh.block->isKeyRevealed());
    QCOMPARE(fresh.appKey->echoMode(), QLineEdit::Password);
}

QTEST_MAIN(TestLoraIdentifiers)
#include "tst_loraidentifiers.moc"
