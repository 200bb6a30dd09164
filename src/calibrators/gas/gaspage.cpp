#include "gaspage.h"

#include "calibratorhost.h"
#include "calibrators/common/calibrationdateblock.h"
#include "calibrators/common/formwidgets.h"
#include "calibrators/common/pagedisplay.h"
#include "calibrators/common/temperatureunit.h"
#include "calibrators/common/wizardsession.h"
#include "calibrators/gas/autocalibration.h"
#include "logstream.h"
#include "messageboxes.h"
#include "resizelabel.h"
#include "valuestyle.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <cmath>

using Outcome = CommandEngine::Outcome;
using Answer = CommandEngine::Answer;

namespace {

const int kSensorTypeBase = 200;
const int kMicroVoltId = 300;
const int kPpmId = 301;
const int kTempCompensateBase = 400;
const int kLelBase = 500;

// The command name a line begins with: its leading capital letters.
QString leadingName(const QString& line)
{
    int n = 0;
    while (n < line.size() && line.at(n) >= QLatin1Char('A') && line.at(n) <= QLatin1Char('Z'))
        ++n;
    return line.left(n);
}

// A 0/1 switch value; -1 when the answer holds anything else.
int switchValue(const Answer& a)
{
    bool ok = false;
    const int v = a.value.toInt(&ok);
    return ok && (v == 0 || v == 1) ? v : -1;
}

double measured(const QString& field)
{
    bool ok = false;
    const double v = field.toDouble(&ok);
    return ok ? v : std::nan("");
}

QButtonGroup* radioGroup(QWidget* form, int base, const char* first, const char* second)
{
    auto* group = new QButtonGroup(form);
    group->addButton(formWidget<QAbstractButton>(form, first), base);
    group->addButton(formWidget<QAbstractButton>(form, second), base + 1);
    return group;
}

} // namespace

template <class T>
T* GasPage::w(const char* name) const
{
    return formWidget<T>(const_cast<GasPage*>(this), name);
}

GasPage::GasPage(const QString& modelName, unsigned firmware, const QString& serial, QWidget* parent,
                 CalibratorHost* host)
    : QWidget(parent)
    , m_engine(new CommandEngine(this, host ? host : dynamic_cast<CalibratorHost*>(parent)))
    , m_modelName(modelName)
    , m_serialNo(serial)
    , m_zqVersion(firmware)
{
    m_engine->setFirmware(int(firmware));
    m_wizards = new WizardSession(this, m_engine);
}

GasPage::~GasPage() = default;

void GasPage::setUp(const Config& config)
{
    m_config = config;
    const Steps& s = config.steps;

    m_display = new PageDisplay(this, m_engine);
    m_display->addSpinner(w<QWidget>("frame"));
    m_display->addCharts({w<QWidget>("label_chart_ch1"), w<QWidget>("label_chart_ch2")});
    m_display->addLamps(w<QBoxLayout>("horizontalLayout_led"));
    m_display->clearCharts();
    m_unit = new TemperatureUnit(this, m_engine);
    connect(m_unit, &TemperatureUnit::unitChanged, this, &GasPage::updateUnits);
    m_dates = new CalibrationDateBlock(this, m_engine, s.lastCalibration);
    m_auto = new AutoCalibration(this, m_engine, {s.enable, s.run, s.range, s.shift, s.zero}, m_zqVersion,
                                 [this](int seq) { m_engine->readFrom(seq); });

    for (const char* name : {"label_model", "label_serial"}) {
        QLabel* label = w<QLabel>(name);
        label->setTextFormat(Qt::PlainText);
        label->setText(QString());
    }

    m_sensorTypeGroup = radioGroup(this, kSensorTypeBase, "radioButton_rawgas", "radioButton_filtergas");
    connect(m_sensorTypeGroup, &QButtonGroup::idClicked, this, &GasPage::sensorTypeRequested);
    w<QAbstractButton>("radioButton_ppm")->setChecked(true);
    m_outputUnitGroup = radioGroup(this, kMicroVoltId, "radioButton_microvolt", "radioButton_ppm");
    connect(m_outputUnitGroup, &QButtonGroup::idClicked, this, &GasPage::microVoltShow);
    m_tempCompensateGroup = radioGroup(this, kTempCompensateBase, "radioButton_tempcompensate_off",
                                       "radioButton_tempcompensate_on");
    connect(m_tempCompensateGroup, &QButtonGroup::idClicked, this, &GasPage::tempCompensateRequested);
    if (s.lel) {
        m_lelGroup = radioGroup(this, kLelBase, "radioButton_lel_off", "radioButton_lel_on");
        connect(m_lelGroup, &QButtonGroup::idClicked, this, &GasPage::lelRequested);
    }

    connect(w<QAbstractButton>("toolButton_offset_apply_ch1"), &QAbstractButton::pressed, this, [this] { offsetApply(1); });
    connect(w<QAbstractButton>("toolButton_offset_apply_ch2"), &QAbstractButton::pressed, this, [this] { offsetApply(2); });
    connect(w<QAbstractButton>("toolButton_sensitivity_apply"), &QAbstractButton::pressed, this, &GasPage::sensitivityApply);
    connect(w<QPushButton>("pushButton_refresh"), &QPushButton::clicked, this, &GasPage::writeRefresh);
    ValueStyle::markOnEdit(w<QDoubleSpinBox>("doubleSpinBox_offset_ch1"));
    ValueStyle::markOnEdit(w<QDoubleSpinBox>("doubleSpinBox_offset_ch2"));
    ValueStyle::markOnEdit(w<QSpinBox>("spinBox_sensitivity"));

    if (int(m_zqVersion) < config.basicFromFirmware) {
        for (const char* name : {"groupBox_build_time", "groupBox_tempcompensate", "groupBox_sensitivity"})
            w<QWidget>(name)->hide();
    }
    if (QWidget* lel = findChild<QWidget*>(QStringLiteral("groupBox_lel")); lel && !config.readLel)
        lel->hide();

    for (const char* name : {"groupBox_sensortype", "groupBox_tempcompensate", "groupBox_last_calib_timestamp",
                             "groupBox_build_time", "groupBox_usedtime", "groupBox_driftadj", "groupBox_ch1",
                             "groupBox_ch2", "pushButton_mannual"})
        m_groups << w<QWidget>(name);
    if (s.lel)
        m_groups << w<QWidget>("groupBox_lel");

    buildTables();
}

// ---- tables -------------------------------------------------------------------

CommandEngine::Step GasPage::lelStep()
{
    return CommandEngine::valueStep(m_config.steps.lel, QStringLiteral("ATCHLEL"), [this](const Answer& a) {
        const int v = switchValue(a);
        LogStream() << metaObject()->className() << "::parsingSequence() sensorLEL : " << a.value;
        if (v < 0)
            return Outcome::Error;
        m_sensorLel = v == 1;
        updateUnits();
        return Outcome::Done;
    });
}

void GasPage::buildTables()
{
    const Steps& s = m_config.steps;
    const int basic = m_config.basicFromFirmware;
    auto offset = [this](int channel) {
        return CommandEngine::valueStep(channel == 1 ? m_config.steps.offsetGas : m_config.steps.offsetTemp,
                                        QStringLiteral("ATCOFF%1").arg(channel), [this, channel](const Answer& a) {
            bool ok = false;
            const double v = a.value.toDouble(&ok);
            if (!ok)
                return Outcome::Error;
            ValueStyle::showDeviceValue(w<QDoubleSpinBox>(channel == 1 ? "doubleSpinBox_offset_ch1"
                                                                       : "doubleSpinBox_offset_ch2"), v, a.value);
            return Outcome::Done;
        });
    };
    const CommandEngine::Step mode = CommandEngine::valueStep(s.mode, QStringLiteral("ATCMODE"), [this](const Answer& a) {
        const int v = switchValue(a);
        LogStream() << metaObject()->className() << "::parsingSequence() sensorType : " << a.value;
        if (v < 0)
            return Outcome::Error;
        m_sensorType = v;
        updateUnits();
        return Outcome::Done;
    });
    const CommandEngine::Step used = CommandEngine::valueStep(s.usedHours, QStringLiteral("ATCUSED"), [this](const Answer& a) {
        bool ok = false;
        const uint v = a.value.toUInt(&ok);
        if (!ok)
            return Outcome::Error;
        w<QSpinBox>("spinBox_usedtime")->setValue(int(qMin<uint>(v, 999999999u)));
        return Outcome::Done;
    });
    const CommandEngine::Step tempComp = CommandEngine::valueStep(s.tempComp, QStringLiteral("ATCTCMP"), [this](const Answer& a) {
        const int v = switchValue(a);
        LogStream() << metaObject()->className() << "::parsingApply() tempCompensate : " << a.value;
        if (v < 0)
            return Outcome::Error;
        m_tempCompensate = v;
        updateUnits();
        return Outcome::Done;
    }, basic);
    const CommandEngine::Step sensitivity = CommandEngine::valueStep(s.sensitivity, QStringLiteral("ATCWIN"), [this](const Answer& a) {
        bool ok = false;
        const int v = a.value.toInt(&ok);
        if (!ok)
            return Outcome::Error;
        ValueStyle::showDeviceValue(w<QSpinBox>("spinBox_sensitivity"), v, a.value);
        return Outcome::Done;
    }, basic);

    QList<CommandEngine::Step> reads{mode};
    if (m_config.readLel)
        reads << lelStep();
    reads << offset(1) << offset(2) << recordStep() << m_dates->lastCalibrationStep(s.lastCalibration) << used
          << tempComp << sensitivity << m_dates->buildTimeStep(s.buildTime, basic) << m_auto->readSteps();
    QStringList refreshKeys{QStringLiteral("ATCDRFT"), QStringLiteral("ATACSS"), QStringLiteral("ATCCZR")};
    if (s.lel)
        refreshKeys << QStringLiteral("ATCHLEL");
    m_engine->setSteps(REFRESH, reads, refreshKeys);

    // Written, a setting is answered like its read.
    QList<CommandEngine::Step> answers{offset(1), offset(2), sensitivity, tempComp, m_dates->writeAnswerStep()};
    answers << calibrationAnswers() << m_auto->answerSteps();
    QStringList applyKeys{QStringLiteral("ATCMODE"), QStringLiteral("ATCDRFT")};
    if (s.lel)
        applyKeys << QStringLiteral("ATCHLEL");
    m_engine->setSteps(APPLY, answers, applyKeys);

    // The output modes end with texts of their own, a refusal too.
    QList<CommandEngine::Step> outputModes{CommandEngine::valueStep(s.mode, QStringLiteral("ATCMODE"),
                                                                    [this](const Answer& a) {
        outputModeAnswer(a, false);
        return Outcome::Handled;
    })};
    if (s.lel) {
        outputModes << CommandEngine::valueStep(s.lel, QStringLiteral("ATCHLEL"), [this](const Answer& a) {
            outputModeAnswer(a, true);
            return Outcome::Handled;
        });
    }
    for (CommandEngine::Step& step : outputModes)
        step.judgesFailure = true;
    m_engine->setSteps(SENSORTYPE, outputModes);

    QStringList idleKeys{QStringLiteral("ATCH")};
    idleKeys << AutoCalibration::idleKeys();
    m_engine->setLineHandler(DEFAULT, idleKeys, [this](const QString& line) { idleLine(line); });

    CommandEngine::Hooks hooks;
    hooks.prepareRead = [this] {
        resetUi();
        updateUnits();
    };
    hooks.readDone = [this] {
        updateUnits();
        wizardClose();
        // Every full read leaves the device in Celsius.
        m_unit->writeCelsius();
    };
    hooks.writeDone = [this] {
        updateUnits();
        wizardClose();
    };
    hooks.aborted = [this](int mode) {
        // A manual calibration already written leaves the device unknown.
        const bool written = mode == APPLY && m_wizards->hasWritten();
        updateUnits();
        wizardClose();
        return written;
    };
    m_engine->setHooks(hooks);
}

QList<double> GasPage::numbers(const Answer& a, int count, bool* ok)
{
    const QStringList fields = a.value.split(QLatin1Char(','));
    QList<double> out;
    *ok = fields.size() >= count;
    for (int i = 0; *ok && i < count; ++i) {
        out << fields.at(i).toDouble(ok);
    }
    return out;
}

// ---- output modes ---------------------------------------------------------------

void GasPage::sensorTypeRequested(int id)
{
    if (!m_engine->isIdle())
        return;
    const int n = id - kSensorTypeBase;
    if (CalibratorHost* host = m_engine->host())
        host->showStatusMessage(tr("change the sensor type to the Mode ") + QString::number(n) + QStringLiteral("..."));
    m_engine->queue(SENSORTYPE, m_config.steps.mode, QStringLiteral("ATCMODE %1\r\n").arg(n));
}

void GasPage::lelRequested(int id)
{
    if (!m_engine->isIdle())
        return;
    const int n = id - kLelBase;
    if (CalibratorHost* host = m_engine->host())
        host->showStatusMessage(tr("change the Lower explosive level to the Output Mode ") + QString::number(n)
                                + QStringLiteral("..."));
    m_engine->queue(SENSORTYPE, m_config.steps.lel, QStringLiteral("ATCHLEL %1\r\n").arg(n));
}

void GasPage::outputModeAnswer(const Answer& a, bool lel)
{
    const int v = switchValue(a);
    LogStream() << metaObject()->className() << (lel ? "::parsingSequence() sensorLEL : " : "::parsingSequence() sensorType : ")
                << a.value;
    if (v >= 0) {
        if (lel)
            m_sensorLel = v == 1;
        else
            m_sensorType = v;
    }
    outputModeEnd(v >= 0);
}

void GasPage::outputModeEnd(bool success)
{
    qDebug(success ? "END_SEQ" : "ERROR SEQ");
    // The radios show what the device holds, also after a refusal.
    updateUnits();
    if (CalibratorHost* host = m_engine->host())
        host->showStatusMessage(success ? tr("success! apply sensor output mode settings.")
                                        : tr("error! apply sensor output mode settings."));
    m_engine->goIdle();
    if (!success)
        m_engine->errorBox(tr("error! apply sensor output mode settings..."));
}

// ---- writes -----------------------------------------------------------------------

void GasPage::tempCompensateRequested(int id)
{
    if (!m_engine->isIdle())
        return;
    const int n = id - kTempCompensateBase;
    if (CalibratorHost* host = m_engine->host())
        host->showStatusMessage(tr("change the sensor to temperature compensation mode ") + QString::number(n)
                                + QStringLiteral("..."));
    m_engine->queue(APPLY, m_config.steps.tempComp, QStringLiteral("ATCTCMP %1\r\n").arg(n));
}

void GasPage::offsetApply(int channel)
{
    if (!m_engine->isIdle())
        return;
    const double v = w<QDoubleSpinBox>(channel == 1 ? "doubleSpinBox_offset_ch1" : "doubleSpinBox_offset_ch2")->value();
    m_engine->queue(APPLY, channel == 1 ? m_config.steps.offsetGas : m_config.steps.offsetTemp,
                    QStringLiteral("ATCOFF%1 %2\r\n").arg(channel).arg(fixed2(v)));
}

void GasPage::sensitivityApply()
{
    if (!m_engine->isIdle())
        return;
    m_engine->queue(APPLY, m_config.steps.sensitivity,
                    QStringLiteral("ATCWIN %1\r\n").arg(w<QSpinBox>("spinBox_sensitivity")->value()));
}

bool GasPage::askWhileIdle(const QString& title, const QString& text)
{
    QPointer<GasPage> self(this);
    const auto answer = MessageBoxes::question(this, title, text);
    return self && answer == QMessageBox::Yes && m_engine->isIdle();
}

void GasPage::wizardClose()
{
    m_wizards->close();
}

// ---- live values ------------------------------------------------------------------

void GasPage::microVoltShow(int id)
{
    m_microVoltShown = id == kMicroVoltId;
    updateUnits();
    m_display->clearCharts();
}

void GasPage::idleLine(const QString& line)
{
    const QString name = leadingName(line);
    if (name == QLatin1String("ATCH"))
        showMeasurement(line.mid(name.size()).split(QLatin1Char(',')));
    else if (AutoCalibration::idleKeys().contains(name))
        m_auto->takeIdleLine(line);
}

void GasPage::showMeasurement(const QStringList& fields)
{
    if (fields.size() < 6)
        return;
    const QString gas = fields.at(m_microVoltShown ? 0 : 1);
    w<QLCDNumber>("lcdNumber_ch1")->display(gas);
    w<QLCDNumber>("lcdNumber_ch2")->display(fields.at(2));
    const double a = measured(fields.at(3));
    const double b = measured(fields.at(5));
    if (!std::isnan(a) && !std::isnan(b)) {
        const double drift = (a - b) / 1000.0;
        auto* box = w<QDoubleSpinBox>("doubleSpinBox_drift");
        box->setPrefix(drift > 0 ? QStringLiteral("+") : QString());
        box->setValue(drift);
    }
    showMoreFields(fields);
    // Points are keyed by the time of the poll they answer.
    QDateTime at = m_engine->lastWriteTime();
    if (!at.isValid())
        at = QDateTime::currentDateTime();
    const double key = double(at.toSecsSinceEpoch());
    m_display->addPoint(1, key, measured(gas));
    m_display->addPoint(2, key, measured(fields.at(2)));
}

// ---- form --------------------------------------------------------------------------

bool GasPage::isCelsius() const
{
    return m_unit->isCelsius();
}

void GasPage::showDevice(const QString& version)
{
    w<QLabel>("label_model")->setText(version);
    w<QLabel>("label_serial")->setText(m_serialNo);
}

void GasPage::resetUi()
{
    wizardClose();
    m_dates->reset();
    w<QSpinBox>("spinBox_usedtime")->setValue(0);
    m_unit->reset();
    m_unit->showUnit();
    w<QAbstractButton>("radioButton_ppm")->setChecked(true);
    m_microVoltShown = false;
    m_sensorType = 0;
    m_tempCompensate = 0;
    w<QAbstractButton>("radioButton_rawgas")->setChecked(true);
    w<QAbstractButton>("radioButton_tempcompensate_off")->setChecked(true);
    for (const char* name : {"lcdNumber_ch1", "lcdNumber_ch2"})
        w<QLCDNumber>(name)->display(QString());
    for (const char* name : {"label_unit_ch1", "label_unit_ch2"})
        w<QLabel>(name)->setText(QString());
    for (const char* name : {"doubleSpinBox_offset_ch1", "doubleSpinBox_offset_ch2"}) {
        auto* box = w<QDoubleSpinBox>(name);
        box->setValue(0);
        box->setSuffix(QString());
        ValueStyle::markPlain(box);
    }
    auto* drift = w<QDoubleSpinBox>("doubleSpinBox_drift");
    drift->setValue(0);
    drift->setPrefix(QString());
    ValueStyle::markPlain(drift);
    auto* sensitivity = w<QSpinBox>("spinBox_sensitivity");
    sensitivity->setValue(1);
    ValueStyle::markPlain(sensitivity);
    m_auto->reset();
    resetMore();
}

void GasPage::updateUnits()
{
    m_unit->showUnit();
    const QString gas = gasUnit();
    auto* gasLabel = w<ResizeLabel>("label_unit_ch1");
    gasLabel->setText(m_microVoltShown ? QStringLiteral("uV") : gas);
    gasLabel->adjustFontSize();
    w<QDoubleSpinBox>("doubleSpinBox_offset_ch1")->setSuffix(QLatin1Char(' ') + gas);
    auto* tempLabel = w<ResizeLabel>("label_unit_ch2");
    tempLabel->setText(m_unit->unitText());
    tempLabel->adjustFontSize();
    w<QDoubleSpinBox>("doubleSpinBox_offset_ch2")->setSuffix(QLatin1Char(' ') + m_unit->unitText());
    if (m_sensorType == 0 || m_sensorType == 1)
        m_sensorTypeGroup->button(kSensorTypeBase + m_sensorType)->setChecked(true);
    if (m_tempCompensate == 0 || m_tempCompensate == 1)
        m_tempCompensateGroup->button(kTempCompensateBase + m_tempCompensate)->setChecked(true);
    if (m_lelGroup)
        m_lelGroup->button(kLelBase + (m_sensorLel ? 1 : 0))->setChecked(true);
    if (int(m_zqVersion) >= m_config.narrowSensitivityFrom)
        w<QSpinBox>("spinBox_sensitivity")->setRange(1, 15);
    m_auto->showState();
    updateMore();
}

// ---- the engine's road ----------------------------------------------------------

void GasPage::writeRefresh()
{
    m_engine->refresh();
}

void GasPage::setWidgetsEnabled(bool enable)
{
    for (QWidget* g : qAsConst(m_groups))
        g->setEnabled(enable);
    m_auto->setWidgetsEnabled(enable);
}

bool GasPage::writeData(const QByteArray& data)
{
    return m_engine->writeData(data);
}

void GasPage::readData(const QString& line)
{
    m_engine->readData(line);
}
