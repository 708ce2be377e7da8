/*
 * Runs parameter studies over the model: each range is one input swept from one value to another
 * in a number of steps, given on its own or as a pair. Ranges are parsed from "name=from:to:steps"
 * and checked against the model. Then one Execute runs per grid point, each on its own copy of the
 * model, shared among threads. Steps are stored with the first input varying fastest, so step k is
 * first-input step k % firstSteps of sweep k / firstSteps. With a required face quantity, each
 * sweep is then searched, after all steps exist, for where the face quantity crosses it.
 * StudyControl's cancel, executes and done counters are shared by every thread.
 */
#include "core/analysis/study.h"

#include "core/analysis/parallel_indices.h"
#include "core/analysis/study_chart.h"
#include "core/engine/execute.h"
#include "core/model/flowmar_doc.h"
#include "core/model/input_limits.h"
#include "core/model/study_texts.h"
#include "core/views/fan_chart_data.h"
#include "core/views/segment_profile.h"
#include "core/views/summary_conditions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace flowmar {

namespace texts = study_texts;

namespace {

struct NamedInput {
    std::string_view name;
    StudyInput input;
};

// The names parseStudyRange accepts and studyInputName gives back. Duct inputs stand alone, while
// fan inputs carry ":n" with the fan number, as in "fanDistance:2".
constexpr std::array kDuctInputs{
    NamedInput{"ductLength", StudyInput::DuctLength},
    NamedInput{"ductDiameter", StudyInput::DuctDiameter},
    NamedInput{"frictionFactor", StudyInput::FrictionFactor},
    NamedInput{"leakageResistance100", StudyInput::LeakageResistance100},
    NamedInput{"airDensity", StudyInput::AirDensity},
    NamedInput{"fixedQuantity", StudyInput::FixedQuantity},
};
constexpr std::array kFanInputs{
    NamedInput{"fanDistance", StudyInput::FanDistance},
    NamedInput{"fanFixedPressure", StudyInput::FanFixedPressure},
};

bool isFanInput(StudyInput input) {
    return input == StudyInput::FanDistance || input == StudyInput::FanFixedPressure;
}

// Succeeds only when the whole text is one number. By std::from_chars rules, an empty text, a
// leading '+' or whitespace, and trailing characters such as "12x" all give nullopt.
template <typename T>
std::optional<T> wholeText(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Duct names must match exactly. Otherwise the name is split at its first colon into a fan input
// and a fan number. A fan number that does not parse gives nullopt; its range is checked later by
// checkRange.
std::optional<StudyRange> inputByName(std::string_view name) {
    for (const NamedInput& named : kDuctInputs) {
        if (name == named.name) {
            return StudyRange{named.input};
        }
    }
    const std::size_t colon = name.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const auto fan = wholeText<int>(name.substr(colon + 1));
    for (const NamedInput& named : kFanInputs) {
        if (name.substr(0, colon) == named.name && fan) {
            return StudyRange{named.input, *fan};
        }
    }
    return std::nullopt;
}

// The values no duct can have, and what the input accepts instead.
struct PhysicalBound {
    double low;
    bool lowIncluded;
    double high;
    std::string_view accepted;
};

// Most duct inputs must be strictly positive. Fixed quantity and fan distance may be 0, and fixed
// quantity is capped at limits::kMaxFixedQuantity. A fan's fixed pressure falls out of the switch
// to the last bound, which accepts any finite value, negative ones included.
PhysicalBound physicalBound(StudyInput input) {
    constexpr double kNoLimit = std::numeric_limits<double>::max();
    switch (input) {
    case StudyInput::DuctLength:
    case StudyInput::DuctDiameter:
    case StudyInput::FrictionFactor:
    case StudyInput::LeakageResistance100:
    case StudyInput::AirDensity:
        return {0, false, kNoLimit, "it must be above 0"};
    case StudyInput::FixedQuantity:
        return {0, true, limits::kMaxFixedQuantity, "it must lie from 0 to 1,000,000 m³/s"};
    case StudyInput::FanDistance:
        return {0, true, kNoLimit, "it must be 0 or more"};
    case StudyInput::FanFixedPressure:
        break;
    }
    return {-kNoLimit, true, kNoLimit, "it must be a finite number"};
}

std::optional<std::string> checkRange(const CFlowmarDoc& doc, const StudyRequest& request,
                                      const StudyRange& range, StudyNaming naming) {
    const std::string name = naming == StudyNaming::Keys
                                 ? "\"" + studyInputName(range.input, range.fan) + "\""
                                 : studyInputLabel(range.input, range.fan);
    // Steps below 1 are refused first, because value(steps - 1) below would otherwise ask for step
    // -1.
    if (range.steps < 1) {
        return texts::stepsBelowOne(name);
    }
    // A fan input must name a fan from 1 to the model's fan count. A negative count is treated as
    // 0, so no fan number passes.
    if (isFanInput(range.input) && (range.fan < 1 || range.fan > std::max(doc.fanCount, 0))) {
        return texts::noSuchFan(name, range.fan, std::max(doc.fanCount, 0));
    }
    const PhysicalBound bound = physicalBound(range.input);
    // The range is linear, so its ends hold its extremes.
    for (const double end : {range.value(0), range.value(range.steps - 1)}) {
        const bool aboveLow = bound.lowIncluded ? end >= bound.low : end > bound.low;
        if (!std::isfinite(end) || !aboveLow || end > bound.high) {
            return texts::meaninglessValue(name, end, bound.accepted);
        }
    }
    // A study of the length may take the duct beyond its zones, where its own values count again.
    const bool lengthVaries = request.first.input == StudyInput::DuctLength ||
                              (request.second && request.second->input == StudyInput::DuctLength);
    // When the zones cover the whole duct, diameter, friction factor and leakage resistance are
    // refused as having no effect. Every other input passes.
    if (!lengthVaries && zonesCoverTheDuct(doc)) {
        switch (range.input) {
        case StudyInput::DuctDiameter:
            return texts::noEffectUnderZones(name, "diameter");
        case StudyInput::FrictionFactor:
            return texts::noEffectUnderZones(name, "friction factor");
        case StudyInput::LeakageResistance100:
            return texts::noEffectUnderZones(name, "leakage resistance");
        default:
            break;
        }
    }
    return std::nullopt;
}

// A run that failed keeps only its status and messages, and the result fields stay at their
// defaults. run is tested through its bool conversion after its messages have been moved out.
StudyStep readStep(const CFlowmarDoc& solved, ExecuteResult run) {
    StudyStep step;
    step.status = run.status;
    step.messages = std::move(run.messages);
    if (!run) {
        return step;
    }
    const DuctResults& r = solved.results;
    step.iterationCount = r.iterationCount;
    step.faceQuantity = faceSegmentFlow(solved);
    step.fanEndQuantity = furthestSegmentFlow(solved);
    step.boosterPressure = r.boosterPressure;
    const std::vector<SegmentProfileRow> rows = segmentProfile(solved);
    if (!rows.empty()) {
        // minmax_element returns the first lowest and the last highest row. So on ties, the
        // minimum is reported at the earlier segment end and the maximum at the later one.
        const auto [low, high] = std::ranges::minmax_element(
            rows, {}, [](const SegmentProfileRow& row) { return row.staticPressure; });
        step.minStaticPressure = low->staticPressure;
        step.minStaticPressureAt = low->end;
        step.maxStaticPressure = high->staticPressure;
        step.maxStaticPressureAt = high->end;
    }
    // Fans run from 1 to the fan count, clamped to 0..kMaxFans, because the result arrays are
    // indexed from 1.
    for (int i = 1; i <= std::clamp(solved.fanCount, 0, kMaxFans); ++i) {
        const auto f = static_cast<std::size_t>(i);
        StudyFan& fan = step.fans.emplace_back();
        fan.number = i;
        fan.segment = r.fanSegment[f];
        fan.usesCurve = r.fanUsesCurve[f] == 1;
        fan.usesFixedPressure = r.fanUsesFixedPressure[f] == 1;
        // A fan in none of the duct's segments has no quantity of its own.
        const FanOperatingPoint point = fanOperatingPoint(solved, i);
        fan.quantity = point.inSegment ? point.quantity : 0.0;
        fan.pressure = r.fanPressure[f];
        fan.efficiency = r.fanEfficiency[f];
        fan.offCurve = r.fanOffCurve[f] == 1;
    }
    return step;
}

// Any status other than Stopped counts as a step whose results take part in crossing searches.
bool ran(const StudyStep& step) {
    return step.status != SolutionStatus::Stopped;
}

// A face quantity exactly equal to the requirement counts as meeting it.
bool meets(const StudyStep& step, double required) {
    return step.faceQuantity >= required;
}

// The face quantity alone, for the search of a crossing: one Execute on a copy, without reading
// the profile or the fans. None where Execute stops.
std::optional<double> probeFaceQuantity(const CFlowmarDoc& doc, const StudyRequest& request,
                                        double value, std::optional<double> value2,
                                        StudyControl* control) {
    // Each probe works on its own copy, so concurrent searches over different sweeps never touch
    // the caller's model. Probes are counted in executes but not in done.
    CFlowmarDoc copy = doc;
    applyStudyValue(copy, request.first.input, request.first.fan, value);
    if (request.second && value2) {
        applyStudyValue(copy, request.second->input, request.second->fan, *value2);
    }
    if (control != nullptr) {
        control->executes.fetch_add(1);
    }
    if (!Execute(copy)) {
        return std::nullopt;
    }
    return faceSegmentFlow(copy);
}

// One end of the bracket around a crossing: the input's value and how far the face quantity
// there lies above the requirement (below zero where it falls short).
struct BracketEnd {
    double value = 0;
    double excess = 0;
};

// Narrows the bracket until its ends lie within kCrossingTolerance of the range (one unit for a
// whole-number input). Regula falsi with the Illinois rule: the face quantity changes smoothly
// with every input, so a handful of Executes does what twenty halvings did. Each probe stays half
// the tolerance inside the bracket, so once the estimate is good the next probe lands just past
// it and closes the bracket; where two probes did not halve the bracket the next one halves it,
// so a face quantity that jumps costs no more than halving alone. None when cancelled.
std::optional<double> narrowBracket(const CFlowmarDoc& doc, const StudyRequest& request,
                                    std::optional<double> value2, BracketEnd meet, BracketEnd miss,
                                    double required, StudyControl* control) {
    const StudyRange& range = request.first;
    // Leakage resistance is whole, so its tolerance is 1 absolute. Other inputs use a fraction of
    // the range's span; a range from 2 to 4 gets 2 × kCrossingTolerance.
    const bool whole = range.input == StudyInput::LeakageResistance100;
    const double tolerance = whole ? 1.0 : std::abs(range.to - range.from) * kCrossingTolerance;
    constexpr double kUnknown = std::numeric_limits<double>::infinity();
    double widthBefore = kUnknown;
    double widthTwoBefore = kUnknown;
    bool meetKeptLast = false;
    bool missKeptLast = false;
    for (int probe = 0; probe < kMaxCrossingProbes && std::abs(miss.value - meet.value) > tolerance;
         ++probe) {
        if (control != nullptr && control->cancel.load()) {
            return std::nullopt;
        }
        const double span = miss.value - meet.value;
        const double width = std::abs(span);
        // The step falls back to halving when the bracket is wider than half its width two probes
        // earlier. Both earlier widths start infinite, so the first two probes never count as
        // slow.
        const bool slow = width > widthTwoBefore / 2;
        widthTwoBefore = widthBefore;
        widthBefore = width;
        // This is the false-position share of the span from the meeting end. With excesses of 3 at
        // meet and -1 at miss, share = 3 / 4, and x lies three quarters of the way toward miss. A
        // non-finite share also falls back to halving.
        const double share = meet.excess / (meet.excess - miss.excess);
        double x = meet.value + span * (slow || !std::isfinite(share) ? 0.5 : share);
        // The margin keeps the probe strictly inside the bracket, at least half the tolerance (or
        // half the width) from either end.
        const double margin = std::min(tolerance, width) / 2;
        x = std::clamp(x, std::min(meet.value, miss.value) + margin,
                       std::max(meet.value, miss.value) - margin);
        x = studyInputValue(range.input, x);
        // Rounding a whole-number input can land back on an end. Then no probe can narrow the
        // bracket further, so the search stops.
        if (x == meet.value || x == miss.value) {
            break;
        }
        const std::optional<double> face = probeFaceQuantity(doc, request, x, value2, control);
        if (!face) {
            // A probe whose Execute stops ends the search, and the answer comes from the bracket
            // reached so far.
            break;
        }
        const BracketEnd point{x, *face - required};
        // Illinois rule: when one end survives twice in a row, the stored excess of that end is
        // halved. That pulls the next false-position estimate toward it, so a bracket that keeps
        // shrinking from one side does not stall.
        if (point.excess >= 0) {
            meet = point;
            if (missKeptLast) {
                miss.excess /= 2;
            }
            missKeptLast = true;
            meetKeptLast = false;
        } else {
            miss = point;
            if (meetKeptLast) {
                meet.excess /= 2;
            }
            meetKeptLast = true;
            missKeptLast = false;
        }
    }
    // A whole-number input crosses at the last value that still meets the requirement.
    return whole ? meet.value : meet.value + (miss.value - meet.value) / 2;
}

// The first crossing of the requirement along one sweep of the first input. Steps that stopped
// take no part: a crossing needs results on both sides.
std::optional<double> findCrossing(const CFlowmarDoc& doc, const StudyRequest& request,
                                   std::optional<double> value2, const StudyStep* sweep, int count,
                                   double required, StudyControl* control) {
    // Only neighbouring steps that both ran and disagree on meeting form a bracket. So meet,
    // stopped, miss gives no crossing. The end that meets is passed first.
    for (int k = 0; k + 1 < count; ++k) {
        const StudyStep& a = sweep[k];
        const StudyStep& b = sweep[k + 1];
        if (!ran(a) || !ran(b) || meets(a, required) == meets(b, required)) {
            continue;
        }
        const BracketEnd atA{a.value, a.faceQuantity - required};
        const BracketEnd atB{b.value, b.faceQuantity - required};
        return meets(a, required)
                   ? narrowBracket(doc, request, value2, atA, atB, required, control)
                   : narrowBracket(doc, request, value2, atB, atA, required, control);
    }
    return std::nullopt;
}

bool cancelled(const StudyControl* control) {
    return control != nullptr && control->cancel.load();
}

} // namespace

// Steps are spread linearly, and the last step returns `to` itself so rounding cannot move the far
// end. From 1 to 2 in 3 steps gives 1, 1.5 and 2; a single step gives `from`. Leakage resistance
// is then rounded.
double StudyRange::value(int step) const {
    const double v =
        steps <= 1 ? from : from + (to - from) * static_cast<double>(step) / (steps - 1);
    return studyInputValue(input, step == steps - 1 && steps > 1 ? to : v);
}

std::string studyInputName(StudyInput input, int fan) {
    for (const NamedInput& named : kDuctInputs) {
        if (named.input == input) {
            return std::string(named.name);
        }
    }
    for (const NamedInput& named : kFanInputs) {
        if (named.input == input) {
            return std::string(named.name) + ":" + std::to_string(fan);
        }
    }
    // Reached only for an input in neither table.
    return "unknown";
}

// Splits at the first '=', so a fan name such as "fanDistance:2=0:500:6" keeps its colon in the
// name. What follows must hold exactly two colons: "0:500" and "0:500:6:1" are both refused.
std::variant<StudyRange, std::string> parseStudyRange(std::string_view text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        return texts::badRange(text);
    }
    const std::string_view name = text.substr(0, equals);
    std::optional<StudyRange> range = inputByName(name);
    if (!range) {
        return texts::unknownInput(name);
    }
    std::array<std::string_view, 3> parts;
    std::string_view rest = text.substr(equals + 1);
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const std::size_t colon = rest.find(':');
        if ((colon == std::string_view::npos) != (k + 1 == parts.size())) {
            return texts::badRange(text);
        }
        parts[k] = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    const auto from = wholeText<double>(parts[0]);
    const auto to = wholeText<double>(parts[1]);
    const auto steps = wholeText<int>(parts[2]);
    if (!from || !to || !steps) {
        return texts::badRange(text);
    }
    range->from = *from;
    range->to = *to;
    range->steps = *steps;
    return *range;
}

// Only leakage resistance is rounded, to the nearest whole number, and clamped to the int range so
// the cast in applyStudyValue stays in range. Non-finite values pass through unchanged.
double studyInputValue(StudyInput input, double value) {
    if (input != StudyInput::LeakageResistance100 || !std::isfinite(value)) {
        return value;
    }
    return std::clamp(std::round(value), static_cast<double>(std::numeric_limits<int>::min()),
                      static_cast<double>(std::numeric_limits<int>::max()));
}

void applyStudyValue(CFlowmarDoc& doc, StudyInput input, int fan, double value) {
    // The fan number is clamped to 1..kMaxFans, so the index stays inside the fan arrays. Duct
    // inputs ignore it.
    const auto f = static_cast<std::size_t>(std::clamp(fan, 1, kMaxFans));
    switch (input) {
    case StudyInput::DuctLength:
        doc.ductLength = value;
        break;
    case StudyInput::DuctDiameter:
        doc.ductDiameter = value;
        break;
    case StudyInput::FrictionFactor:
        doc.frictionFactor = value;
        break;
    case StudyInput::LeakageResistance100:
        doc.leakageResistance100 = static_cast<int>(studyInputValue(input, value));
        break;
    case StudyInput::AirDensity:
        doc.airDensity = value;
        break;
    case StudyInput::FixedQuantity:
        doc.fixedQuantity = value;
        break;
    case StudyInput::FanDistance:
        doc.fanDistance[f] = value;
        break;
    case StudyInput::FanFixedPressure:
        doc.fanFixedPressure[f] = value;
        break;
    }
}

// True only with zones on and a positive length. Zones of positive width are sorted by start and
// swept, extending the covered length, and any start beyond the covered length is a gap. For
// length 1000, [0,400] and [400,1000] cover the duct, while [0,400] and [500,1000] do not.
bool zonesCoverTheDuct(const CFlowmarDoc& doc) {
    if (doc.zonesOff != 0 || !(doc.ductLength > 0)) {
        return false;
    }
    std::vector<std::pair<double, double>> zones;
    for (int z = 1; z <= kMaxZones; ++z) {
        const auto i = static_cast<std::size_t>(z);
        if (doc.zoneEnd[i] > doc.zoneStart[i]) {
            zones.emplace_back(doc.zoneStart[i], doc.zoneEnd[i]);
        }
    }
    std::ranges::sort(zones);
    // Zones are moved onto the segment grid when they are applied: a gap narrower than that
    // rounding is no gap.
    const double slack = doc.ductLength * 1e-9;
    double covered = 0;
    for (const auto& [start, end] : zones) {
        if (start > covered + slack) {
            return false;
        }
        covered = std::max(covered, end);
    }
    return covered >= doc.ductLength - slack;
}

// The ranges are checked first, then the step count, then the requirement. The step product is a
// long long, so two large step counts are compared with kMaxStudySteps without overflowing int.
std::optional<StudyRefusal> checkStudy(const CFlowmarDoc& doc, const StudyRequest& request,
                                       StudyNaming naming) {
    using Part = StudyRefusal::Part;
    if (auto fault = checkRange(doc, request, request.first, naming)) {
        return StudyRefusal{Part::First, std::move(*fault)};
    }
    long long steps = request.first.steps;
    if (request.second) {
        if (auto fault = checkRange(doc, request, *request.second, naming)) {
            return StudyRefusal{Part::Second, std::move(*fault)};
        }
        steps *= request.second->steps;
    }
    // A step count over the limit is charged to the second range when there is one.
    if (steps > kMaxStudySteps) {
        return StudyRefusal{request.second ? Part::Second : Part::First,
                            texts::tooManySteps(steps)};
    }
    // A given requirement must be positive and finite; its absence is accepted.
    if (request.requiredFaceQuantity &&
        !(*request.requiredFaceQuantity > 0 && std::isfinite(*request.requiredFaceQuantity))) {
        return StudyRefusal{Part::Required,
                            texts::requiredFaceRefused(*request.requiredFaceQuantity)};
    }
    return std::nullopt;
}

StudyStep runStudyStep(const CFlowmarDoc& doc, const StudyRequest& request, double value,
                       std::optional<double> value2) {
    CFlowmarDoc copy = doc;
    applyStudyValue(copy, request.first.input, request.first.fan, value);
    if (request.second && value2) {
        applyStudyValue(copy, request.second->input, request.second->fan, *value2);
    }
    StudyStep step = readStep(copy, Execute(copy));
    // The stored value is the one actually applied, so a leakage step shows its rounded value.
    step.value = studyInputValue(request.first.input, value);
    step.value2 = value2;
    return step;
}

// Counts the work units runStudy reports through done: one per step, plus one per sweep's crossing
// search when a requirement is set. An 11 × 5 study with a requirement gives 55 + 5 = 60.
int studyWork(const StudyRequest& request) {
    const int secondSteps = request.second ? std::max(request.second->steps, 1) : 1;
    const int steps = std::max(request.first.steps, 1) * secondSteps;
    return request.requiredFaceQuantity ? steps + secondSteps : steps;
}

StudyResult runStudy(const CFlowmarDoc& doc, const StudyRequest& request, StudyControl* control,
                     unsigned threads) {
    StudyResult result;
    const int firstSteps = std::max(request.first.steps, 1);
    const int secondSteps = request.second ? std::max(request.second->steps, 1) : 1;
    const int total = firstSteps * secondSteps;
    result.steps.resize(static_cast<std::size_t>(total));
    const unsigned cores = threadsToUse(threads);
    const auto stop = [control] { return cancelled(control); };

    // Every step is independent (a fresh copy of the model), so any thread may take any step.
    forEachIndexInParallel(total, cores, stop, [&](int k) {
        // Sweep j holds steps j × firstSteps to j × firstSteps + firstSteps - 1. That contiguous
        // block is what findCrossing reads later.
        const int i = k % firstSteps;
        const std::optional<double> value2 =
            request.second ? std::optional(request.second->value(k / firstSteps)) : std::nullopt;
        if (control != nullptr) {
            control->executes.fetch_add(1);
        }
        result.steps[static_cast<std::size_t>(k)] =
            runStudyStep(doc, request, request.first.value(i), value2);
        if (control != nullptr) {
            control->done.fetch_add(1);
        }
    });
    // After a cancel, some steps may still be at their defaults. The result keeps the steps
    // computed but has no crossings.
    if (cancelled(control)) {
        result.cancelled = true;
        return result;
    }

    // There is one crossing per sweep. value2 is set only when a second input exists, and it
    // matches the sweep's second-input value.
    result.crossings.resize(static_cast<std::size_t>(secondSteps));
    for (int j = 0; j < secondSteps; ++j) {
        if (request.second) {
            result.crossings[static_cast<std::size_t>(j)].value2 = request.second->value(j);
        }
    }
    if (request.requiredFaceQuantity) {
        // Each crossing searches its own sweep, so the sweeps share the threads as the steps did.
        forEachIndexInParallel(secondSteps, cores, stop, [&](int j) {
            StudyCrossing& crossing = result.crossings[static_cast<std::size_t>(j)];
            crossing.value = findCrossing(doc, request, crossing.value2,
                                          &result.steps[static_cast<std::size_t>(j * firstSteps)],
                                          firstSteps, *request.requiredFaceQuantity, control);
            if (control != nullptr) {
                control->done.fetch_add(1);
            }
        });
    }
    // A cancel during the crossing searches discards every crossing, even those already found, and
    // keeps the steps.
    if (cancelled(control)) {
        result.cancelled = true;
        result.crossings.clear();
    }
    return result;
}

} // namespace flowmar
