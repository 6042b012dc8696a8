// Reaches out of Wine to the machine that runs a program under scripts/headless, for its tools: the
// mouse, the screen and the sound server. The tests and the benchmarks build this one copy, and
// each turns a failure into its own kind.
#pragma once

#include <string>

// What a shell command printed, and why it failed if it did: it did not start, did not end in
// time, or ended with a code other than 0.
struct HostRun {
    std::string output;
    std::string failure;

    bool Failed() const { return !failure.empty(); }
};

// Runs a shell command in the environment of scripts/headless and waits for it, serving this
// thread's messages meanwhile.
[[nodiscard]] HostRun RunHostShell(const std::string& command);

// The host's name for a Windows path. Empty outside Wine, where there is no host.
std::string HostPath(const std::string& path);
