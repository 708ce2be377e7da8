/*
 * Sits between the model's DuctDetailsValues and three number boxes. The constructor copies the
 * values, and open() resets the presets to the unit system's defaults and fills the boxes and the
 * list selections. The select and preset-edited calls type preset texts into the boxes. leave()
 * reads and range-checks the boxes and only then commits, while storeInto() hands back what was
 * last committed. Both the checks and the messages resistanceRangeMessages reports come from the
 * same two constant tables, chosen by the unit system, so they cannot disagree.
 */
#include "core/input/resistance_page.h"

#include "core/model/input_limits.h"
#include "core/model/messages.h"
#include "core/model/number_text.h"
#include "core/model/string_table.h"
#include "core/model/units.h"

namespace flowmar {

namespace {

using namespace resistance_page;

// One leaving check: the range a value must lie in (bounds included), its message and its box.
struct RangeCheck {
    // Both bounds belong to the range: outside() faults only on values strictly below low or
    // strictly above high.
    double low;
    double high;
    std::string_view message;
    // The resistance_page box id that the PageFault names, so the fault points at the box that
    // failed.
    int control;
};

// One check for each value the page reads; leave() and resistanceRangeMessages pick a whole table
// by unit system.
struct UnitRanges {
    RangeCheck length;
    RangeCheck diameter;
    RangeCheck frictionFactor;
};

constexpr UnitRanges kSIRanges{
    {1, 100000, messages::kDuctLengthOutOfRangeSI, kLength},
    {0.1, 5, messages::kDuctDiameterOutOfRangeSI, kDiameter},
    {limits::kMinFrictionFactorSI, limits::kMaxFrictionFactorSI,
     messages::kFrictionFactorOutOfRangeSI, kFrictionFactor},
};
// The length and diameter bounds are the SI bounds converted: 1 m ≈ 3.28 ft and 100000 m ≈ 328083
// ft; 0.1 m ≈ 3.9 in and 5 m ≈ 196.8 in.
constexpr UnitRanges kImperialRanges{
    {3.28, 328083, messages::kDuctLengthOutOfRangeImperial, kLength},
    {3.9, 196.8, messages::kDuctDiameterOutOfRangeImperial, kDiameter},
    {0.0539, 5390, messages::kFrictionFactorOutOfRangeImperial, kFrictionFactor},
};

// Example: in SI a length of exactly 1 passes and 0.99 returns the length message with kLength.
std::optional<PageFault> outside(const RangeCheck& check, double value) {
    if (value < check.low || value > check.high) {
        return PageFault{std::string(check.message), check.control};
    }
    return std::nullopt;
}

// The four PresetTexts entries are 0..3; the page uses -1 for "nothing selected".
bool isEntry(int index) {
    return index >= 0 && index < 4;
}

} // namespace

ResistanceRangeMessages resistanceRangeMessages(int unitSystem) {
    const UnitRanges& ranges = isImperial(unitSystem) ? kImperialRanges : kSIRanges;
    return {ranges.length.message, ranges.diameter.message, ranges.frictionFactor.message};
}

// The presets are texts rather than numbers, because choosing one types its text into a box
// through editDiameter or editFrictionFactor.
PresetTexts defaultDiameterPresets(int unitSystem) {
    if (isImperial(unitSystem)) {
        return {"24", "36", "40", "48"};
    }
    return {"0.7", "0.9", "1.0", "1.2"};
}

PresetTexts defaultFrictionFactorPresets(int unitSystem) {
    if (isImperial(unitSystem)) {
        return {"10", "15", "20", "25"};
    }
    return {"0.0025", "0.003", "0.004", "0.005"};
}

// Examples: SI 0.004 gives "0.0040"; Imperial 0.5 gives "0.5000", 2.5 gives "  2.50" and 15 gives
// "  15.0". The Imperial formats pad to width 6.
std::string frictionFactorText(double shown, int unitSystem) {
    if (!isImperial(unitSystem)) {
        return formatDouble("%0.4f", shown);
    }
    if (shown < 1) {
        return formatDouble("%6.4f", shown);
    }
    if (shown < 10) {
        return formatDouble("%6.2f", shown);
    }
    return formatDouble("%6.1f", shown);
}

// The selections stay -1 until open() derives them from the preset indexes.
ResistancePage::ResistancePage(const DuctDetailsValues& values)
    : m_unitSystem(values.unitSystem), m_ductLength(values.ductLength),
      m_ductDiameter(values.ductDiameter), m_frictionFactorValue(values.frictionFactor),
      m_diameterPresetIndex(values.diameterPresetIndex),
      m_frictionFactorPresetIndex(values.frictionFactorPresetIndex),
      m_diameterPresets(values.diameterPresets), m_ductTypeNames(values.ductTypeNames),
      m_frictionFactorPresets(values.frictionFactorPresets) {}

// The presets read in the constructor are replaced here by the defaults. One preset index serves
// both the duct-type list and its friction factor value. Each box is given both its stored number
// and a formatted text.
void ResistancePage::open() {
    m_open = true;
    m_diameterPresets = defaultDiameterPresets(m_unitSystem);
    m_frictionFactorPresets = defaultFrictionFactorPresets(m_unitSystem);
    m_ductTypeSelection = isEntry(m_frictionFactorPresetIndex) ? m_frictionFactorPresetIndex : -1;
    m_diameterSelection = isEntry(m_diameterPresetIndex) ? m_diameterPresetIndex : -1;
    // "%.15g" writes 0.9 as "0.9", without trailing zeros.
    m_diameter.fill(m_ductDiameter, formatDouble("%.15g", m_ductDiameter));
    m_length.fill(m_ductLength, formatDouble("%.2f", m_ductLength));
    m_frictionFactor.fill(m_frictionFactorValue,
                          flowmar::frictionFactorText(m_frictionFactorValue, m_unitSystem));
}

std::string_view ResistancePage::lengthUnit() const {
    return unitLabel(strings::kLength, m_unitSystem);
}

std::string_view ResistancePage::diameterUnit() const {
    return diameterLabel(m_unitSystem);
}

// In Imperial the times-ten-to-minus-ten label follows the unit, because the box holds the factor
// scaled by 10¹⁰.
std::string ResistancePage::frictionFactorUnit() const {
    std::string unit(unitLabel(strings::kFrictionFactor, m_unitSystem));
    if (isImperial(m_unitSystem)) {
        unit += " ";
        unit += labels::kTimesTenToMinusTen;
    }
    return unit;
}

// The selection is corrected before it is used as an index, so the array access always lies in
// 0..3. Choosing a type overwrites whatever the person typed in the friction factor box.
void ResistancePage::selectDuctType(int index) {
    m_ductTypeSelection = isEntry(index) ? index : 0;
    editFrictionFactor(m_frictionFactorPresets[std::size_t(m_ductTypeSelection)]);
}

// An index that is no entry leaves the diameter box untouched and clears the selection to -1.
void ResistancePage::selectDiameter(int index) {
    m_diameterSelection = index;
    if (isEntry(index)) {
        editDiameter(m_diameterPresets[std::size_t(index)]);
    } else {
        m_diameterSelection = -1;
    }
}

// Reselecting writes the edited text at the current position into the box; with no selection (-1),
// nothing is typed. The flag makes storeInto hand these presets back.
void ResistancePage::diameterPresetsEdited(const PresetTexts& diameters) {
    m_diameterPresets = diameters;
    m_diameterPresetsEdited = true;
    selectDiameter(m_diameterSelection);
}

// Reselecting through selectDuctType turns a -1 selection into 0, so the first type's new value is
// typed into the box.
void ResistancePage::frictionFactorPresetsEdited(const PresetTexts& names,
                                                 const PresetTexts& values) {
    m_ductTypeNames = names;
    m_frictionFactorPresets = values;
    m_frictionFactorPresetsEdited = true;
    selectDuctType(m_ductTypeSelection);
}

// The checks run in the order length, diameter, friction factor, and the first failure returns.
// Nothing is committed unless all three pass, so a failed leave keeps the values of the last
// successful one.
std::optional<PageFault> ResistancePage::leave() {
    const UnitRanges& ranges = isImperial(m_unitSystem) ? kImperialRanges : kSIRanges;
    // Each box whole, then in its range; the first that fails names itself.
    const auto read = [](const NumberBox& box, const RangeCheck& range, std::string field,
                         double& into) -> std::optional<PageFault> {
        const std::optional<double> value = box.value();
        if (!value) {
            // The field text names the box in the message that asks for a number.
            return PageFault{messages::numberNeeded(field), range.control};
        }
        if (auto fault = outside(range, *value)) {
            return fault;
        }
        // The output is written only after both checks pass.
        into = *value;
        return std::nullopt;
    };
    double length = 0;
    double diameter = 0;
    double frictionFactor = 0;
    // The field texts are built as "Length" + " " + "(m)" → "Length (m)". The diameter group
    // already ends in a space: "Duct Diameter (m)".
    if (auto fault = read(m_length, ranges.length,
                          std::string(kLengthGroup) + " " + std::string(lengthUnit()), length)) {
        return fault;
    }
    if (auto fault = read(m_diameter, ranges.diameter,
                          std::string(kDiameterGroup) + std::string(diameterUnit()), diameter)) {
        return fault;
    }
    if (auto fault =
            read(m_frictionFactor, ranges.frictionFactor,
                 std::string(kFrictionFactorGroup) + frictionFactorUnit(), frictionFactor)) {
        return fault;
    }
    // The list selections become the stored preset indexes only on a successful leave.
    m_frictionFactorPresetIndex = m_ductTypeSelection;
    m_diameterPresetIndex = m_diameterSelection;
    m_ductLength = length;
    m_ductDiameter = diameter;
    m_frictionFactorValue = frictionFactor;
    return std::nullopt;
}

void ResistancePage::storeInto(DuctDetailsValues& values) const {
    values.ductLength = m_ductLength;
    values.ductDiameter = m_ductDiameter;
    values.frictionFactor = m_frictionFactorValue;
    values.diameterPresetIndex = m_diameterPresetIndex;
    values.frictionFactorPresetIndex = m_frictionFactorPresetIndex;
    // Presets are written back only when the person edited them, so the defaults open() showed
    // never replace the model's own presets.
    if (m_diameterPresetsEdited) {
        values.diameterPresets = m_diameterPresets;
    }
    if (m_frictionFactorPresetsEdited) {
        values.ductTypeNames = m_ductTypeNames;
        values.frictionFactorPresets = m_frictionFactorPresets;
    }
}

} // namespace flowmar
