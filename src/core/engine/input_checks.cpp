#include "core/engine/input_checks.h"

#include "core/input/duct_details_sheet.h"
#include "core/input/resistance_page.h"
#include "core/model/flowmar_doc.h"
#include "core/model/input_limits.h"
#include "core/model/messages.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace flowmar {

namespace {

bool within(double value, double low, double high) {
    return value >= low && value <= high; // false for NaN
}

} // namespace

bool checkPhysicalInput(const CFlowmarDoc& doc, ExecuteResult& run) {
    // First the three values every later stage divides by or scales with: below zero, or not a
    // number at all, they surfaced as some later check's fault (a shock-loss row, a fan's
    // distance, input not completed), which names the wrong thing. A length or diameter of
    // exactly 0 is one never entered: the solution says the duct details are not complete.
    const ResistanceRangeMessages ranges = resistanceRangeMessages(doc.unitSystem);
    const struct {
        double value;
        bool zeroAllowed;
        std::string_view message;
    } resistanceValues[] = {
        {doc.ductLength, true, ranges.length},
        {doc.ductDiameter, true, ranges.diameter},
        {doc.frictionFactor, false, ranges.frictionFactor},
    };
    for (const auto& [value, zeroAllowed, message] : resistanceValues) {
        const bool refused = zeroAllowed ? value < 0 : value <= 0;
        if (refused || !std::isfinite(value)) {
            run.stop(message, InputSheet::DuctDetails, duct_details::kResistancePage);
            return false;
        }
    }
    // Densities far from any air's (a file written by hand, a damaged one) solve to reversed
    // quantities that would still look converged: the General page's range holds for both.
    if (!within(doc.airDensity, limits::kMinAirDensitySI, limits::kMaxAirDensitySI)) {
        run.stop(messages::airDensityRefused(doc.airDensity), InputSheet::DuctDetails,
                 duct_details::kGeneralPage);
        return false;
    }
    if (doc.solutionMode == kFanMode) {
        const int fans = std::clamp(doc.fanCount, 0, kMaxFans);
        for (int fan = 1; fan <= fans; ++fan) {
            const double density = doc.fanCurveDensity[static_cast<std::size_t>(fan)];
            // 0 says the curve holds at the duct's own density.
            if (density != 0 &&
                !within(density, limits::kMinAirDensitySI, limits::kMaxAirDensitySI)) {
                run.stop(messages::curveDensityRefused(fan, density));
                return false;
            }
        }
    }
    if (!within(doc.entryShockFactor, 0, limits::kMaxShockFactor)) {
        run.stop(messages::shockFactorRefused(messages::kEntryShockFactor, doc.entryShockFactor),
                 InputSheet::ShockLosses);
        return false;
    }
    if (!within(doc.exitShockFactor, 0, limits::kMaxShockFactor)) {
        run.stop(messages::shockFactorRefused(messages::kExitShockFactor, doc.exitShockFactor),
                 InputSheet::ShockLosses);
        return false;
    }
    // Only the fixed-quantity solution reads the quantity; a fan model keeps whatever it holds.
    if (doc.solutionMode == kFixedQuantityMode &&
        !within(doc.fixedQuantity, 0, limits::kMaxFixedQuantity)) {
        run.stop(messages::fixedQuantityRefused(doc.fixedQuantity));
        return false;
    }
    return true;
}

} // namespace flowmar
