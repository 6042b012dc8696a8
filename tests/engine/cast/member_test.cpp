#include <set>

#include "engine/cast/range_member.h"
#include "engine/sprites/backdrop.h"
#include "engine/sprites/backdrop_record.h"
#include "tests/support/engine/cast_fixture.h"

namespace {

using enum CommandCode;

class Member : public CastFixture {
protected:
    // Of 10 x 10 pixels at (100, 100), in the box (50, 40, 250, 240).
    CMoxActor& Boxed(const TestActor& description = {}) {
        CMoxActor& actor = PlayAlone(description);
        const RECT box{50, 40, 250, 240};
        actor.SetPlacement(0, &box);
        return actor;
    }

    static TestActor Turning(Picture picture, CastList children = {}) {
        return {
            .definition = FromTemplate({.canFlipHorizontally = true, .canFlipVertically = true}),
            .cels = {Shape(picture)},
            .children = std::move(children)};
    }
};

TEST_F(Member, MovesAndAlignsWithinItsBox) {
    CMoxActor& member = Boxed();
    const struct {
        CommandCode code;
        int p0, p1;
        Point expected;
    } cases[] = {
        {MoveTo, PackHalves(0, 0), 0, {40, 50}},
        {MoveTo2, PackHalves(kKeepCoordinate, 20), 0, {60, 100}},
        {MoveTo, PackHalves(-5, kKeepCoordinate), 0, {100, 45}},
        {MoveBy, PackHalves(-3, -4), 0, {96, 97}},
        {MoveByPercent, PackHalves(3, 4), 0, {104, 103}},
        {Align, 0, -1, {100, 40}},
        {Align, 1, -1, {30, 100}},
        {Align, 2, -1, {100, 250}},
        {Align, 3, -1, {240, 100}},
        {Align, 4, -1, {100, 100}},
    };
    for (const auto& [code, p0, p1, expected] : cases) {
        member.MoveTo(100, 100);
        Send(member, code, p0, p1);
        EXPECT_EQ(member.GetPosition(), expected) << static_cast<int>(code) << ' ' << p0;
        EXPECT_TRUE(Send(member, IsOnStage));
    }
    member.MoveTo(251, 100);
    EXPECT_FALSE(Send(member, IsOnStage));
}

TEST_F(Member, AlignsToTheOtherSideWhenItFacesBackAndIsToFollowItsFacing) {
    CMoxActor& member = Boxed(Turning({"RR"}));
    Send(member, TurnHorizontally);
    member.Align(Side::Left, false);
    EXPECT_EQ(member.GetBounds().right, 50);
    member.Align(Side::Left, true);
    EXPECT_EQ(member.GetBounds().left, 250);
    member.Align(Side::Top, true);
    EXPECT_EQ(member.GetBounds().bottom, 40);
    Send(member, TurnVertically);
    Send(member, Align, static_cast<int>(Side::Top), PackHalves(1, -1));
    EXPECT_EQ(member.GetBounds().top, 240);
}

TEST_F(Member, AnswersQuestionsAboutItself) {
    CMoxActor& member = Boxed();
    member.MoveTo(144, 135);
    CommandBlock block;
    ASSERT_EQ(member.HandleCommand(GetBounds, block), StatusOk);
    EXPECT_EQ((RECT{block.p0, block.p1, block.result, block.stateStatus}),
              (RECT{144, 135, 154, 145}));
    ASSERT_EQ(member.HandleCommand(GetPosition, block), StatusOk);
    EXPECT_EQ((Point{block.result, block.stateStatus}), (Point{135, 144}));

    EXPECT_EQ(Send(member, IsLeftOfCentre), 1);
    EXPECT_EQ(Send(member, IsAboveCentre), 0);
    EXPECT_EQ(Send(member, GetDefinitionId), 1);
    EXPECT_EQ(Send(member, HasChild, 1), 0);
    EXPECT_EQ(Send(member, Random, PackHalves(-7, -7)), -7);
}

TEST_F(Member, AnimatesByCommandAndCountsItsLoops) {
    CMoxActor& member = PlayAlone({.cels = NumberedCels(4)});
    Send(member, SetFrameRange, PackHalves(1, 3), 1);
    Send(member, SetPlayMode, static_cast<int>(PlayMode::Backward));
    Send(member, SetFrameInterval, 2);
    Send(member, SetFrame, 3);
    EXPECT_EQ(Send(member, NextFrame), 0);

    AdvanceTicks(2);
    EXPECT_EQ(Send(member, Animate), 0);
    AdvanceTicks(1);
    EXPECT_EQ(Send(member, IsFrameDue), 1);
    EXPECT_EQ(Send(member, Animate), 1);
    EXPECT_EQ(Send(member, GetFrame), 1);
    EXPECT_EQ(member.GetFrameEvents(), 1);
    Send(member, Align, 0, 2);
    EXPECT_EQ(Send(member, GetFrame), 2);

    Send(member, SetBlend, 30);
    Send(member, SetBlend, -1, 10);
    EXPECT_EQ(member.GetSprite()->GetBlendLevel(), 40);
}

TEST_F(Member, TurnsInPlaceAndOnlyAsAsked) {
    CMoxActor& member = PlayAlone(Turning({"RGB"}));
    const RECT bounds = member.GetBounds();
    const auto look = [&] { return LookOf(member.GetSprite()->GetCel()); };

    member.Turn(FlipAxes::Horizontal, TurnKind::OnlyUnmirror, true);
    EXPECT_EQ(look(), Picture{"RGB"});
    member.Turn(FlipAxes::Horizontal, TurnKind::OnlyMirror, true);
    member.Turn(FlipAxes::Horizontal, TurnKind::OnlyMirror, true);
    EXPECT_EQ(look(), Picture{"BGR"});
    EXPECT_EQ(member.GetBounds(), bounds);
    EXPECT_EQ(Send(member, GetHorizontalFacing), -1);

    member.Turn(FlipAxes::Horizontal, TurnKind::Toggle, false);
    EXPECT_EQ(look(), Picture{"RGB"});
    EXPECT_EQ(member.GetHorizontalFacing(), -1);

    CMoxActor& stiff = PlayAlone({});
    stiff.Turn(FlipAxes::Both, TurnKind::Toggle, true);
    EXPECT_EQ(stiff.GetHorizontalFacing() + stiff.GetVerticalFacing(), 2);
}

TEST_F(Member, ATurnSpreadsDownTheFamilyOnceAndNeverUp) {
    AddActor(resources, 3, Turning({"RG"}));
    AddActor(resources, 2, Turning({"RG"}, {ActorAt(3)}));
    CMoxActor& parent = PlayAlone(Turning({"RG"}, {ActorAt(2)}));
    CMoxCastMember& child = *parent.GetChild(1);
    const auto facings = [&] {
        std::vector<int> all;
        for (const CMoxCastMember* member = &parent; member; member = member->GetChild(1))
            all.insert(all.end(), {member->GetHorizontalFacing(), member->GetVerticalFacing()});
        return all;
    };

    parent.Turn(FlipAxes::Both, TurnKind::Toggle, true);
    EXPECT_EQ(facings(), (std::vector{-1, -1, -1, -1, -1, -1}));
    Send(child, TurnVertically);
    EXPECT_EQ(facings(), (std::vector{-1, -1, -1, 1, -1, 1}));
}

TEST_F(Member, ShowsAndDrawsItsChildrenOverOrUnderItself) {
    AddActor(resources, 2, {.cels = {Block(2, 1, 'G')}});
    CMoxActor& parent =
        PlayAlone({.cels = {Block(2, 1)}, .children = {ActorAt(2)}}, ActorAt(1, {0, 1}));
    const auto look = [&](bool withChildren) {
        const auto whole = MakeCanvas({0, 0, 4, 1});
        const auto clipped = MakeCanvas({0, 0, 4, 1});
        parent.Draw(nullptr, whole.get(), nullptr, withChildren);
        parent.DrawTo(nullptr, clipped.get(), withChildren);
        EXPECT_EQ(PictureOf(*whole), PictureOf(*clipped));
        return PictureOf(*whole).front();
    };

    EXPECT_EQ(look(true), "KRRK");
    parent.Show(true);
    EXPECT_EQ(look(false), "KRRK");
    EXPECT_EQ(look(true), "GGRK");
    parent.SetChildrenBehind(true);
    EXPECT_EQ(look(true), "GRRK");

    const UniqueRegion corner{CreateRectRgn(0, 0, 1, 1)};
    EXPECT_TRUE(parent.IntersectsRegion(corner.get()));
    parent.Hide(true);
    EXPECT_EQ(look(true), "KKKK");
}

TEST_F(Member, ALinkedMemberGoesAlongUntilEitherEnds) {
    AddActor(resources, 2, {.script = {Doing({}, {Do(MoveBy, PackHalves(1, 0))})}});
    CMoxActor& member = PlayAlone({});
    std::unique_ptr<CMoxCastMember> other = stage.CreateObject(ActorAt(2, {0, 0}));
    ASSERT_EQ(other->SetState(1), StatusOk);
    member.SetLinked(other.get());
    member.ResetDirty(false);
    member.Show(false);
    Tick();
    RECT dirty{};
    member.AddDirtyTo(nullptr, &dirty, false);
    EXPECT_EQ(dirty, (RECT{0, 0, 110, 110}));
    EXPECT_EQ(other->GetPosition().h, 1);

    other.reset();
    Tick();
    const auto linkOwned = [&] {
        other = stage.CreateObject(ActorAt(2));
        MemberRef owned{other.get()};
        member.SetLinked(std::move(other));
        return owned;
    };
    const MemberRef discarded = linkOwned();
    ASSERT_EQ(discarded.get()->SetState(kStateDiscarded), StatusOk);
    Tick();
    EXPECT_EQ(discarded.get(), nullptr);

    const MemberRef owned = linkOwned();
    director.DeleteMember(member);
    EXPECT_EQ(owned.get(), nullptr);
}

TEST_F(Member, AChildThatItsParentDoesNotOwnIsDirtyWithItAndOutlivesIt) {
    CMoxActor& parent = PlayAlone({});
    const auto child = stage.CreateObject(ActorAt(1));
    child->AttachTo(&parent);
    child->Show(false);
    const auto dirty = [&](bool withChildren) {
        RECT rect{};
        parent.AddDirtyTo(nullptr, &rect, withChildren);
        return rect;
    };
    parent.ResetDirty(false);
    EXPECT_EQ(dirty(false), RECT{});
    EXPECT_EQ(dirty(true), (RECT{0, 0, 10, 10}));
    parent.ResetDirty(true);
    EXPECT_EQ(dirty(true), RECT{});

    director.DeleteMember(parent);
    EXPECT_EQ(child->GetOwner(), nullptr);
}

TEST_F(Member, SoundsThroughItsOwnModuleUnlessToldOtherwise) {
    ObjectTemplate record = ActorAt(1);
    record.module = 5;
    CMoxActor& member = PlayAlone({}, record);
    Send(member, PlaySound, 7);
    Send(member, PlaySound, PackHalves(2, 8), PackHalves(3, CMoxCastMember::kStopChannelFirst));
    Send(member, LoopSound, PackHalves(1, 9), PackHalves(30, 0));
    member.Restart();
    EXPECT_EQ(sounds.Take(),
              (SoundLog{"play 7 5 -1", "stop 3", "play 8 2 3", "loop 9 5 30", "unloop 9 5"}));
}

class Prop : public CastFixture {
protected:
    CMoxCanvas& MakeBackdrop(const RECT& rect) {
        const auto black = MakeCanvas(rect);
        const BackdropRecord record{BackdropKind::Canvas, rect, false, black.get(), true};
        EXPECT_EQ(stage.CreateBackdrop(record, CanvasFlags::Offscreen), StatusOk);
        return *stage.GetBackdrop()->GetCanvas();
    }
};

TEST_F(Prop, StandsAnywhereInItsRangeOrWhereItsTemplateSays) {
    stage.SetBounds({10, 20, 210, 120});
    AddProp(resources, 1, Block(1, 8), {.v = {3, 5, true}, .h = {50, 51}, .depthOffset = 2});
    AddProp(resources, 2, Shape({"RG"}),
            {.v = {0, 100, false, true}, .h = {0, 9, true, true}, .layer = 4});
    LoadResources();

    std::set<int> vs;
    std::set<int> hs;
    for (int i = 0; i < 100; ++i) {
        const auto prop = stage.CreateObject(PropAt(1));
        vs.insert(prop->GetPosition().v);
        hs.insert(prop->GetPosition().h);
        EXPECT_EQ(prop->GetDepth(), prop->GetBounds().bottom - 2);
    }
    EXPECT_EQ(vs, (std::set{23, 24, 25}));
    EXPECT_EQ(hs, (std::set{110, 111, 112}));

    ObjectTemplate record = PropAt(2, {30, 40}, 11);
    record.direction = kMirroredDirection;
    const auto prop = stage.CreateObject(record);
    EXPECT_EQ(prop->GetStartPosition(), (Point{50, 50}));
    EXPECT_EQ(prop->GetDepth(), 40);
    EXPECT_EQ(prop->GetLayer(), 4);
    EXPECT_EQ(LookOf(prop->GetSprite()->GetCel()), Picture{"GR"});
}

TEST_F(Prop, IsStampedIntoTheBackdropAndKeptOnlyWhenItCanCoverSomething) {
    AddProp(resources, 1, Block(1, 2, 'G'));
    AddProp(resources, 2, Block(1, 2, 'B'));
    LoadResources();
    CMoxCanvas& backdrop = MakeBackdrop({0, 0, 3, 2});

    CMoxCastMember* tall = nullptr;
    ASSERT_EQ(director.CreateMember(PropAt(1, {0, 0}, 2), tall), StatusOk);
    CMoxCastMember* flat = tall;
    ASSERT_EQ(director.CreateMemberEx(PropAt(2, {0, 2}, 3), flat, true), StatusOk);
    EXPECT_EQ(PictureOf(backdrop), (Picture{"GKB", "GKB"}));
    EXPECT_EQ(flat, nullptr);
    EXPECT_EQ(director.FindMember(kRangeMemberKind, 2, 0), nullptr);
    EXPECT_EQ(director.HitTest(0, 0, CMoxLayerList::kAllLayers), tall);

    // Without its sprite it is drawn from the stamp.
    const auto prop = director.RemoveMember(*tall);
    prop->SetSprite(nullptr);
    const auto canvas = MakeCanvas({0, 0, 3, 2}, 'Y');
    const UniqueRegion region{CreateRectRgn(0, 0, 3, 2)};
    prop->DrawSelf(nullptr, canvas.get(), region.get());
    EXPECT_EQ(PictureOf(*canvas), (Picture{"GYY", "GYY"}));
}

TEST_F(Prop, WithoutABackdropGoesStraightToTheLayers) {
    AddProp(resources, 1, Block(1, 1));
    Load({PropAt(1, {5, 5}, 100)});
    EXPECT_NE(director.HitTest(5, 5, CMoxLayerList::kAllLayers), nullptr);
    director.HideRangeMembers();
    EXPECT_EQ(director.HitTest(5, 5, CMoxLayerList::kAllLayers), nullptr);
}

TEST_F(Prop, ABackdropKeepsThePictureOfAnyMemberThatItStamps) {
    CMoxActor& actor = PlayAlone({.cels = {Block(1, 1)}}, ActorAt(1, {0, 1}));
    CMoxCanvas& backdrop = MakeBackdrop({0, 0, 3, 1});
    stage.GetBackdrop()->StampMember(actor);
    director.DeleteMember(actor);
    EXPECT_EQ(PictureOf(backdrop), Picture{"KRK"});
}

}  // namespace
