#include "tests/support/engine/cast_fixture.h"
#include "tests/support/engine/plugin_folder.h"
#include "toolkit/core/res_file.h"

namespace {

using enum CommandCode;

using Members = std::vector<CMoxCastMember*>;

Members All(const MemberList& list) {
    return {list.begin(), list.end()};
}

class Director : public CastFixture {
protected:
    Director() { AddActor(resources, 1, {}); }

    Members InLayers() const { return All(*director.GetLayerList()->FindLayer(0)); }

    RECT TakeDirty() {
        RECT dirty{};
        director.CollectDirty(nullptr, &dirty);
        return dirty;
    }
};

// Each member takes 20 ticks to make.
class SlowDirector : public CMoxDirector {
public:
    Status NewObject(const ObjectTemplate& record, CMoxStage& stage,
                     std::unique_ptr<CMoxCastMember>& object) override {
        SleepMs(20 * kMsPerTick);
        return CMoxDirector::NewObject(record, stage, object);
    }
};

TEST_F(Director, LoadsInSlicesByItselfOrByCommand) {
    resources.Add(kResCastList, 1, Encode(CastList(7, ActorAt(1))));
    LoadResources();
    SlowDirector slow;
    ASSERT_EQ(slow.AttachToStage(&stage, 0, false), StatusOk);
    ASSERT_EQ(slow.BeginLoad(1), StatusOk);
    int percent = 0;
    for (const int expected : {42, 85}) {
        ASSERT_EQ(slow.Update(), StatusOk);
        EXPECT_EQ(slow.GetProgress(percent), StatusOk);
        EXPECT_EQ(percent, expected);
    }
    ASSERT_EQ(slow.Update(), StatusOk);
    EXPECT_EQ(slow.GetProgress(percent), StatusUnsupported);
    EXPECT_EQ(percent, 100);
    ASSERT_EQ(slow.Update(), StatusOk);
    EXPECT_EQ(slow.GetState(), kStateRunning);
    EXPECT_EQ(slow.GetActiveList().GetCount(), 7);

    Send(slow, Reset);
    Send(slow, LoadCast, PackHalves(1, 1));
    EXPECT_EQ(Send(slow, ContinueLoad, PackHalves(21, 0)), 0);
    EXPECT_EQ(slow.MemberCount(), 5);
    EXPECT_EQ(Send(slow, ContinueLoad, PackHalves(100, 0)), 1);

    // A reset in the middle of a load ends it.
    Send(slow, Reset);
    Send(slow, LoadCast, PackHalves(1, 1));
    Send(slow, Reset);
    Send(slow, ContinueLoad, PackHalves(100, 0));
    EXPECT_EQ(slow.MemberCount(), 0);
}

TEST_F(Director, AFailingTemplateKeepsThoseBeforeItAndLeavesTheDirectorIdle) {
    resources.Add(kResCastList, 1, Encode(CastList{ActorAt(1), ActorAt(9), ActorAt(1)}));
    LoadResources();
    EXPECT_EQ(director.LoadCastList(2, kCurrentModule), StatusNoResource);
    ASSERT_EQ(director.BeginLoad(1), StatusOk);
    EXPECT_EQ(director.Update(), StatusNoMemory);
    EXPECT_EQ(director.GetState(), kStateFailed);
    EXPECT_EQ(director.MemberCount(), 1);
    Tick();
    EXPECT_EQ(director.GetState(), kStateIdle);
}

TEST_F(Director, MakesEachMemberFromItsOwnModule) {
    const TempFolder folder;
    ResourceLibrary plugin;
    AddActor(plugin, 1, {.cels = {Block(3, 3)}});
    SavePlugin(plugin, folder.Path("A.DLL"), 7);
    PluginFolder modules{folder.Path()};
    ASSERT_EQ(modules.Scan(), StatusOk);
    stage.SetModuleFolder(&modules);
    const HMODULE own = LoadResources();

    EXPECT_EQ(director.CreateCast({{kActorKind, 1, 7}, {kActorKind, 1, kCurrentModule}}), StatusOk);
    EXPECT_EQ(RectWidth(Actor(1).GetBounds()), 3);
    EXPECT_EQ(RectWidth(Actor(2).GetBounds()), 10);
    EXPECT_EQ(director.FindMember(kActorKind, 1, 7), &Actor(1));
    EXPECT_NE(director.CreateCast({{kActorKind, 1, 8}}), StatusOk);
    EXPECT_EQ(CurrentResModule(), own);
}

TEST_F(Director, WithoutAScriptFailsInAScriptState) {
    EXPECT_EQ(director.SetState(1), StatusUnsupported);
    EXPECT_EQ(director.SetState(0), StatusOk);
    EXPECT_EQ(director.Update(), StatusUnsupported);
    EXPECT_EQ(director.GetState(), kStateFailed);
}

TEST_F(Director, LetsMembersTakeTurnsUpToItsMaximum) {
    AddActor(resources, 2, {FromTemplate({.startsActive = true})});
    director.SetMaxActive(2);
    Play({ActorAt(1), ActorAt(1), ActorAt(1), ActorAt(2)});
    EXPECT_EQ(All(director.GetActiveList()), (Members{&Actor(4), &Actor(1)}));

    Actor(4).Restart();
    Actor(1).Restart();
    Tick();
    EXPECT_EQ(All(director.GetActiveList()), (Members{&Actor(2), &Actor(3)}));
    EXPECT_EQ(All(director.GetWaitingList()), (Members{&Actor(4), &Actor(1)}));
    EXPECT_EQ(InLayers(), (Members{&Actor(2), &Actor(3)}));

    Send(director, SetAutoRefill, 0);
    Actor(2).Restart();
    Tick();
    EXPECT_EQ(director.GetActiveList().GetCount(), 1);
    Send(director, SetMaxActive, PackHalves(CMoxDirector::kAllMembers, 0));
    Send(director, FillCast);
    EXPECT_EQ(director.GetActiveList().GetCount(), 4);
}

TEST_F(Director, ListsAMemberOnceAndOnlyOfAKnownKind) {
    struct Stranger : CMoxCastMember {
        int GetKind() const override { return kResCastList; }
    };
    AddActor(resources, 2, {FromTemplate({.startsActive = true})});
    LoadResources();
    std::unique_ptr<CMoxCastMember> stranger = std::make_unique<Stranger>();
    EXPECT_EQ(director.AddMemberEx(std::move(stranger), true), StatusUnsupported);
    EXPECT_NE(stranger, nullptr);

    CMoxCastMember* member = nullptr;
    ASSERT_EQ(director.CreateMemberEx({kSecondActorKind, 2}, member, true), StatusOk);
    EXPECT_EQ(All(director.GetActiveList()), Members{member});
    EXPECT_EQ(InLayers(), Members{member});
    EXPECT_EQ(director.FindMember(kSecondActorKind, 2, 0), nullptr);
}

TEST_F(Director, ForgetsADeletedMemberEverywhereAndRepaintsWhereItWas) {
    AddActor(resources, 2, {.contacts = {{kActorKind, 1, kOwnModule, ContactTest::AnyPartner}}});
    Play({ActorAt(2), ActorAt(1, {5, 5})});
    ASSERT_TRUE(Send(Actor(1), TestContact, 1));
    TakeDirty();

    director.DeleteMember(Actor(2));
    EXPECT_EQ(Actor(1).GetContactPartner(), nullptr);
    EXPECT_FALSE(Send(Actor(1), TestContact, 1));
    EXPECT_EQ(All(director.GetActiveList()), Members{&Actor(1)});
    EXPECT_EQ(InLayers(), Members{&Actor(1)});
    EXPECT_EQ(TakeDirty(), (RECT{5, 5, 15, 15}));

    Send(director, Reset);
    EXPECT_EQ(TakeDirty(), (RECT{100, 100, 110, 110}));
    EXPECT_EQ(stage.GetLayerList(), director.GetLayerList());
}

TEST_F(Director, ADiscardedActorIsDeletedByItsOwnerAfterItsUpdate) {
    AddActor(resources, 2, {.children = {ActorAt(1)}});
    Play({ActorAt(2)});
    const MemberRef child{Actor(1).GetChild(1)};
    child.get()->Show(false);
    TakeDirty();

    ASSERT_EQ(child.get()->SetState(kStateDiscarded), StatusOk);
    Tick();
    EXPECT_EQ(child.get(), nullptr);
    EXPECT_EQ(InLayers(), Members{&Actor(1)});
    EXPECT_EQ(TakeDirty(), (RECT{0, 0, 10, 10}));

    ASSERT_EQ(Actor(1).SetState(kStateDiscarded), StatusOk);
    Tick();
    EXPECT_EQ(director.MemberCount(), 0);
    EXPECT_EQ(InLayers(), Members{});
}

TEST_F(Director, AWaitingActorThatIsDiscardedNeverEnters) {
    director.SetMaxActive(1);
    Play({ActorAt(1), ActorAt(1)});
    Send(Actor(2), SetState, kStateDiscarded);
    Send(Actor(2), Update);
    Tick();
    EXPECT_EQ(director.MemberCount(), 1);
    EXPECT_EQ(director.FirstWaiting(), nullptr);
}

TEST_F(Director, AFamilyOutlastsACommandToItsChildrenThatDeletesIt) {
    AddActor(resources, 2, {.children = {ActorAt(1), ActorAt(1)}});
    Play({ActorAt(2)});
    const MemberRef parent{&Actor(1)};
    CommandBlock block;
    EXPECT_EQ(Actor(1).CommandChildren(Reset, block), StatusOk);
    EXPECT_EQ(director.MemberCount(), 0);
    EXPECT_NE(parent.get(), nullptr);
    Tick();
    EXPECT_EQ(parent.get(), nullptr);
}

TEST_F(Director, DropsMembersThatHaveNoSprite) {
    AddProp(resources, 2, Block(1, 1));
    const auto addBoth = [this] {
        Load({PropAt(2)});
        director.FindMember(kRangeMemberKind, 2, 0)->SetSprite(nullptr);
        ASSERT_EQ(director.AddMember(std::make_unique<CMoxCastMember>()), StatusOk);
    };
    addBoth();
    ASSERT_EQ(director.Reset(), StatusOk);
    EXPECT_EQ(InLayers(), Members{});

    // These end with the director.
    addBoth();
}

TEST_F(Director, CommandsAndShowsOnlyItsActiveMembersAndCollectsTheirRegions) {
    director.SetMaxActive(2);
    Play({ActorAt(1, {0, 0}), ActorAt(1, {0, 50}), ActorAt(1, {0, 25})});
    director.SetDirtyModeAll(DirtyMode::Region);
    director.HideAll();
    EXPECT_FALSE(Actor(2).IsVisible());
    CommandBlock block{.p0 = PackHalves(0, 10)};
    director.CommandActive(MoveBy, block);
    director.ShowAll();
    EXPECT_FALSE(Actor(3).IsVisible());

    const UniqueRegion dirty{CreateRectRgn(0, 0, 0, 0)};
    director.CollectDirty(dirty.get(), nullptr);
    RECT box{};
    GetRgnBox(dirty.get(), &box);
    EXPECT_EQ(box, (RECT{0, 0, 60, 20}));
    EXPECT_FALSE(PtInRegion(dirty.get(), 30, 5));
}

TEST_F(Director, AnActorCanReplaceTheCastThatItIsIn) {
    resources.Add(kResCastList, 1, Encode(CastList{ActorAt(1)}));
    AddActor(resources, 2,
             {.script = {Doing({}, {Do(Reset), Do(LoadCast, PackHalves(1, 0)), Do(FillCast),
                                    Do(UpdateDepth), Do(PlaySound, 7)})}});
    Play({ActorAt(2), ActorAt(2)});
    const MemberRef first{&Actor(1)};
    Tick();
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_EQ(sounds.Take(), SoundLog{"play 7 0 -1"});
    EXPECT_EQ(director.MemberCount(), 1);
    EXPECT_EQ(InLayers(), Members{&Actor(1)});
}

TEST_F(Director, TestsContactsByVisibilityFacingAndOverlap) {
    enum class Pose { Plain, PartnerHidden, ActorTurned, PartnerTurned };
    using enum ContactTest;
    using enum FacingCondition;

    // The actor and its partner are 10 pixels wide, and the actor stands at h 100.
    const struct {
        ContactEntry entry;
        int partnerH;
        Pose pose;
        bool hit;
    } cases[] = {
        {{.test = PartnerVisible}, 300, Pose::Plain, true},
        {{.test = PartnerVisible}, 300, Pose::PartnerHidden, false},
        {{.test = AnyPartner}, 300, Pose::PartnerHidden, true},
        {{.test = ContactTest{4}}, 100, Pose::Plain, false},
        {{.test = BoundsOverlap}, 109, Pose::Plain, true},
        {{.test = BoundsOverlap}, 110, Pose::Plain, false},
        {{.test = BoxOverlap, .actorBox = {10, 0, 20, 5}}, 119, Pose::Plain, true},
        {{.test = BoxOverlap, .actorBox = {10, 0, 20, 5}}, 119, Pose::ActorTurned, false},
        {{.test = BoxOverlap, .actorBox = {10, 0, 20, 5}}, 71, Pose::ActorTurned, true},
        {{.test = BoundsOverlap, .partnerBox = {{30, 0, 31, 1}}}, 70, Pose::Plain, true},
        {{.test = BoundsOverlap, .partnerBox = {{30, 0, 31, 1}}}, 131, Pose::PartnerTurned, true},
        {{.horizontalFacing = Same}, 300, Pose::PartnerTurned, false},
        {{.horizontalFacing = Different}, 300, Pose::PartnerTurned, true},
        {{.verticalFacing = Different}, 300, Pose::PartnerTurned, false},
        {{.partnerModule = 3}, 300, Pose::Plain, false},
    };
    TestActor description{FromTemplate({.canFlipHorizontally = true})};
    AddActor(resources, 1, description);
    for (const auto& row : cases) {
        description.contacts.push_back(row.entry);
        description.contacts.back().partnerKind = kActorKind;
        description.contacts.back().partnerId = 1;
    }
    AddActor(resources, 2, description);
    Play({ActorAt(2), ActorAt(1), {kSecondActorKind, 2}});
    CMoxActor& actor = Actor(1);
    CMoxActor& partner = Actor(2);

    const auto face = [](CMoxActor& member, bool left, int h) {
        member.Turn(FlipAxes::Horizontal, left ? TurnKind::OnlyMirror : TurnKind::OnlyUnmirror,
                    true);
        member.MoveTo(h, 100);
    };
    for (int number = 1; const auto& [entry, partnerH, pose, hit] : cases) {
        face(actor, pose == Pose::ActorTurned, 100);
        face(partner, pose == Pose::PartnerTurned, partnerH);
        Send(partner, pose == Pose::PartnerHidden ? Hide : Show);
        EXPECT_EQ(Send(actor, TestContact, number), hit) << number;
        EXPECT_EQ(actor.GetContactPartner(), hit ? &partner : nullptr) << number;
        ++number;
    }

    EXPECT_FALSE(Send(actor, TestContact, 0));
    EXPECT_FALSE(Send(actor, TestContact, std::size(cases) + 1));
    EXPECT_FALSE(Send(Actor(3), TestContact, 1));
    Send(director, SetContactChecks, 0);
    EXPECT_FALSE(Send(actor, TestContact, 1));
}

TEST_F(Director, ChildrenMeetTooAndAPropIsMetWhereItWasRegistered) {
    const ContactTable table{{kRangeMemberKind, 4, kOwnModule, ContactTest::BoundsOverlap}};
    AddProp(resources, 4, Block(5, 5));
    AddActor(resources, 2, {.contacts = table});
    AddActor(resources, 3, {.children = {ActorAt(2)}, .contacts = table});
    Play({ActorAt(3), PropAt(4, {2, 2})});
    director.FindMember(kRangeMemberKind, 4, 0)->MoveTo(100, 100);

    EXPECT_FALSE(Send(Actor(1), TestContact, 1));
    EXPECT_TRUE(Send(*Actor(1).GetChild(1), TestContact, 1));
    EXPECT_EQ(Actor(1).GetContactPartner(), nullptr);
}

}  // namespace
