// Two duct models side by side: every input in which they differ, their results with the
// difference and its percentage, and the design checks of each. Fans are paired by number. Both
// models are read as their last Execute left them and neither is changed; every value is given in
// the units of the first model (A), so the two columns read alike.
#pragma once

#include "core/analysis/design_checks.h"
#include "core/model/design_criteria.h"
#include "core/model/solution_status.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace flowmar {

class CFlowmarDoc;

// One side's value: a number in A's shown units, a text (a choice such as the duct type, a fan's
// name), or nothing where the model has no such input (a fan only in the other model).
using CompareValue = std::variant<std::monostate, double, std::string>;

struct InputDifference {
    std::string name; // "Duct Length", "Distance of Fan 2"
    std::string key;  // as a study names it: "ductLength", "fanDistance:2"
    std::string unit; // A's unit, empty for a text or a count
    CompareValue a;
    CompareValue b;
};

struct ResultComparison {
    std::string name; // "Face Quantity", "Input Power of Fan 1"
    std::string unit;
    std::optional<double> a; // none where the model has no such result (stopped, no such fan)
    std::optional<double> b;
    std::optional<double> difference; // b - a, when both are there
    std::optional<double> percent;    // the difference in % of a, when a is not 0
};

struct ModelComparison {
    int unitSystem = 1; // A's, in which every value is given
    SolutionStatus statusA = SolutionStatus::Stopped;
    SolutionStatus statusB = SolutionStatus::Stopped;
    std::vector<InputDifference> inputs; // in the order of the model's sheets
    std::vector<ResultComparison> results;
    std::vector<int> fansOnlyInA; // fan numbers beyond B's last fan
    std::vector<int> fansOnlyInB;
    std::vector<DesignFinding> checksA;
    std::vector<DesignFinding> checksB;
};

// The two models compared, each checked against its own design criteria.
ModelComparison compareModels(const CFlowmarDoc& a, const CFlowmarDoc& b);

// The same with the criteria each model is checked against (resolved by the caller, as a run
// resolves them); the findings of B are written in A's units.
ModelComparison compareModels(const CFlowmarDoc& a, const CFlowmarDoc& b,
                              const DesignCriteria& criteriaA, const DesignCriteria& criteriaB);

// Whether the comparison found no input that differs and no result that moved.
bool noDifferences(const ModelComparison& comparison);

} // namespace flowmar
