#include "bench/sound/server_log.h"

#include <gmock/gmock.h>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

const Clock::time_point kEpoch = Clock::time_point{} + std::chrono::hours{1};

Clock::time_point At(int ms) {
    return kEpoch + milliseconds{ms};
}

// As the server writes it, cut to what the host's grep keeps, with a line or two that it would not.
constexpr const char* kLog =
    "(   0.975|   0.000) D: [pulseaudio] protocol-native.c: Requested latency=5.01 ms, Received "
    "latency=5.01 ms\n"
    "(   1.574|   0.000) I: [pulseaudio] client.c: Freed 0 \"pactl\"\n"
    "(   1.600|   0.026) I: [pulseaudio] client.c: Freed 1 \"sound-bench-mark\"\n"
    // A stream that Wine ends: empty, more, and freed soon after.
    "(   1.743|   0.143) D: [null-sink] protocol-native.c: Implicit underrun of 'audio stream #1'\n"
    "(   1.747|   0.004) D: [null-sink] protocol-native.c: Requesting rewind due to end of "
    "underrun.\n"
    "(   1.747|   0.000) D: [null-sink] sink-input.c: Requesting rewind due to corking\n"
    "(   1.758|   0.010) I: [pulseaudio] sink-input.c: Freeing input 2 \"audio stream #1\"\n"
    "garbled\n"
    // One that plays on after it was empty for 16 ms.
    "( 668.260|  0.000) D: [null-sink] protocol-native.c: Implicit underrun of 'audio stream "
    "#788'\n"
    "( 668.276|   0.016) D: [null-sink] protocol-native.c: Requesting rewind due to end of "
    "underrun.\n"
    "( 669.100|   0.824) I: [pulseaudio] sink-input.c: Freeing input 9 \"audio stream #788\"\n"
    // One that was still playing as the log was read.
    "( 700.010|  31.000) D: [null-sink] protocol-native.c: Implicit underrun of 'audio stream #9'\n"
    "( 700.019|   0.009) D: [null-sink] protocol-native.c: Requesting rewind due to end of "
    "underrun.\n"
    // One that got nothing more before the log was read, whose last line is still being written.
    "( 800.000| 99.000) D: [null-sink] protocol-native.c: Implicit underrun of 'audio stream #10'\n"
    "( 800.500|   0.500) D: [null-sink] protocol-native.c: Requesting rewind due to end";

}  // namespace

TEST(ServerLog, FindsTheClientThatMarkedIt) {
    EXPECT_EQ(ClientFreedAt(kLog, "sound-bench-mark"), milliseconds{1'600});
    EXPECT_EQ(ClientFreedAt(kLog, "sound-bench"), std::nullopt);
    EXPECT_EQ(ClientFreedAt("", "sound-bench-mark"), std::nullopt);
}

// Each hold spans the time that the stream was empty, widened by what the server had rendered
// ahead without it and by how nearly the log is placed on the clock; it leaves out no more than
// the time empty and what was rendered ahead, to the log's millisecond.
TEST(ServerLog, ReadsTheStreamsThatWereEmptyWhileTheyPlayed) {
    const std::vector<Hold> dries = ParseRunDries(kLog, kEpoch, milliseconds{3});
    ASSERT_EQ(dries.size(), 2U);
    EXPECT_EQ(dries[0].from, At(668'260 - 6 - 3));
    EXPECT_EQ(dries[0].to, At(668'276 + 3));
    EXPECT_EQ(dries[0].length, milliseconds{16 + 6 + 1});
    EXPECT_EQ(dries[0].cause, HoldCause::kServer);
    EXPECT_EQ(dries[1].from, At(700'010 - 6 - 3));
    EXPECT_EQ(dries[1].length, milliseconds{9 + 6 + 1});
}

TEST(ServerLog, FindsNoneInALogWithoutThem) {
    EXPECT_TRUE(ParseRunDries("", kEpoch, milliseconds{3}).empty());
    EXPECT_TRUE(ParseRunDries("(   1.600|   0.026) I: [pulseaudio] client.c: Freed 1 \"x\"\n",
                              kEpoch, milliseconds{3})
                    .empty());
}
