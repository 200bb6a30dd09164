#include "zq40calibrator.h"

#include "ui_zq40calibrator.h"

#include "calibrators/common/formwidgets.h"
#include <QButtonGroup>

using Outcome = CommandEngine::Outcome;
using Answer = CommandEngine::Answer;

namespace {
// The radios' ids are the device's type values plus this.
const int kTypeBaseId = 200;
} // namespace

Zq40Calibrator::Zq40Calibrator(const QString& version, int firmware, const QString& serial, QWidget* parent,
                               CalibratorHost* host)
    : ZqThermoPage(QStringLiteral("ZQ40"), firmware, serial, parent, host)
    , ui(new Ui::Zq40Calibrator)
{
    ui->setupUi(this);
    // No type lists: the type is the device's, one for both channels.
    // The type radios go off with the rest while a command runs: a click
    // then could not be sent.
    setUpBlocks(ChannelBlock::Config(),
                {ui->groupBox_tempoutput, ui->groupBox_ch1, ui->groupBox_ch2, ui->groupBox_sensortype});

    m_sensorTypeGroup = new QButtonGroup(this);
    m_sensorTypeGroup->addButton(ui->radioButton_pt100, kTypeBaseId + 1);
    m_sensorTypeGroup->addButton(ui->radioButton_tck, kTypeBaseId + 2);
    m_sensorTypeGroup->addButton(ui->radioButton_tct, kTypeBaseId + 3);
    connect(m_sensorTypeGroup, &QButtonGroup::idClicked, this, &Zq40Calibrator::applyType);

    setTables({typeStep(false)}, true, {}, {typeStep(true)});

    resetUi();
    showDevice(version);
    updateUnits();
    writeRefresh();
}

Zq40Calibrator::~Zq40Calibrator()
{
    hideDevice();
    resetUi();
    qDebug("~Zq40Calibrator()");
    delete ui;
}

bool Zq40Calibrator::knownType(int type) const
{
    return type == 1 || type == 2 || (type == 3 && m_zqVersion >= 20);
}

// A type the firmware does not know checks no radio.
void Zq40Calibrator::showType(int type)
{
    checkOnly(m_sensorTypeGroup, knownType(type) ? m_sensorTypeGroup->button(kTypeBaseId + type) : nullptr);
}

int Zq40Calibrator::sensorType() const
{
    const int id = m_sensorTypeGroup->checkedId();
    return id < 0 ? 0 : id - kTypeBaseId;
}

CommandEngine::Step Zq40Calibrator::typeStep(bool forWrite)
{
    return CommandEngine::valueStep(TypeStep, QStringLiteral("ATCTS"),
                                    [this, forWrite](const Answer& a) {
                                        const int type = a.toInt();
                                        showType(type);
                                        // A known type written is read back with the rest.
                                        return forWrite && knownType(type) ? Outcome::Refresh : Outcome::Done;
                                    })
        .as(CommandEngine::Value::Whole);
}

// A type clicked is written; the radios are off while a command runs.
void Zq40Calibrator::applyType(int id)
{
    if (!m_engine->isIdle())
        return;
    m_engine->queue(APPLY, TypeStep, QStringLiteral("ATCTS %1\r\n").arg(id - kTypeBaseId));
}

void Zq40Calibrator::resetUi()
{
    resetChannels();
    showType(0);
}

void Zq40Calibrator::updateUnits()
{
    showUnits();
    ui->radioButton_tct->setVisible(m_zqVersion >= 20);
}
