#include "zq58calibrator.h"

#include "ui_zq58calibrator.h"

#include "calibrators/common/calibrationdateblock.h"
#include "calibrators/common/formwidgets.h"
#include "calibrators/common/gascalibration.h"
#include "calibrators/common/pagedisplay.h"
#include "calibrators/common/temperatureunit.h"
#include "calibratorhost.h"
#include "chartview.h"
#include "logstream.h"
#include "messageboxes.h"
#include "valuestyle.h"

#include <QButtonGroup>

using Outcome = CommandEngine::Outcome;
using Answer = CommandEngine::Answer;
using Value = CommandEngine::Value;
using CommandStep = CommandEngine::Step;

namespace {

const int kChannels = 4;
const int kGasChannels = 3;

} // namespace

Zq58Calibrator::Zq58Calibrator(const QString& version, int firmware, const QString& serial, QWidget* parent,
                               CalibratorHost* host)
    : CalibratorPage(QStringLiteral("ZQ58"), firmware, serial, parent, host)
    , ui(new Ui::Zq58Calibrator)
{
    ui->setupUi(this);
    m_plu = version.contains(QLatin1String("PLU"));

    setUpDisplay({ui->lcdNumber_ch1, ui->lcdNumber_ch2, ui->lcdNumber_ch3, ui->lcdNumber_ch4},
                 channelWidgets<QWidget>(this, "label_chart_ch%1", kChannels));
    m_offsetBox = channelWidgets<QDoubleSpinBox>(this, "doubleSpinBox_offset_ch%1", kChannels);
    m_sensitivityBox = channelWidgets<QSpinBox>(this, "spinBox_sensitivity_ch%1", kChannels);
    m_unitLabel = channelWidgets<ResizeLabel>(this, "label_unit_ch%1", kChannels);

    m_unit = new TemperatureUnit(this, m_engine);
    m_unit->setLogText(QStringLiteral("Zq58Calibrator::parsingTemp() TEMPMODE : "));
    connect(m_unit, &TemperatureUnit::unitChanged, this, &Zq58Calibrator::updateUnits);
    m_dates = new CalibrationDateBlock(this, m_engine, LastCalibrationStep);

    GasCalibration::Config gas;
    gas.channels = kGasChannels;
    gas.parameterStep = ParametersStep;
    gas.zeroStep = ZeroStep;
    gas.spanStep = SpanStep;
    gas.showAnswers = true;
    gas.wizardOnPress = true;
    gas.questionTitles = {QStringLiteral("[CO]Calibration"), QStringLiteral("[O2]Calibration"),
                          QStringLiteral("[H2S]Calibration")};
    gas.pageTitles = {QStringLiteral("[CO] Calibration parameters"), QStringLiteral("[O2] Calibration parameters"),
                      QStringLiteral("[H2S] Calibration parameters")};
    m_calibration = new GasCalibration(this, m_engine, m_wizards, gas);

    auto makeGroup = [this](std::initializer_list<std::pair<QAbstractButton*, int>> buttons) {
        auto* group = new QButtonGroup(this);
        for (const auto& b : buttons)
            group->addButton(b.first, b.second);
        return group;
    };
    m_sensorTypeGroup = makeGroup({{ui->radioButton_rawgas, 200}, {ui->radioButton_filtergas, 201}});
    ui->radioButton_ppm->setChecked(true);
    m_outputUnitGroup = makeGroup({{ui->radioButton_microvolt, 300}, {ui->radioButton_ppm, 301}});
    m_tempCompensateGroup =
        makeGroup({{ui->radioButton_tempcompensate_off, 400}, {ui->radioButton_tempcompensate_on, 401}});
    m_co2AbcGroup = makeGroup({{ui->radioButton_co2abc_off, 500}, {ui->radioButton_co2abc_on, 501}});
    connect(m_sensorTypeGroup, &QButtonGroup::idClicked, this, [this](int id) {
        writeSwitch(FilterStep, "ATCMODE", id - 200, tr("change the sensor type to the Mode "));
    });
    connect(m_tempCompensateGroup, &QButtonGroup::idClicked, this, [this](int id) {
        writeSwitch(CompensationStep, "ATCTCMP", id - 400, tr("change the sensor to temperature compensation mode "));
    });
    connect(m_co2AbcGroup, &QButtonGroup::idClicked, this, [this](int id) {
        writeSwitch(Co2AbcStep, "ATCCO2ABC", id - 500,
                    tr("change the CO2 sensor to auto background Calibration mode "));
    });
    connect(m_outputUnitGroup, &QButtonGroup::idClicked, this, &Zq58Calibrator::showMicroVolt);

    for (int ch = 1; ch <= kChannels; ++ch) {
        ValueStyle::markOnEdit(m_offsetBox.at(ch - 1));
        ValueStyle::markOnEdit(m_sensitivityBox.at(ch - 1));
        connect(formWidget<QToolButton>(this, QByteArray("toolButton_offset_apply_ch" + QByteArray::number(ch))),
                &QToolButton::pressed, this, [this, ch] { writeOffset(ch); });
        connect(formWidget<QToolButton>(this, QByteArray("toolButton_sensitivity_apply_ch" + QByteArray::number(ch))),
                &QToolButton::pressed, this, [this, ch] { writeSensitivity(ch); });
    }
    connect(ui->pushButton_zerocalall, &QPushButton::clicked, this, &Zq58Calibrator::zeroAll);
    connect(ui->toolButton_zerocal_apply_ch4, &QToolButton::pressed, this, &Zq58Calibrator::co2Zero);
    connect(ui->toolButton_co2cal_apply, &QToolButton::pressed, this, &Zq58Calibrator::co2Calibrate);
    connect(ui->pushButton_refresh, &QPushButton::clicked, this, &Zq58Calibrator::writeRefresh);

    ui->groupBox_tempcompensate->setVisible(m_zqVersion > 34);
    ui->groupBox_co2abc->setVisible(m_zqVersion > 35 && !m_plu);
    ui->groupBox_co2cal->setVisible(m_zqVersion > 64);
    ui->groupBox_zerocal_ch4->setVisible(m_zqVersion <= 64);

    setGroups({ui->groupBox_build_time, ui->groupBox_last_calib_timestamp, ui->groupBox_zerocalall,
               ui->groupBox_sensortype, ui->groupBox_outputtype, ui->groupBox_tempcompensate, ui->groupBox_co2abc,
               ui->groupBox_ch1, ui->groupBox_ch2, ui->groupBox_ch3, ui->groupBox_ch4});

    m_engine->setSteps(REFRESH, readSteps());
    m_engine->setSteps(APPLY, answerSteps());
    m_engine->addKnownNames({QStringLiteral("ATCCZRA")});

    // The poll asks "ATCQ" (concentrations) or "ATCUV" (microvolts); the
    // display labels them by the unit chosen.
    QList<Measurement> lines;
    for (const QString& key : {QStringLiteral("ATCQ"), QStringLiteral("ATCUV")}) {
        Measurement m;
        m.key = key;
        m.minFields = kChannels;
        m.displays = {1, 2, 3, 4};
        lines << m;
    }
    setMeasurements(lines);

    CommandEngine::Hooks hooks;
    hooks.prepareRead = [this] {
        resetUi();
        updateUnits();
    };
    hooks.readDone = [this] {
        updateUnits();
        m_calibration->closeWizard();
        m_unit->writeCelsius();
    };
    hooks.writeDone = [this] {
        updateUnits();
        m_calibration->closeWizard();
    };
    hooks.aborted = [this](int) {
        updateUnits();
        m_calibration->closeWizard();
        return false;
    };
    setHooks(hooks);

    const QString degree(QChar(0x00B0));
    ui->radioButton_celsius->setText(degree + QLatin1Char('C'));
    ui->radioButton_fahrenheit->setText(degree + QLatin1Char('F'));
    resetUi();
    showDevice(version);
    updateUnits();
    writeRefresh();
}

Zq58Calibrator::~Zq58Calibrator()
{
    hideDevice();
    m_calibration->closeWizard();
    qDebug("~Zq58Calibrator()");
    delete ui;
}

// A switch 0/1: any other answer is refused.
CommandStep Zq58Calibrator::switchStep(int seq, const char* stem, int* member, const char* logText)
{
    return CommandEngine::valueStep(seq, QLatin1String(stem), [this, member, logText](const Answer& a) {
        if (logText)
            LogStream() << logText << a.value;
        bool ok = false;
        const int v = a.toInt(&ok);
        if (!ok || (v != 0 && v != 1))
            return Outcome::Error;
        *member = v;
        updateUnits();
        return Outcome::Done;
    }).as(Value::Any);
}

QList<CommandStep> Zq58Calibrator::readSteps()
{
    QList<CommandStep> steps{switchStep(FilterStep, "ATCMODE", &m_sensorType, nullptr)};
    // Offset k, sensitivity k, record k, then channel k + 1; the CO2 channel
    // has no record.
    for (int ch = 1; ch <= kChannels; ++ch) {
        steps << CommandEngine::channelStep(OffsetStep, QStringLiteral("ATCOFF"), QString(), [this](const Answer& a) {
            ValueStyle::showDeviceValue(m_offsetBox.at(a.channel - 1), a.toDouble(), a.value);
            return Outcome::Done;
        }).onChannel(ch);
        steps << CommandEngine::channelStep(SensitivityStep, QStringLiteral("ATCWIN"), QString(), [this](const Answer& a) {
            ValueStyle::showDeviceValue(m_sensitivityBox.at(a.channel - 1), a.toInt(), a.value);
            return Outcome::Done;
        }).onChannel(ch).as(Value::Whole);
        if (ch <= kGasChannels)
            steps << m_calibration->recordStep(SpanStep).onChannel(ch).record(5);
    }
    steps << m_dates->lastCalibrationStep(LastCalibrationStep);
    steps << CommandEngine::valueStep(UsedHoursStep, QStringLiteral("ATCUSED"), [this](const Answer& a) {
        ValueStyle::showDeviceValue(ui->spinBox_usedtime, a.toUInt(), a.value);
        return Outcome::Done;
    }).as(Value::Unsigned);
    steps << switchStep(CompensationStep, "ATCTCMP", &m_tempCompensate,
                        "Zq58Calibrator::parsingSequence() tempCompensate : ").from(35);
    steps << switchStep(Co2AbcStep, "ATCCO2ABC", &m_co2Abc, "Zq58Calibrator::parsingSequence() co2 abc : ").from(36);
    steps << m_dates->buildTimeStep(BuildTimeStep, 0);
    return steps;
}

QList<CommandStep> Zq58Calibrator::answerSteps()
{
    QList<CommandStep> steps{switchStep(FilterStep, "ATCMODE", &m_sensorType, nullptr),
                      switchStep(CompensationStep, "ATCTCMP", &m_tempCompensate,
                                 "Zq58Calibrator::parsingApply() tempCompensate : "),
                      switchStep(Co2AbcStep, "ATCCO2ABC", &m_co2Abc, "Zq58Calibrator::parsingApply() co2 abc : ")};
    steps << CommandEngine::channelStep(OffsetStep, QStringLiteral("ATCOFF"), QString(), [this](const Answer& a) {
        ValueStyle::showDeviceValue(m_offsetBox.at(a.channel - 1), a.toDouble(), a.value);
        return Outcome::Done;
    });
    steps << CommandEngine::channelStep(SensitivityStep, QStringLiteral("ATCWIN"), QString(), [this](const Answer& a) {
        ValueStyle::showDeviceValue(m_sensitivityBox.at(a.channel - 1), a.toInt(), a.value);
        return Outcome::Done;
    }).as(Value::Whole);
    // Zero of all channels: the CO2 channel's result (fourth field) is told,
    // then everything is read again.
    steps << CommandEngine::valueStep(ZeroAllStep, QStringLiteral("ATCCZRA"), [this](const Answer& a) {
        const QStringList fields = a.value.split(QLatin1Char(','));
        if (fields.size() >= 4) {
            bool ok = false;
            const uint co2 = fields.at(3).trimmed().toUInt(&ok);
            if (ok && co2 != 0)
                MessageBoxes::information(this, QStringLiteral("CO2 Zero Calibration"), QStringLiteral("OK"));
            else
                MessageBoxes::critical(this, QStringLiteral("CO2 Zero Calibration"), QStringLiteral("FAIL"));
        }
        return Outcome::Refresh;
    }).as(Value::Any);
    CommandStep co2 = CommandEngine::valueStep(Co2Step, QStringLiteral("ATCZCAL"),
                                               [this](const Answer& a) { return co2Answer(a); }).as(Value::Any);
    // Its refusal gets its own box.
    co2.judgesFailure = true;
    steps << co2;
    steps << m_calibration->answerSteps();
    steps << m_dates->writeAnswerStep();
    return steps;
}

// The CO2 zero (up to firmware 64: "OK" or not) or calibration (from 65: the
// concentration taken, or "error"). A failure is told in its box and ends the
// write as failed.
Outcome Zq58Calibrator::co2Answer(const Answer& a)
{
    LogStream() << "m_zqVersion : " << m_zqVersion;
    bool failed = false;
    QString title = QStringLiteral("CO2 Zero Calibration");
    if (m_zqVersion <= 64) {
        if (a.value.contains(QLatin1String("OK")))
            MessageBoxes::information(this, title, QStringLiteral("OK"));
        else
            failed = true;
    } else {
        title = QStringLiteral("CO2 Calibration");
        bool ok = false;
        const double v = a.toDouble(&ok);
        if (ok)
            ValueStyle::showDeviceValue(ui->doubleSpinBox_co2cal, v, a.value);
        else
            failed = true;
    }
    if (!failed)
        return Outcome::Done;
    m_engine->finishWrite(false);
    MessageBoxes::critical(this, title, QStringLiteral("FAIL"));
    return Outcome::Handled;
}

void Zq58Calibrator::writeSwitch(int step, const char* stem, int value, const QString& status)
{
    if (!m_engine->isIdle())
        return;
    if (m_engine->host())
        m_engine->host()->showStatusMessage(status + QString::number(value) + QLatin1String("..."));
    m_engine->queue(APPLY, step, QLatin1String(stem) + QLatin1Char(' ') + QString::number(value) + QLatin1String("\r\n"));
}

void Zq58Calibrator::writeOffset(int channel)
{
    if (!m_engine->isIdle())
        return;
    m_engine->queue(APPLY, OffsetStep,
                    QStringLiteral("ATCOFF%1 ").arg(channel) + fixed2(m_offsetBox.at(channel - 1)->value())
                        + QLatin1String("\r\n"),
                    channel);
}

void Zq58Calibrator::writeSensitivity(int channel)
{
    if (!m_engine->isIdle())
        return;
    m_engine->queue(APPLY, SensitivityStep,
                    QStringLiteral("ATCWIN%1 %2\r\n").arg(channel).arg(m_sensitivityBox.at(channel - 1)->value()),
                    channel);
}

void Zq58Calibrator::zeroAll()
{
    if (!m_engine->isIdle())
        return;
    const auto answer = MessageBoxes::question(this, tr("Zero Calibration All"),
                                               tr("Your work will be erased. Would you like to continue?"),
                                               QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes || !m_engine->isIdle())
        return;
    m_engine->queue(APPLY, ZeroAllStep, QStringLiteral("ATCCZRA\r\n"));
}

void Zq58Calibrator::co2Zero()
{
    if (m_engine->isIdle())
        m_engine->queue(APPLY, Co2Step, QStringLiteral("ATCZCAL\r\n"));
}

void Zq58Calibrator::co2Calibrate()
{
    if (m_engine->isIdle())
        m_engine->queue(APPLY, Co2Step, QLatin1String("ATCZCAL ") + fixed2(ui->doubleSpinBox_co2cal->value()) + QLatin1String("\r\n"));
}

void Zq58Calibrator::showMicroVolt(int id)
{
    m_microVolt = id == 300;
    updateUnits();
    for (int ch = 1; ch <= kGasChannels; ++ch) {
        if (ChartView* c = m_display->chart(ch))
            c->clearGraph();
    }
}

void Zq58Calibrator::resetUi()
{
    m_calibration->closeWizard();
    m_unit->reset();
    m_dates->reset();
    m_tempCompensate = 0;
    m_co2Abc = 0;
    if (m_zqVersion > 64)
        ui->doubleSpinBox_co2cal->setValue(400);
    m_panel.clear();
    for (int ch = 1; ch <= kChannels; ++ch) {
        m_offsetBox.at(ch - 1)->setValue(0);
        ValueStyle::markPlain(m_offsetBox.at(ch - 1));
        QSpinBox* s = m_sensitivityBox.at(ch - 1);
        s->setRange(1, 15);
        s->setValue(1);
        ValueStyle::markPlain(s);
    }
    m_calibration->reset();
}

void Zq58Calibrator::updateUnits()
{
    m_unit->showUnit();
    const QString gasUnit = m_microVolt ? QStringLiteral("uV") : QStringLiteral("ppm");
    ui->groupBox_ch2->setTitle(m_plu ? QStringLiteral("CH2O") : QStringLiteral("O2"));
    ui->groupBox_ch3->setTitle(m_plu ? QStringLiteral("C6H6") : QStringLiteral("H2S"));
    ui->groupBox_ch4->setVisible(!m_plu);
    for (QWidget* w : {static_cast<QWidget*>(ui->groupBox_offset_ch2), static_cast<QWidget*>(ui->groupBox_zerocal_ch2),
                       static_cast<QWidget*>(ui->groupBox_spancal_ch2), static_cast<QWidget*>(ui->groupBox_slope_ch2),
                       static_cast<QWidget*>(ui->groupBox_sensitivity_ch2), static_cast<QWidget*>(ui->pushButton_mannual_ch2)})
        w->setVisible(!m_plu);
    const QStringList units{gasUnit, m_plu ? QStringLiteral("ug/m3") : (m_microVolt ? QStringLiteral("uV") : QStringLiteral("%")),
                            gasUnit, QStringLiteral("ppm")};
    for (int ch = 1; ch <= kChannels; ++ch) {
        if (m_unitLabel.at(ch - 1)->text() != units.at(ch - 1)) {
            m_unitLabel.at(ch - 1)->setText(units.at(ch - 1));
            m_unitLabel.at(ch - 1)->adjustFontSize();
        }
        // The LCDs and charts say what they show.
        const QString tip = tr("Unit: %1").arg(units.at(ch - 1));
        formWidget<QWidget>(this, QByteArray("lcdNumber_ch" + QByteArray::number(ch)))->setToolTip(tip);
        if (ChartView* c = m_display->chart(ch))
            c->setToolTip(tip);
    }
    m_offsetBox.at(0)->setSuffix(QStringLiteral(" ppm"));
    m_offsetBox.at(1)->setSuffix(QStringLiteral(" %"));
    m_offsetBox.at(2)->setSuffix(QStringLiteral(" ppm"));
    m_offsetBox.at(3)->setSuffix(QStringLiteral(" ppm"));
    ui->doubleSpinBox_spancal_ppm_ch2->setSuffix(QStringLiteral("%"));
    ui->doubleSpinBox_slope_ch1->setSuffix(QStringLiteral("uV/ppm"));
    ui->doubleSpinBox_slope_ch2->setSuffix(QStringLiteral("uV/%"));
    ui->doubleSpinBox_slope_ch3->setSuffix(QStringLiteral("uV/ppm"));
    auto check = [](QButtonGroup* g, int base, int value) {
        if (QAbstractButton* b = g->button(base + value))
            b->setChecked(true);
    };
    check(m_sensorTypeGroup, 200, m_sensorType);
    check(m_tempCompensateGroup, 400, m_tempCompensate);
    if (!m_plu)
        check(m_co2AbcGroup, 500, m_co2Abc);
}
