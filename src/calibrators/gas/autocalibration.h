#pragma once

#include "calibrators/common/commandengine.h"
#include "calibrators/common/pageblock.h"

#include <QList>
#include <QTimer>

#include <functional>

class QAbstractButton;
class QButtonGroup;
class QDoubleSpinBox;
class QLabel;

// The automatic calibration of the single-gas units (firmware 60 on): on/off
// ("ATACEN"), the zero range ("ATACZR"), the slope range and zero shift the
// device reports ("ATACZSR", "ATACZSF"), the current slope polled with
// "ATACSLP", and the slope-range run started with "ATACSS", which the device
// ends with an "ATACSS" line of its own (or the page after its run time).
//
// The block works on the form's six "autocal" groups and gives the page its
// read steps, its write answers and its handling of the idle lines. Every
// reading of the values after the first (Reload, the end of a run) goes
// through the page's read entered at the slope-range step, without the form
// reset.
class AutoCalibration : public PageBlock
{
    Q_OBJECT
public:
    // The page's step numbers for the automatic calibration commands.
    struct Steps {
        int enable = 0;   // "ATACEN"
        int run = 0;      // "ATACSS"
        int range = 0;    // "ATACZSR"
        int shift = 0;    // "ATACZSF"
        int zero = 0;     // "ATACZR"
    };

    // Firmware versions above this have the automatic calibration.
    static constexpr int kAboveFirmware = 59;
    // How long the page lets a run go before it ends it itself.
    static constexpr int kRunTimeMs = 960000;
    // The seconds shown at the start of a run.
    static constexpr int kCountdown = 600;

    // readFrom: the page's read entered at a step, without the form reset.
    AutoCalibration(QWidget* form, CommandEngine* engine, const Steps& steps, unsigned firmware,
                    std::function<void(int seq)> readFrom);
    ~AutoCalibration() override;

    bool isAvailable() const { return m_available; }
    bool isOn() const { return m_state == 1; }
    // 1 on, 0 off, -1 not read.
    int state() const { return m_state; }
    bool isRunning() const { return m_running; }
    int countdown() const { return m_countdown; }
    bool isStopTimerActive() const { return m_stopTimer.isActive(); }

    // The four reads at the end of the page's full read (firmware 60 on).
    QList<CommandEngine::Step> readSteps();
    // The answers to the on/off and zero-range writes.
    QList<CommandEngine::Step> answerSteps();
    // The keys of the block's lines in the page's DEFAULT mode.
    static QStringList idleKeys();
    // A DEFAULT-mode line with one of idleKeys(): the current slope or the
    // end of a run, both only while the automatic calibration is on.
    void takeIdleLine(const QString& line);

    // Nothing read: on/off unknown (no radio checked), values 0 (part of the
    // page's reset).
    void reset();
    // The radios and groups for the state read (part of the unit update).
    void showState();
    // The on/off group follows the page; the five others while it is on.
    void setWidgetsEnabled(bool enable);

    // Tests: the run time of the runs started from now on (0: the default).
    static void setRunTimeForTesting(int ms);

private:
    void switchRequested(int id);
    void applyZeroRange();
    void reload();
    // The block's part of the read again (from the zero-shift range on).
    void readAgain();
    void startRequested();
    void runAnswer(const QString& line);
    void startRun();
    void stopRun();
    void runTimeUp();
    void showSlope(const QString& text);
    void setGroupsEnabled(bool enable);
    QList<QWidget*> subGroups() const;

    Steps m_steps;
    bool m_available;
    std::function<void(int)> m_readFrom;
    int m_state = -1;
    bool m_running = false;
    bool m_stopDue = false;
    int m_countdown = kCountdown;
    QTimer m_stopTimer;
    QButtonGroup* m_group;
    QWidget* m_mainGroup;
    QList<QWidget*> m_subGroups;
    QList<QDoubleSpinBox*> m_values;
    QDoubleSpinBox* m_rangeMin;
    QDoubleSpinBox* m_rangeMax;
    QDoubleSpinBox* m_slope;
    QDoubleSpinBox* m_zero;
    QDoubleSpinBox* m_shiftPpm;
    QDoubleSpinBox* m_shiftUv;
    QDoubleSpinBox* m_shiftCount;
    QLabel* m_runLabel;
};
