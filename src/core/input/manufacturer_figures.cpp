/*
 * Converts manufacturers' duct figures into a resistance per 100 m, each result paired with the
 * assumption text it rests on. Each converter refuses inputs that are not positive and finite, and
 * finished refuses a result that is not. convertTypedFigures parses the typed boxes, picks the
 * converter by kind, and turns any fault into a PageFault.
 */
#include "core/input/manufacturer_figures.h"

#include "core/model/calibration_texts.h"
#include "core/model/messages.h"
#include "core/model/number_text.h"
#include "core/model/units.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace flowmar {

namespace texts = calibration_texts;

namespace {

bool positive(double x) {
    return x > 0 && std::isfinite(x);
}

// A result that overflows to infinity, comes out NaN or underflows to zero is refused here even
// when every input passed.
FigureConversion finished(double value, std::string_view assumption) {
    if (!(std::isfinite(value) && value > 0)) {
        return std::string(texts::kConversionNotFinite);
    }
    return ConvertedFigure{value, assumption};
}

} // namespace

FigureConversion leakageFromPercent(double percent, double testQuantity, double testPressure) {
    // Written as a negation so NaN is refused; 0 and 100 are both out.
    if (!(percent > 0 && percent < 100)) {
        return std::string(texts::kPercentOutOfRange);
    }
    if (!positive(testQuantity)) {
        return texts::figureNotPositive("test quantity");
    }
    if (!positive(testPressure)) {
        return texts::figureNotPositive("test pressure");
    }
    // R = p / q², with q the leaked quantity: 2 % of 10 m³/s at 500 Pa leaks 0.2 m³/s, giving 500
    // / 0.04 = 12,500.
    const double leaked = percent / 100 * testQuantity;
    return finished(testPressure / (leaked * leaked), texts::kPercentAssumption);
}

FigureConversion leakageFromJoints(double jointSpacing, double jointResistance) {
    if (!positive(jointSpacing)) {
        return texts::figureNotPositive("joint spacing");
    }
    if (!positive(jointResistance)) {
        return texts::figureNotPositive("resistance per joint");
    }
    // The joint resistance is scaled by (spacing / 100)²: joints every 10 m at 1,000,000 each give
    // 1,000,000 × 0.01 = 10,000.
    const double share = jointSpacing / 100;
    return finished(jointResistance * share * share, texts::kJointAssumption);
}

FigureConversion leakageFromCoefficient(double coefficient, double diameter) {
    if (!positive(coefficient)) {
        return texts::figureNotPositive("leakage coefficient");
    }
    if (!positive(diameter)) {
        return texts::figureNotPositive("diameter");
    }
    // R = 1 / (c·π·d·100)²: c = 0.0001 and d = 1 give about 0.0314, and 1 / 0.000987 ≈ 1,013.
    const double perPascalRoot = coefficient * std::numbers::pi * diameter * 100;
    return finished(1 / (perPascalRoot * perPascalRoot), texts::kCoefficientAssumption);
}

FigureConversion frictionFromResistance(double resistance100, double diameter) {
    if (!positive(resistance100)) {
        return texts::figureNotPositive("resistance per 100 m");
    }
    if (!positive(diameter)) {
        return texts::figureNotPositive("diameter");
    }
    // For a round duct of diameter d the result is R100 · A³ / (P · 100): d = 1 and R100 = 1 give
    // 0.4845 / 314.16 ≈ 0.00154.
    const double area = std::numbers::pi * diameter * diameter / 4;
    const double perimeter = std::numbers::pi * diameter;
    return finished(resistance100 * area * area * area / (perimeter * 100),
                    texts::kFrictionAssumption);
}

std::string_view leakageFiguresName(LeakageFigures kind) {
    switch (kind) {
    case LeakageFigures::Percent:
        return "Percentage leaked per 100 m at a test point";
    case LeakageFigures::Joints:
        return "Joint spacing and resistance per joint";
    case LeakageFigures::Coefficient:
        return "Leakage coefficient of the duct wall";
    }
    return {};
}

std::array<std::string_view, 3> leakageFiguresLabels(LeakageFigures kind) {
    switch (kind) {
    case LeakageFigures::Percent:
        return {"Leaked per 100 m (%)", "Test quantity (m³/s)", "Test pressure (Pa)"};
    case LeakageFigures::Joints:
        return {"Joint spacing (m)", "Resistance per joint (Ns²/m⁸)", ""};
    case LeakageFigures::Coefficient:
        return {"Coefficient (m³/s per m² at 1 Pa)", "Duct diameter (m)", ""};
    }
    return {};
}

std::variant<ConvertedFigure, PageFault>
convertTypedFigures(LeakageFigures kind, const std::array<std::string, 3>& texts) {
    const std::array<std::string_view, 3> labels = leakageFiguresLabels(kind);
    std::array<double, 3> figures{};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // An empty label marks a box this kind does not use, so its text is not read and its
        // figure stays 0.
        if (labels[i].empty()) {
            continue;
        }
        const std::optional<double> number = parseWholeNumber(texts[i]);
        if (!number) {
            // A parse fault points at its box by index 0 to 2; a conversion fault below always
            // points at box 0.
            return PageFault{messages::numberNeeded(labels[i]), static_cast<int>(i)};
        }
        figures[i] = *number;
    }
    FigureConversion conversion;
    switch (kind) {
    case LeakageFigures::Percent:
        conversion = leakageFromPercent(figures[0], figures[1], figures[2]);
        break;
    case LeakageFigures::Joints:
        conversion = leakageFromJoints(figures[0], figures[1]);
        break;
    case LeakageFigures::Coefficient:
        conversion = leakageFromCoefficient(figures[0], figures[1]);
        break;
    }
    if (auto* fault = std::get_if<std::string>(&conversion)) {
        return PageFault{std::move(*fault), 0};
    }
    return std::get<ConvertedFigure>(conversion);
}

std::string leakagePageText(double resistance100, int unitSystem) {
    // The box shows the value in the model's unit system, rounded to a whole number.
    return formatDouble("%.0f", toShown(Quantity::LeakagePer100, resistance100, unitSystem));
}

std::string convertedFigureText(double resistance100, int unitSystem) {
    // Grouped, without decimals, with the unit symbol after a space.
    return groupedNumber(toShown(Quantity::LeakagePer100, resistance100, unitSystem), 0) + " " +
           std::string(unitSymbol(Quantity::LeakagePer100, unitSystem));
}

} // namespace flowmar
