#include <gmock/gmock.h>

#include "engine/transitions/wipe_transition.h"
#include "tests/support/engine/seeded_draw.h"
#include "tests/support/engine/stage_fixture.h"
#include "toolkit/sound/sound_manager.h"

namespace {

using testing::ElementsAre;

constexpr int kPictureId = 5;
constexpr int kCentred = TransitionSetup::kCentred;

class Transition : public StageFixture {
protected:
    Transition() {
        AddCel(resources, kPictureId, {.image = DibOf({"RG", "BY"})});
        LoadResources();
    }
};

TEST_F(Transition, CutsToAPartOfACanvas) {
    const auto source = CanvasOf({"RGB"});
    const auto target = CanvasOf({"KKK"});
    CMoxTransition cut;
    ASSERT_EQ(cut.Setup({.canvas = source.get(), .rect = RECT{1, 0, 3, 1}}), StatusOk);

    EXPECT_FALSE(cut.Advance());
    EXPECT_TRUE(cut.AdvanceAndDraw(*target));
    EXPECT_EQ(PictureOf(*target), Picture{"KGB"});
}

TEST_F(Transition, PlacesACelOnTheStage) {
    stage.SetBounds({-10, 20, -3, 25});
    const struct {
        Point position;
        RECT expected;
    } cases[] = {
        {{.v = 1, .h = 3}, {-7, 21, -5, 23}},
        {{.v = kCentred, .h = 0}, {-10, 21, -8, 23}},
        {{.v = 0, .h = kCentred}, {-7, 20, -5, 22}},
    };
    for (const auto& [position, expected] : cases) {
        CMoxTransition cut;
        ASSERT_EQ(cut.Setup({.stage = &stage, .position = position, .pictureId = kPictureId}),
                  StatusOk);
        EXPECT_EQ(cut.GetRect(), expected);
        const auto target = MakeCanvas(stage.GetBounds());
        cut.Draw(*target);
        EXPECT_EQ(PictureOf(*target, expected), (Picture{"RG", "BY"}));
    }
}

TEST_F(Transition, MovesABorrowedCanvasBackOnlyWhenItMovedIt) {
    const RECT home{7, 8, 17, 18};
    const auto canvas = MakeCanvas(home);
    const struct {
        int pictureId;
        bool keepPosition;
        RECT meanwhile;
    } cases[] = {
        {kPictureId, false, {2, 1, 12, 11}},
        {kPictureId, true, home},
        {TransitionSetup::kCanvasPicture, false, home},
    };
    for (const auto& [pictureId, keepPosition, meanwhile] : cases) {
        {
            CMoxTransition cut;
            ASSERT_EQ(cut.Setup({.canvas = canvas.get(),
                                 .keepPosition = keepPosition,
                                 .stage = &stage,
                                 .position = {.v = 1, .h = 2},
                                 .pictureId = pictureId}),
                      StatusOk);
            EXPECT_EQ(canvas->GetRect(), meanwhile);
        }
        EXPECT_EQ(canvas->GetRect(), home);
    }
}

TEST_F(Transition, FailsWithoutItsPictureAndThenDrawsNothing) {
    const auto target = CanvasOf({"K"});
    CMoxTransition cut;
    EXPECT_EQ(cut.Setup({}), StatusUnsupported);
    EXPECT_EQ(cut.Setup({.pictureId = kPictureId}), StatusUnsupported);
    EXPECT_EQ(cut.Setup({.stage = &stage, .pictureId = 6}), StatusNoMemory);
    EXPECT_TRUE(cut.Draw(*target));
    EXPECT_EQ(PictureOf(*target), Picture{"K"});
}

class TransitionSound : public Transition {
protected:
    static constexpr int kSoundId = 3;

    struct Listener : CMoxSoundManager {
        Listener() : CMoxSoundManager(8, 22050, 1) {}

        bool Play(int id, int module, int channel, bool loud) override {
            EXPECT_EQ(std::tuple(id, module, channel, loud),
                      std::tuple(kSoundId, 0, kAnyChannel, false));
            played = true;
            return true;
        }

        bool played = false;
    };

    TransitionSound() { stage.SetSoundManager(&listener); }

    Status Setup(CMoxTransition& transition, int timingId, CMoxCanvas* canvas = nullptr) {
        return transition.Setup({.canvas = canvas,
                                 .stage = &stage,
                                 .pictureId = kPictureId,
                                 .soundId = kSoundId,
                                 .soundTimingId = timingId});
    }

    // Those of the first twelve ticks at which the sound starts.
    std::vector<int> SoundTicks(const std::optional<SoundTiming>& timing) {
        resources.Add(kResSoundTiming, 1, Encode(timing.value_or(SoundTiming{})));
        LoadResources();
        CMoxTransition transition;
        EXPECT_EQ(Setup(transition, timing ? 1 : 0), StatusOk);
        std::vector<int> ticks;
        for (int tick = 0; tick < 12; ++tick, AdvanceTicks(1)) {
            transition.Advance();
            if (std::exchange(listener.played, false))
                ticks.push_back(tick);
        }
        return ticks;
    }

    Listener listener;
};

TEST_F(TransitionSound, PlaysOnceOrAsItsTimingSays) {
    EXPECT_THAT(SoundTicks({}), ElementsAre(0));

    SoundTiming timing{.firstRange = {1, 1}, .secondRange = {4, 4}};
    EXPECT_THAT(SoundTicks(timing), ElementsAre(1, 5, 9));
    timing.maxPlays = 2;
    EXPECT_THAT(SoundTicks(timing), ElementsAre(1, 5));
    timing.firstDelay = FirstDelay::None;
    EXPECT_THAT(SoundTicks(timing), ElementsAre(4, 8));
}

TEST_F(TransitionSound, AMissingTimingUndoesTheSetup) {
    const RECT home{7, 8, 17, 18};
    const auto canvas = MakeCanvas(home);
    CMoxTransition transition;
    EXPECT_EQ(Setup(transition, 9, canvas.get()), StatusNoResource);
    EXPECT_EQ(canvas->GetRect(), home);
    transition.Advance();
    EXPECT_FALSE(listener.played);
}

// From black to red, in the middle 3 x 3 pixels of a canvas that is five wide.
class Wipe : public StageFixture {
protected:
    void Start(int step, WipeDirection direction, int interval = 0) {
        target = MakeCanvas(kAll);
        const TransitionSetup setup{.canvas = source.get(), .interval = interval, .rect = kRect};
        ASSERT_EQ(wipe.SetupWipe(setup, step, direction), StatusOk);
    }

    static constexpr RECT kAll{0, 0, 5, 3};
    static constexpr RECT kRect{1, 0, 4, 3};
    const Picture kDone = Picture(3, "KRRRK");

    std::unique_ptr<CMoxCanvas> source = MakeCanvas(kAll, 'R');
    std::unique_ptr<CMoxCanvas> target;
    CMoxWipeTransition wipe;
};

TEST_F(Wipe, GrowsFromAnEdgeAndNeverLeavesItsRectangle) {
    const std::pair<WipeDirection, Picture> cases[] = {
        {WipeDirection::Right, {"KRRKK", "KRRKK", "KRRKK"}},
        {WipeDirection::Left, {"KKRRK", "KKRRK", "KKRRK"}},
        {WipeDirection::Down, {"KRRRK", "KRRRK", "KKKKK"}},
        {WipeDirection::Up, {"KKKKK", "KRRRK", "KRRRK"}},
    };
    for (const auto& [direction, afterOneStep] : cases) {
        Start(2, direction);
        EXPECT_FALSE(wipe.WipeStep(*target));
        EXPECT_EQ(PictureOf(*target), afterOneStep);
        EXPECT_TRUE(wipe.WipeStep(*target));
        EXPECT_TRUE(wipe.WipeStep(*target));
        EXPECT_EQ(PictureOf(*target), kDone);
    }
}

TEST_F(Wipe, EndsWhateverItsStepAndDirection) {
    const struct {
        int step;
        WipeDirection direction;
        int steps;
    } cases[] = {
        {0, WipeDirection::Right, 3},      {-7, WipeDirection::Up, 3},
        {INT_MAX, WipeDirection::Left, 1}, {1, WipeDirection::Random, 3},
        {1, WipeDirection{4}, 1},
    };
    for (const auto& [step, direction, steps] : cases) {
        Start(step, direction);
        for (int taken = 1; taken <= steps; ++taken)
            EXPECT_EQ(wipe.WipeStep(*target), taken == steps) << step;
        EXPECT_EQ(PictureOf(*target), kDone) << step;
    }
}

// The draw of a direction can go one past the last, and then the wipe has no edge to grow from.
TEST_F(Wipe, ARandomDirectionPastTheLastRevealsAllAtOnce) {
    SeedForDraw(32767);
    Start(1, WipeDirection::Random);
    EXPECT_TRUE(wipe.WipeStep(*target));
    EXPECT_EQ(PictureOf(*target), kDone);
}

TEST_F(Wipe, KeepsItsPaceAndLeavesDrawingToItsOwnerWhenAdvanced) {
    Start(1, WipeDirection::Right, 2);
    EXPECT_FALSE(wipe.Advance());
    AdvanceTicks(2);
    EXPECT_FALSE(wipe.Advance());
    EXPECT_EQ(wipe.GetDirty(), (RECT{1, 0, 2, 3}));

    wipe.ResetDirty();
    RECT dirty{0, 0, 1, 1};
    wipe.AddDirtyTo(dirty);
    EXPECT_EQ(dirty, (RECT{0, 0, 1, 1}));
    AdvanceTicks(1);
    EXPECT_FALSE(wipe.Advance());
    wipe.AddDirtyTo(dirty);
    EXPECT_EQ(dirty, (RECT{0, 0, 3, 3}));

    const RECT topRow{0, 0, 5, 1};
    const RECT ahead{3, 0, 5, 3};
    EXPECT_FALSE(wipe.WipeDrawClipped(&ahead, *target));
    EXPECT_TRUE(wipe.WipeDrawClipped(&topRow, *target));
    AdvanceTicks(3);
    EXPECT_TRUE(wipe.AdvanceAndDraw(*target));
    EXPECT_EQ(PictureOf(*target), (Picture{"KRRRK", "KKKRK", "KKKRK"}));
}

}  // namespace
