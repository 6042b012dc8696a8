// What the sound server wrote down of its streams, where scripts/headless has it keep a log: when
// it found a stream of Wine's empty while it played.
//
// Wine keeps some 30 ms of each stream at the server, however much the device holds. Should Wine's
// thread that feeds the server come later than that, on a busy machine, the server finds the stream
// empty and plays nothing of it until more comes. That is a loss that neither player could help,
// and that the player's device does not see, since it still holds blocks.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

#include "bench/sound/host_holds.h"

// The log's lines that these read, as the host's grep finds them.
inline constexpr const char* kServerLogLines =
    "Implicit underrun of|end of underrun|Freeing input|Freed [0-9]+ |Received latency=";

// When the log says that the client of this name was freed, in its own time.
std::optional<std::chrono::milliseconds> ClientFreedAt(std::string_view log,
                                                       std::string_view client);

// Each time that the server found a stream empty and later got more of it, as a hold of the
// server's, but not where the stream was freed soon after: that stream was ending. The log's time
// 0 falls on the epoch, as near as the uncertainty given.
std::vector<Hold> ParseRunDries(std::string_view log, std::chrono::steady_clock::time_point epoch,
                                std::chrono::milliseconds uncertainty);
