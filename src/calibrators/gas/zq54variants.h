#pragma once

#include <QList>
#include <QString>

// The gas variants of the ZQ54 single-gas unit and the firmware versions at
// which its features and answer formats change.
namespace Zq54Variants {

struct Variant {
    int index;          // kept by the page as its model number
    const char* text;   // what the model text carries, e.g. "ZQ54-NO-1000"
    bool percent;       // the concentration is in %, not ppm
    bool lel;           // the %LEL output mode exists (and is read)
};

// Index of a model text without a known variant.
constexpr int kUnknown = 54;

// The thirteen variants, by index.
const QList<Variant>& variants();
// The variant of a model name (the model text up to its first "_"): the first
// variant text it contains, longer texts tried before the shorter texts they
// extend; null when none.
const Variant* find(const QString& modelName);
// The index of a model name, kUnknown when it names no variant.
int indexOf(const QString& modelName);
// The model name of a version text: up to its first "_" (all of it without).
QString modelName(const QString& version);

// Firmware gates: a feature is there when the firmware is above the limit.
constexpr int kBasicSettingsAbove = 4;   // build time, compensation, sensitivity
constexpr int kSpanTemperatureAbove = 10; // span record with its temperature
constexpr int kNarrowSensitivityAbove = 20; // sensitivity 1..15 (else 1..30)
constexpr int kInverseSlopeUnitAbove = 29; // slope in uV per unit (else unit per uV)
constexpr int kAutoCalibrationAbove = 59; // automatic calibration

} // namespace Zq54Variants
