#include "loraidentifiers.h"

#include "calibrators/common/formwidgets.h"
#include "logstream.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

using Outcome = CommandEngine::Outcome;
using Answer = CommandEngine::Answer;

LoraIdentifiers::LoraIdentifiers(QWidget* form, CommandEngine* engine, const Config& config)
    : PageBlock(form, engine)
    , m_config(config)
    , m_devEui(formWidget<QLabel>(form, "label_lora_deveui"))
    , m_appEui(formWidget<QLineEdit>(form, "lineEdit_lora_appeui"))
    , m_appKey(formWidget<QLineEdit>(form, "lineEdit_lora_appkey"))
    , m_reveal(formWidget<QAbstractButton>(form, "toolButton_lora_appkey_reveal"))
{
    m_devEui->setTextFormat(Qt::PlainText);
    // The key can be looked at, never changed, dragged or copied while masked.
    m_appKey->setReadOnly(true);
    m_appKey->setDragEnabled(false);
    m_appKey->setContextMenuPolicy(Qt::NoContextMenu);
    m_appKey->setMaxLength(qMax(m_appKey->maxLength(), config.appKeyLength));
    m_appEui->setMaxLength(qMax(m_appEui->maxLength(), config.appEuiLength));
    m_reveal->setCheckable(true);
    m_reveal->setChecked(false);
    m_reveal->setText(tr("Show"));
    reveal(false);
    connect(m_reveal, &QAbstractButton::toggled, this, &LoraIdentifiers::reveal);
}

const QString& LoraIdentifiers::keyName()
{
    static const QString name = QStringLiteral("ATCAPPKEY");
    return name;
}

void LoraIdentifiers::reveal(bool on)
{
    m_appKey->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password);
    m_reveal->setText(on ? tr("Hide") : tr("Show"));
}

bool LoraIdentifiers::isKeyRevealed() const
{
    return m_appKey->echoMode() == QLineEdit::Normal;
}

QString LoraIdentifiers::devEui() const
{
    return m_devEui->text();
}

QString LoraIdentifiers::appEui() const
{
    return m_appEui->text();
}

QString LoraIdentifiers::appKey() const
{
    return m_appKey->text();
}

QList<CommandEngine::Step> LoraIdentifiers::readSteps()
{
    return {
        CommandEngine::valueStep(m_config.devEuiStep, QStringLiteral("ATCDEVEUI"),
                                 [this](const Answer& a) { return showDevEui(a); })
            .as(CommandEngine::Value::Text),
        CommandEngine::valueStep(m_config.appEuiStep, QStringLiteral("ATCAPPEUI"),
                                 [this](const Answer& a) {
                                     return showFixed(m_appEui, m_config.appEuiLength, "application EUI", a);
                                 })
            .as(CommandEngine::Value::Text),
        CommandEngine::valueStep(m_config.appKeyStep, keyName(),
                                 [this](const Answer& a) {
                                     return showFixed(m_appKey, m_config.appKeyLength, "application key", a);
                                 })
            .as(CommandEngine::Value::Text),
    };
}

Outcome LoraIdentifiers::showDevEui(const Answer& a)
{
    m_devEui->setText(a.value.trimmed());
    return Outcome::Done;
}

Outcome LoraIdentifiers::showFixed(QLineEdit* edit, int length, const char* what, const Answer& a)
{
    const QString value = a.value.trimmed();
    if (value.size() != length) {
        // Only the length goes to the log, never a secret's characters.
        LogStream() << "the" << what << "has" << int(value.size()) << "characters, not" << length;
        return Outcome::Error;
    }
    edit->setText(value);
    edit->setToolTip(QString());
    return Outcome::Done;
}
