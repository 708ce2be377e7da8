// The air requirement as a person reads it: each criterion's formula with its numbers in the
// model's units, the text flowmar-cli require prints, and its JSON. The dialog's table and the
// command line take their formulas from here, so both show the same numbers.
#pragma once

#include "core/analysis/air_requirement.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace flowmar {

// A quantity in the model's units with up to four decimals ("18.5625 m³/s", "4.00 m³/s").
std::string requirementQuantityText(double cubicMetresPerSecond, int unitSystem);

// The criterion's formula with its inputs: "0.045 m³/s per kW × 412.5 kW (550 kW rated)".
std::string requirementFormula(const RequirementCriterion& criterion, int unitSystem);

// flowmar-cli require's report: a line per criterion (title, quantity, formula), the governing
// one and the required face quantity, the re-entry time at the solved face quantity when there
// is one, and the sources.
std::string airRequirementText(const AirRequirement& requirement, std::string_view ruleSet,
                               std::optional<double> faceQuantity,
                               std::optional<double> reentryMinutes, int unitSystem);

// {"criteria": [{"code", "title", "quantity", "inputs", "source"}], "governing",
//  "requiredFaceQuantity", "reentryMinutes"}: SI, the re-entry time null when there is none.
nlohmann::ordered_json airRequirementJson(const AirRequirement& requirement,
                                          std::optional<double> reentryMinutes);

} // namespace flowmar
