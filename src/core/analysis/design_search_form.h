// The Design Search dialog's values: the space, the constraints and the costs as a person types
// them (lengths, diameters and quantities in the model's units, lists split by spaces or
// semicolons, the discount rate in percent), the request they make, and the ranked table of the
// designs found. Every rule of the dialog lives here; the window shows the boxes and runs what this
// gives.
#pragma once

#include "core/analysis/design_search.h"
#include "core/input/page_fault.h"
#include "core/views/grid_content.h"

#include <optional>
#include <string>
#include <variant>

namespace flowmar {

class CFlowmarDoc;
class CFanDatabaseDoc;

struct DesignSearchFormTexts {
    std::string database; // the fan database's file
    std::string diameters;
    std::string fanNumbers; // empty: every fan of the database
    std::string maxBoosters;
    std::string spacing;
    std::string requiredFaceQuantity;
    bool flexible = false;
    std::string collapsePressure; // empty: none
    std::string ductCost;
    std::string fanCost;
    std::string price;
    std::string hours;
    std::string years;
    std::string ratePercent;
    std::string top;
};

namespace design_search_form {
enum Box {
    kDatabase,
    kDiameters,
    kFanNumbers,
    kMaxBoosters,
    kSpacing,
    kRequired,
    kCollapse,
    kDuctCost,
    kFanCost,
    kPrice,
    kHours,
    kYears,
    kRate,
    kTop,
    kBoxCount
};
} // namespace design_search_form

struct DesignSearchRequest {
    DesignSpace space;
    DesignConstraints constraints;
    DesignCosts costs;
    int top = 5;
};

// The model's diameter, every fan, one booster on a 50 m grid, the program's required face
// quantity if one is set, the best five; no cost is assumed: those boxes start empty.
DesignSearchFormTexts defaultDesignSearchForm(const CFlowmarDoc& doc,
                                              std::optional<double> requiredFace);

// The request the texts make with the database read from their file, or the fault with the box
// to mend. A required face quantity left as the default wrote it is requiredFace, every digit.
std::variant<DesignSearchRequest, PageFault>
readDesignSearchForm(const CFlowmarDoc& doc, const CFanDatabaseDoc& database,
                     const DesignSearchFormTexts& texts, std::optional<double> requiredFace);

// One row per design, best first: its diameter, its fans with their distances, face quantity,
// input power, capital, life cost and binding constraint, in the model's units.
GridContent designSearchGrid(const DesignSearchResult& result, const CFanDatabaseDoc& database,
                             int unitSystem);

} // namespace flowmar
