/*
 * Reads and writes the model's "airRequirement" object. readAirRequirement fills a fresh
 * AirRequirementInputs through the reader and replaces the caller's inputs only when every key
 * read and the range check found nothing, so a refused object leaves the earlier inputs as they
 * were. airRequirementJson writes the rule set always, the units and factors only when there are
 * any, and each optional value only when it is set.
 */
#include "core/files/air_requirement_json.h"

#include "core/files/json_reader.h"
#include "core/model/air_requirement_limits.h"

namespace flowmar {

namespace {

// More units or factors than any heading holds would only be a mistyped file.
constexpr int kMostUnitRows = 100;
constexpr std::size_t kMostFactors = 100;

} // namespace

void readAirRequirement(JsonObjectReader& top, AirRequirementInputs& inputs) {
    top.object("airRequirement", [&](JsonObjectReader& object) {
        // A scratch value, moved into inputs only at the end, so a fault anywhere leaves the
        // caller's inputs unchanged.
        AirRequirementInputs read;
        object.text("ruleSet", read.ruleSet);
        // The row index the reader passes is not needed here; rows are appended in the file's
        // order.
        object.list("dieselUnits", kMostUnitRows, [&](JsonObjectReader& row, int) {
            DieselUnit unit;
            row.text("name", unit.name);
            row.number("ratedPowerKW", unit.ratedPowerKW);
            row.integer("count", unit.count);
            read.dieselUnits.push_back(std::move(unit));
        });
        object.optionalNumber("dieselRatePerKW", read.dieselRatePerKW);
        object.numbers("dieselUnitFactors", kMostFactors, read.dieselUnitFactors);
        object.optionalBoolean("peopleAddedToDiesel", read.peopleAddedToDiesel);
        object.optionalInteger("people", read.people);
        object.optionalNumber("ratePerPerson", read.ratePerPerson);
        object.optionalNumber("altitude", read.altitude);
        object.optionalNumber("headingArea", read.headingArea);
        object.optionalNumber("minFaceVelocity", read.minFaceVelocity);
        object.optionalNumber("gasEmission", read.gasEmission);
        object.optionalNumber("gasLimit", read.gasLimit);
        object.optionalNumber("gasIntake", read.gasIntake);
        object.optionalNumber("explosiveKg", read.explosiveKg);
        object.optionalNumber("fumeLitresPerKg", read.fumeLitresPerKg);
        object.optionalNumber("fumeLimitPpm", read.fumeLimitPpm);
        object.optionalNumber("headingVolume", read.headingVolume);
        object.optionalNumber("mixingEfficiency", read.mixingEfficiency);
        object.optionalNumber("clearanceMinutes", read.clearanceMinutes);
        // A reading fault is already recorded by the reader, and range checks on half-read values
        // would add nothing to it.
        if (!object.ok()) {
            return;
        }
        if (read.ruleSet.empty()) {
            object.fail("The key \"ruleSet\" in \"airRequirement\" must name a rule set.");
        } else if (const std::string fault = airRequirementFault(read); !fault.empty()) {
            object.fail("In \"airRequirement\", " + fault);
        } else {
            inputs = std::move(read);
        }
    });
}

nlohmann::ordered_json airRequirementJson(const AirRequirementInputs& inputs) {
    // ordered_json keeps keys in insertion order, so the file lists them in the order of the calls
    // below.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["ruleSet"] = inputs.ruleSet;
    if (!inputs.dieselUnits.empty()) {
        nlohmann::ordered_json units = nlohmann::ordered_json::array();
        for (const DieselUnit& unit : inputs.dieselUnits) {
            units.push_back(
                {{"name", unit.name}, {"ratedPowerKW", unit.ratedPowerKW}, {"count", unit.count}});
        }
        j["dieselUnits"] = std::move(units);
    }
    // Tests the optional and writes its value only when set, so an unset value leaves no key.
    const auto put = [&j](const char* key, const auto& value) {
        if (value) {
            j[key] = *value;
        }
    };
    put("dieselRatePerKW", inputs.dieselRatePerKW);
    // An empty factor list is left out like an unset value.
    if (!inputs.dieselUnitFactors.empty()) {
        j["dieselUnitFactors"] = inputs.dieselUnitFactors;
    }
    put("peopleAddedToDiesel", inputs.peopleAddedToDiesel);
    put("people", inputs.people);
    put("ratePerPerson", inputs.ratePerPerson);
    put("altitude", inputs.altitude);
    put("headingArea", inputs.headingArea);
    put("minFaceVelocity", inputs.minFaceVelocity);
    put("gasEmission", inputs.gasEmission);
    put("gasLimit", inputs.gasLimit);
    put("gasIntake", inputs.gasIntake);
    put("explosiveKg", inputs.explosiveKg);
    put("fumeLitresPerKg", inputs.fumeLitresPerKg);
    put("fumeLimitPpm", inputs.fumeLimitPpm);
    put("headingVolume", inputs.headingVolume);
    put("mixingEfficiency", inputs.mixingEfficiency);
    put("clearanceMinutes", inputs.clearanceMinutes);
    return j;
}

} // namespace flowmar
