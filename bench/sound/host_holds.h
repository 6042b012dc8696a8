// When the machine's host held one of its cores: took it away from every program of the machine for
// a while, as the machine's count of stolen time shows.
//
// With a loop on every core, the host of a virtual machine does so now and then, for a tenth of a
// second at a time. Whatever plays sound on that core then falls silent, whoever gave it the sound:
// the sound server, Wine's own threads for the device, or the player. So a play that a hold
// overlapped says nothing of the player, and is told apart from the others.
#pragma once

#include <chrono>
#include <string_view>
#include <vector>

struct Hold {
    std::chrono::steady_clock::time_point from;
    std::chrono::steady_clock::time_point to;
};

// The holds in what the host's watcher wrote, a line each time that it saw a core's count of stolen
// time grow by much at once: the host's time in seconds, the core, and by how many hundredths of a
// second the count grew. The host's time 0 falls on the moment given. Lines that are not whole are
// skipped.
std::vector<Hold> ParseHolds(std::string_view lines, std::chrono::steady_clock::time_point epoch);

// Whether a hold may have made what the output lacks from one moment to the other, as the
// recording's arrivals place it: a hold that ended before, by as long as the sound already on its
// way plays on, or one that overlapped it.
bool HeldAround(const std::vector<Hold>& holds, std::chrono::steady_clock::time_point from,
                std::chrono::steady_clock::time_point to);
