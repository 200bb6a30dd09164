#pragma once

#include <QColor>
#include <QFont>
#include <QTextEdit>

class QMimeData;

// The terminal-like log view: whole lines are appended as bytes at the end
// (CR and NUL dropped, backspace honoured). The user can read, select and
// scroll, but nothing changes the text by typing, pasting, dropping or the
// context menu; key presses and pastes are announced by keyInput instead.
class PTermView : public QTextEdit
{
    Q_OBJECT
public:
    explicit PTermView(QWidget* parent = nullptr);
    ~PTermView() override;

    void appendBytes(const QByteArray& bytes);

    void setTermFont(const QFont& font);
    void setFontColor(const QColor& color);
    void setBackColor(const QColor& color);
    QFont termFont() const { return m_font; }
    QColor fontColor() const { return m_fontColor; }
    QColor backColor() const { return m_backColor; }

    // The style sheet the three settings make.
    QString styleSheetText() const;

signals:
    void keyInput(int key, const QString& text);

private slots:
    void changeFont();
    void changeFontColor();
    void changeBackColor();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void moveToEnd();
    void applyStyle();

    QFont m_font;
    QColor m_fontColor;
    QColor m_backColor;
};
