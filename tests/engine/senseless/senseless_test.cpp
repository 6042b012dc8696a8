#include <tuple>

#include "tests/engine/senseless/nonsense.h"
#include "tests/engine/senseless/watched_heap.h"
#include "tests/support/engine/cast_fixture.h"

namespace {

constexpr RECT kStageRect{0, 0, 64, 48};
constexpr unsigned kCasts = 60;
constexpr int kTicks = 200;
constexpr int kMostMembers = 60;

class SenselessScripts : public StageFixture {
protected:
    // On a stage of its own, so that all that the run allocates has ended with it.
    void Run(int directorScriptId, bool shareCels) {
        NotingSoundManager sounds;
        CMoxStage ownStage;
        ownStage.SetPalette(&palette);
        ownStage.SetBounds(kStageRect);
        ownStage.SetSoundManager(&sounds);
        CMoxDirector director;
        ASSERT_EQ(director.AttachToStage(&ownStage, directorScriptId, shareCels), StatusOk);

        for (int tick = 0; tick < kTicks; ++tick) {
            if (tick % 40 == 0 || director.MemberCount() > kMostMembers)
                StartOver(director);
            const MemberRef first{director.GetMember(1)};
            const bool hadMembers = first.get();
            AdvanceTicks(1);
            std::ignore = director.Update();
            deletions += hadMembers && !first.get();
            Inspect(director);
        }
        soundCalls += static_cast<int>(sounds.Take().size());
    }

    // Scripts soon stop or delete one another, and a cast that is idle tries nothing.
    static void StartOver(CMoxDirector& director) {
        ASSERT_EQ(director.Reset(), StatusOk);
        director.SetContactChecks(true);
        ASSERT_EQ(director.LoadCastList(Nonsense::kCastId, kCurrentModule), StatusOk);
        ASSERT_EQ(director.FillCast(), StatusOk);
        std::ignore = director.SetState(kStateLoading);
    }

    // Uses every member that the director lists.
    void Inspect(CMoxDirector& director) {
        EXPECT_EQ(director.GetActiveList().GetCount() + director.GetWaitingList().GetCount(),
                  director.MemberCount());
        for (const CMoxCastMember* member : director.GetActiveList())
            scriptedUpdates += member->GetState() >= kFirstSituation;
        RECT dirty{};
        director.CollectDirty(nullptr, &dirty);
        director.Draw(&kStageRect, canvas.get());
        director.HitTest(1, 1, CMoxLayerList::kAllLayers);
    }

    std::unique_ptr<CMoxCanvas> canvas = MakeCanvas(kStageRect, 'K', CanvasFlags::Dib);
    int scriptedUpdates = 0;
    int deletions = 0;
    int soundCalls = 0;
};

TEST_F(SenselessScripts, NeitherCrashNorHangNorLeak) {
    for (unsigned seed = 1; seed <= kCasts && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Nonsense{seed}.AddTo(resources);
        LoadResources();
        const int blocks = LiveHeapBlocks();
        Run(0, seed % 2 == 0);
        Run(Nonsense::kDirectorScriptId, seed % 2 != 0);
        EXPECT_EQ(LiveHeapBlocks(), blocks);
    }

    // The scripts did get to do things.
    EXPECT_GT(scriptedUpdates, 20'000);
    EXPECT_GT(deletions, 40);
    EXPECT_GT(soundCalls, 400);
}

}  // namespace
