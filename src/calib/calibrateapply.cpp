#include "calibrateapply.h"
#include "ui_calibrateapply.h"

#include "abstractzedizozeri.h"
#include "calibrationinputs.h"
#include "core/logstream.h"

#include <QLineEdit>
#include <QPointer>
#include <QWizard>

#include <cmath>

CalibrateApply::CalibrateApply(double range, double applied, double current, const QString& suffix, int channel,
                               bool showApply, AbstractZedizozeri* zedizozeri, QWidget* parent)
    : QWizardPage(parent)
    , ui(new Ui::CalibrateApply)
    , m_channel(channel)
    , m_zedizozeri(zedizozeri)
    , m_showApply(showApply)
{
    ui->setupUi(this);
    if (QObject* object = dynamic_cast<QObject*>(zedizozeri)) {
        m_zedizozeriObject = object;
        m_zedizozeriIsObject = true;
    }

    if (!std::isnan(range))
        ui->doubleSpinBox_range->setValue(range);
    if (!std::isnan(applied))
        ui->doubleSpinBox_applied->setValue(applied);
    if (!std::isnan(current))
        ui->doubleSpinBox_current->setValue(current);
    updateDiff();

    ui->doubleSpinBox_range->setSuffix(suffix);
    ui->doubleSpinBox_applied->setSuffix(suffix);
    ui->doubleSpinBox_current->setSuffix(suffix);
    ui->doubleSpinBox_diff->setSuffix(suffix);

    ui->pushButton_apply->setVisible(showApply);
    // The channel's value at the start is shown, not taken: it may be stale
    // by the time the point is read (a chain resets the corrections, a
    // preparation switches the channel to raw input units).
    setReadingState(false, !std::isnan(current));

    connect(ui->doubleSpinBox_current, &QDoubleSpinBox::valueChanged, this, &CalibrateApply::slotChangeDiffValue);
    // Typing the number the box already shows changes no value, yet the
    // technician has entered it: a number typed counts as taken.
    if (auto* edit = ui->doubleSpinBox_current->findChild<QLineEdit*>()) {
        connect(edit, &QLineEdit::textEdited, this, [this] {
            if (ui->doubleSpinBox_current->hasAcceptableInput()) {
                // The number typed is the reading: a measurement still to
                // come no longer replaces it.
                m_awaiting = false;
                ui->label_reading->clear();
                setReadingState(true, true);
            }
        });
    }
    connect(ui->pushButton_read, &QPushButton::clicked, this, &CalibrateApply::slotReadCurrentValue);
    connect(ui->pushButton_apply, &QPushButton::clicked, this, &CalibrateApply::slotApply);
}

CalibrateApply::~CalibrateApply()
{
    delete ui;
}

double CalibrateApply::currentValue() const
{
    return ui->doubleSpinBox_current->value();
}

void CalibrateApply::setReadingState(bool taken, bool shown)
{
    m_taken = taken;
    ui->pushButton_apply->setEnabled(shown);
}

void CalibrateApply::updateDiff()
{
    ui->doubleSpinBox_diff->setValue(ui->doubleSpinBox_range->value() - ui->doubleSpinBox_current->value());
}

void CalibrateApply::setCurrentValue(double x)
{
    if (std::isnan(x)) {
        // No number on the channel: keep the box, and no Apply with it.
        setReadingState(false, false);
        return;
    }
    ui->doubleSpinBox_current->setValue(x);
    updateDiff();
    setReadingState(true, true);
}

void CalibrateApply::setAppliedValue(double x)
{
    if (!std::isnan(x))
        ui->doubleSpinBox_applied->setValue(x);
}

void CalibrateApply::setRangeValue(double x)
{
    if (std::isnan(x))
        return;
    ui->doubleSpinBox_range->setValue(x);
    updateDiff();
}

void CalibrateApply::slotChangeDiffValue(double)
{
    updateDiff();
    setReadingState(true, true);
}

void CalibrateApply::slotReadCurrentValue()
{
    if (!m_zedizozeri || (m_zedizozeriIsObject && !m_zedizozeriObject))
        return;
    // A calibrator that does not poll is asked for a measurement at every
    // press: the technician changes the input between points, and nothing
    // else brings a value measured at this one.
    QPointer<CalibrateApply> self(this);
    const auto request = m_zedizozeri->requestMeasurement(m_channel, this, [self](double measured) {
        if (self)
            self->takeMeasured(measured);
    });
    if (!self)
        return;
    if (request == AbstractZedizozeri::MeasurementRequest::NotAsked) {
        m_awaiting = false;
        const double value = m_zedizozeri->channelValue(m_channel);
        if (!std::isnan(value)) {
            ui->label_reading->clear();
            setCurrentValue(value);
            return;
        }
        // A value from before the wizard's last change, or none at all: the
        // next poll brings one.
        LogStream() << "CalibrateApply: channel" << m_channel << "has no new value, reading kept";
        ui->label_reading->setText(waitingText());
        setCurrentValue(value);
        return;
    }
    // Until the measurement comes, the point holds no reading of this press.
    const bool asked = request == AbstractZedizozeri::MeasurementRequest::Asked;
    if (QWizard* w = wizard())
        connect(w, &QWizard::currentIdChanged, this, &CalibrateApply::pageChanged, Qt::UniqueConnection);
    m_awaiting = asked;
    ui->label_reading->setText(asked ? askedText() : notAskedText());
    setCurrentValue(qQNaN());
}

void CalibrateApply::takeMeasured(double value)
{
    if (!m_awaiting)
        return;
    m_awaiting = false;
    LogStream() << "CalibrateApply: channel" << m_channel << "measured as asked:" << value;
    if (std::isnan(value))
        ui->label_reading->setText(noValueText());
    else
        ui->label_reading->clear();
    setCurrentValue(value);
}

// The wizard leaves this page: the measurement READ asked for belongs to
// this page, and a line that comes later fills nothing.
void CalibrateApply::pageChanged()
{
    QWizard* w = wizard();
    if (!m_awaiting || (w && w->currentPage() == this))
        return;
    m_awaiting = false;
    ui->label_reading->clear();
    if (m_zedizozeri && (!m_zedizozeriIsObject || m_zedizozeriObject))
        m_zedizozeri->cancelMeasurement(this);
    LogStream() << "CalibrateApply: channel" << m_channel << "page left, the measurement asked for is dropped";
}

QString CalibrateApply::waitingText()
{
    return tr("No new value from the device yet: wait for its next value, then press READ again.");
}

QString CalibrateApply::askedText()
{
    return tr("No new value from the device yet: a measurement was asked for; its value is taken as it comes.");
}

QString CalibrateApply::notAskedText()
{
    return tr("No new value from the device yet, and another command is still on its way: press READ again "
              "once it has ended.");
}

QString CalibrateApply::noValueText()
{
    return tr("No value for this channel came from the device in time: check the input, then press READ again.");
}

QString CalibrateApply::readingNote() const
{
    return ui->label_reading->text();
}

// The points of the calibration are this page's wizard's apply pages (or
// this page alone): each needs a reading taken, and two different ones.
void CalibrateApply::slotApply()
{
    if (!m_showApply)
        return;
    QList<CalibrateApply*> points;
    if (QWizard* w = wizard()) {
        const QList<int> ids = w->pageIds();
        for (int id : ids) {
            if (auto* p = qobject_cast<CalibrateApply*>(w->page(id)))
                points.append(p);
        }
    }
    if (!points.contains(this))
        points.append(this);
    if (!CalibrationInputs::readingsUsable(this, points))
        return;
    emit signalDelta();
}
