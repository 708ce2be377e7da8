// The air a heading needs: each criterion that has its inputs gives a quantity at the face, the
// largest governs and is the required face quantity. The rates come from the model where it
// stores them, else from its rule set; the inputs are never changed.
//
//   diesel      Q = rate per kW × Σ factorᵢ × kWᵢ, the units sorted by rated power, largest
//               first, each count expanded; the last factor repeats (all 1 unless a rule set
//               weights several units)
//   people      Q = rate per person × people (a rule set may give the rate by altitude band);
//               added to the diesel air as one criterion where the rule set says so
//   velocity    Q = minimum face velocity × heading area
//   gas         Q = emission ÷ (limit − intake), concentrations as volume fractions
//   blast       C₀ = explosive × fume yield ÷ heading volume; Q = V ÷ (η × t) × ln(C₀ ÷ limit)
//               for a perfect mix of a share η of the heading's volume V; none when C₀ does not
//               exceed the limit. At a face quantity Q the fumes reach the limit after
//               t = V ÷ (η × Q) × ln(C₀ ÷ limit).
#pragma once

#include "core/model/air_requirement_inputs.h"
#include "core/model/rule_set.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace flowmar {

enum class RequirementCode { Diesel, People, DieselAndPeople, Velocity, Gas, Blast };

// "diesel", "people", "diesel-and-people", "velocity", "gas", "blast".
std::string_view requirementCodeName(RequirementCode code);

// One input of a criterion's formula by its JSON name ("ratePerKW", "effectivePowerKW"), in SI or
// the unit its name carries.
struct FormulaInput {
    std::string key;
    double value = 0;
};

struct RequirementCriterion {
    RequirementCode code = RequirementCode::Diesel;
    std::string title;
    double quantity = 0; // m³/s at the face
    std::vector<FormulaInput> inputs;
    std::string source; // where its rates come from

    // The input of that name (0 when the formula has none).
    double input(std::string_view key) const;
};

struct AirRequirement {
    std::vector<RequirementCriterion> criteria; // in the order of the codes
    std::size_t governing = 0;                  // the largest; the first of equals

    bool empty() const { return criteria.empty(); }
    const RequirementCriterion& governingCriterion() const { return criteria.at(governing); }
    double requiredFaceQuantity() const { return governingCriterion().quantity; }
};

// Every criterion that has all its inputs, or the first fault: an input outside its range, a
// criterion with some of its inputs missing, a rate that neither the model nor the rule set
// gives, a gas intake not below its limit. ruleSet is the set the inputs name, or null when it is
// not loaded. No criterion at all is no fault: the result is then empty.
std::variant<AirRequirement, std::string> airRequirement(const AirRequirementInputs& inputs,
                                                         const RuleSet* ruleSet);

// The same with the set looked up by the name the inputs give.
std::variant<AirRequirement, std::string> airRequirement(const AirRequirementInputs& inputs,
                                                         const RuleSetLibrary& library);

// The minutes until the blast fumes fall to their limit at a face quantity (m³/s); none without
// the blast inputs, for fumes that start at or below the limit, or for a quantity that is not
// above 0.
std::optional<double> reentryMinutes(const AirRequirementInputs& inputs, double faceQuantity);

// The inputs with the rates a rule set gives written in, as a model stores what it used: the
// set's name, its diesel rate, factors, the people's rate at the altitude and whether the people's
// air is added. Rates the set does not give keep what was typed.
AirRequirementInputs withRuleSet(const AirRequirementInputs& inputs, const RuleSet& ruleSet);

} // namespace flowmar
