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

QString f2(double v)
{
    return QString::number(v, 'f', 2);
}

// The channels the page serves: the model's channel count, at most the form's.
int channels()
{
    return qBound(0, channelCount, kChannels);
}

} // namespace

TsCalibrator::TsCalibrator(const QString& version, int firmware, const QString& serial, MainWindow* window)
    : TsCalibrator(version, firmware, serial, window, window)
{
}

TsCalibrator::TsCalibrator(const QString& version, int firmware, const QString& serial, QWidget* parent,
                           CalibratorHost* host)
    : QWidget(parent)
    , ui(new Ui::TsCalibrator)
    , m_engine(new CommandEngine(this, host))
    , m_modelName(QStringLiteral("DO400D2-EV"))
    , m_serialNo(serial)
    , m_zqVersion(firmware)
{
    m_engine->setFirmware(firmware);
    ui->setupUi(this);

    ChannelBlock::Config channels;
    channels.typeStem = QStringLiteral("ATCCTS");
    const QStringList types{"K TYPE", "J TYPE", "T TYPE", "N TYPE", "S TYPE", "E TYPE", "B TYPE", "R TYPE"};
    for (int t = 0; t < types.size(); ++t)
        channels.types.append({types.at(t), t});
    channels.typeStep = TypeStep;
    channels.offsetStep = OffsetStep;
    channels.channels = kChannels;
    m_channels = new ChannelBlock(this, m_engine, channels);
    m_panel.setLcds(m_channels->valueLcds);
    m_display = new PageDisplay(this, m_engine);
    m_display->addSpinner(ui->frame);
    m_display->addCharts({ui->label_chart_ch1, ui->label_chart_ch2, ui->label_chart_ch3, ui->label_chart_ch4});
    m_display->addLamps(ui->horizontalLayout_led);
    m_display->clearCharts();
    m_panel.setChartSink([this](int channel, double key, double value) { m_display->addPoint(channel, key, value); });
    m_session = new WizardSession(this, m_engine);

    ModbusRelayBlock::Config modbus;
    modbus.modeStep = ModbusModeStep;
    modbus.rs485Step = Rs485Step;
    modbus.masterFromFirmware = 33;
    modbus.rs485FromFirmware = 38;
    modbus.modeBaseId = 200;
    modbus.rs485BaseId = 300;
    modbus.thresholdSuffix = QLatin1Char(' ') + TemperatureUnit::celsiusText();
    m_modbus = new ModbusRelayBlock(this, m_engine, modbus);
    m_dates = new CalibrationDateBlock(this, m_engine, LastCalibrationStep);
    m_factoryReset = new FactoryReset(this, m_engine, FactoryResetStep);
    m_unit = new TemperatureUnit(this, m_engine);
    connect(m_unit, &TemperatureUnit::unitChanged, this, &TsCalibrator::updateUnits);

    ui->label_model->setTextFormat(Qt::PlainText);
    ui->label_serial->setTextFormat(Qt::PlainText);
    buildTables();
    resetUi();
    ui->label_model->setText(version);
    ui->label_serial->setText(m_serialNo);

    for (int ch = 1; ch <= kChannels; ++ch)
        connect(formWidget<QPushButton>(this, QStringLiteral("pushButton_wizard_ch%1").arg(ch).toLatin1()),
                &QPushButton::clicked, this, [this, ch] { openRangeWizard(ch); });
    connect(ui->pushButton_refresh, &QPushButton::clicked, this, &TsCalibrator::writeRefresh);

    m_modbus->updateVisibility();
    updateUnits();
    writeRefresh();
}

TsCalibrator::~TsCalibrator()
{
    ui->label_model->setText(QString());
    ui->label_serial->setText(QString());
    m_display->clearCharts();
    resetUi();
    qDebug("~TsCalibrator()");
    delete ui;
}

void TsCalibrator::buildTables()
{
    m_engine->setSteps(REFRESH, channelSteps(false) + m_modbus->slaveSteps()
                                    + QList<CommandEngine::Step>{m_dates->lastCalibrationStep(LastCalibrationStep),
                                                                 m_dates->buildTimeStep(BuildTimeStep, 20)}
                                    + m_modbus->masterSteps() + m_modbus->rs485Steps());
    m_engine->setSteps(APPLY, QList<CommandEngine::Step>{m_factoryReset->answerStep()} + m_modbus->allSteps()
                                  + channelSteps(true) + QList<CommandEngine::Step>{m_dates->writeAnswerStep()});
    m_engine->setLineHandler(DEFAULT, {QStringLiteral("ATCQ")}, [this](const QString& line) {
        m_panel.show(MeasurementPanel::fields(line, QStringLiteral("ATCQ"), kChannels),
                     double(m_engine->lastWriteTime().toSecsSinceEpoch()));
    });

    CommandEngine::Hooks hooks;
    hooks.prepareRead = [this] {
        resetUi();
        updateUnits();
        m_modbus->updateVisibility();
    };
    hooks.readDone = [this] {
        updateUnits();
        // Every full read leaves the device in Celsius.
        m_unit->writeCelsius();
    };
    hooks.writeDone = [this] {
        rangeWriteChain = false;
        updateUnits();
    };
    hooks.aborted = [this](int mode) {
        const bool changed = mode == APPLY && m_session->hasWritten();
        updateUnits();
        wizardClose();
        return changed;
    };
    m_engine->setHooks(hooks);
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

void TsCalibrator::writeRefresh()
{
    m_engine->refresh();
}

void TsCalibrator::resetUi()
{
    wizardClose();
    m_unit->reset();
    m_dates->reset();
    m_modbus->reset();
    m_panel.clear();
    m_channels->reset(channels());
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

void TsCalibrator::setWidgetsEnabled(bool enable)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui->groupBox_tempoutput, ui->groupBox_build_time,
                                                      ui->groupBox_last_calib_timestamp, ui->groupBox_factoryreset,
                                                      ui->groupBox_ch1, ui->groupBox_ch2, ui->groupBox_ch3,
                                                      ui->groupBox_ch4})
        w->setEnabled(enable);
    m_modbus->setWidgetsEnabled(enable);
}

bool TsCalibrator::writeData(const QByteArray& data)
{
    return m_engine->writeData(data);
}

void TsCalibrator::readData(const QString& line)
{
    m_engine->readData(line);
}

double TsCalibrator::channelValue(int channel)
{
    if (channel < 1 || channel > channelCount)
        return -99999.999;
    return m_panel.value(channel);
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

CalibWizard* TsCalibrator::wizard() const
{
    return m_session->wizard();
}

bool TsCalibrator::wizardOpen() const
{
    return m_session->isOpen();
}

void TsCalibrator::wizardClose()
{
    m_session->close();
    rangeWriteChain = false;
}

void TsCalibrator::openRangeWizard(int n)
{
    if (!m_session->confirm(n, m_channels->hasType(n), QStringLiteral("Calibration"),
                            tr("Do you want to calibrate the \"Channel ")))
        return;
    rangeWriteChain = false;
    CalibWizard* wizard = m_session->open(n);
    QPointer<TsCalibrator> self(this);
    if (!m_unit->isCelsius())
        m_unit->writeCelsius();
    if (!self || !m_session->isOpen())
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
    range->setTitle(m_session->pageTitle(m_modelName, QStringLiteral("TEMPERATURE RANGE")));
    auto* low = new CalibrateApply(rangeMin, correctionMin, reading, suffix, n, false, this, wizard);
    low->setTitle(m_session->pageTitle(m_modelName, QStringLiteral("LOW POINT CALIBRATION")));
    auto* high = new CalibrateApply(rangeMax, correctionMax, reading, suffix, n, true, this, wizard);
    high->setTitle(m_session->pageTitle(m_modelName, QStringLiteral("HIGH POINT CALIBRATION")));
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
    auto* range = m_session->page<CalibrateTempRange>(1);
    if (id != 2 || !range)
        return;
    rangeWriteChain = true;
    const int n = m_session->channel();
    m_engine->queue(APPLY, RangeLowStep, QStringLiteral("ATCCH%1LO %2\r\n").arg(n).arg(f2(range->minValue())), n);
}

// Apply on page 3: the two readings become the channel's correction points.
void TsCalibrator::rangeWizardApply()
{
    auto* low = m_session->page<CalibrateApply>(2);
    if (!low)
        return;
    const int n = m_session->channel();
    m_engine->queue(APPLY, CorrectionLowStep,
                    QStringLiteral("ATCCH%1CLO %2\r\n").arg(n).arg(f2(low->currentValue())), n);
}

Outcome TsCalibrator::continueRangeChain(int step, const Answer& a)
{
    if (!wizardOpen())
        return Outcome::Done;
    const int d = a.channel;
    const int i = d - 1;
    auto* range = m_session->page<CalibrateTempRange>(1);
    auto* low = m_session->page<CalibrateApply>(2);
    auto* high = m_session->page<CalibrateApply>(3);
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
            return next(RangeHighStep, QStringLiteral("ATCCH%1HI %2").arg(d).arg(f2(range->maxValue())));
        break;
    case RangeHighStep:
        if (high)
            high->setRangeValue(a.toDouble());
        if (chain)
            return next(CorrectionLowStep, QStringLiteral("ATCCH%1CLO %2").arg(d).arg(f2(range->minValue())));
        break;
    case CorrectionLowStep:
        if (low)
            low->setAppliedValue(m_channels->correctionMinSpins.at(i)->value());
        if (chain)
            return next(CorrectionHighStep, QStringLiteral("ATCCH%1CHI %2").arg(d).arg(f2(range->maxValue())));
        if (high)
            return next(CorrectionHighStep, QStringLiteral("ATCCH%1CHI %2").arg(d).arg(f2(high->currentValue())));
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
