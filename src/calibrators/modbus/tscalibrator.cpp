#include "tscalibrator.h"

#include "ui_tscalibrator.h"

#include "calibrateapply.h"
#include "calibratetemprange.h"
#include "calibratorhost.h"
#include "calibwizard.h"
#include "calibrators/common/pagedisplay.h"
#include "calibrators/common/wizardsession.h"
#include "mainwindow.h"
#include "messageboxes.h"
#include "resizelabel.h"
#include "calibrators/common/calibrationdateblock.h"
#include "calibrators/common/channelblock.h"
#include "calibrators/common/factoryreset.h"
#include "calibrators/common/formwidgets.h"
#include "calibrators/common/modbusrelayblock.h"
#include "calibrators/common/temperatureunit.h"
#include "valuestyle.h"
#include "globals.h"
#include "logstream.h"

using Outcome = CommandEngine::Outcome;
using Answer = CommandEngine::Answer;

namespace {

const int kChannels = 4;

} // namespace

TsCalibrator::TsCalibrator(const QString& version, int firmware, const QString& serial, MainWindow* window)
    : TsCalibrator(version, firmware, serial, window, window)
{
}

TsCalibrator::TsCalibrator(const QString& version, int firmware, const QString& serial, QWidget* parent,
                           CalibratorHost* host)
    : Du400Page(QStringLiteral("DO400D2-EV"), firmware, serial, parent, host)
    , ui(new Ui::TsCalibrator)
{
    ui->setupUi(this);

    Blocks blocks;
    blocks.channels.typeStem = QStringLiteral("ATCCTS");
    const QStringList types{"K TYPE", "J TYPE", "T TYPE", "N TYPE", "S TYPE", "E TYPE", "B TYPE", "R TYPE"};
    for (int t = 0; t < types.size(); ++t)
        blocks.channels.types.append({types.at(t), t});
    blocks.channels.typeStep = TypeStep;
    blocks.channels.offsetStep = OffsetStep;
    blocks.channels.channels = kChannels;
    blocks.modbus.modeStep = ModbusModeStep;
    blocks.modbus.rs485Step = Rs485Step;
    blocks.modbus.masterFromFirmware = 33;
    blocks.modbus.rs485FromFirmware = 38;
    blocks.modbus.modeBaseId = 200;
    blocks.modbus.rs485BaseId = 300;
    blocks.modbus.thresholdSuffix = QLatin1Char(' ') + TemperatureUnit::celsiusText();
    blocks.factoryResetStep = FactoryResetStep;
    blocks.lastCalibrationStep = LastCalibrationStep;
    blocks.buildTimeStep = BuildTimeStep;
    blocks.buildTimeFirmware = 20;
    setUpBlocks(blocks, {ui->groupBox_tempoutput, ui->groupBox_build_time, ui->groupBox_last_calib_timestamp,
                         ui->groupBox_factoryreset, ui->groupBox_ch1, ui->groupBox_ch2, ui->groupBox_ch3,
                         ui->groupBox_ch4});
    m_unit = new TemperatureUnit(this, m_engine);
    connect(m_unit, &TemperatureUnit::unitChanged, this, &TsCalibrator::updateUnits);

    buildTables();
    resetUi();
    showDevice(version);

    for (int ch = 1; ch <= kChannels; ++ch)
        connect(formWidget<QPushButton>(this, QStringLiteral("pushButton_wizard_ch%1").arg(ch).toLatin1()),
                &QPushButton::clicked, this, [this, ch] { openRangeWizard(ch); });

    m_modbus->updateVisibility();
    updateUnits();
    writeRefresh();
}

TsCalibrator::~TsCalibrator()
{
    hideDevice();
    resetUi();
    qDebug("~TsCalibrator()");
    delete ui;
}

void TsCalibrator::buildTables()
{
    setTables(channelSteps(false), channelSteps(true));

    CommandEngine::Hooks hooks;
    hooks.readDone = [this] {
        updateUnits();
        // Every full read leaves the device in Celsius.
        m_unit->writeCelsius();
    };
    hooks.writeDone = [this] {
        rangeWriteChain = false;
        updateUnits();
    };
    hooks.aborted = [this](int) {
        updateUnits();
        wizardClose();
        return false;
    };
    setHooks(hooks);
}

// Steps 6 to 11, read and answered alike; written, a type change is read back.
QList<CommandEngine::Step> TsCalibrator::channelSteps(bool forApply)
{
    QList<CommandEngine::Step> steps{m_channels->typeStep(forApply), m_channels->offsetStep()};
    const QList<QPair<int, QString>> range{{RangeLowStep, "LO"}, {RangeHighStep, "HI"},
                                           {CorrectionLowStep, "CLO"}, {CorrectionHighStep, "CHI"}};
    for (const auto& r : range) {
        const int step = r.first;
        steps << CommandEngine::channelStep(step, QStringLiteral("ATCCH"), r.second, [this, step, forApply](const Answer& a) {
            showRangeAnswer(step, a);
            return forApply ? continueRangeChain(step, a) : Outcome::Done;
        });
    }
    return steps;
}

void TsCalibrator::showRangeAnswer(int step, const Answer& a)
{
    const int i = a.channel - 1;
    const double v = a.toDouble();
    switch (step) {
    case RangeLowStep:
        ValueStyle::showDeviceValue(m_channels->rangeMinSpins.at(i), v, a.value);
        break;
    case RangeHighStep:
        ValueStyle::showDeviceValue(m_channels->rangeMaxSpins.at(i), v, a.value);
        break;
    case CorrectionLowStep:
    case CorrectionHighStep:
        m_channels->showCorrection(step == CorrectionHighStep, a);
        break;
    }
}

void TsCalibrator::resetUi()
{
    wizardClose();
    m_unit->reset();
    resetBlocks();
}

void TsCalibrator::updateUnits()
{
    m_unit->showUnit();
    const QString unit = m_unit->unitText();
    // The values keep the Celsius suffix whatever the output unit.
    const QString suffix = QLatin1Char(' ') + TemperatureUnit::celsiusText();
    for (int i = 0; i < channels(); ++i) {
        m_channels->unitLabels.at(i)->setText(unit);
        m_channels->unitLabels.at(i)->adjustFontSize();
    }
    m_channels->setSuffix(suffix, channels());
}

int TsCalibrator::thermocoupleType(int channel) const
{
    return m_channels->type(channel);
}

bool TsCalibrator::isCelsius() const
{
    return m_unit->isCelsius();
}

// ---- range wizard ---------------------------------------------------------

bool TsCalibrator::wizardOpen() const
{
    return m_wizards->isOpen();
}

void TsCalibrator::wizardClose()
{
    m_wizards->close();
    rangeWriteChain = false;
}

void TsCalibrator::openRangeWizard(int n)
{
    if (!m_wizards->confirm(n, m_channels->hasType(n), QStringLiteral("Calibration"),
                            tr("Do you want to calibrate the \"Channel ")))
        return;
    rangeWriteChain = false;
    CalibWizard* wizard = m_wizards->open(n);
    QPointer<TsCalibrator> self(this);
    if (!m_unit->isCelsius())
        m_unit->writeCelsius();
    if (!self || !m_wizards->isOpen())
        return;

    const int i = n - 1;
    const double rangeMin = m_channels->rangeMinSpins.at(i)->value();
    const double rangeMax = m_channels->rangeMaxSpins.at(i)->value();
    const double correctionMin = m_channels->correctionMinSpins.at(i)->value();
    const double correctionMax = m_channels->correctionMaxSpins.at(i)->value();
    const double reading = m_panel.value(n);
    const QString suffix = m_channels->rangeMinSpins.at(i)->suffix();
    LogStream() << "============== start wizerd : " << n;
    LogStream() << "range_min : " << rangeMin;
    LogStream() << "range_max : " << rangeMax;
    LogStream() << "correction_min : " << correctionMin;
    LogStream() << "correction_max : " << correctionMax;
    LogStream() << "============== end wizerd : " << n;

    auto* range = new CalibrateTempRange(rangeMin, rangeMax, wizard);
    range->setTitle(m_wizards->pageTitle(m_modelName, QStringLiteral("TEMPERATURE RANGE")));
    auto* low = new CalibrateApply(rangeMin, correctionMin, reading, suffix, n, false, this, wizard);
    low->setTitle(m_wizards->pageTitle(m_modelName, QStringLiteral("LOW POINT CALIBRATION")));
    auto* high = new CalibrateApply(rangeMax, correctionMax, reading, suffix, n, true, this, wizard);
    high->setTitle(m_wizards->pageTitle(m_modelName, QStringLiteral("HIGH POINT CALIBRATION")));
    wizard->setPage(1, range);
    wizard->setPage(2, low);
    wizard->setPage(3, high);
    connect(high, &CalibrateApply::signalDelta, this, &TsCalibrator::rangeWizardApply);
    connect(wizard, &QWizard::currentIdChanged, this, &TsCalibrator::rangeWizardIdChanged);
    connect(wizard, &CalibWizard::writeDone, this, [this](int) { wizardClose(); });
    connect(wizard, &CalibWizard::close, this, [this] { wizardClose(); });
    wizard->show();
}

void TsCalibrator::rangeWizardIdChanged(int id)
{
    auto* range = m_wizards->page<CalibrateTempRange>(1);
    if (id != 2 || !range)
        return;
    rangeWriteChain = true;
    const int n = m_wizards->channel();
    m_engine->queue(APPLY, RangeLowStep, QStringLiteral("ATCCH%1LO %2\r\n").arg(n).arg(fixed2(range->minValue())), n);
}

// Apply on page 3: the two readings become the channel's correction points.
void TsCalibrator::rangeWizardApply()
{
    auto* low = m_wizards->page<CalibrateApply>(2);
    if (!low)
        return;
    const int n = m_wizards->channel();
    m_engine->queue(APPLY, CorrectionLowStep,
                    QStringLiteral("ATCCH%1CLO %2\r\n").arg(n).arg(fixed2(low->currentValue())), n);
}

Outcome TsCalibrator::continueRangeChain(int step, const Answer& a)
{
    if (!wizardOpen())
        return Outcome::Done;
    const int d = a.channel;
    const int i = d - 1;
    auto* range = m_wizards->page<CalibrateTempRange>(1);
    auto* low = m_wizards->page<CalibrateApply>(2);
    auto* high = m_wizards->page<CalibrateApply>(3);
    auto next = [this, d](int nextStep, const QString& command) {
        m_engine->queue(APPLY, nextStep, command + QLatin1String("\r\n"), d);
        return Outcome::Queued;
    };
    const bool chain = rangeWriteChain && range;
    switch (step) {
    case RangeLowStep:
        if (low)
            low->setRangeValue(a.toDouble());
        if (chain)
            return next(RangeHighStep, QStringLiteral("ATCCH%1HI %2").arg(d).arg(fixed2(range->maxValue())));
        break;
    case RangeHighStep:
        if (high)
            high->setRangeValue(a.toDouble());
        if (chain)
            return next(CorrectionLowStep, QStringLiteral("ATCCH%1CLO %2").arg(d).arg(fixed2(range->minValue())));
        break;
    case CorrectionLowStep:
        if (low)
            low->setAppliedValue(m_channels->correctionMinSpins.at(i)->value());
        if (chain)
            return next(CorrectionHighStep, QStringLiteral("ATCCH%1CHI %2").arg(d).arg(fixed2(range->maxValue())));
        if (high)
            return next(CorrectionHighStep, QStringLiteral("ATCCH%1CHI %2").arg(d).arg(fixed2(high->currentValue())));
        break;
    case CorrectionHighStep:
        if (high)
            high->setAppliedValue(m_channels->correctionMaxSpins.at(i)->value());
        if (chain)
            return next(OffsetStep, QStringLiteral("ATCOFF%1 0").arg(d));
        break;
    }
    return Outcome::Done;
}
