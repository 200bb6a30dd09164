/*
 * Builds the ZQ52 oxygen page. The constructor wires the sensor-mode radios and the apply buttons
 * to device writes, builds the mode, offset, sensitivity and version-text steps, and registers
 * them as read steps gated by firmware and as write steps. The mode the device reports, held in
 * m_sensorMode, drives updateUnits. That method relabels channel 2, the unit labels and the offset
 * suffixes from kModes, or as a temperature for mode 1 up to firmware 19. temperatureSlots tells
 * the base page when channel 2 carries a temperature, and resetUi sets the mode back to 0 so
 * nothing is labeled until the next read.
 */
#include "zq52calibrator.h"

#include "ui_zq52calibrator.h"

#include "calibrators/common/formwidgets.h"
#include "calibrators/common/temperatureunit.h"
#include "calib/valuestyle.h"

#include <QButtonGroup>

namespace {

// Radio ids start here, so id 200 is mode 1 and id 204 is mode 5.
const int kFirstModeId = 200;

// What a sensor mode shows: channel 2's title, the two units and the offsets'
// suffixes.
struct ModeView {
    const char* title2;
    const char* unit1;
    const char* unit2;
};

// Indexed by mode minus 1. Mode 1 up to firmware 19 does not use the table in updateUnits.
const ModeView kModes[] = {
    {"Atmospheric pressure", "%", "mbar"},   // 1 from firmware 20
    {"Atmospheric pressure", "mbar", "mbar"},
    {"Atmospheric pressure", "ppm", "mmh2o"},
    {"Atmospheric pressure", "%", "mbar"},
    {"NULL", "%", ""},
};

QString suffixOf(const QString& unit)
{
    // An empty unit gives no suffix rather than a lone space, which is what mode 5's empty
    // channel-2 unit needs.
    return unit.isEmpty() ? QString() : QLatin1Char(' ') + unit;
}

} // namespace

Zq52Calibrator::Zq52Calibrator(const QString& version, int firmware, const QString& serial, QWidget* parent,
                               CalibratorHost* host)
    : EnvPage(QStringLiteral("ZQ52"), firmware, serial, parent, host)
    , ui(new Ui::Zq52Calibrator)
{
    ui->setupUi(this);
    setUpTwoChannels(QStringLiteral("ATCD"));
    setUpRecord(LastCalibrationStep, true,
                {ui->groupBox_last_calib_timestamp, ui->groupBox_serial, ui->groupBox_usedtime,
                 ui->groupBox_sensortype, ui->groupBox_ch1, ui->groupBox_ch2});
    resetUi();
    showDevice(version);

    m_sensorTypeGroup = new QButtonGroup(this);
    const QList<QRadioButton*> radios{ui->radioButton_type1, ui->radioButton_type2, ui->radioButton_type3,
                                      ui->radioButton_type4, ui->radioButton_type5};
    for (int i = 0; i < radios.size(); ++i)
        m_sensorTypeGroup->addButton(radios.at(i), kFirstModeId + i);
    connect(m_sensorTypeGroup, &QButtonGroup::idClicked, this, [this](int id) {
        // Turns the radio id back into the mode: 200 - 199 = 1 and 204 - 199 = 5.
        const int mode = id - (kFirstModeId - 1);
        writeChoice(SensorModeStep, QStringLiteral("ATCMODE"), mode,
                    tr("change the sensor type to the Mode ") + QString::number(mode) + QLatin1String("..."));
    });
    for (QDoubleSpinBox* box : {ui->doubleSpinBox_offset_ch1, ui->doubleSpinBox_offset_ch2})
        ValueStyle::markOnEdit(box);
    ValueStyle::markOnEdit(ui->spinBox_sensitivity_ch1);
    connect(ui->toolButton_offset_apply_ch1, &QToolButton::pressed, this, [this] {
        writeSetting(OffsetStep1, QStringLiteral("ATCOFF1"), ValueStyle::writeBackFixed(ui->doubleSpinBox_offset_ch1), 1);
    });
    connect(ui->toolButton_offset_apply_ch2, &QToolButton::pressed, this, [this] {
        writeSetting(OffsetStep2, QStringLiteral("ATCOFF2"), ValueStyle::writeBackFixed(ui->doubleSpinBox_offset_ch2), 2);
    });
    connect(ui->toolButton_sensitivity_apply_ch1, &QToolButton::pressed, this, [this] {
        writeSetting(SensitivityStep, QStringLiteral("ATCWIN"), QString::number(ui->spinBox_sensitivity_ch1->value()));
    });

    // An answer outside 1 to 5 is refused and leaves the previous mode in place. A valid one
    // relabels the page at once through updateUnits.
    const Step mode = CommandEngine::valueStep(SensorModeStep, QStringLiteral("ATCMODE"), [this](const Answer& a) {
                          const int m = a.toInt();
                          if (m < 1 || m > 5)
                              return Outcome::Error;
                          m_sensorMode = m;
                          updateUnits();
                          return Outcome::Done;
                      }).as(CommandEngine::Value::Whole);
    const Step offset1 = offsetStep(OffsetStep1, 1, ui->doubleSpinBox_offset_ch1);
    const Step offset2 = offsetStep(OffsetStep2, 2, ui->doubleSpinBox_offset_ch2);
    const Step sensitivity = wholeStep(SensitivityStep, QStringLiteral("ATCWIN"), ui->spinBox_sensitivity_ch1);
    QLabel* versionLabel = ui->label_versioninfo;
    Step versionText = CommandEngine::valueStep(VersionStep, QStringLiteral("ATCSINFO"), [versionLabel](const Answer& a) {
        ValueStyle::showDeviceText(versionLabel, a.value);
        return Outcome::Done;
    });
    versionText.as(CommandEngine::Value::Text);
    // The mode and offsets are read on every firmware, the version text and the record from 10,
    // and the sensitivity from 17, which matches the fw > 16 test in updateUnits. The second list
    // holds the steps reused for writes.
    setTables({mode, offset1, offset2, Step(versionText).from(10), lastCalibrationStep(LastCalibrationStep).from(10),
               usedHoursStep(UsedHoursStep).from(10), buildTimeStep(BuildTimeStep).from(10),
               Step(sensitivity).from(17)},
              {mode, offset1, offset2, sensitivity});
    updateUnits();
    writeRefresh();
}

Zq52Calibrator::~Zq52Calibrator()
{
    hideDevice();
    qDebug("~Zq52Calibrator()");
    delete ui;
}

void Zq52Calibrator::resetUi()
{
    resetRecord();
    // Back to 0 so that updateUnits labels nothing until the device names its mode again.
    m_sensorMode = 0;
    ui->label_unit_ch1->setText(QString());
    ui->label_unit_ch2->setText(QString());
    ValueStyle::showDeviceText(ui->label_versioninfo, QString());
    for (QDoubleSpinBox* box : {ui->doubleSpinBox_offset_ch1, ui->doubleSpinBox_offset_ch2}) {
        resetBox(box, 0);
        box->setSuffix(QString());
    }
    resetBox(ui->spinBox_sensitivity_ch1, 1);
}

// Channel 2 shows the temperature in sensor mode 1 up to firmware 19.
QVector<int> Zq52Calibrator::temperatureSlots() const
{
    // Mode 1 on firmware 19 gives slot 2. On firmware 20, mode 1 means pressure and no slot
    // carries a temperature.
    if (m_sensorMode == 1 && m_zqVersion <= 19)
        return {2};
    return {};
}

void Zq52Calibrator::updateUnits()
{
    const int fw = m_zqVersion;
    for (QWidget* w : std::initializer_list<QWidget*>{ui->groupBox_versioninfo, ui->groupBox_serial,
                                                      ui->groupBox_last_calib_timestamp, ui->groupBox_usedtime,
                                                      ui->groupBox_sensitivity_ch1})
        w->hide();
    m_unit->showUnit();
    const QString degree = m_unit->unitText();
    // Up to firmware 19, mode 1 pairs percent with the selected temperature unit's text; later it
    // pairs percent with mbar.
    ui->radioButton_type1->setText(fw > 19 ? QStringLiteral("%,mbar") : QStringLiteral("%,") + degree);
    ui->radioButton_type2->setText(QStringLiteral("mbar,mbar"));
    ui->radioButton_type3->setText(QStringLiteral("ppm,mmh2o"));
    ui->radioButton_type4->setText(QStringLiteral("%,mbar"));
    ui->radioButton_type5->setText(QStringLiteral("%,NULL"));
    // Mode 5 is offered only above firmware 12.
    ui->radioButton_type5->hide();
    ui->groupBox_tempoutput->hide();
    if (fw > 9) {
        for (QWidget* w : std::initializer_list<QWidget*>{ui->groupBox_versioninfo, ui->groupBox_serial,
                                                          ui->groupBox_last_calib_timestamp, ui->groupBox_usedtime})
            w->show();
        if (fw > 12) {
            ui->radioButton_type5->show();
            if (fw > 16) {
                ui->groupBox_sensitivity_ch1->show();
                ui->spinBox_sensitivity_ch1->setRange(1, 15);
            }
        }
    }

    // The base of kFirstModeId - 1 plus the mode gives the radio id, so mode 1 checks id 200 and
    // mode 0 matches no radio.
    checkSetting(m_sensorTypeGroup, kFirstModeId - 1, m_sensorMode);
    ui->groupBox_ch1->setTitle(QStringLiteral("O2"));
    QString title2 = tr("Channel 2");
    QString unit1, unit2, suffix2;
    if (m_sensorMode < 1 || m_sensorMode > 5) {
        // The mode names channel 2 and both units: none until it is read.
    } else if (m_sensorMode == 1 && fw <= 19) {
        title2 = QStringLiteral("Temperature");
        unit1 = QStringLiteral("%");
        unit2 = degree;
        // The offset stays in Celsius whatever the output.
        suffix2 = QLatin1Char(' ') + TemperatureUnit::celsiusText();
    } else {
        // Mode 2, for example, takes kModes[1]: mbar on both channels and " mbar" as the channel-2
        // suffix.
        const ModeView& v = kModes[m_sensorMode - 1];
        title2 = QLatin1String(v.title2);
        unit1 = QLatin1String(v.unit1);
        unit2 = QLatin1String(v.unit2);
        suffix2 = suffixOf(unit2);
    }
    // Shown for mode 1 on any firmware.
    ui->groupBox_tempoutput->setVisible(m_sensorMode == 1);
    ui->groupBox_ch2->setTitle(title2);
    ui->label_unit_ch1->setText(unit1);
    ui->label_unit_ch1->adjustFontSize();
    ui->label_unit_ch2->setText(unit2);
    ui->label_unit_ch2->adjustFontSize();
    // Channel 1's suffix comes from its unit, for example " %" in mode 1, and is empty before the
    // mode is read.
    ui->doubleSpinBox_offset_ch1->setSuffix(suffixOf(unit1));
    ui->doubleSpinBox_offset_ch2->setSuffix(suffix2);
}
