/*
 * Implements the compare command. A Call parses the options and checks the inputs, and the
 * workbook target is checked before anything is opened. Each model is then opened through its own
 * OpenDocuments list, and each one's criteria are resolved as run would resolve them. The
 * comparison is printed to out as text or JSON, and the workbook is written last. The status
 * starts from the two models' run statuses and becomes a usage error if the workbook cannot be
 * written.
 */
#include "cli/compare_command.h"

#include "cli/call.h"
#include "cli/cli_texts.h"
#include "cli/exit_codes.h"
#include "cli/output_guard.h"
#include "core/analysis/compare.h"
#include "core/analysis/compare_report.h"
#include "core/analysis/required_face.h"
#include "core/commands/open_documents.h"
#include "core/commands/stream_port.h"
#include "core/files/rule_set_json.h"
#include "core/model/flowmar_doc.h"

#include <ostream>

namespace flowmar::cli {

namespace {

// Filled by the parser. A missing positional leaves a or b empty, and the command refuses that
// after parsing rather than the parser doing so.
struct CompareOptions {
    std::string a;
    std::string b;
    bool json = false;
    bool pretty = false;
    std::string xlsxFile; // empty: none
};

// Each model's criteria as run resolves them with no options: its own, then its air requirement.
DesignCriteria criteriaOf(const CFlowmarDoc& doc) {
    return resolveCriteria({}, doc, {}, RuleSetLibrary(shippedRuleSets())).criteria;
}

} // namespace

int compareCommand(const Command& command, const std::vector<std::string>& args,
                   const CommandStreams& io) {
    CompareOptions options;
    Call call(command);
    CLI::App& app = call.app();
    app.add_flag("--json", options.json, std::string(cli_texts::kCliJson));
    app.add_flag("--pretty", options.pretty, std::string(cli_texts::kCliPretty));
    app.add_option("--xlsx", options.xlsxFile, std::string(cli_texts::kCliXlsx))->type_name("FILE");
    app.add_option("A", options.a, std::string(cli_texts::kCliCompareA));
    app.add_option("B", options.b, std::string(cli_texts::kCliCompareB));
    if (const Call::Outcome parsed = call.parse(args, io.out, io.err);
        parsed != Call::Outcome::Parsed) {
        return statusOf(parsed);
    }
    if (options.a.empty() || options.b.empty()) {
        return call.refuse(io.err, cli_texts::kCompareNeedsTwoModels);
    }
    if (options.pretty && !options.json) {
        return call.refuse(io.err, cli_texts::kPrettyNeedsJson);
    }
    const std::vector<std::string> inputs{options.a, options.b};
    // The workbook path is checked against both inputs before either model is opened, so a bad
    // FILE is refused before anything is written to out.
    if (!options.xlsxFile.empty()) {
        if (const std::string fault = workbookFault(options.xlsxFile, inputs); !fault.empty()) {
            return call.refuse(io.err, fault);
        }
    }

    // Two lists of open documents: one would hand the same document back for a file named
    // twice, and a model compared with itself is a fair question.
    OpenDocuments documentsA(io.port, false);
    OpenDocuments documentsB(io.port, false);
    const OpenDocuments::Opened a =
        documentsA.open(options.a, {}, OpenDocuments::Accept::DuctModel);
    const OpenDocuments::Opened b =
        documentsB.open(options.b, {}, OpenDocuments::Accept::DuctModel);
    // This runs after both opens and before the null check, so the messages from both models are
    // handled even when only one failed to open.
    io.port.takeMessages();
    if (a.document == nullptr || b.document == nullptr) {
        return kExitUsage;
    }
    const CFlowmarDoc& docA = *a.document->model;
    const CFlowmarDoc& docB = *b.document->model;
    const ModelComparison comparison =
        compareModels(docA, docB, criteriaOf(docA), criteriaOf(docB));
    if (options.json) {
        io.out << comparisonJson(comparison, options.pretty ? 2 : -1) << '\n';
    } else {
        io.out << comparisonText(comparison, options.a, options.b);
    }
    // The report is already printed at this point, whatever these statuses are.
    int status = worse(exitStatusOf(a.execution.status), exitStatusOf(b.execution.status));
    // The workbook is written after the report, so a failed write leaves the printed report in
    // place and turns the status into usage.
    if (!options.xlsxFile.empty() &&
        !writeWorkbookFile(options.xlsxFile, comparisonWorkbook(comparison, options.a, options.b),
                           inputs, io.err)) {
        status = kExitUsage;
    }
    return status;
}

} // namespace flowmar::cli
