// Method. The unknowns are the logarithms of the fitted values, so every value stays positive and
// a step means the same share of any of them. A residual is one reading: the measured less the
// solved static pressure or quantity at its station, divided by the reading's accuracy. Each
// reading is its own residual block under a Cauchy loss, so a reading many accuracies away from
// the rest counts for little instead of dragging the fit. Ceres minimises the sum by
// Levenberg-Marquardt within the ranges the model accepts.
//
// Every evaluation is Execute on a copy of the model at the Detailed tolerance: the solution is
// iterative, and a looser one would leave noise larger than the differences the Jacobian is
// taken from. The Jacobian is by central differences, its runs shared out to a few threads. Every
// block asks for the same point, so one point's residuals and Jacobian are kept and handed to each
// block in turn. The duct's leakage resistance is a whole number in the model; the fit holds it
// as the one zone that covers the whole duct with the duct's own diameter and friction, which
// solves alike but keeps leakage continuous, so the differences are not steps of rounding.
//
// The covariance is Ceres's, from the Jacobian at the solution, scaled up by the misfit per spare
// reading when the readings scatter more than their stated accuracies. The 95 % interval is the
// Student t one on the logarithm, so it is never negative and widens on the high side.
#include "core/analysis/calibrate.h"

#include "core/analysis/parallel_indices.h"
#include "core/engine/execute.h"
#include "core/engine/segment_grid.h"
#include "core/files/survey_csv.h"
#include "core/model/calibration_texts.h"
#include "core/model/flowmar_doc.h"
#include "core/model/input_limits.h"
#include "core/views/segment_profile.h"

#include <algorithm>
#include <array>
#include <ceres/ceres.h>
#include <cmath>
#include <memory>

namespace flowmar {

namespace texts = calibration_texts;

namespace {

constexpr double kLogStep = 1e-3;         // central-difference step of a logarithm
constexpr double kCauchyScale = 2;        // accuracies beyond which a reading counts less
constexpr double kHighCorrelation = 0.99; // two values the survey moves only together
constexpr double kWideLogError = 0.5;     // a standard error above 65 % of the value
constexpr int kMostIterations = 50;

// Student's t at 97.5 % for 1..30 degrees of freedom; beyond, Cornish-Fisher from the normal.
double studentT975(int freedom) {
    constexpr std::array<double, 30> kTable{12.706, 4.303, 3.182, 2.776, 2.571, 2.447, 2.365, 2.306,
                                            2.262,  2.228, 2.201, 2.179, 2.160, 2.145, 2.131, 2.120,
                                            2.110,  2.101, 2.093, 2.086, 2.080, 2.074, 2.069, 2.064,
                                            2.060,  2.056, 2.052, 2.048, 2.045, 2.042};
    freedom = std::max(freedom, 1);
    if (freedom <= 30) {
        return kTable[static_cast<std::size_t>(freedom - 1)];
    }
    const double z = 1.959963984540054;
    const double v = freedom;
    const double z3 = z * z * z;
    const double z5 = z3 * z * z;
    return z + (z3 + z) / (4 * v) + (5 * z5 + 16 * z3 + 3 * z) / (96 * v * v);
}

struct Bounds {
    double low = 0;
    double high = 0;
};

Bounds boundsOf(FitKind kind, int zone) {
    if (kind == FitKind::Friction) {
        return {limits::kMinFrictionFactorSI, limits::kMaxFrictionFactorSI};
    }
    return {
        double(limits::kMinLeakageResistanceSI),
        double(zone == 0 ? limits::kMaxLeakageResistanceSI : limits::kMaxZoneLeakageResistance)};
}

// One measured value: which station, which kind, and its weight.
struct Reading {
    std::size_t station = 0;
    bool pressure = false;
    double measured = 0;
    double sigma = 1;
};

std::vector<Reading> readingsOf(const Survey& survey) {
    std::vector<Reading> readings;
    for (std::size_t i = 0; i < survey.stations.size(); ++i) {
        const SurveyStation& s = survey.stations[i];
        if (s.staticPressure) {
            readings.push_back({i, true, *s.staticPressure, s.pressureSigma()});
        }
        if (s.quantity) {
            readings.push_back({i, false, *s.quantity, s.quantitySigma()});
        }
    }
    return readings;
}

// The zone (1-based) of the solved copy that holds a distance; the first for the fan end.
int zoneHolding(const CFlowmarDoc& solved, double distance) {
    for (int z = 1; z <= std::clamp(solved.zoneCount, 0, kMaxZones); ++z) {
        if (distance <= solved.zoneEnd[z] && (distance > solved.zoneStart[z] || z == 1)) {
            return z;
        }
    }
    return 0;
}

// The copy the fit runs: the model at the Detailed tolerance, its duct held as one zone when
// no zones apply.
CFlowmarDoc fitCopyOf(const CFlowmarDoc& solved) {
    CFlowmarDoc copy = solved;
    if (copy.zonesOff == 0) {
        return copy;
    }
    copy.zonesOff = 0;
    copy.zoneStart.fill(0);
    copy.zoneEnd.fill(0);
    copy.zoneStart[1] = 0;
    copy.zoneEnd[1] = copy.ductLength;
    copy.zoneDiameter[1] = copy.ductDiameter;
    copy.zoneFrictionFactor[1] = copy.frictionFactor;
    copy.zoneLeakageResistance100[1] = copy.leakageResistance100;
    return copy;
}

// Execute over the survey: residuals and their Jacobian at a point, kept for the blocks.
class SurveyModel {
public:
    SurveyModel(const CFlowmarDoc& fitCopy, std::vector<FittedParameter> parameters,
                std::vector<Reading> readings, const Survey& survey, unsigned threads,
                CalibrationControl* control)
        : m_copy(fitCopy), m_parameters(std::move(parameters)), m_readings(std::move(readings)),
          m_survey(survey), m_threads(threads), m_control(control) {}

    int parameterCount() const { return static_cast<int>(m_parameters.size()); }
    int readingCount() const { return static_cast<int>(m_readings.size()); }
    int executes() const { return m_executes.load(); }

    // The readings' standardised residuals at theta, or null when Execute stops there.
    const std::vector<double>* residualsAt(const double* theta) {
        if (!m_valuePoint.empty() && std::equal(m_valuePoint.begin(), m_valuePoint.end(), theta)) {
            return m_valueOk ? &m_values : nullptr;
        }
        m_valuePoint.assign(theta, theta + parameterCount());
        m_valueOk = solve(theta, m_values, nullptr);
        return m_valueOk ? &m_values : nullptr;
    }

    // readings × parameters, a reading's row together.
    const std::vector<double>* jacobianAt(const double* theta) {
        if (!m_jacobianPoint.empty() &&
            std::equal(m_jacobianPoint.begin(), m_jacobianPoint.end(), theta)) {
            return m_jacobianOk ? &m_jacobian : nullptr;
        }
        m_jacobianPoint.assign(theta, theta + parameterCount());
        m_jacobianOk = differentiate(theta);
        return m_jacobianOk ? &m_jacobian : nullptr;
    }

    // The solved copy at theta with each reading's solved value, for the report.
    bool solvedAt(const double* theta, std::vector<double>& solvedValues) {
        std::vector<double> residuals;
        return solve(theta, residuals, &solvedValues);
    }

    bool cancelled() const { return m_control != nullptr && m_control->cancel.load(); }

private:
    void setParameters(CFlowmarDoc& doc, const double* theta) const {
        for (std::size_t k = 0; k < m_parameters.size(); ++k) {
            const FittedParameter& p = m_parameters[k];
            const int zone = std::max(p.zone, 1);
            const double value = std::exp(theta[k]);
            if (p.kind == FitKind::Friction) {
                doc.zoneFrictionFactor[zone] = value;
            } else {
                doc.zoneLeakageResistance100[zone] = value;
            }
        }
    }

    bool solve(const double* theta, std::vector<double>& residuals,
               std::vector<double>* solvedValues) {
        CFlowmarDoc doc = m_copy;
        setParameters(doc, theta);
        const ExecuteResult run = Execute(doc);
        m_executes.fetch_add(1);
        if (m_control != nullptr) {
            m_control->executes.fetch_add(1);
        }
        if (!run) {
            return false;
        }
        residuals.resize(m_readings.size());
        if (solvedValues != nullptr) {
            solvedValues->resize(m_readings.size());
        }
        for (std::size_t i = 0; i < m_readings.size(); ++i) {
            const Reading& r = m_readings[i];
            const double x = m_survey.stations[r.station].distance;
            const double solved =
                r.pressure ? solvedStaticPressureAt(doc, x) : solvedQuantityAt(doc, x);
            residuals[i] = (r.measured - solved) / r.sigma;
            if (solvedValues != nullptr) {
                (*solvedValues)[i] = solved;
            }
        }
        return std::ranges::all_of(residuals, [](double v) { return std::isfinite(v); });
    }

    bool differentiate(const double* theta) {
        const int p = parameterCount();
        const auto m = static_cast<std::size_t>(readingCount());
        std::vector<std::vector<double>> ends(2 * static_cast<std::size_t>(p));
        std::vector<char> ran(ends.size(), 0);
        forEachIndexInParallel(
            2 * p, threadsToUse(m_threads), [this] { return cancelled(); },
            [&](int i) {
                std::vector<double> point(theta, theta + p);
                point[static_cast<std::size_t>(i / 2)] += i % 2 == 0 ? kLogStep : -kLogStep;
                ran[static_cast<std::size_t>(i)] =
                    solve(point.data(), ends[static_cast<std::size_t>(i)], nullptr) ? 1 : 0;
            });
        if (!std::ranges::all_of(ran, [](char r) { return r != 0; })) {
            return false;
        }
        m_jacobian.assign(m * static_cast<std::size_t>(p), 0);
        for (std::size_t row = 0; row < m; ++row) {
            for (std::size_t k = 0; k < static_cast<std::size_t>(p); ++k) {
                m_jacobian[row * static_cast<std::size_t>(p) + k] =
                    (ends[2 * k][row] - ends[2 * k + 1][row]) / (2 * kLogStep);
            }
        }
        return true;
    }

    const CFlowmarDoc& m_copy;
    std::vector<FittedParameter> m_parameters;
    std::vector<Reading> m_readings;
    const Survey& m_survey;
    unsigned m_threads;
    CalibrationControl* m_control;
    std::atomic<int> m_executes{0};
    std::vector<double> m_valuePoint, m_values, m_jacobianPoint, m_jacobian;
    bool m_valueOk = false;
    bool m_jacobianOk = false;
};

// One reading: its residual and its row of the Jacobian, from the model's kept point.
class ReadingCost final : public ceres::CostFunction {
public:
    ReadingCost(SurveyModel& model, int row) : m_model(model), m_row(row) {
        set_num_residuals(1);
        mutable_parameter_block_sizes()->push_back(model.parameterCount());
    }

    bool Evaluate(double const* const* parameters, double* residuals,
                  double** jacobians) const override {
        const std::vector<double>* values = m_model.residualsAt(parameters[0]);
        if (values == nullptr) {
            return false;
        }
        residuals[0] = (*values)[static_cast<std::size_t>(m_row)];
        if (jacobians != nullptr && jacobians[0] != nullptr) {
            const std::vector<double>* jacobian = m_model.jacobianAt(parameters[0]);
            if (jacobian == nullptr) {
                return false;
            }
            const auto p = static_cast<std::size_t>(m_model.parameterCount());
            std::copy_n(jacobian->begin() + static_cast<std::ptrdiff_t>(m_row * p), p,
                        jacobians[0]);
        }
        return true;
    }

private:
    SurveyModel& m_model;
    std::size_t m_row;
};

class CancelCallback final : public ceres::IterationCallback {
public:
    explicit CancelCallback(const SurveyModel& model) : m_model(model) {}
    ceres::CallbackReturnType operator()(const ceres::IterationSummary&) override {
        return m_model.cancelled() ? ceres::SOLVER_ABORT : ceres::SOLVER_CONTINUE;
    }

private:
    const SurveyModel& m_model;
};

double rms(double sumOfSquares, int count) {
    return count > 0 ? std::sqrt(sumOfSquares / count) : 0.0;
}

} // namespace

std::string_view fitKindName(FitKind kind) {
    return kind == FitKind::Friction ? texts::kFriction : texts::kLeakage;
}

std::optional<std::string> parseFitNames(std::string_view text, CalibrationOptions& options) {
    bool friction = false;
    bool leakage = false;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view name = text.substr(0, comma);
        if (name == texts::kFriction && !friction) {
            friction = true;
        } else if (name == texts::kLeakage && !leakage) {
            leakage = true;
        } else {
            return std::string(texts::kFitNameRefused);
        }
        if (comma == std::string_view::npos) {
            break;
        }
        text.remove_prefix(comma + 1);
    }
    options.fitFriction = friction;
    options.fitLeakage = leakage;
    return std::nullopt;
}

double solvedStaticPressureAt(const CFlowmarDoc& solved, double distance) {
    const std::vector<SegmentProfileRow> rows = segmentProfile(solved);
    if (rows.empty()) {
        return 0;
    }
    if (rows.size() == 1) {
        return rows[0].staticPressure;
    }
    // The first segment end at or beyond the distance and the end before it; before the first
    // end, the first two ends.
    std::size_t k = 0;
    while (k + 1 < rows.size() && rows[k].end < distance) {
        ++k;
    }
    const SegmentProfileRow& a = rows[k == 0 ? 0 : k - 1];
    const SegmentProfileRow& b = rows[k == 0 ? 1 : k];
    const double t = (distance - a.end) / (b.end - a.end);
    return a.staticPressure + t * (b.staticPressure - a.staticPressure);
}

double solvedQuantityAt(const CFlowmarDoc& solved, double distance) {
    const std::vector<SegmentProfileRow> rows = segmentProfile(solved);
    for (const SegmentProfileRow& row : rows) {
        if (distance <= row.end) {
            return row.quantity;
        }
    }
    return rows.empty() ? 0.0 : rows.back().quantity;
}

std::vector<FittedParameter> calibrationParameters(const CFlowmarDoc& solved, const Survey& survey,
                                                   const CalibrationOptions& options) {
    std::vector<FittedParameter> parameters;
    const auto parameter = [](FitKind kind, int zone, double start) {
        FittedParameter p;
        p.kind = kind;
        p.zone = zone;
        p.start = start;
        p.value = start;
        return p;
    };
    const auto add = [&](int zone) {
        if (options.fitFriction) {
            parameters.push_back(
                parameter(FitKind::Friction, zone,
                          zone == 0 ? solved.frictionFactor : solved.zoneFrictionFactor[zone]));
        }
        if (options.fitLeakage) {
            parameters.push_back(parameter(FitKind::Leakage, zone,
                                           zone == 0 ? double(solved.leakageResistance100)
                                                     : solved.zoneLeakageResistance100[zone]));
        }
    };
    if (solved.zonesOff != 0) {
        add(0);
        return parameters;
    }
    for (int z = 1; z <= std::clamp(solved.zoneCount, 0, kMaxZones); ++z) {
        if (std::ranges::any_of(survey.stations, [&](const SurveyStation& s) {
                return zoneHolding(solved, s.distance) == z;
            })) {
            add(z);
        }
    }
    return parameters;
}

std::variant<CalibrationResult, CalibrationFault> calibrate(const CFlowmarDoc& doc,
                                                            const Survey& survey,
                                                            const CalibrationOptions& options,
                                                            CalibrationControl* control) {
    const auto badInput = [](std::string message) {
        return CalibrationFault{true, std::move(message)};
    };
    const auto noFit = [](std::string message) {
        return CalibrationFault{false, std::move(message)};
    };
    if (!options.fitFriction && !options.fitLeakage) {
        return badInput(std::string(texts::kNothingToFit));
    }
    CFlowmarDoc solved = doc;
    solved.executionMode = 2;
    if (const ExecuteResult run = Execute(solved); !run) {
        return noFit(texts::modelDoesNotRun(run.messages.empty() ? std::string_view("it stopped.")
                                                                 : run.messages.back()));
    }
    if (auto fault = checkSurveyStations(survey, solved.ductLength)) {
        return badInput(std::move(*fault));
    }
    std::vector<FittedParameter> parameters = calibrationParameters(solved, survey, options);
    const int p = static_cast<int>(parameters.size());
    const int stations = static_cast<int>(survey.stations.size());
    if (stations < p) {
        return badInput(texts::surveyTooFewStations(stations, p));
    }

    const CFlowmarDoc copy = fitCopyOf(solved);
    SurveyModel model(copy, parameters, readingsOf(survey), survey, options.threads, control);
    std::vector<double> theta(static_cast<std::size_t>(p));
    for (std::size_t k = 0; k < parameters.size(); ++k) {
        const Bounds b = boundsOf(parameters[k].kind, parameters[k].zone);
        theta[k] = std::log(std::clamp(parameters[k].start, b.low, b.high));
    }

    ceres::Problem problem;
    for (int row = 0; row < model.readingCount(); ++row) {
        problem.AddResidualBlock(new ReadingCost(model, row), new ceres::CauchyLoss(kCauchyScale),
                                 theta.data());
    }
    for (std::size_t k = 0; k < parameters.size(); ++k) {
        const Bounds b = boundsOf(parameters[k].kind, parameters[k].zone);
        problem.SetParameterLowerBound(theta.data(), static_cast<int>(k), std::log(b.low));
        problem.SetParameterUpperBound(theta.data(), static_cast<int>(k), std::log(b.high));
    }
    CancelCallback cancelCallback(model);
    ceres::Solver::Options solverOptions;
    solverOptions.linear_solver_type = ceres::DENSE_QR;
    solverOptions.max_num_iterations = kMostIterations;
    solverOptions.function_tolerance = 1e-10;
    solverOptions.parameter_tolerance = 1e-8;
    solverOptions.num_threads = 1; // the blocks share the model's kept point
    solverOptions.logging_type = ceres::SILENT;
    solverOptions.callbacks.push_back(&cancelCallback);
    ceres::Solver::Summary summary;
    ceres::Solve(solverOptions, &problem, &summary);
    if (model.cancelled()) {
        return noFit(std::string(texts::kFitCancelled));
    }
    if (!summary.IsSolutionUsable()) {
        return noFit(std::string(texts::kFitDidNotConverge));
    }

    CalibrationResult result;
    if (summary.termination_type == ceres::NO_CONVERGENCE) {
        result.warnings.emplace_back(texts::kFitDidNotConverge);
    }
    const int spare = model.readingCount() - p;
    ceres::Covariance::Options covarianceOptions;
    covarianceOptions.algorithm_type = ceres::DENSE_SVD;
    covarianceOptions.num_threads = 1;
    ceres::Covariance covariance(covarianceOptions);
    std::vector<double> logCovariance(static_cast<std::size_t>(p * p));
    const std::vector<std::pair<const double*, const double*>> blocks{{theta.data(), theta.data()}};
    const bool settled =
        covariance.Compute(blocks, &problem) &&
        covariance.GetCovarianceBlock(theta.data(), theta.data(), logCovariance.data());
    // Readings that scatter more than their accuracies say widen the intervals to match.
    const double scatter = spare > 0 ? std::max(1.0, 2 * summary.final_cost / spare) : 1.0;
    const double t = studentT975(spare);
    bool illConditioned = !settled;
    for (std::size_t k = 0; k < parameters.size(); ++k) {
        FittedParameter& fitted = parameters[k];
        const Bounds b = boundsOf(fitted.kind, fitted.zone);
        fitted.value = std::exp(theta[k]);
        const double variance = logCovariance[k * static_cast<std::size_t>(p) + k] * scatter;
        if (settled && std::isfinite(variance) && variance >= 0) {
            const double logError = std::sqrt(variance);
            fitted.standardError = fitted.value * logError;
            fitted.low95 = std::max(fitted.value * std::exp(-t * logError), b.low);
            fitted.high95 = std::min(fitted.value * std::exp(t * logError), b.high);
            illConditioned = illConditioned || logError > kWideLogError;
            for (std::size_t j = 0; j < k; ++j) {
                const double other = logCovariance[j * static_cast<std::size_t>(p) + j];
                const double together = logCovariance[j * static_cast<std::size_t>(p) + k];
                if (std::abs(together) > kHighCorrelation * std::sqrt(variance / scatter * other)) {
                    illConditioned = true;
                }
            }
        } else {
            fitted.low95 = b.low;
            fitted.high95 = b.high;
        }
        if (fitted.value <= b.low * (1 + 1e-9) || fitted.value >= b.high * (1 - 1e-9)) {
            result.warnings.push_back(
                texts::parameterAtLimit(fitKindName(fitted.kind), fitted.value));
        }
    }
    if (illConditioned) {
        result.warnings.emplace_back(texts::kIllConditioned);
    }
    if (spare == 0) {
        result.warnings.emplace_back(texts::kNoSpareReadings);
    }

    std::vector<double> solvedValues;
    if (!model.solvedAt(theta.data(), solvedValues)) {
        return noFit(std::string(texts::kFitDidNotConverge));
    }
    result.parameters = std::move(parameters);
    double pressureSquares = 0;
    double quantitySquares = 0;
    int pressures = 0;
    int quantities = 0;
    for (const SurveyStation& s : survey.stations) {
        result.stations.push_back(
            {s.distance, s.staticPressure, std::nullopt, s.quantity, std::nullopt});
    }
    const std::vector<Reading> readings = readingsOf(survey);
    for (std::size_t i = 0; i < readings.size(); ++i) {
        StationFit& station = result.stations[readings[i].station];
        const double misfit = readings[i].measured - solvedValues[i];
        if (readings[i].pressure) {
            station.solvedPressure = solvedValues[i];
            pressureSquares += misfit * misfit;
            ++pressures;
        } else {
            station.solvedQuantity = solvedValues[i];
            quantitySquares += misfit * misfit;
            ++quantities;
        }
    }
    result.rmsPressure = rms(pressureSquares, pressures);
    result.rmsQuantity = rms(quantitySquares, quantities);
    result.executes = model.executes() + 1; // and the run that checked the model
    return result;
}

std::optional<int> applyCalibration(CFlowmarDoc& doc, const CalibrationResult& result) {
    std::optional<int> roundedLeakage;
    for (const FittedParameter& p : result.parameters) {
        const auto zone = static_cast<std::size_t>(p.zone);
        if (p.kind == FitKind::Friction) {
            (p.zone == 0 ? doc.frictionFactor : doc.zoneFrictionFactor[zone]) = p.value;
        } else if (p.zone == 0) {
            doc.leakageResistance100 = static_cast<int>(std::lround(p.value));
            roundedLeakage = doc.leakageResistance100;
        } else {
            doc.zoneLeakageResistance100[zone] = p.value;
        }
    }
    // The Summary of Input Data and the Leakage page show these values: they re-read them now.
    doc.updateAllViews();
    return roundedLeakage;
}

} // namespace flowmar
