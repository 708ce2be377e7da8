// An uncertainty run as the command line writes it: a few lines of text, or one JSON object.
// Quantities are in m³/s.
#pragma once

#include "core/analysis/uncertainty.h"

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

} // namespace flowmar
