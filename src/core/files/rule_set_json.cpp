/*
 * Reads rule sets from JSON text into RuleSet values, checking each field's type, range and order,
 * and that every rate carries a full source citation. readRuleSets walks the top-level "ruleSets"
 * list and hands each entry to readSet, which reads the name and title and then the four rate
 * objects in turn. Each check records a fault only while its reader is still ok, so the first
 * problem met is what comes back. readRuleSetFile reads a file's bytes first and wraps any fault
 * with the file's path, and shippedRuleSets reads the compiled-in text once.
 */
#include "core/files/rule_set_json.h"

#include "core/files/file_bytes.h"
#include "core/files/json_reader.h"
#include "core/model/air_requirement_texts.h"
#include "core/model/messages.h"

#include <cmath>
#include <set>

namespace flowmar {

namespace texts = air_requirement_texts;

namespace {

// Caps on list lengths, passed to the reader's list and numbers calls so that an oversized file is
// refused.
constexpr int kMostSets = 100;
constexpr int kMostBands = 20;
constexpr std::size_t kMostFactors = 100;
// The same physical ranges as a model's inputs: above 0 and up to these.
constexpr double kMostDieselRate = 10;  // m³/s per kW
constexpr double kMostPeopleRate = 100; // m³/s per person

void readCitation(JsonObjectReader& rate, const std::string& set, const char* key,
                  RuleCitation& source) {
    // Stays false when the rate has no "source" object at all; a citation with any of its four
    // texts empty counts as missing too.
    bool present = false;
    rate.object("source", [&](JsonObjectReader& object) {
        present = true;
        object.text("regulation", source.regulation);
        object.text("section", source.section);
        object.text("readIn", source.readIn);
        object.text("note", source.note);
    });
    if (rate.ok() && (!present || source.regulation.empty() || source.section.empty() ||
                      source.readIn.empty() || source.note.empty())) {
        rate.fail(texts::rateWithoutSource(set, key));
    }
}

void checkRate(JsonObjectReader& reader, const std::string& set, const char* key, double value,
               double most) {
    // The negated form also refuses NaN, which fails every comparison: a diesel rate of 0 or 10.5
    // fails, while 10 passes.
    if (reader.ok() && !(std::isfinite(value) && value > 0 && value <= most)) {
        reader.fail(texts::rateOutside(set, texts::outsideRange(key, 0, most, false, true)));
    }
}

void readSet(JsonObjectReader& entry, int number, RuleSet& set) {
    entry.text("name", set.name);
    entry.text("title", set.title);
    if (!entry.ok()) {
        return;
    }
    if (set.name.empty()) {
        return entry.fail(texts::ruleSetEntryUnnamed(number));
    }
    // A set without a title is shown under its name.
    if (set.title.empty()) {
        set.title = set.name;
    }
    entry.object("dieselRatePerKW", [&](JsonObjectReader& rate) {
        double value = 0;
        rate.number("value", value);
        checkRate(rate, set.name, "dieselRatePerKW", value, kMostDieselRate);
        readCitation(rate, set.name, "dieselRatePerKW", set.dieselRateSource);
        set.dieselRatePerKW = value;
    });
    entry.object("dieselUnitFactors", [&](JsonObjectReader& factors) {
        factors.numbers("values", kMostFactors, set.dieselUnitFactors);
        // Factors must be non-empty, each in (0, 1], and none larger than the one before it: 1,
        // 0.75, 0.75 passes, and 0.5, 0.8 fails.
        bool sound = !set.dieselUnitFactors.empty();
        for (std::size_t k = 0; k < set.dieselUnitFactors.size(); ++k) {
            const double f = set.dieselUnitFactors[k];
            sound = sound && f > 0 && f <= 1 && (k == 0 || f <= set.dieselUnitFactors[k - 1]);
        }
        if (factors.ok() && !sound) {
            factors.fail(texts::factorsLargestFirst(set.name));
        }
        readCitation(factors, set.name, "dieselUnitFactors", set.dieselUnitFactorsSource);
    });
    entry.object("ratePerPerson", [&](JsonObjectReader& rate) {
        std::optional<double> single;
        rate.optionalNumber("value", single);
        rate.list("bands", kMostBands, [&](JsonObjectReader& band, int) {
            AltitudeBand read;
            band.number("fromAltitude", read.fromAltitude);
            band.number("value", read.ratePerPerson);
            checkRate(band, set.name, "ratePerPerson", read.ratePerPerson, kMostPeopleRate);
            set.peopleRates.push_back(read);
        });
        if (single) {
            checkRate(rate, set.name, "ratePerPerson", *single, kMostPeopleRate);
            // A single value becomes a band starting at altitude 0 and placed first, so later code
            // sees bands only.
            set.peopleRates.insert(set.peopleRates.begin(), AltitudeBand{0, *single});
        }
        // A single value and a list of bands exclude each other: once a single value is given, the
        // list may hold only its band. Band altitudes must be finite and strictly rising, so 0,
        // 1500, 3000 passes and 0, 0 fails.
        bool rising = !set.peopleRates.empty() && (!single || set.peopleRates.size() == 1);
        for (std::size_t k = 1; k < set.peopleRates.size(); ++k) {
            rising = rising && std::isfinite(set.peopleRates[k].fromAltitude) &&
                     set.peopleRates[k].fromAltitude > set.peopleRates[k - 1].fromAltitude;
        }
        if (rate.ok() && !rising) {
            rate.fail(texts::bandsMustRise(set.name));
        }
        readCitation(rate, set.name, "ratePerPerson", set.peopleRateSource);
    });
    entry.object("peopleAddedToDiesel", [&](JsonObjectReader& added) {
        added.boolean("value", set.peopleAddedToDiesel);
        readCitation(added, set.name, "peopleAddedToDiesel", set.peopleAddedSource);
    });
}

} // namespace

std::string readRuleSets(std::string_view text, std::vector<RuleSet>& sets) {
    // Entries are gathered in a local list, so the caller's sets are replaced only when the whole
    // text is sound.
    std::vector<RuleSet> read;
    std::string fault = readJsonDocument(text, "rule-set file", [&](JsonObjectReader& top) {
        std::set<std::string, std::less<>> names;
        top.list("ruleSets", kMostSets, [&](JsonObjectReader& entry, int number) {
            RuleSet set;
            readSet(entry, number, set);
            // Checked only after the entry is read without fault; a name seen before fails this
            // second entry.
            if (entry.ok() && !names.insert(set.name).second) {
                entry.fail(texts::ruleSetNamedTwice(set.name));
            }
            read.push_back(std::move(set));
        });
    });
    if (fault.empty()) {
        sets = std::move(read);
    }
    return fault;
}

std::string readRuleSetFile(const std::filesystem::path& path, std::vector<RuleSet>& sets) {
    const FileBytes file = readFileBytes(path);
    if (!file.ok()) {
        return messages::cannotOpenFile(path.string(), file.fault);
    }
    const std::string text(file.bytes.begin(), file.bytes.end());
    if (std::string fault = readRuleSets(text, sets); !fault.empty()) {
        return texts::ruleSetFileFault(path.string(), fault);
    }
    return {};
}

const std::vector<RuleSet>& shippedRuleSets() {
    // Read once; the compiled-in text is sound, which a test asserts.
    static const std::vector<RuleSet> sets = [] {
        std::vector<RuleSet> read;
        readRuleSets(shippedRuleSetsText(), read);
        return read;
    }();
    return sets;
}

} // namespace flowmar
