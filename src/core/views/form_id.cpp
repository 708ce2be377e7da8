/*
 * Builds the text and visibility updates for a form of model data, and the form's fixed layout.
 * formIdUpdate always refreshes the unit-dependent labels and the physical-data boxes, and fills
 * the fan, leakage-path and zone boxes only when the model has results. formIdInitialUpdate wraps
 * that for the first display: it writes the leakage-path count already held in FormIdState, then
 * takes the update's texts and visibility, and sets defaults for what the update left empty.
 * FormIdState carries shownLeakagePathCount between calls; an update with results copies it from
 * the model before writing it. formIdLayout depends on no model data.
 */
#include "core/views/form_id.h"

#include "core/model/flowmar_doc.h"
#include "core/model/number_text.h"
#include "core/model/string_table.h"
#include "core/model/units.h"
#include "core/views/summary_conditions.h"

#include <algorithm>
#include <string>

namespace flowmar {

using namespace input_form;

namespace {

constexpr int kZoneBoxRows = 5; // the form always shows the first five zones of the table
// Stored leakage resistance that marks a value not yet given; only the Imperial branch of
// leakageText tests for it.
constexpr int kNotGivenLeakage = -1;
constexpr double kImperialLeakageShown = 2500; // P.U. per 100 ft shown for the marker

// The unit text is appended directly to the caption, so any separator must already be part of one
// of the two strings.
void setLabel(FormFill& fill, int id, std::string_view caption, std::string_view unit) {
    std::string text(caption);
    text += unit;
    fill.setText(id, std::move(text));
}

// Run on every update so that a change of unit system relabels every caption that carries a unit.
// The zone friction-factor caption is used as it stands rather than loaded.
void rebuildLabels(const CFlowmarDoc& doc, FormFill& fill) {
    using namespace strings;
    const int units = doc.unitSystem;
    const bool imperial = isImperial(units);
    const std::string_view length = unitLabel(kLength, units);
    const std::string_view diameter = diameterLabel(units);
    const std::string_view frictionFactor = unitLabel(kFrictionFactor, units);
    const std::string_view lengthUnit = imperial ? "ft" : "m";
    setLabel(fill, kLengthLabel, loadString(kLengthCaption), length);
    setLabel(fill, kDiameterLabel, loadString(kDiameterCaption), diameter);
    setLabel(fill, kZoneStartLabel, loadString(kZoneStartCaption), length);
    setLabel(fill, kZoneEndLabel, loadString(kZoneEndCaption), length);
    setLabel(fill, kZoneDiameterLabel, loadString(kZoneDiameterCaption), diameter);
    fill.setText(kAirDensityLabel, std::string(unitLabel(kAirDensity, units)));
    setLabel(fill, kZoneFrictionFactorLabel, kZoneFrictionFactorCaption, frictionFactor);
    setLabel(fill, kFrictionFactorLabel, loadString(kFrictionFactorCaption), frictionFactor);
    setLabel(fill, kLeakageResistanceLabel, withText(loadString(kLeakagePer100Caption), lengthUnit),
             practicalResistanceLabel(units));
    setLabel(fill, kZoneLeakageLabel, loadString(kZoneLeakagePer100Caption), lengthUnit);
}

// The leakage resistance per 100 m or per 100 ft; in Imperial the marker of a value not yet given
// shows as the default the Leakage page offers.
std::string leakageText(const CFlowmarDoc& doc) {
    // SI shows the stored value unconverted, as a whole number.
    if (!isImperial(doc.unitSystem)) {
        return formatDouble("%.0f", doc.leakageResistance100);
    }
    // Imperial shows the marker as 2500 instead of converting -1 into a meaningless negative
    // value.
    const double shown =
        doc.leakageResistance100 == kNotGivenLeakage
            ? kImperialLeakageShown
            : toShown(Quantity::LeakagePer100, doc.leakageResistance100, doc.unitSystem);
    return formatDouble("%.2f", shown);
}

void fillPhysicalData(const CFlowmarDoc& doc, FormFill& fill) {
    const int units = doc.unitSystem;
    const bool imperial = isImperial(units);
    // One decimal in Imperial and four in SI; in Imperial the figure is read together with the "x
    // 10^-10" labels that only Imperial shows.
    fill.setText(kFrictionFactorBox,
                 formatDouble(imperial ? "%6.1f" : "%0.4f",
                              toShown(Quantity::FrictionFactor, doc.frictionFactorUsed, units)));
    fill.setText(kLeakageResistanceBox, leakageText(doc));
    // The "x 10^-9" label is always hidden. The "x 10^-10" labels, the default one and each
    // zone's, follow the unit system.
    fill.setShown(kTimesTenToMinusNineLabel, false);
    for (const int label : kTimesTenToMinusTenLabels) {
        fill.setShown(label, imperial);
    }
    fill.setText(kAirDensityBox, formatNonzero(imperial ? "%.3f" : "%.1f",
                                               toShown(Quantity::Density, doc.airDensity, units)));
    fill.setText(kLengthBox,
                 formatDouble("%.1f", toShown(Quantity::Length, doc.ductLength, units)));
    fill.setText(kDiameterBox,
                 formatDouble("%.1f", toShown(Quantity::Diameter, doc.ductDiameter, units)));
}

void fillFans(const CFlowmarDoc& doc, FormFill& fill) {
    // Any duct type other than kForcing is shown as exhausting.
    fill.setText(kConfigurationBox, doc.ductType == kForcing ? kForceText : kExhaustText);
    // A nonzero booster pressure means a fixed-quantity solution, so fan counts do not apply. All
    // three count boxes get kNotApplicableText and the real counts are skipped.
    if (doc.results.boosterPressure != 0) {
        for (const int box : {kFanCountBox, kFixedPressureFanCountBox, kCurveFanCountBox}) {
            fill.setText(box, kNotApplicableText);
        }
        return;
    }
    fill.setText(kFanCountBox, countText(doc.fanCount));
    fill.setText(kFixedPressureFanCountBox, countText(doc.results.fixedPressureFanCount));
    fill.setText(kCurveFanCountBox, countText(curveFanCount(doc)));
}

void fillZones(const CFlowmarDoc& doc, FormFill& fill) {
    // Starts as No and turns Yes only when zonesOff is 0. This is independent of whether
    // showsZones lets the rows be filled.
    fill.setText(kZonesActiveBox, kNoText);
    const bool show = showsZones(doc);
    const int units = doc.unitSystem;
    const bool imperial = isImperial(units);
    for (int row = 0; row < kZoneBoxRows; ++row) {
        // z indexes the model's 1-based zone arrays and r the 0-based box arrays, so form row 0
        // shows zone 1 and row 4 shows zone 5.
        const auto z = static_cast<std::size_t>(row + 1);
        const auto r = static_cast<std::size_t>(row);
        // Hidden zones are blanked rather than skipped, so values from an earlier fill do not stay
        // visible.
        if (!show) {
            for (const auto* boxes : {&kZoneStartBoxes, &kZoneEndBoxes, &kZoneDiameterBoxes,
                                      &kZoneFrictionFactorBoxes, &kZoneLeakageBoxes}) {
                fill.setText((*boxes)[r], "");
            }
            continue;
        }
        fill.setText(kZoneStartBoxes[r],
                     formatDouble("%.2f", toShown(Quantity::Length, doc.zoneStart[z], units)));
        fill.setText(kZoneEndBoxes[r],
                     formatDouble("%.2f", toShown(Quantity::Length, doc.zoneEnd[z], units)));
        fill.setText(kZoneDiameterBoxes[r],
                     formatDouble("%.2f", toShown(Quantity::Diameter, doc.zoneDiameter[z], units)));
        fill.setText(
            kZoneFrictionFactorBoxes[r],
            formatDouble(imperial ? "%.1f" : "%.4f",
                         toShown(Quantity::FrictionFactor, doc.zoneFrictionFactor[z], units)));
        fill.setText(
            kZoneLeakageBoxes[r],
            formatDouble(imperial ? "%.2f" : "%.0f",
                         toShown(Quantity::LeakagePer100, doc.zoneLeakageResistance100[z], units)));
    }
    if (doc.zonesOff == 0) {
        fill.setText(kZonesActiveBox, kYesText);
    }
}

void exchangeMember(const FormIdState& state, FormFill& fill) {
    fill.setText(kLeakagePathCountBox, formatInt("%d", state.shownLeakagePathCount));
}

} // namespace

// The count is taken into state before it is written, so the leakage-path box shows the model's
// current count. Without results, the fan, zone and leakage-path boxes are not touched at all.
FormFill formIdUpdate(const CFlowmarDoc& doc, FormIdState& state) {
    FormFill fill;
    rebuildLabels(doc, fill);
    fillPhysicalData(doc, fill);
    if (hasResults(doc)) {
        state.shownLeakagePathCount = doc.leakagePathCount;
        fillFans(doc, fill);
        exchangeMember(state, fill);
        fillZones(doc, fill);
        exchangeMember(state, fill);
    }
    return fill;
}

// The state's previous count is written first, and the update's texts follow it. Visibility comes
// only from the update, because this fill sets none of its own.
FormFill formIdInitialUpdate(const CFlowmarDoc& doc, FormIdState& state) {
    FormFill fill;
    exchangeMember(state, fill);
    FormFill update = formIdUpdate(doc, state);
    fill.texts.insert(fill.texts.end(), update.texts.begin(), update.texts.end());
    fill.visibility = std::move(update.visibility);
    // The update skipped the fan boxes when there were no results, so the first display shows zero
    // counts there instead of empty boxes.
    if (!hasResults(doc)) {
        for (const int box : {kFanCountBox, kFixedPressureFanCountBox, kCurveFanCountBox}) {
            fill.setText(box, "0");
        }
    }
    // Sets the zones box to No explicitly, including when no results were filled.
    if (doc.zonesOff == 1) {
        fill.setText(kZonesActiveBox, kNoText);
    }
    return fill;
}

FormLayout formIdLayout() {
    using Label = FormLayout::Label;
    // Zones 1 to 5 each have their own "x 10^-10" after the first, which is the default's.
    std::array<int, FormLayout::kZoneRows> zoneTimesTen{};
    // Element 0 of kTimesTenToMinusTenLabels belongs to the default friction-factor row below, so
    // the zone rows take the labels from element 1 on.
    std::copy(kTimesTenToMinusTenLabels.begin() + 1, kTimesTenToMinusTenLabels.end(),
              zoneTimesTen.begin());

    FormLayout layout;
    layout.statusText = kStatusText;
    layout.addGroup(labels::kPhysicalData, 0, 0)
        .addRow(kDiameterLabel, kDiameterBox)
        .addRow(kLengthLabel, kLengthBox)
        .addRow({Label{0, loadString(strings::kAirDensityCaption)}, Label{kAirDensityLabel, {}}},
                kAirDensityBox)
        .addRow(labels::kDuctFanConfiguration, kConfigurationBox);
    layout.addGroup(labels::kFanData, 0, 1)
        .addRow(labels::kNumberOfFans, kFanCountBox)
        .addRow(labels::kNumberOfFixedPressureFans, kFixedPressureFanCountBox)
        .addRow(labels::kNumberOfCurveFans, kCurveFanCountBox);
    layout.addGroup(labels::kDefaultResistanceData, 1, 0, 2)
        .addRow(kFrictionFactorLabel, kFrictionFactorBox,
                Label{kTimesTenToMinusTenLabels[0], labels::kTimesTenToMinusTen})
        .addRow(labels::kNumberOfLeakagePaths, kLeakagePathCountBox)
        .addRow(kLeakageResistanceLabel, kLeakageResistanceBox,
                Label{kTimesTenToMinusNineLabel, labels::kTimesTenToMinusNine});
    layout.addGroup(labels::kZones, 2, 0, 2)
        .makeZoneTable(kZonesActiveBox, FormLayout::TabOrder::AlongRows)
        .addColumn(kZoneStartLabel, kZoneStartBoxes)
        .addColumn(kZoneEndLabel, kZoneEndBoxes)
        .addColumn(kZoneDiameterLabel, kZoneDiameterBoxes)
        .addColumn(kZoneFrictionFactorLabel, kZoneFrictionFactorBoxes, labels::kTimesTenToMinusTen,
                   zoneTimesTen)
        .addColumn(kZoneLeakageLabel, kZoneLeakageBoxes);
    return layout;
}

} // namespace flowmar
