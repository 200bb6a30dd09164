/*
 * Builds the ZQ60 page, whose six measured channels are shown two at a time through a
 * PairSelector. The selector's chosen pair decides both the charts and which channels the two
 * offset and sensitivity boxes stand for. Reads and writes cover all six channels' offsets and
 * sensitivities plus the output type and the VOC unit, and the answer handlers fill the boxes only
 * for the selected pair. ATCH measurement lines reach the selector as six padded values. resetUi
 * sets the output type and VOC unit to -1, and updateUnits labels the two visible channels from
 * them and from the selected pair.
 */
#include "zq60calibrator.h"

#include "ui_zq60calibrator.h"

#include "calibrators/common/formwidgets.h"
#include "calibrators/common/pagedisplay.h"
#include "calibrators/common/pairselector.h"
#include "calibrators/common/temperatureunit.h"
#include "calib/valuestyle.h"

#include <QButtonGroup>

namespace {

const int kZq60Channels = 6;
// The channels of the VOC value and of the temperature.
const int kZq60VocChannel = 4;
const int kZq60TemperatureChannel = 5;
const int kMassId = 200;
const int kPpmId = 300;

} // namespace

ZQ60Calibrator::ZQ60Calibrator(const QString& version, int firmware, const QString& serial, QWidget* parent,
                               CalibratorHost* host)
    : EnvPage(QStringLiteral("ZQ60"), firmware, serial, parent, host)
    , ui(new Ui::ZQ60Calibrator)
{
    ui->setupUi(this);
    // The unit labels stay empty until the device has named the output type.
    m_unitsBeforeRead = false;
    setUpDisplay({}, channelWidgets<QWidget>(this, "label_chart_ch%1", 2));
    setUpRecord(LastCalibrationStep, true, {});
    // Three pairs over six channels, in the order of the ATCH fields: pair 0 holds channels 1 and
    // 2, pair 1 holds 3 and 4 (VOC), and pair 2 holds 5 (temperature) and 6.
    m_pairs = new PairSelector(this, m_engine, m_display,
                               {{QStringLiteral("pm2.5"), QStringLiteral("pm1.0")},
                                {QStringLiteral("pm0.5"), QStringLiteral("VOC")},
                                {QStringLiteral("Temperature"), QStringLiteral("Humidity")}},
                               60);
    setGroups({ui->groupBox_last_calib_timestamp, ui->groupBox_usedtime, ui->groupBox_build_time,
               ui->groupBox_tempoutput, ui->groupBox_sensortype, ui->groupBox_tvoc_unit, ui->groupBox_ch1_2,
               ui->groupBox_ch3_4, ui->groupBox_ch5_6, ui->groupBox_ch1, ui->groupBox_ch2});
    connect(m_unit, &TemperatureUnit::unitChanged, this, [this] { m_pairs->showTitles(); });
    m_outputTypeGroup = new QButtonGroup(this);
    m_outputTypeGroup->addButton(ui->radioButton_mass, kMassId);
    // Ids are base plus device code: mass 200 is 0 and number 201 is 1. In the same way, ppm 300
    // is 0 and ppb 301 is 1.
    m_outputTypeGroup->addButton(ui->radioButton_number_cm3, kMassId + 1);
    m_vocUnitGroup = new QButtonGroup(this);
    m_vocUnitGroup->addButton(ui->radioButton_ppm, kPpmId);
    m_vocUnitGroup->addButton(ui->radioButton_ppb, kPpmId + 1);
    resetUi();
    showDevice(version);

    connect(m_outputTypeGroup, &QButtonGroup::idClicked, this, [this](int id) {
        // Writes 0 for mass concentration and 1 for number concentration.
        writeChoice(OutputTypeStep, QStringLiteral("ATCMODE"), id - kMassId,
                    tr("change the sensor output mode to '")
                        + (id == kMassId ? QStringLiteral("Mass Concentration'.") : QStringLiteral("Number Concentration'.")));
    });
    connect(m_vocUnitGroup, &QButtonGroup::idClicked, this, [this](int id) {
        // Writes 0 for ppm and 1 for ppb; the message shows the bare code.
        writeChoice(VocUnitStep, QStringLiteral("ATCVOCU"), id - kPpmId,
                    tr("change the tvoc sensor unit to ") + QString::number(id - kPpmId) + QLatin1String("..."));
    });
    for (QDoubleSpinBox* box : {ui->doubleSpinBox_offset_ch1, ui->doubleSpinBox_offset_ch2})
        ValueStyle::markOnEdit(box);
    for (QSpinBox* box : {ui->spinBox_sensitivity_ch1, ui->spinBox_sensitivity_ch2})
        ValueStyle::markOnEdit(box);
    connect(ui->toolButton_offset_apply_ch1, &QToolButton::pressed, this, [this] { writeOffset(1); });
    connect(ui->toolButton_offset_apply_ch2, &QToolButton::pressed, this, [this] { writeOffset(2); });
    connect(ui->toolButton_sensitivity_apply_ch1, &QToolButton::pressed, this, [this] { writeSensitivity(1); });
    connect(ui->toolButton_sensitivity_apply_ch2, &QToolButton::pressed, this, [this] { writeSensitivity(2); });

    Measurement m;
    m.key = QStringLiteral("ATCH");
    m.handle = [this](const QString&, const QStringList& fields, double key) {
        // A short line leaves the missing values empty: gaps, not zeros.
        QStringList values = fields.mid(0, kZq60Channels);
        while (values.size() < kZq60Channels)
            values << QString();
        m_pairs->showValues(1, values, key);
    };
    setMeasurements({m});

    // Step numbers follow the channel, so channel 3's offset is FirstOffsetStep + 2.
    QList<Step> offsets, sensitivities;
    for (int ch = 1; ch <= kZq60Channels; ++ch) {
        offsets << offsetStepOf(ch);
        sensitivities << sensitivityStepOf(ch);
    }
    // Reads cover the two choices, six offsets, six sensitivities, then the record. The write
    // table reuses the choices with write set, so only a confirmed write empties the charts, never
    // a read.
    setTables(QList<Step>{choiceStep(OutputTypeStep, QStringLiteral("ATCMODE"), false),
                          choiceStep(VocUnitStep, QStringLiteral("ATCVOCU"), false)}
                  + offsets + sensitivities
                  + QList<Step>{lastCalibrationStep(LastCalibrationStep), usedHoursStep(UsedHoursStep),
                                buildTimeStep(BuildTimeStep)},
              QList<Step>{choiceStep(OutputTypeStep, QStringLiteral("ATCMODE"), true),
                          choiceStep(VocUnitStep, QStringLiteral("ATCVOCU"), true)}
                  + offsets + sensitivities);
    // No updateUnits call here: resetUi has already cleared the radios and labels, and the first
    // read fills them in.
    writeRefresh();
}

ZQ60Calibrator::~ZQ60Calibrator()
{
    hideDevice();
    qDebug("~ZQ60Calibrator()");
    delete ui;
}

// The output type and the VOC unit: 0 or 1, anything else is an error. A
// confirmed change empties the charts, as their values changed meaning.
CommandEngine::Step ZQ60Calibrator::choiceStep(int seq, const QString& stem, bool write)
{
    return CommandEngine::valueStep(seq, stem, [this, seq, write](const Answer& a) {
                                        const int v = a.toInt();
                                        if (v != 0 && v != 1)
                                            return Outcome::Error;
                                        // Only the VOC unit changes a channel's meaning, so only
                                        // it reports channel 4 to unitAnswered. This happens
                                        // before the new code is stored, so the comparison still
                                        // sees the old one.
                                        if (seq == VocUnitStep)
                                            unitAnswered(m_vocUnit != v, {kZq60VocChannel}); // -1 (unknown) is never v
                                        (seq == OutputTypeStep ? m_outputType : m_vocUnit) = v;
                                        updateUnits();
                                        m_pairs->showTitles();
                                        if (write)
                                            m_display->clearCharts();
                                        return Outcome::Done;
                                    })
        .as(CommandEngine::Value::Whole);
}

// Every channel's offset and sensitivity is read and checked; only the
// selected pair's two are shown.
CommandEngine::Step ZQ60Calibrator::offsetStepOf(int channel)
{
    Step s = CommandEngine::valueStep(FirstOffsetStep + channel - 1, QStringLiteral("ATCOFF"), [this, channel](const Answer& a) {
        // With pair 1 selected, channel 3 gives view 1 and channel 4 gives view 2. Channels of
        // other pairs fall outside 1 and 2 and are checked but not shown.
        const int view = channel - 2 * m_pairs->selected();
        if (view == 1 || view == 2)
            ValueStyle::showDeviceValue(view == 1 ? ui->doubleSpinBox_offset_ch1 : ui->doubleSpinBox_offset_ch2,
                                        a.toDouble(), a.value);
        return Outcome::Done;
    });
    // The left offset box's decimals are used for all six channels.
    s.onChannel(channel).upTo(kZq60Channels).shownWith(ui->doubleSpinBox_offset_ch1->decimals());
    return s;
}

CommandEngine::Step ZQ60Calibrator::sensitivityStepOf(int channel)
{
    Step s = CommandEngine::valueStep(FirstSensitivityStep + channel - 1, QStringLiteral("ATCWIN"), [this, channel](const Answer& a) {
        const int view = channel - 2 * m_pairs->selected();
        if (view == 1 || view == 2)
            ValueStyle::showDeviceValue(view == 1 ? ui->spinBox_sensitivity_ch1 : ui->spinBox_sensitivity_ch2,
                                        a.toInt(), a.value);
        return Outcome::Done;
    });
    s.as(CommandEngine::Value::Whole).onChannel(channel).upTo(kZq60Channels);
    return s;
}

void ZQ60Calibrator::writeOffset(int view)
{
    // channelOf turns the box's side into a channel of the selected pair, and that channel's
    // number is appended to the command, for example ATCOFF6 for channel 6.
    const int channel = m_pairs->channelOf(view);
    const QDoubleSpinBox* box = view == 1 ? ui->doubleSpinBox_offset_ch1 : ui->doubleSpinBox_offset_ch2;
    writeSetting(FirstOffsetStep + channel - 1, QStringLiteral("ATCOFF%1").arg(channel), ValueStyle::writeBackFixed(box), channel);
}

void ZQ60Calibrator::writeSensitivity(int view)
{
    const int channel = m_pairs->channelOf(view);
    const QSpinBox* box = view == 1 ? ui->spinBox_sensitivity_ch1 : ui->spinBox_sensitivity_ch2;
    // Same scheme as writeOffset, with ATCWIN and the sensitivity boxes.
    writeSetting(FirstSensitivityStep + channel - 1, QStringLiteral("ATCWIN%1").arg(channel),
                 QString::number(box->value()), channel);
}

QVector<int> ZQ60Calibrator::temperatureSlots() const
{
    // Channel 5 carries the temperature in every state, so the slot does not depend on any
    // setting.
    return {kZq60TemperatureChannel};
}

// The values are shown in pairs.
void ZQ60Calibrator::blankValues(const QVector<int>& displaySlots)
{
    m_pairs->blank(displaySlots);
}

void ZQ60Calibrator::resetUi()
{
    m_display->clearCharts();
    resetRecord();
    m_pairs->reset();
    // Neither the output type nor the VOC unit is known until the read names
    // it: no radio, no unit label.
    m_outputType = -1;
    m_vocUnit = -1;
    checkSetting(m_outputTypeGroup, kMassId, m_outputType);
    checkSetting(m_vocUnitGroup, kPpmId, m_vocUnit);
    ui->label_unit_ch1->setText(QString());
    ui->label_unit_ch2->setText(QString());
    for (QDoubleSpinBox* box : {ui->doubleSpinBox_offset_ch1, ui->doubleSpinBox_offset_ch2})
        resetBox(box, 0);
    for (QSpinBox* box : {ui->spinBox_sensitivity_ch1, ui->spinBox_sensitivity_ch2})
        resetBox(box, 1);
}

void ZQ60Calibrator::updateUnits()
{
    // The radios show the settings in force (also after a refused change),
    // none while the device has not named them.
    checkSetting(m_outputTypeGroup, kMassId, m_outputType);
    checkSetting(m_vocUnitGroup, kPpmId, m_vocUnit);
    m_unit->showUnit();
    // In pair 0 both sides show the output type's unit, for example ug/m3 for type 0, and nothing
    // while it is unread.
    const QString outputUnit = m_outputType == 1 ? QStringLiteral("#/cm3")
                               : m_outputType == 0 ? QStringLiteral("ug/m3")
                                                   : QString();
    QString text1 = outputUnit;
    QString text2 = outputUnit;
    // Pair 1's first channel is always #/cm3 whatever the output type, and the VOC side stays
    // empty until the unit is read.
    if (m_pairs->selected() == 1) {
        text1 = QStringLiteral("#/cm3");
        text2 = m_vocUnit == 1 ? QStringLiteral("ppb") : m_vocUnit == 0 ? QStringLiteral("ppm") : QString();
    } else if (m_pairs->selected() == 2) {
        // Pair 2 shows the temperature unit and percent humidity.
        text1 = m_unit->unitText();
        text2 = QStringLiteral("%");
    }
    ui->label_unit_ch1->setText(text1);
    ui->label_unit_ch1->adjustFontSize();
    ui->label_unit_ch2->setText(text2);
    ui->label_unit_ch2->adjustFontSize();
}
