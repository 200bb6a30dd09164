#pragma once

#include "calibrators/common/commandengine.h"
#include "calibrators/common/pageblock.h"

#include <QVector>

#include <functional>

class CalibrationDateBlock;
class GasCalibration;
class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QDoubleSpinBox;
class QDateTimeEdit;
class QLineEdit;
class QSpinBox;
class ResizeLabel;
class WizardSession;

// The gas channels of the DU400 gas units: per channel a sensor type, a gas
// and a temperature offset, a sensitivity, the digital filter and the
// temperature compensation switches, a sensor name, the used hours, the gas
// calibration (GasCalibration) and the live values (gas in ppm or uV,
// temperature, slope, zero drift) with the temperature unit of the channel.
//
// The block finds its widgets on the form by name ("..._ch<n>"), reads the ten
// settings of channel 1, then those of channel 2, writes each setting and
// judges the answers, shows the measurement lines ("ATCH<n>" and six fields)
// and keeps each channel's temperature unit ("ATCC<n>"/"ATCF<n>"); after a full
// read it sets every channel to Celsius, one after the other. A channel's unit
// is known only from an "OK" to a unit write of that channel: until the first
// one, and after a unit write that is refused or cannot be sent, it is unknown
// (no radio, no unit text). A read does not change it. An "OK" that switches a
// channel's unit (or names one while none was known) blanks the channel's
// temperature until its next measurement line.
class GasChannels : public PageBlock
{
    Q_OBJECT
public:
    // The page's step number of each setting.
    struct Steps {
        int sensorType;
        int sensorName;
        int gasOffset;
        int tempOffset;
        int parameters;
        int zero;
        int span;
        int filter;
        int compensation;
        int sensitivity;
        int lastCalibration;
        int usedHours;
    };

    struct Config {
        int channels = 1;
        Steps steps;
        // Fields of the calibration record the device sends (4: without the
        // calibration temperature).
        int recordFields = 5;
        // The calibration-temperature box follows the temperature of every
        // measurement line.
        bool temperatureFollowsLine = false;
        int sensitivityMax = 15;
        // Suffix of the slope boxes; empty: the form's.
        QString slopeSuffix;
    };

    // Where the live values go: slot 1..n the gas of channel 1..n, slot n+1..2n
    // the temperature; the chart of a slot has the same number.
    struct Display {
        std::function<void(int slot, const QString& text, double key)> show;
        std::function<void(int chart)> clearChart;
        // Nothing shown in the slot until the next line brings its value
        // (the chart keeps its points).
        std::function<void(int slot)> blank;
    };

    GasChannels(QWidget* form, CommandEngine* engine, WizardSession* wizards, const Config& config);

    void setDisplay(const Display& display) { m_display = display; }

    // The ten reads of each channel, channel 1 first.
    QList<CommandEngine::Step> readSteps();
    // The answers to the channel writes, the calibrations' among them.
    QList<CommandEngine::Step> answerSteps();

    // One measurement line ("ATCH<n>..."), key: its chart time.
    void showMeasurement(const QString& line, double key);

    // Nothing read yet (part of the page's reset).
    void reset();
    // Radios, unit texts and suffixes from what the device reported.
    void updateUnits();
    // After a full read: every channel to Celsius, one after the other; the
    // page goes idle after the last answer.
    void startCelsiusChain();
    // A sequence ended otherwise (error, failed write): no chain goes on.
    void stopChain() { m_chain = false; }

    GasCalibration* calibration() const { return m_calibration; }
    // The last-calibration time of a channel (its question and password).
    CalibrationDateBlock* dates(int channel) const { return m_dates.value(channel - 1); }
    int channels() const { return m_config.channels; }
    int sensorType(int channel) const { return m_types.value(channel - 1); }
    // The channel's unit is known to be Celsius.
    bool isCelsius(int channel) const { return isUnitKnown(channel) && m_celsius.value(channel - 1); }
    // Whether the channel's unit is known (false until an "OK" to a unit
    // write of the channel, and after a failed one).
    bool isUnitKnown(int channel) const { return m_unitKnown.value(channel - 1); }
    bool showsMicroVolt(int channel) const { return m_microVolt.value(channel - 1); }
    // 0 or 1 as the device sent them; -1 not read.
    int filter(int channel) const { return m_filter.value(channel - 1, -1); }
    int compensation(int channel) const { return m_compensation.value(channel - 1, -1); }

private:
    struct Widgets {
        QComboBox* type;
        QDoubleSpinBox* offset;
        QDoubleSpinBox* tempOffset;
        QSpinBox* sensitivity;
        QLineEdit* name;
        QSpinBox* usedHours;
        QDoubleSpinBox* drift;
        ResizeLabel* gasUnit;
        ResizeLabel* tempUnit;
        QAbstractButton* celsius;
        QAbstractButton* fahrenheit;
        QButtonGroup* unitGroup = nullptr;
        QAbstractButton* ppm;
        QAbstractButton* microVolt;
        QAbstractButton* raw;
        QAbstractButton* filtered;
        QAbstractButton* compensationOff;
        QAbstractButton* compensationOn;
    };

    void writeValue(int step, const char* stem, int channel, const QString& value);
    void applyType(int channel);
    void applyName(int channel);
    void writeSwitch(int step, const char* stem, int channel, int value, const QString& status);
    void showUnit(int channel, bool microVolt);

    // The temperature unit.
    void unitClicked(int channel, bool celsius);
    void queueUnit(int channel, bool celsius);
    void writeUnit(int channel, bool celsius);
    void unitAnswer(const QString& line);
    void endUnitWrite(bool success);

    Config m_config;
    GasCalibration* m_calibration;
    QVector<CalibrationDateBlock*> m_dates;
    Display m_display;
    QVector<Widgets> m_w;
    QVector<int> m_types;
    // Per channel: the unit last confirmed, and whether it still holds.
    QVector<bool> m_celsius;
    QVector<bool> m_unitKnown;
    QVector<bool> m_microVolt;
    QVector<int> m_filter;
    QVector<int> m_compensation;

    // The unit write in flight: channel and unit asked for.
    int m_unitChannel = 0;
    bool m_unitCelsius = true;
    // The Celsius writes after a full read; the first failure among them.
    bool m_chain = false;
    QString m_chainFailure;
};
