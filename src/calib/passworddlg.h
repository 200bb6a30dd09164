#pragma once

#include <QWidget>

namespace Ui {
class PasswordDlg;
}

// The small application-modal window that asks for the access password before
// a page changes a device's last-calibration date. OK and Return check the
// entry against the one access-password store; the field is emptied whenever
// the window is shown, accepted, cancelled or closed (also by its title bar).
class PasswordDlg : public QWidget
{
    Q_OBJECT
public:
    explicit PasswordDlg(QWidget* parent = nullptr);
    ~PasswordDlg() override;

    void clearPassword();

signals:
    void pwdOk();
    void pwdFail();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void slotReturnPressed();
    void slotOkClicked();
    void slotCancelClicked();

private:
    void check();

    Ui::PasswordDlg* ui;
};
