#include "cli/new_command.h"

#include "cli/call.h"
#include "cli/cli_texts.h"
#include "cli/exit_codes.h"
#include "core/commands/document_commands.h"
#include "core/files/model_file.h"
#include "core/model/flowmar_doc.h"

#include <filesystem>
#include <ostream>
#include <system_error>

namespace flowmar::cli {

int newCommand(const Command& command, const std::vector<std::string>& args,
               const CommandStreams& io) {
    bool imperial = false;
    bool force = false;
    std::string outFile;
    Call call(command);
    call.app().add_flag("--imperial", imperial, std::string(cli_texts::kCliImperial));
    call.app().add_flag("--force", force, std::string(cli_texts::kCliNewForce));
    call.app().add_option("OUT", outFile, std::string(cli_texts::kCliNewOut));
    if (const Call::Outcome parsed = call.parse(args, io.out, io.err);
        parsed != Call::Outcome::Parsed) {
        return statusOf(parsed);
    }
    if (outFile.empty()) {
        return call.refuse(io.err, cli_texts::kNewNeedsOut);
    }
    // A model typed over days is never emptied by a slip of the name; a dangling symlink counts
    // too, as writing through it would create whatever it points at.
    std::error_code error;
    if (!force && std::filesystem::exists(std::filesystem::symlink_status(outFile, error))) {
        io.err << cli_texts::newWouldReplace(outFile) << '\n';
        return kExitUsage;
    }
    CFlowmarDoc doc;
    if (imperial) {
        applyImperialDefaults(doc);
    }
    if (const FileStatus written = writeModelFile(doc, outFile); !written.ok()) {
        io.err << written.error << '\n';
        return kExitUsage;
    }
    return kExitOk;
}

} // namespace flowmar::cli
