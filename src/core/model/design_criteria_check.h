// The one range check of design criteria, whichever place set them (a JSON model, the command
// line's options, the Design Criteria form): each place words the fault its own way.
#pragma once

#include "core/model/design_criteria.h"

namespace flowmar {

// The first criterion out of its range, in the order the criteria are listed.
enum class CriteriaFault {
    None,
    RequiredFaceQuantity,  // must be finite and above 0 m³/s
    MinEfficiencyFraction, // must lie from 0 to 1
    MaxLeakageShare,       // must lie from 0 to 1
    Velocity,              // each bound must lie from 0 to kMaxCriteriaVelocity m/s
    VelocityOrder,         // the lowest above the highest
};

inline constexpr double kMaxCriteriaVelocity = 1e6; // m/s

CriteriaFault criteriaFault(const DesignCriteria& criteria);

} // namespace flowmar
