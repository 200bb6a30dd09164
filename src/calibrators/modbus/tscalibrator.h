#pragma once

#include "abstractzedizozeri.h"
#include "calibrators/common/commandengine.h"
#include "calibrators/common/measurementpanel.h"

#include <QPointer>
#include <QVector>
#include <QWidget>

class CalibratorHost;
class CalibWizard;
class MainWindow;
class PageDisplay;
class WizardSession;
class ResizeLabel;
class CalibrationDateBlock;
class ChannelBlock;
class FactoryReset;
class ModbusRelayBlock;
class QComboBox;
class QDoubleSpinBox;
class QLCDNumber;
class TemperatureUnit;

namespace Ui {
class TsCalibrator;
}

// The page of the four-channel thermocouple unit DO400D2-EV (model 401): its
// form, its read and answer tables for the command engine, the thermocouple
// types, offsets, ranges and corrections per channel, and the shared blocks
// (MODBUS and relay settings, dates, factory reset, temperature unit).
class TsCalibrator : public QWidget, public AbstractZedizozeri
{
    Q_OBJECT
public:
    // Steps of this page's reads and writes.
    enum Step {
        FactoryResetStep = 4,
        Rs485Step = 5,
        TypeStep = 6,
        OffsetStep = 7,
        RangeLowStep = 8,
        RangeHighStep = 9,
        CorrectionLowStep = 10,
        CorrectionHighStep = 11,
        ModbusModeStep = 12,
        LastCalibrationStep = 22,
        BuildTimeStep = 23,
    };

    TsCalibrator(const QString& version, int firmware, const QString& serial, MainWindow* window);
    // host: the main window's services (null: the page writes nothing).
    TsCalibrator(const QString& version, int firmware, const QString& serial, QWidget* parent, CalibratorHost* host);
    ~TsCalibrator() override;

    // AbstractZedizozeri
    void setWidgetsEnabled(bool enable) override;
    bool writeData(const QByteArray& data) override;
    void readData(const QString& line) override;
    double channelValue(int channel) override;
    bool isMicroVoltMode() override { return false; }

    CommandEngine* engine() const { return m_engine; }
    int thermocoupleType(int channel) const;
    bool isCelsius() const;
    QString modelName() const { return m_modelName; }
    CalibWizard* wizard() const;
    PageDisplay* display() const { return m_display; }
    CalibrationDateBlock* dates() const { return m_dates; }

public slots:
    void writeRefresh();

private:
    void buildTables();
    QList<CommandEngine::Step> channelSteps(bool forApply);
    void showRangeAnswer(int step, const CommandEngine::Answer& a);
    void resetUi();
    void updateUnits();
    void wizardClose();
    bool wizardOpen() const;
    void openRangeWizard(int channel);
    void rangeWizardIdChanged(int id);
    void rangeWizardApply();
    CommandEngine::Outcome continueRangeChain(int step, const CommandEngine::Answer& a);

    Ui::TsCalibrator* ui;
    CommandEngine* m_engine;
    ChannelBlock* m_channels = nullptr;
    ModbusRelayBlock* m_modbus = nullptr;
    CalibrationDateBlock* m_dates = nullptr;
    FactoryReset* m_factoryReset = nullptr;
    TemperatureUnit* m_unit = nullptr;
    MeasurementPanel m_panel;
    PageDisplay* m_display = nullptr;
    WizardSession* m_session = nullptr;
    QString m_modelName;
    QString m_serialNo;
    int m_zqVersion;
    bool rangeWriteChain = false;

};
