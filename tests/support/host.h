// Reaches out of Wine to the machine that runs the tests, for its mouse, screen and sound tools.
#pragma once

#include <string>

#include "tests/support/host_shell.h"

// Runs a shell command in the environment of scripts/headless, waits for it and returns what it
// printed. A command that fails, fails the test.
std::string RunOnHost(const std::string& command);
