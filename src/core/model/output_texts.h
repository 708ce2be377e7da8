// The faults of a file the program writes that no save of a model meets on its own: an output
// named over a file the same command reads, over something that is not a file, one that would not
// read back, and standard output that takes nothing more. Each fault completes
// messages::cannotSaveFile ("Cannot save "<file>": <fault>.").
#pragma once

#include <string>
#include <string_view>

namespace flowmar::output_texts {

// "it is "<input>", which the same command reads: nothing was written over it"
std::string sameFileAsInput(std::string_view input);
// What stands at the target's name instead of a file; a folder is messages::kFileIsFolder.
inline constexpr std::string_view kIsADevice =
    "it is a device, not a file, and is never replaced by one";
inline constexpr std::string_view kIsAFifo =
    "it is a named pipe (FIFO), not a file, and is never replaced by one";
inline constexpr std::string_view kIsASocket =
    "it is a socket, not a file, and is never replaced by one";
inline constexpr std::string_view kIsNotAFile =
    "it is not a regular file, and is never replaced by one";
// A written file that its own reader refuses: "what was written would not read back, so the
// previous file is kept: <the reader's message>".
std::string notReadBack(std::string_view readerMessage);
// A PDF cut short: the writer stopped before the file's last line.
inline constexpr std::string_view kPdfCutShort = "the PDF was cut short before its end";

// "Cannot write to standard output: <reason>." A reason the system gives, or none known.
std::string cannotWriteStandardOutput(std::string_view reason);
inline constexpr std::string_view kStandardOutputRefused = "a write to it failed";

} // namespace flowmar::output_texts
