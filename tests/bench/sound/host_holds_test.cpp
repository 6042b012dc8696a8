#include "bench/sound/host_holds.h"

#include <utility>

#include <gmock/gmock.h>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

const Clock::time_point kEpoch = Clock::time_point{} + std::chrono::hours{1};

Clock::time_point At(int ms) {
    return kEpoch + milliseconds{ms};
}

}  // namespace

TEST(HostHolds, ReadsTheWatchersLinesAsTheTimesThatTheHostHeldACore) {
    // Seen at 10.5 s of the host's time: the core was held for 0.1 s, a little before.
    const std::vector<Hold> holds = ParseHolds(
        "10.500000 cpu3 10\n"
        "garbled\n"
        "11.0 cpu1 x\n"
        "12.000000 cpu0 0\n"
        "13.250000 cpu7 4\n"
        "14.0 cpu2 1",  // still being written
        kEpoch);
    ASSERT_EQ(holds.size(), 2U);
    EXPECT_EQ(holds[0].to, At(10'500));
    EXPECT_EQ(holds[0].from, At(10'500 - 100 - 20));
    EXPECT_EQ(holds[0].length, milliseconds{100});
    EXPECT_EQ(holds[1].to, At(13'250));
    EXPECT_EQ(holds[1].from, At(13'250 - 40 - 20));
    EXPECT_EQ(holds[1].length, milliseconds{40});
}

TEST(HostHolds, TellsWhetherAHoldMayHaveMadeWhatTheOutputLacks) {
    const std::vector<Hold> holds{{At(1'000), At(1'100), milliseconds{80}}};
    const struct {
        const char* what;
        int fromMs;
        int toMs;
        bool held;
    } cases[] = {
        {"during the hold", 1'020, 1'040, true},
        {"on its way when the hold ended", 1'500, 1'580, true},
        {"long after it", 1'700, 1'800, false},
        {"ending before it", 800, 900, false},
        {"ending as the host's clock may place it", 930, 960, true},
    };
    for (const auto& [what, fromMs, toMs, held] : cases)
        EXPECT_EQ(HeldAround(holds, At(fromMs), At(toMs)), held) << what;
    EXPECT_FALSE(HeldAround({}, At(1'020), At(1'040)));
}

// Of a loss that began within a hold or while the sound on its way then played on, a hold leaves
// out no more than it lasted, over all the losses together; the rest counts.
TEST(HostHolds, LeaveOutOfALossNoMoreThanTheyLasted) {
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> losses;  // when each began, and how long it was
        std::vector<int> excused;
    } cases[] = {
        {"within the hold", {{1'020, 30}}, {30}},
        {"longer than the hold", {{1'020, 300}}, {80}},
        {"on its way when the hold ended", {{1'500, 30}}, {30}},
        {"long after it", {{1'700, 30}}, {0}},
        {"before it", {{900, 30}}, {0}},
        {"as the host's clock may place it", {{960, 30}}, {30}},
        {"two losses that share the hold", {{1'020, 50}, {1'300, 50}}, {50, 30}},
        {"two holds that share a loss", {{2'050, 150}}, {130}},
    };
    for (const auto& [what, losses, excused] : cases) {
        HoldExcuses excuses{{{At(1'000), At(1'100), milliseconds{80}},
                             {At(2'000), At(2'070), milliseconds{50}},
                             {At(2'010), At(2'100), milliseconds{80}}}};
        for (std::size_t i = 0; i < losses.size(); ++i)
            EXPECT_EQ(excuses.Excuse(At(losses[i].first), losses[i].second).Total(), excused[i])
                << what;
    }
}

// The sound server's holds leave out what they explain as the host's do, and are told apart.
TEST(HostHolds, SayWhichCauseLeftOutWhat) {
    HoldExcuses excuses{{{At(1'000), At(1'100), milliseconds{80}},
                         {At(1'040), At(1'060), milliseconds{23}, HoldCause::kServer}}};
    EXPECT_EQ(excuses.Count(HoldCause::kHost), 1U);
    EXPECT_EQ(excuses.Count(HoldCause::kServer), 1U);
    const Excused excused = excuses.Excuse(At(1'050), 120);
    EXPECT_EQ(excused.hostMs, 80);
    EXPECT_EQ(excused.serverMs, 23);
}
