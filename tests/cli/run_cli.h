// One call of flowmar-cli in the test's own process: its exit status and what it wrote to standard
// output and standard error.
#pragma once

#include "cli/commands.h"

#include <sstream>
#include <string>
#include <vector>

namespace flowmar::cli {

struct Ran {
    int status = 0;
    std::string out;
    std::string err;
};

inline Ran runCli(std::vector<std::string> args) {
    std::ostringstream out;
    std::ostringstream err;
    Ran ran;
    ran.status = runCommandLine(args, out, err);
    ran.out = std::move(out).str();
    ran.err = std::move(err).str();
    return ran;
}

} // namespace flowmar::cli
