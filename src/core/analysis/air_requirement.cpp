/*
 * Works out the face air quantity a heading needs from its typed inputs and the rule set they
 * name. The inputs are first checked as a whole. RateSources then decides, for each rate, whether
 * the stored value or the set's value is used and which citation text describes it. Each criterion
 * whose inputs are all present becomes one RequirementCriterion, in a fixed order: diesel and
 * people (or the two merged), then velocity, gas and blast. A criterion with only some of its
 * inputs ends the whole calculation with a message. The largest quantity is marked as governing.
 * reentryMinutes runs the blast formula the other way round, and withRuleSet copies a set's rates
 * into the inputs.
 */
#include "core/analysis/air_requirement.h"

#include "core/model/air_requirement_limits.h"
#include "core/model/air_requirement_texts.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace flowmar {

namespace texts = air_requirement_texts;

namespace {

constexpr double kLitresPerCubicMetre = 1000;
constexpr double kPartsPerMillion = 1e6;
constexpr double kSecondsPerMinute = 60;

using Result = std::variant<AirRequirement, std::string>;

// Where the rates of the inputs come from: the stored value where there is one, else the rule
// set's; and for each rate the text that says so.
class RateSources {
public:
    RateSources(const AirRequirementInputs& inputs, const RuleSet* ruleSet)
        : m_in(inputs), m_set(ruleSet) {}

    std::optional<double> dieselRate() const {
        // A stored rate always wins over the set's; with neither, the result is empty, and
        // airRequirement turns that into a missing-rate fault.
        return m_in.dieselRatePerKW ? m_in.dieselRatePerKW
                                    : (m_set ? m_set->dieselRatePerKW : std::nullopt);
    }
    std::optional<double> peopleRate() const {
        // The set's people rate depends on the inputs' altitude, so a change of altitude can
        // change which band's rate applies.
        return m_in.ratePerPerson ? m_in.ratePerPerson
                                  : (m_set ? m_set->ratePerPerson(m_in.altitude) : std::nullopt);
    }
    // Never returns an empty list, which effectivePower relies on when it indexes the last factor.
    std::vector<double> factors() const {
        if (!m_in.dieselUnitFactors.empty()) {
            return m_in.dieselUnitFactors;
        }
        if (m_set && !m_set->dieselUnitFactors.empty()) {
            return m_set->dieselUnitFactors;
        }
        return {1.0};
    }
    bool peopleAdded() const {
        // A stored yes or no wins; without one, people are added only when a set is loaded and
        // says so.
        return m_in.peopleAddedToDiesel.value_or(m_set != nullptr && m_set->peopleAddedToDiesel);
    }

    std::string dieselSource() const {
        std::string text =
            source(m_in.dieselRatePerKW, m_set ? m_set->dieselRatePerKW : std::nullopt,
                   m_set ? &m_set->dieselRateSource : nullptr);
        const std::vector<double> used = factors();
        // The factors' own source is added only when some factor actually weights a unit; with all
        // factors 1 only the rate's source is given.
        if (std::ranges::any_of(used, [](double f) { return f != 1.0; })) {
            const std::optional<std::vector<double>> setFactors =
                m_set && !m_set->dieselUnitFactors.empty() ? std::optional(m_set->dieselUnitFactors)
                                                           : std::nullopt;
            const std::optional<std::vector<double>> stored =
                m_in.dieselUnitFactors.empty() ? std::nullopt
                                               : std::optional(m_in.dieselUnitFactors);
            text = texts::labelledSource(texts::kRateWhat, text) + " " +
                   texts::labelledSource(texts::kFactorsWhat,
                                         source(stored, setFactors,
                                                m_set ? &m_set->dieselUnitFactorsSource : nullptr));
        }
        return text;
    }
    std::string peopleSource() const {
        return source(m_in.ratePerPerson,
                      m_set ? m_set->ratePerPerson(m_in.altitude) : std::nullopt,
                      m_set ? &m_set->peopleRateSource : nullptr);
    }
    std::string addedSource() const {
        // The set's choice counts as the source only when its citation names a regulation;
        // otherwise a stored value is described as typed or stored.
        const std::optional<bool> setAdded = m_set && !m_set->peopleAddedSource.regulation.empty()
                                                 ? std::optional(m_set->peopleAddedToDiesel)
                                                 : std::nullopt;
        return source(m_in.peopleAddedToDiesel, setAdded,
                      m_set ? &m_set->peopleAddedSource : nullptr);
    }

    // The fault of a rate that nobody gives.
    std::string missingRate(std::string_view criterion, std::string_view rate) const {
        // A set is named but not loaded, so the fault names the set rather than just the missing
        // rate.
        if (m_set == nullptr && m_in.ruleSet != AirRequirementInputs::kCustom) {
            return texts::ruleSetNotLoaded(criterion, rate, m_in.ruleSet);
        }
        return texts::rateMissing(criterion, rate);
    }

private:
    // The set's citation when the value used is the set's; the engineer's when it was typed; the
    // model's when the set it came from is not loaded.
    template <typename T>
    std::string source(const std::optional<T>& stored, const std::optional<T>& fromSet,
                       const RuleCitation* citation) const {
        // A value stored but equal to the set's is still credited to the set. fromSet can only be
        // present when m_set is non-null, so citation is non-null here.
        if (fromSet && (!stored || *stored == *fromSet)) {
            return texts::citation(*citation);
        }
        // A stored value whose set is not loaded is credited to that set by name. A custom set, or
        // a stored value that differs from a loaded set's, is reported as typed.
        if (stored && m_set == nullptr && m_in.ruleSet != AirRequirementInputs::kCustom) {
            return texts::storedSource(m_in.ruleSet);
        }
        return std::string(texts::kTypedSource);
    }

    const AirRequirementInputs& m_in;
    const RuleSet* m_set;
};

// Σ factorᵢ × kWᵢ over the units largest first, each count expanded.
double effectivePower(const std::vector<DieselUnit>& units, const std::vector<double>& factors) {
    std::vector<double> powers;
    for (const DieselUnit& unit : units) {
        // A negative count is treated as 0 units.
        powers.insert(powers.end(), static_cast<std::size_t>(std::max(unit.count, 0)),
                      unit.ratedPowerKW);
    }
    std::ranges::sort(powers, std::greater<>());
    double sum = 0;
    for (std::size_t k = 0; k < powers.size(); ++k) {
        sum += factors[std::min(k, factors.size() - 1)] * powers[k];
    }
    return sum;
}

// The plain sum of power × count with no factors, reported beside the effective power.
double ratedPower(const std::vector<DieselUnit>& units) {
    double sum = 0;
    for (const DieselUnit& unit : units) {
        sum += unit.ratedPowerKW * unit.count;
    }
    return sum;
}

RequirementCriterion criterion(RequirementCode code, std::string_view title, double quantity,
                               std::vector<FormulaInput> inputs, std::string source) {
    return {code, std::string(title), quantity, std::move(inputs), std::move(source)};
}

// The first input of the list that is missing, when some are given and not all.
std::optional<std::string_view>
partlyGiven(std::initializer_list<std::pair<bool, std::string_view>> inputs) {
    const bool any = std::ranges::any_of(inputs, [](const auto& input) { return input.first; });
    for (const auto& [given, name] : inputs) {
        if (any && !given) {
            return name;
        }
    }
    return std::nullopt;
}

// C₀ in ppm.
double initialPpm(const AirRequirementInputs& in) {
    // Precondition: every blast input is present. Example: 10 kg × 40 L/kg = 400 L = 0.4 m³; ÷ 100
    // m³ = 0.004; × 10⁶ = 4000 ppm.
    return *in.explosiveKg * *in.fumeLitresPerKg / kLitresPerCubicMetre / *in.headingVolume *
           kPartsPerMillion;
}

bool blastGiven(const AirRequirementInputs& in) {
    return in.explosiveKg && in.fumeLitresPerKg && in.fumeLimitPpm && in.headingVolume &&
           in.mixingEfficiency;
}

} // namespace

std::string_view requirementCodeName(RequirementCode code) {
    switch (code) {
    case RequirementCode::Diesel:
        return "diesel";
    case RequirementCode::People:
        return "people";
    case RequirementCode::DieselAndPeople:
        return "diesel-and-people";
    case RequirementCode::Velocity:
        return "velocity";
    case RequirementCode::Gas:
        return "gas";
    case RequirementCode::Blast:
        return "blast";
    }
    return "unknown";
}

double RequirementCriterion::input(std::string_view key) const {
    const auto it = std::ranges::find(inputs, key, &FormulaInput::key);
    return it == inputs.end() ? 0.0 : it->value;
}

Result airRequirement(const AirRequirementInputs& in, const RuleSet* ruleSet) {
    // The range check comes first, so the formulas below can divide and take logarithms on values
    // it has accepted.
    if (std::string fault = airRequirementFault(in); !fault.empty()) {
        return fault;
    }
    const RateSources rates(in, ruleSet);
    AirRequirement result;

    std::optional<RequirementCriterion> diesel;
    if (!in.dieselUnits.empty()) {
        const std::optional<double> rate = rates.dieselRate();
        if (!rate) {
            return rates.missingRate(texts::kDieselTitle, texts::kRatePerKW);
        }
        const double effective = effectivePower(in.dieselUnits, rates.factors());
        diesel = criterion(RequirementCode::Diesel, texts::kDieselTitle, *rate * effective,
                           {{"ratePerKW", *rate},
                            {"effectivePowerKW", effective},
                            {"ratedPowerKW", ratedPower(in.dieselUnits)}},
                           rates.dieselSource());
    }
    std::optional<RequirementCriterion> people;
    if (in.people) {
        const std::optional<double> rate = rates.peopleRate();
        if (!rate) {
            return rates.missingRate(texts::kPeopleTitle, texts::kRatePerPerson);
        }
        people = criterion(RequirementCode::People, texts::kPeopleTitle, *rate * *in.people,
                           {{"ratePerPerson", *rate}, {"people", double(*in.people)}},
                           rates.peopleSource());
    } else if (in.ratePerPerson) {
        return texts::missingInput(texts::kPeopleTitle, texts::kPeopleCount);
    }
    // When people's air is added, the two criteria are replaced by one whose inputs hold both sets
    // of inputs and both quantities.
    if (diesel && people && rates.peopleAdded()) {
        std::vector<FormulaInput> inputs = diesel->inputs;
        inputs.insert(inputs.end(), people->inputs.begin(), people->inputs.end());
        inputs.push_back({"dieselQuantity", diesel->quantity});
        inputs.push_back({"peopleQuantity", people->quantity});
        const std::string source = texts::labelledSource(texts::kDieselWhat, diesel->source) + " " +
                                   texts::labelledSource(texts::kPeopleWhat, people->source) + " " +
                                   texts::labelledSource(texts::kAddedWhat, rates.addedSource());
        result.criteria.push_back(
            criterion(RequirementCode::DieselAndPeople, texts::kDieselAndPeopleTitle,
                      diesel->quantity + people->quantity, std::move(inputs), source));
    } else {
        for (std::optional<RequirementCriterion>* c : {&diesel, &people}) {
            if (*c) {
                result.criteria.push_back(std::move(**c));
            }
        }
    }

    if (const auto missing = partlyGiven({{bool(in.minFaceVelocity), texts::kMinFaceVelocity},
                                          {bool(in.headingArea), texts::kHeadingArea}})) {
        return texts::missingInput(texts::kVelocityTitle, *missing);
    }
    if (in.minFaceVelocity) {
        result.criteria.push_back(criterion(
            RequirementCode::Velocity, texts::kVelocityTitle, *in.minFaceVelocity * *in.headingArea,
            {{"minFaceVelocity", *in.minFaceVelocity}, {"headingArea", *in.headingArea}},
            std::string(texts::kTypedSource)));
    }

    // The intake may be left out (fresh air), but not given alone.
    if (const auto missing = partlyGiven(
            {{bool(in.gasEmission), texts::kGasEmission},
             {bool(in.gasLimit) || (in.gasIntake && !in.gasEmission), texts::kGasLimit}})) {
        return texts::missingInput(texts::kGasTitle, *missing);
    }
    if (in.gasEmission) {
        const double intake = in.gasIntake.value_or(0.0);
        // The negated test also refuses a NaN intake. Example: emission 0.01 m³/s, limit 1 %
        // (0.01), intake 0.25 % (0.0025) gives 0.01 ÷ 0.0075 ≈ 1.33 m³/s.
        if (!(intake < *in.gasLimit)) {
            return std::string(texts::kIntakeNotBelowLimit);
        }
        result.criteria.push_back(criterion(
            RequirementCode::Gas, texts::kGasTitle, *in.gasEmission / (*in.gasLimit - intake),
            {{"gasEmission", *in.gasEmission}, {"gasLimit", *in.gasLimit}, {"gasIntake", intake}},
            std::string(texts::kTypedSource)));
    }

    if (const auto missing = partlyGiven({{bool(in.explosiveKg), texts::kExplosive},
                                          {bool(in.fumeLitresPerKg), texts::kFumeYield},
                                          {bool(in.fumeLimitPpm), texts::kFumeLimit},
                                          {bool(in.headingVolume), texts::kHeadingVolume},
                                          {bool(in.mixingEfficiency), texts::kMixingEfficiency},
                                          {bool(in.clearanceMinutes), texts::kClearance}})) {
        return texts::missingInput(texts::kBlastTitle, *missing);
    }
    if (in.explosiveKg) {
        const double c0 = initialPpm(in);
        // Fumes that start at or below the limit need no air to clear them.
        if (c0 > *in.fumeLimitPpm) {
            const double seconds = *in.clearanceMinutes * kSecondsPerMinute;
            // Example: V = 100 m³, η = 0.5, t = 30 min = 1800 s, C₀ = 4000 ppm, limit 100 ppm. Q =
            // 100 ÷ 900 × ln 40 ≈ 0.111 × 3.689 ≈ 0.41 m³/s.
            const double q = *in.headingVolume / (*in.mixingEfficiency * seconds) *
                             std::log(c0 / *in.fumeLimitPpm);
            result.criteria.push_back(criterion(RequirementCode::Blast, texts::kBlastTitle, q,
                                                {{"explosiveKg", *in.explosiveKg},
                                                 {"fumeLitresPerKg", *in.fumeLitresPerKg},
                                                 {"headingVolume", *in.headingVolume},
                                                 {"initialPpm", c0},
                                                 {"fumeLimitPpm", *in.fumeLimitPpm},
                                                 {"mixingEfficiency", *in.mixingEfficiency},
                                                 {"clearanceMinutes", *in.clearanceMinutes}},
                                                std::string(texts::kTypedSource)));
        }
    }

    // The strict greater-than keeps the first of equal quantities as governing. With no criteria,
    // governing stays 0 and the result is empty.
    for (std::size_t k = 1; k < result.criteria.size(); ++k) {
        if (result.criteria[k].quantity > result.criteria[result.governing].quantity) {
            result.governing = k;
        }
    }
    return result;
}

Result airRequirement(const AirRequirementInputs& inputs, const RuleSetLibrary& library) {
    return airRequirement(inputs, library.find(inputs.ruleSet));
}

std::optional<double> reentryMinutes(const AirRequirementInputs& in, double faceQuantity) {
    // Any input fault gives no time instead of a message; the negated comparison also refuses a
    // NaN quantity.
    if (!blastGiven(in) || !airRequirementFault(in).empty() || !(faceQuantity > 0) ||
        !std::isfinite(faceQuantity)) {
        return std::nullopt;
    }
    const double c0 = initialPpm(in);
    if (!(c0 > *in.fumeLimitPpm)) {
        return std::nullopt;
    }
    const double seconds =
        *in.headingVolume / (*in.mixingEfficiency * faceQuantity) * std::log(c0 / *in.fumeLimitPpm);
    return seconds / kSecondsPerMinute;
}

AirRequirementInputs withRuleSet(const AirRequirementInputs& inputs, const RuleSet& ruleSet) {
    AirRequirementInputs out = inputs;
    out.ruleSet = ruleSet.name;
    if (ruleSet.dieselRatePerKW) {
        out.dieselRatePerKW = ruleSet.dieselRatePerKW;
    }
    // Unlike the rates, the factors are always replaced, even by the set's empty list. The added
    // flag becomes true, or is cleared so the stored inputs carry no no.
    out.dieselUnitFactors = ruleSet.dieselUnitFactors;
    out.peopleAddedToDiesel =
        ruleSet.peopleAddedToDiesel ? std::optional(true) : std::optional<bool>();
    if (const std::optional<double> rate = ruleSet.ratePerPerson(inputs.altitude)) {
        out.ratePerPerson = rate;
    }
    return out;
}

} // namespace flowmar
