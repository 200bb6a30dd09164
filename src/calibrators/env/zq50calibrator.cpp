/*
 * Runs the calibrator page for a sensor whose mode (1 or 2) decides what channel 2 measures, with
 * a TVOC unit on channel 1, a CO2 unit on channel 2, two offsets, a sensitivity, and user and
 * factory calibrations. The constructor builds the form, the record without a temperature unit,
 * the radio groups whose clicks write through writeChoice and the apply buttons, then builds the
 * read and write tables and calls writeRefresh. Answers land in m_sensorMode, m_vocUnit and
 * m_co2Unit through the show callbacks, and updateUnits turns these and the firmware number into
 * visible groups, titles, labels and checked radios. Both calibrations end in calibrationAnswer,
 * which finishes the write and leaves the result box to the event loop.
 */
#include "zq50calibrator.h"

#include "ui_zq50calibrator.h"

#include "calibrators/common/formwidgets.h"
#include "core/calibratorhost.h"
#include "calib/messageboxes.h"
#include "calib/valuestyle.h"

#include <QButtonGroup>
#include <QMessageBox>

namespace {

// Each group's second radio takes its base id plus one; the click handlers subtract the base to
// get the code written.
const int kHumidityModeId = 200;
const int kVocPpmId = 300;
const int kVocPercentId = 400;

// Only 0 and 1 name a unit; resetUi's -1 and any other answer count as unknown.
bool knownUnit(int code)
{
    return code == 0 || code == 1;
}

} // namespace

Zq50Calibrator::Zq50Calibrator(const QString& version, int firmware, const QString& serial, QWidget* parent,
                               CalibratorHost* host)
    : EnvPage(QStringLiteral("ZQ50"), firmware, serial, parent, host)
    , ui(new Ui::Zq50Calibrator)
{
    // The form must exist before setUpTwoChannels and setUpRecord, which look its widgets up by
    // name.
    ui->setupUi(this);
    setUpTwoChannels(QStringLiteral("ATCD"));
    // false: no temperature unit, so m_unit stays null on this page.
    setUpRecord(LastCalibrationStep, false,
                {ui->groupBox_sensortype, ui->groupBox_last_calib_timestamp, ui->groupBox_build_time,
                 ui->groupBox_usedtime, ui->groupBox_usercal, ui->groupBox_factorycal, ui->groupBox_ch1,
                 ui->groupBox_ch2});
    resetUi();
    showDevice(version);

    m_sensorTypeGroup = new QButtonGroup(this);
    m_sensorTypeGroup->addButton(ui->radioButton_voc_humi, kHumidityModeId);
    m_sensorTypeGroup->addButton(ui->radioButton_voc_co2, kHumidityModeId + 1);
    m_vocUnitGroup = new QButtonGroup(this);
    m_vocUnitGroup->addButton(ui->radioButton_ppm_ch1, kVocPpmId);
    m_vocUnitGroup->addButton(ui->radioButton_ppb_ch1, kVocPpmId + 1);
    m_co2UnitGroup = new QButtonGroup(this);
    m_co2UnitGroup->addButton(ui->radioButton_percent_ch2, kVocPercentId);
    m_co2UnitGroup->addButton(ui->radioButton_ppm_ch2, kVocPercentId + 1);

    connect(m_sensorTypeGroup, &QButtonGroup::idClicked, this, [this](int id) {
        // mode = id - 199: the humidity radio (200) writes 1 and the CO2 radio (201) writes 2, the
        // two modes showSensorMode accepts.
        const int mode = id - (kHumidityModeId - 1);
        writeChoice(SensorModeStep, QStringLiteral("ATCMODE"), mode,
                    tr("change the sensor type to the Mode ") + QString::number(mode) + QLatin1String("..."));
    });
    connect(m_vocUnitGroup, &QButtonGroup::idClicked, this, [this](int id) {
        // ppm writes 0 and ppb writes 1, the mapping updateUnits reads back.
        const int unit = id - kVocPpmId;
        writeChoice(VocUnitStep, QStringLiteral("ATCVOCU"), unit,
                    tr("change the sensor unit to ") + QString::number(unit) + QLatin1String("..."));
    });
    connect(m_co2UnitGroup, &QButtonGroup::idClicked, this, [this](int id) {
        // Percent writes 0 and ppm writes 1, as updateUnits reads them.
        const int unit = id - kVocPercentId;
        writeChoice(Co2UnitStep, QStringLiteral("ATCCU"), unit,
                    tr("change the sensor unit to ") + QString::number(unit) + QLatin1String("..."));
    });
    connect(ui->pushButton_usercal, &QPushButton::clicked, this, [this] {
        // The user calibration is queued only on an idle page and asks no question, unlike the
        // factory one.
        if (m_engine->isIdle())
            m_engine->queue(APPLY, UserCalStep, QStringLiteral("ATCUCAL\r\n"));
    });
    connect(ui->pushButton_factorycal, &QPushButton::clicked, this, &Zq50Calibrator::factoryCalibration);
    for (QDoubleSpinBox* box : {ui->doubleSpinBox_offset_ch1, ui->doubleSpinBox_offset_ch2})
        ValueStyle::markOnEdit(box);
    ValueStyle::markOnEdit(ui->spinBox_sensitivity);
    connect(ui->toolButton_offset_apply_ch1, &QToolButton::pressed, this, [this] {
        writeSetting(OffsetStep1, QStringLiteral("ATCOFF1"), ValueStyle::writeBackFixed(ui->doubleSpinBox_offset_ch1), 1);
    });
    connect(ui->toolButton_offset_apply_ch2, &QToolButton::pressed, this, [this] {
        writeSetting(OffsetStep2, QStringLiteral("ATCOFF2"), ValueStyle::writeBackFixed(ui->doubleSpinBox_offset_ch2), 2);
    });
    connect(ui->toolButton_sensitivity_apply, &QToolButton::pressed, this, [this] {
        writeSetting(SensitivityStep, QStringLiteral("ATCWIN"), QString::number(ui->spinBox_sensitivity->value()));
    });

    buildTables();
    // After resetUi the mode is 0, so this first call takes the no-mode branch and leaves every
    // radio unchecked.
    updateUnits();
    writeRefresh();
}

Zq50Calibrator::~Zq50Calibrator()
{
    hideDevice();
    qDebug("~Zq50Calibrator()");
    delete ui;
}

void Zq50Calibrator::buildTables()
{
    using V = CommandEngine::Value;
    // Binds one of the show methods as the answer callback of a whole-number step.
    auto step = [this](int seq, const char* stem, Outcome (Zq50Calibrator::*show)(const Answer&)) {
        return CommandEngine::valueStep(seq, QLatin1String(stem), [this, show](const Answer& a) { return (this->*show)(a); })
            .as(V::Whole);
    };
    const Step mode = step(SensorModeStep, "ATCMODE", &Zq50Calibrator::showSensorMode);
    const Step offset1 = offsetStep(OffsetStep1, 1, ui->doubleSpinBox_offset_ch1);
    const Step offset2 = offsetStep(OffsetStep2, 2, ui->doubleSpinBox_offset_ch2);
    const Step vocUnit = step(VocUnitStep, "ATCVOCU", &Zq50Calibrator::showVocUnit);
    const Step co2Unit = step(Co2UnitStep, "ATCCU", &Zq50Calibrator::showCo2Unit);
    const Step sensitivity = wholeStep(SensitivityStep, QStringLiteral("ATCWIN"), ui->spinBox_sensitivity);

    // Both calibration callbacks hand the answer to calibrationAnswer with the text of its success
    // box.
    Step userCal = CommandEngine::valueStep(UserCalStep, QStringLiteral("ATCUCAL"), [this](const Answer& a) {
        return calibrationAnswer(a, tr("Success..."));
    });
    // The two calibrations answer with their result.
    userCal.as(V::Any).result().judgesFailure = true;
    Step factoryCal = CommandEngine::valueStep(FactoryCalStep, QStringLiteral("ATCFCAL"), [this](const Answer& a) {
        return calibrationAnswer(a, tr("Unplug the sensor and plug it in again.\nNormal operation after 12 hours."));
    });
    factoryCal.as(V::Any).result().judgesFailure = true;

    // The CO2 unit, used-hours and build-time reads are marked from(newer); updateUnits shows
    // those boxes only when fw > 31, the same cut. co2Unit is copied first because the const step
    // is also used unmarked in the write table.
    const int newer = 32;
    setTables({mode, offset1, offset2, vocUnit, Step(co2Unit).from(newer), sensitivity,
               lastCalibrationStep(LastCalibrationStep), usedHoursStep(UsedHoursStep).from(newer),
               buildTimeStep(BuildTimeStep).from(newer)},
              {mode, offset1, offset2, vocUnit, co2Unit, userCal, factoryCal, sensitivity});
}

CommandEngine::Outcome Zq50Calibrator::showSensorMode(const Answer& a)
{
    const int mode = a.toInt();
    // Any other mode is an error and m_sensorMode keeps its previous value.
    if (mode != 1 && mode != 2)
        return Outcome::Error;
    m_sensorMode = mode;
    updateUnits();
    return Outcome::Done;
}

CommandEngine::Outcome Zq50Calibrator::showVocUnit(const Answer& a)
{
    // Kept to tell a switch: e.g. -1 to 0 blanks slot 1 in APPLY mode, 0 to 0 does not.
    const int before = m_vocUnit;
    m_vocUnit = a.toInt();
    // TVOC on channel 1.
    unitAnswered(!knownUnit(before) || before != m_vocUnit, {1});
    if (knownUnit(m_vocUnit))
        clearUnknownCode(ui->groupBox_unit_ch1);
    else
        showUnknownCode(ui->groupBox_unit_ch1, a.value);
    updateUnits();
    return Outcome::Done;
}

CommandEngine::Outcome Zq50Calibrator::showCo2Unit(const Answer& a)
{
    const int before = m_co2Unit;
    m_co2Unit = a.toInt();
    // CO2 on channel 2.
    unitAnswered(!knownUnit(before) || before != m_co2Unit, {2});
    if (knownUnit(m_co2Unit))
        clearUnknownCode(ui->groupBox_unit_ch2);
    else
        showUnknownCode(ui->groupBox_unit_ch2, a.value);
    updateUnits();
    return Outcome::Done;
}

// The clean-air and factory calibrations: only "OK" is a success.
CommandEngine::Outcome Zq50Calibrator::calibrationAnswer(const Answer& a, const QString& success)
{
    // finishWrite can lead to the page being deleted; the guard stops any use of it afterwards.
    QPointer<Zq50Calibrator> self(this);
    const bool ok = a.isOk();
    m_engine->finishWrite(ok);
    if (!self)
        return Outcome::Handled;
    // The box opens from the event loop with the page idle; a read put off
    // behind the calibration starts once it is closed.
    if (ok)
        m_engine->boxLater(QMessageBox::Information, QStringLiteral("SUCCESS"), success);
    else
        m_engine->boxLater(QMessageBox::Critical, QStringLiteral("FAIL"), tr("Please retry..."));
    return Outcome::Handled;
}

void Zq50Calibrator::factoryCalibration()
{
    if (!m_engine->isIdle())
        return;
    // The question runs its own event loop, so the page may be gone or the engine busy once it
    // closes; both are checked again.
    QPointer<Zq50Calibrator> self(this);
    const auto answer = MessageBoxes::question(this, QStringLiteral("Factory Calibration"),
                                               tr("Do you want to calibrate for 12 hours?"));
    if (!self || answer != QMessageBox::Yes || !m_engine->isIdle())
        return;
    m_engine->queue(APPLY, FactoryCalStep, QStringLiteral("ATCFCAL\r\n"));
}

void Zq50Calibrator::resetUi()
{
    resetRecord();
    // 0 and -1 mean nothing has been read: 0 sends updateUnits into its no-mode branch and -1
    // fails knownUnit.
    m_sensorMode = 0;
    m_vocUnit = -1;
    m_co2Unit = -1;
    clearUnknownCode(ui->groupBox_unit_ch1);
    clearUnknownCode(ui->groupBox_unit_ch2);
    ui->groupBox_ch2->setTitle(tr("Channel 2"));
    ui->label_unit_ch1->setText(QString());
    ui->label_unit_ch2->setText(QString());
    for (QDoubleSpinBox* box : {ui->doubleSpinBox_offset_ch1, ui->doubleSpinBox_offset_ch2}) {
        resetBox(box, 0);
        box->setSuffix(QString());
    }
    resetBox(ui->spinBox_sensitivity, 1);
}

void Zq50Calibrator::updateUnits()
{
    // Firmware cuts: 11 or less shows only the user and factory calibrations; above 11 the last
    // calibration and sensitivity; above 31 also used hours and build time; above 46 the
    // sensitivity range becomes 1 to 15. E.g. fw 40 shows last calibration, used hours, build time
    // and sensitivity.
    const int fw = m_zqVersion;
    ui->doubleSpinBox_offset_ch1->setSuffix(QStringLiteral(" ppm"));
    ui->doubleSpinBox_offset_ch2->setSuffix(QStringLiteral(" ppm"));
    // Everything is hidden first so each call starts from the same state and no box from an
    // earlier pass stays visible.
    for (QWidget* w : {static_cast<QWidget*>(ui->groupBox_sensitivity), static_cast<QWidget*>(ui->groupBox_usercal),
                       static_cast<QWidget*>(ui->groupBox_factorycal), static_cast<QWidget*>(ui->groupBox_build_time),
                       static_cast<QWidget*>(ui->groupBox_last_calib_timestamp),
                       static_cast<QWidget*>(ui->groupBox_usedtime)})
        w->hide();
    ui->groupBox_offset_ch1->show();
    ui->groupBox_offset_ch2->show();
    if (fw <= 11) {
        ui->groupBox_usercal->show();
        ui->groupBox_factorycal->show();
    } else {
        ui->groupBox_last_calib_timestamp->show();
        if (fw > 31) {
            ui->groupBox_usedtime->show();
            ui->groupBox_build_time->show();
        }
        ui->groupBox_sensitivity->show();
        if (fw > 46)
            ui->spinBox_sensitivity->setRange(1, 15);
    }
    ui->groupBox_unit_ch1->hide();
    ui->groupBox_unit_ch2->hide();

    // Taken after a reset (mode 0) until showSensorMode stores 1 or 2.
    if (m_sensorMode != 1 && m_sensorMode != 2) {
        // The device did not say: nothing is named, no mode is checked.
        for (QButtonGroup* group : {m_sensorTypeGroup, m_vocUnitGroup, m_co2UnitGroup})
            checkOnly(group, nullptr);
        ui->groupBox_ch1->setTitle(tr("Channel 1"));
        ui->groupBox_ch2->setTitle(tr("Channel 2"));
        ui->label_unit_ch1->setText(QString());
        ui->label_unit_ch2->setText(QString());
        ui->doubleSpinBox_offset_ch1->setSuffix(QString());
        ui->doubleSpinBox_offset_ch2->setSuffix(QString());
        return;
    }
    checkOnly(m_sensorTypeGroup, m_sensorMode == 1 ? ui->radioButton_voc_humi : ui->radioButton_voc_co2);
    ui->groupBox_ch1->setTitle(QStringLiteral("TVOC"));
    // Firmware above 11 has a TVOC unit; an unknown code leaves no radio checked and no label.
    if (fw > 11) {
        ui->groupBox_unit_ch1->show();
        const bool known = knownUnit(m_vocUnit);
        checkOnly(m_vocUnitGroup, !known ? nullptr : m_vocUnit == 0 ? ui->radioButton_ppm_ch1 : ui->radioButton_ppb_ch1);
        ui->label_unit_ch1->setText(!known ? QString() : m_vocUnit == 0 ? QStringLiteral("ppm") : QStringLiteral("ppb"));
        ui->label_unit_ch1->adjustFontSize();
    }
    // Mode 1 measures absolute humidity on channel 2 with a fixed unit and no unit radios.
    if (m_sensorMode == 1) {
        ui->groupBox_ch2->setTitle(QStringLiteral("Absolute Humidity"));
        ui->label_unit_ch2->setText(QStringLiteral("g/m3"));
        ui->doubleSpinBox_offset_ch2->setSuffix(QStringLiteral(" g/m3"));
    } else {
        ui->groupBox_ch2->setTitle(QStringLiteral("CO2"));
        if (fw > 31) {
            ui->groupBox_unit_ch2->show();
            const bool known = knownUnit(m_co2Unit);
            checkOnly(m_co2UnitGroup,
                      !known ? nullptr : m_co2Unit == 0 ? ui->radioButton_percent_ch2 : ui->radioButton_ppm_ch2);
            ui->label_unit_ch2->setText(!known ? QString() : m_co2Unit == 0 ? QStringLiteral("%") : QStringLiteral("ppm"));
        } else {
            ui->label_unit_ch2->setText(QStringLiteral("ppm"));
        }
    }
    // Refitted in every branch, since the channel-2 label may have changed in any of them.
    ui->label_unit_ch2->adjustFontSize();
}
