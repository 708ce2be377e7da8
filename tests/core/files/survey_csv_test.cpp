/*
 * Checks readSurveyCsv, which turns survey CSV text into stations, converts Imperial numbers to SI
 * and checks each station against a duct length, here 1000 m. It returns either the Survey or one
 * message naming the fault and, where a data row is to blame, its line. A station's static
 * pressure and quantity are each optional, and its accuracies fall back to defaults when none is
 * stated. checkSurveyStations applies the station checks to typed stations, naming them by row.
 */
#include "core/files/survey_csv.h"
#include "core/model/calibration_texts.h"

#include <gtest/gtest.h>

namespace flowmar {
namespace {

// Unwraps a read. On an error message it records a failure showing that message and hands back a
// static empty Survey, so the test goes on to fail its own checks instead of throwing
// std::bad_variant_access.
const Survey& surveyOf(const std::variant<Survey, std::string>& read) {
    static const Survey none;
    const auto* survey = std::get_if<Survey>(&read);
    EXPECT_NE(survey, nullptr) << std::get<std::string>(read);
    return survey != nullptr ? *survey : none;
}

TEST(SurveyCsv, ReadsStationsWithTheirReadingsAndAccuracies) {
    // The text carries a UTF-8 byte-order mark, a space before a column name, CRLF line ends and a
    // blank line, and the reader accepts all of them.
    const auto read = readSurveyCsv("\xEF\xBB\xBF"
                                    "distance, static_pressure,quantity,quantity_accuracy\r\n"
                                    "0,2500.5,12.25,0.3\r\n"
                                    "\r\n"
                                    "250,,11.5,\r\n"
                                    "500,1400,,\r\n",
                                    SurveyUnits::SI, 1000);
    const Survey& survey = surveyOf(read);
    ASSERT_EQ(survey.stations.size(), 3u);
    const SurveyStation& first = survey.stations[0];
    EXPECT_EQ(first.distance, 0);
    EXPECT_EQ(first.staticPressure, 2500.5);
    EXPECT_EQ(first.quantity, 12.25);
    EXPECT_EQ(first.quantitySigma(), 0.3);
    EXPECT_EQ(first.pressureSigma(), kDefaultPressureAccuracy);
    EXPECT_EQ(first.line, 2);
    // The blank line is skipped but counted.
    EXPECT_EQ(survey.stations[1].line, 4);
    EXPECT_FALSE(survey.stations[1].staticPressure);
    // 2 % of 11.5 m³/s when no accuracy is stated.
    EXPECT_DOUBLE_EQ(survey.stations[1].quantitySigma(), 0.23);
    EXPECT_FALSE(survey.stations[2].quantity);
    // Readings present: a pressure and a quantity on the first station, a quantity on the second
    // and a pressure on the third, so 2 + 1 + 1 = 4.
    EXPECT_EQ(survey.readingCount(), 4);
}

TEST(SurveyCsv, ImperialNumbersAreConvertedToSI) {
    // Columns may come in any order, since each is found by its header name.
    const auto read = readSurveyCsv("quantity,distance,static_pressure,pressure_accuracy\n"
                                    "21.189,100,4.0147,0.2\n",
                                    SurveyUnits::Imperial, 1000);
    const SurveyStation& s = surveyOf(read).stations.at(0);
    EXPECT_NEAR(s.distance, 30.48, 1e-9);       // 100 ft
    EXPECT_NEAR(*s.staticPressure, 1000, 1e-6); // 4.0147 in.w.g.
    EXPECT_NEAR(*s.quantity, 10, 1e-6);         // 21.189 kcfm
    // The stated accuracy is converted like the pressure: 0.2 in.w.g. divided by 0.0040147 in.w.g.
    // per Pa is about 49.8 Pa.
    EXPECT_NEAR(s.pressureSigma(), 0.2 / 0.0040147, 1e-6);
}

TEST(SurveyCsv, AQuantityOfNothingStillHasAWeight) {
    SurveyStation s;
    s.quantity = 0;
    // Two percent of 0 would leave a sigma of 0, so kLeastQuantityAccuracy is given instead.
    EXPECT_EQ(s.quantitySigma(), kLeastQuantityAccuracy);
}

TEST(SurveyCsv, RefusesBadSurveysNamingTheLine) {
    namespace texts = calibration_texts;
    struct Case {
        const char* why;
        const char* text;
        std::string message;
    };
    // Among the refusals: "nan" and a number with a tail are not numbers, and neither is an empty
    // distance. 1000.5 m lies beyond a 1000 m duct, and a decimal comma shows up as one field too
    // many.
    const Case cases[] = {
        {"nothing at all", "\n\n", std::string(texts::kSurveyEmpty)},
        {"a header only", "distance,quantity\n", std::string(texts::kSurveyNoStations)},
        {"a column nobody reads", "distance,velocity\n1,2\n",
         "The survey's column \"velocity\" is none of distance, static_pressure, quantity, "
         "pressure_accuracy or quantity_accuracy."},
        {"a column twice", "distance,quantity,quantity\n",
         "The survey names the column \"quantity\" twice."},
        {"no distance", "quantity,static_pressure\n1,2\n", std::string(texts::kSurveyNoDistance)},
        {"accuracies but no readings", "distance,pressure_accuracy\n1,2\n",
         std::string(texts::kSurveyNoReading)},
        {"a field missing", "distance,quantity\n10,5\n20\n",
         "Survey line 3: 1 field where the header has 2."},
        {"a decimal comma splits the field", "distance,quantity\n10,5,5\n",
         "Survey line 2: 3 fields where the header has 2."},
        {"text where a number belongs", "distance,quantity\n10,five\n",
         "Survey line 2: the quantity \"five\" is not a number (write a point before the "
         "decimals)."},
        {"a number with a tail", "distance,static_pressure\n10,12.5Pa\n",
         "Survey line 2: the static_pressure \"12.5Pa\" is not a number (write a point before "
         "the decimals)."},
        {"not a number", "distance,quantity\n10,nan\n",
         "Survey line 2: the quantity \"nan\" is not a number (write a point before the "
         "decimals)."},
        {"a station without a distance", "distance,quantity\n,5\n",
         "Survey line 2: the distance \"\" is not a number (write a point before the "
         "decimals)."},
        {"a station without readings", "distance,quantity,static_pressure\n10,,\n",
         "Survey line 2: the station has neither a static pressure nor a quantity."},
        {"before the fan end", "distance,quantity\n-1,5\n",
         "Survey line 2: the distance lies before the fan end of the duct."},
        {"beyond the duct", "distance,quantity\n100,5\n1000.5,5\n",
         "Survey line 3: the station at 1,000.5 m lies beyond the duct's end at 1,000.0 m."},
        {"a negative quantity", "distance,quantity\n10,-5\n",
         "Survey line 2: the quantity must not be negative."},
        {"an accuracy of nothing", "distance,quantity,quantity_accuracy\n10,5,0\n",
         "Survey line 2: the quantity_accuracy must be above 0."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Every case is read as SI against a 1000 m duct.
        const auto read = readSurveyCsv(c.text, SurveyUnits::SI, 1000);
        const auto* message = std::get_if<std::string>(&read);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(*message, c.message);
    }
}

// Builds a station from its distance and optional readings, leaving its line and accuracies at
// their defaults.
SurveyStation station(double distance, std::optional<double> pressure,
                      std::optional<double> quantity) {
    SurveyStation s;
    s.distance = distance;
    s.staticPressure = pressure;
    s.quantity = quantity;
    return s;
}

TEST(SurveyCsv, TypedStationsAreCheckedByRow) {
    Survey survey;
    survey.stations.push_back(station(10, std::nullopt, 5.0));
    survey.stations.push_back(station(2000, 300.0, std::nullopt));
    EXPECT_EQ(checkSurveyStations(survey, 1000),
              "Survey line 2: the station at 2,000.0 m lies beyond the duct's end at 1,000.0 m.");
    survey.stations.pop_back();
    EXPECT_EQ(checkSurveyStations(survey, 1000), std::nullopt);
    // An empty survey gets the same no-stations message as a CSV with only a header.
    EXPECT_EQ(checkSurveyStations(Survey{}, 1000),
              std::string(calibration_texts::kSurveyNoStations));
}

} // namespace
} // namespace flowmar
