/*
 * Checks and performs the command line's writes. outputFault resolves an output against the call's
 * inputs through resolveOutput and refuses three kinds of output: one that is an input, one the
 * core refuses, and, unless mayBeModel, one whose name or resolved target is a known model kind.
 * outputsFault applies this to several named outputs. The writers hand bytes to the core's atomic
 * writers, with the inputs as paths not to be written over, and tell err when they fail.
 * finishOutput runs last and turns a failed standard output into kExitUsage.
 */
#include "cli/output_guard.h"

#include "cli/cli_texts.h"
#include "cli/exit_codes.h"
#include "core/files/atomic_file.h"
#include "core/files/model_file.h"
#include "core/files/output_target.h"
#include "core/files/workbook_file.h"
#include "core/model/output_texts.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <span>
#include <system_error>

namespace flowmar::cli {

namespace fs = std::filesystem;

namespace {

// Turns each name into a path, so that the core's resolver and writers can compare outputs with
// inputs.
std::vector<fs::path> pathsOf(const std::vector<std::string>& names) {
    return {names.begin(), names.end()};
}

} // namespace

std::string outputFault(std::string_view option, const std::string& output,
                        const std::vector<std::string>& inputs, bool mayBeModel) {
    // "-" is let through before any resolving, since it names no file; workbookFault refuses it on
    // its own.
    if (output == kStandardStream) {
        return {};
    }
    const std::vector<fs::path> inputPaths = pathsOf(inputs);
    const OutputTarget target = resolveOutput(output, inputPaths);
    // This is checked before ok(), so an output that is also an input gets the command line's
    // message naming the option rather than the core's error.
    if (target.sameAsInput) {
        return cli_texts::outputIsAnInput(option, output);
    }
    if (!target.ok()) {
        return target.error;
    }
    // A symlink named "table.csv" that points at a model is caught through its target.
    if (!mayBeModel &&
        (fileKindOf(output) != FileKind::Unknown || fileKindOf(target.file) != FileKind::Unknown)) {
        return cli_texts::outputIsAModelFile(option, output);
    }
    return {};
}

std::string outputsFault(std::initializer_list<NamedOutput> outputs,
                         const std::vector<std::string>& inputs, bool mayBeModel) {
    for (const auto& [option, file] : outputs) {
        // An empty name is skipped. With {"--csv", ""} and {"--svg", "plot.svg"}, only plot.svg is
        // checked; the list's order decides which fault is told.
        if (file->empty()) {
            continue;
        }
        if (std::string fault = outputFault(option, *file, inputs, mayBeModel); !fault.empty()) {
            return fault;
        }
    }
    return {};
}

bool writeTextFile(const std::string& path, const std::string& text,
                   const std::vector<std::string>& inputs, std::ostream& err) {
    // The atomic writer takes bytes; the span's length comes from text.size(), so embedded zero
    // characters are written too.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const FileStatus written = writeFileAtomically(
        path, std::span<const std::uint8_t>(bytes, text.size()), {pathsOf(inputs), {}});
    if (!written.ok()) {
        err << written.error << '\n';
        return false;
    }
    return true;
}

bool writeText(const std::string& path, const std::string& text,
               const std::vector<std::string>& inputs, std::ostream& out, std::ostream& err) {
    if (path == kStandardStream) {
        out << text;
        return true;
    }
    return writeTextFile(path, text, inputs, err);
}

std::string workbookFault(const std::string& output, const std::vector<std::string>& inputs) {
    if (output == kStandardStream) {
        return std::string(cli_texts::kWorkbookNotToStandardOutput);
    }
    return outputFault("--xlsx", output, inputs, false);
}

bool writeWorkbookFile(const std::string& path, const Workbook& book,
                       const std::vector<std::string>& inputs, std::ostream& err) {
    const FileStatus written = writeWorkbook(path, book, {pathsOf(inputs), {}});
    if (!written.ok()) {
        err << written.error << '\n';
        return false;
    }
    return true;
}

int finishOutput(int status, std::ostream& out, std::ostream& err) {
    // A reason only from the flush itself: an earlier failed write left no trace of its own.
    errno = 0;
    // A stream already failed is not flushed. errno then stays 0, and the message falls back to
    // kStandardOutputRefused.
    if (out) {
        out.flush();
    }
    if (out) {
        return status;
    }
    // errno is read right after the flush, before writing to err could change it.
    const int error = errno;
    err << output_texts::cannotWriteStandardOutput(
               error != 0 ? std::strerror(error) : output_texts::kStandardOutputRefused)
        << '\n';
    return kExitUsage;
}

} // namespace flowmar::cli
