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

std::string ShellQuoted(const std::string& word) {
    std::string quoted = "'";
    for (const char c : word)
        quoted += c == '\'' ? std::string{"'\\''"} : std::string(1, c);
    return quoted + "'";
}

std::string ReadOnHost(const std::string& hostPath, std::size_t mostBytes,
                       const std::string& pattern) {
    const std::string most = std::to_string(mostBytes);
    return RunOnHost(pattern.empty() ? "head -c " + most + " " + ShellQuoted(hostPath)
                                     : "grep -a -E " + ShellQuoted(pattern) + " " +
                                           ShellQuoted(hostPath) + " | head -c " + most);
}

HostClock ReadHostClock() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point before = Clock::now();
    const double seconds = std::stod(RunOnHost("date +%s.%N"));
    const Clock::time_point after = Clock::now();
    return {before + (after - before) / 2 -
                std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>{seconds}),
            std::chrono::ceil<std::chrono::milliseconds>((after - before) / 2)};
}
