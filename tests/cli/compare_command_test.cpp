// flowmar-cli compare, and the workbooks of compare, run and study read back from their sheets'
// XML: the examples side by side as text and JSON, a model against itself, and the numbers a
// spreadsheet finds in each sheet.
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "support/temp_folder.h"
#include "support/unzip_entry.h"

#include <gmock/gmock.h>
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
using ::testing::HasSubstr;

// The folder of the shipped example models, from the FLOWMAR_EXAMPLES macro; example() joins a
// file name onto it and gives the full path as a string.
const fs::path kExamples = FLOWMAR_EXAMPLES;

std::string example(const char* name) {
    return (kExamples / name).string();
}

class CompareCommand : public ::testing::Test {
protected:
    // Both streams are emptied first, so each check sees only the latest call's output; without
    // this, a test that calls twice would hand json::parse the earlier text followed by the new
    // JSON.
    int call(const std::vector<std::string>& args) {
        out.str("");
        err.str("");
        return runCommandLine(args, out, err);
    }
    // Names a file inside this fixture's own temporary folder, where the workbooks are written;
    // WrongCallsAndUnreadableModels later checks that this folder is still empty.
    std::string path(const std::string& name) const { return (m_folder / name).string(); }

    // The cells of sheet n of a written workbook, failing the test when it cannot be read.
    std::map<std::string, testing::SheetCell> sheet(const std::string& book, int n) {
        auto cells = testing::workbookSheetCells(book, n);
        EXPECT_TRUE(cells.has_value()) << book << " sheet " << n;
        // EXPECT rather than ASSERT lets the test go on; an unreadable sheet turns into an empty
        // map, so each later cell lookup fails on its own instead of reading an empty optional.
        return cells.value_or(std::map<std::string, testing::SheetCell>{});
    }

    std::ostringstream out;
    std::ostringstream err;
    // A fresh TempFolder for each test, so workbooks of one test never meet another's, and names()
    // lists only what this test's calls left behind.
    testing::TempFolder m_folder;
};

// A cell that is missing or holds text records a failure and gives 0, so the comparison that uses
// it also fails without ending the test; a numeric cell's text, such as "1000", is converted with
// std::stod.
double numberIn(const std::map<std::string, testing::SheetCell>& cells, const std::string& ref) {
    const auto found = cells.find(ref);
    if (found == cells.end() || !found->second.isNumber) {
        ADD_FAILURE() << ref << " holds no number";
        return 0;
    }
    return std::stod(found->second.value);
}

// Gives "" both for a missing cell and for a numeric one, so a number where text is expected shows
// up as a mismatch against the expected heading.
std::string textIn(const std::map<std::string, testing::SheetCell>& cells, const std::string& ref) {
    const auto found = cells.find(ref);
    return found == cells.end() || found->second.isNumber ? "" : found->second.value;
}

// The same file as A and B: the text says nothing differs, the JSON lists no inputs, every
// result's difference is exactly 0, and the design checks of both sides are equal as whole JSON
// values.
TEST_F(CompareCommand, AModelAgainstItselfDiffersInNothing) {
    const std::string model = example("boosters.json");
    ASSERT_EQ(call({"compare", model, model}), kExitOk) << err.str();
    EXPECT_THAT(out.str(), HasSubstr("Inputs that differ: none."));
    ASSERT_EQ(call({"compare", "--json", model, model}), kExitOk) << err.str();
    const nlohmann::json j = nlohmann::json::parse(out.str());
    EXPECT_TRUE(j["inputs"].empty());
    for (const nlohmann::json& result : j["results"]) {
        EXPECT_EQ(result["difference"], 0.0) << result["name"];
    }
    EXPECT_EQ(j["checks"]["a"], j["checks"]["b"]);
}

TEST_F(CompareCommand, TwoExamplesAsTextJsonAndWorkbook) {
    const std::string book = path("compare.xlsx");
    // One call writes the JSON to standard output and the workbook to the temporary folder, so the
    // sheet can be checked against the very numbers the JSON gives.
    ASSERT_EQ(call({"compare", "--json", "--xlsx", book, example("forcing-one-fan.json"),
                    example("boosters.json")}),
              kExitOk)
        << err.str();
    const nlohmann::json j = nlohmann::json::parse(out.str());
    EXPECT_EQ(j["inputs"][0]["key"], "ductLength");
    EXPECT_EQ(j["inputs"].back()["key"], "fan:3");
    // An input present on one side only is listed with null for the side that lacks it; here A has
    // no value for "fan:3".
    EXPECT_TRUE(j["inputs"].back()["a"].is_null());

    // Inputs: Input, Key, Unit, A, B; the first difference is the duct's length.
    const auto inputs = sheet(book, 1);
    EXPECT_EQ(textIn(inputs, "A1"), "Input");
    EXPECT_THAT(textIn(inputs, "D1"), HasSubstr("forcing-one-fan.json"));
    EXPECT_EQ(textIn(inputs, "B2"), "ductLength");
    EXPECT_EQ(textIn(inputs, "C2"), "m");
    // Row 2 holds the first differing input: the duct length is 1000 in A (column D) and 3000 in B
    // (column E).
    EXPECT_EQ(numberIn(inputs, "D2"), 1000);
    EXPECT_EQ(numberIn(inputs, "E2"), 3000);
    // Results: Result, Unit, A, B, Difference, Difference (%), as the JSON gives them.
    const auto results = sheet(book, 2);
    // ASSERT, so that a wrong row order stops here instead of comparing another result's numbers
    // with the face quantity's.
    ASSERT_EQ(textIn(results, "A2"), "Face Quantity");
    const nlohmann::json& face = j["results"][0];
    // EXPECT_DOUBLE_EQ allows only a few units in the last place, so the sheet must carry the
    // JSON's numbers at full precision, not rounded for display.
    EXPECT_DOUBLE_EQ(numberIn(results, "C2"), face["a"].get<double>());
    EXPECT_DOUBLE_EQ(numberIn(results, "D2"), face["b"].get<double>());
    EXPECT_DOUBLE_EQ(numberIn(results, "E2"), face["difference"].get<double>());
    EXPECT_DOUBLE_EQ(numberIn(results, "F2"), face["percent"].get<double>());

    // The same pair without --json gives the text form, which names the fan present only in B and
    // lists B's design checks.
    ASSERT_EQ(call({"compare", example("forcing-one-fan.json"), example("boosters.json")}),
              kExitOk);
    EXPECT_THAT(out.str(), HasSubstr("Fan 2 is only in B."));
    EXPECT_THAT(out.str(), HasSubstr("Design checks of B:"));
}

TEST_F(CompareCommand, RunWorkbookHasASummaryRowPerModelAndTheirSegments) {
    const std::string book = path("run.xlsx");
    const std::vector<std::string> models{example("forcing-one-fan.json"),
                                          example("fixed-quantity-face.json")};
    // With two models and --json, run prints one JSON document per line, in the order the models
    // were given; each line is parsed separately below.
    ASSERT_EQ(call({"run", "--json", "--xlsx", book, models[0], models[1]}), kExitOk) << err.str();
    std::vector<nlohmann::json> runs;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        runs.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(runs.size(), 2U);
    const auto summary = sheet(book, 1);
    EXPECT_EQ(textIn(summary, "C1"), "Face Quantity (m³/s)");
    for (int m = 0; m < 2; ++m) {
        // Row 1 is the heading, so model 0 is on row 2 and model 1 on row 3.
        const std::string row = std::to_string(m + 2);
        EXPECT_EQ(textIn(summary, "A" + row), models[static_cast<std::size_t>(m)]);
        EXPECT_EQ(textIn(summary, "B" + row), runs[static_cast<std::size_t>(m)]["status"]);
        EXPECT_DOUBLE_EQ(numberIn(summary, "C" + row),
                         runs[static_cast<std::size_t>(m)]["faceQuantity"].get<double>());
        // Each model's segments on its own sheet, row by row as the JSON lists them.
        const auto segments = sheet(book, m + 2);
        // Sheet 1 is the summary, so model m's segments are on sheet m + 2, and the JSON's segment
        // s is on row s + 2.
        const nlohmann::json& rows = runs[static_cast<std::size_t>(m)]["segments"];
        ASSERT_FALSE(rows.empty());
        for (std::size_t s = 0; s < rows.size(); ++s) {
            const std::string r = std::to_string(s + 2);
            EXPECT_EQ(numberIn(segments, "A" + r), rows[s]["segment"].get<double>());
            EXPECT_DOUBLE_EQ(numberIn(segments, "D" + r), rows[s]["quantity"].get<double>());
            EXPECT_DOUBLE_EQ(numberIn(segments, "G" + r), rows[s]["staticPressure"].get<double>());
        }
        // Nothing follows the last segment: with 3 segments, rows 2 to 4 are filled and A5 is
        // absent.
        EXPECT_FALSE(segments.contains("A" + std::to_string(rows.size() + 2)));
    }
    // The sheet names in workbook.xml are the model files' names without ".json".
    const auto names = testing::unzipEntry(book, "xl/workbook.xml");
    ASSERT_TRUE(names.has_value());
    EXPECT_THAT(*names, HasSubstr("name=\"forcing-one-fan\""));
    EXPECT_THAT(*names, HasSubstr("name=\"fixed-quantity-face\""));
}

TEST_F(CompareCommand, StudyWorkbookHasARowPerStep) {
    const std::string book = path("study.xlsx");
    // ductLength=2000:3500:4 gives four steps from 2000 to 3500, each (3500 − 2000) ÷ 3 = 500
    // apart: 2000, 2500, 3000, 3500, which is the 2000 + 500 × s checked below.
    ASSERT_EQ(call({"study", "--json", "--vary", "ductLength=2000:3500:4", "--require-face", "17",
                    "--xlsx", book, example("boosters.json")}),
              kExitOk)
        << err.str();
    const nlohmann::json j = nlohmann::json::parse(out.str());
    const auto steps = sheet(book, 1);
    // The heading names the varied input with its unit, and each row holds one step's value in
    // column A and its face quantity in column D.
    EXPECT_EQ(textIn(steps, "A1"), "ductLength (m)");
    ASSERT_EQ(j["steps"].size(), 4U);
    for (std::size_t s = 0; s < 4; ++s) {
        const std::string r = std::to_string(s + 2);
        EXPECT_EQ(numberIn(steps, "A" + r), 2000 + 500 * static_cast<double>(s));
        EXPECT_DOUBLE_EQ(numberIn(steps, "D" + r), j["steps"][s]["faceQuantity"].get<double>());
    }
    const auto crossings = sheet(book, 2);
    // The crossings sheet gives the required face quantity of 17 from --require-face in column A.
    EXPECT_EQ(numberIn(crossings, "A2"), 17);
    // Where the face quantity falls to 17 m³/s, as the JSON's crossing gives it.
    EXPECT_DOUBLE_EQ(numberIn(crossings, "B2"), j["crossing"]["value"].get<double>());
}

TEST_F(CompareCommand, UncertaintyWorkbookHoldsTheSpreadEverySampleAndTheSwings) {
    const std::string book = path("uncertainty.xlsx");
    ASSERT_EQ(call({"uncertainty", "--spread", "leakage=20%", "--spread", "friction=10%",
                    "--samples", "40", "--json", "--xlsx", book, example("boosters.json")}),
              kExitOk)
        << err.str();
    const nlohmann::json j = nlohmann::json::parse(out.str());
    const auto summary = sheet(book, 1);
    EXPECT_EQ(textIn(summary, "A2"), "Face Quantity");
    // The test reads row 2 as the face quantity and row 3 as the fan-end quantity; column B holds
    // the mean and column F the 95th percentile.
    EXPECT_DOUBLE_EQ(numberIn(summary, "B2"), j["faceQuantity"]["mean"].get<double>());
    EXPECT_DOUBLE_EQ(numberIn(summary, "F3"), j["fanEndQuantity"]["p95"].get<double>());
    const auto samples = sheet(book, 2);
    // Every one of the 40 samples must have run (none stopped), so the samples sheet has numbered
    // rows 2 to 41: A2 is sample 1, C41 exists and A42 does not.
    const int ran = j["samples"].get<int>() - j["stopped"].get<int>();
    ASSERT_EQ(ran, 40);
    EXPECT_EQ(numberIn(samples, "A2"), 1);
    EXPECT_TRUE(samples.contains("C41"));
    EXPECT_FALSE(samples.contains("A42"));
    const auto swings = sheet(book, 3);
    ASSERT_EQ(j["sensitivity"].size(), 2U);
    // The swings sheet lists the inputs in the order of the JSON's sensitivity list, with the
    // swing in column D.
    EXPECT_EQ(textIn(swings, "A2"), j["sensitivity"][0]["input"]);
    EXPECT_DOUBLE_EQ(numberIn(swings, "D2"), j["sensitivity"][0]["swing"].get<double>());
}

TEST_F(CompareCommand, WrongCallsAndUnreadableModels) {
    const std::string model = example("boosters.json");
    const struct {
        std::vector<std::string> call;
        const char* words;
        const char* why;
    } cases[] = {
        {{"compare", model}, "compare needs two models", "B is missing"},
        {{"compare", "--pretty", model, model}, "--json", "--pretty without --json"},
        {{"compare", "--xlsx", "-", model, model},
         "standard output takes no workbook",
         "a workbook is no text for standard output"},
        {{"compare", "--xlsx", model, example("exhausting.json"), model},
         "an input of the same call",
         "never over an input"},
        {{"compare", model, path("missing.json")}, "missing.json", "B cannot be read"},
        {{"run", "--xlsx", path("x.json"), model}, "holds a model", "never over a model's name"},
        {{"study", "--vary", "ductLength=1:2:2", "--xlsx", model, model},
         "an input of the same call",
         "never over the studied model"},
    };
    // Every case exits with the usage status and names its fault on standard error; the why text
    // only labels a failing case.
    for (const auto& c : cases) {
        EXPECT_EQ(call(c.call), kExitUsage) << c.why;
        EXPECT_THAT(err.str(), HasSubstr(c.words)) << c.why;
    }
    // Even the refused run whose workbook was named inside this folder (x.json) left nothing
    // behind, neither a workbook nor a partial file.
    EXPECT_TRUE(m_folder.names().empty()); // no workbook was left anywhere
}

} // namespace
} // namespace flowmar::cli
