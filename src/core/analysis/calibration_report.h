// A survey fit as the command line and the Calibrate dialog write it: a few lines of text, or one
// JSON object. SI throughout: friction factors in Ns²/m⁴, leakage in Ns²/m⁸ per 100 m, pressures
// in Pa, quantities in m³/s, distances in m.
#pragma once

#include "core/analysis/calibrate.h"

#include <iosfwd>
#include <string>

namespace flowmar {

// "friction", "leakage", with the zone where zones apply: "leakage of zone 2".
std::string fittedParameterName(const FittedParameter& parameter);

// The fitted value as a person reads it: friction to 6 significant digits, leakage whole.
std::string fittedValueText(FitKind kind, double value);

// The fitted values with their standard errors and 95 % intervals, the residual at each station,
// the root-mean-square misfits, the number of Executes and the warnings.
std::string calibrationText(const CalibrationResult& result);

// {parameters: [{name, zone, value, standardError, low95, high95}], stations: [{distance,
// measuredPressure, solvedPressure, measuredQuantity, solvedQuantity}], rmsPressure, rmsQuantity,
// executes, warnings}; zone is null for the whole duct, a reading not taken is null.
void writeCalibrationJson(std::ostream& out, const CalibrationResult& result, int indent = -1);

} // namespace flowmar
