// What a comparison of two models says: the report's headings, the window's title and labels.
#pragma once

#include <string>
#include <string_view>

namespace flowmar::compare_texts {

inline constexpr std::string_view kInUnitsOfA = "Values in the units of A.";
inline constexpr std::string_view kInputsThatDiffer = "Inputs that differ:";
inline constexpr std::string_view kNoInputDiffers = "Inputs that differ: none.";
inline constexpr std::string_view kResults = "Results:";
inline constexpr std::string_view kDesignChecksOfA = "Design checks of A:";
inline constexpr std::string_view kDesignChecksOfB = "Design checks of B:";
inline constexpr std::string_view kNothingToReport = "nothing to report.";
// A value the model does not have: a fan beyond its last, a result of a run that stopped.
inline constexpr std::string_view kNone = "(none)";
// "Fan 3 is only in B."
inline std::string fanOnlyIn(int fan, std::string_view side) {
    return "Fan " + std::to_string(fan) + " is only in " + std::string(side) + ".";
}

// Column headings of the report, the window and the workbook.
inline constexpr std::string_view kInput = "Input";
inline constexpr std::string_view kKey = "Key";
inline constexpr std::string_view kResult = "Result";
inline constexpr std::string_view kUnit = "Unit";
inline constexpr std::string_view kA = "A";
inline constexpr std::string_view kB = "B";
inline constexpr std::string_view kDifference = "Difference";
inline constexpr std::string_view kPercent = "Difference (%)";
inline constexpr std::string_view kSeverity = "Severity";
inline constexpr std::string_view kFinding = "Finding";
inline constexpr std::string_view kDetails = "Details";
inline constexpr std::string_view kModel = "Model";

// Workbook sheet names (at most 31 characters each).
inline constexpr std::string_view kInputsSheet = "Inputs";
inline constexpr std::string_view kResultsSheet = "Results";
inline constexpr std::string_view kChecksSheet = "Design checks";

// The window: Window > Compare With... and what it shows.
inline constexpr std::string_view kCompareWith = "Compare &With...";
inline constexpr std::string_view kCompareWithTip = "Compare this model with another open model";
inline constexpr std::string_view kChooseTitle = "Compare With";
inline constexpr std::string_view kChooseLabel = "Compare the active model (A) with:";
inline constexpr std::string_view kNoOtherModel =
    "Open a second duct model to compare the active model with.";
inline constexpr std::string_view kWindowTitle = "Compare";
inline constexpr std::string_view kPrint = "&Print...";
inline constexpr std::string_view kSaveWorkbook = "&Save As Workbook...";
inline constexpr std::string_view kClose = "Close";
inline constexpr std::string_view kSaveWorkbookTitle = "Save Comparison As Workbook";
inline constexpr std::string_view kWorkbookFilter = "Workbooks (*.xlsx)";

} // namespace flowmar::compare_texts
