#pragma once

#include "sim_env.h"
#include "windowrig.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QWidget;

// An environment sensor on a pseudo-terminal, opened by a real main window
// the way a technician opens it: listed, picked, its version read and its
// page built. Message boxes are answered at once and recorded.
class EnvRig : public WindowRig
{
public:
    // Plugs the model in and opens it; the first full read runs.
    EnvRig(SimEnv::Model model, int firmware);

    bool opened() const;
    // Idle, and no read about to start (a re-read follows some answers).
    bool waitIdle(int timeoutMs = 5000);
    // Gives the device these settings and reads it again (REFRESH).
    bool reread(const QList<QPair<QString, QString>>& settings = {});
    // The commands the device received, without polls and "ATCVER".
    QStringList commands() const;
    void clearCommands();
    // The status bar text without the port's name.
    QString status() const;
    bool polling() const;
    CalibratorPage* page() const;
    template <class T>
    T* w(const QString& name) const
    {
        return findWidget(name) ? qobject_cast<T*>(findWidget(name)) : nullptr;
    }
    QWidget* findWidget(const QString& name) const;
    // Edits a setting and applies it: a radio is clicked; a spin box gets
    // the value and its apply button is pressed.
    void editAndApply(const QString& widget, double value, const QString& apply);
    // The widgets whose visibility differs from what is asked.
    QStringList wrongVisibility(const QStringList& shown, const QStringList& hidden) const;
    // The next poll line the device sends, and waits until the page shows
    // it on the first LCD (text as the LCD shows a number).
    void sendPoll(const QString& values);

private:
    SimEnv::Model m_model;
};
