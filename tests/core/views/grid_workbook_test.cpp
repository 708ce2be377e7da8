/*
 * Tests that a grid view becomes a one-sheet workbook holding the grid's headings, texts and exact
 * numbers. The first test runs the boosters example through Execute, builds its Fan Results grid
 * with fanResultsGrid, converts it with gridWorkbook, compares every cell, and then writes the
 * book with writeWorkbook and reads one cell back. The second test builds a small GridContent by
 * hand to check a header column that holds names. Grid row 0 and column 0 are headers, and data
 * columns run from 1 to columnCount.
 */
#include "core/engine/execute.h"
#include "core/files/model_file.h"
#include "core/model/flowmar_doc.h"
#include "core/views/fan_results.h"
#include "core/views/grid_workbook.h"
#include "support/temp_folder.h"
#include "support/unzip_entry.h"

#include <gtest/gtest.h>

#include <string>

namespace flowmar {
namespace {

// Maps 0 to "A", 1 to "B" and so on; only single-letter columns are covered.
std::string columnName(int column) {
    return std::string(1, static_cast<char>('A' + column));
}

// Uses at() on the first sheet, row and column, so a missing cell throws and fails the test
// instead of reading past the end.
const WorkbookCell& at(const Workbook& book, int row, int column) {
    return book.sheets.at(0)
        .rows.at(static_cast<std::size_t>(row))
        .at(static_cast<std::size_t>(column));
}

// The Fan Results grid of the boosters example: what a person saves is what the view shows, each
// number with every digit the grid holds, not the rounding it is shown with.
TEST(GridWorkbook, AViewsGridKeepsItsHeadingsTextsAndEveryDigitOfItsNumbers) {
    FileRead<CFlowmarDoc> read = readModelFile(std::string(FLOWMAR_EXAMPLES) + "/boosters.json");
    ASSERT_TRUE(read.ok());
    Execute(*read.document);
    const GridContent grid = fanResultsGrid(*read.document);
    ASSERT_GT(grid.rowCount(), 0);
    const Workbook book = gridWorkbook(grid, "Fan Results");
    ASSERT_EQ(book.sheets.size(), 1U);
    EXPECT_EQ(book.sheets[0].name, "Fan Results");
    // The sheet has one row more than the grid's data rows, because its row 0 carries the column
    // headings.
    ASSERT_EQ(book.sheets[0].rows.size(), static_cast<std::size_t>(grid.rowCount() + 1));
    // The header column holds only row numbers here, so the sheet starts at the first data column.
    const int shift = grid.cell(1, 0).written ? 0 : 1;
    int numbers = 0;
    // The loop runs through columnCount inclusive because grid data columns are 1-based; sheet
    // column = grid column - shift.
    for (int column = shift; column <= grid.columnCount(); ++column) {
        EXPECT_EQ(std::get<std::string>(at(book, 0, column - shift).value),
                  grid.cell(0, column).value.text);
        for (int row = 1; row <= grid.rowCount(); ++row) {
            const GridValue& value = grid.cell(row, column).value;
            const auto& cell = at(book, row, column - shift).value;
            if (value.isNumber) {
                ASSERT_TRUE(std::holds_alternative<double>(cell)) << row << "," << column;
                // Exact equality: the cell must hold the grid's double itself, not a value parsed
                // back from its rounded display.
                EXPECT_EQ(std::get<double>(cell), value.number);
                ++numbers;
            } else if (!value.text.empty()) {
                EXPECT_EQ(std::get<std::string>(cell), value.text);
            }
        }
    }
    EXPECT_GT(numbers, 0) << "the results are numbers";

    testing::TempFolder folder;
    ASSERT_TRUE(writeWorkbook(folder / "fans.xlsx", book).ok());
    const auto cells = testing::workbookSheetCells(folder / "fans.xlsx", 1);
    ASSERT_TRUE(cells.has_value());
    // Cell "A1" of the written first sheet must hold the heading of the first grid column the
    // sheet keeps.
    EXPECT_EQ(cells->at(columnName(0) + "1").value, grid.cell(0, shift).value.text);
}

TEST(GridWorkbook, AWrittenHeaderColumnIsKeptAsNames) {
    // Two data rows and one data column; writing names into column 0 makes gridWorkbook keep that
    // column, so nothing is shifted.
    GridContent grid(2, 1);
    grid.setHeaderText(1, "Q (m³/s)");
    grid.setValue(1, 0, std::string("Fan 1"));
    grid.setValue(1, 1, 4.25);
    grid.setValue(2, 0, std::string("Total"));
    const Workbook book = gridWorkbook(grid, "Sheet");
    ASSERT_EQ(book.sheets[0].rows.size(), 3U);
    EXPECT_EQ(std::get<std::string>(at(book, 0, 1).value), "Q (m³/s)");
    EXPECT_EQ(std::get<std::string>(at(book, 1, 0).value), "Fan 1");
    EXPECT_EQ(std::get<double>(at(book, 1, 1).value), 4.25);
    EXPECT_EQ(std::get<std::string>(at(book, 2, 0).value), "Total");
    // "Total" has no value in column 1, so its sheet cell holds std::monostate rather than an
    // empty string or zero.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(at(book, 2, 1).value));
}

} // namespace
} // namespace flowmar
