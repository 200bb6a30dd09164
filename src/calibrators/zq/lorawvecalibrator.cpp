/*
 * The ZO320-WVE page: the ZQ10 page with the device's LoRaWAN identifiers added. The
 * LoraIdentifiers helper is built before setUp so that its read steps follow the offsets in the
 * full read.
 */
#include "lorawvecalibrator.h"

#include "ui_lorawvecalibrator.h"

#include "calibrators/common/loraidentifiers.h"

LoraWveCalibrator::LoraWveCalibrator(const QString& version, int firmware, const QString& serial, QWidget* parent,
                                     CalibratorHost* host)
    : Zq10Page(QStringLiteral("ZO320-WVE"), firmware, serial, parent, host)
    , ui(new Ui::LoraWveCalibrator)
{
    ui->setupUi(this);
    // Only the AppEUI and AppKey lengths are set; the DevEUI length and the other options keep the
    // Config defaults.
    LoraIdentifiers::Config lora;
    lora.devEuiStep = DevEuiStep;
    lora.appEuiStep = AppEuiStep;
    lora.appKeyStep = AppKeyStep;
    lora.appEuiLength = 16;
    lora.appKeyLength = 32;
    m_lora = new LoraIdentifiers(this, m_engine, lora);
    setUp(OffsetStep, m_lora->readSteps());
    resetUi();
    showDevice(version);
    updateUnits();
    writeRefresh();
}

LoraWveCalibrator::~LoraWveCalibrator()
{
    tearDown();
    qDebug("~LoraWveCalibrator()");
    delete ui;
}

void LoraWveCalibrator::resetUi()
{
    Zq10Page::resetUi();
    if (m_lora)
        m_lora->reset();
}
