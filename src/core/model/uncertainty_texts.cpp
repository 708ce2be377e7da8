/*
 * Builds a spread's box label, "Leakage (%)", from kInputLabels.
 */
#include "core/model/uncertainty_texts.h"

namespace flowmar::uncertainty_texts {

std::string spreadLabel(int input) {
    // at() throws std::out_of_range for any input outside 0 to 4.
    return std::string(kInputLabels.at(static_cast<std::size_t>(input))) + " (%)";
}

} // namespace flowmar::uncertainty_texts
