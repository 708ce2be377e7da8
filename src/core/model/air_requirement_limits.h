// The physical range of every air requirement input, checked wherever an input enters: a JSON
// model, the Air Requirement dialog, the calculation itself. A value outside is refused by the
// key's name, never clamped.
#pragma once

#include "core/model/air_requirement_inputs.h"

#include <string>

namespace flowmar {

// The first input outside its range, as "\"gasLimit\" must lie above 0 and up to 1", or an
// empty text when every value set may stand.
std::string airRequirementFault(const AirRequirementInputs& inputs);

} // namespace flowmar
