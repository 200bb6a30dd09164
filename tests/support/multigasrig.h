#pragma once

#include "calib/calibwizard.h"
#include "pagerig.h"
#include "spanparameters.h"

#include <QPointer>
#include <QPushButton>
#include <QToolButton>

// Starts the calibration of gas channel 1..3 on a four-channel gas page, as
// the technician would: "zero" presses the channel's zero button; "wizard"
// presses its parameter button, answers the question, types zero, span and
// span gas and presses Finish twice (the second press must write nothing).
// Returns what went wrong, empty when all went as it should.
template <class Page>
QString startChannelCalibration(PageRig<Page>& rig, int channel, const QString& how, double zero, double span,
                                double ppm)
{
    const QString ch = QString::number(channel);
    if (how == QLatin1String("zero")) {
        emit rig.template w<QToolButton>("toolButton_zerocal_apply_ch" + ch)->pressed();
        return QString();
    }
    emit rig.template w<QPushButton>("pushButton_mannual_ch" + ch)->pressed();
    const QStringList titles{"[CO]Calibration", "[O2]Calibration", "[H2S]Calibration"};
    const QString question = titles.value(channel - 1) + "|Do you want to change the parameters?";
    if (rig.titledBoxes().value(0) != question)
        return "no question " + question + ", boxes: " + rig.titledBoxes().join(" / ");
    QPointer<CalibWizard> wizard = rig.page->wizard();
    if (!wizard)
        return QStringLiteral("no wizard");
    fillSpanParameters(wizard, zero, span, ppm);
    wizard->accept();
    wizard->accept();
    if (!waitFor([&] { return wizard.isNull(); }))
        return QStringLiteral("the wizard stayed open");
    return QString();
}
