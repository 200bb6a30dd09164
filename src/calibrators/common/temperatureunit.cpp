#include "temperatureunit.h"

#include "core/calibratorhost.h"
#include "calibrators/common/commandengine.h"
#include "calibrators/common/formwidgets.h"
#include "core/logstream.h"
#include "calib/messageboxes.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace {
const int kCelsiusId = 100;
const int kFahrenheitId = 101;
} // namespace

TemperatureUnit::TemperatureUnit(QWidget* form, CommandEngine* engine)
    : PageBlock(form, engine)
{
    m_celsiusButton = formWidget<QAbstractButton>(form, "radioButton_celsius");
    m_fahrenheitButton = formWidget<QAbstractButton>(form, "radioButton_fahrenheit");
    m_celsiusButton->setChecked(true);
    m_celsiusButton->setText(QString(QChar(0x00B0)) + QLatin1Char('C'));
    m_fahrenheitButton->setText(QString(QChar(0x00B0)) + QLatin1Char('F'));
    m_group = new QButtonGroup(form);
    m_group->addButton(m_celsiusButton, kCelsiusId);
    m_group->addButton(m_fahrenheitButton, kFahrenheitId);
    connect(m_group, &QButtonGroup::idClicked, this, &TemperatureUnit::changeRequested);
    m_engine->setLineHandler(TEMPMODE,
                             {QStringLiteral("FAIL"), QStringLiteral("OK"), QStringLiteral("ATCC"), QStringLiteral("ATCF")},
                             [this](const QString& line) { handleAnswer(line); });
}

QString TemperatureUnit::celsiusText()
{
    return QString(QChar(0x00B0)) + QLatin1Char('C');
}

QString TemperatureUnit::unitText() const
{
    return QString(QChar(0x00B0)) + QLatin1Char(m_celsius ? 'C' : 'F');
}

void TemperatureUnit::showUnit()
{
    (m_celsius ? m_celsiusButton : m_fahrenheitButton)->setChecked(true);
}

void TemperatureUnit::changeRequested(int id)
{
    if (!m_engine->isIdle())
        return;
    m_engine->queueAction([this, id] { write(id == kCelsiusId); });
}

void TemperatureUnit::writeCelsius()
{
    write(true);
}

void TemperatureUnit::writeFahrenheit()
{
    write(false);
}

void TemperatureUnit::write(bool celsius)
{
    CalibratorHost* host = m_engine->host();
    if (host) {
        host->showStatusMessage(celsius ? tr("change the device's temperature mode to the celsius mode...")
                                        : tr("change the device's temperature mode to the fahrenheit mode..."));
    }
    m_asked = celsius;
    QPointer<TemperatureUnit> self(this);
    if (m_engine->writeNow(TEMPMODE, 0, celsius ? QStringLiteral("ATCC\r\n") : QStringLiteral("ATCF\r\n")))
        return;
    if (self)
        showResult(false);
}

void TemperatureUnit::handleAnswer(const QString& line)
{
    const bool ok = line.contains(QLatin1String("OK"));
    if (ok)
        m_celsius = m_asked;
    LogStream() << m_logText << m_celsius;
    m_engine->goIdle();
    showResult(ok);
}

// The status, radio and (on failure) box for the unit the device now has.
void TemperatureUnit::showResult(bool success)
{
    showUnit();
    emit unitChanged();
    CalibratorHost* host = m_engine->host();
    QString text;
    if (success) {
        text = m_celsius ? tr("success! apply the device's temperature mode to the celsius mode.")
                         : tr("success! apply the device's temperature mode to the fahrenheit mode.");
    } else {
        text = m_celsius ? tr("error! apply the device's temperature mode to the celsius mode.")
                         : tr("error! apply the device's temperature mode to the fahrenheit mode.");
    }
    if (host)
        host->showStatusMessage(text);
    if (!success) {
        MessageBoxes::critical(m_form, QStringLiteral("ERROR"),
                               m_celsius ? tr("error! apply the device's temperature mode to the celsius mode...")
                                         : tr("error! apply the device's temperature mode to the fahrenheit mode..."));
    }
}
