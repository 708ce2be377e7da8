// A comparison of two models as the command line writes it: a text report, or one JSON object of
// {inputs, results, checks}. Values are in the units of A, as the comparison gives them.
#pragma once

#include "core/analysis/compare.h"
#include "core/files/workbook_file.h"

#include <string>
#include <string_view>

namespace flowmar {

// The two files named, the inputs that differ as a table (or a line saying none does), the
// results side by side, the fans only one model has and the design checks of each.
std::string comparisonText(const ModelComparison& comparison, std::string_view fileA,
                           std::string_view fileB);

// {"inputs": [{name, key, unit, a, b}], "results": [{name, unit, a, b, difference, percent}],
// "checks": {"a": [...], "b": [...]}}: a value the model lacks is null; compact (indent < 0) or
// indented.
std::string comparisonJson(const ModelComparison& comparison, int indent = -1);

// Sheets "Inputs", "Results" and "Design checks": each value a number where it is one, each row's
// unit in a column of its own (the rows differ in it), the values that differ shaded, the files
// named in the headings of the A and B columns.
Workbook comparisonWorkbook(const ModelComparison& comparison, std::string_view fileA,
                            std::string_view fileB);

// A value as the report and the window show it: a number in six significant digits, a text as it
// is, kNone for nothing.
std::string compareValueText(const CompareValue& value);
std::string compareNumberText(const std::optional<double>& value);
// "+12.5 %", or kNone.
std::string comparePercentText(const std::optional<double>& percent);

} // namespace flowmar
