// Plays the click by each player in turn, so that each meets the same moments of the machine, and
// notes where each play begins in the recording of the output.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <vector>

#include "bench/sound/output_recorder.h"
#include "bench/sound/players.h"

enum PlayerIndex : std::size_t { kMixer, kSystem, kPlayerCount };

struct Play {
    std::size_t player;
    std::size_t from;  // the length of the recording just before the call: the click comes later
    Moment call;
    bool ended = true;  // The output fell silent after it within all patience.
};

// Another sound that each player starts a while before each click.
struct Beneath {
    ByteView image;
    std::chrono::milliseconds lead;  // from the call that starts it to the click's
};

// Waits as Sleep does, but to the millisecond.
void SleepUntil(Moment moment);

class Turns {
public:
    Turns(const OutputRecorder& recorder, std::array<Player*, kPlayerCount> players)
        : m_recorder(recorder), m_players(players) {}

    // Each play waits until the one before has been heard to its end, as a user's clicks would.
    std::vector<Play> Run(int playsEach, std::optional<Beneath> beneath = std::nullopt) const;

private:
    const OutputRecorder& m_recorder;
    std::array<Player*, kPlayerCount> m_players;
};
