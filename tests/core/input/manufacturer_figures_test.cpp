/*
 * Tests the conversions that turn a manufacturer's leakage or friction figures into the program's
 * resistances and friction factors, checked against values worked by hand. Each conversion returns
 * a FigureConversion. This is a variant holding either a ConvertedFigure (a value plus an
 * assumption text) or a refusal message string, and valueOf unwraps it. A round-trip test feeds a
 * converted friction factor through Execute and checks that the duct resistance it reports is the
 * one stated. The remaining tests cover refusals, the three typed boxes read by
 * convertTypedFigures, and the Leakage page's text for a resistance.
 */
#include "core/engine/execute.h"
#include "core/input/manufacturer_figures.h"
#include "core/model/calibration_texts.h"
#include "core/model/flowmar_doc.h"
#include "core/model/units.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace flowmar {
namespace {

// Returns the converted value, or records a failure and returns 0; gtest evaluates the streamed
// message only when the check fails, so std::get<std::string> runs only when the variant does hold
// the refusal text.
double valueOf(const FigureConversion& conversion) {
    const auto* converted = std::get_if<ConvertedFigure>(&conversion);
    EXPECT_NE(converted, nullptr) << std::get<std::string>(conversion);
    // Returning 0 lets the remaining cases of a loop still run after one refusal, instead of
    // dereferencing a null pointer.
    return converted != nullptr ? converted->value : 0;
}

TEST(ManufacturerFigures, ConvertToTheValuesWorkedByHand) {
    struct Case {
        const char* why;
        FigureConversion conversion;
        double expected;
    };
    const Case cases[] = {
        // 5 % of 10 m³/s is 0.5 m³/s through 100 m at 1,000 Pa: 1000 / 0.5² = 4,000.
        {"a share leaked at a test point", leakageFromPercent(5, 10, 1000), 4000},
        // 10 % of 5 m³/s at 500 Pa: 500 / 0.5² = 2,000.
        {"a smaller test quantity", leakageFromPercent(10, 5, 500), 2000},
        // Ten joints of 400,000 in parallel: 400,000 / 10² = 4,000.
        {"a joint every 10 m", leakageFromJoints(10, 400'000), 4000},
        // 100 / 3 joints of 1,000,000 in parallel: 1,000,000 × 0.03² = 900.
        {"a spacing that is no divisor of 100 m", leakageFromJoints(3, 1e6), 900},
        // 100 m of a 1 m duct has π × 100 m² of wall; 1e-4 m³/s per m² at 1 Pa leaks
        // 0.0314159 m³/s at 1 Pa, so R = 1 / 0.0314159² = 1,013.21.
        {"a wall coefficient", leakageFromCoefficient(1e-4, 1), 1013.2118364},
        // A = 0.785398 m², A³ = 0.484473, P = 3.141593 m: 0.1 × 0.484473 / 314.1593.
        {"a resistance per 100 m of a 1 m duct", frictionFromResistance(0.1, 1), 1.5421e-4},
    };
    // SCOPED_TRACE puts the case's reason into any failure inside the loop body, since the loop
    // itself gives every case the same source line.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The tolerance is relative, 1e-4 of the expected value, so 4000 may be off by 0.4 and
        // 1.5421e-4 by about 1.5e-8, enough for the hand results rounded to a few digits.
        EXPECT_NEAR(valueOf(c.conversion), c.expected, c.expected * 1e-4);
    }
}

// Every successful conversion must carry a non-empty assumption with no newline, so it can be
// shown as a single line beside the value.
TEST(ManufacturerFigures, EachConversionStatesOneLineOfAssumptions) {
    const FigureConversion conversions[] = {
        leakageFromPercent(5, 10, 1000), leakageFromJoints(10, 400'000),
        leakageFromCoefficient(1e-4, 1), frictionFromResistance(0.1, 1)};
    for (const FigureConversion& conversion : conversions) {
        // std::get throws if a conversion was refused, which fails the test at this point.
        const auto& converted = std::get<ConvertedFigure>(conversion);
        EXPECT_FALSE(converted.assumption.empty());
        EXPECT_EQ(converted.assumption.find('\n'), std::string_view::npos);
    }
}

// The share leaked comes back out of the resistance it gave: Q = √(p / R).
TEST(ManufacturerFigures, PercentLeakedComesBackFromTheResistance) {
    // With 5 % of 12 m³/s at 800 Pa, R = 800 / 0.6² ≈ 2222.2, and √(800 / 2222.2) gives back 0.6
    // m³/s; the same must hold across small and large shares.
    for (const double percent : {0.5, 5.0, 20.0, 60.0}) {
        const double r = valueOf(leakageFromPercent(percent, 12, 800));
        EXPECT_NEAR(std::sqrt(800 / r), percent / 100 * 12, 1e-12);
    }
}

// The friction factor gives back the stated resistance through Execute's own Atkinson law.
TEST(ManufacturerFigures, FrictionFactorGivesBackTheStatedResistanceInExecute) {
    // Three diameters show that the friction factor depends on the duct size, yet over 100 m it
    // must always give back the same stated resistance.
    for (const double diameter : {0.6, 0.9, 1.4}) {
        SCOPED_TRACE(diameter);
        const double stated = 0.25; // Ns²/m⁸ per 100 m
        CFlowmarDoc doc;
        doc.ductLength = 100;
        doc.ductDiameter = diameter;
        doc.frictionFactor = valueOf(frictionFromResistance(stated, diameter));
        doc.solutionMode = kFixedQuantityMode;
        doc.fixedQuantity = 5;
        // ASSERT stops this diameter's case if Execute refuses the document, since its resistance
        // would then mean nothing.
        ASSERT_TRUE(Execute(doc));
        EXPECT_NEAR(doc.totalDuctResistance, stated, stated * 1e-6);
    }
}

// Each case must be refused with exactly this message; zero and 100 % share one out-of-range text,
// and an infinite figure is refused as a figure not above 0.
TEST(ManufacturerFigures, RefuseFiguresThatCannotBeUsed) {
    namespace texts = calibration_texts;
    struct Case {
        const char* why;
        FigureConversion conversion;
        std::string message;
    };
    // The last case passes every above-zero check, yet the resistance it gives is not finite, so
    // it gets a message of its own.
    const Case cases[] = {
        {"nothing leaks", leakageFromPercent(0, 10, 1000), std::string(texts::kPercentOutOfRange)},
        {"everything leaks", leakageFromPercent(100, 10, 1000),
         std::string(texts::kPercentOutOfRange)},
        {"no test quantity", leakageFromPercent(5, 0, 1000),
         "The test quantity must be a number above 0."},
        {"a negative test pressure", leakageFromPercent(5, 10, -1),
         "The test pressure must be a number above 0."},
        {"joints touching", leakageFromJoints(0, 1e5),
         "The joint spacing must be a number above 0."},
        {"a joint that does not leak", leakageFromJoints(10, 0),
         "The resistance per joint must be a number above 0."},
        {"a wall that does not leak", leakageFromCoefficient(0, 1),
         "The leakage coefficient must be a number above 0."},
        {"no duct", leakageFromCoefficient(1e-4, -1), "The diameter must be a number above 0."},
        {"no resistance", frictionFromResistance(0, 1),
         "The resistance per 100 m must be a number above 0."},
        {"an infinite figure", leakageFromJoints(10, 1e308 * 10),
         "The resistance per joint must be a number above 0."},
        {"figures whose result overflows", leakageFromCoefficient(1e-300, 1e-300),
         std::string(texts::kConversionNotFinite)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // ASSERT ends the case when a conversion succeeded where a refusal was expected, before
        // the null pointer could be dereferenced.
        const auto* message = std::get_if<std::string>(&c.conversion);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(*message, c.message);
    }
}

// convertTypedFigures reads three box texts for the chosen kind of figure and returns the
// converted value, or a PageFault. The fault holds a message and the number of the box it names: 1
// for the second box, 0 for the first when the conversion refuses the share.
TEST(ManufacturerFigures, TypedFiguresFollowTheNumberRule) {
    struct Case {
        const char* why;
        LeakageFigures kind;
        std::array<std::string, 3> texts;
        std::optional<double> value;
        std::optional<PageFault> fault;
    };
    const Case cases[] = {
        {"a share leaked", LeakageFigures::Percent, {"5", " 10 ", "1000"}, 4000, std::nullopt},
        {"joints, the third box unused",
         LeakageFigures::Joints,
         {"10", "400000", "junk"},
         4000,
         std::nullopt},
        {"a comma is no decimal point",
         LeakageFigures::Percent,
         {"5", "10,5", "1000"},
         std::nullopt,
         PageFault{"Enter a number for Test quantity (m³/s).", 1}},
        {"an empty box",
         LeakageFigures::Coefficient,
         {"0.0001", "", ""},
         std::nullopt,
         PageFault{"Enter a number for Duct diameter (m).", 1}},
        {"a figure the conversion refuses",
         LeakageFigures::Percent,
         {"0", "10", "1000"},
         std::nullopt,
         PageFault{std::string(calibration_texts::kPercentOutOfRange), 0}},
    };
    // The cases show that blanks around a number are accepted and that a box the kind does not use
    // is never read, even when it holds junk.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const auto converted = convertTypedFigures(c.kind, c.texts);
        if (c.value) {
            ASSERT_TRUE(std::holds_alternative<ConvertedFigure>(converted));
            EXPECT_NEAR(std::get<ConvertedFigure>(converted).value, *c.value, 1e-9);
        } else {
            ASSERT_TRUE(std::holds_alternative<PageFault>(converted));
            EXPECT_EQ(std::get<PageFault>(converted), *c.fault);
        }
    }
}

// The Leakage page holds whole numbers in its own units: 4,000 Ns²/m⁸ per 100 m is 38,500 P.U.
// per 100 ft.
TEST(ManufacturerFigures, ThePageTextIsAWholeNumberInThePagesUnits) {
    // The page keeps whole numbers, so 4000.4 is shown as 4000. The converted figure's text adds
    // thousands separators and the SI unit.
    EXPECT_EQ(leakagePageText(4000.4, kSI), "4000");
    EXPECT_EQ(leakagePageText(4000, kImperial), "38500");
    EXPECT_EQ(convertedFigureText(4000, kSI), "4,000 Ns²/m⁸ per 100 m");
}

} // namespace
} // namespace flowmar
