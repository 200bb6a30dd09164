/*
 * Runs every message box through one function. It builds the box on the heap behind a QPointer and
 * lets either a test responder or exec() produce the answer. It then deletes the box only if the
 * box still exists. critical, information and question only fix the icon and the buttons.
 */
#include "messageboxes.h"

#include <QPointer>

namespace {
MessageBoxes::Responder& responder()
{
    // Built on first use, so setResponder works before any box is shown; while it holds an empty
    // function, real modal boxes are used.
    static MessageBoxes::Responder r;
    return r;
}
} // namespace

namespace MessageBoxes {

void setResponder(Responder r)
{
    responder() = std::move(r);
}

QMessageBox::StandardButton show(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                                 QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QPointer<QMessageBox> box = new QMessageBox(icon, title, text, buttons, parent);
    box->setTextFormat(Qt::PlainText);
    if (defaultButton != QMessageBox::NoButton)
        box->setDefaultButton(defaultButton);
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    if (responder()) {
        box->show();
        answer = responder()(box.data());
    } else {
        const int r = box->exec();
        if (box)
            answer = box->standardButton(box->clickedButton());
        // When no standard button was clicked, a non-negative exec result of a surviving box is
        // taken as the button.
        if (answer == QMessageBox::NoButton && r >= 0 && box)
            answer = QMessageBox::StandardButton(r);
    }
    if (box)
        delete box.data();
    return answer;
}

QMessageBox::StandardButton critical(QWidget* parent, const QString& title, const QString& text)
{
    return show(parent, QMessageBox::Critical, title, text, QMessageBox::Ok);
}

QMessageBox::StandardButton information(QWidget* parent, const QString& title, const QString& text)
{
    return show(parent, QMessageBox::Information, title, text, QMessageBox::Ok);
}

QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                     QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return show(parent, QMessageBox::Question, title, text, buttons, defaultButton);
}

} // namespace MessageBoxes
