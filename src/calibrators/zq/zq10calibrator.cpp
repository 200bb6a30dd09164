/*
 * The ZQ10 page: its form, then Zq10Page::setUp with step 4 alone, so a full read is just the two
 * offsets. tearDown does the cleanup.
 */
#include "zq10calibrator.h"

#include "ui_zq10calibrator.h"

Zq10Calibrator::Zq10Calibrator(const QString& version, int firmware, const QString& serial, QWidget* parent,
                               CalibratorHost* host)
    : Zq10Page(QStringLiteral("ZQ10"), firmware, serial, parent, host)
    , ui(new Ui::Zq10Calibrator)
{
    ui->setupUi(this);
    setUp(OffsetStep);
    resetUi();
    showDevice(version);
    updateUnits();
    writeRefresh();
}

Zq10Calibrator::~Zq10Calibrator()
{
    tearDown();
    qDebug("~Zq10Calibrator()");
    delete ui;
}
