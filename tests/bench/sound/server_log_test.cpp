#include "bench/sound/server_log.h"

#include <gmock/gmock.h>

namespace {

using std::chrono::milliseconds;

const Moment kEpoch = Moment{} + std::chrono::hours{1};

Moment At(int ms) {
    return kEpoch + milliseconds{ms};
}

// As the server writes it, cut to what the host's grep keeps, with a line or two that it would not.
constexpr const char* kLog =
    "(   0.956|   0.000) I: [pulseaudio] sink-input.c: Created input 0 \"format test stream\" on "
    "null with sample spec float32le 2ch 44100Hz and channel map front-left,front-right\n"
    "(   0.975|   0.000) I: [pulseaudio] protocol-native.c: Final latency 2000.50 ms = 1999.95 ms "
    "+ 2*0.02 ms + 0.50 ms\n"
    "(   1.574|   0.000) I: [pulseaudio] client.c: Freed 0 \"pactl\"\n"
    "(   1.600|   0.026) I: [pulseaudio] client.c: Freed 1 \"sound-bench-mark\"\n"
    // A stream that Wine ends: empty, more, and freed soon after.
    "(   1.700|   0.100) I: [pulseaudio] sink-input.c: Created input 2 \"audio stream #1\" on null "
    "with sample spec u8 1ch 22050Hz and channel map mono\n"
    "(   1.700|   0.000) D: [pulseaudio] protocol-native.c: Requested latency=5.01 ms, Received "
    "latency=5.01 ms\n"
    "(   1.700|   0.000) I: [pulseaudio] protocol-native.c: Final latency 30.09 ms = 5.03 ms + "
    "2*10.02 ms + 5.01 ms\n"
    "(   1.743|   0.043) D: [null-sink] protocol-native.c: Implicit underrun of 'audio stream #1'\n"
    "(   1.747|   0.004) D: [null-sink] protocol-native.c: Requesting rewind due to end of "
    "underrun.\n"
    "(   1.747|   0.000) D: [null-sink] sink-input.c: Requesting rewind due to corking\n"
    "(   1.758|   0.010) I: [pulseaudio] sink-input.c: Freeing input 2 \"audio stream #1\"\n"
    "garbled\n"
    // One that plays on after it was empty for 16 ms; the server gave it more latency than it
    // is taken to have.
    "( 600.000| 598.000) I: [pulseaudio] sink-input.c: Created input 9 \"audio stream #788\" on "
    "null with sample spec s16le 1ch 22050Hz and channel map mono\n"
    "( 600.000|   0.000) D: [pulseaudio] protocol-native.c: Requested latency=40.00 ms, Received "
    "latency=40.00 ms\n"
    "( 600.000|   0.000) I: [pulseaudio] protocol-native.c: Final latency 90.00 ms = 40.00 ms + "
    "2*5.00 ms + 40.00 ms\n"
    "( 668.260|  68.260) D: [null-sink] protocol-native.c: Implicit underrun of 'audio stream "
    "#788'\n"
    "( 668.276|   0.016) D: [null-sink] protocol-native.c: Requesting rewind due to end of "
    "underrun.\n"
    "( 669.100|   0.824) I: [pulseaudio] sink-input.c: Freeing input 9 \"audio stream #788\"\n"
    // One that was still playing as the log was read, whose latencies the log does not give.
    "( 700.000|  30.900) I: [pulseaudio] sink-input.c: Created input 10 \"audio stream #789\" on "
    "null with sample spec s16le 1ch 22050Hz and channel map mono\n"
    "( 700.010|   0.010) D: [null-sink] protocol-native.c: Implicit underrun of 'audio stream "
    "#789'\n"
    "( 700.019|   0.009) D: [null-sink] protocol-native.c: Requesting rewind due to end of "
    "underrun.\n"
    // One that got nothing more before the log was read, whose last line is still being written.
    "( 800.000|  99.000) D: [null-sink] protocol-native.c: Implicit underrun of 'audio stream "
    "#789'\n"
    "( 800.500|   0.500) D: [null-sink] protocol-native.c: Requesting rewind due to end";

}  // namespace

TEST(ServerLog, FindsTheClientThatMarkedIt) {
    EXPECT_EQ(ClientFreedAt(kLog, "sound-bench-mark"), milliseconds{1'600});
    EXPECT_EQ(ClientFreedAt(kLog, "sound-bench"), std::nullopt);
    EXPECT_EQ(ClientFreedAt("", "sound-bench-mark"), std::nullopt);
}

TEST(ServerLog, ReadsWinesStreamsInTheOrderOfTheirCreation) {
    const ServerLog log = ParseServerLog(kLog, kEpoch, milliseconds{3});
    ASSERT_EQ(log.streams.size(), 3U);
    EXPECT_EQ(log.streams[0].number, 1);
    EXPECT_EQ(log.streams[0].spec, "u8 1ch 22050Hz");
    EXPECT_EQ(log.streams[0].created, At(1'700));
    EXPECT_EQ(log.streams[0].freed, At(1'758));
    EXPECT_EQ(log.streams[1].number, 788);
    EXPECT_EQ(log.streams[1].spec, "s16le 1ch 22050Hz");
    EXPECT_EQ(log.streams[2].freed, std::nullopt);
    EXPECT_EQ(StreamsWhere(log, [](const ServerStream& s) { return s.spec.starts_with("s16"); }),
              (std::vector<int>{788, 789}));
}

// Each spell spans the time that the stream was empty, from as far before it as the server had
// rendered ahead without it, and reaches the recorder within the stream's own latency; neither is
// taken as more than 10 ms and 50 ms.
TEST(ServerLog, ReadsTheStreamsThatWereEmptyWhileTheyPlayed) {
    const std::vector<Cause> dries = ParseServerLog(kLog, kEpoch, milliseconds{3}).dries;
    ASSERT_EQ(dries.size(), 2U);
    EXPECT_EQ(dries[0].kind, CauseKind::kServer);
    EXPECT_EQ(dries[0].stream, 788);
    EXPECT_EQ(dries[0].from, At(668'260 - 10));
    EXPECT_EQ(dries[0].to, At(668'276 + 1));
    EXPECT_EQ(dries[0].error, milliseconds{3});
    EXPECT_EQ(dries[0].reach, milliseconds{50});
    EXPECT_EQ(dries[1].stream, 789);
    EXPECT_EQ(dries[1].from, At(700'010 - 10));
    EXPECT_EQ(dries[1].to, At(700'019 + 1));
}

TEST(ServerLog, TakesAStreamsOwnLatencies) {
    constexpr const char* kPlaysOn =
        "(   1.700|   0.100) I: [pulseaudio] sink-input.c: Created input 2 \"audio stream #1\" on "
        "null with sample spec u8 1ch 22050Hz and channel map mono\n"
        "(   1.700|   0.000) D: [pulseaudio] protocol-native.c: Requested latency=5.01 ms, "
        "Received "
        "latency=5.01 ms\n"
        "(   1.700|   0.000) I: [pulseaudio] protocol-native.c: Final latency 30.09 ms = 5.03 ms + "
        "2*10.02 ms + 5.01 ms\n"
        "(   2.000|   0.300) D: [null-sink] protocol-native.c: Implicit underrun of 'audio stream "
        "#1'\n"
        "(   2.009|   0.009) D: [null-sink] protocol-native.c: Requesting rewind due to end of "
        "underrun.\n";
    const std::vector<Cause> dries = ParseServerLog(kPlaysOn, kEpoch, milliseconds{3}).dries;
    ASSERT_EQ(dries.size(), 1U);
    EXPECT_EQ(dries[0].from, At(2'000 - 6));
    EXPECT_EQ(dries[0].reach, milliseconds{31});
}

TEST(ServerLog, FindsNoneInALogWithoutThem) {
    EXPECT_TRUE(ParseServerLog("", kEpoch, milliseconds{3}).dries.empty());
    EXPECT_TRUE(ParseServerLog("(   1.600|   0.026) I: [pulseaudio] client.c: Freed 1 \"x\"\n",
                               kEpoch, milliseconds{3})
                    .streams.empty());
}
