#pragma once

#include "calibrators/common/calibratorpage.h"
#include "calibrators/common/channelblock.h"
#include "calibrators/common/rangecalibration.h"

#include <QVector>

class QSpinBox;
class TemperatureUnit;

// What the two-channel temperature pages of the ZQ series (ZQ11 with its
// sister models, ZQ40) share around their forms: per channel the offset, the
// sensing range with its zero/span correction written through the range
// wizard, and the sensitivity ("ATCCH<n>WIN"); the temperature unit, set to
// Celsius after every full read; the live values from the poll "ATCD".
// A page adds its form, its model's differences and its own settings.
class ZqThermoPage : public CalibratorPage
{
    Q_OBJECT
public:
    // Steps both pages give the same numbers.
    enum SharedStep {
        OffsetStep = 5,
        RangeLowStep = 6,
        RangeHighStep = 7,
        CorrectionLowStep = 8,
        CorrectionHighStep = 9,
        SensitivityStep = 10,
    };

    ~ZqThermoPage() override;

    bool isCelsius() const;
    TemperatureUnit* unit() const { return m_unit; }
    ChannelBlock* channelBlock() const { return m_channels; }
    RangeCalibration* range() const { return m_range; }

protected:
    ZqThermoPage(const QString& modelName, int firmware, const QString& serial, QWidget* parent,
                 CalibratorHost* host);

    // Once the form is set up: the channel block (its type list, when the
    // page has one), the live values, the unit, the range wizard, the
    // sensitivity boxes and the groups that go off while a command runs.
    void setUpBlocks(const ChannelBlock::Config& channels, const QList<QWidget*>& groups);
    // The tables: the page's steps around the shared ones. reads: before the
    // offsets (the page's type) and after the sensitivity (dates); answers:
    // besides the shared ones.
    void setTables(const QList<CommandEngine::Step>& readsBefore, bool readSensitivity,
                   const QList<CommandEngine::Step>& readsAfter, const QList<CommandEngine::Step>& answers);

    // The box a channel's sensitivity answer goes to (1-based).
    virtual QSpinBox* sensitivityBox(int channel) const;
    // Writes a channel's sensitivity from a box.
    void applySensitivity(int channel, QSpinBox* box);
    // Nothing read yet for the model's channels: no wizard, values 0 without
    // unit, sensitivity 1, plain looks, no live values. The temperature unit
    // stays as the device last confirmed it.
    void resetChannels();
    // The unit radio, the unit labels and the values' suffix.
    void showUnits();
    // The channels the page serves: the model's count, at most two.
    int channels() const;

    virtual void resetUi() = 0;
    virtual void updateUnits() = 0;

    ChannelBlock* m_channels = nullptr;
    RangeCalibration* m_range = nullptr;
    TemperatureUnit* m_unit = nullptr;
    QVector<QSpinBox*> m_spinSensitivity;

private:
    CommandEngine::Step winStep();
};
