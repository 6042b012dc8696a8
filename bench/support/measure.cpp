#include "bench/support/measure.h"

#include <algorithm>

namespace {

// Long beside the clock's resolution, and short beside the scheduler's time slice.
constexpr Seconds kBatchTime{200e-6};

using Stopwatch = std::chrono::steady_clock;

// The first call fills the caches, which the other works have used since, and is not counted.
Seconds TimeBatch(const Work& work) {
    const Seconds first = TimeOnce(work);
    const int calls = static_cast<int>(kBatchTime / std::max(first, kBatchTime / 1000)) + 1;
    const Seconds all = TimeOnce([&] {
        for (int call = 0; call < calls; ++call)
            work();
    });
    return all / calls;
}

}  // namespace

Seconds TimeOnce(const Work& work) {
    const auto start = Stopwatch::now();
    work();
    return Stopwatch::now() - start;
}

std::vector<Seconds> Measure(const std::vector<Work>& works, Effort effort) {
    std::vector<Trial> trials;
    trials.reserve(works.size());
    for (const Work& work : works)
        trials.emplace_back([&work] { return TimeBatch(work); });
    return FastestOf(trials, effort);
}

std::vector<Seconds> FastestOf(const std::vector<Trial>& trials, Effort effort) {
    std::vector<Seconds> fastest(trials.size(), Seconds::max());
    const auto start = Stopwatch::now();
    for (int round = 0; round < effort.rounds || Stopwatch::now() - start < effort.time; ++round) {
        for (std::size_t i = 0; i < trials.size(); ++i)
            fastest[i] = std::min(fastest[i], trials[i]());
    }
    return fastest;
}
