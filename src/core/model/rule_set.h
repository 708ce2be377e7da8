// A rule set: the rates a regulation gives for the air a heading needs, each with where it comes
// from. A set holds only the rates it can cite; the engineer types the others. The program ships
// some sets and a person may load more from a file of their own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace flowmar {

// Where a rate comes from: the regulation, its section, where that text was read, and what a
// person should do before relying on it.
struct RuleCitation {
    std::string regulation;
    std::string section;
    std::string readIn;
    std::string note;

    bool operator==(const RuleCitation&) const = default;
};

// The rate per person from fromAltitude (m above sea level) up to the next band's start.
struct AltitudeBand {
    double fromAltitude = 0;
    double ratePerPerson = 0; // m³/s

    bool operator==(const AltitudeBand&) const = default;
};

struct RuleSet {
    std::string name;  // as models name it: "custom", "chile-ds132"
    std::string title; // as the rule-set list shows it

    std::optional<double> dieselRatePerKW; // m³/s per kW
    RuleCitation dieselRateSource;
    std::vector<double> dieselUnitFactors; // largest unit first; the last repeats
    RuleCitation dieselUnitFactorsSource;
    std::vector<AltitudeBand> peopleRates; // one band without altitude, or ascending bands
    RuleCitation peopleRateSource;
    bool peopleAddedToDiesel = false;
    RuleCitation peopleAddedSource;

    // The rate per person at an altitude: the last band that starts at or below it; the only
    // band when there is one and no altitude is known; none otherwise.
    std::optional<double> ratePerPerson(std::optional<double> altitude) const {
        if (peopleRates.size() == 1 && !altitude) {
            return peopleRates.front().ratePerPerson;
        }
        std::optional<double> rate;
        for (const AltitudeBand& band : peopleRates) {
            if (altitude && band.fromAltitude <= *altitude) {
                rate = band.ratePerPerson;
            }
        }
        return rate;
    }

    bool operator==(const RuleSet&) const = default;
};

// The sets a session knows: the shipped ones, then those loaded from files, each name once.
class RuleSetLibrary {
public:
    RuleSetLibrary() = default;
    explicit RuleSetLibrary(std::vector<RuleSet> sets) : m_sets(std::move(sets)) {}

    const std::vector<RuleSet>& sets() const { return m_sets; }

    const RuleSet* find(std::string_view name) const {
        for (const RuleSet& set : m_sets) {
            if (set.name == name) {
                return &set;
            }
        }
        return nullptr;
    }

    // Adds the sets of a loaded file, or none of them: the name of the first set that is already
    // known, or an empty text when all were added.
    std::string add(const std::vector<RuleSet>& sets) {
        for (const RuleSet& set : sets) {
            if (find(set.name) != nullptr) {
                return set.name;
            }
        }
        m_sets.insert(m_sets.end(), sets.begin(), sets.end());
        return {};
    }

private:
    std::vector<RuleSet> m_sets;
};

} // namespace flowmar
