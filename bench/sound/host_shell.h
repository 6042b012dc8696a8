// Reaches out of Wine to the machine that runs the benchmark, for its sound server's recorder and
// its cores, by the shell that the tests use.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "tests/support/host_shell.h"

// Runs a shell command in the environment of scripts/headless, waits for it and returns what it
// printed. Throws when it fails.
std::string RunOnHost(const std::string& command);

// The word as the shell reads it back, whatever it holds.
std::string ShellQuoted(const std::string& word);

// At most so many bytes of a file of the host's, from its start: of its lines that match the
// extended pattern, where one is given. A file that others write on grows without bound.
std::string ReadOnHost(const std::string& hostPath, std::size_t mostBytes,
                       const std::string& pattern = {});

// Where the host's clock stands on this program's: the moment of the host's time 0, as
// `date +%s.%N` tells it, and how far that may lie off, half the time that asking took.
struct HostClock {
    std::chrono::steady_clock::time_point epoch;
    std::chrono::milliseconds error;
};
HostClock ReadHostClock();
