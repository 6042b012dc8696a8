// Reaches out of Wine to the machine that runs the benchmark, for its sound server's recorder.
#pragma once

#include <string>

// Runs a shell command in the environment of scripts/headless, waits for it and returns what it
// printed. Throws when it fails.
std::string RunOnHost(const std::string& command);

// The host's name for a Windows path.
std::string HostPath(const std::string& path);
