#include <set>

#include "tests/support/engine/cast_fixture.h"

namespace {

using enum CommandCode;

class Sequence : public CastFixture {
protected:
    // An actor at h 100 that has started the first sequence, and waits for the test to step it.
    void Start(std::vector<SequenceRecord> sequences, int direction = 0) {
        PlayAlone({.definition = FromTemplate({.canFlipHorizontally = true}),
                   .cels = NumberedCels(4),
                   .script = {Doing({Do(SelectSequence, 1)}), Doing({})},
                   .sequences = std::move(sequences)},
                  ActorAt(1, {100, 100}, direction));
    }

    // A word for each step, a tick apart: "2+5" for frame 2 and 5 pixels from the start, "." for no
    // change, "end" for a complete run, and a "!" for each sound.
    std::string Steps(int count) {
        CMoxActor& actor = Actor(1);
        std::string trace;
        for (int i = 0; i < count; ++i, AdvanceTicks(1)) {
            trace += i > 0 ? " " : "";
            if (Send(actor, StepSequence))
                trace += "end";
            else if (Send(actor, SequenceMoved))
                trace += Describe(actor);
            else
                trace += '.';
            trace.append(sounds.Take().size(), '!');
        }
        return trace;
    }

    static std::string Describe(const CMoxActor& actor) {
        const int distance = actor.GetPosition().h - 100;
        return std::to_string(actor.GetSprite()->GetFrame()) + (distance < 0 ? "" : "+") +
               std::to_string(distance);
    }

    static SequenceRecord Sounding(SequenceRecord walk, int frame, int timingId = 0) {
        walk.steps.front().frame = frame;
        walk.steps.front().soundId = 7;
        walk.soundTimingId = timingId;
        return walk;
    }
};

TEST_F(Sequence, PlaysAsItsRecordSays) {
    const auto walk = [](SequenceParams params) {
        params.kind = SequenceKind::Walk;
        return SequenceRecord{params, 0, {{{0, 2}}}};
    };
    const struct {
        SequenceRecord record;
        const char* expected;
    } cases[] = {
        {Walk({0, 2}, 2, 1), "0+2 . 1+4 . 2+6 . end 0+8"},
        {Walk({0, 2}), "0+2 end 0+4 end 0+6 end 0+8 end"},
        {walk({.lastFrame = 3, .moveInterval = 2, .frameInterval = 1}),
         "0+2 . 1+2 1+4 2+4 . 3+6 ."},
        {walk({.firstFrame = 1, .lastFrame = 3, .playMode = PlayMode::Backward}),
         "3+2 2+4 1+6 end 3+8 2+10 1+12 end"},
        {walk({.lastFrame = 2, .playMode = PlayMode::PingPong}),
         "0+2 1+4 2+6 1+8 0+10 end 1+12 2+14"},
        {Sounding(Walk({0, 1}, 2), 1), "0+1 1+2! 2+3 end 0+4 1+5! 2+6 end"},
        {{.params = {.kind = SequenceKind::Walk, .lastFrame = 1}},
         "0+0 1+0 end 0+0 1+0 end 0+0 1+0"},
        {{{.frameInterval = 1}, 0, {{{0, 5}, 3}, {{0, -1}, 1, 2, 7}}}, "3+5 . 1+4! . . end 3+9 ."},
        {{}, "end end end end end end end end"},
    };
    for (const auto& [record, expected] : cases) {
        Start({record});
        EXPECT_EQ(Steps(8), expected);
    }
}

TEST_F(Sequence, ShowsItsActorAndKeepsTheFacingThatItStartedWith) {
    Start({Walk({0, 2}, 3)}, kMirroredDirection);
    EXPECT_FALSE(Actor(1).IsVisible());
    EXPECT_EQ(Steps(2), "0-2 1-4");
    EXPECT_TRUE(Actor(1).IsVisible());
    EXPECT_TRUE(Send(Actor(1), MovedToFrame, 1));

    Send(Actor(1), TurnHorizontally);
    Actor(1).MoveTo(100, 100);
    EXPECT_EQ(Steps(1), "2-2");
    Send(Actor(1), SelectSequence, 1);
    EXPECT_EQ(Steps(1), "0+0");
}

TEST_F(Sequence, AreSelectedByNumberInTurnOrAtRandom) {
    Start({Walk({0, 1}), Walk({0, 10})});
    const struct {
        int selector;
        const char* expected;
    } cases[] = {{CMoxSequenceList::kNext, "0+10"},
                 {CMoxSequenceList::kNext, "0+11"},
                 {3, "end"},
                 {2, "0+21"}};
    for (const auto& [selector, expected] : cases) {
        Send(Actor(1), SelectSequence, selector);
        EXPECT_EQ(Steps(1), expected);
    }

    std::set<std::string> drawn;
    for (int i = 0; i < 50; ++i) {
        Actor(1).MoveTo(100, 100);
        Send(Actor(1), SelectSequence, CMoxSequenceList::kRandom);
        drawn.insert(Steps(1));
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"0+1", "0+10"}));
}

TEST_F(Sequence, ItsTimingDelaysSpacesAndLimitsItsSounds) {
    const struct {
        SoundTiming timing;
        const char* expected;
    } cases[] = {
        {{FirstDelay::FirstRange, {1, 1}, {3, 3}}, "0+0 1+0! 2+0 3+0 end 0+0! 1+0"},
        {{FirstDelay::SecondRange, {1, 1}, {3, 3}}, "0+0 1+0 2+0 3+0! end 0+0 1+0!"},
        {{FirstDelay::None, {9, 9}, {0, 0}, 2}, "0+0! 1+0! 2+0 3+0 end 0+0 1+0"},
    };
    for (const auto& [timing, expected] : cases) {
        resources.Add(kResSoundTiming, 1, Encode(timing));
        Start({Sounding(Walk({}, 3), kAnyFrame, 1)});
        EXPECT_EQ(Steps(7), expected);
    }
}

TEST_F(Sequence, ItsLoopingSoundEndsWithTheSituation) {
    resources.Add(
        kResSoundTiming, 1,
        Encode(SoundTiming{.secondRange = {30, 40}, .startsLoop = true, .loopSoundId = 9}));
    Start({{.soundTimingId = 1}});
    EXPECT_EQ(sounds.Take(), SoundLog{"loop 9 0 30"});
    ASSERT_EQ(Actor(1).SetState(2), StatusOk);
    EXPECT_EQ(sounds.Take(), SoundLog{"unloop 9 0"});
}

}  // namespace
