// The required face quantity a command works to, in its one order: --require-face, then the
// model's own requirement and design criteria, then none.
#pragma once

#include <optional>

namespace flowmar {
class CFlowmarDoc;
}

namespace flowmar::cli {

std::optional<double> requiredFaceOf(const CFlowmarDoc& doc, std::optional<double> requireFace);

} // namespace flowmar::cli
