// flowmar-cli uncertainty end to end: the JSON's keys and numbers, the same numbers on one job and
// on two, and the calls it refuses.
#include "run_cli.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace flowmar::cli {
namespace {

// Every test in this file runs against this one example model. The path is the FLOWMAR_EXAMPLES
// build macro joined with "/boosters.json".
const std::string kBoosters = std::string(FLOWMAR_EXAMPLES) + "/boosters.json";

TEST(UncertaintyCommand, JsonGivesTheDistributionTheProbabilityAndTheSwings) {
    std::vector<Ran> runs;
    // Both calls take identical arguments except --jobs, so the comparison below isolates whether
    // splitting the samples over workers changes any result.
    for (const char* jobs : {"1", "2"}) {
        runs.push_back(runCli({"uncertainty", "--spread", "leakage=30%", "--spread",
                               "fan-pressure=5%", "--samples", "40", "--seed", "9",
                               "--require-face", "17", "--jobs", jobs, "--json", kBoosters}));
        // Stopping at the first nonzero status shows the command's own error text, and keeps the
        // parse below from running on an empty output.
        ASSERT_EQ(runs.back().status, 0) << runs.back().err;
    }
    // The comparison is on the whole text, so key order and number formatting must match as well
    // as the values.
    EXPECT_EQ(runs[0].out, runs[1].out) << "one seed, the same numbers on any number of jobs";
    const auto json = nlohmann::json::parse(runs[0].out);
    EXPECT_EQ(json["samples"], 40);
    EXPECT_EQ(json["stopped"], 0);
    // Each of the five statistics must be present as a number for both the face and the fan-end
    // quantity.
    for (const char* key : {"mean", "sd", "p5", "p50", "p95"}) {
        EXPECT_TRUE(json["faceQuantity"][key].is_number()) << key;
        EXPECT_TRUE(json["fanEndQuantity"][key].is_number()) << key;
    }
    EXPECT_LE(json["faceQuantity"]["p5"].get<double>(), json["faceQuantity"]["p95"].get<double>());
    const double p = json["probabilityMeetingRequirement"].get<double>();
    EXPECT_GE(p, 0);
    EXPECT_LE(p, 1);
    // Two --spread options give two sensitivity entries, expected ordered by swing with the
    // largest first.
    ASSERT_EQ(json["sensitivity"].size(), 2U);
    EXPECT_GE(json["sensitivity"][0]["swing"].get<double>(),
              json["sensitivity"][1]["swing"].get<double>());
}

TEST(UncertaintyCommand, WrongCallsAreRefusedWithTheirFault) {
    const struct {
        std::vector<std::string> args;
        const char* says;
    } rows[] = {
        {{"uncertainty", "--spread", "leak=30%", kBoosters}, "--spread takes NAME=PERCENT"},
        {{"uncertainty", "--spread", "leakage=300%", kBoosters}, "must lie from 0 % to 100 %"},
        {{"uncertainty", "--samples", "0", kBoosters}, "number of samples"},
        {{"uncertainty", "--spread", "leakage=30%"}, "uncertainty needs a model."},
    };
    // Each row makes one fault. The spread name "leak" is unknown, 300 % is beyond 100 %, zero
    // samples are refused, and there is no model path. Each must exit with status 2 and name the
    // fault in standard error.
    for (const auto& row : rows) {
        const Ran ran = runCli(row.args);
        EXPECT_EQ(ran.status, 2) << row.says;
        EXPECT_NE(ran.err.find(row.says), std::string::npos) << ran.err;
    }
}

TEST(UncertaintyCommand, ChartsAreWrittenAsSvgButNeverOverTheModel) {
    namespace fs = std::filesystem;
    // The folder is emptied first, so charts left over from an earlier run cannot satisfy the
    // reads below.
    const fs::path folder = fs::temp_directory_path() / "flowmar-cli-uncertainty-charts";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string histogram = (folder / "histogram.svg").string();
    const std::string tornado = (folder / "tornado.svg").string();
    const Ran ran = runCli({"uncertainty", "--spread", "leakage=30%", "--spread", "friction=10%",
                            "--samples", "30", "--require-face", "17", "--svg", histogram,
                            "--tornado-svg", tornado, kBoosters});
    ASSERT_EQ(ran.status, 0) << ran.err;
    // A file that was never written reads as an empty string, so the finds below fail instead of
    // the test crashing.
    const auto read = [](const std::string& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string histogramSvg = read(histogram);
    EXPECT_NE(histogramSvg.find("<svg"), std::string::npos);
    // The requirement of 17 from --require-face appears in the histogram's caption with two
    // decimals.
    EXPECT_NE(histogramSvg.find("of samples deliver at least 17.00 m³/s at the face."),
              std::string::npos);
    const std::string tornadoSvg = read(tornado);
    EXPECT_NE(tornadoSvg.find("Leakage 30 %"), std::string::npos);
    EXPECT_NE(tornadoSvg.find("Friction 10 %"), std::string::npos);

    // Here the model path is given as the tornado chart's output, so writing the chart would
    // overwrite the model. The call must be refused with status 2 and name the option.
    const Ran refused =
        runCli({"uncertainty", "--spread", "leakage=30%", "--tornado-svg", kBoosters, kBoosters});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("--tornado-svg"), std::string::npos) << refused.err;
    fs::remove_all(folder);
}

} // namespace
} // namespace flowmar::cli
