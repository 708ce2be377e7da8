/*
 * Tests for Execute, which derives a duct model's properties, assembles segment and zone
 * resistances and solves the model. It reports refusals through a FakeUiPort as messages and as
 * the dialogs to open. Each test builds a model with testing::ductModel and addTypicalFan, edits
 * fields, runs Execute, and checks the derived fields, the results or the exact message. A
 * parameterised suite solves a good model first, then damages one input and checks that the
 * refusal leaves the earlier results as they were.
 */
#include "core/commands/execute_command.h"
#include "core/model/flowmar_doc.h"
#include "core/model/messages.h"
#include "support/fake_ui_port.h"
#include "support/models.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace flowmar {
namespace {

using testing::faceQuantity;
using testing::FakeUiPort;

TEST(Execute, DerivesTheDuctProperties) {
    CFlowmarDoc doc = testing::ductModel(1000, 0.9);
    doc.executionMode = 0;
    testing::addTypicalFan(doc, 0);
    FakeUiPort port;
    ASSERT_TRUE(Execute(doc, port));
    EXPECT_FALSE(doc.isModified()) << "Execute changes no input";
    EXPECT_EQ(doc.convergenceTolerance, 0.01);
    // A 1000 m duct in 100 segments gives 10 m per segment.
    EXPECT_EQ(doc.segmentCount, 100);
    EXPECT_EQ(doc.segmentLength, 10);
    // π is written as 3.1415927 in every expectation, and DOUBLE_EQ allows only a few ULPs, so the
    // derivation must use that same value. A 0.9 m diameter gives an area of about 0.6362 m².
    const double area = 3.1415927 * 0.45 * 0.45;
    EXPECT_DOUBLE_EQ(doc.ductArea, area);
    EXPECT_DOUBLE_EQ(doc.ductPerimeter, 3.1415927 * 0.9);
    // Resistance is length × friction factor × perimeter / area³: 1000 × 0.002 × 2.827 / 0.2575 ≈
    // 21.96.
    EXPECT_DOUBLE_EQ(doc.totalDuctResistance, 1000 * 0.002 * 3.1415927 * 0.9 / std::pow(area, 3));
    // Each of the 100 segments carries an equal share.
    EXPECT_DOUBLE_EQ(doc.segmentResistance, doc.totalDuctResistance / 100);
    EXPECT_EQ(doc.leakageResistanceScaled, 100000000);
    EXPECT_DOUBLE_EQ(doc.leakagePathResistance, 1e6) << "10000 × (100 m / 10 m)²";
    EXPECT_EQ(doc.frictionFactorUsed, 0.002);
    EXPECT_EQ(doc.methodText, "Fan");
}

TEST(Execute, ToleranceFollowsTheExecutionMode) {
    for (const auto& [mode, tolerance] :
         {std::pair{0, 0.01}, std::pair{1, 0.001}, std::pair{2, 0.00001}, std::pair{7, 0.001}}) {
        CFlowmarDoc doc = testing::ductModel();
        doc.executionMode = mode;
        FakeUiPort port;
        // The return value is not checked; only the tolerance set is.
        Execute(doc, port);
        EXPECT_EQ(doc.convergenceTolerance, tolerance) << "mode " << mode;
    }
}

TEST(Execute, NewModelStopsAtTheDuctDetails) {
    CFlowmarDoc doc;
    FakeUiPort port;
    // A default model stops at the duct details, with one message and the DuctDetails dialog.
    EXPECT_FALSE(Execute(doc, port));
    EXPECT_EQ(port.messages,
              (std::vector<std::string>{std::string(messages::kDuctDetailsIncomplete)}));
    EXPECT_EQ(port.dialogs, (std::vector<Dialog>{Dialog::DuctDetails}));
    // segmentCount is 100 even though Execute stopped.
    EXPECT_EQ(doc.segmentCount, 100);
}

TEST(Execute, TooRestrictedDuct) {
    // A 5000 m duct only 0.1 m across.
    CFlowmarDoc doc = testing::ductModel(5000, 0.1);
    testing::addTypicalFan(doc, 0);
    FakeUiPort port;
    EXPECT_FALSE(Execute(doc, port));
    EXPECT_EQ(port.messages, (std::vector<std::string>{std::string(messages::kDuctTooRestricted)}));
    EXPECT_EQ(port.dialogs, (std::vector<Dialog>{Dialog::DuctDetails}));
}

// Zones of a new model: the zone grid must be the one of the current input, or segments between
// off-grid boundaries get no resistance at all and act as open holes in the duct.
TEST(Execute, ZonesOfANewModelUseTheCurrentSegmentGrid) {
    // 1500 m in 100 segments gives 15 m each. The zone bounds at 500 and 1000 are not multiples of
    // 15, so they fall inside segments 34 and 67.
    CFlowmarDoc plain = testing::ductModel(1500, 0.9);
    testing::addTypicalFan(plain, 0);
    CFlowmarDoc zoned = plain;
    zoned.zonesOff = 0;
    // The three zones repeat the duct's own diameter, friction and leakage, so zoned must solve
    // like plain.
    for (int z = 1; z <= 3; ++z) {
        zoned.zoneStart[z] = 500.0 * (z - 1);
        zoned.zoneEnd[z] = 500.0 * z;
        zoned.zoneDiameter[z] = 0.9;
        zoned.zoneFrictionFactor[z] = 0.002;
        zoned.zoneLeakageResistance100[z] = 10000;
    }
    FakeUiPort port;
    ASSERT_TRUE(Execute(plain, port));
    ASSERT_TRUE(Execute(zoned, port)) << ::testing::PrintToString(port.messages);
    EXPECT_GT(faceQuantity(zoned), 0);
    EXPECT_NEAR(faceQuantity(zoned), faceQuantity(plain), 1e-6)
        << "zones equal to the duct change nothing";
    // Every segment, including the ones split by a zone bound, must get the plain segment
    // resistance.
    for (int j = 1; j <= zoned.segmentCount; ++j) {
        EXPECT_DOUBLE_EQ(zoned.zoneSegmentResistance[j], zoned.segmentResistance) << j;
    }
    // The last segment's leakage resistance is zero.
    EXPECT_EQ(zoned.zoneSegmentLeakageResistance[100], 0) << "the open end";
}

// With 10 m segments, zone 1 covers segments 1–40, zone 2 (0.7 m) covers 41–60 and zone 3 covers
// 61–100.
TEST(Execute, NarrowZoneRaisesTheResistanceOfItsSegmentsOnly) {
    CFlowmarDoc doc = testing::ductModel(1000, 0.9);
    testing::addTypicalFan(doc, 0);
    doc.zonesOff = 0;
    doc.autoTransitionOff = 0;
    const double diameters[] = {0.9, 0.7, 0.9};
    const double ends[] = {400, 600, 1000};
    for (int z = 1; z <= 3; ++z) {
        // Each zone starts where the previous one ends.
        doc.zoneStart[z] = z == 1 ? 0 : ends[z - 2];
        doc.zoneEnd[z] = ends[z - 1];
        doc.zoneDiameter[z] = diameters[z - 1];
        doc.zoneFrictionFactor[z] = 0.002;
        doc.zoneLeakageResistance100[z] = 10000;
    }
    FakeUiPort port;
    ASSERT_TRUE(Execute(doc, port)) << ::testing::PrintToString(port.messages);
    EXPECT_DOUBLE_EQ(doc.zoneSegmentResistance[40], doc.zoneResistancePerSegment[1]);
    EXPECT_DOUBLE_EQ(doc.zoneSegmentResistance[41], doc.zoneResistancePerSegment[2]);
    // Per-segment resistance goes as diameter⁻⁵, because the perimeter grows with d and area³ with
    // d⁶: (0.9/0.7)⁵ ≈ 3.51, which is above 3.
    EXPECT_GT(doc.zoneResistancePerSegment[2], 3 * doc.zoneResistancePerSegment[1]);
    // With autoTransitionOff at 0, each diameter change puts a shock factor on its first segment.
    EXPECT_GT(doc.segmentShockFactor[41], 0) << "contraction at 400 m";
    EXPECT_GT(doc.segmentShockFactor[61], 0) << "expansion at 600 m";
    const int n = doc.segmentCount;
    // Continuity: segment 50 lies in zone 2, so its velocity times zone 2's area must equal the
    // flow of branch n + 50.
    EXPECT_NEAR(doc.results.zoneSegmentVelocity[50] * doc.zoneArea[2],
                doc.results.branchFlow[n + 50], 1e-9);
}

TEST(Execute, ZoneTooRestricted) {
    CFlowmarDoc doc = testing::ductModel(1000, 0.9);
    testing::addTypicalFan(doc, 0);
    doc.zonesOff = 0;
    doc.zoneEnd[1] = 1000;
    // One zone of 0.05 m over the whole 1000 m.
    doc.zoneDiameter[1] = 0.05;
    doc.zoneFrictionFactor[1] = 0.002;
    doc.zoneLeakageResistance100[1] = 10000;
    FakeUiPort port;
    EXPECT_FALSE(Execute(doc, port));
    EXPECT_EQ(port.messages, (std::vector<std::string>{std::string(messages::kZoneTooRestricted)}));
}

TEST(Execute, ZoneFaultFromAnEarlierRunNoLongerBlocksOnceZonesAreOff) {
    CFlowmarDoc doc = testing::ductModel();
    testing::addTypicalFan(doc, 0);
    doc.zonesOff = 0; // applied, but no zone entered
    FakeUiPort port;
    // Zones switched on with none entered fail the run and set zoneErrorFlag.
    EXPECT_FALSE(Execute(doc, port));
    EXPECT_EQ(doc.zoneErrorFlag, 1);
    doc.zonesOff = 1;
    // With zones off again, the next run succeeds and clears the flag.
    EXPECT_TRUE(Execute(doc, port));
    EXPECT_EQ(doc.zoneErrorFlag, 0);
}

TEST(Execute, ShockFaultStopsAfterTheAssembly) {
    CFlowmarDoc doc = testing::ductModel();
    testing::addTypicalFan(doc, 0);
    doc.screenDistance[1] = 500;
    doc.screenDistance[2] = 2000;
    FakeUiPort port;
    // The run fails with shockErrorFlag and the ShockLosses dialog, yet the shock factors were
    // still placed: 0.97 at segment 50, with no iterations run.
    EXPECT_FALSE(Execute(doc, port));
    EXPECT_EQ(doc.shockErrorFlag, 1);
    EXPECT_EQ(port.dialogs, (std::vector<Dialog>{Dialog::ShockLosses}));
    EXPECT_DOUBLE_EQ(doc.segmentShockFactor[50], 0.97) << "assembled all the same";
    EXPECT_EQ(doc.results.iterationCount, 0) << "no solution";
}

// The far end of the duct: 100 × (100.3 / 100) is not 100.3 in doubles, yet a screen at the
// duct end and the exit loss both land in the last segment, and the last zone covers it.
TEST(Execute, DuctEndBelongsToTheLastSegmentWhateverTheRounding) {
    // A 100.3 m duct in 100 segments of 1.003 m each.
    CFlowmarDoc doc = testing::ductModel(100.3, 0.9);
    testing::addTypicalFan(doc, 0);
    doc.screenDistance[1] = 100.3;
    doc.exitShockFactor = 1.0;
    doc.zonesOff = 0;
    doc.zoneEnd[1] = 100.3;
    doc.zoneDiameter[1] = 0.9;
    doc.zoneFrictionFactor[1] = 0.002;
    doc.zoneLeakageResistance100[1] = 10000;
    FakeUiPort port;
    ASSERT_TRUE(Execute(doc, port)) << ::testing::PrintToString(port.messages);
    // The 0.97 of the screen plus the exit factor of 1.0 gives 1.97 in segment 100.
    EXPECT_DOUBLE_EQ(doc.segmentShockFactor[100], 1.97);
    EXPECT_DOUBLE_EQ(doc.zoneSegmentResistance[100], doc.zoneResistancePerSegment[1]);
    EXPECT_GT(doc.segmentShockResistance[100], 0);
}

TEST(Execute, EntryAndExitResistancesTakeTheEndZonesArea) {
    CFlowmarDoc doc = testing::ductModel(1000, 0.9);
    testing::addTypicalFan(doc, 0);
    // In an exhausting duct, the exit is the end at distance 0 and the entry is the far end.
    doc.ductType = kExhausting;
    doc.entryShockFactor = 0.5;
    doc.exitShockFactor = 1.0;
    doc.zonesOff = 0;
    const double diameters[] = {0.6, 1.2};
    for (int z = 1; z <= 2; ++z) {
        doc.zoneStart[z] = 500.0 * (z - 1);
        doc.zoneEnd[z] = 500.0 * z;
        doc.zoneDiameter[z] = diameters[z - 1];
        doc.zoneFrictionFactor[z] = 0.002;
        doc.zoneLeakageResistance100[z] = 10000;
    }
    FakeUiPort port;
    ASSERT_TRUE(Execute(doc, port)) << ::testing::PrintToString(port.messages);
    const double a1 = doc.zoneArea[1];
    const double a2 = doc.zoneArea[2];
    // Each end resistance is its factor / (2 A²) using the end zone's area: zone 1 is 0.6 m and
    // zone 2 is 1.2 m.
    EXPECT_DOUBLE_EQ(doc.exitResistance, 1.0 / (2 * a1 * a1)) << "exhausting: zone at 0";
    EXPECT_DOUBLE_EQ(doc.entryResistance, 0.5 / (2 * a2 * a2)) << "exhausting: far zone";
}

struct GuardCase {
    const char* why;
    // Makes gtest print a case by its why text.
    friend void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.why; }
    // Damages a model that has already been solved; lambdas without captures convert to this
    // pointer.
    void (*setUp)(CFlowmarDoc&);
    std::string message;
};

class ExecuteGuard : public ::testing::TestWithParam<GuardCase> {};

// Input that only a damaged or hand-made file can hold is refused with a message; the results of
// the previous run stay whole and nothing is read past a table.
TEST_P(ExecuteGuard, RefusesAndKeepsThePreviousResults) {
    const GuardCase& c = GetParam();
    CFlowmarDoc doc = testing::ductModel();
    testing::addTypicalFan(doc, 0);
    FakeUiPort port;
    // The baseline run whose results the refused run must leave untouched.
    ASSERT_TRUE(Execute(doc, port));
    const DuctResults previous = doc.results;
    c.setUp(doc);
    EXPECT_FALSE(Execute(doc, port)) << c.why;
    ASSERT_FALSE(port.messages.empty()) << c.why;
    // The last message must be the refusal.
    EXPECT_EQ(port.messages.back(), c.message) << c.why;
    // Equal branchFlow and totalPressure show that the refused run wrote no partial result.
    EXPECT_EQ(doc.results.branchFlow, previous.branchFlow) << c.why;
    EXPECT_EQ(doc.results.totalPressure, previous.totalPressure) << c.why;
}

// The first test turns 10000 into 1e8, a factor of 10000: 214749 × 10000 = 2,147,490,000, just
// over 2,147,483,647, the largest 32-bit int. Several expected messages are built by messages
// functions from the refused value.
INSTANTIATE_TEST_SUITE_P(
    Execute, ExecuteGuard,
    ::testing::Values(
        GuardCase{"a leakage product beyond 32 bits",
                  [](CFlowmarDoc& d) { d.leakageResistance100 = 214749; },
                  std::string(messages::kLeakageResistanceTooLarge)},
        GuardCase{"no leakage resistance", [](CFlowmarDoc& d) { d.leakageResistance100 = 0; },
                  std::string(messages::kLeakagePathWithoutResistance)},
        GuardCase{"more leakage paths than segments the model holds",
                  [](CFlowmarDoc& d) { d.leakagePathCount = 150; },
                  std::string(messages::kLeakagePathCountOutOfRange)},
        GuardCase{"a negative count of leakage paths",
                  [](CFlowmarDoc& d) { d.leakagePathCount = -1; },
                  std::string(messages::kLeakagePathCountOutOfRange)},
        GuardCase{"a negative exit loss", [](CFlowmarDoc& d) { d.exitShockFactor = -1e6; },
                  messages::shockFactorRefused(messages::kExitShockFactor, -1e6)},
        GuardCase{"an entry factor whose pressures would overflow",
                  [](CFlowmarDoc& d) { d.entryShockFactor = 1e308; },
                  messages::shockFactorRefused(messages::kEntryShockFactor, 1e308)},
        GuardCase{"a negative air density would give a negative face quantity",
                  [](CFlowmarDoc& d) { d.airDensity = -1.2; }, messages::airDensityRefused(-1.2)},
        GuardCase{"a negative fixed quantity would still give a booster pressure",
                  [](CFlowmarDoc& d) {
                      // Fixed-quantity mode makes fixedQuantity the input under test.
                      d.solutionMode = kFixedQuantityMode;
                      d.fixedQuantity = -5;
                  },
                  messages::fixedQuantityRefused(-5)},
        GuardCase{"a negative row factor makes a segment's resistance negative",
                  [](CFlowmarDoc& d) {
                      // An elbow row at 500 m with a large negative factor.
                      d.smoothElbowDistance[1] = 500;
                      d.smoothElbowFactor[1] = -1e6;
                  },
                  std::string(messages::kNegativeSegmentResistance)},
        GuardCase{"a curve point of NaN pressure",
                  [](CFlowmarDoc& d) { d.fanCurvePressure[2][1] = std::nan(""); },
                  std::string(messages::kResultsNotFinite)},
        GuardCase{"a NaN air density", [](CFlowmarDoc& d) { d.airDensity = std::nan(""); },
                  messages::airDensityRefused(std::nan(""))},
        GuardCase{"an air density no air has reverses the quantities",
                  [](CFlowmarDoc& d) { d.airDensity = 1e-9; }, messages::airDensityRefused(1e-9)},
        GuardCase{"an air density above the General page's range",
                  [](CFlowmarDoc& d) { d.airDensity = 2.5; }, messages::airDensityRefused(2.5)},
        GuardCase{"a curve density no air has", [](CFlowmarDoc& d) { d.fanCurveDensity[1] = 1e4; },
                  messages::curveDensityRefused(1, 1e4)},
        GuardCase{"a curve density beyond any number's reach",
                  [](CFlowmarDoc& d) { d.fanCurveDensity[1] = 1e300; },
                  messages::curveDensityRefused(1, 1e300)}));

TEST(Execute, CountsAboveCapacityAreNeverFollowedPastATable) {
    CFlowmarDoc doc = testing::ductModel();
    testing::addTypicalFan(doc, 0);
    doc.fanCount = 1000; // only fans 1..100 exist
    // Four curve points fit the curve table, so this run succeeds.
    doc.fanCurvePointCount[1] = 4;
    doc.zoneCount = 99; // zones are off: the count is read but capped
    FakeUiPort port;
    EXPECT_TRUE(Execute(doc, port)) << ::testing::PrintToString(port.messages);
    // Forty points exceed the table, so fan 1's curve is reported unusable instead of being read
    // past its end.
    doc.fanCurvePointCount[1] = 40;
    EXPECT_FALSE(Execute(doc, port));
    EXPECT_EQ(port.messages.back(), messages::fanCurveUnusable(1));
}

} // namespace
} // namespace flowmar
