#pragma once

#include "calibrators/common/du400page.h"

class PasswordDlg;
class ScaledInputWizards;

namespace Ui {
class CsCalibrator;
}

// The page of the four-channel current-input unit VE400V2-AZ (model 402).
// Each channel takes 4~20 mA or 0~20 mA (or nothing) and carries a scaled
// range, a zero/span error correction, a multiply factor and an offset; the
// unit also has the shared blocks of the DU400 pages. The page adds its
// channel steps to the engine's tables; the two wizards of a channel, the
// zero/span calibration and the scaling, are the shared analogue-input ones.
class CsCalibrator : public Du400Page
{
    Q_OBJECT
public:
    // Steps of this page's reads and writes.
    enum Step {
        FactoryResetStep = 4,
        Rs485Step = 5,
        InputTypeStep = 6,
        OffsetStep = 7,
        ScaledLowStep = 8,
        ScaledHighStep = 9,
        CorrectionLowStep = 10,
        CorrectionHighStep = 11,
        MultiplyStep = 12,
        ModbusModeStep = 13,  // 13 to 22: the MODBUS and relay settings
        LastCalibrationStep = 23,
        BuildTimeStep = 24,
    };
    // Firmware versions from which parts of the device are read and shown.
    static constexpr int kBuildTimeFirmware = 20;
    static constexpr int kMasterFirmware = 41;
    // The mode group is shown (the device counts as slave) before it is read.
    static constexpr int kMasterShownFirmware = 33;
    static constexpr int kRs485Firmware = 47;

    // host: the main window's services; when null, the parent is asked for
    // them (a page without either writes nothing).
    CsCalibrator(const QString& version, int firmware, const QString& serial, QWidget* parent,
                 CalibratorHost* host = nullptr);
    ~CsCalibrator() override;

    // 0 "4~20mA", 1 "0~20mA", -1 none, as last read.
    int inputType(int channel) const;
    PasswordDlg* passwordDialog() const;

private:
    void buildTables();
    QList<CommandEngine::Step> channelReadSteps();
    QList<CommandEngine::Step> channelAnswerSteps();
    void resetUi() override;
    void updateUnits() override;

    Ui::CsCalibrator* ui;

    ScaledInputWizards* m_scaled = nullptr;
};
