// flowmar-cli require on the shipped heading-requirement example: the issue's hand-computed
// numbers in the text and the JSON, a rule-set file of one's own, the exit status 2 of a model
// without requirement inputs; and the same requirement reaching run's design checks and convert.
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "core/model/air_requirement_texts.h"
#include "support/temp_folder.h"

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
namespace texts = air_requirement_texts;

// The shipped heading example, which carries requirement inputs, and the booster example, which
// has none.
const std::string kHeading = std::string(FLOWMAR_EXAMPLES) + "/heading-requirement.json";
const std::string kBoosters = std::string(FLOWMAR_EXAMPLES) + "/boosters.json";

class RequireCommand : public ::testing::Test {
protected:
    // Both streams are emptied first, so each check reads only this call's output; some tests call
    // several times in a row.
    int call(std::vector<std::string> args) {
        out.str("");
        err.str("");
        return runCommandLine(args, out, err);
    }
    std::string path(const std::string& name) const { return (m_folder / name).string(); }

    std::ostringstream out;
    std::ostringstream err;
    testing::TempFolder m_folder;
};

TEST_F(RequireCommand, PrintsEachCriterionTheGoverningOneAndTheSources) {
    ASSERT_EQ(call({"require", kHeading}), kExitOk) << err.str();
    const std::string text = out.str();
    // 0.045 × (200 + 0.75 × 150 + 0.5 × 100 + 0.5 × 100); 16 m² × 0.25 m/s; 0.01 ÷ (0.01 − 0);
    // 2000 ÷ (0.5 × 1800 s) × ln(4000 ÷ 25); 0.05 × 6 people.
    for (const char* line :
         {"Diesel units (governs)    18.5625 m³/s   0.045 m³/s per kW × 412.5 kW (of 550 kW "
          "rated)",
          "People                       0.30 m³/s   0.05 m³/s × 6 people",
          "Face velocity                4.00 m³/s   0.25 m/s × 16 m²",
          "Gas dilution                 1.00 m³/s   0.01 m³/s ÷ (0.01 − 0)",
          "Blast fumes               11.2782 m³/s   2000 m³ ÷ (0.5 × 30 min) × ln(4000 ppm ÷ 25 "
          "ppm)",
          "Required face quantity: 18.5625 m³/s (Diesel units governs).",
          "Re-entry after blasting at the solved face quantity of"}) {
        // Each line must appear verbatim, padding included, so the column widths and decimal
        // places are checked as well as the numbers.
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
    EXPECT_NE(text.find("Diesel units: Rate: No regulation identified"), std::string::npos) << text;
    // The example's rule set gives no rate per person, so the people criterion names the typed-in
    // source.
    EXPECT_NE(text.find("People: " + std::string(texts::kTypedSource)), std::string::npos)
        << "the example's set gives no rate per person: the engineer typed it\n"
        << text;
}

TEST_F(RequireCommand, JsonGivesEveryCriterionWithItsInputsAndTheReentryTime) {
    ASSERT_EQ(call({"require", "--json", kHeading}), kExitOk) << err.str();
    const nlohmann::json j = nlohmann::json::parse(out.str());
    struct Expected {
        const char* code;
        double quantity;
    };
    const Expected expected[] = {
        {"diesel", 18.5625}, {"people", 0.3}, {"velocity", 4.0}, {"gas", 1.0}, {"blast", 11.2781}};
    ASSERT_EQ(j.at("criteria").size(), std::size(expected));
    for (std::size_t k = 0; k < std::size(expected); ++k) {
        const nlohmann::json& c = j["criteria"][k];
        EXPECT_EQ(c.at("code"), expected[k].code);
        EXPECT_NEAR(c.at("quantity").get<double>(), expected[k].quantity, 1e-4) << c.dump();
        EXPECT_TRUE(c.at("title").is_string());
        EXPECT_TRUE(c.at("inputs").is_object());
        EXPECT_FALSE(c.at("source").get<std::string>().empty());
    }
    EXPECT_EQ(j["criteria"][0]["inputs"]["effectivePowerKW"], 412.5);
    EXPECT_NEAR(j["criteria"][4]["inputs"]["initialPpm"].get<double>(), 4000, 1e-9);
    EXPECT_EQ(j.at("governing"), "diesel");
    EXPECT_EQ(j.at("requiredFaceQuantity"), 18.5625);
    // t = 2000 ÷ (0.5 × Q) × ln(160) at the duct's own face quantity Q, in minutes.
    ASSERT_TRUE(j.at("reentryMinutes").is_number()) << out.str();
    // This call overwrites out, but j was already parsed from the require call.
    ASSERT_EQ(call({"run", "--json", kHeading}), kExitOk) << err.str();
    const double face = nlohmann::json::parse(out.str()).at("faceQuantity").get<double>();
    // For example, with Q = 18.5625 m³/s: 2000 ÷ 9.28125 = 215.49 s, times ln 160 ≈ 5.0752 gives
    // 1093.6 s, about 18.2 minutes.
    EXPECT_NEAR(j["reentryMinutes"].get<double>(), 2000 / (0.5 * face) * std::log(160.0) / 60,
                1e-9);
}

TEST_F(RequireCommand, ReentryIsNullWhenExecuteStops) {
    // A duct of no length: Execute stops on its checks and gives no face quantity.
    std::ifstream example(kHeading);
    // ordered_json keeps the example's key order when the changed model is written back.
    nlohmann::ordered_json model = nlohmann::ordered_json::parse(example);
    model["ductLength"] = 0;
    std::ofstream(path("stopped.json")) << model.dump();
    ASSERT_EQ(call({"require", "--json", path("stopped.json")}), kExitOk) << err.str();
    const nlohmann::json j = nlohmann::json::parse(out.str());
    EXPECT_TRUE(j.at("reentryMinutes").is_null()) << out.str();
    // The requirement does not depend on the duct, so it stays 18.5625 when Execute gives no face
    // quantity, and require still exits 0.
    EXPECT_EQ(j.at("requiredFaceQuantity"), 18.5625);
}

TEST_F(RequireCommand, AModelWithoutRequirementInputsExitsTwoWithAMessage) {
    EXPECT_EQ(call({"require", kBoosters}), kExitUsage);
    EXPECT_NE(err.str().find(texts::kNoInputs), std::string::npos) << err.str();
    // A refused require prints nothing on standard output, and require with no model at all is
    // refused too.
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(call({"require"}), kExitUsage);
    EXPECT_NE(err.str().find(cli_texts::kRequireNeedsModel), std::string::npos) << err.str();
}

TEST_F(RequireCommand, ARuleSetFileOfOnesOwnGivesTheRatesTheModelLeavesOut) {
    std::ofstream(path("mine.json")) << R"({"ruleSets": [{"name": "mine", "title": "Mine",
        "dieselRatePerKW": {"value": 0.06, "source": {"regulation": "Mine Rule 7",
        "section": "s. 3", "readIn": "the site's standard", "note": "Check the current text."}}}]})";
    std::ifstream example(kHeading);
    nlohmann::ordered_json model = nlohmann::ordered_json::parse(example);
    model["airRequirement"] = nlohmann::ordered_json::parse(R"({"ruleSet": "mine",
        "dieselUnits": [{"name": "LHD", "ratedPowerKW": 100, "count": 1}]})");
    std::ofstream(path("model.json")) << model.dump();
    // Without --rules, the set "mine" is unknown, so the diesel rate per kW cannot be found; the
    // error must be exactly the not-loaded message followed by one newline.
    EXPECT_EQ(call({"require", path("model.json")}), kExitUsage) << "the set is not loaded";
    EXPECT_EQ(err.str(),
              texts::ruleSetNotLoaded(texts::kDieselTitle, texts::kRatePerKW, "mine") + "\n");

    ASSERT_EQ(call({"require", "--json", "--rules", path("mine.json"), path("model.json")}),
              kExitOk)
        << err.str();
    const nlohmann::json j = nlohmann::json::parse(out.str());
    // With the set loaded, the diesel criterion alone governs, and its source quotes the
    // regulation and section from the file.
    EXPECT_DOUBLE_EQ(j.at("requiredFaceQuantity").get<double>(), 6.0); // 0.06 × 100 kW
    EXPECT_NE(j["criteria"][0]["source"].get<std::string>().find("Mine Rule 7, s. 3"),
              std::string::npos);

    std::ofstream(path("broken.json")) << R"({"ruleSets": [{"name": "custom"}]})";
    // A file whose set is named "custom" is refused with the already-loaded message for that name.
    EXPECT_EQ(call({"require", "--rules", path("broken.json"), path("model.json")}), kExitUsage);
    EXPECT_EQ(err.str(), texts::ruleSetAlreadyLoaded("custom") + "\n");
}

TEST_F(RequireCommand, RunWarnsOfAFaceBelowTheRequirementAndNotesTheReentryTime) {
    ASSERT_EQ(call({"run", "--json", kHeading}), kExitOk) << err.str();
    const nlohmann::json results = nlohmann::json::parse(out.str());
    std::vector<std::string> codes;
    // The check codes are gathered from run's JSON; the heading example's face falls short of its
    // requirement, and the re-entry time is noted.
    for (const auto& finding : results.at("checks")) {
        codes.push_back(finding.at("code").get<std::string>());
    }
    EXPECT_THAT(codes, ::testing::Contains("face-below-required"));
    EXPECT_THAT(codes, ::testing::Contains("reentry-time"));
    // --require-face comes first: a small enough requirement is met.
    ASSERT_EQ(call({"run", "--json", "--require-face", "0.5", kHeading}), kExitOk);
    // The whole output is searched, so the warning code appears nowhere once the typed requirement
    // of 0.5 m³/s is met.
    EXPECT_EQ(out.str().find("face-below-required"), std::string::npos);
}

TEST_F(RequireCommand, ConvertToDctSaysTheRequirementIsNotKept) {
    // The conversion succeeds and writes the file, but warns on standard error that the
    // requirement inputs are not kept in it.
    EXPECT_EQ(call({"convert", kHeading, path("heading.dct")}), kExitOk);
    EXPECT_NE(err.str().find(cli_texts::kRequirementNotInDct), std::string::npos) << err.str();
    EXPECT_TRUE(fs::exists(path("heading.dct")));
}

} // namespace
} // namespace flowmar::cli
