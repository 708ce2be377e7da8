#include "core/analysis/study.h"
#include "core/engine/execute.h"
#include "core/files/model_file.h"
#include "core/model/flowmar_doc.h"
#include "support/models.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <variant>

namespace flowmar {
namespace {

using ::testing::HasSubstr;

std::unique_ptr<CFlowmarDoc> example(const std::string& name) {
    FileRead<CFlowmarDoc> read = readModelFile(std::string(FLOWMAR_EXAMPLES) + "/" + name);
    EXPECT_TRUE(read.ok()) << name;
    return std::move(read.document);
}

StudyRange range(const std::string& text) {
    auto parsed = parseStudyRange(text);
    EXPECT_TRUE(std::holds_alternative<StudyRange>(parsed)) << std::get<std::string>(parsed);
    return std::get<StudyRange>(parsed);
}

StudyRequest vary(const StudyRange& first, std::optional<StudyRange> second = std::nullopt,
                  std::optional<double> required = std::nullopt) {
    StudyRequest request;
    request.first = first;
    request.second = second;
    request.requiredFaceQuantity = required;
    return request;
}

// Two steps agree when every number a study reports is the same double.
void expectSameStep(const StudyStep& a, const StudyStep& b) {
    EXPECT_EQ(a.value, b.value);
    EXPECT_EQ(a.value2, b.value2);
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.messages, b.messages);
    EXPECT_EQ(a.iterationCount, b.iterationCount);
    EXPECT_EQ(a.faceQuantity, b.faceQuantity);
    EXPECT_EQ(a.fanEndQuantity, b.fanEndQuantity);
    EXPECT_EQ(a.boosterPressure, b.boosterPressure);
    EXPECT_EQ(a.minStaticPressure, b.minStaticPressure);
    EXPECT_EQ(a.maxStaticPressureAt, b.maxStaticPressureAt);
    ASSERT_EQ(a.fans.size(), b.fans.size());
    for (std::size_t i = 0; i < a.fans.size(); ++i) {
        EXPECT_EQ(a.fans[i].quantity, b.fans[i].quantity);
        EXPECT_EQ(a.fans[i].pressure, b.fans[i].pressure);
    }
}

TEST(StudyRanges, ParseNamesRangesAndSteps) {
    const StudyRange length = range("ductLength=500:3000:26");
    EXPECT_EQ(length.input, StudyInput::DuctLength);
    EXPECT_EQ(length.steps, 26);
    EXPECT_DOUBLE_EQ(length.value(1), 600);
    EXPECT_EQ(length.value(25), 3000); // the last value is the range's end, exactly
    const StudyRange fan = range("fanDistance:2=100:900:3");
    EXPECT_EQ(fan.input, StudyInput::FanDistance);
    EXPECT_EQ(fan.fan, 2);
    EXPECT_EQ(studyInputName(fan.input, fan.fan), "fanDistance:2");
    // A whole-number input takes each value rounded to the nearest integer.
    EXPECT_EQ(range("leakageResistance100=1000:2000:4").value(1), 1333);

    struct Bad {
        const char* text;
        const char* words;
    };
    for (const Bad& bad : {
             Bad{"ductLenght=1:2:3", "Unknown study input \"ductLenght\""}, // a typo is named
             Bad{"fanDistance=1:2:3", "Unknown study input"},               // a fan needs N
             Bad{"ductLength=1:2", "NAME=FROM:TO:STEPS"},                   // a part missing
             Bad{"ductLength=1:2:3:4", "NAME=FROM:TO:STEPS"},               // one too many
             Bad{"ductLength=1:x:3", "NAME=FROM:TO:STEPS"},                 // not a number
             Bad{"ductLength=1:2:2.5", "NAME=FROM:TO:STEPS"},               // steps are whole
             Bad{"ductLength", "NAME=FROM:TO:STEPS"},
         }) {
        const auto parsed = parseStudyRange(bad.text);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << bad.text;
        EXPECT_THAT(std::get<std::string>(parsed), HasSubstr(bad.words)) << bad.text;
    }
}

TEST(StudyRanges, RefusedBeforeAnythingRuns) {
    const auto boosters = example("boosters.json"); // three fans
    struct Bad {
        StudyRequest request;
        const char* words;
    };
    StudyRequest grid = vary(range("ductLength=1000:3000:1000"), range("ductDiameter=0.8:1.2:101"));
    StudyRequest required = vary(range("ductLength=1000:3000:10"));
    required.requiredFaceQuantity = -1;
    for (const Bad& bad : {
             Bad{vary(range("airDensity=-1.2:1.2:5")), "reaches -1.2, which no duct can have"},
             Bad{vary(range("ductDiameter=0:1:5")), "\"ductDiameter\" reaches 0"},
             Bad{vary(range("fixedQuantity=-5:5:3")), "from 0 to 1,000,000"},
             Bad{vary(range("ductLength=100:200:0")), "at least 1 step"},
             Bad{vary(range("fanDistance:4=0:100:3")), "names fan 4, but the model has 3 fans"},
             Bad{grid, "at most 100,000 steps in all; this one asks for 101000"},
             Bad{required, "required face quantity -1"},
             // The step between the ends overflows: no value of the range can be printed.
             Bad{vary(range("fanFixedPressure:1=-1e308:1e308:3")),
                 "The study's range of \"fanFixedPressure:1\" reaches beyond the largest number "
                 "that can be held: give a narrower range."},
         }) {
        const auto fault = checkStudy(*boosters, bad.request);
        ASSERT_TRUE(fault.has_value()) << bad.words;
        EXPECT_THAT(fault->message, HasSubstr(bad.words));
    }
    EXPECT_FALSE(checkStudy(*boosters, vary(range("fanDistance:3=2000:2900:10"))).has_value());
}

// Zones that cover the whole duct carry their own diameter, friction and leakage: varying the
// duct's would draw identical curves that look like a finding.
TEST(StudyRanges, AnInputThatCannotChangeThisModelIsRefused) {
    auto zoned = example("boosters.json");
    zoned->zonesOff = 0;
    zoned->zoneStart[1] = 0;
    zoned->zoneEnd[1] = 1500;
    zoned->zoneStart[2] = 1500;
    zoned->zoneEnd[2] = zoned->ductLength;
    for (int z = 1; z <= 2; ++z) {
        zoned->zoneDiameter[z] = 1.2;
        zoned->zoneFrictionFactor[z] = 0.002;
        zoned->zoneLeakageResistance100[z] = 20000;
    }
    ASSERT_TRUE(zonesCoverTheDuct(*zoned));
    struct Case {
        const char* range;
        const char* words;
    };
    for (const Case& c : {Case{"ductDiameter=0.38:1.14:3", "vary the zones' diameter instead"},
                          Case{"frictionFactor=0.001:0.004:4", "zones' friction factor"},
                          Case{"leakageResistance100=5000:40000:8", "zones' leakage resistance"}}) {
        const auto fault = checkStudy(*zoned, vary(range(c.range)), StudyNaming::Labels);
        ASSERT_TRUE(fault.has_value()) << c.range;
        EXPECT_THAT(fault->message,
                    HasSubstr("has no effect while the zones cover the whole duct"));
        EXPECT_THAT(fault->message, HasSubstr(c.words));
        EXPECT_EQ(fault->part, StudyRefusal::Part::First);
    }
    EXPECT_THAT(checkStudy(*zoned, vary(range("ductDiameter=0.38:1.14:3")))->message,
                HasSubstr("\"ductDiameter\" has no effect"))
        << "the command line names the key it takes";
    EXPECT_EQ(checkStudy(*zoned, vary(range("ductLength=1000:3000:3"), range("airDensity=1:1.2:3")),
                         StudyNaming::Labels)
                  .value_or(StudyRefusal{})
                  .message,
              "")
        << "inputs that still count run";
    EXPECT_FALSE(
        checkStudy(*zoned, vary(range("ductDiameter=0.8:1.2:3"), range("ductLength=2000:4000:3")))
            .has_value())
        << "a longer duct leaves its zones: the duct's own diameter counts there";

    zoned->zoneEnd[2] = 2900; // a gap at the end: the duct's own values count there
    EXPECT_FALSE(zonesCoverTheDuct(*zoned));
    EXPECT_FALSE(checkStudy(*zoned, vary(range("ductDiameter=0.38:1.14:3"))).has_value());
    zoned->zoneEnd[2] = zoned->ductLength;
    zoned->zonesOff = 1; // zones switched off: the duct's own values count everywhere
    EXPECT_FALSE(checkStudy(*zoned, vary(range("ductDiameter=0.38:1.14:3"))).has_value());
}

TEST(Study, OneStepIsOneExecuteOfTheEditedModelAndTheModelIsUntouched) {
    const auto boosters = example("boosters.json");
    const CFlowmarDoc before = *boosters;
    const StudyResult study = runStudy(*boosters, vary(range("ductLength=2500:2500:1")));
    ASSERT_EQ(study.steps.size(), 1U);

    CFlowmarDoc edited = *boosters;
    edited.ductLength = 2500;
    const ExecuteResult run = Execute(edited);
    const StudyStep& step = study.steps[0];
    EXPECT_EQ(step.status, run.status);
    EXPECT_EQ(step.faceQuantity, edited.results.branchFlow[2 * edited.segmentCount]);
    EXPECT_EQ(step.fanEndQuantity, edited.results.branchFlow[edited.segmentCount + 1]);
    EXPECT_EQ(step.iterationCount, edited.results.iterationCount);
    ASSERT_EQ(step.fans.size(), 3U);
    EXPECT_EQ(step.fans[1].pressure, edited.results.fanPressure[2]);

    // Nothing of the document changed: input, derived values, results, modified mark.
    EXPECT_EQ(boosters->ductLength, before.ductLength);
    EXPECT_EQ(boosters->segmentCount, before.segmentCount);
    EXPECT_EQ(boosters->results.branchFlow, before.results.branchFlow);
    EXPECT_EQ(boosters->isModified(), before.isModified());
}

TEST(Study, ParallelAndSerialGiveTheSameSteps) {
    const auto boosters = example("boosters.json");
    StudyRequest request = vary(range("ductLength=1500:3500:9"), range("ductDiameter=0.9:1.3:3"));
    request.requiredFaceQuantity = 17;
    const StudyResult serial = runStudy(*boosters, request, nullptr, 1);
    const StudyResult parallel = runStudy(*boosters, request, nullptr, 4);
    ASSERT_EQ(serial.steps.size(), 27U);
    ASSERT_EQ(parallel.steps.size(), serial.steps.size());
    for (std::size_t k = 0; k < serial.steps.size(); ++k) {
        SCOPED_TRACE(k);
        expectSameStep(serial.steps[k], parallel.steps[k]);
    }
    // The grid runs every first value for each second value in turn.
    EXPECT_EQ(serial.steps[9].value, 1500);
    EXPECT_DOUBLE_EQ(*serial.steps[9].value2, 1.1);
    ASSERT_EQ(parallel.crossings.size(), 3U);
    for (std::size_t j = 0; j < 3; ++j) {
        EXPECT_EQ(parallel.crossings[j].value, serial.crossings[j].value);
    }
}

TEST(Study, TheNarrowedCrossingAgreesWithAFineSweep) {
    const auto one = example("forcing-one-fan.json");
    // The face quantity falls as the duct grows; find where it drops below a requirement taken
    // from the middle of the range.
    const StudyResult coarse = runStudy(*one, vary(range("ductLength=200:2000:3")));
    const double required = coarse.steps[1].faceQuantity;
    StudyRequest request = vary(range("ductLength=200:2000:10"));
    request.requiredFaceQuantity = required;
    StudyControl control;
    const StudyResult study = runStudy(*one, request, &control);
    // The face quantity changes smoothly with the length: far fewer Executes than the twenty
    // halvings that narrow 200 m to a millionth of the range.
    EXPECT_LE(control.executes.load(), 10 + 12);
    EXPECT_EQ(control.done.load(), studyWork(request));
    ASSERT_EQ(study.crossings.size(), 1U);
    ASSERT_TRUE(study.crossings[0].value.has_value());
    const double crossing = *study.crossings[0].value;

    const StudyResult fine = runStudy(*one, vary(range("ductLength=200:2000:1801"))); // 1 m apart
    double lastMeeting = 0;
    for (const StudyStep& step : fine.steps) {
        if (step.faceQuantity >= required) {
            lastMeeting = step.value;
        } else {
            break;
        }
    }
    EXPECT_NEAR(crossing, lastMeeting, 1.0);

    StudyRequest unreachable = request;
    unreachable.requiredFaceQuantity = 1e6;
    EXPECT_FALSE(runStudy(*one, unreachable).crossings[0].value.has_value());
}

// The leakage resistance is a whole number: the crossing is the last value that still meets the
// requirement, and the next one towards the failing end does not.
TEST(Study, AWholeNumberCrossingIsTheLastValueThatMeetsTheRequirement) {
    const auto boosters = example("boosters.json");
    const StudyRange leakage = range("leakageResistance100=2000:200000:5");
    const StudyResult coarse = runStudy(*boosters, vary(leakage));
    const double required = (coarse.steps[0].faceQuantity + coarse.steps[4].faceQuantity) / 2;
    StudyRequest request = vary(leakage);
    request.requiredFaceQuantity = required;
    const StudyResult study = runStudy(*boosters, request);
    ASSERT_TRUE(study.crossings[0].value.has_value());
    const double crossing = *study.crossings[0].value;
    EXPECT_EQ(crossing, std::round(crossing));
    // Less leakage (a higher resistance) brings more air to the face.
    EXPECT_GE(runStudyStep(*boosters, request, crossing, std::nullopt).faceQuantity, required);
    EXPECT_LT(runStudyStep(*boosters, request, crossing - 1, std::nullopt).faceQuantity, required);
}

// A grid's crossings are those of a one-input study of each second value alone.
TEST(Study, CrossingsOfAGridAgreeWithEachSweepAlone) {
    const auto boosters = example("boosters.json");
    StudyRequest grid =
        vary(range("ductLength=2000:4000:5"), range("ductDiameter=0.9:1.3:4"), 17.0);
    const StudyResult study = runStudy(*boosters, grid, nullptr, 2);
    ASSERT_EQ(study.crossings.size(), 4U);
    int found = 0;
    for (std::size_t j = 0; j < study.crossings.size(); ++j) {
        SCOPED_TRACE(j);
        CFlowmarDoc alone = *boosters;
        alone.ductDiameter = *study.crossings[j].value2;
        const StudyResult sweep = runStudy(alone, vary(grid.first, std::nullopt, 17.0), nullptr, 1);
        EXPECT_EQ(study.crossings[j].value, sweep.crossings[0].value);
        found += study.crossings[j].value.has_value() ? 1 : 0;
    }
    EXPECT_GE(found, 2) << "the grid must cross the requirement to show anything";
}

// Cancel pressed while the crossings are searched stops every thread within an Execute: no
// Execute begins once 100 ms have passed, and nothing is left to show.
TEST(Study, CancelReachesTheCrossingsAtOnce) {
    const auto boosters = example("boosters.json");
    const StudyRequest request =
        vary(range("ductLength=2000:4000:2"), range("ductDiameter=1.0:1.2:2000"), 17.0);
    const int steps = 2 * 2000;
    StudyControl control;
    StudyResult study;
    std::atomic<bool> finished{false};
    std::jthread worker([&] {
        study = runStudy(*boosters, request, &control, 2);
        finished = true;
    });
    while (control.done.load() <= steps && !finished.load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(finished.load()) << "the crossings must still be running when cancelled";
    control.cancel = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const long long begun = control.executes.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(control.executes.load(), begun);
    EXPECT_TRUE(finished.load());
    worker.join();
    EXPECT_TRUE(study.cancelled);
    EXPECT_TRUE(study.crossings.empty());
}

TEST(Study, AStoppedStepReportsItsMessageAndTheOthersGoOn) {
    const auto one = example("forcing-one-fan.json");
    // The diameter 0.05 m makes the duct too restricted to solve; its neighbours run.
    const StudyResult study = runStudy(*one, vary(range("ductDiameter=0.05:1.05:3")));
    ASSERT_EQ(study.steps.size(), 3U);
    EXPECT_EQ(study.steps[0].status, SolutionStatus::Stopped);
    EXPECT_FALSE(study.steps[0].messages.empty());
    EXPECT_NE(study.steps[1].status, SolutionStatus::Stopped);
    EXPECT_NE(study.steps[2].status, SolutionStatus::Stopped);
    EXPECT_GT(study.steps[2].faceQuantity, study.steps[1].faceQuantity);
}

TEST(Study, AShortenedDuctReportsTheFanBeyondItsEnd) {
    const auto boosters = example("boosters.json"); // boosters at 1,000 m and 2,000 m
    // Execute refuses a fan beyond the duct's end: the steps short of booster 3 stop with that
    // message, the longer ones run.
    const StudyResult study = runStudy(*boosters, vary(range("ductLength=1500:2500:3")));
    ASSERT_EQ(study.steps.size(), 3U);
    EXPECT_EQ(study.steps[0].status, SolutionStatus::Stopped);
    EXPECT_THAT(
        study.steps[0].messages,
        ::testing::Contains(HasSubstr("fan distance exceeds that of the total duct length")));
    EXPECT_NE(study.steps[1].status, SolutionStatus::Stopped);
    EXPECT_NE(study.steps[2].status, SolutionStatus::Stopped);
}

TEST(Study, CancelledStudyStopsEarlyAndSaysSo) {
    const auto boosters = example("boosters.json");
    StudyControl control;
    control.cancel = true;
    const StudyResult study =
        runStudy(*boosters, vary(range("ductLength=1000:3000:500")), &control);
    EXPECT_TRUE(study.cancelled);
    EXPECT_EQ(control.done.load(), 0);
}

} // namespace
} // namespace flowmar
