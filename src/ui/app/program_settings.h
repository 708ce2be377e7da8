// What the program keeps between runs beside the recent files: the design criteria asked of
// every model and whether the Graph View shades the stretches the design checks flag.
#pragma once

#include "core/analysis/required_face.h"
#include "core/model/design_criteria.h"
#include "core/model/rule_set.h"

namespace flowmar::program_settings {

DesignCriteria designCriteria();
void setDesignCriteria(const DesignCriteria& criteria);

bool shadeDesignRanges();
void setShadeDesignRanges(bool shade);

// The rule sets of this session: the shipped ones, then those a person loaded.
RuleSetLibrary& ruleSets();

// The criteria a model is checked against: its own (a JSON model's) over the program's, the
// required face quantity from the model's criteria, its air requirement, then the program's.
ResolvedCriteria criteriaFor(const CFlowmarDoc& model);

} // namespace flowmar::program_settings
