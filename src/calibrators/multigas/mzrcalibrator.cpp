#include "mzrcalibrator.h"

#include "ui_mzrcalibrator.h"

#include "calibrators/common/calibrationdateblock.h"
#include "calibrators/common/devicetext.h"
#include "calibrators/common/gascalibration.h"
#include "calibrators/common/loraidentifiers.h"
#include "calibrators/common/temperatureunit.h"
#include "core/logstream.h"
#include "calib/messageboxes.h"
#include "calib/valuestyle.h"

using Outcome = CommandEngine::Outcome;
using Answer = CommandEngine::Answer;
using Value = CommandEngine::Value;
using CommandStep = CommandEngine::Step;

MzrCalibrator::MzrCalibrator(const QString& version, int firmware, const QString& serial, QWidget* parent,
                             CalibratorHost* host)
    : MultiGasPage(QStringLiteral("ZO320-MZR"), firmware, serial, parent, host)
    , ui(new Ui::MzrCalibrator)
{
    ui->setupUi(this);

    // Temperature and humidity: display slots 5 and 6, offsets 5 and 6.
    setUpChannels(stepsOf<MzrCalibrator>(), {ui->lcdNumber_temp, ui->lcdNumber_humi},
                  {QStringLiteral("temp"), QStringLiteral("humi")});
    connect(m_unit, &TemperatureUnit::switched, this, [this] { m_panel.blank({5}); });

    LoraIdentifiers::Config lora;
    lora.devEuiStep = DevEuiStep;
    lora.appEuiStep = AppEuiStep;
    lora.appKeyStep = AppKeyStep;
    lora.devEuiLength = 16;
    lora.appEuiLength = 16;
    lora.appKeyLength = 32;
    lora.cutLonger = true;
    lora.devEuiWidget = "lineEdit_deveui";
    lora.appEuiWidget = "lineEdit_appeui";
    lora.appKeyWidget = "lineEdit_appkey";
    lora.revealWidget = "toolButton_appkey";
    m_lora = new LoraIdentifiers(this, m_engine, lora);

    ui->lineEdit_serial->setMaxLength(kSerialLength);
    connect(ui->lineEdit_serial, &QLineEdit::textEdited, this,
            [this] { ValueStyle::markEdited(ui->lineEdit_serial); });
    connect(ui->toolButton_serial, &QToolButton::pressed, this, &MzrCalibrator::applySerial);

    setGroups({ui->groupBox_serial, ui->groupBox_deveui, ui->groupBox_appeui, ui->groupBox_appkey, ui->groupBox_temp,
               ui->groupBox_humi, ui->groupBox_build_time, ui->groupBox_last_calib_timestamp,
               ui->groupBox_zerocalall, ui->groupBox_sensortype, ui->groupBox_outputtype,
               ui->groupBox_tempcompensate, ui->groupBox_tempoutput, ui->groupBox_usedtime, ui->groupBox_ch1,
               ui->groupBox_ch2, ui->groupBox_ch3, ui->groupBox_ch4});

    m_engine->setSteps(REFRESH, readSteps());
    m_engine->setSteps(APPLY, answerSteps());
    // The poll asks "ATCH" (concentrations) or "ATCUV" (microvolts of the
    // three electrochemical channels); both carry CO, O2, H2S, CO2,
    // temperature and humidity.
    setPollLines({QStringLiteral("ATCH"), QStringLiteral("ATCUV")}, kChannels + 2);
    setUpHooks();

    resetUi();
    showDevice(version);
    updateUnits();
    writeRefresh();
}

MzrCalibrator::~MzrCalibrator()
{
    hideDevice();
    m_calibration->closeWizard();
    qDebug("~MzrCalibrator()");
    delete ui;
}

QList<CommandStep> MzrCalibrator::readSteps()
{
    QList<CommandStep> steps{switchStep(FilterStep, "ATCMODE", &m_sensorType, nullptr)};
    steps << CommandEngine::valueStep(SerialReadStep, QStringLiteral("ATCMODEL"),
                                      [this](const Answer& a) { return showSerial(a, true); })
                 .as(Value::Text);
    steps << m_lora->readSteps();
    steps << channelReadSteps();
    steps << m_dates->lastCalibrationStep(LastCalibrationStep);
    steps << CommandEngine::valueStep(UsedHoursStep, QStringLiteral("ATCUSED"), [this](const Answer& a) {
        ValueStyle::showDeviceValue(ui->spinBox_usedtime, a.toUInt(), a.value);
        return Outcome::Done;
    }).as(Value::Unsigned);
    steps << switchStep(CompensationStep, "ATCTCMP", &m_tempCompensate,
                        "MzrCalibrator::parsingSequence() tempCompensate : ");
    steps << m_dates->buildTimeStep(BuildTimeStep, 0);
    return steps;
}

QList<CommandStep> MzrCalibrator::answerSteps()
{
    QList<CommandStep> steps{switchStep(FilterStep, "ATCMODE", &m_sensorType, nullptr),
                             switchStep(CompensationStep, "ATCTCMP", &m_tempCompensate,
                                        "Zq54Calibrator::parsingApply() tempCompensate : ")};
    // Zero of all channels: only "OK" is a success, and the full read shows
    // the new zeros; any other answer is a failed write.
    steps << CommandEngine::valueStep(ZeroAllStep, QStringLiteral("ATCCZRA"),
                                      [](const Answer& a) {
                                          if (a.isOk())
                                              return Outcome::Refresh;
                                          LogStream() << "zero of all channels not taken :" << a.line;
                                          return Outcome::Error;
                                      })
                 .as(Value::Any)
                 .result();
    CommandStep co2 = CommandEngine::valueStep(Co2Step, QStringLiteral("ATCZCAL"),
                                               [this](const Answer& a) { return co2ZeroAnswer(a); }).as(Value::Any);
    // A calibration: its refusal gets its own box.
    co2.judgesFailure = true;
    co2.result();
    steps << co2;
    // The answer echoes the text the device took: anything else (an error
    // word, a shorter or other text) is a failed write, and the page reads the
    // device again to show the serial it holds.
    steps << CommandEngine::valueStep(SerialWriteStep, QStringLiteral("ATCSMODEL"),
                                      [this](const Answer& a) { return showSerial(a, false); })
                 .as(Value::Text);
    steps << channelAnswerSteps();
    return steps;
}

// The serial text as the device holds it. The full read takes no text
// shorter than the field; a longer one is shown cut, with the whole text in
// the tool tip and without the device style (it is not what the device holds).
Outcome MzrCalibrator::showSerial(const Answer& a, bool lengthChecked)
{
    const QString text = a.value.trimmed();
    if (lengthChecked && text.size() < kSerialLength)
        return Outcome::Error;
    QLineEdit* edit = ui->lineEdit_serial;
    edit->setText(text.left(kSerialLength));
    if (text.size() > kSerialLength) {
        ValueStyle::showRefused(edit, text);
        m_cutSerial = edit->text();
    } else {
        edit->setToolTip(QString());
        ValueStyle::markDevice(edit);
        m_cutSerial.clear();
    }
    return Outcome::Done;
}

// The serial text goes out only as the device's read takes it back: exactly
// eight plain characters, so that one write cannot make every later read of
// the device fail.
void MzrCalibrator::applySerial()
{
    if (!m_engine->isIdle())
        return;
    QLineEdit* edit = ui->lineEdit_serial;
    const QString text = edit->text();
    // A longer serial shown cut is not what the device holds: written back
    // unedited, it would replace the device's identity with its first part.
    if (!m_cutSerial.isEmpty() && text == m_cutSerial && !ValueStyle::isEdited(edit)) {
        MessageBoxes::critical(this, tr("Serial number"),
                               tr("The field shows the device's serial number cut to %1 characters. "
                                  "Type the serial number to write it.")
                                   .arg(kSerialLength));
        return;
    }
    const QString problem = DeviceText::problem(text, kSerialLength, kSerialLength);
    if (!problem.isEmpty()) {
        MessageBoxes::critical(this, tr("Serial number"), problem);
        return;
    }
    m_engine->queue(APPLY, SerialWriteStep, QLatin1String("ATCSMODEL") + text + QLatin1String("\r\n"));
}

void MzrCalibrator::resetUi()
{
    MultiGasPage::resetUi();
    ValueStyle::clearRead(ui->lineEdit_serial);
    m_cutSerial.clear();
    if (m_lora)
        m_lora->reset();
}

QStringList MzrCalibrator::channelUnits() const
{
    const QString gasUnit = m_microVolt ? QStringLiteral("uV") : QStringLiteral("ppm");
    return {gasUnit, m_microVolt ? QStringLiteral("uV") : QStringLiteral("%"), gasUnit, QStringLiteral("ppm")};
}

void MzrCalibrator::updateUnits()
{
    MultiGasPage::updateUnits();
    ui->label_temp->setText(m_unit->unitText());
}
