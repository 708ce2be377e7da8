/*
 * Checks AirRequirementInputs against fixed ranges and returns the message for the first value
 * outside its range, or an empty string. The order is: each diesel unit (power, then count), then
 * the unit factors, then people, then the fourteen optional values in the order of the checks
 * table. An optional value that is not set is skipped. The messages come from
 * air_requirement_texts, so their wording follows the same rules everywhere.
 */
#include "core/model/air_requirement_limits.h"

#include "core/model/air_requirement_texts.h"

#include <cmath>
#include <optional>

namespace flowmar {

namespace {

namespace texts = air_requirement_texts;

// Above low (or from it, when low is allowed) and up to high.
struct Range {
    double low;
    double high;
    // When true, low itself passes; when false, only values above low pass.
    bool lowAllowed;
    // The default is true; of the ranges here, only kIntake excludes its upper end.
    bool highAllowed = true;

    // isfinite rejects NaN and infinities before any bound is compared. Example: kFactor holds 1
    // but refuses 0.
    bool holds(double value) const {
        return std::isfinite(value) && (lowAllowed ? value >= low : value > low) &&
               (highAllowed ? value <= high : value < high);
    }
    std::string fault(std::string_view key) const {
        return texts::outsideRange(key, low, high, lowAllowed, highAllowed);
    }
};

// Wide enough for any heading on earth, narrow enough that no product overflows.
constexpr Range kPower{0, 100000, false};
constexpr Range kDieselRate{0, 10, false};
constexpr Range kFactor{0, 1, false};
constexpr Range kPeopleRate{0, 100, false};
// This is the only range reaching below zero, and its low end is included.
constexpr Range kAltitude{-5000, 10000, true};
constexpr Range kArea{0, 10000, false};
constexpr Range kVelocity{0, 100, false};
// A gas emission of exactly 0 is allowed.
constexpr Range kEmission{0, 1000, true};
constexpr Range kLimit{0, 1, false};
// A gas intake of 0 is allowed, but 1 is refused.
constexpr Range kIntake{0, 1, true, false};
constexpr Range kExplosive{0, 1e6, false};
constexpr Range kFumeYield{0, 10000, false};
constexpr Range kPpm{0, 1e6, false};
constexpr Range kVolume{0, 1e9, false};
constexpr Range kEfficiency{0, 1, false};
constexpr Range kMinutes{0, 1e6, false};
// These bound the two integer counts; a whole-number message reports them.
constexpr int kMostUnits = 1000;
constexpr int kMostPeople = 100000;

} // namespace

std::string airRequirementFault(const AirRequirementInputs& in) {
    // Units are checked in list order. The message names the key, not which unit failed.
    for (const DieselUnit& unit : in.dieselUnits) {
        if (!kPower.holds(unit.ratedPowerKW)) {
            return kPower.fault("ratedPowerKW");
        }
        if (unit.count < 1 || unit.count > kMostUnits) {
            return texts::wholeNumberOutside("count", 1, kMostUnits);
        }
    }
    for (const double factor : in.dieselUnitFactors) {
        if (!kFactor.holds(factor)) {
            return kFactor.fault("dieselUnitFactors");
        }
    }
    // people is checked only when set; 0 is allowed.
    if (in.people && (*in.people < 0 || *in.people > kMostPeople)) {
        return texts::wholeNumberOutside("people", 0, kMostPeople);
    }
    // Each row pairs a key with a pointer to its member and its range, so one loop checks all
    // fourteen. The row order decides which fault is reported first.
    const std::pair<const char*, std::pair<const std::optional<double>*, Range>> checks[] = {
        {"dieselRatePerKW", {&in.dieselRatePerKW, kDieselRate}},
        {"ratePerPerson", {&in.ratePerPerson, kPeopleRate}},
        {"altitude", {&in.altitude, kAltitude}},
        {"headingArea", {&in.headingArea, kArea}},
        {"minFaceVelocity", {&in.minFaceVelocity, kVelocity}},
        {"gasEmission", {&in.gasEmission, kEmission}},
        {"gasLimit", {&in.gasLimit, kLimit}},
        {"gasIntake", {&in.gasIntake, kIntake}},
        {"explosiveKg", {&in.explosiveKg, kExplosive}},
        {"fumeLitresPerKg", {&in.fumeLitresPerKg, kFumeYield}},
        {"fumeLimitPpm", {&in.fumeLimitPpm, kPpm}},
        {"headingVolume", {&in.headingVolume, kVolume}},
        {"mixingEfficiency", {&in.mixingEfficiency, kEfficiency}},
        {"clearanceMinutes", {&in.clearanceMinutes, kMinutes}},
    };
    for (const auto& [key, check] : checks) {
        const auto& [value, range] = check;
        if (*value && !range.holds(**value)) {
            return range.fault(key);
        }
    }
    // An empty string means every value that is set lies in its range.
    return {};
}

} // namespace flowmar
