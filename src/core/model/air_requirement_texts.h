// The air requirement's texts: the criteria's titles, where each rate comes from, the faults of
// an input or a rule-set file, the Air Requirement dialog's labels, and the lines that say where
// a required face quantity came from. Quantities arrive formatted in the model's units.
#pragma once

#include "core/model/rule_set.h"

#include <string>
#include <string_view>

namespace flowmar::air_requirement_texts {

// The criteria, in the order they are listed.
inline constexpr std::string_view kDieselTitle = "Diesel units";
inline constexpr std::string_view kPeopleTitle = "People";
inline constexpr std::string_view kDieselAndPeopleTitle = "Diesel units and people";
inline constexpr std::string_view kVelocityTitle = "Face velocity";
inline constexpr std::string_view kGasTitle = "Gas dilution";
inline constexpr std::string_view kBlastTitle = "Blast fumes";

// Where a rate comes from.
inline constexpr std::string_view kTypedSource = "Typed by the engineer.";
std::string citation(const RuleCitation& source); // regulation, section; read in ...; note
// A rate the model stores from a rule set this session has not loaded.
std::string storedSource(std::string_view ruleSet);
// One of several sources of a criterion (the rate and the factors; the diesel and the people),
// headed by what it is the source of: "Factors: ...".
std::string labelledSource(std::string_view what, std::string_view source);
inline constexpr std::string_view kRateWhat = "Rate";
inline constexpr std::string_view kFactorsWhat = "Factors";
inline constexpr std::string_view kDieselWhat = "Diesel";
inline constexpr std::string_view kPeopleWhat = "People";
inline constexpr std::string_view kAddedWhat = "Added";

// The faults of an input: the key and its range.
std::string outsideRange(std::string_view key, double low, double high, bool lowAllowed,
                         bool highAllowed);
std::string wholeNumberOutside(std::string_view key, int low, int high);
// A criterion with some of its inputs and not all: "Face velocity: the heading area is missing."
std::string missingInput(std::string_view criterion, std::string_view input);
// A rate that neither the model nor its rule set gives.
std::string rateMissing(std::string_view criterion, std::string_view rate);
std::string ruleSetNotLoaded(std::string_view criterion, std::string_view rate,
                             std::string_view ruleSet);
inline constexpr std::string_view kIntakeNotBelowLimit =
    "Gas dilution: the intake concentration must lie below the limit.";
inline constexpr std::string_view kNoInputs =
    "The model has no air requirement inputs: its \"airRequirement\" gives no criterion all of "
    "its inputs.";

// The inputs as the faults name them.
inline constexpr std::string_view kHeadingArea = "heading area";
inline constexpr std::string_view kMinFaceVelocity = "minimum face velocity";
inline constexpr std::string_view kGasEmission = "gas emission";
inline constexpr std::string_view kGasLimit = "gas limit";
inline constexpr std::string_view kExplosive = "explosive mass";
inline constexpr std::string_view kFumeYield = "fume yield";
inline constexpr std::string_view kFumeLimit = "fume limit";
inline constexpr std::string_view kHeadingVolume = "heading volume";
inline constexpr std::string_view kMixingEfficiency = "mixing efficiency";
inline constexpr std::string_view kClearance = "clearance time";
inline constexpr std::string_view kPeopleCount = "number of people";
inline constexpr std::string_view kRatePerKW = "rate per kW";
inline constexpr std::string_view kRatePerPerson = "rate per person";

// A rule-set file's faults.
std::string ruleSetEntryUnnamed(int entry);
std::string ruleSetNamedTwice(std::string_view name);
std::string ruleSetAlreadyLoaded(std::string_view name);
std::string rateWithoutSource(std::string_view ruleSet, std::string_view key);
// A rate outside its range: the fault of outsideRange, headed by the set.
std::string rateOutside(std::string_view ruleSet, std::string_view fault);
std::string bandsMustRise(std::string_view ruleSet);
std::string factorsLargestFirst(std::string_view ruleSet);
std::string ruleSetFileFault(std::string_view file, std::string_view fault);

// Where the required face quantity came from, for the Design Checks view and the Study dialog.
std::string requirementFromCommandLine(std::string_view quantity);
std::string requirementFromModelCriteria(std::string_view quantity);
std::string requirementFromAirRequirement(std::string_view quantity, std::string_view governing);
std::string requirementFromProgram(std::string_view quantity);
inline constexpr std::string_view kNoRequirement = "No required face quantity is set.";
// The model's air requirement that could not be computed, before the next source is used.
std::string requirementNotComputed(std::string_view fault);

// The design checks' note on the blast fumes at the solved face quantity.
inline constexpr std::string_view kReentryTitle = "Re-entry after blasting";
std::string reentry(std::string_view face, std::string_view limit, std::string_view minutes,
                    std::string_view aimed, bool within);

// The Air Requirement dialog ("&" marks a keyboard letter).
inline constexpr std::string_view kDialogTitle = "Air Requirement";
inline constexpr std::string_view kRuleSetLabel = "&Rule set:";
inline constexpr std::string_view kLoadRuleSets = "&Load Rule Sets...";
inline constexpr std::string_view kLoadRuleSetsTitle = "Load Rule Sets";
inline constexpr std::string_view kRuleSetFilter = "Rule sets (*.json);;All files (*)";
inline constexpr std::string_view kDieselGroup = "Diesel units";
inline constexpr std::string_view kUnitName = "Name";
inline constexpr std::string_view kUnitPower = "Rated power";
inline constexpr std::string_view kUnitCount = "Count";
inline constexpr std::string_view kAddUnit = "&Add Unit";
inline constexpr std::string_view kRemoveUnit = "Re&move Unit";
inline constexpr std::string_view kHeadingGroup = "People and heading";
inline constexpr std::string_view kGasGroup = "Gas";
inline constexpr std::string_view kBlastGroup = "Blast";
inline constexpr std::string_view kResultGroup = "Requirement";
inline constexpr std::string_view kCriterionHeading = "Criterion";
inline constexpr std::string_view kQuantityHeading = "Quantity";
inline constexpr std::string_view kFormulaHeading = "Formula";
inline constexpr std::string_view kSourceHeading = "Source";
inline constexpr std::string_view kGoverningMark = " (governs)";
inline constexpr std::string_view kNoCriterion = "No criterion has all of its inputs yet.";
std::string requiredFaceLine(std::string_view quantity, std::string_view governing);

} // namespace flowmar::air_requirement_texts
