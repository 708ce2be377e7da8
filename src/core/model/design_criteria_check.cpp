/*
 * Checks the design criteria in a fixed order and returns only the first fault it finds, so
 * criteria with several faults report the earliest. A criterion that is not set is never a fault.
 */
#include "core/model/design_criteria_check.h"

#include <cmath>
#include <optional>

namespace flowmar {

namespace {

// NaN fails every comparison, so it lies outside every range.
bool outside(const std::optional<double>& value, double low, double high) {
    return value && !(*value >= low && *value <= high);
}

} // namespace

CriteriaFault criteriaFault(const DesignCriteria& criteria) {
    // Zero fails as well as negatives; a NaN fails the > 0 test and an infinity fails isfinite.
    if (criteria.requiredFaceQuantity &&
        !(*criteria.requiredFaceQuantity > 0 && std::isfinite(*criteria.requiredFaceQuantity))) {
        return CriteriaFault::RequiredFaceQuantity;
    }
    if (outside(criteria.minEfficiencyFraction, 0, 1)) {
        return CriteriaFault::MinEfficiencyFraction;
    }
    if (outside(criteria.maxLeakageShare, 0, 1)) {
        return CriteriaFault::MaxLeakageShare;
    }
    if (outside(criteria.velocityMin, 0, kMaxCriteriaVelocity) ||
        outside(criteria.velocityMax, 0, kMaxCriteriaVelocity)) {
        return CriteriaFault::Velocity;
    }
    // Reached only when both bounds are in range, and applied only when both are set. Equal bounds
    // pass.
    if (criteria.velocityMin && criteria.velocityMax &&
        *criteria.velocityMin > *criteria.velocityMax) {
        return CriteriaFault::VelocityOrder;
    }
    return CriteriaFault::None;
}

} // namespace flowmar
