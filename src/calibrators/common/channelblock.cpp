/*
 * Binds one form's per-channel widgets to a CommandEngine. The constructor finds each channel's
 * widgets by name, fills the type lists and wires the apply buttons so they queue APPLY commands.
 * The step factories give the engine handlers that put read answers into those widgets.
 * Per-channel state (type code, read flags and sent texts) is indexed by channel minus one; the
 * show methods fill it and reset() clears it.
 */
#include "channelblock.h"

#include "calibrators/common/formwidgets.h"
#include "widgets/resizelabel.h"
#include "calib/valuestyle.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QToolButton>

using Outcome = CommandEngine::Outcome;
using Answer = CommandEngine::Answer;

// Every channel starts with type -1 (none), no read flags and an empty hash of sent texts.
ChannelBlock::ChannelBlock(QWidget* form, CommandEngine* engine, const Config& config)
    : QObject(form)
    , m_form(form)
    , m_engine(engine)
    , m_config(config)
    , m_types(config.channels, -1)
    , m_read(config.channels, 0)
    , m_sent(config.channels)
{
    const int n = config.channels;
    // A block without a type stem has no type lists on its form.
    const bool typed = !config.typeStem.isEmpty();
    if (typed)
        typeCombos = channelWidgets<QComboBox>(form, "comboBox_sensortype_ch%1", n);
    valueLcds = channelWidgets<QLCDNumber>(form, "lcdNumber_ch%1", n);
    unitLabels = channelWidgets<ResizeLabel>(form, "label_unit_ch%1", n);
    offsetSpins = channelWidgets<QDoubleSpinBox>(form, "doubleSpinBox_offset_ch%1", n);
    rangeMinSpins = channelWidgets<QDoubleSpinBox>(form, "doubleSpinBox_range_min_ch%1", n);
    rangeMaxSpins = channelWidgets<QDoubleSpinBox>(form, "doubleSpinBox_range_max_ch%1", n);
    correctionMinSpins = channelWidgets<QDoubleSpinBox>(form, "doubleSpinBox_correction_min_ch%1", n);
    correctionMaxSpins = channelWidgets<QDoubleSpinBox>(form, "doubleSpinBox_correction_max_ch%1", n);
    // Without a type stem this stays empty, and the loop skips to the next channel before it would
    // index it.
    const QVector<QToolButton*> typeButtons =
        typed ? channelWidgets<QToolButton>(form, "toolButton_sensortype_apply_ch%1", n) : QVector<QToolButton*>();
    const QVector<QToolButton*> offsetButtons = channelWidgets<QToolButton>(form, "toolButton_offset_apply_ch%1", n);

    for (int i = 0; i < n; ++i) {
        // Commands and answers number channels from 1, and the lambdas capture ch by value so each
        // button always sends its own channel.
        const int ch = i + 1;
        ValueStyle::markOnEdit(offsetSpins.at(i));
        connect(offsetButtons.at(i), &QToolButton::pressed, this, [this, ch] { applyOffset(ch); });
        if (!typed)
            continue;
        QComboBox* combo = typeCombos.at(i);
        // The texts are the device's, not translated.
        for (const Type& t : qAsConst(m_config.types))
            combo->addItem(t.text, t.code);
        // "NONE" must stay the last entry: showType and reset select it as count() - 1, and its
        // data -1 means no type.
        combo->addItem(QStringLiteral("NONE"), -1);
        // A list is green again when it shows the device's type.
        ValueStyle::markOnEdit(combo);
        connect(typeButtons.at(i), &QToolButton::pressed, this, [this, ch] { applyType(ch); });
    }
}

void ChannelBlock::applyType(int channel)
{
    // With NONE chosen the code sent is -1, so typeStem "ATCCTS" on channel 2 gives "ATCCTS2
    // -1\r\n".
    const int type = typeCombos.at(channel - 1)->currentData().toInt();
    m_engine->queue(APPLY, m_config.typeStep,
                    m_config.typeStem + QStringLiteral("%1 %2\r\n").arg(channel).arg(type), channel);
}

void ChannelBlock::applyOffset(int channel)
{
    // The offset is written as the text writeBackFixed makes from the spin box, so channel 3 sends
    // "ATCOFF3 " followed by that text.
    m_engine->queue(APPLY, m_config.offsetStep,
                    QStringLiteral("ATCOFF%1 %2\r\n").arg(channel).arg(ValueStyle::writeBackFixed(offsetSpins.at(channel - 1))),
                    channel);
}

void ChannelBlock::showType(const Answer& a)
{
    const int i = a.channel - 1;
    QComboBox* combo = typeCombos.at(i);
    // A code the list does not have shows "NONE", the last entry, which the
    // pages take for no type; it is the device's value only for -1.
    const int code = a.toInt();
    // An unknown code selects NONE before showDeviceData sees it; m_types then stores what the
    // list ends up showing, not the raw code.
    if (combo->findData(code) < 0)
        combo->setCurrentIndex(combo->count() - 1);
    ValueStyle::showDeviceData(combo, code, a.value);
    m_types[i] = combo->currentData().toInt();
}

CommandEngine::Step ChannelBlock::typeStep(bool forWrite, std::function<void(int)> afterShown)
{
    return CommandEngine::channelStep(m_config.typeStep, m_config.typeStem, QString(),
                                      [this, forWrite, afterShown](const Answer& a) {
                                          showType(a);
                                          if (afterShown)
                                              afterShown(a.channel);
                                          // Done lets the engine go on to the next channel or step
                                          // of the read; Refresh ends a write and schedules a full
                                          // read of the device.
                                          return forWrite ? Outcome::Refresh : Outcome::Done;
                                      }).as(CommandEngine::Value::Whole);
}

CommandEngine::Step ChannelBlock::offsetStep(std::function<Outcome(const Answer&)> then)
{
    return CommandEngine::channelStep(m_config.offsetStep, QStringLiteral("ATCOFF"), QString(),
                                      [this, then](const Answer& a) {
                                          showSetting(a.channel, Offset, offsetSpins.at(a.channel - 1),
                                                      a.toDouble(), a.value);
                                          // Without then, the answer counts as done and the read
                                          // goes on.
                                          return then ? then(a) : Outcome::Done;
                                      })
        .shownWith(offsetSpins.first()->decimals());
}

void ChannelBlock::showSetting(int channel, Setting setting, QDoubleSpinBox* box, double value, const QString& sent)
{
    // This is a reference, so the flag changes below land in m_read.
    int& read = m_read[channel - 1];
    // The text is stored even when the box cannot hold the value, so sentText can give the device
    // back exactly what it sent.
    m_sent[channel - 1].insert(setting, sent);
    if (ValueStyle::showDeviceValue(box, value, sent))
        read |= setting;
    else
        read &= ~setting;
}

void ChannelBlock::showCorrection(bool high, const Answer& a)
{
    const int i = a.channel - 1;
    QDoubleSpinBox* range = (high ? rangeMaxSpins : rangeMinSpins).at(i);
    QDoubleSpinBox* box = (high ? correctionMaxSpins : correctionMinSpins).at(i);
    // The box shows the range box's current value minus the device's point, so the range must
    // already be shown: range max 100 and device 98.5 show 1.5.
    showSetting(a.channel, high ? CorrectionHigh : CorrectionLow, box, range->value() - a.toDouble(), a.value);
}

void ChannelBlock::showRange(bool high, const Answer& a)
{
    QDoubleSpinBox* box = (high ? rangeMaxSpins : rangeMinSpins).at(a.channel - 1);
    showSetting(a.channel, high ? RangeHigh : RangeLow, box, a.toDouble(), a.value);
}

CommandEngine::Step ChannelBlock::correctionStep(int seq, bool high)
{
    return CommandEngine::channelStep(seq, QStringLiteral("ATCCH"), high ? QStringLiteral("CHI") : QStringLiteral("CLO"),
                                      [this, high](const Answer& a) {
                                          showCorrection(high, a);
                                          return Outcome::Done;
                                      })
        .shownWith(correctionMinSpins.first()->decimals());
}

void ChannelBlock::reset(int count)
{
    // The count is capped at the configured channels so the widget vectors are never overrun;
    // typeCombos is empty when the block has no type lists, hence the size check.
    for (int i = 0; i < qMin(count, m_config.channels); ++i) {
        if (i < typeCombos.size()) {
            QComboBox* combo = typeCombos.at(i);
            // The list goes back to its last entry, "NONE".
            ValueStyle::clearRead(combo, combo->count() - 1);
        }
        m_types[i] = -1;
        m_read[i] = 0;
        m_sent[i].clear();
        unitLabels.at(i)->setText(QString());
        for (QDoubleSpinBox* box : {offsetSpins.at(i), rangeMinSpins.at(i), rangeMaxSpins.at(i),
                                    correctionMinSpins.at(i), correctionMaxSpins.at(i)}) {
            box->setSuffix(QString());
            // Each box loses its unit and goes back to 0 in plain look, so no read flag survives
            // until the device answers again.
            ValueStyle::clearRead(box, 0);
        }
    }
}

void ChannelBlock::setSuffix(const QString& suffix, int count)
{
    // The same cap as in reset: channels beyond the form's groups are ignored.
    for (int i = 0; i < qMin(count, m_config.channels); ++i) {
        for (QDoubleSpinBox* box : {offsetSpins.at(i), rangeMinSpins.at(i), rangeMaxSpins.at(i),
                                    correctionMinSpins.at(i), correctionMaxSpins.at(i)})
            box->setSuffix(suffix);
    }
}
