// What an engineer knows about a heading that decides the air it needs: the diesel units working
// in it, the people, its cross-section, a gas emission and a blast. Every value is SI except where
// the name carries its unit; each is optional, and a criterion is computed only from what is set.
// The rates a rule set gave are stored beside its name, so the model reads the same wherever that
// rule set's file is missing.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace flowmar {

struct DieselUnit {
    std::string name;
    double ratedPowerKW = 0;
    int count = 1;

    bool operator==(const DieselUnit&) const = default;
};

struct AirRequirementInputs {
    // The rule set the rates come from: "custom" (every rate typed by the engineer) or the name
    // of a shipped or loaded set.
    std::string ruleSet = "custom";

    std::vector<DieselUnit> dieselUnits;
    std::optional<double> dieselRatePerKW; // m³/s per kW of rated power
    // The weight of each unit, largest first; the last repeats for every further unit.
    std::vector<double> dieselUnitFactors;
    // The people's air is added to the diesel air (one criterion) rather than compared with it.
    std::optional<bool> peopleAddedToDiesel;

    std::optional<int> people;
    std::optional<double> ratePerPerson; // m³/s
    std::optional<double> altitude;      // m above sea level: a rule set's band for the people

    std::optional<double> headingArea;     // m²
    std::optional<double> minFaceVelocity; // m/s

    std::optional<double> gasEmission; // m³/s of gas
    std::optional<double> gasLimit;    // volume fraction
    std::optional<double> gasIntake;   // volume fraction in the air arriving

    std::optional<double> explosiveKg;
    std::optional<double> fumeLitresPerKg;  // litres of fume gas per kg of explosive
    std::optional<double> fumeLimitPpm;     // the concentration that allows re-entry
    std::optional<double> headingVolume;    // m³ the fumes fill
    std::optional<double> mixingEfficiency; // of the heading's volume in the perfect mix, 0 to 1
    std::optional<double> clearanceMinutes; // the re-entry time aimed at

    static constexpr const char* kCustom = "custom";

    // True when anything beyond the default rule set is given: the model then carries the object.
    bool anySet() const {
        return ruleSet != kCustom || !dieselUnits.empty() || dieselRatePerKW ||
               !dieselUnitFactors.empty() || peopleAddedToDiesel || people || ratePerPerson ||
               altitude || headingArea || minFaceVelocity || gasEmission || gasLimit || gasIntake ||
               explosiveKg || fumeLitresPerKg || fumeLimitPpm || headingVolume ||
               mixingEfficiency || clearanceMinutes;
    }

    bool operator==(const AirRequirementInputs&) const = default;
};

} // namespace flowmar
