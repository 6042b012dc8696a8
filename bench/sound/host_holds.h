// When the machine's host held one of its cores: took it away from every program of the machine for
// a while, as the machine's count of stolen time shows.
//
// With a loop on every core, the host of a virtual machine does so now and then, for a tenth of a
// second at a time. Whatever plays sound on that core then falls silent, whoever gave it the sound:
// the sound server, Wine's own threads for the device, or the player.
#pragma once

#include <string_view>
#include <vector>

#include "bench/sound/host_shell.h"
#include "bench/sound/left_out.h"

// The holds in what the host's watcher wrote, a line each time that it saw a core's count of stolen
// time grow by much at once: the host's time in seconds, the core, and by how many hundredths of a
// second the count grew. The clock places the host's time on this program's. Lines that are not
// whole are skipped.
std::vector<Cause> ParseHolds(std::string_view lines, const HostClock& clock);
