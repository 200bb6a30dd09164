#include "calibratorpage.h"

#include "core/calibratorhost.h"
#include "calibrators/common/formwidgets.h"
#include "calibrators/common/pagedisplay.h"
#include "calibrators/common/wizardsession.h"
#include "calib/valuestyle.h"
#include "core/globals.h"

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
