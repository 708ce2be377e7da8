/*
 * Checks the fan input views against literal text: the input grid's cells, headers, read-only
 * flags, alignment and widths in SI and Imperial units, the reordering done by sortFans, the
 * report lines from fanInputLines, and the way fanInputPages splits that report over pages. Each
 * test starts from the shared duct model and adds curve or fixed-pressure fans through the support
 * helpers. It then sets document fields directly before building a view. Values are stored in SI
 * and converted only for display, so switching unitSystem after the fans are added is enough to
 * test the Imperial output.
 */
#include "core/commands/fan_commands.h"
#include "core/model/flowmar_doc.h"
#include "core/model/units.h"
#include "core/views/fan_input.h"
#include "core/views/fan_results.h"
#include "support/models.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace flowmar {
namespace {

using testing::addCurveFan;
using testing::addFixedPressureFan;

// Walks the data columns from 1 to columnCount() and leaves out the row-number column 0, so a row
// of eight columns gives eight strings in column order.
std::vector<std::string> rowTexts(const GridContent& grid, int row) {
    std::vector<std::string> texts;
    for (int c = 1; c <= grid.columnCount(); ++c) {
        texts.push_back(grid.shownText(row, c));
    }
    return texts;
}

// Needs an exact match of a whole text; a text that only contains the string does not count.
bool hasText(const Drawing& page, const std::string& text) {
    const std::vector<Text> texts = page.texts();
    return std::any_of(texts.begin(), texts.end(), [&](const Text& t) { return t.text == text; });
}

TEST(FanInputGrid, RowsInSIWithTheirFormatsAndYesNoRules) {
    CFlowmarDoc doc = testing::ductModel();
    // The returned index doubles as the fan's grid row, since fans are numbered 1, 2, 3 in the
    // order they are added. The trailing 1.2 is the curve density, which the grid shows as
    // "1.200".
    const int curve = addCurveFan(doc, 123.45, {{3000, 2, 60}, {1000, 8, 70}}, 1.2);
    doc.fanManufacturer[curve] = "Quarry Fans";
    doc.fanModel[curve] = "QF-900";
    doc.fanSetting[curve] = "Blade 30°";
    // A fan at 400 m with 1500.4 Pa. SI fixed pressures are shown in whole pascals, so row 2 reads
    // "1500", and a fan with no curve density shows "NA".
    addFixedPressureFan(doc, 400, 1500.4);
    // Tagged "Use Fixed Pressure?" but with no pressure: not applied.
    const int tagged = addFixedPressureFan(doc, 600, 0);
    // Three fans give three rows. The curve fan's fixed pressure reads "0", and its flags read NO
    // for fixed pressure and YES for the curve.
    const GridContent grid = fanInputGrid(doc);
    ASSERT_EQ(grid.rowCount(), 3);
    ASSERT_EQ(grid.columnCount(), 8);
    EXPECT_EQ(rowTexts(grid, 1), (std::vector<std::string>{"Quarry Fans", "QF-900", "Blade 30°",
                                                           "123.5", "1.200", "0", "NO", "YES"}));
    EXPECT_EQ(rowTexts(grid, 2),
              (std::vector<std::string>{"", "", "", "400.0", "NA", "1500", "YES", "NO"}));
    // tagged is the third fan added, so it is read from row 3, column 7.
    EXPECT_EQ(grid.shownText(tagged, 7), "NO");
    // Row 0 holds the headers and column 0 holds the fan numbers.
    EXPECT_EQ(grid.shownText(0, 0), "No.");
    EXPECT_EQ(grid.shownText(0, 5), "Density (kg/m³)");
    EXPECT_EQ(grid.shownText(0, 6), "Fixed Press (Pa)");
    EXPECT_EQ(grid.cell(0, 6).alignment, GridAlignment::Centre);
    // Every data cell of a row is read-only and right-aligned, while the headers are centred. Each
    // SI column is 100 units wide.
    for (int c = 1; c <= 8; ++c) {
        EXPECT_TRUE(grid.cell(2, c).readOnly) << c;
        EXPECT_EQ(grid.cell(2, c).alignment, GridAlignment::Right) << c;
        EXPECT_EQ(grid.columnWidth(c), 100) << c;
    }
}

TEST(FanInputGrid, ImperialUnitsFormatsAndWidths) {
    CFlowmarDoc doc = testing::ductModel();
    addCurveFan(doc, 30.48, {{3000, 2}, {1000, 8}}, 1.2);
    addFixedPressureFan(doc, 100, 1000);
    // Set after the fans are added: the stored SI values are converted only when the grid is
    // built.
    doc.unitSystem = kImperial;
    const GridContent grid = fanInputGrid(doc);
    // 30.48 m is 100 ft; 1.2 kg/m³ × 0.06242796 = 0.075 lb/ft³; 1000 Pa × 0.0040147 = 4.01.
    EXPECT_EQ(grid.shownText(1, 4), "100.00");
    EXPECT_EQ(grid.shownText(1, 5), "0.075");
    EXPECT_EQ(grid.shownText(2, 6), "4.01");
    // Imperial distances take two decimals ("100.00"), where SI takes one, as "123.5" in the test
    // above shows.
    EXPECT_EQ(grid.shownText(0, 4), "Distance (ft)");
    EXPECT_EQ(grid.shownText(0, 6), "Fixed Press (in.w.g.)");
    // Only the fixed-pressure column widens, to 120; the density column keeps its 100.
    EXPECT_EQ(grid.columnWidth(6), 120);
    EXPECT_EQ(grid.columnWidth(5), 100);
}

TEST(FanInputGrid, NoFansGivesNoRows) {
    const GridContent grid = fanInputGrid(testing::ductModel());
    // With no fans only the header row is built, and its headers are still filled in.
    EXPECT_EQ(grid.rowCount(), 0);
    EXPECT_EQ(grid.columnCount(), 9);
    EXPECT_EQ(grid.shownText(0, 8), "Fan Curve Exists?");
}

// Sort Fans renumbers the entered fans, and each fan's result of the last Execute moves with it.
TEST(FanInputGrid, SortFansReordersTheInputAndTheResultsTogether) {
    CFlowmarDoc doc = testing::ductModel();
    // With ten segments the flow of segment s is branchFlow[10 + s]. So branchFlow[11] below is
    // the flow of segment 1, which all three fans share.
    doc.segmentCount = 10;
    for (const auto& [distance, name] : {std::pair{5.0, "A"}, {5.0, "B"}, {1.0, "C"}}) {
        const int i = addFixedPressureFan(doc, distance, 100);
        doc.fanModel[i] = name;
        doc.results.fanSegment[i] = 1;
    }
    doc.results.fanPressure[1] = 1111; // fan A ran on a curve in the last solution
    doc.results.branchFlow[11] = 2;
    // Fans are put in ascending distance, so C at 1.0 m comes first. A and B tie at 5.0 m and end
    // up as B, then A.
    sortFans(doc);
    const GridContent input = fanInputGrid(doc);
    EXPECT_EQ(input.shownText(1, 2), "C");
    EXPECT_EQ(input.shownText(2, 2), "B");
    EXPECT_EQ(input.shownText(3, 2), "A") << "equal distances: the first found moves";
    EXPECT_EQ(input.shownText(1, 4), "1.0");
    const GridContent results = fanResultsGrid(doc);
    EXPECT_EQ(results.shownText(1, 3), "C") << "entered data moved";
    EXPECT_EQ(results.shownText(3, 3), "A");
    // Fan A's 1111 Pa is shown in kPa with two decimals, in the row A was sorted into.
    EXPECT_EQ(results.shownText(3, 5), "1.11") << "fan A's result moved with it to row 3";
    EXPECT_NE(results.shownText(1, 5), "1.11");
}

TEST(FanInputReport, ListsACurvesPointsButNotItsFreeDeliveryPoint) {
    CFlowmarDoc doc = testing::ductModel();
    // A density of 0 counts as no density, so the report says "No Fan Curve Density Input."
    const int i =
        addCurveFan(doc, 100, {{3000, 2, 60}, {2500, 4, 70}, {1800, 6, 75}, {900, 8, 65}}, 0);
    // The free-delivery point that the curve rules add stays out of the listing.
    doc.fanCurvePressure[5][i] = 0;
    // Point index 5 is the first index after the four entered points. The curve arrays are indexed
    // by point first, then by fan.
    doc.fanCurveQuantity[5][i] = 10.57;
    doc.fanManufacturer[i] = "Quarry Fans";
    const int fixed = addFixedPressureFan(doc, 250, 1500);
    // A fixed-pressure fan that has a density still prints it, and its block has no FAN CURVE
    // section.
    doc.fanCurveDensity[fixed] = 1.2;
    // The left column is padded so that every right-hand entry starts at the same place. A blank
    // line separates blocks, and a curve fan's points follow under the FAN CURVE heading, with
    // pressure, quantity and efficiency in fixed-width columns.
    const std::vector<std::string> expected{
        "Flowmar Version 1.0 - Fan Input Data",
        "------------------------------------",
        "",
        "Fan Number = 1                                 No Fan Curve Density Input.",
        "Quarry Fans                                    Distance along Duct = 100.0 (m)",
        "No Fan Model Given                             No Fixed Pressure Input.",
        "No Fan Setting Given                           Fan Curve Exists.",
        "",
        "     FAN CURVE.",
        "     3000 (Pa)            2.00 (m³/s)          60.0 Pct",
        "     2500 (Pa)            4.00 (m³/s)          70.0 Pct",
        "     1800 (Pa)            6.00 (m³/s)          75.0 Pct",
        "     900 (Pa)             8.00 (m³/s)          65.0 Pct",
        "",
        "Fan Number = 2                                 Fan Curve Density = 1.200 (kg/m³)",
        "No Fan Manufacturer Given                      Distance along Duct = 250.0 (m)",
        "No Fan Model Given                             Specified Fixed Pressure = 1500 (Pa)",
        "No Fan Setting Given                           No Fan Curve Input.",
    };
    EXPECT_EQ(fanInputLines(doc), expected);
}

TEST(FanInputReport, ImperialLines) {
    CFlowmarDoc doc = testing::ductModel();
    addCurveFan(doc, 30.48, {{1000, 2, 60}, {500, 4, 70}}, 1.2);
    addFixedPressureFan(doc, 30.48, 1000);
    doc.unitSystem = kImperial;
    const std::vector<std::string> lines = fanInputLines(doc);
    const auto has = [&](const std::string& fragment) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(fragment) != std::string::npos;
        });
    };
    // 30.48 m prints as 100.0 ft in the report: one decimal, where the Imperial grid shows two.
    EXPECT_TRUE(has("Fan Curve Density = 0.075 (lb/ft³)"));
    EXPECT_TRUE(has("Distance along Duct = 100.0 (ft)"));
    EXPECT_TRUE(has("Specified Fixed Pressure = 4.01 (in.w.g.)"));
    // A curve point: 1000 Pa × 0.0040147 = 4.01 in.w.g. and 2 m³/s × 2.1189 = 4.24 kcfm.
    EXPECT_TRUE(has("4.01 (in.w.g.)       4.24 (kcfm)"));
}

TEST(FanInputReport, PrintedWhateverTheSolutionAndSplitOnlyBetweenFans) {
    CFlowmarDoc doc = testing::ductModel();
    doc.results.boosterPressure = 1.5; // a fixed-quantity solution does not hide the input
    // Twelve fans of ten points each are too tall for one A4 page, so the report has to split.
    for (int k = 1; k <= 12; ++k) {
        addCurveFan(doc, 10.0 * k,
                    {{3000, 1, 50},
                     {2800, 2, 55},
                     {2600, 3, 60},
                     {2400, 4, 65},
                     {2200, 5, 70},
                     {2000, 6, 72},
                     {1800, 7, 74},
                     {1600, 8, 75},
                     {1400, 9, 74},
                     {1200, 10, 72}});
    }
    const std::vector<Drawing> pages = fanInputPages(doc, kA4Portrait);
    ASSERT_GT(pages.size(), 1u);
    int fan = 0;
    // The fan counter runs across all pages, so the numbers must follow 1, 2, 3 with no gap or
    // repeat where a page ends.
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const std::vector<Text> texts = pages[p].texts();
        int pointLines = 0;
        for (const Text& t : texts) {
            if (t.text.starts_with("Fan Number = ")) {
                ++fan;
                EXPECT_EQ(t.text, "Fan Number = " + std::to_string(fan));
            }
            pointLines += t.text.ends_with(" Pct") ? 1 : 0;
            // Text y values fall down the page, and no text may sit within 200 units of the bottom
            // edge.
            EXPECT_GT(t.topLeft.y, kA4Portrait.bottom + 200) << "page " << p + 1 << ": " << t.text;
        }
        // Every fan on the page with all of its ten points: no block is cut.
        const auto fans = std::count_if(texts.begin(), texts.end(), [](const Text& t) {
            return t.text.starts_with("Fan Number = ");
        });
        // Ten point lines for each fan heading on the page means no block lost points to the next
        // page.
        EXPECT_EQ(pointLines, 10 * fans) << "page " << p + 1;
        EXPECT_GT(fans, 0) << "page " << p + 1;
    }
    // All twelve fans are printed, each exactly once.
    EXPECT_EQ(fan, 12);
    EXPECT_TRUE(hasText(pages[0], "Flowmar Version 1.0 - Fan Input Data"));
    // The lines of a block step by 5h/4 with h the 10-point font's own height: 43 units.
    const std::vector<Text> first = pages[0].texts();
    // Returns the first text on page 1 that starts with the given prefix, or end() when none does.
    const auto at = [&](std::string_view start) {
        return std::find_if(first.begin(), first.end(),
                            [&](const Text& t) { return t.text.starts_with(start); });
    };
    ASSERT_NE(at("Fan Number = 1"), first.end());
    ASSERT_NE(at("No Fan Manufacturer Given"), first.end());
    // These are the first and second lines of fan 1's block; the upper line has the larger y.
    EXPECT_EQ(at("Fan Number = 1")->topLeft.y - at("No Fan Manufacturer Given")->topLeft.y, 43);
}

} // namespace
} // namespace flowmar
