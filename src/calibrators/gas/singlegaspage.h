#pragma once

#include "calibrators/common/calibratorpage.h"

class AutoCalibration;
class CalibrationDateBlock;
class CalibratorHost;
class PageDisplay;
class QAbstractButton;
class QButtonGroup;
class QDoubleSpinBox;
class QLCDNumber;
class QSpinBox;
class ResizeLabel;
class TemperatureUnit;
class WizardSession;

// What the single-gas pages (ZQ53, ZQ54) share around their forms, which name
// their widgets alike: the engine with its read and answer tables, the
// digital filter ("sensor output mode"), offsets, sensitivity, temperature
// compensation, zero calibration, the dates, the temperature unit, the live
// gas and temperature values with the ppm/uV display switch, and the
// automatic calibration. A page adds its calibration record ("ATCCSP"), its
// span writer, its manual calibration and its units.
class SingleGasPage : public CalibratorPage
{
    Q_OBJECT
public:
    ~SingleGasPage() override;

    // These pages give no channel values (the uV display changes only what
    // the page shows, never the poll: isMicroVoltMode() stays false).
    double channelValue(int) override { return 0.0; }

    AutoCalibration* autoCalibration() const { return m_auto; }
    CalibrationDateBlock* dates() const { return m_dates; }
    bool isMicroVoltShown() const { return m_microVoltShown; }
    int sensorType() const { return m_sensorType; }
    int tempCompensate() const { return m_tempCompensate; }
    bool isLelOn() const { return m_lel == 1; }
    bool isCelsius() const;

protected:
    // The page's numbers for its reads and writes.
    struct Steps {
        int mode = 4;        // "ATCMODE" (SENSORTYPE when written)
        int lel = 0;         // "ATCHLEL" (SENSORTYPE when written), 0: none
        int enable = 0;      // automatic calibration, see AutoCalibration
        int run = 0;
        int range = 0;
        int shift = 0;
        int zero = 0;
        int offsetGas = 0;   // "ATCOFF1"
        int offsetTemp = 0;  // "ATCOFF2"
        int manual = 0;      // "ATCCAL"
        int zeroCal = 0;     // "ATCCZR"
        int span = 0;        // "ATCCSP"
        int tempComp = 0;    // "ATCTCMP"
        int sensitivity = 0; // "ATCWIN"
        int lastCalibration = 0; // "ATCEXTM"
        int usedHours = 0;   // "ATCUSED"
        int buildTime = 0;   // "ATCBLDTM"
    };
    // The steps of a page class whose enum names them (LelStep 0: none).
    template <class Page>
    static Steps stepsOf()
    {
        Steps s;
        s.mode = Page::ModeStep;
        s.lel = Page::LelStep;
        s.enable = Page::AutoEnableStep;
        s.run = Page::AutoRunStep;
        s.range = Page::AutoRangeStep;
        s.shift = Page::AutoShiftStep;
        s.zero = Page::AutoZeroStep;
        s.offsetGas = Page::OffsetGasStep;
        s.offsetTemp = Page::OffsetTempStep;
        s.manual = Page::ManualStep;
        s.zeroCal = Page::ZeroCalStep;
        s.span = Page::SpanStep;
        s.tempComp = Page::TempCompStep;
        s.sensitivity = Page::SensitivityStep;
        s.lastCalibration = Page::LastCalibrationStep;
        s.usedHours = Page::UsedHoursStep;
        s.buildTime = Page::BuildTimeStep;
        return s;
    }
    struct Config {
        Steps steps;
        // Compensation, sensitivity and build time are read from this
        // firmware version on.
        int basicFromFirmware = 0;
        // The %LEL output mode is read (the page knows it when steps.lel).
        bool readLel = false;
        // The sensitivity is 1..15 from this firmware version on (else 1..30).
        int narrowSensitivityFrom = 1;
    };

    // host: the main window's services (null: the parent's, if it has them).
    SingleGasPage(const QString& modelName, int firmware, const QString& serial, QWidget* parent, CalibratorHost* host);

    // Once the form is set up: blocks, connections and tables.
    void setUp(const Config& config);

    // The calibration record in the full read, and the answers to the
    // calibration writes (zero, span or coefficient, manual parameters).
    virtual CommandEngine::Step recordStep() = 0;
    virtual QList<CommandEngine::Step> calibrationAnswers() = 0;
    // Measurement fields beyond the common ones (all six are there).
    virtual void showMoreFields(const QStringList&) {}
    // The concentration unit: "ppm" or "%".
    virtual QString gasUnit() const { return QStringLiteral("ppm"); }
    // The page's own part of the reset and the unit update.
    virtual void resetMore() {}
    virtual void updateMore() {}
    // The groups that go off while a command runs, besides the shared ones.
    virtual QList<QWidget*> moreGroups() const { return {}; }

    void resetUi();
    void updateUnits();
    // Closes an open manual calibration.
    void wizardClose();
    // A Yes/No question; true for Yes while the page is there and idle.
    bool askWhileIdle(const QString& title, const QString& text);

    template <class T>
    T* w(const char* name) const;

    Config m_config;

private:
    void buildTables();
    CommandEngine::Step switchStep(int seq, const char* stem, const char* name, int* target);
    void sensorTypeRequested(int id);
    void lelRequested(int id);
    void tempCompensateRequested(int id);
    void offsetApply(int channel);
    void sensitivityApply();
    void microVoltShow(int id);
    void showMeasurement(const QStringList& fields, double key);

    TemperatureUnit* m_unit = nullptr;
    CalibrationDateBlock* m_dates = nullptr;
    AutoCalibration* m_auto = nullptr;
    QButtonGroup* m_sensorTypeGroup = nullptr;
    QButtonGroup* m_lelGroup = nullptr;
    QButtonGroup* m_outputUnitGroup = nullptr;
    QButtonGroup* m_tempCompensateGroup = nullptr;
    // 0 or 1 as the device sent them; -1 not read.
    int m_sensorType = -1;
    int m_tempCompensate = -1;
    int m_lel = -1;
    bool m_microVoltShown = false;
};
