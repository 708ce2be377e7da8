/*
 * Assembles the design checks' sentences from quantities the caller has already formatted, so each
 * function only joins strings and picks the connecting words. Two local helpers keep the wording
 * alike across findings: fanName gives "Fan N", and range gives "from A to B" for the four
 * sentences about the sign of the static pressure. The last two functions build the parts of the
 * Where column, a fan and a stretch, with the stretch carrying its own length unit.
 */
#include "core/model/design_check_texts.h"

namespace flowmar::design_check_texts {

namespace {

std::string fanName(int fan) {
    return "Fan " + std::to_string(fan);
}

std::string range(std::string_view from, std::string_view to) {
    return "from " + std::string(from) + " to " + std::string(to);
}

} // namespace

// The extreme follows "down to", so it reads as the lowest pressure of the stretch; pressureAtFan
// uses "up to" for the highest.
std::string suctionAtFan(int fan, std::string_view from, std::string_view to,
                         std::string_view extreme, std::string_view extremeAt) {
    return fanName(fan) + " draws on a duct below atmospheric pressure " + range(from, to) +
           ", down to " + std::string(extreme) + " at " + std::string(extremeAt) +
           ": a flexible duct collapses there and every leak draws air in ahead of the fan.";
}

std::string pressureAtFan(int fan, std::string_view from, std::string_view to,
                          std::string_view extreme, std::string_view extremeAt) {
    return fanName(fan) + " discharges into a duct above atmospheric pressure " + range(from, to) +
           ", up to " + std::string(extreme) + " at " + std::string(extremeAt) +
           ": contaminated air leaks out of the duct there.";
}

// Same wording as the fan sentences but without a fan and without the consequence, ending at the
// extreme's place.
std::string suctionRange(std::string_view from, std::string_view to, std::string_view extreme,
                         std::string_view extremeAt) {
    return "The static pressure is below atmospheric " + range(from, to) + ", down to " +
           std::string(extreme) + " at " + std::string(extremeAt) + ".";
}

std::string pressureRange(std::string_view from, std::string_view to, std::string_view extreme,
                          std::string_view extremeAt) {
    return "The static pressure is above atmospheric " + range(from, to) + ", up to " +
           std::string(extreme) + " at " + std::string(extremeAt) + ".";
}

// The low side says the pressure is unknown, while offCurveHigh calls both pressure and efficiency
// estimates, so the two are worded separately.
std::string offCurveLow(int fan, std::string_view quantity, std::string_view firstPoint) {
    return fanName(fan) + " runs at " + std::string(quantity) +
           ", left of its first curve point at " + std::string(firstPoint) +
           ": on the stall side of the curve, where its pressure is not known.";
}

std::string offCurveHigh(int fan, std::string_view quantity, std::string_view lastPoint) {
    return fanName(fan) + " runs at " + std::string(quantity) +
           ", beyond its last curve point at " + std::string(lastPoint) +
           ": its pressure and efficiency there are estimates from an extended curve.";
}

std::string fanPastFreeDelivery(int fan, std::string_view pressure, std::string_view quantity) {
    return fanName(fan) +
           " is driven past its free delivery and obstructs the duct: " + std::string(pressure) +
           " at " + std::string(quantity) + ".";
}

// Numbers are written in the order the vector holds them: {2, 3} gives "Fans 2 and 3" and {1, 2,
// 4} gives "Fans 1, 2 and 4". A single fan {5} still reads "Fans 5".
std::string fansTogether(const std::vector<int>& fans, std::string_view distance) {
    std::string named = "Fans";
    for (std::size_t k = 0; k < fans.size(); ++k) {
        // The k == 0 test comes first, so the first number gets a plain space even when it is also
        // the last. Later numbers get " and " before the last and ", " before the others.
        named += k == 0 ? " " : k + 1 == fans.size() ? " and " : ", ";
        named += std::to_string(fans[k]);
    }
    return named + " stand at the same distance, " + std::string(distance) +
           ", and run in series there: their pressures add at one point of the duct.";
}

std::string fixedPressureBelowZero(int fan, std::string_view pressure) {
    return fanName(fan) + " is given a fixed pressure below zero and obstructs the duct: " +
           std::string(pressure) + ".";
}

// The sentence order differs from the parameter order: efficiency first, then fraction, then best
// in parentheses at the end.
std::string lowEfficiency(int fan, std::string_view efficiency, std::string_view best,
                          std::string_view fraction) {
    return fanName(fan) + " runs at " + std::string(efficiency) + " efficiency, under " +
           std::string(fraction) + " of the best on its curve (" + std::string(best) + ").";
}

// The share comes first, then the lost quantity and the fan-end quantity it is taken from. per100
// follows after a comma, exactly as passed.
std::string leakage(std::string_view share, std::string_view lost, std::string_view fanEnd,
                    std::string_view per100) {
    return "Leakage between the fan end and the face takes " + std::string(share) +
           " of the fan-end quantity: " + std::string(lost) + " of " + std::string(fanEnd) + ", " +
           std::string(per100) + ".";
}

std::string faceBelowRequired(std::string_view face, std::string_view required) {
    return "The face receives " + std::string(face) + ", less than the required " +
           std::string(required) + ".";
}

std::string velocityOutside(std::string_view mean, std::string_view range) {
    return "The mean velocity in the duct, " + std::string(mean) + ", lies outside the set range " +
           std::string(range) + ".";
}

// The fan is named here as a lower-case "fan N" inside the parentheses, not through fanName.
std::string boosterPressure(std::string_view needed, std::string_view highest, int fan) {
    return "The fixed quantity needs a booster pressure of " + std::string(needed) +
           ", more than the highest shut-off pressure among the model's fan curves (" +
           std::string(highest) + ", fan " + std::to_string(fan) +
           "): no fan of the model could deliver it alone.";
}

// Uses the same "Fan N" as the sentences, so a finding and its place name a fan alike.
std::string fanPlace(int fan) {
    return fanName(fan);
}

// Only the unit depends on imperial, and the two distances are joined by a spaced en dash:
// ("2,200", "3,280", true) gives "2,200 – 3,280 ft".
std::string stretchPlace(std::string_view from, std::string_view to, bool imperial) {
    return std::string(from) + " – " + std::string(to) + (imperial ? " ft" : " m");
}

} // namespace flowmar::design_check_texts
