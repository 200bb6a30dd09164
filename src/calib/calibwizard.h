#pragma once

#include "core/globals.h"

#include <QElapsedTimer>
#include <QWizard>

// The window of a guided calibration. The owning page adds its pages at fixed
// ids, listens to the signals and decides when the wizard goes (deleteLater).
//
// - Finish emits writeDone(1) once the current page accepts its input
//   (validatePage); the window stays open.
// - Escape and the title-bar button emit close() and hide the window; they
//   never emit writeDone, so no owner can take them for a calibration. A
//   wizard that must be ended deliberately ignores Escape (setEscapeCloses).
// - While the owner has a command of the wizard in flight it locks the
//   navigation (setNavigationLocked): Back, Next, Finish, Escape and close do
//   nothing, and the pages' own buttons and boxes are disabled. The lock may
//   last over a chain of commands: the owner reports every command it writes
//   (commandWritten). A close that is tried once lockedCloseAfter()
//   milliseconds have passed since the lock began and since the last command
//   written is let through, so that a lost answer cannot trap the user in a
//   modal window.
class CalibWizard : public QWizard
{
    Q_OBJECT
public:
    explicit CalibWizard(QWidget* parent = nullptr);

    void setNavigationLocked(bool locked);
    bool isNavigationLocked() const { return m_locked; }

    int lockedCloseAfter() const { return m_lockedCloseAfterMs; }
    void setLockedCloseAfter(int ms) { m_lockedCloseAfterMs = ms; }

    // Whether Escape ends the wizard like its close button (the default) or
    // does nothing.
    void setEscapeCloses(bool closes) { m_escapeCloses = closes; }
    bool escapeCloses() const { return m_escapeCloses; }

    void done(int result) override;

public slots:
    // One of the owner's commands has just been written: its answer is
    // awaited from now, so the close waits lockedCloseAfter() again.
    void commandWritten();

signals:
    void close();
    void writeDone(int result);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QAbstractButton*> navigationButtons() const;
    void applyLock();

    bool m_locked = false;
    // Since the lock began or the last command was written, whichever came
    // later.
    QElapsedTimer m_waitingSince;
    // No command has a time-out: an answer that never comes would keep the
    // navigation locked for good, and the wizard is modal. After this long
    // without an answer the close button (never Escape) is let through, so
    // the technician can always leave; the page's REFRESH then starts over.
    // Closing never calibrates, so letting it through is safe.
    int m_lockedCloseAfterMs = answerLostMs;
    bool m_escapeCloses = true;
};
