/*
 * Qt Test cases that drive the password dialog with real key and mouse events against a password
 * held in a temporary settings file. initTestCase points the access-password store at a file in a
 * temporary directory. It also installs a message-box responder that records each box's text and
 * answers Ok. init stores "Secret-14chars" before every test and cleanup clears it, so each test
 * starts from one known stored password. Spies on pwdOk and pwdFail, together with the recorded
 * box texts, tell a passed check, a failed check, a refusal and silence apart. The later cases
 * read and alter the stored hash, salt and round count directly through QSettings.
 */
#include "core/accesspassword.h"
#include "calib/messageboxes.h"
#include "calib/passworddlg.h"
#include "quickpassword.h"
#include "waitfor.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QSignalSpy>

class TestPasswordDlg : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void form();
    void entry_data();
    void entry();
    void cancelEmitsNothing();
    void unsetRefusesWithMessage_data();
    void unsetRefusesWithMessage();
    void titleBarCloseThenReopen();
    void showEmptiesField();
    void pageDeletesDialogInItsSlot();
    void doubleReturnChecksOnce();
    void storedHashHasTheFullRoundCount();
    void everyHashByteCounts_data();
    void everyHashByteCounts();

private:
    // Finds the password line edit by object name. The tests dereference the result without a null
    // check, so a renamed field crashes the test rather than failing it.
    QLineEdit* field(PasswordDlg& d) { return d.findChild<QLineEdit*>("lineEdit_password"); }
    QTemporaryDir m_dir;
    // Texts of every message box shown since init last cleared it. The responder installed in
    // initTestCase appends to it.
    QStringList m_boxes;
};

void TestPasswordDlg::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Must run before any store or verify call, so that no test reads or writes a settings file
    // outside the temporary directory.
    AccessPassword::setStorePath(m_dir.filePath("settings.ini"));
    // The responder answers at once, so a modal box never blocks the test's event loop.
    MessageBoxes::setResponder([this](QMessageBox* box) {
        m_boxes << box->text();
        return QMessageBox::Ok;
    });
}

void TestPasswordDlg::init()
{
    m_boxes.clear();
    // storeQuickPassword writes a hash with a small round count (2, as
    // storedHashHasTheFullRoundCount reads), which keeps each per-test store fast. The test fails
    // if the store reports failure.
    QVERIFY(storeQuickPassword("Secret-14chars"));
}

void TestPasswordDlg::cleanup()
{
    AccessPassword::clear();
}

void TestPasswordDlg::form()
{
    PasswordDlg d;
    QCOMPARE(d.windowTitle(), QString("DA Ridoziroru Passwod"));
    QCOMPARE(d.windowModality(), Qt::ApplicationModal);
    QVERIFY(!d.windowIcon().isNull());
    // 14 is exactly the length of "Secret-14chars", so the stored password fills the field
    // completely.
    QCOMPARE(field(d)->maxLength(), 14);
    QCOMPARE(field(d)->echoMode(), QLineEdit::Password);
    QCOMPARE(field(d)->placeholderText(), QString("password"));
    QCOMPARE(d.findChild<QPushButton*>("pushButton_ok")->text(), QString("OK"));
    QCOMPARE(d.findChild<QPushButton*>("pushButton_cancel")->text(), QString("CANCEL"));
}

void TestPasswordDlg::entry_data()
{
    // Columns: the text typed, whether Return or the OK button submits it, and the expected pwdOk
    // and pwdFail counts.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byReturn");
    QTest::addColumn<int>("oks");
    QTest::addColumn<int>("fails");

    QTest::newRow("right, Return") << "Secret-14chars" << true << 1 << 0;
    QTest::newRow("right, OK") << "Secret-14chars" << false << 1 << 0;
    QTest::newRow("wrong case") << "secret-14chars" << true << 0 << 1;
    QTest::newRow("prefix only") << "Secret" << false << 0 << 1;
    // maxLength 14 drops the trailing X as it is typed, so the field holds exactly the stored
    // password and the check passes.
    QTest::newRow("typing stops at 14 characters") << "Secret-14charsX" << true << 1 << 0;
    // An empty entry is still checked and fails through pwdFail; it gets no message box.
    QTest::newRow("empty") << "" << true << 0 << 1;
    QTest::newRow("empty by OK") << "" << false << 0 << 1;
}

void TestPasswordDlg::entry()
{
    QFETCH(QString, typed);
    QFETCH(bool, byReturn);
    QFETCH(int, oks);
    QFETCH(int, fails);

    PasswordDlg d;
    QSignalSpy ok(&d, &PasswordDlg::pwdOk);
    QSignalSpy fail(&d, &PasswordDlg::pwdFail);
    bool fieldEmptyInSlot = false;
    // Both slots sample the field while the signal is being delivered. This proves the dialog
    // empties the field before it emits, not afterwards.
    connect(&d, &PasswordDlg::pwdOk, this, [&] { fieldEmptyInSlot = field(d)->text().isEmpty(); });
    connect(&d, &PasswordDlg::pwdFail, this, [&] { fieldEmptyInSlot = field(d)->text().isEmpty(); });
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QTest::keyClicks(field(d), typed);
    QVERIFY(field(d)->text().length() <= 14);
    if (byReturn)
        QTest::keyClick(field(d), Qt::Key_Return);
    else
        QTest::mouseClick(d.findChild<QPushButton*>("pushButton_ok"), Qt::LeftButton);
    // The dialog may hide only after the key or click event has been processed, so QTRY_VERIFY
    // keeps polling the event loop.
    QTRY_VERIFY(!d.isVisible());

    QCOMPARE(ok.count(), oks);
    QCOMPARE(fail.count(), fails);
    QVERIFY(fieldEmptyInSlot);
    QVERIFY(field(d)->text().isEmpty());
    QVERIFY(!d.isVisible());
    // A wrong or empty entry is reported only through pwdFail, never through a box.
    QVERIFY(m_boxes.isEmpty());
}

void TestPasswordDlg::cancelEmitsNothing()
{
    PasswordDlg d;
    QSignalSpy ok(&d, &PasswordDlg::pwdOk);
    QSignalSpy fail(&d, &PasswordDlg::pwdFail);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QTest::keyClicks(field(d), "Secret-14chars");
    // Cancel hides the dialog and empties the field but emits neither signal, even though the
    // right password was typed.
    QTest::mouseClick(d.findChild<QPushButton*>("pushButton_cancel"), Qt::LeftButton);
    QCOMPARE(ok.count(), 0);
    QCOMPARE(fail.count(), 0);
    QVERIFY(field(d)->text().isEmpty());
    QVERIFY(!d.isVisible());
}

// Half a stored password is none: every entry gets the note on how to set
// one, never a "wrong".
void TestPasswordDlg::unsetRefusesWithMessage_data()
{
    QTest::addColumn<QString>("kept"); // the one stored value left; empty: none

    QTest::newRow("nothing stored") << "";
    QTest::newRow("hash without salt") << "access/hash";
    QTest::newRow("salt without hash") << "access/salt";
}

void TestPasswordDlg::unsetRefusesWithMessage()
{
    QFETCH(QString, kept);
    {
        QSettings s(AccessPassword::storePath(), QSettings::IniFormat);
        // Removes every key except kept. For the "hash without salt" row, only access/salt is
        // removed; for the empty row, both keys go.
        for (const QString& key : {QStringLiteral("access/hash"), QStringLiteral("access/salt")}) {
            if (key != kept)
                s.remove(key);
        }
        s.sync();
        QCOMPARE(s.status(), QSettings::NoError);
        // Confirms the file holds what the row describes before the dialog reads it. contains("")
        // is false, which matches the "nothing stored" row.
        QCOMPARE(s.contains(kept), !kept.isEmpty());
    }
    PasswordDlg d;
    QSignalSpy ok(&d, &PasswordDlg::pwdOk);
    QSignalSpy fail(&d, &PasswordDlg::pwdFail);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // Each Return hides the dialog, so the loop shows it again. An empty entry and the formerly
    // right password must both get the same note.
    for (const QString& typed : {QString(), QString("Secret-14chars")}) {
        m_boxes.clear();
        d.show();
        QTest::keyClicks(field(d), typed);
        QTest::keyClick(field(d), Qt::Key_Return);
        QTRY_VERIFY(!d.isVisible());
        QCOMPARE(ok.count(), 0);
        QCOMPARE(fail.count(), 0);
        // Exactly one box per entry, carrying the not-set text.
        QCOMPARE(m_boxes, QStringList {AccessPassword::notSetMessage()});
        QVERIFY(field(d)->text().isEmpty());
        QVERIFY(!d.isVisible());
    }
}

void TestPasswordDlg::titleBarCloseThenReopen()
{
    PasswordDlg d;
    QSignalSpy ok(&d, &PasswordDlg::pwdOk);
    QSignalSpy fail(&d, &PasswordDlg::pwdFail);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QTest::keyClicks(field(d), "Secret-14");
    // What the window manager's close button sends.
    QCloseEvent closeEvent;
    QApplication::sendEvent(&d, &closeEvent);
    // The close is accepted, not vetoed. The explicit hide makes the hidden state certain before
    // the field is inspected.
    QVERIFY(closeEvent.isAccepted());
    d.hide();
    QVERIFY(field(d)->text().isEmpty());
    QCOMPARE(ok.count() + fail.count(), 0);

    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QVERIFY(field(d)->text().isEmpty());
    // "Secret-14" followed by "chars" would spell the stored password. Because closing cleared the
    // first part, only "chars" is checked, and it fails.
    QTest::keyClicks(field(d), "chars");
    QTest::keyClick(field(d), Qt::Key_Return);
    QTRY_COMPARE(fail.count(), 1); // the half typed before closing is gone
    QCOMPARE(ok.count(), 0);
}

void TestPasswordDlg::showEmptiesField()
{
    PasswordDlg d;
    // show() alone clears text left from earlier, and close() clears text typed while shown.
    field(d)->setText("left over");
    d.show();
    QVERIFY(field(d)->text().isEmpty());
    field(d)->setText("again");
    d.close();
    QVERIFY(field(d)->text().isEmpty());
}

void TestPasswordDlg::pageDeletesDialogInItsSlot()
{
    // A page that goes away while it handles the answer: nothing may touch
    // the dialog afterwards.
    auto* d = new PasswordDlg;
    QPointer<PasswordDlg> guard(d);
    // The slot deletes the dialog while pwdFail is still being emitted. The QPointer turns null
    // once that delete has run, which QTRY_VERIFY waits for.
    connect(d, &PasswordDlg::pwdFail, this, [d] { delete d; });
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    QTest::keyClicks(field(*d), "wrong");
    QTest::keyClick(field(*d), Qt::Key_Return);
    QTRY_VERIFY(guard.isNull());
}

void TestPasswordDlg::doubleReturnChecksOnce()
{
    PasswordDlg d;
    QSignalSpy ok(&d, &PasswordDlg::pwdOk);
    QSignalSpy fail(&d, &PasswordDlg::pwdFail);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QTest::keyClicks(field(d), "Secret-14chars");
    QTest::keyClick(field(d), Qt::Key_Return);
    // The second Return arrives after the first has checked and hidden the dialog. pumpFor(50)
    // lets any queued work run, so a second check would show up in the counts.
    QTest::keyClick(field(d), Qt::Key_Return);
    QTRY_VERIFY(!d.isVisible());
    pumpFor(50);
    QCOMPARE(ok.count(), 1);
    QCOMPARE(fail.count(), 0);
}

void TestPasswordDlg::storedHashHasTheFullRoundCount()
{
    // The program stores its hashes with 120000 rounds (the other tests
    // store a quick one; the check takes the count from the file).
    QVERIFY(AccessPassword::set("Lab-2024!"));
    QSettings s(AccessPassword::storePath(), QSettings::IniFormat);
    QCOMPARE(s.value("access/iterations").toInt(), 120000);
    QVERIFY(AccessPassword::verify("Lab-2024!"));
    // A hash of a few rounds is checked with its own count.
    QVERIFY(storeQuickPassword("Lab-2024!"));
    QSettings quick(AccessPassword::storePath(), QSettings::IniFormat);
    // A fresh QSettings reads the file again and sees the 2 rounds written by the quick store,
    // replacing 120000.
    QCOMPARE(quick.value("access/iterations").toInt(), 2);
    QVERIFY(AccessPassword::verify("Lab-2024!"));
    // The entry one character short must still fail under the 2-round hash.
    QVERIFY(!AccessPassword::verify("Lab-2024"));
}

void TestPasswordDlg::everyHashByteCounts_data()
{
    QTest::addColumn<int>("byte"); // negative: counted from the end

    QTest::newRow("first byte") << 0;
    QTest::newRow("middle byte") << 16;
    QTest::newRow("last byte") << -1;
}

void TestPasswordDlg::everyHashByteCounts()
{
    // A stored hash of "right" with one byte changed: the entry that made the
    // original hash no longer matches, whichever byte differs.
    QFETCH(int, byte);
    QVERIFY(storeQuickPassword("right"));
    QVERIFY(AccessPassword::verify("right"));

    QSettings s(AccessPassword::storePath(), QSettings::IniFormat);
    QByteArray hash = QByteArray::fromHex(s.value("access/hash").toByteArray());
    // The hex text decodes to 32 bytes. Fixing the size keeps indices 0, 16 and 31 in range.
    QCOMPARE(hash.size(), 32);
    const int at = byte < 0 ? hash.size() + byte : byte;
    // XOR with 0x01 flips the lowest bit, so the byte always differs from its previous value.
    hash[at] = static_cast<char>(hash.at(at) ^ 0x01);
    s.setValue("access/hash", hash.toHex());
    s.sync();
    QCOMPARE(s.status(), QSettings::NoError);

    QVERIFY(!AccessPassword::verify("right"));
}

QTEST_MAIN(TestPasswordDlg)
#include "tst_passworddlg.moc"
