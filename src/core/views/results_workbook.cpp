/*
 * Builds the results workbook in two steps. runWorkbookPart turns one open model into its summary
 * row and its sheet of segments. resultsWorkbook gathers the parts in order: each summary row goes
 * under the "Summary" headings and each segment sheet follows as a sheet of its own. Because parts
 * are built one model at a time, a caller can let each model go before reading the next; the
 * overload taking models does the same in one call. A model with no document or with a stopped
 * status keeps its summary to file and status, and its segment sheet to the headings row.
 */
#include "core/views/results_workbook.h"

#include "core/model/flowmar_doc.h"
#include "core/views/fan_chart_data.h"
#include "core/views/results_json.h"
#include "core/views/segment_profile.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace flowmar {

namespace {

WorkbookRow summaryHeadings() {
    return {"File",
            "Status",
            "Face Quantity (m³/s)",
            "Fan-End Quantity (m³/s)",
            "Booster Pressure (kPa)",
            "Fans",
            "Total Input Power (kW)",
            "Segments",
            "Segment Length (m)",
            "Iterations"};
}

WorkbookRow segmentHeadings() {
    return {"Segment",
            "Start (m)",
            "End (m)",
            "Quantity (m³/s)",
            "Leakage (m³/s)",
            "Total Pressure (Pa)",
            "Static Pressure (Pa)",
            "Velocity (m/s)"};
}

// An unread model gets two cells, fewer than the headings; a stopped model, or one with no
// segments, gets file and status only.
WorkbookRow summaryRow(const RunWorkbookModel& model) {
    if (model.doc == nullptr) {
        return {model.file, "unreadable"};
    }
    const CFlowmarDoc& doc = *model.doc;
    WorkbookRow row{model.file, statusName(model.status)};
    // The count is clamped to 0..kMaxSegments before it is used to index branchFlow, so a negative
    // or oversized count in the document cannot widen the indices.
    const int n = std::clamp(doc.segmentCount, 0, kMaxSegments);
    if (model.status == SolutionStatus::Stopped || n == 0) {
        return row;
    }
    const auto at = [&doc](int k) { return doc.results.branchFlow[static_cast<std::size_t>(k)]; };
    double power = 0;
    const int fans = std::clamp(doc.fanCount, 0, kMaxFans);
    // Fans are numbered from 1. A fan whose input power is not finite adds 0, so the total does
    // not turn into NaN.
    for (int i = 1; i <= fans; ++i) {
        const double fanPower = fanOperatingPoint(doc, i).inputPower;
        power += std::isfinite(fanPower) ? fanPower : 0;
    }
    // The face quantity is branchFlow[2n] and the fan-end quantity is branchFlow[n+1]; with 10
    // segments that is entries 20 and 11. The order follows summaryHeadings after File and Status.
    row.insert(row.end(), {at(2 * n), at(n + 1), doc.results.boosterPressure,
                           static_cast<double>(fans), power, static_cast<double>(n),
                           doc.segmentLength, static_cast<double>(doc.results.iterationCount)});
    return row;
}

} // namespace

RunWorkbookPart runWorkbookPart(const RunWorkbookModel& model) {
    RunWorkbookPart part{summaryRow(model),
                         {std::filesystem::path(model.file).stem().string(), {segmentHeadings()}}};
    if (model.doc != nullptr && model.status != SolutionStatus::Stopped) {
        for (const SegmentProfileRow& r : segmentProfile(*model.doc)) {
            // The segment number is stored as a double, so every cell of a segment row is a
            // number.
            part.segments.rows.push_back({static_cast<double>(r.segment), r.start, r.end,
                                          r.quantity, r.leakage, r.totalPressure, r.staticPressure,
                                          r.velocity});
        }
    }
    return part;
}

Workbook resultsWorkbook(std::vector<RunWorkbookPart> parts) {
    Workbook book;
    book.sheets.push_back({"Summary", {summaryHeadings()}});
    // The summary sheet was pushed first, so front() stays it while segment sheets are appended
    // behind it.
    for (RunWorkbookPart& part : parts) {
        book.sheets.front().rows.push_back(std::move(part.summary));
        book.sheets.push_back(std::move(part.segments));
    }
    return book;
}

Workbook resultsWorkbook(const std::vector<RunWorkbookModel>& models) {
    std::vector<RunWorkbookPart> parts;
    for (const RunWorkbookModel& model : models) {
        parts.push_back(runWorkbookPart(model));
    }
    return resultsWorkbook(std::move(parts));
}

} // namespace flowmar
