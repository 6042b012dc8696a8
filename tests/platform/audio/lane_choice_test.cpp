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
    return Queued(blocks, true);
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

// A sound is placed on it, or stopped there, and its device holds nothing.
const LaneView kHolding = Queued(0, true);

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
        {"beside a lane that has only just set off", {Playing(16), kIdle}, kNow, 1},
        {"beside the tail of a sound that has ended", {Queued(12, false), kIdle}, kNow, 1},
        {"beside a sound still to be queued", {kHolding, kIdle}, kNow, 1},
        {"where every lane plays, after the fewest blocks", {Playing(12), Playing(9)}, kNow, 1},
        {"the first of equals", {Playing(9), Playing(9)}, kNow, 0},
        {"beside a sound that waits with nothing queued, joining it",
         {Playing(12), kHolding},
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
        {"nor after a paused lane's blocks", {Paused(), Playing(12)}, kNow, 1},
        {"where no lane takes it, the first", {Paused(), Refused(kIdle, kNow)}, kNow, 0},
        {"with no lanes, the first", {}, kNow, 0},
    };
    for (const auto& [what, lanes, now, expected] : cases)
        EXPECT_EQ(ChooseLane(lanes, now), expected) << what;
}
