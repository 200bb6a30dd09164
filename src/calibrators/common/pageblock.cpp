/*
 * Asks a page block's Yes/No question on its form.
 */
#include "calibrators/common/pageblock.h"

#include "calibrators/common/commandengine.h"
#include "calib/messageboxes.h"

#include <QPointer>

bool PageBlock::askWhileIdle(const QString& title, const QString& text)
{
    // The modal box runs events meanwhile; the guard is checked before m_engine, a member, is
    // touched.
    QPointer<PageBlock> self(this);
    const auto answer = MessageBoxes::question(m_form, title, text);
    return self && answer == QMessageBox::Yes && m_engine->isIdle();
}
