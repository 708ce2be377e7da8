/*
 * Tests the study and design-check reports against the results they are written from. A ductLength
 * study of the boosters example goes through runStudy, and its result is written as JSON, as CSV
 * and as a table. The JSON tests check the steps, the nulls of a stopped step and the crossing.
 * The streamed-layout test hides every number so the layout alone can be compared with the JSON
 * library's own dump, then checks each number as a double. The CSV test reads each face quantity
 * back with from_chars and needs the exact double. The last test runs the design checks on the
 * executed model and reads the findings back as JSON and as text.
 */
#include "core/analysis/design_check_report.h"
#include "core/analysis/study_report.h"
#include "core/engine/execute.h"
#include "core/files/model_file.h"
#include "core/model/flowmar_doc.h"
#include "core/views/json_stream.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <memory>
#include <sstream>
#include <string>
#include <variant>

namespace flowmar {
namespace {

using ::testing::HasSubstr;

// Reads a model by name from the FLOWMAR_EXAMPLES directory and keeps only its document.
std::unique_ptr<CFlowmarDoc> example(const std::string& name) {
    return readModelFile(std::string(FLOWMAR_EXAMPLES) + "/" + name).document;
}

// One-input study of ductLength from 1,500 to 3,500 m in 5 steps, which the tests below read as
// 1,500, 2,000, 2,500, 3,000 and 3,500 m; `required` is the face quantity whose crossing is
// sought, and nullopt asks for no crossing.
StudyRequest lengthStudy(std::optional<double> required) {
    StudyRequest request;
    // std::get throws if the range text does not parse, so a bad range fails the test at once.
    request.first = std::get<StudyRange>(parseStudyRange("ductLength=1500:3500:5"));
    request.requiredFaceQuantity = required;
    return request;
}

// An indent of -1 gives compact text and 2 gives indented text, the same meaning dump() gives it,
// which the layout test relies on.
std::string studyJsonText(std::string_view file, const StudyResult& result,
                          const StudyRequest& request, int indent = -1) {
    std::ostringstream out;
    writeStudyJson(out, file, result, request, indent);
    // The rvalue str() moves the buffer out instead of copying it, which matters for the large
    // texts of the streamed test.
    return std::move(out).str();
}

nlohmann::ordered_json studyJson(std::string_view file, const StudyResult& result,
                                 const StudyRequest& request) {
    // ordered_json keeps the keys in written order, so a parsed object can be dumped again in the
    // same layout.
    return nlohmann::ordered_json::parse(studyJsonText(file, result, request));
}

TEST(StudyReports, JsonHoldsEveryStepAndTheCrossing) {
    const auto boosters = example("boosters.json");
    const StudyRequest request = lengthStudy(17);
    const StudyResult result = runStudy(*boosters, request);
    const auto json = studyJson("boosters.json", result, request);
    EXPECT_EQ(json["input"], "ductLength");
    // A one-input study still writes input2, as null.
    EXPECT_TRUE(json["input2"].is_null());
    ASSERT_EQ(json["steps"].size(), 5U);
    // 1,500 m leaves booster 3 (at 2,000 m) beyond the duct: that step stopped, with no numbers.
    EXPECT_EQ(json["steps"][0]["status"], "stopped");
    EXPECT_TRUE(json["steps"][0]["faceQuantity"].is_null());
    // Step 2 is the middle step: 1,500 + 2 × (3,500 − 1,500) / 4 = 2,500.
    EXPECT_EQ(json["steps"][2]["value"], 2500.0);
    EXPECT_EQ(json["steps"][2]["faceQuantity"], result.steps[2].faceQuantity);
    EXPECT_EQ(json["steps"][2]["fans"].size(), 3U);
    // The written crossing is the first crossing the study found.
    EXPECT_EQ(json["crossing"]["value"], *result.crossings[0].value);
    // With no required quantity there is nothing to cross, so crossing is null.
    EXPECT_TRUE(studyJson("b", result, lengthStudy(std::nullopt))["crossing"].is_null());
}

// Every number of a JSON text (outside its strings) as one '#'.
std::string numbersMasked(const std::string& json) {
    // A small scanner with two flags: whether it is inside a string, and whether the last
    // character there was a backslash that escapes the next one.
    std::string masked;
    bool inString = false;
    bool escaped = false;
    for (const char c : json) {
        // 'e' and 'E' count as numeric, so the letter e in true and false is masked as well; both
        // texts are masked alike, so the comparison is unaffected.
        const bool numeric = std::string_view("0123456789.eE+-").find(c) != std::string_view::npos;
        if (inString) {
            masked += c;
            // inString is worked out from the old escaped flag before that flag changes, so in
            // "a\"b" the quote after the backslash does not end the string.
            inString = escaped || c != '"';
            // A backslash escapes only when it is not itself escaped, so "\\" followed by a quote
            // ends the string.
            escaped = !escaped && c == '\\';
        } else if (!numeric) {
            masked += c;
            // Outside a string, a quote opens one; braces, commas, colons, spaces and the letters
            // of null are copied unchanged.
            inString = c == '"';
        } else if (masked.empty() || masked.back() != '#') {
            masked += '#';
        }
    }
    return masked;
}

// The JSON is written in pieces as the steps go by; whole, it reads as one object laid out as
// a JSON library lays it out, compact or indented, for a study long enough to need many pieces.
TEST(StudyReports, StreamedJsonIsOneObjectInTheUsualLayout) {
    const auto boosters = example("boosters.json");
    StudyRequest request = lengthStudy(17);
    // 400 lengths times 2 diameters gives the 800 steps checked below.
    request.first.steps = 400;
    request.second = std::get<StudyRange>(parseStudyRange("ductDiameter=0.9:1.3:2"));
    const StudyResult result = runStudy(*boosters, request);
    for (const int indent : {-1, 2}) {
        SCOPED_TRACE(indent);
        const std::string text = studyJsonText("boosters.json", result, request, indent);
        // 64 << 10 = 65,536 characters; a shorter text could fit in one piece and would not test
        // the joins between pieces.
        ASSERT_GT(text.size(), std::size_t{64} << 10) << "the study must fill several pieces";
        const auto parsed = nlohmann::ordered_json::parse(text);
        EXPECT_EQ(parsed["steps"].size(), 800U);
        // With a second input the crossing has two entries.
        EXPECT_EQ(parsed["crossing"].size(), 2U);
        // The layout is the library's; the digits are the shortest that read back, which the
        // library does not always find, so numbers are compared as the doubles they read as.
        const std::string layout = numbersMasked(text);
        const std::string expected = numbersMasked(parsed.dump(indent));
        // mismatch gives the first position where the two texts part; the message prints up to 60
        // characters from that point on each side.
        const auto [mine, theirs] = std::ranges::mismatch(layout, expected);
        EXPECT_TRUE(mine == layout.end() && theirs == expected.end())
            << "differs at " << (mine - layout.begin()) << ": \""
            << std::string(mine, std::min(mine + 60, layout.end())) << "\" against \""
            << std::string(theirs, std::min(theirs + 60, expected.end())) << '"';
        for (std::size_t k = 0; k < result.steps.size(); ++k) {
            // Stopped steps are skipped because their faceQuantity is written as null, not as a
            // number.
            if (result.steps[k].status != SolutionStatus::Stopped) {
                ASSERT_EQ(parsed["steps"][k]["faceQuantity"].get<double>(),
                          result.steps[k].faceQuantity)
                    << k;
            }
        }
    }
}

TEST(StudyReports, CsvNumbersReadBackToTheSameDoubles) {
    const auto boosters = example("boosters.json");
    const StudyRequest request = lengthStudy(std::nullopt);
    const StudyResult result = runStudy(*boosters, request);
    std::istringstream csv(studyCsv(result));
    std::string line;
    // The first line is the header row.
    std::getline(csv, line);
    EXPECT_THAT(line, HasSubstr("face_quantity_m3s"));
    for (const StudyStep& step : result.steps) {
        ASSERT_TRUE(std::getline(csv, line));
        std::vector<std::string> cells;
        std::stringstream row(line);
        // Splits the row on commas; the cells hold no quoted commas, so a plain split is enough.
        for (std::string cellText; std::getline(row, cellText, ',');) {
            cells.push_back(cellText);
        }
        if (step.status == SolutionStatus::Stopped) {
            // A stopped step carries the word in column 2 instead of numbers.
            EXPECT_EQ(cells.at(2), "stopped");
            continue;
        }
        double face = 0;
        // from_chars reads the exact digits written, and the EXPECT_EQ below then needs digits
        // that read back to the very same double.
        std::from_chars(cells.at(4).data(), cells.at(4).data() + cells.at(4).size(), face);
        EXPECT_EQ(face, step.faceQuantity);
    }
    // One row per step and nothing after the last.
    EXPECT_FALSE(std::getline(csv, line));
}

TEST(StudyReports, TheTableNamesTheInputAndSaysWhereTheRequirementIsCrossed) {
    const auto boosters = example("boosters.json");
    const StudyRequest request = lengthStudy(17);
    // Requirement 17 gives a crossing, so the table must carry the sentence about where the duct
    // reaches it.
    const std::string table = studyTable(runStudy(*boosters, request), request);
    EXPECT_THAT(table, HasSubstr("ductLength (m)"));
    EXPECT_THAT(table, HasSubstr("stopped"));
    EXPECT_THAT(table, HasSubstr("This duct and its fans reach"));
}

TEST(DesignCheckReports, FindingsAsJsonAndText) {
    const auto boosters = example("boosters.json");
    const SolutionStatus status = Execute(*boosters).status;
    // The empty braces give the third argument no content.
    const auto findings = designChecks(*boosters, status, {});
    std::string text;
    // JsonStream appends what is written into text, which is parsed below.
    JsonStream stream(text);
    writeFindingsJson(stream, findings);
    const auto json = nlohmann::json::parse(text);
    // One JSON element for each finding, in the same order.
    ASSERT_EQ(json.size(), findings.size());
    EXPECT_EQ(json[0]["severity"], "warning");
    EXPECT_EQ(json[0]["code"], "suction");
    // The suction warning comes first and names booster 2; the duct end it runs to is 1,000 m.
    EXPECT_EQ(json[0]["fan"], 2);
    EXPECT_EQ(json[0]["to"], 1000.0);
    // The leakage finding comes last and covers the whole duct, so it has no fan and its fan is
    // written as null.
    const auto leakage = json.back();
    EXPECT_EQ(leakage["code"], "leakage");
    EXPECT_EQ(leakage["from"], 0.0);
    EXPECT_TRUE(leakage["fan"].is_null());
    EXPECT_TRUE(anyWarning(findings));
    EXPECT_THAT(findingsText(findings), HasSubstr("  warning  Booster draws on a duct in suction"));
    // An empty list of findings still yields one line of text.
    EXPECT_EQ(findingsText({}), "Design checks: nothing to report.\n");
}

} // namespace
} // namespace flowmar
