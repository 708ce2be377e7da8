// The rule-set files: the shipped sets read whole and cite every rate, and a file of one's own is
// refused, by name, for each fault a hand-edited file can have.
#include "core/files/rule_set_json.h"
#include "core/model/air_requirement_inputs.h"
#include "core/model/air_requirement_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace flowmar {
namespace {

namespace texts = air_requirement_texts;

// Case-insensitive substring test. Both arguments arrive as copies, are lowercased byte by byte
// and then searched, so a note reading "Check the current text." matches "check the current text".
bool mentions(std::string text, std::string part) {
    const auto lower = [](std::string& s) {
        // Each byte goes through unsigned char because std::tolower on a negative char value is
        // undefined. UTF-8 bytes such as those of m³ are negative where char is signed.
        std::ranges::transform(s, s.begin(), [](unsigned char c) { return std::tolower(c); });
    };
    lower(text);
    lower(part);
    return text.find(part) != std::string::npos;
}

TEST(ShippedRuleSets, ReadWholeWithCustomFirstAndEveryRateCited) {
    std::vector<RuleSet> sets;
    // An empty string from readRuleSets means the text was read without fault. The next assert
    // then requires it to give exactly the sets the program builds in.
    ASSERT_EQ(readRuleSets(shippedRuleSetsText(), sets), "");
    ASSERT_EQ(sets, shippedRuleSets());
    ASSERT_GE(sets.size(), 3u);
    EXPECT_EQ(sets.front().name, AirRequirementInputs::kCustom);
    EXPECT_FALSE(sets.front().dieselRatePerKW);
    EXPECT_TRUE(sets.front().peopleRates.empty());
    for (const RuleSet& set : sets) {
        // Only a citation that names a regulation is checked. Each such note must carry the
        // reminder to check the current text, in any letter case.
        for (const RuleCitation* source : {&set.dieselRateSource, &set.dieselUnitFactorsSource,
                                           &set.peopleRateSource, &set.peopleAddedSource}) {
            if (!source->regulation.empty()) {
                EXPECT_TRUE(mentions(source->note, "check the current text"))
                    << set.name << ": " << source->note;
            }
        }
    }
    const RuleSetLibrary library(sets);
    const RuleSet* multi = library.find("multi-unit-2.7");
    ASSERT_NE(multi, nullptr);
    // In seconds: 2.7 / 60 = 0.045 m³/s for each kW.
    EXPECT_EQ(multi->dieselRatePerKW, 0.045); // 2.7 m³/min per kW
    EXPECT_EQ(multi->dieselUnitFactors, (std::vector<double>{1, 0.75, 0.5}));
    const RuleSet* chile = library.find("chile-ds132");
    ASSERT_NE(chile, nullptr);
    // 2.83 m³/min per hp at 0.7457 kW per hp; 3 m³/min per person, added.
    EXPECT_NEAR(*chile->dieselRatePerKW, 2.83 / 60 / 0.7457, 1e-6);
    // 3 m³/min per person is 3 / 60 = 0.05 m³/s, and it is returned here with no altitude given.
    EXPECT_EQ(chile->ratePerPerson(std::nullopt), 0.05);
    EXPECT_TRUE(chile->peopleAddedToDiesel);
}

// A set with its rate written in, for the refusals below to spoil one thing at a time.
std::string file(const std::string& set) {
    // Wraps one or more comma-separated set objects in the top-level "ruleSets" array, so two
    // objects given make two entries.
    return R"({"ruleSets": [)" + set + "]}";
}

// A complete citation whose note holds the required reminder. It is spliced into each rate object
// so that a case lacks only the one thing it tests.
const std::string kSource =
    R"("source": {"regulation": "Reg", "section": "s. 1", "readIn": "a copy", "note": "Check the current text."})";

TEST(RuleSetFile, ReadsRatesBandsAndFactors) {
    std::vector<RuleSet> sets;
    ASSERT_EQ(readRuleSets(file(R"({"name": "mine", "title": "Mine's own",
        "dieselRatePerKW": {"value": 0.06, )" +
                                kSource + R"(},
        "dieselUnitFactors": {"values": [1, 0.8], )" +
                                kSource + R"(},
        "ratePerPerson": {"bands": [{"fromAltitude": 0, "value": 0.05},
                                    {"fromAltitude": 1500, "value": 0.0667}], )" +
                                kSource + R"(},
        "peopleAddedToDiesel": {"value": true, )" +
                                kSource + "}}"),
                           sets),
              "");
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].dieselRatePerKW, 0.06);
    EXPECT_EQ(sets[0].dieselUnitFactors, (std::vector<double>{1, 0.8}));
    // Band edges: 1499 m lies below the second band's fromAltitude and takes 0.05, while 1500 m
    // itself already takes 0.0667, so a band starts at its own altitude.
    EXPECT_EQ(sets[0].ratePerPerson(1499.0), 0.05);
    EXPECT_EQ(sets[0].ratePerPerson(1500.0), 0.0667);
    EXPECT_FALSE(sets[0].ratePerPerson(std::nullopt)); // two bands need the altitude
    EXPECT_TRUE(sets[0].peopleAddedToDiesel);
    EXPECT_EQ(sets[0].dieselRateSource.section, "s. 1");
}

TEST(RuleSetFile, RefusesEachFaultByName) {
    struct Case {
        const char* why;
        std::string text;
        std::string fault;
    };
    // Entries are counted from 1 in messages. A source that lacks only its note gets the same
    // message as a rate with no source at all, and factors may neither rise nor exceed 1.
    const Case cases[] = {
        {"a rate without its source", file(R"({"name": "a", "dieselRatePerKW": {"value": 0.06}})"),
         texts::rateWithoutSource("a", "dieselRatePerKW")},
        {"a source without its note",
         file(R"({"name": "a", "dieselRatePerKW": {"value": 0.06, "source": {"regulation": "R",
              "section": "s", "readIn": "r"}}})"),
         texts::rateWithoutSource("a", "dieselRatePerKW")},
        {"a rate of 0", file(R"({"name": "a", "dieselRatePerKW": {"value": 0, )" + kSource + "}}"),
         texts::rateOutside("a", texts::outsideRange("dieselRatePerKW", 0, 10, false, true))},
        {"factors that grow",
         file(R"({"name": "a", "dieselUnitFactors": {"values": [0.5, 1], )" + kSource + "}}"),
         texts::factorsLargestFirst("a")},
        {"a factor above 1",
         file(R"({"name": "a", "dieselUnitFactors": {"values": [1.2], )" + kSource + "}}"),
         texts::factorsLargestFirst("a")},
        {"bands that do not rise",
         file(R"({"name": "a", "ratePerPerson": {"bands": [{"fromAltitude": 1000, "value": 0.05},
              {"fromAltitude": 1000, "value": 0.06}], )" +
              kSource + "}}"),
         texts::bandsMustRise("a")},
        {"a set without a name", file(R"({"title": "nameless"})"), texts::ruleSetEntryUnnamed(1)},
        {"one name twice", file(R"({"name": "a"}, {"name": "a"})"), texts::ruleSetNamedTwice("a")},
        {"an unknown key in a set", file(R"({"name": "a", "dieselRate": 0.06})"),
         "Unknown key \"dieselRate\" in \"ruleSets\" entry 1."},
        {"a rate as a bare number", file(R"({"name": "a", "dieselRatePerKW": 0.06})"),
         "The key \"dieselRatePerKW\" in \"ruleSets\" entry 1 must be an object."},
    };
    for (const Case& c : cases) {
        // The vector starts with one default set, so a refusal is seen to leave it as it was:
        // neither emptied nor added to.
        std::vector<RuleSet> sets{RuleSet{}};
        EXPECT_EQ(readRuleSets(c.text, sets), c.fault) << c.why;
        EXPECT_EQ(sets.size(), 1u) << c.why << ": a refused file leaves the sets as they were";
    }
}

TEST(RuleSetLibrary, AddsAFileWholeOrNotAtAll) {
    RuleSetLibrary library(shippedRuleSets());
    const std::size_t shipped = library.sets().size();
    RuleSet mine;
    mine.name = "mine";
    RuleSet clash;
    clash.name = "custom";
    // The clash comes after "mine" in the list, yet "mine" is not added either. The clashing name
    // comes back, and the library keeps its shipped count.
    EXPECT_EQ(library.add({mine, clash}), "custom");
    EXPECT_EQ(library.sets().size(), shipped);
    EXPECT_EQ(library.add({mine}), "");
    EXPECT_NE(library.find("mine"), nullptr);
}

} // namespace
} // namespace flowmar
