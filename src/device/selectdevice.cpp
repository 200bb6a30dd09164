/*
 * Shows one list line per device with the text from lineText(), storing the port in the item's
 * status-tip role and the serial text in its tool-tip role, so activation and auto start rebuild a
 * Dev_info from the item rather than from its text. addNewDevices() and removeVanishedDevices()
 * each end by offering the first line when auto start is on.
 */
#include "selectdevice.h"

#include "ui_selectdevice.h"

#include <QListWidgetItem>

SelectDevice::SelectDevice(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SelectDevice)
{
    ui->setupUi(this);
    connect(ui->listWidget, &QListWidget::itemActivated, this, &SelectDevice::slotItemActivated);
}

SelectDevice::~SelectDevice()
{
    delete ui;
}

QListWidget* SelectDevice::listWidget() const
{
    return ui->listWidget;
}

QString SelectDevice::lineText(const Dev_info& device)
{
    return QLatin1Char('[') + device.port + QStringLiteral("] - ") + device.serialNo;
}

void SelectDevice::setAutoStart(bool on)
{
    m_autoStart = on;
}

void SelectDevice::addNewDevices(const QList<Dev_info>& devices)
{
    for (const Dev_info& d : devices) {
        const QString text = lineText(d);
        // A line whose text already contains this device's text counts as present, so a device
        // seen on an earlier refresh is not added again.
        if (!ui->listWidget->findItems(text, Qt::MatchContains).isEmpty())
            continue;
        auto* item = new QListWidgetItem(text, ui->listWidget);
        item->setData(Qt::StatusTipRole, d.port);
        item->setData(Qt::ToolTipRole, d.serialNo);
    }
    offerAutoStart(devices);
}

void SelectDevice::removeVanishedDevices(const QList<Dev_info>& devices)
{
    int row = 0;
    // row advances only past a kept line, because takeItem() moves the following lines up into the
    // same row.
    while (row < ui->listWidget->count()) {
        QListWidgetItem* item = ui->listWidget->item(row);
        bool present = false;
        for (const Dev_info& d : devices) {
            if (item->text() == lineText(d)) {
                present = true;
                break;
            }
        }
        if (present) {
            ++row;
            continue;
        }
        ui->listWidget->removeItemWidget(item);
        // takeItem() hands the item over to the caller, so it is deleted here.
        delete ui->listWidget->takeItem(row);
    }
    offerAutoStart(devices);
}

void SelectDevice::offerAutoStart(const QList<Dev_info>& devices)
{
    if (!m_autoStart || ui->listWidget->count() == 0)
        return;
    const QListWidgetItem* first = ui->listWidget->item(0);
    // A line whose device has just gone (still shown until the removing
    // step) is not offered: opening it could only fail.
    bool present = false;
    for (const Dev_info& d : devices)
        present = present || first->text() == lineText(d);
    if (!present)
        return;
    // Port and serial come from the roles stored when the line was added.
    emit autoStartDevice(
        {first->data(Qt::StatusTipRole).toString(), first->data(Qt::ToolTipRole).toString()});
}

void SelectDevice::slotItemActivated(QListWidgetItem* item)
{
    if (!item)
        return;
    emit selectedDevice({item->data(Qt::StatusTipRole).toString(), item->data(Qt::ToolTipRole).toString()});
}
