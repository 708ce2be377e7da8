/*
 * Turns the design command's options into a ranked search over duct diameters and fans. Options
 * are parsed into DesignOptions, and calls that are incomplete or conflict are refused before any
 * file is read. The fan costs, the model and the fan database are then read, and the search space,
 * constraints and costs built from them are vetted whole by checkDesignSearch before designSearch
 * runs. The ranked result is printed as text or JSON. With -o, the first design is written as a
 * model. Usage faults return kExitUsage, a search with no feasible design returns kExitStopped,
 * and success returns kExitOk.
 */
#include "cli/design_command.h"

#include "cli/call.h"
#include "cli/check_options.h"
#include "cli/cli_texts.h"
#include "cli/exit_codes.h"
#include "cli/face_requirement.h"
#include "cli/output_guard.h"
#include "cli/progress_bar.h"
#include "core/analysis/design_search.h"
#include "core/analysis/design_search_report.h"
#include "core/commands/open_documents.h"
#include "core/commands/stream_port.h"
#include "core/files/file_bytes.h"
#include "core/files/model_file.h"
#include "core/model/flowmar_doc.h"

#include <iostream>
#include <optional>
#include <ostream>
#include <thread>
#include <unistd.h>
#include <variant>

namespace flowmar::cli {

namespace {

// The upper bound for --jobs: the validator accepts only whole numbers from 1 to this value, so
// "0" or "300" is refused with the jobsOutOfRange text.
constexpr int kMostJobs = 256;

// Every parsed option of the design command. The initialisers are the values used when an option
// is not given: spacing 50, top 5, no boosters, and as many jobs as hardware threads.
struct DesignOptions {
    std::string model;
    std::string fans;
    std::vector<int> fanNumbers;
    std::vector<double> diameters;
    int maxBoosters = 0;
    double spacing = 50;
    CheckOptions checks;
    bool flexible = false;
    std::optional<double> collapsePressure;
    double ductCost = 0;
    // Optional, so that an absent cost can be told from a cost of 0; designCommand refuses the
    // call unless this or fanCostsFile is given.
    std::optional<double> fanCost;
    std::string fanCostsFile;
    double price = 0;
    double hours = 0;
    int years = 0;
    double rate = 0;
    int top = 5;
    // hardware_concurrency may return 0 when the count is unknown; std::max keeps the default at
    // one job at least.
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    bool json = false;
    bool pretty = false;
    std::string output;
};

// Registers each option on the call's CLI11 app, bound to its field of o; an option marked
// required makes parsing fail when it is absent.
void defineOptions(Call& call, DesignOptions& o) {
    CLI::App& app = call.app();
    app.add_option("--fans", o.fans, std::string(cli_texts::kCliDesignFans))
        ->type_name("DB.fdb")
        ->required();
    // With the comma delimiter, "--fan-numbers 3,7,12" fills fanNumbers with {3, 7, 12}; it stays
    // empty when the option is not given.
    app.add_option("--fan-numbers", o.fanNumbers, std::string(cli_texts::kCliDesignFanNumbers))
        ->type_name("N,N,...")
        ->delimiter(',');
    app.add_option("--diameters", o.diameters, std::string(cli_texts::kCliDesignDiameters))
        ->type_name("D,D,...")
        ->delimiter(',')
        ->required();
    app.add_option("--max-boosters", o.maxBoosters, std::string(cli_texts::kCliDesignMaxBoosters))
        ->type_name("N");
    app.add_option("--spacing", o.spacing, std::string(cli_texts::kCliDesignSpacing))
        ->type_name("M");
    defineCheckOptions(call, o.checks, false);
    app.add_flag("--flexible", o.flexible, std::string(cli_texts::kCliDesignFlexible));
    app.add_option("--collapse-pressure", o.collapsePressure,
                   std::string(cli_texts::kCliDesignCollapsePressure))
        ->type_name("PA");
    app.add_option("--duct-cost", o.ductCost, std::string(cli_texts::kCliDesignDuctCost))
        ->type_name("C")
        ->required();
    auto* oneCost =
        app.add_option("--fan-cost", o.fanCost, std::string(cli_texts::kCliDesignFanCost))
            ->type_name("C");
    auto* costFile =
        app.add_option("--fan-costs", o.fanCostsFile, std::string(cli_texts::kCliDesignFanCosts))
            ->type_name("FILE.csv");
    // CLI11 rejects a call that gives both --fan-cost and --fan-costs; a call giving neither
    // passes parsing and is refused afterwards in designCommand.
    oneCost->excludes(costFile);
    app.add_option("--price", o.price, std::string(cli_texts::kCliDesignPrice))
        ->type_name("PER_KWH")
        ->required();
    app.add_option("--hours", o.hours, std::string(cli_texts::kCliDesignHours))
        ->type_name("H")
        ->required();
    app.add_option("--years", o.years, std::string(cli_texts::kCliDesignYears))
        ->type_name("Y")
        ->required();
    app.add_option("--rate", o.rate, std::string(cli_texts::kCliDesignRate))
        ->type_name("R")
        ->required();
    app.add_option("--top", o.top, std::string(cli_texts::kCliDesignTop))->type_name("K");
    call.check(
        app.add_option("--jobs", o.jobs, std::string(cli_texts::kCliSampleJobs))->type_name("N"),
        [](const std::string& value) {
            return checkWholeNumber(value, 1, kMostJobs,
                                    cli_texts::jobsOutOfRange(value, kMostJobs));
        });
    app.add_flag("--json", o.json, std::string(cli_texts::kCliJson));
    app.add_flag("--pretty", o.pretty, std::string(cli_texts::kCliPretty));
    app.add_option("-o,--output", o.output, std::string(cli_texts::kCliDesignOutput))
        ->type_name("BEST.dct|.json");
    // MODEL is not marked required, so its absence reaches designCommand and is refused there with
    // kDesignNeedsModel.
    app.add_option("MODEL", o.model, std::string(cli_texts::kCliStudyModel));
}

} // namespace

int designCommand(const Command& command, const std::vector<std::string>& args,
                  const CommandStreams& io) {
    DesignOptions o;
    Call call(command);
    defineOptions(call, o);
    // Any outcome other than Parsed, such as a help request or a parse error, ends the command
    // with the status statusOf maps it to.
    if (const Call::Outcome parsed = call.parse(args, io.out, io.err);
        parsed != Call::Outcome::Parsed) {
        return statusOf(parsed);
    }
    if (o.model.empty()) {
        return call.refuse(io.err, cli_texts::kDesignNeedsModel);
    }
    if (o.pretty && !o.json) {
        return call.refuse(io.err, cli_texts::kPrettyNeedsJson);
    }
    if (!o.fanCost && o.fanCostsFile.empty()) {
        return call.refuse(io.err, cli_texts::kDesignNeedsFanCost);
    }
    if (o.top < 1) {
        return call.refuse(io.err, cli_texts::kDesignTopBelowOne);
    }
    // The -o path is vetted against the model and fan database paths before any file is read, so a
    // bad output is refused before a possibly long search.
    if (!o.output.empty()) {
        if (const std::string fault = outputFault("-o", o.output, {o.model, o.fans}, true);
            !fault.empty()) {
            return call.refuse(io.err, fault);
        }
    }
    std::string fault;
    // criteriaOf builds the command-line design criteria; when it returns nothing, fault holds the
    // reason, which is passed to refuse.
    const std::optional<DesignCriteria> criteria = criteriaOf(o.checks, fault);
    if (!criteria) {
        return call.refuse(io.err, fault);
    }

    DesignCosts costs;
    costs.ductPerMetrePerMetreOfDiameter = o.ductCost;
    costs.fanCost = o.fanCost;
    costs.pricePerKwh = o.price;
    costs.hoursPerYear = o.hours;
    costs.years = o.years;
    costs.rate = o.rate;
    // The cost file and --fan-cost exclude each other, so in this branch costs.fanCost stays unset
    // and only the per-fan map is filled.
    if (!o.fanCostsFile.empty()) {
        const FileBytes read = readFileBytes(o.fanCostsFile);
        if (!read.ok()) {
            io.err << o.fanCostsFile << ": " << read.fault << '\n';
            return kExitUsage;
        }
        const auto parsed = parseFanCosts(
            std::string_view(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()));
        // parseFanCosts yields either an error text or the map of fan number to cost; the text is
        // prefixed with the file name and ends the call.
        if (const auto* bad = std::get_if<std::string>(&parsed)) {
            io.err << o.fanCostsFile << ": " << *bad << '\n';
            return kExitUsage;
        }
        costs.fanCosts = std::get<std::map<int, double>>(parsed);
    }

    OpenDocuments documents(io.port, false); // read and run copies: no Undo, no modified mark
    const OpenDocuments::Opened opened =
        documents.open(o.model, {}, OpenDocuments::Accept::DuctModel);
    // The port's messages from opening are taken out here and their return value is discarded, so
    // none are printed by this command.
    io.port.takeMessages();
    if (opened.document == nullptr) {
        return kExitUsage;
    }
    // doc refers to the model held by documents, which stays alive to the end of this function.
    const CFlowmarDoc& doc = *opened.document->model;
    FileRead<CFanDatabaseDoc> database = readFanDatabase(o.fans);
    if (!database.ok()) {
        io.err << database.error << '\n';
        return kExitUsage;
    }

    DesignSpace space;
    space.diameters = o.diameters;
    space.fanNumbers = o.fanNumbers;
    space.maxBoosters = o.maxBoosters;
    space.spacing = o.spacing;
    DesignConstraints constraints;
    // The criteria taken from the command line are combined with the model's own design criteria
    // through over before the search uses them.
    constraints.criteria = criteria->over(doc.designCriteria);
    // With neither --require-face nor a requirement in the model, the required face quantity is 0.
    constraints.requiredFaceQuantity = requiredFaceOf(doc, o.checks.requireFace).value_or(0);
    constraints.flexible = o.flexible;
    constraints.collapsePressure = o.collapsePressure;
    // A returned text is a refusal of the whole search set-up; an empty optional means
    // designSearch may run.
    if (const std::optional<std::string> refused =
            checkDesignSearch(doc, *database.document, space, constraints, costs)) {
        io.err << *refused << '\n';
        return kExitUsage;
    }

    // Both branches below run the same search; only the control differs, a DesignSearchControl for
    // the bar or nullptr.
    const auto search = [&](DesignSearchControl* control) {
        return designSearch(doc, *database.document, space, constraints, costs, o.top, control,
                            o.jobs);
    };
    DesignSearchResult result;
    // The bar only on a terminal: a script's standard error stays its messages alone.
    if (&io.err == &std::cerr && isatty(STDERR_FILENO) == 1) {
        DesignSearchControl control;
        // The candidate count is dereferenced directly, after checkDesignSearch has accepted the
        // same model, database and space; it is the bar's total, and control.done advances towards
        // it.
        const std::int64_t total = *designCandidateCount(doc, *database.document, space);
        result = runWithBar(io.err, control.done, total, [&] { return search(&control); });
    } else {
        result = search(nullptr);
    }
    if (o.json) {
        // An indent of 2 prints readable JSON; -1 prints it compactly.
        writeDesignSearchJson(io.out, result, *database.document, o.pretty ? 2 : -1);
        io.out << '\n';
    } else {
        io.out << designSearchText(result, *database.document);
    }
    // The result is printed before this test, so a search with no feasible design still shows its
    // output, then ends with kExitStopped and writes no model.
    if (result.designs.empty()) {
        return kExitStopped;
    }
    if (!o.output.empty()) {
        // The front of designs is the best-ranked design; designModel applies it to the opened
        // model to give the model written to -o.
        const CFlowmarDoc best = designModel(doc, *database.document, result.designs.front());
        const std::filesystem::path inputs[] = {o.model, o.fans};
        if (const FileStatus written = writeModelFile(best, o.output, inputs); !written.ok()) {
            io.err << written.error << '\n';
            return kExitUsage;
        }
    }
    return kExitOk;
}

} // namespace flowmar::cli
