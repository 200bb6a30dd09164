/*
 * One page for the thermocouple models ZQ11, ZQ12, ZQ13 and ZQ30, driven by a per-model table. The
 * model code picks the name, how many channel groups show, whether each channel has a type, and
 * the firmware versions above which sensitivity and the date groups appear. The constructor builds
 * the type choices, the date block and the filter boxes, then hands ZqThermoPage its read and
 * answer tables. updateUnits shows or hides groups from the same table and m_zqVersion.
 */
#include "zq11calibrator.h"

#include "ui_zq11calibrator.h"

#include "calibrators/common/calibrationdateblock.h"
#include "calibrators/common/formwidgets.h"
#include "calib/valuestyle.h"

#include <QSpinBox>
#include <QToolButton>

namespace {
// As an "above" limit, this keeps a feature off for any firmware version up to 1000.
const int kNever = 1000;
} // namespace

// What one model of the page has; a firmware version "above" a number opens
// the feature.
struct Zq11Calibrator::Model {
    int code;
    const char* name;
    int channels;          // channel groups shown
    bool types;            // thermocouple type per channel
    int sensitivityAbove;  // sensitivity (and the dates) read
    bool filter;           // the sensitivity is the filter 0..7
    int datesShownAbove;   // the date groups shown
};

const Zq11Calibrator::Model& Zq11Calibrator::modelOf(int code)
{
    // Columns follow the struct's order. For example, ZQ12 at firmware 25: 25 > 24 reads
    // sensitivity, shown as filter boxes, and 25 > 19 shows the dates.
    static const Model models[] = {
        // code name    ch  types  sens.   filter dates
        {11, "ZQ11", 2, false, 29, false, kNever},
        {12, "ZQ12", 2, true, 24, true, 19},
        {13, "ZQ13", 1, false, 19, false, 19},
        {30, "ZQ30", 1, false, kNever, false, kNever},
    };
    // An unknown code falls back to the two-channel ZQ11 name with neither sensitivity nor dates,
    // while m_zqModel keeps the code given.
    static const Model other = {0, "ZQ11", 2, false, kNever, false, kNever};
    for (const Model& m : models) {
        if (m.code == code)
            return m;
    }
    return other;
}

Zq11Calibrator::Zq11Calibrator(int model, const QString& version, int firmware, const QString& serial,
                               QWidget* parent, CalibratorHost* host)
    : ZqThermoPage(QString::fromLatin1(modelOf(model).name), firmware, serial, parent, host)
    , ui(new Ui::Zq11Calibrator)
    , m_zqModel(model)
    , m_model(modelOf(model))
{
    ui->setupUi(this);

    ChannelBlock::Config channels;
    channels.typeStem = QStringLiteral("ATCCTS");
    const QStringList types{"K TYPE", "J TYPE", "T TYPE", "N TYPE", "S TYPE", "E TYPE", "B TYPE", "R TYPE"};
    // A type's id is its position in the list: K is 0, J is 1, and so on up to R at 7.
    for (int t = 0; t < types.size(); ++t)
        channels.types.append({types.at(t), t});
    channels.typeStep = TypeStep;
    setUpBlocks(channels, {ui->groupBox_tempoutput, ui->groupBox_ch1, ui->groupBox_ch2,
                           ui->groupBox_last_calib_timestamp, ui->groupBox_build_time});
    m_dates = new CalibrationDateBlock(this, m_engine, LastCalibrationStep);

    m_spinFilter = {ui->spinBox_filter_ch1, ui->spinBox_filter_ch2};
    const QVector<QToolButton*> filterApply{ui->toolButton_filter_apply_ch1, ui->toolButton_filter_apply_ch2};
    for (int i = 0; i < m_spinFilter.size(); ++i) {
        const int ch = i + 1;
        ValueStyle::markOnEdit(m_spinFilter.at(i));
        // The filter is the device's sensitivity setting under another range.
        connect(filterApply.at(i), &QToolButton::pressed, this, [this, ch] { applySensitivity(ch, m_spinFilter.at(ch - 1)); });
    }

    QList<CommandEngine::Step> readsBefore;
    QList<CommandEngine::Step> answers;
    // Only models with thermocouple types read and answer the type step; for the others it is
    // absent from both tables.
    if (m_model.types) {
        readsBefore << m_channels->typeStep(false).as(CommandEngine::Value::Whole);
        answers << m_channels->typeStep(true).as(CommandEngine::Value::Whole);
    }
    answers << m_dates->writeAnswerStep();
    // The sensitivity flag is taken here, once, as the tables are built.
    setTables(readsBefore, readsSensitivity(),
              {m_dates->lastCalibrationStep(LastCalibrationStep), m_dates->buildTimeStep(BuildTimeStep, 0)}, answers);

    resetUi();
    showDevice(version);
    updateUnits();
    writeRefresh();
}

Zq11Calibrator::~Zq11Calibrator()
{
    hideDevice();
    resetUi();
    qDebug("~Zq11Calibrator()");
    delete ui;
}

bool Zq11Calibrator::readsSensitivity() const
{
    return m_zqVersion > m_model.sensitivityAbove;
}

bool Zq11Calibrator::usesFilter() const
{
    return m_model.filter && readsSensitivity();
}

QSpinBox* Zq11Calibrator::sensitivityBox(int channel) const
{
    // For a filter model above its version (ZQ12 above 24), sensitivity goes through the filter
    // box; otherwise it goes through the base page's box.
    return usesFilter() ? m_spinFilter.at(channel - 1) : ZqThermoPage::sensitivityBox(channel);
}

int Zq11Calibrator::thermocoupleType(int channel) const
{
    return m_channels->type(channel);
}

void Zq11Calibrator::resetUi()
{
    resetChannels();
    m_dates->reset();
    for (int i = 0; i < channels(); ++i)
        ValueStyle::clearRead(m_spinFilter.at(i), 0);
}

void Zq11Calibrator::updateUnits()
{
    showUnits();
    const bool sensitivity = readsSensitivity();
    // Dates show only strictly above the table's number: ZQ13 at firmware 19 hides them, and at 20
    // shows them.
    const bool dates = m_zqVersion > m_model.datesShownAbove;
    ui->groupBox_ch2->setVisible(m_model.channels > 1);
    ui->groupBox_build_time->setVisible(dates);
    ui->groupBox_last_calib_timestamp->setVisible(dates);
    for (QWidget* w : {ui->groupBox_sensortype_ch1, ui->groupBox_sensortype_ch2})
        w->setVisible(m_model.types);
    // Sensitivity shows as either the plain boxes or the filter boxes, never both, and neither at
    // or below the model's version.
    for (QWidget* w : {ui->groupBox_sensitivity_ch1, ui->groupBox_sensitivity_ch2})
        w->setVisible(sensitivity && !m_model.filter);
    for (QWidget* w : {ui->groupBox_filter_ch1, ui->groupBox_filter_ch2})
        w->setVisible(sensitivity && m_model.filter);
}
