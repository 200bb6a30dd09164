#include "calibrationdateblock.h"

#include "calibrators/common/formwidgets.h"
#include "messageboxes.h"

#include <QDateTimeEdit>
#include <QToolButton>

using Outcome = CommandEngine::Outcome;
using Answer = CommandEngine::Answer;

CalibrationDateBlock::CalibrationDateBlock(QWidget* form, CommandEngine* engine, int writeStep)
    : PageBlock(form, engine)
    , m_writeStep(writeStep)
{
    m_buildTime = formWidget<QDateTimeEdit>(form, "dateTimeEdit_build_time");
    m_lastCalibration = formWidget<QDateTimeEdit>(form, "dateTimeEdit_exec_datetime");
    connect(formWidget<QToolButton>(form, "toolButton_exec_datetime"), &QToolButton::pressed, this,
            &CalibrationDateBlock::ask);
    connect(&m_password, &PasswordDlg::pwdOk, this, &CalibrationDateBlock::passwordAccepted);
    connect(&m_password, &PasswordDlg::pwdFail, this, &CalibrationDateBlock::passwordRefused);
}

QDateTime CalibrationDateBlock::fromDevice(uint secs)
{
    return QDateTime::fromSecsSinceEpoch(qint64(secs));
}

CommandEngine::Step CalibrationDateBlock::lastCalibrationStep(int seq) const
{
    QDateTimeEdit* edit = m_lastCalibration;
    return CommandEngine::valueStep(seq, QStringLiteral("ATCEXTM"), [edit](const Answer& a) {
        edit->setDateTime(fromDevice(a.toUInt()));
        return Outcome::Done;
    }).as(CommandEngine::Value::Unsigned);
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
    return CommandEngine::valueStep(m_writeStep, QStringLiteral("ATCEXTM"),
                                    [](const Answer&) { return Outcome::Refresh; }).as(CommandEngine::Value::Any);
}

void CalibrationDateBlock::reset()
{
    m_buildTime->setDateTime(fromDevice(0));
    m_lastCalibration->setDateTime(fromDevice(0));
}

void CalibrationDateBlock::ask()
{
    if (askWhileIdle(tr("Last Calibration Time"), tr("Do you want to change the update time?")))
        m_password.show();
}

void CalibrationDateBlock::passwordAccepted()
{
    // The dialog may have stayed open while a read started.
    if (!m_engine->isIdle())
        return;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    m_engine->queue(APPLY, m_writeStep,
                    QStringLiteral("ATCEXTM ") + QString::number(quint64(now)) + QLatin1String("\r\n"));
}

void CalibrationDateBlock::passwordRefused()
{
    MessageBoxes::critical(m_form, QStringLiteral("Error"), tr("The password is wrong."));
}
