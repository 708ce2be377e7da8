// The one rule for where a file the program writes may go, checked before anything is written and
// again just before the written file takes the target's place: never over a file the same command
// reads (by any name: a symbolic or a hard link reaches the same file), and never over anything
// that is not a regular file (a folder, a device, a named pipe, a socket), which a rename would
// replace by a file.
#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace flowmar {

struct OutputTarget {
    std::filesystem::path file; // where the bytes go: the name given, its symbolic links followed
    bool exists = false;        // a regular file stands there now
    unsigned permissions = 0;   // the existing file's, which the written one keeps
    std::string error;          // "Cannot save "<name>": <fault>."; empty when it may be written
    std::string fault;          // the fault alone, for a message of another verb ("Cannot print")
    bool sameAsInput = false;   // the fault is that the target is one of the inputs

    bool ok() const { return error.empty(); }
};

// Resolves `path` as the output of a command that reads `inputs` ("-" among them is standard
// input, never a file). A document saved to the file it was read from is not an output over an
// input: its save names no inputs. The fault's message names `path` as given; a read-only file
// is refused too, since its owner made it so to keep it.
OutputTarget resolveOutput(const std::filesystem::path& path,
                           std::span<const std::filesystem::path> inputs = {});

} // namespace flowmar
