/*
 * Tests the cost model and the brute-force search for the cheapest duct and fan layout.
 * presentWorthFactor and designCost give capital plus discounted energy, and parseFanCosts reads a
 * per-fan price table or names the line at fault. boosterPositions lists where a booster may
 * stand, checkDesignSearch refuses searches that cannot run, and designSearch evaluates every
 * candidate. The search is checked against an independent loop over evaluateDesign, its designs
 * are rebuilt with designModel and re-run through Execute and designChecks, and its results must
 * not depend on the thread count nor change the input model.
 */
#include "core/analysis/design_checks.h"
#include "core/analysis/design_search.h"
#include "core/engine/execute.h"
#include "core/fans/fan_database_doc.h"
#include "core/files/model_file.h"
#include "core/model/flowmar_doc.h"
#include "core/views/summary_conditions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace flowmar {
namespace {

std::unique_ptr<CFlowmarDoc> boosters() {
    return readModelFile(std::string(FLOWMAR_EXAMPLES) + "/boosters.json").document;
}

std::unique_ptr<CFanDatabaseDoc> database() {
    return readFanDatabase(std::string(FLOWMAR_EXAMPLES) + "/fan-database.json").document;
}

// Every fan costs 40,000 except fan 5, priced on its own at 90,000.
DesignCosts costs() {
    DesignCosts c;
    c.ductPerMetrePerMetreOfDiameter = 120;
    c.fanCost = 40'000;
    c.fanCosts[5] = 90'000;
    c.pricePerKwh = 0.12;
    c.hoursPerYear = 6000;
    c.years = 3;
    c.rate = 0.08;
    return c;
}

// Two diameters, three fans, none or one booster on a 250 m grid.
struct SmallSearch {
    std::unique_ptr<CFlowmarDoc> doc = boosters();
    std::unique_ptr<CFanDatabaseDoc> db = database();
    DesignSpace space;
    DesignConstraints constraints;

    SmallSearch() {
        space.diameters = {1.0, 1.2};
        space.fanNumbers = {3, 4, 5};
        space.maxBoosters = 1;
        space.spacing = 250;
        constraints.requiredFaceQuantity = 15;
    }
};

TEST(DesignCost, LifeCostIsCapitalAndDiscountedEnergy) {
    // At rate 0 the factor is just the number of years; otherwise it sums 1 / (1 + rate)^year for
    // each year.
    EXPECT_DOUBLE_EQ(presentWorthFactor(0, 10), 10);
    EXPECT_DOUBLE_EQ(presentWorthFactor(0.1, 1), 1 / 1.1);
    EXPECT_DOUBLE_EQ(presentWorthFactor(0.08, 3),
                     1 / 1.08 + 1 / (1.08 * 1.08) + 1 / std::pow(1.08, 3));
    // For a diameter of 1.2 m, a length of 3,000 m, fans 3 and 5 and 150 units of power: capital =
    // 120 × 1.2 × 3,000 + 40,000 + 90,000 = 562,000, and energy = 150 × 6,000 × 0.12 = 108,000 a
    // year.
    const DesignCost cost = designCost(costs(), 1.2, 3000, {3, 5}, 150);
    EXPECT_DOUBLE_EQ(cost.capital, 120 * 1.2 * 3000 + 40'000 + 90'000);
    EXPECT_DOUBLE_EQ(cost.energyPerYear, 150 * 6000 * 0.12);
    EXPECT_DOUBLE_EQ(cost.lifeCost,
                     cost.capital + cost.energyPerYear * presentWorthFactor(0.08, 3));
}

TEST(DesignCost, FanCostTablesAreReadOrRefusedNamingTheLine) {
    // CRLF endings, blank lines and spaces around the values are all accepted.
    const auto read = parseFanCosts("number,cost\r\n1,20000\n\n 3 , 40000.5 \n");
    using Prices = std::map<int, double>;
    ASSERT_TRUE(std::holds_alternative<Prices>(read));
    EXPECT_EQ(std::get<Prices>(read), (Prices{{1, 20000}, {3, 40000.5}}));
    const struct {
        const char* csv;
        const char* says;
    } rows[] = {
        {"", "must start with the line \"number,cost\""},
        {"fan,price\n1,2\n", "must start with the line \"number,cost\""},
        {"number,cost\n1,20000\n2,3,5\n", "Line 3 of the fan costs"},
        {"number,cost\n1,20 000\n", "Line 2 of the fan costs"},
        {"number,cost\n0,100\n", "Line 2 of the fan costs"},
        {"number,cost\n1,-5\n", "Line 2 of the fan costs"},
        {"number,cost\n1,5\n1,6\n", "prices fan 1 a second time"},
    };
    for (const auto& row : rows) {
        const auto fault = parseFanCosts(row.csv);
        ASSERT_TRUE(std::holds_alternative<std::string>(fault)) << row.csv;
        EXPECT_NE(std::get<std::string>(fault).find(row.says), std::string::npos)
            << std::get<std::string>(fault);
    }
}

TEST(DesignSearch, BoosterPositionsKeepASegmentFromTheMainFanAndTheEnds) {
    const auto doc = boosters(); // 3,000 m in 100 segments of 30 m, the main fan at the start
    DesignSpace space;
    space.spacing = 1000;
    // 3,000 m is the face itself, so it is not listed.
    EXPECT_EQ(boosterPositions(*doc, space), (std::vector<double>{1000, 2000}));
    space.spacing = 2985; // within a segment of the face
    EXPECT_TRUE(boosterPositions(*doc, space).empty());
    space.spacing = 20; // the first lies within a segment of the main fan
    EXPECT_EQ(boosterPositions(*doc, space).front(), 40);
    // With a 20 m spacing, 20 falls in the main fan's segment (0 to 30 m) and 2,980 in the face's
    // (2,970 to 3,000 m), leaving 40 and 2,960 as the ends.
    EXPECT_EQ(boosterPositions(*doc, space).back(), 2960);
}

TEST(DesignSearch, TheBestDesignIsTheCheapestOfEveryCandidateByBruteForce) {
    const SmallSearch s;
    ASSERT_FALSE(checkDesignSearch(*s.doc, *s.db, s.space, s.constraints, costs()).has_value());
    const DesignSearchResult found =
        designSearch(*s.doc, *s.db, s.space, s.constraints, costs(), 3, nullptr, 2);
    const std::vector<double> positions = boosterPositions(*s.doc, s.space);
    // Diameters × main fans × (no booster + one of three fans at each position); for example, 10
    // positions would give 2 × 3 × 31 = 186.
    EXPECT_EQ(found.candidates, 2 * 3 * (1 + 3 * static_cast<std::int64_t>(positions.size())));
    EXPECT_EQ(found.executed, found.candidates);

    std::optional<Design> cheapest;
    std::int64_t feasible = 0;
    for (const double diameter : s.space.diameters) {
        for (const int main : s.space.fanNumbers) {
            // The main fan stays where the model has its fan 1, and each layout adds at most one
            // booster.
            std::vector<std::vector<DesignFan>> layouts{{{main, s.doc->fanDistance[1]}}};
            for (const double at : positions) {
                for (const int booster : s.space.fanNumbers) {
                    layouts.push_back({{main, s.doc->fanDistance[1]}, {booster, at}});
                }
            }
            for (const auto& fans : layouts) {
                Design d;
                d.diameter = diameter;
                d.fans = fans;
                if (evaluateDesign(*s.doc, *s.db, s.constraints, costs(), d)) {
                    ++feasible;
                    // Strict < keeps the first design found among equal costs.
                    if (!cheapest || d.cost.lifeCost < cheapest->cost.lifeCost) {
                        cheapest = d;
                    }
                }
            }
        }
    }
    ASSERT_TRUE(cheapest.has_value()) << "the space holds a feasible design";
    EXPECT_EQ(found.feasible, feasible);
    ASSERT_FALSE(found.designs.empty());
    const Design& best = found.designs.front();
    EXPECT_EQ(best.diameter, cheapest->diameter);
    ASSERT_EQ(best.fans.size(), cheapest->fans.size());
    for (std::size_t i = 0; i < best.fans.size(); ++i) {
        EXPECT_EQ(best.fans[i].number, cheapest->fans[i].number);
        EXPECT_EQ(best.fans[i].distance, cheapest->fans[i].distance);
    }
    // Exact equality: both costs come from the same evaluation of the same design.
    EXPECT_EQ(best.cost.lifeCost, cheapest->cost.lifeCost);
    for (std::size_t i = 1; i < found.designs.size(); ++i) {
        EXPECT_LE(found.designs[i - 1].cost.lifeCost, found.designs[i].cost.lifeCost);
    }
}

// Each design reported, built again and run by Execute, passes every check on its own.
TEST(DesignSearch, EveryReportedDesignIsFeasibleWhenRunAgain) {
    const SmallSearch s;
    const DesignSearchResult found =
        designSearch(*s.doc, *s.db, s.space, s.constraints, costs(), 5, nullptr, 2);
    ASSERT_FALSE(found.designs.empty());
    for (const Design& design : found.designs) {
        CFlowmarDoc model = designModel(*s.doc, *s.db, design);
        const ExecuteResult run = Execute(model);
        ASSERT_EQ(run.status, SolutionStatus::Converged);
        // The face quantity the search stored must equal what a fresh Execute gives, to the bit.
        EXPECT_EQ(faceSegmentFlow(model), design.faceQuantity) << "Execute's numbers, bit for bit";
        EXPECT_GE(design.faceQuantity, s.constraints.requiredFaceQuantity);
        DesignCriteria criteria;
        criteria.requiredFaceQuantity = s.constraints.requiredFaceQuantity;
        for (const DesignFinding& finding : designChecks(model, run.status, criteria)) {
            EXPECT_EQ(finding.severity, FindingSeverity::Note) << finding.text;
            EXPECT_NE(finding.code, FindingCode::OffCurveHigh) << finding.text;
            EXPECT_NE(finding.code, FindingCode::OffCurveLow) << finding.text;
            EXPECT_NE(finding.code, FindingCode::LowEfficiency) << finding.text;
        }
        // Each reported design names what limits it.
        EXPECT_FALSE(design.binding.empty());
    }
}

TEST(DesignSearch, OneAndTwoThreadsFindTheSameDesignsAndTheModelIsUntouched) {
    const SmallSearch s;
    // A copy taken before searching, to show that the search never writes to the model it reads.
    const CFlowmarDoc before = *s.doc;
    const auto one = designSearch(*s.doc, *s.db, s.space, s.constraints, costs(), 4, nullptr, 1);
    const auto two = designSearch(*s.doc, *s.db, s.space, s.constraints, costs(), 4, nullptr, 2);
    ASSERT_EQ(one.designs.size(), two.designs.size());
    for (std::size_t i = 0; i < one.designs.size(); ++i) {
        // Designs carry their candidate index, so the same order means the same designs.
        EXPECT_EQ(one.designs[i].candidate, two.designs[i].candidate);
        EXPECT_EQ(one.designs[i].cost.lifeCost, two.designs[i].cost.lifeCost);
    }
    EXPECT_EQ(s.doc->ductDiameter, before.ductDiameter);
    EXPECT_EQ(s.doc->fanCount, before.fanCount);
    EXPECT_EQ(s.doc->fanModel[2], before.fanModel[2]);
}

TEST(DesignSearch, NoFeasibleDesignGivesTheNearestMissAndWhatRulesItOut) {
    SmallSearch s;
    // No booster and 60 m³/s at the face: no candidate in the space can meet the requirement.
    s.constraints.requiredFaceQuantity = 60;
    s.space.maxBoosters = 0;
    const auto found = designSearch(*s.doc, *s.db, s.space, s.constraints, costs(), 3, nullptr, 2);
    EXPECT_EQ(found.feasible, 0);
    EXPECT_TRUE(found.designs.empty());
    ASSERT_TRUE(found.nearestMiss.has_value());
    EXPECT_NE(found.nearestMiss->binding.find("face quantity"), std::string::npos)
        << found.nearestMiss->binding;
}

TEST(DesignSearch, ASearchThatCannotRunSaysWhy) {
    const struct {
        const char* what;
        void (*change)(SmallSearch&, DesignCosts&);
        const char* says;
    } rows[] = {
        {"no diameter", [](SmallSearch& s, DesignCosts&) { s.space.diameters.clear(); },
         "Give at least one duct diameter."},
        {"a fan the database lacks", [](SmallSearch& s, DesignCosts&) { s.space.fanNumbers = {9}; },
         "The fan database holds fans 1 to 5: there is no fan 9."},
        {"no requirement",
         [](SmallSearch& s, DesignCosts&) { s.constraints.requiredFaceQuantity = 0; },
         "The search needs a required face quantity above 0"},
        {"a fan without a price", [](SmallSearch&, DesignCosts& c) { c.fanCost.reset(); },
         "Fan 3 has no cost"},
        {"too many candidates",
         [](SmallSearch& s, DesignCosts&) {
             // Three boosters on a 30 m grid push the candidate count past the 1,000,000 limit.
             s.space.maxBoosters = 3;
             s.space.spacing = 30;
         },
         "more than 1,000,000 candidates"},
    };
    for (const auto& row : rows) {
        SmallSearch s;
        DesignCosts c = costs();
        row.change(s, c);
        const auto fault = checkDesignSearch(*s.doc, *s.db, s.space, s.constraints, c);
        ASSERT_TRUE(fault.has_value()) << row.what;
        EXPECT_NE(fault->find(row.says), std::string::npos) << *fault;
    }
}

} // namespace
} // namespace flowmar
