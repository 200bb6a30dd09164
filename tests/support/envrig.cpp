/*
 * Drives a simulated environment sensor through a real main window for tests. The constructor
 * loads the model into the simulated device, sets the base rig's flags that leave the version
 * request and the model's poll command out of the recorded commands, and opens the unit from the
 * device list. Later calls read the page and window the base rig keeps, feed the device settings
 * or poll lines, and inspect widgets found by object name.
 */
#include "envrig.h"

#include "app/mainwindow.h"

#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

EnvRig::EnvRig(SimEnv::Model model, int firmware)
    : m_model(model)
{
    SimEnv::load(device, model, firmware);
    hideVersionRequest = true;
    pollCommands = {SimEnv::pollKey(model)};
    open(Open::FromList);
}

bool EnvRig::opened() const
{
    // Opened only when a page exists and the window's model code equals the code the simulator
    // gives for this model.
    return page() && int(window->modelCode()) == SimEnv::modelCode(m_model);
}

CalibratorPage* EnvRig::page() const
{
    return currentPage();
}

QWidget* EnvRig::findWidget(const QString& name) const
{
    return find<QWidget>(name);
}

bool EnvRig::waitIdle(int timeoutMs)
{
    return waitSettled(8, 10, timeoutMs);
}

bool EnvRig::reread(const QList<QPair<QString, QString>>& settings)
{
    for (const auto& kv : settings)
        device.setSetting(kv.first, kv.second);
    page()->writeRefresh();
    return waitIdle();
}

QStringList EnvRig::commands() const
{
    return commandsSince(0);
}

void EnvRig::clearCommands()
{
    device.clearCommands();
}

QString EnvRig::status() const
{
    QString s = message();
    // Only a trailing port name is removed; a port name elsewhere in the text stays.
    if (s.endsWith(port()))
        s.chop(port().size());
    return s;
}

bool EnvRig::polling() const
{
    return window->isPollTimerActive();
}

void EnvRig::sendPoll(const QString& values)
{
    device.sendLine(SimEnv::pollKey(m_model) + QLatin1Char(' ') + values);
}

void EnvRig::editAndApply(const QString& widget, double value, const QString& apply)
{
    QWidget* edited = findWidget(widget);
    // A radio button is only clicked; value and apply are ignored for it.
    if (auto* radio = qobject_cast<QRadioButton*>(edited)) {
        radio->click();
        return;
    }
    if (auto* spin = qobject_cast<QSpinBox*>(edited))
        spin->setValue(int(value));
    else if (auto* dspin = qobject_cast<QDoubleSpinBox*>(edited))
        dspin->setValue(value);
    if (apply.isEmpty())
        return;
    // Emits pressed directly instead of clicking, so only handlers on pressed run; a missing apply
    // widget, or one that is not a tool button, is skipped.
    if (auto* button = qobject_cast<QToolButton*>(findWidget(apply)))
        emit button->pressed();
}

QStringList EnvRig::wrongVisibility(const QStringList& shown, const QStringList& hidden) const
{
    QStringList wrong;
    for (const QString& name : shown) {
        QWidget* w = findWidget(name);
        // A widget that is not found counts as wrong in either list; visibility is judged relative
        // to the page, not the screen.
        if (!w || !w->isVisibleTo(page()))
            wrong << name;
    }
    for (const QString& name : hidden) {
        QWidget* w = findWidget(name);
        if (!w || w->isVisibleTo(page()))
            wrong << name;
    }
    return wrong;
}
