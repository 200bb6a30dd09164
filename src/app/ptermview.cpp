/*
 * A read-only QTextEdit used as a terminal log. appendBytes writes incoming bytes at the end of
 * the document, dropping NUL and CR and applying backspace. Typing and pasting never change the
 * text and are passed on through keyInput, and drag and drop is swallowed. The font and both
 * colours are held in three members and reach the widget only through a generated style sheet,
 * rebuilt after each setter or dialog change.
 */
#include "ptermview.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextCursor>

PTermView::PTermView(QWidget* parent)
    : QTextEdit(parent)
    , m_font(QStringLiteral("Courier New"), 10, 50, false)
    , m_fontColor(230, 230, 230)
    , m_backColor(95, 95, 95)
{
    setFocusPolicy(Qt::StrongFocus);
    setReadOnly(true);
    setAcceptRichText(true);
    // Selectable, never editable: the context menu then offers no cut, paste
    // or delete. Keyboard selection keeps a visible text cursor.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setUndoRedoEnabled(false);
    setAcceptDrops(false);
    ensureCursorVisible();
}

PTermView::~PTermView() = default;

// Scrolls to the bottom and puts the text cursor after the last character, so output and key
// handling always act at the end.
void PTermView::moveToEnd()
{
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    setTextCursor(end);
}

void PTermView::appendBytes(const QByteArray& bytes)
{
    moveToEnd();
    QTextCursor cursor = textCursor();
    QByteArray pending;
    // A backspace first removes a byte still held in pending; only when pending is empty does it
    // delete a character already in the document. Example: with "xy" shown, "a\b\b" chops 'a',
    // then deletes 'y', leaving "x".
    for (const char b : bytes) {
        switch (b) {
        case '\0':
        case '\r':
            break;
        case '\b':
            if (pending.isEmpty() && !cursor.atStart()) {
                cursor.deletePreviousChar();
                ensureCursorVisible();
            }
            if (!pending.isEmpty())
                pending.chop(1);
            break;
        default:
            pending.append(b);
            break;
        }
    }
    // Latin-1 maps each byte to one character, so no byte is lost as an invalid sequence.
    cursor.insertText(QString::fromLatin1(pending));
    setTextCursor(cursor);
    ensureCursorVisible();
}

// The base handler is not called, so a key never reaches the QTextEdit editing code; it only goes
// out through keyInput.
void PTermView::keyPressEvent(QKeyEvent* event)
{
    moveToEnd();
    ensureCursorVisible();
    emit keyInput(event->key(), event->text());
}

// Empty overrides keep dropped data from ever reaching the document.
void PTermView::dragEnterEvent(QDragEnterEvent*) {}
void PTermView::dragMoveEvent(QDragMoveEvent*) {}
void PTermView::dragLeaveEvent(QDragLeaveEvent*) {}
void PTermView::dropEvent(QDropEvent*) {}

void PTermView::insertFromMimeData(const QMimeData* source)
{
    moveToEnd();
    ensureCursorVisible();
    // Pasted text may be a password: it is announced, never logged or inserted.
    emit keyInput(Qt::Key_F35, source ? source->text() : QString());
}

// The font part is built in this order: "italic " only for an italic style, then the weight
// number, then the point size with "pt", then the family in quotes.
QString PTermView::styleSheetText() const
{
    QString s = QStringLiteral("QTextEdit { font:");
    if (m_font.style() == QFont::StyleItalic)
        s += QStringLiteral("italic ");
    s += QString::number(m_font.weight()) + QLatin1Char(' ');
    s += QString::number(m_font.pointSize()) + QStringLiteral("pt ");
    s += QLatin1Char('"') + m_font.family() + QStringLiteral("\";");
    s += QStringLiteral("color:rgb(%1,%2,%3);").arg(m_fontColor.red()).arg(m_fontColor.green()).arg(m_fontColor.blue());
    s += QStringLiteral("background-color:rgb(%1,%2,%3); }")
             .arg(m_backColor.red())
             .arg(m_backColor.green())
             .arg(m_backColor.blue());
    return s;
}

void PTermView::applyStyle()
{
    setStyleSheet(styleSheetText());
}

void PTermView::setTermFont(const QFont& font)
{
    m_font = font;
    applyStyle();
}

void PTermView::setFontColor(const QColor& color)
{
    // An invalid colour leaves both the member and the style sheet as they were.
    if (!color.isValid())
        return;
    m_fontColor = color;
    applyStyle();
}

void PTermView::setBackColor(const QColor& color)
{
    if (!color.isValid())
        return;
    m_backColor = color;
    applyStyle();
}

void PTermView::changeFont()
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, m_font, this);
    if (ok)
        setTermFont(font);
}

void PTermView::changeFontColor()
{
    // Cancelling the dialog returns an invalid colour, so the current colour is kept.
    const QColor c = QColorDialog::getColor(m_fontColor, this, tr("Font color"));
    if (c.isValid())
        setFontColor(c);
}

void PTermView::changeBackColor()
{
    const QColor c = QColorDialog::getColor(m_backColor, this, tr("Background color"));
    if (c.isValid())
        setBackColor(c);
}
