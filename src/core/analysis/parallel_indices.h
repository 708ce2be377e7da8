// Independent pieces of work numbered 0..count-1, shared out to a few threads: each thread takes
// the next number from one atomic counter, so the pieces may cost unlike amounts, and each result
// lands at its own index, where a serial run would put it.
#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace flowmar {

// The threads a run asked for: `threads`, or every core for 0.
inline unsigned threadsToUse(unsigned threads) {
    return threads != 0 ? threads : std::max(std::thread::hardware_concurrency(), 1U);
}

// Calls work(i) once for every i in 0..count-1 on up to `threads` threads, this one among them,
// and returns when all have finished. Once stop() is true no further index is begun.
template <typename Stop, typename Work>
void forEachIndexInParallel(int count, unsigned threads, const Stop& stop, const Work& work) {
    std::atomic<int> next{0};
    const auto worker = [&] {
        for (int i = next.fetch_add(1); i < count && !stop(); i = next.fetch_add(1)) {
            work(i);
        }
    };
    std::vector<std::jthread> pool;
    const unsigned workers = std::min(threads, static_cast<unsigned>(std::max(count, 1)));
    for (unsigned t = 1; t < workers; ++t) {
        pool.emplace_back(worker);
    }
    worker();
}

} // namespace flowmar
