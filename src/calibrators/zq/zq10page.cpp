/*
 * Shared set-up for the two-channel temperature and humidity pages. setUp wires the live display,
 * one SettingRow per channel offset, the TemperatureUnit and the engine's REFRESH and APPLY
 * tables. It then installs hooks: a read starts by resetting the form, and a finished read
 * refreshes the units and puts the device in Celsius. Poll lines keyed "ATCD" feed the measurement
 * panel. resetUi and updateUnits use m_unit and m_spinOffset, so they must run only after setUp.
 */
#include "zq10page.h"

#include "calibrators/common/formwidgets.h"
#include "calibrators/common/settingrow.h"
#include "calibrators/common/temperatureunit.h"
#include "widgets/resizelabel.h"

#include <QGroupBox>
#include <QLCDNumber>

namespace {
const int kZq10Channels = 2;
const QString kPollKey = QStringLiteral("ATCD");
} // namespace

Zq10Page::Zq10Page(const QString& modelName, int firmware, const QString& serial, QWidget* parent,
                   CalibratorHost* host)
    : CalibratorPage(modelName, firmware, serial, parent, host)
{
}

Zq10Page::~Zq10Page() = default;

void Zq10Page::setUp(int offsetStep, const QList<CommandEngine::Step>& laterReads)
{
    setUpDisplay(channelWidgets<QLCDNumber>(this, "lcdNumber_ch%1", kZq10Channels),
                 channelWidgets<QWidget>(this, "label_chart_ch%1", kZq10Channels));
    setGroups({formWidget<QGroupBox>(this, "groupBox_tempoutput"), formWidget<QGroupBox>(this, "groupBox_ch1"),
               formWidget<QGroupBox>(this, "groupBox_ch2")});

    // Channels are 1-based: channel 1 is the temperature (ATCOFF1), channel 2 the humidity
    // (ATCOFF2).
    for (int ch = 1; ch <= kZq10Channels; ++ch) {
        SettingRow::Config c;
        c.command = QStringLiteral("ATCOFF%1").arg(ch);
        c.step = offsetStep;
        c.channel = ch;
        m_spinOffset << new SettingRow(this, m_engine, qPrintable(QStringLiteral("doubleSpinBox_offset_ch%1").arg(ch)),
                                       qPrintable(QStringLiteral("toolButton_offset_apply_ch%1").arg(ch)), c);
    }
    m_unit = new TemperatureUnit(this, m_engine);
    m_unit->setLogText(QStringLiteral("Zq10Calibrator::parsingTemp() TEMPMODE : "));
    connect(m_unit, &TemperatureUnit::unitChanged, this, &Zq10Page::updateUnits);
    // Channel 1 shows the temperature.
    connect(m_unit, &TemperatureUnit::switched, this, [this] { m_panel.blank({1}); });

    // One step serves both tables: REFRESH reads the offsets first, then laterReads, while APPLY
    // only takes the offset writes' echoes.
    const CommandEngine::Step offsets = SettingRow::channelStep(offsetStep, QStringLiteral("ATCOFF"), m_spinOffset);
    m_engine->setSteps(REFRESH, QList<CommandEngine::Step>{offsets} + laterReads);
    m_engine->setSteps(APPLY, {offsets});
    // Longer names of the family that begin with the poll's: never a measurement.
    m_engine->addKnownNames({QStringLiteral("ATCDEVEUI")});
    Measurement poll;
    poll.key = kPollKey;
    poll.handle = [this](const QString& line, const QStringList&, double key) {
        m_panel.show(MeasurementPanel::fields(line, kPollKey, kZq10Channels), key);
    };
    setMeasurements({poll});

    CommandEngine::Hooks hooks;
    // The reset blanks the unit labels, and updateUnits fills them again before any value arrives.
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
    setHooks(hooks);
}

void Zq10Page::tearDown()
{
    hideDevice();
    resetUi();
}

void Zq10Page::resetUi()
{
    m_unit->showUnit();
    m_panel.clear();
    // Labels emptied here stay empty until updateUnits runs again.
    for (int ch = 1; ch <= kZq10Channels; ++ch)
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
    // at(0) and at(1) are the rows setUp created for channels 1 and 2; before setUp the vector is
    // empty.
    m_spinOffset.at(1)->setSuffix(QStringLiteral(" %RH"));
}

bool Zq10Page::isCelsius() const
{
    return m_unit->isCelsius();
}
