// flowmar-cli calibrate: the model's friction factor and leakage resistance fitted to a survey of
// the installed duct, with how sure each value is, as text or JSON; the fitted model and its graph
// with the measured stations on request.
#pragma once

#include "cli/command.h"

#include <string>
#include <vector>

namespace flowmar::cli {

// calibrate [--fit friction,leakage] [--survey-units si|imperial] [--json [--pretty]]
// [-o FITTED] [--svg PLOT] MODEL SURVEY: exit 0 with a fit, 1 when the fit cannot be made, 2 for a
// wrong call, a model or survey that cannot be read or used, or an output that cannot be written.
int calibrateCommand(const Command& command, const std::vector<std::string>& args,
                     const CommandStreams& io);

} // namespace flowmar::cli
