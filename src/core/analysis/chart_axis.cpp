/*
 * Picks readable axis ranges and steps for charts and draws the gridlines, tick labels and titles
 * into a Drawing. chartAxis chooses a rounded step and a start on a multiple of it. The drawing
 * functions walk low + k * step for k from 0 up to divisions and map each value into drawing
 * coordinates with the axis's at. Labels get just enough decimals to show the step exactly.
 */
#include "core/analysis/chart_axis.h"

#include "core/model/number_text.h"
#include "core/views/graph_drawing.h"
#include "core/views/nice_axis_step.h"

#include <algorithm>
#include <cmath>

namespace flowmar {

double roundChartStep(double span) {
    // A non-positive, NaN or infinite span gets a step of 1.
    if (!(span > 0) || !std::isfinite(span)) {
        return 1;
    }
    // Scales the span to four whole digits before choosing a nice step. For a span of 0.0437,
    // floor(log10) is -2, the factor is 10^5 and the scaled span is 4370.
    const double factor = std::pow(10.0, 3 - std::floor(std::log10(span)));
    const double step = NiceAxisStep(span * factor, kChartDivisions) / factor;
    // If the step is not positive, it falls back to an even split into kChartDivisions.
    return step > 0 ? step : span / kChartDivisions;
}

ChartAxis chartAxis(double low, double high, double from, double to, bool fromZero) {
    if (fromZero) {
        low = std::min(low, 0.0);
    }
    // An empty range is widened: to 0 to 1 at zero, otherwise by a tenth of low, so 50 becomes 50
    // to 55.
    if (high == low) {
        high = low + (low == 0 ? 1 : std::abs(low) * 0.1);
    }
    ChartAxis axis;
    axis.step = roundChartStep(high - low);
    // low is floored to a multiple of the step. The 1e-9 stops a high lying on a gridline from
    // gaining a division through rounding. Low 3, high 17 and step 5 give low 0 and ceil(3.4) = 4
    // divisions, ending at 20.
    axis.low = std::floor(low / axis.step) * axis.step;
    axis.divisions = std::max(1, static_cast<int>(std::ceil((high - axis.low) / axis.step - 1e-9)));
    axis.from = from;
    axis.to = to;
    return axis;
}

int chartDecimals(double step) {
    // Finds the fewest decimals, up to 6, that show the step as a whole number within a relative
    // 1e-6. For example, 0.25 needs 2.
    for (int decimals = 0; decimals < 6; ++decimals) {
        const double scaled = step * std::pow(10.0, decimals);
        if (std::abs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, scaled)) {
            return decimals;
        }
    }
    return 6;
}

std::string chartValueText(double value, double step) {
    const std::string format = "%." + std::to_string(chartDecimals(std::abs(step))) + "f";
    // Adding 0.0 turns -0.0 into 0.0, so a zero label never prints as -0.
    return formatDouble(format.c_str(), value + 0.0);
}

void drawChartXAxis(Drawing& drawing, const ChartAxis& x, double top, double bottom,
                    const std::string& title) {
    const Font font = graphFont();
    for (int k = 0; k <= x.divisions; ++k) {
        const double value = x.low + k * x.step;
        const double at = x.at(value);
        // The first line, at the axis's low end, is drawn in black as the axis; the rest are
        // gridlines.
        drawing.addLine({at, top}, {at, bottom},
                        k == 0 ? graph_view::kBlackPen : graph_view::kGridPen);
        drawing.addText({at - 15, bottom - 6}, chartValueText(value, x.step), font);
    }
    drawing.addText({(x.from + x.to) / 2 - 80, bottom - 30}, title, font);
}

void drawChartGrid(Drawing& drawing, const ChartAxis& x, const ChartAxis& y,
                   const std::string& xTitle, const std::string& yTitle) {
    const Font font = graphFont();
    const double left = x.from;
    const double right = x.to;
    // y.from is the bottom of the plot and y.to the top, so values rise upward.
    const double bottom = y.from;
    const double top = y.to;
    drawChartXAxis(drawing, x, top, bottom, xTitle);
    for (int k = 0; k <= y.divisions; ++k) {
        const double value = y.low + k * y.step;
        const double at = y.at(value);
        drawing.addLine({left, at}, {right, at},
                        k == 0 ? graph_view::kBlackPen : graph_view::kGridPen);
        drawing.addText({left - 60, at + 6}, chartValueText(value, y.step), font);
    }
    // The frame is drawn after the gridlines, so it lies over their ends.
    drawing.addRectangle({left, top}, {right, bottom}, graph_view::kBlackPen);
    drawing.addText({left - 60, top + 30}, yTitle, font);
}

} // namespace flowmar
