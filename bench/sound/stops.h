// A loud tone that each player plays and then ends, replaces with a quiet sound, or pauses, in
// turn; and, from the recording of the output, how soon the tone was heard after the call that
// started it, and how soon it fell silent after the call that stopped it. The mixer keeps a quiet
// sound playing on another sample of the same driver throughout, or starts one afresh just before
// each tone, as a page starts its music and a click together, which plays on after the tone.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "bench/sound/output_recorder.h"
#include "bench/sound/players.h"
#include "bench/sound/turns.h"

enum class Stopping { Ends, Replaces, Pauses };
constexpr std::size_t kStoppingWays = 3;

struct Stop {
    std::size_t player = 0;
    Stopping way = Stopping::Ends;
    std::size_t startFrom = 0;  // the length of the recording just before the call that started it
    Moment start{};
    std::size_t from = 0;  // and just before the call that stopped it
    Moment call{};
    std::size_t to = 0;  // and once the tone had fallen silent, before the next one began
};

// How the mixer's tone meets the quiet sound.
struct StopPlan {
    // Where the mixer starts the quiet sound this long before each tone, and ends it after; else
    // the sound plays throughout, started by the caller.
    std::optional<std::chrono::milliseconds> together;
    std::chrono::milliseconds lead{
        200};  // from the call that starts the tone to the one that stops it
};

class StopTurns {
public:
    // The quiet sound is the one given, which lasts well beyond the stop.
    StopTurns(const OutputRecorder& recorder, MixerPlayer& mixer, SystemPlayer& system,
              ByteView quiet = {}, StopPlan plan = {});

    // Each round ends, replaces and pauses the mixer's tone, and ends and replaces PlaySound's.
    // Each stop waits until the one before has fallen silent.
    std::vector<Stop> Run(int rounds) const;

private:
    Stop Play(std::size_t player, Stopping way) const;

    const OutputRecorder& m_recorder;
    MixerPlayer& m_mixer;
    SystemPlayer& m_system;
    ByteView m_quiet;
    StopPlan m_plan;
    std::vector<std::uint8_t> m_tone;
    std::vector<std::uint8_t> m_successor;
};

// From the call that started the tone to its first sample at the output; none where the recording
// holds no loud sample after the call.
std::optional<Seconds> HeardAfter(const Stop& stop, std::span<const std::int16_t> recording,
                                  const OutputRecorder& recorder);

// From the call that stopped it to the tone's last sample at the output; none where the recording
// holds no loud sample around the call, as where the tone never sounded.
std::optional<Seconds> SilentAfter(const Stop& stop, std::span<const std::int16_t> recording,
                                   const OutputRecorder& recorder);
