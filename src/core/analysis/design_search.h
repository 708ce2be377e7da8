// Design search: the cheapest duct diameter and fans from a fan database that deliver the required
// face quantity with no design check failing. Every candidate (a diameter, a main fan at the
// model's first fan's distance, and none to a few boosters at grid positions, each chosen from the
// database) is the model as given with those replaced, run by Execute and read by the design
// checks; the cost over the life of the heading ranks the feasible ones. The model itself is never
// changed.
#pragma once

#include "core/analysis/design_cost.h"
#include "core/model/design_criteria.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace flowmar {

class CFlowmarDoc;
class CFanDatabaseDoc;

struct DesignSpace {
    std::vector<double> diameters; // m
    std::vector<int> fanNumbers;   // of the database, from 1; empty: every fan in it
    int maxBoosters = 0;
    double spacing = 50; // m between booster positions, from the fan end
};

struct DesignConstraints {
    double requiredFaceQuantity = 0; // m³/s
    DesignCriteria criteria;         // efficiency, leakage and velocity as the checks read them
    // A flexible duct: static pressure above zero along the whole of a forcing duct, above minus
    // the collapse pressure (when given) along an exhausting one.
    bool flexible = false;
    std::optional<double> collapsePressure; // Pa
};

// At most this many candidates are searched.
inline constexpr std::int64_t kMaxDesignCandidates = 1'000'000;

struct DesignFan {
    int number = 0;      // in the database
    double distance = 0; // m
};

struct Design {
    double diameter = 0;         // m
    std::vector<DesignFan> fans; // the main fan first, then the boosters along the duct
    double faceQuantity = 0;     // m³/s
    double fanEndQuantity = 0;   // m³/s
    double inputPowerKw = 0;
    DesignCost cost;
    // A feasible design: the constraint with the least room left. Otherwise: what rules it out.
    std::string binding;
    std::int64_t candidate = 0; // its number in the search's order
};

struct DesignSearchResult {
    std::int64_t candidates = 0;
    std::int64_t feasible = 0;
    std::int64_t executed = 0;
    std::vector<Design> designs;       // the best, cheapest over its life first
    std::optional<Design> nearestMiss; // with no feasible design: the one closest to it
    bool cancelled = false;
};

struct DesignSearchControl {
    std::atomic<std::int64_t> done{0};
    std::atomic<bool> cancel{false};
};

// The booster positions the spacing gives: multiples of it along the duct, none within one
// segment of the main fan or of either end.
std::vector<double> boosterPositions(const CFlowmarDoc& doc, const DesignSpace& space);

// How many candidates the space holds, or nothing when more than kMaxDesignCandidates.
std::optional<std::int64_t> designCandidateCount(const CFlowmarDoc& doc,
                                                 const CFanDatabaseDoc& database,
                                                 const DesignSpace& space);

// Why the search cannot run (no diameter, a diameter not above 0, a fan number the database lacks,
// a spacing not above 0, no required face quantity, too many candidates), or nothing.
std::optional<std::string>
checkDesignSearch(const CFlowmarDoc& doc, const CFanDatabaseDoc& database, const DesignSpace& space,
                  const DesignConstraints& constraints, const DesignCosts& costs);

// The model with the design's diameter and fans in place of its own.
CFlowmarDoc designModel(const CFlowmarDoc& doc, const CFanDatabaseDoc& database,
                        const Design& design);

// Runs the design's model and reads it: its quantities, power, cost and binding constraint;
// whether it is feasible.
bool evaluateDesign(const CFlowmarDoc& doc, const CFanDatabaseDoc& database,
                    const DesignConstraints& constraints, const DesignCosts& costs, Design& design);

// Every candidate of the space, on `threads` threads (0: every core); the `top` cheapest feasible
// designs, the same whatever the threads. Check the request first with checkDesignSearch.
DesignSearchResult designSearch(const CFlowmarDoc& doc, const CFanDatabaseDoc& database,
                                const DesignSpace& space, const DesignConstraints& constraints,
                                const DesignCosts& costs, int top = 5,
                                DesignSearchControl* control = nullptr, unsigned threads = 0);

} // namespace flowmar
