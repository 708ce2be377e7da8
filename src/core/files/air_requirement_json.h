// The "airRequirement" object of a JSON model: the heading's inputs and the rates a rule set gave,
// in SI whatever the model's units, each key left out when not set. Reading is as strict as the
// rest of the model: an unknown key or a value outside its physical range is refused by name.
#pragma once

#include "core/model/air_requirement_inputs.h"

#include <nlohmann/json.hpp>

namespace flowmar {

class JsonObjectReader;

// Reads the object under "airRequirement" when the model has one.
void readAirRequirement(JsonObjectReader& top, AirRequirementInputs& inputs);

nlohmann::ordered_json airRequirementJson(const AirRequirementInputs& inputs);

} // namespace flowmar
