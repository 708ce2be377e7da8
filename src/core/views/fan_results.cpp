/*
 * Shows a solution's fan results as a grid with one row per fan and as a printed report with one
 * block per fan; each fan's figures come from fanOperatingPoint. Fans are shown only when
 * hasFanModeResults holds. Otherwise the grid keeps only its headers and the report only its
 * heading. A block whose fan is on its curve sets chartTop and reserves extra room.
 * fanResultsPages gives drawFanReportPages a callback that draws a fan's chart through
 * drawFanResultsChart at the reference point it is handed. Values are shown in kPa, m³/s and kW,
 * or in in.w.g., kcfm and hp in Imperial.
 */
#include "core/views/fan_results.h"

#include "core/model/flowmar_doc.h"
#include "core/model/number_text.h"
#include "core/model/units.h"
#include "core/views/fan_results_chart.h"

#include <algorithm>
#include <array>

namespace flowmar {

namespace {

constexpr int kLeftX = 100;
constexpr int kChartReserve = 2000; // the page room a chart is given
constexpr int kChartDrop = 950;     // how far below its reference the next block starts

// The grid's column headers, "No." above the row numbers.
std::array<std::string, fan_results::kColumnCount + 1> headers(int unitSystem) {
    // Eleven entries, for columns 0 to 10; the pressure header takes the booster pressure's unit.
    return {"No.",
            withUnit("Distance", Quantity::Length, unitSystem),
            "Manufacturer",
            "Model",
            "Fan Curve",
            withUnit("Pressure", Quantity::BoosterPressure, unitSystem),
            withUnit("Quantity", Quantity::AirQuantity, unitSystem),
            "Efficiency (%)",
            withUnit("Air Power", Quantity::Power, unitSystem),
            withUnit("Input Power", Quantity::Power, unitSystem),
            "On Curve?"};
}

constexpr std::string_view kNotApplicable = "NA";
constexpr std::string_view kZeroEfficiency = "Zero Efficiency";
constexpr std::string_view kOn = "ON";
constexpr std::string_view kOff = "OFF";

// printf-style formats per unit system; curvePressure is used for a fan on its curve and
// fixedPressure for one that is not.
struct LineFormats {
    const char* density;
    const char* distance;
    const char* airflow;
    const char* curvePressure;
    const char* fixedPressure;
    const char* inputPower;
};

constexpr LineFormats kSIFormats{
    "Fan Curve Density = %.3f (kg/m³)", "Distance along Duct = %.1f (m)",
    "Fan Airflow : %.2f (m³/s)",        "Fan Pressure = %.2f (kPa)",
    "Fan Pressure = %.2f kPa",          "Fan Input Power = %.2f (kW)",
};
constexpr LineFormats kImperialFormats{
    "Fan Curve Density = %.3f (lb/ft³)", "Distance along Duct = %.1f (ft)",
    "Fan Airflow : %.2f (kcfm)",         "Fan Pressure = %.2f (in.w.g.)",
    "Fan Pressure = %.2f in.w.g.",       "Fan Input Power :  %.2f (hp)",
};

int fanRows(const CFlowmarDoc& doc) {
    return std::clamp(doc.fanCount, 0, kMaxFans);
}

std::string orDefault(const std::string& text, std::string_view fallback) {
    return text.empty() ? std::string(fallback) : text;
}

// Pa as kPa, or as inches of water in Imperial.
double shownPressure(double pascals, bool imperialUnits) {
    // For example, 1500 Pa is shown as 1.5 kPa.
    return imperialUnits ? pascals * imperial::kInWgPerPascal : pascals / 1000;
}

// m³/s pass unchanged in SI and become kcfm in Imperial.
double shownQuantity(double cubicMetresPerSecond, bool imperialUnits) {
    return imperialUnits ? cubicMetresPerSecond * imperial::kKcfmPerCubicMetrePerSecond
                         : cubicMetresPerSecond;
}

// The power is taken in kW and converted only for Imperial.
double shownPower(double kilowatts, bool imperialUnits) {
    return imperialUnits ? kilowatts * imperial::kHorsepowerPerKilowatt : kilowatts;
}

void fillRow(GridContent& grid, const CFlowmarDoc& doc, int i) {
    const auto f = static_cast<std::size_t>(i);
    const bool imp = isImperial(doc.unitSystem);
    const FanOperatingPoint point = fanOperatingPoint(doc, i);
    grid.setValue(i, 1, toShown(Quantity::Length, doc.fanDistance[f], doc.unitSystem));
    grid.setValue(i, 2, doc.fanManufacturer[f]);
    grid.setValue(i, 3, doc.fanModel[f]);
    grid.setValue(i, 4, doc.fanSetting[f]);
    grid.setValue(i, 5, shownPressure(point.pressure, imp));
    grid.setValue(i, 6, shownQuantity(point.quantity, imp));
    grid.setValue(i, 8, shownPower(point.airPower, imp));
    // Columns 7, 9 and 10 need a curve: without one they show NA, while pressure, quantity and air
    // power are filled either way.
    if (point.onCurve) {
        grid.setValue(i, 7, point.efficiency);
        // A zero efficiency shows a text in place of the input power.
        if (point.efficiency == 0) {
            grid.setValue(i, 9, std::string(kZeroEfficiency));
        } else {
            grid.setValue(i, 9, shownPower(point.inputPower, imp));
        }
        // ON or OFF comes from the point's offCurve flag, which is separate from onCurve.
        grid.setValue(i, 10, std::string(point.offCurve ? kOff : kOn));
    } else {
        for (const int column : {7, 9, 10}) {
            grid.setValue(i, column, std::string(kNotApplicable));
        }
    }
}

FanReportBlock fanBlock(const CFlowmarDoc& doc, int i, int pageWidth, int h) {
    const auto f = static_cast<std::size_t>(i);
    const bool imp = isImperial(doc.unitSystem);
    const LineFormats& formats = imp ? kImperialFormats : kSIFormats;
    const FanOperatingPoint point = fanOperatingPoint(doc, i);
    const int lineStep = 5 * h / 4;
    const int rightX = pageWidth / 2;

    std::array<std::string, 6> left{
        formatInt("Fan Number = %.i", i),
        orDefault(doc.fanManufacturer[f], "No Fan Manufacturer Given"),
        orDefault(doc.fanModel[f], "No Fan Model Given"),
        orDefault(doc.fanSetting[f], "No Fan Setting Given"),
        doc.fanCurveDensity[f] > 0
            ? formatNonzero(formats.density,
                            toShown(Quantity::Density, doc.fanCurveDensity[f], doc.unitSystem))
            : std::string("No Fan Curve Density Input."),
        formatDouble(formats.distance,
                     toShown(Quantity::Length, doc.fanDistance[f], doc.unitSystem)),
    };
    // Only the airflow is set here; the other slots stay empty unless filled below.
    std::array<std::string, 4> right{
        formatDouble(formats.airflow, shownQuantity(point.quantity, imp)),
    };
    if (point.onCurve) {
        right[1] = formatDouble(formats.curvePressure, shownPressure(point.pressure, imp));
        right[2] = formatDouble("Fan Efficiency = %.2f (percent)", point.efficiency);
        right[3] = point.efficiency == 0
                       ? std::string(kZeroEfficiency)
                       : formatDouble(formats.inputPower, shownPower(point.inputPower, imp));
    } else {
        // Off the curve only the pressure line is added, so slots 2 and 3 stay empty and are
        // skipped below.
        right[1] = formatDouble(formats.fixedPressure, shownPressure(point.pressure, imp));
    }

    FanReportBlock block;
    block.fan = i;
    for (std::size_t k = 0; k < left.size(); ++k) {
        FanReportRow& row = block.rows.emplace_back();
        row.y = -static_cast<double>(k) * lineStep;
        row.cells.push_back({kLeftX, std::move(left[k])});
        if (k < right.size() && !right[k].empty()) {
            row.cells.push_back({rightX, std::move(right[k])});
        }
    }
    // Two line steps below the sixth line: −(6 − 1 + 2) × lineStep, which is −350 for h = 40.
    const double afterLines = -(static_cast<double>(left.size()) - 1 + 2) * lineStep;
    // With h = 40, a block on its curve reserves 350 + 2000 = 2350 and advances 350 + 950 = 1300;
    // one off its curve reserves and advances 350.
    block.reserved = 7.0 * lineStep + (point.onCurve ? kChartReserve : 0);
    block.advance = -afterLines + (point.onCurve ? kChartDrop : 0);
    if (point.onCurve) {
        // Only blocks on their curve get a chart position, at afterLines.
        block.chartTop = afterLines;
    }
    return block;
}

} // namespace

// True only when fans exist and the results' booster pressure is exactly 0.
bool hasFanModeResults(const CFlowmarDoc& doc) {
    return fanRows(doc) > 0 && doc.results.boosterPressure == 0;
}

GridContent fanResultsGrid(const CFlowmarDoc& doc, bool firstDisplay) {
    using fan_results::kColumnCount;
    const bool imp = isImperial(doc.unitSystem);
    GridContent grid;
    // The column count is set even without results, so the headers still have columns to sit over.
    grid.setColumnCount(kColumnCount);
    if (hasFanModeResults(doc)) {
        const int rows = fanRows(doc);
        grid.setRowCount(rows);
        grid.setReadOnlyLock(false);
        grid.applyStyle(1, 1, rows, kColumnCount,
                        GridStyle().setReadOnly().setAlignment(GridAlignment::Right));
        // Column 1 is the distance; columns 5 to 9 run from pressure to input power.
        grid.applyStyle(1, 1, rows, 1, GridStyle().setDecimals(1));
        grid.applyStyle(1, 5, rows, 9, GridStyle().setDecimals(2));
        for (int i = 1; i <= rows; ++i) {
            fillRow(grid, doc, i);
        }
        grid.setReadOnlyLock(true);
    }
    const auto texts = headers(doc.unitSystem);
    for (int c = 0; c <= kColumnCount; ++c) {
        grid.setHeaderText(c, texts[static_cast<std::size_t>(c)]);
    }
    grid.applyStyle(0, 1, 0, kColumnCount, GridStyle().setAlignment(GridAlignment::Centre));
    grid.setColumnWidths(1, kColumnCount, 100);
    grid.setColumnWidth(4, 80);
    grid.setColumnWidth(10, 70);
    // The pressure column's width depends on firstDisplay: 140 in Imperial or 100 in SI on first
    // display, 110 or 100 afterwards.
    grid.setColumnWidth(5, firstDisplay ? (imp ? 140 : 100) : (imp ? 110 : 100));
    return grid;
}

FanReport fanResultsReport(const CFlowmarDoc& doc, int pageWidth, int h) {
    FanReport report;
    report.heading = std::string(fan_results::kHeading);
    report.top = -50;
    report.bottomGap = 150;
    // Without fan-mode results the report has its heading but no blocks.
    if (hasFanModeResults(doc)) {
        for (int i = 1; i <= fanRows(doc); ++i) {
            report.blocks.push_back(fanBlock(doc, i, pageWidth, h));
        }
    }
    return report;
}

std::vector<Drawing> fanResultsPages(const CFlowmarDoc& doc, const PageRect& page) {
    const int h = reportFontHeight();
    // The same h sizes the blocks and is passed to the page drawing.
    const FanReport report = fanResultsReport(doc, static_cast<int>(page.right - page.left), h);
    return drawFanReportPages(report, page, h, [&doc](Drawing& drawing, int fan, Point reference) {
        drawFanResultsChart(drawing, doc, fan, reference);
    });
}

std::vector<std::string> fanResultsLines(const CFlowmarDoc& doc) {
    // A fixed A4 portrait width, so the text lines do not depend on a printer's page.
    const int pageWidth = static_cast<int>(kA4Portrait.right - kA4Portrait.left);
    return fanReportLines(fanResultsReport(doc, pageWidth, reportFontHeight()));
}

} // namespace flowmar
