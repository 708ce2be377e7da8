// NormaliseFanCurve: the one validation and normalisation that every entered fan curve passes,
// in the duct model's Add/Edit Fan dialog and in the fan database alike.
#pragma once

#include "core/fans/fan_curve.h"

#include <array>
#include <string>
#include <string_view>

namespace flowmar {

using FanCurveRows = std::array<FanCurvePoint, kFanCurvePoints + 1>; // rows 1..15

// Checks the 15 rows of a curve, given in the units of unitSystem (1 SI: Pa, m³/s; 0 Imperial:
// in.w.g., kcfm; the 800 m³/s and 25 000 Pa limits are always compared in SI), and on success
// sorts the complete rows by falling pressure into points 1..n, adds the free-delivery point
// n + 1 (the line through the last two points carried to zero pressure) when n < 15, and zeroes
// the rest. pointCount is 0 until the rows pass the completeness rules and n from then on.
// Returns an empty text on success, otherwise the message of the first failing rule; the rows
// are then left as typed, or sorted when only the falling characteristic failed.
std::string_view NormaliseFanCurve(FanCurveRows& rows, int& pointCount, int unitSystem);

// Columns of the curve editor's grid that a failing rule can point at.
inline constexpr int kCurvePressureColumn = 1;
inline constexpr int kCurveQuantityColumn = 2;
inline constexpr int kCurveEfficiencyColumn = 3;

// The first failing rule of a curve and the cell, as typed, that shows it: row 1..15 and a column
// above, or row 0 when the rule is about the curve as a whole (too few points). A rule about two
// rows (a repeated value) points at the later one; the sequence rule at the point whose quantity
// does not rise, in the row it was typed in.
struct CurveFault {
    std::string_view rule; // one of the curve messages; empty when the curve passed
    int row = 0;
    int column = 0;

    explicit operator bool() const { return !rule.empty(); }
    // The rule's message, naming the point when there is one:
    // "You cannot have two pressures of the same value. See point 5."
    std::string message() const;
};

// NormaliseFanCurve that also says where the fault lies.
CurveFault checkFanCurve(FanCurveRows& rows, int& pointCount, int unitSystem);

// After a curve passed NormaliseFanCurve: when its measured points (1..pointCount) are those of
// the curve it replaces, it takes that curve's points whole. Its free-delivery point is derived
// from the same points, but in other units or by an older program it can differ in the last
// digits, and an untouched curve must be stored as it was.
void keepPointsWhenMeasuredUnchanged(FanCurve& normalised, const FanCurve& before);

} // namespace flowmar
