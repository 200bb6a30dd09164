#include "zq58calibrator.h"

#include "ui_zq58calibrator.h"

#include "calibrators/common/calibrationdateblock.h"
#include "calibrators/common/formwidgets.h"
#include "calibrators/common/gascalibration.h"
#include "core/logstream.h"
#include "calib/valuestyle.h"

#include <QButtonGroup>
#include <QMessageBox>

using Outcome = CommandEngine::Outcome;
using Answer = CommandEngine::Answer;
using Value = CommandEngine::Value;
using CommandStep = CommandEngine::Step;

Zq58Calibrator::Zq58Calibrator(const QString& version, int firmware, const QString& serial, QWidget* parent,
                               CalibratorHost* host)
    : MultiGasPage(QStringLiteral("ZQ58"), firmware, serial, parent, host)
    , ui(new Ui::Zq58Calibrator)
{
    ui->setupUi(this);
    m_plu = version.contains(QLatin1String("PLU"));

    setUpChannels(stepsOf<Zq58Calibrator>());

    m_co2AbcGroup = new QButtonGroup(this);
    m_co2AbcGroup->addButton(ui->radioButton_co2abc_off, 500);
    m_co2AbcGroup->addButton(ui->radioButton_co2abc_on, 501);
    connect(m_co2AbcGroup, &QButtonGroup::idClicked, this, [this](int id) {
        writeSwitch(Co2AbcStep, "ATCCO2ABC", id - 500,
                    tr("change the CO2 sensor to auto background Calibration mode "));
    });
    connect(ui->toolButton_co2cal_apply, &QToolButton::pressed, this, &Zq58Calibrator::co2Calibrate);

    ui->groupBox_tempcompensate->setVisible(m_zqVersion > 34);
    ui->groupBox_co2abc->setVisible(m_zqVersion > 35 && !m_plu);
    ui->groupBox_co2cal->setVisible(m_zqVersion > 64);
    ui->groupBox_zerocal_ch4->setVisible(m_zqVersion <= 64);

    setGroups({ui->groupBox_build_time, ui->groupBox_last_calib_timestamp, ui->groupBox_zerocalall,
               ui->groupBox_sensortype, ui->groupBox_outputtype, ui->groupBox_tempcompensate, ui->groupBox_tempoutput,
               ui->groupBox_co2abc, ui->groupBox_ch1, ui->groupBox_ch2, ui->groupBox_ch3, ui->groupBox_ch4});

    m_engine->setSteps(REFRESH, readSteps());
    m_engine->setSteps(APPLY, answerSteps());

    // The poll asks "ATCQ" (concentrations) or "ATCUV" (microvolts); the
    // display labels them by the unit chosen.
    setPollLines({QStringLiteral("ATCQ"), QStringLiteral("ATCUV")}, kChannels);
    setUpHooks();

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

QList<CommandStep> Zq58Calibrator::readSteps()
{
    QList<CommandStep> steps{switchStep(FilterStep, "ATCMODE", &m_sensorType, nullptr)};
    steps << channelReadSteps();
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
    // Zero of all channels: the CO2 channel's result (fourth field) is told,
    // then everything is read again. An answer without the four results
    // tells nothing: a failed write (the engine refuses a shorter record).
    // The page goes idle, the box opens from the event loop, and the read
    // starts once it is closed (one read, also when REFRESH was pressed
    // while the zero waited).
    steps << CommandEngine::valueStep(ZeroAllStep, QStringLiteral("ATCCZRA"), [this](const Answer& a) {
        bool ok = false;
        const uint co2 = a.fields().value(3).trimmed().toUInt(&ok);
        const QString title = QStringLiteral("CO2 Zero Calibration");
        m_engine->goIdle();
        if (ok && co2 != 0)
            m_engine->boxLater(QMessageBox::Information, title, QStringLiteral("OK"), true);
        else
            m_engine->boxLater(QMessageBox::Critical, title, QStringLiteral("FAIL"), true);
        return Outcome::Handled;
    }).as(Value::Any).record(4).result();
    CommandStep co2 = CommandEngine::valueStep(Co2Step, QStringLiteral("ATCZCAL"),
                                               [this](const Answer& a) { return co2Answer(a); }).as(Value::Any);
    // A calibration: its refusal gets its own box.
    co2.judgesFailure = true;
    co2.result();
    steps << co2;
    steps << channelAnswerSteps();
    return steps;
}

// The CO2 zero (up to firmware 64: "OK" or not) or calibration (from 65: the
// concentration taken, or "error"). A failure is told in its box and ends the
// write as failed.
Outcome Zq58Calibrator::co2Answer(const Answer& a)
{
    LogStream() << "m_zqVersion : " << m_zqVersion;
    if (m_zqVersion <= 64)
        return co2ZeroAnswer(a);
    bool ok = false;
    const double v = a.toDouble(&ok);
    if (ok) {
        ValueStyle::showDeviceValue(ui->doubleSpinBox_co2cal, v, a.value);
        return Outcome::Done;
    }
    // Ended first; the box opens from the event loop, and a read put off
    // behind the write starts once it is closed.
    m_engine->finishWrite(false);
    m_engine->boxLater(QMessageBox::Critical, QStringLiteral("CO2 Calibration"), QStringLiteral("FAIL"));
    return Outcome::Handled;
}

void Zq58Calibrator::co2Calibrate()
{
    // The concentration the device took goes back as it sent it.
    if (m_engine->isIdle())
        m_engine->queue(APPLY, Co2Step,
                        QLatin1String("ATCZCAL ") + ValueStyle::writeBackFixed(ui->doubleSpinBox_co2cal) + QLatin1String("\r\n"));
}

void Zq58Calibrator::resetUi()
{
    MultiGasPage::resetUi();
    m_co2Abc = -1;
    ValueStyle::clearRead(ui->doubleSpinBox_co2cal, 400);
}

QStringList Zq58Calibrator::channelUnits() const
{
    const QString gasUnit = m_microVolt ? QStringLiteral("uV") : QStringLiteral("ppm");
    return {gasUnit, m_plu ? QStringLiteral("ug/m3") : (m_microVolt ? QStringLiteral("uV") : QStringLiteral("%")),
            gasUnit, QStringLiteral("ppm")};
}

void Zq58Calibrator::updateUnits()
{
    ui->groupBox_ch2->setTitle(m_plu ? QStringLiteral("CH2O") : QStringLiteral("O2"));
    ui->groupBox_ch3->setTitle(m_plu ? QStringLiteral("C6H6") : QStringLiteral("H2S"));
    ui->groupBox_ch4->setVisible(!m_plu);
    for (QWidget* w : {static_cast<QWidget*>(ui->groupBox_offset_ch2), static_cast<QWidget*>(ui->groupBox_zerocal_ch2),
                       static_cast<QWidget*>(ui->groupBox_spancal_ch2), static_cast<QWidget*>(ui->groupBox_slope_ch2),
                       static_cast<QWidget*>(ui->groupBox_sensitivity_ch2), static_cast<QWidget*>(ui->pushButton_mannual_ch2)})
        w->setVisible(!m_plu);
    MultiGasPage::updateUnits();
    if (!m_plu)
        checkSetting(m_co2AbcGroup, 500, m_co2Abc);
}
