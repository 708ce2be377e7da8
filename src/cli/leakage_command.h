// flowmar-cli leakage: a manufacturer's figures converted to the leakage resistance per 100 m
// (or the friction factor) a model takes, with the conversion's assumption.
#pragma once

#include "cli/command.h"

#include <string>
#include <vector>

namespace flowmar::cli {

// leakage --percent P --at-quantity Q --at-pressure p | --joint-spacing S --joint-resistance R |
// --coefficient C --diameter D | --resistance-100 R --diameter D: exit 0 with the value, 2 for a
// wrong call or figures that cannot be converted.
int leakageCommand(const Command& command, const std::vector<std::string>& args,
                   const CommandStreams& io);

} // namespace flowmar::cli
