/*
 * Holds the settings shared by the CO2 pages: setUpCo2 finds the form's widgets by object name,
 * hides the channel-1 sensitivity group, ties the CO2 unit radios and the apply buttons to writes,
 * and the Step methods build engine steps whose callbacks put each device answer into its box. The
 * CO2 unit in force lives in m_co2Unit, which resetCo2 and the unit step's answer set and
 * updateCo2Units turns into labels, suffixes and a checked radio. The subclass's decodeUnit,
 * unitCode and percentSuffix supply the device codes and the percent text. setUpCo2 must run
 * before any step or reset method, since they all use the widget pointers it fills.
 */
#include "co2page.h"

#include "calibrators/common/formwidgets.h"
#include "calibrators/common/temperatureunit.h"
#include "widgets/resizelabel.h"
#include "calib/valuestyle.h"

#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

namespace {
// Button id of the percent radio; the ppm radio takes the next id, so both the click handler and
// updateCo2Units tell the two apart by this value alone.
const int kPercentId = 400;
} // namespace

Co2Page::Co2Page(const QString& modelName, int firmware, const QString& serial, QWidget* parent,
                 CalibratorHost* host)
    : EnvPage(modelName, firmware, serial, parent, host)
{
}

void Co2Page::setUpCo2(const Steps& steps, const QList<QWidget*>& groups)
{
    m_steps = steps;
    m_offset1 = formWidget<QDoubleSpinBox>(this, "doubleSpinBox_offset_ch1");
    m_offset2 = formWidget<QDoubleSpinBox>(this, "doubleSpinBox_offset_ch2");
    m_co2Cal = formWidget<QDoubleSpinBox>(this, "doubleSpinBox_co2cal");
    m_filter = formWidget<QSpinBox>(this, "spinBox_filter");
    m_barometer = formWidget<QSpinBox>(this, "spinBox_barometer");
    m_sensitivity = formWidget<QSpinBox>(this, "spinBox_sensitivity_ch1");
    m_version = formWidget<QLabel>(this, "label_versioninfo");
    m_unit1 = formWidget<ResizeLabel>(this, "label_unit_ch1");
    m_unit2 = formWidget<ResizeLabel>(this, "label_unit_ch2");
    formWidget<QWidget>(this, "groupBox_sensitivity_ch1")->hide();

    setUpTwoChannels(QStringLiteral("ATCD"));
    // Passing true gives the page a TemperatureUnit; updateCo2Units calls m_unit with no null
    // check and relies on this.
    setUpRecord(steps.lastCalibration, true, groups);

    m_co2UnitGroup = new QButtonGroup(this);
    m_co2UnitGroup->addButton(formWidget<QRadioButton>(this, "radioButton_percent_ch1"), kPercentId);
    m_co2UnitGroup->addButton(formWidget<QRadioButton>(this, "radioButton_ppm_ch1"), kPercentId + 1);
    // A click writes at once through writeChoice: any id but kPercentId means ppm, so the ppm
    // radio (id 401) writes ATCCU with unitCode(true). On a busy page nothing is written and the
    // radios are put back.
    connect(m_co2UnitGroup, &QButtonGroup::idClicked, this, [this](int id) {
        const int code = unitCode(id != kPercentId);
        writeChoice(m_steps.co2Unit, QStringLiteral("ATCCU"), code,
                    tr("change the sensor unit to ") + QString::number(code) + QLatin1String("..."));
    });

    for (QDoubleSpinBox* box : {m_offset1, m_offset2})
        ValueStyle::markOnEdit(box);
    for (QSpinBox* box : {m_filter, m_barometer, m_sensitivity})
        ValueStyle::markOnEdit(box);
    // Ties a form tool button, found by object name, to a write that runs when the button is
    // pressed.
    auto onPress = [this](const char* button, std::function<void()> write) {
        connect(formWidget<QToolButton>(this, button), &QToolButton::pressed, this, std::move(write));
    };
    // The last argument is the channel digit the answer must carry; the calibration value, filter
    // and barometer answers carry none.
    onPress("toolButton_offset_apply_ch1", [this] {
        writeSetting(m_steps.offset1, QStringLiteral("ATCOFF1"), ValueStyle::writeBackFixed(m_offset1), 1);
    });
    onPress("toolButton_offset_apply_ch2", [this] {
        writeSetting(m_steps.offset2, QStringLiteral("ATCOFF2"), ValueStyle::writeBackFixed(m_offset2), 2);
    });
    onPress("toolButton_co2cal_apply", [this] {
        writeSetting(m_steps.co2Cal, QStringLiteral("ATCCAL"), ValueStyle::writeBackFixed(m_co2Cal));
    });
    onPress("toolButton_filter_apply", [this] {
        writeSetting(m_steps.filter, QStringLiteral("ATCDGFIL"), QString::number(m_filter->value()));
    });
    onPress("toolButton_barometer_apply", [this] {
        writeSetting(m_steps.barometer, QStringLiteral("ATCSPAN"), QString::number(m_barometer->value()));
    });
    // Queued directly because the channel sits inside the command (ATCCH1WIN value), not in the
    // stem-blank-value shape writeSetting builds.
    onPress("toolButton_sensitivity_apply_ch1", [this] {
        m_engine->queue(APPLY, m_steps.sensitivity,
                        QStringLiteral("ATCCH1WIN ") + QString::number(m_sensitivity->value()) + QLatin1String("\r\n"), 1);
    });
}

CommandEngine::Step Co2Page::offset1Step() const
{
    return offsetStep(m_steps.offset1, 1, m_offset1);
}

CommandEngine::Step Co2Page::offset2Step() const
{
    return offsetStep(m_steps.offset2, 2, m_offset2);
}

CommandEngine::Step Co2Page::co2CalStep() const
{
    return numberStep(m_steps.co2Cal, QStringLiteral("ATCCAL"), m_co2Cal);
}

CommandEngine::Step Co2Page::co2UnitStep() const
{
    // The answer callback changes m_co2Unit and the form, so it needs a non-const page although
    // the step is built in a const method.
    Co2Page* self = const_cast<Co2Page*>(this);
    return CommandEngine::valueStep(m_steps.co2Unit, QStringLiteral("ATCCU"), [self](const Answer& a) {
                                        // The previous unit decides whether values blank: a
                                        // change, or a first naming after Unknown, blanks channel
                                        // 1 in APPLY mode, e.g. Unknown to Ppm blanks it, Ppm to
                                        // Ppm does not.
                                        const Unit before = self->m_co2Unit;
                                        self->m_co2Unit = self->decodeUnit(a.toInt());
                                        // Channel 1 shows CO2.
                                        self->unitAnswered(before == Unit::Unknown || before != self->m_co2Unit, {1});
                                        QWidget* group = formWidget<QWidget>(self, "groupBox_unit_ch1");
                                        // A code decodeUnit cannot name leaves the raw device text
                                        // in the group's tool tip; a named one clears it.
                                        if (self->m_co2Unit == Unit::Unknown)
                                            showUnknownCode(group, a.value);
                                        else
                                            clearUnknownCode(group);
                                        self->updateUnits();
                                        return Outcome::Done;
                                    })
        .as(CommandEngine::Value::Whole);
}

CommandEngine::Step Co2Page::filterStep() const
{
    return wholeStep(m_steps.filter, QStringLiteral("ATCDGFIL"), m_filter);
}

CommandEngine::Step Co2Page::barometerStep() const
{
    return wholeStep(m_steps.barometer, QStringLiteral("ATCSPAN"), m_barometer);
}

CommandEngine::Step Co2Page::versionStep() const
{
    // Copied to a local so the callback captures the label, not the page.
    QLabel* label = m_version;
    return CommandEngine::valueStep(m_steps.version, QStringLiteral("ATCSINFO"), [label](const Answer& a) {
                                        ValueStyle::showDeviceText(label, a.value);
                                        return Outcome::Done;
                                    })
        .as(CommandEngine::Value::Text);
}

CommandEngine::Step Co2Page::sensitivityStep() const
{
    QSpinBox* box = m_sensitivity;
    Step s = CommandEngine::valueStep(m_steps.sensitivity, QStringLiteral("ATCCH"), [box](const Answer& a) {
        ValueStyle::showDeviceValue(box, a.toInt(), a.value);
        return Outcome::Done;
    });
    // Stem ATCCH, suffix WIN and channel 1 give the read the same shape as the ATCCH1WIN write
    // that the sensitivity button queues at this step.
    s.suffix = QStringLiteral("WIN");
    s.as(CommandEngine::Value::Whole).onChannel(1).upTo(1);
    return s;
}

QList<CommandEngine::Step> Co2Page::sharedWrites() const
{
    // The version step is left out: nothing on the page writes the version text.
    return {offset1Step(), offset2Step(), co2CalStep(), co2UnitStep(), filterStep(), barometerStep(),
            sensitivityStep()};
}

void Co2Page::resetCo2(bool unitRead)
{
    resetRecord();
    // A firmware that has no unit setting measures in percent; otherwise the
    // unit is unknown until the read names it.
    m_co2Unit = unitRead ? Unit::Unknown : Unit::Percent;
    // No unit text or code tip survives the reset; updateCo2Units fills them again from m_co2Unit.
    clearUnknownCode(formWidget<QWidget>(this, "groupBox_unit_ch1"));
    m_unit1->setText(QString());
    m_unit2->setText(QString());
    // Values before any read: barometer 1013, sensitivity 1, every other box 0.
    resetBox(m_co2Cal, 0);
    resetBox(m_barometer, 1013);
    resetBox(m_filter, 0);
    ValueStyle::showDeviceText(m_version, QString());
    for (QDoubleSpinBox* box : {m_offset1, m_offset2}) {
        resetBox(box, 0);
        // Offset suffixes are cleared here and set again by updateCo2Units.
        box->setSuffix(QString());
    }
    resetBox(m_sensitivity, 1);
}

void Co2Page::updateCo2Units()
{
    QAbstractButton* percent = m_co2UnitGroup->button(kPercentId);
    QAbstractButton* ppm = m_co2UnitGroup->button(kPercentId + 1);
    // Percent and ppm each set the channel-1 label, the offset-1 suffix and the one checked radio;
    // Unknown empties both and leaves no radio checked.
    switch (m_co2Unit) {
    case Unit::Ppm:
        m_unit1->setText(QStringLiteral("ppm"));
        m_offset1->setSuffix(QStringLiteral(" ppm"));
        checkOnly(m_co2UnitGroup, ppm);
        break;
    case Unit::Percent:
        m_unit1->setText(QStringLiteral("%"));
        m_offset1->setSuffix(percentSuffix());
        checkOnly(m_co2UnitGroup, percent);
        break;
    case Unit::Unknown:
        m_unit1->setText(QString());
        m_offset1->setSuffix(QString());
        checkOnly(m_co2UnitGroup, nullptr);
        break;
    }
    // Refitted after every text change, including the empty text of Unknown.
    m_unit1->adjustFontSize();

    // Channel 2 takes its label from the temperature unit created in setUpCo2.
    m_unit->showUnit();
    m_unit2->setText(m_unit->unitText());
    m_unit2->adjustFontSize();
    // The temperature offset is kept in Celsius whatever the output.
    m_offset2->setSuffix(QLatin1Char(' ') + TemperatureUnit::celsiusText());
}
