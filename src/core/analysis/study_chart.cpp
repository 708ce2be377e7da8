/*
 * Turns a study's result and request into chart text and a drawing: input labels and units, a
 * sentence saying where the face quantity meets the requirement, and the chart itself. Requests
 * and results hold SI values, and every value is converted to the model's unit system only when it
 * becomes text or a drawing position. studyChart scales the x axis to the steps that did not stop
 * and the y axis from zero up to the largest quantity or requirement. It then draws a solid face
 * curve and a dotted fan-end curve per second value, a legend, and the requirement line with a dot
 * at each crossing.
 */
#include "core/analysis/study_chart.h"

#include "core/analysis/chart_axis.h"
#include "core/model/number_text.h"
#include "core/views/graph_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace flowmar {

namespace {

// Plot bounds in drawing units, where a larger y is higher: the y axis maps zero quantity to
// kBottom (-450) and its top to kTop (-60), and the legend sits below the plot at -505.
constexpr double kLeft = 90;
constexpr double kRight = 760;
constexpr double kTop = -60;
constexpr double kBottom = -450;
// The legend holds kLegendRows rows per column and two columns, so 2 × 3 = 6 entries fit, one per
// colour in kCurveColours.
constexpr double kLegendTop = -505;
constexpr double kLegendRow = 18;
constexpr int kLegendRows = 3;
constexpr double kLegendColumn = 340;

constexpr Pen kRequiredPen{PenStyle::Dotted, {0, 0, 0}, 1};
constexpr Rgb kCrossingColour{255, 0, 0};

// Face quantity curves in strong colours, one per second value; the fan-end curve of the same
// second value dotted in the same colour.
constexpr std::array<Rgb, 6> kCurveColours{
    {{0, 0, 255}, {0, 160, 0}, {200, 0, 0}, {160, 0, 160}, {0, 150, 150}, {120, 90, 0}}};

std::string quantityTitle(int unitSystem) {
    return withUnit("Q", Quantity::AirQuantity, unitSystem);
}

std::string unitOf(Quantity quantity, int unitSystem) {
    return std::string(unitSymbol(quantity, unitSystem));
}

// A number for the sentence, with decimals by its size, grouped in threes: "1,840".
std::string readable(double value) {
    const double magnitude = std::abs(value);
    // Decimals shrink as the size falls: 1840 gives 0 decimals, 12.5 gives 2, and 0.0315 gives 4.
    return groupedNumber(value, magnitude >= 100 ? 0 : magnitude >= 1 ? 2 : 4);
}

// The SI spacing between neighbouring values, always positive: from 100 to 500 in 5 steps gives
// 400 / 4 = 100. A single step has no spacing and gives 0, which shownStudyText takes as the sign
// to fall back to readable.
double rangeStep(const StudyRange& range) {
    return range.steps > 1 ? std::abs(range.to - range.from) / (range.steps - 1) : 0.0;
}

} // namespace

// The quantity kind picks both the unit symbol and the conversion for an input. A fan's distance
// is a length like the duct's, and a value outside the enum falls through to Dimensionless.
Quantity studyInputQuantity(StudyInput input) {
    switch (input) {
    case StudyInput::DuctLength:
    case StudyInput::FanDistance:
        return Quantity::Length;
    case StudyInput::DuctDiameter:
        return Quantity::Diameter;
    case StudyInput::FrictionFactor:
        return Quantity::FrictionFactor;
    case StudyInput::LeakageResistance100:
        return Quantity::LeakagePer100;
    case StudyInput::AirDensity:
        return Quantity::Density;
    case StudyInput::FixedQuantity:
        return Quantity::AirQuantity;
    case StudyInput::FanFixedPressure:
        return Quantity::FanPressure;
    }
    return Quantity::Dimensionless;
}

std::string studyInputUnit(StudyInput input, int unitSystem) {
    return unitOf(studyInputQuantity(input), unitSystem);
}

double shownStudyValue(StudyInput input, double siValue, int unitSystem) {
    return toShown(studyInputQuantity(input), siValue, unitSystem);
}

// The names as the Study dialog shows them; the two fan inputs carry their 1-based fan number, and
// the unit is added separately by studyInputTitle.
std::string studyInputLabel(StudyInput input, int fan) {
    std::string name;
    switch (input) {
    case StudyInput::DuctLength:
        name = "Duct Length";
        break;
    case StudyInput::DuctDiameter:
        name = "Duct Diameter";
        break;
    case StudyInput::FrictionFactor:
        name = "Friction Factor";
        break;
    case StudyInput::LeakageResistance100:
        name = "Leakage Resistance";
        break;
    case StudyInput::AirDensity:
        name = "Air Density";
        break;
    case StudyInput::FixedQuantity:
        name = "Fixed Quantity";
        break;
    case StudyInput::FanDistance:
        name = "Distance of Fan " + std::to_string(fan);
        break;
    case StudyInput::FanFixedPressure:
        name = "Fixed Pressure of Fan " + std::to_string(fan);
        break;
    }
    return name;
}

std::string studyInputTitle(StudyInput input, int fan, int unitSystem) {
    return studyInputLabel(input, fan) + " (" + unitOf(studyInputQuantity(input), unitSystem) + ")";
}

// With a positive spacing the shown value is written by chartValueText against the shown step;
// with none it is written by readable, which picks decimals by size.
std::string shownStudyText(StudyInput input, double siValue, double siStep, int unitSystem) {
    const double step = shownStudyValue(input, siStep, unitSystem);
    const std::string unit = unitOf(studyInputQuantity(input), unitSystem);
    return (step > 0 ? chartValueText(shownStudyValue(input, siValue, unitSystem), step)
                     : readable(shownStudyValue(input, siValue, unitSystem))) +
           " " + unit;
}

std::string crossingSentence(const StudyRequest& request, const StudyCrossing& crossing,
                             int unitSystem) {
    // With no requirement there is nothing to report, so the sentence is empty.
    if (!request.requiredFaceQuantity) {
        return "";
    }
    const std::string required =
        readable(toShown(Quantity::AirQuantity, *request.requiredFaceQuantity, unitSystem)) + " " +
        unitOf(Quantity::AirQuantity, unitSystem);
    std::string prefix;
    // On a grid each sentence begins by naming its second value, so the sentence that follows
    // starts in lower case.
    if (request.second && crossing.value2) {
        const StudyRange& second = *request.second;
        prefix = studyInputLabel(second.input, second.fan) + " " +
                 shownStudyText(second.input, *crossing.value2, rangeStep(second), unitSystem) +
                 ": ";
    }
    if (!crossing.value) {
        return prefix + "the face quantity does not cross " + required + " within the range.";
    }
    const StudyInput input = request.first.input;
    const std::string at = readable(shownStudyValue(input, *crossing.value, unitSystem)) + " " +
                           unitOf(studyInputQuantity(input), unitSystem);
    // For duct length the crossing reads as the reach of the duct, the length at which the face
    // still gets the required quantity; every other input gets the general wording.
    if (input == StudyInput::DuctLength) {
        return prefix + (prefix.empty() ? "This" : "this") + " duct and its fans reach " + at +
               " with " + required + " at the face.";
    }
    return prefix + (prefix.empty() ? "The" : "the") + " face quantity crosses " + required +
           " at " + studyInputLabel(input, request.first.fan) + " " + at + ".";
}

Drawing studyChart(const StudyResult& result, const StudyRequest& request, int unitSystem) {
    Drawing drawing(graph_view::kExtent);
    const StudyInput input = request.first.input;
    const auto x = [&](double si) { return shownStudyValue(input, si, unitSystem); };
    const auto q = [&](double si) { return toShown(Quantity::AirQuantity, si, unitSystem); };

    // Bounds come only from steps that did not stop. qHigh starts at 0, so the y axis always
    // includes zero, and non-finite quantities are left out of the scale.
    double xLow = std::numeric_limits<double>::max();
    double xHigh = std::numeric_limits<double>::lowest();
    double qHigh = 0;
    for (const StudyStep& step : result.steps) {
        if (step.status == SolutionStatus::Stopped) {
            continue;
        }
        for (const double v : {q(step.faceQuantity), q(step.fanEndQuantity)}) {
            if (std::isfinite(v)) {
                qHigh = std::max(qHigh, v);
            }
        }
        xLow = std::min(xLow, x(step.value));
        xHigh = std::max(xHigh, x(step.value));
    }
    // Every step stopped, or there were none: the bounds never moved, and the drawing is returned
    // empty without axes.
    if (xLow > xHigh) {
        return drawing;
    }
    // The requirement widens the y range so its line stays inside the plot even when no curve
    // reaches it.
    if (request.requiredFaceQuantity) {
        qHigh = std::max(qHigh, q(*request.requiredFaceQuantity));
    }
    const ChartAxis xAxis = chartAxis(xLow, xHigh, kLeft, kRight, false);
    const ChartAxis yAxis = chartAxis(0, qHigh, kBottom, kTop, true);
    const Font font = graphFont();

    drawChartGrid(drawing, xAxis, yAxis, studyInputTitle(input, request.first.fan, unitSystem),
                  quantityTitle(unitSystem));

    // The curves: a stopped step breaks them.
    const int firstSteps = std::max(request.first.steps, 1);
    // Steps are stored as the whole first sweep for each second value in turn, so each curve is a
    // block of firstSteps steps. With 21 first steps and 3 second values there are 63 steps and 3
    // curves, and step i of curve c sits at c × 21 + i.
    const int curves = static_cast<int>(result.steps.size()) / firstSteps;
    for (int c = 0; c < curves; ++c) {
        // Colours repeat after six, so the seventh curve is blue again.
        const Rgb colour = kCurveColours[static_cast<std::size_t>(c) % kCurveColours.size()];
        for (const bool face : {true, false}) {
            const Pen pen{face ? PenStyle::Solid : PenStyle::Dotted, colour, 1};
            std::vector<Point> run;
            // Only a run of two or more points becomes a line. A lone finite point between two
            // breaks is not drawn.
            auto flush = [&] {
                if (run.size() > 1) {
                    drawing.addPolyline(run, pen);
                }
                run.clear();
            };
            for (int i = 0; i < firstSteps; ++i) {
                const StudyStep& step = result.steps[static_cast<std::size_t>(c * firstSteps + i)];
                const double value = q(face ? step.faceQuantity : step.fanEndQuantity);
                // A stopped step or a non-finite quantity ends the current run, leaving a gap in
                // the curve.
                if (step.status == SolutionStatus::Stopped || !std::isfinite(value)) {
                    flush();
                    continue;
                }
                run.push_back({xAxis.at(x(step.value)), yAxis.at(value)});
            }
            // A one-step sweep has nothing to join, so its single point is drawn as a filled dot
            // of radius 3.
            if (firstSteps == 1 && run.size() == 1) {
                const Point p = run.front();
                drawing.addEllipse({p.x - 3, p.y - 3}, {p.x + 3, p.y + 3}, pen, colour);
            }
            flush();
        }
        // Column c / 3 and row c % 3 place the first six entries. For example, c = 4 goes to
        // column 1 at x = 90 + 340 = 430 and row 1 at y = -505 - 18 = -523, with its swatch 7
        // units lower.
        if (c < 2 * kLegendRows) {
            std::string legend = "Face quantity (solid), fan-end quantity (dotted)";
            if (request.second) {
                const StudyRange& second = *request.second;
                // The legend value is the second value of the curve's first step. Without one it
                // shows 0.
                const StudyStep& first = result.steps[static_cast<std::size_t>(c * firstSteps)];
                legend = studyInputLabel(second.input, second.fan) + " " +
                         shownStudyText(second.input, first.value2.value_or(0), rangeStep(second),
                                        unitSystem);
            }
            drawing.addLine({kLeft + (c / kLegendRows) * kLegendColumn,
                             kLegendTop - (c % kLegendRows) * kLegendRow - 7},
                            {kLeft + (c / kLegendRows) * kLegendColumn + 30,
                             kLegendTop - (c % kLegendRows) * kLegendRow - 7},
                            {PenStyle::Solid, colour, 2});
            drawing.addText({kLeft + (c / kLegendRows) * kLegendColumn + 36,
                             kLegendTop - (c % kLegendRows) * kLegendRow},
                            legend, font, colour);
        } else if (c == 2 * kLegendRows) {
            drawing.addText({kRight - 120, kLegendTop},
                            "+" + std::to_string(curves - c) + " more curves", font);
        }
    }
    // On a grid the legend names second values rather than styles, so the meaning of solid and
    // dotted goes in a note above the plot.
    if (request.second) {
        drawing.addText({kLeft + 120, kTop + 22}, "Face quantity solid, fan-end quantity dotted",
                        font);
    }

    // The requirement and where each curve crosses it.
    if (request.requiredFaceQuantity) {
        // Each crossing's dot sits on the requirement line at the crossing's shown first-input
        // value, with that value written beside it in red. Crossings with no value are skipped.
        const double at = yAxis.at(q(*request.requiredFaceQuantity));
        drawing.addLine({kLeft, at}, {kRight, at}, kRequiredPen);
        drawing.addText({kRight - 110, at + 18}, "Required face quantity", font);
        for (const StudyCrossing& crossing : result.crossings) {
            if (!crossing.value) {
                continue;
            }
            const double cx = xAxis.at(x(*crossing.value));
            drawing.addEllipse({cx - 4, at - 4}, {cx + 4, at + 4},
                               {PenStyle::Solid, kCrossingColour, 1}, kCrossingColour);
            drawing.addText({cx + 6, at - 4}, readable(x(*crossing.value)), font, kCrossingColour);
        }
    }
    return drawing;
}

} // namespace flowmar
