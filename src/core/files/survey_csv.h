// The survey file: a CSV with a header line naming its columns ("distance", "static_pressure"
// and/or "quantity", optionally "pressure_accuracy" and "quantity_accuracy"), one station a line.
// Numbers are written with a point whatever the locale; a reading may be left empty.
#pragma once

#include "core/model/survey.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace flowmar {

// The units the survey's numbers are in: SI (m, Pa, m³/s) or Imperial (ft, in.w.g., kcfm); the
// accuracies in the units of their readings.
enum class SurveyUnits { SI, Imperial };

// The stations of a survey, converted to SI, in the order of the file; or the message saying what
// is wrong, naming the line (the header being line 1). A station beyond ductLength (m) is
// refused; blank lines are skipped.
std::variant<Survey, std::string> readSurveyCsv(std::string_view text, SurveyUnits units,
                                                double ductLength);

// The survey file at path read as above; a fault names the file.
std::variant<Survey, std::string> readSurveyFile(const std::filesystem::path& path,
                                                 SurveyUnits units, double ductLength);

// The same checks for stations typed into a grid, whose lines are their rows counted from 1.
std::optional<std::string> checkSurveyStations(const Survey& survey, double ductLength);

} // namespace flowmar
