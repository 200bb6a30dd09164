#pragma once

#include "calib/abstractzedizozeri.h"
#include "calibrators/common/commandengine.h"
#include "calibrators/common/measurementpanel.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QVector>
#include <QWidget>

#include <functional>

class CalibWizard;
class CalibratorHost;
class PageDisplay;
class QLabel;
class QLCDNumber;
class WizardSession;

// What every calibrator page has around its form: the command engine and the
// main window's services, the live values (LCDs, charts, lamps, spinner), the
// wizard session, the REFRESH button and the groups that go off while a
// command runs. A page adds its form, its tables (read order, answers,
// measurement lines) and its own logic; the shared blocks (dates, factory
// reset, temperature unit, MODBUS and relay settings...) are its to choose.
class CalibratorPage : public QWidget, public AbstractZedizozeri
{
    Q_OBJECT
public:
    ~CalibratorPage() override;

    // AbstractZedizozeri
    void setWidgetsEnabled(bool enable) override;
    bool writeData(const QByteArray& data) override;
    void readData(const QString& line) override;
    // The number display slot `channel` shows (NaN without one, and while no
    // line has come since the page's last write); -99999.999 outside
    // 1..channelCount.
    double channelValue(int channel) override;
    bool isMicroVoltMode() override { return false; }
    // Asks only while the page does not poll and knows its measurement
    // command: through the engine, once the command delay has passed, written
    // as the poll writes it (no change of the device, so no value goes stale
    // by it). Refused while another command is on its way. A request counts
    // as on its way until the next measurement line (the device answers in
    // order), or for kMeasurementAnswerMs after its write when no line
    // comes; a receiver waits for a number for its channel as long.
    MeasurementRequest requestMeasurement(int channel, QObject* receiver,
                                          std::function<void(double value)> taken) override;
    void cancelMeasurement(QObject* receiver) override;
    void setMeasurementCommand(const QByteArray& command) override { m_measurementCommand = command; }
    // How long the answer to a requested measurement is waited for.
    static constexpr int kMeasurementAnswerMs = 2000;
    // The wizard ends, nothing more is written, and the boxes of the
    // give-backs that can no longer go out are returned.
    QStringList leave() override;

    // Whether the page polls now (the engine's pollAllowed hook).
    bool polls() const { return !m_pollAllowed || m_pollAllowed(); }

    CommandEngine* engine() const { return m_engine; }
    PageDisplay* display() const { return m_display; }
    WizardSession* wizards() const { return m_wizards; }
    CalibWizard* wizard() const;
    QString modelName() const { return m_modelName; }
    const MeasurementPanel& panel() const { return m_panel; }

    // One kind of measurement line: the fields after its key (split at ",")
    // go to display slots. A line with fewer fields than minFields is dropped.
    struct Measurement {
        QString key;
        int minFields = 0;
        // Field i goes to display slot displays[i] (1-based); 0: not shown.
        // A slot whose field the line lacks shows nothing (a gap).
        QVector<int> displays;
        // Chart points at the line's arrival; otherwise at the time of the
        // last poll write, which the line answers.
        bool atArrival = false;
        // The page's own part, after the displays: the whole line, its
        // fields and the chart key.
        std::function<void(const QString& line, const QStringList& fields, double key)> handle;
    };

    // Seconds since 1970 UTC of the last poll write (now when none).
    double pollKey() const;

public slots:
    // The full read of the device.
    void writeRefresh();

protected:
    // host: the main window's services (null: the parent's, if it has them).
    CalibratorPage(const QString& modelName, int firmware, const QString& serial, QWidget* parent,
                   CalibratorHost* host);

    // The live parts from the form: the spinner over "frame", the lamps in
    // "horizontalLayout_led", one chart per host, and the LCDs as display
    // slots 1..n. chartOfSlot[i]: the chart (1-based) of slot i + 1, 0 for
    // none; empty: slot n draws on chart n where there is one.
    void setUpDisplay(const QVector<QLCDNumber*>& lcds, const QVector<QWidget*>& chartHosts,
                      const QVector<int>& chartOfSlot = {});
    // The form's groups that go off while a command runs; more switches
    // (a block's own widgets) may be added.
    void setGroups(const QList<QWidget*>& groups) { m_groups = groups; }
    void addWidgetSwitch(std::function<void(bool)> enable) { m_switches.append(std::move(enable)); }
    // The lines the page shows while idle (the poll's answers and what the
    // device sends by itself).
    void setMeasurements(const QList<Measurement>& lines);
    // The page's hooks, with the part all pages share: an error after a
    // wizard has written to the device asks for a full read.
    void setHooks(CommandEngine::Hooks hooks);
    // Model and serial text, as plain text, into "label_model" and
    // "label_serial" (where the form shows the serial number); hideDevice
    // empties them and the charts.
    void showDevice(const QString& version);
    void hideDevice();

    // A value with two decimals, as the devices take them.
    static QString fixed2(double v) { return QString::number(v, 'f', 2); }

    CommandEngine* m_engine;
    MeasurementPanel m_panel;
    PageDisplay* m_display = nullptr;
    WizardSession* m_wizards = nullptr;
    QString m_modelName;
    QString m_serialNo;
    int m_zqVersion;

private:
    // READ's request for a measurement: the command, whether one is on its
    // way (queued or written, its answer not in yet), the answer time, and
    // who waits for which channel.
    struct MeasurementWaiter {
        int channel = 0;
        QPointer<QObject> receiver;
        std::function<void(double)> taken;
        // Its own request has been asked for: every line from then on was
        // measured after the press. An unarmed waiter was pressed while an
        // earlier request was on its way; it is asked for once that ends.
        bool armed = false;
    };

    QLabel* serialLabel() const;
    void showMeasurement(const Measurement& m, const QString& line);
    bool askForMeasurement();
    void writeMeasurementRequest();
    void measurementShown(int slot);
    void measurementTimedOut();
    void askAgain();
    // Ends the waiters that match (a null pred: all) with NaN.
    void endWaiters(const std::function<bool(const MeasurementWaiter&)>& pred);

    QList<QWidget*> m_groups;
    QList<std::function<void(bool)>> m_switches;
    QList<Measurement> m_measurements;
    std::function<bool()> m_pollAllowed;

    QByteArray m_measurementCommand;
    bool m_requestOut = false;
    bool m_askAgainDue = false;
    QTimer m_measurementTimer;
    QList<MeasurementWaiter> m_measurementWaiters;
};
