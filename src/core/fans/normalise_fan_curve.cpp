// Comparisons are exact: a curve typed twice with the same pressure is an error whatever the
// digits. A curve of 15 measured points has no slot left for its free-delivery point; it keeps
// its 15 points, and the solver extrapolates beyond the last of them as it does for every curve.
#include "core/fans/normalise_fan_curve.h"

#include "core/model/messages.h"
#include "core/model/units.h"

#include <algorithm>

namespace flowmar {

namespace {

constexpr double kMaxQuantity = 800;   // m³/s
constexpr double kMaxPressure = 25000; // Pa

CurveFault completenessFault(const FanCurveRows& rows) {
    int complete = 0;
    for (int m = 1; m <= kFanCurvePoints; ++m) {
        complete += rows[m].isComplete() ? 1 : 0;
    }
    if (complete < 2) {
        return {messages::kCurveTooFewPoints};
    }
    for (int m = 1; m <= kFanCurvePoints; ++m) {
        if (rows[m].pressure == 0 && rows[m].quantity != 0) {
            return {messages::kCurveZeroPressure, m, kCurvePressureColumn};
        }
    }
    for (int m = 1; m <= kFanCurvePoints; ++m) {
        if (rows[m].pressure != 0 && rows[m].quantity == 0) {
            return {messages::kCurveZeroQuantity, m, kCurveQuantityColumn};
        }
    }
    for (int m = 1; m <= kFanCurvePoints; ++m) {
        if (rows[m].pressure < 0 || rows[m].quantity < 0) {
            return {messages::kCurveNegativeValue, m,
                    rows[m].pressure < 0 ? kCurvePressureColumn : kCurveQuantityColumn};
        }
    }
    return {};
}

CurveFault valueFault(const FanCurveRows& rows, int unitSystem) {
    for (int m = 1; m <= kFanCurvePoints; ++m) {
        const double e = rows[m].efficiency;
        if (!(e >= 0 && e <= 100)) {
            return {messages::kCurveImpossibleEfficiency, m, kCurveEfficiencyColumn};
        }
    }
    // The later of two complete rows with the same value: the one most likely typed by mistake.
    const auto repeated = [&](double FanCurvePoint::*field) {
        for (int b = 2; b <= kFanCurvePoints; ++b) {
            for (int a = 1; a < b; ++a) {
                if (rows[a].isComplete() && rows[b].isComplete() &&
                    rows[a].*field == rows[b].*field) {
                    return b;
                }
            }
        }
        return 0;
    };
    if (const int row = repeated(&FanCurvePoint::pressure)) {
        return {messages::kCurveRepeatedPressure, row, kCurvePressureColumn};
    }
    if (const int row = repeated(&FanCurvePoint::quantity)) {
        return {messages::kCurveRepeatedQuantity, row, kCurveQuantityColumn};
    }
    for (int m = 1; m <= kFanCurvePoints; ++m) {
        if (!(fromShown(Quantity::AirQuantity, rows[m].quantity, unitSystem) <= kMaxQuantity)) {
            return {messages::kCurveQuantityTooHigh, m, kCurveQuantityColumn};
        }
    }
    for (int m = 1; m <= kFanCurvePoints; ++m) {
        if (!(fromShown(Quantity::FanPressure, rows[m].pressure, unitSystem) <= kMaxPressure)) {
            return {messages::kCurvePressureTooHigh, m, kCurvePressureColumn};
        }
    }
    return {};
}

// Complete rows by falling pressure (pressures are distinct), then the free-delivery point.
void sortAndExtend(FanCurveRows& rows, int n) {
    FanCurveRows sorted{};
    for (int m = 1; m <= kFanCurvePoints; ++m) {
        if (!rows[m].isComplete()) {
            continue;
        }
        int rank = 0;
        for (int other = 1; other <= kFanCurvePoints; ++other) {
            if (rows[other].isComplete() && rows[other].pressure > rows[m].pressure) {
                ++rank;
            }
        }
        sorted[rank + 1] = rows[m];
    }
    if (n < kFanCurvePoints) {
        const FanCurvePoint& a = sorted[n - 1];
        const FanCurvePoint& b = sorted[n];
        const double share = a.pressure / (a.pressure - b.pressure);
        FanCurvePoint& freeDelivery = sorted[n + 1];
        freeDelivery.pressure = 0;
        freeDelivery.quantity = a.quantity - (a.quantity - b.quantity) * share;
        freeDelivery.efficiency =
            std::clamp(a.efficiency - (a.efficiency - b.efficiency) * share, 0.0, 100.0);
    }
    rows = sorted;
}

// The first sorted point whose quantity does not rise above the one before it, as its place
// among the sorted rows; 0 when every quantity rises as the pressure falls.
int firstPointOutOfSequence(const FanCurveRows& rows, int n) {
    for (int k = 1; k <= n && k < kFanCurvePoints; ++k) {
        const double next = rows[k + 1].quantity;
        if (next != 0 && !(next > rows[k].quantity)) {
            return k + 1;
        }
    }
    return 0;
}

// The row a sorted point was typed in; pressures are distinct once the values passed.
int typedRowOf(const FanCurveRows& typed, const FanCurvePoint& point) {
    for (int m = 1; m <= kFanCurvePoints; ++m) {
        if (typed[m].isComplete() && typed[m].pressure == point.pressure) {
            return m;
        }
    }
    return 0;
}

} // namespace

CurveFault checkFanCurve(FanCurveRows& rows, int& pointCount, int unitSystem) {
    pointCount = 0;
    if (CurveFault fault = completenessFault(rows); fault) {
        return fault;
    }
    int n = 0;
    for (int m = 1; m <= kFanCurvePoints; ++m) {
        n += rows[m].isComplete() ? 1 : 0;
    }
    pointCount = n;
    if (CurveFault fault = valueFault(rows, unitSystem); fault) {
        return fault;
    }
    const FanCurveRows typed = rows;
    sortAndExtend(rows, n);
    if (const int k = firstPointOutOfSequence(rows, n)) {
        return {messages::kCurveSequence, typedRowOf(typed, rows[k]), kCurveQuantityColumn};
    }
    return {};
}

std::string CurveFault::message() const {
    return row > 0 ? messages::curveFaultAtPoint(rule, row) : std::string(rule);
}

std::string_view NormaliseFanCurve(FanCurveRows& rows, int& pointCount, int unitSystem) {
    return checkFanCurve(rows, pointCount, unitSystem).rule;
}

void keepPointsWhenMeasuredUnchanged(FanCurve& normalised, const FanCurve& before) {
    const int n = normalised.pointCount;
    if (n != before.pointCount || n < 0 || n > kFanCurvePoints) {
        return;
    }
    for (int m = 1; m <= n; ++m) {
        if (!(normalised.points[m] == before.points[m])) {
            return;
        }
    }
    normalised.points = before.points;
}

} // namespace flowmar
