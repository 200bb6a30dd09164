/*
 * Keeps the log view disabled and the save button hidden until slotValidatePwd accepts the access
 * password; then the password row is hidden and m_unlocked stays true for the window's life. The
 * password field is cleared on each show and hide. Saving asks the shared chooser, or the save
 * dialog when that is empty, and saveTo writes through QSaveFile, so the named file changes only
 * after a full write.
 */
#include "logwindow.h"

#include "core/accesspassword.h"
#include "calib/messageboxes.h"
#include "ui_logwindow.h"

#include <QFileDialog>
#include <QSaveFile>

namespace {
// A function-local static shared by every log window; an empty function means the save dialog is
// used.
LogWindow::FileChooser& fileChooser()
{
    static LogWindow::FileChooser chooser;
    return chooser;
}
} // namespace

LogWindow::LogWindow(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::LogWindow)
{
    ui->setupUi(this);
    ui->textEdit->setEnabled(false);
    connect(ui->pushButton_save, &QPushButton::clicked, this, &LogWindow::saved);
    ui->pushButton_save->hide();
    connect(ui->pushButton, &QPushButton::pressed, this, &LogWindow::slotValidatePwd);
}

LogWindow::~LogWindow()
{
    delete ui;
}

PTermView* LogWindow::view() const
{
    return ui->textEdit;
}

void LogWindow::setFileChooser(FileChooser chooser)
{
    fileChooser() = std::move(chooser);
}

void LogWindow::appendLog(const QString& line)
{
    ui->textEdit->appendBytes(line.toLatin1());
}

void LogWindow::showEvent(QShowEvent* event)
{
    ui->lineEdit->clear();
    QWidget::showEvent(event);
}

void LogWindow::hideEvent(QHideEvent* event)
{
    ui->lineEdit->clear();
    QWidget::hideEvent(event);
}

void LogWindow::slotValidatePwd()
{
    if (m_unlocked)
        return;
    if (!AccessPassword::isSet()) {
        ui->lineEdit->clear();
        MessageBoxes::information(this, tr("Log Window"), AccessPassword::notSetMessage());
        return;
    }
    // A wrong password leaves the field as typed and everything locked.
    if (!AccessPassword::verify(ui->lineEdit->text()))
        return;
    ui->lineEdit->clear();
    ui->label->hide();
    ui->lineEdit->hide();
    ui->pushButton->hide();
    ui->pushButton_save->show();
    ui->textEdit->setEnabled(true);
    m_unlocked = true;
}

void LogWindow::saved()
{
    const QString fileName = fileChooser()
        ? fileChooser()(this)
        : QFileDialog::getSaveFileName(this, tr("Save Log File"), QString(), tr("log Files (*.log)"));
    if (fileName.isEmpty())
        return;
    saveTo(fileName);
}

bool LogWindow::saveTo(const QString& fileName)
{
    QString text = ui->textEdit->document()->toPlainText();
    // Line ends in the plain text are LF: "a\nb" is written as "a\r\nb".
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QByteArray bytes = text.toLatin1();

    QSaveFile file(fileName);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok)
        ok = file.write(bytes) == bytes.size() && file.commit();
    if (!ok) {
        file.cancelWriting();
        MessageBoxes::critical(window(), tr("save log file Error!"), tr("Can't Open File"));
    }
    return ok;
}
