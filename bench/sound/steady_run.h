// Clicks over a steady sound on one driver of the mixer: the two tones loop on while high clicks
// start over them, one after another, and may each be ended a while after it starts; then the
// recording of the output tells what it lacks of the tones, and which of the clicks it holds.
// PlaySound, whose new sound stops the old, plays the same tones for as long with no clicks, which
// tells what the machine's own way to the output loses.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "bench/sound/left_out.h"
#include "bench/sound/output_recorder.h"
#include "bench/sound/players.h"
#include "bench/sound/steady_listener.h"

// Each sound that starts over the tones is two clicks, and is ended between them, while the second
// is queued.
struct Ending {
    std::chrono::milliseconds apart;  // from the first click to the second
    std::chrono::milliseconds after;  // from the call that starts the sound to the one that ends it
};

// Where the run lies in the recording.
struct SteadyRun {
    std::size_t from = 0;   // the tones have reached the output before the first click's call
    std::size_t to = 0;     // and are still playing, after the last click has been heard
    std::size_t until = 0;  // and play on to here, beyond what is judged
    std::vector<std::size_t> clickFroms;  // the length of the recording just before each call
    std::optional<Ending> ending;
};

SteadyRun PlayOverSteady(MixerPlayer& mixer, const OutputRecorder& recorder, int clicks,
                         std::optional<Ending> ending = std::nullopt);
// The tones alone, for as long as the clicks would have lasted, or for the time given.
SteadyRun PlaySteadyAlone(Player& player, const OutputRecorder& recorder, int clicks);
SteadyRun PlaySteadyFor(Player& player, const OutputRecorder& recorder,
                        std::chrono::milliseconds length);

// A pair of sounds that start together on the mixer, over which the first is judged: the tones,
// and a while after them a sound of two clicks, which is stopped between its clicks and not heard
// again while the tones play on.
struct PairRun {
    SteadyRun run;
    Moment second;        // the call that starts the clicks
    bool ranDry = false;  // The mixer's device ran dry while the pair played.
};

// Each pair after the one before has ended, the clicks ended, replaced or paused in turn.
std::vector<PairRun> PlayPairs(MixerPlayer& mixer, const OutputRecorder& recorder, int pairs,
                               std::chrono::milliseconds secondAfter, Ending ending);

struct SteadyOutcome {
    LossTally tones;
    int measuredMs = 0;
    int clicksHeard = 0;
    int endedHeard = 0;  // of the second clicks of sounds that were ended before them
};

// Of the tones, the sound given; each loss is placed by its time into the run, and within what
// is given.
SteadyOutcome Judge(const SteadyRun& run, const OutputRecorder& recorder, CauseLedger& ledger,
                    const Sound& sound, const std::string& within = {});
