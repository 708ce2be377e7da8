// flowmar-cli uncertainty: the model run many times with its least known inputs drawn from their
// spreads; the face quantity's distribution, the probability of meeting the required face
// quantity and which input drives it most, as text or JSON.
#pragma once

#include "cli/command.h"

#include <string>
#include <vector>

namespace flowmar::cli {

// uncertainty --spread NAME=P% [...] [--samples N] [--seed S] [--require-face Q] [--jobs N]
// [--json [--pretty]] MODEL: exit 0 when every sample ran, 1 when some stopped, 2 for a wrong call
// or a model that cannot be read (said on err).
int uncertaintyCommand(const Command& command, const std::vector<std::string>& args,
                       const CommandStreams& io);

} // namespace flowmar::cli
