// Where a sound that starts is to play: on which of a driver's lanes, from what each lane is doing.
// The rules stand here alone, apart from devices, threads and clocks.
//
// A sound that goes to a lane whose device has nothing queued is heard from its first block, and
// what plays goes on untouched on the other devices; it can be stopped at once, by its device
// alone. A sound that joins a playing lane is heard only after the blocks queued there, and
// stopped only after them. A paused lane's device holds what is still to be heard of its sound,
// so it takes none other: that would be heard while the sound is paused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// A lane whose device would not open takes no sound for this long, and then tries again: the time
// after which a device that has gone silent is taken for gone.
constexpr std::uint64_t kRefusedMs = 2000;

// So many devices play side by side, at most; beyond them, a sound shares a lane.
constexpr std::size_t kPlayingLanes = 4;

struct LaneView {
    std::size_t queued = 0;  // the blocks that its device holds, which a sound that joins follows
    // Another sound plays there, waits to be queued, or is stopped there to go on later: a sound
    // that joined it could not be silenced by its device alone.
    bool holdsOther = false;
    bool playsOther = false;  // another sound plays there, queued or still to be
    bool paused = false;      // its device holds a stopped sound, and is paused until it resumes
    std::optional<std::uint64_t> refusedMs;  // when its device last would not open
};

// By the times of one clock, in milliseconds, compared by difference.
//  - A lane takes the sound unless its device would not open within kRefusedMs, or it is paused.
//  - A lane plays where it is not paused and its device holds blocks, or another sound plays there.
//  - A lane is free where it takes the sound and holds nothing queued and no other sound.
// Where fewer than kPlayingLanes lanes play, the first free lane, or where none is free, a new one,
// one past the last. Else the lane that takes the sound and plays with the fewest blocks queued,
// the first of equals; a new one where there is none.
std::size_t ChooseLane(std::span<const LaneView> lanes, std::uint64_t nowMs);
