#include "bench/sound/host_holds.h"

#include <gmock/gmock.h>

namespace {

using std::chrono::milliseconds;

const Moment kEpoch = Moment{} + std::chrono::hours{1};

Moment At(int ms) {
    return kEpoch + milliseconds{ms};
}

}  // namespace

// Seen at 10.5 s of the host's time, the core had been held for 0.1 s just before; the watcher
// may have seen it late, and the host's clock is placed on this program's as nearly as given.
TEST(HostHolds, ReadsTheWatchersLinesAsTheTimesThatTheHostHeldACore) {
    const std::vector<Cause> holds = ParseHolds(
        "10.500000 cpu3 10\n"
        "garbled\n"
        "11.0 cpu1 x\n"
        "12.000000 cpu0 0\n"
        "13.250000 cpu7 4\n"
        "14.0 cpu2 1",  // still being written
        {kEpoch, milliseconds{7}});
    ASSERT_EQ(holds.size(), 2U);
    EXPECT_EQ(holds[0].kind, CauseKind::kHost);
    EXPECT_EQ(holds[0].from, At(10'400));
    EXPECT_EQ(holds[0].to, At(10'500));
    EXPECT_EQ(holds[0].error, milliseconds{20 + 7});
    EXPECT_EQ(holds[0].reach, milliseconds{500});
    EXPECT_EQ(holds[1].from, At(13'210));
    EXPECT_EQ(holds[1].to, At(13'250));
}
