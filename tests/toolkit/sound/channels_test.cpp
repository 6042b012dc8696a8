// The manager's bookkeeping. The clock stands still, so a sound holds its channel until the test
// lets its time pass, however slow the machine is.
#include "tests/support/manual_clock.h"
#include "tests/toolkit/sound/sound_fixture.h"
#include "toolkit/core/ticks.h"

namespace {

class Channels : public SoundFixture {
protected:
    void LetSoundsEnd() {
        clock.Advance(1000);
        ASSERT_TRUE(FallsSilent());
    }

    bool IsCached(int id) { return manager.FindCached(id, kOwn) != nullptr; }

    ManualClock clock{ManualClock::kWrap - 100};
};

using Cache = Channels;
using BackgroundLoop = Channels;

}  // namespace

TEST_F(Channels, APlayTakesTheChannelItAsksForOrTheFirstFreeOne) {
    EXPECT_FALSE(manager.Play(kLow, kOwn, 16));
    EXPECT_FALSE(manager.Play(kLow, kOwn, -2));
    EXPECT_TRUE(manager.Play(kLow, kOwn, 1));
    EXPECT_FALSE(manager.Play(kHigh, kOwn, 1));
    EXPECT_FALSE(manager.ChannelBusy(0));
    EXPECT_TRUE(manager.ChannelBusy(16));

    for (int i = 0; i < 15; ++i)
        EXPECT_TRUE(manager.Play(kTiny + i, kOwn));
    EXPECT_FALSE(manager.Play(kHigh, kOwn));
    EXPECT_EQ(manager.ActiveCount(), 16);

    manager.StopChannel(16);
    manager.StopChannel(1);
    int index = -1;
    EXPECT_EQ(manager.ReserveChannel(index), 1);
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(manager.Play(kHigh, kOwn));
    manager.ReleaseChannel(1);
    manager.ReleaseChannel(2);
    EXPECT_TRUE(manager.ChannelBusy(2));
    EXPECT_TRUE(manager.Play(kHigh, kOwn));
}

TEST_F(Channels, ASoundIsBusyUntilItsExpectedEndAcrossTheClocksWrap) {
    constexpr int kExpectedMs = (44 + 6615) * 1060 / 22'050;
    ASSERT_TRUE(manager.Play(kLow, kOwn));
    manager.PauseAll(false);
    EXPECT_TRUE(manager.AnyPlaying());
    clock.Advance(kExpectedMs - 1);
    EXPECT_TRUE(manager.AnyPlaying());
    clock.Advance(1);
    EXPECT_FALSE(manager.AnyPlaying());
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(Channels, APlayThatDoesNotSoundFailsAndFreesItsChannel) {
    for (int voice = 0; voice < 8; ++voice)
        ASSERT_TRUE(manager.Play(kLow, kOwn));
    for (const int id : {kLow, kMalformed, kMissing, 0}) {
        EXPECT_FALSE(manager.Play(id, kOwn)) << id;
        EXPECT_FALSE(manager.StartLoop(id, kOwn, 0)) << id;
        EXPECT_FALSE(manager.ChannelBusy(8)) << id;
    }
    EXPECT_FALSE(manager.PlayData(nullptr));
    EXPECT_FALSE(manager.ChannelBusy(8));
    EXPECT_EQ(manager.ActiveCount(), 8);
    EXPECT_EQ(manager.Load(kMissing, kOwn, true, false), StatusNoMemory);
}

TEST_F(Channels, NothingStartsWhileDisabledOrBlocked) {
    const std::string file = folder.Write("tone.wav", ToneWav(kLow, kToneMs));
    const auto anyStarts = [&] {
        return manager.Play(kLow, kOwn) || manager.StartLoop(kLow, kOwn, 0) ||
               manager.StreamFile(file.c_str());
    };
    EXPECT_TRUE(manager.SetEnabled(false));
    EXPECT_FALSE(anyStarts());
    EXPECT_FALSE(manager.SetEnabled(true));
    manager.SetBlocked(true);
    EXPECT_FALSE(anyStarts());
    manager.SetBlocked(false);
    EXPECT_TRUE(manager.Play(kLow, kOwn, 0));
}

TEST_F(Channels, ClearedChannelsPlayNothingUntilTheyAreMadeAgain) {
    ASSERT_TRUE(manager.Play(kLow, kOwn));
    EXPECT_FALSE(manager.EnterDeferredClose());
    manager.ClearChannels();
    EXPECT_FALSE(manager.LeaveDeferredClose());
    EXPECT_FALSE(manager.Play(kLow, kOwn));
    manager.InitChannels();
    manager.InitChannels();
    EXPECT_TRUE(manager.Play(kLow, kOwn, 15));
    EXPECT_FALSE(manager.Play(kLow, kOwn, 16));
}

TEST_F(Channels, WaitingForSilenceGivesUpAfterTwentySeconds) {
    ASSERT_TRUE(manager.StartLoop(kLow, kOwn, 0));
    const std::uint32_t start = NowMs();
    manager.WaitForSilence();
    EXPECT_EQ(ElapsedMs(start), 20'000U);
    EXPECT_TRUE(manager.AnyPlaying());
}

TEST_F(Channels, NoSoundKeepsASampleHandleWhenTheOutputCloses) {
    ASSERT_TRUE(manager.Play(kLow, kOwn));
    ASSERT_TRUE(manager.Play(kLow, kOwn));
    ASSERT_TRUE(manager.StreamFile(folder.Write("tone.wav", ToneWav(kHigh, 5000)).c_str()));
    manager.CloseAll();
    EXPECT_FALSE(manager.FindCached(kLow, kOwn)->HasVoices());
    EXPECT_FALSE(manager.AnyPlaying());
    EXPECT_TRUE(DeleteFileA(folder.Path("tone.wav").c_str()));
    EXPECT_FALSE(manager.CloseDigitalOutput());
}

TEST_F(Cache, ASoundIsLoadedOnceAndAgainAfterAStopUnlessItIsShared) {
    ASSERT_EQ(manager.Load(kHigh, kOwn, true, true), StatusOk);
    for (const int id : {kLow, kLow + 0x10000, kHigh})
        ASSERT_TRUE(manager.Play(id, kOwn));
    EXPECT_EQ(manager.CacheCount(), 2);

    const HMODULE own = GetCurrentResFile()->SetModule(GetModuleHandleA(nullptr));
    EXPECT_TRUE(manager.Play(kLow, kOwn));
    manager.StopChannel(kAllChannels);
    EXPECT_TRUE(manager.Play(kHigh, kOwn));
    EXPECT_FALSE(manager.Play(kLow, kOwn));
    GetCurrentResFile()->SetModule(own);
    EXPECT_TRUE(manager.Play(kLow, kOwn));
}

TEST_F(Cache, UnloadingASoundFreesItsChannelsAndEndsItsLoop) {
    ASSERT_TRUE(manager.StartLoop(kLow, kOwn, 0));
    ASSERT_TRUE(manager.Play(kHigh, kOwn));
    ASSERT_TRUE(manager.Play(kLow, kOwn));
    manager.Unload(kLow, kOwn);
    EXPECT_FALSE(IsCached(kLow));
    EXPECT_FALSE(manager.ChannelBusy(0));
    EXPECT_TRUE(manager.ChannelBusy(1));
    EXPECT_FALSE(manager.ChannelBusy(2));
    EXPECT_TRUE(manager.StartLoop(kTiny, kOwn, 0));

    manager.Unload(kHigh, kOwn);
    EXPECT_FALSE(manager.ChannelBusy(1));
    EXPECT_TRUE(manager.ChannelBusy(0)) << "The loop is another sound's";

    manager.StopAllClearCache();
    EXPECT_EQ(manager.CacheCount(), 0);
    EXPECT_FALSE(manager.AnyPlaying());
}

TEST_F(Cache, LargeSoundsLeaveOnceTheyHavePlayed) {
    ASSERT_EQ(manager.Load(kLarge, kOwn, true, false), StatusOk);
    ASSERT_TRUE(manager.Play(kLarge + 1, kOwn));
    ASSERT_TRUE(manager.Play(kLow, kOwn));
    EXPECT_EQ(manager.CacheCount(), 3);

    ASSERT_TRUE(manager.Play(kLarge, kOwn));
    LetSoundsEnd();
    ASSERT_TRUE(manager.Play(kHigh, kOwn));
    EXPECT_EQ(manager.CacheCount(), 2);
    EXPECT_TRUE(IsCached(kLow));
}

TEST_F(Cache, ASoundThatLeavesGivesUpTheChannelThatWasNotYetReaped) {
    ASSERT_TRUE(manager.Play(kLarge, kOwn, 0));
    manager.StopChannel(0);
    manager.PurgeCache();
    EXPECT_FALSE(IsCached(kLarge));
    EXPECT_EQ(manager.ActiveCount(), 0);

    int index = -1;
    EXPECT_EQ(manager.ReserveChannel(index), 0);
}

TEST_F(Cache, TheLeastRecentlyUsedIdleSoundMakesRoom) {
    ASSERT_EQ(manager.Load(kLow, kOwn, true, false), StatusOk);
    for (int i = 0; i < 64; ++i) {
        ASSERT_TRUE(manager.Play(kTiny + i, kOwn));
        manager.StopChannel(kAllChannels);
    }
    ASSERT_EQ(manager.Load(kTiny, kOwn, false, false), StatusOk);
    EXPECT_EQ(manager.CacheCount(), 65);

    ASSERT_TRUE(manager.Play(kHigh, kOwn));
    EXPECT_EQ(manager.CacheCount(), 65);
    EXPECT_TRUE(IsCached(kLow)) << "It has not been played";
    EXPECT_TRUE(IsCached(kTiny)) << "It was used again";
    EXPECT_FALSE(IsCached(kTiny + 1));
}

TEST_F(BackgroundLoop, StartsAgainOnItsOwnChannelWhenItsIntervalHasPassed) {
    constexpr int kInterval = 100;
    ASSERT_TRUE(manager.StartLoop(kTiny, kOwn, kInterval));
    EXPECT_FALSE(manager.StartLoop(kLow, kOwn, kInterval));
    for (int round = 0; round < 2; ++round) {
        clock.Advance(kInterval * kMsPerTick);
        ASSERT_TRUE(FallsSilent());
        manager.Idle();
        EXPECT_FALSE(manager.AnyPlaying());

        int index = -1;
        EXPECT_EQ(manager.ReserveChannel(index), 1);
        manager.ReleaseChannel(index);

        clock.Advance(kMsPerTick);
        manager.Idle();
        EXPECT_TRUE(manager.ChannelBusy(0));
    }
}

TEST_F(BackgroundLoop, ComesBackAfterItsChannelWasStoppedButNotAfterStopLoop) {
    ASSERT_TRUE(manager.StartLoop(kLow, kOwn, 0));
    manager.StopLoop(kHigh, kOwn);
    manager.StopLoop(kLow, kOtherModule);
    EXPECT_TRUE(manager.AnyPlaying());

    manager.StopChannel(kAllChannels);
    manager.ServiceLoop();
    EXPECT_FALSE(manager.AnyPlaying());
    clock.Advance(kMsPerTick);
    manager.ServiceLoop();
    EXPECT_TRUE(manager.AnyPlaying());

    manager.StopLoop(0, 0);
    clock.Advance(1000);
    manager.ServiceLoop();
    EXPECT_FALSE(manager.AnyPlaying());
}

TEST_F(BackgroundLoop, TakesItsChannelBackFromAnotherSound) {
    ASSERT_TRUE(manager.StartLoop(kTiny, kOwn, 1));
    LetSoundsEnd();
    ASSERT_TRUE(manager.Play(kLow, kOwn, 0));
    manager.ServiceLoop();
    EXPECT_FALSE(manager.FindCached(kLow, kOwn)->HasVoices());
    EXPECT_EQ(manager.ActiveCount(), 1);
}
