/*
 * Turns survey CSV text into a Survey whose stations are in SI, or into the message for the first
 * fault found. readSurveyCsv splits the text into lines and takes the first non-blank line as the
 * header, which maps each field position to a column. Each later non-blank line is then read field
 * by field, converted through toSI, and checked by checkStation before the station is kept.
 * readSurveyFile wraps this with the file's bytes and path, and checkSurveyStations runs the same
 * station checks on stations built elsewhere.
 */
#include "core/files/survey_csv.h"

#include "core/files/file_bytes.h"
#include "core/model/calibration_texts.h"
#include "core/model/messages.h"
#include "core/model/units.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace flowmar {

namespace texts = calibration_texts;

namespace {

// The enumerators double as indices into kColumnNames and into the header's named flags, so their
// order must match the order of the names.
enum Column { Distance, StaticPressure, AirQuantity, PressureAccuracy, QuantityAccuracy };
constexpr std::array<std::string_view, 5> kColumnNames{"distance", "static_pressure", "quantity",
                                                       "pressure_accuracy", "quantity_accuracy"};

std::string_view trimmed(std::string_view text) {
    // Only space, tab and carriage return count as blank, so CRLF line ends read the same as LF
    // ones.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        // When no comma is left, comma is npos and comma - start is huge, so substr takes the rest
        // of the line; a line with n commas gives n + 1 fields, and an empty line gives one empty
        // field.
        fields.push_back(trimmed(line.substr(start, comma - start)));
        if (comma == std::string_view::npos) {
            return fields;
        }
        start = comma + 1;
    }
}

// The whole field as one finite number with a point for decimals, whatever the locale.
std::optional<double> numberOf(std::string_view field) {
    // std::from_chars refuses a leading plus sign, so it is dropped here; from_chars also ignores
    // the locale, which keeps the decimal point fixed.
    if (!field.empty() && field.front() == '+') {
        field.remove_prefix(1);
    }
    double value = 0;
    const auto [end, fault] = std::from_chars(field.data(), field.data() + field.size(), value);
    // Trailing characters ("1.5m") leave end short of the field's end and are refused, as are an
    // empty field, an out-of-range value, infinity and NaN.
    if (field.empty() || fault != std::errc() || end != field.data() + field.size() ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

double toSI(Column column, double value, SurveyUnits units) {
    const int system = units == SurveyUnits::Imperial ? kImperial : kSI;
    switch (column) {
    case Distance:
        return fromShown(Quantity::Length, value, system);
    case StaticPressure:
    case PressureAccuracy:
        return fromShown(Quantity::FanPressure, value, system);
    case AirQuantity:
    case QuantityAccuracy:
        return fromShown(Quantity::AirQuantity, value, system);
    }
    return value;
}

// The checks run in this order and the first failure is reported: at least one reading, a distance
// in 0..ductLength with both ends allowed, a quantity not below zero, then accuracies above zero.
std::optional<std::string> checkStation(const SurveyStation& s, int line, double ductLength) {
    if (!s.staticPressure && !s.quantity) {
        return texts::surveyNoReadingOnLine(line);
    }
    if (s.distance < 0) {
        return texts::surveyNegativeDistance(line);
    }
    if (s.distance > ductLength) {
        return texts::surveyBeyondDuct(line, s.distance, ductLength);
    }
    if (s.quantity && *s.quantity < 0) {
        return texts::surveyNegativeQuantity(line);
    }
    // Written as !(x > 0) so that a NaN is refused as well as zero or a negative.
    if (s.pressureAccuracy && !(*s.pressureAccuracy > 0)) {
        return texts::surveyBadAccuracy(line, kColumnNames[PressureAccuracy]);
    }
    if (s.quantityAccuracy && !(*s.quantityAccuracy > 0)) {
        return texts::surveyBadAccuracy(line, kColumnNames[QuantityAccuracy]);
    }
    return std::nullopt;
}

} // namespace

std::variant<Survey, std::string> readSurveyCsv(std::string_view text, SurveyUnits units,
                                                double ductLength) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3); // a byte-order mark, as spreadsheets write it
    }
    std::vector<std::string_view> lines;
    // Every '\n' ends a line and the text after the last one is a line too, so text ending in '\n'
    // gives a last empty line, which is skipped below like any blank line.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::size_t headerAt = 0;
    // The header is the first line with content; the line numbers in messages still count the
    // blank lines skipped before it.
    while (headerAt < lines.size() && trimmed(lines[headerAt]).empty()) {
        ++headerAt;
    }
    if (headerAt == lines.size()) {
        return std::string(texts::kSurveyEmpty);
    }
    // Which column each field of a line fills.
    std::vector<Column> columns;
    // named catches a column given twice, while columns keeps the header's order, so the columns
    // may come in any order.
    std::array<bool, kColumnNames.size()> named{};
    for (const std::string_view name : fieldsOf(lines[headerAt])) {
        const auto found = std::ranges::find(kColumnNames, name);
        if (found == kColumnNames.end()) {
            return texts::surveyUnknownColumn(name);
        }
        const auto column = static_cast<Column>(found - kColumnNames.begin());
        if (named[column]) {
            return texts::surveyRepeatedColumn(name);
        }
        named[column] = true;
        columns.push_back(column);
    }
    if (!named[Distance]) {
        return std::string(texts::kSurveyNoDistance);
    }
    if (!named[StaticPressure] && !named[AirQuantity]) {
        return std::string(texts::kSurveyNoReading);
    }

    Survey survey;
    for (std::size_t i = headerAt + 1; i < lines.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        if (trimmed(lines[i]).empty()) {
            continue;
        }
        const std::vector<std::string_view> fields = fieldsOf(lines[i]);
        if (fields.size() != columns.size()) {
            return texts::surveyWrongFieldCount(line, static_cast<int>(fields.size()),
                                                static_cast<int>(columns.size()));
        }
        SurveyStation station;
        station.line = line;
        for (std::size_t f = 0; f < fields.size(); ++f) {
            const Column column = columns[f];
            // An empty field leaves its reading unset, but distance is never skipped: an empty
            // distance reaches numberOf and is reported as not a number.
            if (fields[f].empty() && column != Distance) {
                continue; // a reading not taken at this station
            }
            const std::optional<double> value = numberOf(fields[f]);
            if (!value) {
                return texts::surveyNotANumber(line, kColumnNames[column], fields[f]);
            }
            const double si = toSI(column, *value, units);
            switch (column) {
            case Distance:
                station.distance = si;
                break;
            case StaticPressure:
                station.staticPressure = si;
                break;
            case AirQuantity:
                station.quantity = si;
                break;
            case PressureAccuracy:
                station.pressureAccuracy = si;
                break;
            case QuantityAccuracy:
                station.quantityAccuracy = si;
                break;
            }
        }
        if (auto fault = checkStation(station, line, ductLength)) {
            return std::move(*fault);
        }
        survey.stations.push_back(station);
    }
    // A header with no station lines after it is refused rather than giving an empty survey.
    if (survey.stations.empty()) {
        return std::string(texts::kSurveyNoStations);
    }
    return survey;
}

std::variant<Survey, std::string> readSurveyFile(const std::filesystem::path& path,
                                                 SurveyUnits units, double ductLength) {
    const FileBytes file = readFileBytes(path);
    if (!file.ok()) {
        return messages::cannotOpenFile(path.string(), file.fault);
    }
    const std::string text(file.bytes.begin(), file.bytes.end());
    auto read = readSurveyCsv(text, units, ductLength);
    if (auto* fault = std::get_if<std::string>(&read)) {
        return path.string() + ": " + *fault;
    }
    return read;
}

std::optional<std::string> checkSurveyStations(const Survey& survey, double ductLength) {
    if (survey.stations.empty()) {
        return std::string(texts::kSurveyNoStations);
    }
    for (std::size_t i = 0; i < survey.stations.size(); ++i) {
        const SurveyStation& s = survey.stations[i];
        if (auto fault =
                checkStation(s, s.line > 0 ? s.line : static_cast<int>(i) + 1, ductLength)) {
            return fault;
        }
    }
    return std::nullopt;
}

} // namespace flowmar
