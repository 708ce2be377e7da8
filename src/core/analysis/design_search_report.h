// A design search as the command line writes it: a ranked table of the best designs, or one JSON
// object. Quantities in m³/s, distances and diameters in m, power in kW, money in the costs' unit.
#pragma once

#include "core/analysis/design_search.h"

#include <iosfwd>
#include <string>

namespace flowmar {

class CFanDatabaseDoc;

// The counts, then a block per design (its diameter, its fans by number, maker and model with
// their distances, face quantity, power, capital, life cost and binding constraint); with no
// feasible design the nearest miss and what rules it out.
std::string designSearchText(const DesignSearchResult& result, const CFanDatabaseDoc& database);

// {candidates, feasible, executed, designs: [{diameter, fans: [{number, manufacturer, model,
// distance}], faceQuantity, inputPowerKw, capital, lifeCost, binding}], nearestMiss}; nearestMiss
// is null when a design is feasible.
void writeDesignSearchJson(std::ostream& out, const DesignSearchResult& result,
                           const CFanDatabaseDoc& database, int indent = -1);

} // namespace flowmar
