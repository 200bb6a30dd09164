#pragma once

#include <QList>
#include <QString>

// One attached sensor device: the serial port it shows up as and the
// serial-number text shown to the user ("NOT SUPPORT" for the second kind).
struct Dev_info
{
    QString port;
    QString serialNo;
};

using DevInfoList = QList<Dev_info>;
