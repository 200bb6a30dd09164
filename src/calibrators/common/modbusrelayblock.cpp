/*
 * Handles a device's Modbus and relay settings. Each configured row pairs a setting with an engine
 * step number, and the constructor looks up only the widgets of configured rows. Apply buttons and
 * radio clicks queue write commands built from the stem, a blank, the value and CR LF, in APPLY
 * mode. makeStep turns each row into a read step whose handler shows the device's answer in that
 * setting's widget, and slaveSteps, masterSteps and rs485Steps group the rows by kind. The stored
 * mode and RS485 state drive showRadios, updateVisibility and setWidgetsEnabled, with firmware
 * thresholds from Config deciding what is shown and enabled.
 */
#include "modbusrelayblock.h"

#include "calib/valuestyle.h"
#include "calibrators/common/formwidgets.h"
#include "core/globals.h"
#include "core/logstream.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QSpinBox>
#include <QToolButton>

using Outcome = CommandEngine::Outcome;
using Answer = CommandEngine::Answer;

namespace {

// Significant digits of the threshold as written; its echo is compared at
// the same precision.
const int kThresholdDigits = 6;

void fillCombo(QComboBox* box, const QStringList& texts, int firstCode)
{
    for (int i = 0; i < texts.size(); ++i)
        box->addItem(texts.at(i), firstCode + i);
}

} // namespace

ModbusRelayBlock::ModbusRelayBlock(QWidget* form, CommandEngine* engine, const Config& config)
    : PageBlock(form, engine)
    , m_config(config)
{
    // Default rows are offsets from modeStep. Example: modeStep 20 gives MasterMode 20,
    // ThresholdChannel 21, Threshold 24, BaudRate 26 and SlaveAddress 29, while Rs485 takes
    // rs485Step. Row order is also the read order within each kind.
    if (m_config.rows.isEmpty()) {
        const int s = m_config.modeStep;
        m_config.rows = {{BaudRate, s + 6},     {Timeout, s + 7},          {ByteSwap, s + 8},
                         {SlaveAddress, s + 9}, {MasterMode, s},           {ThresholdChannel, s + 1},
                         {RelayAddress, s + 2}, {RelayNo, s + 3},          {Threshold, s + 4},
                         {HoldingTime, s + 5},  {Rs485, m_config.rs485Step}};
    }

    if (has(BaudRate)) {
        m_baudBox = formWidget<QComboBox>(form, "comboBox_modbus_baudrate");
        // Each entry's data is its position from 0, and that code is what gets written. "19200"
        // sends 3, not the rate.
        fillCombo(m_baudBox, {"4800", "9600", "14400", "19200", "38400", "57600"}, 0);
        ValueStyle::markOnEdit(m_baudBox);
        connectWriter(BaudRate, "toolButton_modbus_baudrate_apply",
                      [this] { return QString::number(m_baudBox->currentData().toInt()); });
    }
    if (has(Timeout)) {
        m_timeoutBox = formWidget<QComboBox>(form, "comboBox_modbus_timeout");
        // Same coding as the baud rate: "600 mSec" sends 3.
        fillCombo(m_timeoutBox, {"1 Second", "150 mSec", "300 mSec", "600 mSec", "2 Second"}, 0);
        ValueStyle::markOnEdit(m_timeoutBox);
        connectWriter(Timeout, "toolButton_modbus_timeout_apply",
                      [this] { return QString::number(m_timeoutBox->currentData().toInt()); });
    }
    if (has(ByteSwap)) {
        m_swapBox = formWidget<QCheckBox>(form, "checkBox_modbus_byteswap");
        m_swapGroupBox = formWidget<QGroupBox>(form, groupName(ByteSwap));
        // The byte swap goes out as "1" when checked and "0" otherwise.
        connectWriter(ByteSwap, "toolButton_modbus_byteswap_apply",
                      [this] { return QString(m_swapBox->isChecked() ? QLatin1Char('1') : QLatin1Char('0')); });
    }
    if (has(SlaveAddress)) {
        m_addrBox = formWidget<QSpinBox>(form, "spinBox_modbus_addr");
        m_addrGroupBox = formWidget<QGroupBox>(form, groupName(SlaveAddress));
        ValueStyle::markOnEdit(m_addrBox);
        connectWriter(SlaveAddress, "toolButton_modbus_addr_apply",
                      [this] { return QString::number(m_addrBox->value()); });
    }
    if (has(ThresholdChannel)) {
        m_channelBox = formWidget<QComboBox>(form, "comboBox_modbus_channel");
        // The four default entries, coded 0 to 3, are used only when Config lists no (text, code)
        // pairs of its own.
        if (m_config.thresholdChannels.isEmpty())
            fillCombo(m_channelBox, {"1 Channel", "2 Channel", "3 Channel", "4 Channel"}, 0);
        for (const Channel& c : qAsConst(m_config.thresholdChannels))
            m_channelBox->addItem(c.first, c.second);
        ValueStyle::markOnEdit(m_channelBox);
        connectWriter(ThresholdChannel, "toolButton_modbus_channel_apply",
                      [this] { return QString::number(m_channelBox->currentData().toInt()); });
    }
    if (has(RelayAddress)) {
        m_relayAddrBox = formWidget<QSpinBox>(form, "spinBox_modbus_relay_addr");
        ValueStyle::markOnEdit(m_relayAddrBox);
        connectWriter(RelayAddress, "toolButton_modbus_relay_addr_apply",
                      [this] { return QString::number(m_relayAddrBox->value()); });
    }
    if (has(RelayNo)) {
        m_relayNoBox = formWidget<QComboBox>(form, "comboBox_modbus_relay_no");
        // Relay codes start at 1, so "RLY3" sends 3. The read side stores code minus 1 as the
        // index and adds the 1 back for the device style.
        fillCombo(m_relayNoBox, {"RLY1", "RLY2", "RLY3", "RLY4", "RLY5", "RLY6", "RLY7", "RLY8"}, 1);
        ValueStyle::markOnEdit(m_relayNoBox);
        connectWriter(RelayNo, "toolButton_modbus_relay_no_apply",
                      [this] { return QString::number(m_relayNoBox->currentData().toInt()); });
    }
    if (has(Threshold)) {
        m_maxBox = formWidget<QDoubleSpinBox>(form, "doubleSpinBox_modbus_max");
        ValueStyle::markOnEdit(m_maxBox);
        connectWriter(Threshold, "toolButton_modbus_max_apply",
                      [this] {
                          // The threshold goes out with 6 significant digits: 12.3456789 becomes
                          // "12.3457". The read step checks its echo at the same precision.
                          return ValueStyle::writeBackText(m_maxBox, QString::number(m_maxBox->value(), 'g', kThresholdDigits));
                      });
    }
    if (has(HoldingTime)) {
        m_holdBox = formWidget<QSpinBox>(form, "spinBox_modbus_hold_min");
        ValueStyle::markOnEdit(m_holdBox);
        connectWriter(HoldingTime, "toolButton_modbus_hold_min_apply",
                      [this] { return QString::number(m_holdBox->value()); });
    }

    // Radio settings are written on every click, while the page is idle.
    if (has(MasterMode)) {
        m_slaveButton = formWidget<QAbstractButton>(form, "radioButton_Slave");
        m_masterButton = formWidget<QAbstractButton>(form, "radioButton_Master");
        m_modeGroupBox = formWidget<QGroupBox>(form, groupName(MasterMode));
        // Both groups are parented to the form. Button ids are the configured base and base + 1,
        // so subtracting the base gives 0 for slave and 1 for master (off and on for RS485).
        m_modeGroup = new QButtonGroup(form);
        m_modeGroup->addButton(m_slaveButton, m_config.modeBaseId);
        m_modeGroup->addButton(m_masterButton, m_config.modeBaseId + 1);
        connect(m_modeGroup, &QButtonGroup::idClicked, this,
                [this](int id) { writeRadio(MasterMode, id - m_config.modeBaseId); });
    }
    if (has(Rs485)) {
        m_rs485OffButton = formWidget<QAbstractButton>(form, "radioButton_485_off");
        m_rs485OnButton = formWidget<QAbstractButton>(form, "radioButton_485_on");
        m_rs485GroupBox = formWidget<QGroupBox>(form, groupName(Rs485));
        m_rs485Group = new QButtonGroup(form);
        m_rs485Group->addButton(m_rs485OffButton, m_config.rs485BaseId);
        m_rs485Group->addButton(m_rs485OnButton, m_config.rs485BaseId + 1);
        connect(m_rs485Group, &QButtonGroup::idClicked, this,
                [this](int id) { writeRadio(Rs485, id - m_config.rs485BaseId); });
    }

    // A click the device refused leaves the radios at the settings in force.
    connect(engine, &CommandEngine::busyChanged, this, [this](bool busy) {
        if (!busy)
            showRadios();
    });

    // Collects group boxes for two purposes. Every row except the RS485 switch goes into
    // m_settingGroups, which setWidgetsEnabled locks together. Every Master-kind row except the
    // mode itself goes into m_masterGroups, which are shown only in master mode.
    for (const Row& r : qAsConst(m_config.rows)) {
        if (r.setting == Rs485)
            continue;
        QGroupBox* g = formWidget<QGroupBox>(form, groupName(r.setting));
        m_settingGroups << g;
        if (kind(r.setting) == Master && r.setting != MasterMode)
            m_masterGroups << g;
    }
}

// Command stems per setting; a value outside the enum gets an empty stem.
QString ModbusRelayBlock::stem(Setting setting)
{
    switch (setting) {
    case BaudRate: return QStringLiteral("ATCMODBR");
    case Timeout: return QStringLiteral("ATCMODTO");
    case ByteSwap: return QStringLiteral("ATCMODSW");
    case SlaveAddress: return QStringLiteral("ATCMODID");
    case MasterMode: return QStringLiteral("ATCISMST");
    case ThresholdChannel: return QStringLiteral("ATCMODCH");
    case RelayAddress: return QStringLiteral("ATCMSTID");
    case RelayNo: return QStringLiteral("ATCRLYNO");
    case Threshold: return QStringLiteral("ATCPPMMAX");
    case HoldingTime: return QStringLiteral("ATCRLYDLY");
    case Rs485: return QStringLiteral("ATCSON");
    }
    return QString();
}

const char* ModbusRelayBlock::groupName(Setting setting)
{
    switch (setting) {
    case BaudRate: return "groupBox_modbus_baudrate";
    case Timeout: return "groupBox_modbus_timeout";
    case ByteSwap: return "groupBox_modbus_byteswap";
    case SlaveAddress: return "groupBox_modbus_addr";
    case MasterMode: return "groupBox_modbus_mode";
    case ThresholdChannel: return "groupBox_modbus_channel";
    case RelayAddress: return "groupBox_modbus_relay_addr";
    case RelayNo: return "groupBox_modbus_relay_no";
    case Threshold: return "groupBox_modbus_max";
    case HoldingTime: return "groupBox_modbus_hold_min";
    case Rs485: return "groupBox_485onoff";
    }
    return "";
}

// The four slave-side settings, then the RS485 switch. Everything else, including MasterMode, is
// Master kind and is read by masterSteps.
ModbusRelayBlock::Kind ModbusRelayBlock::kind(Setting setting)
{
    switch (setting) {
    case BaudRate:
    case Timeout:
    case ByteSwap:
    case SlaveAddress:
        return Slave;
    case Rs485:
        return Switch;
    default:
        return Master;
    }
}

bool ModbusRelayBlock::has(Setting setting) const
{
    // step returns -1 for a setting with no row. With duplicate rows, the first one wins.
    return step(setting) >= 0;
}

int ModbusRelayBlock::step(Setting setting) const
{
    for (const Row& r : m_config.rows) {
        if (r.setting == setting)
            return r.step;
    }
    return -1;
}

void ModbusRelayBlock::connectWriter(Setting setting, const char* button, std::function<QString()> value)
{
    // The value function runs at press time, so the box's current content is sent. The write
    // happens on pressed(), not clicked().
    QToolButton* b = formWidget<QToolButton>(m_form, button);
    const int seq = step(setting);
    const QString command = stem(setting);
    connect(b, &QToolButton::pressed, this, [this, seq, command, value] {
        m_engine->queue(APPLY, seq, command + QLatin1Char(' ') + value() + QLatin1String("\r\n"));
    });
}

void ModbusRelayBlock::writeRadio(Setting setting, int value)
{
    // A click while the engine is busy sends nothing. The busyChanged handler then restores the
    // radios from the stored state.
    if (!m_engine->isIdle())
        return;
    // Example: Master clicked with modeBaseId 0 gives id 1 and queues "ATCISMST 1" followed by CR
    // LF.
    m_engine->queue(APPLY, step(setting), stem(setting) + QLatin1Char(' ') + QString::number(value)
                                               + QLatin1String("\r\n"));
}

bool ModbusRelayBlock::thresholdAccepts(int code) const
{
    // A code must exist in the combo. With thresholdBelowChannelCount it must also be below
    // channelCount.
    if (m_channelBox->findData(code) < 0)
        return false;
    return !m_config.thresholdBelowChannelCount || code < channelCount;
}

// A code the device sent: taken when the setting has it. Otherwise a write's
// echo is an error (the device did not store what was asked), and a read
// goes on with the combo at the stored entry, unstyled, the code in its tip;
// the device's value is then unknown, so no entry shows the device style.
Outcome ModbusRelayBlock::showCombo(QComboBox* box, int* member, int stored, bool accepted, const Answer& a)
{
    if (!accepted) {
        LogStream() << "setting out of its range :" << a.line;
        // In APPLY mode the answer is the echo of a write, so an unaccepted value fails the write.
        if (m_engine->mode() == APPLY)
            return Outcome::Error;
        // A read puts the combo back at the entry stored before this answer.
        box->setCurrentIndex(*member);
        ValueStyle::showRefused(box, a.value);
        return Outcome::Done;
    }
    *member = stored;
    // The relay combo's data is index + 1, so its style is matched against the code rather than
    // the stored index.
    ValueStyle::showDeviceData(box, box == m_relayNoBox ? stored + 1 : stored, a.value);
    return Outcome::Done;
}

CommandEngine::Step ModbusRelayBlock::makeStep(const Row& row)
{
    const Kind k = kind(row.setting);
    // The firmware threshold for the row's kind goes to valueStep: masterFromFirmware for Master
    // settings, rs485FromFirmware for the switch, 0 for slave settings.
    const int gate = k == Master ? m_config.masterFromFirmware : k == Switch ? m_config.rs485FromFirmware : 0;
    // Every setting but the threshold is a whole number.
    std::function<Outcome(int, const Answer&)> take;
    switch (row.setting) {
    case BaudRate:
        take = [this](int v, const Answer& a) {
            return showCombo(m_baudBox, &m_baudrate, v, m_baudBox->findData(v) >= 0, a);
        };
        break;
    case Timeout:
        take = [this](int v, const Answer& a) {
            return showCombo(m_timeoutBox, &m_timeout, v, m_timeoutBox->findData(v) >= 0, a);
        };
        break;
    case ByteSwap:
        take = [this](int v, const Answer&) {
            m_swapBox->setChecked(v == 1);
            return Outcome::Done;
        };
        break;
    case SlaveAddress:
        take = [this](int v, const Answer& a) {
            ValueStyle::showDeviceValue(m_addrBox, v, a.value);
            return Outcome::Done;
        };
        break;
    case MasterMode:
    case Rs485:
        take = [this, setting = row.setting](int v, const Answer&) {
            (setting == MasterMode ? m_mode : m_rs485) = v != 0 ? 1 : 0;
            updateVisibility();
            return Outcome::Done;
        };
        break;
    case ThresholdChannel:
        take = [this](int v, const Answer& a) {
            return showCombo(m_channelBox, &m_channel, v, thresholdAccepts(v), a);
        };
        break;
    case RelayAddress:
        take = [this](int v, const Answer& a) {
            ValueStyle::showDeviceValue(m_relayAddrBox, v, a.value);
            return Outcome::Done;
        };
        break;
    case RelayNo:
        take = [this](int v, const Answer& a) {
            return showCombo(m_relayNoBox, &m_relayIndex, v - 1,
                             v >= 1 && v <= m_relayNoBox->count(), a);
        };
        break;
    case HoldingTime:
        take = [this](int v, const Answer& a) {
            ValueStyle::showDeviceValue(m_holdBox, v, a.value);
            return Outcome::Done;
        };
        break;
    case Threshold:
        // The threshold is the only decimal setting. Its step compares echoes to 6 significant
        // digits and shows the value with the box's decimals.
        return CommandEngine::valueStep(row.step, stem(row.setting), [this](const Answer& a) {
            ValueStyle::showDeviceValue(m_maxBox, a.toDouble(), a.value);
            return Outcome::Done;
        }, gate).echoSignificant(kThresholdDigits).shownWith(m_maxBox->decimals());
    }
    // The engine has judged the number (a whole one) before this runs, and
    // the answer to a write against the value written.
    return CommandEngine::valueStep(row.step, stem(row.setting), [take](const Answer& a) { return take(a.toInt(), a); }, gate)
        .as(CommandEngine::Value::Whole);
}

QList<CommandEngine::Step> ModbusRelayBlock::steps(Kind k)
{
    QList<CommandEngine::Step> out;
    // Rows keep their configured order within a kind.
    for (const Row& r : qAsConst(m_config.rows)) {
        if (kind(r.setting) == k)
            out << makeStep(r);
    }
    return out;
}

QList<CommandEngine::Step> ModbusRelayBlock::slaveSteps()
{
    return steps(Slave);
}

QList<CommandEngine::Step> ModbusRelayBlock::masterSteps()
{
    return steps(Master);
}

QList<CommandEngine::Step> ModbusRelayBlock::rs485Steps()
{
    return steps(Switch);
}

QList<CommandEngine::Step> ModbusRelayBlock::allSteps()
{
    // The full read order is slave settings, then master settings, then the RS485 switch.
    return slaveSteps() + masterSteps() + rs485Steps();
}

void ModbusRelayBlock::reset()
{
    // Every setting the block reads, so that a read that fails leaves none
    // of an earlier one as the device's, nor for its Apply to send.
    m_baudrate = 0;
    m_timeout = 0;
    m_channel = 0;
    m_relayIndex = 0;
    for (QComboBox* box : {m_baudBox, m_timeoutBox, m_channelBox, m_relayNoBox})
        ValueStyle::clearRead(box, 0);
    ValueStyle::clearRead(m_swapBox, false);
    ValueStyle::clearRead(m_addrBox, 54);
    ValueStyle::clearRead(m_relayAddrBox, m_relayAddrBox ? m_relayAddrBox->minimum() : 0);
    ValueStyle::clearRead(m_maxBox, m_maxBox ? qMax(0.0, m_maxBox->minimum()) : 0);
    ValueStyle::clearRead(m_holdBox, m_holdBox ? m_holdBox->minimum() : 0);
    // The switch and the mode are unknown until the read names them; a
    // firmware that shows the mode before it reads it has it in slave.
    m_rs485 = -1;
    // Below masterFromFirmware the mode is taken as 0 (slave); from it on, -1 stands for unknown
    // until the read answers.
    m_mode = m_engine->firmware() < m_config.masterFromFirmware ? 0 : -1;
    showRadios();
}

void ModbusRelayBlock::showRadios()
{
    if (m_modeGroup)
        checkSetting(m_modeGroup, m_config.modeBaseId, m_mode);
    if (m_rs485Group)
        checkSetting(m_rs485Group, m_config.rs485BaseId, m_rs485);
}

int ModbusRelayBlock::masterShownFromFirmware() const
{
    // A negative masterShownFromFirmware falls back to masterFromFirmware.
    return m_config.masterShownFromFirmware >= 0 ? m_config.masterShownFromFirmware : m_config.masterFromFirmware;
}

void ModbusRelayBlock::updateVisibility()
{
    const int fw = m_engine->firmware();
    // On older firmware the mode, RS485 and relay groups are hidden, and the suffix and radios are
    // left untouched.
    if (fw < masterShownFromFirmware()) {
        for (QGroupBox* g : {m_rs485GroupBox, m_modeGroupBox}) {
            if (g)
                g->setVisible(false);
        }
        for (QGroupBox* g : qAsConst(m_masterGroups))
            g->setVisible(false);
        return;
    }
    if (m_maxBox)
        m_maxBox->setSuffix(m_config.thresholdSuffix);
    if (m_modeGroupBox) {
        m_modeGroupBox->setVisible(true);
        // The slave address and byte swap belong to slave mode and are hidden while master is set.
        if (m_addrGroupBox)
            m_addrGroupBox->setVisible(!isMaster());
        if (m_swapGroupBox)
            m_swapGroupBox->setVisible(!isMaster());
    }
    showRadios();
    // Without a mode the relay settings are always the device's; with one,
    // only in master mode read.
    const bool relay = !m_modeGroupBox || isMaster();
    for (QGroupBox* g : qAsConst(m_masterGroups))
        g->setVisible(relay);
    if (m_rs485GroupBox) {
        // The RS485 group shows only from rs485FromFirmware on.
        m_rs485GroupBox->setVisible(fw >= m_config.rs485FromFirmware);
    }
}

void ModbusRelayBlock::setWidgetsEnabled(bool on)
{
    // With an RS485 switch, its settings only count while it is on: off or
    // not read, they are locked.
    const bool locked = m_rs485GroupBox && m_engine->firmware() >= m_config.rs485FromFirmware && !rs485On();
    // Every setting group shares one enabled state: on, and not locked by the switch.
    for (QGroupBox* g : qAsConst(m_settingGroups))
        g->setEnabled(on && !locked);
    if (m_rs485GroupBox)
        m_rs485GroupBox->setEnabled(on);
}
