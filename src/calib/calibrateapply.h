#pragma once

#include <QPointer>
#include <QWizardPage>

class AbstractZedizozeri;

namespace Ui {
class CalibrateApply;
}

// Wizard page of one calibration point: the user applies a reference value
// to the input, reads the channel's actual reading back from the calibrator
// (READ) and sees the difference, reference minus reading, beside the
// correction that the device holds for the point. Apply (when shown) only
// emits signalDelta(); the owner decides what to write.
//
// The reading box starts with the value the channel showed when the wizard
// was built; that value is only shown, it is no reading: the point counts as
// taken once READ brought a number, the technician typed one, or the owner
// set one (setCurrentValue). On a calibrator that polls, READ takes only a
// value the device measured after the page's last write (the calibrator's
// channelValue is NaN until then); without one the note says to wait for the
// device's next value. A calibrator that does not poll is asked for a
// measurement at every press, and the value measured after the press is
// taken when it comes (unless a number was typed meanwhile); the request
// ends with that page (Next, Back, the wizard's close) and with its answer
// time. A reading that is not a number never enters the page: the box keeps
// what it held, the point is not taken, a note beside it says why, and Apply
// stays disabled until a number is there.
// Apply checks the points of the calibration (the wizard's apply pages)
// first: a point not taken or two equal readings are refused with a box and
// no signalDelta().
class CalibrateApply : public QWizardPage
{
    Q_OBJECT
public:
    CalibrateApply(double range, double applied, double current, const QString& suffix, int channel,
                   bool showApply, AbstractZedizozeri* zedizozeri, QWidget* parent = nullptr);
    ~CalibrateApply() override;

    double currentValue() const;
    void setCurrentValue(double x);
    void setAppliedValue(double x);
    void setRangeValue(double x);

    int channel() const { return m_channel; }
    // True once the point's reading was taken (read, typed or set), and
    // while it holds a number.
    bool hasReading() const { return m_taken; }
    // The note READ leaves beside the reading when the channel had no value
    // measured since the device's last change (empty otherwise).
    QString readingNote() const;
    // The notes: wait for the next polled value; a measurement was asked
    // for; it could not be asked for (another command on its way); no number
    // for the channel came within the answer time.
    static QString waitingText();
    static QString askedText();
    static QString notAskedText();
    static QString noValueText();

signals:
    void signalDelta();

private slots:
    void slotChangeDiffValue(double value);
    void slotReadCurrentValue();
    void slotApply();

private:
    void pageChanged();
    void updateDiff();
    // taken: the box holds a reading taken for the point; shown: the box
    // holds a number (the start value counts), which Apply needs.
    void setReadingState(bool taken, bool shown);
    // The value of the measurement READ asked for.
    void takeMeasured(double value);

    Ui::CalibrateApply* ui;
    int m_channel;
    AbstractZedizozeri* m_zedizozeri;
    // Guards m_zedizozeri when the calibrator is a QObject (every page is).
    QPointer<QObject> m_zedizozeriObject;
    bool m_zedizozeriIsObject = false;
    bool m_showApply;
    bool m_taken = false;
    // READ asked the calibrator for a measurement that has not come yet.
    bool m_awaiting = false;
};
