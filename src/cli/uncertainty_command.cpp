/*
 * Runs the uncertainty subcommand. It registers its options on a Call, parses them, and refuses a
 * wrong call before the model is opened. Each --spread becomes an entry of the request, the model
 * is opened as a copy, and the sampled study runs on the chosen number of jobs. The result goes to
 * out as text or JSON. The histogram SVG, the workbook and the tornado SVG are then written in
 * that order, each tried even when an earlier one failed. The exit status starts from whether any
 * sample stopped and becomes the usage code when any output cannot be written.
 */
#include "cli/uncertainty_command.h"

#include "cli/call.h"
#include "cli/cli_texts.h"
#include "cli/exit_codes.h"
#include "cli/face_requirement.h"
#include "cli/graph_command.h"
#include "cli/output_guard.h"
#include "core/analysis/uncertainty.h"
#include "core/analysis/uncertainty_chart.h"
#include "core/analysis/uncertainty_report.h"
#include "core/commands/open_documents.h"
#include "core/commands/stream_port.h"
#include "core/model/flowmar_doc.h"
#include "core/views/svg_painter.h"

#include <optional>
#include <ostream>
#include <thread>
#include <variant>

namespace flowmar::cli {

namespace {

// The highest value --jobs accepts; the check on that option rejects anything outside 1 to this.
constexpr int kMostJobs = 256;

struct UncertaintyOptions {
    std::string model;
    std::vector<std::string> spreads;
    int samples = 1000;
    std::uint64_t seed = 1;
    std::optional<double> requireFace;
    // hardware_concurrency may report 0 when it cannot tell, so the default is kept at one job or
    // more.
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    bool json = false;
    bool pretty = false;
    std::string histogramSvg;
    std::string tornadoSvg;
    std::string xlsxFile; // empty: none
};

// The chart as an SVG of the Graph View's size; false after telling err why it was not written.
bool writeChart(const std::string& path, const Drawing& chart, const std::string& model,
                std::ostream& err) {
    SvgOptions size;
    size.width = kDefaultGraphWidth;
    size.height = kDefaultGraphHeight;
    return writeTextFile(path, renderSvg(chart, size), {model}, err);
}

} // namespace

int uncertaintyCommand(const Command& command, const std::vector<std::string>& args,
                       const CommandStreams& io) {
    UncertaintyOptions options;
    Call call(command);
    CLI::App& app = call.app();
    // One value per --spread, so that the model may follow it.
    app.add_option("--spread", options.spreads, std::string(cli_texts::kCliSpread))
        ->type_name("NAME=PERCENT")
        ->allow_extra_args(false);
    app.add_option("--samples", options.samples, std::string(cli_texts::kCliSamples))
        ->type_name("N");
    app.add_option("--seed", options.seed, std::string(cli_texts::kCliSeed))->type_name("S");
    app.add_option("--require-face", options.requireFace,
                   std::string(cli_texts::kCliStudyRequireFace))
        ->type_name("Q");
    // The check runs on the option's text, so an out-of-range or non-whole value is refused with
    // its own message before the model is read.
    call.check(app.add_option("--jobs", options.jobs, std::string(cli_texts::kCliSampleJobs))
                   ->type_name("N"),
               [](const std::string& value) {
                   return checkWholeNumber(value, 1, kMostJobs,
                                           cli_texts::jobsOutOfRange(value, kMostJobs));
               });
    app.add_flag("--json", options.json, std::string(cli_texts::kCliJson));
    app.add_flag("--pretty", options.pretty, std::string(cli_texts::kCliPretty));
    app.add_option("--svg", options.histogramSvg, std::string(cli_texts::kCliHistogramSvg))
        ->type_name("FILE");
    app.add_option("--tornado-svg", options.tornadoSvg, std::string(cli_texts::kCliTornadoSvg))
        ->type_name("FILE");
    app.add_option("--xlsx", options.xlsxFile, std::string(cli_texts::kCliXlsx))->type_name("FILE");
    app.add_option("MODEL", options.model, std::string(cli_texts::kCliStudyModel));
    // Any outcome other than Parsed, such as a help request or a parse error, ends the command
    // with that outcome's status.
    if (const Call::Outcome parsed = call.parse(args, io.out, io.err);
        parsed != Call::Outcome::Parsed) {
        return statusOf(parsed);
    }
    if (options.model.empty()) {
        return call.refuse(io.err, cli_texts::kUncertaintyNeedsModel);
    }
    // These refusals and the output checks below all come before the model is opened, so a wrong
    // call never costs a read.
    if (options.pretty && !options.json) {
        return call.refuse(io.err, cli_texts::kPrettyNeedsJson);
    }
    // Both SVG paths are checked against each other and against the model path, so neither output
    // can overwrite the model or the other chart.
    if (const std::string fault =
            outputsFault({{"--svg", &options.histogramSvg}, {"--tornado-svg", &options.tornadoSvg}},
                         {options.model}, false);
        !fault.empty()) {
        return call.refuse(io.err, fault);
    }
    if (!options.xlsxFile.empty()) {
        if (const std::string fault = workbookFault(options.xlsxFile, {options.model});
            !fault.empty()) {
            return call.refuse(io.err, fault);
        }
    }
    UncertaintyRequest request;
    request.samples = options.samples;
    request.seed = options.seed;
    // Spreads are applied in the order given; a name that appears twice leaves whatever set()
    // keeps for the later one, and the first spread that does not parse ends the command.
    for (const std::string& text : options.spreads) {
        const auto parsed = parseSpread(text);
        if (const auto* fault = std::get_if<std::string>(&parsed)) {
            return call.refuse(io.err, *fault);
        }
        const auto [input, spread] = std::get<std::pair<UncertainInput, double>>(parsed);
        request.spreads.set(input, spread);
    }

    OpenDocuments documents(io.port, false); // read and run copies: no Undo, no modified mark
    const OpenDocuments::Opened opened =
        documents.open(options.model, {}, OpenDocuments::Accept::DuctModel);
    io.port.takeMessages();
    // A model that cannot be opened gives the usage status; what went wrong is not written here.
    if (opened.document == nullptr) {
        return kExitUsage;
    }
    const CFlowmarDoc& doc = *opened.document->model;
    // The required face quantity is worked out from the model and the optional --require-face
    // value before the request is checked, so checkUncertainty sees it.
    request.requiredFaceQuantity = requiredFaceOf(doc, options.requireFace);
    if (const std::optional<std::string> fault = checkUncertainty(request)) {
        io.err << *fault << '\n';
        return kExitUsage;
    }
    const UncertaintyResult result = uncertainty(doc, request, nullptr, options.jobs);
    if (options.json) {
        writeUncertaintyJson(io.out, result, options.pretty ? 2 : -1);
        io.out << '\n';
    } else {
        io.out << uncertaintyText(result, request);
    }
    // A stopped sample makes the status 1. A failed output below replaces that status with 2, even
    // when samples stopped.
    int status = result.stopped > 0 ? kExitStopped : kExitOk;
    if (!options.histogramSvg.empty() &&
        !writeChart(options.histogramSvg, uncertaintyHistogram(result, request, doc.unitSystem),
                    options.model, io.err)) {
        status = kExitUsage;
    }
    if (!options.xlsxFile.empty() &&
        !writeWorkbookFile(options.xlsxFile, uncertaintyWorkbook(result), {options.model},
                           io.err)) {
        status = kExitUsage;
    }
    if (!options.tornadoSvg.empty() &&
        !writeChart(options.tornadoSvg, uncertaintyTornado(result, request, doc.unitSystem),
                    options.model, io.err)) {
        status = kExitUsage;
    }
    return status;
}

} // namespace flowmar::cli
