/*
 * Holds what the environment pages share: setUpRecord builds the date block and, when asked, the
 * temperature unit, and installs the engine hooks; setUpTwoChannels ties two LCDs and charts to
 * one poll key; setTables hands the read and write lists to the engine. The step builders return
 * steps whose callbacks put a device answer into a form box, and the write helpers queue "stem
 * value\r\n" commands in APPLY mode. Subclasses supply resetUi and updateUnits, which the hooks
 * call when a read starts and after an abort. setUpRecord must run before setTables and the date
 * steps, which use m_dates.
 */
#include "envpage.h"

#include "core/calibratorhost.h"
#include "calibrators/common/calibrationdateblock.h"
#include "calibrators/common/formwidgets.h"
#include "calibrators/common/temperatureunit.h"
#include "core/logstream.h"
#include "calib/valuestyle.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QSpinBox>

EnvPage::EnvPage(const QString& modelName, int firmware, const QString& serial, QWidget* parent,
                 CalibratorHost* host)
    : CalibratorPage(modelName, firmware, serial, parent, host)
{
}

EnvPage::~EnvPage() = default;

void EnvPage::setUpRecord(int dateWriteStep, bool temperatureUnit, const QList<QWidget*>& groups)
{
    m_dateWriteStep = dateWriteStep;
    m_dates = new CalibrationDateBlock(this, m_engine, dateWriteStep);
    if (temperatureUnit) {
        // Only pages passing true get a TemperatureUnit; the readDone hook checks m_unit for null
        // because of this.
        m_unit = new TemperatureUnit(this, m_engine);
        // The prefix carries the runtime class name of the page, so each subclass logs under its
        // own name.
        m_unit->setLogText(QLatin1String(metaObject()->className()) + QLatin1String("::parsingTemp() TEMPMODE : "));
        connect(m_unit, &TemperatureUnit::unitChanged, this, [this] { updateUnits(); });
        // A switched temperature unit blanks the subclass's temperature slots, e.g. slot 2 on the
        // CO2 pages.
        connect(m_unit, &TemperatureUnit::switched, this, [this] { blankValues(temperatureSlots()); });
    }
    setGroups(groups);
    // A poll line of the CO2 pages' filter answer is no measurement.
    m_engine->addKnownNames({QStringLiteral("ATCDGFIL")});

    CommandEngine::Hooks hooks;
    // A read starts from the reset form; with m_unitsBeforeRead false the unit labels stay empty
    // until updateUnits runs again.
    hooks.prepareRead = [this] {
        resetUi();
        if (m_unitsBeforeRead)
            updateUnits();
    };
    hooks.readDone = [this] {
        // Every full read leaves the device in Celsius.
        if (m_unit)
            m_unit->writeCelsius();
    };
    hooks.aborted = [this](int) {
        // The radios show the units in force, not the ones clicked.
        updateUnits();
        return false;
    };
    setHooks(hooks);
}

void EnvPage::setUpTwoChannels(const QString& pollKey)
{
    // Looks up lcdNumber_ch1/ch2 and label_chart_ch1/ch2 by name.
    setUpDisplay(channelWidgets<QLCDNumber>(this, "lcdNumber_ch%1", 2),
                 channelWidgets<QWidget>(this, "label_chart_ch%1", 2));
    Measurement m;
    m.key = pollKey;
    m.displays = {1, 2};
    setMeasurements({m});
}

void EnvPage::setTables(const QList<Step>& reads, const QList<Step>& writes)
{
    m_engine->setSteps(REFRESH, reads);
    // The date block's answer step is appended last, so no page lists it itself; m_dates must
    // already exist.
    m_engine->setSteps(APPLY, writes + QList<Step>{m_dates->writeAnswerStep()});
}

CommandEngine::Step EnvPage::offsetStep(int seq, int channel, QDoubleSpinBox* box) const
{
    // Read stem ATCOFF paired with the channel, matching the ATCOFF1 and ATCOFF2 writes; the box's
    // decimal count goes to shownWith.
    Step s = CommandEngine::valueStep(seq, QStringLiteral("ATCOFF"), [box](const Answer& a) {
        ValueStyle::showDeviceValue(box, a.toDouble(), a.value);
        return Outcome::Done;
    });
    s.onChannel(channel).upTo(channel).shownWith(box->decimals());
    return s;
}

CommandEngine::Step EnvPage::numberStep(int seq, const QString& stem, QDoubleSpinBox* box) const
{
    return CommandEngine::valueStep(seq, stem, [box](const Answer& a) {
        ValueStyle::showDeviceValue(box, a.toDouble(), a.value);
        return Outcome::Done;
    }).shownWith(box->decimals());
}

CommandEngine::Step EnvPage::wholeStep(int seq, const QString& stem, QSpinBox* box) const
{
    return CommandEngine::valueStep(seq, stem, [box](const Answer& a) {
                                        ValueStyle::showDeviceValue(box, a.toInt(), a.value);
                                        return Outcome::Done;
                                    })
        .as(CommandEngine::Value::Whole);
}

CommandEngine::Step EnvPage::usedHoursStep(int seq) const
{
    // formWidget is given a non-const page here, hence the cast.
    QSpinBox* box = formWidget<QSpinBox>(const_cast<EnvPage*>(this), "spinBox_usedtime");
    return CommandEngine::valueStep(seq, QStringLiteral("ATCUSED"), [box](const Answer& a) {
                                        // A value above the box's maximum is clamped, and the tool
                                        // tip and a log line keep the device text, e.g. maximum
                                        // 99999 and answer 150000 show 99999.
                                        const uint hours = a.toUInt();
                                        // The record is shown without the device style.
                                        box->setValue(int(qMin<uint>(hours, uint(box->maximum()))));
                                        if (hours > uint(box->maximum())) {
                                            box->setToolTip(QCoreApplication::translate("ValueStyle", "The device sent: %1").arg(a.value));
                                            LogStream() << "device value" << a.value << "does not fit spinBox_usedtime";
                                        } else {
                                            box->setToolTip(QString());
                                        }
                                        return Outcome::Done;
                                    })
        .as(CommandEngine::Value::Unsigned);
}

CommandEngine::Step EnvPage::lastCalibrationStep(int seq) const
{
    return m_dates->lastCalibrationStep(seq);
}

CommandEngine::Step EnvPage::buildTimeStep(int seq) const
{
    return m_dates->buildTimeStep(seq, 0);
}

void EnvPage::writeSetting(int seq, const QString& stem, const QString& value, int channel)
{
    // E.g. seq, "ATCDGFIL", "3" queues "ATCDGFIL 3\r\n".
    m_engine->queue(APPLY, seq, stem + QLatin1Char(' ') + value + QLatin1String("\r\n"), channel);
}

bool EnvPage::writeChoice(int seq, const QString& stem, int value, const QString& status)
{
    // The button group has already checked the clicked radio; updateUnits checks the one in force
    // again and nothing is written.
    if (!m_engine->isIdle()) {
        updateUnits();
        return false;
    }
    // The status goes out only when the engine has a host.
    if (CalibratorHost* host = m_engine->host())
        host->showStatusMessage(status);
    writeSetting(seq, stem, QString::number(value));
    return true;
}

void EnvPage::unitAnswered(bool switched, const QVector<int>& displaySlots)
{
    // Only a write's confirmation blanks; a REFRESH read that names a unit keeps the values shown.
    if (switched && m_engine->mode() == APPLY)
        blankValues(displaySlots);
}

void EnvPage::resetRecord()
{
    m_dates->reset();
    QSpinBox* used = formWidget<QSpinBox>(this, "spinBox_usedtime");
    used->setValue(0);
    used->setToolTip(QString());
    m_panel.clear();
}

void EnvPage::resetBox(QDoubleSpinBox* box, double value)
{
    ValueStyle::clearRead(box, value);
}

void EnvPage::resetBox(QSpinBox* box, int value)
{
    ValueStyle::clearRead(box, value);
}

void EnvPage::showUnknownCode(QWidget* group, const QString& sent)
{
    // Same translation context and text as usedHoursStep's tip, so one translation serves both.
    group->setToolTip(QCoreApplication::translate("ValueStyle", "The device sent: %1").arg(sent));
    LogStream() << "device value" << sent << "names no choice of" << group->objectName();
}

void EnvPage::clearUnknownCode(QWidget* group)
{
    group->setToolTip(QString());
}

QString EnvPage::degreeText(bool celsius)
{
    // Degree sign U+00B0 followed by C or F, e.g. "°C".
    return QString(QChar(0x00B0)) + QLatin1Char(celsius ? 'C' : 'F');
}
