/*
 * Formats a calibration result in SI, either as a fixed-width text report or as one JSON object.
 * The helpers name a parameter by kind and zone and format a value by kind. Both the text report
 * and the Calibrate dialog's table use them, so a value reads the same in both. A missing standard
 * error or an absent reading appears as the no-number dash in the text.
 */
#include "core/analysis/calibration_report.h"

#include "core/model/number_text.h"
#include "core/views/json_stream.h"

#include <algorithm>
#include <ostream>

namespace flowmar {

namespace {

// An absent reading becomes the no-number dash instead of a formatted number.
std::string optionalText(const char* format, const std::optional<double>& value) {
    return value ? formatDouble(format, *value) : std::string(kNoNumber);
}

// Right-aligns by padding on the left. Text already at or over the width comes back unchanged and
// pushes the later columns to the right.
std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) {
        text.insert(0, width - text.size(), ' ');
    }
    return text;
}

} // namespace

std::string fittedParameterName(const FittedParameter& parameter) {
    std::string name(fitKindName(parameter.kind));
    // Zone 0, the whole duct, gets no suffix and reads just friction. Zone 2 of leakage reads
    // leakage of zone 2.
    if (parameter.zone > 0) {
        name += " of zone " + std::to_string(parameter.zone);
    }
    return name;
}

std::string fittedValueText(FitKind kind, double value) {
    // Friction is shown with six decimals through formatNonzero. Leakage is rounded to a grouped
    // whole number.
    return kind == FitKind::Friction ? formatNonzero("%.6f", value) : groupedNumber(value, 0);
}

std::string calibrationText(const CalibrationResult& result) {
    std::string text = "Fitted values (friction factor Ns²/m⁴, leakage Ns²/m⁸ per 100 m):\n";
    for (const FittedParameter& p : result.parameters) {
        std::string name = fittedParameterName(p);
        // The name is padded or cut to 20 characters so the value column starts at the same place
        // on each line.
        name.resize(20, ' ');
        const std::string error =
            p.standardError ? fittedValueText(p.kind, *p.standardError) : std::string(kNoNumber);
        text += "  " + name + padded(fittedValueText(p.kind, p.value), 10) + "  ± " +
                padded(error, 9) + "  95 % from " + fittedValueText(p.kind, p.low95) + " to " +
                fittedValueText(p.kind, p.high95) + "  (was " + fittedValueText(p.kind, p.start) +
                ")\n";
    }
    text += "Stations:  distance   static pressure (Pa)       quantity (m³/s)\n"
            "                (m)    measured     solved    measured     solved\n";
    for (const StationFit& s : result.stations) {
        // The widths 19, 12, 11, 12 and 11 line the numbers up under the two header lines above.
        text += formatDouble("%19.1f", s.distance) +
                padded(optionalText("%.1f", s.measuredPressure), 12) +
                padded(optionalText("%.1f", s.solvedPressure), 11) +
                padded(optionalText("%.3f", s.measuredQuantity), 12) +
                padded(optionalText("%.3f", s.solvedQuantity), 11) + '\n';
    }
    // A misfit over no readings of its kind is no number: a dash, not a perfect 0.
    const auto any = [&](auto reading) {
        // reading is a pointer to a StationFit member, so one lambda tests either kind of measured
        // reading.
        return std::ranges::any_of(result.stations,
                                   [&](const StationFit& s) { return (s.*reading).has_value(); });
    };
    const std::string pressureMisfit = any(&StationFit::measuredPressure)
                                           ? formatDouble("%.1f", result.rmsPressure) + " Pa"
                                           : std::string(kNoNumber);
    const std::string quantityMisfit = any(&StationFit::measuredQuantity)
                                           ? formatDouble("%.3f", result.rmsQuantity) + " m³/s"
                                           : std::string(kNoNumber);
    text += "RMS misfit: " + pressureMisfit + ", " + quantityMisfit + " over " +
            std::to_string(result.executes) + " Executes\n";
    for (const std::string& warning : result.warnings) {
        text += "Warning: " + warning + '\n';
    }
    return text;
}

void writeCalibrationJson(std::ostream& out, const CalibrationResult& result, int indent) {
    // The JSON is built into a string inside the block and written to out in one piece once the
    // block has ended.
    std::string text;
    {
        JsonStream json(text, indent);
        json.beginObject();
        json.key("parameters").beginArray();
        for (const FittedParameter& p : result.parameters) {
            json.beginObject();
            json.key("name").value(fitKindName(p.kind));
            // The whole duct, zone 0, is written with a null zone.
            if (p.zone > 0) {
                json.key("zone").value(p.zone);
            } else {
                json.key("zone").null();
            }
            json.key("value").value(p.value);
            json.key("standardError").value(p.standardError);
            json.key("low95").value(p.low95);
            json.key("high95").value(p.high95);
            json.endObject();
        }
        json.endArray();
        json.key("stations").beginArray();
        for (const StationFit& s : result.stations) {
            json.beginObject();
            json.key("distance").value(s.distance);
            json.key("measuredPressure").value(s.measuredPressure);
            json.key("solvedPressure").value(s.solvedPressure);
            json.key("measuredQuantity").value(s.measuredQuantity);
            json.key("solvedQuantity").value(s.solvedQuantity);
            json.endObject();
        }
        json.endArray();
        // The misfits are always written as numbers, so a kind with no readings gives 0 here
        // instead of the text report's dash.
        json.key("rmsPressure").value(result.rmsPressure);
        json.key("rmsQuantity").value(result.rmsQuantity);
        json.key("executes").value(result.executes);
        json.key("warnings").value(result.warnings);
        json.endObject();
    }
    out << text;
}

} // namespace flowmar
