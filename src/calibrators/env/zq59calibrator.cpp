/*
 * Builds the ZQ59 CO2 page for both kinds; the kind is chosen once from the model text and kept in
 * m_co2T. The constructor fills the background-gas list and then assembles the read list step by
 * step, so each kind reads only its own settings. It adds the background-gas step to the shared
 * write steps. The background-gas read shows the device's code in the list, and the write refuses
 * to send while no entry is chosen. The unit hooks use fixed codes on every firmware.
 */
#include "zq59calibrator.h"

#include "ui_zq59calibrator.h"

#include "core/calibratorhost.h"
#include "core/logstream.h"
#include "calib/messageboxes.h"
#include "calib/valuestyle.h"

Zq59Calibrator::Zq59Calibrator(const QString& version, int firmware, const QString& serial, QWidget* parent,
                               CalibratorHost* host)
    : Co2Page(QStringLiteral("ZQ59"), firmware, serial, parent, host)
    , ui(new Ui::Zq59Calibrator)
    , m_co2T(isTKind(version))
{
    ui->setupUi(this);
    setUpCo2({OffsetStep1, OffsetStep2, Co2CalStep, Co2UnitStep, FilterStep, BarometerStep, VersionStep,
              SensitivityStep, LastCalibrationStep, UsedHoursStep, BuildTimeStep},
             {ui->groupBox_bingas_ch1, ui->groupBox_last_calib_timestamp, ui->groupBox_build_time,
                 ui->groupBox_usedtime, ui->groupBox_ch1, ui->groupBox_ch2});
    resetUi();
    showDevice(version);

    // Each entry's data is its index, which is the code written with ATCBS and matched on read.
    const QStringList gases{"up to 100% BG gas N2", "up to 100% BG gas Air", "up to 25% BG gas N2",
                            "up tp 25% BG gas Air", "up to 100% BG gas Air (O2<18%)", "up tp 25% BG gas Air (O2<18%)"};
    for (int i = 0; i < gases.size(); ++i)
        ui->comboBox_bingas_ch1->addItem(gases.at(i), i);
    ValueStyle::markOnEdit(ui->comboBox_bingas_ch1);
    connect(ui->toolButton_bingas_apply_ch1, &QToolButton::pressed, this, &Zq59Calibrator::writeBackgroundGas);

    // The two kinds read in nearly the same order; the sensitivity comes last.
    const bool n = !m_co2T;
    QList<Step> reads{offset1Step(), offset2Step()};
    if (m_co2T)
        reads << backgroundGasStep();
    reads << co2CalStep() << co2UnitStep();
    if (n)
        reads << filterStep();
    reads << barometerStep();
    if (n)
        reads << versionStep();
    reads << lastCalibrationStep(LastCalibrationStep) << usedHoursStep(UsedHoursStep)
          << buildTimeStep(BuildTimeStep);
    // The -T kind always reads the sensitivity; the -N kind reads it only from firmware 3,
    // matching updateUnits.
    if (m_co2T || m_zqVersion > 2)
        reads << sensitivityStep();
    setTables(reads, sharedWrites() + QList<Step>{backgroundGasStep()});
    updateUnits();
    writeRefresh();
}

Zq59Calibrator::~Zq59Calibrator()
{
    hideDevice();
    qDebug("~Zq59Calibrator()");
    delete ui;
}

bool Zq59Calibrator::isTKind(const QString& version)
{
    // Strips every "ZQ" and "-", so "ZQ-59-CO2T" becomes "59CO2T" and matches.
    QString m = version;
    m.remove(QLatin1String("ZQ"));
    m.remove(QLatin1Char('-'));
    return m.startsWith(QLatin1String("59CO2T"));
}

CommandEngine::Step Zq59Calibrator::backgroundGasStep()
{
    return CommandEngine::valueStep(BackgroundGasStep, QStringLiteral("ATCBS"), [this](const Answer& a) {
                                        const int code = a.toInt();
                                        QComboBox* combo = ui->comboBox_bingas_ch1;
                                        if (combo->findData(code) < 0) {
                                            // No item claims it: the list shows none.
                                            combo->setCurrentIndex(-1);
                                        }
                                        ValueStyle::showDeviceData(combo, code, a.value);
                                        return Outcome::Done;
                                    })
        .as(CommandEngine::Value::Whole);
}

void Zq59Calibrator::writeBackgroundGas()
{
    const QVariant data = ui->comboBox_bingas_ch1->currentData();
    if (ui->comboBox_bingas_ch1->currentIndex() < 0 || !data.isValid()) {
        // The device holds a code the list does not know: the technician
        // picks one before anything goes out.
        LogStream() << "no background gas chosen, nothing written";
        // Without a host, only the dialog reports the refusal.
        if (CalibratorHost* host = m_engine->host())
            host->showStatusMessage(CommandEngine::applyErrorText());
        MessageBoxes::critical(this, tr("Background gas"), tr("Choose a background gas first."));
        return;
    }
    // The item's data, not its index, is what goes out.
    writeSetting(BackgroundGasStep, QStringLiteral("ATCBS"), QString::number(data.toInt()));
}

Co2Page::Unit Zq59Calibrator::decodeUnit(int code) const
{
    // Fixed codes on every firmware: 0 is percent, 1 or 2 is ppm. unitCode writes 1 for ppm, so 2
    // only ever arrives in a read.
    if (code == 0)
        return Unit::Percent;
    return code == 1 || code == 2 ? Unit::Ppm : Unit::Unknown;
}

int Zq59Calibrator::unitCode(bool ppm) const
{
    return ppm ? 1 : 0;
}

QString Zq59Calibrator::percentSuffix() const
{
    // Only the -N kind up to firmware 2 gets " ppm".
    return !m_co2T && m_zqVersion <= 2 ? QStringLiteral(" ppm") : QStringLiteral(" %");
}

void Zq59Calibrator::resetUi()
{
    // At construction the list is still empty, so this clears it to no selection. On later resets
    // the first gas is selected.
    ValueStyle::clearRead(ui->comboBox_bingas_ch1, ui->comboBox_bingas_ch1->count() > 0 ? 0 : -1);
    resetCo2();
}

void Zq59Calibrator::updateUnits()
{
    // The calibration gas is entered in percent on the -T kind and in ppm on the -N kind.
    ui->doubleSpinBox_co2cal->setSuffix(m_co2T ? QStringLiteral(" %") : QStringLiteral(" ppm"));
    ui->groupBox_bingas_ch1->setVisible(m_co2T);
    ui->groupBox_filter->setVisible(!m_co2T);
    ui->groupBox_versioninfo->setVisible(!m_co2T);
    updateCo2Units();
    // Once shown and narrowed, the sensitivity stays so.
    if (m_co2T || m_zqVersion > 2)
        ui->groupBox_sensitivity_ch1->show();
    // The -N kind narrows the range only from firmware 4, one version after the box is first
    // shown.
    if (m_co2T || m_zqVersion > 3)
        ui->spinBox_sensitivity_ch1->setRange(1, 15);
}
