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

CalibratorPage::CalibratorPage(const QString& modelName, int firmware, const QString& serial, QWidget* parent,
                               CalibratorHost* host)
    : QWidget(parent)
    , m_engine(new CommandEngine(this, host ? host : dynamic_cast<CalibratorHost*>(parent)))
    , m_modelName(modelName)
    , m_serialNo(serial)
    , m_zqVersion(firmware)
{
    m_engine->setFirmware(firmware);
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

bool CalibratorPage::measurementOnItsWay() const
{
    return !m_measurementDue.hasExpired();
}

CalibratorPage::MeasurementRequest CalibratorPage::requestMeasurement(int channel, QObject* receiver,
                                                                     std::function<void(double value)> taken)
{
    if (polls() || m_measurementCommand.isEmpty())
        return MeasurementRequest::NotAsked;
    if (!measurementOnItsWay()) {
        // Never inside another command's sequence: with a command waiting for
        // its delay the engine refuses the action itself; a sequence on its
        // way, or anything the engine has due behind one, is refused here in
        // the same words.
        if (!m_engine->isIdle() && !m_engine->isQueued()) {
            LogStream() << "a command is on its way; the measurement of channel" << channel << "is not asked for";
            if (CalibratorHost* host = m_engine->host())
                host->showStatusMessage(CommandEngine::busyText());
            return MeasurementRequest::Refused;
        }
        if (!m_engine->queueAction([this] { writeMeasurementRequest(); }))
            return MeasurementRequest::Refused;
        m_measurementDue = QDeadlineTimer(commandDelay + kMeasurementAnswerMs);
        LogStream() << "channel" << channel << "has no new value: a measurement is asked for";
    }
    for (MeasurementWaiter& waiter : m_measurementWaiters) {
        if (waiter.channel == channel && waiter.receiver == receiver) {
            waiter.taken = std::move(taken);
            return MeasurementRequest::Asked;
        }
    }
    m_measurementWaiters.append(MeasurementWaiter{channel, receiver, std::move(taken)});
    return MeasurementRequest::Asked;
}

// Written as the poll writes it: it changes nothing on the device, so no
// value goes stale by it (commandWritten is not emitted), and the engine is
// free again at once; the answer comes as a measurement line.
void CalibratorPage::writeMeasurementRequest()
{
    if (m_engine->writeData(m_measurementCommand)) {
        m_measurementDue = QDeadlineTimer(kMeasurementAnswerMs);
    } else {
        LogStream() << "the measurement asked for could not be written";
        m_measurementDue = QDeadlineTimer();
    }
    m_engine->goIdle();
}

// Any measurement line ends the request (the device answers in order); the
// receivers waiting for this slot's channel take its value now, as READ would.
void CalibratorPage::measurementShown(int slot)
{
    m_measurementDue = QDeadlineTimer();
    if (m_measurementWaiters.isEmpty())
        return;
    QList<MeasurementWaiter> due;
    for (auto it = m_measurementWaiters.begin(); it != m_measurementWaiters.end();) {
        if (it->channel == slot) {
            due.append(*it);
            it = m_measurementWaiters.erase(it);
        } else {
            ++it;
        }
    }
    const double value = m_panel.value(slot);
    for (const MeasurementWaiter& waiter : qAsConst(due)) {
        if (waiter.receiver)
            waiter.taken(value);
    }
}
