#include "zq53calibrator.h"

#include "ui_zq53calibrator.h"

#include "calib/calibrateslop.h"
#include "calibrators/common/wizardsession.h"
#include "calib/valuestyle.h"

#include <QDoubleSpinBox>

using Outcome = CommandEngine::Outcome;
using Answer = CommandEngine::Answer;

Zq53Calibrator::Zq53Calibrator(const QString& version, int firmware, const QString& serial, QWidget* parent,
                               CalibratorHost* host)
    : SingleGasPage(QStringLiteral("ZQ53"), firmware, serial, parent, host)
    , ui(new Ui::Zq53Calibrator)
{
    ui->setupUi(this);
    Config config;
    config.steps = stepsOf<Zq53Calibrator>();
    config.narrowSensitivityFrom = 1;
    setUp(config);
    connect(ui->toolButton_zerocal_apply, &QAbstractButton::pressed, this, &Zq53Calibrator::zeroCalibrate);
    // The coefficient is typed here and applied beside it: an edit shows.
    ValueStyle::markOnEdit(ui->doubleSpinBox_slope);
    connect(ui->toolButton_spancal_apply, &QAbstractButton::pressed, this, &Zq53Calibrator::applyCoefficient);
    connect(ui->pushButton_mannual, &QAbstractButton::pressed, this, &Zq53Calibrator::openManual);

    resetUi();
    showDevice(version);
    updateUnits();
    writeRefresh();
}

Zq53Calibrator::~Zq53Calibrator()
{
    wizardClose();
    qDebug("~Zq53Calibrator()");
    delete ui;
}

// "zero,coefficient,temperature"
Outcome Zq53Calibrator::showRecord(const Answer& a)
{
    const QStringList sent = a.fields();
    ValueStyle::showDeviceValue(ui->doubleSpinBox_zerocal, a.fieldNumber(0), sent.at(0));
    ValueStyle::showDeviceValue(ui->doubleSpinBox_slope, a.fieldNumber(1), sent.at(1));
    ValueStyle::showDeviceValue(ui->doubleSpinBox_temperature, a.fieldNumber(2), sent.at(2));
    m_recordRead = true;
    return Outcome::Done;
}

CommandEngine::Step Zq53Calibrator::recordStep()
{
    return CommandEngine::valueStep(SpanStep, QStringLiteral("ATCCSP"), [this](const Answer& a) { return showRecord(a); })
        .record(3);
}

QList<CommandEngine::Step> Zq53Calibrator::calibrationAnswers()
{
    return {
        // The coefficient written is answered with the whole record, whose
        // second field echoes it.
        recordStep().echoedInField(1).shownWith(ui->doubleSpinBox_slope->decimals()),
        // The device takes its present reading as zero; the page reads all.
        CommandEngine::valueStep(ZeroCalStep, QStringLiteral("ATCCZR"), [](const Answer&) { return Outcome::Refresh; })
            .as(CommandEngine::Value::Any)
            .result(),
        // The calibration parameters are answered with the device's result.
        CommandEngine::valueStep(ManualStep, QStringLiteral("ATCCAL"), [](const Answer&) { return Outcome::Refresh; })
            .record(2)
            .result(),
    };
}

void Zq53Calibrator::resetMore()
{
    for (QDoubleSpinBox* box : {ui->doubleSpinBox_zerocal, ui->doubleSpinBox_slope, ui->doubleSpinBox_temperature})
        ValueStyle::clearRead(box, 0);
    m_recordRead = false;
}

void Zq53Calibrator::zeroCalibrate()
{
    if (m_engine->isIdle())
        m_engine->queue(APPLY, ZeroCalStep, QStringLiteral("ATCCZR\r\n"));
}

void Zq53Calibrator::applyCoefficient()
{
    // The coefficient as the device sent it while the box still shows it.
    const QDoubleSpinBox* box = ui->doubleSpinBox_slope;
    if (m_engine->isIdle())
        m_engine->queue(APPLY, SpanStep,
                        QStringLiteral("ATCCSP %1\r\n").arg(ValueStyle::writeBackFixed(box)));
}

void Zq53Calibrator::openManual()
{
    if (!askWhileIdle(QStringLiteral("Calibration"), tr("Do you want to change the parameters?")))
        return;
    // The wizard writes zero and coefficient together: it starts from the
    // record as the device sent it, or not at all.
    if (!wizards()->settingsRead(m_recordRead))
        return;
    CalibWizard* wizard = wizards()->open(0);
    auto* page = new CalibrateSlop(ui->doubleSpinBox_zerocal->value(), ui->doubleSpinBox_slope->value(), wizard);
    // A field left as it opened goes back as the device sent it.
    ValueStyle::carrySent(ui->doubleSpinBox_zerocal, page->zeroBox());
    ValueStyle::carrySent(ui->doubleSpinBox_slope, page->slopBox());
    page->setTitle(QStringLiteral("Calibration parameters"));
    wizard->setPage(1, page);
    connect(wizard, &CalibWizard::writeDone, this, &Zq53Calibrator::manualFinished);
    connect(wizard, &CalibWizard::close, this, [this] { wizardClose(); });
    wizard->show();
}

// Finish: the values go to the device once; the read that follows closes
// the wizard.
void Zq53Calibrator::manualFinished(int result)
{
    auto* page = wizards()->page<CalibrateSlop>(1);
    if (result != QDialog::Accepted || !page || !m_engine->isIdle())
        return;
    m_engine->queue(APPLY, ManualStep,
                    QStringLiteral("ATCCAL %1,%2\r\n").arg(ValueStyle::writeBackG6(page->zeroBox()), ValueStyle::writeBackG6(page->slopBox())));
}
