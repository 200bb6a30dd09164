#pragma once

#include "calibrators/common/pageblock.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

class PageDisplay;
class QGroupBox;
class QLCDNumber;

// Live values shown in pairs: every value has a small preview LCD, two of
// them side by side in one checkable group box per pair; exactly one pair is
// the selected one, shown large in the two big views (groupBox_ch1 and
// groupBox_ch2, with lcdNumber_ch1 and lcdNumber_ch2) and plotted on the
// page's two charts. Checking another pair's box unchecks the others, clears
// the charts and reads the device again, so that the big views show the new
// pair's settings; unchecking the selected box changes nothing.
//
// On the form: pair p (0-based) is groupBox_ch<2p+1>_<2p+2> holding
// lcdNumber_preview_ch<2p+1> and lcdNumber_preview_ch<2p+2>.
class PairSelector : public PageBlock
{
    Q_OBJECT
public:
    // The titles of the two big views while a pair is selected.
    struct Pair {
        QString first;
        QString second;
    };

    // display: the page's charts 1 and 2 (may be null); model: the model code
    // for the selection's log line.
    PairSelector(QWidget* form, CommandEngine* engine, PageDisplay* display, const QList<Pair>& pairs, int model);

    int selected() const { return m_selected; }
    int pairCount() const { return m_pairs.size(); }
    // The value channel (1-based) a big view (1 or 2) shows.
    int channelOf(int view) const { return 2 * m_selected + view; }
    // The pair's group box.
    QGroupBox* group(int pair) const { return m_groups.value(pair); }
    const QList<QGroupBox*>& groups() const { return m_groups; }

    // Values of channels firstChannel, firstChannel + 1, ... (1-based), as
    // received: on their previews and, for the selected pair's channels, on
    // the big views and the charts (at key, seconds since 1970 UTC). A field
    // without a number ("----", empty, text) is a gap in the chart.
    void showValues(int firstChannel, const QStringList& fields, double key);
    // The number a channel shows; NaN when none.
    double value(int channel) const;

    // Nothing shown for these channels (1-based) until the next values: on
    // their previews and, where selected, the big views. The charts keep
    // their points.
    void blank(const QVector<int>& channels);

    // The big views' titles for the selected pair.
    void showTitles();
    // Nothing shown: previews and big views blank, titles "Channel 1" and
    // "Channel 2". The selection stays.
    void reset();

signals:
    // The user chose another pair; the read of the device follows at once.
    void selectionChanged(int pair);

private:
    void toggled(int pair, bool on);

    PageDisplay* m_display;
    QList<Pair> m_pairs;
    int m_model;
    int m_selected = 0;
    QList<QGroupBox*> m_groups;
    QVector<QLCDNumber*> m_previews;
    QVector<double> m_values;
    QGroupBox* m_view1;
    QGroupBox* m_view2;
    QLCDNumber* m_lcd1;
    QLCDNumber* m_lcd2;
};
