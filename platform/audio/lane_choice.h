// Where a sound that starts is to play: on which of a driver's lanes, from what each lane is doing.
// The rules stand here alone, apart from devices, threads and clocks.
//
// A sound that goes to a lane whose device has nothing queued is heard from its first block, and
// what plays goes on untouched on the other devices. A sound that joins a playing lane is heard
// only after the blocks queued there. Under Wine, a device that set off within a few milliseconds
// of another's start from rest was at times heard only seconds later on a busy machine, so while a
// lane is starting, a sound joins the playing lane with the fewest blocks queued instead: a lane
// that has only just set off holds its whole first queue.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// A lane that set off this long ago or less is still starting.
constexpr std::uint64_t kSettleMs = 50;

// A lane whose device would not open takes no sound for this long, and then tries again: the time
// after which a device that has gone silent is taken for gone.
constexpr std::uint64_t kRefusedMs = 2000;

struct LaneView {
    std::size_t queued = 0;   // the blocks that its device holds, which a sound that joins follows
    bool playsOther = false;  // another sound plays on it, or waits there to be queued
    // Another sound plays there, waits, or is stopped there to go on later: a sound that joined it
    // could not be silenced by its device alone.
    bool holdsOther = false;
    bool paused = false;  // its device holds a stopped sound, and is paused until it resumes
    std::optional<std::uint64_t> setOffMs;   // when its device last set off with nothing queued
    std::optional<std::uint64_t> refusedMs;  // when its device last would not open
};

// By the times of one clock, in milliseconds, compared by difference.
//  - A lane takes the sound unless its device would not open within kRefusedMs, or it is paused.
//  - A lane plays the sound at once where it holds nothing queued and no other sound.
//  - A lane is starting where it holds a sound that is not queued yet, or its device set off within
//    kSettleMs and holds blocks.
// Unless a lane that takes sounds is starting, the first that plays the sound at once; else the one
// with the fewest blocks queued of those that play, the first of equals. Where no lane takes
// sounds, the first lane, which must then give up its pause.
std::size_t ChooseLane(std::span<const LaneView> lanes, std::uint64_t nowMs);
