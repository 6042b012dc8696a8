#include "bench/sound/host_shell.h"

#include <stdexcept>
#include <utility>

std::string RunOnHost(const std::string& command) {
    HostRun run = RunHostShell(command);
    if (run.Failed())
        throw std::runtime_error{run.failure};
    return std::move(run.output);
}
