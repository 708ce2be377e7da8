// The Air Requirement dialog's values: the inputs of a heading in the model's units as a person
// types them, the rates a chosen rule set gives read-only, and the result table that follows each
// keystroke. An empty box leaves its input unset; a box left as it was keeps the stored value
// exactly.
#pragma once

#include "core/analysis/air_requirement.h"
#include "core/input/page_fault.h"
#include "core/views/grid_content.h"

#include <array>
#include <string>
#include <variant>
#include <vector>

namespace flowmar {

namespace air_requirement_form {
enum Box {
    kDieselRate,
    kPeople,
    kPersonRate,
    kAltitude,
    kHeadingArea,
    kMinFaceVelocity,
    kGasEmission,
    kGasLimitPercent,
    kGasIntakePercent,
    kExplosive,
    kFumeYield,
    kFumeLimit,
    kHeadingVolume,
    kMixingEfficiency,
    kClearance,
    kBoxCount,
    kUnitGrid = kBoxCount, // a PageFault's control for a cell of the diesel units
};
// The diesel units' columns (PageFault's column from 1).
enum UnitColumn { kUnitName = 1, kUnitPower, kUnitCount, kUnitColumns = kUnitCount };
// The result table's columns.
enum ResultColumn { kCriterion = 1, kQuantity, kFormula, kSource, kResultColumns = kSource };
} // namespace air_requirement_form

struct AirRequirementForm {
    std::string ruleSet;
    std::vector<std::array<std::string, 3>> units; // name, rated power, count
    std::array<std::string, air_requirement_form::kBoxCount> boxes;

    bool operator==(const AirRequirementForm&) const = default;
};

// Each box's label with its unit: "Rate per kW (m³/s per kW)", "Gas limit (%)".
std::array<std::string, air_requirement_form::kBoxCount> airRequirementLabels(int unitSystem);
// The diesel grid's headings: "Name", "Rated power (kW)", "Count".
std::array<std::string, 3> dieselUnitHeadings(int unitSystem);

// The form for stored inputs.
AirRequirementForm airRequirementForm(const AirRequirementInputs& inputs, int unitSystem);

// Whether the rule set gives the box's value, so that the box shows it and takes no typing.
bool ruleSetFills(const RuleSet* ruleSet, air_requirement_form::Box box);

// The inputs the form gives: before's value for every box left as it was, the rule set's rates
// where it gives them; or the first box or cell that holds no number, or one outside its range.
std::variant<AirRequirementInputs, PageFault>
readAirRequirementForm(const AirRequirementForm& form, const AirRequirementInputs& before,
                       const RuleSet* ruleSet, int unitSystem);

// The result table: a row per criterion (the governing one marked), its quantity, formula and
// source; or one row with the fault, or with the note that no criterion has its inputs.
GridContent airRequirementRows(const std::variant<AirRequirement, std::string>& result,
                               int unitSystem);

// The line under the table: the required face quantity and the criterion that governs; empty
// without one.
std::string airRequirementSummary(const std::variant<AirRequirement, std::string>& result,
                                  int unitSystem);

// What the rule set gives and where each rate comes from, a line each, for the dialog to show
// beside the list of sets.
std::string ruleSetCitations(const RuleSet& ruleSet, int unitSystem);

} // namespace flowmar
