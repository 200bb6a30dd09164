/*
 * Shows a radio device's three LoRaWAN identifiers from the answers of read steps and keeps the
 * application key masked unless the reveal button is checked. readSteps builds one text step per
 * identifier, and each answer goes through showDevEui or showFixed, which check the trimmed text's
 * length against Config before writing it into its field. reset empties the fields before a read.
 * The widgets are looked up on the form by the names in Config at construction; the device EUI
 * field may be a QLabel or a QLineEdit, and fieldText and setFieldText handle both.
 */
#include "loraidentifiers.h"

#include "calibrators/common/formwidgets.h"
#include "calib/valuestyle.h"
#include "core/logstream.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

using Outcome = CommandEngine::Outcome;
using Answer = CommandEngine::Answer;

LoraIdentifiers::LoraIdentifiers(QWidget* form, CommandEngine* engine, const Config& config)
    : PageBlock(form, engine)
    , m_config(config)
    , m_devEui(formWidget<QWidget>(form, config.devEuiWidget))
    , m_appEui(formWidget<QLineEdit>(form, config.appEuiWidget))
    , m_appKey(formWidget<QLineEdit>(form, config.appKeyWidget))
    , m_reveal(formWidget<QAbstractButton>(form, config.revealWidget))
{
    // Nothing sends an identifier to the device: the fields only show them.
    if (auto* edit = qobject_cast<QLineEdit*>(m_devEui)) {
        // Only a line-edit device EUI gets read-only and a length limit; a label needs neither.
        edit->setReadOnly(true);
        // qMax only ever raises the form's limit, so the widget never cuts an identifier of the
        // configured length.
        edit->setMaxLength(qMax(edit->maxLength(), config.devEuiLength));
    }
    m_appEui->setReadOnly(true);
    // The key can be looked at, never changed, dragged or copied while masked.
    m_appKey->setReadOnly(true);
    m_appKey->setDragEnabled(false);
    m_appKey->setContextMenuPolicy(Qt::NoContextMenu);
    m_appKey->setMaxLength(qMax(m_appKey->maxLength(), config.appKeyLength));
    m_appEui->setMaxLength(qMax(m_appEui->maxLength(), config.appEuiLength));
    m_reveal->setCheckable(true);
    m_reveal->setChecked(false);
    m_reveal->setText(tr("Show"));
    // Applies the masked state and the "Show" text before the toggle is connected, so the key
    // starts hidden whatever the form set.
    reveal(false);
    connect(m_reveal, &QAbstractButton::toggled, this, &LoraIdentifiers::reveal);
}

const QString& LoraIdentifiers::keyName()
{
    // Built on the first call; every caller gets a reference to the same string.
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
    // The echo mode is the only record of whether the key is revealed.
    return m_appKey->echoMode() == QLineEdit::Normal;
}

namespace {

QString fieldText(const QWidget* field)
{
    // A widget that is neither a label nor a line edit reads as empty.
    if (auto* label = qobject_cast<const QLabel*>(field))
        return label->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(field))
        return edit->text();
    return QString();
}

void setFieldText(QWidget* field, const QString& text)
{
    // Labels go through ValueStyle::showDeviceText; a widget of any other type is left untouched.
    if (auto* label = qobject_cast<QLabel*>(field))
        ValueStyle::showDeviceText(label, text);
    else if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->setText(text);
}

} // namespace

QString LoraIdentifiers::devEui() const
{
    return fieldText(m_devEui);
}

QString LoraIdentifiers::appEui() const
{
    return m_appEui->text();
}

QString LoraIdentifiers::appKey() const
{
    return m_appKey->text();
}

void LoraIdentifiers::reset()
{
    // The casts give the initializer list a single element type. Each field loses its text, its
    // styling and any tool tip left by an earlier cut value.
    for (QWidget* field : {m_devEui, static_cast<QWidget*>(m_appEui), static_cast<QWidget*>(m_appKey)}) {
        setFieldText(field, QString());
        ValueStyle::markPlain(field);
        field->setToolTip(QString());
    }
}

QList<CommandEngine::Step> LoraIdentifiers::readSteps()
{
    // Each step takes its answer as text, not as a number, so the handlers see the characters the
    // device sent.
    return {
        CommandEngine::valueStep(m_config.devEuiStep, QStringLiteral("ATCDEVEUI"),
                                 [this](const Answer& a) { return showDevEui(a); })
            .as(CommandEngine::Value::Text),
        CommandEngine::valueStep(m_config.appEuiStep, QStringLiteral("ATCAPPEUI"),
                                 [this](const Answer& a) {
                                     return showFixed(m_appEui, m_config.appEuiLength, "application EUI", false, a);
                                 })
            .as(CommandEngine::Value::Text),
        CommandEngine::valueStep(m_config.appKeyStep, keyName(),
                                 [this](const Answer& a) {
                                     return showFixed(m_appKey, m_config.appKeyLength, "application key", true, a);
                                 })
            .as(CommandEngine::Value::Text),
    };
}

Outcome LoraIdentifiers::showDevEui(const Answer& a)
{
    // A positive devEuiLength makes the device EUI a fixed-length field like the other two; 0
    // shows the trimmed answer whatever its length.
    if (m_config.devEuiLength > 0)
        return showFixed(m_devEui, m_config.devEuiLength, "device EUI", false, a);
    setFieldText(m_devEui, a.value.trimmed());
    return Outcome::Done;
}

Outcome LoraIdentifiers::showFixed(QWidget* field, int length, const char* what, bool secret, const Answer& a)
{
    const QString value = a.value.trimmed();
    // With length 16, a 16-character value fits either way. An 18-character value fits only with
    // cutLonger, and then the first 16 are shown. A 15-character value never fits.
    const bool fits = m_config.cutLonger ? value.size() >= length : value.size() == length;
    if (!fits) {
        // Only the length goes to the log, never a secret's characters.
        LogStream() << "the" << what << "has" << int(value.size()) << "characters, not" << length;
        // On Error the field keeps what reset left in it.
        return Outcome::Error;
    }
    setFieldText(field, value.left(length));
    // Clears any tip from an earlier, longer read before a new one may be set.
    field->setToolTip(QString());
    if (value.size() > length) {
        LogStream() << "the" << what << "has" << int(value.size()) << "characters; the first" << length
                    << "are shown";
        if (!secret)
            field->setToolTip(value);
    }
    return Outcome::Done;
}
