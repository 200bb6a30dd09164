#pragma once

#include "calibrators/common/commandengine.h"
#include "calibrators/common/pageblock.h"

class QAbstractButton;
class QLabel;
class QLineEdit;

// The LoRaWAN identifiers of a device with a radio: the device EUI
// ("ATCDEVEUI", shown as sent, whatever its length), the application EUI
// ("ATCAPPEUI") and the application key ("ATCAPPKEY"), each of a fixed length.
// An identifier of another length (or, where the device's longer texts are
// taken, a shorter one) ends the read in its error step and the field stays
// empty, as every field is from the start of a read (reset). Nothing is
// written to the device.
//
// The application key is a secret: its field is masked and read-only, only
// the checkable reveal button beside it shows it, and no log line carries
// it (the engine logs answer lines through CommandEngine::loggable).
//
// Form widgets (named by the page): the device EUI's label or line edit, the
// application EUI's and key's line edits and the key's reveal button.
class LoraIdentifiers : public PageBlock
{
    Q_OBJECT
public:
    struct Config {
        int devEuiStep = 0;
        int appEuiStep = 0;
        int appKeyStep = 0;
        int appEuiLength = 16;
        int appKeyLength = 32;
        // The device EUI's length; 0: any, shown as sent.
        int devEuiLength = 0;
        // A longer identifier is taken and shown cut to its length (the
        // whole text in the EUI fields' tool tips, never the key's).
        bool cutLonger = false;
        const char* devEuiWidget = "label_lora_deveui";
        const char* appEuiWidget = "lineEdit_lora_appeui";
        const char* appKeyWidget = "lineEdit_lora_appkey";
        const char* revealWidget = "toolButton_lora_appkey_reveal";
    };

    LoraIdentifiers(QWidget* form, CommandEngine* engine, const Config& config);

    // The read steps, in reading order: device EUI, application EUI, key.
    QList<CommandEngine::Step> readSteps();
    // Nothing read yet: every field empty (the page's reset before a read).
    void reset();

    QString devEui() const;
    QString appEui() const;
    // The key as read (empty before the first good read).
    QString appKey() const;
    bool isKeyRevealed() const;

    static const QString& keyName();

private:
    CommandEngine::Outcome showDevEui(const CommandEngine::Answer& a);
    CommandEngine::Outcome showFixed(QWidget* field, int length, const char* what, bool secret,
                                     const CommandEngine::Answer& a);
    void reveal(bool on);

    Config m_config;
    QWidget* m_devEui;
    QLineEdit* m_appEui;
    QLineEdit* m_appKey;
    QAbstractButton* m_reveal;
};
