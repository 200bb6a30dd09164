/*
 * Reads two device times, the last calibration and the firmware build, as unsigned seconds since
 * the epoch and shows them in date-time edits. The date button asks its question only while the
 * page is idle, then opens the password dialog. An accepted password queues an APPLY write of the
 * current time to m_writeStep. Any answer to that write returns Refresh, so the edit then shows
 * what the device stored, read back. With a channel above 0, the block uses widgets with the
 * "_ch<n>" suffix and a numbered write command.
 */
#include "calibrationdateblock.h"

#include "core/calibratorhost.h"
#include "calibrators/common/formwidgets.h"
#include "calib/messageboxes.h"

#include <QDateTimeEdit>
#include <QToolButton>

using Outcome = CommandEngine::Outcome;
using Answer = CommandEngine::Answer;

CalibrationDateBlock::CalibrationDateBlock(QWidget* form, CommandEngine* engine, int writeStep, int channel)
    : PageBlock(form, engine)
    , m_writeStep(writeStep)
    , m_channel(channel)
{
    // Channel 2 gives "_ch2", naming "dateTimeEdit_exec_datetime_ch2" and
    // "toolButton_exec_datetime_ch2". The build-time edit takes no suffix, so every channel's
    // block finds the same one.
    const QByteArray suffix = channel > 0 ? "_ch" + QByteArray::number(channel) : QByteArray();
    m_buildTime = formWidget<QDateTimeEdit>(form, "dateTimeEdit_build_time");
    m_lastCalibration = formWidget<QDateTimeEdit>(form, "dateTimeEdit_exec_datetime" + suffix);
    connect(formWidget<QToolButton>(form, "toolButton_exec_datetime" + suffix), &QToolButton::pressed, this,
            &CalibrationDateBlock::ask);
    connect(&m_password, &PasswordDlg::pwdOk, this, &CalibrationDateBlock::passwordAccepted);
    connect(&m_password, &PasswordDlg::pwdFail, this, &CalibrationDateBlock::passwordRefused);
}

QDateTime CalibrationDateBlock::fromDevice(uint secs)
{
    // Widening the uint to qint64 keeps times past 2^31 seconds positive.
    return QDateTime::fromSecsSinceEpoch(qint64(secs));
}

QString CalibrationDateBlock::command() const
{
    // Channel 3 gives "ATCEXTM3", written as "ATCEXTM3 <seconds>\r\n".
    return m_channel > 0 ? QStringLiteral("ATCEXTM%1").arg(m_channel) : QStringLiteral("ATCEXTM");
}

CommandEngine::Step CalibrationDateBlock::lastCalibrationStep(int seq) const
{
    QDateTimeEdit* edit = m_lastCalibration;
    auto show = [edit](const Answer& a) {
        edit->setDateTime(fromDevice(a.toUInt()));
        return Outcome::Done;
    };
    // The read answers under the plain "ATCEXTM" key, tied to this block's channel by onChannel.
    if (m_channel > 0)
        return CommandEngine::channelStep(seq, QStringLiteral("ATCEXTM"), QString(), show)
            .onChannel(m_channel)
            .as(CommandEngine::Value::Unsigned);
    return CommandEngine::valueStep(seq, QStringLiteral("ATCEXTM"), show).as(CommandEngine::Value::Unsigned);
}

CommandEngine::Step CalibrationDateBlock::buildTimeStep(int seq, int minFirmware) const
{
    QDateTimeEdit* edit = m_buildTime;
    return CommandEngine::valueStep(seq, QStringLiteral("ATCBLDTM"), [edit](const Answer& a) {
        edit->setDateTime(fromDevice(a.toUInt()));
        return Outcome::Done;
    }, minFirmware).as(CommandEngine::Value::Unsigned);
}

CommandEngine::Step CalibrationDateBlock::writeAnswerStep() const
{
    // Value::Any takes whatever the device answers. The edit is not set from the time sent but
    // from the full read that Refresh asks for.
    auto reread = [](const Answer&) { return Outcome::Refresh; };
    if (m_channel > 0)
        return CommandEngine::channelStep(m_writeStep, QStringLiteral("ATCEXTM"), QString(), reread)
            .as(CommandEngine::Value::Any);
    return CommandEngine::valueStep(m_writeStep, QStringLiteral("ATCEXTM"), reread).as(CommandEngine::Value::Any);
}

void CalibrationDateBlock::reset()
{
    // Zero seconds shows the epoch in local time, so no earlier device's dates remain.
    m_buildTime->setDateTime(fromDevice(0));
    m_lastCalibration->setDateTime(fromDevice(0));
}

void CalibrationDateBlock::ask()
{
    const QString title = m_channel > 0 ? tr("[Channel %1]Last Calibration Time").arg(m_channel)
                                        : tr("Last Calibration Time");
    if (askWhileIdle(title, tr("Do you want to change the update time?")))
        m_password.show();
}

void CalibrationDateBlock::passwordAccepted()
{
    // The dialog may have stayed open while a read started: nothing is
    // written then, and the technician is told so.
    if (!m_engine->isIdle()) {
        qDebug("passwordAccepted() : the page is busy, the last calibration time is not changed.");
        if (m_engine->host())
            m_engine->host()->showStatusMessage(tr("the last calibration time was not changed: the device was busy."));
        MessageBoxes::critical(m_form, QStringLiteral("ERROR"),
                               tr("The last calibration time was not changed, as the device was busy. Try again "
                                  "when the page is idle."));
        return;
    }
    // The time is taken when the password is accepted, not when the question was answered.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    m_engine->queue(APPLY, m_writeStep, command() + QLatin1Char(' ') + QString::number(quint64(now)) + QLatin1String("\r\n"),
                    m_channel);
}

void CalibrationDateBlock::passwordRefused()
{
    MessageBoxes::critical(m_form, QStringLiteral("Error"), tr("The password is wrong."));
}
