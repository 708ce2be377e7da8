/*
 * Runs the study command. studyCommand declares the options and refuses a wrong call before
 * anything is read: no model, no --vary, --pretty without --json, or an output that may not be
 * written. It also decides whether to draw a progress bar. runStudyCommand then parses one or two
 * ranges, opens and executes the model, sets the required face quantity, and lets checkStudy
 * refuse the request. It runs the study, writes its table or JSON to out, and writes its CSV,
 * workbook and SVG files. The exit status is kExitStopped when any step stopped, and kExitUsage
 * when a file could not be written.
 */
#include "cli/study_command.h"

#include "cli/call.h"
#include "cli/cli_texts.h"
#include "cli/exit_codes.h"
#include "cli/face_requirement.h"
#include "cli/graph_command.h"
#include "cli/output_guard.h"
#include "cli/progress_bar.h"
#include "core/analysis/study.h"
#include "core/analysis/study_chart.h"
#include "core/analysis/study_report.h"
#include "core/commands/open_documents.h"
#include "core/commands/stream_port.h"
#include "core/model/flowmar_doc.h"
#include "core/views/svg_painter.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <ostream>
#include <thread>
#include <unistd.h>
#include <variant>

namespace flowmar::cli {

namespace {

// Runs the study, drawing the bar on err while its steps and crossings run when asked.
StudyResult runWithProgress(const CFlowmarDoc& doc, const StudyRequest& request, bool progress,
                            std::ostream& err) {
    // Without a bar, the study runs on this thread with no control attached.
    if (!progress) {
        return runStudy(doc, request);
    }
    // runStudy advances control.done on a worker thread while runWithBar reads it here;
    // studyWork(request) gives the total the bar counts to.
    StudyControl control;
    return runWithBar(err, control.done, studyWork(request),
                      [&] { return runStudy(doc, request, &control); });
}

} // namespace

int runStudyCommand(const StudyOptions& options, StreamPort& port, std::ostream& out,
                    std::ostream& err) {
    StudyRequest request;
    // The result holds either a fault text or the parsed range; a fault ends the call before the
    // model is opened.
    auto first = parseStudyRange(options.vary);
    if (const auto* fault = std::get_if<std::string>(&first)) {
        err << *fault << '\n';
        return kExitUsage;
    }
    request.first = std::get<StudyRange>(first);
    // Without --vary2, request.second keeps its default, and the study has a single range.
    if (options.vary2) {
        auto parsed = parseStudyRange(*options.vary2);
        if (const auto* fault = std::get_if<std::string>(&parsed)) {
            err << *fault << '\n';
            return kExitUsage;
        }
        request.second = std::get<StudyRange>(parsed);
    }
    OpenDocuments documents(port, false); // read and run once: no Undo, no modified mark
    const OpenDocuments::Opened opened =
        documents.open(options.model, {}, OpenDocuments::Accept::DuctModel);
    // The messages gathered while opening are taken and dropped here, so none of them is written
    // out.
    port.takeMessages();
    if (opened.document == nullptr) {
        return kExitUsage;
    }
    const CFlowmarDoc& doc = *opened.document->model;
    request.requiredFaceQuantity = requiredFaceOf(doc, options.requireFace);
    // The request is refused before running, for example when it does not fit this model.
    if (const std::optional<StudyRefusal> refused = checkStudy(doc, request)) {
        err << refused->message << '\n';
        return kExitUsage;
    }

    const StudyResult result = runWithProgress(doc, request, options.progress, err);
    if (options.json) {
        writeStudyJson(out, options.model, result, request, options.pretty ? 2 : -1);
        out << '\n';
    } else {
        out << studyTable(result, request);
    }
    // One stopped step is enough: with ten steps of which one stopped, the status is kExitStopped
    // even though nine solved.
    int status = std::ranges::any_of(
                     result.steps,
                     [](const StudyStep& step) { return step.status == SolutionStatus::Stopped; })
                     ? kExitStopped
                     : kExitOk;
    // A failed write replaces the status with kExitUsage, even over kExitStopped; the later files
    // are still attempted.
    if (!options.csvFile.empty() &&
        !writeTextFile(options.csvFile, studyCsv(result), {options.model}, err)) {
        status = kExitUsage;
    }
    if (!options.xlsxFile.empty() &&
        !writeWorkbookFile(options.xlsxFile, studyWorkbook(result, request), {options.model},
                           err)) {
        status = kExitUsage;
    }
    // The chart is drawn at the default graph size, the same one the graph command uses.
    if (!options.svgFile.empty()) {
        SvgOptions size;
        size.width = kDefaultGraphWidth;
        size.height = kDefaultGraphHeight;
        if (!writeTextFile(options.svgFile,
                           renderSvg(studyChart(result, request, doc.unitSystem), size),
                           {options.model}, err)) {
            status = kExitUsage;
        }
    }
    return status;
}

int studyCommand(const Command& command, const std::vector<std::string>& args,
                 const CommandStreams& io) {
    StudyOptions options;
    Call call(command);
    CLI::App& app = call.app();
    app.add_option("--vary", options.vary, std::string(cli_texts::kCliVary))
        ->type_name("NAME=FROM:TO:STEPS");
    app.add_option("--vary2", options.vary2, std::string(cli_texts::kCliVary2))
        ->type_name("NAME=FROM:TO:STEPS");
    app.add_option("--require-face", options.requireFace,
                   std::string(cli_texts::kCliStudyRequireFace))
        ->type_name("Q");
    app.add_flag("--json", options.json, std::string(cli_texts::kCliJson));
    app.add_flag("--pretty", options.pretty, std::string(cli_texts::kCliPretty));
    app.add_option("--csv", options.csvFile, std::string(cli_texts::kCliStudyCsv))
        ->type_name("FILE");
    app.add_option("--svg", options.svgFile, std::string(cli_texts::kCliStudySvg))
        ->type_name("FILE");
    app.add_option("--xlsx", options.xlsxFile, std::string(cli_texts::kCliXlsx))->type_name("FILE");
    // A single positional; only one model is studied per call.
    app.add_option("MODEL", options.model, std::string(cli_texts::kCliStudyModel));
    if (const Call::Outcome parsed = call.parse(args, io.out, io.err);
        parsed != Call::Outcome::Parsed) {
        return statusOf(parsed);
    }
    if (options.model.empty()) {
        return call.refuse(io.err, cli_texts::kStudyNeedsModel);
    }
    if (options.vary.empty()) {
        return call.refuse(io.err, cli_texts::kStudyNeedsVary);
    }
    if (options.pretty && !options.json) {
        return call.refuse(io.err, cli_texts::kPrettyNeedsJson);
    }
    // Empty names are skipped, so only the files asked for are checked, and none may be an input
    // or a model file.
    if (const std::string fault = outputsFault(
            {{"--csv", &options.csvFile}, {"--svg", &options.svgFile}}, {options.model}, false);
        !fault.empty()) {
        return call.refuse(io.err, fault);
    }
    // The workbook is checked apart from the others because workbookFault also refuses "-", which
    // outputFault lets through.
    if (!options.xlsxFile.empty()) {
        if (const std::string fault = workbookFault(options.xlsxFile, {options.model});
            !fault.empty()) {
            return call.refuse(io.err, fault);
        }
    }
    // The bar only on a terminal: a script's standard error stays its messages alone.
    options.progress = &io.err == &std::cerr && isatty(STDERR_FILENO) == 1;
    return runStudyCommand(options, io.port, io.out, io.err);
}

} // namespace flowmar::cli
