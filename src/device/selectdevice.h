#pragma once

#include "devinfo.h"

#include <QList>
#include <QWidget>

class QListWidget;
class QListWidgetItem;

namespace Ui {
class SelectDevice;
}

// The list of attached supported devices, one line "[port] - serial" each.
// Activating a line asks for that device; with auto start on, every refresh
// offers the first line.
class SelectDevice : public QWidget
{
    Q_OBJECT
public:
    explicit SelectDevice(QWidget* parent = nullptr);
    ~SelectDevice() override;

    void setAutoStart(bool on);
    bool autoStart() const { return m_autoStart; }
    void addNewDevices(const QList<Dev_info>& devices);
    void removeVanishedDevices(const QList<Dev_info>& devices);

    QListWidget* listWidget() const;

    static QString lineText(const Dev_info& device);

signals:
    void selectedDevice(const Dev_info& device);
    void autoStartDevice(const Dev_info& device);

private slots:
    void slotItemActivated(QListWidgetItem* item);

private:
    void offerAutoStart(const QList<Dev_info>& devices);

    Ui::SelectDevice* ui;
    bool m_autoStart = false;
};
