// What the survey fit and the manufacturers' conversions say to a person: the assumption behind
// each conversion, the refusals of a survey, the warnings of a fit, and the Calibrate dialog's
// labels.
#pragma once

#include <string>
#include <string_view>

namespace flowmar::calibration_texts {

// One line per conversion: what it takes for granted.
inline constexpr std::string_view kPercentAssumption =
    "The stated share leaks evenly along each 100 m, and leakage grows with the square root of "
    "the pressure.";
inline constexpr std::string_view kJointAssumption =
    "Every joint leaks alike, and the joints of each 100 m act as parallel leakage paths.";
inline constexpr std::string_view kCoefficientAssumption =
    "Leakage through the wall grows with the square root of the pressure (flow exponent 0.5), "
    "evenly over the wall of each 100 m of a round duct.";
inline constexpr std::string_view kFrictionAssumption =
    "The duct is round and its stated resistance per 100 m is wall friction alone, without "
    "shock losses.";

// A figure of a conversion that cannot be used: "The test quantity must be a number above 0."
std::string figureNotPositive(std::string_view figure);
inline constexpr std::string_view kPercentOutOfRange =
    "The percentage leaked per 100 m must lie above 0 % and below 100 %.";
inline constexpr std::string_view kConversionNotFinite =
    "These figures give no finite resistance: check their units.";

// Survey refusals. Lines are counted from 1, the header being line 1.
inline constexpr std::string_view kSurveyEmpty = "The survey has no header line.";
std::string surveyUnknownColumn(std::string_view name);
std::string surveyRepeatedColumn(std::string_view name);
inline constexpr std::string_view kSurveyNoDistance = "The survey has no \"distance\" column.";
inline constexpr std::string_view kSurveyNoReading =
    "The survey needs a \"static_pressure\" or a \"quantity\" column.";
std::string surveyWrongFieldCount(int line, int found, int expected);
std::string surveyNotANumber(int line, std::string_view column, std::string_view text);
std::string surveyNoReadingOnLine(int line);
std::string surveyBadAccuracy(int line, std::string_view column);
std::string surveyNegativeDistance(int line);
std::string surveyNegativeQuantity(int line);
std::string surveyBeyondDuct(int line, double distance, double ductLength);
inline constexpr std::string_view kSurveyNoStations = "The survey holds no stations.";
std::string surveyTooFewStations(int stations, int parameters);
inline constexpr std::string_view kSurveyUnitsRefused = "--survey-units takes si or imperial.";

// Fit refusals and warnings.
inline constexpr std::string_view kNothingToFit = "Choose friction, leakage or both to fit.";
inline constexpr std::string_view kFitNameRefused =
    "--fit takes friction, leakage or friction,leakage.";
std::string modelDoesNotRun(std::string_view reason);
inline constexpr std::string_view kFitDidNotConverge =
    "The fit did not settle: the survey and the model may not describe the same duct.";
inline constexpr std::string_view kIllConditioned =
    "The survey cannot tell these parameters apart: their intervals are wide and depend on each "
    "other. Measure the quantity at stations spread along the whole duct.";
inline constexpr std::string_view kNoSpareReadings =
    "The survey has no reading to spare beyond the parameters: the intervals rest on the stated "
    "accuracies alone.";
std::string parameterAtLimit(std::string_view name, double value);
inline constexpr std::string_view kFitCancelled = "The fit was cancelled: nothing is shown.";

// The Calibrate dialog.
inline constexpr std::string_view kDialogTitle = "Calibrate";
inline constexpr std::string_view kStationsCaption =
    "Survey stations (type them, paste them from a spreadsheet, or load a CSV file):";
inline constexpr std::string_view kDistance = "Distance";
inline constexpr std::string_view kStaticPressure = "Static pressure";
inline constexpr std::string_view kQuantity = "Quantity";
inline constexpr std::string_view kFitFriction = "Fit the &friction factor";
inline constexpr std::string_view kFitLeakage = "Fit the &leakage resistance";
inline constexpr std::string_view kLoad = "L&oad CSV...";
inline constexpr std::string_view kLoadTitle = "Load Survey";
inline constexpr std::string_view kLoadFilter = "Survey (*.csv);;All Files (*)";
inline constexpr std::string_view kFit = "F&it";
inline constexpr std::string_view kCancelFit = "Ca&ncel Fit";
inline constexpr std::string_view kApply = "&Apply";
inline constexpr std::string_view kClose = "Close";
inline constexpr std::string_view kParameter = "Parameter";
inline constexpr std::string_view kStart = "Model";
inline constexpr std::string_view kFitted = "Fitted";
inline constexpr std::string_view kStandardError = "Std. error";
inline constexpr std::string_view kLow95 = "95 % low";
inline constexpr std::string_view kHigh95 = "95 % high";
// A cell of the stations' grid that holds no number.
std::string cellNotANumber(int row, std::string_view column);
// The progress line while the fit runs.
std::string fitRunning(int executes);
// What Apply will write, the leakage as the whole number the model holds.
std::string applyWrites(std::string_view values);

// Parameter names as the report, the command line and the JSON write them.
inline constexpr std::string_view kFriction = "friction";
inline constexpr std::string_view kLeakage = "leakage";

} // namespace flowmar::calibration_texts
