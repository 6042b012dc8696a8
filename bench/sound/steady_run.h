// Clicks over a steady sound on one driver of the mixer: the two tones loop on while high clicks
// start over them, one after another; then the recording of the output tells what it lacks of the
// tones, and which of the clicks it holds. PlaySound, whose new sound stops the old, plays the
// same tones for as long with no clicks, which tells what the machine's own way to the output
// loses.
#pragma once

#include <vector>

#include "bench/sound/host_holds.h"
#include "bench/sound/output_recorder.h"
#include "bench/sound/players.h"
#include "bench/sound/steady_listener.h"

// Where the run lies in the recording.
struct SteadyRun {
    std::size_t from = 0;  // the tones have reached the output before the first click's call
    std::size_t to = 0;    // and are still playing, after the last click has been heard
    std::vector<std::size_t> clickFroms;  // the length of the recording just before each call
};

SteadyRun PlayOverSteady(MixerPlayer& mixer, const OutputRecorder& recorder, int clicks);
SteadyRun PlaySteadyAlone(SystemPlayer& system, const OutputRecorder& recorder, int clicks);

struct SteadyOutcome {
    SteadyHearing tones;
    SteadyHearing held;  // what was lost where the host held a core, not counted in the tones
    std::size_t holds = 0;
    int clicksHeard = 0;
};

SteadyOutcome Judge(const SteadyRun& run, const OutputRecorder& recorder,
                    const std::vector<Hold>& holds);
