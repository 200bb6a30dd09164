#include "envrig.h"

#include "calibrators/common/calibratorpage.h"
#include "globals.h"
#include "mainwindow.h"
#include "messageboxes.h"
#include "selectdevice.h"
#include "waitfor.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QElapsedTimer>
#include <QListWidget>
#include <QStatusBar>
#include <QTest>

EnvRig::EnvRig(SimEnv::Model model, int firmware)
    : m_model(model)
{
    SimEnv::load(device, model, firmware);
    MessageBoxes::setResponder([this](QMessageBox* box) {
        boxes.append({box->windowTitle(), box->text()});
        if (!answers.isEmpty())
            return answers.takeFirst();
        return (box->standardButtons() & QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    });
    m_source = installFixtureSource();
    if (!device.plug())
        return;
    m_source->addDevice(&device);
    m_window = std::make_unique<MainWindow>();
    // After the window, which starts with its menu's default.
    commandDelay = 2;
    m_window->findChild<QAction*>(QStringLiteral("actionAuto_Start_the_first_device"))->setChecked(false);
    m_window->checkConnection();
    QListWidget* list = m_window->deviceList()->listWidget();
    if (list->count() != 1)
        return;
    emit list->itemActivated(list->item(0));
    waitFor([this] { return page() != nullptr; }, 3000);
}

EnvRig::~EnvRig()
{
    m_window.reset();
    MessageBoxes::setResponder(nullptr);
    m_source = installFixtureSource();
}

bool EnvRig::opened() const
{
    return page() && int(m_window->modelCode()) == SimEnv::modelCode(m_model);
}

CalibratorPage* EnvRig::page() const
{
    return m_window ? dynamic_cast<CalibratorPage*>(m_window->page()) : nullptr;
}

QWidget* EnvRig::findWidget(const QString& name) const
{
    CalibratorPage* p = page();
    QWidget* widget = p ? p->findChild<QWidget*>(name) : nullptr;
    if (!widget)
        qWarning("no widget %s", qPrintable(name));
    return widget;
}

bool EnvRig::waitIdle(int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    int quiet = 0;
    while (t.elapsed() < timeoutMs) {
        QTest::qWait(10);
        if (page() && page()->engine()->isIdle())
            ++quiet;
        else
            quiet = 0;
        if (quiet >= 8)
            return true;
    }
    return false;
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
    QStringList out;
    const QString poll = SimEnv::pollKey(m_model);
    for (const QString& c : device.commands()) {
        if (c != poll && c != QLatin1String("ATCVER"))
            out << c;
    }
    return out;
}

void EnvRig::clearCommands()
{
    device.clearCommands();
}

QString EnvRig::status() const
{
    QString s = m_window->statusBar()->currentMessage();
    const QString port = QStringLiteral(" - [") + device.portName() + QLatin1Char(']');
    if (s.endsWith(port))
        s.chop(port.size());
    return s;
}

bool EnvRig::polling() const
{
    return m_window->isPollTimerActive();
}

void EnvRig::sendPoll(const QString& values)
{
    device.sendLine(SimEnv::pollKey(m_model) + QLatin1Char(' ') + values);
}

void EnvRig::editAndApply(const QString& widget, double value, const QString& apply)
{
    QWidget* edited = findWidget(widget);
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
    if (auto* button = qobject_cast<QToolButton*>(findWidget(apply)))
        emit button->pressed();
}

QStringList EnvRig::wrongVisibility(const QStringList& shown, const QStringList& hidden) const
{
    QStringList wrong;
    for (const QString& name : shown) {
        QWidget* w = findWidget(name);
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
