/*
 * Draws one fan's curve chart, or the printed page holding it, as SVG. The model is opened and run
 * once, and calls with no fan-mode results, an unknown fan or a fan without an operating point are
 * refused. A copy of the model then has its unit system and curve-view fields set from
 * FanCurveCall, and is rendered and written to the call's file.
 */
#include "cli/fan_curve_graph.h"

#include "cli/cli_texts.h"
#include "cli/exit_codes.h"
#include "cli/output_guard.h"
#include "core/commands/open_documents.h"
#include "core/commands/stream_port.h"
#include "core/model/flowmar_doc.h"
#include "core/model/units.h"
#include "core/views/fan_curve_chart.h"
#include "core/views/fan_curve_page.h"
#include "core/views/svg_painter.h"

#include <ostream>

namespace flowmar::cli {

int writeFanCurveGraph(const FanCurveCall& call, StreamPort& port, std::ostream& out,
                       std::ostream& err) {
    OpenDocuments documents(port, false); // read and run once: no Undo, no modified mark
    const OpenDocuments::Opened opened =
        documents.open(call.model, {}, OpenDocuments::Accept::DuctModel);
    if (opened.document == nullptr) {
        return kExitUsage;
    }
    // A copy, so the unit and view changes below leave the opened document as it was.
    CFlowmarDoc shown = *opened.document->model;
    shown.unitSystem = call.units.value_or(shown.unitSystem);
    // A model with no fans, or one whose results carry a nonzero booster pressure, is treated as
    // having no fan-mode results to chart.
    if (shown.fanCount <= 0 || shown.results.boosterPressure != 0.0) {
        err << cli_texts::noFanModeResults(call.model) << '\n';
        return kExitStopped;
    }
    // Fan numbers count from 1: fan 3 in a model with 2 fans is refused here.
    if (call.fanNumber > shown.fanCount) {
        err << cli_texts::noSuchFan(call.fanNumber, shown.fanCount) << '\n';
        return kExitStopped;
    }
    if (!fanCurveChartData(shown, call.fanNumber)) {
        err << cli_texts::fanWithoutOperatingPoint(call.fanNumber) << '\n';
        return kExitStopped;
    }
    // The page prints what the view has chosen: choose as the call says.
    shown.curveViewFan = call.fanNumber - 1;
    shown.curveViewKind = call.kind;
    const std::string svg =
        call.page
            ? renderSvg(fanCurvePage(shown, FanCurvePane::Chart, fan_curve_view::kA4LandscapePage))
            : renderSvg(fanCurveChart(shown));
    // A failed write returns kExitUsage; a written chart returns kExitOk.
    return writeText(call.svgFile, svg, {call.model}, out, err) ? kExitOk : kExitUsage;
}

} // namespace flowmar::cli
