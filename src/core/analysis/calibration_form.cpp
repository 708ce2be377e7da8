/*
 * Turns a survey into the editable station grid of the Calibrate dialog and back again. It also
 * turns a calibration result into the read-only table of fitted values and into the sentence
 * saying what Apply writes. The station columns table holds each column's header name and the
 * quantity its unit conversion uses. surveyGrid converts out with toShown and readSurveyGrid
 * converts back with fromShown, both through that table. Fitted values go through shownValue,
 * which converts them and then formats them the way the text report does. Grid rows and columns
 * are 1-based.
 */
#include "core/analysis/calibration_form.h"

#include "core/analysis/calibration_report.h"
#include "core/files/survey_csv.h"
#include "core/model/calibration_texts.h"
#include "core/model/flowmar_doc.h"
#include "core/model/number_text.h"
#include "core/model/units.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace flowmar {

namespace texts = calibration_texts;
using namespace calibration_form;

namespace {

// One station column: its 1-based grid column, its header text and the quantity its unit
// conversion uses. The column number minus one also indexes the values read from a row.
struct StationColumn {
    int column;
    std::string_view name;
    Quantity quantity;
};
constexpr std::array kStationColumns{
    StationColumn{kDistanceColumn, texts::kDistance, Quantity::Length},
    StationColumn{kPressureColumn, texts::kStaticPressure, Quantity::FanPressure},
    StationColumn{kQuantityColumn, texts::kQuantity, Quantity::AirQuantity},
};

// Only spaces and tabs count as blank. An empty text is blank, and any other character makes the
// cell count as filled.
bool blank(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c == ' ' || c == '\t'; });
}

Quantity shownQuantity(FitKind kind) {
    return kind == FitKind::Friction ? Quantity::FrictionFactor : Quantity::LeakagePer100;
}

// Converts an SI value to the unit system's unit, then formats it: friction with six decimals,
// leakage as a grouped whole number.
std::string shownValue(FitKind kind, double value, int unitSystem) {
    return fittedValueText(kind, toShown(shownQuantity(kind), value, unitSystem));
}

} // namespace

GridContent surveyGrid(const Survey& survey, int unitSystem) {
    // Leaves five spare rows below the stations, with at least kLeastRows in all: 3 stations give
    // 25 rows, 30 stations give 35.
    const int rows = std::max(static_cast<int>(survey.stations.size()) + 5, kLeastRows);
    GridContent grid(rows, 3);
    for (const StationColumn& c : kStationColumns) {
        grid.setHeaderText(c.column, withUnit(c.name, c.quantity, unitSystem));
        grid.setColumnWidth(c.column, 92);
    }
    grid.setReadOnlyLock(false);
    for (std::size_t i = 0; i < survey.stations.size(); ++i) {
        const SurveyStation& s = survey.stations[i];
        // Station i goes in row i + 1. A reading not taken leaves its cell empty.
        const int row = static_cast<int>(i) + 1;
        grid.setValue(row, kDistanceColumn, toShown(Quantity::Length, s.distance, unitSystem));
        if (s.staticPressure) {
            grid.setValue(row, kPressureColumn,
                          toShown(Quantity::FanPressure, *s.staticPressure, unitSystem));
        }
        if (s.quantity) {
            grid.setValue(row, kQuantityColumn,
                          toShown(Quantity::AirQuantity, *s.quantity, unitSystem));
        }
    }
    return grid;
}

std::variant<Survey, PageFault> readSurveyGrid(const GridContent& grid, int unitSystem,
                                               double ductLength) {
    Survey survey;
    for (int row = 1; row <= grid.rowCount(); ++row) {
        std::array<std::optional<double>, 3> values;
        bool any = false;
        for (const StationColumn& c : kStationColumns) {
            const GridCell& cell = grid.cell(row, c.column);
            // Only a text cell can be skipped as blank. A numeric cell always counts as filled.
            if (!cell.value.isNumber && blank(cell.value.text)) {
                continue;
            }
            any = true;
            // A text cell must parse as one whole number. If it does not, reading stops at the
            // first bad cell with a fault naming its row and column.
            const std::optional<double> number = cell.value.isNumber
                                                     ? std::optional(cell.value.number)
                                                     : parseWholeNumber(cell.value.text);
            if (!number) {
                return PageFault{texts::cellNotANumber(row, c.name), 0, row, c.column};
            }
            values[static_cast<std::size_t>(c.column - 1)] =
                fromShown(c.quantity, *number, unitSystem);
        }
        // A row whose cells are all blank is skipped, so empty rows may sit between stations.
        if (!any) {
            continue;
        }
        SurveyStation station;
        // The grid row stands for the file line, so a check's message points at the row.
        station.line = row;
        // A pressure or quantity without a distance is refused at the row's distance cell.
        if (!values[0]) {
            return PageFault{texts::cellNotANumber(row, texts::kDistance), 0, row, kDistanceColumn};
        }
        station.distance = *values[0];
        station.staticPressure = values[1];
        station.quantity = values[2];
        // Each station is checked alone against the duct length as it is read. The first row that
        // fails ends the read, with the fault at that row's distance cell.
        Survey one;
        one.stations.push_back(station);
        if (auto fault = checkSurveyStations(one, ductLength)) {
            return PageFault{std::move(*fault), 0, row, kDistanceColumn};
        }
        survey.stations.push_back(station);
    }
    // A grid with no filled row gives a fault at the first distance cell, never an empty survey.
    if (survey.stations.empty()) {
        return PageFault{std::string(texts::kSurveyNoStations), 0, 1, kDistanceColumn};
    }
    return survey;
}

GridContent calibrationResultGrid(const CalibrationResult& result, int unitSystem) {
    GridContent grid(static_cast<int>(result.parameters.size()), 6);
    const std::array<std::string_view, 6> heads{texts::kParameter, texts::kStart,
                                                texts::kFitted,    texts::kStandardError,
                                                texts::kLow95,     texts::kHigh95};
    for (std::size_t k = 0; k < heads.size(); ++k) {
        grid.setHeaderText(static_cast<int>(k) + 1, std::string(heads[k]));
    }
    for (std::size_t i = 0; i < result.parameters.size(); ++i) {
        const FittedParameter& p = result.parameters[i];
        const int row = static_cast<int>(i) + 1;
        // The parameter name followed by the shown unit symbol in parentheses, e.g. leakage of
        // zone 2 with its unit after it.
        const std::string name = fittedParameterName(p) + " (" +
                                 std::string(unitSymbol(shownQuantity(p.kind), unitSystem)) + ")";
        grid.setValue(row, 1, name);
        grid.setValue(row, 2, shownValue(p.kind, p.start, unitSystem));
        grid.setValue(row, 3, shownValue(p.kind, p.value, unitSystem));
        // A missing standard error shows the no-number dash. The two interval columns still show
        // low95 and high95.
        grid.setValue(row, 4,
                      p.standardError ? shownValue(p.kind, *p.standardError, unitSystem)
                                      : std::string(kNoNumber));
        grid.setValue(row, 5, shownValue(p.kind, p.low95, unitSystem));
        grid.setValue(row, 6, shownValue(p.kind, p.high95, unitSystem));
        grid.applyStyle(row, 2, row, 6, GridStyle().setAlignment(GridAlignment::Right));
    }
    // The whole table is read-only; columns 2 to 6 were right-aligned row by row above.
    grid.applyStyle(1, 1, grid.rowCount(), 6, GridStyle().setReadOnly());
    grid.setColumnWidth(1, 190);
    return grid;
}

std::string calibrationApplyText(const CalibrationResult& result, int unitSystem) {
    // Applies the result to a default model only to learn the leakage as applyCalibration rounds
    // it. That way the sentence states the whole-duct leakage exactly as Apply writes it.
    CFlowmarDoc applied;
    const std::optional<int> leakage = applyCalibration(applied, result);
    std::string values;
    for (const FittedParameter& p : result.parameters) {
        if (!values.empty()) {
            values += ", ";
        }
        // Only the whole-duct leakage is replaced by the rounded value. Friction and zone leakage
        // show the fitted value as it stands.
        const double value =
            p.kind == FitKind::Leakage && p.zone == 0 && leakage ? double(*leakage) : p.value;
        values += fittedParameterName(p) + " " + shownValue(p.kind, value, unitSystem) + " " +
                  std::string(unitSymbol(shownQuantity(p.kind), unitSystem));
    }
    return texts::applyWrites(values);
}

} // namespace flowmar
