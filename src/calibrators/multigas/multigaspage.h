#pragma once

#include "calibrators/common/calibratorpage.h"

#include <QStringList>
#include <QVector>

class CalibrationDateBlock;
class GasCalibration;
class QButtonGroup;
class QDoubleSpinBox;
class QSpinBox;
class ResizeLabel;
class TemperatureUnit;

// What the four-channel gas pages (ZQ58, ZO320-MZR) share: channels 1..3
// electrochemical (gas calibration through GasCalibration), channel 4 CO2
// (zero only), per channel an offset and a sensitivity, the digital filter
// and temperature compensation switches, the zero of all channels, the
// device's temperature unit and dates, and the ppm/uV display that also
// chooses the poll command. A page adds its form, its step numbers and
// what only it has.
//
// The page's form names the widgets alike: doubleSpinBox_offset_ch<n>,
// spinBox_sensitivity_ch<n>, label_unit_ch<n>, lcdNumber_ch<n>,
// label_chart_ch<n>, their apply buttons, the radios radioButton_rawgas /
// _filtergas, _tempcompensate_off / _on, _ppm / _microvolt, and
// pushButton_zerocalall, toolButton_zerocal_apply_ch4.
class MultiGasPage : public CalibratorPage
{
    Q_OBJECT
public:
    bool isMicroVoltMode() override { return m_microVolt; }
    double channelValue(int) override { return 0.0; }
    GasCalibration* calibration() const { return m_calibration; }
    CalibrationDateBlock* dates() const { return m_dates; }

protected:
    static const int kChannels = 4;
    static const int kGasChannels = 3;

    // The step numbers of a page's answer table.
    struct Steps {
        int filter = 0;
        int zeroAll = 0;
        int offset = 0;
        int co2 = 0;
        int parameters = 0;
        int zero = 0;
        int span = 0;
        int compensation = 0;
        int sensitivity = 0;
        int lastCalibration = 0;
    };
    // The step numbers of a page that names them alike in its StepNo.
    template <class Page>
    static Steps stepsOf()
    {
        return {Page::FilterStep,   Page::ZeroAllStep,      Page::OffsetStep,      Page::Co2Step,
                Page::ParametersStep, Page::ZeroStep,       Page::SpanStep,        Page::CompensationStep,
                Page::SensitivityStep, Page::LastCalibrationStep};
    }

    MultiGasPage(const QString& modelName, int firmware, const QString& serial, QWidget* parent,
                 CalibratorHost* host);

    // After the form is set up. extraLcds: display slots after the four
    // channels, without charts; extraOffsets: offset widget suffixes after
    // "ch4" ("temp", "humi"), addressed as channels 5, 6...
    void setUpChannels(const Steps& steps, const QVector<QLCDNumber*>& extraLcds = {},
                       const QStringList& extraOffsets = {});
    // The engine's hooks of these pages.
    void setUpHooks();
    // The poll's answers: four gas values (and what follows them).
    void setPollLines(const QStringList& keys, int minFields);

    // A 0/1 switch answer, a whole number (a write's answer is its echo,
    // compared as a number); anything else is refused. logText: the start of
    // the answer's log line, none when null.
    CommandEngine::Step switchStep(int seq, const char* stem, int* member, const char* logText);
    // The channel loop of the full read: offset k, sensitivity k, record k
    // (no record for CO2), then channel k + 1; then the extra offsets.
    QList<CommandEngine::Step> channelReadSteps();
    // The answers to offset, sensitivity, parameter, zero, span and date writes.
    QList<CommandEngine::Step> channelAnswerSteps();
    // The CO2 zero's answer: "OK" is told in a box and ends the write; else
    // the "FAIL" box and the write's error ending.
    CommandEngine::Outcome co2ZeroAnswer(const CommandEngine::Answer& a);

    void writeSwitch(int step, const char* stem, int value, const QString& status);

    // Back to nothing read: offsets, sensitivities, calibration boxes.
    virtual void resetUi();
    // Radios, unit labels and suffixes from the page's state.
    virtual void updateUnits();
    // The unit of each channel (index = channel - 1) as shown.
    virtual QStringList channelUnits() const = 0;

    Steps m_steps;
    TemperatureUnit* m_unit = nullptr;
    CalibrationDateBlock* m_dates = nullptr;
    GasCalibration* m_calibration = nullptr;
    QVector<QDoubleSpinBox*> m_offsetBox;
    QVector<QSpinBox*> m_sensitivityBox;
    QVector<ResizeLabel*> m_unitLabel;
    QButtonGroup* m_sensorTypeGroup = nullptr;
    QButtonGroup* m_tempCompensateGroup = nullptr;
    QButtonGroup* m_outputUnitGroup = nullptr;
    bool m_microVolt = false;
    // 0 or 1 as the device sent them; -1 not read.
    int m_sensorType = -1;
    int m_tempCompensate = -1;

private:
    void writeOffset(int channel);
    void writeSensitivity(int channel);
    void zeroAll();
    void co2Zero();
    void showMicroVolt(int id);
};
