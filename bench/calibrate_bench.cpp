// The shipped survey (examples/survey-forcing.csv, eleven stations with both readings) fitted
// over the forcing example (one curve fan, 100 segments) on two threads. Aim: under 1 s.
#include "core/analysis/calibrate.h"
#include "core/files/model_file.h"
#include "core/files/survey_csv.h"
#include "core/model/flowmar_doc.h"

#include <benchmark/benchmark.h>

#include <string>
#include <variant>

namespace flowmar {
namespace {

void BM_CalibrateShippedSurvey(benchmark::State& state) {
    const std::string examples(FLOWMAR_EXAMPLES);
    const auto doc = readModelFile(examples + "/forcing-one-fan.json").document;
    const auto read =
        readSurveyFile(examples + "/survey-forcing.csv", SurveyUnits::SI, doc->ductLength);
    const Survey& survey = std::get<Survey>(read);
    CalibrationOptions options;
    options.threads = 2;
    int executes = 0;
    for (auto _ : state) {
        const auto fit = calibrate(*doc, survey, options);
        executes = std::get<CalibrationResult>(fit).executes;
        benchmark::DoNotOptimize(fit);
    }
    state.counters["executes"] = executes;
}
BENCHMARK(BM_CalibrateShippedSurvey)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace flowmar
