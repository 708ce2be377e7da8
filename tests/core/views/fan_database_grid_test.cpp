/*
 * Tests the grids built for the fan database list, the fan picker and the fan curve editor. Each
 * is a GridContent read through shownText, cell, number and columnWidth, with row 0 as the header
 * and column 0 as the row numbers. The curve editor tests follow a round trip: curveEditorGrid
 * shows the rows in per-unit formats and enterText types into cells. readCurveEditorGrid reads
 * back typed cells at full precision, keeps the stored values of untouched cells, and reads
 * nothing on the first bad text. acceptCurveEditor checks the setting, then the density, then the
 * grid.
 */
#include "core/fans/fan_database_doc.h"
#include "core/model/units.h"
#include "core/views/fan_database_grid.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace flowmar {
namespace {

// Fans are numbered from 1. Slot 4 is filled past fanCount so a grid that read beyond the count
// would show an extra row, and a firstDensity of 0 gives a fan without a density.
CFanDatabaseDoc threeFans(int unitSystem, double firstDensity) {
    CFanDatabaseDoc db;
    db.unitSystem = unitSystem;
    db.fanCount = 3;
    for (int i = 1; i <= 3; ++i) {
        db.fans[i].manufacturer = "Maker " + std::to_string(i);
        db.fans[i].model = "M" + std::to_string(i);
        db.fans[i].setting = "S" + std::to_string(i);
        db.fans[i].curveDensity = 1.2;
    }
    db.fans[1].curveDensity = firstDensity;
    db.fans[4].manufacturer = "beyond the count";
    return db;
}

// The density column converts to the database's units and changes its header and decimals. Every
// cell is read-only, and one row is shown per counted fan, so slot 4 never appears.
TEST(FanDatabaseGrid, OneReadOnlyRowPerFanWithTheDensityInTheDatabaseUnits) {
    struct Case {
        const char* why;
        int units;
        double firstDensity;
        int rows;
        std::string density; // fan 2's density as shown
        std::string first;   // fan 1's
        const char* header;
    };
    const Case cases[] = {
        {"SI: kg/m³ to one decimal", kSI, 1.2, 3, "1.2", "1.2", "Fan Curve Density (kg/m³)"},
        // 1.2 kg/m³ is 0.0749 lb/ft³: three decimals, converted, not the stored SI value.
        {"Imperial: lb/ft³ to three decimals", kImperial, 1.2, 3, "0.075", "0.075",
         "Fan Curve Density (lb/ft³)"},
        // A fan without a density is listed like the others, its density "NA".
        {"first fan without a density", kSI, 0, 3, "1.2", "NA", "Fan Curve Density (kg/m³)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Three rows are expected even though slot 4 holds a name, which checks that the grid
        // stops at fanCount.
        const GridContent grid = fanDatabaseGrid(threeFans(c.units, c.firstDensity));
        EXPECT_EQ(grid.rowCount(), c.rows);
        EXPECT_EQ(grid.columnCount(), 4);
        EXPECT_EQ(grid.shownText(0, 1), "Fan Manufacturer");
        EXPECT_EQ(grid.shownText(0, 4), c.header);
        EXPECT_EQ(grid.columnWidth(3), 110);
        if (c.rows == 0) {
            continue;
        }
        EXPECT_EQ(grid.shownText(2, 1), "Maker 2");
        EXPECT_EQ(grid.shownText(3, 3), "S3");
        EXPECT_EQ(grid.shownText(2, 4), c.density);
        EXPECT_EQ(grid.shownText(1, 4), c.first);
        EXPECT_TRUE(grid.cell(1, 1).readOnly);
        EXPECT_TRUE(grid.cell(3, 4).readOnly);
    }
}

// The picker always has 100 rows whatever the file holds; rows after the last fan stay blank.
// Names align left and settings align right.
TEST(SelectFanGrid, AlwaysHundredRowsWithEmptyRowsAfterTheLastFan) {
    SelectFanValues values;
    for (int i = 1; i <= 5; ++i) {
        values.manufacturer[i] = "Maker " + std::to_string(i);
        values.model[i] = "M" + std::to_string(i);
        values.setting[i] = "S" + std::to_string(i);
    }
    const GridContent grid = selectFanGrid(values);
    EXPECT_EQ(grid.rowCount(), 100);
    EXPECT_EQ(grid.columnCount(), 3);
    EXPECT_EQ(grid.shownText(0, 2), "Model");
    EXPECT_EQ(grid.shownText(5, 1), "Maker 5");
    EXPECT_EQ(grid.shownText(5, 3), "S5");
    EXPECT_EQ(grid.shownText(6, 1), "") << "after the file's last fan";
    EXPECT_EQ(grid.shownText(100, 2), "");
    EXPECT_EQ(grid.shownText(100, 0), "100") << "the row numbers reach 100";
    EXPECT_EQ(grid.columnWidth(2), 85) << "short names keep the usual width";
    // The first grid was built before this change, so the setting is altered and a new grid built
    // to check that column 3 widens past 16 × 6 to show the whole text.
    values.setting[3] = "110 kW two-stage"; // longer than the editor takes, as files may hold
    EXPECT_GT(selectFanGrid(values).columnWidth(3), 16 * 6) << "no name is cut";
    EXPECT_EQ(grid.cell(1, 1).alignment, GridAlignment::Left);
    EXPECT_EQ(grid.cell(1, 3).alignment, GridAlignment::Right);
}

// The editor shows 15 rows, pressure to three decimals and quantity to the unit's decimals. The
// power column is computed by fanInputPower on opening, greyed and read-only, and typing into it
// fails.
TEST(CurveEditorGrid, ShowsTheRowsInTheEditorsFormatsAndReadsBackTheTypedOnes) {
    struct Case {
        const char* why;
        int units;
        const char* pressureHeader;
        std::string quantity; // row 1's quantity as shown
        const char* powerHeader;
    };
    const Case cases[] = {
        {"SI: one decimal of m³/s", kSI, "P (Pa)", "12.3", "FIP (kW)"},
        {"Imperial: two decimals of kcfm", kImperial, "P (in.w.g.)", "12.35", "FIP (hp)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CurveEditorValues values;
        values.unitSystem = c.units;
        // The row fields are pressure, quantity, efficiency and power, in that order; power is 0
        // here and filled in on the next line.
        values.rows[1] = {1500.25, 12.346, 70, 0};
        values.rows[1].fanInputPower = fanInputPower(values.rows[1], c.units);
        GridContent grid = curveEditorGrid(values);
        EXPECT_EQ(grid.rowCount(), 15);
        EXPECT_EQ(grid.shownText(0, 1), c.pressureHeader);
        EXPECT_EQ(grid.shownText(0, 4), c.powerHeader);
        EXPECT_EQ(grid.shownText(1, 1), "1500.250");
        EXPECT_EQ(grid.shownText(1, 2), c.quantity);
        // Cells keep 13 significant digits.
        EXPECT_NEAR(grid.number(1, 4), values.rows[1].fanInputPower,
                    values.rows[1].fanInputPower * 1e-12)
            << "computed on opening";
        EXPECT_TRUE(grid.cell(1, 4).readOnly);
        EXPECT_EQ(grid.cell(15, 4).interior, GridStyle::readOnlyGrey());
        EXPECT_FALSE(grid.cell(15, 3).readOnly);
        EXPECT_FALSE(grid.enterText(2, 4, "9")) << "a person cannot type a power";

        // What a person types replaces the rows, with all its digits; a blank cell reads as 0,
        // and the power is not recomputed while typing nor read back.
        ASSERT_TRUE(grid.enterText(2, 1, "800.12345"));
        ASSERT_TRUE(grid.enterText(2, 2, " 9.5 "));
        ASSERT_TRUE(grid.enterText(1, 3, ""));
        // Reading into a copy keeps values as the reference for what the grid started from.
        CurveEditorValues read = values;
        // An empty result means every typed cell was accepted.
        EXPECT_FALSE(readCurveEditorGrid(grid, read));
        EXPECT_EQ(read.rows[2].pressure, 800.12345);
        EXPECT_EQ(read.rows[2].quantity, 9.5);
        EXPECT_EQ(read.rows[1].efficiency, 0);
        // Row 1's pressure cell was not typed into, so the stored 1500.25 comes back rather than
        // the text "1500.250" that the cell shows.
        EXPECT_EQ(read.rows[1].pressure, 1500.25) << "the stored value, not the shown one";
        EXPECT_EQ(read.rows[1].quantity, 12.346) << "the stored value, not the shown one";
        EXPECT_EQ(read.rows[1].fanInputPower, values.rows[1].fanInputPower);
    }
}

// An untouched cell keeps its row's value with every digit, beyond the 13 a cell's text holds.
TEST(CurveEditorGrid, UntouchedCellsKeepEveryDigit) {
    CurveEditorValues values;
    values.unitSystem = kImperial;
    values.rows[1] = {10.036750000000001, 42.970692000000005, 71.23456789012345, 0};
    values.rows[2] = {1.0 / 3.0, 2.0 / 3.0, 0, 0};
    const GridContent grid = curveEditorGrid(values);
    CurveEditorValues read = values;
    EXPECT_FALSE(readCurveEditorGrid(grid, read));
    for (int m = 1; m <= 2; ++m) {
        EXPECT_EQ(read.rows[m].pressure, values.rows[m].pressure);
        EXPECT_EQ(read.rows[m].quantity, values.rows[m].quantity);
        EXPECT_EQ(read.rows[m].efficiency, values.rows[m].efficiency);
    }
}

// A typed cell must be one whole number in the locale's form; the first that is not is named by
// its row and column and nothing is read.
TEST(CurveEditorGrid, TypedCellThatIsNoWholeNumberIsRefusedByRowAndColumn) {
    // A read that stopped at the first non-digit would have taken "2,500" as 2 Pa; instead the
    // whole text must be one number. The refusal carries the row, the column and the column's
    // header in its message.
    struct Case {
        const char* why;
        int units;
        int row;
        int column;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        // Read as far as it went, "2,500" Pa was 2 Pa and the curve was accepted.
        {"a thousands separator", kSI, 3, 1, "2,500", "Enter a number for P (Pa) in row 3."},
        {"a word", kImperial, 7, 2, "fast", "Enter a number for Q (kcfm) in row 7."},
        {"a unit after the number", kSI, 15, 3, "70%", "Enter a number for Eff (%) in row 15."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CurveEditorValues values;
        values.unitSystem = c.units;
        values.rows[1] = {1500, 12, 70, 0};
        GridContent grid = curveEditorGrid(values);
        ASSERT_TRUE(grid.enterText(1, 1, "1600"));
        ASSERT_TRUE(grid.enterText(c.row, c.column, c.text));
        CurveEditorValues read = values;
        const std::optional<CurveCellRefusal> refusal = readCurveEditorGrid(grid, read);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->row, c.row);
        EXPECT_EQ(refusal->column, c.column);
        EXPECT_EQ(refusal->message, c.message);
        // Row 1 was typed as 1600 yet stays 1500, so a refusal anywhere leaves every row unread.
        EXPECT_EQ(read.rows[1].pressure, 1500) << "nothing is read";
    }
}

// The editor's OK checks the texts, then the density, then the grid, and takes all or nothing.
TEST(CurveEditorGrid, OkNamesTheFirstRefusedBoxOrCell) {
    CurveEditorValues values;
    values.unitSystem = kSI;
    values.setting = "110 kW two-stage";
    values.curveDensity = 1.225;
    values.rows[1] = {1500, 12, 70, 0};
    const CurveEditorTexts untouched{"", "", values.setting};
    GridContent grid = curveEditorGrid(values);
    ASSERT_TRUE(grid.enterText(2, 2, "2,500"));

    CurveEditorValues read = values;
    // A setting text the check refuses is reported before the bad density and the bad cell are
    // looked at.
    auto refusal = acceptCurveEditor(read, {"", "", "01234567890"}, "x", grid);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->box, CurveEditorBox::Setting);
    refusal = acceptCurveEditor(read, untouched, "x", grid);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->box, CurveEditorBox::Density);
    refusal = acceptCurveEditor(read, untouched, "1.2", grid);
    ASSERT_TRUE(refusal);
    // The refused cell is row 2, column 2, the quantity typed as "2,500".
    EXPECT_EQ(refusal->box, CurveEditorBox::Cell);
    EXPECT_EQ(refusal->row, 2);
    EXPECT_EQ(refusal->column, 2);
    EXPECT_EQ(read.rows, values.rows);
    EXPECT_EQ(read.setting, values.setting);

    ASSERT_TRUE(grid.enterText(2, 2, "2500"));
    ASSERT_TRUE(grid.enterText(2, 1, "900"));
    // Typing over the refused cell with "2500" clears it, so acceptance now returns no refusal.
    EXPECT_FALSE(acceptCurveEditor(read, untouched, "1.15", grid));
    EXPECT_EQ(read.curveDensity, 1.15);
    EXPECT_EQ(read.rows[2].quantity, 2500);
    EXPECT_EQ(read.setting, "110 kW two-stage");
}

} // namespace
} // namespace flowmar
