/*
 * Writes an uncertainty run in three forms: aligned plain text, one JSON object, and a Workbook
 * with three sheets. All three use the result's values as stored, in m³/s, with no unit
 * conversion. spreadRow and spreadJson each render one QuantitySpread, so the face and fan-end
 * entries match within each format.
 */
#include "core/analysis/uncertainty_report.h"

#include "core/model/number_text.h"
#include "core/views/json_stream.h"

#include <ostream>

namespace flowmar {

namespace {

// Writes name: {mean, sd, p5, p50, p95} as a member of the object the caller has already opened.
void spreadJson(JsonStream& json, JsonKey name, const QuantitySpread& s) {
    json.key(name).beginObject();
    json.key("mean").value(s.mean);
    json.key("sd").value(s.sd);
    json.key("p5").value(s.p5);
    json.key("p50").value(s.p50);
    json.key("p95").value(s.p95);
    json.endObject();
}

// Each figure gets a 9-wide column with three decimals, so the face and fan-end rows line up.
std::string spreadRow(const char* name, const QuantitySpread& s) {
    std::string row = name;
    for (const double x : {s.mean, s.sd, s.p5, s.p50, s.p95}) {
        row += formatDouble("%9.3f", x);
    }
    return row + '\n';
}

} // namespace

// The request is needed for the seed and the required face quantity; every other figure comes from
// the result.
std::string uncertaintyText(const UncertaintyResult& result, const UncertaintyRequest& request) {
    std::string text = "Samples: " + std::to_string(result.samples) + " (" +
                       std::to_string(result.stopped) + " stopped), seed " +
                       std::to_string(request.seed) + '\n';
    text += "                       mean       sd       p5      p50      p95\n";
    // The column header is written in every case; the spread rows appear only when at least one
    // sample finished.
    if (result.stopped < result.samples) {
        text += spreadRow("face (m³/s)     ", result.faceQuantity);
        text += spreadRow("fan end (m³/s)  ", result.fanEndQuantity);
    }
    // The line needs both a probability and a requirement; the requirement prints with two
    // decimals.
    if (result.probabilityMeetingRequirement && request.requiredFaceQuantity) {
        text += "Probability of at least " + formatDouble("%.2f", *request.requiredFaceQuantity) +
                " m³/s at the face: " +
                formatDouble("%.1f", *result.probabilityMeetingRequirement * 100) +
                " % (standard error " + formatDouble("%.1f", *result.standardError * 100) + " %)\n";
    }
    if (!result.sensitivity.empty()) {
        text += "Face quantity (m³/s) with each input alone at its 10th and 90th percentile:\n";
        for (const SensitivityRow& row : result.sensitivity) {
            std::string name(uncertainInputName(row.input));
            // resize pads short names with spaces and cuts longer ones to 14 characters, which
            // keeps the two number columns aligned.
            name.resize(14, ' ');
            text += "  " + name + formatDouble("%9.3f", row.low) + formatDouble("%9.3f", row.high) +
                    "  swing " + formatDouble("%.3f", row.swing) + '\n';
        }
    }
    for (const StopReason& reason : result.stopReasons) {
        text += "Stopped " + std::to_string(reason.count) + ": " + reason.message + '\n';
    }
    return text;
}

void writeUncertaintyJson(std::ostream& out, const UncertaintyResult& result, int indent) {
    // The JsonStream fills text, and text is sent to out only after the inner block has ended the
    // stream's life.
    std::string text;
    {
        JsonStream json(text, indent);
        json.beginObject();
        json.key("samples").value(result.samples);
        json.key("stopped").value(result.stopped);
        json.key("stopReasons").beginArray();
        for (const StopReason& reason : result.stopReasons) {
            json.beginObject();
            json.key("message").value(reason.message);
            json.key("count").value(reason.count);
            json.endObject();
        }
        json.endArray();
        spreadJson(json, "faceQuantity", result.faceQuantity);
        spreadJson(json, "fanEndQuantity", result.fanEndQuantity);
        json.key("probabilityMeetingRequirement").value(result.probabilityMeetingRequirement);
        json.key("standardError").value(result.standardError);
        json.key("sensitivity").beginArray();
        // Rows are written in the result's order.
        for (const SensitivityRow& row : result.sensitivity) {
            json.beginObject();
            json.key("input").value(uncertainInputName(row.input));
            json.key("low").value(row.low);
            json.key("high").value(row.high);
            json.key("swing").value(row.swing);
            json.endObject();
        }
        json.endArray();
        json.endObject();
    }
    out << text;
}

Workbook uncertaintyWorkbook(const UncertaintyResult& result) {
    // An absent value becomes an empty cell rather than a number.
    const auto optional = [](const std::optional<double>& value) {
        return value ? WorkbookCell(*value) : WorkbookCell();
    };
    // The first row of each sheet is its header.
    WorkbookSheet summary{"Summary",
                          {{"Quantity", "Mean (m³/s)", "Standard Deviation (m³/s)", "P5 (m³/s)",
                            "P50 (m³/s)", "P95 (m³/s)"}}};
    for (const auto& [name, spread] : {std::pair{"Face Quantity", &result.faceQuantity},
                                       std::pair{"Fan-End Quantity", &result.fanEndQuantity}}) {
        summary.rows.push_back(
            {name, spread->mean, spread->sd, spread->p5, spread->p50, spread->p95});
    }
    // An empty row separates the spread table from the counts below it.
    summary.rows.push_back({});
    summary.rows.push_back({"Samples", static_cast<double>(result.samples)});
    summary.rows.push_back({"Stopped", static_cast<double>(result.stopped)});
    summary.rows.push_back(
        {"Probability Meeting Requirement", optional(result.probabilityMeetingRequirement)});
    summary.rows.push_back({"Standard Error", optional(result.standardError)});

    WorkbookSheet samples{"Samples",
                          {{"Sample", "Face Quantity (m³/s)", "Fan-End Quantity (m³/s)"}}};
    // Unlike uncertaintyCsv, missing sample numbers or fan-end values give empty cells here
    // instead of throwing.
    for (std::size_t k = 0; k < result.faceQuantities.size(); ++k) {
        samples.rows.push_back(
            {k < result.sampleNumbers.size() ? static_cast<double>(result.sampleNumbers[k])
                                             : WorkbookCell(),
             result.faceQuantities[k],
             k < result.fanEndQuantities.size() ? result.fanEndQuantities[k] : WorkbookCell()});
    }
    WorkbookSheet sensitivity{
        "Sensitivity",
        {{"Input", "Face Quantity at P10 (m³/s)", "Face Quantity at P90 (m³/s)", "Swing (m³/s)"}}};
    for (const SensitivityRow& row : result.sensitivity) {
        sensitivity.rows.push_back({uncertainInputName(row.input), row.low, row.high, row.swing});
    }
    Workbook book;
    book.sheets = {std::move(summary), std::move(samples), std::move(sensitivity)};
    return book;
}

} // namespace flowmar
