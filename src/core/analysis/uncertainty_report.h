// An uncertainty run as the command line writes it: a few lines of text, or one JSON object.
// Quantities are in m³/s.
#pragma once

#include "core/analysis/uncertainty.h"
#include "core/files/workbook_file.h"

#include <iosfwd>
#include <string>

namespace flowmar {

// The spread of the face and fan-end quantities, the probability of meeting the requirement, the
// sensitivity table (largest swing first) and the reasons of stopped samples.
std::string uncertaintyText(const UncertaintyResult& result, const UncertaintyRequest& request);

// {samples, stopped, stopReasons, faceQuantity: {mean, sd, p5, p50, p95}, fanEndQuantity,
// probabilityMeetingRequirement, standardError, sensitivity: [{input, low, high, swing}]}; the
// probability and its error are null without a requirement.
void writeUncertaintyJson(std::ostream& out, const UncertaintyResult& result, int indent = -1);

// Sheets "Summary" (the face and fan-end quantities' spread, the probability of meeting the
// requirement and its standard error), "Samples" (each sample that ran, by its number) and
// "Sensitivity" (each input's face quantity at its 10th and 90th percentile and the swing).
Workbook uncertaintyWorkbook(const UncertaintyResult& result);

} // namespace flowmar
