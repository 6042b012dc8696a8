// The sound server's log of a run, where scripts/headless keeps one, placed on this program's
// clock: when the server found a stream of Wine's empty while it played.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "bench/sound/host_holds.h"
#include "platform/win32/pinned.h"

class SoundServerLog : Pinned {
public:
    // Marks the log with a client of the server's that connects and leaves, between two readings of
    // the host's clock. Throws where the log is kept but the mark is not found in it.
    SoundServerLog();

    // Whether the server keeps a log.
    bool Kept() const { return !m_file.empty(); }

    // Each time so far that the server found a stream empty while it played, and later got more of
    // it. None where no log is kept.
    std::vector<Hold> RunDries() const;

private:
    std::string Read() const;

    std::string m_file;                             // the host's path
    std::chrono::steady_clock::time_point m_epoch;  // the moment of the log's time 0
    std::chrono::milliseconds m_uncertainty{};
};
