// The duct's leakage resistance per 100 m and friction factor from the figures manufacturers
// publish: a share leaked per 100 m at a test quantity and pressure, a resistance per joint, a
// leakage coefficient of the wall, a resistance per 100 m. SI throughout; the Leakage page's
// dialog and the command line both convert here.
#pragma once

#include "core/input/page_fault.h"

#include <array>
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

// The Leakage page's "From Manufacturer's Figures..." dialog: which figures the person has, the
// labels of their boxes (up to three; an empty label: no box), and the boxes read by the rule of
// every number box into the resistance.
enum class LeakageFigures { Percent, Joints, Coefficient };
inline constexpr int kLeakageFiguresKinds = 3;
inline constexpr std::string_view kFiguresDialogTitle = "From Manufacturer's Figures";
inline constexpr std::string_view kFiguresButton = "From &Manufacturer's Figures...";
std::string_view leakageFiguresName(LeakageFigures kind);
std::array<std::string_view, 3> leakageFiguresLabels(LeakageFigures kind);

// The boxes' texts converted; the fault names the box (its index in control) that holds no number
// or a figure the conversion refuses.
std::variant<ConvertedFigure, PageFault>
convertTypedFigures(LeakageFigures kind, const std::array<std::string, 3>& texts);

// The whole number the Leakage page's box takes for a resistance per 100 m (SI, Ns²/m⁸), in the
// page's units; the shown text of the converted figure: "4,000 Ns²/m⁸ per 100 m".
std::string leakagePageText(double resistance100, int unitSystem);
std::string convertedFigureText(double resistance100, int unitSystem);

} // namespace flowmar
