#include "core/input/manufacturer_figures.h"

#include "core/model/calibration_texts.h"

#include <cmath>
#include <numbers>

namespace flowmar {

namespace texts = calibration_texts;

namespace {

bool positive(double x) {
    return x > 0 && std::isfinite(x);
}

FigureConversion finished(double value, std::string_view assumption) {
    if (!(std::isfinite(value) && value > 0)) {
        return std::string(texts::kConversionNotFinite);
    }
    return ConvertedFigure{value, assumption};
}

} // namespace

FigureConversion leakageFromPercent(double percent, double testQuantity, double testPressure) {
    if (!(percent > 0 && percent < 100)) {
        return std::string(texts::kPercentOutOfRange);
    }
    if (!positive(testQuantity)) {
        return texts::figureNotPositive("test quantity");
    }
    if (!positive(testPressure)) {
        return texts::figureNotPositive("test pressure");
    }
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
    const double area = std::numbers::pi * diameter * diameter / 4;
    const double perimeter = std::numbers::pi * diameter;
    return finished(resistance100 * area * area * area / (perimeter * 100),
                    texts::kFrictionAssumption);
}

} // namespace flowmar
