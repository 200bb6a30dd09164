#pragma once

#include "calibrators/common/commandengine.h"

#include <QObject>
#include <QVector>

#include <functional>

class AbstractZedizozeri;
class QDoubleSpinBox;
class WizardSession;

// The two guided calibrations of an analogue input channel (current or
// voltage), shared by the pages whose channels carry a sensing range, a
// zero/span correction, a scaled range, a multiply factor and an offset:
//
// - zero/span: when its first page comes up the channel is switched to plain
//   input units (scaled range = sensing range, factor 1, neutral correction
//   points, offset 0), so that the readings taken are the raw input; Apply on
//   the second page writes the two readings as the correction points; Finish
//   or closing the window writes the channel's own scaled range, factor and
//   correction points back, as the device sent them, and the offset it held
//   before the preparation unless an Apply came after it (the new points
//   take the offset in). The engine sends this give-back however the wizard
//   ends once the preparation has begun (a close let through while an answer
//   is lost, a step the device refused, a full read), before any read.
// - scale: one page with the scaled range and the factor; Finish writes them,
//   closing writes nothing.
//
// The piece finds the channel boxes on the page's form by their names
// (doubleSpinBox_<kind>_ch<n>), gives the engine the steps that read and
// answer the scaled range, correction points and factor, and runs the chains
// through the engine. The page supplies the step numbers, connects its
// buttons to openRangeWizard/openScaleWizard, hands it every offset the
// device sends (keepOffset), lets its offset answer end the preparation and
// the write-back (offsetAnswered), and calls writeDone and aborted from the
// engine's hooks.
class ScaledInputWizards : public QObject
{
    Q_OBJECT
public:
    struct Config {
        int offsetStep = 0;
        int scaledLowStep = 0;
        int scaledHighStep = 0;
        int correctionLowStep = 0;
        int correctionHighStep = 0;
        int multiplyStep = 0;
        int channels = 0;     // channel groups on the form
        QString modelName;    // begins the wizard page titles
        // Whether a channel can be calibrated at all (an input type is set);
        // none: always.
        std::function<bool(int channel)> hasInput;

        // The steps of a page that names them alike in its StepNo.
        template <class Page>
        static Config stepsOf(int channels, const QString& modelName)
        {
            Config c;
            c.offsetStep = Page::OffsetStep;
            c.scaledLowStep = Page::ScaledLowStep;
            c.scaledHighStep = Page::ScaledHighStep;
            c.correctionLowStep = Page::CorrectionLowStep;
            c.correctionHighStep = Page::CorrectionHighStep;
            c.multiplyStep = Page::MultiplyStep;
            c.channels = channels;
            c.modelName = modelName;
            return c;
        }
    };

    // page: the form and the calibrator the wizard pages read live values from.
    ScaledInputWizards(QWidget* page, AbstractZedizozeri* calibrator, CommandEngine* engine, WizardSession* session,
                       const Config& config);

    // The full read's steps, in reading order: scaled low and high, the
    // correction points (shown as the sensing range minus the device's point)
    // and the factor.
    QList<CommandEngine::Step> readSteps();
    // The answers of the chains at the same steps (not the offset's).
    QList<CommandEngine::Step> answerSteps();
    // The page's offset answer: the last answer of the preparation and of
    // the write-back.
    void offsetAnswered();
    // An offset the device sent, read or answered: what the write-back gives
    // back.
    void keepOffset(const CommandEngine::Answer& a);

    void openRangeWizard(int channel);
    void openScaleWizard(int channel);
    // Ends the open wizard and every chain; a channel the preparation left
    // in plain input units is owed its give-back.
    void close();

    // Engine hooks: a write ended well / an error or a failed write.
    void writeDone();
    void aborted();

    // Nothing read for channels 1..count: values 0, plain looks.
    void reset(int count);

    QVector<QDoubleSpinBox*> rangeMinSpins;
    QVector<QDoubleSpinBox*> rangeMaxSpins;
    QVector<QDoubleSpinBox*> correctionMinSpins;
    QVector<QDoubleSpinBox*> correctionMaxSpins;
    QVector<QDoubleSpinBox*> scaledMinSpins;
    QVector<QDoubleSpinBox*> scaledMaxSpins;
    QVector<QDoubleSpinBox*> multiplySpins;
    QVector<QDoubleSpinBox*> offsetSpins;

private:
    // What the device holds for a channel, as it sent it: the values the
    // zero/span wizard gives back.
    struct DeviceValues {
        QString scaledLow;
        QString scaledHigh;
        QString multiply;
        QString correctionLow;
        QString correctionHigh;
        QString offset;
        bool complete() const;
        // The scaled range and the factor (what the scale wizard starts from).
        bool scaleRead() const;
    };

    bool queueChain(int step, int channel, const QString& command, const QString& value);
    bool queueChain(int step, int channel, const QString& command, double value);
    void showCorrection(bool high, const CommandEngine::Answer& a);
    CommandEngine::Outcome scaledLowAnswer(const CommandEngine::Answer& a);
    CommandEngine::Outcome scaledHighAnswer(const CommandEngine::Answer& a);
    CommandEngine::Outcome multiplyAnswer(const CommandEngine::Answer& a);
    CommandEngine::Outcome correctionLowAnswer(const CommandEngine::Answer& a);
    CommandEngine::Outcome correctionHighAnswer(const CommandEngine::Answer& a);

    bool confirm(int channel, const QString& title, const QString& question);
    void rangeWizardPageChanged(int id);
    void twoPointApply();
    void rangeWizardEnded();
    // applyCut: the wizard ended while its Apply was on its way.
    void giveBack(bool applyCut);
    void scaleWizardFinished(int result);

    QWidget* m_page;
    AbstractZedizozeri* m_calibrator;
    CommandEngine* m_engine;
    WizardSession* m_session;
    Config m_config;
    QVector<DeviceValues> m_device;

    // The chains that share the steps, told apart by these flags.
    bool rangeWriteChain = false;     // the zero/span preparation
    bool restoreAfterWizard = false;  // the zero/span write-back
    bool scaleWriteChain = false;     // the scale wizard's write
    bool closeWizardAtEnd = false;    // the END of the running write closes the wizard
    bool m_applying = false;          // the zero/span Apply's chain is on its way
    // What a channel the preparation switched to plain input units is given
    // back: its own values as the device sent them (after an Apply, the new
    // correction points and no offset), and the neutral ones the preparation
    // wrote. Channel 0: nothing owed.
    struct Owed {
        int channel = 0;
        DeviceValues values;
        bool offset = false;
        // The points of an Apply stand on the device: no preparation has
        // made them neutral again since.
        bool applied = false;
        QString neutralLow;
        QString neutralHigh;
    };
    // While the zero/span wizard is open; handed to the engine as it ends.
    Owed m_owed;
    // The give-back on its way (restoreAfterWizard).
    Owed m_givingBack;
};
