#include "tscalibrator.h"

#include "ui_tscalibrator.h"

#include "calibratorhost.h"
#include "calibrators/common/calibrationdateblock.h"
#include "calibrators/common/factoryreset.h"
#include "calibrators/common/formwidgets.h"
#include "calibrators/common/modbusrelayblock.h"
#include "calibrators/common/temperatureunit.h"
#include "calibrators/common/valuestyle.h"
#include "globals.h"
#include "logstream.h"

using Outcome = CommandEngine::Outcome;
using Answer = CommandEngine::Answer;

namespace {

const int kChannels = 4;
const int kNoneIndex = 8;

// The channels the page serves: the model's channel count, at most the form's.
int channels()
{
    return qBound(0, channelCount, kChannels);
}

} // namespace

TsCalibrator::TsCalibrator(const QString& version, int firmware, const QString& serial, QWidget* parent,
                           CalibratorHost* host)
    : QWidget(parent)
    , ui(new Ui::TsCalibrator)
    , m_engine(new CommandEngine(this, host))
    , m_modelName(QStringLiteral("DO400D2-EV"))
    , m_serialNo(serial)
    , m_zqVersion(firmware)
    , m_types(kChannels, -1)
{
    m_engine->setFirmware(firmware);
    ui->setupUi(this);

    typeCombos = channelWidgets<QComboBox>(this, "comboBox_sensortype_ch%1", kChannels);
    valueLcds = channelWidgets<QLCDNumber>(this, "lcdNumber_ch%1", kChannels);
    unitLabels = channelWidgets<QLabel>(this, "label_unit_ch%1", kChannels);
    offsetSpins = channelWidgets<QDoubleSpinBox>(this, "doubleSpinBox_offset_ch%1", kChannels);
    rangeMinSpins = channelWidgets<QDoubleSpinBox>(this, "doubleSpinBox_range_min_ch%1", kChannels);
    rangeMaxSpins = channelWidgets<QDoubleSpinBox>(this, "doubleSpinBox_range_max_ch%1", kChannels);
    correctionMinSpins = channelWidgets<QDoubleSpinBox>(this, "doubleSpinBox_correction_min_ch%1", kChannels);
    correctionMaxSpins = channelWidgets<QDoubleSpinBox>(this, "doubleSpinBox_correction_max_ch%1", kChannels);
    m_panel.setLcds(valueLcds);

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

    const QStringList types{"K TYPE", "J TYPE", "T TYPE", "N TYPE", "S TYPE", "E TYPE", "B TYPE", "R TYPE"};
    for (int i = 0; i < kChannels; ++i) {
        QComboBox* combo = typeCombos.at(i);
        for (int t = 0; t < types.size(); ++t)
            combo->addItem(types.at(t), t);
        combo->addItem(QStringLiteral("NONE"), -1);
        ValueStyle::markDevice(combo);
    }

    ui->label_model->setTextFormat(Qt::PlainText);
    ui->label_serial->setTextFormat(Qt::PlainText);
    buildTables();
    resetUi();
    ui->label_model->setText(version);
    ui->label_serial->setText(m_serialNo);

    // Edit markers and writers, per channel through the tables.
    for (int i = 0; i < kChannels; ++i) {
        const int ch = i + 1;
        QComboBox* combo = typeCombos.at(i);
        connect(combo, &QComboBox::currentIndexChanged, this, [this, i, combo](int index) {
            if (combo->itemData(index).toInt() == m_types.at(i))
                ValueStyle::markDevice(combo);
            else
                ValueStyle::markEdited(combo);
        });
        QDoubleSpinBox* offset = offsetSpins.at(i);
        connect(offset, &QDoubleSpinBox::valueChanged, offset, [offset] { ValueStyle::markEdited(offset); });
        connect(formWidget<QToolButton>(this, QStringLiteral("toolButton_sensortype_apply_ch%1").arg(ch).toLatin1()),
                &QToolButton::pressed, this, [this, ch] { applyType(ch); });
        connect(formWidget<QToolButton>(this, QStringLiteral("toolButton_offset_apply_ch%1").arg(ch).toLatin1()),
                &QToolButton::pressed, this, [this, ch] { applyOffset(ch); });
    }
    connect(ui->pushButton_refresh, &QPushButton::clicked, this, &TsCalibrator::writeRefresh);

    m_modbus->updateVisibility();
    updateUnits();
    writeRefresh();
}

TsCalibrator::~TsCalibrator()
{
    ui->label_model->setText(QString());
    ui->label_serial->setText(QString());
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
        const bool changed = mode == APPLY && m_wizardWrote;
        updateUnits();
        wizardClose();
        return changed;
    };
    m_engine->setHooks(hooks);
}

// Steps 6 to 11, read and answered alike; written, a type change is read back.
QList<CommandEngine::Step> TsCalibrator::channelSteps(bool forApply)
{
    QList<CommandEngine::Step> steps;
    steps << CommandEngine::channelStep(TypeStep, QStringLiteral("ATCCTS"), QString(), [this, forApply](const Answer& a) {
        showType(a);
        return forApply ? Outcome::Refresh : Outcome::Done;
    });
    steps << CommandEngine::channelStep(OffsetStep, QStringLiteral("ATCOFF"), QString(), [this](const Answer& a) {
        ValueStyle::showDeviceValue(offsetSpins.at(a.channel - 1), a.toDouble(), a.value);
        return Outcome::Done;
    });
    const QList<QPair<int, QString>> range{{RangeLowStep, "LO"}, {RangeHighStep, "HI"},
                                           {CorrectionLowStep, "CLO"}, {CorrectionHighStep, "CHI"}};
    for (const auto& r : range) {
        const int step = r.first;
        steps << CommandEngine::channelStep(step, QStringLiteral("ATCCH"), r.second, [this, step](const Answer& a) {
            showRangeAnswer(step, a);
            return Outcome::Done;
        });
    }
    return steps;
}

Outcome TsCalibrator::showType(const Answer& a)
{
    const int i = a.channel - 1;
    const int v = a.toInt();
    const int index = (v >= 0 && v <= 7) ? v : kNoneIndex;
    QComboBox* combo = typeCombos.at(i);
    combo->setCurrentIndex(index);
    m_types[i] = combo->itemData(index).toInt();
    ValueStyle::markDevice(combo);
    return Outcome::Done;
}

void TsCalibrator::showRangeAnswer(int step, const Answer& a)
{
    const int i = a.channel - 1;
    const double v = a.toDouble();
    switch (step) {
    case RangeLowStep:
        ValueStyle::showDeviceValue(rangeMinSpins.at(i), v, a.value);
        break;
    case RangeHighStep:
        ValueStyle::showDeviceValue(rangeMaxSpins.at(i), v, a.value);
        break;
    case CorrectionLowStep:
        ValueStyle::showDeviceValue(correctionMinSpins.at(i), rangeMinSpins.at(i)->value() - v, a.value);
        break;
    case CorrectionHighStep:
        ValueStyle::showDeviceValue(correctionMaxSpins.at(i), rangeMaxSpins.at(i)->value() - v, a.value);
        break;
    }
}

void TsCalibrator::applyType(int channel)
{
    const int type = typeCombos.at(channel - 1)->currentData().toInt();
    m_engine->queue(APPLY, TypeStep,
                    QStringLiteral("ATCCTS%1 %2\r\n").arg(channel).arg(type), channel);
}

void TsCalibrator::applyOffset(int channel)
{
    const double v = offsetSpins.at(channel - 1)->value();
    m_engine->queue(APPLY, OffsetStep,
                    QStringLiteral("ATCOFF%1 %2\r\n").arg(channel).arg(QString::number(v, 'f', 2)), channel);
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
    for (int i = 0; i < channels(); ++i) {
        typeCombos.at(i)->setCurrentIndex(kNoneIndex);
        ValueStyle::markPlain(typeCombos.at(i));
        m_types[i] = -1;
        unitLabels.at(i)->setText(QString());
        for (QDoubleSpinBox* box : {offsetSpins.at(i), rangeMinSpins.at(i), rangeMaxSpins.at(i),
                                    correctionMinSpins.at(i), correctionMaxSpins.at(i)}) {
            box->setValue(0);
            box->setSuffix(QString());
            ValueStyle::markPlain(box);
            box->setToolTip(QString());
        }
    }
}

void TsCalibrator::updateUnits()
{
    m_unit->showUnit();
    const QString unit = m_unit->unitText();
    // The values keep the Celsius suffix whatever the output unit.
    const QString suffix = QLatin1Char(' ') + TemperatureUnit::celsiusText();
    for (int i = 0; i < channels(); ++i) {
        unitLabels.at(i)->setText(unit);
        for (QDoubleSpinBox* box : {offsetSpins.at(i), rangeMinSpins.at(i), rangeMaxSpins.at(i),
                                    correctionMinSpins.at(i), correctionMaxSpins.at(i)})
            box->setSuffix(suffix);
    }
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

bool TsCalibrator::isCelsius() const
{
    return m_unit->isCelsius();
}

void TsCalibrator::wizardClose()
{
    rangeWriteChain = false;
    m_wizardWrote = false;
    m_wizardChannel = 0;
}
