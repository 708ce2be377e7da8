/*
 * Converts values between the SI the documents store and the Imperial they may show, names each
 * quantity's unit and builds bracketed labels. Every conversion returns its input unchanged unless
 * isImperial, which holds for any flag other than kSI. toShown and fromShown spell out Length,
 * Diameter, Area and AirQuantity, and hand every other quantity to imperialFactor, multiplying one
 * way and dividing the other. storedFromShown keeps the stored SI value when a window returns the
 * shown value untouched, so repeated round trips cannot drift.
 */
#include "core/model/units.h"

#include <cmath>
#include <limits>

namespace flowmar {

namespace {

// Shown Imperial value = SI value × factor.
double imperialFactor(Quantity quantity) {
    using namespace imperial;
    // Each enumerator has its own case; the closing return is reached only for a value outside the
    // enum.
    switch (quantity) {
    case Quantity::Length:
        return 1.0 / 0.3048;
    case Quantity::Diameter:
        return 12.0 / 0.3048;
    case Quantity::Area:
        return 1.0 / kSquareFoot;
    case Quantity::AirQuantity:
        return kKcfmPerCubicMetrePerSecond;
    case Quantity::FanPressure:
        return kInWgPerPascal;
    case Quantity::BoosterPressure:
        return kInWgPerKilopascal;
    case Quantity::Density:
        return kLbPerFt3PerKgPerM3;
    case Quantity::FrictionFactor:
        return kFrictionFactor;
    case Quantity::Resistance:
        return kPracticalUnitsPerNs2m8;
    case Quantity::LeakagePer100:
        return kLeakagePer100Ft;
    case Quantity::Power:
        return kHorsepowerPerKilowatt;
    case Quantity::Volume:
        return 1.0 / (0.3048 * 0.3048 * 0.3048);
    case Quantity::Velocity:
        return kFeetPerMinutePerMetrePerSecond;
    case Quantity::Dimensionless:
        // A factor of 1 lets the default branches of toShown and fromShown pass dimensionless
        // values through unchanged.
        return 1.0;
    }
    return 1.0;
}

} // namespace

// The divisions are written as in the unit table (÷ 0.3048, ÷ 0.0929) rather than as a multiplied
// reciprocal, so that 30.48 m shows as exactly 100 ft and 100 ft is stored as exactly 30.48 m.
double toShown(Quantity quantity, double siValue, int unitSystem) {
    if (!isImperial(unitSystem)) {
        return siValue;
    }
    switch (quantity) {
    case Quantity::Length:
        return siValue / 0.3048;
    case Quantity::Diameter:
        // Metres to feet, then feet to inches: 0.6096 m becomes 2 ft, then 24 in.
        return siValue / 0.3048 * 12.0;
    case Quantity::Area:
        return siValue / imperial::kSquareFoot;
    case Quantity::AirQuantity:
        // Multiplied by 2118.9 and then divided by 1000, as the unit table writes it: 10 m³/s
        // shows as 21.189 kcfm.
        return siValue * 2118.9 / 1000.0;
    default:
        return siValue * imperialFactor(quantity);
    }
}

double fromShown(Quantity quantity, double shownValue, int unitSystem) {
    if (!isImperial(unitSystem)) {
        return shownValue;
    }
    switch (quantity) {
    case Quantity::Length:
        return shownValue * 0.3048;
    case Quantity::Diameter:
        return shownValue / 12.0 * 0.3048;
    case Quantity::Area:
        return shownValue * imperial::kSquareFoot;
    case Quantity::AirQuantity:
        return shownValue * 1000.0 / 2118.9;
    default:
        // Dividing by the same factor toShown multiplies by makes this branch toShown's inverse.
        return shownValue / imperialFactor(quantity);
    }
}

// Dimensionless leaves the switch and falls through to the empty symbol.
std::string_view unitSymbol(Quantity quantity, int unitSystem) {
    const bool imp = isImperial(unitSystem);
    switch (quantity) {
    case Quantity::Length:
        return imp ? "ft" : "m";
    case Quantity::Diameter:
        return imp ? "in" : "m";
    case Quantity::Area:
        return imp ? "ft²" : "m²";
    case Quantity::AirQuantity:
        return imp ? "kcfm" : "m³/s";
    case Quantity::FanPressure:
        return imp ? "in.w.g." : "Pa";
    case Quantity::BoosterPressure:
        return imp ? "in.w.g." : "kPa";
    case Quantity::Density:
        return imp ? "lb/ft³" : "kg/m³";
    case Quantity::FrictionFactor:
        return imp ? "10⁻¹⁰ lbf·min²/ft⁴" : "Ns²/m⁴";
    case Quantity::Resistance:
        return imp ? "P.U." : "Ns²/m⁸";
    case Quantity::LeakagePer100:
        return imp ? "P.U. per 100 ft" : "Ns²/m⁸ per 100 m";
    case Quantity::Power:
        return imp ? "hp" : "kW";
    case Quantity::Volume:
        return imp ? "ft³" : "m³";
    case Quantity::Velocity:
        return imp ? "fpm" : "m/s";
    case Quantity::Dimensionless:
        break;
    }
    return "";
}

// A dimensionless quantity has an empty symbol, so its label ends in " ()".
std::string withUnit(std::string_view name, Quantity quantity, int unitSystem) {
    std::string label(name);
    label += " (";
    label += unitSymbol(quantity, unitSystem);
    label += ')';
    return label;
}

// In Imperial fromShown divides by 9.625; an SI entry passes through as it was typed.
int leakagePer100FromShown(double shownValue, int unitSystem) {
    const double si = fromShown(Quantity::LeakagePer100, shownValue, unitSystem);
    // Converting NaN to int is undefined behaviour, so a NaN entry becomes 0 first.
    if (std::isnan(si)) {
        return 0;
    }
    // Comparing against the int limits held as doubles, before any cast, keeps an out-of-range
    // value such as 3e9 from an undefined conversion; it saturates to INT_MAX instead.
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    if (si <= lowest) {
        return std::numeric_limits<int>::min();
    }
    if (si >= highest) {
        return std::numeric_limits<int>::max();
    }
    // Truncates towards zero: 259.74 becomes 259 and -1.5 becomes -1.
    return static_cast<int>(std::trunc(si));
}

double storedFromShown(Quantity quantity, double stored, double shownBefore, double shownAfter,
                       int unitSystem) {
    // An exact comparison: only the very number that was handed out counts as untouched, and any
    // edit, however small, is converted afresh.
    if (shownAfter == shownBefore) {
        return stored;
    }
    return fromShown(quantity, shownAfter, unitSystem);
}

} // namespace flowmar
