// flowmar-cli compare: two models side by side, the inputs in which they differ, their results
// with the differences and the design checks of each, as text or JSON, and as a workbook.
#pragma once

#include "cli/command.h"

#include <string>
#include <vector>

namespace flowmar::cli {

// compare [--json [--pretty]] [--xlsx FILE] A B: exit 0 when both models ran to results, else the
// worse of their run statuses; 2 for a wrong call, a model that cannot be read or a workbook that
// cannot be written (said on err).
int compareCommand(const Command& command, const std::vector<std::string>& args,
                   const CommandStreams& io);

} // namespace flowmar::cli
