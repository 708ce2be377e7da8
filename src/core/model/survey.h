// A survey of an installed duct: static pressure and quantity measured at stations along it,
// each with the accuracy of its reading. SI throughout; distances from the fan end, as the
// model's own distances run.
#pragma once

#include <optional>
#include <vector>

namespace flowmar {

// The accuracy a reading carries when the survey states none: 10 Pa for a static pressure, 2 %
// of the reading for a quantity, but never less than 0.01 m³/s, so that a reading of nothing
// still has a weight.
inline constexpr double kDefaultPressureAccuracy = 10; // Pa
inline constexpr double kDefaultQuantityShare = 0.02;  // of the reading
inline constexpr double kLeastQuantityAccuracy = 0.01; // m³/s

struct SurveyStation {
    double distance = 0;                    // m from the fan end
    std::optional<double> staticPressure;   // Pa
    std::optional<double> quantity;         // m³/s
    std::optional<double> pressureAccuracy; // Pa, one standard deviation
    std::optional<double> quantityAccuracy; // m³/s, one standard deviation
    int line = 0;                           // the line of the file it came from; 0 when typed

    double pressureSigma() const { return pressureAccuracy.value_or(kDefaultPressureAccuracy); }
    double quantitySigma() const;
};

struct Survey {
    std::vector<SurveyStation> stations;

    // The readings the survey holds: each station's static pressure and quantity, where given.
    int readingCount() const;
};

} // namespace flowmar
