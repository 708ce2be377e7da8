/*
 * Runs the calibrate command. It parses and checks the call's options, opens the model as a read
 * copy, reads the survey in the units asked for against the model's duct length, and fits the
 * model to it through calibrate. The result is printed as text or JSON before any file is written,
 * so a failing -o or --svg still leaves the fit on standard output but turns the exit status to
 * the usage code. writeOutputs works on a copy of the model with the fit applied and solved, and
 * hands the survey's stations to the graph through measuredStations.
 */
#include "cli/calibrate_command.h"

#include "cli/call.h"
#include "cli/cli_texts.h"
#include "cli/exit_codes.h"
#include "cli/graph_command.h"
#include "cli/output_guard.h"
#include "core/analysis/calibrate.h"
#include "core/analysis/calibration_report.h"
#include "core/commands/open_documents.h"
#include "core/commands/stream_port.h"
#include "core/engine/execute.h"
#include "core/files/model_file.h"
#include "core/files/survey_csv.h"
#include "core/model/calibration_texts.h"
#include "core/model/flowmar_doc.h"
#include "core/views/graph_drawing.h"
#include "core/views/svg_painter.h"

#include <filesystem>
#include <ostream>
#include <variant>

namespace flowmar::cli {

namespace {

// What the parser fills in. fit and surveyUnits keep these defaults unless an option replaces
// them, and an empty fittedFile or svgFile means that output was not asked for.
struct CalibrateOptions {
    std::string model;
    std::string survey;
    std::string fit = "friction,leakage";
    std::string surveyUnits = "si";
    bool json = false;
    bool pretty = false;
    std::string fittedFile;
    std::string svgFile;
};

// One MeasuredStation per survey station, in survey order, carrying its distance, static pressure
// and quantity into the form the graph draws. A survey with no stations gives an empty list.
std::vector<MeasuredStation> measuredStations(const Survey& survey) {
    std::vector<MeasuredStation> stations;
    for (const SurveyStation& s : survey.stations) {
        stations.push_back({s.distance, s.staticPressure, s.quantity});
    }
    return stations;
}

// The fitted model written and drawn, as asked; false after telling err why not.
bool writeOutputs(const CalibrateOptions& options, const CFlowmarDoc& doc, const Survey& survey,
                  const CalibrationResult& result, std::ostream& err) {
    // The fit is applied to a copy, so doc stays as it was read. Execute then solves the copy, so
    // the written model and the graph both carry the fitted results, not the old ones.
    CFlowmarDoc fitted = doc;
    // A value is returned only when there is a whole number for the leakage resistance to report.
    // It is told to err only after -o has written the file.
    const std::optional<int> leakage = applyCalibration(fitted, result);
    Execute(fitted);
    const std::vector<std::string> inputs{options.model, options.survey};
    if (!options.fittedFile.empty()) {
        const std::filesystem::path read[] = {options.model, options.survey};
        const FileStatus written = writeModelFile(fitted, options.fittedFile, read);
        if (!written.ok()) {
            err << written.error << '\n';
            return false;
        }
        if (leakage) {
            err << cli_texts::leakageWrittenAs(*leakage) << '\n';
        }
    }
    // The graph is drawn at the default size, with the measured stations over the fitted model.
    // err is handed to writeTextFile, so a failed write returns false here without a message of
    // its own.
    if (!options.svgFile.empty()) {
        SvgOptions size;
        size.width = kDefaultGraphWidth;
        size.height = kDefaultGraphHeight;
        const std::vector<MeasuredStation> measured = measuredStations(survey);
        const Drawing graph = graphDrawing(fitted, graphOptionsOf(fitted), {}, measured);
        if (!writeTextFile(options.svgFile, renderSvg(graph, size), inputs, err)) {
            return false;
        }
    }
    return true;
}

} // namespace

int calibrateCommand(const Command& command, const std::vector<std::string>& args,
                     const CommandStreams& io) {
    CalibrateOptions options;
    Call call(command);
    CLI::App& app = call.app();
    // --fit and --survey-units keep the defaults of CalibrateOptions when they are not given.
    // MODEL and SURVEY are positional, in that order.
    app.add_option("--fit", options.fit, std::string(cli_texts::kCliFit))
        ->type_name("friction,leakage");
    app.add_option("--survey-units", options.surveyUnits, std::string(cli_texts::kCliSurveyUnits))
        ->type_name("si|imperial");
    app.add_flag("--json", options.json, std::string(cli_texts::kCliJson));
    app.add_flag("--pretty", options.pretty, std::string(cli_texts::kCliPretty));
    app.add_option("-o", options.fittedFile, std::string(cli_texts::kCliFitted))
        ->type_name("FITTED");
    app.add_option("--svg", options.svgFile, std::string(cli_texts::kCliCalibrateSvg))
        ->type_name("PLOT");
    app.add_option("MODEL", options.model, std::string(cli_texts::kCliStudyModel));
    app.add_option("SURVEY", options.survey, std::string(cli_texts::kCliSurvey));
    // Any parse that does not end in Parsed, such as --help or an unknown option, stops here with
    // the status that statusOf gives it.
    if (const Call::Outcome parsed = call.parse(args, io.out, io.err);
        parsed != Call::Outcome::Parsed) {
        return statusOf(parsed);
    }
    // A positional that is left out leaves its string empty, and that is refused before anything
    // is read.
    if (options.model.empty() || options.survey.empty()) {
        return call.refuse(io.err, cli_texts::kCalibrateNeedsModelAndSurvey);
    }
    // --pretty only shapes JSON, so giving it alone is a wrong call.
    if (options.pretty && !options.json) {
        return call.refuse(io.err, cli_texts::kPrettyNeedsJson);
    }
    CalibrationOptions fit;
    // parseFitNames fills fit from the comma list. It returns a fault text for anything it does
    // not take, and no value when fit is ready.
    if (const std::optional<std::string> fault = parseFitNames(options.fit, fit)) {
        return call.refuse(io.err, *fault);
    }
    // Only the two exact lowercase words are taken. "SI" or "Imperial" is refused with the core's
    // text.
    if (options.surveyUnits != "si" && options.surveyUnits != "imperial") {
        return call.refuse(io.err, calibration_texts::kSurveyUnitsRefused);
    }
    const std::vector<std::string> inputs{options.model, options.survey};
    // Each output is checked against the two inputs before the model is opened, so a refused call
    // neither reads nor writes anything.
    if (!options.fittedFile.empty()) {
        if (const std::string fault = outputFault("-o", options.fittedFile, inputs, true);
            !fault.empty()) {
            return call.refuse(io.err, fault);
        }
    }
    if (!options.svgFile.empty()) {
        if (const std::string fault = outputFault("--svg", options.svgFile, inputs, false);
            !fault.empty()) {
            return call.refuse(io.err, fault);
        }
    }

    // documents owns the opened model that doc refers to below, so it must stay in scope for as
    // long as doc is used.
    OpenDocuments documents(io.port, false); // a read copy: no Undo, no modified mark
    const OpenDocuments::Opened opened =
        documents.open(options.model, {}, OpenDocuments::Accept::DuctModel);
    io.port.takeMessages();
    // A model that did not open gives the usage status. No text is printed here after the port's
    // messages were taken.
    if (opened.document == nullptr) {
        return kExitUsage;
    }
    const CFlowmarDoc& doc = *opened.document->model;
    const SurveyUnits units =
        options.surveyUnits == "imperial" ? SurveyUnits::Imperial : SurveyUnits::SI;
    // The survey is read against the model's duct length. A string in the result is the reader's
    // fault text; a Survey holds the stations.
    const auto read = readSurveyFile(options.survey, units, doc.ductLength);
    if (const auto* fault = std::get_if<std::string>(&read)) {
        io.err << *fault << '\n';
        return kExitUsage;
    }
    const Survey& survey = std::get<Survey>(read);
    const auto calibrated = calibrate(doc, survey, fit);
    // A fault caused by bad input is a wrong call (usage status). Any other fault means the fit
    // could not be made, which gives the stopped status.
    if (const auto* fault = std::get_if<CalibrationFault>(&calibrated)) {
        io.err << fault->message << '\n';
        return fault->badInput ? kExitUsage : kExitStopped;
    }
    const CalibrationResult& result = std::get<CalibrationResult>(calibrated);
    if (options.json) {
        // An indent of 2 gives pretty JSON and -1 gives a single line. A newline is added after it
        // either way.
        writeCalibrationJson(io.out, result, options.pretty ? 2 : -1);
        io.out << '\n';
    } else {
        io.out << calibrationText(result);
    }
    // The fit is already printed at this point. A failed -o or --svg still changes the exit status
    // from OK to usage.
    return writeOutputs(options, doc, survey, result, io.err) ? kExitOk : kExitUsage;
}

} // namespace flowmar::cli
