#include "factoryreset.h"

#include "calibrators/common/formwidgets.h"

#include <QMessageBox>
#include <QPushButton>

using Outcome = CommandEngine::Outcome;
using Answer = CommandEngine::Answer;

FactoryReset::FactoryReset(QWidget* form, CommandEngine* engine, int step)
    : PageBlock(form, engine)
    , m_step(step)
    , m_failureTitle(QStringLiteral("ERROR"))
    , m_failureText(tr("factory reset failed...!"))
{
    connect(formWidget<QPushButton>(form, "pushButton_factoryreset"), &QPushButton::clicked, this,
            &FactoryReset::ask);
}

void FactoryReset::ask()
{
    if (askWhileIdle(tr("Factory Reset"), tr("Your work will be erased. Would you like to continue?")))
        m_engine->queue(APPLY, m_step, QStringLiteral("ATCFTRST\r\n"));
}

void FactoryReset::setFailureBox(const QString& title, const QString& text)
{
    m_failureTitle = title;
    m_failureText = text;
}

CommandEngine::Step FactoryReset::answerStep() const
{
    CommandEngine* engine = m_engine;
    const FactoryReset* self = this;
    CommandEngine::Step step = CommandEngine::valueStep(m_step, QStringLiteral("ATCFTRST"), [engine, self](const Answer& a) {
        // Only the exact answer "OK" is a completed reset ("NOK" is not).
        // The page goes idle first, then the box opens from the event loop;
        // a read (the one that follows a reset, or one put off behind the
        // reset) starts once the box is closed.
        if (a.isOk()) {
            engine->goIdle();
            engine->boxLater(QMessageBox::Information, QStringLiteral("Factory Reset"),
                             tr("the Factory Reset is completed."), true);
        } else {
            const QString title = self->m_failureTitle;
            const QString text = self->m_failureText;
            engine->finishWrite(false);
            engine->boxLater(QMessageBox::Critical, title, text);
        }
        return Outcome::Handled;
    });
    // The answer is the reset's result ("OK"), judged here.
    step.judgesFailure = true;
    step.result();
    return step;
}
