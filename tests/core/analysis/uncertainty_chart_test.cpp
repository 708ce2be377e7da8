/*
 * Checks the drawings and texts made from an uncertainty run: the histogram's binning and
 * colouring, the probability sentence, the tornado's row order, the summary lines and the CSV
 * export. The tests share one 200-sample run of the boosters example, built on first use through
 * smallRun and then only read. filledBars tells the two bar kinds apart by fill colour. In the
 * histogram, orange bars must end at or left of the red requirement line and steel-blue bars must
 * reach past it.
 */
#include "core/analysis/uncertainty_chart.h"
#include "core/files/model_file.h"
#include "core/model/flowmar_doc.h"
#include "core/model/units.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <numeric>
#include <sstream>
#include <string>

namespace flowmar {
namespace {

using ::testing::HasSubstr;

// Returns only the document part of readModelFile's result for the boosters example under
// FLOWMAR_EXAMPLES.
std::unique_ptr<CFlowmarDoc> boosters() {
    return readModelFile(std::string(FLOWMAR_EXAMPLES) + "/boosters.json").document;
}

// A run of the boosters example small enough to be quick, with a requirement near its median so
// that bars fall on both sides of it.
struct SmallRun {
    std::unique_ptr<CFlowmarDoc> doc = boosters();
    UncertaintyRequest request;
    UncertaintyResult result;

    // Spreads are fractions, so 0.3 is drawn as "Leakage 30 %". Seed 7 makes the run repeat
    // exactly. A requirement of 17.0 m³/s is the figure the histogram and summary tests expect to
    // see printed.
    SmallRun() {
        request.spreads.leakage = 0.3;
        request.spreads.friction = 0.1;
        request.spreads.fanPressure = 0.05;
        request.samples = 200;
        request.seed = 7;
        request.requiredFaceQuantity = 17.0;
        // No control is passed. The last argument, 2, is the one the uncertainty tests vary
        // between 1 and 2 while expecting identical numbers.
        result = uncertainty(*doc, request, nullptr, 2);
    }
};

// The function-local static is built once, on the first call. Every test in this file then reads
// the same run instead of repeating 200 executions.
const SmallRun& smallRun() {
    static const SmallRun r;
    return r;
}

// std::get_if skips every primitive that is not a Rectangle. Only rectangles filled with exactly
// this colour are kept, in drawing order.
std::vector<Rectangle> filledBars(const Drawing& drawing, Rgb colour) {
    std::vector<Rectangle> bars;
    for (const Primitive& p : drawing.primitives()) {
        if (const auto* r = std::get_if<Rectangle>(&p); r && r->fill == colour) {
            bars.push_back(*r);
        }
    }
    return bars;
}

// Each row gives a value count and an axis of `divisions` steps of 0.5 from 10. It also gives the
// number of bins histogramBins must choose. For example, 400 values on 10 steps must give 20 bins,
// two per step.
TEST(UncertaintyChart, EveryValueFallsInTheOneBinThatHoldsIt) {
    const struct {
        const char* what;
        int count;
        int divisions;
        std::size_t bins;
    } rows[] = {
        {"a single value: one bin per step", 1, 10, 10},
        {"a hundred values: ten per axis", 100, 10, 10},
        {"four hundred: two per step", 400, 10, 20},
        {"ten thousand: five per step, at most fifty", 10000, 10, 50},
        {"a short axis splits its steps further", 100, 3, 6},
    };
    for (const auto& row : rows) {
        std::vector<double> values(static_cast<std::size_t>(row.count));
        for (int i = 0; i < row.count; ++i) {
            // Values stay within [10, 10 + divisions·0.5). With divisions 3 the span is 1.5, so i
            // = 3 gives 10 + fmod(2.193, 1.5) = 10.693.
            values[static_cast<std::size_t>(i)] = 10 + std::fmod(i * 0.731, row.divisions * 0.5);
        }
        const HistogramBins bins = histogramBins(values, 10, 0.5, row.divisions);
        ASSERT_EQ(bins.counts.size(), row.bins) << row.what;
        // The expected counts are rebuilt by scanning the bins the function reports. This checks
        // that its low, width and counts agree with one another.
        std::vector<int> expected(row.bins, 0);
        for (const double v : values) {
            for (std::size_t k = 0; k < row.bins; ++k) {
                const double from = bins.low + static_cast<double>(k) * bins.width;
                // A bin holds [from, from + width). The last bin also takes anything at or above
                // its start, so a value on the top edge is still counted.
                if ((v >= from && v < from + bins.width) || (k + 1 == row.bins && v >= from)) {
                    ++expected[k];
                    break;
                }
            }
        }
        EXPECT_EQ(bins.counts, expected) << row.what;
        // The counts must sum to the number of values, so no value may be dropped or counted
        // twice.
        EXPECT_EQ(std::accumulate(bins.counts.begin(), bins.counts.end(), 0), row.count)
            << row.what;
    }
}

TEST(UncertaintyChart, HistogramColoursTheBarsShortOfTheRequirementAndStatesTheProbability) {
    const SmallRun& r = smallRun();
    ASSERT_TRUE(r.result.probabilityMeetingRequirement.has_value());
    const Drawing chart = uncertaintyHistogram(r.result, r.request, kSI);

    // The requirement is found as the line with the red pen. requiredAt stays 0 if there is none,
    // which the next assertion catches.
    double requiredAt = 0;
    for (const Line& line : chart.lines()) {
        if (line.pen.color == Rgb{200, 0, 0}) {
            requiredAt = line.from.x;
        }
    }
    ASSERT_GT(requiredAt, 0) << "the requirement is drawn";
    // Orange marks bars short of the requirement and steel blue marks bars meeting it. The
    // requirement of 17.0 sits near the median, so both lists must be non-empty.
    const auto shortBars = filledBars(chart, {230, 140, 40});
    const auto meetingBars = filledBars(chart, {70, 130, 180});
    ASSERT_FALSE(shortBars.empty());
    ASSERT_FALSE(meetingBars.empty());
    for (const Rectangle& bar : shortBars) {
        // A bar's right edge is the larger x of its two corners, since either corner may be the
        // right one. The 1e-9 allows an edge lying exactly on the line.
        EXPECT_LE(std::max(bar.corner1.x, bar.corner2.x), requiredAt + 1e-9);
    }
    for (const Rectangle& bar : meetingBars) {
        EXPECT_GT(std::max(bar.corner1.x, bar.corner2.x), requiredAt);
    }

    // The sentence must print the SI requirement to two decimals. The chart must also carry the
    // same string verbatim as one of its texts.
    const std::string sentence = probabilitySentence(r.result, r.request, kSI);
    EXPECT_THAT(sentence, HasSubstr("of samples deliver at least 17.00 m³/s at the face."));
    const auto texts = chart.texts();
    EXPECT_TRUE(std::ranges::any_of(texts, [&](const Text& t) { return t.text == sentence; }));
}

TEST(UncertaintyChart, TornadoHasARowPerInputLargestSwingOnTop) {
    const SmallRun& r = smallRun();
    ASSERT_EQ(r.result.sensitivity.size(), 3U);
    ASSERT_TRUE(r.result.baseFaceQuantity.has_value());
    // Each input's row has one bar of each colour, running from the base face quantity to each
    // end. A key adds one more of each, so three rows give four bars per colour.
    const Drawing chart = uncertaintyTornado(r.result, r.request, kSI);
    // Two bars per row, from the model as it stands to each end.
    EXPECT_EQ(filledBars(chart, {230, 140, 40}).size(), 4U) << "three rows and the key";
    EXPECT_EQ(filledBars(chart, {70, 130, 180}).size(), 4U);

    std::vector<double> labelHeights;
    for (const SensitivityRow& row : r.result.sensitivity) {
        // Labels give the spread as a whole percentage, with "±" only for fan pressure. The
        // strings must match the request's spreads exactly.
        const std::string name = row.input == UncertainInput::Leakage    ? "Leakage 30 %"
                                 : row.input == UncertainInput::Friction ? "Friction 10 %"
                                                                         : "Fan pressure ±5 %";
        const auto texts = chart.texts();
        const auto label =
            std::ranges::find_if(texts, [&](const Text& t) { return t.text == name; });
        ASSERT_NE(label, texts.end()) << name;
        labelHeights.push_back(label->topLeft.y);
    }
    // Sensitivity rows come largest swing first. Their labels must have decreasing y, so the first
    // row is drawn highest.
    EXPECT_TRUE(std::ranges::is_sorted(labelHeights, std::greater{}))
        << "the largest swing is the top row";
}

TEST(UncertaintyChart, NothingRunDrawsNothing) {
    const SmallRun& r = smallRun();
    // A default-constructed result stands for nothing run, and both charts must come out with no
    // primitives at all.
    UncertaintyResult none;
    EXPECT_TRUE(uncertaintyHistogram(none, r.request, kSI).primitives().empty());
    EXPECT_TRUE(uncertaintyTornado(none, r.request, kSI).primitives().empty());
}

TEST(UncertaintyChart, SummaryReadsInTheModelsUnits) {
    const SmallRun& r = smallRun();
    const auto lines = uncertaintySummary(r.result, r.request, kImperial);
    ASSERT_GE(lines.size(), 4U);
    EXPECT_EQ(lines[0], "200 samples, 0 stopped, seed 7.");
    EXPECT_THAT(lines[1], HasSubstr("Face quantity (kcfm): mean "));
    EXPECT_THAT(lines[3], HasSubstr("of samples deliver at least 36.02 kcfm at the face."));
}

// Each CSV row is sample number, face quantity, fan-end quantity. The face value is parsed back
// and compared with EXPECT_EQ, so the text must round-trip to the identical double.
TEST(UncertaintyChart, CsvHoldsEverySampleThatRanWithEveryDigit) {
    const SmallRun& r = smallRun();
    std::istringstream csv(uncertaintyCsv(r.result));
    std::string line;
    std::getline(csv, line);
    EXPECT_EQ(line, "sample,face_quantity_m3s,fan_end_quantity_m3s");
    std::size_t rows = 0;
    while (std::getline(csv, line)) {
        const std::size_t comma = line.find(',');
        // Takes the text between the first and second commas, which is the face-quantity field.
        const std::string face = line.substr(comma + 1, line.find(',', comma + 1) - comma - 1);
        double value = 0;
        std::from_chars(face.data(), face.data() + face.size(), value);
        // Stops the test before indexing past the vectors if the CSV has more rows than samples.
        ASSERT_LT(rows, r.result.faceQuantities.size());
        EXPECT_EQ(value, r.result.faceQuantities[rows]);
        EXPECT_EQ(line.substr(0, comma), std::to_string(r.result.sampleNumbers[rows]));
        ++rows;
    }
    EXPECT_EQ(rows, r.result.faceQuantities.size());
}

} // namespace
} // namespace flowmar
