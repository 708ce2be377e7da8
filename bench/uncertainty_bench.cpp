// 10,000 samples of the boosters example (three curve fans, 100 segments) with every spread set,
// on both cores. Aim: under 0.5 s.
#include "core/analysis/uncertainty.h"
#include "core/files/model_file.h"
#include "core/model/flowmar_doc.h"

#include <benchmark/benchmark.h>

#include <string>

namespace flowmar {
namespace {

void BM_UncertaintyOfBoosters(benchmark::State& state) {
    const auto doc = readModelFile(std::string(FLOWMAR_EXAMPLES) + "/boosters.json").document;
    UncertaintyRequest request;
    request.spreads = {0.3, 0.1, 0.05, 0.02, 0.01};
    request.samples = static_cast<int>(state.range(0));
    request.requiredFaceQuantity = 17;
    for (auto _ : state) {
        benchmark::DoNotOptimize(uncertainty(*doc, request));
    }
}
BENCHMARK(BM_UncertaintyOfBoosters)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace flowmar
