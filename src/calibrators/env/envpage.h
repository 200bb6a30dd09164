#pragma once

#include "calibrators/common/calibratorpage.h"

class CalibrationDateBlock;
class QAbstractButton;
class QButtonGroup;
class QDoubleSpinBox;
class QSpinBox;
class TemperatureUnit;

// What the environment sensor pages (ZQ50, ZQ51, ZQ52, ZQ59, ZQ60) share
// around their forms: the device record (model, serial, build and
// last-calibration dates, used hours), the temperature unit on the pages that
// have one (every full read ends by setting the device to Celsius), the steps
// that show a device value in a box of the form, the two-value poll line, and
// the setting writes. A page gives its steps, its units and its own writers.
class EnvPage : public CalibratorPage
{
    Q_OBJECT
public:
    ~EnvPage() override;

    TemperatureUnit* temperatureUnit() const { return m_unit; }
    CalibrationDateBlock* dates() const { return m_dates; }

protected:
    using Step = CommandEngine::Step;
    using Answer = CommandEngine::Answer;
    using Outcome = CommandEngine::Outcome;

    EnvPage(const QString& modelName, int firmware, const QString& serial, QWidget* parent, CalibratorHost* host);

    // Once the form is set up: the record's widgets, the date block (its
    // write answered at dateWriteStep), the temperature unit when the page has
    // one, the groups that go off while a command runs, and the engine's
    // hooks (a full read starts from the reset form; after any error or
    // refusal the form shows the units in force again).
    void setUpRecord(int dateWriteStep, bool temperatureUnit, const QList<QWidget*>& groups);
    // The two channel views: LCDs and charts of channels 1 and 2, fed by the
    // poll's two-value line; a missing value is a gap.
    void setUpTwoChannels(const QString& pollKey);
    // The page's tables; the date write's answer is added to the writes.
    void setTables(const QList<Step>& reads, const QList<Step>& writes);

    // Steps that show a device value in a box, in the device style when the
    // box can hold it (otherwise plain, with the value in the tool tip).
    Step offsetStep(int seq, int channel, QDoubleSpinBox* box) const;
    Step numberStep(int seq, const QString& stem, QDoubleSpinBox* box) const;
    Step wholeStep(int seq, const QString& stem, QSpinBox* box) const;
    Step usedHoursStep(int seq) const;
    Step lastCalibrationStep(int seq) const;
    Step buildTimeStep(int seq) const;

    // Writes one setting: stem, a blank, the value; the answer is judged at
    // seq. channel: the channel digit the answer must carry (0: none).
    void writeSetting(int seq, const QString& stem, const QString& value, int channel = 0);
    // A click on a radio of a setting: written only while the page is idle
    // (status first); a click on a busy page puts the radios back.
    bool writeChoice(int seq, const QString& stem, int value, const QString& status);

    // The record back to nothing read: dates, used hours, LCDs, tool tips.
    void resetRecord();
    // A box back to its reset value with no style.
    static void resetBox(QDoubleSpinBox* box, double value);
    static void resetBox(QSpinBox* box, int value);
    // A code the device sent that names no choice of the page: no radio of
    // the group claims it, and the group's tool tip shows the device's value.
    static void showUnknownCode(QWidget* group, const QString& sent);
    static void clearUnknownCode(QWidget* group);

    static QString degreeText(bool celsius);

    // The display slots that show the temperature; none by default.
    virtual QVector<int> temperatureSlots() const { return {}; }
    // Nothing shown in these display slots until the next line.
    virtual void blankValues(const QVector<int>& displaySlots) { m_panel.blank(displaySlots); }
    // A unit setting's answer (VOC ppm/ppb, CO2 %/ppm): when it confirms a
    // write that switched the unit (or named one while none was known), the
    // slots that show values in that unit go blank until the next line.
    void unitAnswered(bool switched, const QVector<int>& displaySlots);

    virtual void resetUi() = 0;
    virtual void updateUnits() = 0;

    // Whether a full read shows the units before the device has named them.
    bool m_unitsBeforeRead = true;
    TemperatureUnit* m_unit = nullptr;
    CalibrationDateBlock* m_dates = nullptr;
    int m_dateWriteStep = 0;
};
