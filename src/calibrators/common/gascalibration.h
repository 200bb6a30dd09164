#pragma once

#include "calibrators/common/commandengine.h"
#include "calibrators/common/pageblock.h"

#include <QStringList>
#include <QVector>

#include <functional>

class QDoubleSpinBox;
class WizardSession;

// The gas calibration of a gas channel, as the gas pages share it:
// - zero: the device takes its present reading as the channel's zero
//   ("ATCCZR", the channel digit);
// - span: the device takes its present reading as the response to a span gas
//   of the concentration in the span-gas box ("ATCCSP", digit, blank, value);
// - parameters: zero and span (uV) and the span-gas concentration typed into a
//   one-page wizard ("ATCCAL", digit, blank, three values joined by ",");
// and the device's calibration record ("ATCCSP": span gas, slope, zero, span,
// calibration temperature) in the full read.
//
// The block finds its widgets on the page's form by name: per channel
// doubleSpinBox_zerocal, _spancal, _spancal_ppm, _slope, _temperature,
// toolButton_zerocal_apply, toolButton_spancal_apply and pushButton_mannual,
// each followed by "_ch<n>" on a page whose commands carry a channel digit.
// The device does the arithmetic; the only numbers sent are the ones the user
// left in the boxes. A concentration of 0 or less, or a span equal to the
// zero, is refused before anything is written.
class GasCalibration : public PageBlock
{
    Q_OBJECT
public:
    // Order of the three values of a parameter write.
    enum class ParameterOrder {
        ZeroSpanGas,
        GasZeroSpan,
    };

    struct Config {
        // The commands carry the channel digit (widgets named "_ch<n>");
        // without it the page has one gas channel and unsuffixed widgets.
        bool channelDigit = true;
        // Gas channels on the form (1 without a channel digit).
        int channels = 1;
        int parameterStep = 10;
        int zeroStep = 11;
        int spanStep = 12;
        // Decimals of the span concentration written; -1: six significant
        // digits (ValueStyle::g6Text).
        int spanDecimals = -1;
        ParameterOrder parameterOrder = ParameterOrder::ZeroSpanGas;
        // Fields a record needs: the "ATCCSP" record (4 leaves the
        // temperature out; as many are read, at most 5) and the "ATCCAL" answer.
        int recordFields = 5;
        int parameterFields = 3;
        // The "ATCCSP" and "ATCCAL" answers fill the channel's boxes and end
        // the write; otherwise they are only counted and a full read follows.
        bool showAnswers = false;
        // A zero answer starts the full read at once (else 50 ms later).
        bool zeroRereadsAtOnce = false;
        // Titles per channel (index = channel - 1), not translated: the
        // question before the wizard and the wizard's page.
        QStringList questionTitles;
        QStringList pageTitles;
        // Whether a channel's sensor type (as the device reported it) allows
        // the wizard; none: always.
        std::function<bool(int channel)> typeSet;
        // The wizard button acts on pressed() (else clicked()).
        bool wizardOnPress = false;
    };

    GasCalibration(QWidget* form, CommandEngine* engine, WizardSession* wizards, const Config& config);

    // The full read's step for the calibration record of a channel.
    CommandEngine::Step recordStep(int seq);
    // The answers to zero, span and parameter writes.
    QList<CommandEngine::Step> answerSteps();

    // Nothing read yet: boxes 0, plain looks.
    void reset();
    // Ends an open parameter wizard (the page's reset, ends and errors).
    void closeWizard();

    int channels() const { return m_config.channels; }
    // The channel's span-gas concentration as it goes out in a span command.
    QString spanText(int channel) const;

    QVector<QDoubleSpinBox*> zeroBoxes;
    QVector<QDoubleSpinBox*> spanBoxes;
    QVector<QDoubleSpinBox*> spanGasBoxes;
    QVector<QDoubleSpinBox*> slopeBoxes;
    QVector<QDoubleSpinBox*> temperatureBoxes;

public slots:
    void zeroCalibrate(int channel);
    void spanCalibrate(int channel);
    // The question, then the parameter wizard of a channel.
    void openParameters(int channel);

private:
    QString command(const char* stem, int channel) const;
    int askedChannel(int channel) const { return m_config.channelDigit ? channel : 0; }
    void writeParameters(int channel, int result);
    bool showRecord(const CommandEngine::Answer& a, int fields);
    bool showParameters(const CommandEngine::Answer& a) const;

    WizardSession* m_wizards;
    Config m_config;
    // The channel of the zero write in flight (its answer's digit, if any,
    // must name it).
    int m_zeroChannel = 0;
    // Per channel: the record (span gas, slope, zero, span) was read since
    // the last reset.
    QVector<bool> m_recordRead;
};
