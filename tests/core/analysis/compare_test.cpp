/*
 * Tests compareModels and the reports made from it. compareModels takes two solved models, A and
 * B, and lists the inputs that differ by key, with both values in A's units. It also gives each
 * result side by side with its difference and percentage, the fans found in only one model, and
 * the design checks of each. comparisonText and comparisonJson render that comparison. Both
 * helpers give solved models: example executes each model after reading it, and
 * solvedDuctWithOneFan builds and executes a 1,000 m duct with one fan at its start.
 */
#include "core/analysis/compare.h"
#include "core/analysis/compare_report.h"
#include "core/engine/execute.h"
#include "core/files/model_file.h"
#include "core/model/flowmar_doc.h"
#include "core/model/units.h"
#include "support/models.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace flowmar {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

std::unique_ptr<CFlowmarDoc> example(const std::string& name) {
    FileRead<CFlowmarDoc> read = readModelFile(std::string(FLOWMAR_EXAMPLES) + "/" + name);
    EXPECT_TRUE(read.ok()) << name;
    // Executed so the comparison has results to set side by side.
    Execute(*read.document);
    return std::move(read.document);
}

std::vector<std::string> keysOf(const ModelComparison& comparison) {
    std::vector<std::string> keys;
    for (const InputDifference& input : comparison.inputs) {
        keys.push_back(input.key);
    }
    return keys;
}

// A name that is missing records a failure and returns an empty static row, so the test goes on.
const ResultComparison& resultNamed(const ModelComparison& comparison, const std::string& name) {
    for (const ResultComparison& row : comparison.results) {
        if (row.name == name) {
            return row;
        }
    }
    ADD_FAILURE() << "no result " << name;
    static const ResultComparison none;
    return none;
}

CFlowmarDoc solvedDuctWithOneFan() {
    CFlowmarDoc doc = testing::ductModel(1000, 0.9);
    testing::addTypicalFan(doc, 0);
    Execute(doc);
    return doc;
}

TEST(CompareModels, AModelComparedWithItselfListsNoDifferences) {
    for (const char* name : {"forcing-one-fan.json", "boosters.json", "zones-and-losses.json",
                             "fixed-quantity-fan.json", "imperial.json", "exhausting.dct"}) {
        const auto doc = example(name);
        const ModelComparison comparison = compareModels(*doc, *doc);
        EXPECT_TRUE(comparison.inputs.empty()) << name;
        EXPECT_TRUE(noDifferences(comparison)) << name;
        EXPECT_TRUE(comparison.fansOnlyInA.empty() && comparison.fansOnlyInB.empty()) << name;
        ASSERT_FALSE(comparison.results.empty()) << name;
        for (const ResultComparison& row : comparison.results) {
            ASSERT_TRUE(row.a.has_value()) << name << ": " << row.name;
            // Each result of a model against itself differs by exactly 0.
            EXPECT_EQ(row.difference, 0.0) << name << ": " << row.name;
        }
        EXPECT_THAT(comparisonText(comparison, name, name), HasSubstr("Inputs that differ: none."));
    }
}

// Two examples list exactly the inputs in which their files differ, read off the files by hand.
TEST(CompareModels, TwoExamplesListExactlyTheInputsThatDiffer) {
    // Keys come in a fixed order, and ElementsAreArray checks that order as well as the keys.
    std::vector<std::string> boosterKeys{"ductLength",    "ductDiameter",    "leakageResistance100",
                                         "exitTypeIndex", "exitShockFactor", "fanModel:1",
                                         "fanSetting:1"};
    // Fan 1's curve keys run point by point, with quantity, pressure and efficiency for each of
    // points 1 to 5.
    for (int p = 1; p <= 5; ++p) {
        const std::string at = "1:" + std::to_string(p);
        for (const char* value :
             {"fanCurveQuantity:", "fanCurvePressure:", "fanCurveEfficiency:"}) {
            boosterKeys.push_back(value + at);
        }
    }
    // The two boosters only B has come last, one key per fan.
    boosterKeys.insert(boosterKeys.end(), {"fan:2", "fan:3"});
    const struct {
        const char* a;
        const char* b;
        std::vector<std::string> keys;
        const char* why;
    } cases[] = {
        {"fixed-quantity-face.json",
         "fixed-quantity-fan.json",
         {"fixedQuantity", "fixedQuantityLocation"},
         "the same duct with its fixed quantity given at the other end"},
        {"forcing-one-fan.json",
         "fixed-quantity-face.json",
         {"ductLength", "solutionMode", "fixedQuantity", "exitTypeIndex", "exitShockFactor",
          "fan:1"},
         "a fan-mode model against a fixed-quantity one without fans"},
        {"forcing-one-fan.json", "boosters.json", boosterKeys,
         "another fan on every point of its curve, and two boosters only B has"},
        {"forcing-one-fan.dct",
         "forcing-one-fan.json",
         {},
         "the binary and the JSON form of one model hold the same inputs"},
    };
    for (const auto& c : cases) {
        const auto a = example(c.a);
        const auto b = example(c.b);
        EXPECT_THAT(keysOf(compareModels(*a, *b)), ElementsAreArray(c.keys)) << c.why;
    }
}

// Each edit of a copy shows as exactly its own key, with both values in A's units.
TEST(CompareModels, AnEditedCopyListsTheEditedInputOnly) {
    const CFlowmarDoc a = solvedDuctWithOneFan();
    const struct {
        std::function<void(CFlowmarDoc&)> edit;
        const char* key;
        CompareValue valueA;
        CompareValue valueB;
        const char* why;
    } cases[] = {
        {[](CFlowmarDoc& d) { d.ductLength = 1200; }, "ductLength", 1000.0, 1200.0,
         "a study input takes the study's key"},
        {[](CFlowmarDoc& d) { d.fanDistance[1] = 50; }, "fanDistance:1", 0.00001, 50.0,
         "a fan's input is numbered from 1"},
        {[](CFlowmarDoc& d) { d.ductType = kExhausting; }, "ductType", std::string("Forcing"),
         std::string("Exhausting"), "a choice is shown by its name"},
        {[](CFlowmarDoc& d) { d.zoneEnd[2] = 300; }, "zoneEnd:2", 0.0, 300.0,
         "a zone row carries its number"},
        {[](CFlowmarDoc& d) { d.fanCurvePressure[3][1] = 1900; }, "fanCurvePressure:1:3", 1800.0,
         1900.0, "a curve point carries the fan and the point"},
        {[](CFlowmarDoc& d) { d.designCriteria.requiredFaceQuantity = 8; }, "requiredFaceQuantity",
         CompareValue(), 8.0, "a criterion set only in B"},
        {[](CFlowmarDoc& d) { d.damperFactor[4] = 0.5; }, "damperFactor:4", 0.0, 0.5,
         "a shock-loss row carries its number"},
    };
    for (const auto& c : cases) {
        CFlowmarDoc b = a;
        c.edit(b);
        const ModelComparison comparison = compareModels(a, b);
        ASSERT_EQ(comparison.inputs.size(), 1U) << c.why;
        EXPECT_EQ(comparison.inputs[0].key, c.key) << c.why;
        EXPECT_EQ(comparison.inputs[0].a, c.valueA) << c.why;
        EXPECT_EQ(comparison.inputs[0].b, c.valueB) << c.why;
    }
}

TEST(CompareModels, ValuesAreGivenInTheUnitsOfA) {
    CFlowmarDoc a = solvedDuctWithOneFan();
    a.unitSystem = kImperial;
    CFlowmarDoc b = a;
    b.unitSystem = kSI;
    b.ductLength = 1200;
    Execute(b);
    const ModelComparison comparison = compareModels(a, b);
    // The unit system is itself an input, so it is listed before the length.
    EXPECT_THAT(keysOf(comparison), ElementsAreArray({"unitSystem", "ductLength"}));
    const InputDifference& length = comparison.inputs[1];
    EXPECT_EQ(length.unit, "ft");
    // Both lengths are shown in A's imperial units, converted by toShown.
    EXPECT_DOUBLE_EQ(std::get<double>(length.a), toShown(Quantity::Length, 1000, kImperial));
    EXPECT_DOUBLE_EQ(std::get<double>(length.b), toShown(Quantity::Length, 1200, kImperial));
    const ResultComparison& face = resultNamed(comparison, "Face Quantity");
    EXPECT_EQ(face.unit, "kcfm");
    // The face quantity is branchFlow at index 2 × segmentCount.
    const int nb = b.segmentCount;
    ASSERT_TRUE(face.b.has_value());
    EXPECT_DOUBLE_EQ(*face.b,
                     toShown(Quantity::AirQuantity,
                             b.results.branchFlow[static_cast<std::size_t>(2 * nb)], kImperial));
}

TEST(CompareModels, ResultsSideBySideWithTheirDifferenceAndPercentage) {
    const CFlowmarDoc a = solvedDuctWithOneFan();
    CFlowmarDoc b = a;
    b.ductLength = 1500;
    Execute(b);
    const ModelComparison comparison = compareModels(a, b);
    const ResultComparison& face = resultNamed(comparison, "Face Quantity");
    const auto faceOf = [](const CFlowmarDoc& d) {
        return d.results.branchFlow[static_cast<std::size_t>(2 * d.segmentCount)];
    };
    ASSERT_TRUE(face.a && face.b && face.difference && face.percent);
    EXPECT_DOUBLE_EQ(*face.a, faceOf(a));
    EXPECT_DOUBLE_EQ(*face.b, faceOf(b));
    // A longer duct with the same fan leaks more on the way and delivers less.
    EXPECT_LT(*face.difference, 0);
    // The percentage is relative to A: (B − A) / A × 100.
    EXPECT_DOUBLE_EQ(*face.percent, (faceOf(b) - faceOf(a)) / faceOf(a) * 100);
    // One fan: the total input power is that fan's, air power over efficiency.
    const ResultComparison& fan = resultNamed(comparison, "Input Power of Fan 1");
    const ResultComparison& total = resultNamed(comparison, "Total Input Power");
    ASSERT_TRUE(fan.a && total.a);
    EXPECT_DOUBLE_EQ(*total.a, *fan.a);
    const double pressure = a.results.fanPressure[1];
    const double efficiency = a.results.fanEfficiency[1];
    const ResultComparison& quantity = resultNamed(comparison, "Quantity of Fan 1");
    ASSERT_TRUE(quantity.a);
    // Power is pressure × quantity / 1000 / (efficiency / 100), with efficiency held in per cent:
    // 2,000 × 10 / 1000 / 0.8 = 25.
    EXPECT_NEAR(*fan.a, pressure * *quantity.a / 1000 / (efficiency / 100), 1e-9);
    EXPECT_FALSE(noDifferences(comparison));
}

TEST(CompareModels, AFanInOneModelOnlyIsListedAsSuch) {
    const CFlowmarDoc a = solvedDuctWithOneFan();
    CFlowmarDoc b = a;
    testing::addTypicalFan(b, 500);
    // The fan's key carries its manufacturer as its value, which is what the checks below compare.
    b.fanManufacturer[2] = "Quarrystone Air";
    Execute(b);
    // The same models are compared both ways round, so fan 2 is once only in B and once only in A.
    for (const bool bHasIt : {true, false}) {
        const ModelComparison comparison = bHasIt ? compareModels(a, b) : compareModels(b, a);
        EXPECT_EQ(comparison.fansOnlyInB, bHasIt ? std::vector<int>{2} : std::vector<int>{});
        EXPECT_EQ(comparison.fansOnlyInA, bHasIt ? std::vector<int>{} : std::vector<int>{2});
        ASSERT_THAT(keysOf(comparison), ElementsAreArray({"fan:2"}));
        const InputDifference& fan = comparison.inputs[0];
        EXPECT_EQ(bHasIt ? fan.b : fan.a, CompareValue(std::string("Quarrystone Air")));
        EXPECT_EQ(bHasIt ? fan.a : fan.b, CompareValue());
        const ResultComparison& power = resultNamed(comparison, "Input Power of Fan 2");
        EXPECT_EQ(power.a.has_value(), !bHasIt);
        EXPECT_EQ(power.b.has_value(), bHasIt);
        // With one side missing there is no difference to give.
        EXPECT_FALSE(power.difference.has_value());
        const std::string text = comparisonText(comparison, "a.json", "b.json");
        EXPECT_THAT(text, HasSubstr(bHasIt ? "Fan 2 is only in B." : "Fan 2 is only in A."));
    }
}

TEST(CompareModels, AModelThatStoppedHasNoResults) {
    const CFlowmarDoc a = solvedDuctWithOneFan();
    CFlowmarDoc b = a;
    // A stopped run leaves B without results.
    b.ductDiameter = 0; // Execute refuses a duct without a diameter
    Execute(b);
    ASSERT_EQ(b.lastRun, SolutionStatus::Stopped);
    const ModelComparison comparison = compareModels(a, b);
    for (const ResultComparison& row : comparison.results) {
        EXPECT_TRUE(row.a.has_value()) << row.name;
        EXPECT_FALSE(row.b.has_value()) << row.name;
        EXPECT_FALSE(row.difference.has_value()) << row.name;
    }
    // A model that stopped has no design checks.
    EXPECT_TRUE(comparison.checksB.empty());
}

TEST(CompareReport, JsonHoldsInputsResultsAndTheChecksOfEach) {
    const auto a = example("forcing-one-fan.json");
    const auto b = example("boosters.json");
    const ModelComparison comparison = compareModels(*a, *b);
    const nlohmann::json j = nlohmann::json::parse(comparisonJson(comparison));
    ASSERT_EQ(j["inputs"].size(), comparison.inputs.size());
    EXPECT_EQ(j["inputs"][0]["key"], "ductLength");
    EXPECT_EQ(j["inputs"][0]["name"], "Duct Length");
    // The two examples differ in length, 1,000 against 3,000 m.
    EXPECT_EQ(j["inputs"][0]["a"], 1000.0);
    EXPECT_EQ(j["inputs"][0]["b"], 3000.0);
    // The last input is the booster only B has: null in A, its manufacturer string in B.
    const nlohmann::json& onlyB = j["inputs"].back();
    EXPECT_EQ(onlyB["key"], "fan:3");
    EXPECT_TRUE(onlyB["a"].is_null());
    EXPECT_TRUE(onlyB["b"].is_string());
    ASSERT_EQ(j["results"].size(), comparison.results.size());
    const nlohmann::json& face = j["results"][0];
    EXPECT_EQ(face["name"], "Face Quantity");
    // The difference is B less A.
    EXPECT_DOUBLE_EQ(face["difference"].get<double>(),
                     face["b"].get<double>() - face["a"].get<double>());
    EXPECT_EQ(j["checks"]["a"].size(), comparison.checksA.size());
    EXPECT_EQ(j["checks"]["b"].size(), comparison.checksB.size());
}

} // namespace
} // namespace flowmar
