/*
 * Produces the design findings for a solved duct model. Each check reads the document's inputs and
 * results, formats the quantities it names in the model's unit system through Shown, and appends
 * DesignFinding values to one vector. designChecks runs the checks in a fixed order: pressure
 * sign; the fan checks, only when the last run used fans; leakage; requirements with re-entry; and
 * booster pressure, only after a fixed-quantity run. A stopped run, zero duct area or no segments
 * yields no findings. pressureSignRanges pulls out the distance spans of pressure-sign findings
 * for shading.
 */
#include "core/analysis/design_checks.h"

#include "core/analysis/air_requirement.h"
#include "core/model/air_requirement_texts.h"
#include "core/model/design_check_texts.h"
#include "core/model/flowmar_doc.h"
#include "core/model/number_text.h"
#include "core/model/units.h"
#include "core/views/fan_results.h"
#include "core/views/segment_profile.h"
#include "core/views/summary_conditions.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace flowmar {

namespace texts = design_check_texts;

namespace {

// The static pressure at the open end of a forcing duct dips below atmospheric by the velocity
// pressure of the discharge; a little more than that is the exit loss model's rounding, not a
// fault of the design.
constexpr double kDischargeAllowance = 1.05;
// Added to the 5 % margin. With 200 Pa of discharge velocity pressure, suction down to 211 Pa at
// the open end still counts as discharge and is not reported.
constexpr double kDischargeAllowancePa = 1.0;

// Every quantity a finding names, in the model's units.
class Shown {
public:
    explicit Shown(int unitSystem) : m_units(unitSystem), m_imperial(isImperial(unitSystem)) {}

    std::string distance(double metres) const {
        return groupedNumber(toShown(Quantity::Length, metres, m_units), 0) +
               unit(Quantity::Length);
    }
    // In metric the pascals are written unconverted as whole numbers; imperial converts them and
    // keeps two decimals.
    std::string staticPressure(double pascals) const {
        return (m_imperial ? groupedNumber(toShown(Quantity::FanPressure, pascals, m_units), 2)
                           : groupedNumber(pascals, 0)) +
               unit(Quantity::FanPressure);
    }
    std::string quantity(double cubicMetresPerSecond) const {
        return groupedNumber(toShown(Quantity::AirQuantity, cubicMetresPerSecond, m_units), 2) +
               unit(Quantity::AirQuantity);
    }
    // Metric gives one decimal in m/s; imperial converts to feet per minute and rounds to whole
    // numbers.
    std::string velocity(double metresPerSecond) const {
        return m_imperial
                   ? groupedNumber(metresPerSecond * imperial::kFeetPerMinutePerMetrePerSecond, 0) +
                         " fpm"
                   : groupedNumber(metresPerSecond, 1) + " m/s";
    }
    // Metric divides the pascals by 1000 and keeps two decimals, so 2500 is written from 2.5. Both
    // systems end with the BoosterPressure symbol.
    std::string fanPressure(double pascals) const {
        return (m_imperial ? groupedNumber(toShown(Quantity::FanPressure, pascals, m_units), 2)
                           : groupedNumber(pascals / 1000, 2)) +
               unit(Quantity::BoosterPressure);
    }
    // Quantity lost per 100 m (or 100 ft) of duct.
    std::string lossPer100(double lost, double ductLength) const {
        // Both values are converted before dividing, so the ratio is in the shown units. In
        // metric, 0.5 lost over 1000 m gives 0.05 per 100 m.
        const double per100 = toShown(Quantity::AirQuantity, lost, m_units) /
                              toShown(Quantity::Length, ductLength, m_units) * 100;
        return groupedNumber(per100, 3) + unit(Quantity::AirQuantity) + " per 100" +
               unit(Quantity::Length);
    }
    static std::string percent(double value) { return groupedNumber(value, 0) + " %"; }
    static std::string minutes(double value) {
        // Values under ten keep one decimal: 7.5 reads "7.5 min", and 12.4 reads "12 min".
        return groupedNumber(value, value < 10 ? 1 : 0) + " min";
    }

private:
    // A space and the unit's symbol, to follow a number.
    std::string unit(Quantity quantity) const {
        return " " + std::string(unitSymbol(quantity, m_units));
    }

    int m_units;
    bool m_imperial;
};

DesignFinding finding(FindingSeverity severity, FindingCode code, std::string_view title,
                      std::string text) {
    // from, to and fan keep their defaults; a check sets them only where the finding has a place
    // or a fan.
    DesignFinding f;
    f.severity = severity;
    f.code = code;
    f.title = std::string(title);
    f.text = std::move(text);
    return f;
}

int fanRows(const CFlowmarDoc& doc) {
    // The count is clamped to [0, kMaxFans], so the 1-based loops over the fan arrays stay in
    // bounds even for a negative or oversized fanCount.
    return std::clamp(doc.fanCount, 0, kMaxFans);
}

// The first fan the solution placed in segment (1-based), or 0.
int fanInSegment(const CFlowmarDoc& doc, int segment) {
    // Fans are searched in number order, so the lowest-numbered fan in the segment wins.
    for (int i = 1; i <= fanRows(doc); ++i) {
        if (doc.results.fanSegment[static_cast<std::size_t>(i)] == segment) {
            return i;
        }
    }
    return 0;
}

// Where the static pressure crosses zero between the ends of two neighbouring segments.
double zeroCrossing(const SegmentProfileRow& before, const SegmentProfileRow& after) {
    const double drop = before.staticPressure - after.staticPressure;
    if (drop == 0) {
        return after.start;
    }
    // Linear interpolation between the two segment ends. Take before at +100 ending at 200 m and
    // after at -300 ending at 300 m: the drop is 400, the share 0.25, and the crossing falls at
    // 225 m. The clamp keeps the point inside the segment when the pressures do not straddle zero.
    const double share = std::clamp(before.staticPressure / drop, 0.0, 1.0);
    return before.end + share * (after.end - before.end);
}

// Stretches where the static pressure has the sign that harms the duct: below atmospheric in a
// forcing duct (it collapses and draws air in), above it in an exhausting one (it blows
// contaminated air out). Values lie at segment ends; a stretch begins where the pressure crosses
// zero within a segment, or at a fan whose pressure jump brings it there, and ends likewise.
void checkPressureSign(const CFlowmarDoc& doc, bool fansRan, const Shown& shown,
                       std::vector<DesignFinding>& out) {
    const std::vector<SegmentProfileRow> rows = segmentProfile(doc);
    // Any duct type other than kExhausting is treated as forcing.
    const bool forcing = doc.ductType != kExhausting;
    auto harmful = [forcing](double p) { return forcing ? p < 0 : p > 0; };
    const std::size_t n = rows.size();
    std::size_t a = 0;
    // Each pass takes one maximal run [a, b] of consecutive harmful rows, reports it or skips it,
    // and resumes after b.
    while (a < n) {
        if (!harmful(rows[a].staticPressure)) {
            ++a;
            continue;
        }
        std::size_t b = a;
        while (b + 1 < n && harmful(rows[b + 1].staticPressure)) {
            ++b;
        }
        const SegmentProfileRow* extreme = &rows[a];
        for (std::size_t k = a; k <= b; ++k) {
            // The strict comparison keeps the earliest row when magnitudes tie.
            if (std::abs(rows[k].staticPressure) > std::abs(extreme->staticPressure)) {
                extreme = &rows[k];
            }
        }
        // After a fixed-quantity run the fans are not consulted, so stretch ends come only from
        // segment ends and zero crossings.
        const int fanAtStart = fansRan ? fanInSegment(doc, rows[a].segment) : 0;
        double from = rows[a].start;
        // A fan in the first harmful segment starts the stretch at the fan. With no such fan, the
        // start is the crossing from the previous row, or the duct's start when this is row 0.
        if (a > 0 && fanAtStart == 0) {
            from = zeroCrossing(rows[a - 1], rows[a]);
        } else if (fanAtStart != 0) {
            from = doc.fanDistance[static_cast<std::size_t>(fanAtStart)];
        }
        // A fan in the segment after the stretch ends it with its pressure jump: its inlet side
        // (forcing) or outlet side (exhausting, where the air flows towards distance 0).
        const int fanAtEnd = fansRan && b + 1 < n ? fanInSegment(doc, rows[b + 1].segment) : 0;
        // A stretch reaching the last row ends at that row's end, since there is no next row to
        // interpolate to.
        double to = rows[b].end;
        if (fanAtEnd != 0) {
            to = doc.fanDistance[static_cast<std::size_t>(fanAtEnd)];
        } else if (b + 1 < n) {
            to = zeroCrossing(rows[b], rows[b + 1]);
        }

        const std::string fromText = shown.distance(from);
        const std::string toText = shown.distance(to);
        const std::string extremeText = shown.staticPressure(extreme->staticPressure);
        const std::string extremeAt = shown.distance(extreme->end);
        DesignFinding f;
        if (fanAtEnd != 0) {
            f = forcing
                    ? finding(
                          FindingSeverity::Warning, FindingCode::Suction, texts::kSuctionAtFanTitle,
                          texts::suctionAtFan(fanAtEnd, fromText, toText, extremeText, extremeAt))
                    : finding(
                          FindingSeverity::Warning, FindingCode::Suction,
                          texts::kPressureAtFanTitle,
                          texts::pressureAtFan(fanAtEnd, fromText, toText, extremeText, extremeAt));
            f.fan = fanAtEnd;
        } else {
            // Here b + 1 == n, so last is the row where the stretch ends.
            const bool atOpenEnd = b + 1 == n;
            const SegmentProfileRow& last = rows[n - 1];
            const double dischargeVelocityPressure = last.totalPressure - last.staticPressure;
            // The suction is skipped only in a forcing duct, only at the open end, and only within
            // the allowance. For example, a velocity pressure of 200 and an extreme of -205 are
            // skipped, because the limit is 200 × 1.05 + 1 = 211.
            const bool onlyDischarge =
                forcing && atOpenEnd &&
                -extreme->staticPressure <=
                    dischargeVelocityPressure * kDischargeAllowance + kDischargeAllowancePa;
            if (onlyDischarge) {
                a = b + 1;
                continue;
            }
            f = forcing
                    ? finding(FindingSeverity::Note, FindingCode::Suction, texts::kSuctionTitle,
                              texts::suctionRange(fromText, toText, extremeText, extremeAt))
                    : finding(FindingSeverity::Note, FindingCode::Suction, texts::kPressureTitle,
                              texts::pressureRange(fromText, toText, extremeText, extremeAt));
        }
        // Every finding from this check carries its span; pressureSignRanges depends on it.
        f.from = from;
        f.to = to;
        out.push_back(std::move(f));
        a = b + 1;
    }
}

void checkFans(const CFlowmarDoc& doc, const DesignCriteria& criteria, const Shown& shown,
               std::vector<DesignFinding>& out) {
    // Findings are gathered in three lists and appended at the end, so their order follows the
    // codes rather than the fan numbers.
    std::vector<DesignFinding> offCurve;
    std::vector<DesignFinding> efficiency;
    std::vector<DesignFinding> obstructing;
    for (int i = 1; i <= fanRows(doc); ++i) {
        const auto f = static_cast<std::size_t>(i);
        const FanOperatingPoint point = fanOperatingPoint(doc, i);
        const int points = std::clamp(doc.fanCurvePointCount[f], 0, kMaxCurvePoints);
        // A fan below zero pressure takes energy out of the air the other fans move: it brakes
        // the flow rather than adding to it, whatever its curve says.
        const bool belowZero = point.pressure < 0 && point.hasBranch;
        if (belowZero) {
            DesignFinding finding_ =
                point.onCurve
                    ? finding(FindingSeverity::Warning, FindingCode::FanObstructs,
                              texts::kFanObstructsTitle,
                              texts::fanPastFreeDelivery(i, shown.fanPressure(point.pressure),
                                                         shown.quantity(point.quantity)))
                    : finding(FindingSeverity::Warning, FindingCode::FanObstructs,
                              texts::kFanObstructsTitle,
                              texts::fixedPressureBelowZero(i, shown.fanPressure(point.pressure)));
            finding_.fan = i;
            obstructing.push_back(std::move(finding_));
        }
        // The remaining checks need an operating point on a curve and at least one curve point.
        if (!point.onCurve || points < 1) {
            continue;
        }
        // Curve arrays are indexed [point][fan], both 1-based. first and last are the curve's
        // first and last quantities.
        const double first = doc.fanCurveQuantity[1][f];
        const double last = doc.fanCurveQuantity[static_cast<std::size_t>(points)][f];
        if (point.offCurve && point.quantity < first) {
            DesignFinding finding_ = finding(
                FindingSeverity::Warning, FindingCode::OffCurveLow, texts::kOffCurveLowTitle,
                texts::offCurveLow(i, shown.quantity(point.quantity), shown.quantity(first)));
            finding_.fan = i;
            offCurve.push_back(std::move(finding_));
        } else if (point.offCurve && !belowZero) { // the warning above says more
            DesignFinding finding_ = finding(
                FindingSeverity::Note, FindingCode::OffCurveHigh, texts::kOffCurveHighTitle,
                texts::offCurveHigh(i, shown.quantity(point.quantity), shown.quantity(last)));
            finding_.fan = i;
            offCurve.push_back(std::move(finding_));
        }
        double best = 0;
        // best starts at 0, so a curve with no positive efficiency skips the efficiency check.
        for (int m = 1; m <= points; ++m) {
            best = std::max(best, doc.fanCurveEfficiency[static_cast<std::size_t>(m)][f]);
        }
        const double fraction = criteria.efficiencyFraction();
        // fraction is a share and the efficiencies are percents. With best 80 and fraction 0.75, a
        // fan under 60 is noted.
        if (best > 0 && point.efficiency < fraction * best) {
            DesignFinding finding_ = finding(
                FindingSeverity::Note, FindingCode::LowEfficiency, texts::kLowEfficiencyTitle,
                texts::lowEfficiency(i, Shown::percent(point.efficiency), Shown::percent(best),
                                     Shown::percent(fraction * 100)));
            finding_.fan = i;
            efficiency.push_back(std::move(finding_));
        }
    }
    // Obstructing fans come first, then off-curve findings, then efficiency: the order of the
    // codes.
    std::ranges::move(obstructing, std::back_inserter(out));
    std::ranges::move(offCurve, std::back_inserter(out));
    std::ranges::move(efficiency, std::back_inserter(out));
}

// Fans at one distance add their pressures at one point: a pair of fans in series, which a
// person may have meant, or a fan entered twice, which they did not.
void checkFansTogether(const CFlowmarDoc& doc, const Shown& shown,
                       std::vector<DesignFinding>& out) {
    const DuctResults& r = doc.results;
    // As the solution counts them: a curve fan at 0 m lies in no segment and takes no part.
    const auto takesPart = [&r](std::size_t f) {
        // A curve fan takes part only if the solution put it in a segment; any other fan takes
        // part only if it uses a fixed pressure.
        return r.fanUsesCurve[f] == 1 ? r.fanSegment[f] != 0 : r.fanUsesFixedPressure[f] == 1;
    };
    // Marks fans already put in a group, so each group is reported once, under its lowest-numbered
    // fan.
    std::vector<bool> grouped(static_cast<std::size_t>(fanRows(doc)) + 1, false);
    for (int i = 1; i <= fanRows(doc); ++i) {
        const auto first = static_cast<std::size_t>(i);
        if (grouped[first] || !takesPart(first)) {
            continue;
        }
        std::vector<int> together{i};
        for (int j = i + 1; j <= fanRows(doc); ++j) {
            const auto other = static_cast<std::size_t>(j);
            if (!grouped[other] && takesPart(other) &&
                doc.fanDistance[other] == doc.fanDistance[first]) {
                grouped[other] = true;
                together.push_back(j);
            }
        }
        if (together.size() < 2) {
            continue;
        }
        // Fans 2, 4 and 5 all at 300 m give one note carrying fan 2; fans 4 and 5 are then
        // skipped.
        DesignFinding f =
            finding(FindingSeverity::Note, FindingCode::FansTogether, texts::kFansTogetherTitle,
                    texts::fansTogether(together, shown.distance(doc.fanDistance[first])));
        f.fan = i;
        out.push_back(std::move(f));
    }
}

void checkLeakage(const CFlowmarDoc& doc, const DesignCriteria& criteria, const Shown& shown,
                  std::vector<DesignFinding>& out) {
    const double fanEnd = furthestSegmentFlow(doc);
    const double face = faceSegmentFlow(doc);
    // Written as !(x > 0), so NaN as well as zero or negative values ends the check.
    if (!(fanEnd > 0) || !std::isfinite(face) || !(doc.ductLength > 0)) {
        return;
    }
    const double lost = fanEnd - face;
    // The share is taken of the fan-end flow: 10 at the fan and 8 at the face lose 2, a share of
    // 20 %. Above leakageShare this is a warning, otherwise a note, so a valid duct always gets
    // one leakage finding.
    const double share = lost / fanEnd;
    const bool high = share > criteria.leakageShare();
    DesignFinding f =
        finding(high ? FindingSeverity::Warning : FindingSeverity::Note, FindingCode::Leakage,
                high ? texts::kHighLeakageTitle : texts::kLeakageTitle,
                texts::leakage(Shown::percent(share * 100), shown.quantity(lost),
                               shown.quantity(fanEnd), shown.lossPer100(lost, doc.ductLength)));
    // The finding spans the whole duct.
    f.from = 0.0;
    f.to = doc.ductLength;
    out.push_back(std::move(f));
}

// The minutes the blast fumes of the model's air requirement take to fall to their limit at the
// face quantity the duct delivers.
void checkReentry(const CFlowmarDoc& doc, double face, const Shown& shown,
                  std::vector<DesignFinding>& out) {
    const AirRequirementInputs& blast = doc.airRequirement;
    const std::optional<double> minutes = reentryMinutes(blast, face);
    // Without an estimate from reentryMinutes there is no finding.
    if (!minutes) {
        return;
    }
    const std::string aimed =
        blast.clearanceMinutes ? Shown::minutes(*blast.clearanceMinutes) : std::string();
    // With no clearance target, aimed is empty and within is false.
    const bool within = blast.clearanceMinutes && *minutes <= *blast.clearanceMinutes;
    out.push_back(finding(
        FindingSeverity::Note, FindingCode::ReentryTime, air_requirement_texts::kReentryTitle,
        air_requirement_texts::reentry(shown.quantity(face),
                                       formatDouble("%g", *blast.fumeLimitPpm) + " ppm",
                                       Shown::minutes(*minutes), aimed, within)));
}

void checkRequirements(const CFlowmarDoc& doc, const DesignCriteria& criteria, const Shown& shown,
                       std::vector<DesignFinding>& out) {
    const double face = faceSegmentFlow(doc);
    // A face quantity below the required one is a warning; with no requirement set, nothing is
    // compared.
    if (criteria.requiredFaceQuantity && face < *criteria.requiredFaceQuantity) {
        out.push_back(
            finding(FindingSeverity::Warning, FindingCode::FaceBelowRequired,
                    texts::kFaceBelowRequiredTitle,
                    texts::faceBelowRequired(shown.quantity(face),
                                             shown.quantity(*criteria.requiredFaceQuantity))));
    }
    checkReentry(doc, face, shown, out);
    // The velocity check runs only when a minimum or maximum is set.
    if (!criteria.velocityMin && !criteria.velocityMax) {
        return;
    }
    const std::vector<SegmentProfileRow> rows = segmentProfile(doc);
    if (rows.empty()) {
        return;
    }
    // Segments are of equal length, so the plain mean is the mean along the duct.
    double sum = 0;
    for (const SegmentProfileRow& row : rows) {
        sum += row.velocity;
    }
    const double mean = sum / static_cast<double>(rows.size());
    // Each bound is tested only if set. With a minimum of 0.5 and a mean of 0.3, below is true.
    const bool below = criteria.velocityMin && mean < *criteria.velocityMin;
    const bool above = criteria.velocityMax && mean > *criteria.velocityMax;
    if (!below && !above) {
        return;
    }
    // The range reads "a to b" with both bounds, "from a" with only a minimum, and "up to b" with
    // only a maximum.
    std::string range;
    if (criteria.velocityMin && criteria.velocityMax) {
        range =
            shown.velocity(*criteria.velocityMin) + " to " + shown.velocity(*criteria.velocityMax);
    } else if (criteria.velocityMin) {
        range = "from " + shown.velocity(*criteria.velocityMin);
    } else {
        range = "up to " + shown.velocity(*criteria.velocityMax);
    }
    DesignFinding f =
        finding(FindingSeverity::Warning, FindingCode::Velocity, texts::kVelocityTitle,
                texts::velocityOutside(shown.velocity(mean), range));
    f.from = 0.0;
    f.to = doc.ductLength;
    out.push_back(std::move(f));
}

// The pressure a fixed quantity needs, against the best any of the model's curves offers at the
// duct's air density (a fan's pressure scales with the density it moves).
void checkBoosterPressure(const CFlowmarDoc& doc, const Shown& shown,
                          std::vector<DesignFinding>& out) {
    // Multiplied by 1000 so it is in the pascals that fanPressure expects.
    const double needed = doc.results.boosterPressure * 1000;
    double highest = 0;
    int highestFan = 0;
    for (int i = 1; i <= fanRows(doc); ++i) {
        const auto f = static_cast<std::size_t>(i);
        // Only fans with at least one curve point are compared.
        if (doc.fanCurvePointCount[f] < 1) {
            continue;
        }
        const double density = doc.fanCurveDensity[f];
        const double shutOff =
            doc.fanCurvePressure[1][f] * (density > 0 ? doc.airDensity / density : 1.0);
        if (shutOff > highest) {
            highest = shutOff;
            highestFan = i;
        }
    }
    // Nothing is reported when no fan has a curve. !(needed > highest) also skips the check when
    // needed is NaN.
    if (highestFan == 0 || !(needed > highest)) {
        return;
    }
    out.push_back(finding(
        FindingSeverity::Note, FindingCode::BoosterPressure, texts::kBoosterPressureTitle,
        texts::boosterPressure(shown.fanPressure(needed), shown.fanPressure(highest), highestFan)));
}

} // namespace

std::string_view severityName(FindingSeverity severity) {
    // Any severity other than Warning is named "note".
    return severity == FindingSeverity::Warning ? "warning" : "note";
}

std::string_view findingCodeName(FindingCode code) {
    switch (code) {
    case FindingCode::Suction:
        return "suction";
    case FindingCode::FanObstructs:
        return "fan-obstructs";
    case FindingCode::OffCurveLow:
        return "off-curve-low";
    case FindingCode::OffCurveHigh:
        return "off-curve-high";
    case FindingCode::LowEfficiency:
        return "low-efficiency";
    case FindingCode::FansTogether:
        return "fans-together";
    case FindingCode::Leakage:
        return "leakage";
    case FindingCode::FaceBelowRequired:
        return "face-below-required";
    case FindingCode::ReentryTime:
        return "reentry-time";
    case FindingCode::Velocity:
        return "velocity";
    case FindingCode::BoosterPressure:
        return "booster-pressure";
    }
    // Reached only by a value outside the enumerators listed above.
    return "unknown";
}

std::vector<DesignFinding> designChecks(const CFlowmarDoc& doc, SolutionStatus lastRun,
                                        const DesignCriteria& criteria) {
    std::vector<DesignFinding> findings;
    // A stopped run, a zero duct area or no segments gives an empty list, and no check runs.
    if (lastRun == SolutionStatus::Stopped || doc.ductArea == 0 || doc.segmentCount < 1) {
        return findings;
    }
    const Shown shown(doc.unitSystem);
    // Only a fixed-quantity run counts as one without fans; every other status lets the fan checks
    // run.
    const bool fansRan = lastRun != SolutionStatus::FixedQuantity;
    checkPressureSign(doc, fansRan, shown, findings);
    if (fansRan) {
        checkFans(doc, criteria, shown, findings);
        checkFansTogether(doc, shown, findings);
    }
    checkLeakage(doc, criteria, shown, findings);
    checkRequirements(doc, criteria, shown, findings);
    if (lastRun == SolutionStatus::FixedQuantity) {
        checkBoosterPressure(doc, shown, findings);
    }
    return findings;
}

std::vector<DesignFinding> designChecks(const CFlowmarDoc& doc, const DesignCriteria& criteria) {
    // Uses the status of the document's own last run.
    return designChecks(doc, doc.lastRun, criteria);
}

std::vector<ShadedRange> pressureSignRanges(const std::vector<DesignFinding>& findings) {
    std::vector<ShadedRange> ranges;
    for (const DesignFinding& f : findings) {
        // Both forcing suction and exhausting overpressure findings use the Suction code, so both
        // kinds are shaded; a finding without both ends is passed over.
        if (f.code == FindingCode::Suction && f.from && f.to) {
            ranges.push_back({*f.from, *f.to});
        }
    }
    return ranges;
}

} // namespace flowmar
