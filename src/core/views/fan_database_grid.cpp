/*
 * Turns fan data into grid contents for three views: the fan database listing, the fan selection
 * list and the curve point editor. It also reads the editor back. Each builder either constructs
 * the grid at its size or unlocks it with setReadOnlyLock(false), then applies styles and values.
 * The database and editor builders lock it again with setReadOnlyLock(true) at the end. Row and
 * column 0 hold headers, so fans, list entries and curve points are read from index 1 upward.
 * acceptCurveEditor checks the editor's texts, then its density, then its cells through
 * readCurveEditorGrid. It copies the result into the caller's values only when all three pass.
 */
#include "core/views/fan_database_grid.h"

#include "core/fans/fan_database_doc.h"
#include "core/model/messages.h"
#include "core/model/number_text.h"
#include "core/model/units.h"

#include <algorithm>
#include <array>

namespace flowmar {

namespace {

// Index 0 is the header over the row numbers; the rest follow the grid's columns from 1.
constexpr std::array<std::string_view, fan_database_view::kColumnCount + 1> kDatabaseHeaders{
    "No.", "Fan Manufacturer", "Fan Model", "Fan Curve Setting", "Fan Curve Density"};
// Widths by column; entry 0 is never applied, since the width loop starts at column 1.
constexpr std::array<int, fan_database_view::kColumnCount + 1> kDatabaseWidths{0, 150, 150, 110,
                                                                               150};

constexpr std::string_view kNoDensity = "NA";

constexpr int kSelectFanColumns = 3;
constexpr std::array<std::string_view, kSelectFanColumns + 1> kSelectFanHeaders{
    "No.", "Manufacturer", "Model", "Setting"};
// The narrowest a selection column gets, however short its texts.
constexpr int kSelectFanWidth = 85;
// Grid units a character of a text needs, and the cell's margins: a column is widened to its
// longest text so that no name is cut.
constexpr int kUnitsPerCharacter = 7;
constexpr int kCellMargin = 12;

constexpr int kCurveColumns = 4;
constexpr int kCurveColumnWidth = 57;

} // namespace

GridContent fanDatabaseGrid(const CFanDatabaseDoc& db) {
    // Every fan the database holds is listed; a fan whose curve gives no density shows "NA".
    const int rows = std::clamp(db.fanCount, 0, kMaxDatabaseFans);
    // A negative fan count gives zero rows, and a count above kMaxDatabaseFans is cut to it.
    GridContent grid(rows, fan_database_view::kColumnCount);
    grid.setReadOnlyLock(false);
    for (int c = 0; c <= fan_database_view::kColumnCount; ++c) {
        grid.setHeaderText(c, std::string(kDatabaseHeaders[std::size_t(c)]));
    }
    // Overwrites the last header the loop set, adding the database's density unit in brackets.
    grid.setHeaderText(fan_database_view::kColumnCount,
                       std::string(kDatabaseHeaders[fan_database_view::kColumnCount]) + " (" +
                           std::string(unitSymbol(Quantity::Density, db.unitSystem)) + ")");
    grid.applyStyle(0, 1, 0, fan_database_view::kColumnCount,
                    GridStyle().setAlignment(GridAlignment::Centre));
    for (int c = 1; c <= fan_database_view::kColumnCount; ++c) {
        grid.setColumnWidth(c, kDatabaseWidths[std::size_t(c)]);
    }
    if (rows > 0) {
        const int units = db.unitSystem;
        grid.applyStyle(1, 1, rows, fan_database_view::kColumnCount, GridStyle().setReadOnly());
        // Column 4 holds the density: 3 decimals in Imperial, 1 otherwise.
        grid.applyStyle(
            1, 4, rows, 4,
            GridStyle().setDecimals(isImperial(units) ? 3 : 1).setAlignment(GridAlignment::Right));
        for (int i = 1; i <= rows; ++i) {
            // db.fans is read from index 1, matching grid row i, so entry 0 is never shown.
            const FanCurve& fan = db.fans[std::size_t(i)];
            grid.setValue(i, 1, fan.manufacturer);
            grid.setValue(i, 2, fan.model);
            grid.setValue(i, 3, fan.setting);
            // A density of exactly 0 is shown as the text NA rather than converted; any other
            // value goes through toShown in the database's units.
            if (fan.curveDensity == 0) {
                grid.setValue(i, 4, std::string(kNoDensity));
            } else {
                grid.setValue(i, 4, toShown(Quantity::Density, fan.curveDensity, units));
            }
        }
    }
    grid.setReadOnlyLock(true);
    return grid;
}

GridContent selectFanGrid(const SelectFanValues& values) {
    GridContent grid(kSelectFanRows, kSelectFanColumns);
    grid.applyStyle(1, 1, kSelectFanRows, 1, GridStyle().setAlignment(GridAlignment::Left));
    grid.applyStyle(1, 2, kSelectFanRows, kSelectFanColumns,
                    GridStyle().setAlignment(GridAlignment::Right));
    for (int c = 0; c <= kSelectFanColumns; ++c) {
        grid.setHeaderText(c, std::string(kSelectFanHeaders[std::size_t(c)]));
    }
    // Each list holds 101 strings, of which entries 1 to kSelectFanRows are shown; entry 0 is
    // skipped.
    const std::array<const std::array<std::string, 101>*, kSelectFanColumns> lists{
        &values.manufacturer, &values.model, &values.setting};
    for (int c = 1; c <= kSelectFanColumns; ++c) {
        const auto& list = *lists[std::size_t(c - 1)];
        std::size_t longest = 0;
        for (int i = 1; i <= kSelectFanRows; ++i) {
            grid.setValue(i, c, list[std::size_t(i)]);
            longest = std::max(longest, list[std::size_t(i)].size());
        }
        // Widens the column to its longest entry: a longest text of 20 characters gives 20 × 7 +
        // 12 = 152 units, above the minimum of 85. size() counts bytes, so multibyte characters
        // add width.
        grid.setColumnWidth(
            c, std::max(kSelectFanWidth, int(longest) * kUnitsPerCharacter + kCellMargin));
    }
    return grid;
}

GridContent curveEditorGrid(const CurveEditorValues& values) {
    GridContent grid(kFanCurvePoints, kCurveColumns);
    grid.setReadOnlyLock(false);
    // Entry 0 gives the header over the row numbers; entries 1 to 4 give each curve column its
    // header, decimals and whether it can be edited.
    const auto columns = curveEditorColumns(values.unitSystem);
    for (int c = 0; c <= kCurveColumns; ++c) {
        const CurveEditorColumn& column = columns[std::size_t(c)];
        grid.setHeaderText(c, column.header);
        if (c == 0) {
            continue;
        }
        GridStyle style;
        style.setAlignment(GridAlignment::Right).setDecimals(column.decimals);
        if (column.readOnly) {
            style.setReadOnly().setInterior(GridStyle::readOnlyGrey());
        }
        grid.applyStyle(1, c, kFanCurvePoints, c, style);
    }
    grid.setColumnWidths(1, kCurveColumns, kCurveColumnWidth);
    for (int m = 1; m <= kFanCurvePoints; ++m) {
        const CurveEditorRow& row = values.rows[std::size_t(m)];
        grid.setValue(m, 1, row.pressure);
        grid.setValue(m, 2, row.quantity);
        grid.setValue(m, 3, row.efficiency);
        grid.setValue(m, 4, row.fanInputPower);
    }
    grid.setReadOnlyLock(true);
    return grid;
}

std::optional<CurveCellRefusal> readCurveEditorGrid(const GridContent& grid,
                                                    CurveEditorValues& values) {
    // Member pointers for the editable columns; entry 0 is never used, and the loop stops before
    // column 4, so the input power column is never read back.
    constexpr std::array<double CurveEditorRow::*, kCurveColumns> kFields{
        nullptr, &CurveEditorRow::pressure, &CurveEditorRow::quantity, &CurveEditorRow::efficiency};
    // Cells are read into a copy, so a refusal leaves values.rows as it was.
    auto read = values.rows;
    for (int m = 1; m <= kFanCurvePoints; ++m) {
        for (int c = 1; c < kCurveColumns; ++c) {
            double& value = read[std::size_t(m)].*kFields[std::size_t(c)];
            // The row's current value is passed along with the cell; an empty result means the
            // cell's text is not accepted as a number.
            const std::optional<double> typed = grid.enteredNumber(m, c, value);
            if (!typed) {
                // Cells are checked row by row, left to right, so the first unaccepted cell in
                // that order is reported, its message built from the column's header text and the
                // row.
                return CurveCellRefusal{m, c, messages::cellNumberNeeded(grid.shownText(0, c), m)};
            }
            value = *typed;
        }
    }
    values.rows = read;
    return std::nullopt;
}

std::optional<CurveEditorRefusal> acceptCurveEditor(CurveEditorValues& values,
                                                    const CurveEditorTexts& texts,
                                                    std::string_view densityText,
                                                    const GridContent& grid) {
    // All checks work on a copy; values changes only after the texts, the density and every cell
    // pass, in that order, and the first refusal is what is returned.
    CurveEditorValues typed = values;
    if (auto refusal = acceptCurveEditorTexts(typed, texts)) {
        // Any text field other than Manufacturer or Model is reported against the Setting box.
        const CurveEditorBox box =
            refusal->field == CurveEditorText::Manufacturer ? CurveEditorBox::Manufacturer
            : refusal->field == CurveEditorText::Model      ? CurveEditorBox::Model
                                                            : CurveEditorBox::Setting;
        // Row and column are 0 for refusals that are not about a cell.
        return CurveEditorRefusal{box, 0, 0, std::move(refusal->message)};
    }
    if (auto refusal = acceptCurveDensityText(typed, densityText)) {
        return CurveEditorRefusal{CurveEditorBox::Density, 0, 0, std::move(*refusal)};
    }
    if (auto refusal = readCurveEditorGrid(grid, typed)) {
        return CurveEditorRefusal{CurveEditorBox::Cell, refusal->row, refusal->column,
                                  std::move(refusal->message)};
    }
    values = typed;
    return std::nullopt;
}

} // namespace flowmar
