/*
 * Tests calibrate, which fits a model's friction and leakage to a survey of static pressures and
 * quantities taken along the duct. Most tests scale the friction and leakage of a copy of an
 * example to make a known truth, solve it, and read seeded, noisy stations off it with surveyOf.
 * They then fit the unchanged model to that survey and check the values, their 95 % intervals, the
 * residuals and the warnings. Other tests cover parseFitNames, the faults returned for input that
 * cannot be fitted, the values read between segment ends, and applyCalibration writing a result
 * into a model.
 */
#include "core/analysis/calibrate.h"
#include "core/engine/execute.h"
#include "core/files/model_file.h"
#include "core/model/calibration_texts.h"
#include "core/model/flowmar_doc.h"
#include "core/views/segment_profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <variant>

namespace flowmar {
namespace {

namespace texts = calibration_texts;

std::unique_ptr<CFlowmarDoc> example(const std::string& name) {
    FileRead<CFlowmarDoc> read = readModelFile(std::string(FLOWMAR_EXAMPLES) + "/" + name);
    // A failed read is recorded without stopping, so every model in a list of cases is still
    // tried.
    EXPECT_TRUE(read.ok()) << name;
    return std::move(read.document);
}

// Friction and leakage of the whole duct, or of every zone when zones apply.
void setTruth(CFlowmarDoc& doc, double frictionFactor, double leakageFactor) {
    // A non-zero zonesOff means one value for the whole duct, so only those fields are scaled.
    if (doc.zonesOff != 0) {
        doc.frictionFactor *= frictionFactor;
        // The whole-duct leakage is held as an int, so the scaled value is rounded: 6,543 × 0.6 =
        // 3,925.8 becomes 3,926.
        doc.leakageResistance100 =
            static_cast<int>(std::lround(doc.leakageResistance100 * leakageFactor));
        return;
    }
    // Zones are numbered from 1 to kMaxZones, so element 0 of the zone arrays is left alone.
    for (int z = 1; z <= kMaxZones; ++z) {
        doc.zoneFrictionFactor[z] *= frictionFactor;
        // Zone leakages are rounded to whole values too, though their field keeps fractions, as
        // the applyCalibration test shows with 7,000.4.
        doc.zoneLeakageResistance100[z] =
            std::round(doc.zoneLeakageResistance100[z] * leakageFactor);
    }
}

// Zone 0 stands for the whole-duct value; any other zone indexes the per-zone arrays.
double truthOf(const CFlowmarDoc& doc, const FittedParameter& p) {
    const auto z = static_cast<std::size_t>(p.zone);
    if (p.kind == FitKind::Friction) {
        return p.zone == 0 ? doc.frictionFactor : doc.zoneFrictionFactor[z];
    }
    return p.zone == 0 ? doc.leakageResistance100 : doc.zoneLeakageResistance100[z];
}

// Stations every `spacing` m from the fan end, each reading both values off the solved model
// with normal noise of the stated accuracies (seeded, so the same on every run).
Survey surveyOf(const CFlowmarDoc& truth, double spacing, double pressureAccuracy,
                double quantityShare, std::uint64_t seed) {
    // Solving a copy leaves `truth` unsolved and unchanged for the comparisons the caller makes.
    CFlowmarDoc solved = truth;
    solved.executionMode = 2;
    EXPECT_TRUE(Execute(solved));
    std::mt19937_64 random(seed);
    std::normal_distribution<double> noise(0, 1);
    Survey survey;
    // The 1e-9 keeps a station at the very end despite rounding in x: a 1,000 m duct read every
    // 100 m gives 11 stations, from 0 to 1,000 m.
    for (double x = 0; x <= solved.ductLength + 1e-9; x += spacing) {
        SurveyStation s;
        s.distance = x;
        const double q = solvedQuantityAt(solved, x);
        // Pressure noise is absolute: an accuracy of 10 gives a standard deviation of 10 Pa.
        s.staticPressure = solvedStaticPressureAt(solved, x) + pressureAccuracy * noise(random);
        // Quantity noise is relative: a share of 0.02 at 12 m³/s gives a standard deviation of
        // 0.24 m³/s.
        s.quantity = q + quantityShare * q * noise(random);
        s.pressureAccuracy = pressureAccuracy;
        // The accuracy each station reports is the standard deviation of the noise actually added.
        s.quantityAccuracy = quantityShare * q;
        survey.stations.push_back(s);
    }
    return survey;
}

using Fit = std::variant<CalibrationResult, CalibrationFault>;

// On a fault the test records the fault's message and gets an empty static result, so the
// parameter-count assertions that follow fail cleanly instead of crashing.
const CalibrationResult& fitted(const Fit& fit) {
    static const CalibrationResult none;
    const auto* result = std::get_if<CalibrationResult>(&fit);
    // The streamed message is evaluated only when the check fails, that is only when the fit holds
    // a fault, so this std::get cannot throw.
    EXPECT_NE(result, nullptr) << std::get<CalibrationFault>(fit).message;
    return result != nullptr ? *result : none;
}

// A warning counts only if its text matches exactly.
bool warns(const CalibrationResult& result, std::string_view warning) {
    return std::ranges::find(result.warnings, std::string(warning)) != result.warnings.end();
}

// A survey of a model with known friction and leakage, with noise, fitted from the model's own
// (wrong) values, gives back the known values within the intervals the fit reports.
TEST(Calibrate, RecoversKnownFrictionAndLeakageWithinTheirIntervals) {
    struct Case {
        const char* why;
        const char* model;
        double spacing;
        std::size_t parameters;
    };
    // A whole-duct model fits two parameters, friction and leakage; the zoned model fits six.
    const Case cases[] = {
        {"fan mode: the fan's curve sets the quantity", "forcing-one-fan.json", 100, 2},
        {"fixed quantity at the face", "fixed-quantity-face.json", 100, 2},
        {"an exhausting duct, its pressures below the atmosphere's", "exhausting.json", 50, 2},
        {"zones: each zone's own friction and leakage", "zones-and-losses.json", 50, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::unique_ptr<CFlowmarDoc> model = example(c.model);
        CFlowmarDoc truth = *model;
        // The truth has 1.3 times the friction and 0.6 times the leakage, so the model's own
        // values are a wrong place to start.
        setTruth(truth, 1.3, 0.6);
        // 10 Pa and 2 % accuracies, seed 7.
        const Survey survey = surveyOf(truth, c.spacing, 10, 0.02, 7);

        const auto fit = calibrate(*model, survey, {});
        const CalibrationResult& result = fitted(fit);
        ASSERT_EQ(result.parameters.size(), c.parameters);
        for (const FittedParameter& p : result.parameters) {
            SCOPED_TRACE(std::string(fitKindName(p.kind)) + " of zone " + std::to_string(p.zone));
            const double known = truthOf(truth, p);
            // The fit starts from the model's own value, not from the truth.
            EXPECT_EQ(p.start, truthOf(*model, p));
            ASSERT_TRUE(p.standardError.has_value());
            EXPECT_GT(*p.standardError, 0);
            // The known value must fall inside the reported 95 % interval.
            EXPECT_LE(p.low95, known);
            EXPECT_GE(p.high95, known);
            // The interval must hold the fitted value strictly inside it, not at an edge.
            EXPECT_LT(p.low95, p.value);
            EXPECT_GT(p.high95, p.value);
        }
        EXPECT_FALSE(warns(result, texts::kIllConditioned));
        EXPECT_EQ(result.stations.size(), survey.stations.size());
        // The noise was one accuracy: the misfit is of that order, not of the wrong start.
        EXPECT_LT(result.rmsPressure, 20);
        // More than one Execute shows the fit actually iterated.
        EXPECT_GT(result.executes, 1);
    }
}

// Without noise the fit comes back to the very values, through the whole-duct leakage held as
// a continuous zone: that holding solves like the model itself.
TEST(Calibrate, ASurveyWithoutNoiseFitsBackToItsOwnModel) {
    const std::unique_ptr<CFlowmarDoc> model = example("forcing-one-fan.json");
    CFlowmarDoc truth = *model;
    setTruth(truth, 1.2, 1.5);
    // No noise and zero accuracies; the accuracies are set by hand below so each station still has
    // one to be weighed by.
    Survey exact = surveyOf(truth, 100, 0, 0, 1);
    for (SurveyStation& s : exact.stations) {
        s.pressureAccuracy = 10;
        s.quantityAccuracy = 0.1;
    }
    const auto fit = calibrate(*model, exact, {});
    const CalibrationResult& clean = fitted(fit);
    ASSERT_EQ(clean.parameters.size(), 2u);
    // Within 0.1 % of the truth.
    EXPECT_NEAR(clean.parameters[0].value, truth.frictionFactor, truth.frictionFactor * 1e-3);
    EXPECT_NEAR(clean.parameters[1].value, truth.leakageResistance100,
                truth.leakageResistance100 * 1e-3);
    EXPECT_LT(clean.rmsPressure, 0.05);
    EXPECT_LT(clean.rmsQuantity, 1e-4);
}

TEST(Calibrate, OneBadReadingDoesNotDragTheFit) {
    const std::unique_ptr<CFlowmarDoc> model = example("forcing-one-fan.json");
    CFlowmarDoc truth = *model;
    setTruth(truth, 1.3, 0.6);
    // With 100 m spacing, station 4 is at 400 m.
    Survey survey = surveyOf(truth, 100, 10, 0.02, 11);
    // A gauge misread by 600 Pa at one station: sixty accuracies out.
    *survey.stations[4].staticPressure += 600;
    const Fit resultFit = calibrate(*model, survey, {});
    const CalibrationResult& result = fitted(resultFit);
    ASSERT_EQ(result.parameters.size(), 2u);
    for (const FittedParameter& p : result.parameters) {
        const double known = truthOf(truth, p);
        // Within 5 % of the truth even with the misread gauge in the survey.
        EXPECT_NEAR(p.value, known, 0.05 * known) << fitKindName(p.kind);
        EXPECT_LE(p.low95, known);
        EXPECT_GE(p.high95, known);
    }
    // The bad reading stands out in its residual; the others lie near their accuracy.
    const StationFit& bad = result.stations[4];
    // More than 500 of the 600 Pa stays in the residual, so the fit did not bend itself toward the
    // bad reading.
    EXPECT_GT(*bad.measuredPressure - *bad.solvedPressure, 500);
}

// Quantities read only near the fan end change less than their accuracy: leakage cannot be told
// from friction there.
TEST(Calibrate, ASurveyThatCannotTellLeakageFromFrictionWarns) {
    const std::unique_ptr<CFlowmarDoc> model = example("forcing-one-fan.json");
    CFlowmarDoc truth = *model;
    setTruth(truth, 1.3, 0.6);
    // Stations every 10 m, cut to four below.
    Survey survey = surveyOf(truth, 10, 10, 0.02, 3);
    survey.stations.resize(4); // 0 to 30 m
    const Fit resultFit = calibrate(*model, survey, {});
    const CalibrationResult& result = fitted(resultFit);
    EXPECT_TRUE(warns(result, texts::kIllConditioned));
}

TEST(Calibrate, TheModelIsNeverChanged) {
    const std::unique_ptr<CFlowmarDoc> model = example("forcing-one-fan.json");
    // Executed first, so there are solved results to check afterwards.
    ASSERT_TRUE(Execute(*model));
    // A copy taken before the fit, to compare each field after it.
    const CFlowmarDoc before = *model;
    CFlowmarDoc truth = *model;
    setTruth(truth, 1.3, 0.6);
    const Fit resultFit = calibrate(*model, surveyOf(truth, 100, 10, 0.02, 5), {});
    const CalibrationResult& result = fitted(resultFit);
    EXPECT_FALSE(result.parameters.empty());
    // Both the fitted values and the settings a run depends on must come out of calibrate as they
    // went in.
    EXPECT_EQ(model->frictionFactor, before.frictionFactor);
    EXPECT_EQ(model->leakageResistance100, before.leakageResistance100);
    EXPECT_EQ(model->zonesOff, before.zonesOff);
    EXPECT_EQ(model->executionMode, before.executionMode);
    EXPECT_EQ(model->convergenceTolerance, before.convergenceTolerance);
    // The solved flows and pressures stay the model's own, not those of any trial fit.
    EXPECT_EQ(model->results.branchFlow, before.results.branchFlow);
    EXPECT_EQ(model->results.totalPressure, before.results.totalPressure);
}

TEST(Calibrate, FitsOnlyWhatIsChosen) {
    const std::unique_ptr<CFlowmarDoc> model = example("forcing-one-fan.json");
    CFlowmarDoc truth = *model;
    // Only friction differs in the truth, so fitting friction alone can match it.
    truth.frictionFactor *= 1.3;
    CalibrationOptions options;
    // parseFitNames returns nullopt when the text is accepted, and sets the options to fit only
    // what it names.
    ASSERT_EQ(parseFitNames("friction", options), std::nullopt);
    const Fit resultFit = calibrate(*model, surveyOf(truth, 100, 10, 0.02, 9), options);
    const CalibrationResult& result = fitted(resultFit);
    ASSERT_EQ(result.parameters.size(), 1u);
    EXPECT_EQ(result.parameters[0].kind, FitKind::Friction);
    // Within 3 % of the truth.
    EXPECT_NEAR(result.parameters[0].value, truth.frictionFactor, 0.03 * truth.frictionFactor);
}

TEST(Calibrate, FitNamesParse) {
    struct Case {
        const char* text;
        bool valid;
        bool friction;
        bool leakage;
    };
    // Order does not matter; an empty text, a trailing comma, a name given twice or an unknown
    // name are each refused.
    const Case cases[] = {
        {"friction,leakage", true, true, true},
        {"leakage,friction", true, true, true},
        {"leakage", true, false, true},
        {"friction", true, true, false},
        {"", false, false, false},
        {"friction,", false, false, false},
        {"leakage,leakage", false, false, false},
        {"density", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CalibrationOptions options;
        const auto fault = parseFitNames(c.text, options);
        // A fault is returned exactly when the text is refused; the flags are checked only for
        // accepted texts.
        EXPECT_EQ(!fault.has_value(), c.valid);
        if (c.valid) {
            EXPECT_EQ(options.fitFriction, c.friction);
            EXPECT_EQ(options.fitLeakage, c.leakage);
        }
    }
}

TEST(Calibrate, RefusesWhatCannotBeFitted) {
    const std::unique_ptr<CFlowmarDoc> model = example("forcing-one-fan.json");
    // A survey of the unchanged model: 11 stations from 0 to 1,000 m.
    const Survey good = surveyOf(*model, 100, 10, 0.02, 1);
    Survey oneStation = good;
    oneStation.stations.resize(1);
    Survey beyond = good;
    SurveyStation far;
    far.distance = 1200;
    far.quantity = 5.0;
    beyond.stations.push_back(far);
    CFlowmarDoc broken = *model;
    // A negative diameter keeps the model from running, which is a fault of the model, not of the
    // survey.
    broken.ductDiameter = -1;
    CalibrationOptions nothing;
    nothing.fitFriction = false;
    nothing.fitLeakage = false;
    struct Case {
        const char* why;
        // The cases hold references; the models and surveys they name are locals that outlive the
        // array.
        const CFlowmarDoc& doc;
        const Survey& survey;
        CalibrationOptions options;
        bool badInput;
        std::string message;
    };
    const Case cases[] = {
        {"nothing chosen", *model, good, nothing, true, std::string(texts::kNothingToFit)},
        {"one station for two parameters",
         *model,
         oneStation,
         {},
         true,
         "The survey has 1 station for 2 parameters: it needs at least one station per "
         "parameter."},
        {"a station beyond the duct",
         *model,
         beyond,
         {},
         true,
         "Survey line 12: the station at 1,200.0 m lies beyond the duct's end at 1,000.0 m."},
        {"a model that does not run", broken, good, {}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const Fit fit = calibrate(c.doc, c.survey, c.options);
        const auto* fault = std::get_if<CalibrationFault>(&fit);
        ASSERT_NE(fault, nullptr);
        // badInput tells a fault in the survey or the options apart from a model that cannot run.
        EXPECT_EQ(fault->badInput, c.badInput);
        if (c.message.empty()) {
            // A model that does not run is checked by the start of its message only, since the
            // rest comes from the run.
            EXPECT_TRUE(fault->message.starts_with("The model does not run, so it cannot be "
                                                   "fitted: "))
                << fault->message;
        } else {
            EXPECT_EQ(fault->message, c.message);
        }
    }
}

TEST(Calibrate, SolvedValuesAtAStationFollowTheSegments) {
    const std::unique_ptr<CFlowmarDoc> model = example("forcing-one-fan.json");
    ASSERT_TRUE(Execute(*model));
    const std::vector<SegmentProfileRow> rows = segmentProfile(*model);
    // At a segment's end, the segment's own static pressure and quantity.
    EXPECT_DOUBLE_EQ(solvedStaticPressureAt(*model, rows[4].end), rows[4].staticPressure);
    EXPECT_DOUBLE_EQ(solvedQuantityAt(*model, rows[4].end), rows[4].quantity);
    // Halfway between two ends, halfway between their pressures; the quantity of the segment.
    const double middle = (rows[4].end + rows[5].end) / 2;
    EXPECT_DOUBLE_EQ(solvedStaticPressureAt(*model, middle),
                     (rows[4].staticPressure + rows[5].staticPressure) / 2);
    EXPECT_DOUBLE_EQ(solvedQuantityAt(*model, middle), rows[5].quantity);
    // Before the first end the slope of the first two ends continues to the fan end.
    EXPECT_DOUBLE_EQ(solvedStaticPressureAt(*model, 0),
                     rows[0].staticPressure - (rows[1].staticPressure - rows[0].staticPressure));
    EXPECT_DOUBLE_EQ(solvedQuantityAt(*model, 0), rows[0].quantity);
}

TEST(Calibrate, ApplyWritesTheFittedValuesWithAWholeLeakage) {
    CFlowmarDoc doc;
    CalibrationResult result;
    const auto fittedTo = [](FitKind kind, int zone, double value) {
        FittedParameter p;
        p.kind = kind;
        p.zone = zone;
        p.value = value;
        return p;
    };
    result.parameters = {fittedTo(FitKind::Friction, 0, 0.00231),
                         fittedTo(FitKind::Leakage, 0, 6543.6),
                         fittedTo(FitKind::Leakage, 2, 7000.4)};
    // applyCalibration returns the whole-duct leakage it wrote, rounded to a whole number: 6,543.6
    // becomes 6,544.
    EXPECT_EQ(applyCalibration(doc, result), 6544);
    EXPECT_EQ(doc.frictionFactor, 0.00231);
    EXPECT_EQ(doc.leakageResistance100, 6544);
    // A zone's leakage is written as fitted, 7,000.4, without rounding.
    EXPECT_EQ(doc.zoneLeakageResistance100[2], 7000.4);

    CFlowmarDoc zonesOnly;
    // Only the zone-2 leakage is left in the result.
    result.parameters.erase(result.parameters.begin(), result.parameters.begin() + 2);
    // With no whole-duct leakage fitted there is nothing to return, and the model's whole-duct
    // leakage keeps its default.
    EXPECT_EQ(applyCalibration(zonesOnly, result), std::nullopt);
    EXPECT_EQ(zonesOnly.leakageResistance100, CFlowmarDoc{}.leakageResistance100);
}

} // namespace
} // namespace flowmar
