// Where the command line may write, on top of the core's rule for every output (never over a file
// the same call reads, never over anything but a regular file: core/files/output_target.h): a
// picture or a table never over a model or a fan database; and how it writes there: whole or not
// at all, or to standard output for "-", whose failure is the call's.
#pragma once

#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace flowmar {
struct Workbook;
}

namespace flowmar::cli {

// "-" is standard output, never a file.
inline constexpr std::string_view kStandardStream = "-";

// The fault of writing output (named by option, as the call gives it) when the call reads
// inputs: empty when the output may be written. Unless mayBeModel, a name ending in .dct, .fdb or
// .json is refused whether or not such a file exists.
std::string outputFault(std::string_view option, const std::string& output,
                        const std::vector<std::string>& inputs, bool mayBeModel);

// The fault of the first of several outputs, each named by its option, that may not be written;
// an empty name is an output not asked for. Empty when all may be written.
using NamedOutput = std::pair<std::string_view, const std::string*>;
std::string outputsFault(std::initializer_list<NamedOutput> outputs,
                         const std::vector<std::string>& inputs, bool mayBeModel);

// Writes text (an SVG, a CSV) through the core's atomic writer, never over one of inputs; false
// after telling err why.
bool writeTextFile(const std::string& path, const std::string& text,
                   const std::vector<std::string>& inputs, std::ostream& err);
// The same, but "-" writes the text to out, whose failure finishOutput reports.
bool writeText(const std::string& path, const std::string& text,
               const std::vector<std::string>& inputs, std::ostream& out, std::ostream& err);

// The fault of writing a workbook (--xlsx) when the call reads inputs: as outputFault, and never
// to standard output, which is for text.
std::string workbookFault(const std::string& output, const std::vector<std::string>& inputs);

// Writes the workbook through the core's atomic writer, never over one of inputs; false after
// telling err why.
bool writeWorkbookFile(const std::string& path, const Workbook& book,
                       const std::vector<std::string>& inputs, std::ostream& err);

// The exit status of a call that ended with status and wrote its standard output to out: out is
// flushed, and when anything written there did not arrive the status is kExitUsage, after a
// message on err.
int finishOutput(int status, std::ostream& out, std::ostream& err);

} // namespace flowmar::cli
