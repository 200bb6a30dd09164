#include "factoryreset.h"

#include "calibrators/common/formwidgets.h"
#include "messageboxes.h"

#include <QPushButton>

using Outcome = CommandEngine::Outcome;
using Answer = CommandEngine::Answer;

FactoryReset::FactoryReset(QWidget* form, CommandEngine* engine, int step)
    : PageBlock(form, engine)
    , m_step(step)
{
    connect(formWidget<QPushButton>(form, "pushButton_factoryreset"), &QPushButton::clicked, this,
            &FactoryReset::ask);
}

void FactoryReset::ask()
{
    if (askWhileIdle(tr("Factory Reset"), tr("Your work will be erased. Would you like to continue?")))
        m_engine->queue(APPLY, m_step, QStringLiteral("ATCFTRST\r\n"));
}

CommandEngine::Step FactoryReset::answerStep() const
{
    CommandEngine* engine = m_engine;
    QWidget* form = m_form;
    CommandEngine::Step step = CommandEngine::valueStep(m_step, QStringLiteral("ATCFTRST"), [engine, form](const Answer& a) {
        if (a.isOk()) {
            // The read starts while the box is still open.
            engine->refreshLater();
            MessageBoxes::information(form, QStringLiteral("Factory Reset"), tr("the Factory Reset is completed."));
        } else {
            engine->finishWrite(false);
            MessageBoxes::critical(form, QStringLiteral("ERROR"), tr("factory reset failed...!"));
        }
        return Outcome::Handled;
    });
    step.judgesFailure = true;
    return step;
}
