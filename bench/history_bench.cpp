// What Undo costs: one command recorded as a step (two copies of the model, two comparisons of
// its input), and the memory a full history of the largest example holds.
#include "core/commands/open_documents.h"
#include "core/commands/recorded_commands.h"
#include "support/fake_ui_port.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <string>

namespace flowmar {
namespace {

constexpr const char* kLargestExample = FLOWMAR_EXAMPLES "/boosters.dct";

void noteStep(OpenDocument& document, int step) {
    runAsCommand(document, "Notepad",
                 [&] { document.model->notepadText = "step " + std::to_string(step); });
}

void BM_RecordedCommand(benchmark::State& state) {
    testing::FakeUiPort port;
    OpenDocuments documents{port};
    OpenDocument* open = documents.open(kLargestExample).document;
    if (open == nullptr) {
        state.SkipWithError("the example did not open");
        return;
    }
    int step = 0;
    for (auto _ : state) {
        noteStep(*open, ++step);
    }

    // A history filled to its last step, measured as the heap it holds.
    OpenDocuments fresh{port};
    OpenDocument* full = fresh.open(kLargestExample).document;
    const std::size_t before = mallinfo2().uordblks;
    for (std::size_t i = 0; i < DocumentHistory::kMaxSteps; ++i) {
        noteStep(*full, static_cast<int>(i));
    }
    state.counters["historyMiB"] =
        static_cast<double>(mallinfo2().uordblks - before) / (1024.0 * 1024.0);
}

BENCHMARK(BM_RecordedCommand)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace flowmar
