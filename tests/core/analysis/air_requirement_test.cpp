// The air requirement's criteria against hand-computed cases, one table each, the governing
// choice, where each rate comes from, and the faults of an incomplete or impossible input.
#include "core/analysis/air_requirement.h"
#include "core/model/air_requirement_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

namespace flowmar {
namespace {

namespace texts = air_requirement_texts;

// A fault is reported as a test failure and returns an empty requirement, so the callers' checks
// fail without stopping the test.
AirRequirement computed(const AirRequirementInputs& inputs, const RuleSet* set = nullptr) {
    auto result = airRequirement(inputs, set);
    if (const auto* fault = std::get_if<std::string>(&result)) {
        ADD_FAILURE() << *fault;
        return {};
    }
    return std::get<AirRequirement>(result);
}

// The "(no fault)" text lets an EXPECT_EQ against an expected fault print a readable mismatch when
// the inputs are accepted.
std::string faultOf(const AirRequirementInputs& inputs, const RuleSet* set = nullptr) {
    auto result = airRequirement(inputs, set);
    const auto* fault = std::get_if<std::string>(&result);
    return fault ? *fault : std::string("(no fault)");
}

// The one criterion of a result that has one.
RequirementCriterion only(const AirRequirement& r) {
    // A count other than one is reported, and a default criterion is returned so the caller's
    // field checks can still run.
    if (r.criteria.size() != 1) {
        ADD_FAILURE() << r.criteria.size() << " criteria";
        return {};
    }
    return r.criteria.front();
}

// This set gives a diesel rate and three unit factors, each with its own citation. It gives no
// people rates.
RuleSet multiUnitSet() {
    RuleSet set;
    set.name = "multi";
    set.dieselRatePerKW = 0.045;
    set.dieselRateSource = {"Reg A", "s. 1", "a copy", "check the current text"};
    set.dieselUnitFactors = {1, 0.75, 0.5};
    set.dieselUnitFactorsSource = {"Reg A", "s. 2", "a copy", "check the current text"};
    return set;
}

struct DieselCase {
    const char* why;
    std::vector<DieselUnit> units;
    std::vector<double> factors; // stored in the model; empty: all 1
    double rate;
    double expected; // m³/s
};

class DieselCriterion : public ::testing::TestWithParam<DieselCase> {};

// Each case fills only diesel inputs, so exactly one criterion comes back.
TEST_P(DieselCriterion, WeightsTheUnitsLargestFirst) {
    const DieselCase& c = GetParam();
    AirRequirementInputs in;
    in.dieselUnits = c.units;
    in.dieselUnitFactors = c.factors;
    in.dieselRatePerKW = c.rate;
    const RequirementCriterion& diesel = only(computed(in));
    EXPECT_EQ(diesel.code, RequirementCode::Diesel);
    EXPECT_NEAR(diesel.quantity, c.expected, 1e-12) << c.why;
}

// In the first case the fourth unit also takes 0.5, so units beyond the factor list are weighted
// by its last factor.
INSTANTIATE_TEST_SUITE_P(
    HandComputed, DieselCriterion,
    ::testing::Values(
        // 0.045 × (200 + 0.75 × 150 + 0.5 × 100 + 0.5 × 100) = 0.045 × 412.5
        DieselCase{"four units, factors 1 / 0.75 / 0.5",
                   {{"LHD", 200, 1}, {"Truck", 150, 1}, {"Utility", 100, 2}},
                   {1, 0.75, 0.5},
                   0.045,
                   18.5625},
        // Sorted before weighting: 0.045 × (200 + 0.75 × 150 + 0.5 × 100 + 0.5 × 100)
        DieselCase{"units typed smallest first are sorted",
                   {{"Utility", 100, 2}, {"Truck", 150, 1}, {"LHD", 200, 1}},
                   {1, 0.75, 0.5},
                   0.045,
                   18.5625},
        // A count of 3 is three units: 100 + 75 + 50 = 225 kW effective
        DieselCase{"a count expands", {{"Utility", 100, 3}}, {1, 0.75, 0.5}, 0.045, 10.125},
        // No factors: every unit counts whole, 0.045 × 550
        DieselCase{"no factors weights every unit 1",
                   {{"LHD", 200, 1}, {"Truck", 150, 1}, {"Utility", 100, 2}},
                   {},
                   0.045,
                   24.75},
        // 2.83 m³/min per hp = 2.83 / 60 / 0.7457 m³/s per kW, × 150 kW
        DieselCase{"one unit at 2.83 m³/min per hp",
                   {{"LHD", 150, 1}},
                   {},
                   2.83 / 60 / 0.7457,
                   2.83 / 60 / 0.7457 * 150}));

// Each case either gives a stored rate with no bands, or gives bands for the rate to be picked by
// altitude.
struct PeopleCase {
    const char* why;
    int people;
    std::optional<double> stored; // the model's rate per person
    std::vector<AltitudeBand> bands;
    std::optional<double> altitude;
    double expected;
};

class PeopleCriterion : public ::testing::TestWithParam<PeopleCase> {};

// The set is passed and named in the inputs, so its bands apply wherever no rate is stored.
TEST_P(PeopleCriterion, RatePerPersonTimesPeople) {
    const PeopleCase& c = GetParam();
    RuleSet set;
    set.name = "bands";
    set.peopleRates = c.bands;
    set.peopleRateSource = {"Reg B", "art. 5", "a copy", "check the current text"};
    AirRequirementInputs in;
    in.ruleSet = set.name;
    in.people = c.people;
    in.ratePerPerson = c.stored;
    in.altitude = c.altitude;
    const RequirementCriterion& people = only(computed(in, &set));
    EXPECT_EQ(people.code, RequirementCode::People);
    EXPECT_NEAR(people.quantity, c.expected, 1e-12) << c.why;
}

// The last case puts 3000 m exactly at a band's start and expects that band: 3 × 5/60 = 0.25 m³/s.
INSTANTIATE_TEST_SUITE_P(
    HandComputed, PeopleCriterion,
    ::testing::Values(PeopleCase{"a typed rate: 0.05 × 6", 6, 0.05, {}, std::nullopt, 0.3},
                      PeopleCase{"one band needs no altitude: 0.05 × 10",
                                 10,
                                 std::nullopt,
                                 {{0, 0.05}},
                                 std::nullopt,
                                 0.5},
                      // 2,000 m lies in the band from 1,500 m: 4 m³/min = 1/15 m³/s per person
                      PeopleCase{"the band of the altitude",
                                 10,
                                 std::nullopt,
                                 {{0, 0.05}, {1500, 4.0 / 60}, {3000, 5.0 / 60}},
                                 2000.0,
                                 10 * 4.0 / 60},
                      PeopleCase{"a band's start belongs to it",
                                 3,
                                 std::nullopt,
                                 {{0, 0.05}, {1500, 4.0 / 60}, {3000, 5.0 / 60}},
                                 3000.0,
                                 3 * 5.0 / 60}));

struct VelocityCase {
    double area;
    double velocity;
    double expected;
};

class VelocityCriterion : public ::testing::TestWithParam<VelocityCase> {};

TEST_P(VelocityCriterion, MinimumVelocityTimesArea) {
    const VelocityCase& c = GetParam();
    AirRequirementInputs in;
    in.headingArea = c.area;
    in.minFaceVelocity = c.velocity;
    const RequirementCriterion& velocity = only(computed(in));
    EXPECT_EQ(velocity.code, RequirementCode::Velocity);
    EXPECT_NEAR(velocity.quantity, c.expected, 1e-12);
}

// 16 m² × 0.25 m/s = 4 m³/s, and 22.5 × 0.3 = 6.75 m³/s.
INSTANTIATE_TEST_SUITE_P(HandComputed, VelocityCriterion,
                         ::testing::Values(VelocityCase{16, 0.25, 4.0},
                                           VelocityCase{22.5, 0.3, 6.75}));

struct GasCase {
    const char* why;
    double emission;
    double limit;
    std::optional<double> intake;
    double expected;
};

class GasCriterion : public ::testing::TestWithParam<GasCase> {};

// The quantity is emission ÷ (limit − intake), and an unset intake counts as 0.
TEST_P(GasCriterion, EmissionOverTheMarginToTheLimit) {
    const GasCase& c = GetParam();
    AirRequirementInputs in;
    in.gasEmission = c.emission;
    in.gasLimit = c.limit;
    in.gasIntake = c.intake;
    const RequirementCriterion& gas = only(computed(in));
    EXPECT_EQ(gas.code, RequirementCode::Gas);
    EXPECT_NEAR(gas.quantity, c.expected, 1e-12) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    HandComputed, GasCriterion,
    ::testing::Values(GasCase{"fresh intake: 0.01 ÷ 0.01", 0.01, 0.01, 0.0, 1.0},
                      GasCase{"intake left out reads as fresh air", 0.01, 0.01, std::nullopt, 1.0},
                      // 0.02 ÷ (0.01 − 0.002) = 2.5
                      GasCase{"gas already in the intake", 0.02, 0.01, 0.002, 2.5}));

struct BlastCase {
    const char* why;
    double kg, litresPerKg, volume, limitPpm, efficiency, minutes;
    std::optional<double> expected; // none: the fumes start at or below the limit
};

class BlastCriterion : public ::testing::TestWithParam<BlastCase> {};

// Q = V ÷ (efficiency × clearance seconds) × ln(C₀ ÷ limit). Re-entry time solves the same formula
// for time, so it is inversely proportional to the air given.
TEST_P(BlastCriterion, PerfectMixingClearsToTheLimitInTheClearanceTime) {
    const BlastCase& c = GetParam();
    AirRequirementInputs in;
    in.explosiveKg = c.kg;
    in.fumeLitresPerKg = c.litresPerKg;
    in.headingVolume = c.volume;
    in.fumeLimitPpm = c.limitPpm;
    in.mixingEfficiency = c.efficiency;
    in.clearanceMinutes = c.minutes;
    const AirRequirement r = computed(in);
    // When the fumes start at or below the limit, there is no criterion and no re-entry time at
    // any quantity, here tried at 10 m³/s.
    if (!c.expected) {
        EXPECT_TRUE(r.empty()) << c.why;
        EXPECT_FALSE(reentryMinutes(in, 10.0)) << c.why;
        return;
    }
    const RequirementCriterion& blast = only(r);
    EXPECT_EQ(blast.code, RequirementCode::Blast);
    EXPECT_NEAR(blast.quantity, *c.expected, 1e-3) << c.why;
    // The re-entry time at the required quantity is the clearance time; at twice it, half.
    ASSERT_TRUE(reentryMinutes(in, blast.quantity));
    EXPECT_NEAR(*reentryMinutes(in, blast.quantity), c.minutes, 1e-9);
    EXPECT_NEAR(*reentryMinutes(in, 2 * blast.quantity), c.minutes / 2, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    HandComputed, BlastCriterion,
    ::testing::Values(
        // C₀ = 200 × 40 L = 8 m³ in 2,000 m³ = 4,000 ppm; 2000 ÷ (0.5 × 1800 s) × ln(160)
        BlastCase{"200 kg in 2,000 m³ to 25 ppm in 30 min", 200, 40, 2000, 25, 0.5, 30, 11.2781},
        // C₀ = 50 × 20 L in 1,000 m³ = 1,000 ppm; 1000 ÷ 600 s × ln(20) = 4.9929
        BlastCase{"whole mixing, 10 min", 50, 20, 1000, 50, 1.0, 10, 4.99289},
        // C₀ = 1 × 10 L in 1,000 m³ = 10 ppm, below a limit of 25 ppm
        BlastCase{"fumes below the limit need no air", 1, 10, 1000, 25, 0.5, 30, std::nullopt}));

// The four criteria come to diesel 18.5625, velocity 4, gas 1 and blast about 11.278 m³/s. The
// largest, diesel, is the required face quantity.
TEST(AirRequirement, TheLargestCriterionGovernsAndIsTheRequiredFaceQuantity) {
    AirRequirementInputs in;
    in.dieselUnits = {{"LHD", 200, 1}, {"Truck", 150, 1}, {"Utility", 100, 2}};
    in.dieselRatePerKW = 0.045;
    in.dieselUnitFactors = {1, 0.75, 0.5};
    in.headingArea = 16;
    in.minFaceVelocity = 0.25;
    in.gasEmission = 0.01;
    in.gasLimit = 0.01;
    in.explosiveKg = 200;
    in.fumeLitresPerKg = 40;
    in.headingVolume = 2000;
    in.fumeLimitPpm = 25;
    in.mixingEfficiency = 0.5;
    in.clearanceMinutes = 30;
    AirRequirement r = computed(in);
    ASSERT_EQ(r.criteria.size(), 4u);
    EXPECT_EQ(r.governingCriterion().code, RequirementCode::Diesel);
    EXPECT_DOUBLE_EQ(r.requiredFaceQuantity(), 18.5625);

    // A shorter clearance time makes the blast govern: 2000 ÷ (0.5 × 600 s) × ln(160) = 33.83.
    in.clearanceMinutes = 10;
    r = computed(in);
    EXPECT_EQ(r.governingCriterion().code, RequirementCode::Blast);
    EXPECT_NEAR(r.requiredFaceQuantity(), 33.834, 1e-3);
}

// A later criterion takes over only when strictly larger. At an exact tie of 1 m³/s, velocity,
// listed before gas, stays governing.
TEST(AirRequirement, EqualQuantitiesLeaveTheFirstGoverning) {
    AirRequirementInputs in;
    in.headingArea = 4;
    in.minFaceVelocity = 0.25; // 1 m³/s
    in.gasEmission = 0.01;
    in.gasLimit = 0.01; // 1 m³/s
    const AirRequirement r = computed(in);
    ASSERT_EQ(r.criteria.size(), 2u);
    EXPECT_EQ(r.governingCriterion().code, RequirementCode::Velocity);
}

// With the set adding people to diesel, the two become one DieselAndPeople criterion whose source
// cites both articles. No altitude is needed because the set has one band.
TEST(AirRequirement, PeopleAddedToTheDieselAirMakeOneCriterion) {
    RuleSet set;
    set.name = "added";
    set.dieselRatePerKW = 0.0633;
    set.dieselRateSource = {"Reg C", "art. 132", "a copy", "check the current text"};
    set.peopleRates = {{0, 0.05}};
    set.peopleRateSource = {"Reg C", "art. 138", "a copy", "check the current text"};
    set.peopleAddedToDiesel = true;
    set.peopleAddedSource = {"Reg C", "art. 132", "a copy", "check the current text"};
    AirRequirementInputs in;
    in.ruleSet = set.name;
    in.dieselUnits = {{"LHD", 200, 1}};
    in.people = 10;
    // 0.0633 × 200 + 0.05 × 10 = 12.66 + 0.5
    const RequirementCriterion& both = only(computed(in, &set));
    EXPECT_EQ(both.code, RequirementCode::DieselAndPeople);
    EXPECT_NEAR(both.quantity, 13.16, 1e-12);
    EXPECT_NE(both.source.find("art. 132"), std::string::npos) << both.source;
    EXPECT_NE(both.source.find("art. 138"), std::string::npos) << both.source;

    // Compared rather than added, the larger of the two governs.
    in.peopleAddedToDiesel = false;
    const AirRequirement apart = computed(in, &set);
    ASSERT_EQ(apart.criteria.size(), 2u);
    EXPECT_EQ(apart.governingCriterion().code, RequirementCode::Diesel);
    EXPECT_NEAR(apart.requiredFaceQuantity(), 12.66, 1e-12);
}

// The source reads as the rate's label and citation, then a space, then the factors' label and
// citation.
TEST(AirRequirement, EachRateSaysWhereItComesFrom) {
    const RuleSet set = multiUnitSet();
    AirRequirementInputs in;
    in.ruleSet = set.name;
    in.dieselUnits = {{"LHD", 200, 1}, {"Truck", 150, 1}};

    // From the rule set: its citations, the rate's and the factors'.
    const std::string cited = only(computed(in, &set)).source;
    EXPECT_EQ(cited,
              texts::labelledSource(texts::kRateWhat, texts::citation(set.dieselRateSource)) + " " +
                  texts::labelledSource(texts::kFactorsWhat,
                                        texts::citation(set.dieselUnitFactorsSource)));

    // A rate typed over the set's is the engineer's.
    in.dieselRatePerKW = 0.05;
    EXPECT_EQ(only(computed(in, &set)).source,
              texts::labelledSource(texts::kRateWhat, texts::kTypedSource) + " " +
                  texts::labelledSource(texts::kFactorsWhat,
                                        texts::citation(set.dieselUnitFactorsSource)));

    // The set not loaded: the model's stored rates still compute, and say so.
    in.dieselRatePerKW = 0.045;
    in.dieselUnitFactors = {1, 0.75, 0.5};
    const RequirementCriterion stored = only(computed(in, nullptr));
    EXPECT_NEAR(stored.quantity, 0.045 * (200 + 0.75 * 150), 1e-12);
    EXPECT_NE(stored.source.find(texts::storedSource(set.name)), std::string::npos)
        << stored.source;
}

// Each case carries exactly one missing or impossible input, and the fault text must match word
// for word.
TEST(AirRequirement, RefusesWhatCannotBeComputed) {
    struct Case {
        const char* why;
        AirRequirementInputs inputs;
        std::string fault;
    };
    AirRequirementInputs velocityAlone;
    velocityAlone.minFaceVelocity = 0.3;
    AirRequirementInputs dieselWithoutRate;
    dieselWithoutRate.dieselUnits = {{"LHD", 200, 1}};
    AirRequirementInputs setNotLoaded = dieselWithoutRate;
    // A named but unloaded set with no stored rate is reported as the set not being loaded, not as
    // a missing rate.
    setNotLoaded.ruleSet = "someone-elses";
    AirRequirementInputs intakeAtLimit;
    intakeAtLimit.gasEmission = 0.01;
    intakeAtLimit.gasLimit = 0.01;
    // With the intake at the limit the margin is zero, and this is refused before any division.
    intakeAtLimit.gasIntake = 0.01;
    AirRequirementInputs blastWithoutVolume;
    blastWithoutVolume.explosiveKg = 200;
    blastWithoutVolume.fumeLitresPerKg = 40;
    blastWithoutVolume.fumeLimitPpm = 25;
    blastWithoutVolume.mixingEfficiency = 0.5;
    blastWithoutVolume.clearanceMinutes = 30;
    // The heading volume is added so that the efficiency of 1.5 is the only fault left.
    AirRequirementInputs efficiencyAboveOne = blastWithoutVolume;
    efficiencyAboveOne.headingVolume = 2000;
    efficiencyAboveOne.mixingEfficiency = 1.5;
    AirRequirementInputs rateWithoutPeople;
    rateWithoutPeople.ratePerPerson = 0.05;
    const Case cases[] = {
        {"a velocity without its area", velocityAlone,
         texts::missingInput(texts::kVelocityTitle, texts::kHeadingArea)},
        {"diesel units and no rate anywhere", dieselWithoutRate,
         texts::rateMissing(texts::kDieselTitle, texts::kRatePerKW)},
        {"the rate's set is not loaded", setNotLoaded,
         texts::ruleSetNotLoaded(texts::kDieselTitle, texts::kRatePerKW, "someone-elses")},
        {"gas already at its limit in the intake", intakeAtLimit,
         std::string(texts::kIntakeNotBelowLimit)},
        {"a blast without the heading's volume", blastWithoutVolume,
         texts::missingInput(texts::kBlastTitle, texts::kHeadingVolume)},
        {"a mixing efficiency above 1", efficiencyAboveOne,
         texts::outsideRange("mixingEfficiency", 0, 1, false, true)},
        {"a rate per person and nobody", rateWithoutPeople,
         texts::missingInput(texts::kPeopleTitle, texts::kPeopleCount)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(faultOf(c.inputs), c.fault) << c.why;
    }
}

// Default inputs fill no criterion, and this gives an empty result rather than a fault.
TEST(AirRequirement, NoInputsIsAnEmptyRequirementNotAFault) {
    EXPECT_TRUE(computed({}).empty());
}

TEST(AirRequirement, ChoosingARuleSetStoresItsRatesAndKeepsTypedOnes) {
    const RuleSet set = multiUnitSet();
    AirRequirementInputs typed;
    typed.ratePerPerson = 0.06; // the set gives none: stays the engineer's
    typed.dieselRatePerKW = 0.1;
    // Choosing the set overwrites the typed diesel rate 0.1 with its 0.045 and copies its factors.
    // The person rate stays 0.06 because the set has none, and adding people stays off as in the
    // set.
    const AirRequirementInputs chosen = withRuleSet(typed, set);
    EXPECT_EQ(chosen.ruleSet, "multi");
    EXPECT_EQ(chosen.dieselRatePerKW, 0.045);
    EXPECT_EQ(chosen.dieselUnitFactors, (std::vector<double>{1, 0.75, 0.5}));
    EXPECT_EQ(chosen.ratePerPerson, 0.06);
    EXPECT_FALSE(chosen.peopleAddedToDiesel);
}

} // namespace
} // namespace flowmar
