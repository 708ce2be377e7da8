/*
 * Tests calibrationText and writeCalibrationJson on one hand-built result from zoneResult. It has
 * a friction with a standard error and a zone-2 leakage without one, one station with pressures
 * only and one with quantities only. The text test looks for exact fragments, so the column widths
 * and spacing inside the expected strings are part of what is checked.
 */
#include "core/analysis/calibration_report.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace flowmar {
namespace {

// A zone's leakage the survey could not settle, beside a friction it could.
CalibrationResult zoneResult() {
    CalibrationResult r;
    FittedParameter friction;
    friction.kind = FitKind::Friction;
    friction.start = 0.002;
    friction.value = 0.0025;
    friction.standardError = 0.0001;
    friction.low95 = 0.0023;
    friction.high95 = 0.0027;
    FittedParameter leakage;
    leakage.kind = FitKind::Leakage;
    // A zone number puts "of zone 2" into the parameter's name in the text.
    leakage.zone = 2;
    leakage.start = 8000;
    leakage.value = 7400.6;
    leakage.low95 = 100;
    leakage.high95 = 500'000;
    r.parameters = {friction, leakage};
    // Each station is distance, measured and solved pressure, then measured and solved quantity,
    // as the JSON checks below confirm.
    r.stations = {{0, 1200.0, 1190.5, std::nullopt, std::nullopt},
                  {500, std::nullopt, std::nullopt, 9.5, 9.47}};
    r.rmsPressure = 9.5;
    r.rmsQuantity = 0.03;
    r.executes = 31;
    r.warnings = {"Look again."};
    return r;
}

TEST(CalibrationReport, TextNamesEachValueItsIntervalAndEveryStation) {
    const std::string text = calibrationText(zoneResult());
    EXPECT_NE(text.find("friction              0.002500  ±  0.000100  95 % from 0.002300 to "
                        "0.002700  (was 0.002000)"),
              std::string::npos)
        << text;
    // No standard error: a dash, and the whole range as the interval.
    EXPECT_NE(text.find("leakage of zone 2        7,401  ±         -  95 % from 100 to 500,000"),
              std::string::npos)
        << text;
    // The pressure-only station shows dashes for both quantities.
    EXPECT_NE(text.find("    1200.0     1190.5           -          -"), std::string::npos) << text;
    EXPECT_NE(text.find("RMS misfit: 9.5 Pa, 0.030 m³/s over 31 Executes"), std::string::npos);
    EXPECT_NE(text.find("Warning: Look again."), std::string::npos);

    CalibrationResult pressuresOnly = zoneResult();
    // Dropping the quantity station leaves no quantity measured, so the quantity misfit shows a
    // dash although rmsQuantity is still 0.03.
    pressuresOnly.stations.pop_back();
    EXPECT_NE(calibrationText(pressuresOnly).find("RMS misfit: 9.5 Pa, - over 31 Executes"),
              std::string::npos)
        << "no quantity was measured: no misfit to show";
}

TEST(CalibrationReport, JsonHasTheKeysAndNullsForWhatIsMissing) {
    std::ostringstream out;
    writeCalibrationJson(out, zoneResult());
    const auto json = nlohmann::json::parse(out.str());
    ASSERT_EQ(json["parameters"].size(), 2u);
    // Zone 0, the default, is written as null.
    EXPECT_TRUE(json["parameters"][0]["zone"].is_null());
    EXPECT_EQ(json["parameters"][1]["zone"], 2);
    EXPECT_EQ(json["parameters"][1]["name"], "leakage");
    EXPECT_TRUE(json["parameters"][1]["standardError"].is_null());
    // The bound is written as a number, whatever the text shows.
    EXPECT_EQ(json["parameters"][1]["high95"], 500'000.0);
    EXPECT_TRUE(json["stations"][0]["measuredQuantity"].is_null());
    EXPECT_EQ(json["stations"][1]["solvedQuantity"], 9.47);
    EXPECT_EQ(json["rmsPressure"], 9.5);
    EXPECT_EQ(json["executes"], 31);
    EXPECT_EQ(json["warnings"], nlohmann::json::array({"Look again."}));
}

} // namespace
} // namespace flowmar
