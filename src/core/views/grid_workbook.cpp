/*
 * Copies a grid into a one-sheet workbook, one row for each grid row including the header row. The
 * header column is kept only when the program wrote into it; number cells keep their exact value.
 */
#include "core/views/grid_workbook.h"

namespace flowmar {

namespace {

// Uses the exact double, not its 13-digit text; an empty text becomes a default-constructed cell.
WorkbookCell cellOf(const GridCell& cell) {
    if (cell.value.isNumber) {
        return cell.value.number;
    }
    return cell.value.text.empty() ? WorkbookCell() : WorkbookCell(cell.value.text);
}

} // namespace

Workbook gridWorkbook(const GridContent& grid, std::string_view sheetName) {
    bool headerColumn = false;
    // The corner (0, 0) is not tested, so text written only there does not keep the header column.
    for (int row = 1; row <= grid.rowCount(); ++row) {
        headerColumn = headerColumn || grid.cell(row, 0).written;
    }
    const int first = headerColumn ? 0 : 1;
    WorkbookSheet sheet{std::string(sheetName), {}};
    for (int row = 0; row <= grid.rowCount(); ++row) {
        WorkbookRow cells;
        for (int column = first; column <= grid.columnCount(); ++column) {
            // Header-row cells and unwritten header-column cells go in as their stored text, even
            // an empty one, and never as the row numbers the screen shows.
            const GridCell& cell = grid.cell(row, column);
            // A header column's cells are names, even where they read as numbers.
            cells.push_back(row == 0 || (column == 0 && !cell.written)
                                ? WorkbookCell(cell.value.text)
                                : cellOf(cell));
        }
        sheet.rows.push_back(std::move(cells));
    }
    Workbook book;
    book.sheets.push_back(std::move(sheet));
    return book;
}

} // namespace flowmar
