/*
 * Lays out the Fan Curve form and fills it from the document. A fixed table gives each control its
 * kind, rectangle, label, label position and the text slot of its unit label, and three rectangles
 * give the group boxes. fanCurveFormContent first writes the unit labels and the chosen curve
 * kind. It stops there when selectedCurveFan returns 0, which leaves the fan list and the boxes
 * empty. Otherwise it lists the fans, reads the selected fan's operating point and formats each
 * box, converting to Imperial when the document's flag asks. Curve density, efficiency and input
 * power show kNotAvailable when the fan is not on its curve.
 */
#include "core/views/fan_curve_form.h"

#include "core/model/flowmar_doc.h"
#include "core/model/number_text.h"
#include "core/model/string_table.h"
#include "core/model/units.h"
#include "core/views/fan_chart_data.h"
#include "core/views/fan_curve_chart.h"

#include <algorithm>

namespace flowmar {

namespace {

using namespace fan_curve_form;
using Kind = FanCurveFormControl::Kind;

// The same feet-to-metres factor units.cpp uses for Length.
constexpr double kMetresPerFoot = 0.3048;

} // namespace

const std::vector<FanCurveFormControl>& fanCurveFormControls() {
    // Built once, on the first call, and returned by reference. The seventh value of each entry
    // names the text slot that fanCurveFormContent fills with the unit label; Fan Efficiency takes
    // 0 there and carries the fixed "(%)" as its eighth value instead.
    static const std::vector<FanCurveFormControl> controls{
        {kFanList, Kind::List, {64, 13, 103, 25}, "Select Fan", 16, 18, 0, {}},
        {kManufacturer, Kind::Box, {76, 48, 107, 14}, "Manufacturer", 22, 50, 0, {}},
        {kModel, Kind::Box, {76, 64, 107, 14}, "Model", 22, 67, 0, {}},
        {kSetting, Kind::Box, {76, 80, 107, 14}, "Setting", 22, 83, 0, {}},
        {kDistance, Kind::Box, {76, 96, 55, 14}, "Distance", 22, 99, kDistanceUnit, {}},
        {kCurveDensity,
         Kind::Box,
         {80, 128, 73, 14},
         "Curve Density",
         15,
         131,
         kCurveDensityUnit,
         {}},
        {kAirDensity, Kind::Box, {80, 144, 73, 14}, "Air Density", 15, 147, kAirDensityUnit, {}},
        {kQuantity, Kind::Box, {80, 177, 73, 14}, "Fan Quantity", 15, 180, kQuantityUnit, {}},
        {kPressure, Kind::Box, {80, 193, 73, 14}, "Fan Pressure", 15, 196, kPressureUnit, {}},
        {kEfficiency, Kind::Box, {80, 209, 73, 14}, "Fan Efficiency", 15, 212, 0, "(%)"},
        {kInputPower, Kind::Box, {80, 225, 73, 14}, "Fan Input Power", 15, 228, kPowerUnit, {}},
        {kKindList, Kind::List, {66, 250, 103, 19}, "Select Curve", 15, 255, 0, {}},
    };
    return controls;
}

const std::array<DialogRect, 3>& fanCurveFormGroups() {
    // Three rectangles, built once and shared by every caller.
    static const std::array<DialogRect, 3> groups{{
        {7, 38, 189, 77},
        {7, 119, 189, 45},
        {7, 167, 189, 78},
    }};
    return groups;
}

FanCurveFormContent fanCurveFormContent(const CFlowmarDoc& doc) {
    FanCurveFormContent content;
    const int units = doc.unitSystem;
    const bool imperial = isImperial(units);
    content.texts[kDistanceUnit] = unitLabel(strings::kLength, units);
    content.texts[kCurveDensityUnit] = unitLabel(strings::kAirDensity, units);
    content.texts[kAirDensityUnit] = unitLabel(strings::kAirDensity, units);
    content.texts[kQuantityUnit] = unitLabel(strings::kAirQuantity, units);
    // The pressure box takes the booster label, kPa in SI, to match the division by 1000 when it
    // is filled.
    content.texts[kPressureUnit] = unitLabel(strings::kBoosterPressureSI, units);
    content.texts[kPowerUnit] = unitLabel(strings::kPower, units);
    // Clamping keeps an out-of-range stored kind on one of the three curve entries; for example, 5
    // selects 2.
    content.kindSelection = std::clamp(doc.curveViewKind, 0, 2);

    const int f = selectedCurveFan(doc);
    if (f == 0) {
        // No fans, or fixed-quantity results: an empty list and empty boxes, never a stale fan.
        return content;
    }
    // Lists "Fan Number 1" up to the smaller of fanCount and kMaxFans.
    const int count = std::min(doc.fanCount, kMaxFans);
    for (int i = 1; i <= count; ++i) {
        content.fans.push_back(formatInt("Fan Number %i", i));
    }
    // The list index counts from 0, while fan numbers count from 1.
    content.fanSelection = f - 1;

    // The document's per-fan arrays are indexed by the fan number itself, not by the list index.
    const auto i = static_cast<std::size_t>(f);
    const FanOperatingPoint point = fanOperatingPoint(doc, f);
    const bool operating = point.onCurve;
    const double efficiency = point.efficiency;
    const double q = fanCurveViewQuantity(point);
    const double shownPressure = point.pressure; // the fixed pressure when not on the curve
    // A factor of 1 in SI lets the same multiplication serve both systems.
    const double density = imperial ? imperial::kLbPerFt3PerKgPerM3 : 1.0;
    auto& t = content.texts;
    t[kManufacturer] = doc.fanManufacturer[i];
    t[kModel] = doc.fanModel[i];
    t[kSetting] = doc.fanSetting[i];
    // A distance of 30.48 m shows as "100.0" in feet.
    t[kDistance] =
        formatDouble("%.1f", imperial ? doc.fanDistance[i] / kMetresPerFoot : doc.fanDistance[i]);
    t[kCurveDensity] = operating ? formatNonzero("%.3f", doc.fanCurveDensity[i] * density)
                                 : std::string(kNotAvailable);
    t[kAirDensity] = formatNonzero("%.3f", doc.airDensity * density);
    t[kQuantity] = formatDouble("%.2f", imperial ? q * imperial::kKcfmPerCubicMetrePerSecond : q);
    // SI is shown in kPa, so 2500 Pa shows as "2.50"; Imperial shows 2500 × 0.0040147 = "10.04"
    // in.w.g.
    t[kPressure] = formatDouble("%.2f", imperial ? shownPressure * imperial::kInWgPerPascal
                                                 : shownPressure / 1000);
    t[kEfficiency] = operating ? formatDouble("%.0f", efficiency) : std::string(kNotAvailable);
    if (!operating) {
        t[kInputPower] = std::string(kNotAvailable);
    } else if (efficiency == 0.0) {
        t[kInputPower] = "0";
    } else {
        // q × p gives watts and dividing by 1000 gives kW; efficiency is in percent, hence the
        // ×100. For example, 10 m³/s at 2000 Pa and 80 % needs 25 kW, or 33.53 hp.
        const double kilowatts = q * point.pressure * 100 / (efficiency * 1000);
        t[kInputPower] = formatDouble(
            "%.2f", imperial ? kilowatts * imperial::kHorsepowerPerKilowatt : kilowatts);
    }
    return content;
}

} // namespace flowmar
