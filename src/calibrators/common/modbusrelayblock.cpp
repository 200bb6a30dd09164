#include "modbusrelayblock.h"

#include "valuestyle.h"
#include "calibrators/common/formwidgets.h"
#include "globals.h"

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
    m_baudBox = formWidget<QComboBox>(form, "comboBox_modbus_baudrate");
    m_timeoutBox = formWidget<QComboBox>(form, "comboBox_modbus_timeout");
    m_swapBox = formWidget<QCheckBox>(form, "checkBox_modbus_byteswap");
    m_addrBox = formWidget<QSpinBox>(form, "spinBox_modbus_addr");
    m_channelBox = formWidget<QComboBox>(form, "comboBox_modbus_channel");
    m_maxBox = formWidget<QDoubleSpinBox>(form, "doubleSpinBox_modbus_max");
    m_holdBox = formWidget<QSpinBox>(form, "spinBox_modbus_hold_min");
    m_relayAddrBox = formWidget<QSpinBox>(form, "spinBox_modbus_relay_addr");
    m_relayNoBox = formWidget<QComboBox>(form, "comboBox_modbus_relay_no");
    m_slaveButton = formWidget<QAbstractButton>(form, "radioButton_Slave");
    m_masterButton = formWidget<QAbstractButton>(form, "radioButton_Master");
    m_rs485OffButton = formWidget<QAbstractButton>(form, "radioButton_485_off");
    m_rs485OnButton = formWidget<QAbstractButton>(form, "radioButton_485_on");

    m_modeGroupBox = formWidget<QGroupBox>(form, "groupBox_modbus_mode");
    m_rs485GroupBox = formWidget<QGroupBox>(form, "groupBox_485onoff");
    m_addrGroupBox = formWidget<QGroupBox>(form, "groupBox_modbus_addr");
    m_swapGroupBox = formWidget<QGroupBox>(form, "groupBox_modbus_byteswap");
    m_masterGroups = {
        formWidget<QGroupBox>(form, "groupBox_modbus_max"),
        formWidget<QGroupBox>(form, "groupBox_modbus_channel"),
        formWidget<QGroupBox>(form, "groupBox_modbus_hold_min"),
        formWidget<QGroupBox>(form, "groupBox_modbus_relay_no"),
        formWidget<QGroupBox>(form, "groupBox_modbus_relay_addr"),
    };
    m_settingGroups = QList<QGroupBox*>{m_modeGroupBox} + m_masterGroups
                      + QList<QGroupBox*>{formWidget<QGroupBox>(form, "groupBox_modbus_baudrate"),
                                          formWidget<QGroupBox>(form, "groupBox_modbus_timeout"), m_swapGroupBox,
                                          m_addrGroupBox};

    fillCombo(m_baudBox, {"4800", "9600", "14400", "19200", "38400", "57600"}, 0);
    fillCombo(m_timeoutBox, {"1 Second", "150 mSec", "300 mSec", "600 mSec", "2 Second"}, 0);
    fillCombo(m_channelBox, {"1 Channel", "2 Channel", "3 Channel", "4 Channel"}, 0);
    fillCombo(m_relayNoBox, {"RLY1", "RLY2", "RLY3", "RLY4", "RLY5", "RLY6", "RLY7", "RLY8"}, 1);

    // Edit markers: a combo is green again when it shows the device's value.
    ValueStyle::markOnEdit(m_channelBox, [this] { return QVariant(m_channel); });
    ValueStyle::markOnEdit(m_baudBox, [this] { return QVariant(m_baudrate); });
    ValueStyle::markOnEdit(m_timeoutBox, [this] { return QVariant(m_timeout); });
    ValueStyle::markOnEdit(m_relayNoBox, [this] { return QVariant(m_relayIndex + 1); });
    for (QSpinBox* box : {m_addrBox, m_relayAddrBox, m_holdBox})
        ValueStyle::markOnEdit(box);
    ValueStyle::markOnEdit(m_maxBox);

    const int s = m_config.modeStep;
    connectWriter("toolButton_modbus_relay_addr_apply", s + 2, "ATCMSTID",
                  [this] { return QString::number(m_relayAddrBox->value()); });
    connectWriter("toolButton_modbus_channel_apply", s + 1, "ATCMODCH",
                  [this] { return QString::number(m_channelBox->currentData().toInt()); });
    connectWriter("toolButton_modbus_relay_no_apply", s + 3, "ATCRLYNO",
                  [this] { return QString::number(m_relayNoBox->currentData().toInt()); });
    connectWriter("toolButton_modbus_hold_min_apply", s + 5, "ATCRLYDLY",
                  [this] { return QString::number(m_holdBox->value()); });
    connectWriter("toolButton_modbus_max_apply", s + 4, "ATCPPMMAX",
                  [this] { return QString::number(m_maxBox->value(), 'g', 6); });
    connectWriter("toolButton_modbus_baudrate_apply", s + 6, "ATCMODBR",
                  [this] { return QString::number(m_baudBox->currentData().toInt()); });
    connectWriter("toolButton_modbus_timeout_apply", s + 7, "ATCMODTO",
                  [this] { return QString::number(m_timeoutBox->currentData().toInt()); });
    connectWriter("toolButton_modbus_byteswap_apply", s + 8, "ATCMODSW",
                  [this] { return QString(m_swapBox->isChecked() ? QLatin1Char('1') : QLatin1Char('0')); });
    connectWriter("toolButton_modbus_addr_apply", s + 9, "ATCMODID",
                  [this] { return QString::number(m_addrBox->value()); });

    // Radio settings are written on every click, while the page is idle.
    m_isMaster = false;
    m_slaveButton->setChecked(true);
    m_modeGroup = new QButtonGroup(form);
    m_modeGroup->addButton(m_slaveButton, m_config.modeBaseId);
    m_modeGroup->addButton(m_masterButton, m_config.modeBaseId + 1);
    connect(m_modeGroup, &QButtonGroup::idClicked, this,
            [this](int id) { writeRadio(m_config.modeStep, QStringLiteral("ATCISMST"), id - m_config.modeBaseId); });
    m_rs485On = false;
    m_rs485OffButton->setChecked(true);
    m_rs485Group = new QButtonGroup(form);
    m_rs485Group->addButton(m_rs485OffButton, m_config.rs485BaseId);
    m_rs485Group->addButton(m_rs485OnButton, m_config.rs485BaseId + 1);
    connect(m_rs485Group, &QButtonGroup::idClicked, this,
            [this](int id) { writeRadio(m_config.rs485Step, QStringLiteral("ATCSON"), id - m_config.rs485BaseId); });
}

void ModbusRelayBlock::connectWriter(const char* button, int step, const QString& stem, std::function<QString()> value)
{
    QToolButton* b = formWidget<QToolButton>(m_form, button);
    connect(b, &QToolButton::pressed, this, [this, step, stem, value] {
        m_engine->queue(APPLY, step, stem + QLatin1Char(' ') + value() + QLatin1String("\r\n"));
    });
}

void ModbusRelayBlock::writeRadio(int step, const QString& stem, int value)
{
    if (!m_engine->isIdle())
        return;
    m_engine->queue(APPLY, step, stem + QLatin1Char(' ') + QString::number(value) + QLatin1String("\r\n"));
}

// A code the device sent: taken when accepted, else the combo goes back to
// the stored one and shows in its tool tip what was sent.
Outcome ModbusRelayBlock::showCombo(QComboBox* box, int* member, int index, bool accepted, const Answer& a)
{
    if (accepted)
        *member = index;
    else
        box->setCurrentIndex(*member);
    ValueStyle::showDeviceData(box, a.toInt(), a.value);
    return Outcome::Done;
}

namespace {

// Every MODBUS and relay setting but the threshold is a whole number.
QList<CommandEngine::Step> wholeNumbers(QList<CommandEngine::Step> steps)
{
    for (CommandEngine::Step& step : steps) {
        if (step.stem != QLatin1String("ATCPPMMAX"))
            step.kind = CommandEngine::Value::Whole;
    }
    return steps;
}

} // namespace

QList<CommandEngine::Step> ModbusRelayBlock::slaveSteps()
{
    const int s = m_config.modeStep;
    return wholeNumbers({
        CommandEngine::valueStep(s + 6, QStringLiteral("ATCMODBR"), [this](const Answer& a) {
            const int v = a.toInt();
            return showCombo(m_baudBox, &m_baudrate, v, v >= 0 && v <= 5, a);
        }),
        CommandEngine::valueStep(s + 7, QStringLiteral("ATCMODTO"), [this](const Answer& a) {
            const int v = a.toInt();
            return showCombo(m_timeoutBox, &m_timeout, v, v >= 0 && v <= 4, a);
        }),
        CommandEngine::valueStep(s + 8, QStringLiteral("ATCMODSW"), [this](const Answer& a) {
            m_swapBox->setChecked(a.toUInt() == 1);
            return Outcome::Done;
        }),
        CommandEngine::valueStep(s + 9, QStringLiteral("ATCMODID"), [this](const Answer& a) {
            ValueStyle::showDeviceValue(m_addrBox, a.toInt(), a.value);
            return Outcome::Done;
        }),
    });
}

QList<CommandEngine::Step> ModbusRelayBlock::masterSteps()
{
    const int s = m_config.modeStep;
    const int fw = m_config.masterFromFirmware;
    return wholeNumbers({
        CommandEngine::valueStep(s, QStringLiteral("ATCISMST"), [this](const Answer& a) {
            m_isMaster = a.toInt() != 0;
            updateVisibility();
            return Outcome::Done;
        }, fw),
        CommandEngine::valueStep(s + 1, QStringLiteral("ATCMODCH"), [this](const Answer& a) {
            const int v = a.toInt();
            return showCombo(m_channelBox, &m_channel, v, v >= 0 && v < channelCount, a);
        }, fw),
        CommandEngine::valueStep(s + 2, QStringLiteral("ATCMSTID"), [this](const Answer& a) {
            ValueStyle::showDeviceValue(m_relayAddrBox, a.toInt(), a.value);
            return Outcome::Done;
        }, fw),
        CommandEngine::valueStep(s + 3, QStringLiteral("ATCRLYNO"), [this](const Answer& a) {
            const int v = a.toInt();
            return showCombo(m_relayNoBox, &m_relayIndex, v - 1, v >= 1 && v <= 8, a);
        }, fw),
        CommandEngine::valueStep(s + 4, QStringLiteral("ATCPPMMAX"), [this](const Answer& a) {
            ValueStyle::showDeviceValue(m_maxBox, a.toDouble(), a.value);
            return Outcome::Done;
        }, fw),
        CommandEngine::valueStep(s + 5, QStringLiteral("ATCRLYDLY"), [this](const Answer& a) {
            ValueStyle::showDeviceValue(m_holdBox, a.toInt(), a.value);
            return Outcome::Done;
        }, fw),
    });
}

QList<CommandEngine::Step> ModbusRelayBlock::rs485Steps()
{
    return wholeNumbers({CommandEngine::valueStep(m_config.rs485Step, QStringLiteral("ATCSON"), [this](const Answer& a) {
        m_rs485On = a.toInt() != 0;
        updateVisibility();
        return Outcome::Done;
    }, m_config.rs485FromFirmware)});
}

QList<CommandEngine::Step> ModbusRelayBlock::allSteps()
{
    return slaveSteps() + masterSteps() + rs485Steps();
}

void ModbusRelayBlock::reset()
{
    m_baudrate = 0;
    m_baudBox->setCurrentIndex(0);
    ValueStyle::markPlain(m_baudBox);
    m_timeout = 0;
    m_timeoutBox->setCurrentIndex(0);
    ValueStyle::markPlain(m_timeoutBox);
    m_addrBox->setValue(54);
    ValueStyle::markPlain(m_addrBox);
    m_rs485On = false;
    m_rs485OffButton->setChecked(true);
    m_isMaster = false;
    m_channel = 0;
    m_channelBox->setCurrentIndex(0);
    ValueStyle::markPlain(m_channelBox);
    m_relayIndex = 0;
    m_relayNoBox->setCurrentIndex(0);
    ValueStyle::markPlain(m_relayNoBox);
}

void ModbusRelayBlock::updateVisibility()
{
    const int fw = m_engine->firmware();
    if (fw < m_config.masterFromFirmware) {
        m_rs485GroupBox->setVisible(false);
        m_modeGroupBox->setVisible(false);
        for (QGroupBox* g : m_masterGroups)
            g->setVisible(false);
        return;
    }
    m_modeGroupBox->setVisible(true);
    m_maxBox->setSuffix(m_config.thresholdSuffix);
    (m_isMaster ? m_masterButton : m_slaveButton)->setChecked(true);
    m_addrGroupBox->setVisible(!m_isMaster);
    m_swapGroupBox->setVisible(!m_isMaster);
    for (QGroupBox* g : m_masterGroups)
        g->setVisible(m_isMaster);
    if (fw >= m_config.rs485FromFirmware) {
        m_rs485GroupBox->setVisible(true);
        (m_rs485On ? m_rs485OnButton : m_rs485OffButton)->setChecked(true);
    } else {
        m_rs485GroupBox->setVisible(false);
    }
}

void ModbusRelayBlock::setWidgetsEnabled(bool on)
{
    // With an RS485 switch, its settings only count while it is on.
    const bool settings = on && (m_engine->firmware() < m_config.rs485FromFirmware || m_rs485On);
    for (QGroupBox* g : m_settingGroups)
        g->setEnabled(settings);
    m_rs485GroupBox->setEnabled(on);
}
