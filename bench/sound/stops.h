// A loud tone that each player plays and then ends, replaces with a quiet sound, or pauses, in
// turn; and, from the recording of the output, how soon the tone fell silent after the call. The
// mixer keeps a quiet sound playing on another sample of the same driver throughout.
#pragma once

#include <optional>
#include <vector>

#include "bench/sound/output_recorder.h"
#include "bench/sound/players.h"
#include "bench/sound/turns.h"

enum class Stopping { Ends, Replaces, Pauses };
constexpr std::size_t kStoppingWays = 3;

struct Stop {
    std::size_t player;
    Stopping way;
    std::size_t from;  // the length of the recording just before the call
    Moment call;
    std::size_t to = 0;  // and once the tone had fallen silent, before the next one began
};

class StopTurns {
public:
    StopTurns(const OutputRecorder& recorder, MixerPlayer& mixer, SystemPlayer& system);

    // Each round ends, replaces and pauses the mixer's tone, and ends and replaces PlaySound's.
    // Each stop waits until the one before has fallen silent.
    std::vector<Stop> Run(int rounds) const;

private:
    Stop Play(std::size_t player, Stopping way) const;

    const OutputRecorder& m_recorder;
    MixerPlayer& m_mixer;
    SystemPlayer& m_system;
    std::vector<std::uint8_t> m_tone;
    std::vector<std::uint8_t> m_successor;
};

// From the call to the tone's last sample at the output; none where the recording holds no loud
// sample around the call, as where the tone never sounded.
std::optional<Seconds> SilentAfter(const Stop& stop, std::span<const std::int16_t> recording,
                                   const OutputRecorder& recorder);
