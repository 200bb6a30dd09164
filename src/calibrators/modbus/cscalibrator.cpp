#include "cscalibrator.h"

#include "ui_cscalibrator.h"

#include "calibrateapply.h"
#include "calibratescaler.h"
#include "calibrators/common/calibrationdateblock.h"
#include "calibrators/common/formwidgets.h"
#include "calibrators/common/wizardsession.h"
#include "logstream.h"
#include "valuestyle.h"

using Outcome = CommandEngine::Outcome;
using Answer = CommandEngine::Answer;

namespace {

const int kChannels = 4;

} // namespace

CsCalibrator::CsCalibrator(const QString& version, int firmware, const QString& serial, QWidget* parent,
                           CalibratorHost* host)
    : Du400Page(QStringLiteral("VE400V2-AZ"), firmware, serial, parent, host)
    , ui(new Ui::CsCalibrator)
{
    ui->setupUi(this);

    Blocks blocks;
    blocks.channels.typeStem = QStringLiteral("ATSINM");
    blocks.channels.types = {{QStringLiteral("4~20mA"), 0}, {QStringLiteral("0~20mA"), 1}};
    blocks.channels.typeStep = InputTypeStep;
    blocks.channels.offsetStep = OffsetStep;
    blocks.channels.channels = kChannels;
    blocks.modbus.modeStep = ModbusModeStep;
    blocks.modbus.rs485Step = Rs485Step;
    blocks.modbus.masterFromFirmware = kMasterFirmware;
    blocks.modbus.rs485FromFirmware = kRs485Firmware;
    blocks.modbus.modeBaseId = 100;
    blocks.modbus.rs485BaseId = 200;
    blocks.modbus.thresholdSuffix = QStringLiteral(" mA");
    blocks.factoryResetStep = FactoryResetStep;
    blocks.lastCalibrationStep = LastCalibrationStep;
    blocks.buildTimeStep = BuildTimeStep;
    blocks.buildTimeFirmware = kBuildTimeFirmware;
    setUpBlocks(blocks, {ui->groupBox_build_time, ui->groupBox_last_calib_timestamp, ui->groupBox_factoryreset,
                         ui->groupBox_ch1, ui->groupBox_ch2, ui->groupBox_ch3, ui->groupBox_ch4});
    scaledMinSpins = channelWidgets<QDoubleSpinBox>(this, "doubleSpinBox_scaled_min_ch%1", kChannels);
    scaledMaxSpins = channelWidgets<QDoubleSpinBox>(this, "doubleSpinBox_scaled_max_ch%1", kChannels);
    multiplySpins = channelWidgets<QDoubleSpinBox>(this, "doubleSpinBox_multi_ch%1", kChannels);

    buildTables();
    resetUi();
    showDevice(version);

    for (int ch = 1; ch <= kChannels; ++ch) {
        connect(formWidget<QPushButton>(this, QStringLiteral("pushButton_wizard_ch%1").arg(ch).toLatin1()),
                &QPushButton::clicked, this, [this, ch] { openRangeWizard(ch); });
        connect(formWidget<QPushButton>(this, QStringLiteral("pushButton_scale_ch%1").arg(ch).toLatin1()),
                &QPushButton::clicked, this, [this, ch] { openScaleWizard(ch); });
    }

    updateUnits();
    m_modbus->updateVisibility();
    writeRefresh();
}

CsCalibrator::~CsCalibrator()
{
    hideDevice();
    resetUi();
    qDebug("~CsCalibrator()");
    delete ui;
}

void CsCalibrator::buildTables()
{
    setTables(channelReadSteps(), channelAnswerSteps());

    CommandEngine::Hooks hooks;
    hooks.writeDone = [this] {
        rangeWriteChain = false;
        if (closeWizardAtEnd)
            wizardClose();
    };
    hooks.aborted = [this](int) {
        wizardClose();
        return false;
    };
    setHooks(hooks);
}

// The channel part of the full read: input type, offset, scaled range,
// correction points and multiply factor, each for channels 1 to 4.
QList<CommandEngine::Step> CsCalibrator::channelReadSteps()
{
    auto show = [](const QVector<QDoubleSpinBox*>& boxes) {
        return [&boxes](const Answer& a) {
            ValueStyle::showDeviceValue(boxes.at(a.channel - 1), a.toDouble(), a.value);
            return Outcome::Done;
        };
    };
    return {
        m_channels->typeStep(false, [this](int) { updateUnits(); }),
        m_channels->offsetStep(),
        CommandEngine::channelStep(ScaledLowStep, QStringLiteral("ATCCH"), QStringLiteral("LO"), show(scaledMinSpins)),
        CommandEngine::channelStep(ScaledHighStep, QStringLiteral("ATCCH"), QStringLiteral("HI"), show(scaledMaxSpins)),
        m_channels->correctionStep(CorrectionLowStep, false),
        m_channels->correctionStep(CorrectionHighStep, true),
        CommandEngine::channelStep(MultiplyStep, QStringLiteral("ATCCH"), QStringLiteral("M"), show(multiplySpins)),
    };
}

// The answers to the channel writes: an input type is read back with the
// whole device; the others carry the wizards' chains.
QList<CommandEngine::Step> CsCalibrator::channelAnswerSteps()
{
    using Handler = Outcome (CsCalibrator::*)(const Answer&);
    auto step = [this](int seq, const char* stem, const char* suffix, Handler handler) {
        return CommandEngine::channelStep(seq, QLatin1String(stem), QLatin1String(suffix),
                                          [this, handler](const Answer& a) { return (this->*handler)(a); });
    };
    return {
        m_channels->typeStep(true),
        m_channels->offsetStep([this](const Answer&) {
            // The last answer of the zero/span preparation.
            rangeWriteChain = false;
            return Outcome::Done;
        }),
        step(ScaledLowStep, "ATCCH", "LO", &CsCalibrator::scaledLowAnswer),
        step(ScaledHighStep, "ATCCH", "HI", &CsCalibrator::scaledHighAnswer),
        step(MultiplyStep, "ATCCH", "M", &CsCalibrator::multiplyAnswer),
        step(CorrectionLowStep, "ATCCH", "CLO", &CsCalibrator::correctionLowAnswer),
        step(CorrectionHighStep, "ATCCH", "CHI", &CsCalibrator::correctionHighAnswer),
    };
}

void CsCalibrator::resetUi()
{
    wizardClose();
    resetBlocks();
    for (int i = 0; i < channels(); ++i) {
        for (QDoubleSpinBox* box : {scaledMinSpins.at(i), scaledMaxSpins.at(i), multiplySpins.at(i)}) {
            box->setValue(0);
            ValueStyle::markPlain(box);
            box->setToolTip(QString());
        }
    }
}

// The range follows the input type: 4 (or 0 for 0~20mA) to 20 mA.
void CsCalibrator::updateUnits()
{
    for (int ch = 1; ch <= channels(); ++ch) {
        m_channels->rangeMinSpins.at(ch - 1)->setValue(m_channels->type(ch) == 1 ? 0 : 4);
        m_channels->rangeMaxSpins.at(ch - 1)->setValue(20);
    }
    m_channels->setSuffix(QStringLiteral(" mA"), channels());
}

PasswordDlg* CsCalibrator::passwordDialog() const
{
    return m_dates->passwordDialog();
}

int CsCalibrator::inputType(int channel) const
{
    return m_channels->type(channel);
}

// ---- the wizards' chains ----------------------------------------------------
//
// Steps 8 to 12 and 7 serve three chains, told apart by the flags:
// - write-back (restoreAfterWizard): when the zero/span wizard ends, the
//   channel gets back the scaled range, factor and corrections the page shows;
// - preparation (rangeWriteChain): when its first page comes up, the channel
//   is switched to plain mA: scaled = input range, factor 1, neutral
//   corrections, offset 0;
// - otherwise the answer is shown; the zero reading's answer then sends the
//   span reading, and the scale wizard's answers send its next value.
// Each next command addresses the channel of the answer just handled.

void CsCalibrator::queueChain(int step, int channel, const QString& command, double value)
{
    m_engine->queue(APPLY, step, command.arg(channel) + QLatin1Char(' ') + fixed2(value) + QLatin1String("\r\n"), channel);
}

Outcome CsCalibrator::scaledLowAnswer(const Answer& a)
{
    const int i = a.channel - 1;
    const QString next = QStringLiteral("ATCCH%1HI");
    if (restoreAfterWizard) {
        queueChain(ScaledHighStep, a.channel, next, scaledMaxSpins.at(i)->value());
        return Outcome::Queued;
    }
    if (rangeWriteChain) {
        queueChain(ScaledHighStep, a.channel, next, m_channels->rangeMaxSpins.at(i)->value());
        return Outcome::Queued;
    }
    ValueStyle::showDeviceValue(scaledMinSpins.at(i), a.toDouble(), a.value);
    CalibrateScaler* scaler = m_wizards->page<CalibrateScaler>(1);
    if (scaleWriteChain && scaler) {
        queueChain(ScaledHighStep, a.channel, next, scaler->value20mA());
        return Outcome::Queued;
    }
    return Outcome::Done;
}

Outcome CsCalibrator::scaledHighAnswer(const Answer& a)
{
    const int i = a.channel - 1;
    const QString next = QStringLiteral("ATCCH%1M");
    if (restoreAfterWizard) {
        queueChain(MultiplyStep, a.channel, next, multiplySpins.at(i)->value());
        return Outcome::Queued;
    }
    if (rangeWriteChain) {
        queueChain(MultiplyStep, a.channel, next, 1.0);
        return Outcome::Queued;
    }
    ValueStyle::showDeviceValue(scaledMaxSpins.at(i), a.toDouble(), a.value);
    CalibrateScaler* scaler = m_wizards->page<CalibrateScaler>(1);
    if (scaleWriteChain && scaler) {
        queueChain(MultiplyStep, a.channel, next, scaler->multiplyValue());
        return Outcome::Queued;
    }
    return Outcome::Done;
}

Outcome CsCalibrator::multiplyAnswer(const Answer& a)
{
    const int i = a.channel - 1;
    const QString next = QStringLiteral("ATCCH%1CLO");
    if (restoreAfterWizard) {
        queueChain(CorrectionLowStep, a.channel, next, m_channels->rangeMinSpins.at(i)->value() - m_channels->correctionMinSpins.at(i)->value());
        return Outcome::Queued;
    }
    if (rangeWriteChain) {
        queueChain(CorrectionLowStep, a.channel, next, m_channels->rangeMinSpins.at(i)->value());
        return Outcome::Queued;
    }
    ValueStyle::showDeviceValue(multiplySpins.at(i), a.toDouble(), a.value);
    return Outcome::Done;
}

Outcome CsCalibrator::correctionLowAnswer(const Answer& a)
{
    const int i = a.channel - 1;
    const QString next = QStringLiteral("ATCCH%1CHI");
    if (restoreAfterWizard) {
        queueChain(CorrectionHighStep, a.channel, next, m_channels->rangeMaxSpins.at(i)->value() - m_channels->correctionMaxSpins.at(i)->value());
        return Outcome::Queued;
    }
    if (rangeWriteChain) {
        queueChain(CorrectionHighStep, a.channel, next, m_channels->rangeMaxSpins.at(i)->value());
        return Outcome::Queued;
    }
    m_channels->showCorrection(false, a);
    if (CalibrateApply* span = m_wizards->page<CalibrateApply>(2)) {
        queueChain(CorrectionHighStep, a.channel, next, span->currentValue());
        return Outcome::Queued;
    }
    return Outcome::Done;
}

Outcome CsCalibrator::correctionHighAnswer(const Answer& a)
{
    const int i = a.channel - 1;
    if (restoreAfterWizard) {
        restoreAfterWizard = false;
        return Outcome::Done;
    }
    if (rangeWriteChain) {
        queueChain(OffsetStep, a.channel, QStringLiteral("ATCOFF%1"), 0.0);
        return Outcome::Queued;
    }
    m_channels->showCorrection(true, a);
    return Outcome::Done;
}

// ---- the wizards --------------------------------------------------------------

bool CsCalibrator::confirmWizard(int channel, const QString& title, const QString& question)
{
    wizardClose();
    return m_wizards->confirm(channel, m_channels->hasType(channel), title, question);
}

void CsCalibrator::openRangeWizard(int channel)
{
    if (!confirmWizard(channel, QStringLiteral("Calibration"), tr("Do you want to calibrate the \"Channel ")))
        return;
    const int i = channel - 1;
    const double rangeMin = m_channels->rangeMinSpins.at(i)->value();
    const double rangeMax = m_channels->rangeMaxSpins.at(i)->value();
    const double correctionMin = m_channels->correctionMinSpins.at(i)->value();
    const double correctionMax = m_channels->correctionMaxSpins.at(i)->value();
    const double reading = channelValue(channel);
    const QString suffix = m_channels->rangeMinSpins.at(i)->suffix();
    LogStream() << "============== start wizerd : " << channel;
    LogStream() << "range_min : " << rangeMin;
    LogStream() << "range_max : " << rangeMax;
    LogStream() << "correction_min : " << correctionMin;
    LogStream() << "correction_max : " << correctionMax;
    LogStream() << "============== end wizerd : " << channel;

    CalibWizard* wizard = m_wizards->open(channel);
    auto* zero = new CalibrateApply(rangeMin, correctionMin, reading, suffix, channel, false, this, wizard);
    zero->setTitle(m_wizards->pageTitle(m_modelName, QStringLiteral("ZERO CALIBRATION")));
    wizard->setPage(1, zero);
    auto* span = new CalibrateApply(rangeMax, correctionMax, reading, suffix, channel, true, this, wizard);
    span->setTitle(m_wizards->pageTitle(m_modelName, QStringLiteral("SPAN CALIBRATION")));
    wizard->setPage(2, span);
    connect(span, &CalibrateApply::signalDelta, this, &CsCalibrator::slotRangeWizardSignalDelta);
    connect(wizard, &QWizard::currentIdChanged, this, &CsCalibrator::slotRangeWizardIdChanged);
    connect(wizard, &CalibWizard::writeDone, this, &CsCalibrator::slotRangeWizardWriteDone);
    connect(wizard, &CalibWizard::close, this, &CsCalibrator::slotRangeWizardAboutClose);
    // Page 1 becomes current as it shows, which starts the preparation.
    wizard->show();
}

void CsCalibrator::slotRangeWizardIdChanged(int id)
{
    if (id != 1 || !m_wizards->isOpen())
        return;
    const int ch = m_wizards->channel();
    rangeWriteChain = true;
    queueChain(ScaledLowStep, ch, QStringLiteral("ATCCH%1LO"), m_channels->rangeMinSpins.at(ch - 1)->value());
}

void CsCalibrator::slotRangeWizardSignalDelta()
{
    CalibrateApply* zero = m_wizards->page<CalibrateApply>(1);
    CalibrateApply* span = m_wizards->page<CalibrateApply>(2);
    if (!zero || !span)
        return;
    queueChain(CorrectionLowStep, m_wizards->channel(), QStringLiteral("ATCCH%1CLO"), zero->currentValue());
}

void CsCalibrator::slotRangeWizardWriteDone(int)
{
    if (!m_wizards->isOpen() || restoreAfterWizard)
        return;
    const int ch = m_wizards->channel();
    rangeWriteChain = false;
    closeWizardAtEnd = true;
    restoreAfterWizard = true;
    queueChain(ScaledLowStep, ch, QStringLiteral("ATCCH%1LO"), scaledMinSpins.at(ch - 1)->value());
}

void CsCalibrator::slotRangeWizardAboutClose()
{
    slotRangeWizardWriteDone(0);
}

void CsCalibrator::openScaleWizard(int channel)
{
    if (!confirmWizard(channel, QStringLiteral("Scaler"), tr("Do you want to scale the \"Channel ")))
        return;
    const int i = channel - 1;
    const QString minUnit = QString::number(m_channels->rangeMinSpins.at(i)->value(), 'g', 6) + m_channels->rangeMinSpins.at(i)->suffix();
    const QString maxUnit = QString::number(m_channels->rangeMaxSpins.at(i)->value(), 'g', 6) + m_channels->rangeMaxSpins.at(i)->suffix();
    const double scaleMin = scaledMinSpins.at(i)->value();
    const double scaleMax = scaledMaxSpins.at(i)->value();
    const double multiply = multiplySpins.at(i)->value();
    LogStream() << "============== start scale wizerd : " << channel;
    LogStream() << "lablemin : " << minUnit;
    LogStream() << "lablemax : " << maxUnit;
    LogStream() << "scale_min : " << scaleMin;
    LogStream() << "scale_max : " << scaleMax;
    LogStream() << "multiply : " << multiply;
    LogStream() << "============== end wizerd : " << channel;

    CalibWizard* wizard = m_wizards->open(channel);
    auto* scaler = new CalibrateScaler(minUnit, maxUnit, scaleMin, scaleMax, multiply, wizard);
    scaler->setTitle(m_wizards->pageTitle(m_modelName, QStringLiteral("SCALER")));
    wizard->setPage(1, scaler);
    // Escape leaves the scale wizard open; Finish writes, the title bar closes.
    wizard->setEscapeCloses(false);
    connect(wizard, &CalibWizard::writeDone, this, &CsCalibrator::slotScaleCWizardWriteDone);
    connect(wizard, &CalibWizard::close, this, &CsCalibrator::slotScaleCWizardAboutClose);
    wizard->show();
}

void CsCalibrator::slotScaleCWizardWriteDone(int result)
{
    CalibrateScaler* scaler = m_wizards->page<CalibrateScaler>(1);
    if (result != 1 || !scaler || scaleWriteChain)
        return;
    closeWizardAtEnd = true;
    scaleWriteChain = true;
    queueChain(ScaledLowStep, m_wizards->channel(), QStringLiteral("ATCCH%1LO"), scaler->value4mA());
}

void CsCalibrator::slotScaleCWizardAboutClose()
{
    // Closing the scale wizard writes nothing.
    wizardClose();
}

void CsCalibrator::wizardClose()
{
    m_wizards->close();
    closeWizardAtEnd = false;
    restoreAfterWizard = false;
    scaleWriteChain = false;
    rangeWriteChain = false;
}
