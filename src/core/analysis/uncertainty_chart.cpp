/*
 * Turns an uncertainty run into summary text lines, two Drawings and a CSV of its samples.
 * Quantities arrive in SI and go through shownQuantity into the document's unit system before they
 * are placed or formatted; only uncertaintyCsv writes the raw values. uncertaintyHistogram
 * converts every sample, builds an x axis wide enough for the samples and the requirement, bins
 * the samples on that axis's steps with histogramBins, and only then sizes the y axis from the
 * tallest bin. uncertaintyTornado draws a pair of bars for each sensitivity row, both starting at
 * a base value. probabilitySentence and spreadLine are shared by the summary and the chart
 * captions, so the dialog and the pictures use the same wording.
 */
#include "core/analysis/uncertainty_chart.h"

#include "core/analysis/chart_axis.h"
#include "core/model/number_text.h"
#include "core/model/uncertainty_texts.h"
#include "core/model/units.h"
#include "core/views/graph_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace flowmar {

namespace {

// Plot frame in logical units. x runs from kLeft to kRight; the tornado starts at kTornadoLeft
// instead to leave room for its input labels. The histogram's y axis maps zero to kBottom and its
// top value to kTop, so larger y is higher in the picture.
constexpr double kLeft = 90;
constexpr double kTornadoLeft = 200;
constexpr double kRight = 760;
constexpr double kTop = -90;
constexpr double kBottom = -520;
// Caption baselines lie above kTop because y grows upward.
constexpr double kFirstLine = -22;
constexpr double kSecondLine = -44;
// Upper limit on the bin count that histogramBins aims for.
constexpr int kMostBins = 50;

constexpr Rgb kMeetingColour{70, 130, 180};
constexpr Rgb kShortColour{230, 140, 40};
constexpr Rgb kLowColour{230, 140, 40};
constexpr Rgb kHighColour{70, 130, 180};
constexpr Pen kRequiredPen{PenStyle::Dotted, {200, 0, 0}, 2};
constexpr Pen kBarPen{PenStyle::Solid, {60, 60, 60}, 1};

double shownQuantity(double si, int unitSystem) {
    return toShown(Quantity::AirQuantity, si, unitSystem);
}

std::string quantityUnit(int unitSystem) {
    return std::string(unitSymbol(Quantity::AirQuantity, unitSystem));
}

std::string twoDecimals(double value) {
    return groupedNumber(value, 2);
}

std::string percent(double fraction) {
    return formatDouble("%.1f", fraction * 100) + " %";
}

std::string spreadLine(const char* name, const QuantitySpread& s, int unitSystem) {
    const auto q = [unitSystem](double si) { return twoDecimals(shownQuantity(si, unitSystem)); };
    return std::string(name) + " (" + quantityUnit(unitSystem) + "): mean " + q(s.mean) +
           ", standard deviation " + q(s.sd) + "; 5 % " + q(s.p5) + ", median " + q(s.p50) +
           ", 95 % " + q(s.p95) + ".";
}

std::string inputLabel(UncertainInput input, const UncertaintyRequest& request) {
    const auto k = static_cast<std::size_t>(input);
    // The spread is held as a fraction, so 0.05 prints through %g as "5 %". Fan pressure gets a ±
    // before it, giving " ±5 %" after its label.
    const std::string spread = formatDouble("%g", request.spreads.of(input) * 100) + " %";
    return std::string(uncertainty_texts::kInputLabels.at(k)) +
           (input == UncertainInput::FanPressure ? " ±" : " ") + spread;
}

// A filled bar between two x values, with its edge.
void addBar(Drawing& drawing, double x1, double x2, double top, double bottom, Rgb fill) {
    // min and max let callers pass the two ends in either order, as the tornado does when a value
    // lies left of its base.
    drawing.addRectangle({std::min(x1, x2), top}, {std::max(x1, x2), bottom}, kBarPen, fill);
}

} // namespace

HistogramBins histogramBins(const std::vector<double>& values, double axisLow, double axisStep,
                            int axisDivisions) {
    HistogramBins bins;
    bins.low = axisLow;
    // The target is the rounded square root of the value count, kept between 1 and kMostBins. Each
    // axis step is split by the largest of 2, 4 or 5 whose total still fits the target, or is left
    // whole. Example: 1,000 values aim for 32 bins. With 8 divisions, 2 gives 16 and 4 gives 32,
    // both of which fit, while 5 gives 40, so each step gets four quarter-step bins.
    const int wanted = std::clamp(
        static_cast<int>(std::lround(std::sqrt(static_cast<double>(values.size())))), 1, kMostBins);
    int perStep = 1;
    for (const int split : {2, 4, 5}) {
        if (split * axisDivisions <= wanted) {
            perStep = split;
        }
    }
    bins.width = axisStep / perStep;
    // At least one division is assumed, so an axis with zero divisions still gets bins.
    bins.counts.assign(static_cast<std::size_t>(perStep * std::max(axisDivisions, 1)), 0);
    const auto last = static_cast<long>(bins.counts.size()) - 1;
    for (const double v : values) {
        // Values below low go into the first bin and values at or past the last edge go into the
        // last bin. Through floor, a value exactly on an inner edge joins the upper bin.
        const long at =
            std::clamp(static_cast<long>(std::floor((v - bins.low) / bins.width)), 0L, last);
        ++bins.counts[static_cast<std::size_t>(at)];
    }
    return bins;
}

std::string probabilitySentence(const UncertaintyResult& result, const UncertaintyRequest& request,
                                int unitSystem) {
    // Callers test for the empty string, which is returned unless the run has a probability and a
    // standard error and the request has a requirement.
    if (!result.probabilityMeetingRequirement || !result.standardError ||
        !request.requiredFaceQuantity) {
        return "";
    }
    return percent(*result.probabilityMeetingRequirement) + " ± " + percent(*result.standardError) +
           " of samples deliver at least " +
           twoDecimals(shownQuantity(*request.requiredFaceQuantity, unitSystem)) + " " +
           quantityUnit(unitSystem) + " at the face.";
}

std::vector<std::string> uncertaintySummary(const UncertaintyResult& result,
                                            const UncertaintyRequest& request, int unitSystem) {
    std::vector<std::string> lines;
    lines.push_back(groupedNumber(result.samples, 0) + " samples, " +
                    groupedNumber(result.stopped, 0) + " stopped, seed " +
                    std::to_string(request.seed) + ".");
    // If every sample stopped, the spread lines are left out and only the counts, the probability
    // sentence and the stop reasons remain.
    if (result.stopped < result.samples) {
        lines.push_back(spreadLine("Face quantity", result.faceQuantity, unitSystem));
        lines.push_back(spreadLine("Fan-end quantity", result.fanEndQuantity, unitSystem));
    }
    if (std::string sentence = probabilitySentence(result, request, unitSystem);
        !sentence.empty()) {
        lines.push_back(std::move(sentence));
    }
    for (const StopReason& reason : result.stopReasons) {
        lines.push_back("Stopped " + std::to_string(reason.count) + ": " + reason.message);
    }
    return lines;
}

Drawing uncertaintyHistogram(const UncertaintyResult& result, const UncertaintyRequest& request,
                             int unitSystem) {
    Drawing drawing(graph_view::kExtent);
    // No samples means an empty drawing with the same extent.
    if (result.faceQuantities.empty()) {
        return drawing;
    }
    std::vector<double> values;
    values.reserve(result.faceQuantities.size());
    for (const double si : result.faceQuantities) {
        values.push_back(shownQuantity(si, unitSystem));
    }
    // The requirement widens the range handed to chartAxis, so its line falls inside the plotted
    // span.
    const auto [lowest, highest] = std::ranges::minmax(values);
    double xLow = lowest;
    double xHigh = highest;
    std::optional<double> required;
    if (request.requiredFaceQuantity) {
        required = shownQuantity(*request.requiredFaceQuantity, unitSystem);
        xLow = std::min(xLow, *required);
        xHigh = std::max(xHigh, *required);
    }
    const ChartAxis x = chartAxis(xLow, xHigh, kLeft, kRight, false);
    const HistogramBins bins = histogramBins(values, x.low, x.step, x.divisions);
    // histogramBins always makes at least one bin, so dereferencing max_element is sound here, and
    // most is at least 1.
    const int most = *std::ranges::max_element(bins.counts);
    ChartAxis y = chartAxis(0, most, kBottom, kTop, true);
    if (y.step < 1) {
        // Samples are counted whole.
        y.step = 1;
        // For instance, a tallest bin of 3 on an axis stepping by 0.5 becomes three divisions of
        // 1.
        y.divisions = std::max(most, 1);
    }
    drawChartGrid(drawing, x, y, withUnit("Face quantity", Quantity::AirQuantity, unitSystem),
                  "Samples");

    for (std::size_t k = 0; k < bins.counts.size(); ++k) {
        if (bins.counts[k] == 0) {
            continue;
        }
        const double from = bins.low + static_cast<double>(k) * bins.width;
        // A bin that reaches the requirement counts as meeting it, as its upper samples do.
        const bool short_ = required && from + bins.width <= *required;
        // Example: with the requirement at 17.0, a bin from 16.8 to 17.0 ends at it and is drawn
        // short. A bin from 16.9 to 17.1 reaches past it and is drawn as meeting.
        addBar(drawing, x.at(from), x.at(from + bins.width), y.at(bins.counts[k]), y.at(0),
               short_ ? kShortColour : kMeetingColour);
    }
    const Font font = graphFont();
    if (required) {
        const double at = x.at(*required);
        drawing.addLine({at, kTop}, {at, kBottom}, kRequiredPen);
        drawing.addText({at - 70, kTop + 18}, "Required face quantity", font, kRequiredPen.color);
    }
    // Without a requirement, the first caption gives only the number of samples.
    const std::string sentence = probabilitySentence(result, request, unitSystem);
    drawing.addText({kLeft, kFirstLine},
                    sentence.empty()
                        ? "The face quantity of " +
                              groupedNumber(static_cast<double>(values.size()), 0) + " samples."
                        : sentence,
                    font);
    drawing.addText({kLeft, kSecondLine},
                    spreadLine("Face quantity", result.faceQuantity, unitSystem), font);
    return drawing;
}

Drawing uncertaintyTornado(const UncertaintyResult& result, const UncertaintyRequest& request,
                           int unitSystem) {
    Drawing drawing(graph_view::kExtent);
    if (result.sensitivity.empty()) {
        return drawing;
    }
    const auto q = [unitSystem](double si) { return shownQuantity(si, unitSystem); };
    // Bars grow from the modelled face quantity. When the result has none, the base is half the
    // shown sum of the first row's low and high.
    const double base =
        result.baseFaceQuantity
            ? q(*result.baseFaceQuantity)
            : q(result.sensitivity.front().low + result.sensitivity.front().high) / 2;
    double xLow = base;
    double xHigh = base;
    // The span covers the base, both ends of every row and the requirement, so every bar end and
    // vertical line lies inside the axis.
    for (const SensitivityRow& row : result.sensitivity) {
        xLow = std::min({xLow, q(row.low), q(row.high)});
        xHigh = std::max({xHigh, q(row.low), q(row.high)});
    }
    if (request.requiredFaceQuantity) {
        xLow = std::min(xLow, q(*request.requiredFaceQuantity));
        xHigh = std::max(xHigh, q(*request.requiredFaceQuantity));
    }
    const ChartAxis x = chartAxis(xLow, xHigh, kTornadoLeft, kRight, false);
    drawChartXAxis(drawing, x, kTop, kBottom,
                   withUnit("Face quantity", Quantity::AirQuantity, unitSystem));
    drawing.addRectangle({kTornadoLeft, kTop}, {kRight, kBottom}, graph_view::kBlackPen);

    const Font font = graphFont();
    // Row height comes from the number of inputs, not the number of rows, so fewer rows leave
    // space at the bottom. With five inputs, each row is 430 / 5 = 86 high.
    const double rowHeight = (kTop - kBottom) / static_cast<double>(kUncertainInputCount);
    for (std::size_t r = 0; r < result.sensitivity.size(); ++r) {
        const SensitivityRow& row = result.sensitivity[r];
        // Row 0 sits at the top. Each bar fills 0.3 of a row either side of the middle.
        const double middle = kTop - rowHeight * (static_cast<double>(r) + 0.5);
        const double top = middle + rowHeight * 0.3;
        const double bottom = middle - rowHeight * 0.3;
        addBar(drawing, x.at(base), x.at(q(row.low)), top, bottom, kLowColour);
        addBar(drawing, x.at(base), x.at(q(row.high)), top, bottom, kHighColour);
        drawing.addText({kTornadoLeft - 190, middle + 7}, inputLabel(row.input, request), font);
        for (const double value : {q(row.low), q(row.high)}) {
            const double at = x.at(value);
            // Labels for values below the base move 44 left, past the bar's left end; other labels
            // start 4 right of the value.
            const double shift = value < base ? -44 : 4;
            drawing.addText({at + shift, middle + 7}, twoDecimals(value), font);
        }
    }
    drawing.addLine({x.at(base), kTop}, {x.at(base), kBottom}, graph_view::kBlackPen);
    drawing.addText({x.at(base) - 50, kTop + 18}, "As modelled " + twoDecimals(base), font);
    if (request.requiredFaceQuantity) {
        const double at = x.at(q(*request.requiredFaceQuantity));
        drawing.addLine({at, kTop}, {at, kBottom}, kRequiredPen);
        drawing.addText({at + 4, kBottom + 16}, "Required", font, kRequiredPen.color);
    }
    drawing.addText({kLeft - 80, kFirstLine},
                    "The face quantity with each input alone at its 10th and 90th percentile",
                    font);
    constexpr double kKey = 24;
    drawing.addRectangle({kLeft - 80, kSecondLine - 4}, {kLeft - 80 + kKey, kSecondLine - 14},
                         kBarPen, kLowColour);
    drawing.addText({kLeft - 80 + kKey + 6, kSecondLine}, "10th percentile", font);
    drawing.addRectangle({kLeft + 140, kSecondLine - 4}, {kLeft + 140 + kKey, kSecondLine - 14},
                         kBarPen, kHighColour);
    drawing.addText({kLeft + 140 + kKey + 6, kSecondLine}, "90th percentile", font);
    return drawing;
}

// sampleNumbers and fanEndQuantities are read through at(), so if either is shorter than
// faceQuantities the call throws std::out_of_range.
std::string uncertaintyCsv(const UncertaintyResult& result) {
    std::string csv = "sample,face_quantity_m3s,fan_end_quantity_m3s\n";
    for (std::size_t i = 0; i < result.faceQuantities.size(); ++i) {
        csv += std::to_string(result.sampleNumbers.at(i)) + ',' +
               shortestNumber(result.faceQuantities[i]) + ',' +
               shortestNumber(result.fanEndQuantities.at(i)) + '\n';
    }
    return csv;
}

} // namespace flowmar
