/*
 * Derives a quantity reading's standard deviation and counts a survey's given readings.
 */
#include "core/model/survey.h"

#include <algorithm>
#include <cmath>

namespace flowmar {

double SurveyStation::quantitySigma() const {
    if (quantityAccuracy) {
        return *quantityAccuracy;
    }
    // A 2 m³/s reading gives 0.04; an absent or 0.3 reading is raised to 0.01.
    return std::max(kDefaultQuantityShare * std::abs(quantity.value_or(0)), kLeastQuantityAccuracy);
}

int Survey::readingCount() const {
    int readings = 0;
    for (const SurveyStation& s : stations) {
        readings += (s.staticPressure ? 1 : 0) + (s.quantity ? 1 : 0);
    }
    return readings;
}

} // namespace flowmar
