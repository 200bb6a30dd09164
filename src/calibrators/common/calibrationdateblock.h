#pragma once

#include "calibrators/common/commandengine.h"

#include "calib/passworddlg.h"

#include "calibrators/common/pageblock.h"

#include <QObject>

class QDateTimeEdit;

// The firmware build time and the last-calibration time of a device. The
// last-calibration time is set to "now" on the device after a question and
// the access password; the device is then read again to show what it stored.
// A device that keeps one last-calibration time per channel has one block per
// channel, each with its own widgets ("_ch<n>"), question and password.
class CalibrationDateBlock : public PageBlock
{
    Q_OBJECT
public:
    // writeStep: the step of the date write in the page's answer table;
    // channel: the channel whose time this is, 0 for the device's one.
    CalibrationDateBlock(QWidget* form, CommandEngine* engine, int writeStep, int channel = 0);

    // Read steps: the last-calibration time, then the build time.
    CommandEngine::Step lastCalibrationStep(int seq) const;
    CommandEngine::Step buildTimeStep(int seq, int minFirmware) const;
    // The answer to the date write: a full read follows.
    CommandEngine::Step writeAnswerStep() const;

    void reset();
    // Seconds since 1970-01-01 UTC as the page shows them (local time).
    static QDateTime fromDevice(uint secs);

public slots:
    // The date button: question, then the password when the page is idle.
    void ask();
    // The password dialog's answers.
    void passwordAccepted();
    void passwordRefused();

public:
    PasswordDlg* passwordDialog() { return &m_password; }

private:
    QString command() const;

    int m_writeStep;
    int m_channel;
    QDateTimeEdit* m_buildTime;
    QDateTimeEdit* m_lastCalibration;
    PasswordDlg m_password;
};
