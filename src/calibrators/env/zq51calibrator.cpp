/*
 * Builds the CO2 page for the ZQ51. The constructor hands its step numbers and record boxes to the
 * Co2Page setup, then registers the read steps, each with the first firmware that reads it,
 * alongside the shared write steps. The unit hooks translate between the device's unit codes and
 * the page's Unit, and the codes' meaning shifts at firmware 10. updateUnits first hides the
 * firmware-gated boxes and then shows them in tiers by firmware number, so a lower version never
 * keeps a box that a higher one showed.
 */
#include "zq51calibrator.h"

#include "ui_zq51calibrator.h"

Zq51Calibrator::Zq51Calibrator(const QString& version, int firmware, const QString& serial, QWidget* parent,
                               CalibratorHost* host)
    : Co2Page(QStringLiteral("ZQ51"), firmware, serial, parent, host)
    , ui(new Ui::Zq51Calibrator)
{
    ui->setupUi(this);
    setUpCo2({OffsetStep1, OffsetStep2, Co2CalStep, Co2UnitStep, FilterStep, BarometerStep, VersionStep,
              SensitivityStep, LastCalibrationStep, UsedHoursStep, BuildTimeStep},
             {ui->groupBox_last_calib_timestamp, ui->groupBox_build_time, ui->groupBox_usedtime,
                 ui->groupBox_ch1, ui->groupBox_ch2});
    resetUi();
    showDevice(version);

    // Read order: the sensitivity comes last, after the gates of the record.
    setTables({offset1Step(), offset2Step(), co2CalStep(), co2UnitStep().from(kCo2UnitFirmware), filterStep().from(10),
               barometerStep().from(10), versionStep().from(10), lastCalibrationStep(LastCalibrationStep).from(10),
               usedHoursStep(UsedHoursStep).from(15), buildTimeStep(BuildTimeStep).from(15),
               sensitivityStep().from(24)},
              sharedWrites());
    // Shows the boxes this firmware's tiers allow before the first refresh reads anything.
    updateUnits();
    writeRefresh();
}

Zq51Calibrator::~Zq51Calibrator()
{
    hideDevice();
    qDebug("~Zq51Calibrator()");
    delete ui;
}

Co2Page::Unit Zq51Calibrator::decodeUnit(int code) const
{
    // Before firmware 10 the device counted its units from 1.
    if (m_zqVersion <= 9) {
        if (code == 2)
            return Unit::Ppm;
        // Code 0 also counts as percent here, alongside 1.
        return code == 0 || code == 1 ? Unit::Percent : Unit::Unknown;
    }
    // From firmware 10, 0 is percent and both 1 and 2 read as ppm, so code 1 means percent on
    // firmware 9 but ppm on firmware 10.
    if (code == 0)
        return Unit::Percent;
    return code == 1 || code == 2 ? Unit::Ppm : Unit::Unknown;
}

int Zq51Calibrator::unitCode(bool ppm) const
{
    // This is the inverse of decodeUnit. On firmware 9, ppm is written as 2 and percent as 1. On
    // firmware 10, ppm is 1 and percent is 0. Each code decodes back to the unit it was written
    // for.
    return (ppm ? 1 : 0) + (m_zqVersion < 10 ? 1 : 0);
}

QString Zq51Calibrator::percentSuffix() const
{
    // The boundary is the same as the sensitivity tier in updateUnits: above 23.
    return m_zqVersion > 23 ? QStringLiteral(" %") : QStringLiteral(" ppm");
}

void Zq51Calibrator::resetUi()
{
    // The unit is read from firmware 3 on.
    resetCo2(m_zqVersion >= kCo2UnitFirmware);
}

void Zq51Calibrator::updateUnits()
{
    updateCo2Units();
    const int fw = m_zqVersion;
    for (QWidget* w : std::initializer_list<QWidget*>{ui->groupBox_sensitivity_ch1, ui->groupBox_filter,
                                                      ui->groupBox_barometer, ui->groupBox_versioninfo,
                                                      ui->groupBox_build_time, ui->groupBox_last_calib_timestamp,
                                                      ui->groupBox_usedtime})
        w->hide();
    ui->groupBox_tempoutput->show();
    ui->groupBox_co2cal->show();
    // Firmware 9 and below keep only the two always-shown boxes and drop the unit box. Firmware
    // 15, for example, also shows the unit, filter, pressure, version, last calibration, used
    // hours and build time, but not the sensitivity.
    if (fw <= 9) {
        ui->groupBox_unit_ch1->hide();
        return;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{ui->groupBox_unit_ch1, ui->groupBox_filter,
                                                      ui->groupBox_barometer, ui->groupBox_versioninfo,
                                                      ui->groupBox_last_calib_timestamp})
        w->show();
    if (fw <= 14)
        return;
    ui->groupBox_usedtime->show();
    ui->groupBox_build_time->show();
    if (fw <= 23)
        return;
    ui->groupBox_sensitivity_ch1->show();
    // Firmware 24 shows the sensitivity box with the spin box's range untouched; only above 24 is
    // the range narrowed to 1 to 15.
    if (fw > 24)
        ui->spinBox_sensitivity_ch1->setRange(1, 15);
}
