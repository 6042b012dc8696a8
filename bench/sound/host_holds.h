// When the machine's host held one of its cores: took it away from every program of the machine for
// a while, as the machine's count of stolen time shows. The sound server's log gives holds of
// another cause, which leave out what they explain in the same way.
//
// With a loop on every core, the host of a virtual machine does so now and then, for a tenth of a
// second at a time. Whatever plays sound on that core then falls silent, whoever gave it the sound:
// the sound server, Wine's own threads for the device, or the player. So what the output lacks just
// then says nothing of the player, as far as the hold's length reaches; whatever is lost beyond
// that counts.
#pragma once

#include <chrono>
#include <string_view>
#include <vector>

// Whatever took the sound away below the players, out of their reach.
enum class HoldCause {
    kHost,    // held a core of the machine
    kServer,  // found a stream that was playing empty: Wine gave the sound server nothing in time
};

struct Hold {
    std::chrono::steady_clock::time_point from;  // as early as it may have begun
    std::chrono::steady_clock::time_point to;    // when it was seen, after it had ended
    std::chrono::milliseconds length;            // how much of the sound it may have taken
    HoldCause cause = HoldCause::kHost;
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

// The milliseconds of a loss that holds left out, by their cause.
struct Excused {
    int hostMs = 0;
    int serverMs = 0;

    int Total() const { return hostMs + serverMs; }
};

// How much of each loss the holds leave out. A hold leaves out, of a loss that began within it or
// just after it, as far as the sound already on its way then reaches, no more than its own length,
// and no more than that over all the losses that it leaves anything out of. The moments are the
// recording's arrivals.
class HoldExcuses {
public:
    explicit HoldExcuses(std::vector<Hold> holds);

    std::size_t Count(HoldCause cause) const;

    // What is left out of a loss that began to arrive at the moment.
    Excused Excuse(std::chrono::steady_clock::time_point began, int lostMs);

private:
    std::vector<Hold> m_holds;
    std::vector<std::chrono::milliseconds> m_left;  // of each hold's length
};
