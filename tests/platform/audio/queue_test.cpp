// How far ahead the wave-out device is supplied, and what happens when it is not supplied in time.
#include <mutex>
#include <string_view>

#include <gmock/gmock.h>

#include "platform/audio/wave_output.h"
#include "tests/support/manual_clock.h"
#include "tests/support/sound_recorder.h"
#include "tests/support/waiting.h"
#include "tests/support/wav.h"

namespace {

constexpr std::size_t kLeast = QueueDepth::kLeastBlocks;
constexpr std::size_t kFirst = QueueDepth::kFirstBlocks;
constexpr std::size_t kMost = QueueDepth::kMostBlocks;
constexpr std::uint32_t kCalmMs = QueueDepth::kCalmMs;

// u: the device ran dry; n: it nearly did; c: it played in time.
void Tell(QueueDepth& depth, std::string_view events) {
    for (const char event : events) {
        if (event == 'u')
            depth.OnUnderrun();
        else if (event == 'n')
            depth.OnNearMiss();
        else
            depth.OnCalm();
    }
}

}  // namespace

TEST(QueueDepth, GrowsWhenTheDeviceRanDryOrNearlyDid) {
    const struct {
        std::string_view events;
        std::size_t running, first;
        std::uint64_t underruns;
    } cases[] = {
        {"", kLeast, kFirst, 0},
        {"ccc", kLeast, kFirst, 0},
        {"n", kLeast + 1, kFirst, 0},
        {"u", 2 * kLeast, kFirst, 1},
        {"nu", 2 * kLeast + 2, 2 * kLeast + 2, 1},
        {"uu", 4 * kLeast, 4 * kLeast, 2},
        {"uuu", kMost, kMost, 3},
        {"uuun", kMost, kMost, 3},
    };
    static_assert(kLeast < kFirst && 4 * kLeast <= kMost);
    for (const auto& [events, running, first, underruns] : cases) {
        ManualClock clock;
        QueueDepth depth{clock};
        Tell(depth, events);
        EXPECT_EQ(depth.Running(), running) << events;
        EXPECT_EQ(depth.First(), first) << events;
        EXPECT_EQ(depth.Underruns(), underruns) << events;
    }
}

TEST(QueueDepth, ShrinksByABlockAfterEachLongSpellWithoutTrouble) {
    ManualClock clock;
    QueueDepth depth{clock};
    depth.OnUnderrun();
    const struct {
        std::uint32_t afterMs;
        char event;
        std::size_t running;
    } steps[] = {
        {kCalmMs - 1, 'c', 2 * kLeast},     {1, 'c', 2 * kLeast - 1},
        {kCalmMs - 1, 'c', 2 * kLeast - 1}, {1, 'c', 2 * kLeast - 2},
        {kCalmMs / 2, 'n', 2 * kLeast - 1}, {kCalmMs - 1, 'c', 2 * kLeast - 1},
        {1, 'c', 2 * kLeast - 2},           {3 * kCalmMs, 'c', 2 * kLeast - 5},
        {100 * kCalmMs, 'c', kLeast},       {kCalmMs - 1, 'u', 2 * kLeast},
        {kCalmMs - 1, 'c', 2 * kLeast},     {1, 'c', 2 * kLeast - 1},
    };
    for (const auto& [afterMs, event, running] : steps) {
        clock.Advance(afterMs);
        Tell(depth, std::string_view{&event, 1});
        EXPECT_EQ(depth.Running(), running) << clock.Uptime();
    }
}

// The thread that supplies the device takes back what it played and queues what comes next in one
// step, with the mixer's mutex held. So a test that holds the mutex starves the device, as a busy
// machine would, and wherever the thread waited for the mutex, the block that it queues next finds
// the device dry.
TEST(WaveOutput, CountsTheTimesThatItsDeviceRanDryAndQueuesDeeperSince) {
    const Bytes tone = ToneWav(440, 3000);
    std::mutex mutex;
    Mixer mixer{{16, kEffectFormat.rate, 1}, 1};
    QueueDepth depth{MachineClock()};
    WaveOutput output{{WAVE_MAPPER, 4096, false}, mixer, 0, depth, mutex};
    ASSERT_TRUE(output.Start());
    SoundRecorder recorder;
    {
        const std::scoped_lock lock{mutex};
        AudioSample& sample = *mixer.Allocate();
        ASSERT_TRUE(sample.SetFile(tone));
        sample.Start();
    }
    output.Wake();
    ASSERT_TRUE(recorder.Hears(440, 100));

    {
        const std::scoped_lock lock{mutex};
        ASSERT_TRUE(WaitUntil([&] { return recorder.SoFar().FinalSilenceMs() >= 100; }));
        EXPECT_EQ(depth.Underruns(), 0U);
    }
    EXPECT_TRUE(WaitUntil([&] { return depth.Underruns() == 1; }));
    EXPECT_GE(depth.Running(), 2 * kLeast);
    EXPECT_TRUE(recorder.Hears(440, 1000));
    EXPECT_EQ(depth.Underruns(), 1U);
}

// A lane whose device will not open hands its sounds to the first lane, but not while that one is
// paused: it would never play them, and they would never end.
TEST(WaveOutput, ALaneWhoseDeviceWillNotOpenGivesUpItsSoundsWhereTheFirstIsPaused) {
    constexpr UINT kNoSuchDevice = 1'000;
    const Bytes tone = ToneWav(440, 3000);
    std::mutex mutex;
    Mixer mixer{{16, kEffectFormat.rate, 1}, 2};
    mixer.Widen(2);
    QueueDepth depth{MachineClock()};
    WaveOutput first{{WAVE_MAPPER, 4096, false}, mixer, 0, depth, mutex};
    WaveOutput second{{kNoSuchDevice, 4096, false}, mixer, 1, depth, mutex};
    second.FallBackOn(first);
    ASSERT_TRUE(first.Start() && second.Start());
    const auto start = [&](Mixer::Lane lane) {
        const std::scoped_lock lock{mutex};
        AudioSample& sample = *mixer.Allocate();
        EXPECT_TRUE(sample.SetFile(tone));
        sample.Start();
        mixer.Place(&sample, lane);
        return &sample;
    };
    const auto status = [&](const AudioSample* sample) {
        const std::scoped_lock lock{mutex};
        return sample->GetStatus();
    };

    AudioSample* const paused = start(0);
    first.Wake();
    ASSERT_TRUE(WaitUntil([&] {
        const std::scoped_lock lock{mutex};
        return first.View().queued > 0;
    }));
    {
        const std::scoped_lock lock{mutex};
        paused->Stop();
        first.Pause();
    }
    const AudioSample* const handed = start(1);
    second.Wake();
    EXPECT_TRUE(WaitUntil([&] { return status(handed) == SampleStatus::Done; }));
    EXPECT_EQ(status(paused), SampleStatus::Stopped);
}
