// The duct's leakage resistance per 100 m and friction factor from the figures manufacturers
// publish: a share leaked per 100 m at a test quantity and pressure, a resistance per joint, a
// leakage coefficient of the wall, a resistance per 100 m. SI throughout; the Leakage page's
// dialog and the command line both convert here.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace flowmar {

struct ConvertedFigure {
    double value = 0;            // Ns²/m⁸ per 100 m, or Ns²/m⁴ for a friction factor
    std::string_view assumption; // one line: what the conversion takes for granted
};

// A converted value, or the message naming the figure that cannot be used.
using FigureConversion = std::variant<ConvertedFigure, std::string>;

// percent (0..100, exclusive) of testQuantity (m³/s) leaks per 100 m at testPressure (Pa):
// R = p / (share × Q)².
FigureConversion leakageFromPercent(double percent, double testQuantity, double testPressure);

// One joint every jointSpacing m, each a leakage path of jointResistance Ns²/m⁸; the joints of
// 100 m in parallel: R = R_joint × (spacing / 100)².
FigureConversion leakageFromJoints(double jointSpacing, double jointResistance);

// coefficient in m³/s per m² of wall at 1 Pa, leakage growing with √p; diameter in m:
// Q = C × π × D × 100 × √p per 100 m, so R = 1 / (C × π × D × 100)².
FigureConversion leakageFromCoefficient(double coefficient, double diameter);

// A round duct's friction factor from its resistance per 100 m (Ns²/m⁸) and diameter (m):
// k = R₁₀₀ × A³ / (P × 100).
FigureConversion frictionFromResistance(double resistance100, double diameter);

} // namespace flowmar
