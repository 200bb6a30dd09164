/*
 * Tests the log window's password lock, the format of captured log lines, saving the log to a
 * file, and the read-only terminal view PTermView. For each test, init creates a fresh global
 * logWindow, installs messageHandler, points a temporary settings store at the test password and
 * sets a responder that records message boxes instead of showing them. cleanup then restores the
 * previous handler, deletes the window and clears the responder and the file chooser. Messages
 * logged before the window is unlocked are not captured; later ones are, and LogCapture reads them
 * back. The view tests check how appended bytes are shown, and that typing, pasting and the
 * context menu never edit the text, with typed or pasted input going out as keyInput signals.
 */
#include "core/accesspassword.h"
#include "quickpassword.h"
#include "logcapture.h"
#include "core/logstream.h"
#include "app/logwindow.h"
#include "calib/messageboxes.h"
#include "app/messagehandler.h"
#include "app/ptermview.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QSignalSpy>

namespace {
// Stored through storeQuickPassword in init, then entered to unlock the window.
const QString kPassword = QStringLiteral("Cal!br8");

// Exposes the paste entry point of the view.
class PasteView : public PTermView
{
public:
    using PTermView::insertFromMimeData;
};
} // namespace

class TestLogWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lockedUntilPassword();
    void noPasswordSet();
    void wrongAndEmptyPasswords_data();
    void wrongAndEmptyPasswords();
    void returnUnlocksLikeShow();
    void fieldEmptiedWhenShownAndHidden();
    void lineFormat_data();
    void lineFormat();
    void streamFormat();
    void saveWritesLatin1WithCrLf();
    void saveFailureShowsBox();
    void saveCancelled();
    void messageAfterWindowDeleted();

    void appendBytes_data();
    void appendBytes();
    void pasteInsertsAndLogsNothing();
    void keysChangeNothing();
    void contextMenuCannotEdit();
    void styleSheet();

private:
    // Holds the settings file and the save targets; everything in it is removed along with the
    // test object.
    QTemporaryDir m_dir;
    // The handler that was active when init installed messageHandler; cleanup puts it back.
    QtMessageHandler m_previous = nullptr;
    // The title and text of each message box the responder answered, in the order they appeared.
    QList<QPair<QString, QString>> m_boxes;
};

void TestLogWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestLogWindow::init()
{
    // Each test points the password store at the temporary directory. The password is stored only
    // when none is set, which happens again after noPasswordSet clears it.
    AccessPassword::setStorePath(m_dir.filePath(QStringLiteral("settings.ini")));
    if (!AccessPassword::isSet())
        QVERIFY(storeQuickPassword(kPassword));
    m_boxes.clear();
    // Every box is answered with Ok and recorded, so no dialog blocks the test.
    MessageBoxes::setResponder([this](QMessageBox* box) {
        m_boxes.append({box->windowTitle(), box->text()});
        return QMessageBox::Ok;
    });
    // The window is created before messageHandler is installed, and cleanup removes the handler
    // before deleting the window.
    logWindow = new LogWindow(nullptr);
    m_previous = qInstallMessageHandler(messageHandler);
}

void TestLogWindow::cleanup()
{
    qInstallMessageHandler(m_previous);
    delete logWindow;
    logWindow = nullptr;
    MessageBoxes::setResponder(nullptr);
    LogWindow::setFileChooser(nullptr);
}

void TestLogWindow::lockedUntilPassword()
{
    QVERIFY(!logWindow->isUnlocked());
    QVERIFY(!logWindow->view()->isEnabled());
    QVERIFY(logWindow->findChild<QPushButton*>("pushButton_save")->isHidden());
    // Logged while the window is still locked, so this line must not appear in the captured text.
    qDebug("before unlocking");
    QVERIFY(LogCapture::unlock(kPassword));
    QVERIFY(logWindow->view()->isEnabled());
    QVERIFY(!logWindow->findChild<QPushButton*>("pushButton_save")->isHidden());
    QVERIFY(logWindow->findChild<QLineEdit*>("lineEdit")->isHidden());
    QVERIFY(logWindow->findChild<QLabel*>("label")->isHidden());
    QVERIFY(logWindow->findChild<QPushButton*>("pushButton")->isHidden());
    qDebug("after unlocking");
    QVERIFY(!LogCapture::text().contains("before unlocking"));
    // Only the line logged after unlocking is captured. lines() gives it as the tag and message,
    // without the timestamp that text() includes.
    QCOMPARE(LogCapture::lines(), QStringList {"[DEBUG] : after unlocking"});
}

void TestLogWindow::noPasswordSet()
{
    // With no password stored, clicking the button shows the not-set message in exactly one box,
    // leaves the window locked and empties the field.
    AccessPassword::clear();
    auto* edit = logWindow->findChild<QLineEdit*>("lineEdit");
    edit->setText("anything");
    logWindow->findChild<QPushButton*>("pushButton")->click();
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes.first().second, AccessPassword::notSetMessage());
    QVERIFY(m_boxes.first().second.contains("zedizozeri-set-password"));
    QVERIFY(!logWindow->isUnlocked());
    QVERIFY(!logWindow->view()->isEnabled());
    QVERIFY(edit->text().isEmpty());
}

void TestLogWindow::wrongAndEmptyPasswords_data()
{
    QTest::addColumn<QString>("entry");
    // Each entry differs from the password in content, case, length or a trailing blank, so only
    // an exact match may unlock.
    QTest::newRow("wrong") << "wrong";
    QTest::newRow("empty") << "";
    QTest::newRow("other case") << kPassword.toUpper();
    QTest::newRow("prefix") << kPassword.left(3);
    QTest::newRow("blank added") << kPassword + " ";
}

void TestLogWindow::wrongAndEmptyPasswords()
{
    QFETCH(QString, entry);
    auto* edit = logWindow->findChild<QLineEdit*>("lineEdit");
    edit->setText(entry);
    // A refused entry shows no box and keeps its text in the field. The field stays in password
    // echo mode, limited to AccessPassword::maxLength.
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(!logWindow->isUnlocked());
    QVERIFY(!logWindow->view()->isEnabled());
    QVERIFY(logWindow->findChild<QPushButton*>("pushButton_save")->isHidden());
    QVERIFY(!edit->isHidden());
    QCOMPARE(edit->text(), entry);
    QVERIFY(m_boxes.isEmpty());
    QCOMPARE(edit->echoMode(), QLineEdit::Password);
    QCOMPARE(edit->maxLength(), AccessPassword::maxLength);
}

void TestLogWindow::returnUnlocksLikeShow()
{
    auto* edit = logWindow->findChild<QLineEdit*>("lineEdit");
    edit->setText(kPassword);
    // Return in the field unlocks just as the button does, and a successful entry empties the
    // field.
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(logWindow->isUnlocked());
    QVERIFY(edit->text().isEmpty());
}

void TestLogWindow::fieldEmptiedWhenShownAndHidden()
{
    auto* edit = logWindow->findChild<QLineEdit*>("lineEdit");
    logWindow->show();
    edit->setText("typed");
    // Both hiding and showing the window empty the field, so typed text does not stay in it.
    logWindow->hide();
    QVERIFY(edit->text().isEmpty());
    edit->setText("typed");
    logWindow->show();
    QVERIFY(edit->text().isEmpty());
}

void TestLogWindow::lineFormat_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("tag");
    QTest::newRow("debug") << int(QtDebugMsg) << "[DEBUG]";
    QTest::newRow("warning") << int(QtWarningMsg) << "[WARNG]";
    QTest::newRow("critical") << int(QtCriticalMsg) << "[CRITC]";
    // QtInfoMsg gets the [SYSTM] tag. Every tag is five letters in brackets, so the columns stay
    // aligned.
    QTest::newRow("info") << int(QtInfoMsg) << "[SYSTM]";
}

void TestLogWindow::lineFormat()
{
    QFETCH(int, type);
    QFETCH(QString, tag);
    QVERIFY(LogCapture::unlock(kPassword));
    switch (QtMsgType(type)) {
    case QtDebugMsg:
        qDebug("abc");
        break;
    case QtWarningMsg:
        qWarning("abc");
        break;
    case QtCriticalMsg:
        qCritical("abc");
        break;
    default:
        qInfo("abc");
        break;
    }
    const QString text = LogCapture::text();
    // The captured text must be exactly one line: a date and time with milliseconds after a colon,
    // the tag, " : abc" and a single LF.
    const QRegularExpression re("^(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d:\\d{3}) " + QRegularExpression::escape(tag)
                                + " : abc\\n$");
    const QRegularExpressionMatch m = re.match(text);
    QVERIFY2(m.hasMatch(), qPrintable(text));
    const QDateTime stamp = QDateTime::fromString(m.captured(1), "yyyy-MM-dd hh:mm:ss:zzz");
    QVERIFY(stamp.isValid());
    // The parsed stamp must lie within five seconds of the current local time.
    QVERIFY(qAbs(stamp.msecsTo(QDateTime::currentDateTime())) < 5000);
    // The line as formatted ends in CR LF; the view drops the CR.
    QVERIFY(formatLogLine(QtMsgType(type), "abc").endsWith(" : abc\r\n"));
}

void TestLogWindow::streamFormat()
{
    QVERIFY(LogCapture::unlock(kPassword));
    // The expected lines show LogStream putting a space after each item and quoting strings, as in
    // "[ \"pts/3\" ]".
    LogStream() << "serial port:[" << QStringLiteral("pts/3") << "],serial no:[" << QStringLiteral("A1")
                << "] opened!";
    LogStream() << "######## ZQ model : " << 401u << ", ZQ version : " << 38u;
    // A tab written through qDebug stays in the captured line unchanged.
    qDebug("\tformatted");
    QCOMPARE(LogCapture::lines(), (QStringList {
                                      "[DEBUG] : serial port:[ \"pts/3\" ],serial no:[ \"A1\" ] opened! ",
                                      "[DEBUG] : ######## ZQ model :  401 , ZQ version :  38 ",
                                      "[DEBUG] : \tformatted",
                                  }));
}

void TestLogWindow::saveWritesLatin1WithCrLf()
{
    QVERIFY(LogCapture::unlock(kPassword));
    qDebug("first");
    // The degree sign must reach the file as a single Latin-1 byte, 0xB0.
    LogStream() << "temp" << QStringLiteral("25.0\u00b0C");
    const QString path = m_dir.filePath("out.log");
    LogWindow::setFileChooser([&](QWidget*) { return path; });
    // The button lives in this thread, so the default connection calls click directly and the file
    // is written before the next line runs.
    QMetaObject::invokeMethod(logWindow->findChild<QPushButton*>("pushButton_save"), "click");
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.contains(" [DEBUG] : first\r\n"));
    QVERIFY(bytes.contains("temp \"25.0\xb0" "C\" "));
    // Every LF in the file is preceded by a CR, and there are exactly two of them, one for each
    // captured line.
    QCOMPARE(bytes.count("\n"), bytes.count("\r\n"));
    QCOMPARE(bytes.count("\n"), 2);
    QVERIFY(m_boxes.isEmpty());

    // Saving again replaces the file.
    LogCapture::clear();
    // With the capture cleared, saveTo truncates the existing file rather than appending, which
    // leaves it empty.
    QVERIFY(logWindow->saveTo(path));
    QFile g(path);
    QVERIFY(g.open(QIODevice::ReadOnly));
    QCOMPARE(g.readAll(), QByteArray());
}

void TestLogWindow::saveFailureShowsBox()
{
    QVERIFY(LogCapture::unlock(kPassword));
    qDebug("something");
    // The directories in this path do not exist, so opening the file for writing fails.
    const QString path = m_dir.filePath("no/such/dir/out.log");
    LogWindow::setFileChooser([&](QWidget*) { return path; });
    logWindow->findChild<QPushButton*>("pushButton_save")->click();
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes.first().first, QStringLiteral("save log file Error!"));
    QCOMPARE(m_boxes.first().second, QStringLiteral("Can't Open File"));
    // The failed save creates no file and leaves the captured text in place.
    QVERIFY(!QFile::exists(path));
    QVERIFY(LogCapture::text().contains("something"));
}

void TestLogWindow::saveCancelled()
{
    QVERIFY(LogCapture::unlock(kPassword));
    int asked = 0;
    LogWindow::setFileChooser([&](QWidget*) {
        ++asked;
        // An empty path from the chooser means the user cancelled: the chooser is asked once and
        // no box is shown.
        return QString();
    });
    logWindow->findChild<QPushButton*>("pushButton_save")->click();
    QCOMPARE(asked, 1);
    QVERIFY(m_boxes.isEmpty());
}

void TestLogWindow::messageAfterWindowDeleted()
{
    QVERIFY(LogCapture::unlock(kPassword));
    // The handler stays installed after the window is deleted, so these calls must return normally
    // while logWindow is null.
    delete logWindow;
    logWindow = nullptr;
    qDebug("late in shutdown");
    qWarning("late warning");
}

void TestLogWindow::appendBytes_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("after");
    // CR LF is shown as LF. A backspace removes the previous character, even across a line break,
    // and does nothing on empty text. NUL bytes are dropped.
    QTest::newRow("line") << "" << QByteArray("abc\r\n") << "abc\n";
    QTest::newRow("backspace in buffer") << "" << QByteArray("ab\bc") << "ac";
    // On "x\ny", the first backspace removes "y" and the second removes the newline, leaving "x".
    QTest::newRow("backspace joins lines") << "x\ny" << QByteArray("\b\b") << "x";
    QTest::newRow("backspace on empty") << "" << QByteArray("\b") << "";
    QTest::newRow("NUL dropped") << "" << QByteArray("a\0b\0\r\nc", 7) << "ab\nc";
    QTest::newRow("latin-1") << "" << QByteArray("\xb0\xb5") << QString::fromLatin1("\xb0\xb5");
    QTest::newRow("appends at end") << "first\n" << QByteArray("second") << "first\nsecond";
}

void TestLogWindow::appendBytes()
{
    QFETCH(QString, before);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, after);
    PTermView view;
    view.appendBytes(before.toLatin1());
    QTextCursor c = view.textCursor();
    c.movePosition(QTextCursor::Start);
    view.setTextCursor(c); // appending still goes to the end
    view.appendBytes(bytes);
    QCOMPARE(view.toPlainText(), after);
}

void TestLogWindow::pasteInsertsAndLogsNothing()
{
    QVERIFY(LogCapture::unlock(kPassword));
    // The paste must leave both the view's text and the captured log unchanged. The pasted text is
    // emitted once as keyInput, with key Key_F35 and the text itself.
    logWindow->view()->appendBytes("line\n");
    const QString before = LogCapture::text();
    PasteView view;
    view.appendBytes("shown\n");
    QSignalSpy spy(&view, &PTermView::keyInput);
    QMimeData mime;
    mime.setText("xyz-secret");
    view.insertFromMimeData(&mime);
    QCOMPARE(view.toPlainText(), QStringLiteral("shown\n"));
    QCOMPARE(LogCapture::text(), before);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().at(0).toInt(), int(Qt::Key_F35));
    QCOMPARE(spy.first().at(1).toString(), QStringLiteral("xyz-secret"));

    // The same through the clipboard into the log window's own view.
    QGuiApplication::clipboard()->setText("abc-secret");
    logWindow->view()->paste();
    QCOMPARE(LogCapture::text(), before);
}

void TestLogWindow::keysChangeNothing()
{
    PTermView view;
    view.appendBytes("text\n");
    view.show();
    QSignalSpy spy(&view, &PTermView::keyInput);
    // A letter, a backspace, Ctrl+V and Ctrl+X all leave the text unchanged. The first signal
    // carries key A and the text "a".
    QTest::keyClick(&view, Qt::Key_A);
    QTest::keyClick(&view, Qt::Key_Backspace);
    QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(view.toPlainText(), QStringLiteral("text\n"));
    QVERIFY(spy.size() >= 4); // modifier keys come as presses of their own
    QCOMPARE(spy.first().at(0).toInt(), int(Qt::Key_A));
    QCOMPARE(spy.first().at(1).toString(), QStringLiteral("a"));
}

void TestLogWindow::contextMenuCannotEdit()
{
    PTermView view;
    view.appendBytes("text\n");
    QScopedPointer<QMenu> menu(view.createStandardContextMenu());
    // Checked by object name: no cut, paste, delete, undo or redo action may be in the menu.
    for (QAction* a : menu->actions()) {
        const QString name = a->objectName();
        QVERIFY2(name != "edit-cut" && name != "edit-paste" && name != "edit-delete" && name != "edit-undo"
                     && name != "edit-redo",
                 qPrintable(name));
    }
    QVERIFY(view.isReadOnly());
    QVERIFY(!(view.textInteractionFlags() & Qt::TextEditable));
}

void TestLogWindow::styleSheet()
{
    PTermView view;
    // styleSheetText gives the default sheet: Courier New at 10pt, light text on a grey
    // background.
    QCOMPARE(view.styleSheetText(),
             QStringLiteral("QTextEdit { font:50 10pt \"Courier New\";color:rgb(230,230,230);"
                            "background-color:rgb(95,95,95); }"));
    QVERIFY(view.styleSheet().isEmpty()); // not applied until a setter runs
    QFont italic("Courier New", 12);
    italic.setItalic(true);
    view.setTermFont(italic);
    QVERIFY(view.styleSheet().startsWith("QTextEdit { font:italic "));
    // An invalid colour is refused, and the default 230,230,230 stays in place.
    view.setFontColor(QColor());
    QCOMPARE(view.fontColor(), QColor(230, 230, 230));
    // Each setter rebuilds the whole sheet from the current font and colours, so the background
    // setting lands at its end.
    view.setBackColor(QColor(1, 2, 3));
    QVERIFY(view.styleSheet().endsWith("background-color:rgb(1,2,3); }"));
}

QTEST_MAIN(TestLogWindow)
#include "tst_logwindow.moc"
