/*
 * Runs the VU400_VI particle-sensor page. The constructor hides the VOC, eCO2, temperature and
 * humidity parts below firmware 30. It builds a pair selector over five value pairs, the MODBUS
 * and relay block, the date and factory-reset blocks and the output and counter radio groups, then
 * the engine tables. REFRESH reads the types, nine offsets, sensitivity, MODBUS settings, dates
 * and used hours; APPLY holds the answers to each write. "ATCH" and "ATEX" lines feed the pair
 * selector. The step callbacks and hooks share the type fields and two switch flags, so an output
 * type read as 2 or 3 is switched to mass once and the unit read again.
 */
#include "pmcalibrator.h"

#include "ui_pmcalibrator.h"

#include "core/calibratorhost.h"
#include "calibrators/common/calibrationdateblock.h"
#include "calibrators/common/factoryreset.h"
#include "calibrators/common/formwidgets.h"
#include "calibrators/common/modbusrelayblock.h"
#include "calibrators/common/pagedisplay.h"
#include "calibrators/common/measurementpanel.h"
#include "calibrators/common/pairselector.h"
#include "core/logstream.h"
#include "calib/messageboxes.h"
#include "calib/valuestyle.h"

#include <QButtonGroup>
#include <QMessageBox>
#include <QPointer>

using Outcome = CommandEngine::Outcome;
using Answer = CommandEngine::Answer;
using Block = ModbusRelayBlock;

namespace {

const int kModel = 403;
// Firmware from which the unit has VOC, eCO2, temperature and humidity.
const int kExtraValuesFirmware = 30;

// Offset numbers of the two big views, by pair.
const int kOffsets[5][2] = {{1, 2}, {3, 4}, {5, 0}, {6, 7}, {8, 9}};

// Radio ids: the first of each group; a radio's id minus it is its value.
const int kPmOutputTypeId = 200;
// The counter radios take ids 300 and 301, so cumulative writes 0 and differential writes 1.
const int kPmCounterTypeId = 300;

// U+00B0 is the degree sign, so the result reads "°C".
QString degreeC()
{
    return QString(QChar(0x00B0)) + QLatin1Char('C');
}

} // namespace

PmCalibrator::PmCalibrator(const QString& version, int firmware, const QString& serial, QWidget* parent,
                           CalibratorHost* host)
    : CalibratorPage(QStringLiteral("VU400_VI"), firmware, serial, parent, host)
    , ui(new Ui::PmCalibrator)
{
    ui->setupUi(this);

    // On firmware 29 and below these groups stay hidden. The matching reads are gated on the same
    // firmware: offsets 6 to 9 and the sensitivity.
    if (m_zqVersion < kExtraValuesFirmware) {
        for (QWidget* w : {static_cast<QWidget*>(ui->groupBox_tvoc), static_cast<QWidget*>(ui->groupBox_ch7_8),
                           static_cast<QWidget*>(ui->groupBox_ch9_10), static_cast<QWidget*>(ui->groupBox_sensitivity)})
            w->setVisible(false);
    }

    // The values go to the pairs' previews and big views (below), not to
    // display slots of their own.
    setUpDisplay({}, {ui->label_chart_ch1, ui->label_chart_ch2});

    // Pairs are numbered 0 to 4 in this order, and kOffsets uses the same order. For example, pair
    // 2 (pm0.5 and particle size) has offset 5 and no second offset.
    m_pairs = new PairSelector(this, m_engine, m_display,
                               {{QStringLiteral("pm2.5"), QStringLiteral("pm10.0")},
                                {QStringLiteral("pm1.0"), QStringLiteral("pm4.0")},
                                {QStringLiteral("pm0.5"), QStringLiteral("partical size")},
                                {QStringLiteral("TVOC"), QStringLiteral("eCO2")},
                                {QStringLiteral("Temperature"), QStringLiteral("Humidity")}},
                               kModel);

    Block::Config modbus;
    modbus.rows = {{Block::SlaveAddress, SlaveAddressStep}, {Block::BaudRate, BaudRateStep},
                   {Block::ByteSwap, ByteSwapStep},         {Block::Timeout, TimeoutStep},
                   {Block::MasterMode, MasterStep},         {Block::ThresholdChannel, ThresholdChannelStep},
                   {Block::RelayAddress, RelayAddressStep}, {Block::RelayNo, RelayNoStep},
                   {Block::Threshold, ThresholdStep},       {Block::HoldingTime, HoldingTimeStep},
                   {Block::Rs485, Rs485Step}};
    modbus.masterFromFirmware = 23;
    modbus.rs485FromFirmware = 25;
    modbus.modeBaseId = 100;
    modbus.rs485BaseId = 400;
    // The threshold-channel codes name other values from firmware 59 on.
    const QStringList channels =
        m_zqVersion <= 58 ? QStringList{"pm2.5", "pm10", "pm0.5", "TVOC", "eCO2", "Temp", "Humi"}
                          : QStringList{"pm2.5", "pm10", "pm0.5", "pm1.0", "pm4.0", "TVOC", "eCO2", "Temp", "Humi"};
    // Each threshold channel's code is its position in the list. With firmware 58 or lower "TVOC"
    // is 3; from 59 on it is 5.
    for (int i = 0; i < channels.size(); ++i)
        modbus.thresholdChannels.append({channels.at(i), i});
    modbus.thresholdBelowChannelCount = false;
    m_modbus = new ModbusRelayBlock(this, m_engine, modbus);

    m_dates = new CalibrationDateBlock(this, m_engine, LastCalibrationStep);
    m_factoryReset = new FactoryReset(this, m_engine, FactoryResetStep);
    m_factoryReset->setFailureBox(QStringLiteral("Factory Reset"), tr("the Factory Reset is failed!"));

    m_outputTypeGroup = new QButtonGroup(this);
    // A radio's id minus 200 is its ATCMODE value: 0 mass, 1 number per cm3, 2 per m3, 3 per ft3,
    // the same codes updateUnits maps to units.
    m_outputTypeGroup->addButton(ui->radioButton_mass, kPmOutputTypeId);
    m_outputTypeGroup->addButton(ui->radioButton_number_cm3, kPmOutputTypeId + 1);
    m_outputTypeGroup->addButton(ui->radioButton_number_m3, kPmOutputTypeId + 2);
    m_outputTypeGroup->addButton(ui->radioButton_number_ft3, kPmOutputTypeId + 3);
    connect(m_outputTypeGroup, &QButtonGroup::idClicked, this, &PmCalibrator::writeOutputType);
    // Only mass and number per cm3 are offered.
    ui->radioButton_number_m3->setVisible(false);
    ui->radioButton_number_ft3->setVisible(false);
    m_counterTypeGroup = new QButtonGroup(this);
    m_counterTypeGroup->addButton(ui->radioButton_cumulative, kPmCounterTypeId);
    m_counterTypeGroup->addButton(ui->radioButton_differential, kPmCounterTypeId + 1);
    connect(m_counterTypeGroup, &QButtonGroup::idClicked, this, &PmCalibrator::writeCounterType);

    ValueStyle::markOnEdit(ui->doubleSpinBox_offset_ch1);
    ValueStyle::markOnEdit(ui->doubleSpinBox_offset_ch2);
    ValueStyle::markOnEdit(ui->spinBox_sensitivity);
    // Each apply button writes the offset its view stands for in the selected pair; writeOffset
    // does nothing when that view has none.
    connect(ui->toolButton_offset_apply_ch1, &QToolButton::pressed, this, [this] { writeOffset(1); });
    connect(ui->toolButton_offset_apply_ch2, &QToolButton::pressed, this, [this] { writeOffset(2); });
    connect(ui->toolButton_sensitivity_apply, &QToolButton::pressed, this, [this] {
        // The written text is, for example, "ATCWIN 12\r\n"; its answer is taken by
        // sensitivityStep in the APPLY table.
        m_engine->queue(APPLY, SensitivityStep,
                        QStringLiteral("ATCWIN ") + QString::number(ui->spinBox_sensitivity->value())
                            + QLatin1String("\r\n"));
    });
    connect(ui->pushButton_zerocalibrate, &QPushButton::clicked, this, &PmCalibrator::startZeroCalibration);

    setGroups({ui->groupBox_sensortype, ui->groupBox_countermode, ui->groupBox_last_calib_timestamp,
               ui->groupBox_usedtime, ui->groupBox_build_time, ui->groupBox_factoryreset, ui->groupBox_tvoc,
               ui->groupBox_ch1_2, ui->groupBox_ch3_4, ui->groupBox_ch5_6, ui->groupBox_ch7_8, ui->groupBox_ch9_10,
               ui->groupBox_ch1, ui->groupBox_ch2});
    addWidgetSwitch([this](bool enable) { m_modbus->setWidgetsEnabled(enable); });

    // All blocks exist by now, which the tables need because they collect those blocks' steps.
    buildTables();
    resetUi();
    showDevice(version);
    m_modbus->updateVisibility();
    writeRefresh();
}

PmCalibrator::~PmCalibrator()
{
    hideDevice();
    qDebug("~PmCalibrator()");
    delete ui;
}

int PmCalibrator::offsetNumber(int pair, int view)
{
    // Pairs outside 0 to 4 and views other than 1 or 2 give 0, which means no offset. For example,
    // pair 3 view 2 gives 7, and pair 2 view 2 gives 0.
    if (pair < 0 || pair > 4 || view < 1 || view > 2)
        return 0;
    return kOffsets[pair][view - 1];
}

// ---- tables ----------------------------------------------------------------

void PmCalibrator::buildTables()
{
    // The output type is read first, so a switch to mass that its callback queues happens before
    // the rest of the read.
    const QList<CommandEngine::Step> read = QList<CommandEngine::Step>{outputTypeStep(false), counterStep()}
                                            + offsetSteps(false) + QList<CommandEngine::Step>{sensitivityStep()}
                                            + m_modbus->slaveSteps()
                                            + QList<CommandEngine::Step>{m_dates->lastCalibrationStep(LastCalibrationStep),
                                                                         usedHoursStep(),
                                                                         m_dates->buildTimeStep(BuildTimeStep, 0)}
                                            + m_modbus->masterSteps() + m_modbus->rs485Steps();
    m_engine->setSteps(REFRESH, read);
    // In the APPLY table the output-type answer logs and, after a switch, asks for a full read.
    // The offset answers carry no firmware gate.
    m_engine->setSteps(APPLY, QList<CommandEngine::Step>{m_factoryReset->answerStep(), outputTypeStep(true),
                                                          counterStep()}
                                  + offsetSteps(true) + m_modbus->allSteps()
                                  + QList<CommandEngine::Step>{m_dates->writeAnswerStep(), sensitivityStep(),
                                                               zeroCalibrationStep()});
    // "ATCH" carries pm2.5, pm10.0, pm1.0, pm4.0, pm0.5 and the particle
    // size, "ATEX" TVOC, eCO2, temperature and humidity; a line without all
    // its fields shows nothing.
    Measurement atch;
    atch.key = QStringLiteral("ATCH");
    atch.minFields = 6;
    atch.handle = [this](const QString&, const QStringList& fields, double key) {
        // The first argument is the position where the values start: ATCH at 1 and ATEX at 7,
        // right after ATCH's six values.
        m_pairs->showValues(1, fields.mid(0, 6), key);
    };
    Measurement atex;
    atex.key = QStringLiteral("ATEX");
    atex.minFields = 4;
    atex.handle = [this](const QString&, const QStringList& fields, double key) {
        m_pairs->showValues(7, fields.mid(0, 4), key);
    };
    setMeasurements({atch, atex});

    CommandEngine::Hooks hooks;
    // Each full read starts from a blank form, and the MODBUS block works out its rows' visibility
    // again.
    hooks.prepareRead = [this] {
        resetUi();
        m_modbus->updateVisibility();
    };
    // Once a read completes, a later read may try the switch to mass again.
    hooks.readDone = [this] { m_switchTried = false; };
    hooks.aborted = [this](int) {
        // A switch to mass concentration that failed is not tried again by
        // the read that follows its box (the next full read may).
        m_switchTried = m_switchingOutput;
        m_switchingOutput = false;
        // The radios show the types in force, not the ones clicked.
        showTypes();
        return false;
    };
    setHooks(hooks);
}

CommandEngine::Step PmCalibrator::outputTypeStep(bool forApply)
{
    return CommandEngine::valueStep(OutputTypeStep, QStringLiteral("ATCMODE"), [this, forApply](const Answer& a) {
        const int v = a.toInt();
        if (forApply)
            LogStream() << "PmCalibrator::parsingApply() outputType : " << v;
        // A value outside 0 to 3 is an error and leaves m_outputType unchanged.
        if (v < 0 || v > 3)
            return Outcome::Error;
        m_outputType = v;
        updateUnits();
        // This runs after updateUnits, so for pairs 3 and 4 its ppm, °C and % labels replace the
        // concentration units.
        setSelectedChannel();
        if (forApply) {
            display()->clearCharts();
            if (m_switchingOutput) {
                // The read stopped for the switch: read everything now.
                m_switchingOutput = false;
                return Outcome::Refresh;
            }
            return Outcome::Done;
        }
        // Example: a read of 3 (#/ft3) with no switch tried queues "ATCMODE 0". If that write
        // fails, the abort hook leaves m_switchTried set, and the next read only shows no output
        // radio checked.
        if (v >= 2 && !m_switchTried) {
            // The page offers mass and number per cm3 only: the device is
            // switched to mass concentration, then read again.
            m_switchTried = true;
            m_switchingOutput = true;
            // The answer goes through outputTypeStep(true) in the APPLY table, which sees
            // m_switchingOutput and returns Refresh.
            m_engine->queue(APPLY, OutputTypeStep, QStringLiteral("ATCMODE 0\r\n"));
            return Outcome::Queued;
        }
        return Outcome::Done;
    }).as(CommandEngine::Value::Whole);
}

CommandEngine::Step PmCalibrator::counterStep()
{
    return CommandEngine::valueStep(CounterStep, QStringLiteral("ATCNORML"), [this](const Answer& a) {
        const int v = a.toInt();
        // The same step sits in both tables, so the engine's mode, not a parameter, decides
        // whether the value is logged.
        if (m_engine->mode() == APPLY)
            LogStream() << "PmCalibrator::parsingApply() counterType : " << v;
        // Only 0 (cumulative) and 1 (differential) are accepted.
        if (v != 0 && v != 1)
            return Outcome::Error;
        m_counterType = v;
        showTypes();
        return Outcome::Done;
    }).as(CommandEngine::Value::Whole);
}

// The nine offsets, one per quantity: "ATCOFF" with the offset's number.
QList<CommandEngine::Step> PmCalibrator::offsetSteps(bool forApply)
{
    QList<CommandEngine::Step> steps;
    for (int k = 1; k <= 9; ++k) {
        // Step numbers run consecutively: offset k is answered at OffsetStep + k - 1, so offset 9
        // is at OffsetStep + 8.
        CommandEngine::Step step = CommandEngine::channelStep(OffsetStep + k - 1, QStringLiteral("ATCOFF"), QString(),
                                                              [this, k](const Answer& a) {
            // The boxes stand for the selected pair; other offsets are dropped.
            const int pair = m_pairs->selected();
            // Example: with pair 0 selected, offset 1 fills the first box and offset 2 the second,
            // and offsets 3 to 9 are shown nowhere.
            if (offsetNumber(pair, 1) == k)
                ValueStyle::showDeviceValue(ui->doubleSpinBox_offset_ch1, a.toDouble(), a.value);
            else if (offsetNumber(pair, 2) == k)
                ValueStyle::showDeviceValue(ui->doubleSpinBox_offset_ch2, a.toDouble(), a.value);
            return Outcome::Done;
        });
        // All nine offsets use the first box's decimals.
        step.onChannel(k).upTo(9).shownWith(ui->doubleSpinBox_offset_ch1->decimals());
        // Offsets of VOC, eCO2, temperature and humidity come with those values.
        if (!forApply && k >= 6)
            step.from(kExtraValuesFirmware);
        steps << step;
    }
    return steps;
}

CommandEngine::Step PmCalibrator::sensitivityStep()
{
    return CommandEngine::valueStep(SensitivityStep, QStringLiteral("ATCWIN"), [this](const Answer& a) {
        ValueStyle::showDeviceValue(ui->spinBox_sensitivity, a.toInt(), a.value);
        return Outcome::Done;
    }, kExtraValuesFirmware).as(CommandEngine::Value::Whole);
}

CommandEngine::Step PmCalibrator::usedHoursStep()
{
    return CommandEngine::valueStep(UsedHoursStep, QStringLiteral("ATCUSED"), [this](const Answer& a) {
        ValueStyle::showDeviceValue(ui->spinBox_usedtime, qint64(a.toUInt()), a.value);
        // Hours read are no setting: they carry no device style.
        if (ValueStyle::isDevice(ui->spinBox_usedtime))
            ValueStyle::markPlain(ui->spinBox_usedtime);
        return Outcome::Done;
    }).as(CommandEngine::Value::Unsigned);
}

// The answer to the zero calibration start is its result: the start time
// the unit took (seconds since 1970) or "OK". Anything else started nothing
// the page knows of: the write failed, and the unit is read again.
CommandEngine::Step PmCalibrator::zeroCalibrationStep()
{
    return CommandEngine::valueStep(ZeroCalibrationStep, QStringLiteral("ATCZRCL"), [this](const Answer& a) {
        bool time = false;
        // The flag from toUInt tells whether the answer is a number, so "12345" counts as a time
        // and "OK" passes through isOk instead.
        a.toUInt(&time);
        if (!time && !a.isOk()) {
            LogStream() << "PmCalibrator: the zero calibration did not start :" << a.line;
            return Outcome::Error;
        }
        // Ended first; the box opens from the event loop, and a read put off
        // behind the start begins once it is closed.
        m_engine->finishWrite(true);
        m_engine->boxLater(QMessageBox::Information, QStringLiteral("Zero Calibration Start"),
                           tr("Zero Calibration mode is started."));
        return Outcome::Handled;
    }).as(CommandEngine::Value::Any).result();
}

// ---- form ---------------------------------------------------------------------

void PmCalibrator::resetUi()
{
    display()->clearCharts();
    m_dates->reset();
    m_modbus->reset();
    // Output and counter type are unknown until the read names them.
    m_outputType = -1;
    m_counterType = -1;
    // A reset also drops a switch under way, so a later output-type answer does not ask for a full
    // read.
    m_switchingOutput = false;
    showTypes();
    m_pairs->reset();
    ui->label_unit_ch1->setText(QString());
    ui->label_unit_ch2->setText(QString());
    for (QDoubleSpinBox* box : {ui->doubleSpinBox_offset_ch1, ui->doubleSpinBox_offset_ch2}) {
        box->setSuffix(QString());
        // Offsets clear to 0, the sensitivity to its box's minimum, and the used hours to 0.
        ValueStyle::clearRead(box, 0);
    }
    ValueStyle::clearRead(ui->spinBox_sensitivity, ui->spinBox_sensitivity->minimum());
    ValueStyle::clearRead(ui->spinBox_usedtime, 0);
}

void PmCalibrator::showTypes()
{
    // Only mass and number per cm3 have a radio shown; another type, or none
    // read, leaves none checked.
    checkSetting(m_outputTypeGroup, kPmOutputTypeId, m_outputType <= 1 ? m_outputType : -1);
    checkSetting(m_counterTypeGroup, kPmCounterTypeId, m_counterType);
}

void PmCalibrator::updateUnits()
{
    QString first;
    QString second;
    showTypes();
    // An unread type (-1) leaves both units empty, which also skips the pm0.5 case below.
    switch (m_outputType) {
    case 0:
        first = second = QStringLiteral("ug/m3");
        break;
    case 1:
        first = second = QStringLiteral("#/cm3");
        break;
    case 2:
        first = second = QStringLiteral("#/m3");
        break;
    case 3:
        first = second = QStringLiteral("#/ft3");
        break;
    default:
        break;
    }
    // Example: with pair 2 selected, types 0 and 1 both give "#/cm3" and "um"; type 2 gives "#/m3"
    // and "um".
    if (m_pairs->selected() == 2 && !first.isEmpty()) {
        // pm0.5 is a count even in mass mode; the particle size is a length.
        if (m_outputType == 0)
            first = QStringLiteral("#/cm3");
        second = QStringLiteral("um");
    }
    ui->label_unit_ch1->setText(first);
    ui->label_unit_ch1->adjustFontSize();
    ui->label_unit_ch2->setText(second);
    ui->label_unit_ch2->adjustFontSize();
}

void PmCalibrator::setSelectedChannel()
{
    const int pair = m_pairs->selected();
    m_pairs->showTitles();
    // The second box hides when the pair has no second offset (pair 2). The sensitivity box shows
    // only for the TVOC and eCO2 pair.
    ui->groupBox_offset_ch1->setVisible(true);
    ui->groupBox_offset_ch2->setVisible(offsetNumber(pair, 2) != 0);
    ui->groupBox_sensitivity->setVisible(pair == 3);
    // Pairs 3 and 4 have fixed units, ppm and ppm or °C and %, whatever the output type.
    if (pair == 3 || pair == 4) {
        ui->label_unit_ch1->setText(pair == 3 ? QStringLiteral("ppm") : degreeC());
        ui->label_unit_ch1->adjustFontSize();
        ui->label_unit_ch2->setText(pair == 3 ? QStringLiteral("ppm") : QStringLiteral("%"));
        ui->label_unit_ch2->adjustFontSize();
    }
}

// ---- writes ---------------------------------------------------------------------

void PmCalibrator::writeOutputType(int id)
{
    // Example: the number-per-cm3 radio (id 201) writes "ATCMODE 1". The status text names mass
    // only for id 200 and number concentration for any other id.
    writeMode(OutputTypeStep, QStringLiteral("ATCMODE"), id - kPmOutputTypeId,
              tr("change the sensor output mode to '")
                  + (id == kPmOutputTypeId ? QStringLiteral("Mass Concentration'.") : QStringLiteral("Number Concentration'.")));
}

void PmCalibrator::writeCounterType(int id)
{
    writeMode(CounterStep, QStringLiteral("ATCNORML"), id - kPmCounterTypeId,
              tr("change the counter mode to '")
                  + (id == kPmCounterTypeId ? QStringLiteral("Cumulative mode'.") : QStringLiteral("Differential mode'.")));
}

// A radio button's write: on every click, while the page is idle.
void PmCalibrator::writeMode(int step, const QString& stem, int value, const QString& status)
{
    // A click while the engine is busy writes nothing; the clicked radio stays checked until
    // showTypes runs again.
    if (!m_engine->isIdle())
        return;
    // Without a host only the status message is skipped; the write is still queued.
    if (CalibratorHost* host = m_engine->host())
        host->showStatusMessage(status);
    m_engine->queue(APPLY, step, stem + QLatin1Char(' ') + QString::number(value) + QLatin1String("\r\n"));
}

void PmCalibrator::writeOffset(int view)
{
    // k is 0 when the view has no offset in the selected pair, for example view 2 of pair 2, and
    // nothing is written then.
    const int k = offsetNumber(m_pairs->selected(), view);
    if (k == 0)
        return;
    const QDoubleSpinBox* box = view == 1 ? ui->doubleSpinBox_offset_ch1 : ui->doubleSpinBox_offset_ch2;
    // Example: offset 4 writes "ATCOFF4 " followed by the box's fixed-decimals text, and its
    // answer comes back at OffsetStep + 3.
    m_engine->queue(APPLY, OffsetStep + k - 1,
                    QStringLiteral("ATCOFF%1 ").arg(k) + ValueStyle::writeBackFixed(box) + QLatin1String("\r\n"), k);
}

void PmCalibrator::startZeroCalibration()
{
    // If the page is deleted while the question is open, the QPointer turns null and nothing more
    // is touched. The engine is checked for idle only after the answer, since a read may have
    // begun meanwhile.
    QPointer<PmCalibrator> self(this);
    const auto answer = MessageBoxes::question(
        this, tr("Zero Calibrate Mode"),
        tr("Would you like to change to zero calibrate mode?\nYou have to wait for 4 hours."));
    if (!self || answer != QMessageBox::Yes || !m_engine->isIdle())
        return;
    // The start time goes out as whole seconds since 1970, the same kind of number
    // zeroCalibrationStep accepts as the answer.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    m_engine->queue(APPLY, ZeroCalibrationStep,
                    QStringLiteral("ATCZRCL ") + QString::number(quint64(now)) + QLatin1String("\r\n"));
}
