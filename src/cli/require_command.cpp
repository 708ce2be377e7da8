/*
 * Runs the require command. requireCommand declares --rules, --json and MODEL, refuses a call
 * without a model, and passes the options to runRequire. runRequire builds a rule-set library from
 * the shipped sets plus an optional file of the person's own, opens and executes the model once,
 * and computes its air requirement. It prints that requirement as JSON or as text, with the
 * re-entry time whenever the execution gave a face quantity. Every fault ends in kExitUsage.
 */
#include "cli/require_command.h"

#include "cli/call.h"
#include "cli/cli_texts.h"
#include "cli/exit_codes.h"
#include "core/analysis/air_requirement.h"
#include "core/analysis/air_requirement_report.h"
#include "core/commands/open_documents.h"
#include "core/commands/stream_port.h"
#include "core/files/rule_set_json.h"
#include "core/model/air_requirement_texts.h"
#include "core/model/flowmar_doc.h"
#include "core/views/summary_conditions.h"

#include <ostream>
#include <variant>

namespace flowmar::cli {

namespace {

// Filled by the parser from --rules, --json and the MODEL positional.
struct RequireOptions {
    std::string model;
    std::string rules; // a rule-set file of the person's own; empty: the shipped sets alone
    bool json = false;
};

int runRequire(const RequireOptions& options, const CommandStreams& io) {
    // The library starts from the shipped sets; a user file only adds to them.
    RuleSetLibrary library(shippedRuleSets());
    if (!options.rules.empty()) {
        std::vector<RuleSet> loaded;
        if (const std::string fault = readRuleSetFile(options.rules, loaded); !fault.empty()) {
            io.err << fault << '\n';
            return kExitUsage;
        }
        // add returns a non-empty name when a loaded set's name is already in the library, and
        // that refuses the whole call.
        if (const std::string known = library.add(loaded); !known.empty()) {
            io.err << air_requirement_texts::ruleSetAlreadyLoaded(known) << '\n';
            return kExitUsage;
        }
    }
    OpenDocuments documents(io.port, false); // read and run once: no Undo, no modified mark
    const OpenDocuments::Opened opened =
        documents.open(options.model, {}, OpenDocuments::Accept::DuctModel);
    // A model that cannot be opened ends the call with kExitUsage; nothing is printed here.
    if (opened.document == nullptr) {
        return kExitUsage;
    }
    const CFlowmarDoc& doc = *opened.document->model;
    // The result holds either a fault text or the requirement, so each case is tested with get_if
    // before get.
    const auto computed = airRequirement(doc.airRequirement, library);
    if (const auto* fault = std::get_if<std::string>(&computed)) {
        io.err << *fault << '\n';
        return kExitUsage;
    }
    const AirRequirement& requirement = std::get<AirRequirement>(computed);
    // An empty requirement means the model carries no requirement inputs, which the header counts
    // as a wrong call.
    if (requirement.empty()) {
        io.err << air_requirement_texts::kNoInputs << '\n';
        return kExitUsage;
    }
    // The re-entry time needs the face quantity of a solution; an Execute that stopped has none.
    std::optional<double> face;
    if (opened.execution.status != SolutionStatus::Stopped) {
        face = faceSegmentFlow(doc);
    }
    // Without a face quantity there is no re-entry time, and both are printed as absent.
    const std::optional<double> reentry =
        face ? reentryMinutes(doc.airRequirement, *face) : std::nullopt;
    if (options.json) {
        // Indented by 2; invalid UTF-8 in strings is replaced instead of making dump throw.
        io.out << airRequirementJson(requirement, reentry)
                      .dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
               << '\n';
    } else {
        io.out << airRequirementText(requirement, doc.airRequirement.ruleSet, face, reentry,
                                     doc.unitSystem);
    }
    return kExitOk;
}

} // namespace

int requireCommand(const Command& command, const std::vector<std::string>& args,
                   const CommandStreams& io) {
    RequireOptions options;
    Call call(command);
    CLI::App& app = call.app();
    app.add_option("--rules", options.rules, std::string(cli_texts::kCliRules))->type_name("FILE");
    app.add_flag("--json", options.json, std::string(cli_texts::kCliRequireJson));
    app.add_option("MODEL", options.model, std::string(cli_texts::kCliModel));
    if (const Call::Outcome parsed = call.parse(args, io.out, io.err);
        parsed != Call::Outcome::Parsed) {
        return statusOf(parsed);
    }
    // The positional is optional to the parser, so a missing model is caught here with its own
    // message.
    if (options.model.empty()) {
        return call.refuse(io.err, cli_texts::kRequireNeedsModel);
    }
    return runRequire(options, io);
}

} // namespace flowmar::cli
