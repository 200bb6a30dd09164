#pragma once

#include "core/calibratorhost.h"
#include "chunklog.h"
#include "device/devinfo.h"
#include "device/linesplitter.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

class AbstractZedizozeri;
class QTimer;
class SelectDevice;
class SerialPort;

namespace Ui {
class MainWindow;
}

// The one main window: menus, status bar, the device list or the calibrator
// page of the open device, the connection check and the command link.
class MainWindow : public QMainWindow, public CalibratorHost
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The calibrator-facing operations.
    void setWidgetsEnabled(bool enable) override;
    void showStatusMessage(const QString& text) override;
    void setPollTimer(bool on) override;
    bool writeData(const QByteArray& command) override;

    // The version dispatch: true when the answer names a supported model.
    bool setZQVersion(const QString& version);

    unsigned modelCode() const { return m_modelCode; }
    unsigned fwVersion() const { return m_fwVersion; }
    QString serialNo() const { return m_serialNo; }
    AbstractZedizozeri* page() const { return m_zedizozeri; }
    SerialPort* serialPort() const { return m_serialPort; }
    SelectDevice* deviceList() const { return m_selectDevice; }
    bool isConnected() const { return m_connected; }
    bool isPollTimerActive() const;
    // True while polls wait for a device that takes no bytes.
    bool isPollHeld() const { return m_pollHeld; }

public slots:
    void checkConnection();

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void slotLogWindowShow();
    void slotCommandDelay50ms();
    void slotCommandDelay100ms();
    void slotCommandDelay300ms();
    void slotCommandDelay500ms();
    void slotCloseFerrowndDevice();
    void slotResetFerrowndDevice();
    void slotResetCommand();
    void slotAutoStartFirstDevice(bool on);
    void slotSelectedDevice(const Dev_info& device);
    void slotAutoStartDevice(const Dev_info& device);

    void readData();
    void writeATCDCommand();
    void slotATCHSecond();
    void slotATEXCommand();
    void slotATACSLPCommand();

private:
    bool openDevice(const Dev_info& device);
    void closeFerrowindDevice();
    void resetFerrowindDevice();
    void showDeviceSelector();
    bool isOpenPortPresent(const QList<Dev_info>& list) const;
    void sendVersionRequest();
    void setCommandDelay(int ms);
    void removePage();
    // The box of what a page that has gone could not finish.
    void showUnfinished(const QStringList& texts);
    void releasePort();
    void writeFollowUp(const QByteArray& command);
    bool pollMayWrite();
    void unsupportedDevice();

    Ui::MainWindow* ui;
    QString m_serialNo;
    unsigned m_modelCode = 0;
    unsigned m_fwVersion = 0;
    AbstractZedizozeri* m_zedizozeri = nullptr;
    SelectDevice* m_selectDevice = nullptr;
    QTimer* m_checkTimer = nullptr;
    QTimer* m_pollTimer = nullptr;
    SerialPort* m_serialPort = nullptr;
    bool m_connected = false;
    bool m_wasConnected = false;

    // Answer lines torn between reads are joined here.
    LineSplitter m_splitter;
    ChunkLog m_chunkLog;
    // The 500 ms between the Reset entry and the "ATCRST" it sends.
    QTimer* m_resetTimer = nullptr;
    // Counts port opens and closes, so that a read interrupted by a nested
    // event loop (a message box) stops when the device changed meanwhile.
    quint64 m_portGeneration = 0;
    // Nesting of readData(): a port is never deleted while its signal runs.
    int m_readDepth = 0;
    QList<QPointer<SerialPort>> m_retiredPorts;
    // The device took no bytes at the last poll: none is written until it does.
    bool m_pollHeld = false;
};
