#pragma once

#include "pagerig.h"
#include "sim_gas.h"

#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QWidget>

// A single-gas unit on a pseudo-terminal, found and opened by the real main
// window, which builds the unit's page: the common ground of the gas page
// tests. The poll is left out of commandsSince().
template <class Page>
struct GasRig : PageRig<Page> {
    SimZqGasUnit* unit;

    GasRig(const QString& model, int fw)
    {
        unit = new SimZqGasUnit(&this->device, model, fw);
        this->openPage();
        this->pollCommands = {QStringLiteral("ATCH"), QStringLiteral("ATACSLP")};
    }

    // One poll line with these fields, handed to the page at once; the unit
    // answers its later polls with the same fields, so none of them changes
    // what the line shows.
    void feedPoll(const QStringList& fields)
    {
        unit->setPollFields(fields);
        this->page->readData(QStringLiteral("ATCH") + fields.join(QLatin1Char(',')));
    }

    // A poll field without a number in a box that shows a live value: the
    // good line first, then the same line with `field` holding `text` (and a
    // new gas value, to see it arrived), then the good line again. Empty when
    // the box showed `shown`, then "----" with no sign in the plain style,
    // then `shown` again; otherwise what it showed instead.
    QString missingFieldProblem(const char* boxName, const QStringList& good, int field, const QString& text,
                                const QString& shown)
    {
        auto* box = this->template w<QDoubleSpinBox>(QLatin1String(boxName));
        auto* gas = this->template w<QLCDNumber>(QStringLiteral("lcdNumber_ch1"));
        feedPoll(good);
        if (box->text() != shown)
            return QStringLiteral("with the good line: ") + box->text();
        QStringList bad = good;
        bad[field] = text;
        bad[1] = QStringLiteral("7.5");
        feedPoll(bad);
        if (gas->value() != 7.5)
            return QStringLiteral("the line did not arrive");
        if (box->text() != QLatin1String("----") || !box->prefix().isEmpty() || !box->styleSheet().isEmpty())
            return QStringLiteral("without a number: ") + box->text() + QStringLiteral(" styled ") + box->styleSheet();
        feedPoll(good);
        if (box->text() != shown)
            return QStringLiteral("with a number again: ") + box->text();
        return QString();
    }
};
