/*
 * Builds the English messages of the air requirement inputs: range faults, missing inputs and
 * rates, rule-set file faults, and the lines that say where the required face quantity came from
 * and when blast fumes clear. Keys and rule-set names are wrapped in double quotes. Numbers arrive
 * as ready-made text, except range bounds, which bound() formats.
 */
#include "core/model/air_requirement_texts.h"

#include "core/model/number_text.h"

#include <cmath>

namespace flowmar::air_requirement_texts {

namespace {

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// A range's end as a person reads it: whole numbers grouped, fractions as they are.
std::string bound(double value) {
    // Whole values go through groupedNumber with no decimals, and others through "%g", so 0.5
    // stays "0.5".
    return value == std::trunc(value) ? groupedNumber(value, 0) : formatDouble("%g", value);
}

} // namespace

// Only the regulation is required. The section and readIn parts are added only when not empty, and
// the period always comes before the note. Example: regulation "R", section "s. 5", empty readIn
// and note "N" give "R, s. 5. N".
std::string citation(const RuleCitation& source) {
    std::string text = source.regulation;
    if (!source.section.empty()) {
        text += ", " + source.section;
    }
    if (!source.readIn.empty()) {
        text += "; read in " + source.readIn;
    }
    text += ".";
    if (!source.note.empty()) {
        text += " " + source.note;
    }
    return text;
}

// Used when rates come from the model rather than from a loaded rule set.
std::string storedSource(std::string_view ruleSet) {
    return "As stored in the model from the rule set " + quoted(ruleSet) + ", which is not loaded.";
}

std::string labelledSource(std::string_view what, std::string_view source) {
    return std::string(what) + ": " + std::string(source);
}

std::string outsideRange(std::string_view key, double low, double high, bool lowAllowed,
                         bool highAllowed) {
    // Example with kLimit (low excluded, high included): "\"gasLimit\" must lie above 0 and up to
    // 1." With kIntake: "from 0 and below 1".
    return quoted(key) + " must lie " + (lowAllowed ? "from " : "above ") + bound(low) + " and " +
           (highAllowed ? "up to " : "below ") + bound(high) + ".";
}

std::string wholeNumberOutside(std::string_view key, int low, int high) {
    // The ints pass through bound as doubles, so they are grouped like range ends.
    return quoted(key) + " must be a whole number from " + bound(low) + " to " + bound(high) + ".";
}

std::string missingInput(std::string_view criterion, std::string_view input) {
    return std::string(criterion) + ": the " + std::string(input) + " is missing.";
}

// A criterion that lacks a rate is told both remedies: type the rate, or choose a rule set that
// gives it.
std::string rateMissing(std::string_view criterion, std::string_view rate) {
    return std::string(criterion) + ": no " + std::string(rate) +
           " is given: type one, or choose a rule set that gives it.";
}

std::string ruleSetNotLoaded(std::string_view criterion, std::string_view rate,
                             std::string_view ruleSet) {
    return std::string(criterion) + ": the model stores no " + std::string(rate) +
           " and the rule set " + quoted(ruleSet) + " is not loaded: load its file.";
}

std::string ruleSetEntryUnnamed(int entry) {
    return "Entry " + std::to_string(entry) + " of \"ruleSets\" has no \"name\".";
}

std::string ruleSetNamedTwice(std::string_view name) {
    return "The rule set " + quoted(name) + " is named twice.";
}

std::string ruleSetAlreadyLoaded(std::string_view name) {
    return "A rule set named " + quoted(name) + " is already loaded: nothing was added.";
}

// The message lists all four source keys, so one message covers any of them being absent.
std::string rateWithoutSource(std::string_view ruleSet, std::string_view key) {
    return "In the rule set " + quoted(ruleSet) + ", " + quoted(key) +
           " has no source: every rate needs its \"regulation\", \"section\", \"readIn\" and "
           "\"note\".";
}

// The fault is appended unchanged and no period is added, so the fault must supply its own.
std::string rateOutside(std::string_view ruleSet, std::string_view fault) {
    return "In the rule set " + quoted(ruleSet) + ", " + std::string(fault);
}

std::string bandsMustRise(std::string_view ruleSet) {
    return "In the rule set " + quoted(ruleSet) +
           ", the altitude bands of \"ratePerPerson\" must start at rising altitudes.";
}

std::string factorsLargestFirst(std::string_view ruleSet) {
    return "In the rule set " + quoted(ruleSet) +
           ", \"dieselUnitFactors\" must list factors above 0 and up to 1, largest first.";
}

std::string ruleSetFileFault(std::string_view file, std::string_view fault) {
    // As with rateOutside, the fault text supplies the closing punctuation.
    return "The rule sets of " + quoted(file) + " cannot be read: " + std::string(fault);
}

// The four requirement lines share one opening and differ only in the source named after the
// quantity.
std::string requirementFromCommandLine(std::string_view quantity) {
    return "Required face quantity: " + std::string(quantity) + ", from --require-face.";
}

std::string requirementFromModelCriteria(std::string_view quantity) {
    return "Required face quantity: " + std::string(quantity) +
           ", from the model's design criteria.";
}

std::string requirementFromAirRequirement(std::string_view quantity, std::string_view governing) {
    return "Required face quantity: " + std::string(quantity) +
           ", from the model's air requirement (" + std::string(governing) + " governs).";
}

std::string requirementFromProgram(std::string_view quantity) {
    return "Required face quantity: " + std::string(quantity) +
           ", from the program's Design Criteria.";
}

std::string requirementNotComputed(std::string_view fault) {
    return "The model's air requirement is not used: " + std::string(fault);
}

std::string reentry(std::string_view face, std::string_view limit, std::string_view minutes,
                    std::string_view aimed, bool within) {
    // Example: face "10 m³/s", limit "50 ppm", minutes "30 minutes" and an empty aimed text give
    // "At the face quantity of 10 m³/s, the blast fumes fall to 50 ppm 30 minutes after the
    // blast."
    std::string text = "At the face quantity of " + std::string(face) +
                       ", the blast fumes fall to " + std::string(limit) + " " +
                       std::string(minutes) + " after the blast";
    // The comparison clause appears only when a target time is given; within chooses "within the"
    // or "later than the".
    if (!aimed.empty()) {
        text += std::string(within ? ", within the " : ", later than the ") + std::string(aimed) +
                " aimed at";
    }
    return text + ".";
}

// Unlike the requirementFrom lines, this one names no source, only the governing criterion.
std::string requiredFaceLine(std::string_view quantity, std::string_view governing) {
    return "Required face quantity: " + std::string(quantity) + " (" + std::string(governing) +
           " governs).";
}

} // namespace flowmar::air_requirement_texts
