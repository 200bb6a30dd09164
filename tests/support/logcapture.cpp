/*
 * Reads the shared log window back for tests through logWindow. unlock types into its field, text,
 * lines and clear work on its view, and holdsPieceOf searches any text. Every reader gives false
 * or empty when logWindow is null.
 */
#include "logcapture.h"

#include "app/logwindow.h"
#include "app/messagehandler.h"
#include "app/ptermview.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

namespace LogCapture {

bool unlock(const QString& password)
{
    if (!logWindow)
        return false;
    auto* edit = logWindow->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
    if (!edit)
        return false;
    edit->setText(password);
    QTest::keyClick(edit, Qt::Key_Return);
    return logWindow->isUnlocked();
}

QString text()
{
    return logWindow ? logWindow->view()->toPlainText() : QString();
}

QStringList lines()
{
    // Only a stamp at the very start of a line is removed: the date, the time with milliseconds
    // after a colon, and one space.
    static const QRegularExpression stamp(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d:\\d{3} "));
    QStringList out;
    const QStringList all = text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString l : all) {
        l.remove(stamp);
        out.append(l);
    }
    return out;
}

void clear()
{
    if (logWindow)
        logWindow->view()->clear();
}

bool holdsPieceOf(const QString& text, const QString& secret, int length)
{
    // Slides a window of `length` over the secret. A 10-character secret with length 8 tries the
    // pieces starting at 0, 1 and 2. A secret shorter than `length` gives false.
    for (int i = 0; i + length <= secret.size(); ++i) {
        if (text.contains(secret.mid(i, length)))
            return true;
    }
    return false;
}

} // namespace LogCapture
