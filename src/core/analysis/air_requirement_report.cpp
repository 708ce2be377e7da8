/*
 * Turns an evaluated air requirement into text and JSON. Each criterion's formula is rebuilt from
 * its named inputs, which are held in SI and converted to the chosen unit system through toShown
 * and unitSymbol. airRequirementText pads titles and quantities into aligned columns, then adds
 * the governing line, an optional re-entry line and the sources. airRequirementJson keeps every
 * value in SI.
 */
#include "core/analysis/air_requirement_report.h"

#include "core/model/air_requirement_texts.h"
#include "core/model/number_text.h"
#include "core/model/units.h"

#include <cmath>

namespace flowmar {

namespace {

// An input as typed: up to six significant digits, no grouping.
std::string plain(double value) {
    return formatDouble("%.6g", value);
}

std::string shown(Quantity quantity, double si, int unitSystem) {
    return plain(toShown(quantity, si, unitSystem)) + " " +
           std::string(unitSymbol(quantity, unitSystem));
}

// A rate per kW in the model's air quantity per its power unit.
std::string ratePerPower(double si, int unitSystem) {
    // The rate is held per SI power unit, so dividing its shown air quantity by what one SI power
    // unit shows as gives the rate per shown power unit.
    return plain(toShown(Quantity::AirQuantity, si, unitSystem) /
                 toShown(Quantity::Power, 1.0, unitSystem)) +
           " " + std::string(unitSymbol(Quantity::AirQuantity, unitSystem)) + " per " +
           std::string(unitSymbol(Quantity::Power, unitSystem));
}

std::string dieselFormula(const RequirementCriterion& c, int units) {
    std::string text = ratePerPower(c.input("ratePerKW"), units) + " × " +
                       shown(Quantity::Power, c.input("effectivePowerKW"), units);
    // Exact comparison: the rated power is added in brackets only when the effective power differs
    // from it at all, e.g. 412.5 of 550 kW.
    if (c.input("effectivePowerKW") != c.input("ratedPowerKW")) {
        text += " (of " + shown(Quantity::Power, c.input("ratedPowerKW"), units) + " rated)";
    }
    return text;
}

std::string peopleFormula(const RequirementCriterion& c, int units) {
    return shown(Quantity::AirQuantity, c.input("ratePerPerson"), units) + " × " +
           plain(c.input("people")) + " people";
}

} // namespace

std::string requirementQuantityText(double cubicMetresPerSecond, int unitSystem) {
    const double value = toShown(Quantity::AirQuantity, cubicMetresPerSecond, unitSystem);
    std::string text = groupedNumber(value, 4);
    // Trailing zeros beyond the second decimal say nothing.
    const std::size_t point = text.find('.');
    // The point is found once and only characters after the second decimal are removed, so
    // "18.5000" becomes "18.50" and "4.0000" becomes "4.00", while "18.5625" stays. Text without a
    // point is left whole.
    while (point != std::string::npos && text.size() > point + 3 && text.back() == '0') {
        text.pop_back();
    }
    return text + " " + std::string(unitSymbol(Quantity::AirQuantity, unitSystem));
}

std::string requirementFormula(const RequirementCriterion& c, int units) {
    // Each case reads its inputs by key, so the keys here must match the ones the criterion was
    // built with.
    switch (c.code) {
    case RequirementCode::Diesel:
        return dieselFormula(c, units);
    case RequirementCode::People:
        return peopleFormula(c, units);
    case RequirementCode::DieselAndPeople:
        return dieselFormula(c, units) + " + " + peopleFormula(c, units);
    case RequirementCode::Velocity:
        return shown(Quantity::Velocity, c.input("minFaceVelocity"), units) + " × " +
               shown(Quantity::Area, c.input("headingArea"), units);
    case RequirementCode::Gas:
        return shown(Quantity::AirQuantity, c.input("gasEmission"), units) + " ÷ (" +
               plain(c.input("gasLimit")) + " − " + plain(c.input("gasIntake")) + ")";
    case RequirementCode::Blast:
        return shown(Quantity::Volume, c.input("headingVolume"), units) + " ÷ (" +
               plain(c.input("mixingEfficiency")) + " × " + plain(c.input("clearanceMinutes")) +
               " min) × ln(" + plain(c.input("initialPpm")) + " ppm ÷ " +
               plain(c.input("fumeLimitPpm")) + " ppm), the fumes of " +
               plain(c.input("explosiveKg")) + " kg × " + plain(c.input("fumeLitresPerKg")) +
               " L/kg";
    }
    // Reached only for a code outside the listed cases; such a criterion gets an empty formula.
    return {};
}

std::string airRequirementText(const AirRequirement& requirement, std::string_view ruleSet,
                               std::optional<double> faceQuantity,
                               std::optional<double> reentryMinutes, int unitSystem) {
    namespace texts = air_requirement_texts;
    std::string text = "Air requirement (rule set \"" + std::string(ruleSet) + "\"):\n";
    // Every title's width counts the governing mark, so the titles line up whichever criterion
    // governs.
    std::size_t titleWidth = 0;
    for (const RequirementCriterion& c : requirement.criteria) {
        titleWidth = std::max(titleWidth, c.title.size() + texts::kGoverningMark.size());
    }
    for (std::size_t k = 0; k < requirement.criteria.size(); ++k) {
        const RequirementCriterion& c = requirement.criteria[k];
        std::string title = c.title;
        if (k == requirement.governing) {
            title += texts::kGoverningMark;
        }
        // The width is at least each title's size plus the mark, so this only pads with spaces and
        // never cuts a title.
        title.resize(titleWidth, ' ');
        std::string quantity = requirementQuantityText(c.quantity, unitSystem);
        // Right-aligns the quantity in 16 characters. A longer one gets no padding and pushes its
        // formula further right.
        quantity.insert(0, quantity.size() < 16 ? 16 - quantity.size() : 0, ' ');
        text += "  " + title + quantity + "   " + requirementFormula(c, unitSystem) + "\n";
    }
    // The required face quantity is paired with the title of the governing criterion.
    text += texts::requiredFaceLine(
                requirementQuantityText(requirement.requiredFaceQuantity(), unitSystem),
                requirement.governingCriterion().title) +
            "\n";
    // The re-entry line needs both the solved face quantity and the re-entry time; if either is
    // missing, the line is left out.
    if (faceQuantity && reentryMinutes) {
        text += "Re-entry after blasting at the solved face quantity of " +
                requirementQuantityText(*faceQuantity, unitSystem) + ": " +
                groupedNumber(*reentryMinutes, 1) + " min.\n";
    }
    text += "Sources:\n";
    for (const RequirementCriterion& c : requirement.criteria) {
        text += "  " + c.title + ": " + c.source + "\n";
    }
    return text;
}

nlohmann::ordered_json airRequirementJson(const AirRequirement& requirement,
                                          std::optional<double> reentryMinutes) {
    nlohmann::ordered_json criteria = nlohmann::ordered_json::array();
    for (const RequirementCriterion& c : requirement.criteria) {
        nlohmann::ordered_json inputs = nlohmann::ordered_json::object();
        for (const FormulaInput& input : c.inputs) {
            // Inputs are keyed by name, so a repeated key keeps only its last value.
            inputs[input.key] = input.value;
        }
        criteria.push_back({{"code", requirementCodeName(c.code)},
                            {"title", c.title},
                            {"quantity", c.quantity},
                            {"inputs", std::move(inputs)},
                            {"source", c.source}});
    }
    nlohmann::ordered_json j;
    j["criteria"] = std::move(criteria);
    j["governing"] = requirementCodeName(requirement.governingCriterion().code);
    j["requiredFaceQuantity"] = requirement.requiredFaceQuantity();
    // A re-entry time that is missing, NaN or infinite is written as null, keeping the key present
    // in every document.
    j["reentryMinutes"] = reentryMinutes && std::isfinite(*reentryMinutes)
                              ? nlohmann::ordered_json(*reentryMinutes)
                              : nlohmann::ordered_json(nullptr);
    return j;
}

} // namespace flowmar
