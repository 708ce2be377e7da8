// How sure a design is: the model run many times with its least known inputs drawn from their
// distributions, giving the face quantity as a distribution, the probability of meeting the
// required face quantity, and which input drives it most. Each sample is Execute on a copy of the
// model, so the model itself is never changed.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace flowmar {

class CFlowmarDoc;

// The inputs that carry a spread, named as the command line takes them.
enum class UncertainInput {
    Leakage,     // "leakage": leakage resistance, log-normal, spread = coefficient of variation
    Friction,    // "friction": friction factor, normal, spread = coefficient of variation
    FanPressure, // "fan-pressure": each fan's pressure, ± tolerance = two standard deviations
    Density,     // "density": air density, normal, spread = coefficient of variation
    Length,      // "length": duct length, normal, spread = coefficient of variation
};
inline constexpr int kUncertainInputCount = 5;

std::string_view uncertainInputName(UncertainInput input);

// Spreads as fractions (0.3 for 30 %), indexed by UncertainInput; 0: the input is certain.
struct UncertaintySpreads {
    double leakage = 0;
    double friction = 0;
    double fanPressure = 0;
    double density = 0;
    double length = 0;

    double of(UncertainInput input) const;
    void set(UncertainInput input, double spread);
};

// "leakage=30%" (the percent sign optional) into the spread it sets, or the message saying what is
// wrong.
std::variant<std::pair<UncertainInput, double>, std::string> parseSpread(std::string_view text);

struct UncertaintyRequest {
    UncertaintySpreads spreads;
    int samples = 1000;
    std::uint64_t seed = 1;
    std::optional<double> requiredFaceQuantity; // m³/s
};

inline constexpr int kMaxUncertaintySamples = 1'000'000;

// Why the request cannot run (a spread out of its range, a sample count out of its range, a
// requirement that is no quantity), or nothing.
std::optional<std::string> checkUncertainty(const UncertaintyRequest& request);

// Each sample's draws as standard normal numbers: one column per input (the fans' pressure one
// column per fan, after the other four), stratified by Latin hypercube from the seed alone, so one
// seed gives the same draws whatever the threads that run them.
struct UncertaintyDraws {
    int samples = 0;
    int columns = 0;
    std::vector<double> z; // samples × columns, a sample's draws together

    double at(int sample, int column) const {
        return z[static_cast<std::size_t>(sample * columns + column)];
    }
};
UncertaintyDraws latinHypercubeDraws(int samples, int fans, std::uint64_t seed);

// The model with one sample's draws applied: every input scaled by its factor for the draw.
void applyUncertainDraws(CFlowmarDoc& doc, const UncertaintySpreads& spreads,
                         const UncertaintyDraws& draws, int sample);

struct QuantitySpread {
    double mean = 0;
    double sd = 0;
    double p5 = 0;
    double p50 = 0;
    double p95 = 0;
};

struct StopReason {
    std::string message;
    int count = 0;
};

// One input alone at its 10th and 90th percentile, the others at the model's values.
struct SensitivityRow {
    UncertainInput input = UncertainInput::Leakage;
    double low = 0;   // face quantity, m³/s, with the input at its 10th percentile
    double high = 0;  // at its 90th percentile
    double swing = 0; // |high − low|
};

struct UncertaintyResult {
    int samples = 0;
    int stopped = 0;
    std::vector<StopReason> stopReasons; // most frequent first
    QuantitySpread faceQuantity;         // m³/s, over the samples that ran
    QuantitySpread fanEndQuantity;
    std::vector<double> faceQuantities;     // every sample that ran, in sample order
    std::vector<double> fanEndQuantities;   // the same samples' fan-end quantities
    std::vector<int> sampleNumbers;         // the same samples' numbers, counted from 1
    std::optional<double> baseFaceQuantity; // the model as it stands, when it runs
    std::optional<double> probabilityMeetingRequirement;
    std::optional<double> standardError;
    std::vector<SensitivityRow> sensitivity; // largest swing first; inputs with a spread only
    bool cancelled = false;
};

struct UncertaintyControl {
    std::atomic<int> done{0}; // samples and sensitivity runs finished, of uncertaintyWork
    std::atomic<bool> cancel{false};
};

// The pieces of work the progress counts: every sample and two runs per input with a spread.
int uncertaintyWork(const UncertaintyRequest& request);

// Runs the request on `threads` threads (0: every core). Check it first with checkUncertainty.
UncertaintyResult uncertainty(const CFlowmarDoc& doc, const UncertaintyRequest& request,
                              UncertaintyControl* control = nullptr, unsigned threads = 0);

} // namespace flowmar
