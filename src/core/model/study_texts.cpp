/*
 * Builds the study's refusal messages and the Study dialog's composed labels as std::string, by
 * joining fixed sentences with the names, counts, values and units handed in. A local helper wraps
 * input text and paths in double quotes where a message quotes them. Counts are written with
 * std::to_string and values with formatDouble's "%g". No function keeps state, so any may be
 * called at any time and in any order.
 */
#include "core/model/study_texts.h"

#include "core/model/number_text.h"

#include <cmath>

namespace flowmar::study_texts {

namespace {

// Surrounds the text with plain double quotes, as in "\"ductLength\"", for unknownInput, badRange
// and cannotSave.
std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

} // namespace

std::string unknownInput(std::string_view name) {
    // Appends the whole kInputNames list, so the refusal also tells the user which names are
    // accepted.
    return "Unknown study input " + quoted(name) + ": use " + std::string(kInputNames) + ".";
}

std::string badRange(std::string_view text) {
    return "Cannot read the study range " + quoted(text) +
           ": write NAME=FROM:TO:STEPS, for example ductLength=500:3000:26.";
}

std::string stepsBelowOne(std::string_view name) {
    return "The study of " + std::string(name) + " needs at least 1 step.";
}

// std::to_string prints the count with no thousands separators, unlike the limit written in the
// fixed text.
std::string tooManySteps(long long steps) {
    return "A study runs at most 100,000 steps in all; this one asks for " + std::to_string(steps) +
           ".";
}

std::string noSuchFan(std::string_view name, int fan, int fanCount) {
    // A count of exactly 1 takes the singular: "the model has 1 fan." but "0 fans." or "2 fans.".
    return "The study input " + std::string(name) + " names fan " + std::to_string(fan) +
           ", but the model has " + std::to_string(fanCount) + (fanCount == 1 ? " fan." : " fans.");
}

// The accepted text closes the sentence after a colon, so it should read as a clause without its
// own full stop.
std::string meaninglessValue(std::string_view name, double value, std::string_view accepted) {
    if (!std::isfinite(value)) {
        // A step too large for a double: printed, it would be no number at all.
        return "The study's range of " + std::string(name) +
               " reaches beyond the largest number that can be held: give a narrower range.";
    }
    // "%g" writes, for example, -50 as "-50" and 2e+20 as "2e+20".
    return "The study's range of " + std::string(name) + " reaches " + formatDouble("%g", value) +
           ", which no duct can have: " + std::string(accepted) + ".";
}

std::string noEffectUnderZones(std::string_view name, std::string_view zoneValue) {
    return std::string(name) +
           " has no effect while the zones cover the whole duct: vary the zones' " +
           std::string(zoneValue) + " instead.";
}

// A value of 0 reads "The required face quantity 0 m³/s has no meaning: it must be above 0.".
std::string requiredFaceRefused(double value) {
    return "The required face quantity " + formatDouble("%g", value) +
           " m³/s has no meaning: it must be above 0.";
}

std::string withUnit(std::string_view name, std::string_view unit) {
    return std::string(name) + " (" + std::string(unit) + ")";
}

// The unit depends only on the flag: "kcfm" when imperial is true, "m³/s" otherwise.
std::string requiredFaceLabel(bool imperial) {
    return withUnit("Required face quantity", imperial ? kQuantityUnitImperial : kQuantityUnitSI);
}

std::string cannotSave(std::string_view path) {
    return "Cannot save " + quoted(path) + ".";
}

} // namespace flowmar::study_texts
