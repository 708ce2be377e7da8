/*
 * Checks that the uncertainty form's text boxes turn into an UncertaintyRequest, or into a
 * PageFault naming the offending box. defaultUncertaintyForm fills the boxes from a document and
 * an optional requirement. readUncertaintyForm parses them back, given the same requirement, so a
 * box left as shown can return the exact value.
 */
#include "core/analysis/uncertainty_form.h"
#include "core/files/model_file.h"
#include "core/model/flowmar_doc.h"
#include "core/model/units.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

namespace flowmar {
namespace {

using namespace uncertainty_form;

std::unique_ptr<CFlowmarDoc> boosters() {
    return readModelFile(std::string(FLOWMAR_EXAMPLES) + "/boosters.json").document;
}

TEST(UncertaintyForm, WhatIsTypedIsWhatTheRequestHolds) {
    const auto doc = boosters();
    // The defaults are spreads of 30, 10, 5, 2 and 1 % for leakage, friction, fan pressure, air
    // density and length, 1000 samples and seed 1. With no requirement given, the requirement box
    // reads back as absent.
    const UncertaintyFormTexts start = defaultUncertaintyForm(*doc, std::nullopt);
    const auto read = readUncertaintyForm(*doc, start, std::nullopt);
    ASSERT_TRUE(std::holds_alternative<UncertaintyRequest>(read));
    const UncertaintyRequest& r = std::get<UncertaintyRequest>(read);
    EXPECT_EQ(r.spreads.leakage, 0.30);
    EXPECT_EQ(r.spreads.friction, 0.10);
    EXPECT_EQ(r.spreads.fanPressure, 0.05);
    EXPECT_EQ(r.spreads.density, 0.02);
    EXPECT_EQ(r.spreads.length, 0.01);
    EXPECT_EQ(r.samples, 1000);
    EXPECT_EQ(r.seed, 1U);
    EXPECT_FALSE(r.requiredFaceQuantity.has_value());

    UncertaintyFormTexts typed = start;
    // Spread boxes are percentages, and surrounding blanks are ignored, so " 12.5 " becomes 0.125.
    // Box 4 is length, and emptying it means zero spread.
    typed.spreads[0] = " 12.5 ";
    typed.spreads[4] = "";
    typed.samples = "250";
    typed.seed = "99";
    typed.requiredFaceQuantity = "16.25";
    const auto r2 = std::get<UncertaintyRequest>(readUncertaintyForm(*doc, typed, std::nullopt));
    EXPECT_EQ(r2.spreads.leakage, 0.125);
    EXPECT_EQ(r2.spreads.length, 0.0) << "an empty spread is no spread";
    EXPECT_EQ(r2.samples, 250);
    EXPECT_EQ(r2.seed, 99U);
    EXPECT_EQ(r2.requiredFaceQuantity, 16.25);
}

TEST(UncertaintyForm, ARequirementLeftAsShownKeepsEveryDigitAndAnImperialOneIsConverted) {
    auto doc = boosters();
    // The box shows this requirement rounded to "17.1235". Read with the same requirement and the
    // box unchanged, the request must hold every digit, not the rounded text.
    const double required = 17.123456789012;
    const UncertaintyFormTexts start = defaultUncertaintyForm(*doc, required);
    EXPECT_EQ(start.requiredFaceQuantity, "17.1235");
    EXPECT_EQ(std::get<UncertaintyRequest>(readUncertaintyForm(*doc, start, required))
                  .requiredFaceQuantity,
              required);

    // After switching the document to imperial units, a typed 40 means 40 kcfm. It must be
    // converted to the SI quantity fromShown gives, about 18.88 m³/s.
    doc->unitSystem = kImperial;
    UncertaintyFormTexts typed = defaultUncertaintyForm(*doc, std::nullopt);
    typed.requiredFaceQuantity = "40";
    EXPECT_DOUBLE_EQ(*std::get<UncertaintyRequest>(readUncertaintyForm(*doc, typed, std::nullopt))
                          .requiredFaceQuantity,
                     fromShown(Quantity::AirQuantity, 40, kImperial));
}

// Each row spoils one box and expects a fault whose control index is that box, with an exact
// message. Spread boxes run from 0 to kUncertainInputCount − 1, followed by kSamples, kSeed and
// kRequired.
TEST(UncertaintyForm, AnEntryItCannotTakeNamesItsBox) {
    const auto doc = boosters();
    const struct {
        const char* what;
        int box;
        std::string text;
        const char* message;
    } rows[] = {
        {"a comma is no decimal point", 0, "12,5", "Enter a number for Leakage (%)."},
        {"letters", 1, "ten", "Enter a number for Friction (%)."},
        {"above a hundred percent", 2, "120",
         "The spread of Fan pressure must lie from 0 % to 100 %."},
        {"below nothing", 3, "-1", "The spread of Air density must lie from 0 % to 100 %."},
        {"a fraction of a sample", kSamples, "10.5", "Enter a whole number for Samples."},
        {"no samples", kSamples, "0", "The number of samples must lie from 1 to 1,000,000."},
        {"a negative seed", kSeed, "-3", "Enter a whole number from 0 for Seed."},
        {"a requirement with a comma", kRequired, "17,5",
         "Enter a number for Required face quantity."},
        {"a requirement of nothing", kRequired, "0",
         "The required face quantity must be a quantity above 0."},
    };
    for (const auto& row : rows) {
        // Every row starts from fresh defaults, so only one box is wrong and the fault can name
        // only it.
        UncertaintyFormTexts texts = defaultUncertaintyForm(*doc, std::nullopt);
        // This branch order relies on the spread boxes numbering below kUncertainInputCount. Any
        // box not otherwise matched is treated as the requirement.
        if (row.box < kUncertainInputCount) {
            texts.spreads[static_cast<std::size_t>(row.box)] = row.text;
        } else if (row.box == kSamples) {
            texts.samples = row.text;
        } else if (row.box == kSeed) {
            texts.seed = row.text;
        } else {
            texts.requiredFaceQuantity = row.text;
        }
        const auto read = readUncertaintyForm(*doc, texts, std::nullopt);
        ASSERT_TRUE(std::holds_alternative<PageFault>(read)) << row.what;
        EXPECT_EQ(std::get<PageFault>(read).control, row.box) << row.what;
        EXPECT_EQ(std::get<PageFault>(read).message, row.message) << row.what;
    }
}

} // namespace
} // namespace flowmar
