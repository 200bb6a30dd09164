#pragma once

#include "calibrators/common/calibratorpage.h"

class CalibrationDateBlock;
class FactoryReset;
class ModbusRelayBlock;
class PairSelector;
class QButtonGroup;

namespace Ui {
class PmCalibrator;
}

// The page of the particulate unit VU400_VI (model 403). The unit measures
// ten values, shown on small previews in five checkable pairs; the selected
// pair is shown large with a trend chart each and its two offsets. The page
// reads and writes the output mode (mass or number concentration), the
// counter mode, the sensitivity, the offsets of the selected pair, starts the
// zero calibration mode, and carries the shared blocks: MODBUS and relay
// settings, dates, factory reset.
class PmCalibrator : public CalibratorPage
{
    Q_OBJECT
public:
    // Steps of this page's reads and writes.
    enum Step {
        FactoryResetStep = 4,
        Rs485Step = 5,
        OutputTypeStep = 6,
        CounterStep = 7,
        OffsetStep = 8,  // offsets 1..9: steps 8..16
        MasterStep = 17,
        ThresholdChannelStep = 18,
        RelayAddressStep = 19,
        RelayNoStep = 20,
        ThresholdStep = 21,
        HoldingTimeStep = 22,
        SlaveAddressStep = 23,
        BaudRateStep = 24,
        TimeoutStep = 25,
        ByteSwapStep = 26,
        LastCalibrationStep = 27,
        SensitivityStep = 28,
        ZeroCalibrationStep = 29,
        UsedHoursStep = 30,
        BuildTimeStep = 31,
    };

    // host: the main window's services (null: the parent's, if it has them).
    PmCalibrator(const QString& version, int firmware, const QString& serial, QWidget* parent, CalibratorHost* host);
    ~PmCalibrator() override;

    // The page offers no wizard that reads values back.
    double channelValue(int) override { return 0.0; }

    PairSelector* pairs() const { return m_pairs; }
    ModbusRelayBlock* modbus() const { return m_modbus; }
    CalibrationDateBlock* dates() const { return m_dates; }
    // 0..3 and 0..1 as the device sent them; -1 not read.
    int outputType() const { return m_outputType; }
    int counterType() const { return m_counterType; }
    // The device's offset number (1..9) a big view's offset box stands for
    // with a pair selected; 0 for none.
    static int offsetNumber(int pair, int view);

private:
    void buildTables();
    QList<CommandEngine::Step> offsetSteps(bool forApply);
    CommandEngine::Step outputTypeStep(bool forApply);
    CommandEngine::Step counterStep();
    CommandEngine::Step sensitivityStep();
    CommandEngine::Step usedHoursStep();
    CommandEngine::Step zeroCalibrationStep();
    void resetUi();
    void updateUnits();
    // The output and counter type radios from the types in force.
    void showTypes();
    void setSelectedChannel();
    void writeOutputType(int id);
    void writeCounterType(int id);
    void writeMode(int step, const QString& stem, int value, const QString& status);
    void writeOffset(int view);
    void startZeroCalibration();

    Ui::PmCalibrator* ui;
    PairSelector* m_pairs = nullptr;
    ModbusRelayBlock* m_modbus = nullptr;
    CalibrationDateBlock* m_dates = nullptr;
    FactoryReset* m_factoryReset = nullptr;
    QButtonGroup* m_outputTypeGroup = nullptr;
    QButtonGroup* m_counterTypeGroup = nullptr;
    int m_outputType = -1;
    int m_counterType = -1;
    // A read found an output mode the page does not offer: the switch to
    // mass concentration is on its way (its answer reads the device again),
    // and it is tried once per read.
    bool m_switchingOutput = false;
    bool m_switchTried = false;
};
