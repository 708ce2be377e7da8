/*
 * Turns a finished study into three outputs: a text table with aligned columns followed by
 * crossing sentences, a JSON object streamed to an ostream, and a CSV string. Each walks
 * result.steps in order and writes one row or object per step. The request only decides whether a
 * second input column appears and how crossings are shown. A step whose status is Stopped keeps
 * its input values and status, but its solved numbers are blank in the table and CSV and null in
 * the JSON. No number is converted out of SI.
 */
#include "core/analysis/study_report.h"

#include "core/analysis/study_chart.h"
#include "core/model/number_text.h"
#include "core/model/units.h"
#include "core/views/json_stream.h"
#include "core/views/results_json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace flowmar {

namespace {

// Column title for a study input: its name, then its SI unit in parentheses.
std::string header(const StudyRange& range) {
    return studyInputName(range.input, range.fan) + " (" + studyInputUnit(range.input, kSI) + ")";
}

std::string cell(const char* format, double value) {
    return formatDouble(format, value);
}

// Right-aligns by inserting spaces in front. Text already as wide as width or wider comes back
// unchanged, so a cell is never cut; "12.5" at width 7 gains three leading spaces.
std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) {
        text.insert(0, width - text.size(), ' ');
    }
    return text;
}

} // namespace

// Builds every cell as a string first, because a column's width depends on all its rows; only then
// are the cells padded and joined.
std::string studyTable(const StudyResult& result, const StudyRequest& request) {
    std::vector<std::string> columns{header(request.first)};
    if (request.second) {
        columns.push_back(header(*request.second));
    }
    // Nine fixed columns follow the one or two input columns, 10 or 11 in all; the row code below
    // must add its cells in this same order.
    for (const char* name :
         {"status", "iterations", "face (m³/s)", "fan end (m³/s)", "booster (kPa)",
          "min static (Pa)", "at (m)", "max static (Pa)", "at (m)"}) {
        columns.emplace_back(name);
    }
    std::vector<std::vector<std::string>> rows;
    for (const StudyStep& step : result.steps) {
        // shortestNumber writes the input value as briefly as reads back exactly, unlike the fixed
        // decimals of the solved numbers.
        std::vector<std::string> row{shortestNumber(step.value)};
        if (request.second) {
            // A step without a second value gets an empty cell so the later columns stay aligned.
            row.push_back(step.value2 ? shortestNumber(*step.value2) : "");
        }
        row.emplace_back(statusName(step.status));
        if (step.status == SolutionStatus::Stopped) {
            // Pads a stopped row with empty cells up to the column count, so the width loop can
            // read row[c] for every column; with two inputs a stopped row grows from 3 cells to
            // 11.
            row.resize(columns.size());
        } else {
            row.push_back(std::to_string(step.iterationCount));
            // Quantities and booster pressure get three decimals; static pressures and their
            // positions are rounded to whole numbers.
            row.push_back(cell("%.3f", step.faceQuantity));
            row.push_back(cell("%.3f", step.fanEndQuantity));
            row.push_back(cell("%.3f", step.boosterPressure));
            row.push_back(cell("%.0f", step.minStaticPressure));
            row.push_back(cell("%.0f", step.minStaticPressureAt));
            row.push_back(cell("%.0f", step.maxStaticPressure));
            row.push_back(cell("%.0f", step.maxStaticPressureAt));
        }
        rows.push_back(std::move(row));
    }
    // Each column as wide as its widest cell; the UTF-8 of "m³/s" counts one byte too many,
    // which only widens those columns by one.
    std::vector<std::size_t> widths(columns.size());
    for (std::size_t c = 0; c < columns.size(); ++c) {
        widths[c] = columns[c].size();
        for (const auto& row : rows) {
            widths[c] = std::max(widths[c], row[c].size());
        }
    }
    std::string text;
    // Appends one padded line to text, with two spaces between cells and no gap before the first.
    auto line = [&](const std::vector<std::string>& cells) {
        for (std::size_t c = 0; c < cells.size(); ++c) {
            text += (c == 0 ? "" : "  ") + padded(cells[c], widths[c]);
        }
        text.erase(text.find_last_not_of(' ') + 1); // a stopped row ends in empty cells
        text += '\n';
    };
    line(columns);
    for (const auto& row : rows) {
        line(row);
    }
    // Crossings follow the table as plain sentences; an empty sentence adds no line.
    for (const StudyCrossing& crossing : result.crossings) {
        const std::string sentence = crossingSentence(request, crossing, kSI);
        if (!sentence.empty()) {
            text += sentence + '\n';
        }
    }
    return text;
}

namespace {

// A number of a step that ran; null for a step that stopped.
void ranValue(JsonStream& json, JsonKey name, bool ran, double x) {
    // The key is written in both cases, so a stopped step still carries every field, only with
    // null in it.
    json.key(name);
    if (ran) {
        json.value(x);
    } else {
        json.null();
    }
}

// Keys go out in a fixed order. value, value2, status, messages and iterationCount are written as
// they stand even for a stopped step; only the solved numbers go through ranValue.
void writeStep(JsonStream& json, const StudyStep& step) {
    const bool ran = step.status != SolutionStatus::Stopped;
    json.beginObject();
    json.key("value").value(step.value);
    json.key("value2").value(step.value2);
    json.key("status").value(statusName(step.status));
    json.key("messages").value(step.messages);
    json.key("iterationCount").value(step.iterationCount);
    ranValue(json, "faceQuantity", ran, step.faceQuantity);
    ranValue(json, "fanEndQuantity", ran, step.fanEndQuantity);
    ranValue(json, "boosterPressure", ran, step.boosterPressure);
    ranValue(json, "minStaticPressure", ran, step.minStaticPressure);
    ranValue(json, "minStaticPressureAt", ran, step.minStaticPressureAt);
    ranValue(json, "maxStaticPressure", ran, step.maxStaticPressure);
    ranValue(json, "maxStaticPressureAt", ran, step.maxStaticPressureAt);
    // Fans are written for every step whatever its status, one object per entry of step.fans.
    json.key("fans").beginArray();
    for (const StudyFan& fan : step.fans) {
        json.beginObject();
        json.key("number").value(fan.number);
        json.key("segment").value(fan.segment);
        json.key("usesCurve").value(fan.usesCurve);
        json.key("usesFixedPressure").value(fan.usesFixedPressure);
        json.key("quantity").value(fan.quantity);
        json.key("pressure").value(fan.pressure);
        json.key("efficiency").value(fan.efficiency);
        json.key("offCurve").value(fan.offCurve);
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

// The shape of "crossing" follows the request: null without a required face quantity; with one
// input, an object holding the first crossing's value, or null when there is none or it has no
// value; with two inputs, an array of every crossing's value2 and value.
void writeCrossing(JsonStream& json, const StudyResult& result, const StudyRequest& request) {
    json.key("crossing");
    if (!request.requiredFaceQuantity) {
        json.null();
    } else if (!request.second) {
        const bool found = !result.crossings.empty() && result.crossings.front().value;
        if (found) {
            json.beginObject().key("value").value(*result.crossings.front().value).endObject();
        } else {
            json.null();
        }
    } else {
        json.beginArray();
        for (const StudyCrossing& crossing : result.crossings) {
            json.beginObject();
            json.key("value2").value(crossing.value2);
            json.key("value").value(crossing.value);
            json.endObject();
        }
        json.endArray();
    }
}

// Text waiting to be written out: a study of many steps reaches the stream in pieces of this size
// rather than whole.
constexpr std::size_t kJsonPiece = std::size_t{64} << 10;

} // namespace

// JsonStream appends to the local string text. After each whole step, once text holds at least
// kJsonPiece bytes (65,536), the text goes to out and is cleared, so the text in memory stays near
// one piece plus one step.
void writeStudyJson(std::ostream& out, std::string_view file, const StudyResult& result,
                    const StudyRequest& request, int indent) {
    std::string text;
    {
        JsonStream json(text, indent);
        json.beginObject();
        json.key("file").value(file);
        json.key("input").value(studyInputName(request.first.input, request.first.fan));
        // input2 is always present, null when the study varies one input.
        json.key("input2");
        if (request.second) {
            json.value(studyInputName(request.second->input, request.second->fan));
        } else {
            json.null();
        }
        json.key("steps").beginArray();
        for (const StudyStep& step : result.steps) {
            writeStep(json, step);
            // Flushing only between steps means a piece never ends partway through a step object.
            if (text.size() >= kJsonPiece) {
                out << text;
                text.clear();
            }
        }
        json.endArray();
        writeCrossing(json, result, request);
        json.endObject();
    }
    // Whatever remains, ending with the closing brace, goes out last.
    out << text;
}

// The header and the rows share one field order, and every number goes through shortestNumber so
// it reads back to the same double.
std::string studyCsv(const StudyResult& result) {
    std::string csv = "value,value2,status,iterations,face_quantity_m3s,fan_end_quantity_m3s,"
                      "booster_pressure_kPa,min_static_pressure_Pa,min_static_pressure_at_m,"
                      "max_static_pressure_Pa,max_static_pressure_at_m\n";
    for (const StudyStep& step : result.steps) {
        csv += shortestNumber(step.value) + ',' +
               (step.value2 ? shortestNumber(*step.value2) : "") + ',' +
               std::string(statusName(step.status)) + ',';
        if (step.status != SolutionStatus::Stopped) {
            csv += std::to_string(step.iterationCount);
            for (const double x : {step.faceQuantity, step.fanEndQuantity, step.boosterPressure,
                                   step.minStaticPressure, step.minStaticPressureAt,
                                   step.maxStaticPressure, step.maxStaticPressureAt}) {
                csv += ',' + shortestNumber(x);
            }
        } else {
            // Together with the comma after the status, these seven commas leave the eight fields
            // from iterations to max_static_pressure_at_m empty, so each line has eleven fields
            // like the header.
            csv += ",,,,,,,";
        }
        csv += '\n';
    }
    return csv;
}

} // namespace flowmar
