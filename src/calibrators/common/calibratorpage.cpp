#include "calibratorpage.h"

#include "core/calibratorhost.h"
#include "calibrators/common/formwidgets.h"
#include "calibrators/common/pagedisplay.h"
#include "calibrators/common/wizardsession.h"
#include "calib/valuestyle.h"
#include "core/globals.h"
#include "core/logstream.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLCDNumber>
#include <QPushButton>

#include <algorithm>
#include <cmath>

CalibratorPage::CalibratorPage(const QString& modelName, int firmware, const QString& serial, QWidget* parent,
                               CalibratorHost* host)
    : QWidget(parent)
    , m_engine(new CommandEngine(this, host ? host : dynamic_cast<CalibratorHost*>(parent)))
    , m_modelName(modelName)
    , m_serialNo(serial)
    , m_zqVersion(firmware)
{
    m_engine->setFirmware(firmware);
    m_engine->setDeviceName(modelName, serial);
    m_engine->setWidgetSwitch([this](bool enable) { setWidgetsEnabled(enable); });
    m_wizards = new WizardSession(this, m_engine);
    // Any write may change what the device measures (a unit, a range, the
    // correction points, an offset, a wizard's chain): a value polled before
    // it is no reading any more, and the device answers in order, so the
    // next measurement line is one taken after it. Reads change nothing.
    connect(m_engine, &CommandEngine::commandWritten, this, [this](int mode, int) {
        if (mode != REFRESH)
            m_panel.markStale();
    });
    m_panel.setShownSink([this](int slot) { measurementShown(slot); });
    m_measurementTimer.setSingleShot(true);
    connect(&m_measurementTimer, &QTimer::timeout, this, &CalibratorPage::measurementTimedOut);
}

CalibratorPage::~CalibratorPage() = default;

void CalibratorPage::setUpDisplay(const QVector<QLCDNumber*>& lcds, const QVector<QWidget*>& chartHosts,
                                  const QVector<int>& chartOfSlot)
{
    m_panel.setLcds(lcds);
    m_display = new PageDisplay(this, m_engine);
    m_display->addSpinner(formWidget<QWidget>(this, "frame"));
    m_display->addCharts(chartHosts);
    m_display->addLamps(formWidget<QBoxLayout>(this, "horizontalLayout_led"));
    m_display->clearCharts();
    QVector<int> charts = chartOfSlot;
    if (charts.isEmpty()) {
        for (int i = 0; i < lcds.size(); ++i)
            charts.append(i < chartHosts.size() ? i + 1 : 0);
    }
    m_panel.setChartSink([this, charts](int slot, double key, double value) {
        const int chart = charts.value(slot - 1);
        if (chart > 0)
            m_display->addPoint(chart, key, value);
    });

    for (QLabel* label : {formWidget<QLabel>(this, "label_model"), serialLabel()})
        ValueStyle::showDeviceText(label, QString());
    connect(formWidget<QPushButton>(this, "pushButton_refresh"), &QPushButton::clicked, this,
            &CalibratorPage::writeRefresh);
}

void CalibratorPage::setMeasurements(const QList<Measurement>& lines)
{
    m_measurements = lines;
    QStringList keys;
    for (const Measurement& m : lines)
        keys << m.key;
    m_engine->setLineHandler(DEFAULT, keys, [this](const QString& line) {
        const QString name = m_engine->commandName(line);
        for (const Measurement& m : qAsConst(m_measurements)) {
            if (m.key == name) {
                showMeasurement(m, line);
                return;
            }
        }
    });
}

double CalibratorPage::pollKey() const
{
    QDateTime at = m_engine->lastWriteTime();
    if (!at.isValid())
        at = QDateTime::currentDateTime();
    return double(at.toSecsSinceEpoch());
}

void CalibratorPage::showMeasurement(const Measurement& m, const QString& line)
{
    const QStringList fields = line.mid(m.key.size()).split(QLatin1Char(','));
    if (fields.size() < m.minFields)
        return;
    const double key = m.atArrival ? double(QDateTime::currentSecsSinceEpoch()) : pollKey();
    // A field the line lacks is shown empty and leaves a gap: the slot never
    // keeps an older value as if it were this line's.
    for (int i = 0; i < m.displays.size(); ++i) {
        if (m.displays.at(i) > 0)
            m_panel.showField(m.displays.at(i), fields.value(i), key);
    }
    if (m.handle)
        m.handle(line, fields, key);
}

void CalibratorPage::setHooks(CommandEngine::Hooks hooks)
{
    const std::function<bool(int)> pageAborted = hooks.aborted;
    hooks.aborted = [this, pageAborted](int mode) {
        // A wizard's chains show only some of their answers: after an error
        // the page no longer shows what the device holds.
        const bool changed = mode == APPLY && m_wizards->hasWritten();
        const bool asked = pageAborted && pageAborted(mode);
        return changed || asked;
    };
    m_pollAllowed = hooks.pollAllowed;
    m_engine->setHooks(hooks);
}

void CalibratorPage::showDevice(const QString& version)
{
    ValueStyle::showDeviceText(formWidget<QLabel>(this, "label_model"), version);
    ValueStyle::showDeviceText(serialLabel(), m_serialNo);
}

void CalibratorPage::hideDevice()
{
    ValueStyle::showDeviceText(formWidget<QLabel>(this, "label_model"), QString());
    ValueStyle::showDeviceText(serialLabel(), QString());
    if (m_display)
        m_display->clearCharts();
}

QLabel* CalibratorPage::serialLabel() const
{
    return findChild<QLabel*>(QStringLiteral("label_serial"));
}

void CalibratorPage::writeRefresh()
{
    m_engine->refresh();
}

CalibWizard* CalibratorPage::wizard() const
{
    return m_wizards->wizard();
}

void CalibratorPage::setWidgetsEnabled(bool enable)
{
    for (QWidget* w : qAsConst(m_groups))
        w->setEnabled(enable);
    for (const auto& s : qAsConst(m_switches))
        s(enable);
}

bool CalibratorPage::writeData(const QByteArray& data)
{
    return m_engine->writeData(data);
}

void CalibratorPage::readData(const QString& line)
{
    m_engine->readData(line);
}

double CalibratorPage::channelValue(int channel)
{
    if (channel < 1 || channel > channelCount)
        return -99999.999;
    return m_panel.value(channel);
}

// ---- a measurement asked for by READ ------------------------------------------

CalibratorPage::MeasurementRequest CalibratorPage::requestMeasurement(int channel, QObject* receiver,
                                                                     std::function<void(double value)> taken)
{
    if (polls() || m_measurementCommand.isEmpty())
        return MeasurementRequest::NotAsked;
    // A new press replaces the receiver's earlier one.
    cancelMeasurement(receiver);
    if (m_requestOut) {
        // The answer on its way was measured before this press: the device
        // is asked again once it has come (or its time is over).
        LogStream() << "a measurement is on its way; channel" << channel << "is asked for again after it";
        m_measurementWaiters.append(MeasurementWaiter{channel, receiver, std::move(taken), false});
        return MeasurementRequest::Asked;
    }
    if (!askForMeasurement())
        return MeasurementRequest::Refused;
    LogStream() << "channel" << channel << ": a measurement is asked for";
    m_measurementWaiters.append(MeasurementWaiter{channel, receiver, std::move(taken), true});
    return MeasurementRequest::Asked;
}

bool CalibratorPage::askForMeasurement()
{
    // Never inside another command's sequence: with a command waiting for
    // its delay the engine refuses the action itself; a sequence on its
    // way, or anything the engine has due behind one, is refused here in the
    // same words.
    if (!m_engine->isIdle() && !m_engine->isQueued()) {
        LogStream() << "a command is on its way; no measurement is asked for";
        if (CalibratorHost* host = m_engine->host())
            host->showStatusMessage(CommandEngine::busyText());
        return false;
    }
    if (!m_engine->queueAction([this] { writeMeasurementRequest(); }))
        return false;
    m_requestOut = true;
    m_measurementTimer.start(commandDelay + kMeasurementAnswerMs);
    return true;
}

void CalibratorPage::cancelMeasurement(QObject* receiver)
{
    for (auto it = m_measurementWaiters.begin(); it != m_measurementWaiters.end();) {
        if (!it->receiver || it->receiver == receiver)
            it = m_measurementWaiters.erase(it);
        else
            ++it;
    }
    if (m_measurementWaiters.isEmpty() && !m_requestOut)
        m_measurementTimer.stop();
}

// Written as the poll writes it: it changes nothing on the device, so no
// value goes stale by it (commandWritten is not emitted), and the engine is
// free again at once; the answer comes as a measurement line.
void CalibratorPage::writeMeasurementRequest()
{
    const bool written = m_engine->writeData(m_measurementCommand);
    m_engine->goIdle();
    if (written) {
        m_measurementTimer.start(kMeasurementAnswerMs);
        return;
    }
    LogStream() << "the measurement asked for could not be written";
    m_requestOut = false;
    m_measurementTimer.stop();
    endWaiters(nullptr);
}

// Any measurement line ends the request on its way (the device answers in
// order). The waiters asked for before it take their channel's number; a
// line without one leaves them waiting, and a waiter pressed while the
// request was on its way is asked for now.
void CalibratorPage::measurementShown(int slot)
{
    m_requestOut = false;
    const double value = m_panel.value(slot);
    QList<MeasurementWaiter> due;
    bool unarmed = false;
    for (auto it = m_measurementWaiters.begin(); it != m_measurementWaiters.end();) {
        if (it->armed && it->channel == slot && !std::isnan(value)) {
            due.append(*it);
            it = m_measurementWaiters.erase(it);
        } else {
            unarmed = unarmed || !it->armed;
            ++it;
        }
    }
    if (unarmed && !m_askAgainDue) {
        m_askAgainDue = true;
        // Once the whole line has been shown.
        QMetaObject::invokeMethod(this, &CalibratorPage::askAgain, Qt::QueuedConnection);
    } else if (m_measurementWaiters.isEmpty()) {
        m_measurementTimer.stop();
    }
    for (const MeasurementWaiter& waiter : qAsConst(due)) {
        if (waiter.receiver)
            waiter.taken(value);
    }
}

void CalibratorPage::askAgain()
{
    m_askAgainDue = false;
    const bool waiting = std::any_of(m_measurementWaiters.cbegin(), m_measurementWaiters.cend(),
                                     [](const MeasurementWaiter& w) { return !w.armed; });
    if (!waiting || m_requestOut)
        return;
    if (!askForMeasurement()) {
        endWaiters([](const MeasurementWaiter& w) { return !w.armed; });
        return;
    }
    LogStream() << "a measurement is asked for again";
    for (MeasurementWaiter& waiter : m_measurementWaiters)
        waiter.armed = true;
}

// No number within the answer time: the waiters get NaN; those pressed
// while the request was on its way are asked for now.
void CalibratorPage::measurementTimedOut()
{
    if (m_requestOut)
        LogStream() << "no answer to the measurement asked for";
    m_requestOut = false;
    endWaiters([](const MeasurementWaiter& w) { return w.armed; });
    askAgain();
}

void CalibratorPage::endWaiters(const std::function<bool(const MeasurementWaiter&)>& pred)
{
    QList<MeasurementWaiter> ended;
    for (auto it = m_measurementWaiters.begin(); it != m_measurementWaiters.end();) {
        if (!pred || pred(*it)) {
            ended.append(*it);
            it = m_measurementWaiters.erase(it);
        } else {
            ++it;
        }
    }
    for (const MeasurementWaiter& waiter : qAsConst(ended)) {
        if (waiter.receiver)
            waiter.taken(qQNaN());
    }
}

QStringList CalibratorPage::leave()
{
    m_measurementWaiters.clear();
    m_measurementTimer.stop();
    m_requestOut = false;
    return m_engine->abandon();
}
