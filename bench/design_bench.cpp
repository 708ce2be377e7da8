// Candidates a design search evaluates a second: the boosters example cut to a 2 km duct of 100
// segments, two diameters, three fans, up to three boosters on a 500 m grid, on both cores. The
// counter "candidates/s" is what to read; 100,000 candidates in under 2 s is the aim.
#include "core/analysis/design_search.h"
#include "core/fans/fan_database_doc.h"
#include "core/files/model_file.h"
#include "core/model/flowmar_doc.h"

#include <benchmark/benchmark.h>

#include <string>

namespace flowmar {
namespace {

void BM_DesignSearchCandidates(benchmark::State& state) {
    auto doc = readModelFile(std::string(FLOWMAR_EXAMPLES) + "/boosters.json").document;
    doc->ductLength = 2000;
    const auto db = readFanDatabase(std::string(FLOWMAR_EXAMPLES) + "/fan-database.json").document;
    DesignSpace space;
    space.diameters = {1.0, 1.2};
    space.fanNumbers = {2, 3, 4};
    space.maxBoosters = static_cast<int>(state.range(0));
    space.spacing = 500;
    DesignConstraints constraints;
    constraints.requiredFaceQuantity = 15;
    DesignCosts costs;
    costs.ductPerMetrePerMetreOfDiameter = 120;
    costs.fanCost = 40'000;
    costs.pricePerKwh = 0.12;
    costs.hoursPerYear = 6000;
    costs.years = 3;
    costs.rate = 0.08;
    std::int64_t candidates = 0;
    for (auto _ : state) {
        const DesignSearchResult result = designSearch(*doc, *db, space, constraints, costs);
        candidates += result.executed;
        benchmark::DoNotOptimize(result.designs);
    }
    state.counters["candidates/s"] =
        benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DesignSearchCandidates)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace flowmar
