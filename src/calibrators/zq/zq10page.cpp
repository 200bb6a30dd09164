#include "zq10page.h"

#include "calibratorhost.h"
#include "calibrators/common/formwidgets.h"
#include "calibrators/common/pagedisplay.h"
#include "calibrators/common/settingrow.h"
#include "calibrators/common/temperatureunit.h"
#include "resizelabel.h"

#include <QBoxLayout>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLCDNumber>
#include <QLabel>
#include <QPushButton>

namespace {
const int kChannels = 2;
const QString kPollKey = QStringLiteral("ATCD");
} // namespace

Zq10Page::Zq10Page(const QString& modelName, int firmware, const QString& serial, QWidget* parent,
                   CalibratorHost* host)
    : QWidget(parent)
    , m_engine(new CommandEngine(this, host ? host : dynamic_cast<CalibratorHost*>(parent)))
    , m_zqVersion(firmware)
    , m_modelName(modelName)
    , m_serialNo(serial)
{
    m_engine->setFirmware(firmware);
}

Zq10Page::~Zq10Page() = default;

void Zq10Page::setUp(int offsetStep, const QList<CommandEngine::Step>& laterReads)
{
    for (const char* name : {"label_model", "label_serial"}) {
        QLabel* label = formWidget<QLabel>(this, name);
        label->setTextFormat(Qt::PlainText);
        label->setText(QString());
    }
    m_groups = {formWidget<QGroupBox>(this, "groupBox_tempoutput"), formWidget<QGroupBox>(this, "groupBox_ch1"),
                formWidget<QGroupBox>(this, "groupBox_ch2")};

    m_display = new PageDisplay(this, m_engine);
    m_display->addSpinner(formWidget<QWidget>(this, "frame"));
    m_display->addCharts(channelWidgets<QWidget>(this, "label_chart_ch%1", kChannels));
    m_display->addLamps(formWidget<QBoxLayout>(this, "horizontalLayout_led"));
    m_display->clearCharts();
    m_panel.setLcds(channelWidgets<QLCDNumber>(this, "lcdNumber_ch%1", kChannels));
    m_panel.setChartSink([this](int channel, double key, double value) { m_display->addPoint(channel, key, value); });

    for (int ch = 1; ch <= kChannels; ++ch) {
        SettingRow::Config c;
        c.command = QStringLiteral("ATCOFF%1").arg(ch);
        c.step = offsetStep;
        c.channel = ch;
        m_spinOffset << new SettingRow(this, m_engine, qPrintable(QStringLiteral("doubleSpinBox_offset_ch%1").arg(ch)),
                                       qPrintable(QStringLiteral("toolButton_offset_apply_ch%1").arg(ch)), c);
    }
    m_unit = new TemperatureUnit(this, m_engine);
    connect(m_unit, &TemperatureUnit::unitChanged, this, &Zq10Page::updateUnits);

    const CommandEngine::Step offsets = SettingRow::channelStep(offsetStep, QStringLiteral("ATCOFF"), m_spinOffset);
    m_engine->setSteps(REFRESH, QList<CommandEngine::Step>{offsets} + laterReads);
    m_engine->setSteps(APPLY, {offsets});
    m_engine->setLineHandler(DEFAULT, {kPollKey}, [this](const QString& line) {
        // "ATCD" begins longer names too ("ATCDEVEUI"): only a measurement
        // line has no letter after it.
        const int at = line.indexOf(kPollKey);
        const QString rest = line.mid(at + kPollKey.size());
        if (!rest.isEmpty() && rest.at(0).isLetter())
            return;
        QDateTime time = m_engine->lastWriteTime();
        if (!time.isValid())
            time = QDateTime::currentDateTime();
        m_panel.show(MeasurementPanel::fields(line.mid(at), kPollKey, kChannels), double(time.toSecsSinceEpoch()));
    });

    CommandEngine::Hooks hooks;
    hooks.prepareRead = [this] {
        resetUi();
        updateUnits();
    };
    hooks.readDone = [this] {
        updateUnits();
        // Every full read leaves the device in Celsius.
        m_unit->writeCelsius();
    };
    hooks.aborted = [this](int) {
        updateUnits();
        return false;
    };
    m_engine->setHooks(hooks);

    connect(formWidget<QPushButton>(this, "pushButton_refresh"), &QPushButton::clicked, this, &Zq10Page::writeRefresh);
}

void Zq10Page::showDevice(const QString& version)
{
    formWidget<QLabel>(this, "label_model")->setText(version);
    formWidget<QLabel>(this, "label_serial")->setText(m_serialNo);
}

void Zq10Page::tearDown()
{
    formWidget<QLabel>(this, "label_model")->setText(QString());
    formWidget<QLabel>(this, "label_serial")->setText(QString());
    m_display->clearCharts();
    resetUi();
}

void Zq10Page::resetUi()
{
    m_unit->reset();
    m_unit->showUnit();
    m_panel.clear();
    for (int ch = 1; ch <= kChannels; ++ch)
        formWidget<ResizeLabel>(this, qPrintable(QStringLiteral("label_unit_ch%1").arg(ch)))->setText(QString());
    for (SettingRow* row : qAsConst(m_spinOffset))
        row->reset();
}

void Zq10Page::updateUnits()
{
    m_unit->showUnit();
    auto* temperature = formWidget<ResizeLabel>(this, "label_unit_ch1");
    temperature->setText(m_unit->unitText());
    temperature->adjustFontSize();
    auto* humidity = formWidget<ResizeLabel>(this, "label_unit_ch2");
    humidity->setText(QStringLiteral("%"));
    humidity->adjustFontSize();
    // The offset stays in Celsius whatever the device puts out.
    m_spinOffset.at(0)->setSuffix(QLatin1Char(' ') + TemperatureUnit::celsiusText());
    m_spinOffset.at(1)->setSuffix(QStringLiteral(" %RH"));
}

bool Zq10Page::isCelsius() const
{
    return m_unit->isCelsius();
}

void Zq10Page::writeRefresh()
{
    m_engine->refresh();
}

void Zq10Page::setWidgetsEnabled(bool enable)
{
    for (QWidget* w : qAsConst(m_groups))
        w->setEnabled(enable);
}

bool Zq10Page::writeData(const QByteArray& data)
{
    return m_engine->writeData(data);
}

void Zq10Page::readData(const QString& line)
{
    m_engine->readData(line);
}
