/*
 * Sets up the single-channel RE400Z2-IR(I) page. It has one gas channel, a MODBUS block cut down
 * to baud rate, time-out and the relay unit's slave id, and its own pump controls. Two relay
 * lists, the holding time, the interval and the pump on/off buttons each send one "ATC..." command
 * through writeSetting. pumpSteps builds both the read tail and the write answers for these
 * commands, and showRelay and showMinutes put each answer into its widget. resetUi clears these
 * widgets after the shared GasPage reset.
 */
#include "gspcalibrator.h"

#include "ui_gspcalibrator.h"

#include "calib/valuestyle.h"

using Outcome = CommandEngine::Outcome;
using Answer = CommandEngine::Answer;
using Value = CommandEngine::Value;
using Setting = ModbusRelayBlock::Setting;

GspCalibrator::GspCalibrator(const QString& version, int firmware, const QString& serial, QWidget* parent,
                             CalibratorHost* host)
    : GasPage(QStringLiteral("RE400Z2-IR(I)"), firmware, serial, parent, host)
    , ui(new Ui::GspCalibrator)
{
    ui->setupUi(this);

    GasChannels::Config gas;
    gas.channels = 1;
    gas.steps = {SensorTypeStep, SensorNameStep, GasOffsetStep, TempOffsetStep, ParametersStep, ZeroStep, SpanStep,
                 FilterStep, CompensationStep, SensitivityStep, LastCalibrationStep, UsedHoursStep};
    gas.recordFields = 5;
    gas.temperatureFollowsLine = true;
    gas.sensitivityMax = 15;

    // Of the MODBUS block the unit has its own baud rate and time-out and the
    // slave id of the relay unit that switches the pumps.
    ModbusRelayBlock::Config modbus;
    modbus.rows = {{Setting::BaudRate, BaudRateStep}, {Setting::Timeout, TimeoutStep},
                   {Setting::RelayAddress, RelayAddressStep}};
    modbus.masterFromFirmware = 0;

    for (QComboBox* box : {ui->comboBox_modbus_input_relay_no, ui->comboBox_modbus_clean_relay_no}) {
        // Item n has data n and sits at index n-1, e.g. RLY3 at index 2 with data 3. writeSetting
        // sends the data, and showRelay selects the index.
        for (int n = 1; n <= 8; ++n)
            box->addItem(QStringLiteral("RLY%1").arg(n), n);
    }
    ValueStyle::markOnEdit(ui->comboBox_modbus_input_relay_no);
    ValueStyle::markOnEdit(ui->comboBox_modbus_clean_relay_no);
    ValueStyle::markOnEdit(ui->spinBox_modbus_hold_min);
    ValueStyle::markOnEdit(ui->spinBox_modbus_interval);
    connect(ui->toolButton_modbus_input_relay_no_apply, &QToolButton::pressed, this, [this] {
        // The current relay's data (1..8) becomes the argument, e.g. "ATCIRLYNO 3".
        writeSetting(InputRelayStep, "ATCIRLYNO", ui->comboBox_modbus_input_relay_no->currentData().toInt());
    });
    connect(ui->toolButton_modbus_clean_relay_no_apply, &QToolButton::pressed, this, [this] {
        writeSetting(CleanRelayStep, "ATCORLYNO", ui->comboBox_modbus_clean_relay_no->currentData().toInt());
    });
    connect(ui->toolButton_modbus_hold_min_apply, &QToolButton::pressed, this,
            [this] { writeSetting(HoldingTimeStep, "ATCTMOUT", ui->spinBox_modbus_hold_min->value()); });
    connect(ui->toolButton_modbus_interval_apply, &QToolButton::pressed, this,
            [this] { writeSetting(IntervalStep, "ATCINTVL", ui->spinBox_modbus_interval->value()); });
    // On and off send 1 and 0 to the same step.
    connect(ui->pushButton_input_on, &QPushButton::clicked, this, [this] { writeSetting(InputPumpStep, "ATCINPUT", 1); });
    connect(ui->pushButton_input_off, &QPushButton::clicked, this, [this] { writeSetting(InputPumpStep, "ATCINPUT", 0); });
    connect(ui->pushButton_clean_on, &QPushButton::clicked, this, [this] { writeSetting(CleanPumpStep, "ATCCLEAN", 1); });
    connect(ui->pushButton_clean_off, &QPushButton::clicked, this, [this] { writeSetting(CleanPumpStep, "ATCCLEAN", 0); });
    // The device takes no command for the pumps' holding times: they are
    // shown, and their apply buttons stay off.
    for (QToolButton* b : {ui->toolButton_modbus_hold_input_min_apply, ui->toolButton_modbus_hold_clean_min_apply}) {
        b->setEnabled(false);
        b->setToolTip(tr("The device reports this time; it cannot be changed from here."));
    }

    // The extra tables: pumpSteps(false) becomes the read tail and pumpSteps(true) the write
    // answers. The pump buttons are among the groups disabled while a command runs.
    setUpGas(gas, modbus, FactoryResetStep, BuildTimeStep, {ui->lcdNumber_ch1, ui->lcdNumber_ch1_temp},
             {ui->label_chart_ch1, ui->label_chart_ch1_temp},
             {ui->groupBox_build_time, ui->groupBox_modbus_hold_min, ui->groupBox_modbus_hold_input_min,
              ui->groupBox_modbus_hold_clean_min, ui->groupBox_modbus_interval, ui->groupBox_modbus_input_relay_no,
              ui->groupBox_modbus_clean_relay_no, ui->groupBox_factoryreset, ui->groupBox_ch1,
              ui->pushButton_input_on, ui->pushButton_input_off, ui->pushButton_clean_on, ui->pushButton_clean_off},
             {pumpSteps(false), pumpSteps(true)});
    start(version);
}

GspCalibrator::~GspCalibrator()
{
    hideDevice();
    resetUi();
    qDebug("~GspCalibrator()");
    delete ui;
}

// The pump timings and relays, after the relay unit's slave id.
QList<CommandEngine::Step> GspCalibrator::pumpSteps(bool forWrite)
{
    // Each step parses its answer as a whole number before the handler sees it.
    auto step = [](int seq, const char* stem, std::function<Outcome(const Answer&)> handle) {
        return CommandEngine::valueStep(seq, QLatin1String(stem), std::move(handle)).as(Value::Whole);
    };
    QList<CommandEngine::Step> steps{
        step(InputRelayStep, "ATCIRLYNO", [this, forWrite](const Answer& a) {
            // forWrite decides whether an unknown relay number is an error (write) or only shown
            // (read).
            return showRelay(ui->comboBox_modbus_input_relay_no, &m_inputRelayNo, a, forWrite);
        }),
        step(CleanRelayStep, "ATCORLYNO", [this, forWrite](const Answer& a) {
            return showRelay(ui->comboBox_modbus_clean_relay_no, &m_cleanRelayNo, a, forWrite);
        }),
        step(HoldingTimeStep, "ATCTMOUT", [this](const Answer& a) { return showMinutes(ui->spinBox_modbus_hold_min, a); }),
        step(IntervalStep, "ATCINTVL", [this](const Answer& a) { return showMinutes(ui->spinBox_modbus_interval, a); }),
    };
    // The write table answers the pump switches. The pumps' holding times have no write command,
    // so they are only in the read table.
    if (forWrite) {
        // The pump switches echo the state written; the engine judges the echo.
        auto pump = [](const Answer&) { return Outcome::Done; };
        steps << step(InputPumpStep, "ATCINPUT", pump) << step(CleanPumpStep, "ATCCLEAN", pump);
    } else {
        steps << step(InputHoldingStep, "ATCINDLY",
                      [this](const Answer& a) { return showMinutes(ui->spinBox_modbus_hold_input_min, a); })
              << step(CleanHoldingStep, "ATCCLDLY",
                      [this](const Answer& a) { return showMinutes(ui->spinBox_modbus_hold_clean_min, a); });
    }
    return steps;
}

// A relay number 1..8 is taken; another is not shown as the device's and,
// answering a write, ends it in its error.
Outcome GspCalibrator::showRelay(QComboBox* box, int* member, const Answer& a, bool forWrite)
{
    // The device's relay number, 1..8.
    const int relay = a.toInt();
    const bool known = relay >= 1 && relay <= 8;
    // An out-of-range answer keeps the last accepted relay. For example, with m_inputRelayNo at 2
    // and an answer of 9, the box stays on RLY3. The raw value is still passed to showDeviceData.
    // A read ends Done, a write ends Error.
    if (known)
        *member = relay - 1;
    box->setCurrentIndex(*member);
    ValueStyle::showDeviceData(box, relay, a.value);
    return known || !forWrite ? Outcome::Done : Outcome::Error;
}

Outcome GspCalibrator::showMinutes(QSpinBox* box, const Answer& a)
{
    // Any whole number is accepted and shown, and the answer is never an error.
    ValueStyle::showDeviceValue(box, a.toInt(), a.value);
    return Outcome::Done;
}

void GspCalibrator::writeSetting(int step, const char* stem, int value)
{
    // A click while the engine is busy is dropped, not queued.
    if (!m_engine->isIdle())
        return;
    // The command is the stem, a space, the number and CR LF, e.g. "ATCINPUT 1\r\n".
    m_engine->queue(APPLY, step, QLatin1String(stem) + QLatin1Char(' ') + QString::number(value) + QLatin1String("\r\n"));
}

void GspCalibrator::resetUi()
{
    // The shared reset runs first, then this page's own widgets are cleared.
    GasPage::resetUi();
    // The relay lists start over from the first relay until the device
    // answers, so a read that fails leaves no relay of an earlier one.
    m_inputRelayNo = 0;
    m_cleanRelayNo = 0;
    for (QComboBox* box : {ui->comboBox_modbus_input_relay_no, ui->comboBox_modbus_clean_relay_no})
        ValueStyle::clearRead(box, 0);
    // All four minute boxes are cleared the same way, including the two that are only read.
    for (QSpinBox* box : {ui->spinBox_modbus_hold_min, ui->spinBox_modbus_hold_input_min,
                          ui->spinBox_modbus_hold_clean_min, ui->spinBox_modbus_interval})
        ValueStyle::clearRead(box, 1);
}
