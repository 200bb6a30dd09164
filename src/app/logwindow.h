#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class PTermView;

namespace Ui {
class LogWindow;
}

// The log window: the log view, locked until the access password is typed,
// and a "save" button that writes the collected log to a file.
class LogWindow : public QWidget
{
    Q_OBJECT
public:
    explicit LogWindow(QWidget* parent = nullptr);
    ~LogWindow() override;

    // Appends one formatted log line (as Latin-1) to the view.
    void appendLog(const QString& line);
    bool isUnlocked() const { return m_unlocked; }
    PTermView* view() const;

    // Writes the view's text to the file as Latin-1 with CR LF line ends;
    // false (after the error box) when it could not be written.
    bool saveTo(const QString& fileName);

    // Tests: replaces the save-file dialog (returns the chosen name, empty
    // for cancel). Null restores the dialog.
    using FileChooser = std::function<QString(QWidget* parent)>;
    static void setFileChooser(FileChooser chooser);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void slotValidatePwd();
    void saved();

private:
    Ui::LogWindow* ui;
    bool m_unlocked = false;
};
