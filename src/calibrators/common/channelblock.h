#pragma once

#include "calibrators/common/commandengine.h"

#include <QHash>
#include <QObject>
#include <QVector>

class QComboBox;
class QDoubleSpinBox;
class QLCDNumber;
class ResizeLabel;

// The per-channel settings the DU400 pages share: the input type (a list of
// the device's types with "NONE" last), the offset, the range with its two
// correction points, and the LCD and unit label of the live value. The block
// finds the widgets on the form by their names (<kind>_ch<n>), fills the type
// lists, marks edited values, writes the type and the offset through the
// engine, and gives the engine the steps that read and answer them.
class ChannelBlock : public QObject
{
    Q_OBJECT
public:
    struct Type {
        QString text;
        int code;
    };
    struct Config {
        QString typeStem;     // "ATCCTS", "ATSINM"; empty: no type lists
        QList<Type> types;    // the device's types; "NONE" (-1) is added last
        int typeStep = 6;
        int offsetStep = 7;
        int channels = 4;     // channel groups on the form
    };

    ChannelBlock(QWidget* form, CommandEngine* engine, const Config& config);

    // The type of a channel (1-based) as last read: a code, or -1 for none.
    int type(int channel) const { return m_types.value(channel - 1, -1); }
    bool hasType(int channel) const { return type(channel) != -1; }

    // The type's answer: shown (then afterShown, when given); in the full
    // read the read goes on, answering a write the whole device is read again.
    CommandEngine::Step typeStep(bool forWrite, std::function<void(int channel)> afterShown = {});
    // The offset's answer: shown; then, when given, then() decides.
    CommandEngine::Step offsetStep(std::function<CommandEngine::Outcome(const CommandEngine::Answer&)> then = {});
    // A correction point (the low one at "CLO", the high one at "CHI"): the
    // box shows the range value minus the device's point.
    CommandEngine::Step correctionStep(int seq, bool high);
    void showCorrection(bool high, const CommandEngine::Answer& a);
    // A bound of the sensing range ("ATCCH<n>LO", "HI").
    void showRange(bool high, const CommandEngine::Answer& a);

    // The settings of a channel whose box holds what the device sent since
    // the last reset (flags).
    enum Setting {
        Offset = 0x1,
        RangeLow = 0x2,
        RangeHigh = 0x4,
        CorrectionLow = 0x8,
        CorrectionHigh = 0x10,
    };
    bool isRead(int channel, int settings) const { return (m_read.value(channel - 1) & settings) == settings; }
    // The text the device last sent for a setting of a channel (one flag),
    // whether its box could hold it or not; empty when nothing came since
    // the last reset. What gives the device back its own value.
    QString sentText(int channel, Setting setting) const { return m_sent.value(channel - 1).value(setting); }

    // Nothing read yet, for channels 1..count: type "NONE", values 0 without
    // unit, plain looks, empty unit labels. (The live values are the
    // measurement panel's.)
    void reset(int count);
    // The unit suffix of the offset, range and correction boxes.
    void setSuffix(const QString& suffix, int count);

    QVector<QComboBox*> typeCombos;
    QVector<QLCDNumber*> valueLcds;
    QVector<ResizeLabel*> unitLabels;
    QVector<QDoubleSpinBox*> offsetSpins;
    QVector<QDoubleSpinBox*> rangeMinSpins;
    QVector<QDoubleSpinBox*> rangeMaxSpins;
    QVector<QDoubleSpinBox*> correctionMinSpins;
    QVector<QDoubleSpinBox*> correctionMaxSpins;

private:
    void showType(const CommandEngine::Answer& a);
    void applyType(int channel);
    void applyOffset(int channel);
    // Shows a value the device sent in a box; the setting counts as read
    // while the box holds it exactly.
    void showSetting(int channel, Setting setting, QDoubleSpinBox* box, double value, const QString& sent);

    QWidget* m_form;
    CommandEngine* m_engine;
    Config m_config;
    QVector<int> m_types;
    QVector<int> m_read;
    QVector<QHash<int, QString>> m_sent;
};
