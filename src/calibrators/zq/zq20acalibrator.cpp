#include "zq20acalibrator.h"

#include "ui_zq20acalibrator.h"

#include "calibrators/common/formwidgets.h"
#include "calibrators/common/scaledinputwizards.h"
#include "core/globals.h"
#include "widgets/resizelabel.h"
#include "calib/valuestyle.h"

#include <QButtonGroup>
#include <QtNumeric>

using Outcome = CommandEngine::Outcome;
using Answer = CommandEngine::Answer;

namespace {

const int kFormChannels = 2;

// Radio ids: the value the device takes is the id minus the group's base.
const int kInputTypeBase = 600;
const int kTriggerBase = 500;
int eventModeBase(int channel)
{
    return 200 + 100 * channel;
}

// Device values of the event mode.
enum EventMode { EventNone = 1, EventEdgeOut = 2, EventChange = 3, EventEdgeIn = 4 };

} // namespace

namespace {

QString modelNameOf(int model)
{
    switch (model) {
    case 22: return QStringLiteral("VE20V");
    case 23: return QStringLiteral("RI20Z");
    default: return QStringLiteral("ZQ20A");
    }
}

} // namespace

Zq20ACalibrator::Zq20ACalibrator(int model, const QString& version, int firmware, const QString& serial,
                                 QWidget* parent, CalibratorHost* host)
    : CalibratorPage(modelNameOf(model), firmware, serial, parent, host)
    , ui(new Ui::Zq20ACalibrator)
    , m_zqModel(model)
    , m_eventModes(kFormChannels, -1)
{
    ui->setupUi(this);
    setUpDisplay(channelWidgets<QLCDNumber>(this, "lcdNumber_ch%1", kFormChannels),
                 channelWidgets<QWidget>(this, "label_chart_ch%1", kFormChannels));
    setGroups({ui->groupBox_sensingrange, ui->groupBox_trigger_condition, ui->groupBox_ch1, ui->groupBox_ch2});

    m_eventHighlight.setSingleShot(true);
    m_eventHighlight.setInterval(kEventHighlightMs);
    connect(&m_eventHighlight, &QTimer::timeout, this, [this] {
        for (QLCDNumber* lcd : {ui->lcdNumber_ch1, ui->lcdNumber_ch2})
            ValueStyle::markDevice(lcd);
    });

    ScaledInputWizards::Config scaled = ScaledInputWizards::Config::stepsOf<Zq20ACalibrator>(kFormChannels, m_modelName);
    m_scaled = new ScaledInputWizards(this, this, m_engine, m_wizards, scaled);

    m_spinEventLo = channelWidgets<QDoubleSpinBox>(this, "doubleSpinBox_event_min_ch%1", kFormChannels);
    m_spinEventHi = channelWidgets<QDoubleSpinBox>(this, "doubleSpinBox_event_max_ch%1", kFormChannels);
    m_spinEventDiff = channelWidgets<QDoubleSpinBox>(this, "doubleSpinBox_event_diff_ch%1", kFormChannels);
    m_radioEventNone = channelWidgets<QRadioButton>(this, "radioButton_event_normal_ch%1", kFormChannels);

    buildTables();
    resetUi();
    showDevice(version);

    if (model == 23) {
        ui->radioButton_420ma->hide();
        ui->radioButton_020ma->hide();
    } else {
        ui->radioButton_1000mv->hide();
    }

    // Radios checked by the program write nothing; every click writes, also
    // on the radio already checked.
    m_inputTypeGroup = new QButtonGroup(this);
    m_inputTypeGroup->addButton(ui->radioButton_420ma, kInputTypeBase);
    m_inputTypeGroup->addButton(ui->radioButton_020ma, kInputTypeBase + 1);
    m_inputTypeGroup->addButton(ui->radioButton_1000mv, kInputTypeBase + 2);
    connect(m_inputTypeGroup, &QButtonGroup::idClicked, this, &Zq20ACalibrator::writeInputType);

    m_triggerGroup = new QButtonGroup(this);
    m_triggerGroup->addButton(ui->radioButton_trigg_or, kTriggerBase);
    m_triggerGroup->addButton(ui->radioButton_trigg_and, kTriggerBase + 1);
    connect(m_triggerGroup, &QButtonGroup::idClicked, this, &Zq20ACalibrator::writeTrigger);

    for (int ch = 1; ch <= kFormChannels; ++ch) {
        auto* group = new QButtonGroup(this);
        const char* radios[] = {"radioButton_event_normal_ch%1", "radioButton_event_edge_out_ch%1",
                                "radioButton_event_diff_ch%1", "radioButton_event_edge_in_ch%1"};
        for (int mode = EventNone; mode <= EventEdgeIn; ++mode) {
            const QByteArray name = QString::fromLatin1(radios[mode - 1]).arg(ch).toLatin1();
            group->addButton(formWidget<QRadioButton>(this, name.constData()), eventModeBase(ch) + mode);
        }
        connect(group, &QButtonGroup::idClicked, this, [this, ch](int id) { writeEventMode(ch, id); });
        m_eventModeGroups.append(group);

        const int i = ch - 1;
        auto button = [this, ch](const char* pattern) {
            return formWidget<QToolButton>(this, QString::fromLatin1(pattern).arg(ch).toLatin1().constData());
        };
        connect(button("toolButton_offset_apply_ch%1"), &QToolButton::pressed, this, [this, ch] { writeOffset(ch); });
        connect(button("toolButton_event_lo_apply_ch%1"), &QToolButton::pressed, this,
                [this, ch, i] { writeEventValue(ch, EventLowStep, "ELO", m_spinEventLo.at(i)); });
        connect(button("toolButton_event_hi_apply_ch%1"), &QToolButton::pressed, this,
                [this, ch, i] { writeEventValue(ch, EventHighStep, "EHI", m_spinEventHi.at(i)); });
        connect(button("toolButton_event_diff_apply_ch%1"), &QToolButton::pressed, this,
                [this, ch, i] { writeEventValue(ch, EventDiffStep, "EDI", m_spinEventDiff.at(i)); });
        for (QDoubleSpinBox* box : {m_scaled->offsetSpins.at(i), m_spinEventLo.at(i), m_spinEventHi.at(i),
                                    m_spinEventDiff.at(i)})
            ValueStyle::markOnEdit(box);

        auto pushButton = [this, ch](const char* pattern) {
            return formWidget<QPushButton>(this, QString::fromLatin1(pattern).arg(ch).toLatin1().constData());
        };
        connect(pushButton("pushButton_wizard_ch%1"), &QPushButton::clicked, this,
                [this, ch] { m_scaled->openRangeWizard(ch); });
        connect(pushButton("pushButton_scale_ch%1"), &QPushButton::clicked, this,
                [this, ch] { m_scaled->openScaleWizard(ch); });
    }

    showSettings();
    updateUnits();
    writeRefresh();
}

Zq20ACalibrator::~Zq20ACalibrator()
{
    hideDevice();
    resetUi();
    qDebug("~Zq20ACalibrator()");
    delete ui;
}

// ---- tables ---------------------------------------------------------------------

void Zq20ACalibrator::buildTables()
{
    m_engine->setSteps(REFRESH, readSteps());
    m_engine->setSteps(APPLY, answerSteps());
    // A poll answer belongs to the time of its poll; an event to the time it
    // came: while events are on nothing is polled.
    Measurement poll;
    poll.key = QStringLiteral("ATCD");
    poll.displays = {1, 2};
    poll.handle = [this](const QString&, const QStringList& fields, double key) {
        showLive(fields, key, false);
    };
    Measurement event;
    event.key = QStringLiteral("ATEC");
    event.displays = {1, 2};
    event.atArrival = true;
    event.handle = [this](const QString&, const QStringList& fields, double key) {
        showLive(fields, key, true);
    };
    setMeasurements({poll, event});

    CommandEngine::Hooks hooks;
    hooks.prepareRead = [this] {
        resetUi();
        updateUnits();
    };
    hooks.writeDone = [this] { m_scaled->writeDone(); };
    hooks.aborted = [this](int) {
        m_scaled->aborted();
        // The radios show the settings in force, not the ones clicked.
        showSettings();
        return false;
    };
    // With an event mode set the unit reports by itself: polling stays off.
    hooks.pollAllowed = [this] { return pollingAllowed(); };
    setHooks(hooks);
}

// The full read: offsets; from firmware 16 the input type; the scaled range,
// correction points and factor; from firmware 16 the events and (with two
// channels) their trigger condition.
QList<CommandEngine::Step> Zq20ACalibrator::readSteps()
{
    QList<CommandEngine::Step> steps;
    steps << CommandEngine::channelStep(OffsetStep, QStringLiteral("ATCOFF"), QString(), [this](const Answer& a) {
        return showOffset(a) ? Outcome::Done : Outcome::Error;
    });
    steps << CommandEngine::valueStep(InputTypeStep, QStringLiteral("ATSINM"), [this](const Answer& a) {
                 showInputType(a.toInt());
                 return Outcome::Done;
             })
                 .as(CommandEngine::Value::Whole)
                 .from(kEventFirmware);
    steps << m_scaled->readSteps();

    QList<CommandEngine::Step> events {
        eventModeStep(),
        eventValueStep(EventLowStep, "ELO", m_spinEventLo),
        eventValueStep(EventHighStep, "EHI", m_spinEventHi),
        eventValueStep(EventDiffStep, "EDI", m_spinEventDiff),
    };
    if (m_zqModel != 22)
        events << triggerStep();
    for (CommandEngine::Step& s : events)
        s.minFirmware = kEventFirmware;
    return steps + events;
}

// The answers to the page's writes; those of the scaled range, correction
// points and factor carry the wizards' chains.
QList<CommandEngine::Step> Zq20ACalibrator::answerSteps()
{
    QList<CommandEngine::Step> steps;
    // The unit is read again with its new input type.
    steps << CommandEngine::valueStep(InputTypeStep, QStringLiteral("ATSINM"), [](const Answer&) {
                 return Outcome::Refresh;
             }).as(CommandEngine::Value::Whole);
    steps << CommandEngine::channelStep(OffsetStep, QStringLiteral("ATCOFF"), QString(), [this](const Answer& a) {
        if (!showOffset(a))
            return Outcome::Error;
        // The last answer of the zero/span preparation or write-back.
        m_scaled->offsetAnswered();
        return Outcome::Done;
    }).shownWith(m_scaled->offsetSpins.first()->decimals());
    steps << m_scaled->answerSteps();
    steps << eventModeStep();
    steps << eventValueStep(EventLowStep, "ELO", m_spinEventLo);
    steps << eventValueStep(EventHighStep, "EHI", m_spinEventHi);
    steps << eventValueStep(EventDiffStep, "EDI", m_spinEventDiff);
    steps << triggerStep();
    return steps;
}

bool Zq20ACalibrator::showOffset(const Answer& a)
{
    if (a.channel > kFormChannels)
        return false;
    ValueStyle::showDeviceValue(m_scaled->offsetSpins.at(a.channel - 1), a.toDouble(), a.value);
    m_scaled->keepOffset(a);
    return true;
}

CommandEngine::Step Zq20ACalibrator::eventModeStep()
{
    return CommandEngine::channelStep(EventModeStep, QStringLiteral("ATC"), QStringLiteral("EMO"),
                                      [this](const Answer& a) {
                                          if (a.channel > kFormChannels)
                                              return Outcome::Error;
                                          showEventMode(a.channel, a.toInt());
                                          return Outcome::Done;
                                      })
        .as(CommandEngine::Value::Whole);
}

CommandEngine::Step Zq20ACalibrator::eventValueStep(int seq, const char* suffix, const QVector<QDoubleSpinBox*>& boxes)
{
    const QVector<QDoubleSpinBox*>* list = &boxes;
    return CommandEngine::channelStep(seq, QStringLiteral("ATC"), QLatin1String(suffix), [list](const Answer& a) {
        if (a.channel > list->size())
            return Outcome::Error;
        ValueStyle::showDeviceValue(list->at(a.channel - 1), a.toDouble(), a.value);
        return Outcome::Done;
    }).shownWith(boxes.first()->decimals());
}

CommandEngine::Step Zq20ACalibrator::triggerStep()
{
    return CommandEngine::valueStep(TriggerStep, QStringLiteral("ATETGMO"), [this](const Answer& a) {
               m_trigger = a.toInt() == 1 ? 1 : 0;
               showSettings();
               return Outcome::Done;
           })
        .as(CommandEngine::Value::Whole);
}

// 0 "4~20mA", 1 "0~20mA"; anything else is taken for "0~1000mV".
void Zq20ACalibrator::showInputType(int type)
{
    m_inputType = type == 0 || type == 1 ? type : 2;
    showSettings();
    updateUnits();
}

void Zq20ACalibrator::showEventMode(int channel, int mode)
{
    // A mode the page does not know changes nothing.
    if (mode < EventNone || mode > EventEdgeIn)
        return;
    m_eventModes[channel - 1] = mode;
    checkSetting(m_eventModeGroups.at(channel - 1), eventModeBase(channel), mode);
}

// ---- live values and events -------------------------------------------------------

// The displays have the fields; a field the line lacks is no value (an
// empty display, a gap in the chart). An event is highlighted for a moment.
void Zq20ACalibrator::showLive(const QStringList& fields, double key, bool event)
{
    for (QLCDNumber* lcd : {ui->lcdNumber_ch1, ui->lcdNumber_ch2}) {
        if (event)
            ValueStyle::markEdited(lcd);
        else
            ValueStyle::markDevice(lcd);
    }
    if (event)
        m_eventHighlight.start();
    else
        m_eventHighlight.stop();
}

bool Zq20ACalibrator::eventEnabled(int channel) const
{
    return m_eventModes.value(channel - 1, -1) > EventNone;
}

bool Zq20ACalibrator::pollingAllowed() const
{
    // A mode not read stops nothing: after a refused read the page polls
    // again, as after any error; only a mode read as on keeps it off.
    for (int i = 1; i <= channels(); ++i) {
        if (eventEnabled(i))
            return false;
    }
    return true;
}

// ---- writers ----------------------------------------------------------------------

void Zq20ACalibrator::writeInputType(int id)
{
    m_engine->queue(APPLY, InputTypeStep, QStringLiteral("ATSINM %1\r\n").arg(id - kInputTypeBase));
}

void Zq20ACalibrator::writeTrigger(int id)
{
    m_engine->queue(APPLY, TriggerStep, QStringLiteral("ATETGMO %1\r\n").arg(id - kTriggerBase));
}

void Zq20ACalibrator::writeEventMode(int channel, int id)
{
    m_engine->queue(APPLY, EventModeStep,
                    QStringLiteral("ATC%1EMO %2\r\n").arg(channel).arg(id - eventModeBase(channel)), channel);
}

void Zq20ACalibrator::writeEventValue(int channel, int step, const char* suffix, QDoubleSpinBox* box)
{
    m_engine->queue(APPLY, step,
                    QStringLiteral("ATC%1%2 %3\r\n").arg(channel).arg(QLatin1String(suffix), ValueStyle::writeBackText(box, QString::number(box->value(), 'g', 6))),
                    channel);
}

void Zq20ACalibrator::writeOffset(int channel)
{
    const QDoubleSpinBox* box = m_scaled->offsetSpins.at(channel - 1);
    m_engine->queue(APPLY, OffsetStep, QStringLiteral("ATCOFF%1 %2\r\n").arg(channel).arg(ValueStyle::writeBackFixed(box)),
                    channel);
}

// ---- form -------------------------------------------------------------------------

int Zq20ACalibrator::channels() const
{
    return qBound(0, channelCount, kFormChannels);
}

double Zq20ACalibrator::rawLow() const
{
    if (m_zqModel == 23)
        return 0;
    if (m_inputType < 0)
        return qQNaN();
    return m_inputType == 0 ? 4 : 0;
}

double Zq20ACalibrator::rawHigh() const
{
    return m_zqModel == 23 ? 1000 : 20;
}

void Zq20ACalibrator::resetUi()
{
    m_scaled->close();
    // From firmware 16 the input type, the trigger and the event modes are
    // the device's settings, unknown until the read names them; before, the
    // model's one input and no events are all there is.
    const bool settings = m_zqVersion >= kEventFirmware;
    m_inputType = settings ? -1 : m_zqModel == 23 ? 2 : 0;
    m_trigger = -1;
    m_eventModes.fill(settings ? -1 : int(EventNone));
    showSettings();
    m_panel.clear();
    m_eventHighlight.stop();
    for (int i = 0; i < kFormChannels; ++i) {
        formWidget<QLabel>(this, QStringLiteral("label_unit_ch%1").arg(i + 1).toLatin1().constData())->setText(QString());
        for (QDoubleSpinBox* box : {m_scaled->offsetSpins.at(i), m_scaled->rangeMinSpins.at(i),
                                    m_scaled->rangeMaxSpins.at(i), m_scaled->correctionMinSpins.at(i),
                                    m_scaled->correctionMaxSpins.at(i)}) {
            box->setSuffix(QString());
            ValueStyle::clearRead(box, 0);
        }
        for (QDoubleSpinBox* box : {m_spinEventLo.at(i), m_spinEventHi.at(i), m_spinEventDiff.at(i)})
            ValueStyle::clearRead(box, 0);
    }
    m_scaled->reset(kFormChannels);
}

// The input type, trigger and event mode radios from the settings in force
// (none for a setting not read).
void Zq20ACalibrator::showSettings()
{
    if (!m_inputTypeGroup)
        return;
    checkSetting(m_inputTypeGroup, kInputTypeBase, m_inputType);
    checkSetting(m_triggerGroup, kTriggerBase, m_trigger);
    for (int i = 0; i < m_eventModeGroups.size(); ++i)
        checkSetting(m_eventModeGroups.at(i), eventModeBase(i + 1), m_eventModes.at(i));
}

// Unit and raw range follow the model and the input type; a one-channel unit
// has no second channel, an older firmware neither input type nor events.
void Zq20ACalibrator::updateUnits()
{
    const bool voltage = m_zqModel == 23;
    const QString suffix = voltage ? QStringLiteral(" mV") : QStringLiteral(" mA");
    if (m_zqModel == 22)
        ui->groupBox_ch2->hide();
    for (int i = 0; i < channels(); ++i) {
        for (QDoubleSpinBox* box : {m_scaled->offsetSpins.at(i), m_scaled->rangeMinSpins.at(i),
                                    m_scaled->rangeMaxSpins.at(i), m_scaled->correctionMinSpins.at(i),
                                    m_scaled->correctionMaxSpins.at(i)})
            box->setSuffix(suffix);
        // The low end of the raw range comes with the input type: "----"
        // while that is not known.
        ValueStyle::showLiveValue(m_scaled->rangeMinSpins.at(i), rawLow());
        m_scaled->rangeMaxSpins.at(i)->setValue(rawHigh());
        if (!qIsNaN(rawLow()))
            m_scaled->correctionMinSpins.at(i)->setValue(rawLow());
        m_scaled->correctionMaxSpins.at(i)->setValue(rawHigh());
        auto* unit = formWidget<ResizeLabel>(this, QStringLiteral("label_unit_ch%1").arg(i + 1).toLatin1().constData());
        unit->setText(suffix.trimmed());
        unit->adjustFontSize();
    }
    if (m_zqVersion < kEventFirmware) {
        for (QWidget* w : std::initializer_list<QWidget*> {
                 ui->groupBox_sensingrange, ui->groupBox_eventmode_ch1, ui->groupBox_eventmode_ch2,
                 ui->groupBox_event_lo_ch1, ui->groupBox_event_lo_ch2, ui->groupBox_event_hi_ch1,
                 ui->groupBox_event_hi_ch2, ui->groupBox_event_diff_ch1, ui->groupBox_event_diff_ch2,
                 ui->groupBox_trigger_condition})
            w->hide();
    }
}
