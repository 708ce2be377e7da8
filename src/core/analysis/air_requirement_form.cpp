/*
 * Converts between the stored air-requirement inputs, in SI, and the text of an editing form in
 * the chosen unit system. It also builds the form's result grid and text. airRequirementForm
 * renders the inputs as text. readAirRequirementForm reads the text back into a copy of the
 * earlier inputs, renders those inputs again and compares, so text left as shown keeps its stored
 * value exactly. Each diesel row and box is checked on its own through airRequirementFault, so a
 * fault points at one cell. When a rule set is loaded, the boxes it fills are skipped and its
 * rates are written in at the end.
 */
#include "core/analysis/air_requirement_form.h"

#include "core/analysis/air_requirement_report.h"
#include "core/model/air_requirement_limits.h"
#include "core/model/air_requirement_texts.h"
#include "core/model/messages.h"
#include "core/model/number_text.h"
#include "core/model/units.h"

#include <cmath>
#include <optional>

namespace flowmar {

using namespace air_requirement_form;
namespace texts = air_requirement_texts;

namespace {

using Member = std::optional<double> AirRequirementInputs::*;

// Each box's input; people is a count and has none.
Member memberOf(Box box) {
    // Only boxes with a stored double map to a member; kPeople and any other box get nullptr, and
    // callers check for that before dereferencing.
    switch (box) {
    case kDieselRate:
        return &AirRequirementInputs::dieselRatePerKW;
    case kPersonRate:
        return &AirRequirementInputs::ratePerPerson;
    case kAltitude:
        return &AirRequirementInputs::altitude;
    case kHeadingArea:
        return &AirRequirementInputs::headingArea;
    case kMinFaceVelocity:
        return &AirRequirementInputs::minFaceVelocity;
    case kGasEmission:
        return &AirRequirementInputs::gasEmission;
    case kGasLimitPercent:
        return &AirRequirementInputs::gasLimit;
    case kGasIntakePercent:
        return &AirRequirementInputs::gasIntake;
    case kExplosive:
        return &AirRequirementInputs::explosiveKg;
    case kFumeYield:
        return &AirRequirementInputs::fumeLitresPerKg;
    case kFumeLimit:
        return &AirRequirementInputs::fumeLimitPpm;
    case kHeadingVolume:
        return &AirRequirementInputs::headingVolume;
    case kMixingEfficiency:
        return &AirRequirementInputs::mixingEfficiency;
    case kClearance:
        return &AirRequirementInputs::clearanceMinutes;
    default:
        return nullptr;
    }
}

// The quantity a box converts as, when it has one of the unit table's.
std::optional<Quantity> quantityOf(Box box) {
    switch (box) {
    case kPersonRate:
    case kGasEmission:
        return Quantity::AirQuantity;
    case kAltitude:
        return Quantity::Length;
    case kHeadingArea:
        return Quantity::Area;
    case kMinFaceVelocity:
        return Quantity::Velocity;
    case kHeadingVolume:
        return Quantity::Volume;
    default:
        return std::nullopt;
    }
}

double shownOf(Box box, double si, int units) {
    if (box == kDieselRate) {
        // The diesel rate is air per unit of power, so the air part is converted and divided by
        // the shown size of 1 kW in the same system.
        return toShown(Quantity::AirQuantity, si, units) / toShown(Quantity::Power, 1.0, units);
    }
    if (box == kGasLimitPercent || box == kGasIntakePercent) {
        // Gas concentrations are stored as volume fractions and shown as percent: 0.005 shows as
        // 0.5.
        return si * 100;
    }
    const std::optional<Quantity> quantity = quantityOf(box);
    return quantity ? toShown(*quantity, si, units) : si;
}

double siOf(Box box, double shown, int units) {
    // The exact inverse of shownOf: the shown rate is multiplied back by the shown size of 1 kW
    // before the air part is converted to SI.
    if (box == kDieselRate) {
        return fromShown(Quantity::AirQuantity, shown * toShown(Quantity::Power, 1.0, units),
                         units);
    }
    if (box == kGasLimitPercent || box == kGasIntakePercent) {
        return shown / 100;
    }
    const std::optional<Quantity> quantity = quantityOf(box);
    return quantity ? fromShown(*quantity, shown, units) : shown;
}

std::string numberText(double value) {
    // Ten significant digits, so a converted value may show rounded. This is why the reader
    // compares text with the untouched form instead of trusting a parse of shown text.
    return formatDouble("%.10g", value);
}

bool blank(const std::string& text) {
    // An empty string or one of only spaces and tabs counts as blank.
    return text.find_first_not_of(" \t") == std::string::npos;
}

std::string unitOf(Quantity quantity, int units) {
    return std::string(unitSymbol(quantity, units));
}

} // namespace

std::array<std::string, kBoxCount> airRequirementLabels(int units) {
    const std::string q = unitOf(Quantity::AirQuantity, units);
    return {
        "Rate per " + unitOf(Quantity::Power, units) + " (" + q + " per " +
            unitOf(Quantity::Power, units) + ")",
        "People",
        "Rate per person (" + q + ")",
        "Altitude (" + unitOf(Quantity::Length, units) + ")",
        "Heading area (" + unitOf(Quantity::Area, units) + ")",
        "Minimum face velocity (" + unitOf(Quantity::Velocity, units) + ")",
        "Gas emission (" + q + ")",
        "Gas limit (%)",
        "Gas in the intake (%)",
        "Explosive (kg)",
        "Fume yield (L/kg)",
        "Fume limit (ppm)",
        "Heading volume (" + unitOf(Quantity::Volume, units) + ")",
        "Mixing efficiency (0 to 1)",
        "Clearance time (min)",
    };
}

std::array<std::string, 3> dieselUnitHeadings(int units) {
    return {std::string(texts::kUnitName),
            std::string(texts::kUnitPower) + " (" + unitOf(Quantity::Power, units) + ")",
            std::string(texts::kUnitCount)};
}

AirRequirementForm airRequirementForm(const AirRequirementInputs& in, int units) {
    AirRequirementForm form;
    form.ruleSet = in.ruleSet;
    for (const DieselUnit& unit : in.dieselUnits) {
        form.units.push_back({unit.name,
                              numberText(toShown(Quantity::Power, unit.ratedPowerKW, units)),
                              std::to_string(unit.count)});
    }
    // Boxes whose input is absent stay empty strings.
    for (int k = 0; k < kBoxCount; ++k) {
        const Box box = static_cast<Box>(k);
        if (box == kPeople) {
            form.boxes[k] = in.people ? std::to_string(*in.people) : std::string();
        } else if (const std::optional<double>& value = in.*memberOf(box)) {
            form.boxes[k] = numberText(shownOf(box, *value, units));
        }
    }
    return form;
}

bool ruleSetFills(const RuleSet* set, Box box) {
    if (set == nullptr) {
        return false;
    }
    return (box == kDieselRate && set->dieselRatePerKW) ||
           (box == kPersonRate && !set->peopleRates.empty());
}

std::variant<AirRequirementInputs, PageFault>
readAirRequirementForm(const AirRequirementForm& form, const AirRequirementInputs& before,
                       const RuleSet* set, int units) {
    const auto labels = airRequirementLabels(units);
    const auto headings = dieselUnitHeadings(units);
    // The form the earlier inputs would show; text equal to it is taken as unedited.
    const AirRequirementForm untouched = airRequirementForm(before, units);
    AirRequirementInputs in = before;
    in.ruleSet = form.ruleSet;

    in.dieselUnits.clear();
    int row = 0;
    for (const auto& cells : form.units) {
        ++row;
        // A row with all three cells blank is skipped but still counted, so later faults name the
        // row as it appears in the grid.
        if (blank(cells[0]) && blank(cells[1]) && blank(cells[2])) {
            continue; // an empty row is no unit
        }
        DieselUnit unit;
        unit.name = cells[0];
        const std::optional<double> power = parseWholeNumber(cells[1]);
        if (!power) {
            return PageFault{messages::numberNeeded(headings[1]), kUnitGrid, row, kUnitPower};
        }
        const std::size_t k = static_cast<std::size_t>(row - 1);
        // An unedited power keeps the stored kW exactly. This relies on the form's rows lining up
        // with the earlier units by index.
        const bool keep = k < untouched.units.size() && untouched.units[k][1] == cells[1];
        unit.ratedPowerKW =
            keep ? before.dieselUnits[k].ratedPowerKW : fromShown(Quantity::Power, *power, units);
        // A blank count leaves DieselUnit's own default.
        if (!blank(cells[2])) {
            const std::optional<int> count = parseWholeInteger(cells[2]);
            if (!count) {
                return PageFault{messages::wholeNumberNeeded(headings[2]), kUnitGrid, row,
                                 kUnitCount};
            }
            unit.count = *count;
        }
        AirRequirementInputs alone;
        alone.dieselUnits = {unit};
        if (const std::string fault = airRequirementFault(alone); !fault.empty()) {
            // A count outside 1 to 1000 is blamed on the count column; any other fault of the unit
            // is blamed on the power column.
            return PageFault{headings[unit.count < 1 || unit.count > 1000 ? 2 : 1] + ": " + fault,
                             kUnitGrid, row,
                             unit.count < 1 || unit.count > 1000 ? kUnitCount : kUnitPower};
        }
        in.dieselUnits.push_back(std::move(unit));
    }

    for (int k = 0; k < kBoxCount; ++k) {
        const Box box = static_cast<Box>(k);
        const std::string& text = form.boxes[k];
        // A box the set fills is neither read nor checked; withRuleSet at the end writes the set's
        // value over it.
        if (ruleSetFills(set, box)) {
            continue; // the set's, written in below
        }
        if (box == kPeople) {
            in.people.reset();
            if (!blank(text)) {
                const std::optional<int> people = parseWholeInteger(text);
                if (!people) {
                    return PageFault{messages::wholeNumberNeeded(labels[k]), k};
                }
                in.people = people;
            }
        } else {
            std::optional<double>& target = in.*memberOf(box);
            if (blank(text)) {
                target.reset();
            } else if (text != untouched.boxes[k]) {
                const std::optional<double> value = parseWholeNumber(text);
                if (!value) {
                    return PageFault{messages::numberNeeded(labels[k]), k};
                }
                target = siOf(box, *value, units);
            }
        }
        // Each box is checked with only that input and the people count, so the fault carries this
        // box's label and index.
        AirRequirementInputs alone;
        alone.people = in.people;
        if (const Member member = memberOf(box)) {
            alone.*member = in.*member;
        }
        if (const std::string fault = airRequirementFault(alone); !fault.empty()) {
            return PageFault{labels[k] + ": " + fault, k};
        }
    }
    // With a set, its rates, factors and added flag are copied into the result.
    return set != nullptr ? withRuleSet(in, *set) : in;
}

GridContent airRequirementRows(const std::variant<AirRequirement, std::string>& result, int units) {
    const auto* requirement = std::get_if<AirRequirement>(&result);
    const bool listed = requirement != nullptr && !requirement->empty();
    // Without criteria, one row is still made to carry the fault or the no-criterion text.
    const int rows = listed ? static_cast<int>(requirement->criteria.size()) : 1;
    GridContent grid(rows, kResultColumns);
    grid.setHeaderText(kCriterion, std::string(texts::kCriterionHeading));
    grid.setHeaderText(kQuantity, std::string(texts::kQuantityHeading));
    grid.setHeaderText(kFormula, std::string(texts::kFormulaHeading));
    grid.setHeaderText(kSource, std::string(texts::kSourceHeading));
    // Rows and columns are counted from 1, so a lone message goes in the first row's criterion
    // cell.
    if (!listed) {
        const auto* fault = std::get_if<std::string>(&result);
        grid.setValue(1, kCriterion, fault ? *fault : std::string(texts::kNoCriterion));
    } else {
        for (std::size_t k = 0; k < requirement->criteria.size(); ++k) {
            const RequirementCriterion& c = requirement->criteria[k];
            const int row = static_cast<int>(k) + 1;
            grid.setValue(
                row, kCriterion,
                c.title + std::string(k == requirement->governing ? texts::kGoverningMark : ""));
            grid.setValue(row, kQuantity, requirementQuantityText(c.quantity, units));
            grid.setValue(row, kFormula, requirementFormula(c, units));
            // The source is set as both value and tooltip, so a long citation can still be read in
            // full.
            grid.applyStyle(row, kSource, row, kSource,
                            GridStyle().setValue(c.source).setToolTip(c.source));
        }
    }
    grid.applyStyle(1, 1, rows, kResultColumns,
                    GridStyle().setAlignment(GridAlignment::Left).setReadOnly());
    if (listed) {
        grid.applyStyle(1, kQuantity, rows, kQuantity,
                        GridStyle().setAlignment(GridAlignment::Right));
    }
    return grid;
}

std::string airRequirementSummary(const std::variant<AirRequirement, std::string>& result,
                                  int units) {
    const auto* requirement = std::get_if<AirRequirement>(&result);
    // A fault or an empty result gives no summary line.
    if (requirement == nullptr || requirement->empty()) {
        return {};
    }
    return texts::requiredFaceLine(
        requirementQuantityText(requirement->requiredFaceQuantity(), units),
        requirement->governingCriterion().title);
}

std::string ruleSetCitations(const RuleSet& set, int units) {
    std::string text;
    const auto line = [&text](const std::string& what, const RuleCitation& source) {
        text += what + ": " + texts::citation(source) + "\n";
    };
    if (set.dieselRatePerKW) {
        line(numberText(shownOf(kDieselRate, *set.dieselRatePerKW, units)) + " " +
                 unitOf(Quantity::AirQuantity, units) + " per " + unitOf(Quantity::Power, units),
             set.dieselRateSource);
    }
    if (!set.dieselUnitFactors.empty()) {
        std::string factors;
        for (const double f : set.dieselUnitFactors) {
            factors += (factors.empty() ? "" : " / ") + numberText(f);
        }
        line("Factors " + factors, set.dieselUnitFactorsSource);
    }
    for (const AltitudeBand& band : set.peopleRates) {
        std::string what = numberText(toShown(Quantity::AirQuantity, band.ratePerPerson, units)) +
                           " " + unitOf(Quantity::AirQuantity, units) + " per person";
        // The altitude is shown only when the set has more than one band, since one band covers
        // every altitude.
        if (set.peopleRates.size() > 1) {
            what += " from " + numberText(toShown(Quantity::Length, band.fromAltitude, units)) +
                    " " + unitOf(Quantity::Length, units);
        }
        line(what, set.peopleRateSource);
    }
    if (set.peopleAddedToDiesel) {
        line("People's air added to the diesel air", set.peopleAddedSource);
    }
    // A set that gives nothing is described as typed, so the text is never empty at pop_back,
    // which drops the last line's newline.
    if (text.empty()) {
        text = std::string(texts::kTypedSource) + "\n";
    }
    text.pop_back();
    return text;
}

} // namespace flowmar
