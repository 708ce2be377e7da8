/*
 * Tests the Study form: the inputs a model offers to vary, the texts it is filled with by default,
 * and how those texts are read back. readStudyForm returns either an SI StudyRequest or a
 * PageFault that names the box holding the bad text. Each test starts from defaultStudyForm's
 * texts, edits some boxes, and then reads them.
 */
#include "core/analysis/study_form.h"
#include "core/files/model_file.h"
#include "core/model/flowmar_doc.h"
#include "core/model/units.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

namespace flowmar {
namespace {

using namespace study_form;
using ::testing::HasSubstr;

// Returns the loaded document without checking whether the read succeeded.
std::unique_ptr<CFlowmarDoc> example(const std::string& name) {
    return readModelFile(std::string(FLOWMAR_EXAMPLES) + "/" + name).document;
}

// The three-fan model offers 6 duct inputs and then 2 per fan, in fan order: index 6 is fan 1's
// first choice and index 11 (6 + 2 × 2 + 1) is fan 3's second.
TEST(StudyForm, ChoicesAreTheDuctsInputsAndEachFansTwo) {
    const auto boosters = example("boosters.json");
    const std::vector<StudyChoice> choices = studyChoices(*boosters);
    ASSERT_EQ(choices.size(), 6U + 2 * 3);
    EXPECT_EQ(choices[0].label, "Duct Length (m)");
    EXPECT_EQ(choices[6].label, "Distance of Fan 1 (m)");
    EXPECT_EQ(choices[11].label, "Fixed Pressure of Fan 3 (Pa)");
}

// The default varies the duct length over 21 steps with no second input. The required quantity
// that was passed in comes back as the text "17", and reading these texts unchanged gives a
// request that can run.
TEST(StudyForm, TheDefaultRunsAtOnceAroundTheModelsLength) {
    const auto boosters = example("boosters.json");
    const StudyFormTexts texts = defaultStudyForm(*boosters, 17.0);
    EXPECT_EQ(texts.first.from, "1500");
    EXPECT_EQ(texts.first.to, "4500");
    EXPECT_EQ(texts.requiredFaceQuantity, "17");
    const auto read = readStudyForm(*boosters, texts);
    ASSERT_TRUE(std::holds_alternative<StudyRequest>(read));
    const StudyRequest& request = std::get<StudyRequest>(read);
    EXPECT_EQ(request.first.input, StudyInput::DuctLength);
    EXPECT_EQ(request.first.steps, 21);
    EXPECT_FALSE(request.second.has_value());
    EXPECT_EQ(request.requiredFaceQuantity, 17.0);
}

TEST(StudyForm, ImperialTextsBecomeSIRanges) {
    const auto imperial = example("imperial.json");
    ASSERT_TRUE(isImperial(imperial->unitSystem));
    StudyFormTexts texts = defaultStudyForm(*imperial, std::nullopt);
    texts.first.from = "1000";
    texts.first.to = "2000";
    texts.requiredFaceQuantity = "21.189"; // kcfm: 10 m³/s
    const auto read = readStudyForm(*imperial, texts);
    ASSERT_TRUE(std::holds_alternative<StudyRequest>(read));
    const StudyRequest& request = std::get<StudyRequest>(read);
    EXPECT_NEAR(request.first.from, 304.8, 0.1); // 1,000 ft
    EXPECT_NEAR(*request.requiredFaceQuantity, 10.0, 1e-3);
}

// Each case breaks one box of fresh default texts. The read must refuse with that box and words
// from the message. Zero steps points at the From box, not at Steps, and "1,5" is refused because
// a comma is not read as a decimal point.
TEST(StudyForm, RefusalsNameTheBoxToMend) {
    const auto boosters = example("boosters.json");
    struct Case {
        // A plain function pointer: the captureless lambdas below convert to it.
        void (*edit)(StudyFormTexts&);
        Box box;
        const char* words;
    };
    for (const Case& c : {
             Case{[](StudyFormTexts& t) { t.first.from = "1,5"; }, kFirstFrom,
                  "Enter a number for From of Duct Length."},
             Case{[](StudyFormTexts& t) {
                      // The second range is read only when useSecond is set, so each case that
                      // breaks it must turn it on first.
                      t.useSecond = true;
                      t.second.to = "wide";
                  },
                  kSecondTo, "Enter a number for To of Duct Diameter."},
             Case{[](StudyFormTexts& t) { t.first.steps = "2.5"; }, kFirstSteps, "Steps"},
             Case{[](StudyFormTexts& t) { t.first.steps = "0"; }, kFirstFrom, "at least 1 step"},
             Case{[](StudyFormTexts& t) { t.requiredFaceQuantity = "x"; }, kRequired,
                  "Required face quantity"},
             Case{[](StudyFormTexts& t) { t.requiredFaceQuantity = "-2"; }, kRequired,
                  "must be above 0"},
             Case{[](StudyFormTexts& t) {
                      t.useSecond = true;
                      t.second.from = "-1";
                  },
                  kSecondFrom, "The study's range of Duct Diameter reaches -1"},
         }) {
        // Fresh defaults for every case, so one case's edit cannot carry into the next.
        StudyFormTexts texts = defaultStudyForm(*boosters, std::nullopt);
        c.edit(texts);
        const auto read = readStudyForm(*boosters, texts);
        ASSERT_TRUE(std::holds_alternative<PageFault>(read)) << c.words;
        EXPECT_EQ(std::get<PageFault>(read).control, c.box) << c.words;
        EXPECT_THAT(std::get<PageFault>(read).message, HasSubstr(c.words));
    }
}

} // namespace
} // namespace flowmar
