#pragma once

#include "calibrators/common/commandengine.h"

#include <QObject>
#include <QVector>

#include <functional>

class QAbstractButton;
class QDoubleSpinBox;
class QSpinBox;
class QWidget;

// One setting of a page: a value box, the apply button beside it and the
// device's echo. Editing the box marks it as edited; pressing the button
// queues "<command> <value>" as a write; the answer (the echo, or the value
// read) is shown in the device style. A value the device sends that is not a
// number, or that the box cannot hold, is never shown as the device's value.
class SettingRow : public QObject
{
    Q_OBJECT
public:
    struct Config {
        // Written as command + " " + value + CR LF ("ATCOFF1 -0.50").
        QString command;
        // The step of the write's answer in the page's APPLY table.
        int step = 0;
        // The channel digit the answer must carry (0: none).
        int channel = 0;
        // The value as written; empty: fixed-point with two decimals.
        std::function<QString(double)> format;
    };

    // The box is a QDoubleSpinBox or a QSpinBox of the form; the button acts
    // when pressed.
    SettingRow(QWidget* form, CommandEngine* engine, const char* boxName, const char* buttonName, const Config& config);

    // Queues the write of the box's value.
    void apply();
    // Shows a value the device sent; false when it is no number (the page's
    // step then ends in its error step).
    bool show(const CommandEngine::Answer& answer);
    // Nothing read: 0, no unit, no mark.
    void reset();
    void setSuffix(const QString& suffix);

    QDoubleSpinBox* doubleBox() const { return m_double; }
    QSpinBox* intBox() const { return m_int; }
    QWidget* box() const;
    QAbstractButton* button() const { return m_button; }
    const Config& config() const { return m_config; }

    // The steps take numbers (whole ones for a QSpinBox row); anything else
    // ends in the error step.
    // One step for rows that differ by channel: the answer goes to the row
    // of its channel digit (rows[digit - 1]); then() (optional) decides what
    // comes after a value shown, else the step is done.
    static CommandEngine::Step channelStep(int seq, const QString& stem, const QVector<SettingRow*>& rows,
                                           std::function<CommandEngine::Outcome(const CommandEngine::Answer&)> then = {});
    // The step of one row without a channel (stem: the answer's key).
    CommandEngine::Step step(int seq, const QString& stem,
                             std::function<CommandEngine::Outcome(const CommandEngine::Answer&)> then = {});

private:
    CommandEngine* m_engine;
    QDoubleSpinBox* m_double = nullptr;
    QSpinBox* m_int = nullptr;
    QAbstractButton* m_button;
    Config m_config;
};
