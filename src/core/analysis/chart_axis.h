// The axes of the analysis charts (study, uncertainty): round steps from the Graph View's list for
// any span, an axis that maps its values onto a stretch of the chart's logical space, and the tick
// labels with just the decimals the step needs.
#pragma once

#include "core/views/drawing.h"

#include <string>

namespace flowmar {

inline constexpr int kChartDivisions = 10;

// The Graph View's round step for ten divisions of any span: scaled by a power of ten into the
// range its list of round numbers holds, and back. 1 for a span that is not above 0.
double roundChartStep(double span);

struct ChartAxis {
    double low = 0;
    double step = 1;
    int divisions = kChartDivisions;
    double from = 0; // logical ends
    double to = 0;

    double high() const { return low + step * divisions; }
    // The logical coordinate of value.
    double at(double value) const { return from + (value - low) / (high() - low) * (to - from); }
};

// An axis of round steps from at most low (0 when fromZero) to at least high, drawn from `from`
// to `to`; a span of nothing widens to a tenth of the value.
ChartAxis chartAxis(double low, double high, double from, double to, bool fromZero);

// The decimals that show every multiple of step exactly (2.5 needs one), at most six.
int chartDecimals(double step);

// A tick label: value with the decimals of step.
std::string chartValueText(double value, double step);

// The grid lines and tick labels of an x axis between top and bottom, with its title under the
// middle of the axis.
void drawChartXAxis(Drawing& drawing, const ChartAxis& x, double top, double bottom,
                    const std::string& title);

// The frame, the grid lines and the tick labels of two axes, with their titles: the y title above
// the y axis, the x title under the middle of the x axis, in the Graph View's font.
void drawChartGrid(Drawing& drawing, const ChartAxis& x, const ChartAxis& y,
                   const std::string& xTitle, const std::string& yTitle);

} // namespace flowmar
