#include "passworddlg.h"
#include "ui_passworddlg.h"

#include "widgets/appresources.h"

#include "core/accesspassword.h"
#include "messageboxes.h"

#include <QCloseEvent>
#include <QPointer>

PasswordDlg::PasswordDlg(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PasswordDlg)
{
    ensureAppResources();
    ui->setupUi(this);
    ui->lineEdit_password->setMaxLength(AccessPassword::maxLength);
    // Return is handled once the line edit's key press has finished, so that
    // a page that goes away while it handles the answer does not take the
    // line edit with it under its own key handler.
    connect(ui->lineEdit_password, &QLineEdit::returnPressed, this, &PasswordDlg::slotReturnPressed,
            Qt::QueuedConnection);
    connect(ui->pushButton_ok, &QPushButton::clicked, this, &PasswordDlg::slotOkClicked);
    connect(ui->pushButton_cancel, &QPushButton::clicked, this, &PasswordDlg::slotCancelClicked);
}

PasswordDlg::~PasswordDlg()
{
    delete ui;
}

void PasswordDlg::clearPassword()
{
    ui->lineEdit_password->clear();
}

void PasswordDlg::slotReturnPressed()
{
    check();
}

void PasswordDlg::slotOkClicked()
{
    check();
}

void PasswordDlg::slotCancelClicked()
{
    clearPassword();
    close();
}

void PasswordDlg::check()
{
    // Only an entry made in the open window counts (a second Return queued
    // behind the first finds the window closed).
    if (!isVisible())
        return;
    // The entry leaves the field before anything else runs, so that it is not
    // kept on screen while the page reacts (the page may show a box).
    const QString entry = ui->lineEdit_password->text();
    clearPassword();
    QPointer<PasswordDlg> self(this);

    if (!AccessPassword::isSet()) {
        close();
        MessageBoxes::critical(self ? self.data() : nullptr, tr("ERROR"),
                               AccessPassword::notSetMessage());
        return;
    }

    if (AccessPassword::verify(entry))
        emit pwdOk();
    else
        emit pwdFail();
    if (!self) // the page went away while it handled the answer
        return;
    clearPassword();
    close();
}

void PasswordDlg::showEvent(QShowEvent* event)
{
    clearPassword();
    QWidget::showEvent(event);
}

void PasswordDlg::hideEvent(QHideEvent* event)
{
    clearPassword();
    QWidget::hideEvent(event);
}

void PasswordDlg::closeEvent(QCloseEvent* event)
{
    clearPassword();
    QWidget::closeEvent(event);
}
