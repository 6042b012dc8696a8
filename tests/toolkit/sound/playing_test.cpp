// What is heard when the manager plays.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "tests/support/manual_clock.h"
#include "tests/support/sound_recorder.h"
#include "tests/toolkit/sound/sound_fixture.h"
#include "toolkit/core/memory.h"

namespace {

class Playing : public SoundFixture {
protected:
    Recording HeardToTheEnd() {
        EXPECT_TRUE(FallsSilent());
        return recorder.Take();
    }

    SoundRecorder recorder;
};

// Its file takes three of the stream's buffers. Behind the samples lies a chunk that would sound
// as another tone.
class Streaming : public Playing {
protected:
    static constexpr PcmFormat kFormat{16, 44'100, 2};
    static constexpr int kStreamMs = 1000;

    const std::string file =
        folder.Write("long.wav", WaveForm(Bytes{}
                                              .Chunk("fmt ", WavFormat(kFormat))
                                              .Chunk("data", ToneSamples(kLow, kStreamMs, kFormat))
                                              .Chunk("note", ToneSamples(kHigh, 200, kFormat))));
};

using NoDevice = SoundFixture;
using Probing = SoundFixture;

// Its probe answers only once the test lets it, or after ten seconds.
class LateProbe : public CMoxSoundManager {
public:
    LateProbe() : CMoxSoundManager{8, 22'050, 1} {}

    DeviceQuestion ProbeQuestion() const override {
        return [late = m_late, ask = CMoxSoundManager::ProbeQuestion()] {
            late->answeredWhenLet = WaitForSingleObject(late->let.get(), 10'000) == WAIT_OBJECT_0;
            return ask();
        };
    }

    void Let() const { SetEvent(m_late->let.get()); }

    // Read once the answer has been taken.
    bool AnsweredWhenLet() const { return m_late->answeredWhenLet; }

private:
    struct Late {
        const UniqueHandle let{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
        bool answeredWhenLet = false;
    };

    std::shared_ptr<Late> m_late = std::make_shared<Late>();
};

// What two threads write down, in the order that it happens.
class Notes {
public:
    void Add(const std::string& note) {
        const std::scoped_lock lock{m_mutex};
        m_notes.push_back(note);
    }

    std::vector<std::string> Read() {
        const std::scoped_lock lock{m_mutex};
        return m_notes;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_notes;
};

// Its probe goes on until the subclass ends, asks the system as the manager's own does, and then
// tells whether the library still runs: a driver opens only while it does. The manager's thread,
// which opens the others, is to wait meanwhile. The notes outlive the manager.
class EndingProbe : public CMoxSoundManager {
public:
    explicit EndingProbe(Notes& notes) : CMoxSoundManager{8, 22'050, 1}, m_notes(notes) {}

    ~EndingProbe() override {
        m_notes.Add("subclass gone");
        SetEvent(m_let->get());
    }

    DeviceQuestion ProbeQuestion() const override {
        m_notes.Add(GetCurrentThreadId() == m_thread ? "made on the manager's thread"
                                                     : "made on another thread");
        return [let = m_let, &notes = m_notes, ask = CMoxSoundManager::ProbeQuestion()] {
            notes.Add("asking");
            WaitForSingleObject(let->get(), 10'000);
            const bool present = ask();
            AudioDriver* const driver = AIL_waveOutOpen(WAVE_MAPPER, kEffectFormat);
            notes.Add(driver ? "answered while the library runs" : "answered after it shut down");
            AIL_waveOutClose(driver);
            return present;
        };
    }

private:
    Notes& m_notes;
    const DWORD m_thread = GetCurrentThreadId();
    const std::shared_ptr<UniqueHandle> m_let =
        std::make_shared<UniqueHandle>(CreateEventA(nullptr, TRUE, FALSE, nullptr));
};

}  // namespace

TEST_F(Playing, EffectsSoundTogetherAtTheirVolumesWithNoFurtherCall) {
    ASSERT_TRUE(manager.Play(kLow, kOwn));
    ASSERT_TRUE(manager.Play(kHigh, kOwn, kAnyChannel, true));
    ASSERT_TRUE(recorder.Hears(kHigh, kToneMs - 60));

    const Recording heard = recorder.Take();
    EXPECT_THAT(heard.ToneMs(kLow), AboutMs(kToneMs));
    EXPECT_THAT(heard.ToneMs(kHigh), AboutMs(kToneMs));
    EXPECT_NEAR(heard.ToneLevel(kLow), kToneLevel * 80 / 127.0, 500);
    EXPECT_NEAR(heard.ToneLevel(kHigh), kToneLevel * 100 / 127.0, 500);
}

TEST_F(Playing, ASoundComesFromTheModuleThatTheContextSelects) {
    const HMODULE own = CurrentResModule();
    manager.SetResourceContext(this);
    EXPECT_FALSE(manager.Play(kLow, kOtherModule + 1));
    ASSERT_TRUE(manager.Play(kLow, kOtherModule));
    EXPECT_EQ(CurrentResModule(), own);
    EXPECT_EQ(HeardToTheEnd().Pitch(), 2500);
}

TEST_F(Playing, ABlockOfMemoryIsPlayedAndNotUsedAgain) {
    ASSERT_TRUE(manager.PlayData(DuplicateToHandle(ToneWav(800, kToneMs)).get()));
    EXPECT_FALSE(manager.Play(0, 0));
    EXPECT_EQ(manager.CacheCount(), 1);
    EXPECT_THAT(HeardToTheEnd().ToneMs(800), AboutMs(kToneMs));
}

TEST_F(Playing, ALoopGoesOnUntilItIsStoppedAndItsSoundThenPlaysOnce) {
    ASSERT_TRUE(manager.StartLoop(kLow, kOwn, 0));
    ASSERT_TRUE(recorder.Hears(kLow, 2 * kToneMs));
    manager.StopLoop(kLow, kOwn);
    HeardToTheEnd();

    ASSERT_TRUE(manager.Play(kLow, kOwn));
    EXPECT_THAT(HeardToTheEnd().ToneMs(kLow), AboutMs(kToneMs));
}

TEST_F(Playing, APausedSoundIsSilentUntilItIsResumed) {
    // An earlier play of the sound runs out during a pause, and is never resumed.
    ManualClock clock;
    ASSERT_TRUE(manager.Play(kLow, kOwn));
    manager.PauseAll(false);
    clock.Advance(1000);
    ASSERT_TRUE(FallsSilent());
    manager.ResumeAll(false);

    ASSERT_TRUE(manager.StartLoop(kLow, kOwn, 0));
    ASSERT_TRUE(recorder.Hears(kLow, kToneMs + 60));
    clock.Advance(1000);
    manager.PauseAll(false);
    recorder.Take();
    manager.ResumeAll(false);
    EXPECT_TRUE(recorder.Hears(kLow, 100));
}

TEST_F(Playing, TheLastSoundIsHeardWholeWhenTheProgramWaitsAndEnds) {
    {
        CMoxSoundManager last{8, 22'050, 1};
        ASSERT_EQ(last.Init(0, 0, nullptr), StatusOk);
        ASSERT_TRUE(last.Play(kHigh, kOwn));
        last.WaitForSilence();
    }
    EXPECT_THAT(recorder.Take().ToneMs(kHigh), AboutMs(kToneMs));
}

TEST_F(Playing, TwoManagersLeaveEachOtherAlone) {
    ASSERT_TRUE(manager.Play(kLow, kOwn, 0));
    {
        CMoxSoundManager second{16, 44'100, 2};
        ASSERT_EQ(second.Init(0, 0, nullptr), StatusOk);
        ASSERT_TRUE(second.Play(kTiny, kOwn, 0));
    }
    ASSERT_TRUE(manager.Play(kHigh, kOwn));
    const Recording heard = HeardToTheEnd();
    EXPECT_THAT(heard.ToneMs(kLow), AboutMs(kToneMs));
    EXPECT_THAT(heard.ToneMs(kHigh), AboutMs(kToneMs));
}

TEST_F(Playing, TheDeviceIsHeldOnlyFromAPlayUntilItIsReleasedOrClosed) {
    const auto deviceCloses = [] { return WaitUntil([] { return OpenSoundDevices() == 0; }); };
    const auto playSounds = [this] {
        return manager.Play(kHigh, kOwn) && HeardToTheEnd().ToneMs(kHigh) > 0;
    };
    EXPECT_TRUE(deviceCloses());
    EXPECT_FALSE(manager.ReleaseDigitalHandle());

    ASSERT_TRUE(manager.Play(kLow, kOwn));
    EXPECT_FALSE(manager.ReacquireDigitalHandle());
    EXPECT_TRUE(manager.ReleaseDigitalHandle());
    EXPECT_TRUE(manager.ReleaseDigitalHandle());
    EXPECT_FALSE(manager.AnyPlaying());
    EXPECT_TRUE(deviceCloses());
    EXPECT_TRUE(playSounds());

    EXPECT_TRUE(manager.ReleaseDigitalHandle());
    manager.CloseAll();
    EXPECT_TRUE(playSounds());

    EXPECT_EQ(manager.SetFormat(16, 44'100, 2), StatusOk);
    EXPECT_TRUE(deviceCloses());
    EXPECT_TRUE(playSounds());

    EXPECT_EQ(manager.SetFormat(12, 44'100, 2), StatusOk);
    EXPECT_FALSE(manager.Play(kHigh, kOwn));
    EXPECT_FALSE(manager.ChannelBusy(0));
}

TEST_F(Streaming, AFileIsRefilledFromTheMessageLoopUntilItsSamplesEnd) {
    ASSERT_TRUE(manager.StreamFile(file.c_str()));
    const Recording heard = HeardToTheEnd();
    EXPECT_THAT(heard.ToneMs(kLow), AboutMs(kStreamMs));
    EXPECT_NEAR(heard.ToneLevel(kLow), kToneLevel * 80 / 127.0, 500);
    EXPECT_EQ(heard.ToneMs(kHigh), 0);
    EXPECT_TRUE(DeleteFileA(file.c_str()));
}

TEST_F(Streaming, WaitingForSilenceKeepsAStreamGoing) {
    ASSERT_TRUE(manager.StreamFile(file.c_str()));
    manager.WaitForSilence();
    EXPECT_FALSE(manager.AnyPlaying());
    EXPECT_THAT(recorder.Take().ToneMs(kLow), AboutMs(kStreamMs));
}

TEST_F(Streaming, AFileThatIsCutShortPlaysWhatItHas) {
    const Bytes whole = ToneWav(kHigh, 2 * kToneMs);
    const std::string half = folder.Write("half.wav", ByteView{whole}.first(whole.size() / 2));
    ASSERT_TRUE(manager.StreamFile(half.c_str()));
    EXPECT_THAT(HeardToTheEnd().ToneMs(kHigh), AboutMs(kToneMs));
}

TEST_F(Streaming, ARefusedFileIsClosedAndItsChannelFreed) {
    const Bytes format = WavFormat(kEffectFormat);
    const Bytes files[] = {
        {},
        WavFile(kEffectFormat, {}),
        WavFile({8, 0, 1}, Bytes(100)),
        WaveForm(Bytes{}.Chunk("fmt ", ByteView{format}.first(8)).Chunk("data", Bytes(100))),
    };
    for (const Bytes& content : files) {
        const std::string path = folder.Write("bad.wav", content);
        EXPECT_FALSE(manager.StreamFile(path.c_str()));
        EXPECT_TRUE(DeleteFileA(path.c_str()));
        EXPECT_FALSE(manager.StreamFile(path.c_str()));
        EXPECT_FALSE(manager.ChannelBusy(0));
    }
}

TEST_F(Streaming, TheEleventhStreamIsRefusedUntilOneStops) {
    for (int stream = 0; stream < 10; ++stream)
        ASSERT_TRUE(manager.StreamFile(file.c_str()));
    EXPECT_FALSE(manager.StreamFile(file.c_str()));
    EXPECT_FALSE(manager.ChannelBusy(10));
    manager.StopChannel(3);
    EXPECT_TRUE(manager.StreamFile(file.c_str(), 3));
}

TEST_F(Probing, StartingDoesNotWaitForTheDeviceAndWhatNeedsItDoes) {
    const struct {
        const char* use;
        std::function<bool(CMoxSoundManager&)> succeeds;
    } uses[] = {
        {"DigitalPresent", [](CMoxSoundManager& sound) { return sound.DigitalPresent(); }},
        {"IsEnabled", [](CMoxSoundManager& sound) { return sound.IsEnabled(); }},
        {"SetEnabled", [](CMoxSoundManager& sound) { return sound.SetEnabled(false); }},
        {"Play", [](CMoxSoundManager& sound) { return sound.Play(kLow, kOwn); }},
        {"StartLoop", [](CMoxSoundManager& sound) { return sound.StartLoop(kLow, kOwn, 0); }},
        {"PlayData",
         [](CMoxSoundManager& sound) {
             return sound.PlayData(DuplicateToHandle(ToneWav(kLow, kToneMs)).get());
         }},
    };
    for (const auto& [use, succeeds] : uses) {
        LateProbe late;
        ASSERT_EQ(late.Init(0, 0, nullptr), StatusOk);
        late.ProbeInBackground();
        late.Let();
        EXPECT_TRUE(succeeds(late)) << use;
        EXPECT_TRUE(late.AnsweredWhenLet()) << use;
        late.StopAndWait(kAllChannels);
    }
}

// What was set before the answer holds once it has come, and so does what the flag was before.
TEST_F(Probing, TheFlagIsSetWithoutWaitingForTheDevice) {
    for (const bool enabled : {false, true}) {
        LateProbe late;
        ASSERT_EQ(late.Init(0, 0, nullptr), StatusOk);
        late.ProbeInBackground();
        const CMoxSoundManager::PreviousFlag first = late.SetEnabled(!enabled);
        const CMoxSoundManager::PreviousFlag second = late.SetEnabled(enabled);
        late.Let();

        EXPECT_EQ(late.IsEnabled(), enabled);
        EXPECT_TRUE(late.AnsweredWhenLet()) << "SetEnabled waited for the device";
        EXPECT_TRUE(first);
        EXPECT_EQ(second, !enabled);
        EXPECT_EQ(late.SetEnabled(true), enabled);
    }
}

// The library shuts down only once the question has been answered, and nothing of the subclass
// runs on the probe's thread.
TEST_F(Probing, AManagerThatEndsWhileItsProbeAsksWaitsForTheAnswer) {
    Notes notes;
    {
        EndingProbe ending{notes};
        ASSERT_EQ(ending.Init(0, 0, nullptr), StatusOk);
        ending.ProbeInBackground();
        ASSERT_TRUE(WaitUntil([&] { return notes.Read().size() == 2; }));
    }
    notes.Add("manager gone");
    EXPECT_EQ(notes.Read(),
              (std::vector<std::string>{"made on the manager's thread", "asking", "subclass gone",
                                        "answered while the library runs", "manager gone"}));
}

// A subclass may answer for the device; it is asked once, where the probe does not run beside.
TEST_F(Probing, AProbeOfASubclassAnswersWhereNoneRunsInTheBackground) {
    struct Deaf : CMoxSoundManager {
        Deaf() : CMoxSoundManager{8, 22'050, 1} {}
        bool Probe() override {
            ++asked;
            return false;
        }
        int asked = 0;
    } deaf;
    ASSERT_EQ(deaf.Init(0, 0, nullptr), StatusOk);
    EXPECT_FALSE(deaf.DigitalPresent());
    EXPECT_FALSE(deaf.IsEnabled());
    EXPECT_EQ(deaf.asked, 1);
}

TEST_F(NoDevice, EverythingRunsSilently) {
    EXPECT_FALSE(manager.DigitalPresent());
    EXPECT_FALSE(manager.SetEnabled(true));
    EXPECT_FALSE(manager.IsEnabled());
    EXPECT_FALSE(manager.Play(kLow, kOwn));
    EXPECT_FALSE(manager.PlayData(DuplicateToHandle(ToneWav(kLow, kToneMs)).get()));
    EXPECT_FALSE(manager.StartLoop(kLow, kOwn, 0));
    EXPECT_FALSE(manager.StreamFile(folder.Write("tone.wav", ToneWav(kLow, kToneMs)).c_str()));
    EXPECT_FALSE(manager.PlayMidi("tune.mid", 0, true));
    EXPECT_EQ(manager.OpenDigitalOutput(), nullptr);
    EXPECT_FALSE(manager.ReleaseDigitalHandle());
    manager.WaitForSilence();
    EXPECT_FALSE(manager.AnyPlaying());
}
