// A long command's bar on standard error: work runs on a worker thread while this one redraws
// "[#####     ] done/total" from the work's counter, and the bar ends full on its own line.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>
#include <thread>

namespace flowmar::cli {

inline constexpr int kBarWidth = 40;

inline void drawBar(std::ostream& err, std::int64_t done, std::int64_t total) {
    const std::int64_t filled = total > 0 ? done * kBarWidth / total : kBarWidth;
    err << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
        << std::string(static_cast<std::size_t>(kBarWidth - filled), ' ') << "] " << done << '/'
        << total << std::flush;
}

// work() returns the result; done is the counter it moves on, of total.
template <typename Work, typename Counter>
auto runWithBar(std::ostream& err, const Counter& done, std::int64_t total, const Work& work) {
    decltype(work()) result;
    std::atomic<bool> finished{false};
    {
        std::jthread worker([&] {
            result = work();
            finished.store(true);
        });
        while (!finished.load()) {
            drawBar(err, done.load(), total);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    drawBar(err, total, total);
    err << '\n';
    return result;
}

} // namespace flowmar::cli
