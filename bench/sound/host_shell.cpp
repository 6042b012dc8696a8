#include "bench/sound/host_shell.h"

#include <stdexcept>
#include <string>
#include <utility>

std::string RunOnHost(const std::string& command) {
    HostRun run = RunHostShell(command);
    if (run.Failed())
        throw std::runtime_error{run.failure};
    return std::move(run.output);
}

std::chrono::steady_clock::time_point HostEpoch() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point before = Clock::now();
    const double seconds = std::stod(RunOnHost("date +%s.%N"));
    const Clock::time_point after = Clock::now();
    return before + (after - before) / 2 -
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>{seconds});
}
