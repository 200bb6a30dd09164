#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

// Modal message boxes shown so that nothing is deleted under them: the box
// lives on the heap and is checked after its nested event loop returns, so a
// parent that was destroyed meanwhile (device unplugged, page replaced) takes
// the box with it and the call returns NoButton instead of crashing.
// Callers that touch their own members afterwards still guard themselves with
// a QPointer, as the box cannot know about them.
namespace MessageBoxes {

QMessageBox::StandardButton critical(QWidget* parent, const QString& title, const QString& text);
QMessageBox::StandardButton information(QWidget* parent, const QString& title, const QString& text);
QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                     QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton show(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                                 QMessageBox::StandardButtons buttons,
                                 QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// Tests: a responder gets every box (already built and shown, not yet in its
// event loop) and returns the answer at once instead of waiting for a click.
// It may run events itself (QTest::qWait) to act while the box is "open".
using Responder = std::function<QMessageBox::StandardButton(QMessageBox* box)>;
void setResponder(Responder responder);

} // namespace MessageBoxes
