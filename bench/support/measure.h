// Times work on a machine that may be busy with other things.
//
// Other processes can only ever slow a run down, so the fastest of many is the truest. Things that
// are to be compared take turns, so that each meets the same good and bad moments.
#pragma once

#include <chrono>
#include <functional>
#include <vector>

using Seconds = std::chrono::duration<double>;
using Moment = std::chrono::steady_clock::time_point;

// One frame of a 60 Hz display.
constexpr Seconds kFrameTime{1.0 / 60};

// Rounds go on until both of these have been reached.
struct Effort {
    int rounds = 10;
    Seconds time{1.5};
};

using Work = std::function<void()>;

Seconds TimeOnce(const Work& work);

// The time of one call of each work, in their order. Short work is timed in batches.
std::vector<Seconds> Measure(const std::vector<Work>& works, Effort effort = {});

// The same for trials that time themselves, to leave their preparation out.
using Trial = std::function<Seconds()>;
std::vector<Seconds> FastestOf(const std::vector<Trial>& trials, Effort effort = {});
