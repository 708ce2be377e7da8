// The Uncertainty dialog's labels, the plain words beside each spread, its messages, and the
// names its charts give the inputs.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace flowmar::uncertainty_texts {

inline constexpr std::string_view kDialogTitle = "Uncertainty";
inline constexpr std::string_view kSpreadsHeading = "How far each input may stray (0 % for none)";
inline constexpr std::string_view kSamples = "Samples";
inline constexpr std::string_view kSeed = "Seed";
inline constexpr std::string_view kRun = "&Run";
inline constexpr std::string_view kCancelRun = "Ca&ncel";
inline constexpr std::string_view kPrint = "&Print...";
inline constexpr std::string_view kSaveAs = "&Save As...";
inline constexpr std::string_view kClose = "Close";
inline constexpr std::string_view kNoRequirement = "none";
inline constexpr std::string_view kCancelled = "The run was cancelled: nothing is shown.";
inline constexpr std::string_view kSaveTitle = "Save Uncertainty As";
// The filters of Save As in order: the histogram, the tornado chart, the samples.
inline constexpr std::string_view kSaveFilter =
    "Histogram, PNG picture (*.png);;Histogram, SVG picture (*.svg);;Tornado chart, PNG picture "
    "(*.png);;Tornado chart, SVG picture (*.svg);;Samples, CSV table (*.csv)";
inline constexpr std::string_view kSaveKinds =
    "Save a chart as .png or .svg, or the samples as .csv.";

// Short names, as the charts and the dialog's rows show them, in the order of UncertainInput.
inline constexpr std::array<std::string_view, 5> kInputLabels{"Leakage", "Friction", "Fan pressure",
                                                              "Air density", "Duct length"};

// What each spread means, beside its box, in the same order.
inline constexpr std::array<std::string_view, 5> kSpreadMeanings{
    "coefficient of variation of the leakage resistance (log-normal): wear, damage and joints",
    "coefficient of variation of the friction factor (normal)",
    "± tolerance on each fan's pressure, taken as two standard deviations, each fan on its own",
    "coefficient of variation of the air density (normal)",
    "coefficient of variation of the duct length (normal)"};

// The box labels of the spreads: "Leakage (%)".
std::string spreadLabel(int input);

} // namespace flowmar::uncertainty_texts
