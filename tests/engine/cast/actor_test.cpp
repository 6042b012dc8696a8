#include <set>

#include "tests/support/engine/cast_fixture.h"

namespace {

using enum CommandCode;

using ActorTest = CastFixture;

TEST_F(ActorTest, ALoadFailsWithTheStatusOfWhatIsMissingOrMalformed) {
    const Bytes cut = Bytes{}.I16(5, 5);
    const struct {
        int type, id;
        Bytes content;
        Status expected;
    } cases[] = {
        {kActorKind, 1, cut, StatusUnsupported},
        {kResActorScript, 1, cut, StatusUnsupported},
        {kResSequence, 100, cut, StatusUnsupported},
        {kResSequence, 100, Encode(SequenceRecord{.soundTimingId = 1}), StatusUnsupported},
        {kResSequence, 100, Encode(SequenceRecord{.soundTimingId = 2}), StatusOk},
        {kResCastList, 101, cut, StatusUnsupported},
        {kResCastList, 101, Encode(CastList{ActorAt(9)}), StatusNoMemory},
        {kResContactTable, 1, cut, StatusUnsupported},
        {kActorKind, 1, Encode(ActorDefinition{.spriteId = 9}), StatusNoMemory},
        {kActorKind, 1, Encode(ActorDefinition{1, 9}), StatusNoResource},
        {kActorKind, 1, Encode(ActorDefinition{1, 1, 100, 2}), StatusNoResource},
        {kActorKind, 1, Encode(ActorDefinition{1, 1, 0, 0, 9}), StatusNoResource},
        {kActorKind, 1, Encode(ActorDefinition{1, 1, 0, 0, 0, 9}), StatusOk},

        // It contains itself, by way of its child's children.
        {kResCastList, 102, Encode(CastList{ActorAt(1), ActorAt(1)}), StatusUnsupported},
    };
    AddProp(resources, 3, Block(1, 1));
    resources.Add(kResSoundTiming, 1, cut);
    for (int row = 1; const auto& [type, id, content, expected] : cases) {
        AddActor(resources, 1,
                 {.sequences = {Walk({})}, .children = {ActorAt(2)}, .contacts = {{}}});
        AddActor(resources, 2, {.children = {PropAt(3)}});
        resources.Add(type, id, content);
        LoadResources();
        EXPECT_EQ(CMoxActor{}.Load(ActorAt(1), &stage), expected) << "row " << row;
        ++row;
    }
}

TEST_F(ActorTest, TheStageMakesOnlyActorsAndProps) {
    AddActor(resources, 1, {});
    LoadResources();
    for (const int kind : {kActorKind, kSecondActorKind})
        EXPECT_EQ(stage.CreateObject({kind, 1})->GetKind(), kind);
    for (const int kind : {kCastMemberKind, kResCastList, kRangeMemberKind})
        EXPECT_EQ(stage.CreateObject({kind, 1}), nullptr) << kind;
}

TEST_F(ActorTest, EntersFromEitherSideAfterAFirstEntryByItsTemplate) {
    stage.SetBounds({10, 20, 210, 220});
    CMoxActor& actor = PlayAlone({.definition = {.canFlipHorizontally = true,
                                                 .depthOffset = 3,
                                                 .v = {50, 50},
                                                 .h = {4, 5, true},
                                                 .firstVFromTemplate = true,
                                                 .firstHFromTemplate = true,
                                                 .firstDirectionFromTemplate = true}},
                                 ActorAt(1, {7, 70}, kMirroredDirection));
    EXPECT_EQ(actor.GetPosition(), (Point{27, 80}));
    EXPECT_EQ(actor.GetHorizontalFacing(), -1);
    EXPECT_EQ(actor.GetDepth(), 30);

    std::set<std::array<int, 3>> entries;
    for (int i = 0; i < 100; ++i) {
        actor.RestartBehaviour();
        entries.insert({actor.GetHorizontalFacing(), actor.GetPosition().h, actor.GetPosition().v});
        EXPECT_EQ(actor.IsMirrored(), actor.GetHorizontalFacing() < 0);
    }
    EXPECT_EQ(entries,
              (decltype(entries){{-1, 205, 120}, {-1, 206, 120}, {1, 14, 120}, {1, 15, 120}}));
}

TEST_F(ActorTest, WithoutAnEntryRangeItPeepsInAtTheLeft) {
    TestCel cel = Block(20, 4);
    cel.registration = {0, 5};
    EXPECT_EQ(PlayAlone({.definition = {}, .cels = {cel}}).GetPosition(), (Point{0, 7 + 5 - 20}));

    const ActorDefinition mirrored{
        .canFlipHorizontally = true, .mirroredAtLoad = true, .directionFromTemplate = true};
    EXPECT_EQ(PlayAlone({mirrored, {cel}}).GetPosition(), (Point{0, 7 - 5}));
}

TEST_F(ActorTest, ALaterEntryMirrorsOneCelATickUnlessAMirroredCopyIsShared) {
    AddActor(resources, 1,
             {FromTemplate({.canFlipHorizontally = true}), {Shape({"RG"}), Shape({"BY"})}});
    const auto ticksToEnterAgain = [this] {
        CMoxActor& actor = Actor(1);
        Send(actor, TurnHorizontally);
        actor.RestartBehaviour();
        int ticks = 0;
        for (; actor.GetState() != kFirstSituation && ticks < 10; ++ticks)
            Tick();
        EXPECT_EQ(LookOf(actor.GetSprite()->GetCel()), Picture{"RG"});
        EXPECT_EQ(LookOf(actor.GetSprite()->GetCelList()->GetCel(1)), Picture{"BY"});
        return ticks;
    };

    Play({ActorAt(1)});
    EXPECT_EQ(ticksToEnterAgain(), 3);
    ASSERT_EQ(director.Reset(), StatusOk);
    Play({ActorAt(1), ActorAt(1)});
    EXPECT_EQ(ticksToEnterAgain(), 1);
}

TEST_F(ActorTest, LeavesWhenItHasWalkedOutOfItsBoxUnlessToldToStay) {
    director.SetAutoRefill(false);
    AddActor(resources, 1, {.script = {Walking()}, .sequences = {Walk({0, 10})}});
    Play({ActorAt(1, {0, 620}), ActorAt(1, {0, 620})});
    Send(Actor(2), SetLeaveWhenOffStage, 0);

    Tick(2);
    EXPECT_TRUE(Actor(1).IsVisible());
    Tick();
    EXPECT_FALSE(Actor(1).IsVisible());
    EXPECT_FALSE(Actor(1).IsFinished());
    Tick();
    EXPECT_TRUE(Actor(1).IsFinished());
    EXPECT_EQ(Actor(1).GetState(), kStateIdle);
    EXPECT_EQ(Actor(2).GetPosition().h, 660);
}

TEST_F(ActorTest, ApproachesInWholeSteps) {
    AddActor(resources, 1, {FromTemplate({.canFlipHorizontally = true})});
    Play({ActorAt(1, {0, 300}), ActorAt(1), ActorAt(1, {100, 100}, kMirroredDirection)});
    const struct {
        int actor, from, step, expected;
    } cases[] = {
        {2, 250, 5, 245}, {2, 252, -5, 250}, {2, 290, 5, 265}, {2, 250, 0, 280}, {3, 400, 7, 404},
    };
    for (const auto& [actor, from, step, expected] : cases) {
        Actor(actor).MoveTo(from, 9);
        Actor(actor).Approach(&Actor(1), 20, step);
        EXPECT_EQ(Actor(actor).GetPosition(), (Point{9, expected})) << from << " by " << step;
    }
}

TEST_F(ActorTest, ChangesItsPlaceInTheLayersByCommand) {
    AddActor(resources, 1, {});
    Play({ActorAt(1, {100, 100}), ActorAt(1, {102, 100})});
    const auto front = [this] { return director.HitTest(105, 105, CMoxLayerList::kAllLayers); };
    Actor(1).MoveTo(100, 104);
    EXPECT_EQ(front(), &Actor(2));
    Send(Actor(1), UpdateDepth);
    EXPECT_EQ(front(), &Actor(1));
    Send(Actor(1), UpdateDepth, PackHalves(99, 0));
    EXPECT_EQ(Actor(1).GetLayer(), -1);
    EXPECT_EQ(front(), &Actor(2));

    Send(Actor(1), TakeDepthOf);
    EXPECT_EQ(front(), &Actor(2));
    CommandBlock block{.object = &Actor(2)};
    ASSERT_EQ(Actor(1).HandleCommand(TakeDepthOf, block), StatusOk);
    EXPECT_EQ(Actor(1).GetDepth(), 102);
    EXPECT_EQ(front(), &Actor(1));
}

TEST_F(ActorTest, NamesItselfInWhatItSendsToItsOwner) {
    using Sent = std::tuple<CommandCode, std::int32_t, CMoxCastMember*>;
    struct Owner : CMoxHandler {
        Status HandleCommand(CommandCode code, CommandBlock& block) override {
            got.emplace_back(code, block.p0, block.object);
            return StatusDuplicate;
        }
        std::vector<Sent> got;
    } owner;
    AddActor(resources, 1, {});
    LoadResources();
    const auto actor = stage.CreateObject(ActorAt(1));
    actor->SetOwner(&owner);

    for (const auto& [code, p0] : {std::pair{SendActorEvent, 0},
                                   {SendActorEvent, 0x400000},
                                   {ActorRequest, 7},
                                   {ActorReport, 0}}) {
        CommandBlock block{.p0 = p0};
        EXPECT_EQ(actor->HandleCommand(code, block), StatusDuplicate);
    }
    CMoxCastMember* self = actor.get();
    EXPECT_EQ(owner.got, (std::vector<Sent>{{ActorEvent, 0, self},
                                            {ActorEvent, 0x400000, nullptr},
                                            {ActorRequest, 7, self},
                                            {ActorReport, 0, self}}));
}

TEST_F(ActorTest, KeepsACounter) {
    CMoxActor& actor = PlayAlone({});
    EXPECT_EQ(Send(actor, Counter, 2, INT_MAX - 1), INT_MAX - 1);
    EXPECT_EQ(Send(actor, Counter, 3, 5), INT_MAX - 1);
    EXPECT_EQ(Send(actor, Counter, 1, 2), INT_MIN);
}

}  // namespace
