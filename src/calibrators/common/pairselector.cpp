/*
 * Finds pair group boxes and preview LCDs on the form by name, tracks which pair is selected, and
 * routes incoming channel values to the previews, the two big views and the charts. Checking a box
 * goes through toggled, which keeps one box checked, clears the charts, emits selectionChanged and
 * asks the engine to refresh. m_values mirrors the previews as numbers, NaN where nothing is
 * shown, so value() reads back what is displayed.
 */
#include "pairselector.h"

#include "calibrators/common/commandengine.h"
#include "calibrators/common/formwidgets.h"
#include "calibrators/common/measurementpanel.h"
#include "calibrators/common/pagedisplay.h"
#include "core/logstream.h"

#include <QGroupBox>
#include <QLCDNumber>

PairSelector::PairSelector(QWidget* form, CommandEngine* engine, PageDisplay* display, const QList<Pair>& pairs,
                           int model)
    : PageBlock(form, engine)
    , m_display(display)
    , m_pairs(pairs)
    , m_model(model)
{
    // Pair p is named after its two channels: p = 1 gives groupBox_ch3_4.
    for (int p = 0; p < m_pairs.size(); ++p) {
        const QString name = QStringLiteral("groupBox_ch%1_%2").arg(2 * p + 1).arg(2 * p + 2);
        m_groups << formWidget<QGroupBox>(form, name.toLatin1().constData());
    }
    m_previews = channelWidgets<QLCDNumber>(form, "lcdNumber_preview_ch%1", 2 * m_pairs.size());
    // One value per preview, all NaN until values arrive.
    m_values.fill(qQNaN(), m_previews.size());
    m_view1 = formWidget<QGroupBox>(form, "groupBox_ch1");
    m_view2 = formWidget<QGroupBox>(form, "groupBox_ch2");
    m_lcd1 = formWidget<QLCDNumber>(form, "lcdNumber_ch1");
    m_lcd2 = formWidget<QLCDNumber>(form, "lcdNumber_ch2");

    // The first pair is selected before the boxes are watched.
    for (int p = 0; p < m_groups.size(); ++p) {
        m_groups.at(p)->setCheckable(true);
        m_groups.at(p)->setChecked(p == 0);
    }
    for (int p = 0; p < m_groups.size(); ++p)
        connect(m_groups.at(p), &QGroupBox::toggled, this, [this, p](bool on) { toggled(p, on); });
}

void PairSelector::toggled(int pair, bool on)
{
    // An uncheck is ignored, including the ones this loop causes on other boxes; the selection
    // stays.
    if (!on)
        return;
    for (int p = 0; p < m_groups.size(); ++p) {
        if (p != pair)
            m_groups.at(p)->setChecked(false);
    }
    // Rechecking the selected box only restores the single check, with no clearing or reading.
    if (pair == m_selected)
        return;
    m_selected = pair;
    if (m_display)
        m_display->clearCharts();
    emit selectionChanged(pair);
    m_engine->refresh();
}

void PairSelector::showValues(int firstChannel, const QStringList& fields, double key)
{
    for (int i = 0; i < fields.size(); ++i) {
        // Example: firstChannel 3 with three fields fills previews 3, 4 and 5 (indices 2 to 4);
        // fields past the last preview are skipped.
        const int index = firstChannel - 1 + i;
        if (index < 0 || index >= m_previews.size())
            continue;
        m_previews.at(index)->display(fields.at(i));
        m_values[index] = MeasurementPanel::number(fields.at(i));
    }
    for (int view = 1; view <= 2; ++view) {
        // With pair 1 selected, view 1 shows channel 3; with firstChannel 3, it takes field 0.
        const int i = channelOf(view) - firstChannel;
        if (i < 0 || i >= fields.size())
            continue;
        (view == 1 ? m_lcd1 : m_lcd2)->display(fields.at(i));
        if (m_display)
            m_display->addPoint(view, key, MeasurementPanel::number(fields.at(i)));
    }
}

void PairSelector::blank(const QVector<int>& channels)
{
    for (int channel : channels) {
        const int index = channel - 1;
        if (index < 0 || index >= m_previews.size())
            continue;
        m_previews.at(index)->display(QString());
        m_values[index] = qQNaN();
        for (int view = 1; view <= 2; ++view) {
            if (channelOf(view) == channel)
                (view == 1 ? m_lcd1 : m_lcd2)->display(QString());
        }
    }
}

double PairSelector::value(int channel) const
{
    // Channels are 1-based; one out of range yields NaN, as a blank one does.
    if (channel < 1 || channel > m_values.size())
        return qQNaN();
    return m_values.at(channel - 1);
}

void PairSelector::showTitles()
{
    LogStream() << "## setSelectedChannel : " << m_selected;
    LogStream() << "## ZQ_Model : " << m_model;
    const Pair& p = m_pairs.at(m_selected);
    m_view1->setTitle(p.first);
    m_view2->setTitle(p.second);
}

void PairSelector::reset()
{
    m_view1->setTitle(tr("Channel 1"));
    m_view2->setTitle(tr("Channel 2"));
    m_lcd1->display(QString());
    m_lcd2->display(QString());
    for (QLCDNumber* lcd : qAsConst(m_previews))
        lcd->display(QString());
    m_values.fill(qQNaN());
}
