/*
 * Sets up the page for the ZQ54 single-gas unit. The constructor takes the model name and gas
 * variant from the version text. It configures the shared gas calibration with answer formats that
 * depend on the firmware, then gives the base page its steps and firmware gates before the first
 * reset and read. The calibration record, the answer steps and the reset all go through the
 * GasCalibration object made here. The variant decides the gas unit (% or ppm) and whether the
 * %LEL output is read. Live measurement fields fill the coefficient box and, on older firmware,
 * the temperature box.
 */
#include "zq54calibrator.h"

#include "ui_zq54calibrator.h"

#include "calibrators/common/gascalibration.h"
#include "calibrators/common/wizardsession.h"
#include "calibrators/gas/zq54variants.h"
#include "calib/valuestyle.h"

using Outcome = CommandEngine::Outcome;
using Answer = CommandEngine::Answer;

// m_modelName is set by the base constructor from Zq54Variants::modelName(version), so m_zqModel
// is the variant index of the model text before the first "_", or kUnknown.
Zq54Calibrator::Zq54Calibrator(const QString& version, int firmware, const QString& serial, QWidget* parent,
                               CalibratorHost* host)
    : SingleGasPage(Zq54Variants::modelName(version), firmware, serial, parent, host)
    , ui(new Ui::Zq54Calibrator)
    , m_zqModel(Zq54Variants::indexOf(m_modelName))
{
    ui->setupUi(this);
    const Zq54Variants::Variant* variant = Zq54Variants::find(m_modelName);

    GasCalibration::Config cal;
    cal.channelDigit = false;
    cal.parameterStep = ManualStep;
    cal.zeroStep = ZeroCalStep;
    cal.spanStep = SpanStep;
    cal.spanDecimals = 2;
    // Above firmware 4 (kBasicSettingsAbove) the parameter answers come in ZeroSpanGas order; on
    // firmware 4 and below they come in GasZeroSpan order.
    cal.parameterOrder = m_zqVersion > Zq54Variants::kBasicSettingsAbove ? GasCalibration::ParameterOrder::ZeroSpanGas
                                                                         : GasCalibration::ParameterOrder::GasZeroSpan;
    // The record has a fifth field, its temperature, only above firmware 10
    // (kSpanTemperatureAbove); firmware 10 and below gives four.
    cal.recordFields = m_zqVersion > Zq54Variants::kSpanTemperatureAbove ? 5 : 4;
    cal.parameterFields = 3;
    cal.zeroRereadsAtOnce = true;
    cal.questionTitles = {QStringLiteral("Calibration")};
    cal.pageTitles = {QStringLiteral("Calibration parameters")};
    cal.wizardOnPress = true;
    // recordStep, calibrationAnswers and resetMore all dereference m_gasCal, so it is created
    // before setUp and before the reset and read below.
    m_gasCal = new GasCalibration(this, m_engine, wizards(), cal);

    Config config;
    config.steps = stepsOf<Zq54Calibrator>();
    // The variant header gives "above" limits and the base takes "from" versions, hence the +1:
    // basic settings from firmware 5, narrow sensitivity from 21.
    config.basicFromFirmware = Zq54Variants::kBasicSettingsAbove + 1;
    config.narrowSensitivityFrom = Zq54Variants::kNarrowSensitivityAbove + 1;
    // In the table only ZQ54-H2-4 has lel set; an unknown model (no variant) reads no LEL.
    config.readLel = variant && variant->lel;
    setUp(config);

    resetUi();
    showDevice(version);
    updateUnits();
    writeRefresh();
}

Zq54Calibrator::~Zq54Calibrator()
{
    wizardClose();
    qDebug("~Zq54Calibrator()");
    delete ui;
}

bool Zq54Calibrator::isPercent() const
{
    const Zq54Variants::Variant* variant = Zq54Variants::find(m_modelName);
    return variant && variant->percent;
}

CommandEngine::Step Zq54Calibrator::recordStep()
{
    return m_gasCal->recordStep(SpanStep);
}

QList<CommandEngine::Step> Zq54Calibrator::calibrationAnswers()
{
    return m_gasCal->answerSteps();
}

QString Zq54Calibrator::gasUnit() const
{
    return isPercent() ? QStringLiteral("%") : QStringLiteral("ppm");
}

// The unit's coefficient, and up to firmware 10 its temperature, come with
// every measurement; a field without a number shows none.
void Zq54Calibrator::showMoreFields(const QStringList& fields)
{
    double v = 0;
    ValueStyle::showLiveValue(ui->doubleSpinBox_slope, CommandEngine::isNumber(fields.at(4), &v) ? v : qQNaN());
    if (m_zqVersion <= Zq54Variants::kSpanTemperatureAbove)
        ValueStyle::showLiveValue(ui->doubleSpinBox_temperature,
                                  CommandEngine::isNumber(fields.at(2), &v) ? v : qQNaN());
}

void Zq54Calibrator::resetMore()
{
    m_gasCal->reset();
}

void Zq54Calibrator::updateMore()
{
    const QString unit = gasUnit();
    // Above firmware 29 the slope suffix reads, for example, "uV/ppm"; on firmware 29 and below it
    // reads "ppm/uV".
    const bool inverse = m_zqVersion > Zq54Variants::kInverseSlopeUnitAbove;
    ui->doubleSpinBox_slope->setSuffix(inverse ? QStringLiteral("uV/") + unit : unit + QStringLiteral("/uV"));
    // Only the percent variants (ZQ54-H2-4 and ZQ54-O2) relabel the ppm radio and the span box
    // with "%"; ppm variants keep the form's texts.
    if (isPercent()) {
        ui->radioButton_ppm->setText(unit);
        ui->doubleSpinBox_spancal_ppm->setSuffix(unit);
    }
}
