// The whole way from a sample to the sound server's output.
#include <array>
#include <atomic>
#include <functional>
#include <list>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "platform/audio/audio.h"
#include "platform/audio/output_statistics.h"
#include "platform/audio/wave_format.h"
#include "platform/audio/wave_service.h"
#include "platform/win32/handles.h"
#include "tests/support/host.h"
#include "tests/support/sound_recorder.h"
#include "tests/support/waiting.h"
#include "tests/support/wav.h"

using testing::IsEmpty;

namespace {

class OpenDriver : public testing::Test {
protected:
    OpenDriver() { AIL_startup(); }
    ~OpenDriver() override {
        driver.reset();
        AIL_shutdown();
    }

    void SetUp() override {
        driver.reset(AIL_waveOutOpen(WAVE_MAPPER, kEffectFormat));
        ASSERT_TRUE(driver);
    }

    AudioSample* Start(ByteView image, int loopCount = 1) {
        AudioSample* const sample = AIL_allocate_sample_handle(driver.get());
        EXPECT_TRUE(AIL_set_sample_file(sample, image));
        AIL_set_sample_loop_count(sample, loopCount);
        AIL_start_sample(sample);
        return sample;
    }

    static bool Ends(const AudioSample* sample) {
        return WaitUntil([=] { return AIL_sample_status(sample) == SampleStatus::Done; });
    }

    // Four tones of as many pitches, so quiet that together they do not clip, which go each to a
    // device of its own. Of one pitch, they could cancel each other out.
    static constexpr std::array<int, 4> kFourHertz{440, 660, 880, 1100};

    std::vector<AudioSample*> StartFour(int milliseconds) {
        std::vector<AudioSample*> samples;
        for (const int hertz : kFourHertz) {
            AudioSample* const sample = AIL_allocate_sample_handle(driver.get());
            EXPECT_TRUE(
                AIL_set_sample_file(sample, m_tones.emplace_back(ToneWav(hertz, milliseconds))));
            AIL_set_sample_volume(sample, kMaxSampleVolume / 4);
            AIL_start_sample(sample);
            samples.push_back(sample);
        }
        return samples;
    }

    static int FourMs(const Recording& heard) {
        int ms = 0;
        for (const int hertz : kFourHertz)
            ms += heard.ToneMs(hertz);
        return ms;
    }

    const Bytes low = ToneWav(440, 500);
    const Bytes high = ToneWav(1500, 300, {16, 44'100, 2});
    Unique<AudioDriver*, AIL_waveOutClose> driver;

private:
    std::list<Bytes> m_tones;  // which the samples borrow
};

class Playback : public OpenDriver {
protected:
    SoundRecorder recorder;
};

// A periodic timer, which tells the thread that it runs on.
struct MultimediaTimer {
    ~MultimediaTimer() {
        if (id)
            timeKillEvent(id);
    }
    static void CALLBACK Tick(UINT, UINT, DWORD_PTR, DWORD_PTR, DWORD_PTR) {
        thread = GetCurrentThreadId();
    }

    static inline std::atomic<DWORD> thread = 0;
    const UINT id = timeSetEvent(10, 1, Tick, 0, TIME_PERIODIC);
};

// It takes the sound server's output away, and so has a rig of its own.
using Unplugging = OpenDriver;

}  // namespace

TEST_F(Playback, ASamplePlaysToItsEndWhileItsThreadIsBusy) {
    Start(low);
    const ULONGLONG start = GetTickCount64();
    while (recorder.SoFar().ToneMs(440) < 400)
        ASSERT_LT(GetTickCount64() - start, 30'000U);

    const Recording heard = recorder.Take();
    EXPECT_EQ(heard.Pitch(), 440);
    EXPECT_THAT(heard.ToneMs(440), AboutMs(500));
    EXPECT_NEAR(heard.ToneLevel(440), kToneLevel, 500);
    EXPECT_EQ(heard.ToneMs(640), 0);
}

TEST_F(Playback, SamplesOfDifferentFormatsSoundTogether) {
    AudioSample* const first = Start(low);
    AudioSample* const second = Start(high);
    ASSERT_TRUE(Ends(first) && Ends(second));

    const Recording heard = recorder.Take();
    EXPECT_THAT(heard.ToneMs(440), AboutMs(500));
    EXPECT_THAT(heard.ToneMs(1500), AboutMs(300));
}

// The second plays on a device of its own, which opens for it, and the first goes on untouched on
// its.
TEST_F(Playback, ASoundThatStartsWhileAnotherPlaysLeavesThatWhole) {
    const Bytes longer = ToneWav(440, 1000);
    Start(longer);
    ASSERT_TRUE(recorder.Hears(440, 150));
    AudioSample* const second = Start(high);
    EXPECT_EQ(OpenSoundDevices(), 2);
    ASSERT_TRUE(Ends(second));

    const Recording heard = recorder.Take();
    EXPECT_THAT(heard.ToneMs(440), AboutMs(1000));
    EXPECT_THAT(heard.ToneMs(1500), AboutMs(300));
    EXPECT_NEAR(heard.ToneLevel(440), kToneLevel, 500);
    EXPECT_TRUE(WaitUntil([] {
        AIL_serve();
        return OpenSoundDevices() == 1;
    }));
}

// Sounds that start together go each to a device of its own, which opens for it: one that ends
// falls silent at once, and the other plays on whole.
TEST_F(Playback, SoundsThatStartTogetherEachStopOnADeviceOfTheirOwn) {
    const Bytes longer = ToneWav(440, 1000);
    AudioSample* const first = Start(longer);
    const AudioSample* const second = Start(high);
    EXPECT_TRUE(WaitUntil([] { return OpenSoundDevices() == 2; }));
    ASSERT_TRUE(recorder.Hears(440, 100));
    const Recording before = recorder.SoFar();
    AIL_end_sample(first);
    ASSERT_TRUE(Ends(second));

    constexpr int kLagMs = 60;  // of the recording behind the sound, and of the tone's edges
    const Recording heard = recorder.Take();
    EXPECT_LE(heard.ToneMs(440), before.ToneMs(440) + kLagMs);
    EXPECT_THAT(heard.ToneMs(1500), AboutMs(300));
    EXPECT_EQ(GetOutputStatistics(driver.get()).sharedStops, 0U);
}

// A sound that ends, stops or is replaced on a device of its own falls silent at once, where the
// device would have played on through the 160 ms of its first queue. What plays on the first device
// goes on whole, a stopped sound goes on from what was heard of it, and a sound replaced on its
// sample is not heard beside its successor.
TEST_F(Playback, ASoundAloneOnItsDeviceFallsSilentAtOnceAndLeavesTheOtherWhole) {
    const Bytes beneath = ToneWav(440, 1500);
    const Bytes stopped = ToneWav(1500, 1000);
    const Bytes successor = ToneWav(2500, 200);
    const auto replace = [&](AudioSample* sample) {
        ASSERT_TRUE(AIL_set_sample_file(sample, successor));
        AIL_start_sample(sample);
    };
    const struct {
        const char* way;
        std::function<void(AudioSample*)> stop;
        bool resumed, replaced;
    } ways[] = {
        {"ended", AIL_end_sample, false, false},
        {"stopped", AIL_stop_sample, true, false},
        {"replaced",
         [&](AudioSample* sample) {
             AIL_end_sample(sample);
             replace(sample);
         },
         false, true},
        {"given another file", replace, false, true},
    };
    constexpr int kLagMs = 60;  // of the recording behind the sound, and of the tone's edges
    for (const auto& [way, stop, resumed, replaced] : ways) {
        SCOPED_TRACE(way);
        SoundRecorder recorder;
        const AudioSample* const first = Start(beneath);
        ASSERT_TRUE(recorder.Hears(440, 150));
        AudioSample* const second = Start(stopped);
        ASSERT_TRUE(recorder.Hears(1500, 10));
        const Recording before = recorder.SoFar();
        stop(second);
        ASSERT_TRUE(recorder.Hears(440, before.ToneMs(440) + 200));
        EXPECT_LE(recorder.SoFar().ToneMs(1500), before.ToneMs(1500) + kLagMs);
        if (resumed)
            AIL_resume_sample(second);
        ASSERT_TRUE(Ends(first) && Ends(second));

        const Recording heard = recorder.Take();
        EXPECT_THAT(heard.ToneMs(440), AboutMs(1500));
        if (resumed)
            EXPECT_THAT(heard.ToneMs(1500), AboutMs(1000));
        else
            EXPECT_LE(heard.ToneMs(1500), before.ToneMs(1500) + kLagMs);
        if (replaced) {
            EXPECT_THAT(heard.ToneMs(2500), AboutMs(200));
            EXPECT_GE(heard.ToneStartMs(2500), *heard.ToneStartMs(1500) + heard.ToneMs(1500) - 10);
        }
    }
}

// A sound that is ended while it is paused on a device of its own lets that device rest, as one
// that is ended while it plays does.
TEST_F(Playback, ASoundEndedWhileItIsPausedLetsItsDeviceRest) {
    const Bytes longer = ToneWav(440, 1000);
    const Bytes paused = ToneWav(1500, 1000);
    Start(longer);
    ASSERT_TRUE(recorder.Hears(440, 150));
    AudioSample* const second = Start(paused);
    ASSERT_TRUE(recorder.Hears(1500, 10));
    ASSERT_EQ(OpenSoundDevices(), 2);
    AIL_stop_sample(second);
    // Until its device's thread has long been waiting for it to go on.
    ASSERT_TRUE(recorder.Hears(440, recorder.SoFar().ToneMs(440) + 200));
    AIL_end_sample(second);
    EXPECT_TRUE(WaitUntil([] { return OpenSoundDevices() == 1; }));
}

// A sound that starts beside one that has stopped before its device had queued anything of it
// gets a device of its own, and so falls silent at once when it is ended.
TEST_F(Playback, ASoundThatStartsBesideAStoppedOneStillStopsAtOnce) {
    const Bytes longer = ToneWav(440, 1000);
    Start(longer);
    ASSERT_TRUE(recorder.Hears(440, 150));
    AudioSample* const stopped = Start(high);
    AIL_stop_sample(stopped);
    AudioSample* const third = Start(high);
    ASSERT_TRUE(recorder.Hears(1500, 10));
    AIL_end_sample(third);
    AIL_end_sample(stopped);
    EXPECT_EQ(GetOutputStatistics(driver.get()).sharedStops, 0U);
}

// Where every one of a driver's four lanes plays, a sound that starts shares a device, and is heard
// until what that device has queued has played.
TEST_F(Playback, WhereEveryLanePlaysASoundSharesADeviceAndEndsAfterItsQueue) {
    const std::vector<AudioSample*> playing = StartFour(1000);
    ASSERT_TRUE(recorder.Hears(440, 100));
    AudioSample* const shared = Start(high);
    ASSERT_TRUE(recorder.Hears(1500, 10));
    AIL_end_sample(shared);
    EXPECT_EQ(GetOutputStatistics(driver.get()).sharedStops, 1U);
    for (const AudioSample* sample : playing)
        ASSERT_TRUE(Ends(sample));
    EXPECT_THAT(recorder.Take().ToneMs(1500), testing::Ge(50));
}

// Where all four devices are paused, each for its own sound, a sound that starts gets a device of
// its own: none of them goes on, which would be heard while its sound is paused.
TEST_F(Playback, ASoundThatStartsWhereEveryDeviceIsPausedGetsOneOfItsOwn) {
    const std::vector<AudioSample*> paused = StartFour(1000);
    ASSERT_TRUE(recorder.Hears(440, 150));
    for (AudioSample* const sample : paused)
        AIL_stop_sample(sample);
    recorder.Take();
    const AudioSample* const fifth = Start(high);
    EXPECT_TRUE(WaitUntil([] { return OpenSoundDevices() == 5; }));
    ASSERT_TRUE(Ends(fifth));

    const Recording heard = recorder.Take();
    EXPECT_THAT(heard.ToneMs(1500), AboutMs(300));
    EXPECT_EQ(FourMs(heard), 0);
    EXPECT_EQ(GetOutputStatistics(driver.get()).sharedStops, 0U);
    for (AudioSample* const sample : paused)
        AIL_end_sample(sample);
}

// Once what a shared device had queued of a paused sound has been heard, the other pausing pauses
// the device at once. The first, resumed while the device is paused for the other, goes on on a
// device of its own, and the other is not heard meanwhile.
TEST_F(Playback, ADeviceWhoseSoundsAreAllPausedPausesAtOnceAndResumesForItsOwnSoundAlone) {
    const Bytes stopped = ToneWav(1500, 1000);
    const std::vector<AudioSample*> others = StartFour(1500);
    ASSERT_TRUE(recorder.Hears(440, 100));
    AudioSample* const first = Start(stopped);
    ASSERT_TRUE(recorder.Hears(1500, 100));
    AIL_stop_sample(first);
    EXPECT_EQ(GetOutputStatistics(driver.get()).sharedStops, 1U);
    // Until what was queued of it has long been heard.
    ASSERT_TRUE(recorder.Hears(440, recorder.SoFar().ToneMs(440) + 200));
    for (AudioSample* const sample : others)
        AIL_stop_sample(sample);
    EXPECT_EQ(GetOutputStatistics(driver.get()).sharedStops, 1U);

    recorder.Take();
    AIL_resume_sample(first);
    ASSERT_TRUE(Ends(first));
    const Recording heard = recorder.Take();
    EXPECT_GT(heard.ToneMs(1500), 100);
    EXPECT_EQ(FourMs(heard), 0);
    for (AudioSample* const sample : others)
        AIL_end_sample(sample);
}

TEST_F(Playback, ClosingRightAfterTheEndDoesNotCutTheTail) {
    const Bytes image = WavFile(kEffectFormat, ToneSamples(440, 200).Append(ToneSamples(2000, 60)));
    ASSERT_TRUE(Ends(Start(image)));
    driver.reset();
    EXPECT_GE(recorder.Take().ToneMs(2000), 45);
}

TEST_F(Playback, ReleasingClosesTheDeviceAndReacquiringOpensIt) {
    EXPECT_EQ(OpenSoundDevices(), 1);
    AIL_digital_handle_release(driver.get());
    EXPECT_TRUE(WaitUntil([] { return OpenSoundDevices() == 0; }));
    AudioSample* const sample = Start(high);
    EXPECT_EQ(recorder.Take().SoundMs(), 0);

    ASSERT_TRUE(AIL_digital_handle_reacquire(driver.get()));
    ASSERT_TRUE(Ends(sample));
    EXPECT_THAT(recorder.Take().ToneMs(1500), AboutMs(300));
}

// The sound server numbers its streams, so the listing shows when the device is opened afresh.
TEST_F(Playback, TheDeviceComesToRestAlthoughItIsServedAndPlaysAgain) {
    const std::string first = ListSoundDevices();
    ASSERT_EQ(OpenSoundDevices(), 1);
    ASSERT_TRUE(Ends(Start(high)));
    EXPECT_TRUE(WaitUntil([&] {
        AIL_serve();
        const std::string now = ListSoundDevices();
        return !now.empty() && now.find(first) == std::string::npos;
    }));

    ASSERT_TRUE(Ends(Start(low)));
    EXPECT_THAT(recorder.Take().ToneMs(440), AboutMs(500));
}

// A device of the catalog's format, 8 bits at 22,050 a second, plays 16 bits at 44,100, which the
// system hands on in whole frames; and the catalog's sounds still sound as they are.
TEST_F(Playback, TheCatalogsFormatPlaysAtARateOfWholeFramesInEachPeriod) {
    EXPECT_EQ(GetOutputStatistics(driver.get()).format, (PcmFormat{16, 44'100, 1}));
    ASSERT_TRUE(Ends(Start(low)));
    const Recording heard = recorder.Take();
    EXPECT_EQ(heard.Pitch(), 440);
    EXPECT_THAT(heard.ToneMs(440), AboutMs(500));
}

TEST(DeviceRate, IsOfWholeFramesIn10MsWhereItCanBeWithoutLoss) {
    const std::pair<int, int> cases[] = {
        {22'050, 44'100}, {11'025, 44'100}, {4'410, 44'100},  {44'100, 44'100},
        {14'700, 14'700}, {8'000, 8'000},   {48'000, 48'000}, {32'000, 32'000},
    };
    for (const auto& [rate, device] : cases)
        EXPECT_EQ(DeviceRate(rate), device) << rate;
}

// Under Wine the service's thread ends by itself once the last device has closed, and a process
// that ended meanwhile would crash.
TEST_F(Playback, ShuttingDownWaitsForTheWaveServiceToEnd) {
    ASSERT_TRUE(Ends(Start(high)));
    ASSERT_FALSE(ProgramWaveServiceStarts().Threads().empty());
    driver.reset();
    AIL_shutdown();
    EXPECT_TRUE(ProgramWaveServiceStarts().Threads().empty());
}

// A multimedia timer's thread begins in winmm too, and lives as long as its timer: waiting for it
// would hold every program with a timer for the whole of the wait.
TEST_F(Playback, ShuttingDownDoesNotWaitForAMultimediaTimer) {
    const MultimediaTimer timer;
    ASSERT_NE(timer.id, 0U);
    ASSERT_TRUE(WaitUntil([] { return MultimediaTimer::thread != 0; }));

    ASSERT_TRUE(Ends(Start(high)));
    const auto ids = [] {
        std::vector<DWORD> ids;
        for (const UniqueHandle& thread : ProgramWaveServiceStarts().Threads())
            ids.push_back(GetThreadId(thread.get()));
        return ids;
    };
    EXPECT_THAT(ids(),
                testing::AllOf(testing::Not(IsEmpty()),
                               testing::Not(testing::Contains(MultimediaTimer::thread.load()))));
    driver.reset();
    AIL_shutdown();
    EXPECT_THAT(ids(), IsEmpty());
}

// Another caller of the service may start its threads before any call into it is watched. Then no
// call learns where they begin, and shutting down waits for every thread that began in winmm, lest
// the service's be among them.
TEST(WaveService, WhenAnotherCallerStartedItShuttingDownStillWaitsForIt) {
    WaveServiceStarts unlearned;
    const auto ids = [&] {
        std::vector<DWORD> ids;
        for (const UniqueHandle& thread : unlearned.Threads())
            ids.push_back(GetThreadId(thread.get()));
        return ids;
    };
    const std::vector<DWORD> before = ids();

    const WAVEFORMATEX format = ToWaveFormat(kEffectFormat);
    HWAVEOUT opened = nullptr;
    ASSERT_EQ(waveOutOpen(&opened, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL), MMSYSERR_NOERROR);
    Unique<HWAVEOUT, waveOutClose> device{opened};
    {
        const WaveServiceCall late{unlearned};
        waveOutOpen(nullptr, WAVE_MAPPER, &format, 0, 0, WAVE_FORMAT_QUERY);
    }
    EXPECT_TRUE(unlearned.Learning());
    std::vector<UniqueHandle> started;
    for (UniqueHandle& thread : unlearned.Threads()) {
        if (!testing::Value(GetThreadId(thread.get()), testing::AnyOfArray(before)))
            started.push_back(std::move(thread));
    }
    ASSERT_THAT(started, testing::Not(IsEmpty()));

    device.reset();
    constexpr DWORD kPatienceMs = 2000;
    AwaitWaveServiceThreads(kPatienceMs, unlearned);
    for (const UniqueHandle& thread : started)
        EXPECT_EQ(WaitForSingleObject(thread.get(), 0), WAIT_OBJECT_0);
}

TEST_F(Unplugging, EndsWhatPlaysAndLeavesTheNextSoundToANewDevice) {
    AudioSample* const endless = Start(low, kLoopForever);
    ASSERT_TRUE(SoundRecorder{}.Hears(440));
    RunOnHost("pactl unload-module module-null-sink");
    EXPECT_TRUE(WaitUntil([=] {
        AIL_serve();
        return AIL_sample_status(endless) == SampleStatus::Done;
    }));

    RunOnHost("pactl load-module module-null-sink norewinds=1");
    SoundRecorder recorder;
    ASSERT_TRUE(Ends(Start(high)));
    EXPECT_THAT(recorder.Take().ToneMs(1500), AboutMs(300));
}

TEST(NoDevice, NoDriverOpens) {
    AIL_startup();
    EXPECT_EQ(AIL_waveOutOpen(WAVE_MAPPER, kEffectFormat), nullptr);
    AIL_serve();
    AIL_shutdown();
}
