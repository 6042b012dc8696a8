#include "platform/audio/lane_choice.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr std::uint64_t kNow = 100'000;

// Its device holds so many blocks.
LaneView Queued(std::size_t blocks, bool holdsOther) {
    LaneView lane;
    lane.queued = blocks;
    lane.holdsOther = holdsOther;
    return lane;
}

LaneView Playing(std::size_t blocks) {
    LaneView lane = Queued(blocks, true);
    lane.playsOther = true;
    return lane;
}

LaneView Refused(LaneView lane, std::uint64_t atMs) {
    lane.refusedMs = atMs;
    return lane;
}

LaneView Paused() {
    LaneView lane = Queued(10, true);
    lane.paused = true;
    return lane;
}

const LaneView kIdle{};

// A sound is stopped there, and its device holds nothing.
const LaneView kHolding = Queued(0, true);

// A sound is placed there, and its device has queued nothing of it yet.
const LaneView kWaiting = Playing(0);

}  // namespace

TEST(LaneChoice, ASoundGoesWhereItIsHeardAtOnce) {
    const struct {
        const char* what;
        std::vector<LaneView> lanes;
        std::uint64_t now;
        std::size_t expected;
    } cases[] = {
        {"the first lane, idle", {kIdle, kIdle}, kNow, 0},
        {"beside a lane that plays", {Playing(12), kIdle, kIdle}, kNow, 1},
        {"beside the tail of a sound that has ended", {Queued(12, false), kIdle}, kNow, 1},
        {"beside a sound still to be queued", {kWaiting, kIdle}, kNow, 1},
        {"beside a stopped sound", {kHolding, kIdle}, kNow, 1},
        {"where fewer than four lanes play and none is free, a new one",
         {Playing(12), Playing(9), kHolding},
         kNow,
         3},
        {"nor joining a sound that waits with nothing queued", {Playing(12), kWaiting}, kNow, 2},
        {"where four play, after the fewest blocks",
         {Playing(12), Playing(9), Playing(10), kWaiting},
         kNow,
         3},
        {"the first of equals", {Playing(9), Playing(9), Playing(9), Playing(9)}, kNow, 0},
        {"where four play, not on a free lane beyond them",
         {Playing(12), Playing(9), Playing(10), Playing(11), kIdle},
         kNow,
         1},
        {"not on a lane whose device would not open",
         {Playing(12), Refused(kIdle, kNow - (kRefusedMs - 1)), kIdle},
         kNow,
         2},
        {"where that refusal has run out",
         {Playing(12), Refused(kIdle, kNow - kRefusedMs)},
         kNow,
         1},
        {"where it ran out across the clock's wrap",
         {Playing(12), Refused(kIdle, ~0ULL - 9)},
         kRefusedMs - 9,
         1},
        {"not on a paused lane", {Playing(12), Paused(), kIdle}, kNow, 2},
        {"nor after a paused lane's blocks, nor another's", {Paused(), Playing(12)}, kNow, 2},
        {"where every lane is paused, a new one",
         {Paused(), Paused(), Paused(), Paused()},
         kNow,
         4},
        {"where four play beside a paused lane, after the fewest blocks of those",
         {Paused(), Playing(12), Playing(9), Playing(10), Playing(11)},
         kNow,
         2},
        {"where no lane takes it, a new one", {Paused(), Refused(kIdle, kNow)}, kNow, 2},
        {"with no lanes, a new one", {}, kNow, 0},
    };
    for (const auto& [what, lanes, now, expected] : cases)
        EXPECT_EQ(ChooseLane(lanes, now), expected) << what;
}
