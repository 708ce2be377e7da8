/*
 * Checks the uncertainty engine on the boosters example: spread parsing and validation, the Latin
 * hypercube draws, and agreement with a plain Execute when nothing varies. It also checks that
 * results are identical for one seed on one or two threads, that the probability and standard
 * error follow from the samples, the direction of each sensitivity, that the model is left
 * unchanged, and cancellation. Comparisons against a plain Execute are made on a copy of the
 * document.
 */
#include "core/analysis/uncertainty.h"
#include "core/engine/execute.h"
#include "core/files/model_file.h"
#include "core/model/flowmar_doc.h"
#include "core/views/summary_conditions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <variant>

namespace flowmar {
namespace {

// Flags a failed read without stopping, then moves the document out of the read result.
std::unique_ptr<CFlowmarDoc> boosters() {
    FileRead<CFlowmarDoc> read = readModelFile(std::string(FLOWMAR_EXAMPLES) + "/boosters.json");
    EXPECT_TRUE(read.ok());
    return std::move(read.document);
}

// Every request here uses seed 42, so each test's draws are the same from run to run.
UncertaintyRequest request(UncertaintySpreads spreads, int samples) {
    UncertaintyRequest r;
    r.spreads = spreads;
    r.samples = samples;
    r.seed = 42;
    return r;
}

// A spread is written as name=number with an optional "%", and the number is a percentage, so
// "fan-pressure=5" gives 0.05. An entry with no "=", an unknown name, no number or a non-number is
// refused.
TEST(Uncertainty, SpreadsParseAsPercentagesAndBadOnesAreRefused) {
    const struct {
        const char* text;
        bool valid;
        UncertainInput input;
        double spread;
    } rows[] = {
        {"leakage=30%", true, UncertainInput::Leakage, 0.30},
        {"fan-pressure=5", true, UncertainInput::FanPressure, 0.05},
        {"length=0.5%", true, UncertainInput::Length, 0.005},
        {"leakage", false, {}, 0},
        {"leak=30%", false, {}, 0},
        {"density=%", false, {}, 0},
        {"friction=ten%", false, {}, 0},
    };
    for (const auto& row : rows) {
        using Parsed = std::pair<UncertainInput, double>;
        const auto parsed = parseSpread(row.text);
        ASSERT_EQ(std::holds_alternative<Parsed>(parsed), row.valid) << row.text;
        if (row.valid) {
            const auto [input, spread] = std::get<Parsed>(parsed);
            EXPECT_EQ(input, row.input) << row.text;
            EXPECT_DOUBLE_EQ(spread, row.spread) << row.text;
        }
    }
    UncertaintySpreads wide;
    wide.leakage = 1.5;
    // checkUncertainty returns a message for a 150 % spread or zero samples, and nothing for a
    // valid request.
    EXPECT_TRUE(checkUncertainty(request(wide, 10)).has_value());
    EXPECT_TRUE(checkUncertainty(request({}, 0)).has_value());
    EXPECT_FALSE(checkUncertainty(request({}, 10)).has_value());
}

// Latin hypercube: in every column each sample falls in a stratum of its own, and one seed gives
// the same draws every time.
TEST(Uncertainty, EachColumnHasOneDrawInEveryStratum) {
    constexpr int kSamples = 200;
    // With 3 as the second argument there are 4 + 3 = 7 columns of draws.
    const UncertaintyDraws draws = latinHypercubeDraws(kSamples, 3, 7);
    ASSERT_EQ(draws.columns, 4 + 3);
    for (int column = 0; column < draws.columns; ++column) {
        std::vector<int> hits(kSamples, 0);
        for (int i = 0; i < kSamples; ++i) {
            // The draws are standard normal values. Mapping them through Φ(z) = ½·erfc(−z/√2)
            // gives u in (0, 1), and floor(u·200) names the stratum, so z = 0 lands in stratum
            // 100. The clamp keeps a u of exactly 1 inside the last stratum.
            const double u = 0.5 * std::erfc(-draws.at(i, column) / std::sqrt(2.0));
            ++hits[static_cast<std::size_t>(
                std::clamp(static_cast<int>(u * kSamples), 0, kSamples - 1))];
        }
        EXPECT_TRUE(std::ranges::all_of(hits, [](int n) { return n == 1; })) << column;
    }
    // The same seed must give identical draws, and a different seed different ones.
    EXPECT_EQ(latinHypercubeDraws(kSamples, 3, 7).z, draws.z);
    EXPECT_NE(latinHypercubeDraws(kSamples, 3, 8).z, draws.z);
}

TEST(Uncertainty, WithNoSpreadEverySampleIsThePlainExecute) {
    const auto doc = boosters();
    // Execute runs on a copy so that *doc stays as read and can be handed to uncertainty.
    CFlowmarDoc plain = *doc;
    ASSERT_TRUE(Execute(plain));
    const double face = faceSegmentFlow(plain);
    const UncertaintyResult result = uncertainty(*doc, request({}, 20));
    EXPECT_EQ(result.samples, 20);
    EXPECT_EQ(result.stopped, 0);
    // With zero spreads every sample is the plain model, so the mean and all percentiles equal its
    // face flow exactly and sd is 0. No input varies, so there are no sensitivity rows.
    for (const double q : {result.faceQuantity.mean, result.faceQuantity.p5,
                           result.faceQuantity.p50, result.faceQuantity.p95}) {
        EXPECT_EQ(q, face);
    }
    EXPECT_EQ(result.faceQuantity.sd, 0);
    EXPECT_EQ(result.fanEndQuantity.mean, furthestSegmentFlow(plain));
    EXPECT_TRUE(result.sensitivity.empty());
}

// One seed, the same numbers on one thread and on two; the probability is the share of samples
// at or above the requirement; less leakage resistance brings less air to the face; the model is
// untouched.
TEST(Uncertainty, OneSeedGivesTheSameNumbersOnAnyThreadsAndTheProbabilityCountsTheSamples) {
    const auto doc = boosters();
    const CFlowmarDoc before = *doc;
    UncertaintySpreads spreads;
    spreads.leakage = 0.3;
    spreads.friction = 0.1;
    spreads.fanPressure = 0.05;
    UncertaintyRequest r = request(spreads, 60);
    CFlowmarDoc plain = *doc;
    ASSERT_TRUE(Execute(plain));
    // Setting the requirement to the unvaried model's face flow places it inside the sampled
    // range, so the probability is a real share rather than 0 or 1.
    r.requiredFaceQuantity = faceSegmentFlow(plain);
    const UncertaintyResult one = uncertainty(*doc, r, nullptr, 1);
    const UncertaintyResult two = uncertainty(*doc, r, nullptr, 2);
    // Results must match exactly, not just approximately, between one thread and two.
    EXPECT_EQ(one.faceQuantities, two.faceQuantities);
    EXPECT_EQ(one.probabilityMeetingRequirement, two.probabilityMeetingRequirement);
    ASSERT_EQ(one.faceQuantities.size(), 60U);
    EXPECT_GT(one.faceQuantity.sd, 0);
    EXPECT_LT(one.faceQuantity.p5, one.faceQuantity.p50);
    EXPECT_LT(one.faceQuantity.p50, one.faceQuantity.p95);

    const auto meeting = std::ranges::count_if(
        one.faceQuantities, [&](double q) { return q >= *r.requiredFaceQuantity; });
    ASSERT_TRUE(one.probabilityMeetingRequirement.has_value());
    // The probability is the count of samples at or above the requirement divided by 60.
    EXPECT_DOUBLE_EQ(*one.probabilityMeetingRequirement, static_cast<double>(meeting) / 60);
    const double p = *one.probabilityMeetingRequirement;
    // The standard error is √(p(1 − p)/n), so p = 0.5 would give √(0.25/60) ≈ 0.065.
    EXPECT_DOUBLE_EQ(*one.standardError, std::sqrt(p * (1 - p) / 60));

    ASSERT_EQ(one.sensitivity.size(), 3U);
    // Rows come largest swing first, though only the first two are compared here.
    EXPECT_GE(one.sensitivity[0].swing, one.sensitivity[1].swing);
    for (const SensitivityRow& row : one.sensitivity) {
        SCOPED_TRACE(std::string(uncertainInputName(row.input)));
        // Every input here brings more air at its 90th percentile, except friction.
        if (row.input == UncertainInput::Friction) {
            // Low and high are the face quantities with the input at its low and high ends.
            // Friction alone gives less air at its high end.
            EXPECT_GT(row.low, row.high);
        } else {
            EXPECT_LT(row.low, row.high);
        }
    }
    // The run must not write its sampled values back into the document's inputs.
    EXPECT_EQ(doc->leakageResistance100, before.leakageResistance100);
    EXPECT_EQ(doc->frictionFactor, before.frictionFactor);
    EXPECT_EQ(doc->fanCurvePressure, before.fanCurvePressure);
}

TEST(Uncertainty, CancelledRunSaysSoAndShowsNothing) {
    const auto doc = boosters();
    UncertaintySpreads spreads;
    spreads.leakage = 0.3;
    UncertaintyControl control;
    // Cancel is set before the run starts, so no sample should count as done and none should be
    // reported.
    control.cancel = true;
    const UncertaintyResult result = uncertainty(*doc, request(spreads, 500), &control);
    EXPECT_TRUE(result.cancelled);
    EXPECT_TRUE(result.faceQuantities.empty());
    EXPECT_EQ(control.done.load(), 0);
}

} // namespace
} // namespace flowmar
