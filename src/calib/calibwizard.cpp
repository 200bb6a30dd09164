/*
 * Implements the calibration window's navigation lock and its closing rules. applyLock disables
 * every page and the Back, Next, Commit and Finish buttons. The event filter on those buttons
 * keeps them disabled and swallows their clicks and keys while locked. done turns Finish into
 * writeDone after page validation, and Escape into a close. closeEvent lets a close through once
 * lockedCloseAfter() milliseconds have passed on the waiting timer.
 */
#include "calibwizard.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>

CalibWizard::CalibWizard(QWidget* parent)
    : QWizard(parent)
{
    setOption(QWizard::NoCancelButton, true);
    // The filter must sit on the buttons themselves, because eventFilter only acts on watched
    // objects that are among these four.
    for (QAbstractButton* b : navigationButtons())
        b->installEventFilter(this);
}

QList<QAbstractButton*> CalibWizard::navigationButtons() const
{
    return {button(QWizard::BackButton), button(QWizard::NextButton), button(QWizard::CommitButton),
            button(QWizard::FinishButton)};
}

void CalibWizard::setNavigationLocked(bool locked)
{
    if (m_locked == locked)
        return;
    m_locked = locked;
    if (locked)
        m_waitingSince.start();
    applyLock();
}

void CalibWizard::commandWritten()
{
    m_waitingSince.start();
}

void CalibWizard::applyLock()
{
    const QList<int> ids = pageIds();
    for (int id : ids) {
        if (QWizardPage* p = page(id))
            p->setEnabled(!m_locked);
    }
    if (m_locked) {
        for (QAbstractButton* b : navigationButtons())
            b->setEnabled(false);
    } else if (QWizardPage* p = currentPage()) {
        // Let the wizard work out again which buttons apply to this page.
        emit p->completeChanged();
    } else {
        // Without a current page there is no page to ask, so all four buttons come back enabled.
        for (QAbstractButton* b : navigationButtons())
            b->setEnabled(true);
    }
}

bool CalibWizard::eventFilter(QObject* watched, QEvent* event)
{
    if (m_locked) {
        auto* b = qobject_cast<QAbstractButton*>(watched);
        if (b && navigationButtons().contains(b)) {
            switch (event->type()) {
            case QEvent::EnabledChange:
                // The wizard re-enables its buttons on its own occasions.
                if (b->isEnabled())
                    b->setEnabled(false);
                break;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::Shortcut:
                // Returning true drops the event, so a click, key or shortcut never reaches a
                // locked button.
                return true;
            default:
                break;
            }
        }
    }
    return QWizard::eventFilter(watched, event);
}

void CalibWizard::keyPressEvent(QKeyEvent* event)
{
    if (m_locked) {
        switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            return;
        default:
            break;
        }
    }
    QWizard::keyPressEvent(event);
}

void CalibWizard::done(int result)
{
    if (m_locked) {
        qDebug("CalibWizard::done : %d ignored, a command is in flight", result);
        return;
    }
    qDebug("CalibWizard::done : %d", result);
    if (result == QDialog::Accepted) {
        // The page checks what was entered (its box says why not).
        if (!validateCurrentPage())
            return;
        // QWizard::done is not called here, so the dialog is not accepted and stays open for the
        // owner.
        emit writeDone(result);
        return;
    }
    // Escape (the reject path) ends the wizard like its close button: it
    // writes nothing. Where Escape does not end it, it does nothing.
    if (!m_escapeCloses)
        return;
    QWidget::close();
}

void CalibWizard::closeEvent(QCloseEvent* event)
{
    // With a limit of 30000 and a command written 10 s ago, elapsed is 10000, below the limit, and
    // the close is ignored; from 30000 on it passes although still locked.
    if (m_locked && m_waitingSince.elapsed() < m_lockedCloseAfterMs) {
        qDebug("CalibWizard::closeEvent ignored, a command is in flight");
        event->ignore();
        return;
    }
    qDebug("CalibWizard::closeEvent");
    event->accept();
    // This emits the signal of the same name rather than calling QWidget::close; accepting the
    // event already hides the window.
    emit close();
}
