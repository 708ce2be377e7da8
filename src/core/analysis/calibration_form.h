// What the Calibrate dialog shows and reads: the grid of survey stations in the model's units,
// read back into a survey by the rule of every number box; the table of fitted values; the
// sentence saying what Apply will write.
#pragma once

#include "core/analysis/calibrate.h"
#include "core/input/page_fault.h"
#include "core/model/survey.h"
#include "core/views/grid_content.h"

#include <string>
#include <variant>

namespace flowmar {

namespace calibration_form {
inline constexpr int kDistanceColumn = 1;
inline constexpr int kPressureColumn = 2;
inline constexpr int kQuantityColumn = 3;
inline constexpr int kLeastRows = 25;
} // namespace calibration_form

// The stations in the model's units (distance m or ft, static pressure Pa or in.w.g., quantity
// m³/s or kcfm), with empty rows below them up to at least kLeastRows.
GridContent surveyGrid(const Survey& survey, int unitSystem);

// The grid's rows as stations in SI: a row with nothing in it is skipped; a cell must hold one
// whole number in the locale's form or nothing; the stations are checked as a survey file's are
// (the row standing for the line). The fault names the cell to mend.
std::variant<Survey, PageFault> readSurveyGrid(const GridContent& grid, int unitSystem,
                                               double ductLength);

// One row per fitted value: its name, the model's value, the fitted value, its standard error
// and 95 % interval, in the model's units.
GridContent calibrationResultGrid(const CalibrationResult& result, int unitSystem);

// "Apply writes friction factor 0.002571 Ns²/m⁴, leakage resistance 6,544 Ns²/m⁸ per 100 m into
// the model; Undo takes it back." The leakage as applyCalibration rounds it.
std::string calibrationApplyText(const CalibrationResult& result, int unitSystem);

} // namespace flowmar
