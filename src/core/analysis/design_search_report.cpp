/*
 * Writes a design search result for the command line, either as text or as one JSON object, with
 * values in SI as the Design fields hold them. designBlock and designJson each describe a single
 * design. designSearchText and writeDesignSearchObject add the counts and, only when no design is
 * feasible, the nearest miss. writeDesignSearchJson builds the whole object in a string before
 * writing it to the stream.
 */
#include "core/analysis/design_search_report.h"

#include "core/fans/fan_database_doc.h"
#include "core/model/number_text.h"
#include "core/views/json_stream.h"

#include <algorithm>
#include <ostream>

namespace flowmar {

namespace {

// The fan number is the index into database.fans, clamped into 0..kMaxDatabaseFans. at() throws if
// the clamped index is past the loaded list.
const FanCurve& fanOf(const CFanDatabaseDoc& database, int number) {
    return database.fans.at(static_cast<std::size_t>(std::clamp(number, 0, kMaxDatabaseFans)));
}

std::string designBlock(const Design& design, const CFanDatabaseDoc& database) {
    std::string text = "  diameter " + formatDouble("%.3f", design.diameter) + " m, face " +
                       formatDouble("%.2f", design.faceQuantity) + " m³/s, input power " +
                       formatDouble("%.1f", design.inputPowerKw) + " kW\n";
    // The first fan of a design is labelled the main fan and every later one a booster, with
    // padding that lines the words "at" up.
    for (std::size_t i = 0; i < design.fans.size(); ++i) {
        const DesignFan& fan = design.fans[i];
        const FanCurve& curve = fanOf(database, fan.number);
        text += std::string(i == 0 ? "    main fan " : "    booster  ") + "at " +
                groupedNumber(fan.distance, 0) + " m: fan " + std::to_string(fan.number) + " " +
                curve.manufacturer + " " + curve.model + '\n';
    }
    text += "    capital " + groupedNumber(design.cost.capital, 0) + ", life cost " +
            groupedNumber(design.cost.lifeCost, 0) + '\n';
    return text;
}

void designJson(JsonStream& json, const Design& design, const CFanDatabaseDoc& database) {
    json.beginObject();
    json.key("diameter").value(design.diameter);
    json.key("fans").beginArray();
    for (const DesignFan& fan : design.fans) {
        const FanCurve& curve = fanOf(database, fan.number);
        json.beginObject();
        json.key("number").value(fan.number);
        json.key("manufacturer").value(curve.manufacturer);
        json.key("model").value(curve.model);
        json.key("distance").value(fan.distance);
        json.endObject();
    }
    json.endArray();
    json.key("faceQuantity").value(design.faceQuantity);
    json.key("inputPowerKw").value(design.inputPowerKw);
    json.key("capital").value(design.cost.capital);
    json.key("lifeCost").value(design.cost.lifeCost);
    json.key("binding").value(design.binding);
    json.endObject();
}

void writeDesignSearchObject(JsonStream& json, const DesignSearchResult& result,
                             const CFanDatabaseDoc& database) {
    json.beginObject();
    json.key("candidates").value(result.candidates);
    json.key("feasible").value(result.feasible);
    json.key("executed").value(result.executed);
    json.key("designs").beginArray();
    for (const Design& design : result.designs) {
        designJson(json, design, database);
    }
    json.endArray();
    json.key("nearestMiss");
    // The nearest miss is written only when the list of designs is empty. Otherwise the key is
    // null even when the result holds a miss, which matches the text report.
    if (result.designs.empty() && result.nearestMiss) {
        designJson(json, *result.nearestMiss, database);
    } else {
        json.null();
    }
    json.endObject();
}

} // namespace

std::string designSearchText(const DesignSearchResult& result, const CFanDatabaseDoc& database) {
    std::string text = "Candidates: " + groupedNumber(static_cast<double>(result.candidates), 0) +
                       ", executed " + groupedNumber(static_cast<double>(result.executed), 0) +
                       ", feasible " + groupedNumber(static_cast<double>(result.feasible), 0) +
                       '\n';
    // Designs are numbered from 1 in the order the result holds them. Each design gets its binding
    // constraint on one line and then its block.
    for (std::size_t k = 0; k < result.designs.size(); ++k) {
        const Design& design = result.designs[k];
        text += std::to_string(k + 1) + ". binding: " + design.binding + '\n';
        text += designBlock(design, database);
    }
    if (result.designs.empty() && result.nearestMiss) {
        text += "No design is feasible. The nearest miss, ruled out by " +
                result.nearestMiss->binding + ":\n";
        text += designBlock(*result.nearestMiss, database);
    }
    return text;
}

void writeDesignSearchJson(std::ostream& out, const DesignSearchResult& result,
                           const CFanDatabaseDoc& database, int indent) {
    std::string text;
    {
        JsonStream json(text, indent);
        writeDesignSearchObject(json, result, database);
    }
    out << text;
}

} // namespace flowmar
