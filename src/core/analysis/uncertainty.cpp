/*
 * Runs a Monte Carlo study of a model. Latin hypercube draws from a seed become scale factors on
 * leakage, friction, air density, duct length and each fan's pressure, and each sample executes
 * its own copy of the document in parallel. A second parallel pass runs each input with a spread
 * alone at its 10th and 90th percentile, plus the unchanged model, to rank sensitivity. Each pass
 * writes its outcomes into slots owned by their index; these are read only after both passes, to
 * build the means, percentiles, stop reasons and probability of meeting the requirement. Progress
 * and cancellation pass through an optional UncertaintyControl shared with the caller.
 */
#include "core/analysis/uncertainty.h"

#include "core/analysis/parallel_indices.h"
#include "core/engine/execute.h"
#include "core/model/flowmar_doc.h"
#include "core/views/summary_conditions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <numeric>
#include <random>

namespace flowmar {

namespace {

// Command-line names in UncertainInput order, so an enum value cast to an integer indexes its
// name.
constexpr std::array kNames{"leakage", "friction", "fan-pressure", "density", "length"};

// The standard normal quantile: Acklam's rational approximation (relative error 1.2e-9), then one
// Halley step on erfc, which leaves it exact to double precision in the tails a sample reaches.
double normalQuantile(double p) {
    constexpr std::array a{-3.969683028665376e+01, 2.209460984245205e+02,  -2.759285104469687e+02,
                           1.383577518672690e+02,  -3.066479806614716e+01, 2.506628277459239e+00};
    constexpr std::array b{-5.447609879822406e+01, 1.615858368580409e+02, -1.556989798598866e+02,
                           6.680131188771972e+01, -1.328068155288572e+01};
    constexpr std::array c{-7.784894002430293e-03, -3.223964580411365e-01, -2.400758277161838e+00,
                           -2.549732539343734e+00, 4.374664141464968e+00,  2.938163982698783e+00};
    constexpr std::array d{7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00,
                           3.754408661907416e+00};
    constexpr double kLow = 0.02425;
    double x = 0;
    // Below kLow the lower-tail form in q = √(−2 ln p) is used; between kLow and 1 − kLow the
    // central form applies; above that the lower-tail form is mirrored using 1 − p and a change of
    // sign.
    if (p < kLow) {
        const double q = std::sqrt(-2 * std::log(p));
        x = (((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
            ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1);
    } else if (p <= 1 - kLow) {
        const double q = p - 0.5;
        const double r = q * q;
        x = (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q /
            (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1);
    } else {
        const double q = std::sqrt(-2 * std::log(1 - p));
        x = -(((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
            ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1);
    }
    // e is how far Φ(x) misses p, and u is e divided by the normal density at x; the return
    // applies one Halley correction to x.
    const double e = 0.5 * std::erfc(-x / std::sqrt(2.0)) - p;
    const double u = e * std::sqrt(2 * std::numbers::pi) * std::exp(x * x / 2);
    return x - u / (1 + x * u / 2);
}

// A normal factor of mean 1 held above a tenth: a draw four or more deviations out cannot turn a
// duct's length or friction negative.
double normalFactor(double spread, double z) {
    // For example, spread 0.3 and z = −4 give 1 − 1.2 = −0.2, which is raised to 0.1.
    return std::max(1 + spread * z, 0.1);
}

// A log-normal factor of mean 1 whose coefficient of variation is the spread.
double logNormalFactor(double spread, double z) {
    // σ² = ln(1 + spread²) with a location of −σ²/2 makes the factor's mean exactly 1. Spread 0.3
    // gives σ² ≈ 0.0862, so z = 0 yields about 0.958: the median sits below the mean.
    const double sigma2 = std::log1p(spread * spread);
    return std::exp(-sigma2 / 2 + std::sqrt(sigma2) * z);
}

void scaleLeakage(CFlowmarDoc& doc, double factor) {
    // This resistance is held as an int, so the product is rounded and clamped to 1…2,000,000,000
    // to stay in int range and above zero; 500 × 0.958 becomes 479. The per-zone values are
    // doubles and are scaled unrounded.
    doc.leakageResistance100 = static_cast<int>(
        std::clamp(std::round(doc.leakageResistance100 * factor), 1.0, 2'000'000'000.0));
    for (double& zone : doc.zoneLeakageResistance100) {
        zone *= factor;
    }
}

void scaleFriction(CFlowmarDoc& doc, double factor) {
    doc.frictionFactor *= factor;
    for (double& zone : doc.zoneFrictionFactor) {
        zone *= factor;
    }
}

// Scales every curve point's pressure and the fixed pressure for this one fan, so both ways of
// giving a fan's pressure move together.
void scaleFanPressure(CFlowmarDoc& doc, int fan, double factor) {
    const auto f = static_cast<std::size_t>(fan);
    for (auto& point : doc.fanCurvePressure) {
        point[f] *= factor;
    }
    doc.fanFixedPressure[f] *= factor;
}

int fanCount(const CFlowmarDoc& doc) {
    // Clamps a stored count outside 0…kMaxFans, so it never sets how many fan columns are drawn or
    // scaled beyond that bound.
    return std::clamp(doc.fanCount, 0, kMaxFans);
}

// Linear interpolation between the order statistics (the usual sample quantile).
double quantile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) {
        return 0;
    }
    // With 5 sorted values and p = 0.05, at = 0.2 and the result is v0 + 0.2·(v1 − v0). For a
    // single value, above falls back to below and that value is returned.
    const double at = p * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(at));
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (at - static_cast<double>(below));
}

// Takes the vector by value, so the sort below leaves the caller's list in sample order.
QuantitySpread spreadOf(std::vector<double> values) {
    QuantitySpread s;
    if (values.empty()) {
        return s;
    }
    const auto n = static_cast<double>(values.size());
    s.mean = std::accumulate(values.begin(), values.end(), 0.0) / n;
    double squares = 0;
    for (const double v : values) {
        squares += (v - s.mean) * (v - s.mean);
    }
    // Sample standard deviation with n − 1; a single value has none and reports 0.
    s.sd = values.size() > 1 ? std::sqrt(squares / (n - 1)) : 0.0;
    std::ranges::sort(values);
    s.p5 = quantile(values, 0.05);
    s.p50 = quantile(values, 0.50);
    s.p95 = quantile(values, 0.95);
    return s;
}

struct SampleOutcome {
    bool ran = false;
    double face = 0;
    double fanEnd = 0;
    std::string reason;
};

SampleOutcome solve(CFlowmarDoc& copy) {
    SampleOutcome outcome;
    ExecuteResult run = Execute(copy);
    if (!run) {
        // A failed run with no message is counted under "stopped", so every stopped sample has a
        // reason to group by.
        outcome.reason = run.messages.empty() ? std::string("stopped") : run.messages.back();
        return outcome;
    }
    outcome.ran = true;
    // The flows are read from the copy after Execute, so they reflect this sample's inputs.
    outcome.face = faceSegmentFlow(copy);
    outcome.fanEnd = furthestSegmentFlow(copy);
    return outcome;
}

bool cancelled(const UncertaintyControl* control) {
    return control != nullptr && control->cancel.load();
}

// One piece of work done: the progress moves on.
void count(UncertaintyControl* control) {
    if (control != nullptr) {
        control->done.fetch_add(1);
    }
}

constexpr double kTenthPercentile = -1.2815515655446004;

} // namespace

std::string_view uncertainInputName(UncertainInput input) {
    return kNames[static_cast<std::size_t>(input)];
}

double UncertaintySpreads::of(UncertainInput input) const {
    switch (input) {
    case UncertainInput::Leakage:
        return leakage;
    case UncertainInput::Friction:
        return friction;
    case UncertainInput::FanPressure:
        return fanPressure;
    case UncertainInput::Density:
        return density;
    case UncertainInput::Length:
        return length;
    }
    // Reached only for a value outside the enum's named inputs, which is treated as certain.
    return 0;
}

void UncertaintySpreads::set(UncertainInput input, double spread) {
    switch (input) {
    case UncertainInput::Leakage:
        leakage = spread;
        break;
    case UncertainInput::Friction:
        friction = spread;
        break;
    case UncertainInput::FanPressure:
        fanPressure = spread;
        break;
    case UncertainInput::Density:
        density = spread;
        break;
    case UncertainInput::Length:
        length = spread;
        break;
    }
}

std::variant<std::pair<UncertainInput, double>, std::string> parseSpread(std::string_view text) {
    const std::string refused =
        "--spread takes NAME=PERCENT, NAME one of leakage, friction, fan-pressure, density or "
        "length, not \"" +
        std::string(text) + "\".";
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        return refused;
    }
    const std::string_view name = text.substr(0, equals);
    std::string_view number = text.substr(equals + 1);
    // The percent sign is optional: "friction=12.5%" and "friction=12.5" both give Friction with
    // 0.125.
    if (!number.empty() && number.back() == '%') {
        number.remove_suffix(1);
    }
    double percent = 0;
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), percent);
    // The whole remainder must be one number, so an empty number, unparsable text or trailing
    // characters such as "30x" are refused. The range is not checked here; checkUncertainty does
    // that.
    if (number.empty() || error != std::errc() || end != number.data() + number.size()) {
        return refused;
    }
    for (int k = 0; k < kUncertainInputCount; ++k) {
        // Names must match kNames exactly, including case.
        if (name == kNames[static_cast<std::size_t>(k)]) {
            return std::pair{static_cast<UncertainInput>(k), percent / 100};
        }
    }
    return refused;
}

std::optional<std::string> checkUncertainty(const UncertaintyRequest& request) {
    for (int k = 0; k < kUncertainInputCount; ++k) {
        const auto input = static_cast<UncertainInput>(k);
        const double spread = request.spreads.of(input);
        // Written as a negated range test so that NaN, which fails every comparison, is refused as
        // well.
        if (!(spread >= 0 && spread <= 1)) {
            return "The spread of " + std::string(uncertainInputName(input)) +
                   " must lie from 0 % to 100 %.";
        }
    }
    if (request.samples < 1 || request.samples > kMaxUncertaintySamples) {
        return std::string("The number of samples must lie from 1 to 1,000,000.");
    }
    if (request.requiredFaceQuantity &&
        !(*request.requiredFaceQuantity > 0 && std::isfinite(*request.requiredFaceQuantity))) {
        return std::string("The required face quantity must be a quantity above 0.");
    }
    return std::nullopt;
}

UncertaintyDraws latinHypercubeDraws(int samples, int fans, std::uint64_t seed) {
    UncertaintyDraws draws;
    // Negative counts become zero. The first four columns are leakage, friction, density and
    // length, followed by one column per fan.
    draws.samples = std::max(samples, 0);
    draws.columns = kUncertainInputCount - 1 + std::max(fans, 0);
    draws.z.resize(static_cast<std::size_t>(draws.samples * draws.columns));
    // Every number comes from this one seeded generator, drawn in a fixed order before any thread
    // starts, so the thread count cannot change the draws.
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> within(0.0, 1.0);
    std::vector<int> strata(static_cast<std::size_t>(draws.samples));
    for (int column = 0; column < draws.columns; ++column) {
        // Each sample takes its own stratum of [0, 1), in an order of its own per column.
        std::iota(strata.begin(), strata.end(), 0);
        std::shuffle(strata.begin(), strata.end(), random);
        for (int i = 0; i < draws.samples; ++i) {
            // With 4 samples and the strata shuffled to [2, 0, 3, 1], sample 0 gets u in [0.5,
            // 0.75) and sample 1 gets u in [0, 0.25); each quarter is used once per column.
            const double u = (strata[static_cast<std::size_t>(i)] + within(random)) / draws.samples;
            // u is kept off 0 and 1 because the tail forms take the log of p and of 1 − p.
            draws.z[static_cast<std::size_t>(i * draws.columns + column)] =
                normalQuantile(std::clamp(u, 1e-12, 1 - 1e-12));
        }
    }
    return draws;
}

void applyUncertainDraws(CFlowmarDoc& doc, const UncertaintySpreads& spreads,
                         const UncertaintyDraws& draws, int sample) {
    // An input is touched only when its spread is above zero, so a certain input keeps the model's
    // value exactly. The columns are not in enum order: column 2 is density and column 3 is
    // length.
    if (spreads.leakage > 0) {
        scaleLeakage(doc, logNormalFactor(spreads.leakage, draws.at(sample, 0)));
    }
    if (spreads.friction > 0) {
        scaleFriction(doc, normalFactor(spreads.friction, draws.at(sample, 1)));
    }
    if (spreads.density > 0) {
        doc.airDensity *= normalFactor(spreads.density, draws.at(sample, 2));
    }
    if (spreads.length > 0) {
        doc.ductLength *= normalFactor(spreads.length, draws.at(sample, 3));
    }
    if (spreads.fanPressure > 0) {
        // The tolerance is two standard deviations.
        for (int fan = 1; fan <= std::min(fanCount(doc), draws.columns - 4); ++fan) {
            // The loop stops at the last fan the draws table has a column for. Fan k reads column
            // 3 + k, so fan 1 uses column 4. A ±10 % tolerance gives a standard deviation of 5 %.
            scaleFanPressure(doc, fan,
                             normalFactor(spreads.fanPressure / 2, draws.at(sample, 3 + fan)));
        }
    }
}

int uncertaintyWork(const UncertaintyRequest& request) {
    int inputs = 0;
    for (int k = 0; k < kUncertainInputCount; ++k) {
        inputs += request.spreads.of(static_cast<UncertainInput>(k)) > 0 ? 1 : 0;
    }
    // For 1000 samples with spreads on leakage and friction the total is 1004; the run of the
    // unchanged model is not counted.
    return std::max(request.samples, 0) + 2 * inputs;
}

UncertaintyResult uncertainty(const CFlowmarDoc& doc, const UncertaintyRequest& request,
                              UncertaintyControl* control, unsigned threads) {
    UncertaintyResult result;
    const unsigned cores = threadsToUse(threads);
    const auto stop = [control] { return cancelled(control); };
    const UncertaintyDraws draws =
        latinHypercubeDraws(request.samples, fanCount(doc), request.seed);
    // Pre-sized so that each worker writes only the slot of its own index.
    std::vector<SampleOutcome> outcomes(static_cast<std::size_t>(draws.samples));
    forEachIndexInParallel(draws.samples, cores, stop, [&](int i) {
        // Each sample works on a full copy, so its factors never carry into another sample and doc
        // stays unchanged.
        CFlowmarDoc copy = doc;
        applyUncertainDraws(copy, request.spreads, draws, i);
        outcomes[static_cast<std::size_t>(i)] = solve(copy);
        count(control);
    });

    // Each input alone at its 10th and 90th percentile: two runs per input with a spread.
    std::vector<UncertainInput> varied;
    for (int k = 0; k < kUncertainInputCount; ++k) {
        if (request.spreads.of(static_cast<UncertainInput>(k)) > 0) {
            varied.push_back(static_cast<UncertainInput>(k));
        }
    }
    // The last piece is the model as it stands, the centre of the sensitivity's swings.
    std::vector<SampleOutcome> ends(2 * varied.size() + 1);
    forEachIndexInParallel(static_cast<int>(ends.size()), cores, stop, [&](int i) {
        CFlowmarDoc copy = doc;
        // The last index runs the unchanged model and returns before count, in line with
        // uncertaintyWork.
        if (static_cast<std::size_t>(i) == 2 * varied.size()) {
            ends[static_cast<std::size_t>(i)] = solve(copy);
            return;
        }
        UncertaintySpreads alone;
        // Even indices take the input at its 10th percentile and odd ones at its 90th; for
        // example, index 3 is the second varied input at its 90th.
        const UncertainInput input = varied[static_cast<std::size_t>(i / 2)];
        alone.set(input, request.spreads.of(input));
        // A one-sample draws table with the same z in every column. Only the columns of the single
        // input set in alone are read, so for fan pressure every fan shares that z.
        UncertaintyDraws at;
        at.samples = 1;
        at.columns = kUncertainInputCount - 1 + fanCount(doc);
        at.z.assign(static_cast<std::size_t>(at.columns),
                    i % 2 == 0 ? kTenthPercentile : -kTenthPercentile);
        applyUncertainDraws(copy, alone, at, 0);
        ends[static_cast<std::size_t>(i)] = solve(copy);
        count(control);
    });
    // A cancel seen after the passes throws away everything finished so far; only cancelled is
    // set.
    if (cancelled(control)) {
        result.cancelled = true;
        return result;
    }

    result.samples = draws.samples;
    // The map groups identical messages in alphabetical order, so after the stable sort by count,
    // reasons with equal counts stay alphabetical.
    std::map<std::string, int> reasons;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const SampleOutcome& outcome = outcomes[i];
        if (outcome.ran) {
            result.faceQuantities.push_back(outcome.face);
            result.fanEndQuantities.push_back(outcome.fanEnd);
            // Numbers count from 1 and skip stopped samples, which ties each kept quantity back to
            // its draw.
            result.sampleNumbers.push_back(static_cast<int>(i) + 1);
        } else {
            ++result.stopped;
            ++reasons[outcome.reason];
        }
    }
    for (const auto& [message, count] : reasons) {
        result.stopReasons.push_back({message, count});
    }
    std::ranges::stable_sort(result.stopReasons, std::greater{}, &StopReason::count);
    result.faceQuantity = spreadOf(result.faceQuantities);
    result.fanEndQuantity = spreadOf(result.fanEndQuantities);
    // If the unchanged model stops, baseFaceQuantity stays empty.
    if (ends.back().ran) {
        result.baseFaceQuantity = ends.back().face;
    }
    // Only samples that ran count toward n. If 900 of 1000 meet the requirement, p = 0.9 and the
    // standard error is √(0.09/1000) ≈ 0.0095.
    if (request.requiredFaceQuantity && !result.faceQuantities.empty()) {
        const auto n = static_cast<double>(result.faceQuantities.size());
        const auto meeting = std::ranges::count_if(
            result.faceQuantities, [&](double q) { return q >= *request.requiredFaceQuantity; });
        const double p = static_cast<double>(meeting) / n;
        result.probabilityMeetingRequirement = p;
        result.standardError = std::sqrt(p * (1 - p) / n);
    }
    for (std::size_t k = 0; k < varied.size(); ++k) {
        const SampleOutcome& low = ends[2 * k];
        const SampleOutcome& high = ends[2 * k + 1];
        if (!low.ran || !high.ran) {
            continue; // an input whose ends stop the duct has no swing to show
        }
        // low and high are the face quantities with the input at its 10th and 90th percentile, so
        // low can exceed high; the swing is their absolute difference.
        result.sensitivity.push_back(
            {varied[k], low.face, high.face, std::abs(high.face - low.face)});
    }
    // Largest swing first; the stable sort keeps enum order among equal swings.
    std::ranges::stable_sort(result.sensitivity, std::greater{}, &SensitivityRow::swing);
    return result;
}

} // namespace flowmar
