// The Air Requirement dialog's values: an untouched form gives the stored inputs back exactly in
// either unit system, a typed value is converted from the shown units, a rule set's rates replace
// the boxes it fills, a bad box or cell is named, and the result table marks the governing row.
#include "core/analysis/air_requirement_form.h"
#include "core/model/air_requirement_texts.h"
#include "core/model/messages.h"
#include "core/model/units.h"

#include <gtest/gtest.h>

#include <variant>

namespace flowmar {
namespace {

using namespace air_requirement_form;
namespace texts = air_requirement_texts;

// The diesel rows total 200.3 + 2 × 150 = 500.3 kW, which makes diesel the largest criterion of
// the five filled in. Altitude and gas intake stay unset.
AirRequirementInputs heading() {
    AirRequirementInputs in;
    in.dieselUnits = {{"LHD", 200.3, 1}, {"Truck", 150, 2}};
    in.dieselRatePerKW = 0.045;
    in.people = 6;
    in.ratePerPerson = 0.05;
    in.headingArea = 16.1;
    in.minFaceVelocity = 0.25;
    in.gasEmission = 0.01;
    in.gasLimit = 0.01;
    in.explosiveKg = 200;
    in.fumeLitresPerKg = 40;
    in.fumeLimitPpm = 25;
    in.headingVolume = 2000;
    in.mixingEfficiency = 0.5;
    in.clearanceMinutes = 30;
    return in;
}

// A fault becomes a test failure and yields default inputs, so the expectations that follow still
// run and report their own mismatches.
AirRequirementInputs read(const AirRequirementForm& form, const AirRequirementInputs& before,
                          const RuleSet* set, int units) {
    auto result = readAirRequirementForm(form, before, set, units);
    if (const auto* fault = std::get_if<PageFault>(&result)) {
        ADD_FAILURE() << fault->message;
        return {};
    }
    return std::get<AirRequirementInputs>(result);
}

TEST(AirRequirementForm, AnUntouchedFormGivesTheStoredInputsBackExactly) {
    // Equality is checked on the whole struct, so no stored value may drift through its shown
    // units. For example, 200.3 kW shown in imperial must read back as exactly 200.3.
    for (const int units : {kSI, kImperial}) {
        const AirRequirementInputs in = heading();
        EXPECT_EQ(read(airRequirementForm(in, units), in, nullptr, units), in) << units;
    }
}

TEST(AirRequirementForm, TypedValuesAreReadInTheShownUnits) {
    const AirRequirementInputs in = heading();
    AirRequirementForm form = airRequirementForm(in, kImperial);
    // The box is read in ft² and stored as 100 × imperial::kSquareFoot m².
    form.boxes[kHeadingArea] = "100";     // ft²
    // A percent box is divided by 100: 0.5 % is stored as 0.005.
    form.boxes[kGasLimitPercent] = "0.5"; // %
    form.boxes[kAltitude] = "";           // stays unset
    // The two rows appended here become form rows three and four. Only the Bolter row survives, so
    // it lands at index 2 of the three units.
    form.units.push_back({"", "", ""});   // an empty row is no unit
    form.units.push_back({"Bolter", "134.1", ""});
    const AirRequirementInputs typed = read(form, in, nullptr, kImperial);
    EXPECT_DOUBLE_EQ(*typed.headingArea, 100 * imperial::kSquareFoot);
    EXPECT_DOUBLE_EQ(*typed.gasLimit, 0.005);
    EXPECT_FALSE(typed.altitude);
    ASSERT_EQ(typed.dieselUnits.size(), 3u);
    EXPECT_NEAR(typed.dieselUnits[2].ratedPowerKW, 100, 1e-9); // 134.1 hp
    EXPECT_EQ(typed.dieselUnits[2].count, 1) << "an empty count is one unit";
}

TEST(AirRequirementForm, ARuleSetsRatesReplaceTheBoxesItFills) {
    RuleSet set;
    set.name = "bands";
    set.dieselRatePerKW = 0.06;
    set.dieselRateSource = {"Reg", "s. 1", "a copy", "check the current text"};
    set.peopleRates = {{0, 0.05}, {1500, 4.0 / 60}};
    set.peopleRateSource = {"Reg", "s. 2", "a copy", "check the current text"};
    // Only boxes for which the set carries a rate count as filled by it. The heading area is
    // always the engineer's.
    EXPECT_TRUE(ruleSetFills(&set, kDieselRate));
    EXPECT_TRUE(ruleSetFills(&set, kPersonRate));
    EXPECT_FALSE(ruleSetFills(&set, kHeadingArea));
    AirRequirementForm form = airRequirementForm(heading(), kSI);
    form.ruleSet = set.name;
    // Because the set fills the diesel box, the typed 9 is discarded and the set's 0.06 is stored.
    form.boxes[kDieselRate] = "9"; // read-only in the dialog; never the set's rate
    // With 2000 m typed, the band starting at 1500 m applies, giving 4 m³/min = 4/60 m³/s per
    // person. This replaces the 0.05 the heading stored.
    form.boxes[kAltitude] = "2000";
    const AirRequirementInputs in = read(form, heading(), &set, kSI);
    EXPECT_EQ(in.ruleSet, "bands");
    EXPECT_EQ(in.dieselRatePerKW, 0.06);
    EXPECT_EQ(in.ratePerPerson, 4.0 / 60) << "the band of the altitude typed";
}

TEST(AirRequirementForm, NamesTheBoxOrCellAtFault) {
    const auto labels = airRequirementLabels(kSI);
    const auto headings = dieselUnitHeadings(kSI);
    // Each case spoils one field of an otherwise untouched SI form. It expects the fault to carry
    // the field's label and index. For a grid cell it also carries the row and column, and
    // units[1] is reported as row 2.
    struct Case {
        const char* why;
        void (*spoil)(AirRequirementForm&);
        PageFault fault;
    };
    const Case cases[] = {
        {"letters in a box", [](AirRequirementForm& f) { f.boxes[kHeadingArea] = "16 m2"; },
         PageFault{messages::numberNeeded(labels[kHeadingArea]), kHeadingArea}},
        {"people as a fraction", [](AirRequirementForm& f) { f.boxes[kPeople] = "2.5"; },
         PageFault{messages::wholeNumberNeeded(labels[kPeople]), kPeople}},
        {"a unit without its power", [](AirRequirementForm& f) { f.units[1][1] = ""; },
         PageFault{messages::numberNeeded(headings[1]), kUnitGrid, 2, kUnitPower}},
        {"a mixing efficiency above 1",
         [](AirRequirementForm& f) { f.boxes[kMixingEfficiency] = "1.5"; },
         PageFault{labels[kMixingEfficiency] + ": " +
                       texts::outsideRange("mixingEfficiency", 0, 1, false, true),
                   kMixingEfficiency}},
    };
    for (const Case& c : cases) {
        AirRequirementForm form = airRequirementForm(heading(), kSI);
        c.spoil(form);
        auto result = readAirRequirementForm(form, heading(), nullptr, kSI);
        ASSERT_TRUE(std::holds_alternative<PageFault>(result)) << c.why;
        EXPECT_EQ(std::get<PageFault>(result), c.fault) << c.why;
    }
}

TEST(AirRequirementForm, TheTableMarksTheGoverningRowOrTellsTheFault) {
    // The heading fills all five criteria, giving five rows. shownText counts rows from 1, so row
    // 1 is the first criterion.
    const GridContent rows = airRequirementRows(airRequirement(heading(), nullptr), kSI);
    ASSERT_EQ(rows.rowCount(), 5);
    // 0.045 × (200.3 + 150 + 150) = 22.5135 governs
    EXPECT_EQ(rows.shownText(1, kCriterion),
              std::string(texts::kDieselTitle) + std::string(texts::kGoverningMark));
    EXPECT_EQ(rows.shownText(1, kQuantity), "22.5135 m³/s");
    // People is not the governing criterion, so its title carries no mark.
    EXPECT_EQ(rows.shownText(2, kCriterion), texts::kPeopleTitle);

    const std::string fault = texts::missingInput(texts::kVelocityTitle, texts::kHeadingArea);
    // A fault string in place of a result gives a one-row table holding the fault in the criterion
    // column, and an empty summary.
    const GridContent refused = airRequirementRows(fault, kSI);
    ASSERT_EQ(refused.rowCount(), 1);
    EXPECT_EQ(refused.shownText(1, kCriterion), fault);
    EXPECT_EQ(airRequirementSummary(fault, kSI), "");
    EXPECT_EQ(airRequirementSummary(airRequirement(heading(), nullptr), kSI),
              texts::requiredFaceLine("22.5135 m³/s", texts::kDieselTitle));
}

} // namespace
} // namespace flowmar
