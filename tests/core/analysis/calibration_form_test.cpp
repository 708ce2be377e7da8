/*
 * Tests the calibration form. surveyGrid shows a survey's stations in the model's units, and
 * readSurveyGrid reads typed cells back into a Survey in SI, or into a PageFault that names the
 * row and column at fault. Row 0 holds the column headings, so station k sits on grid row k + 1
 * and an empty row between stations is skipped. The last test checks the apply text and the result
 * grid, which show leakage rounded as the model will hold it.
 */
#include "core/analysis/calibration_form.h"
#include "core/model/units.h"

#include <gtest/gtest.h>

namespace flowmar {
namespace {

using namespace calibration_form;

TEST(CalibrationForm, StationsShowInTheModelsUnitsAndReadBackWhole) {
    Survey survey;
    SurveyStation s;
    // 30.48 m is exactly 100 ft, the value the imperial grid must show.
    s.distance = 30.48;
    s.staticPressure = 1000;
    survey.stations.push_back(s);
    const GridContent grid = surveyGrid(survey, kImperial);
    EXPECT_EQ(grid.valueText(0, kDistanceColumn), "Distance (ft)");
    EXPECT_EQ(grid.valueText(0, kQuantityColumn), "Quantity (kcfm)");
    // The grid keeps at least kLeastRows rows, even for one station.
    EXPECT_GE(grid.rowCount(), kLeastRows);
    EXPECT_NEAR(grid.number(1, kDistanceColumn), 100, 1e-9);
    EXPECT_EQ(grid.valueText(1, kQuantityColumn), "") << "a reading not taken stays empty";

    // 1,000 is the duct's length in metres, used to refuse stations beyond its end.
    const auto read = readSurveyGrid(grid, kImperial, 1000);
    const Survey& back = std::get<Survey>(read);
    ASSERT_EQ(back.stations.size(), 1u);
    // Read back, the distance is in metres again.
    EXPECT_NEAR(back.stations[0].distance, 30.48, 1e-9);
    EXPECT_NEAR(*back.stations[0].staticPressure, 1000, 1e-9);
    // The empty quantity cell comes back as no reading, not as zero.
    EXPECT_FALSE(back.stations[0].quantity);
}

TEST(CalibrationForm, TypedCellsFollowTheNumberRule) {
    struct Case {
        const char* why;
        const char* distance;
        const char* pressure;
        std::optional<PageFault> fault;
    };
    const Case cases[] = {
        {"a plain station", "250", "1200.5", std::nullopt},
        {"a comma is no decimal point here", "250", "1200,5",
         PageFault{"Row 2, Static pressure: a number is needed here (or nothing, for a reading "
                   "not taken).",
                   0, 2, kPressureColumn}},
        {"a unit typed after the number", "250 m", "1200",
         PageFault{"Row 2, Distance: a number is needed here (or nothing, for a reading not "
                   "taken).",
                   0, 2, kDistanceColumn}},
        {"a reading without a distance", "", "1200",
         PageFault{"Row 2, Distance: a number is needed here (or nothing, for a reading not "
                   "taken).",
                   0, 2, kDistanceColumn}},
        {"beyond the duct", "1200", "1200",
         PageFault{"Survey line 2: the station at 1,200.0 m lies beyond the duct's end at "
                   "1,000.0 m.",
                   0, 2, kDistanceColumn}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GridContent grid = surveyGrid(Survey{}, kSI);
        // Rows 1, 2 and 4 are filled; row 3 is left empty.
        ASSERT_TRUE(grid.enterText(1, kDistanceColumn, "0"));
        ASSERT_TRUE(grid.enterText(1, kQuantityColumn, "12"));
        ASSERT_TRUE(grid.enterText(2, kDistanceColumn, c.distance));
        ASSERT_TRUE(grid.enterText(2, kPressureColumn, c.pressure));
        // A row left empty between stations is skipped.
        ASSERT_TRUE(grid.enterText(4, kDistanceColumn, "900"));
        ASSERT_TRUE(grid.enterText(4, kQuantityColumn, "9.5"));
        const auto read = readSurveyGrid(grid, kSI, 1000);
        if (c.fault) {
            ASSERT_TRUE(std::holds_alternative<PageFault>(read));
            // The whole fault is compared: its message, the row and the column.
            EXPECT_EQ(std::get<PageFault>(read), *c.fault);
        } else {
            const Survey& survey = std::get<Survey>(read);
            // Three stations, from rows 1, 2 and 4.
            ASSERT_EQ(survey.stations.size(), 3u);
            EXPECT_EQ(*survey.stations[1].staticPressure, 1200.5);
            EXPECT_EQ(survey.stations[2].distance, 900);
        }
    }
}

TEST(CalibrationForm, ApplyTextShowsTheLeakageAsTheModelWillHoldIt) {
    CalibrationResult result;
    FittedParameter friction;
    friction.kind = FitKind::Friction;
    friction.value = 0.0025713;
    FittedParameter leakage;
    leakage.kind = FitKind::Leakage;
    leakage.value = 6543.5;
    leakage.low95 = 6000;
    leakage.high95 = 7000;
    result.parameters = {friction, leakage};
    // Friction goes to six decimals, 0.0025713 to 0.002571, and the leakage of 6,543.5 is rounded
    // to 6,544, as the model will hold it.
    EXPECT_EQ(calibrationApplyText(result, kSI),
              "Apply writes friction 0.002571 Ns²/m⁴, leakage 6,544 Ns²/m⁸ per 100 m into the "
              "model; Undo takes it back.");
    const GridContent grid = calibrationResultGrid(result, kSI);
    // Two parameter rows; with the headings on row 0, leakage is on row 2.
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.valueText(2, 1), "leakage (Ns²/m⁸ per 100 m)");
    EXPECT_EQ(grid.valueText(2, 3), "6,544");
    // Leakage has no standard error, so its cell shows a dash.
    EXPECT_EQ(grid.valueText(2, 4), "-");
    // The lower bound is shown with thousands grouped.
    EXPECT_EQ(grid.valueText(2, 5), "6,000");
}

} // namespace
} // namespace flowmar
