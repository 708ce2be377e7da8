// flowmar-cli require: the air a model's heading needs, criterion by criterion, the one that
// governs and where each rate comes from; the model is executed so that the re-entry time after a
// blast is told at the face quantity its duct delivers.
#pragma once

#include "cli/command.h"

#include <string>
#include <vector>

namespace flowmar::cli {

// require [--rules FILE] [--json] MODEL: exit 0 with the requirement on out; 2 for a wrong call, a
// model or rule-set file that cannot be read, or a model without requirement inputs (said on err).
int requireCommand(const Command& command, const std::vector<std::string>& args,
                   const CommandStreams& io);

} // namespace flowmar::cli
