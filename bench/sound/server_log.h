// What the sound server wrote down of its streams, where scripts/headless has it keep a log: each
// stream of Wine's, and when the server found one empty while it played.
//
// Wine keeps some 30 ms of each stream at the server, however much the device holds. Should Wine's
// thread that feeds the server come later than that, on a busy machine, the server finds the stream
// empty and plays nothing of it until more comes. That is a loss that neither player could help,
// and that the player's device does not see, since it still holds blocks.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/sound/left_out.h"

// The log's lines that these read, as the host's grep finds them.
inline constexpr const char* kServerLogLines =
    "Created input|Received latency=|Final latency|Implicit underrun of|end of underrun|"
    "Freeing input|Freed [0-9]+ ";

// When the log says that the client of this name was freed, in its own time.
std::optional<std::chrono::milliseconds> ClientFreedAt(std::string_view log,
                                                       std::string_view client);

// A stream that a program played into the server.
struct ServerStream {
    int number = 0;    // as the server names it: "audio stream #12"
    std::string spec;  // its samples, as "s16le 1ch 22050Hz"
    Moment created;
    std::optional<Moment> freed;  // none while it plays on
};

struct ServerLog {
    std::vector<ServerStream> streams;  // in the order of their creation
    // Each time that the server found a stream empty and later got more of it, but not where the
    // stream was freed soon after: that stream was ending.
    std::vector<Cause> dries;
};

// The numbers of the streams that meet the condition.
std::vector<int> StreamsWhere(const ServerLog& log,
                              const std::function<bool(const ServerStream&)>& condition);

// The log's time 0 falls on the epoch, as near as the error given.
ServerLog ParseServerLog(std::string_view log, Moment epoch, std::chrono::milliseconds error);
