/*
 * Tests the design checks, which read a solved duct model and return findings. Each finding
 * carries a code, a severity, a fan, an optional distance range, a title and a text. Each test
 * reads an example model, or builds one with the support helpers, runs Execute and filters the
 * findings by code with withCode. It then asserts their count, severity, fan and wording.
 * Thresholds come from DesignCriteria, and several tests set a threshold just either side of a
 * value they measured from the solved model, to pin down which side of it raises a finding. The
 * graph test passes the findings through pressureSignRanges into graphDrawing to check the shaded
 * bands, and a Stopped status must yield no findings at all.
 */
#include "core/analysis/design_checks.h"
#include "core/engine/execute.h"
#include "core/files/model_file.h"
#include "core/input/graph_options.h"
#include "core/model/flowmar_doc.h"
#include "core/model/units.h"
#include "core/views/graph_drawing.h"
#include "support/models.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace flowmar {
namespace {

using ::testing::HasSubstr;

// Pairs a model with how its Execute ended; the status stays Stopped until a run replaces it.
struct Solved {
    std::unique_ptr<CFlowmarDoc> doc;
    SolutionStatus status = SolutionStatus::Stopped;
};

// Reads an example from the FLOWMAR_EXAMPLES directory, records a failed read with the file name,
// and runs Execute once so every test starts from a solved model.
Solved solvedExample(const std::string& name) {
    FileRead<CFlowmarDoc> read = readModelFile(std::string(FLOWMAR_EXAMPLES) + "/" + name);
    EXPECT_TRUE(read.ok()) << name;
    // The read document is moved in, so the Solved value owns the model from here on.
    Solved solved{std::move(read.document)};
    solved.status = Execute(*solved.doc).status;
    return solved;
}

// Re-solves a model already changed in place and keeps only the status, for tests that add fans
// after loading.
SolutionStatus solve(CFlowmarDoc& doc) {
    return Execute(doc).status;
}

// Keeps only the findings with one code, in their original order; the tests index [0] and [1] and
// so depend on that order being kept.
std::vector<DesignFinding> withCode(const std::vector<DesignFinding>& findings, FindingCode code) {
    std::vector<DesignFinding> kept;
    std::ranges::copy_if(findings, std::back_inserter(kept),
                         [code](const DesignFinding& f) { return f.code == code; });
    return kept;
}

TEST(DesignChecks, BoostersDrawOnTheSuctionAheadOfThem) {
    const Solved boosters = solvedExample("boosters.json");
    ASSERT_EQ(boosters.status, SolutionStatus::Converged);
    const auto suction =
        withCode(designChecks(*boosters.doc, boosters.status, {}), FindingCode::Suction);
    // Ahead of boosters 2 (1,000 m) and 3 (2,000 m) the static pressure falls below zero: the
    // profile crosses zero within the segments ending at 690 m and 1,680 m. The dip at the open
    // end is the discharge's velocity pressure and is not reported.
    ASSERT_EQ(suction.size(), 2U);
    // The booster is fan 2; the main fan is fan 1.
    EXPECT_EQ(suction[0].severity, FindingSeverity::Warning);
    EXPECT_EQ(suction[0].fan, 2);
    // The zero crossing lies inside the segment from 660 m to 690 m, so the start of the flagged
    // stretch is strictly between them, while its end is exactly the booster's distance.
    EXPECT_GT(*suction[0].from, 660.0);
    EXPECT_LT(*suction[0].from, 690.0);
    EXPECT_DOUBLE_EQ(*suction[0].to, 1000.0);
    EXPECT_THAT(suction[0].text, HasSubstr("Fan 2"));
    // 990 m is the last node ahead of the booster at 1,000 m in this model of 30 m segments, where
    // the pressure is lowest.
    EXPECT_THAT(suction[0].text, HasSubstr("-708 Pa at 990 m"));
    EXPECT_EQ(suction[1].fan, 3);
    EXPECT_GT(*suction[1].from, 1650.0);
    EXPECT_LT(*suction[1].from, 1680.0);
    EXPECT_DOUBLE_EQ(*suction[1].to, 2000.0);
    EXPECT_THAT(suction[1].text, HasSubstr("2,000 m"));
}

TEST(DesignChecks, TheGraphShadesTheFlaggedStretchesBehindItsCurves) {
    const Solved boosters = solvedExample("boosters.json");
    // One range per suction finding, so two bands are expected.
    const auto ranges = pressureSignRanges(designChecks(*boosters.doc, boosters.status, {}));
    ASSERT_EQ(ranges.size(), 2U);
    const Drawing plain = graphDrawing(*boosters.doc);
    const Drawing shaded = graphDrawing(*boosters.doc, graphOptionsOf(*boosters.doc), ranges);
    // The shaded drawing adds exactly one rectangle per range and leaves every other primitive as
    // it was.
    ASSERT_EQ(shaded.primitives().size(), plain.primitives().size() + 2);
    // Right after the frame's white background, before any grid line or curve: 3,000 m fill
    // 700 units from x = 50, so 1,000 m ends at x = 50 + 700 / 3.
    for (std::size_t k = 1; k <= 2; ++k) {
        // Primitive 0 is the frame's white background, so the bands sit at indexes 1 and 2; a
        // non-white fill tells them apart from that background.
        const auto* band = std::get_if<Rectangle>(&shaded.primitives()[k]);
        ASSERT_NE(band, nullptr);
        ASSERT_TRUE(band->fill.has_value());
        EXPECT_NE(*band->fill, kWhite);
    }
    const auto& first = std::get<Rectangle>(shaded.primitives()[1]);
    // 50 + 700 / 3 ≈ 283.3; the larger x is taken because the test does not rely on which corner
    // is the right-hand one.
    EXPECT_NEAR(std::max(first.corner1.x, first.corner2.x), 50 + 700.0 / 3, 1.0);
}

TEST(DesignChecks, ASingleForcingFanGivesNoSuctionAndNotesItsLeakage) {
    const Solved one = solvedExample("forcing-one-fan.json");
    const auto findings = designChecks(*one.doc, one.status, {});
    EXPECT_TRUE(withCode(findings, FindingCode::Suction).empty());
    const auto leakage = withCode(findings, FindingCode::Leakage);
    ASSERT_EQ(leakage.size(), 1U);
    EXPECT_EQ(leakage[0].severity, FindingSeverity::Note);
    // The leakage note states a rate per length of duct, not only a total.
    EXPECT_THAT(leakage[0].text, HasSubstr("m³/s per 100 m"));
    // No requirement set: none asserted.
    EXPECT_TRUE(withCode(findings, FindingCode::FaceBelowRequired).empty());
    EXPECT_TRUE(withCode(findings, FindingCode::Velocity).empty());
}

TEST(DesignChecks, AnExhaustingDuctIsMirroredAroundItsBooster) {
    const Solved exhausting = solvedExample("exhausting.json");
    CFlowmarDoc& doc = *exhausting.doc;
    // Without the added booster the exhausting example shows no stretch at the wrong pressure.
    EXPECT_TRUE(withCode(designChecks(doc, exhausting.status, {}), FindingCode::Suction).empty());

    // A strong booster halfway lifts the duct between it and the main fan above atmospheric:
    // contaminated air blows out through the leaks on its outlet side, towards distance 0.
    const int booster = testing::addCurveFan(
        doc, 300, {{4000, 3, 60}, {3500, 5, 70}, {3000, 7, 76}, {2000, 9, 72}, {800, 11, 60}});
    // Only a Stopped run is refused; designChecks is then told the run converged, so the check
    // runs on whatever results this Execute left.
    ASSERT_NE(solve(doc), SolutionStatus::Stopped);
    const auto pressure =
        withCode(designChecks(doc, SolutionStatus::Converged, {}), FindingCode::Suction);
    ASSERT_FALSE(pressure.empty());
    EXPECT_EQ(pressure[0].severity, FindingSeverity::Warning);
    // addCurveFan returns the new fan's number, and the finding names that booster.
    EXPECT_EQ(pressure[0].fan, booster);
    EXPECT_EQ(pressure[0].title, "Booster discharges into a duct under pressure");
    // The stretch ends at the booster (300 m) and reaches back towards distance 0, on its outlet
    // side.
    EXPECT_DOUBLE_EQ(*pressure[0].to, 300.0);
    EXPECT_LT(*pressure[0].from, 300.0);
}

TEST(DesignChecks, AFanLeftOfItsCurveIsAWarningBeyondItANote) {
    // A long narrow duct holds the fan back below its first point; a short wide one lets it run
    // past its last.
    CFlowmarDoc narrow = testing::ductModel(3000, 0.4);
    // The curve points give quantity as their second value, as the expected texts show: 8 is the
    // narrow fan's first point and 4 is the wide fan's last.
    testing::addCurveFan(narrow, 0, {{3000, 8, 60}, {2500, 10, 75}, {1500, 14, 70}});
    CFlowmarDoc wide = testing::ductModel(50, 1.2);
    testing::addCurveFan(wide, 0, {{3000, 2, 60}, {2500, 3, 75}, {1500, 4, 70}});
    struct Case {
        CFlowmarDoc* doc;
        FindingCode code;
        FindingSeverity severity;
        const char* words;
    };
    // Running below the first point is a Warning under OffCurveLow; running above the last point
    // is only a Note under OffCurveHigh.
    for (const Case& c : {Case{&narrow, FindingCode::OffCurveLow, FindingSeverity::Warning,
                               "left of its first curve point at 8.00 m³/s"},
                          Case{&wide, FindingCode::OffCurveHigh, FindingSeverity::Note,
                               "beyond its last curve point at 4.00 m³/s"}}) {
        const SolutionStatus status = solve(*c.doc);
        ASSERT_NE(status, SolutionStatus::Stopped);
        // Fans are numbered from 1, and Execute itself must already have marked fan 1 off its
        // curve before the check reports it.
        ASSERT_EQ(c.doc->results.fanOffCurve[1], 1);
        const auto found = withCode(designChecks(*c.doc, status, {}), c.code);
        ASSERT_EQ(found.size(), 1U) << c.words;
        EXPECT_EQ(found[0].severity, c.severity);
        EXPECT_EQ(found[0].fan, 1);
        EXPECT_THAT(found[0].text, HasSubstr(c.words));
    }
}

// A fan below zero pressure brakes the air the others move: a warning, whether a strong main fan
// drives a small booster past its free delivery or a fixed pressure was given below zero.
TEST(DesignChecks, AFanBelowZeroPressureObstructsTheDuct) {
    // A main fan with a far higher pressure drives the 1,000 m booster, whose curve ends at 3
    // m³/s.
    CFlowmarDoc driven = testing::ductModel(2000, 0.9);
    testing::addCurveFan(driven, 0, {{6000, 4, 60}, {5000, 8, 75}, {3500, 12, 70}});
    const int booster =
        testing::addCurveFan(driven, 1000, {{1500, 1, 60}, {1000, 2, 70}, {400, 3, 60}});
    CFlowmarDoc braked = testing::ductModel(1000, 0.9);
    testing::addTypicalFan(braked, 0);
    // A fixed-pressure fan set to -500 Pa sits halfway along a 1,000 m duct behind a typical main
    // fan.
    const int negative = testing::addFixedPressureFan(braked, 500, -500);
    struct Case {
        CFlowmarDoc* doc;
        int fan;
        const char* words;
    };
    for (const Case& c : {Case{&driven, booster, "is driven past its free delivery"},
                          Case{&braked, negative, "fixed pressure below zero"}}) {
        ASSERT_NE(solve(*c.doc), SolutionStatus::Stopped) << c.words;
        const auto findings = designChecks(*c.doc, SolutionStatus::Converged, {});
        const auto obstructing = withCode(findings, FindingCode::FanObstructs);
        ASSERT_EQ(obstructing.size(), 1U) << c.words;
        EXPECT_EQ(obstructing[0].severity, FindingSeverity::Warning);
        EXPECT_EQ(obstructing[0].fan, c.fan);
        EXPECT_THAT(obstructing[0].text, HasSubstr(c.words));
        EXPECT_THAT(obstructing[0].text, HasSubstr("obstructs the duct: -"));
        // For the same fan, the obstruction warning replaces an off-curve note rather than adding
        // to it.
        EXPECT_TRUE(withCode(findings, FindingCode::OffCurveHigh).empty())
            << "the warning says more than a note beyond the curve";
    }
    // The code's name is its stable text form, here in lower case with hyphens.
    EXPECT_EQ(findingCodeName(FindingCode::FanObstructs), "fan-obstructs");
}

// Fans at one distance add their pressures at one point: a note names them and the distance, in
// the model's units. Fans the solution left out (a curve fan at exactly 0 m) are not counted.
TEST(DesignChecks, FansAtOneDistanceAreNotedAsRunningInSeries) {
    // Each case builds its fans on a fresh 2,000 m duct and lists the notes expected in order,
    // with the fan each one names.
    const struct {
        const char* why;
        int unitSystem;
        void (*addFans)(CFlowmarDoc&);
        std::vector<std::string> texts; // the notes, in order
        // Each note is about the lowest-numbered fan of its group, as the cases show.
        std::vector<int> fans;          // the fan each note is about
    } cases[] = {
        {"a pair of boosters",
         kSI,
         [](CFlowmarDoc& d) {
             testing::addTypicalFan(d, 0);
             testing::addTypicalFan(d, 1000);
             // Fans are numbered in the order they are added, so the two at 1,000 m are fans 2 and
             // 3.
             testing::addTypicalFan(d, 1000);
         },
         {"Fans 2 and 3 stand at the same distance, 1,000 m, and run in series there: their "
          "pressures add at one point of the duct."},
         {2}},
        {"three at the start, one apart",
         kSI,
         [](CFlowmarDoc& d) {
             testing::addTypicalFan(d, 0);
             testing::addTypicalFan(d, 1000);
             testing::addTypicalFan(d, 0);
             // Fans 1, 3 and 4 share 0 m, so the note lists non-adjacent numbers in ascending
             // order and fan 1 owns it.
             testing::addTypicalFan(d, 0);
         },
         {"Fans 1, 3 and 4 stand at the same distance, 0 m, and run in series there: their "
          "pressures add at one point of the duct."},
         {1}},
        {"two pairs, each noted",
         kSI,
         [](CFlowmarDoc& d) {
             testing::addTypicalFan(d, 0);
             testing::addTypicalFan(d, 1500);
             testing::addTypicalFan(d, 0);
             // A fixed-pressure fan groups with a curve fan at the same distance; two groups give
             // two notes, ordered by their lowest fan.
             testing::addFixedPressureFan(d, 1500, 800);
         },
         {"Fans 1 and 3 stand at the same distance, 0 m, and run in series there: their "
          "pressures add at one point of the duct.",
          "Fans 2 and 4 stand at the same distance, 1,500 m, and run in series there: their "
          "pressures add at one point of the duct."},
         {1, 2}},
        {"the distance in feet",
         kImperial,
         [](CFlowmarDoc& d) {
             // With kImperial, 1,000 m is shown as 3,281 ft (1,000 / 0.3048 ≈ 3,280.8, rounded).
             testing::addTypicalFan(d, 0);
             testing::addTypicalFan(d, 1000);
             testing::addTypicalFan(d, 1000);
         },
         {"Fans 2 and 3 stand at the same distance, 3,281 ft, and run in series there: their "
          "pressures add at one point of the duct."},
         {2}},
        {"fans apart",
         kSI,
         [](CFlowmarDoc& d) {
             testing::addTypicalFan(d, 0);
             testing::addTypicalFan(d, 1000);
             // Fans only 1 m apart do not form a group.
             testing::addTypicalFan(d, 1001);
         },
         {},
         {}},
        {"curve fans at exactly 0 m take no part",
         kSI,
         [](CFlowmarDoc& d) {
             // Both fans are placed at exactly 0 m; as the comment on the test says, the solution
             // leaves such curve fans out, so they form no pair.
             d.fanDistance[testing::addTypicalFan(d, 0)] = 0;
             d.fanDistance[testing::addTypicalFan(d, 0)] = 0;
             testing::addTypicalFan(d, 500);
         },
         {},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        CFlowmarDoc doc = testing::ductModel(2000, 0.9);
        // The unit system is set before solving; only the wording of the notes depends on it.
        doc.unitSystem = c.unitSystem;
        c.addFans(doc);
        const SolutionStatus status = solve(doc);
        ASSERT_NE(status, SolutionStatus::Stopped);
        const auto together = withCode(designChecks(doc, status, {}), FindingCode::FansTogether);
        // The count is asserted first so the loop below cannot index past either list.
        ASSERT_EQ(together.size(), c.texts.size());
        for (std::size_t k = 0; k < together.size(); ++k) {
            EXPECT_EQ(together[k].severity, FindingSeverity::Note);
            EXPECT_EQ(together[k].title, "Fans in series at one place");
            EXPECT_EQ(together[k].text, c.texts[k]);
            EXPECT_EQ(together[k].fan, c.fans[k]);
        }
    }
    EXPECT_EQ(findingCodeName(FindingCode::FansTogether), "fans-together");
}

TEST(DesignChecks, EfficiencyIsJudgedAgainstTheBestOnTheFansOwnCurve) {
    const Solved one = solvedExample("forcing-one-fan.json");
    const double efficiency = one.doc->results.fanEfficiency[1];
    double best = 0;
    // Curve points are numbered from 1 and stored as [point][fan], so this finds the best
    // efficiency on fan 1's own curve.
    for (int m = 1; m <= one.doc->fanCurvePointCount[1]; ++m) {
        best = std::max(best, one.doc->fanCurveEfficiency[m][1]);
    }
    ASSERT_GT(efficiency, 0);
    const double ratio = efficiency / best;
    DesignCriteria strict;
    // A threshold 0.01 above the achieved fraction raises one LowEfficiency finding, and one 0.01
    // below raises none; for example, a ratio of 0.85 gives 0.86 and 0.84.
    strict.minEfficiencyFraction = ratio + 0.01;
    DesignCriteria lenient;
    lenient.minEfficiencyFraction = ratio - 0.01;
    EXPECT_EQ(
        withCode(designChecks(*one.doc, one.status, strict), FindingCode::LowEfficiency).size(),
        1U);
    EXPECT_TRUE(
        withCode(designChecks(*one.doc, one.status, lenient), FindingCode::LowEfficiency).empty());
}

TEST(DesignChecks, LeakageAtTheSetShareIsANoteAboveItAWarning) {
    const Solved one = solvedExample("forcing-one-fan.json");
    const CFlowmarDoc& doc = *one.doc;
    // Index segmentCount + 1 holds the flow at the fan end and index 2 × segmentCount the flow at
    // the face, so share is the fraction lost on the way; for example, 10 and 8 m³/s give 0.2.
    const double fanEnd = doc.results.branchFlow[doc.segmentCount + 1];
    const double share = (fanEnd - doc.results.branchFlow[2 * doc.segmentCount]) / fanEnd;
    ASSERT_GT(share, 0);
    DesignCriteria atShare;
    atShare.maxLeakageShare = share;
    DesignCriteria belowShare;
    // A limit equal to the share still gives a Note, so the limit is inclusive; only leakage above
    // it, here 1 % above, becomes a Warning.
    belowShare.maxLeakageShare = share * 0.99;
    const auto at = withCode(designChecks(doc, one.status, atShare), FindingCode::Leakage);
    const auto above = withCode(designChecks(doc, one.status, belowShare), FindingCode::Leakage);
    ASSERT_EQ(at.size(), 1U);
    ASSERT_EQ(above.size(), 1U);
    EXPECT_EQ(at[0].severity, FindingSeverity::Note);
    EXPECT_EQ(above[0].severity, FindingSeverity::Warning);
    EXPECT_EQ(above[0].title, "High leakage");
}

TEST(DesignChecks, RequirementsAreCheckedOnlyWhenSet) {
    const Solved one = solvedExample("forcing-one-fan.json");
    // The face quantity is the flow in the last segment's branch, as in the leakage test above.
    const double face = one.doc->results.branchFlow[2 * one.doc->segmentCount];
    DesignCriteria wantsMore;
    // A requirement 1 m³/s above the achieved face quantity raises a finding, and one 1 m³/s below
    // raises none.
    wantsMore.requiredFaceQuantity = face + 1;
    DesignCriteria gets;
    gets.requiredFaceQuantity = face - 1;
    DesignCriteria slowOnly;
    slowOnly.velocityMax = 1.0; // every real duct runs faster
    EXPECT_EQ(
        withCode(designChecks(*one.doc, one.status, wantsMore), FindingCode::FaceBelowRequired)
            .size(),
        1U);
    EXPECT_TRUE(
        withCode(designChecks(*one.doc, one.status, gets), FindingCode::FaceBelowRequired).empty());
    const auto velocity =
        withCode(designChecks(*one.doc, one.status, slowOnly), FindingCode::Velocity);
    ASSERT_EQ(velocity.size(), 1U);
    // The text quotes the limit with one decimal in the model's units.
    EXPECT_THAT(velocity[0].text, HasSubstr("up to 1.0 m/s"));
}

TEST(DesignChecks, AStoppedExecuteFindsNothingEvenOverOldResults) {
    Solved boosters = solvedExample("boosters.json");
    // The example first yields findings, so the empty results below come from the Stopped status
    // and not from a model with nothing to report.
    ASSERT_FALSE(designChecks(*boosters.doc, boosters.status, {}).empty());
    boosters.doc->ductLength = -1; // the next Execute stops on its duct check
    const SolutionStatus stopped = solve(*boosters.doc);
    ASSERT_EQ(stopped, SolutionStatus::Stopped);
    // The previous run's results are still in the model, yet a Stopped status gives no findings
    // from them.
    EXPECT_TRUE(designChecks(*boosters.doc, stopped, {}).empty());
    // The model remembers how its last Execute ended.
    EXPECT_EQ(boosters.doc->lastRun, SolutionStatus::Stopped);
    // The overload without a status uses the model's lastRun.
    EXPECT_TRUE(designChecks(*boosters.doc, {}).empty());
}

TEST(DesignChecks, AFixedQuantityBeyondEveryFanCurveIsNoted) {
    Solved fixed = solvedExample("fixed-quantity-face.json");
    ASSERT_EQ(fixed.status, SolutionStatus::FixedQuantity);
    CFlowmarDoc& doc = *fixed.doc;
    // The face segment carries the fixed 8 m³/s; the open-end branch holds nothing in this mode.
    const auto leakage = withCode(designChecks(doc, fixed.status, {}), FindingCode::Leakage);
    ASSERT_EQ(leakage.size(), 1U);
    EXPECT_EQ(leakage[0].severity, FindingSeverity::Note);
    // 11.77 m³/s leave the fan and 8 reach the face, so 11.77 − 8 = 3.77 m³/s leak.
    EXPECT_THAT(leakage[0].text, HasSubstr("3.77 m³/s of 11.77 m³/s"));
    // A curve whose shut-off lies far below what the face quantity needs, and one far above.
    testing::addCurveFan(doc, 0, {{10, 1, 50}, {5, 2, 60}});
    auto findings = withCode(designChecks(doc, fixed.status, {}), FindingCode::BoosterPressure);
    ASSERT_EQ(findings.size(), 1U);
    EXPECT_THAT(findings[0].text, HasSubstr("kPa"));
    // With a far stronger curve added as well, no BoosterPressure finding is expected.
    testing::addCurveFan(doc, 0, {{1e7, 1, 50}, {5e6, 2, 60}});
    EXPECT_TRUE(
        withCode(designChecks(doc, fixed.status, {}), FindingCode::BoosterPressure).empty());
}

TEST(DesignChecks, TextsAreInTheModelsUnits) {
    Solved boosters = solvedExample("boosters.json");
    // Only the unit system changes; no new Execute is run, so the findings come from the same
    // results.
    boosters.doc->unitSystem = kImperial;
    const auto suction =
        withCode(designChecks(*boosters.doc, boosters.status, {}), FindingCode::Suction);
    ASSERT_FALSE(suction.empty());
    EXPECT_THAT(suction[0].text, HasSubstr("3,281 ft")); // 1,000 m
    EXPECT_THAT(suction[0].text, HasSubstr("in.w.g."));
    const auto leakage =
        withCode(designChecks(*boosters.doc, boosters.status, {}), FindingCode::Leakage);
    ASSERT_EQ(leakage.size(), 1U);
    EXPECT_THAT(leakage[0].text, HasSubstr("kcfm per 100 ft"));
}

// DesignCriteria::over takes each field from the left-hand criteria when set, otherwise from the
// right-hand ones; fields unset in both keep their default through the accessors.
TEST(DesignChecks, CriteriaFallBackOneByOne) {
    DesignCriteria commandLine;
    commandLine.requiredFaceQuantity = 12;
    DesignCriteria model;
    model.requiredFaceQuantity = 10;
    model.maxLeakageShare = 0.3;
    const DesignCriteria merged = commandLine.over(model);
    EXPECT_EQ(merged.requiredFaceQuantity, 12);
    EXPECT_DOUBLE_EQ(merged.leakageShare(), 0.3);
    EXPECT_DOUBLE_EQ(merged.efficiencyFraction(), DesignCriteria::kDefaultMinEfficiencyFraction);
    EXPECT_FALSE(merged.velocityMin.has_value());
}

} // namespace
} // namespace flowmar
