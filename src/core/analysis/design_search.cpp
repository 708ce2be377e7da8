/*
 * Enumerates every candidate design, runs each one as a copy of the model, and keeps the cheapest
 * feasible ones. candidateSpace fixes a mixed-radix numbering (diameter, main fan, booster
 * position set, then each booster's fan), so decode turns any index into a Design without storing
 * a list. designSearch hands those indices to forEachIndexInParallel. evaluateDesign builds the
 * copy with designModel, runs Execute, prices it and asks ruledOutBy whether it fails; a feasible
 * design gets its binding constraint from bindingConstraint. Results are merged under a mutex,
 * with orderings that break ties on the candidate number, so the outcome does not depend on the
 * thread count.
 */
#include "core/analysis/design_search.h"

#include "core/analysis/design_checks.h"
#include "core/analysis/parallel_indices.h"
#include "core/engine/execute.h"
#include "core/engine/segment_grid.h"
#include "core/fans/duct_fan.h"
#include "core/fans/fan_database_doc.h"
#include "core/model/flowmar_doc.h"
#include "core/model/number_text.h"
#include "core/views/fan_chart_data.h"
#include "core/views/segment_profile.h"
#include "core/views/summary_conditions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

namespace flowmar {

namespace {

// A booster stands at least this far inside a segment boundary's reach of another fan or an end.
constexpr double kPositionEpsilon = 1e-9;

// An explicit list is returned unchecked; checkDesignSearch rejects numbers the database lacks.
// Otherwise the list is every fan from 1 to fanCount, with fanCount clamped to
// 0..kMaxDatabaseFans.
std::vector<int> fansOfSearch(const CFanDatabaseDoc& database, const DesignSpace& space) {
    if (!space.fanNumbers.empty()) {
        return space.fanNumbers;
    }
    std::vector<int> all;
    for (int i = 1; i <= std::clamp(database.fanCount, 0, kMaxDatabaseFans); ++i) {
        all.push_back(i);
    }
    return all;
}

double mainFanDistance(const CFlowmarDoc& doc) {
    // The main fan keeps the distance of the model's fan 1. A model with no fan puts it at
    // kFanAtDuctStart.
    return doc.fanCount >= 1 ? doc.fanDistance[1] : kFanAtDuctStart;
}

// Every set of booster positions, fewest boosters first, each set along the duct: no two within
// one segment of each other.
std::vector<std::vector<double>> positionSets(const std::vector<double>& positions, int most,
                                              double segment) {
    // Starts from the empty set (no boosters) and extends each set from the previous round by
    // every position at least one segment past its last booster. Positions therefore stay
    // ascending, and no set appears twice in another order. Example: positions 50, 100, 150,
    // segment 60, most 2 gives {}, {50}, {100}, {150}, {50,150}.
    std::vector<std::vector<double>> sets{{}};
    std::vector<std::vector<double>> last{{}};
    for (int k = 1; k <= most; ++k) {
        std::vector<std::vector<double>> next;
        for (const std::vector<double>& set : last) {
            for (const double p : positions) {
                // The epsilon lets a gap of exactly one segment pass despite rounding.
                if (!set.empty() && p < set.back() + segment - kPositionEpsilon) {
                    continue;
                }
                std::vector<double> grown = set;
                grown.push_back(p);
                next.push_back(std::move(grown));
            }
        }
        sets.insert(sets.end(), next.begin(), next.end());
        last = std::move(next);
    }
    return sets;
}

// Multiplies repeatedly. power(n, 0) is 1, so the empty booster set counts as one candidate per
// main fan.
std::int64_t power(std::int64_t base, std::size_t exponent) {
    std::int64_t result = 1;
    for (std::size_t e = 0; e < exponent; ++e) {
        result *= base;
    }
    return result;
}

// The candidates in the search's order: diameter, then main fan, then booster positions, then the
// boosters' fans, the first booster's fan changing slowest.
struct CandidateSpace {
    std::vector<double> diameters;
    std::vector<int> fans;
    double mainDistance = 0;
    std::vector<std::vector<double>> sets;
    // Ascending, since each start adds the previous set's count; decode's upper_bound relies on
    // this.
    std::vector<std::int64_t> setStart; // the first index of each set within one main fan
    // Σ fans^(boosters in set) over all sets: the candidates for one diameter and one main fan.
    std::int64_t perMainFan = 0;

    std::int64_t count() const {
        return static_cast<std::int64_t>(diameters.size() * fans.size()) * perMainFan;
    }

    // Example: 2 diameters, 3 fans, sets {} and {50}: perMainFan is 1 + 3 = 4 and perDiameter is
    // 12. Index 17 gives the second diameter (17/12), rest 5. That gives the second main fan
    // (5/4), rest 1. upper_bound over {0,1} selects set {50}, rest 0. place becomes 3, then 1, so
    // the booster at 50 m is the first fan.
    Design decode(std::int64_t index) const {
        Design design;
        design.candidate = index;
        const auto fanCount = static_cast<std::int64_t>(fans.size());
        const std::int64_t perDiameter = fanCount * perMainFan;
        design.diameter = diameters[static_cast<std::size_t>(index / perDiameter)];
        std::int64_t rest = index % perDiameter;
        design.fans.push_back({fans[static_cast<std::size_t>(rest / perMainFan)], mainDistance});
        rest %= perMainFan;
        // Finds the last set whose start is at or below rest.
        const auto set = static_cast<std::size_t>(std::ranges::upper_bound(setStart, rest) -
                                                  setStart.begin() - 1);
        rest -= setStart[set];
        const std::vector<double>& at = sets[set];
        // The boosters' fans are digits in base fanCount, with the first booster's fan as the most
        // significant digit.
        std::int64_t place = power(fanCount, at.size());
        for (const double distance : at) {
            place /= fanCount;
            design.fans.push_back({fans[static_cast<std::size_t>(rest / place)], distance});
            rest %= place;
        }
        return design;
    }
};

CandidateSpace candidateSpace(const CFlowmarDoc& doc, const CFanDatabaseDoc& database,
                              const DesignSpace& space) {
    CandidateSpace c;
    c.diameters = space.diameters;
    c.fans = fansOfSearch(database, space);
    c.mainDistance = mainFanDistance(doc);
    const double segment = SegmentGrid::fromInput(doc).length;
    c.sets = positionSets(boosterPositions(doc, space), std::max(space.maxBoosters, 0), segment);
    const auto fanCount = static_cast<std::int64_t>(c.fans.size());
    for (const std::vector<double>& set : c.sets) {
        c.setStart.push_back(c.perMainFan);
        c.perMainFan += power(fanCount, set.size());
        // Once one main fan alone exceeds the limit, the remaining sets are not counted.
        // perMainFan stays above the limit, which designCandidateCount reads as too many.
        if (c.perMainFan > kMaxDesignCandidates) {
            break; // too many already: the count says so
        }
    }
    return c;
}

// The room left, as a fraction, of each constraint a feasible design meets; the least names the
// binding one.
std::string bindingConstraint(const CFlowmarDoc& solved, const DesignConstraints& constraints,
                              double face, double fanEnd) {
    std::vector<std::pair<double, std::string>> room;
    // Each entry is the slack relative to its limit: 12 m³/s at the face against 10 required
    // leaves 0.2.
    room.emplace_back(face / constraints.requiredFaceQuantity - 1, "face quantity");
    // Leakage is measured only when air leaves the fan end. 9 of 10 m³/s reaching the face is a
    // share of 0.1.
    if (fanEnd > 0) {
        const double share = 1 - face / fanEnd;
        const double most = constraints.criteria.leakageShare();
        room.emplace_back((most - share) / most, "leakage share");
    }
    const double fraction = constraints.criteria.efficiencyFraction();
    // A fan's best is the highest efficiency among its curve points. A fan with no efficiency
    // data, or a zero fraction, adds no entry.
    for (int i = 1; i <= std::clamp(solved.fanCount, 0, kMaxFans); ++i) {
        double best = 0;
        for (int m = 1; m <= kMaxCurvePoints; ++m) {
            best = std::max(best, solved.fanCurveEfficiency[m][i]);
        }
        const FanOperatingPoint point = fanOperatingPoint(solved, i);
        if (best > 0 && fraction > 0) {
            room.emplace_back(point.efficiency / (best * fraction) - 1,
                              "efficiency of fan " + std::to_string(i));
        }
    }
    // Pairs compare by room first, so the least room wins; a tie falls to the alphabetically first
    // name.
    return std::ranges::min(room).second;
}

// What rules a solved candidate out, or empty.
std::string ruledOutBy(const CFlowmarDoc& solved, SolutionStatus status,
                       const DesignConstraints& constraints, double face) {
    // Tests run in a fixed order: convergence, face quantity, the design checks, then the
    // flexible-duct pressure floor. The first failure is the reason returned.
    if (status != SolutionStatus::Converged) {
        return "did not converge";
    }
    if (face < constraints.requiredFaceQuantity) {
        return "face quantity " + formatDouble("%.2f", face) + " m³/s below " +
               formatDouble("%.2f", constraints.requiredFaceQuantity);
    }
    // The checks read the search's required face quantity in place of the model's own.
    DesignCriteria criteria = constraints.criteria;
    criteria.requiredFaceQuantity = constraints.requiredFaceQuantity;
    for (const DesignFinding& finding : designChecks(solved, status, criteria)) {
        const bool fanPoint = finding.code == FindingCode::OffCurveLow ||
                              finding.code == FindingCode::OffCurveHigh ||
                              finding.code == FindingCode::LowEfficiency;
        // Every warning rules a design out. Of the notes, only the fan-point ones (off curve, low
        // efficiency) do; other notes leave the design feasible.
        if (finding.severity == FindingSeverity::Warning || fanPoint) {
            std::string what(findingCodeName(finding.code));
            if (finding.fan) {
                what += " at fan " + std::to_string(*finding.fan);
            }
            return what;
        }
    }
    if (constraints.flexible) {
        // For an exhausting duct the floor is minus the collapse pressure, or minus infinity when
        // none is given. Any other duct type gets zero.
        const double floor =
            solved.ductType == kExhausting
                ? -constraints.collapsePressure.value_or(std::numeric_limits<double>::infinity())
                : 0;
        for (const SegmentProfileRow& row : segmentProfile(solved)) {
            // Written as a negation so that a NaN pressure also fails.
            if (!(row.staticPressure > floor)) {
                return solved.ductType == kExhausting ? "collapse pressure"
                                                      : "static pressure at or below zero";
            }
        }
    }
    return "";
}

// The cheaper of two designs over their life, the earlier candidate on a tie: an order that does
// not depend on which thread found them.
bool cheaper(const Design& a, const Design& b) {
    // Costs are compared exactly; only identical costs fall through to the candidate number.
    if (a.cost.lifeCost != b.cost.lifeCost) {
        return a.cost.lifeCost < b.cost.lifeCost;
    }
    return a.candidate < b.candidate;
}

// The nearer of two misses: more air at the face, the earlier candidate on a tie.
bool nearer(const Design& a, const Design& b) {
    if (a.faceQuantity != b.faceQuantity) {
        return a.faceQuantity > b.faceQuantity;
    }
    return a.candidate < b.candidate;
}

} // namespace

// Example: length 300 m, segment 10 m, spacing 50 m, main fan at 100 m gives positions 50, 150,
// 200 and 250. 100 lies within a segment of the main fan, and 300 is past 290.
std::vector<double> boosterPositions(const CFlowmarDoc& doc, const DesignSpace& space) {
    std::vector<double> positions;
    // With spacing 0 the loop below would never reach its break. A NaN spacing or length also
    // fails these tests.
    if (!(space.spacing > 0) || !(doc.ductLength > 0)) {
        return positions;
    }
    const double segment = SegmentGrid::fromInput(doc).length;
    const double main = mainFanDistance(doc);
    for (int m = 1;; ++m) {
        const double p = m * space.spacing;
        if (p > doc.ductLength - segment + kPositionEpsilon) {
            break;
        }
        if (p < segment - kPositionEpsilon || std::abs(p - main) < segment - kPositionEpsilon) {
            continue;
        }
        positions.push_back(p);
    }
    return positions;
}

std::optional<std::int64_t> designCandidateCount(const CFlowmarDoc& doc,
                                                 const CFanDatabaseDoc& database,
                                                 const DesignSpace& space) {
    const CandidateSpace c = candidateSpace(doc, database, space);
    // perMainFan is tested on its own because candidateSpace may stop with it already past the
    // limit, while count() could still be small, for example 0 with no diameters.
    if (c.perMainFan > kMaxDesignCandidates || c.count() > kMaxDesignCandidates) {
        return std::nullopt;
    }
    return c.count();
}

std::optional<std::string>
checkDesignSearch(const CFlowmarDoc& doc, const CFanDatabaseDoc& database, const DesignSpace& space,
                  const DesignConstraints& constraints, const DesignCosts& costs) {
    // Checks run in order, and the first fault is returned.
    if (space.diameters.empty()) {
        return std::string("Give at least one duct diameter.");
    }
    for (const double d : space.diameters) {
        if (!(d > 0 && std::isfinite(d))) {
            return "A duct diameter must be above 0 m, not " + formatDouble("%g", d) + ".";
        }
    }
    const std::vector<int> fans = fansOfSearch(database, space);
    if (fans.empty()) {
        return std::string("The fan database holds no fan.");
    }
    for (const int number : fans) {
        if (number < 1 || number > database.fanCount) {
            return "The fan database holds fans 1 to " + std::to_string(database.fanCount) +
                   ": there is no fan " + std::to_string(number) + ".";
        }
        // Fan numbers index the database's fans directly, from 1. A curve needs at least two
        // points.
        if (database.fans[static_cast<std::size_t>(number)].pointCount < 2) {
            return "Fan " + std::to_string(number) + " of the database has no curve to run on.";
        }
    }
    // The main fan takes one of kMaxFans places, leaving the rest for boosters.
    if (space.maxBoosters < 0 || space.maxBoosters > kMaxFans - 1) {
        return std::string("The number of boosters must lie from 0 to 99.");
    }
    if (!(space.spacing > 0 && std::isfinite(space.spacing))) {
        return std::string("The spacing of booster positions must be above 0 m.");
    }
    if (!(doc.ductLength > 0)) {
        return std::string("The model has no duct length.");
    }
    if (!(constraints.requiredFaceQuantity > 0 &&
          std::isfinite(constraints.requiredFaceQuantity))) {
        return std::string("The search needs a required face quantity above 0: give one, or set "
                           "it in the model.");
    }
    // The negation also rejects a NaN collapse pressure.
    if (constraints.collapsePressure && !(*constraints.collapsePressure >= 0)) {
        return std::string("The collapse pressure must be a number from 0.");
    }
    if (std::optional<std::string> fault = checkDesignCosts(costs, fans)) {
        return fault;
    }
    // Runs last, because counting builds the position sets from the spacing and duct length
    // checked above.
    if (!designCandidateCount(doc, database, space)) {
        return std::string("The space holds more than 1,000,000 candidates: give fewer diameters, "
                           "fans or boosters, or a wider spacing.");
    }
    return std::nullopt;
}

CFlowmarDoc designModel(const CFlowmarDoc& doc, const CFanDatabaseDoc& database,
                        const Design& design) {
    CFlowmarDoc model = doc;
    model.ductDiameter = design.diameter;
    const int before = std::clamp(doc.fanCount, 0, kMaxFans);
    const int count = std::min(static_cast<int>(design.fans.size()), kMaxFans);
    // Loops to the larger of the old and new counts, so slots the old model used beyond the
    // design's fans are overwritten with a default DuctFan.
    for (int i = 1; i <= std::max(before, count); ++i) {
        DuctFan fan;
        if (i <= count) {
            const DesignFan& chosen = design.fans[static_cast<std::size_t>(i - 1)];
            fan.curve = database.fans[static_cast<std::size_t>(chosen.number)];
            // A distance of 0 or less places the fan at kFanAtDuctStart.
            fan.distance = chosen.distance > 0 ? chosen.distance : kFanAtDuctStart;
            fan.hasCurve = 1;
        }
        storeDuctFan(model, i, fan);
    }
    model.fanCount = count;
    return model;
}

bool evaluateDesign(const CFlowmarDoc& doc, const CFanDatabaseDoc& database,
                    const DesignConstraints& constraints, const DesignCosts& costs,
                    Design& design) {
    CFlowmarDoc model = designModel(doc, database, design);
    const ExecuteResult run = Execute(model);
    // When Execute stops, binding takes its last message, or "stopped" when there is none.
    // Quantities and cost stay at their defaults.
    if (!run) {
        design.binding = run.messages.empty() ? std::string("stopped") : run.messages.back();
        return false;
    }
    design.faceQuantity = faceSegmentFlow(model);
    design.fanEndQuantity = furthestSegmentFlow(model);
    design.inputPowerKw = 0;
    std::vector<int> numbers;
    for (int i = 1; i <= model.fanCount; ++i) {
        design.inputPowerKw += fanOperatingPoint(model, i).inputPower;
        numbers.push_back(design.fans[static_cast<std::size_t>(i - 1)].number);
    }
    // Cost is worked out before ruledOutBy, so a ruled-out design that becomes the nearest miss
    // still carries its cost.
    design.cost =
        designCost(costs, design.diameter, model.ductLength, numbers, design.inputPowerKw);
    design.binding = ruledOutBy(model, run.status, constraints, design.faceQuantity);
    if (!design.binding.empty()) {
        return false;
    }
    design.binding =
        bindingConstraint(model, constraints, design.faceQuantity, design.fanEndQuantity);
    return true;
}

DesignSearchResult designSearch(const CFlowmarDoc& doc, const CFanDatabaseDoc& database,
                                const DesignSpace& space, const DesignConstraints& constraints,
                                const DesignCosts& costs, int top, DesignSearchControl* control,
                                unsigned threads) {
    DesignSearchResult result;
    const CandidateSpace candidates = candidateSpace(doc, database, space);
    result.candidates = candidates.count();
    const auto stop = [control] { return control != nullptr && control->cancel.load(); };
    std::mutex guard;
    std::vector<Design> best;
    std::optional<Design> miss;
    std::atomic<std::int64_t> feasible{0};
    std::atomic<std::int64_t> executed{0};
    // Keeps at least one design, even for top of 0 or below.
    const auto keep = static_cast<std::size_t>(std::max(top, 1));
    forEachIndexInParallel(
        static_cast<int>(result.candidates), threadsToUse(threads), stop, [&](int i) {
            Design design = candidates.decode(i);
            const bool ok = evaluateDesign(doc, database, constraints, costs, design);
            // Counts every candidate run, feasible or not, including those Execute stopped.
            executed.fetch_add(1);
            if (control != nullptr) {
                control->done.fetch_add(1);
            }
            // Evaluation runs outside the lock; only merging into best and miss is serialised.
            const std::scoped_lock lock(guard);
            if (ok) {
                feasible.fetch_add(1);
                // Inserting after equal elements keeps best sorted by cheaper. cheaper orders any
                // two candidates strictly, so arrival order does not change the result. pop_back
                // drops the dearest once there are more than keep.
                best.insert(std::ranges::upper_bound(best, design, cheaper), std::move(design));
                if (best.size() > keep) {
                    best.pop_back();
                }
            } else if (!miss || nearer(design, *miss)) {
                miss = std::move(design);
            }
        });
    // A cancelled search returns only the candidate count and discards the partial results.
    if (stop()) {
        result.cancelled = true;
        return result;
    }
    result.feasible = feasible.load();
    result.executed = executed.load();
    result.designs = std::move(best);
    // A nearest miss is reported only when no design was feasible.
    if (result.designs.empty()) {
        result.nearestMiss = std::move(miss);
    }
    return result;
}

} // namespace flowmar
