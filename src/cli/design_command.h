// flowmar-cli design: the cheapest duct diameter and fans from a fan database that deliver the
// required face quantity with no design check failing, the best few ranked by their cost over the
// life of the heading, and the best written as a model when asked.
#pragma once

#include "cli/command.h"

#include <string>
#include <vector>

namespace flowmar::cli {

// 0 with a feasible design, 1 when none is (the nearest miss said), 2 for a wrong call or a file
// that cannot be read or written.
int designCommand(const Command& command, const std::vector<std::string>& args,
                  const CommandStreams& io);

} // namespace flowmar::cli
