#pragma once

#include "calibrators/zq/zq10page.h"

namespace Ui {
class Zq10Calibrator;
}

// The page of the temperature and humidity unit ZQ10 (model 10): the two
// live values, the offsets and the temperature unit.
class Zq10Calibrator : public Zq10Page
{
    Q_OBJECT
public:
    enum Step { OffsetStep = 4 };

    // host: the main window's services (null: the page writes nothing).
    Zq10Calibrator(const QString& version, int firmware, const QString& serial, QWidget* parent, CalibratorHost* host);
    ~Zq10Calibrator() override;

private:
    Ui::Zq10Calibrator* ui;
};
