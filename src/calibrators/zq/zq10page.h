#pragma once

#include "abstractzedizozeri.h"
#include "calibrators/common/commandengine.h"
#include "calibrators/common/measurementpanel.h"

#include <QVector>
#include <QWidget>

class CalibratorHost;
class PageDisplay;
class SettingRow;
class TemperatureUnit;

// What the temperature and humidity pages (ZQ10, ZO320-WVE) share around
// their forms: two channels (temperature, humidity) with live values and
// charts, an offset per channel, the device's temperature unit (the device is
// set to Celsius after every full read) and the engine's tables for them. A
// page sets up its form, then calls setUp with its step numbers and any read
// steps that follow the offsets.
class Zq10Page : public QWidget, public AbstractZedizozeri
{
    Q_OBJECT
public:
    ~Zq10Page() override;

    // AbstractZedizozeri
    void setWidgetsEnabled(bool enable) override;
    bool writeData(const QByteArray& data) override;
    void readData(const QString& line) override;
    // These pages serve no wizard.
    double channelValue(int) override { return 0.0; }
    bool isMicroVoltMode() override { return false; }

    CommandEngine* engine() const { return m_engine; }
    PageDisplay* display() const { return m_display; }
    bool isCelsius() const;
    // The number a channel (1-based) shows, NaN when none.
    double shownValue(int channel) const { return m_panel.value(channel); }

public slots:
    void writeRefresh();

protected:
    Zq10Page(const QString& modelName, int firmware, const QString& serial, QWidget* parent, CalibratorHost* host);

    // offsetStep: the step of the offsets (read and write echo);
    // laterReads: read after the offsets.
    void setUp(int offsetStep, const QList<CommandEngine::Step>& laterReads = {});
    void showDevice(const QString& version);
    // The page's destructor: labels and charts emptied, form reset.
    void tearDown();

    void resetUi();
    void updateUnits();

    CommandEngine* m_engine;
    PageDisplay* m_display = nullptr;
    TemperatureUnit* m_unit = nullptr;
    MeasurementPanel m_panel;
    QVector<SettingRow*> m_spinOffset;
    QList<QWidget*> m_groups;
    int m_zqVersion;
    QString m_modelName;
    QString m_serialNo;
};
