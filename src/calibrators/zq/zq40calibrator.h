#pragma once

#include "calibrators/zq/zqthermopage.h"

class QButtonGroup;

namespace Ui {
class Zq40Calibrator;
}

// The page of the two-channel temperature unit ZQ40, whose input is a PT100
// sensor or a type K or (from firmware 20) type T thermocouple: the sensor
// type of the device as three radios, and per channel the offset, the range
// with its correction (range wizard) and a sensitivity of 1..15.
class Zq40Calibrator : public ZqThermoPage
{
    Q_OBJECT
public:
    enum Step {
        TypeStep = 4,
    };

    // host: the main window's services (null: the page writes nothing).
    Zq40Calibrator(const QString& version, int firmware, const QString& serial, QWidget* parent,
                   CalibratorHost* host);
    ~Zq40Calibrator() override;

    // The sensor type the page shows: 1 PT100, 2 TC-K, 3 TC-T, 0 none.
    int sensorType() const;

private:
    CommandEngine::Step typeStep(bool forWrite);
    bool knownType(int type) const;
    void showType(int type);
    void applyType(int id);
    void resetUi() override;
    void updateUnits() override;

    Ui::Zq40Calibrator* ui;
    QButtonGroup* m_sensorTypeGroup = nullptr;
};
