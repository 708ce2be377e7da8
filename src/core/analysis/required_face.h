// Where the required face quantity comes from, in one order for the design checks, the Study and
// every later analysis, first found first: the command line's --require-face, the model's design
// criteria, the model's air requirement, the program's Design Criteria. The other criteria follow
// the order they always had: the command line's, the model's, the program's.
#pragma once

#include "core/analysis/air_requirement.h"
#include "core/model/design_criteria.h"
#include "core/model/rule_set.h"

#include <optional>
#include <string>

namespace flowmar {

class CFlowmarDoc;

enum class RequirementOrigin { None, CommandLine, ModelCriteria, AirRequirement, Program };

struct RequiredFace {
    std::optional<double> quantity; // m³/s
    RequirementOrigin origin = RequirementOrigin::None;
    std::string governing; // the governing criterion's title, for the air requirement
    // Why the model's air requirement could not be used, when it has inputs and was reached.
    std::string notComputed;
};

struct ResolvedCriteria {
    DesignCriteria criteria; // requiredFaceQuantity is face.quantity
    RequiredFace face;
};

// commandLine and program are the criteria of those sources (empty where there is none).
ResolvedCriteria resolveCriteria(const DesignCriteria& commandLine, const CFlowmarDoc& doc,
                                 const DesignCriteria& program, const RuleSetLibrary& library);

// The lines that say what the required face quantity is and where it came from, in the model's
// units: one line, and a second when the model's air requirement could not be used.
std::string requiredFaceText(const RequiredFace& face, int unitSystem);

} // namespace flowmar
