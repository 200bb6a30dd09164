#pragma once

#include "calib/calibwizard.h"

#include <QObject>
#include <QPointer>

class CommandEngine;

// The one guided calibration a page runs at a time, around a CalibWizard:
// the checks before it opens, the window itself, the lock of its navigation
// while one of its commands is in flight, and its end. The page builds the
// wizard's pages, reacts to its signals and runs its command chains through
// the engine.
//
// While a wizard is open every command of the page's engine is one of the
// wizard's (the wizard is modal), so the session locks the navigation
// whenever the engine is busy, tells the wizard of every command written (its
// clock for a lost answer starts again), and remembers that the wizard has
// written to the device: an error from then on leaves the device somewhere
// between the old and the new values, and the page reads it again
// (hasWritten()).
class WizardSession : public QObject
{
    Q_OBJECT
public:
    // page: parent of the wizard and of the boxes.
    WizardSession(QWidget* page, CommandEngine* engine);
    ~WizardSession() override;

    // The checks before a wizard opens for a channel: without a sensor type
    // only the box "Please specify the sensor type."; otherwise the Yes/No
    // question titled title, its text question (translated, with %1 where
    // the channel number goes, e.g. "Do you want to calibrate the \"Channel
    // %1\" ?"). True to go on: Yes, and the page is still there and idle.
    // While a command is on its way or due, nothing is asked and the status
    // bar says why.
    bool confirm(int channel, bool typeSet, const QString& title, const QString& question);
    // The check of a wizard that starts from the channel's settings as the
    // device holds them, after confirm(): read tells whether the device has
    // sent them all. Without them (a read failed or never came) the boxes
    // hold no setting of the device's, so only the box "The channel's
    // settings have not been read from the device. Press REFRESH first." and
    // false.
    bool settingsRead(bool read);

    // A new wizard for a channel (an open one is closed first): Mac style,
    // modal, no title of its own; the caller adds its pages and shows it.
    CalibWizard* open(int channel);
    // Ends the open wizard (deferred delete, log "wizardClose()"); its
    // signals no longer reach the page. Nothing happens without one.
    void close();

    CalibWizard* wizard() const { return m_wizard; }
    bool isOpen() const { return !m_wizard.isNull(); }
    int channel() const { return m_channel; }
    // The page of the open wizard at id, when it is of type P.
    template <class P>
    P* page(int id) const
    {
        return m_wizard ? qobject_cast<P*>(m_wizard->page(id)) : nullptr;
    }
    // The title of a wizard page: "<model> CHANNEL <n> <name>".
    QString pageTitle(const QString& model, const QString& name) const;

    // The open wizard has had a command written to the device.
    bool hasWritten() const { return m_written; }

private:
    void engineBusy(bool busy);
    bool isEngineFree() const;

    QWidget* m_page;
    CommandEngine* m_engine;
    QPointer<CalibWizard> m_wizard;
    int m_channel = 0;
    bool m_written = false;
};
