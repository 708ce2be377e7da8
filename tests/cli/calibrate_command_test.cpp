// flowmar-cli calibrate and leakage end to end: the JSON's keys and the fitted values of the
// shipped survey, the fitted model and graph written beside it, and the calls they refuse.
#include "core/files/model_file.h"
#include "core/model/flowmar_doc.h"
#include "run_cli.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace flowmar::cli {
namespace {

using flowmar::testing::TempFolder;

// The example model and the shipped survey; every calibrate test below fits this pair unless it
// swaps one side for a file of its own.
const std::string kModel = std::string(FLOWMAR_EXAMPLES) + "/forcing-one-fan.json";
const std::string kSurvey = std::string(FLOWMAR_EXAMPLES) + "/survey-forcing.csv";

// The stream is a temporary, so the text is flushed and the file closed at the end of the
// statement, before any call reads it; an existing file is truncated.
void writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path) << text;
}

TEST(CalibrateCommand, JsonGivesEachFittedValueItsIntervalAndEveryStation) {
    // With --json the whole fit goes to standard output as one document, which must parse; a
    // failed parse throws and fails the test.
    const Ran ran = runCli({"calibrate", "--json", kModel, kSurvey});
    ASSERT_EQ(ran.status, 0) << ran.err;
    const auto json = nlohmann::json::parse(ran.out);
    // Exactly two fitted values, friction first and leakage second: the checks below index them by
    // that order.
    ASSERT_EQ(json["parameters"].size(), 2U);
    EXPECT_EQ(json["parameters"][0]["name"], "friction");
    EXPECT_EQ(json["parameters"][1]["name"], "leakage");
    // Each fitted value has a positive standard error and a 95 % interval lying strictly on both
    // sides of it, so an interval of zero width fails.
    for (const auto& p : json["parameters"]) {
        EXPECT_TRUE(p["zone"].is_null());
        EXPECT_GT(p["standardError"].get<double>(), 0);
        EXPECT_LT(p["low95"].get<double>(), p["value"].get<double>());
        EXPECT_GT(p["high95"].get<double>(), p["value"].get<double>());
    }
    // The shipped survey was taken of a duct with k = 0.0026 and 6,500 Ns²/m⁸ per 100 m.
    EXPECT_LE(json["parameters"][0]["low95"].get<double>(), 0.0026);
    // The intervals, not the point values, must bracket the true figures: the estimate itself need
    // not equal them.
    EXPECT_GE(json["parameters"][0]["high95"].get<double>(), 0.0026);
    EXPECT_LE(json["parameters"][1]["low95"].get<double>(), 6500);
    EXPECT_GE(json["parameters"][1]["high95"].get<double>(), 6500);
    ASSERT_FALSE(json["stations"].empty());
    for (const char* key :
         {"distance", "measuredPressure", "solvedPressure", "measuredQuantity", "solvedQuantity"}) {
        EXPECT_TRUE(json["stations"][0].contains(key)) << key;
    }
    EXPECT_TRUE(json["rmsPressure"].is_number());
    EXPECT_TRUE(json["rmsQuantity"].is_number());
    EXPECT_GT(json["executes"].get<int>(), 1);
    EXPECT_TRUE(json["warnings"].is_array());
}

TEST(CalibrateCommand, WritesTheFittedModelAndTheGraphWithTheStations) {
    TempFolder folder;
    const std::string fitted = (folder / "fitted.json").string();
    const std::string svg = (folder / "fit.svg").string();
    // -o writes the fitted model and --svg the graph, both into the temporary folder; without
    // --json the text on standard output gives the 95 % intervals.
    const Ran ran = runCli({"calibrate", "-o", fitted, "--svg", svg, kModel, kSurvey});
    ASSERT_EQ(ran.status, 0) << ran.err;
    EXPECT_NE(ran.out.find("95 % from"), std::string::npos) << ran.out;
    // The written model is read back through the ordinary model reader, so it must be a file the
    // readers accept; its values need only lie within 0.0003 and 1500 of the true figures.
    FileRead<CFlowmarDoc> read = readModelFile(fitted);
    ASSERT_TRUE(read.ok()) << read.error;
    const CFlowmarDoc& doc = *read.document;
    EXPECT_NEAR(doc.frictionFactor, 0.0026, 0.0003);
    EXPECT_NEAR(doc.leakageResistance100, 6500, 1500);
    EXPECT_NE(ran.err.find("The leakage resistance was written as "), std::string::npos);
    std::ifstream in(svg);
    // Reads the whole picture; the {} is the end-of-stream iterator.
    const std::string picture((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(picture.find("<svg"), std::string::npos);
}

TEST(CalibrateCommand, RefusesWrongCallsBadSurveysAndOutputsOverItsInputs) {
    TempFolder folder;
    const std::string beyond = (folder / "beyond.csv").string();
    writeText(beyond, "distance,quantity\n100,10\n1500,9\n");
    const std::string lonely = (folder / "lonely.csv").string();
    // One station is fewer than the two parameters the default fit estimates.
    writeText(lonely, "distance,quantity\n100,10\n");
    // Each row holds the arguments, the exit status and text that standard error must hold. An
    // empty text is found in any string, so the two rows that name an input as an output check
    // their status alone.
    const struct {
        std::vector<std::string> args;
        int status;
        const char* says;
    } rows[] = {
        {{"calibrate", kModel}, 2, "calibrate needs a model and a survey."},
        {{"calibrate", "--fit", "density", kModel, kSurvey}, 2, "--fit takes friction"},
        {{"calibrate", "--survey-units", "cubits", kModel, kSurvey}, 2, "--survey-units takes"},
        {{"calibrate", "-o", kModel, kModel, kSurvey}, 2, ""},
        {{"calibrate", "--svg", kSurvey, kModel, kSurvey}, 2, ""},
        {{"calibrate", kModel, beyond}, 2, "line 3: the station at 1,500.0 m lies beyond"},
        {{"calibrate", kModel, lonely}, 2, "The survey has 1 station for 2 parameters"},
        {{"calibrate", kModel, (folder / "missing.csv").string()}, 2, "missing.csv"},
    };
    for (const auto& row : rows) {
        const Ran ran = runCli(row.args);
        EXPECT_EQ(ran.status, row.status) << row.says << ran.err;
        EXPECT_NE(ran.err.find(row.says), std::string::npos) << ran.err;
    }
}

TEST(CalibrateCommand, AModelThatDoesNotRunCannotBeFitted) {
    TempFolder folder;
    std::ifstream in(kModel);
    // The example's JSON is loaded, stripped of its fans and saved as a new model, so that one
    // change alone separates it from the model the other tests fit.
    auto model = nlohmann::json::parse(in);
    model["fans"] = nlohmann::json::array(); // no fan: a fan-mode duct without air
    const std::string fanless = (folder / "fanless.json").string();
    writeText(fanless, model.dump());
    const Ran ran = runCli({"calibrate", fanless, kSurvey});
    // Status 1, where the refused calls above end with 2, and the message gives the run's own
    // reason after the colon.
    EXPECT_EQ(ran.status, 1) << ran.err;
    EXPECT_NE(ran.err.find("The model does not run, so it cannot be fitted: "), std::string::npos)
        << ran.err;
}

// Each row gives one set of figures and the start of what is printed: the result line, then the
// assumption it rests on. The first two agree by arithmetic: 1000 / (0.05 × 10)² = 4000, and
// 400000 / 10² = 4000 for ten joints per 100 m.
TEST(LeakageCommand, ConvertsEachSetOfFiguresAndSaysItsAssumption) {
    const struct {
        std::vector<std::string> args;
        const char* says;
    } rows[] = {
        {{"leakage", "--percent", "5", "--at-quantity", "10", "--at-pressure", "1000"},
         "Leakage resistance: 4000 Ns²/m⁸ per 100 m\nThe stated share leaks evenly"},
        {{"leakage", "--joint-spacing", "10", "--joint-resistance", "400000"},
         "Leakage resistance: 4000 Ns²/m⁸ per 100 m\nEvery joint leaks alike"},
        {{"leakage", "--coefficient", "0.0001", "--diameter", "1"},
         "Leakage resistance: 1013 Ns²/m⁸ per 100 m\nLeakage through the wall"},
        {{"leakage", "--resistance-100", "0.1", "--diameter", "1"},
         "Friction factor: 0.000154 Ns²/m⁴\nThe duct is round"},
    };
    for (const auto& row : rows) {
        const Ran ran = runCli(row.args);
        EXPECT_EQ(ran.status, 0) << ran.err;
        EXPECT_TRUE(ran.out.starts_with(row.says)) << ran.out;
    }
}

// Each row must end with status 2 and its message: no figures, a set missing its pressure, joint
// figures mixed with a diameter, a share of 150 %, and a coefficient of zero.
TEST(LeakageCommand, RefusesMixedIncompleteAndUnusableFigures) {
    const struct {
        std::vector<std::string> args;
        const char* says;
    } rows[] = {
        {{"leakage"}, "leakage needs one set of figures"},
        {{"leakage", "--percent", "5", "--at-quantity", "10"}, "leakage needs one set of figures"},
        {{"leakage", "--joint-spacing", "10", "--joint-resistance", "4", "--diameter", "1"},
         "leakage needs one set of figures"},
        {{"leakage", "--percent", "150", "--at-quantity", "10", "--at-pressure", "1000"},
         "must lie above 0 % and below 100 %"},
        {{"leakage", "--coefficient", "0", "--diameter", "1"},
         "The leakage coefficient must be a number above 0."},
    };
    for (const auto& row : rows) {
        const Ran ran = runCli(row.args);
        EXPECT_EQ(ran.status, 2) << row.says;
        EXPECT_NE(ran.err.find(row.says), std::string::npos) << ran.err;
    }
}

} // namespace
} // namespace flowmar::cli
