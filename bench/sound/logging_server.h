// The sound server, where scripts/headless has it keep a log, and what the log says of Wine's
// streams, placed on this program's clock.
#pragma once

#include <chrono>
#include <string>

#include "bench/sound/server_log.h"
#include "platform/win32/pinned.h"

class LoggingServer : Pinned {
public:
    // Marks the log with a client of the server's that connects and leaves, between two readings of
    // the host's clock. Throws where the log is kept but the mark is not found in it.
    LoggingServer();

    // Whether the server keeps a log.
    bool Kept() const { return !m_file.empty(); }

    // What the log says so far; nothing where none is kept.
    ServerLog Read() const;

private:
    std::string ReadLines() const;

    std::string m_file;  // the host's path
    Moment m_epoch;      // the moment of the log's time 0
    std::chrono::milliseconds m_error{};
};
