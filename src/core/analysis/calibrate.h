// Calibration: the friction factor and the leakage resistance per 100 m (of the duct, or of each
// zone the survey has stations in) fitted to a survey of the installed duct by robust nonlinear
// least squares over Execute itself, with how sure each fitted value is. The fit runs Execute on
// copies of the model: the model itself is never changed.
#pragma once

#include "core/model/survey.h"

#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace flowmar {

class CFlowmarDoc;

enum class FitKind { Friction, Leakage };

std::string_view fitKindName(FitKind kind); // "friction", "leakage"

struct CalibrationOptions {
    bool fitFriction = true;
    bool fitLeakage = true;
    unsigned threads = 0; // threads the Executes of one step share; 0: every core
};

// "friction", "leakage" or both joined by a comma into the options they set, or the refusal.
std::optional<std::string> parseFitNames(std::string_view text, CalibrationOptions& options);

struct FittedParameter {
    FitKind kind = FitKind::Friction;
    int zone = 0;                        // the zone it belongs to; 0 for the whole duct
    double start = 0;                    // the model's value, where the fit began
    double value = 0;                    // Ns²/m⁴ for friction, Ns²/m⁸ per 100 m for leakage
    std::optional<double> standardError; // none when the survey cannot settle the value at all
    double low95 = 0; // the 95 % interval; the parameter's whole range without a standard error
    double high95 = 0;
};

struct StationFit {
    double distance = 0;                    // m from the fan end
    std::optional<double> measuredPressure; // Pa, static
    std::optional<double> solvedPressure;
    std::optional<double> measuredQuantity; // m³/s
    std::optional<double> solvedQuantity;
};

struct CalibrationResult {
    std::vector<FittedParameter> parameters;
    std::vector<StationFit> stations; // in the order of the survey
    double rmsPressure = 0;           // Pa, over the stations with a pressure; 0 when none
    double rmsQuantity = 0;           // m³/s, over the stations with a quantity
    int executes = 0;                 // runs of Execute the fit took
    std::vector<std::string> warnings;
};

struct CalibrationControl {
    std::atomic<int> executes{0}; // runs of Execute so far, for a progress display
    std::atomic<bool> cancel{false};
};

// The parameters a fit of this survey has: friction and/or leakage of the whole duct, or of each
// applied zone that holds a station. The model must have run (its zones snapped and counted).
std::vector<FittedParameter> calibrationParameters(const CFlowmarDoc& solved, const Survey& survey,
                                                   const CalibrationOptions& options);

// The solved static pressure (Pa) at a distance: linear between the ends of the segments of the
// last solution, the first segment continuing the slope of the second.
double solvedStaticPressureAt(const CFlowmarDoc& solved, double distance);
// The solved quantity (m³/s) in the segment that holds the distance.
double solvedQuantityAt(const CFlowmarDoc& solved, double distance);

// Why a survey was not fitted: what was asked cannot be fitted (nothing chosen, fewer stations
// than parameters, a station beyond the duct), or the fit could not be made (the model does not
// run, the fit was cancelled or found no solution).
struct CalibrationFault {
    bool badInput = false;
    std::string message;
};

// Fits the survey, or says why it was not fitted.
std::variant<CalibrationResult, CalibrationFault> calibrate(const CFlowmarDoc& doc,
                                                            const Survey& survey,
                                                            const CalibrationOptions& options,
                                                            CalibrationControl* control = nullptr);

// The fitted values written into the model's input: the duct's leakage resistance rounded to the
// whole number the model holds. Returns that rounded value when the duct's leakage was fitted.
std::optional<int> applyCalibration(CFlowmarDoc& doc, const CalibrationResult& result);

} // namespace flowmar
