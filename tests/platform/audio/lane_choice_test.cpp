#include "platform/audio/lane_choice.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr std::uint64_t kNow = 100'000;

// Its device holds so many blocks, and set off a second ago.
LaneView Queued(std::size_t blocks, bool playsOther) {
    LaneView lane;
    lane.queued = blocks;
    lane.playsOther = playsOther;
    lane.holdsOther = playsOther;
    lane.setOffMs = kNow - 1000;
    return lane;
}

LaneView Playing(std::size_t blocks) {
    return Queued(blocks, true);
}

LaneView SetOff(std::uint64_t atMs) {
    LaneView lane = Playing(16);
    lane.setOffMs = atMs;
    return lane;
}

LaneView Refused(LaneView lane, std::uint64_t atMs) {
    lane.refusedMs = atMs;
    return lane;
}

LaneView Paused() {
    LaneView lane = Queued(10, false);
    lane.paused = true;
    return lane;
}

const LaneView kIdle{};

// Its device holds nothing, and a sound that has stopped waits there to go on.
LaneView Holding() {
    LaneView lane;
    lane.holdsOther = true;
    return lane;
}

// A sound is placed on it, and its device has yet to queue a block.
const LaneView kPlaced = Queued(0, true);

}  // namespace

TEST(LaneChoice, ASoundGoesWhereItIsHeardAtOnceUnlessALaneIsStarting) {
    const struct {
        const char* what;
        std::vector<LaneView> lanes;
        std::uint64_t now;
        std::size_t expected;
    } cases[] = {
        {"the first lane, idle", {kIdle, kIdle}, kNow, 0},
        {"beside a lane that plays", {Playing(12), kIdle, kIdle}, kNow, 1},
        {"beside the tail of a sound that has ended", {Queued(12, false), kIdle}, kNow, 1},
        {"where every lane plays, after the fewest blocks", {Playing(12), Playing(9)}, kNow, 1},
        {"the first of equals", {Playing(9), Playing(9)}, kNow, 0},
        {"beside a lane that just set off, joining it",
         {SetOff(kNow - (kSettleMs - 1)), kIdle},
         kNow,
         0},
        {"beside a lane that has settled", {SetOff(kNow - kSettleMs), kIdle}, kNow, 1},
        {"beside a lane that set off across the clock's wrap", {SetOff(~0ULL - 9), kIdle}, 10, 0},
        {"beside a sound still to be queued, joining it", {Playing(12), kPlaced, kIdle}, kNow, 1},
        {"not on a lane whose device would not open",
         {Playing(12), Refused(kIdle, kNow - (kRefusedMs - 1)), kIdle},
         kNow,
         2},
        {"where that refusal has run out",
         {Playing(12), Refused(kIdle, kNow - kRefusedMs)},
         kNow,
         1},
        {"a refused lane does not count as starting",
         {Playing(12), Refused(kPlaced, kNow - 1), kIdle},
         kNow,
         2},
        {"not on a paused lane", {Playing(12), Paused(), kIdle}, kNow, 2},
        {"not beside a stopped sound that an idle lane holds",
         {Playing(12), Holding(), kIdle},
         kNow,
         2},
        {"a lane that holds a stopped sound does not count as starting",
         {Holding(), kIdle},
         kNow,
         1},
        {"nor after a paused lane's blocks", {Paused(), Playing(12)}, kNow, 1},
        {"where no lane takes it, the first", {Paused(), Refused(kIdle, kNow)}, kNow, 0},
        {"with no lanes, the first", {}, kNow, 0},
    };
    for (const auto& [what, lanes, now, expected] : cases)
        EXPECT_EQ(ChooseLane(lanes, now), expected) << what;
}
