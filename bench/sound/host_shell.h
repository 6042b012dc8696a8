// Reaches out of Wine to the machine that runs the benchmark, for its sound server's recorder and
// its cores, by the shell that the tests use.
#pragma once

#include <chrono>
#include <string>

#include "tests/support/host_shell.h"

// Runs a shell command in the environment of scripts/headless, waits for it and returns what it
// printed. Throws when it fails.
std::string RunOnHost(const std::string& command);

// The moment of the host's time 0, as `date +%s.%N` tells it, as near as asking for it allows.
std::chrono::steady_clock::time_point HostEpoch();
