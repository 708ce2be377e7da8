/*
 * Tests the JSON form of duct models and fan databases. A fully filled model is written, read back
 * and solved, to show that nothing the writer emits is lost. A table of bad inputs pins the exact
 * message each refusal gives. readJsonModel returns an empty string on success and a message
 * naming the fault otherwise, and several tests rely on it leaving the target document untouched
 * when it refuses. Further tests cover keys left out, the object count checked before parsing,
 * parse faults reported with line and column, and duplicate keys. The fan database tests check
 * point sorting and refusal of unknown unit-system codes.
 */
#include "core/commands/execute_command.h"
#include "core/fans/fan_database_doc.h"
#include "core/files/fan_database_json.h"
#include "core/files/json_model.h"
#include "core/model/flowmar_doc.h"
#include "core/model/messages.h"
#include "core/model/units.h"
#include "support/fake_ui_port.h"
#include "support/file_models.h"
#include "support/models.h"

#include <gtest/gtest.h>

#include <ostream>

namespace flowmar {
namespace {

// A model with something in every list.
CFlowmarDoc fullModel() {
    // Starts from the support helper's duct model and then fills every list the writer emits, so a
    // round trip passes through each key.
    CFlowmarDoc doc = testing::ductModel(1500, 1.1);
    doc.unitSystem = 0;
    doc.ductType = kExhausting;
    doc.leakageResistance100 = 5000;
    doc.executionMode = 2;
    // The em dash, diameter sign and superscripts make the round trip carry non-ASCII text through
    // writing and reading.
    doc.notepadText = "Drive 3 — Ø 1.1 m, 0.5 m³/s per m² at the face";
    doc.entryShockFactor = 0.5;
    doc.exitShockFactor = 1.0;
    doc.entryTypeIndex = 1;
    doc.exitTypeIndex = 1;
    doc.zonesOff = 0;
    doc.autoTransitionOff = 0;
    const double ends[] = {600, 900, 1500};
    const double diameters[] = {1.1, 0.9, 1.1};
    // Zones are indexed from 1, and each one starts where the previous one ends. That gives 0–600,
    // 600–900 and 900–1500, which together cover the whole 1500 of the duct model.
    for (int z = 1; z <= 3; ++z) {
        doc.zoneStart[z] = z == 1 ? 0 : ends[z - 2];
        doc.zoneEnd[z] = ends[z - 1];
        doc.zoneDiameter[z] = diameters[z - 1];
        doc.zoneFrictionFactor[z] = 0.0025;
        doc.zoneLeakageResistance100[z] = 8000;
    }
    // Only row 1 of each shock-loss list is filled, which is enough to make the writer emit each
    // list.
    doc.smoothElbowDistance[1] = 300;
    doc.smoothElbowFactor[1] = 0.21;
    doc.smoothElbowText1[1] = "1.5";
    doc.smoothElbowText2[1] = "90";
    doc.mitredElbowDistance[1] = 450;
    doc.mitredElbowFactor[1] = 1.1;
    doc.mitredElbowText[1] = "90";
    doc.damperDistance[1] = 700;
    doc.damperFactor[1] = 0.52;
    doc.damperText[1] = "10";
    doc.screenDistance[1] = 1500;
    doc.fixedResistanceDistance[1] = 1200;
    doc.fixedResistanceValue[1] = 2.5;
    // Fan 1 gets a three-point curve and fan 2 a fixed pressure. The round trip then expects
    // fanCurvePointCount to stay 3 while a fourth, zero-pressure point is derived on reading.
    testing::addCurveFan(doc, 0, {{4000, 8, 65}, {3000, 14, 78}, {1500, 20, 70}});
    testing::addFixedPressureFan(doc, 800, 1200);
    doc.fanManufacturer[1] = "Quarry Fans";
    doc.fanModel[1] = "QF-1100";
    // The degree sign checks that non-ASCII text survives in a fan field as well.
    doc.fanSetting[1] = "35°";
    // Only two criteria are set, so the round trip can check that criteria left open stay unset
    // after reading.
    doc.designCriteria.requiredFaceQuantity = 12.5;
    doc.designCriteria.velocityMax = 20;
    // Every requirement input is given a value, so the whole-struct comparison after reading
    // covers each field, including the diesel unit list and its factors.
    AirRequirementInputs& air = doc.airRequirement;
    air.ruleSet = "multi-unit-2.7";
    air.dieselUnits = {{"LHD", 200, 1}, {"Utility", 100, 2}};
    air.dieselRatePerKW = 0.045;
    air.dieselUnitFactors = {1, 0.75, 0.5};
    air.peopleAddedToDiesel = false;
    air.people = 6;
    air.ratePerPerson = 0.05;
    air.altitude = 1200;
    air.headingArea = 16;
    air.minFaceVelocity = 0.25;
    air.gasEmission = 0.01;
    air.gasLimit = 0.01;
    air.gasIntake = 0;
    air.explosiveKg = 200;
    air.fumeLitresPerKg = 40;
    air.fumeLimitPpm = 25;
    air.headingVolume = 2000;
    air.mixingEfficiency = 0.5;
    air.clearanceMinutes = 30;
    return doc;
}

// Writing the model that was read must give the first text exactly, byte for byte. Solving both
// models must give identical branch flows, so reading changes neither the stored keys nor the
// solution.
TEST(JsonModel, RoundTripGivesTheSameTextAndTheSameSolution) {
    CFlowmarDoc original = fullModel();
    const std::string text = writeJsonModel(original);
    CFlowmarDoc read;
    ASSERT_EQ(readJsonModel(text, read), "");
    EXPECT_EQ(writeJsonModel(read), text);
    EXPECT_EQ(read.fanCurvePointCount[1], 3);
    // Curve arrays are indexed [point][fan], so this is fan 1's fourth point, one past the three
    // stored points.
    EXPECT_EQ(read.fanCurvePressure[4][1], 0) << "the free-delivery point is derived again";
    EXPECT_GT(read.fanCurveQuantity[4][1], 20);
    EXPECT_EQ(read.fanFixedPressureTag[2], 1);
    EXPECT_EQ(read.fanFixedPressureFlag[2], 1);
    EXPECT_EQ(read.fanHasCurve[1], 1);
    EXPECT_EQ(read.fanHasCurve[2], 0);
    // The value is compared with exact equality, so any rounding in writing or reading the number
    // would fail here.
    EXPECT_EQ(read.fanDistance[1], 0.00001);
    EXPECT_EQ(read.fanSetting[1], "35°");
    EXPECT_EQ(read.designCriteria.requiredFaceQuantity, 12.5);
    EXPECT_EQ(read.designCriteria.velocityMax, 20);
    EXPECT_FALSE(read.designCriteria.velocityMin) << "a criterion left open stays open";
    EXPECT_FALSE(read.designCriteria.maxLeakageShare);
    EXPECT_EQ(read.airRequirement, original.airRequirement) << "every requirement input kept";

    // The fake port collects the solver's messages so that they can be printed if the solve fails.
    testing::FakeUiPort port;
    ASSERT_TRUE(Execute(original, port)) << ::testing::PrintToString(port.messages);
    // The same port is reused; only the success of the second solve and its flows are checked.
    ASSERT_TRUE(Execute(read, port));
    EXPECT_EQ(read.results.branchFlow, original.results.branchFlow);
}

// A model with no criteria and no air requirement must omit both keys entirely. Reading it into a
// document that held some criteria must clear them, which shows that reading replaces values
// rather than merging them.
TEST(JsonModel, AModelWithoutCriteriaWritesNoCriteriaKey) {
    const std::string text = writeJsonModel(testing::ductModel(1000, 0.8));
    EXPECT_EQ(text.find("designCriteria"), std::string::npos);
    EXPECT_EQ(text.find("airRequirement"), std::string::npos);
    CFlowmarDoc read;
    read.designCriteria.requiredFaceQuantity = 3;
    read.airRequirement.people = 4;
    ASSERT_EQ(readJsonModel(text, read), "");
    EXPECT_FALSE(read.designCriteria.anySet()) << "criteria of the model read before are gone";
    EXPECT_FALSE(read.airRequirement.anySet()) << "so is its air requirement";
}

// Keys absent from the text take the values of a freshly built document, not the values the target
// held. The 99 for leakagePathCount and the 0.002 for frictionFactor are therefore fresh defaults,
// unrelated to the ductLength of 99 set before.
TEST(JsonModel, KeysLeftOutTakeTheNewModelDefaults) {
    CFlowmarDoc read;
    read.ductLength = 99;
    ASSERT_EQ(readJsonModel(R"({"ductLength": 1000, "ductDiameter": 0.9})", read), "");
    const CFlowmarDoc fresh;
    EXPECT_EQ(read.ductLength, 1000);
    EXPECT_EQ(read.leakageResistance100, fresh.leakageResistance100);
    EXPECT_EQ(read.leakagePathCount, 99);
    EXPECT_EQ(read.frictionFactor, 0.002);
    EXPECT_EQ(read.fanCount, 0);
    // Even an empty object is a valid model; it resets ductLength to its default of 0.
    EXPECT_EQ(readJsonModel("{}", read), "");
    EXPECT_EQ(read.ductLength, 0);
}

// Every key is checked before anything is stored. The refused text lists a valid ductLength first,
// yet ductLength keeps 77.
TEST(JsonModel, ReplacesTheModelOnlyWhenTheWholeTextIsValid) {
    CFlowmarDoc doc;
    doc.setTitle("Drive 3");
    doc.ductLength = 77;
    int heard = 0;
    // The counter shows that the document's observers still reach their subscriber after a
    // successful read.
    const auto token = doc.observers().subscribe([&](DocumentEvent) { ++heard; });
    EXPECT_NE(readJsonModel(R"({"ductLength": 1000, "ductDiameter": "wide"})", doc), "");
    EXPECT_EQ(doc.ductLength, 77);
    ASSERT_EQ(readJsonModel(R"({"ductLength": 1000})", doc), "");
    EXPECT_EQ(doc.ductLength, 1000);
    EXPECT_EQ(doc.title(), "Drive 3");
    // The count is exactly one, so the two reads notified nothing, and the single update reached
    // the observer subscribed before them.
    doc.updateAllViews();
    EXPECT_EQ(heard, 1) << "the views stay with the document";
}

// why names the case in test output. message is a std::string so that a case can join a prefix to
// a shared message constant.
struct RefusalCase {
    const char* why;
    const char* text;
    std::string message;
    // Makes gtest print the case's reason instead of a dump of its bytes.
    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.why; }
};

class JsonModelRefusal : public ::testing::TestWithParam<RefusalCase> {};

// Each case reads into a fresh document, and the whole message is compared exactly.
TEST_P(JsonModelRefusal, NamesTheKeyAtFault) {
    CFlowmarDoc doc;
    EXPECT_EQ(readJsonModel(GetParam().text, doc), GetParam().message) << GetParam().why;
}

// Entry numbers in messages count from 1. The first fan, which has a single point, is reported as
// "Fan 1" even though a valid fan follows it. 1e309 is refused by the parser because it does not
// fit a double. Coded settings are checked against their lists, so values such as 0, 7 or -1 are
// named in the refusal with the allowed codes spelled out.
INSTANTIATE_TEST_SUITE_P(
    JsonModel, JsonModelRefusal,
    ::testing::Values(
        RefusalCase{"a typo", R"({"ductLenght": 1000})", "Unknown key \"ductLenght\"."},
        RefusalCase{"a text for a number", R"({"airDensity": "1.2"})",
                    "The key \"airDensity\" must be a number."},
        RefusalCase{"a fraction for a count", R"({"leakagePathCount": 9.5})",
                    "The key \"leakagePathCount\" must be a whole number within the 32-bit "
                    "range."},
        RefusalCase{"too many leakage paths", R"({"leakagePathCount": 150})",
                    "The key \"leakagePathCount\" must lie between 0 and 99."},
        RefusalCase{"a number for a flag", R"({"fans": [{"useFixedPressure": 1}]})",
                    "The key \"useFixedPressure\" in \"fans\" entry 1 must be true or false."},
        RefusalCase{"an unknown key in a list entry", R"({"screens": [{"distance": 5, "c": 1}]})",
                    "Unknown key \"c\" in \"screens\" entry 1."},
        RefusalCase{"eleven zones", R"({"zones": [{},{},{},{},{},{},{},{},{},{},{}]})",
                    "The list \"zones\" holds 11 entries; at most 10 fit."},
        RefusalCase{"a list that is no list", R"({"fans": {}})",
                    "The key \"fans\" must be a list."},
        RefusalCase{"a refused curve names the fan",
                    R"({"fans": [{"points": [{"pressure": 1, "quantity": 1}]},
                                 {"points": [{"pressure": 2000, "quantity": 20},
                                             {"pressure": 1000, "quantity": 10}]}]})",
                    "Fan 1: " + std::string(messages::kCurveTooFewPoints)},
        RefusalCase{"not an object", "[1, 2]", "The model must be a JSON object."},
        RefusalCase{"a number beyond a double stops the parser itself", R"({"ductLength": 1e309})",
                    "The model holds a number too large to be read."},
        RefusalCase{"more sweeps than the General page takes", R"({"iterationLimit": 100001})",
                    "The key \"iterationLimit\" is refused: the iteration limit (100001) lies "
                    "above 100,000, the most the General page takes."},
        RefusalCase{"a duct type outside its list is never read as one of its values",
                    R"({"ductType": 0})",
                    "The key \"ductType\" is refused: the duct type (0) must be 1 (forcing) "
                    "or 2 (exhausting)."},
        RefusalCase{"an unknown design criterion", R"({"designCriteria": {"faceQ": 3}})",
                    "Unknown key \"faceQ\" in \"designCriteria\"."},
        RefusalCase{"criteria that are no object", R"({"designCriteria": 3})",
                    "The key \"designCriteria\" must be an object."},
        RefusalCase{"a share above one", R"({"designCriteria": {"maxLeakageShare": 1.5}})",
                    "The key \"maxLeakageShare\" in \"designCriteria\" must lie from 0 to 1."},
        RefusalCase{"no face quantity to require",
                    R"({"designCriteria": {"requiredFaceQuantity": 0}})",
                    "The key \"requiredFaceQuantity\" in \"designCriteria\" must be above 0."},
        RefusalCase{"a velocity range upside down",
                    R"({"designCriteria": {"velocityMin": 20, "velocityMax": 5}})",
                    "In \"designCriteria\", \"velocityMin\" must not exceed \"velocityMax\"."},
        RefusalCase{"an unknown requirement input", R"({"airRequirement": {"peoples": 3}})",
                    "Unknown key \"peoples\" in \"airRequirement\"."},
        RefusalCase{"a gas limit above the whole air",
                    R"({"airRequirement": {"gasEmission": 0.01, "gasLimit": 1.5}})",
                    "In \"airRequirement\", \"gasLimit\" must lie above 0 and up to 1."},
        RefusalCase{"a diesel unit counted 0 times",
                    R"({"airRequirement": {"dieselUnits": [{"ratedPowerKW": 100, "count": 0}]}})",
                    "In \"airRequirement\", \"count\" must be a whole number from 1 to 1,000."},
        RefusalCase{"an unknown key in a diesel unit",
                    R"({"airRequirement": {"dieselUnits": [{"power": 100}]}})",
                    "Unknown key \"power\" in \"dieselUnits\" entry 1."},
        RefusalCase{"people as a fraction", R"({"airRequirement": {"people": 2.5}})",
                    "The key \"people\" in \"airRequirement\" must be a whole number within "
                    "the 32-bit range."},
        RefusalCase{"a negative heading volume", R"({"airRequirement": {"headingVolume": -5}})",
                    "In \"airRequirement\", \"headingVolume\" must lie above 0 and up to "
                    "1,000,000,000."},
        RefusalCase{"no rule set named", R"({"airRequirement": {"ruleSet": ""}})",
                    "The key \"ruleSet\" in \"airRequirement\" must name a rule set."},
        RefusalCase{"a solution mode outside its list", R"({"solutionMode": 2})",
                    "The key \"solutionMode\" is refused: the solution mode (2) must be 0 "
                    "(fixed quantity) or 1 (fans)."},
        // The codes below would otherwise run as one of their listed values without a word.
        RefusalCase{"a unit system of 7 would show Imperial", R"({"unitSystem": 7})",
                    "The key \"unitSystem\" is refused: the unit system (7) must be 0 "
                    "(Imperial) or 1 (SI)."},
        RefusalCase{"a negative unit system", R"({"unitSystem": -1})",
                    "The key \"unitSystem\" is refused: the unit system (-1) must be 0 "
                    "(Imperial) or 1 (SI)."},
        RefusalCase{"an execution mode beyond detailed", R"({"executionMode": 9})",
                    "The key \"executionMode\" is refused: the execution mode (9) must be 0 "
                    "(quick), 1 (normal) or 2 (detailed)."},
        RefusalCase{"a zones switch neither on nor off", R"({"zonesOff": 5})",
                    "The key \"zonesOff\" is refused: the zones switch (5) must be 0 (zones "
                    "applied) or 1 (zones off)."},
        RefusalCase{"a transition switch neither on nor off", R"({"autoTransitionOff": -1})",
                    "The key \"autoTransitionOff\" is refused: the transition losses switch (-1) "
                    "must be 0 (transition losses added) or 1 (transition losses off)."},
        RefusalCase{"an entrance type below the list", R"({"entryTypeIndex": 0})",
                    "The key \"entryTypeIndex\" is refused: the entrance type (0) must be 1 "
                    "(sharp), 2 (flanged), 3 (formed bell) or 4 (do not include)."},
        RefusalCase{"an exit type above the list", R"({"exitTypeIndex": 5})",
                    "The key \"exitTypeIndex\" is refused: the exit type (5) must be 1 "
                    "(abrupt), 2 (flanged), 3 (diffuser) or 4 (do not include)."},
        RefusalCase{"a zero line switch of 2", R"({"plotZeroPressure": 2})",
                    "The key \"plotZeroPressure\" is refused: the zero pressure line switch (2) "
                    "must be 0 (not drawn) or 1 (drawn)."}));

// 100000 is accepted as the highest limit, and there is no matching floor: a limit of 7 is read as
// it stands.
TEST(JsonModel, IterationLimitsUpToTheGeneralPagesMostAreKept) {
    CFlowmarDoc doc;
    EXPECT_EQ(readJsonModel(R"({"iterationLimit": 100000})", doc), "");
    EXPECT_EQ(doc.iterationLimit, 100000);
    EXPECT_EQ(readJsonModel(R"({"iterationLimit": 7})", doc), "") << "below 100 stays too";
    EXPECT_EQ(doc.iterationLimit, 7);
}

// Only the fixed prefix is checked here; the wording after it is pinned in the line-and-column
// test.
TEST(JsonModel, InvalidJsonSaysWhere) {
    CFlowmarDoc doc;
    const std::string message = readJsonModel("{\"ductLength\": }", doc);
    // rfind with a start position of 0 matches only at the beginning, so it acts as a starts-with
    // check.
    EXPECT_EQ(message.rfind("The model is not valid JSON: ", 0), 0u) << message;
}

// What a person reads when a hand-edited model does not parse: the fault in words and where it
// is, never the parser's internal numbering.
TEST(JsonModel, AListFarBeyondAnyModelIsRefusedBeforeParsing) {
    // 100000 empty objects in the list plus the root object give the 100001 that the message
    // counts. The count is taken before parsing.
    std::string text = R"({"zones": [)";
    for (int i = 0; i < 100'000; ++i) {
        text += i == 0 ? "{}" : ",{}";
    }
    text += "]}";
    CFlowmarDoc doc;
    EXPECT_EQ(readJsonModel(text, doc),
              "The model holds 100001 objects; no model or fan database holds more than 4000, so "
              "a list in it is longer than it can be.");
    // The fullest model there can be still reads, and braces inside a text are no objects.
    std::string full = R"({"ductLength": 3000, "ductDiameter": 1, "notepadText": ")" +
                       std::string(900, '{') + R"(", "fans": [)";
    // Each fan gets kMaxCurvePoints points, with pressure falling by 200 and quantity rising by 1
    // per point. Point 1 is 3800 at quantity 1 and point 2 is 3600 at quantity 2, so every curve
    // is in falling-pressure order.
    for (int f = 1; f <= kMaxFans; ++f) {
        full += std::string(f == 1 ? "" : ",") + R"({"distance": )" + std::to_string(f * 10) +
                R"(, "points": [)";
        for (int m = 1; m <= kMaxCurvePoints; ++m) {
            full += std::string(m == 1 ? "" : ",") + R"({"pressure": )" +
                    std::to_string(4000 - 200 * m) + R"(, "quantity": )" + std::to_string(m) + "}";
        }
        full += "]}";
    }
    full += R"(], "zones": [)";
    // Each zone spans 300: zone 1 runs 0–300, zone 2 runs 300–600, and so on up to kMaxZones.
    for (int z = 1; z <= kMaxZones; ++z) {
        full += std::string(z == 1 ? "" : ",") + R"({"start": )" + std::to_string((z - 1) * 300) +
                R"(, "end": )" + std::to_string(z * 300) + "}";
    }
    // Each pass first closes the previous list with "]" (the zones list on the first pass) and
    // then opens the next one. The final "]}" closes screens and the root object.
    for (const char* list : {"smoothElbows", "mitredElbows", "dampers", "screens"}) {
        full += std::string(R"(], ")") + list + R"(": [)";
        for (int r = 1; r <= kShockLossRows; ++r) {
            full += std::string(r == 1 ? "" : ",") + R"({"distance": )" + std::to_string(r) + "}";
        }
    }
    full += "]}";
    CFlowmarDoc read;
    // The 900 braces inside the notepad text are not counted as objects, so the fullest model
    // stays under the limit and reads.
    ASSERT_EQ(readJsonModel(full, read), "");
    EXPECT_EQ(read.fanCount, kMaxFans);
    EXPECT_EQ(read.fanCurvePointCount[kMaxFans], kMaxCurvePoints);
}

TEST(JsonModel, ParseFaultsAreToldInWordsWithLineAndColumn) {
    struct Case {
        const char* why;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"a value left out", "{\"ductLength\": }",
         "The model is not valid JSON: unexpected \"}\" at line 1, column 16."},
        {"a comma too many, on the third line", "{\n  \"ductLength\": 100,\n}",
         "The model is not valid JSON: unexpected \"}\" at line 3, column 1."},
        {"a file cut short", "{\"ductLength\": 100,\n  \"duct",
         "The model is not valid JSON: it ends before the JSON is complete (line 2, column 8)."},
        {"a key given twice silently took its last value",
         "{\"ductLength\": 100, \"ductLength\": 200}",
         "The model gives the key \"ductLength\" twice in one object."},
        {"twice inside a list entry", R"({"zones": [{"length": 1, "length": 2}]})",
         "The model gives the key \"length\" twice in one object."},
    };
    for (const Case& c : cases) {
        CFlowmarDoc doc;
        const std::string message = readJsonModel(c.text, doc);
        EXPECT_EQ(message, c.message) << c.why;
        // The underlying parser's exception tag must never appear in the message a person reads.
        EXPECT_EQ(message.find("json.exception"), std::string::npos) << c.why;
    }
    // Duplicates are checked per object, so the same key in two list entries is allowed.
    CFlowmarDoc doc;
    EXPECT_EQ(readJsonModel(R"({"zones": [{"length": 1}, {"length": 2}]})", doc).find("twice"),
              std::string::npos)
        << "the same key in two objects is no duplicate";
    // The fan database reader reports duplicate keys too, naming the fan database rather than the
    // model.
    CFanDatabaseDoc db;
    EXPECT_EQ(readJsonFanDatabase(R"({"unitSystem": 1, "unitSystem": 0})", db),
              "The fan database gives the key \"unitSystem\" twice in one object.");
}

// The two given points come back sorted by falling pressure, with a third point added at the end.
// Its quantity of 27 is where the straight line through (3000, 9) and (1500, 18) meets zero
// pressure.
TEST(JsonFanDatabase, RoundTripNormalisesAndKeepsTheUnitFlag) {
    const char* text = R"({
  "unitSystem": 0,
  "fanDatabase": [
    {"manufacturer": "Quarry Fans", "model": "QF-900", "setting": "A", "curveDensity": 1.2,
     "points": [{"pressure": 1500, "quantity": 18, "efficiency": 70},
                {"pressure": 3000, "quantity": 9, "efficiency": 60}]}
  ]
})";
    CFanDatabaseDoc db;
    ASSERT_EQ(readJsonFanDatabase(text, db), "");
    EXPECT_EQ(db.unitSystem, 0);
    EXPECT_EQ(db.fanCount, 1);
    EXPECT_EQ(db.fans[1].points[1].pressure, 3000) << "sorted by falling pressure";
    EXPECT_DOUBLE_EQ(db.fans[1].points[3].quantity, 27);
    CFanDatabaseDoc again;
    ASSERT_EQ(readJsonFanDatabase(writeJsonFanDatabase(db), again), "");
    // The normalised list must survive its own write and read unchanged.
    EXPECT_EQ(again.fans, db.fans);
    // The list must be under "fanDatabase"; a "fans" key is refused.
    EXPECT_NE(readJsonFanDatabase(R"({"fans": []})", again), "");
}

// Each code outside the list is refused with the message built from the same shared pieces, and
// the database keeps the unit system it had.
TEST(JsonFanDatabase, AUnitSystemOutsideItsListIsRefusedAndLeavesTheDatabase) {
    for (const int code : {5, -1, 2}) {
        CFanDatabaseDoc db;
        db.unitSystem = kImperial;
        const std::string text =
            R"({"unitSystem": )" + std::to_string(code) + R"(, "fanDatabase": []})";
        EXPECT_EQ(
            readJsonFanDatabase(text, db),
            "The key \"unitSystem\" is refused: " +
                messages::codeRefused(messages::kUnitSystemCode, code, messages::kUnitSystemCodes) +
                ".")
            << code;
        EXPECT_EQ(db.unitSystem, kImperial) << code << ": nothing read is kept";
    }
}

} // namespace
} // namespace flowmar
