#pragma once

#include "calibrators/common/calibratorpage.h"

#include <QTimer>
#include <QVector>

class QButtonGroup;
class QDoubleSpinBox;
class QRadioButton;
class ScaledInputWizards;

namespace Ui {
class Zq20ACalibrator;
}

// The page of the analogue-input units ZQ20A (model 21, two 4~20/0~20 mA
// inputs), VE20V (model 22, one such input) and RI20Z (model 23, two
// 0~1000 mV inputs). Per channel: the live value and its trend, the sensing
// range, the zero/span correction, the scaled range, the multiply factor and
// the offset, and the channel's event: a mode (none, LO/HI edge outbound,
// change, LO/HI edge inbound) with its LO, HI and difference values. One
// trigger condition (CH1 OR CH2, CH1 AND CH2) serves both channels.
//
// While an event mode is set the unit reports by itself ("ATEC" lines), so
// the page does not poll then: polling restarts after a command only while no
// channel has an event mode, and a wizard's READ that finds no value since
// the wizard's change asks for one measurement ("ATCD", as the poll). An
// event is shown in orange for a moment and charted at the time it arrived.
class Zq20ACalibrator : public CalibratorPage
{
    Q_OBJECT
public:
    // Steps of this page's reads and writes.
    enum Step {
        InputTypeStep = 4,
        OffsetStep = 5,
        ScaledLowStep = 6,
        ScaledHighStep = 7,
        CorrectionLowStep = 8,
        CorrectionHighStep = 9,
        MultiplyStep = 10,
        EventModeStep = 11,
        EventLowStep = 12,
        EventHighStep = 13,
        EventDiffStep = 14,
        TriggerStep = 15,
    };
    // From this firmware on the unit has an input type choice and events.
    static constexpr int kEventFirmware = 16;
    // How long an event stays highlighted.
    static constexpr int kEventHighlightMs = 500;

    // model: 21, 22 or 23. host: the main window's services; when null, the
    // parent is asked for them (a page without either writes nothing).
    Zq20ACalibrator(int model, const QString& version, int firmware, const QString& serial, QWidget* parent,
                    CalibratorHost* host = nullptr);
    ~Zq20ACalibrator() override;

    // The channel has an event mode (as last read or written).
    bool eventEnabled(int channel) const;
    // The raw input range of the channels: 4 or 0 to 20 mA, 0 to 1000 mV.
    double rawLow() const;
    double rawHigh() const;

private:
    void buildTables();
    QList<CommandEngine::Step> readSteps();
    QList<CommandEngine::Step> answerSteps();
    CommandEngine::Step eventModeStep();
    CommandEngine::Step eventValueStep(int seq, const char* suffix, const QVector<QDoubleSpinBox*>& boxes);
    CommandEngine::Step triggerStep();
    bool showOffset(const CommandEngine::Answer& a);
    void showInputType(int type);
    void showEventMode(int channel, int mode);
    void showLive(const QStringList& fields, double key, bool event);

    void resetUi();
    void showSettings();
    void updateUnits();
    int channels() const;
    bool pollingAllowed() const;

    // Writers.
    void writeInputType(int id);
    void writeTrigger(int id);
    void writeEventMode(int channel, int id);
    void writeEventValue(int channel, int step, const char* suffix, QDoubleSpinBox* box);
    void writeOffset(int channel);

    Ui::Zq20ACalibrator* ui;
    ScaledInputWizards* m_scaled = nullptr;
    QTimer m_eventHighlight;

    int m_zqModel;
    // The settings as the device named them; -1 not read. Input type 0
    // 4~20mA, 1 0~20mA, 2 0~1000mV; trigger 0 or, 1 and; event modes
    // EventNone..EventEdgeIn per channel.
    int m_inputType = -1;
    int m_trigger = -1;
    QVector<int> m_eventModes;

    QButtonGroup* m_inputTypeGroup = nullptr;
    QButtonGroup* m_triggerGroup = nullptr;
    QVector<QButtonGroup*> m_eventModeGroups;

    QVector<QDoubleSpinBox*> m_spinEventLo;
    QVector<QDoubleSpinBox*> m_spinEventHi;
    QVector<QDoubleSpinBox*> m_spinEventDiff;
    QVector<QRadioButton*> m_radioEventNone;
};
