// How far ahead the wave-out device is supplied, and what happens when it is not supplied in time.
#include <mutex>

#include <gmock/gmock.h>

#include "platform/audio/wave_output.h"
#include "tests/support/sound_recorder.h"
#include "tests/support/waiting.h"
#include "tests/support/wav.h"

// The thread that supplies the device mixes only with the mixer's mutex held. So a test that holds
// the mutex starves the device, as a busy machine would.
TEST(WaveOutput, CountsTheTimesThatItsDeviceRanDry) {
    const Bytes tone = ToneWav(440, 3000);
    std::mutex mutex;
    Mixer mixer{{16, kEffectFormat.rate, 1}, 1};
    QueueDepth depth;
    WaveOutput output{{WAVE_MAPPER, 4096, false}, mixer, depth, mutex};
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
    EXPECT_TRUE(recorder.Hears(440, 1000));
    EXPECT_EQ(depth.Underruns(), 1U);
}
