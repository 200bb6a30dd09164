/*
 * Provides the shared part of the two-channel temperature pages: the per-channel block, the
 * temperature unit, the range calibration and the sensitivity spin boxes with their apply buttons.
 * A subclass calls setUpBlocks first and then setTables, since setTables uses the channel block
 * and the range calibration that setUpBlocks creates. The engine hooks call back into the
 * subclass's resetUi and updateUnits, so a full read clears the form, fills it from the answers
 * and then restores the units. Sensitivity answers reach a spin box through the virtual
 * sensitivityBox, so a subclass can send them to another box.
 */
#include "zqthermopage.h"

#include "calibrators/common/formwidgets.h"
#include "calibrators/common/temperatureunit.h"
#include "core/globals.h"
#include "widgets/resizelabel.h"
#include "calib/valuestyle.h"

#include <QLCDNumber>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

using Outcome = CommandEngine::Outcome;
using Answer = CommandEngine::Answer;

namespace {
const int kThermoFormChannels = 2;
} // namespace

ZqThermoPage::ZqThermoPage(const QString& modelName, int firmware, const QString& serial, QWidget* parent,
                           CalibratorHost* host)
    : CalibratorPage(modelName, firmware, serial, parent, host)
{
}

ZqThermoPage::~ZqThermoPage() = default;

void ZqThermoPage::setUpBlocks(const ChannelBlock::Config& config, const QList<QWidget*>& groups)
{
    // The page's offset step and two form channels replace whatever the caller's config held.
    ChannelBlock::Config c = config;
    c.offsetStep = OffsetStep;
    c.channels = kThermoFormChannels;
    m_channels = new ChannelBlock(this, m_engine, c);
    setUpDisplay(m_channels->valueLcds, channelWidgets<QWidget>(this, "label_chart_ch%1", kThermoFormChannels));
    setGroups(groups);
    m_unit = new TemperatureUnit(this, m_engine);
    // A change of the temperature unit reruns the subclass's updateUnits; a unit switch blanks
    // displays 1 and 2.
    connect(m_unit, &TemperatureUnit::unitChanged, this, [this] { updateUnits(); });
    connect(m_unit, &TemperatureUnit::switched, this, [this] { m_panel.blank({1, 2}); });

    RangeCalibration::Config range(m_modelName, OffsetStep, RangeLowStep, RangeHighStep, CorrectionLowStep,
                                   CorrectionHighStep);
    // The range wizard works on the same engine, channel block and unit as the page.
    m_range = new RangeCalibration(this, this, m_engine, m_wizards, m_channels, m_unit, range);

    m_spinSensitivity = channelWidgets<QSpinBox>(this, "spinBox_sensitivity_ch%1", kThermoFormChannels);
    const QVector<QToolButton*> apply = channelWidgets<QToolButton>(this, "toolButton_sensitivity_apply_ch%1",
                                                                    kThermoFormChannels);
    const QVector<QPushButton*> wizards = channelWidgets<QPushButton>(this, "pushButton_wizard_ch%1", kThermoFormChannels);
    for (int i = 0; i < kThermoFormChannels; ++i) {
        const int ch = i + 1;
        ValueStyle::markOnEdit(m_spinSensitivity.at(i));
        // The lambda captures the channel number, not the loop index, so each button writes its
        // own channel's spin box.
        connect(apply.at(i), &QToolButton::pressed, this, [this, ch] { applySensitivity(ch, m_spinSensitivity.at(ch - 1)); });
        connect(wizards.at(i), &QPushButton::clicked, this, [this, ch] { m_range->open(ch); });
    }

    // The poll's line: one field per channel.
    Measurement poll;
    poll.key = QStringLiteral("ATCD");
    poll.displays = {1, 2};
    setMeasurements({poll});

    CommandEngine::Hooks hooks;
    hooks.prepareRead = [this] {
        resetUi();
        updateUnits();
    };
    hooks.readDone = [this] {
        updateUnits();
        // Every full read leaves the device in Celsius.
        m_unit->writeCelsius();
    };
    hooks.writeDone = [this] { m_range->writeEnded(); };
    hooks.aborted = [this](int) {
        // After an abort the units are shown again and any open range wizard is closed.
        updateUnits();
        m_range->close();
        return false;
    };
    setHooks(hooks);
}

CommandEngine::Step ZqThermoPage::winStep()
{
    // An answer on channel n is written into the box that sensitivityBox(n) returns.
    return CommandEngine::channelStep(SensitivityStep, QStringLiteral("ATCCH"), QStringLiteral("WIN"),
                                      [this](const Answer& a) {
                                          ValueStyle::showDeviceValue(sensitivityBox(a.channel), a.toInt(), a.value);
                                          return Outcome::Done;
                                      })
        .as(CommandEngine::Value::Whole);
}

void ZqThermoPage::setTables(const QList<CommandEngine::Step>& readsBefore, bool readSensitivity,
                             const QList<CommandEngine::Step>& readsAfter, const QList<CommandEngine::Step>& answers)
{
    // Reads run in this order: readsBefore, offsets, range steps, then WIN and readsAfter only
    // when readSensitivity is set. ZQ40 passes its type step, true and no readsAfter, so it reads
    // type, offsets, range and WIN.
    QList<CommandEngine::Step> reads = readsBefore;
    reads << m_channels->offsetStep() << m_range->readSteps();
    if (readSensitivity)
        reads << winStep() << readsAfter;
    m_engine->setSteps(REFRESH, reads);
    // The answer list always includes WIN, even when the read list leaves it out.
    m_engine->setSteps(APPLY, answers + QList<CommandEngine::Step>{m_channels->offsetStep()} + m_range->answerSteps()
                                  + QList<CommandEngine::Step>{winStep()});
}

QSpinBox* ZqThermoPage::sensitivityBox(int channel) const
{
    return m_spinSensitivity.at(channel - 1);
}

void ZqThermoPage::applySensitivity(int channel, QSpinBox* box)
{
    // For example, channel 2 with value 7 queues "ATCCH2WIN 7\r\n", tagged with channel 2.
    m_engine->queue(APPLY, SensitivityStep, QStringLiteral("ATCCH%1WIN %2\r\n").arg(channel).arg(box->value()), channel);
}

bool ZqThermoPage::isCelsius() const
{
    return m_unit->isCelsius();
}

int ZqThermoPage::channels() const
{
    // A reported count of 3 gives 2, and a negative count gives 0.
    return qBound(0, channelCount, kThermoFormChannels);
}

void ZqThermoPage::resetChannels()
{
    m_range->close();
    m_panel.clear();
    m_channels->reset(channels());
    for (int i = 0; i < channels(); ++i)
        ValueStyle::clearRead(m_spinSensitivity.at(i), 1);
}

void ZqThermoPage::showUnits()
{
    m_unit->showUnit();
    const QString unit = m_unit->unitText();
    for (int i = 0; i < channels(); ++i) {
        m_channels->unitLabels.at(i)->setText(unit);
        m_channels->unitLabels.at(i)->adjustFontSize();
    }
    // The settings keep the Celsius suffix whatever the output unit.
    m_channels->setSuffix(QLatin1Char(' ') + TemperatureUnit::celsiusText(), channels());
}
