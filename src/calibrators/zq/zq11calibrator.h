#pragma once

#include "calibrators/zq/zqthermopage.h"

class CalibrationDateBlock;
namespace Ui {
class Zq11Calibrator;
}

// The page of the thermocouple units ZQ11, ZQ12 (two channels) and ZQ13, ZQ30
// (one channel). What differs among them is one row of the model table in the
// source: ZQ12 reads and writes a thermocouple type per channel; from a
// firmware version on each model reads a sensitivity per channel (on ZQ12 a
// filter of 0..7) and the last-calibration and build dates; the date groups
// show from a version of their own.
class Zq11Calibrator : public ZqThermoPage
{
    Q_OBJECT
public:
    // Steps of this page beside the shared ones.
    enum Step {
        TypeStep = 4,
        LastCalibrationStep = 11,
        BuildTimeStep = 12,
    };

    // host: the main window's services (null: the page writes nothing).
    Zq11Calibrator(int model, const QString& version, int firmware, const QString& serial, QWidget* parent,
                   CalibratorHost* host);
    ~Zq11Calibrator() override;

    int model() const { return m_zqModel; }
    // The thermocouple type of a channel as last read (0..7, -1 none).
    int thermocoupleType(int channel) const;
    CalibrationDateBlock* dates() const { return m_dates; }
    // The model's firmware reads the sensitivity and the dates.
    bool readsSensitivity() const;

private:
    struct Model;
    static const Model& modelOf(int code);
    bool usesFilter() const;
    QSpinBox* sensitivityBox(int channel) const override;
    void resetUi() override;
    void updateUnits() override;

    Ui::Zq11Calibrator* ui;
    int m_zqModel;
    const Model& m_model;
    CalibrationDateBlock* m_dates = nullptr;
    QVector<QSpinBox*> m_spinFilter;
};
