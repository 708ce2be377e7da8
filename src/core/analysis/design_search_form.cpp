/*
 * Turns the Design Search dialog's typed texts into a search request, and a search result into a
 * table. defaultDesignSearchForm fills the boxes from the model. readDesignSearchForm then reads
 * the boxes in the dialog's order and converts shown units to SI with fromShown. It stops at the
 * first box that fails, returning a PageFault that names that box. designSearchGrid lays out one
 * row per design in the model's units. The optional required face quantity is passed to both the
 * default and the reader, so a box left untouched gives back the exact value rather than its
 * six-digit text.
 */
#include "core/analysis/design_search_form.h"

#include "core/fans/fan_database_doc.h"
#include "core/model/flowmar_doc.h"
#include "core/model/messages.h"
#include "core/model/number_text.h"
#include "core/model/units.h"

#include <algorithm>
#include <cmath>

namespace flowmar {

using namespace design_search_form;

namespace {

// Formats the value in the model's unit system to six significant digits. readDesignSearchForm
// compares a box against this same text to tell whether the user left the required face quantity
// unchanged, so both places must format identically.
std::string shown(Quantity quantity, double si, int unitSystem) {
    return formatDouble("%.6g", toShown(quantity, si, unitSystem));
}

// True for an empty text or one of spaces and tabs only; any other character, a newline included,
// makes the text non-blank.
bool blank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

// The items of a list split by blanks or semicolons, each read as the box reads one number.
std::optional<std::vector<double>> numberList(const std::string& text) {
    std::vector<double> values;
    std::string item;
    // Parses the item gathered so far and clears it. An empty item comes from a leading, trailing
    // or repeated separator and is skipped, so "1;;2 " gives {1, 2}. Any item that fails to parse
    // makes the whole list fail.
    const auto flush = [&]() -> bool {
        if (item.empty()) {
            return true;
        }
        const std::optional<double> value = parseWholeNumber(item);
        item.clear();
        if (!value) {
            return false;
        }
        values.push_back(*value);
        return true;
    };
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == ';') {
            if (!flush()) {
                return std::nullopt;
            }
        } else {
            item += c;
        }
    }
    // The last item has no separator after it and is flushed here. A text of separators only, or
    // an empty text, gives an empty list rather than nullopt, so callers test for emptiness
    // themselves.
    if (!flush()) {
        return std::nullopt;
    }
    return values;
}

// Adds the unit of the quantity in the model's unit system to a box's name, for use in fault
// messages.
std::string unitLabel(const char* name, Quantity quantity, int unitSystem) {
    return withUnit(name, quantity, unitSystem);
}

} // namespace

DesignSearchFormTexts defaultDesignSearchForm(const CFlowmarDoc& doc,
                                              std::optional<double> requiredFace) {
    DesignSearchFormTexts texts;
    // Diameter and spacing are SI values shown in the model's units. The spacing of 50 is metres,
    // so a user of another unit system sees its converted figure.
    texts.diameters = shown(Quantity::Diameter, doc.ductDiameter, doc.unitSystem);
    texts.maxBoosters = "1";
    texts.spacing = shown(Quantity::Length, 50, doc.unitSystem);
    // Without a required face quantity the box stays empty, and readDesignSearchForm then asks for
    // a number there.
    if (requiredFace) {
        texts.requiredFaceQuantity = shown(Quantity::AirQuantity, *requiredFace, doc.unitSystem);
    }
    texts.top = "5";
    return texts;
}

std::variant<DesignSearchRequest, PageFault>
readDesignSearchForm(const CFlowmarDoc& doc, const CFanDatabaseDoc& database,
                     const DesignSearchFormTexts& texts, std::optional<double> requiredFace) {
    const int units = doc.unitSystem;
    DesignSearchRequest request;
    const std::optional<std::vector<double>> diameters = numberList(texts.diameters);
    // A list that is blank or made of separators only parses to an empty list, and it is refused
    // just like a text that does not parse.
    if (!diameters || diameters->empty()) {
        return PageFault{"Enter one or more numbers for " +
                             unitLabel("Diameters", Quantity::Diameter, units) +
                             ", apart by spaces or semicolons.",
                         kDiameters};
    }
    for (const double d : *diameters) {
        request.space.diameters.push_back(fromShown(Quantity::Diameter, d, units));
    }
    // A blank fan list leaves fanNumbers empty, which stands for every fan. That list is expanded
    // further down before the costs are checked.
    if (!blank(texts.fanNumbers)) {
        const std::optional<std::vector<double>> numbers = numberList(texts.fanNumbers);
        if (!numbers) {
            return PageFault{"Enter fan numbers of the database apart by spaces or semicolons, "
                             "or nothing for every fan.",
                             kFanNumbers};
        }
        for (const double n : *numbers) {
            // Each fan number must be whole and lie in 1..kMaxDatabaseFans. For example, "3; 7"
            // gives {3, 7}, while 2.5 or 0 is refused. Whether the number exists in the loaded
            // database is checked further down.
            if (n != std::floor(n) || n < 1 || n > kMaxDatabaseFans) {
                return PageFault{"A fan number is a whole number from 1 to 100, not " +
                                     formatDouble("%g", n) + ".",
                                 kFanNumbers};
            }
            request.space.fanNumbers.push_back(static_cast<int>(n));
        }
    }
    const std::optional<int> boosters = parseWholeInteger(texts.maxBoosters);
    if (!boosters) {
        return PageFault{messages::wholeNumberNeeded("Most boosters"), kMaxBoosters};
    }
    request.space.maxBoosters = *boosters;
    const std::optional<double> spacing = parseWholeNumber(texts.spacing);
    if (!spacing) {
        return PageFault{messages::numberNeeded(unitLabel("Spacing", Quantity::Length, units)),
                         kSpacing};
    }
    request.space.spacing = fromShown(Quantity::Length, *spacing, units);
    // The untouched box is detected by text equality with what defaultDesignSearchForm wrote. For
    // example, a requiredFace of 12.3456789 shows as "12.3457"; if the box still reads that,
    // 12.3456789 is used rather than the rounded text. Any edit, or no requiredFace at all, sends
    // the text through parsing and unit conversion.
    if (requiredFace &&
        texts.requiredFaceQuantity == shown(Quantity::AirQuantity, *requiredFace, units)) {
        request.constraints.requiredFaceQuantity = *requiredFace;
    } else {
        const std::optional<double> required = parseWholeNumber(texts.requiredFaceQuantity);
        if (!required) {
            return PageFault{messages::numberNeeded("Required face quantity"), kRequired};
        }
        request.constraints.requiredFaceQuantity =
            fromShown(Quantity::AirQuantity, *required, units);
    }
    // The other design criteria come from the model unchanged; only the required face quantity and
    // flexibility come from the form.
    request.constraints.criteria = doc.designCriteria;
    request.constraints.flexible = texts.flexible;
    // A blank collapse pressure leaves the constraint unset, and no fault is raised for it.
    if (!blank(texts.collapsePressure)) {
        const std::optional<double> collapse = parseWholeNumber(texts.collapsePressure);
        if (!collapse) {
            return PageFault{messages::numberNeeded(
                                 unitLabel("Collapse pressure", Quantity::FanPressure, units)),
                             kCollapse};
        }
        request.constraints.collapsePressure = fromShown(Quantity::FanPressure, *collapse, units);
    }
    // Ties each cost box's text, label and box to the field it fills, so the five boxes share one
    // parse-and-fault loop. The faults come in table order. Money values are stored as typed,
    // without unit conversion.
    struct Money {
        const std::string& text;
        const char* label;
        int box;
        double& into;
    };
    // The fan cost and the rate go through locals before they reach the costs. The rate is stored
    // as a fraction, so 8 % becomes 0.08.
    double fanCost = 0;
    double ratePercent = 0;
    const Money money[] = {
        {texts.ductCost, "Duct cost", kDuctCost, request.costs.ductPerMetrePerMetreOfDiameter},
        {texts.fanCost, "Cost of a fan", kFanCost, fanCost},
        {texts.price, "Price per kWh", kPrice, request.costs.pricePerKwh},
        {texts.hours, "Hours a year", kHours, request.costs.hoursPerYear},
        {texts.ratePercent, "Discount rate (%)", kRate, ratePercent},
    };
    for (const Money& m : money) {
        const std::optional<double> value = parseWholeNumber(m.text);
        if (!value) {
            return PageFault{messages::numberNeeded(m.label), m.box};
        }
        m.into = *value;
    }
    request.costs.fanCost = fanCost;
    request.costs.rate = ratePercent / 100;
    const std::optional<int> years = parseWholeInteger(texts.years);
    if (!years) {
        return PageFault{messages::wholeNumberNeeded("Years"), kYears};
    }
    request.costs.years = *years;
    const std::optional<int> top = parseWholeInteger(texts.top);
    // At least one design must be shown; 0 or a negative number is refused, like a text that is
    // not a whole number.
    if (!top || *top < 1) {
        return PageFault{"Enter a whole number from 1 for Designs shown.", kTop};
    }
    request.top = *top;
    // A cost that cannot price the search is mended among the costs; anything else in the space.
    std::vector<int> fans = request.space.fanNumbers;
    if (fans.empty()) {
        for (int i = 1; i <= std::clamp(database.fanCount, 0, kMaxDatabaseFans); ++i) {
            fans.push_back(i);
        }
    }
    // checkDesignCosts is asked only when every fan number exists in the database. With an unknown
    // number the cost check is skipped, and the refusal comes from checkDesignSearch, reported on
    // the Diameters box. Cost refusals go to kDuctCost, the first cost box.
    const bool knownFans = std::ranges::all_of(
        fans, [&](int number) { return number >= 1 && number <= database.fanCount; });
    if (std::optional<std::string> refused =
            knownFans ? checkDesignCosts(request.costs, fans) : std::nullopt) {
        return PageFault{std::move(*refused), kDuctCost};
    }
    if (std::optional<std::string> refused =
            checkDesignSearch(doc, database, request.space, request.constraints, request.costs)) {
        return PageFault{std::move(*refused), kDiameters};
    }
    return request;
}

GridContent designSearchGrid(const DesignSearchResult& result, const CFanDatabaseDoc& database,
                             int unitSystem) {
    const std::vector<std::string> headings{withUnit("Diameter", Quantity::Diameter, unitSystem),
                                            "Fans (number, model, distance)",
                                            withUnit("Face", Quantity::AirQuantity, unitSystem),
                                            withUnit("Input power", Quantity::Power, unitSystem),
                                            "Capital",
                                            "Life cost",
                                            "Binding"};
    const int rows = static_cast<int>(result.designs.size());
    // The grid has one row per design and seven columns. Both headers and cells are numbered from
    // 1.
    GridContent grid(rows, static_cast<int>(headings.size()));
    for (std::size_t c = 0; c < headings.size(); ++c) {
        grid.setHeaderText(static_cast<int>(c) + 1, headings[c]);
    }
    // Styles are applied only when there are rows, since a range from row 1 to row 0 is empty. The
    // diameter takes 3 decimals in SI and 1 otherwise; face quantity and power take 2; the money
    // columns take 0. The fans and binding columns are left-aligned text.
    if (rows > 0) {
        grid.applyStyle(1, 1, rows, 1, GridStyle().setDecimals(unitSystem == kSI ? 3 : 1));
        grid.applyStyle(1, 3, rows, 4, GridStyle().setDecimals(2));
        grid.applyStyle(1, 5, rows, 6, GridStyle().setDecimals(0));
        grid.applyStyle(1, 2, rows, 2, GridStyle().setAlignment(GridAlignment::Left));
        grid.applyStyle(1, 7, rows, 7, GridStyle().setAlignment(GridAlignment::Left));
    }
    for (int row = 1; row <= rows; ++row) {
        // Grid rows start at 1 and designs at 0, hence row - 1. The rows keep the result's order.
        const Design& design = result.designs[static_cast<std::size_t>(row - 1)];
        std::string fans;
        for (const DesignFan& fan : design.fans) {
            // The fan number indexes database.fans directly, clamped to 0..100, and at() throws if
            // that index is past the list. The fans are joined with "; " as number, model and
            // distance, for example "3 <model> at 1200; 7 <model> at 2400".
            const FanCurve& curve =
                database.fans.at(static_cast<std::size_t>(std::clamp(fan.number, 0, 100)));
            fans += (fans.empty() ? "" : "; ") + std::to_string(fan.number) + " " + curve.model +
                    " at " + groupedNumber(toShown(Quantity::Length, fan.distance, unitSystem), 0);
        }
        grid.setValue(row, 1, toShown(Quantity::Diameter, design.diameter, unitSystem));
        grid.setValue(row, 2, fans);
        grid.setValue(row, 3, toShown(Quantity::AirQuantity, design.faceQuantity, unitSystem));
        grid.setValue(row, 4, toShown(Quantity::Power, design.inputPowerKw, unitSystem));
        grid.setValue(row, 5, design.cost.capital);
        grid.setValue(row, 6, design.cost.lifeCost);
        grid.setValue(row, 7, design.binding);
    }
    return grid;
}

} // namespace flowmar
