/*
 * Compares two duct models and fills a ModelComparison with the results. InputWalk holds both
 * models and the output list of inputs, and appends one InputDifference per input in which they
 * differ. The sheet functions (duct, zones, shock losses, fans, criteria) each feed it table rows,
 * so the order in which compareModels calls them is the order of the list. ResultWalk then appends
 * every result row, whether or not it changed, with the difference and percentage. Each model's
 * design checks come last. Every number is converted into A's unit system before it is stored.
 */
#include "core/analysis/compare.h"

#include "core/analysis/study.h"
#include "core/analysis/study_chart.h"
#include "core/model/flowmar_doc.h"
#include "core/model/units.h"
#include "core/views/fan_chart_data.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string_view>
#include <utility>

namespace flowmar {

// The inputs are walked in the order of the model's sheets from tables of readers: a number
// (compared in SI, exactly, and shown in A's units), an optional number, a choice shown by its
// name, a text. Rows (zones, shock losses, curve points) and fans are walked by number, so the
// keys carry it ("zoneEnd:3", "fanCurvePressure:2:4"). The inputs a study varies take the
// study's own key and label, so a difference found here can be studied as it is named.

namespace {

// Shown as the unit of efficiencies in place of the dimensionless quantity's own symbol, both
// among the inputs and among the results.
constexpr std::string_view kPercent = "%";

using Reader = std::function<std::optional<double>(const CFlowmarDoc&)>;

// Built by brace initialization in field order (name, key, quantity, read, unit), so the
// four-element literals below rely on that order and leave unit empty.
struct NumberInput {
    std::string name;
    std::string key;
    Quantity quantity;
    Reader read;                // none: the model does not hold this input
    std::string_view unit = {}; // in place of the quantity's own, for a percentage
};

// field points at an int member of the model, and its stored value indexes names. With the Duct
// Type names, 1 shows "Forcing", while 0 (empty name) and any value outside 0..4 show as the plain
// number.
struct ChoiceInput {
    std::string_view name;
    std::string_view key;
    int CFlowmarDoc::*field;
    std::array<std::string_view, 5> names; // by value; an empty name shows the number
};

// Joins manufacturer, model and setting with single spaces, skipping empty parts. With only a
// manufacturer and a setting it gives "<manufacturer> <setting>"; with all three empty, fan 3
// reads "Fan 3". The fan number is used directly as the array index.
std::string fanLabel(const CFlowmarDoc& doc, int fan) {
    const auto f = static_cast<std::size_t>(fan);
    std::string label;
    for (const std::string* part :
         {&doc.fanManufacturer[f], &doc.fanModel[f], &doc.fanSetting[f]}) {
        if (!part->empty()) {
            label += (label.empty() ? "" : " ") + *part;
        }
    }
    return label.empty() ? "Fan " + std::to_string(fan) : label;
}

// Keeps references to both models and to the output vector, so it must not outlive them. Each call
// appends at most one row, so rows come out in call order.
class InputWalk {
public:
    InputWalk(const CFlowmarDoc& a, const CFlowmarDoc& b, std::vector<InputDifference>& out)
        : m_a(a), m_b(b), m_out(out) {}

    void number(const NumberInput& input) {
        const std::optional<double> a = input.read(m_a);
        const std::optional<double> b = input.read(m_b);
        // Equality of the raw SI optionals: both none, or the same number exactly, gives no row. A
        // value that is there on one side only does give a row.
        if (a == b) {
            return;
        }
        // Both sides are converted with A's unit system, so B's column reads in A's units. A
        // missing or non-finite value shows as nothing rather than as a number.
        const auto shown = [&](const std::optional<double>& si) -> CompareValue {
            if (!si || !std::isfinite(*si)) {
                return std::monostate{};
            }
            return toShown(input.quantity, *si, m_a.unitSystem);
        };
        m_out.push_back({input.name, input.key,
                         std::string(input.unit.empty() ? unitSymbol(input.quantity, m_a.unitSystem)
                                                        : input.unit),
                         shown(a), shown(b)});
    }

    void choice(const ChoiceInput& input) {
        const int a = m_a.*input.field;
        const int b = m_b.*input.field;
        if (a == b) {
            return;
        }
        const auto shown = [&](int value) -> CompareValue {
            if (value >= 0 && value < static_cast<int>(input.names.size()) &&
                !input.names[static_cast<std::size_t>(value)].empty()) {
                return std::string(input.names[static_cast<std::size_t>(value)]);
            }
            return static_cast<double>(value);
        };
        // Choices carry no unit, and the grid shows the name or the raw number as the text.
        m_out.push_back({std::string(input.name), std::string(input.key), "", shown(a), shown(b)});
    }

    // Exact string comparison, so a difference in case or spacing alone yields a row.
    void text(std::string name, std::string key, const std::string& a, const std::string& b) {
        if (a != b) {
            m_out.push_back({std::move(name), std::move(key), "", a, b});
        }
    }

    // Appends without comparing; the caller has already decided the row belongs (unit systems that
    // differ, a fan in one model only).
    void present(std::string name, std::string key, CompareValue a, CompareValue b) {
        m_out.push_back({std::move(name), std::move(key), "", std::move(a), std::move(b)});
    }

private:
    const CFlowmarDoc& m_a;
    const CFlowmarDoc& m_b;
    std::vector<InputDifference>& m_out;
};

// The reader never returns none. r indexes the table directly, so callers pass row numbers from 1
// and must keep them within the table's size.
template <typename Table>
Reader row(Table CFlowmarDoc::*table, int r) {
    return [table, r](const CFlowmarDoc& doc) -> std::optional<double> {
        return static_cast<double>((doc.*table)[static_cast<std::size_t>(r)]);
    };
}

// The optional is passed through, so an unset criterion reads as none and differs from a set one;
// unset on both sides gives no row.
Reader criterion(std::optional<double> DesignCriteria::*field) {
    return [field](const CFlowmarDoc& doc) { return doc.designCriteria.*field; };
}

Reader requirement(std::optional<double> AirRequirementInputs::*field) {
    return [field](const CFlowmarDoc& doc) { return doc.airRequirement.*field; };
}

// The unit field is left empty, so the number uses the quantity's own symbol in A's system.
NumberInput studied(StudyInput input, int fan, Reader read) {
    return {studyInputLabel(input, fan), studyInputName(input, fan), studyInputQuantity(input),
            std::move(read)};
}

void ductInputs(InputWalk& walk) {
    using D = CFlowmarDoc;
    walk.choice({"Duct Type", "ductType", &D::ductType, {"", "Forcing", "Exhausting"}});
    // Generic over the member's type, so int members such as leakagePathCount and iterationLimit
    // are compared as numbers.
    const auto field = [](auto D::*member) {
        return Reader([member](const D& doc) { return static_cast<double>(doc.*member); });
    };
    walk.number(studied(StudyInput::DuctLength, 0, field(&D::ductLength)));
    walk.number(studied(StudyInput::DuctDiameter, 0, field(&D::ductDiameter)));
    walk.number(studied(StudyInput::FrictionFactor, 0, field(&D::frictionFactor)));
    walk.number(studied(StudyInput::LeakageResistance100, 0, field(&D::leakageResistance100)));
    walk.number(studied(StudyInput::AirDensity, 0, field(&D::airDensity)));
    walk.number({"Leakage Paths", "leakagePathCount", Quantity::Dimensionless,
                 field(&D::leakagePathCount)});
    walk.choice(
        {"Execution Mode", "executionMode", &D::executionMode, {"Quick", "Normal", "Detailed"}});
    walk.number(
        {"Iteration Limit", "iterationLimit", Quantity::Dimensionless, field(&D::iterationLimit)});
    walk.choice({"Solution Mode", "solutionMode", &D::solutionMode, {"Fixed Quantity", "Fan"}});
    walk.number(studied(StudyInput::FixedQuantity, 0, field(&D::fixedQuantity)));
    walk.choice({"Fixed Quantity Location",
                 "fixedQuantityLocation",
                 &D::fixedQuantityLocation,
                 {"Face", "Fan"}});
    // The label asks the opposite of the field: zonesOff 0 reads "Yes" and 1 reads "No".
    walk.choice({"Zones Applied", "zonesOff", &D::zonesOff, {"Yes", "No"}});
    walk.choice(
        {"Automatic Transitions", "autoTransitionOff", &D::autoTransitionOff, {"Yes", "No"}});
}

void zoneInputs(InputWalk& walk) {
    // Every zone row up to kMaxZones is walked, not only those in use, so a leftover value in an
    // unused row still shows as a difference.
    for (int z = 1; z <= kMaxZones; ++z) {
        const std::string n = std::to_string(z);
        walk.number({"Start of Zone " + n, "zoneStart:" + n, Quantity::Length,
                     row(&CFlowmarDoc::zoneStart, z)});
        walk.number(
            {"End of Zone " + n, "zoneEnd:" + n, Quantity::Length, row(&CFlowmarDoc::zoneEnd, z)});
        walk.number({"Diameter of Zone " + n, "zoneDiameter:" + n, Quantity::Diameter,
                     row(&CFlowmarDoc::zoneDiameter, z)});
        walk.number({"Friction Factor of Zone " + n, "zoneFrictionFactor:" + n,
                     Quantity::FrictionFactor, row(&CFlowmarDoc::zoneFrictionFactor, z)});
        walk.number({"Leakage Resistance of Zone " + n, "zoneLeakageResistance100:" + n,
                     Quantity::LeakagePer100, row(&CFlowmarDoc::zoneLeakageResistance100, z)});
    }
}

void shockLossInputs(InputWalk& walk, const CFlowmarDoc& a, const CFlowmarDoc& b) {
    using D = CFlowmarDoc;
    for (int r = 1; r <= kShockLossRows; ++r) {
        const std::string n = std::to_string(r);
        const auto f = static_cast<std::size_t>(r);
        walk.number({"Distance of Smooth Elbow " + n, "smoothElbowDistance:" + n, Quantity::Length,
                     row(&D::smoothElbowDistance, r)});
        walk.number({"Factor of Smooth Elbow " + n, "smoothElbowFactor:" + n,
                     Quantity::Dimensionless, row(&D::smoothElbowFactor, r)});
        // The elbow, angle and damper texts are compared as stored strings, not as numbers.
        walk.text("Ratio of Smooth Elbow " + n, "smoothElbowRatio:" + n, a.smoothElbowText1[f],
                  b.smoothElbowText1[f]);
        walk.text("Angle of Smooth Elbow " + n, "smoothElbowAngle:" + n, a.smoothElbowText2[f],
                  b.smoothElbowText2[f]);
        walk.number({"Distance of Mitred Elbow " + n, "mitredElbowDistance:" + n, Quantity::Length,
                     row(&D::mitredElbowDistance, r)});
        walk.number({"Factor of Mitred Elbow " + n, "mitredElbowFactor:" + n,
                     Quantity::Dimensionless, row(&D::mitredElbowFactor, r)});
        walk.text("Angle of Mitred Elbow " + n, "mitredElbowAngle:" + n, a.mitredElbowText[f],
                  b.mitredElbowText[f]);
        walk.number({"Distance of Damper " + n, "damperDistance:" + n, Quantity::Length,
                     row(&D::damperDistance, r)});
        walk.number({"Factor of Damper " + n, "damperFactor:" + n, Quantity::Dimensionless,
                     row(&D::damperFactor, r)});
        walk.text("Closure of Damper " + n, "damperDegreeClosed:" + n, a.damperText[f],
                  b.damperText[f]);
        walk.number({"Distance of Screen " + n, "screenDistance:" + n, Quantity::Length,
                     row(&D::screenDistance, r)});
        walk.number({"Distance of Fixed Resistance " + n, "fixedResistanceDistance:" + n,
                     Quantity::Length, row(&D::fixedResistanceDistance, r)});
        walk.number({"Value of Fixed Resistance " + n, "fixedResistanceValue:" + n,
                     Quantity::Resistance, row(&D::fixedResistanceValue, r)});
    }
    walk.choice({"Entry Type",
                 "entryTypeIndex",
                 &D::entryTypeIndex,
                 {"", "Sharp", "Flanged", "Formed Bell", "Do Not Include"}});
    walk.number({"Entry Shock Loss Factor", "entryShockFactor", Quantity::Dimensionless,
                 [](const D& doc) -> std::optional<double> { return doc.entryShockFactor; }});
    walk.choice({"Exit Type",
                 "exitTypeIndex",
                 &D::exitTypeIndex,
                 {"", "Abrupt", "Flanged", "Diffuser", "Do Not Include"}});
    walk.number({"Exit Shock Loss Factor", "exitShockFactor", Quantity::Dimensionless,
                 [](const D& doc) -> std::optional<double> { return doc.exitShockFactor; }});
}

// Clamped so that a stored count outside 0..kMaxFans can neither index past the tables nor go
// negative in the loops.
int fanCountOf(const CFlowmarDoc& doc) {
    return std::clamp(doc.fanCount, 0, kMaxFans);
}

int pointCountOf(const CFlowmarDoc& doc, int fan) {
    return std::clamp(doc.fanCurvePointCount[static_cast<std::size_t>(fan)], 0, kMaxCurvePoints);
}

// A curve point's value, none beyond the fan's points.
Reader curvePoint(CurveTable<double> CFlowmarDoc::*table, int fan, int point) {
    // A point beyond this model's own count reads none. A point only one model has therefore shows
    // against an empty cell, not against whatever is left in the table. The table is indexed point
    // first, then fan.
    return [table, fan, point](const CFlowmarDoc& doc) -> std::optional<double> {
        if (point > pointCountOf(doc, fan)) {
            return std::nullopt;
        }
        return (doc.*table)[static_cast<std::size_t>(point)][static_cast<std::size_t>(fan)];
    };
}

// Fans are paired by number. For a fan beyond the smaller count, only its number and a single
// present row are recorded. With 3 fans in A and 2 in B, fan 3 goes to fansOnlyInA, and its row
// shows A's label and nothing for B.
void fanInputs(InputWalk& walk, const CFlowmarDoc& a, const CFlowmarDoc& b,
               ModelComparison& comparison) {
    using D = CFlowmarDoc;
    const int both = std::min(fanCountOf(a), fanCountOf(b));
    for (int i = 1; i <= std::max(fanCountOf(a), fanCountOf(b)); ++i) {
        const std::string n = std::to_string(i);
        const auto f = static_cast<std::size_t>(i);
        if (i > both) {
            const bool inA = i <= fanCountOf(a);
            (inA ? comparison.fansOnlyInA : comparison.fansOnlyInB).push_back(i);
            walk.present("Fan " + n, "fan:" + n,
                         inA ? CompareValue(fanLabel(a, i)) : CompareValue(),
                         inA ? CompareValue() : CompareValue(fanLabel(b, i)));
            continue;
        }
        walk.text("Manufacturer of Fan " + n, "fanManufacturer:" + n, a.fanManufacturer[f],
                  b.fanManufacturer[f]);
        walk.text("Model of Fan " + n, "fanModel:" + n, a.fanModel[f], b.fanModel[f]);
        walk.text("Setting of Fan " + n, "fanSetting:" + n, a.fanSetting[f], b.fanSetting[f]);
        walk.number(studied(StudyInput::FanDistance, i, row(&D::fanDistance, i)));
        walk.number(studied(StudyInput::FanFixedPressure, i, row(&D::fanFixedPressure, i)));
        // The tag is compared as Yes/No text, so every value other than 1 reads "No" and such
        // values compare as equal.
        walk.text("Use Fixed Pressure of Fan " + n, "fanUseFixedPressure:" + n,
                  a.fanFixedPressureTag[f] == 1 ? "Yes" : "No",
                  b.fanFixedPressureTag[f] == 1 ? "Yes" : "No");
        walk.number({"Curve Density of Fan " + n, "fanCurveDensity:" + n, Quantity::Density,
                     row(&D::fanCurveDensity, i)});
        walk.number({"Curve Points of Fan " + n, "fanCurvePointCount:" + n, Quantity::Dimensionless,
                     [i](const D& doc) -> std::optional<double> { return pointCountOf(doc, i); }});
        // Points run to the larger of the two counts. On the side with fewer points, curvePoint
        // returns none.
        for (int p = 1; p <= std::max(pointCountOf(a, i), pointCountOf(b, i)); ++p) {
            const std::string at = n + ":" + std::to_string(p);
            const std::string of = " of Fan " + n + " at Point " + std::to_string(p);
            walk.number({"Quantity" + of, "fanCurveQuantity:" + at, Quantity::AirQuantity,
                         curvePoint(&D::fanCurveQuantity, i, p)});
            walk.number({"Pressure" + of, "fanCurvePressure:" + at, Quantity::FanPressure,
                         curvePoint(&D::fanCurvePressure, i, p)});
            walk.number({"Efficiency" + of, "fanCurveEfficiency:" + at, Quantity::Dimensionless,
                         curvePoint(&D::fanCurveEfficiency, i, p), kPercent});
        }
    }
}

void criteriaInputs(InputWalk& walk, const CFlowmarDoc& a, const CFlowmarDoc& b) {
    using C = DesignCriteria;
    using R = AirRequirementInputs;
    // These are the criteria stored in each model. The checks at the end use the criteria passed
    // to compareModels, which can differ from them.
    walk.number({"Required Face Quantity", "requiredFaceQuantity", Quantity::AirQuantity,
                 criterion(&C::requiredFaceQuantity)});
    walk.number({"Minimum Efficiency Fraction", "minEfficiencyFraction", Quantity::Dimensionless,
                 criterion(&C::minEfficiencyFraction)});
    walk.number({"Maximum Leakage Share", "maxLeakageShare", Quantity::Dimensionless,
                 criterion(&C::maxLeakageShare)});
    walk.number(
        {"Minimum Velocity", "velocityMin", Quantity::Velocity, criterion(&C::velocityMin)});
    walk.number(
        {"Maximum Velocity", "velocityMax", Quantity::Velocity, criterion(&C::velocityMax)});

    walk.text("Rule Set", "ruleSet", a.airRequirement.ruleSet, b.airRequirement.ruleSet);
    // Diesel units are paired by position up to the longer list. A unit missing on one side shows
    // an empty name and no numbers.
    const std::size_t units =
        std::max(a.airRequirement.dieselUnits.size(), b.airRequirement.dieselUnits.size());
    for (std::size_t u = 0; u < units; ++u) {
        const std::string n = std::to_string(u + 1);
        // Returns a pointer into the model's own vector, valid only while that model lives and its
        // list is unchanged.
        const auto unit = [u](const CFlowmarDoc& doc) -> const DieselUnit* {
            return u < doc.airRequirement.dieselUnits.size() ? &doc.airRequirement.dieselUnits[u]
                                                             : nullptr;
        };
        const DieselUnit* unitA = unit(a);
        const DieselUnit* unitB = unit(b);
        walk.text("Name of Diesel Unit " + n, "dieselUnitName:" + n, unitA ? unitA->name : "",
                  unitB ? unitB->name : "");
        walk.number({"Rated Power of Diesel Unit " + n, "dieselUnitRatedPower:" + n,
                     Quantity::Power, [unit](const CFlowmarDoc& doc) -> std::optional<double> {
                         const DieselUnit* d = unit(doc);
                         return d ? std::optional<double>(d->ratedPowerKW) : std::nullopt;
                     }});
        walk.number({"Count of Diesel Unit " + n, "dieselUnitCount:" + n, Quantity::Dimensionless,
                     [unit](const CFlowmarDoc& doc) -> std::optional<double> {
                         const DieselUnit* d = unit(doc);
                         return d ? std::optional<double>(d->count) : std::nullopt;
                     }});
    }
    // Both rows are walked only when either the factors or the flag differs. text() then still
    // drops whichever of the two is equal. The factors are joined in std::to_string's six-decimal
    // form, and those texts are what get compared.
    if (a.airRequirement.dieselUnitFactors != b.airRequirement.dieselUnitFactors ||
        a.airRequirement.peopleAddedToDiesel != b.airRequirement.peopleAddedToDiesel) {
        const auto factors = [](const CFlowmarDoc& doc) {
            std::string text;
            for (const double factor : doc.airRequirement.dieselUnitFactors) {
                text += (text.empty() ? "" : " ") + std::to_string(factor);
            }
            return text;
        };
        walk.text("Diesel Unit Factors", "dieselUnitFactors", factors(a), factors(b));
        const auto added = [](const CFlowmarDoc& doc) -> std::string {
            const std::optional<bool> flag = doc.airRequirement.peopleAddedToDiesel;
            // An unset flag gives an empty text, which differs from both "Yes" and "No".
            return flag ? (*flag ? "Yes" : "No") : "";
        };
        walk.text("People Added to Diesel", "peopleAddedToDiesel", added(a), added(b));
    }
    walk.number({"Diesel Rate per kW", "dieselRatePerKW", Quantity::Dimensionless,
                 requirement(&R::dieselRatePerKW)});
    walk.number({"People", "people", Quantity::Dimensionless,
                 [](const CFlowmarDoc& doc) -> std::optional<double> {
                     const std::optional<int> people = doc.airRequirement.people;
                     return people ? std::optional<double>(*people) : std::nullopt;
                 }});
    walk.number({"Rate per Person", "ratePerPerson", Quantity::AirQuantity,
                 requirement(&R::ratePerPerson)});
    walk.number({"Altitude", "altitude", Quantity::Length, requirement(&R::altitude)});
    walk.number({"Heading Area", "headingArea", Quantity::Area, requirement(&R::headingArea)});
    walk.number({"Minimum Face Velocity", "minFaceVelocity", Quantity::Velocity,
                 requirement(&R::minFaceVelocity)});
    walk.number(
        {"Gas Emission", "gasEmission", Quantity::AirQuantity, requirement(&R::gasEmission)});
    walk.number({"Gas Limit", "gasLimit", Quantity::Dimensionless, requirement(&R::gasLimit)});
    walk.number({"Gas Intake", "gasIntake", Quantity::Dimensionless, requirement(&R::gasIntake)});
    walk.number(
        {"Explosive", "explosiveKg", Quantity::Dimensionless, requirement(&R::explosiveKg)});
    walk.number({"Fume per kg of Explosive", "fumeLitresPerKg", Quantity::Dimensionless,
                 requirement(&R::fumeLitresPerKg)});
    walk.number(
        {"Fume Limit", "fumeLimitPpm", Quantity::Dimensionless, requirement(&R::fumeLimitPpm)});
    walk.number(
        {"Heading Volume", "headingVolume", Quantity::Volume, requirement(&R::headingVolume)});
    walk.number({"Mixing Efficiency", "mixingEfficiency", Quantity::Dimensionless,
                 requirement(&R::mixingEfficiency)});
    walk.number({"Clearance Time", "clearanceMinutes", Quantity::Dimensionless,
                 requirement(&R::clearanceMinutes)});
}

// ---- Results

struct SideResults {
    // False unless the last run did not stop, the duct area is nonzero and there is at least one
    // segment. The quantities are read only when it is true.
    bool solved = false;
    double faceQuantity = 0;
    double fanEndQuantity = 0;
    double boosterPressure = 0; // kPa
};

// The segment count is clamped to kMaxSegments before it indexes the flows. With n = 5, the face
// quantity is branchFlow[10] and the fan-end quantity branchFlow[6].
SideResults sideResults(const CFlowmarDoc& doc) {
    SideResults side;
    const int n = std::clamp(doc.segmentCount, 0, kMaxSegments);
    side.solved = doc.lastRun != SolutionStatus::Stopped && doc.ductArea != 0 && n > 0;
    if (side.solved) {
        const auto at = [&doc](int k) {
            return doc.results.branchFlow[static_cast<std::size_t>(k)];
        };
        side.faceQuantity = at(2 * n);
        side.fanEndQuantity = at(n + 1);
        side.boosterPressure = doc.results.boosterPressure;
    }
    return side;
}

// Unlike InputWalk, it appends a row for every call, changed or not, so every model shows the same
// result rows.
class ResultWalk {
public:
    ResultWalk(int unitSystem, std::vector<ResultComparison>& out)
        : m_unitSystem(unitSystem), m_out(out) {}

    void add(std::string name, Quantity quantity, std::optional<double> a, std::optional<double> b,
             std::string_view unit = {}) {
        ResultComparison row;
        row.name = std::move(name);
        row.unit = std::string(unit.empty() ? unitSymbol(quantity, m_unitSystem) : unit);
        // Converts to A's units first, then drops a value that came out non-finite, so a NaN or
        // infinity shows as nothing.
        const auto shown = [&](std::optional<double> si) -> std::optional<double> {
            if (!si) {
                return std::nullopt;
            }
            const double value = toShown(quantity, *si, m_unitSystem);
            return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
        };
        row.a = shown(a);
        row.b = shown(b);
        // The difference is b − a, and the percentage is taken of |a|, so the sign follows the
        // change. A = 10, B = 12 gives 2 and 20 %; A = −10, B = −12 gives −2 and −20 %. An a of 0
        // or a non-finite ratio leaves the percentage empty.
        if (row.a && row.b) {
            row.difference = *row.b - *row.a;
            if (*row.a != 0) {
                const double percent = *row.difference / std::abs(*row.a) * 100;
                if (std::isfinite(percent)) {
                    row.percent = percent;
                }
            }
        }
        m_out.push_back(std::move(row));
    }

private:
    int m_unitSystem;
    std::vector<ResultComparison>& m_out;
};

// Gives none unless the side has the result, so an unsolved side shows empty instead of a stale
// stored value.
std::optional<double> when(bool there, double value) {
    return there ? std::optional<double>(value) : std::nullopt;
}

void compareResults(const CFlowmarDoc& a, const CFlowmarDoc& b, ModelComparison& comparison) {
    const SideResults ra = sideResults(a);
    const SideResults rb = sideResults(b);
    ResultWalk walk(a.unitSystem, comparison.results);
    walk.add("Face Quantity", Quantity::AirQuantity, when(ra.solved, ra.faceQuantity),
             when(rb.solved, rb.faceQuantity));
    walk.add("Fan-End Quantity", Quantity::AirQuantity, when(ra.solved, ra.fanEndQuantity),
             when(rb.solved, rb.fanEndQuantity));
    // The booster pressure is a fixed-quantity result: a fan-mode pair has none to compare.
    if (a.solutionMode == kFixedQuantityMode || b.solutionMode == kFixedQuantityMode) {
        walk.add("Booster Pressure", Quantity::BoosterPressure,
                 when(ra.solved && a.solutionMode == kFixedQuantityMode, ra.boosterPressure),
                 when(rb.solved && b.solutionMode == kFixedQuantityMode, rb.boosterPressure));
    }
    double totalA = 0;
    double totalB = 0;
    // Fans run to the larger count. fanOperatingPoint is called only on a solved side that has the
    // fan, and the default point is never shown because when() drops it.
    for (int i = 1; i <= std::max(fanCountOf(a), fanCountOf(b)); ++i) {
        const std::string of = " of Fan " + std::to_string(i);
        const bool inA = ra.solved && i <= fanCountOf(a);
        const bool inB = rb.solved && i <= fanCountOf(b);
        const FanOperatingPoint pa = inA ? fanOperatingPoint(a, i) : FanOperatingPoint{};
        const FanOperatingPoint pb = inB ? fanOperatingPoint(b, i) : FanOperatingPoint{};
        // A fan in none of the duct's segments has no quantity of its own.
        walk.add("Quantity" + of, Quantity::AirQuantity, when(inA && pa.inSegment, pa.quantity),
                 when(inB && pb.inSegment, pb.quantity));
        walk.add("Pressure" + of, Quantity::FanPressure, when(inA, pa.pressure),
                 when(inB, pb.pressure));
        walk.add("Efficiency" + of, Quantity::Dimensionless, when(inA, pa.efficiency),
                 when(inB, pb.efficiency), kPercent);
        walk.add("Input Power" + of, Quantity::Power, when(inA, pa.inputPower),
                 when(inB, pb.inputPower));
        // Only finite fan powers are added. A side that is not solved still gets none for the
        // total through when(), not a total of 0.
        totalA += inA && std::isfinite(pa.inputPower) ? pa.inputPower : 0;
        totalB += inB && std::isfinite(pb.inputPower) ? pb.inputPower : 0;
    }
    walk.add("Total Input Power", Quantity::Power, when(ra.solved, totalA),
             when(rb.solved, totalB));
}

} // namespace

// Each model is checked against the criteria it stores.
ModelComparison compareModels(const CFlowmarDoc& a, const CFlowmarDoc& b) {
    return compareModels(a, b, a.designCriteria, b.designCriteria);
}

ModelComparison compareModels(const CFlowmarDoc& a, const CFlowmarDoc& b,
                              const DesignCriteria& criteriaA, const DesignCriteria& criteriaB) {
    ModelComparison comparison;
    comparison.unitSystem = a.unitSystem;
    comparison.statusA = a.lastRun;
    comparison.statusB = b.lastRun;
    // The walk writes straight into comparison.inputs. The calls below fix the order: the units
    // row, then the sheets, then the results.
    InputWalk walk(a, b, comparison.inputs);
    // Flagged only when the systems differ. The numbers of both sides are still shown in A's
    // system.
    if (a.unitSystem != b.unitSystem) {
        walk.present("Units", "unitSystem", isImperial(a.unitSystem) ? "Imperial" : "SI",
                     isImperial(b.unitSystem) ? "Imperial" : "SI");
    }
    ductInputs(walk);
    zoneInputs(walk);
    shockLossInputs(walk, a, b);
    fanInputs(walk, a, b, comparison);
    criteriaInputs(walk, a, b);
    compareResults(a, b, comparison);

    comparison.checksA = designChecks(a, criteriaA);
    if (a.unitSystem == b.unitSystem) {
        comparison.checksB = designChecks(b, criteriaB);
    } else {
        // The findings' sentences carry their numbers in the model's units: B's in A's.
        auto shown = std::make_unique<CFlowmarDoc>(b);
        shown->unitSystem = a.unitSystem;
        comparison.checksB = designChecks(*shown, criteriaB);
    }
    return comparison;
}

// Design checks are not considered. A result row counts as unchanged when both sides are equal,
// including when both are empty.
bool noDifferences(const ModelComparison& comparison) {
    return comparison.inputs.empty() &&
           std::ranges::all_of(comparison.results,
                               [](const ResultComparison& row) { return row.a == row.b; });
}

} // namespace flowmar
