// The Uncertainty dialog's values: the spreads in percent, the samples, the seed and the required
// face quantity as a person types them in the model's units, and the request they make. Every rule
// of the dialog lives here; the window only shows the boxes and runs what this gives.
#pragma once

#include "core/analysis/uncertainty.h"
#include "core/input/page_fault.h"

#include <array>
#include <optional>
#include <string>
#include <variant>

namespace flowmar {

class CFlowmarDoc;

struct UncertaintyFormTexts {
    std::array<std::string, kUncertainInputCount> spreads; // percent, in UncertainInput's order
    std::string samples;
    std::string seed;
    std::string requiredFaceQuantity; // empty: no requirement
};

namespace uncertainty_form {
// The boxes a fault can name, for the window to focus: the spreads first, in UncertainInput's
// order.
enum Box { kSamples = kUncertainInputCount, kSeed, kRequired, kBoxCount };
} // namespace uncertainty_form

// A start the person can run at once: leakage 30 %, friction 10 %, fan pressure ± 5 %, density
// 2 %, length 1 %, 1,000 samples, seed 1, and the program's required face quantity if one is set.
UncertaintyFormTexts defaultUncertaintyForm(const CFlowmarDoc& doc,
                                            std::optional<double> requiredFace);

// The request the texts make, or the fault to show with the box to mend. A required face quantity
// left as defaultUncertaintyForm wrote it is requiredFace itself, every digit of it.
std::variant<UncertaintyRequest, PageFault> readUncertaintyForm(const CFlowmarDoc& doc,
                                                                const UncertaintyFormTexts& texts,
                                                                std::optional<double> requiredFace);

} // namespace flowmar
