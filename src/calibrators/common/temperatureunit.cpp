#include "temperatureunit.h"

#include "core/calibratorhost.h"
#include "calibrators/common/commandengine.h"
#include "calibrators/common/formwidgets.h"
#include "core/logstream.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPointer>

namespace {
const int kCelsiusId = 100;
const int kFahrenheitId = 101;
} // namespace

TemperatureUnit::TemperatureUnit(QWidget* form, CommandEngine* engine)
    : PageBlock(form, engine)
{
    m_celsiusButton = formWidget<QAbstractButton>(form, "radioButton_celsius");
    m_fahrenheitButton = formWidget<QAbstractButton>(form, "radioButton_fahrenheit");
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
    if (!m_known)
        return QString();
    return QString(QChar(0x00B0)) + QLatin1Char(m_celsius ? 'C' : 'F');
}

QString TemperatureUnit::unitSuffix() const
{
    return m_known ? QLatin1Char(' ') + unitText() : QString();
}

void TemperatureUnit::showUnit()
{
    checkOnly(m_group, m_known ? (m_celsius ? m_celsiusButton : m_fahrenheitButton) : nullptr);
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
    m_knownAtWrite = m_known;
    QPointer<TemperatureUnit> self(this);
    if (m_engine->writeNow(TEMPMODE, 0, celsius ? QStringLiteral("ATCC\r\n") : QStringLiteral("ATCF\r\n")))
        return;
    // Whether the device took part of it is not known. The unit box follows
    // the engine's box about the write.
    if (!self)
        return;
    m_known = false;
    showResult(false);
}

void TemperatureUnit::handleAnswer(const QString& line)
{
    // "OK", or the name of the command written and "OK" ("ATCCOK"); nothing
    // else. The other unit's answer ("ATCFOK" to "ATCC") is no success.
    QString value = line;
    const QLatin1String asked = m_asked ? QLatin1String("ATCC") : QLatin1String("ATCF");
    if (value.startsWith(asked))
        value.remove(0, asked.size());
    const bool ok = CommandEngine::isOkWord(value);
    const bool switched = ok && (!m_known || m_celsius != m_asked);
    if (ok)
        m_celsius = m_asked;
    m_known = ok;
    LogStream() << m_logText << m_celsius;
    if (switched)
        emit this->switched();
    m_engine->goIdle();
    showResult(ok);
}

// The status, radio and (on failure) box for the unit the device now has.
// The failure texts name the unit last confirmed, none when the unit was
// unknown as the write went out. The box opens from the event loop, after
// any box the engine queued about the write; a read put off behind the unit
// write starts once it is closed.
void TemperatureUnit::showResult(bool success)
{
    showUnit();
    emit unitChanged();
    emit writeEnded(success);
    CalibratorHost* host = m_engine->host();
    QString text;
    if (success) {
        text = m_celsius ? tr("success! apply the device's temperature mode to the celsius mode.")
                         : tr("success! apply the device's temperature mode to the fahrenheit mode.");
    } else if (!m_knownAtWrite) {
        text = tr("error! apply the device's temperature mode.");
    } else {
        text = m_celsius ? tr("error! apply the device's temperature mode to the celsius mode.")
                         : tr("error! apply the device's temperature mode to the fahrenheit mode.");
    }
    if (host)
        host->showStatusMessage(text);
    if (success)
        return;
    const QString box = !m_knownAtWrite ? tr("error! apply the device's temperature mode...")
                        : m_celsius        ? tr("error! apply the device's temperature mode to the celsius mode...")
                                           : tr("error! apply the device's temperature mode to the fahrenheit mode...");
    m_engine->errorBoxLater(box);
}
