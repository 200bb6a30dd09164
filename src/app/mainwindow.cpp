#include "mainwindow.h"

#include "calib/abstractzedizozeri.h"
#include "core/globals.h"
#include "core/logstream.h"
#include "logwindow.h"
#include "calib/messageboxes.h"
#include "messagehandler.h"
#include "modeltable.h"
#include "device/selectdevice.h"
#include "device/serialport.h"
#include "ui_mainwindow.h"
#include "device/usbdiscovery.h"

#include <QCloseEvent>
#include <QStatusBar>
#include <QTimer>

namespace {
QtMessageHandler& previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

// Port names are used without a leading "/dev/".
QString cleanPortName(const QString& port)
{
    return port.startsWith(QLatin1String("/dev/")) ? port.mid(5) : port;
}
} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    previousHandler() = qInstallMessageHandler(messageHandler);
    logWindow = new LogWindow(nullptr);

    ui->setupUi(this);
    setWindowTitle(tr("Ferrowind Zedizozeri") + QStringLiteral(" V8.65"));

    m_selectDevice = new SelectDevice(this);
    ui->verticalLayout->addWidget(m_selectDevice);
    m_selectDevice->setAutoStart(ui->actionAuto_Start_the_first_device->isChecked());

    connect(m_selectDevice, &SelectDevice::selectedDevice, this, &MainWindow::slotSelectedDevice);
    connect(m_selectDevice, &SelectDevice::autoStartDevice, this, &MainWindow::slotAutoStartDevice);
    connect(ui->actionExit, &QAction::triggered, this, &QWidget::close);
    connect(ui->actionLog_Window, &QAction::triggered, this, &MainWindow::slotLogWindowShow);

    commandDelay = 100;
    ui->action_delay_100ms->setChecked(true);
    connect(ui->action_delay_50ms, &QAction::triggered, this, &MainWindow::slotCommandDelay50ms);
    connect(ui->action_delay_100ms, &QAction::triggered, this, &MainWindow::slotCommandDelay100ms);
    connect(ui->action_delay_300ms, &QAction::triggered, this, &MainWindow::slotCommandDelay300ms);
    connect(ui->action_delay_500ms, &QAction::triggered, this, &MainWindow::slotCommandDelay500ms);

    connect(ui->actionClose_ZQ_Device, &QAction::triggered, this, &MainWindow::slotCloseFerrowndDevice);
    ui->actionReset_ZQ_Device->setEnabled(false);
    connect(ui->actionReset_ZQ_Device, &QAction::triggered, this, &MainWindow::slotResetFerrowndDevice);
    connect(ui->actionAuto_Start_the_first_device, &QAction::toggled, this, &MainWindow::slotAutoStartFirstDevice);

    m_checkTimer = new QTimer(this);
    connect(m_checkTimer, &QTimer::timeout, this, &MainWindow::checkConnection);
    m_checkTimer->start(connectionCheckInterval);

    m_pollTimer = new QTimer(this);
    connect(m_pollTimer, &QTimer::timeout, this, &MainWindow::writeATCDCommand);

    m_resetTimer = new QTimer(this);
    m_resetTimer->setSingleShot(true);
    m_resetTimer->setInterval(500);
    // The device gets its full half second (a coarse timer may fire early).
    m_resetTimer->setTimerType(Qt::PreciseTimer);
    connect(m_resetTimer, &QTimer::timeout, this, &MainWindow::slotResetCommand);

    showDeviceSelector();
    LogStream() << "================== system started!! ===================";
    setWindowState(windowState() | Qt::WindowMaximized);
}

MainWindow::~MainWindow()
{
    // Normally closeEvent has released these already.
    m_checkTimer->stop();
    m_pollTimer->stop();
    m_resetTimer->stop();
    delete m_serialPort;
    m_serialPort = nullptr;
    for (const QPointer<SerialPort>& p : qAsConst(m_retiredPorts))
        delete p.data();
    if (logWindow) {
        delete logWindow;
        logWindow = nullptr;
    }
    qInstallMessageHandler(previousHandler());
    delete ui;
}

bool MainWindow::isPollTimerActive() const
{
    return m_pollTimer->isActive();
}

// ---------------------------------------------------------------- menus

void MainWindow::slotLogWindowShow()
{
    if (!logWindow)
        return;
    logWindow->show();
    logWindow->raise();
    logWindow->activateWindow();
}

void MainWindow::setCommandDelay(int ms)
{
    QAction* const actions[] = {ui->action_delay_50ms, ui->action_delay_100ms, ui->action_delay_300ms,
                                ui->action_delay_500ms};
    const int values[] = {50, 100, 300, 500};
    for (int i = 0; i < 4; ++i) {
        if (values[i] == ms)
            actions[i]->setChecked(true);
        else if (commandDelay != ms)
            actions[i]->setChecked(false);
    }
    commandDelay = ms;
}

void MainWindow::slotCommandDelay50ms()
{
    setCommandDelay(50);
}

void MainWindow::slotCommandDelay100ms()
{
    setCommandDelay(100);
}

void MainWindow::slotCommandDelay300ms()
{
    setCommandDelay(300);
}

void MainWindow::slotCommandDelay500ms()
{
    setCommandDelay(500);
}

void MainWindow::slotAutoStartFirstDevice(bool on)
{
    m_selectDevice->setAutoStart(on);
}

void MainWindow::slotCloseFerrowndDevice()
{
    closeFerrowindDevice();
}

void MainWindow::slotResetFerrowndDevice()
{
    resetFerrowindDevice();
}

// ------------------------------------------------------ device connection

void MainWindow::slotAutoStartDevice(const Dev_info& device)
{
    if (!m_connected)
        slotSelectedDevice(device);
}

void MainWindow::slotSelectedDevice(const Dev_info& device)
{
    closeFerrowindDevice();
    if (!openDevice(device)) {
        m_connected = m_wasConnected = false;
        qDebug("exit");
        return;
    }
    showStatusMessage(tr("the ZQ Series Devices were found."));
    qDebug("\tthe ZQ Series Devices were found.");
    m_connected = m_wasConnected = true;
    m_selectDevice->hide();
    m_serialNo = device.serialNo;
    sendVersionRequest();
}

bool MainWindow::openDevice(const Dev_info& device)
{
    if (device.port.isEmpty() || device.serialNo.isEmpty()) {
        showStatusMessage(tr("Open device Error!"));
        return false;
    }
    const QString port = cleanPortName(device.port);
    releasePort();

    m_serialPort = new SerialPort(nullptr);
    ++m_portGeneration;
    m_pollHeld = false;
    m_splitter.reset();
    m_chunkLog.reset();
    if (m_serialPort->open(port)) {
        connect(m_serialPort, &SerialPort::readComm, this, &MainWindow::readData);
        LogStream() << "serial port:[" << port << "],serial no:[" << device.serialNo << "] opened!";
        return true;
    }
    releasePort();
    LogStream() << "Can't opened the serial port:[" << port << "],serial no:[" << device.serialNo << "]";
    showStatusMessage(tr("Can't opened the serial port:[") + port + tr("],serial no:[") + device.serialNo
                      + QStringLiteral("]"));
    return false;
}

void MainWindow::releasePort()
{
    if (!m_serialPort)
        return;
    SerialPort* port = m_serialPort;
    m_serialPort = nullptr;
    ++m_portGeneration;
    m_splitter.reset();
    m_chunkLog.reset();
    disconnect(port, nullptr, this, nullptr);
    port->flush();
    if (port->m_isOpen)
        port->close();
    // The port's own read notification may be what is running now (a box
    // opened while a line was handled): it goes once that has returned.
    if (m_readDepth > 0)
        m_retiredPorts.append(port);
    else
        port->deleteLater();
}

void MainWindow::sendVersionRequest()
{
    writeData(QByteArrayLiteral("ATCVER\r\n"));
}

void MainWindow::checkConnection()
{
    const QList<Dev_info> list = enumerateDevices();
    m_selectDevice->addNewDevices(list);
    m_selectDevice->removeVanishedDevices(list);
    if (m_serialPort && m_connected)
        m_connected = isOpenPortPresent(list);
    if (m_wasConnected && !m_connected) {
        qDebug("all serialport is down.");
        closeFerrowindDevice();
    }
    m_wasConnected = m_connected;
}

bool MainWindow::isOpenPortPresent(const QList<Dev_info>& list) const
{
    // A port that closed itself on a hang-up counts as gone, even when the
    // device came back under the same name before this check saw it leave.
    if (!m_serialPort || !m_serialPort->m_isOpen)
        return false;
    for (const Dev_info& d : list) {
        if (cleanPortName(d.port) == m_serialPort->m_portName)
            return true;
    }
    return false;
}

void MainWindow::closeFerrowindDevice()
{
    LogStream() << "closeFerroWindDevice()";
    m_resetTimer->stop();
    if (m_pollTimer->isActive())
        m_pollTimer->stop();
    setPollTimer(false);
    if (m_zedizozeri)
        m_zedizozeri->setWidgetsEnabled(false);
    showDeviceSelector();
    releasePort();
}

void MainWindow::removePage()
{
    if (!m_zedizozeri)
        return;
    AbstractZedizozeri* page = m_zedizozeri;
    m_zedizozeri = nullptr;
    // What the page could not finish (a channel a wizard left with neutral
    // values) is said once it has gone; nothing of it goes to another device.
    const QStringList unfinished = page->leave();
    if (QWidget* w = dynamic_cast<QWidget*>(page)) {
        ui->verticalLayout->removeWidget(w);
        w->hide();
        if (!unfinished.isEmpty()) {
            connect(w, &QObject::destroyed, this, [this, unfinished] {
                QMetaObject::invokeMethod(this, [this, unfinished] { showUnfinished(unfinished); },
                                          Qt::QueuedConnection);
            });
        }
        // Its code may be running below us (a box it opened): deleted later.
        w->deleteLater();
    } else {
        delete page;
        if (!unfinished.isEmpty())
            QMetaObject::invokeMethod(this, [this, unfinished] { showUnfinished(unfinished); }, Qt::QueuedConnection);
    }
}

void MainWindow::showUnfinished(const QStringList& texts)
{
    LogStream() << "the device's page has gone with what it could not finish";
    MessageBoxes::critical(this, QStringLiteral("ERROR"), texts.join(QStringLiteral("\n\n")));
}

void MainWindow::showDeviceSelector()
{
    removePage();
    ui->actionReset_ZQ_Device->setEnabled(false);
    ui->verticalLayout->removeWidget(m_selectDevice);
    ui->verticalLayout->addWidget(m_selectDevice);
    m_selectDevice->show();
}

void MainWindow::resetFerrowindDevice()
{
    LogStream() << "resetFerrowindDevice()";
    if (m_pollTimer->isActive())
        m_pollTimer->stop();
    setPollTimer(false);
    // One click, one "ATCRST": the entry stays off until a new version answer.
    ui->actionReset_ZQ_Device->setEnabled(false);
    m_resetTimer->start();
}

void MainWindow::slotResetCommand()
{
    writeData(QByteArrayLiteral("ATCRST\r\n"));
    showDeviceSelector();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    LogStream() << "closeEvent()";
    if (m_pollTimer->isActive())
        m_pollTimer->stop();
    if (m_checkTimer->isActive())
        m_checkTimer->stop();
    closeFerrowindDevice();
    LogStream() << "================== system stopped!! ===================";
    if (logWindow) {
        // It may be showing a box of its own: deleted once that has returned.
        LogWindow* window = logWindow;
        logWindow = nullptr;
        window->hide();
        window->deleteLater();
    }
    event->accept();
}

// ---------------------------------------------------------- command link

void MainWindow::setWidgetsEnabled(bool enable)
{
    if (m_zedizozeri)
        m_zedizozeri->setWidgetsEnabled(enable);
}

void MainWindow::showStatusMessage(const QString& text)
{
    QString message = text;
    if (m_serialPort && m_serialPort->m_isOpen)
        message += QStringLiteral(" - [") + m_serialPort->m_portName + QStringLiteral("]");
    statusBar()->showMessage(message);
}

void MainWindow::setPollTimer(bool on)
{
    if (on) {
        m_pollTimer->start(pollInterval);
        qDebug("Timer Start.");
        return;
    }
    if (m_pollTimer->isActive())
        m_pollTimer->stop();
    showStatusMessage(tr("Timer Stop."));
    qDebug("Timer Stop.");
}

bool MainWindow::writeData(const QByteArray& command)
{
    if (!m_serialPort || !m_serialPort->m_isOpen)
        return false;
    const bool ok = m_serialPort->write(command);
    if (ok) {
        const int nul = command.indexOf('\0');
        QString text = QString::fromLatin1(nul < 0 ? command : command.left(nul));
        text.replace(QStringLiteral("\r\n"), QStringLiteral("[CR][LF]"));
        LogStream() << "writeData(\"" << text << "\") success.";
    } else {
        qDebug("writeData() fail!");
    }
    return ok;
}

void MainWindow::readData()
{
    if (!m_serialPort)
        return;
    const QPointer<MainWindow> self(this);
    const quint64 generation = m_portGeneration;
    ++m_readDepth;

    const QByteArray chunk = m_serialPort->takeReceived();
    LogStream() << "readData() : " << m_chunkLog.loggedCopy(chunk);
    const QStringList lines = m_splitter.feed(chunk);
    if (m_splitter.overflowed())
        qDebug("readData() : an answer line longer than 4096 bytes was dropped.");

    for (const QString& line : lines) {
        if (line.contains(QLatin1String("ATCVER"))) {
            QString version = line;
            version.remove(QStringLiteral("ATCVER"));
            if (!setZQVersion(version))
                unsupportedDevice();
        } else if (m_zedizozeri) {
            m_zedizozeri->readData(line);
        }
        // A box may have run events: the window may be gone, the device
        // closed or replaced. The rest of this chunk belongs to the old one.
        if (!self)
            return;
        if (m_portGeneration != generation)
            break;
    }

    if (--m_readDepth == 0) {
        for (const QPointer<SerialPort>& p : qAsConst(m_retiredPorts)) {
            if (p)
                p->deleteLater();
        }
        m_retiredPorts.clear();
    }
}

void MainWindow::unsupportedDevice()
{
    const QPointer<MainWindow> self(this);
    const quint64 generation = m_portGeneration;
    MessageBoxes::critical(this, QStringLiteral("ERROR"), tr("error! This device is not supported..."));
    if (!self)
        return;
    qDebug("get Version Error");
    // The box belongs to the device that answered: when another device was
    // opened while it was open, the window is that device's now.
    if (m_portGeneration != generation && m_serialPort)
        return;
    showStatusMessage(tr("error! This device is not supported."));
    showDeviceSelector();
}

// A poll never waits on a device that has not taken the bytes before it:
// while the port has no room, no poll is written (the writes would each wait
// their whole bounded time and block the window back to back). The status bar
// says so, and polling goes on by itself once the device reads again.
bool MainWindow::pollMayWrite()
{
    if (!m_serialPort || !m_serialPort->m_isOpen)
        return true; // nothing is written anyway
    const bool free = m_serialPort->canWrite();
    if (free == !m_pollHeld)
        return free;
    m_pollHeld = !free;
    if (m_pollHeld) {
        qDebug("writeATCDCommand() : the device takes no data, polls wait.");
        showStatusMessage(tr("the device takes no data: polling waits for it."));
    } else {
        qDebug("writeATCDCommand() : the device takes data again.");
        showStatusMessage(tr("the device takes data again."));
    }
    return free;
}

void MainWindow::writeATCDCommand()
{
    if (m_zedizozeri && !pollMayWrite())
        return;
    const ModelTable::Row* row = ModelTable::find(m_modelCode);
    const bool microVolt = m_zedizozeri && row && row->pollMicroVolt && m_zedizozeri->isMicroVoltMode();
    const QByteArray command = ModelTable::pollCommand(row, microVolt);
    bool written = false;
    if (m_zedizozeri) {
        m_zedizozeri->writeData(command);
        written = true;
    }
    if (!ModelTable::followUpDue(row, m_fwVersion, written))
        return;
    // The follow-up belongs to the page that polled: it goes with that page
    // (deleted, or only let go of and not yet deleted), so that a device
    // swapped in meanwhile never hears it.
    AbstractZedizozeri* polled = m_zedizozeri;
    auto* owner = dynamic_cast<QObject*>(polled);
    const ModelTable::FollowUp followUp = row->followUp;
    QTimer::singleShot(50, owner ? owner : this, [this, polled, followUp] {
        if (m_zedizozeri != polled)
            return;
        switch (followUp) {
        case ModelTable::FollowUp::ATCH2:
            slotATCHSecond();
            break;
        case ModelTable::FollowUp::ATEX:
            slotATEXCommand();
            break;
        case ModelTable::FollowUp::ATACSLP:
            slotATACSLPCommand();
            break;
        case ModelTable::FollowUp::None:
            break;
        }
    });
}

void MainWindow::writeFollowUp(const QByteArray& command)
{
    if (m_zedizozeri && pollMayWrite())
        m_zedizozeri->writeData(command);
}

void MainWindow::slotATCHSecond()
{
    writeFollowUp(ModelTable::followUpCommand(ModelTable::FollowUp::ATCH2));
}

void MainWindow::slotATEXCommand()
{
    writeFollowUp(ModelTable::followUpCommand(ModelTable::FollowUp::ATEX));
}

void MainWindow::slotATACSLPCommand()
{
    writeFollowUp(ModelTable::followUpCommand(ModelTable::FollowUp::ATACSLP));
}

// ------------------------------------------------------ version dispatch

bool MainWindow::setZQVersion(const QString& version)
{
    // A version line is device text like any other: an application key in
    // it stays out of the log.
    LogStream() << "setZQVersion : " << ChunkLog().loggedCopy(version.toLatin1());
    const ModelTable::Parsed parsed = ModelTable::parse(version);
    if (parsed.result == ModelTable::Parsed::NoFamily)
        return false;
    m_modelCode = parsed.code;
    m_fwVersion = 0;
    if (parsed.result == ModelTable::Parsed::BadModel)
        return false;
    if (parsed.result == ModelTable::Parsed::BadFirmware)
        return false;
    m_fwVersion = parsed.fw;
    LogStream() << "######## ZQ model : " << m_modelCode << ", ZQ version : " << m_fwVersion;

    removePage();
    const ModelTable::Row* row = parsed.row;
    if (!row)
        return false;
    if (row->channels != ModelTable::kUnchanged)
        channelCount = row->channels;
    if (ModelTable::resetEnabled(*row, parsed.modelText, m_fwVersion) && !m_resetTimer->isActive())
        ui->actionReset_ZQ_Device->setEnabled(true);
    if (!row->factory)
        return true; // accepted; this model has no page
    AbstractZedizozeri* page = row->factory(int(m_modelCode), version, int(m_fwVersion), m_serialNo, this, this);
    if (!page)
        return true;
    m_zedizozeri = page;
    // A page that can stop polling asks for a measurement the way its poll
    // would (READ with no value measured since the last change).
    page->setMeasurementCommand(ModelTable::pollCommand(row, false));
    if (QWidget* w = dynamic_cast<QWidget*>(page)) {
        ui->verticalLayout->addWidget(w);
        w->show();
    }
    return true;
}
