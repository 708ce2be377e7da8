/*
 * Checks a fan curve table, whose rows are indexed from 1 and hold pressure, quantity and
 * efficiency, in two ways. checkFanCurve names the first rule a curve breaks, the cell that rule
 * points at, and the point count it leaves. NormaliseFanCurve returns that rule's text and, on
 * success, sorts the rows by falling pressure, drops blank rows and adds a free-delivery point at
 * zero pressure. A refused curve keeps its rows as typed, except after a sequence fault: that
 * check runs on the sorted rows, so those rows stay sorted. Limits are checked inclusively, in SI
 * or Imperial units.
 */
#include "core/fans/normalise_fan_curve.h"
#include "core/model/messages.h"
#include "core/model/units.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>

namespace flowmar {
namespace {

// Rows 1.. in the order given; the rest stay blank.
FanCurveRows rowsOf(std::initializer_list<FanCurvePoint> points) {
    // Value-initialised, so every row the list does not reach is a zero point, which the rules
    // read as blank. The pre-increment puts the first point in rows[1] and leaves rows[0] zero.
    FanCurveRows rows{};
    int m = 0;
    for (const FanCurvePoint& p : points) {
        rows[++m] = p;
    }
    return rows;
}

// One refused curve. row and column stay 0 for a rule about the whole curve, such as too few
// points. pointCount differs between rules: the zero and negative checks leave 0, while later
// rules leave the count of typed points.
struct RuleCase {
    const char* why;
    FanCurveRows rows;
    int unitSystem;
    std::string_view message;
    int pointCount; // as left by the rules
    int row = 0;    // the cell the fault points at, as typed
    int column = 0;
    // gtest then names a failing case by its reason instead of dumping the struct's bytes.
    friend void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.why; }
};

class NormaliseFanCurveRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(NormaliseFanCurveRule, FirstFailingRuleWins) {
    const RuleCase& c = GetParam();
    FanCurveRows rows = c.rows;
    // Starts at -1, which no case expects, so every case proves that checkFanCurve wrote the
    // count, including the cases that expect 0.
    int pointCount = -1;
    const CurveFault fault = checkFanCurve(rows, pointCount, c.unitSystem);
    EXPECT_EQ(fault.rule, c.message) << c.why;
    EXPECT_EQ(pointCount, c.pointCount) << c.why;
    EXPECT_EQ(fault.row, c.row) << c.why;
    EXPECT_EQ(fault.column, c.column) << c.why;
    // A sequence fault is found only after sorting, so the rows no longer match what was typed.
    if (c.message != messages::kCurveSequence) {
        EXPECT_EQ(rows, c.rows) << c.why << ": a refused curve stays as typed";
    }
}

// Together with kLow this is a valid two-point curve: pressure falls from 2000 to 1000 while
// quantity rises from 10 to 20. The fields are pressure, quantity and efficiency.
const FanCurvePoint kHigh{2000, 10, 70};
const FanCurvePoint kLow{1000, 20, 60};

// Each case breaks one rule, or two rules to fix their order. In the last case the typed rows sort
// to 3000/5, 2000/20, 1000/10. Quantity falls from 20 to 10 at the sorted third row, which was
// typed as row 1, so row 1 is named. In "101 in.w.g." about 249 Pa per in.w.g. gives roughly 25
// 157 Pa, which is above 25 000 Pa.
INSTANTIATE_TEST_SUITE_P(
    FanCurves, NormaliseFanCurveRule,
    ::testing::Values(
        RuleCase{"one point is not a curve", rowsOf({kHigh}), kSI, messages::kCurveTooFewPoints, 0},
        RuleCase{"zero quantity beside two good points", rowsOf({kHigh, kLow, {1000, 0, 0}}), kSI,
                 messages::kCurveZeroQuantity, 0, 3, kCurveQuantityColumn},
        RuleCase{"zero pressure beside two good points", rowsOf({kHigh, kLow, {0, 5, 0}}), kSI,
                 messages::kCurveZeroPressure, 0, 3, kCurvePressureColumn},
        RuleCase{"zero pressure is reported before zero quantity",
                 rowsOf({kHigh, kLow, {1000, 0, 0}, {0, 5, 0}}), kSI, messages::kCurveZeroPressure,
                 0, 4, kCurvePressureColumn},
        RuleCase{"negative pressure is complete but negative", rowsOf({kHigh, kLow, {-100, 5, 0}}),
                 kSI, messages::kCurveNegativeValue, 0, 3, kCurvePressureColumn},
        RuleCase{"efficiency 100.01", rowsOf({kHigh, {1000, 20, 100.01}}), kSI,
                 messages::kCurveImpossibleEfficiency, 2, 2, kCurveEfficiencyColumn},
        RuleCase{"a row with only an efficiency of 150 still counts",
                 rowsOf({kHigh, kLow, {0, 0, 150}}), kSI, messages::kCurveImpossibleEfficiency, 2,
                 3, kCurveEfficiencyColumn},
        RuleCase{"repeated pressure before repeated quantity",
                 rowsOf({kHigh, {2000, 20, 0}, {1000, 10, 0}}), kSI,
                 messages::kCurveRepeatedPressure, 3, 2, kCurvePressureColumn},
        RuleCase{"repeated quantity", rowsOf({kHigh, {1000, 10, 0}}), kSI,
                 messages::kCurveRepeatedQuantity, 2, 2, kCurveQuantityColumn},
        RuleCase{"repeated quantity before the quantity limit",
                 rowsOf({{3000, 900, 0}, {2000, 900, 0}}), kSI, messages::kCurveRepeatedQuantity, 2,
                 2, kCurveQuantityColumn},
        RuleCase{"800.001 m³/s", rowsOf({kHigh, {1000, 800.001, 0}}), kSI,
                 messages::kCurveQuantityTooHigh, 2, 2, kCurveQuantityColumn},
        RuleCase{"25 000.1 Pa", rowsOf({{25000.1, 1, 0}, kLow}), kSI,
                 messages::kCurvePressureTooHigh, 2, 1, kCurvePressureColumn},
        RuleCase{"101 in.w.g. is above 25 kPa", rowsOf({{101, 1, 0}, {50, 20, 0}}), kImperial,
                 messages::kCurvePressureTooHigh, 2, 1, kCurvePressureColumn},
        RuleCase{"quantity falling as pressure falls", rowsOf({{2000, 20, 0}, {1000, 10, 0}}), kSI,
                 messages::kCurveSequence, 2, 2, kCurveQuantityColumn},
        RuleCase{"the point out of sequence named in the row it was typed in, not sorted into",
                 rowsOf({{1000, 10, 0}, {3000, 5, 0}, {2000, 20, 0}}), kSI,
                 messages::kCurveSequence, 3, 1, kCurveQuantityColumn}));

// message() adds " See point N." when the fault names a row. A fault with row 0 gives the rule's
// text unchanged.
TEST(NormaliseFanCurve, AFaultMessageNamesItsPoint) {
    EXPECT_EQ((CurveFault{messages::kCurveZeroPressure, 3, kCurvePressureColumn}).message(),
              "Do not enter a point(s) with zero pressure. See point 3.");
    EXPECT_EQ((CurveFault{messages::kCurveRepeatedPressure, 5, kCurvePressureColumn}).message(),
              "You cannot have two pressures of the same value. See point 5.");
    EXPECT_EQ((CurveFault{messages::kCurveTooFewPoints}).message(), messages::kCurveTooFewPoints)
        << "a rule about the whole curve names no point";
}

// The blank rows typed at positions 2 and 4, {} and {0,0,0}, are dropped. pointCount is 3 and
// counts only the typed points, not the free-delivery point placed in rows[4].
TEST(NormaliseFanCurve, SortsByFallingPressureAndDropsBlankRows) {
    FanCurveRows rows = rowsOf({{1000, 20, 60}, {}, {3000, 5, 50}, {0, 0, 0}, {2000, 12, 70}});
    int pointCount = 0;
    ASSERT_EQ(NormaliseFanCurve(rows, pointCount, kSI), "");
    EXPECT_EQ(pointCount, 3);
    EXPECT_EQ(rows[1], (FanCurvePoint{3000, 5, 50}));
    EXPECT_EQ(rows[2], (FanCurvePoint{2000, 12, 70}));
    EXPECT_EQ(rows[3], (FanCurvePoint{1000, 20, 60}));
    // The line through the last two points to zero pressure: Q = 12 + 8 × 2000/1000 = 28,
    // E = 70 − 10 × 2 = 50.
    EXPECT_DOUBLE_EQ(rows[4].pressure, 0);
    EXPECT_DOUBLE_EQ(rows[4].quantity, 28);
    EXPECT_DOUBLE_EQ(rows[4].efficiency, 50);
    // Every row after the free-delivery point is cleared to a zero point.
    for (int m = 5; m <= kFanCurvePoints; ++m) {
        EXPECT_EQ(rows[m], FanCurvePoint{}) << m;
    }
}

// Exactly 25 000 Pa, 800 m³/s and an efficiency of 100 all pass, so each limit is inclusive.
TEST(NormaliseFanCurve, LimitsAreInclusiveInEitherUnitSystem) {
    FanCurveRows si = rowsOf({{25000, 1, 100}, {1000, 800, 0}});
    int pointCount = 0;
    EXPECT_EQ(NormaliseFanCurve(si, pointCount, kSI), "");
    // 100 in.w.g. is 24 908 Pa; 1695 kcfm is 799.9 m³/s.
    FanCurveRows imperial = rowsOf({{100, 1, 0}, {10, 1695, 0}});
    EXPECT_EQ(NormaliseFanCurve(imperial, pointCount, kImperial), "");
}

// Extending the last two points to zero pressure gives Q = 20 + 10 × 1000/1000 = 30 and E = 90 +
// 50 = 140. The efficiency is then clamped to 100.
TEST(NormaliseFanCurve, FreeDeliveryEfficiencyIsClamped) {
    // Efficiency climbing steeply towards free delivery: 40 → 90 over half the pressure.
    FanCurveRows rows = rowsOf({{2000, 10, 40}, {1000, 20, 90}});
    int pointCount = 0;
    ASSERT_EQ(NormaliseFanCurve(rows, pointCount, kSI), "");
    EXPECT_DOUBLE_EQ(rows[3].quantity, 30);
    EXPECT_EQ(rows[3].efficiency, 100);
}

// Pressures 2900 down to 1500 and quantities 1 to 15 are already in order. Every row is filled, so
// no row is left for a free-delivery point and the table is unchanged.
TEST(NormaliseFanCurve, FifteenPointsKeepAllOfThemWithoutAFreeDeliveryPoint) {
    FanCurveRows rows{};
    for (int m = 1; m <= kFanCurvePoints; ++m) {
        rows[m] = {3000.0 - 100 * m, 1.0 * m, 50};
    }
    const FanCurveRows typed = rows;
    int pointCount = 0;
    ASSERT_EQ(NormaliseFanCurve(rows, pointCount, kSI), "");
    EXPECT_EQ(pointCount, 15);
    EXPECT_EQ(rows, typed);
}

// The sort comes first: 3000/30, 2000/20, 1000/10. Quantity then falls as pressure falls, so the
// sequence rule refuses the curve and the rows are left sorted.
TEST(NormaliseFanCurve, SequenceFailureLeavesTheSortedPoints) {
    FanCurveRows rows = rowsOf({{1000, 10, 0}, {3000, 30, 0}, {2000, 20, 0}});
    int pointCount = 0;
    EXPECT_EQ(NormaliseFanCurve(rows, pointCount, kSI), messages::kCurveSequence);
    EXPECT_EQ(rows[1].pressure, 3000);
    EXPECT_EQ(rows[2].pressure, 2000);
    EXPECT_EQ(rows[3].pressure, 1000);
}

} // namespace
} // namespace flowmar
