/*
 * Ties one spin box of a form (a QDoubleSpinBox or a QSpinBox) and its apply button to the
 * CommandEngine. Pressing the button formats the box's value and queues "<command> <value>" CR LF
 * as an APPLY write under the configured step and channel. The steps built by step() and
 * channelStep() read the device's answer, parse it as a number (whole for a QSpinBox) and show it
 * through ValueStyle. An answer that does not parse makes the step end in Error; otherwise the
 * optional then() picks the outcome.
 */
#include "settingrow.h"

#include "calibrators/common/formwidgets.h"
#include "core/logstream.h"
#include "calib/valuestyle.h"

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QSpinBox>


using Outcome = CommandEngine::Outcome;
using Answer = CommandEngine::Answer;

SettingRow::SettingRow(QWidget* form, CommandEngine* engine, const char* boxName, const char* buttonName,
                       const Config& config)
    : QObject(form)
    , m_engine(engine)
    , m_button(formWidget<QAbstractButton>(form, buttonName))
    , m_config(config)
{
    // Exactly one of m_double and m_int is non-null after this. Every other method picks its
    // branch by that and never checks for both being null.
    QWidget* box = formWidget<QWidget>(form, boxName);
    m_double = qobject_cast<QDoubleSpinBox*>(box);
    m_int = qobject_cast<QSpinBox*>(box);
    if (!m_double && !m_int)
        qFatal("form widget %s is no spin box", boxName);
    if (m_double)
        ValueStyle::markOnEdit(m_double);
    else
        ValueStyle::markOnEdit(m_int);
    connect(m_button, &QAbstractButton::pressed, this, &SettingRow::apply);
}

QWidget* SettingRow::box() const
{
    return m_double ? static_cast<QWidget*>(m_double) : static_cast<QWidget*>(m_int);
}

void SettingRow::apply()
{
    // v is used only by a custom format; a QSpinBox value is widened to double for it.
    const double v = m_double ? m_double->value() : double(m_int->value());
    QString text;
    if (m_config.format)
        text = m_config.format(v);
    else if (m_double)
        text = ValueStyle::writeBackFixed(m_double);
    else
        text = QString::number(m_int->value());
    // With command "ATCOFF1" and box value -0.5 shown with two decimals, this queues "ATCOFF1
    // -0.50\r\n".
    m_engine->queue(APPLY, m_config.step, m_config.command + QLatin1Char(' ') + text + QLatin1String("\r\n"),
                    m_config.channel);
}

bool SettingRow::show(const Answer& answer)
{
    if (m_int) {
        qint64 n = 0;
        if (!CommandEngine::isWhole(answer.value, &n)) {
            LogStream() << "no whole number in the answer :" << CommandEngine::loggable(answer.line);
            return false;
        }
        // The result depends only on parsing. Whether the value fit the box shows in the box's
        // look and tooltip, not in what show() returns.
        ValueStyle::showDeviceValue(m_int, n, answer.value);
        return true;
    }
    double v = 0;
    if (!CommandEngine::isNumber(answer.value, &v)) {
        LogStream() << "no number in the answer :" << CommandEngine::loggable(answer.line);
        return false;
    }
    ValueStyle::showDeviceValue(m_double, v, answer.value);
    return true;
}

void SettingRow::reset()
{
    if (m_double) {
        m_double->setSuffix(QString());
        ValueStyle::clearRead(m_double, 0);
    } else {
        m_int->setSuffix(QString());
        ValueStyle::clearRead(m_int, 0);
    }
}

void SettingRow::setSuffix(const QString& suffix)
{
    if (m_double)
        m_double->setSuffix(suffix);
    else
        m_int->setSuffix(suffix);
}

CommandEngine::Step SettingRow::channelStep(int seq, const QString& stem, const QVector<SettingRow*>& rows,
                                            std::function<Outcome(const Answer&)> then)
{
    CommandEngine::Step s = CommandEngine::channelStep(seq, stem, QString(), [rows, then](const Answer& a) {
        // QVector::value gives nullptr outside the vector. Digit 0, or digit 3 with two rows, ends
        // the step in Error.
        SettingRow* row = rows.value(a.channel - 1);
        if (!row || !row->show(a))
            return Outcome::Error;
        return then ? then(a) : Outcome::Done;
    });
    // The value kind and decimals come from the first row alone. With no rows, neither is set.
    if (!rows.isEmpty() && rows.first()->intBox())
        s.as(CommandEngine::Value::Whole);
    else if (!rows.isEmpty())
        s.shownWith(rows.first()->doubleBox()->decimals());
    return s;
}

CommandEngine::Step SettingRow::step(int seq, const QString& stem, std::function<Outcome(const Answer&)> then)
{
    // The lambda captures this, so the row must outlive every use of the returned step.
    CommandEngine::Step s = CommandEngine::valueStep(seq, stem, [this, then](const Answer& a) {
        if (!show(a))
            return Outcome::Error;
        return then ? then(a) : Outcome::Done;
    });
    if (m_int)
        s.as(CommandEngine::Value::Whole);
    else
        s.shownWith(m_double->decimals());
    return s;
}
