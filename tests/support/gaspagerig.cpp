#include "gaspagerig.h"

#include "globals.h"
#include "selectdevice.h"
#include "waitfor.h"

#include <QAction>
#include <QElapsedTimer>
#include <QListWidget>
#include <QStatusBar>
#include <QtTest>

GasPageRig::GasPageRig()
    : m_source(installFixtureSource())
{
    MessageBoxes::setResponder([this](QMessageBox* box) {
        boxes.append({box->windowTitle(), box->text()});
        if (!answers.isEmpty())
            return answers.takeFirst();
        return (box->standardButtons() & QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    });
}

GasPageRig::~GasPageRig()
{
    window.reset();
    dev.reset();
    MessageBoxes::setResponder(nullptr);
    installFixtureSource();
}

bool GasPageRig::open(int model, int firmware)
{
    dev = std::make_unique<SimDevice>();
    unit = new SimGasUnit(dev.get(), model, firmware);
    if (!dev->plug())
        return false;
    m_source->addDevice(dev.get());
    window = std::make_unique<MainWindow>();
    window->findChild<QAction*>(QStringLiteral("actionAuto_Start_the_first_device"))->setChecked(false);
    window->checkConnection();
    QListWidget* list = window->deviceList()->listWidget();
    if (list->count() != 1)
        return false;
    commandDelay = 2;
    emit list->itemActivated(list->item(0));
    return waitFor([this] { return page() != nullptr; }, 3000) && window->modelCode() == unsigned(model)
           && waitIdle();
}

GasPage* GasPageRig::page() const
{
    return window ? dynamic_cast<GasPage*>(window->page()) : nullptr;
}

bool GasPageRig::waitIdle(int timeoutMs)
{
    int quiet = 0;
    return waitFor([&] {
        // Sampled every few milliseconds: idle for some rounds, so that a
        // read about to start (after some answers) is not missed.
        QTest::qWait(5);
        const bool idle = page() && page()->engine()->isIdle() && !page()->engine()->isQueued();
        quiet = idle ? quiet + 1 : 0;
        return quiet >= 8;
    }, timeoutMs);
}

bool GasPageRig::reread(const QList<QPair<QString, QString>>& settings)
{
    for (const auto& kv : settings)
        dev->setSetting(kv.first, kv.second);
    dev->clearCommands();
    page()->writeRefresh();
    return waitIdle();
}

bool GasPageRig::quietPolls()
{
    window->setPollTimer(false);
    qsizetype seen = -1;
    QElapsedTimer still;
    return waitFor([&] {
        if (dev->commands().size() != seen) {
            seen = dev->commands().size();
            still.start();
        }
        return still.elapsed() > 120;
    });
}

QStringList GasPageRig::commands() const
{
    QStringList out;
    for (const QString& c : dev->commands()) {
        if (c != QLatin1String("ATCH1") && c != QLatin1String("ATCH2") && c != QLatin1String("ATCVER"))
            out << c;
    }
    return out;
}

QString GasPageRig::status() const
{
    return window->statusBar()->currentMessage();
}

QString GasPageRig::port() const
{
    return QStringLiteral(" - [") + dev->portName() + QLatin1Char(']');
}
