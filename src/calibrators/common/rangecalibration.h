#pragma once

#include "calibrators/common/commandengine.h"

#include <QObject>

#include <functional>

class AbstractZedizozeri;
class ChannelBlock;
class TemperatureUnit;
class WizardSession;

// The sensing range and the two-point correction of a temperature page's
// channels, and the range wizard that sets them.
//
// It works on the range and correction boxes of the page's channel block and
// gives the engine the steps that read them ("ATCCH<n>LO", "HI", "CLO",
// "CHI"); a correction point is shown as the range bound minus the device's
// point.
//
// The wizard has three pages: the range (1), the low point (2) and the high
// point (3). Entering page 2 writes page 1's range, both correction points
// equal to it and the offset 0 ("ATCOFF<n> 0", answered at the page's offset
// step): the range chain. Apply on page 3 writes the two readings as the
// correction points: the two-point chain. Every command is the engine's, in
// APPLY with the wizard's channel; the session locks the wizard meanwhile.
//
// The range chain only makes the readings raw: however the wizard ends after
// it (Finish, Escape, the title bar, a close let through while an answer is
// lost, a chain step the device refused, a full read, the page going), the
// channel gets back the correction points and the offset it held before the
// chain, as the device sent them: the engine sends this give-back as soon as
// it is free, before any read. A wizard that ends while its Apply is on its
// way says the Apply was not completed. An Apply after the chain makes its points the channel's
// own: ending right after it writes nothing, and a range chain run again
// (Back to page 2) is undone back to them. The range the technician chose on
// page 1 stays.
class RangeCalibration : public QObject
{
    Q_OBJECT
public:
    struct Config {
        Config(const QString& model, int offset, int low, int high, int correctionLow, int correctionHigh)
            : modelName(model), offsetStep(offset), lowStep(low), highStep(high),
              correctionLowStep(correctionLow), correctionHighStep(correctionHigh)
        {
        }
        QString modelName;       // begins the wizard's page titles
        int offsetStep = 0;      // the page's offset answer
        int lowStep = 0;         // "ATCCH<n>LO"
        int highStep = 0;        // "ATCCH<n>HI"
        int correctionLowStep = 0;  // "ATCCH<n>CLO"
        int correctionHighStep = 0; // "ATCCH<n>CHI"
        // Whether the wizard may open for a channel (a page whose channels
        // carry a sensor type refuses a channel without one); null: always.
        std::function<bool(int channel)> hasType;
    };

    // page: parent of the wizard; calibrator: whose channelValue the READ
    // buttons ask; unit: the page's temperature unit, switched to Celsius
    // before a wizard opens.
    RangeCalibration(QWidget* page, AbstractZedizozeri* calibrator, CommandEngine* engine, WizardSession* session,
                     ChannelBlock* channels, TemperatureUnit* unit, const Config& config);

    // Steps of the full read: LO, HI, CLO, CHI, each for every channel.
    QList<CommandEngine::Step> readSteps();
    // The same answered to writes: shown, and the wizard's chains go on.
    QList<CommandEngine::Step> answerSteps();

    // The question, then the wizard for a channel (1-based). While the device
    // shows Fahrenheit, "ATCC" goes first; when the device refuses it (or the
    // write fails) the wizard closes before the unit's box, and nothing else
    // is written.
    void open(int channel);
    // Ends the wizard and any chain (a full read, an error, the page's end);
    // a channel the range chain left neutral is owed its give-back.
    void close();
    // A write ended (END step): no chain runs any more.
    void writeEnded();
    bool isRangeChainRunning() const { return m_rangeChain; }

private:
    QList<CommandEngine::Step> steps(bool forApply);
    void show(int step, const CommandEngine::Answer& a);
    CommandEngine::Outcome goOn(int step, const CommandEngine::Answer& a);
    void pageChanged(int id);
    void applyReadings();
    struct Held;
    void giveBack(const Held& held, bool applyCut);
    void unitWritten(bool success);
    static QString fixed2(double v);

    QWidget* m_page;
    AbstractZedizozeri* m_calibrator;
    CommandEngine* m_engine;
    WizardSession* m_session;
    ChannelBlock* m_channels;
    TemperatureUnit* m_unit;
    Config m_config;
    bool m_rangeChain = false;
    // The two-point chain of an Apply is on its way.
    bool m_applying = false;
    // What the channel held before the range chain neutralised it, as the
    // device sent it, and the neutral points the chain writes; channel 0
    // while there is nothing to give back (no chain yet, or an Apply since).
    struct Held {
        int channel = 0;
        QString correctionLow;
        QString correctionHigh;
        QString offset;
        QString neutralLow;
        QString neutralHigh;
    };
    Held m_held;
    // The give-back on its way (channel 0: none).
    Held m_givingBack;
    // The open wizard waits for the answer to its switch to Celsius.
    bool m_awaitingCelsius = false;
};
