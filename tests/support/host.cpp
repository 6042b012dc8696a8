#include "tests/support/host.h"

#include <utility>

#include <gtest/gtest.h>

std::string RunOnHost(const std::string& command) {
    HostRun run = RunHostShell(command);
    if (run.Failed())
        ADD_FAILURE() << run.failure;
    return std::move(run.output);
}
