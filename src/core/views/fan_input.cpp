/*
 * Builds the fan input grid and the printed fan input listing from the document's entered fan
 * arrays. Fans are numbered from 1, up to the document's fan count clamped to kMaxFans. fillRow
 * fills one grid row and fanBlock lays out one listing block. fanInputReport gathers the blocks;
 * fanInputPages hands them to drawFanReportPages with the printable area's width, and
 * fanInputLines hands them to fanReportLines at an A4 portrait width. A block's rows carry y
 * offsets from its first line, 0 or negative, each lower line more negative.
 */
#include "core/views/fan_input.h"

#include "core/model/flowmar_doc.h"
#include "core/model/number_text.h"
#include "core/model/units.h"

#include <algorithm>
#include <array>

namespace flowmar {

namespace {

// Page x of the left column of each block, and of the first column of its curve points.
constexpr int kLeftX = 100;
constexpr int kCurveX = 200;

using Headers = std::array<std::string_view, fan_input::kColumnCount + 1>;

// Entry 0 heads the row numbers; entries 1 to 8 follow fillRow's columns.
constexpr Headers kSIHeaders{"No.",
                             "Manufacturer",
                             "Model",
                             "Setting",
                             "Distance (m)",
                             "Density (kg/m³)",
                             "Fixed Press (Pa)",
                             "Apply Fixed P?",
                             "Fan Curve Exists?"};
constexpr Headers kImperialHeaders{"No.",
                                   "Manufacturer",
                                   "Model",
                                   "Setting",
                                   "Distance (ft)",
                                   "Density (lb/ft³)",
                                   "Fixed Press (in.w.g.)",
                                   "Apply Fixed P?",
                                   "Fan Curve Exists?"};

constexpr std::string_view kYes = "YES";
constexpr std::string_view kNo = "NO";

// printf-style formats for the listing's lines in one unit system; each takes a value already
// converted by toShown.
struct LineFormats {
    const char* density;
    const char* distance;
    const char* fixedPressure;
    const char* pointPressure;
    const char* pointQuantity;
};

constexpr LineFormats kSIFormats{
    "Fan Curve Density = %.3f (kg/m³)", "Distance along Duct = %.1f (m)",
    "Specified Fixed Pressure = %.0f (Pa)", "%.0f (Pa)", "%.2f (m³/s)"};
constexpr LineFormats kImperialFormats{
    "Fan Curve Density = %.3f (lb/ft³)", "Distance along Duct = %.1f (ft)",
    "Specified Fixed Pressure = %.2f (in.w.g.)", "%.2f (in.w.g.)", "%.2f (kcfm)"};

// A negative fan count gives no rows.
int fanRows(const CFlowmarDoc& doc) {
    return std::clamp(doc.fanCount, 0, kMaxFans);
}

std::string orDefault(const std::string& text, std::string_view fallback) {
    return text.empty() ? std::string(fallback) : text;
}

void fillRow(GridContent& grid, const CFlowmarDoc& doc, int i) {
    const auto f = static_cast<std::size_t>(i);
    const int units = doc.unitSystem;
    grid.setValue(i, 1, doc.fanManufacturer[f]);
    grid.setValue(i, 2, doc.fanModel[f]);
    grid.setValue(i, 3, doc.fanSetting[f]);
    grid.setValue(i, 4, toShown(Quantity::Length, doc.fanDistance[f], units));
    // A density of exactly 0 is shown as NA; any other value, negative included, is converted.
    if (doc.fanCurveDensity[f] == 0) {
        grid.setValue(i, 5, std::string("NA"));
    } else {
        grid.setValue(i, 5, toShown(Quantity::Density, doc.fanCurveDensity[f], units));
    }
    grid.setValue(i, 6, toShown(Quantity::FanPressure, doc.fanFixedPressure[f], units));
    // YES needs both a flag of exactly 1 and a nonzero pressure: a flag of 1 with a pressure of 0
    // shows NO.
    const bool applied = doc.fanFixedPressureFlag[f] == 1 && doc.fanFixedPressure[f] != 0;
    grid.setValue(i, 7, std::string(applied ? kYes : kNo));
    // Only a value of exactly 1 counts as an existing curve.
    grid.setValue(i, 8, std::string(doc.fanHasCurve[f] == 1 ? kYes : kNo));
}

FanReportBlock fanBlock(const CFlowmarDoc& doc, int i, int pageWidth, int h) {
    const auto f = static_cast<std::size_t>(i);
    const int units = doc.unitSystem;
    const LineFormats& formats = isImperial(units) ? kImperialFormats : kSIFormats;
    // Integer steps: for h = 40, a line step of 50 and a gap of 60; for h = 30, 37 and 45, the
    // first rounded down from 37.5.
    const int lineStep = 5 * h / 4;
    const int gap = 3 * h / 2;
    // The right-hand texts start halfway across the page width.
    const int rightX = pageWidth / 2;
    // A negative point count lists no points, and a count above kMaxCurvePoints is cut to it.
    const int points = std::clamp(doc.fanCurvePointCount[f], 0, kMaxCurvePoints);

    // Four lines at the left, each paired with the line at the same index on the right.
    const std::array<std::string, 4> left{
        formatInt("Fan Number = %.i", i),
        orDefault(doc.fanManufacturer[f], "No Fan Manufacturer Given"),
        orDefault(doc.fanModel[f], "No Fan Model Given"),
        orDefault(doc.fanSetting[f], "No Fan Setting Given"),
    };
    // Unlike the grid, the listing treats any density or fixed pressure that is not above 0 as not
    // entered.
    const std::array<std::string, 4> right{
        doc.fanCurveDensity[f] > 0
            ? formatNonzero(formats.density,
                            toShown(Quantity::Density, doc.fanCurveDensity[f], units))
            : std::string("No Fan Curve Density Input."),
        formatDouble(formats.distance, toShown(Quantity::Length, doc.fanDistance[f], units)),
        doc.fanFixedPressure[f] > 0
            ? formatDouble(formats.fixedPressure,
                           toShown(Quantity::FanPressure, doc.fanFixedPressure[f], units))
            : std::string("No Fixed Pressure Input."),
        doc.fanHasCurve[f] == 1 ? std::string("Fan Curve Exists.")
                                : std::string("No Fan Curve Input."),
    };

    FanReportBlock block;
    block.fan = i;
    for (std::size_t k = 0; k < left.size(); ++k) {
        block.rows.push_back(
            {-static_cast<double>(k) * lineStep, {{kLeftX, left[k]}, {rightX, right[k]}}});
    }
    // The curve heading sits 2h below the fourth line: for h = 40 that is −150 − 80 = −230, and
    // each point goes one line step lower.
    double y = -3.0 * lineStep - 2.0 * h;
    if (points > 0) {
        block.rows.push_back({y, {{kCurveX, "FAN CURVE."}}});
        for (int m = 1; m <= points; ++m) {
            const auto p = static_cast<std::size_t>(m);
            y -= lineStep;
            // Point m's pressure, quantity and efficiency go at kCurveX and a fifth and two fifths
            // of the page width further right; the curve arrays are indexed by point first, then
            // fan.
            block.rows.push_back(
                {y,
                 {{kCurveX,
                   formatDouble(formats.pointPressure,
                                toShown(Quantity::FanPressure, doc.fanCurvePressure[p][f], units))},
                  {kCurveX + pageWidth / 5,
                   formatDouble(formats.pointQuantity,
                                toShown(Quantity::AirQuantity, doc.fanCurveQuantity[p][f], units))},
                  {kCurveX + 2 * pageWidth / 5,
                   formatDouble("%.1f Pct", doc.fanCurveEfficiency[p][f])}}});
        }
    }
    // A rule one gap below the last line, and the next block one more gap lower: with h = 40 and
    // no points the rule is at −290 and advance is 350, while reserved is 5 × 50 + 2 × 60 = 370.
    y -= gap;
    block.rules.push_back(y);
    y -= gap;
    block.advance = -y;
    block.reserved = 5.0 * lineStep + 2.0 * gap + static_cast<double>(points) * lineStep;
    return block;
}

} // namespace

GridContent fanInputGrid(const CFlowmarDoc& doc) {
    using fan_input::kColumnCount;
    const bool imp = isImperial(doc.unitSystem);
    const int rows = fanRows(doc);
    GridContent grid;
    // Without fans only the column count is set, with no rows or cell styles, and the headers
    // below are still written.
    if (rows == 0) {
        grid.setColumnCount(kColumnCount + 1);
    } else {
        grid.setColumnCount(kColumnCount);
        grid.setRowCount(rows);
        // The lock is lifted only while styles and values are set, and restored before the headers
        // are written.
        grid.setReadOnlyLock(false);
        grid.applyStyle(1, 1, rows, kColumnCount, GridStyle().setReadOnly());
        // Columns 4 to 6 are distance, density and fixed pressure: 2, 3 and 2 decimals in
        // Imperial, 1, 3 and 0 in SI.
        grid.applyStyle(1, 4, rows, 4, GridStyle().setDecimals(imp ? 2 : 1));
        grid.applyStyle(1, 5, rows, 5, GridStyle().setDecimals(3));
        grid.applyStyle(1, 6, rows, 6, GridStyle().setDecimals(imp ? 2 : 0));
        grid.applyStyle(1, 1, rows, kColumnCount, GridStyle().setAlignment(GridAlignment::Right));
        for (int i = 1; i <= rows; ++i) {
            fillRow(grid, doc, i);
        }
        grid.setReadOnlyLock(true);
    }
    const Headers& headers = imp ? kImperialHeaders : kSIHeaders;
    for (int c = 0; c <= kColumnCount; ++c) {
        grid.setHeaderText(c, std::string(headers[static_cast<std::size_t>(c)]));
    }
    grid.applyStyle(0, 1, 0, kColumnCount, GridStyle().setAlignment(GridAlignment::Centre));
    grid.setColumnWidths(1, kColumnCount, 100);
    // Column 6 is wider in Imperial, whose header carries the longer in.w.g. unit.
    grid.setColumnWidth(6, imp ? 120 : 100);
    return grid;
}

FanReport fanInputReport(const CFlowmarDoc& doc, int pageWidth, int h) {
    FanReport report;
    report.heading = std::string(fan_input::kHeading);
    report.top = -100;
    report.bottomGap = 200;
    // One block per fan, in fan order, whether or not it has a curve.
    for (int i = 1; i <= fanRows(doc); ++i) {
        report.blocks.push_back(fanBlock(doc, i, pageWidth, h));
    }
    return report;
}

std::vector<Drawing> fanInputPages(const CFlowmarDoc& doc, const PageRect& page) {
    const int h = reportFontHeight();
    // The same h sizes the blocks and is passed to the page drawing, so the two stay in step.
    return drawFanReportPages(fanInputReport(doc, static_cast<int>(page.right - page.left), h),
                              page, h);
}

std::vector<std::string> fanInputLines(const CFlowmarDoc& doc) {
    // A fixed A4 portrait width, so the text lines do not depend on a printer's page.
    const int pageWidth = static_cast<int>(kA4Portrait.right - kA4Portrait.left);
    return fanReportLines(fanInputReport(doc, pageWidth, reportFontHeight()));
}

} // namespace flowmar
