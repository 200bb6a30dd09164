#pragma once

#include "calibrators/zq/zq10page.h"

class LoraIdentifiers;
namespace Ui {
class LoraWveCalibrator;
}

// The page of the temperature and humidity unit with a LoRaWAN radio,
// ZO320-WVE (model 300): the ZQ10 page, and after the offsets the device's
// LoRaWAN identifiers are read and shown. The radio's other settings are on
// the form but not written.
class LoraWveCalibrator : public Zq10Page
{
    Q_OBJECT
public:
    enum Step {
        DevEuiStep = 20,
        AppEuiStep = 21,
        AppKeyStep = 22,
        OffsetStep = 25,
    };

    // host: the main window's services (null: the page writes nothing).
    LoraWveCalibrator(const QString& version, int firmware, const QString& serial, QWidget* parent,
                      CalibratorHost* host);
    ~LoraWveCalibrator() override;

    LoraIdentifiers* identifiers() const { return m_lora; }

protected:
    void resetUi() override;

private:
    Ui::LoraWveCalibrator* ui;
    LoraIdentifiers* m_lora = nullptr;
};
