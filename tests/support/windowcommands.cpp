/*
 * Gathers the version request plus both poll commands and three follow-ups for a model, trimmed;
 * the set drops duplicates.
 */
#include "windowcommands.h"

#include "app/modeltable.h"

QSet<QString> windowCommands(unsigned code)
{
    QSet<QString> out{QStringLiteral("ATCVER")};
    const ModelTable::Row* row = ModelTable::find(code);
    for (bool microVolt : {false, true})
        out.insert(QString::fromLatin1(ModelTable::pollCommand(row, microVolt)).trimmed());
    for (auto f : {ModelTable::FollowUp::ATCH2, ModelTable::FollowUp::ATEX, ModelTable::FollowUp::ATACSLP})
        out.insert(QString::fromLatin1(ModelTable::followUpCommand(f)).trimmed());
    return out;
}
