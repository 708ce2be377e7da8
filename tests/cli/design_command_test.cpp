// flowmar-cli design end to end: the JSON's keys and the best design, the best written as a model
// that runs to the same face quantity, no feasible design, and the calls it refuses.
#include "core/engine/execute.h"
#include "core/files/model_file.h"
#include "core/model/flowmar_doc.h"
#include "core/views/summary_conditions.h"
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

namespace fs = std::filesystem;

// Paths of the shipped booster model and fan database, which every design call below is given.
const std::string kBoosters = std::string(FLOWMAR_EXAMPLES) + "/boosters.json";
const std::string kDatabase = std::string(FLOWMAR_EXAMPLES) + "/fan-database.json";

// A fixed search (diameters 1.0 and 1.2 m, at most one booster, 500 m spacing, duct, energy and
// interest costs), so each test adds only the requirement, fan costs and output options it is
// about.
std::vector<std::string> designCall(std::vector<std::string> extra) {
    std::vector<std::string> args{"design",      kBoosters, "--fans",         kDatabase,
                                  "--diameters", "1.0,1.2", "--max-boosters", "1",
                                  "--spacing",   "500",     "--duct-cost",    "120",
                                  "--price",     "0.12",    "--hours",        "6000",
                                  "--years",     "3",       "--rate",         "0.08"};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

class DesignCommand : public ::testing::Test {
protected:
    // The folder is named after the running test and cleared before it is made, so files left by
    // an earlier run of the same test cannot take part.
    void SetUp() override {
        m_folder = fs::temp_directory_path() /
                   ("flowmar-cli-design-" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override {
        std::error_code ignored;
        // The error_code form keeps a failed removal from throwing out of TearDown.
        fs::remove_all(m_folder, ignored);
    }
    std::string path(const char* name) const { return (m_folder / name).string(); }

private:
    fs::path m_folder;
};

TEST_F(DesignCommand, JsonRanksTheDesignsAndTheBestIsWrittenAsAModel) {
    const std::string best = path("best.json");
    // --top 2 keeps the two best designs, and -o writes the best one as a model file.
    const Ran ran = runCli(designCall(
        {"--require-face", "15", "--fan-cost", "40000", "--top", "2", "--json", "-o", best}));
    ASSERT_EQ(ran.status, 0) << ran.err;
    const auto json = nlohmann::json::parse(ran.out);
    EXPECT_GT(json["candidates"].get<int>(), 0);
    // Every candidate was executed, and at least one is feasible, so nearestMiss is null.
    EXPECT_EQ(json["executed"], json["candidates"]);
    EXPECT_GT(json["feasible"].get<int>(), 0);
    ASSERT_EQ(json["designs"].size(), 2U);
    // The designs come sorted by life cost, the cheapest first.
    EXPECT_LE(json["designs"][0]["lifeCost"].get<double>(),
              json["designs"][1]["lifeCost"].get<double>());
    const auto& first = json["designs"][0];
    for (const char* key : {"diameter", "faceQuantity", "inputPowerKw", "capital", "lifeCost"}) {
        EXPECT_TRUE(first[key].is_number()) << key;
    }
    EXPECT_TRUE(first["binding"].is_string());
    EXPECT_EQ(first["fans"][0]["manufacturer"], "Quarrystone Air");
    EXPECT_TRUE(json["nearestMiss"].is_null());

    // The written best model is read back and run; its face flow must equal the reported
    // faceQuantity exactly, and its diameter and fan count must match the design's.
    FileRead<CFlowmarDoc> written = readModelFile(best);
    ASSERT_TRUE(written.ok()) << written.error;
    ASSERT_TRUE(Execute(*written.document));
    EXPECT_EQ(faceSegmentFlow(*written.document), first["faceQuantity"].get<double>());
    EXPECT_EQ(written.document->ductDiameter, first["diameter"].get<double>());
    EXPECT_EQ(written.document->fanCount, static_cast<int>(first["fans"].size()));
}

TEST_F(DesignCommand, NoFeasibleDesignExitsOneWithTheNearestMiss) {
    // No design in the search reaches 60 m³/s; that ends with status 1, not the usage status 2,
    // and the nearest miss is on standard output.
    const Ran ran = runCli(designCall({"--require-face", "60", "--fan-cost", "40000"}));
    EXPECT_EQ(ran.status, 1);
    EXPECT_NE(ran.out.find("No design is feasible. The nearest miss, ruled out by face quantity"),
              std::string::npos)
        << ran.out;
}

TEST_F(DesignCommand, FanCostsComeFromATableAndWrongCallsAreRefused) {
    const std::string prices = path("prices.csv");
    // A cost table for fans 1 to 5 stands in for the single --fan-cost.
    std::ofstream(prices) << "number,cost\n1,20000\n2,30000\n3,40000\n4,60000\n5,90000\n";
    EXPECT_EQ(runCli(designCall({"--require-face", "15", "--fan-costs", prices})).status, 0);

    const std::string partial = path("partial.csv");
    std::ofstream(partial) << "number,cost\n1,20000\n";
    const std::string bad = path("bad.csv");
    std::ofstream(bad) << "number,cost\n1,20000\n2,thirty\n";
    const struct {
        std::vector<std::string> extra;
        const char* says;
    } rows[] = {
        {{"--require-face", "15"}, "design needs the fans' costs"},
        {{"--require-face", "15", "--fan-cost", "1", "--fan-costs", prices}, "excludes"},
        {{"--require-face", "15", "--fan-costs", partial}, "Fan 2 has no cost"},
        {{"--require-face", "15", "--fan-costs", bad}, "Line 3 of the fan costs"},
        {{"--require-face", "15", "--fan-cost", "1", "-o", kBoosters}, "-o"},
        {{"--require-face", "15", "--fan-cost", "1", "--fan-numbers", "7"}, "there is no fan 7"},
        {{"--fan-cost", "1"}, "required face quantity"},
    };
    // Each refused call exits 2 and names its fault on standard error: no costs given, both cost
    // options given, a table without fan 2, an unreadable cost, -o naming the input model, a fan
    // number not in the database, and no --require-face.
    for (const auto& row : rows) {
        const Ran ran = runCli(designCall(row.extra));
        EXPECT_EQ(ran.status, 2) << row.says;
        EXPECT_NE(ran.err.find(row.says), std::string::npos) << ran.err;
    }
}

} // namespace
} // namespace flowmar::cli
