#pragma once

#include "calibrators/common/calibratorpage.h"

#include <QVector>

class SettingRow;
class TemperatureUnit;

// What the temperature and humidity pages (ZQ10, ZO320-WVE) share around
// their forms: two channels (temperature, humidity) with live values and
// charts, an offset per channel, the device's temperature unit (the device is
// set to Celsius after every full read) and the engine's tables for them. A
// page sets up its form, then calls setUp with its step numbers and any read
// steps that follow the offsets.
class Zq10Page : public CalibratorPage
{
    Q_OBJECT
public:
    ~Zq10Page() override;

    // These pages serve no wizard.
    double channelValue(int) override { return 0.0; }

    bool isCelsius() const;
    // The number a channel (1-based) shows, NaN when none.
    double shownValue(int channel) const { return m_panel.value(channel); }

protected:
    Zq10Page(const QString& modelName, int firmware, const QString& serial, QWidget* parent, CalibratorHost* host);

    // offsetStep: the step of the offsets (read and write echo);
    // laterReads: read after the offsets.
    void setUp(int offsetStep, const QList<CommandEngine::Step>& laterReads = {});
    // The page's destructor: labels and charts emptied, form reset.
    void tearDown();

    // Every widget a full read fills, as the read starts; a page with more
    // to read resets that too.
    virtual void resetUi();
    void updateUnits();

    TemperatureUnit* m_unit = nullptr;
    QVector<SettingRow*> m_spinOffset;
};
