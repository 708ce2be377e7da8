/*
 * Checks a loaded duct model or fan curve before use. refusedCode walks a table of coded fields
 * against their ranges, while refusedNumber and refusedCurveNumber walk the input numbers for a
 * non-finite value. Each returns the first fault in the order of its table or loops, and an empty
 * result when it finds none.
 */
#include "core/files/model_codes.h"

#include "core/fans/fan_curve.h"
#include "core/model/flowmar_doc.h"
#include "core/model/messages.h"
#include "core/model/units.h"

#include <cmath>
#include <string_view>

namespace flowmar {

namespace {

// A coded field and its list; the listed codes run from first to last without a gap.
struct CodedField {
    std::string_view key;
    std::string_view what;
    // value is checked against first and last, both of them allowed. key is reported with the
    // fault, and what and accepted are the texts of its message.
    int value;
    int first;
    int last;
    std::string_view accepted;
};

} // namespace

CodeFault refusedCode(const CFlowmarDoc& doc) {
    using namespace messages;
    // The order of the table decides which fault is reported when several codes are out of range.
    // An execution mode of 3, for example, lies above its last of 2 and is refused with the key
    // "executionMode".
    const CodedField fields[] = {
        {"ductType", kDuctTypeCode, doc.ductType, kForcing, kExhausting, kDuctTypeCodes},
        {"solutionMode", kSolutionModeCode, doc.solutionMode, kFixedQuantityMode, kFanMode,
         kSolutionModeCodes},
        {"fixedQuantityLocation", kFixedQuantityLocationCode, doc.fixedQuantityLocation,
         kLocationFace, kLocationFanSource, kFixedQuantityLocationCodes},
        {"unitSystem", kUnitSystemCode, doc.unitSystem, kImperial, kSI, kUnitSystemCodes},
        {"executionMode", kExecutionModeCode, doc.executionMode, 0, 2, kExecutionModeCodes},
        {"zonesOff", kZonesOffCode, doc.zonesOff, 0, 1, kZonesOffCodes},
        {"autoTransitionOff", kTransitionOffCode, doc.autoTransitionOff, 0, 1, kTransitionOffCodes},
        {"entryTypeIndex", kEntryTypeCode, doc.entryTypeIndex, 1, 4, kEntryTypeCodes},
        {"exitTypeIndex", kExitTypeCode, doc.exitTypeIndex, 1, 4, kExitTypeCodes},
        {"plotZeroPressure", kZeroLineCode, doc.plotZeroPressure, 0, 1, kZeroLineCodes},
    };
    for (const CodedField& f : fields) {
        if (f.value < f.first || f.value > f.last) {
            return {f.key, codeRefused(f.what, f.value, f.accepted)};
        }
    }
    return {};
}

// Only the two unit system values pass. A fan database gives no key here, so only the message is
// returned.
std::string refusedUnitSystem(int unitSystem) {
    if (unitSystem != kImperial && unitSystem != kSI) {
        return messages::codeRefused(messages::kUnitSystemCode, unitSystem,
                                     messages::kUnitSystemCodes);
    }
    return {};
}

namespace {

// inRow adds the row, so "zone end" becomes "the zone end of row 3 is not a finite number".
std::string notFinite(std::string_view what) {
    return "the " + std::string(what) + " is not a finite number";
}

std::string inRow(std::string_view what, int row) {
    return std::string(what) + " of row " + std::to_string(row);
}

} // namespace

std::string refusedNumber(const CFlowmarDoc& doc) {
    const std::pair<std::string_view, double> scalars[] = {
        {"duct diameter", doc.ductDiameter},          {"duct length", doc.ductLength},
        {"friction factor", doc.frictionFactor},      {"air density", doc.airDensity},
        {"entry shock factor", doc.entryShockFactor}, {"exit shock factor", doc.exitShockFactor},
        {"fixed quantity", doc.fixedQuantity}};
    for (const auto& [what, value] : scalars) {
        if (!std::isfinite(value)) {
            return notFinite(what);
        }
    }
    // Zones and shock-loss rows are indexed from 1, every row from 1 to kMaxZones or
    // kShockLossRows is checked, and the message numbers each row by its index.
    for (int z = 1; z <= kMaxZones; ++z) {
        for (const auto& [what, value] :
             {std::pair{"zone start", doc.zoneStart[z]}, std::pair{"zone end", doc.zoneEnd[z]},
              std::pair{"zone diameter", doc.zoneDiameter[z]},
              std::pair{"zone friction factor", doc.zoneFrictionFactor[z]},
              std::pair{"zone leakage resistance", doc.zoneLeakageResistance100[z]}}) {
            if (!std::isfinite(value)) {
                return notFinite(inRow(what, z));
            }
        }
    }
    for (int r = 1; r <= kShockLossRows; ++r) {
        for (const auto& [what, value] :
             {std::pair{"smooth elbow distance", doc.smoothElbowDistance[r]},
              std::pair{"smooth elbow factor", doc.smoothElbowFactor[r]},
              std::pair{"mitred elbow distance", doc.mitredElbowDistance[r]},
              std::pair{"mitred elbow factor", doc.mitredElbowFactor[r]},
              std::pair{"damper distance", doc.damperDistance[r]},
              std::pair{"damper factor", doc.damperFactor[r]},
              std::pair{"screen distance", doc.screenDistance[r]},
              std::pair{"fixed resistance distance", doc.fixedResistanceDistance[r]},
              std::pair{"fixed resistance", doc.fixedResistanceValue[r]}}) {
            if (!std::isfinite(value)) {
                return notFinite(inRow(what, r));
            }
        }
    }
    // Only fans up to the model's fan count are checked, and never past kMaxFans. The curve arrays
    // are indexed by point first, then fan, and every point up to kMaxCurvePoints is checked.
    for (int f = 1; f <= doc.fanCount && f <= kMaxFans; ++f) {
        const std::string fan = "fan " + std::to_string(f);
        for (const auto& [what, value] : {std::pair{"distance", doc.fanDistance[f]},
                                          std::pair{"fixed pressure", doc.fanFixedPressure[f]},
                                          std::pair{"curve density", doc.fanCurveDensity[f]}}) {
            if (!std::isfinite(value)) {
                return notFinite(std::string(what) + " of " + fan);
            }
        }
        for (int m = 1; m <= kMaxCurvePoints; ++m) {
            if (!std::isfinite(doc.fanCurvePressure[m][f]) ||
                !std::isfinite(doc.fanCurveQuantity[m][f]) ||
                !std::isfinite(doc.fanCurveEfficiency[m][f])) {
                return notFinite("curve point " + std::to_string(m) + " of " + fan);
            }
        }
    }
    return {};
}

std::string refusedCurveNumber(const FanCurve& curve, int fanNumber) {
    const std::string fan = "fan " + std::to_string(fanNumber);
    if (!std::isfinite(curve.curveDensity)) {
        return notFinite("curve density of " + fan);
    }
    // Points are read from index 1, matching the numbering that refusedNumber uses for a model's
    // curve points; the message gives the index, e.g. "curve point 2 of fan 1".
    for (int m = 1; m < static_cast<int>(curve.points.size()); ++m) {
        const FanCurvePoint& p = curve.points[static_cast<std::size_t>(m)];
        if (!std::isfinite(p.pressure) || !std::isfinite(p.quantity) ||
            !std::isfinite(p.efficiency)) {
            return notFinite("curve point " + std::to_string(m) + " of " + fan);
        }
    }
    return {};
}

} // namespace flowmar
