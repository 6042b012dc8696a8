#include "tests/support/engine/cast_fixture.h"

namespace {

using Members = std::vector<CMoxCastMember*>;

class LayerTest : public StageFixture {
protected:
    LayerTest() {
        AddActor(resources, 1, {.definition = {.startsActive = true}, .cels = {Block(2, 1, 'R')}});
        AddActor(resources, 2, {.cels = {Block(2, 1, 'G')}});
        AddActor(resources, 3, {.children = {ActorAt(2)}});
        LoadResources();
        EXPECT_EQ(layers.Init(DirtyMode::Rectangle), StatusOk);
    }

    // Shown, in the top row.
    CMoxCastMember* Add(int id, int h, int depth, int layer = 0) {
        CMoxCastMember& member = *members.emplace_back(stage.CreateObject(ActorAt(id)));
        member.MoveTo(h, 0);
        member.Show(false);
        member.SetDepth(depth);
        member.SetLayer(layer);
        EXPECT_EQ(layers.AddMember(member, true), StatusOk);
        return &member;
    }

    Members In(int key) const {
        return {layers.FindLayer(key)->begin(), layers.FindLayer(key)->end()};
    }

    std::vector<std::unique_ptr<CMoxCastMember>> members;
    CMoxLayerList layers;
};

TEST_F(LayerTest, KeepLayersByKeyAndMembersByDepthThenArrival) {
    const Members added{Add(1, 0, 5), Add(1, 0, 3), Add(1, 0, 5), Add(1, 0, 1), Add(3, 0, 7, 5)};
    EXPECT_EQ(In(0), (Members{added[3], added[1], added[0], added[2]}));
    EXPECT_EQ(In(5), (Members{added[4], added[4]->GetChild(1)}));
    EXPECT_EQ(added[4]->GetChild(1)->GetDepth(), 7);

    EXPECT_EQ(layers.AddLayer(2), StatusOk);
    EXPECT_EQ(layers.AddLayer(5), StatusDuplicate);
    EXPECT_EQ(layers.GetAt(2)->GetKey(), 2);
    layers.DeleteLayer(*layers.GetAt(2));
    EXPECT_EQ(layers.GetAt(2)->GetKey(), 5);

    layers.RemoveMember(*added[4], true);
    EXPECT_EQ(In(5), Members{});
    int position = 0;
    EXPECT_EQ(layers.FindMemberLayer(*added[4], position), nullptr);
    EXPECT_EQ(position, -1);
}

TEST_F(LayerTest, DrawFromTheBackAndHitFromTheFront) {
    CMoxCastMember* top = Add(1, 2, 0, 9);
    CMoxCastMember* middle = Add(2, 1, 8);
    Add(1, 0, 4);
    const auto whole = MakeCanvas({0, 0, 5, 1});
    layers.DrawAll(whole.get(), nullptr);
    EXPECT_EQ(PictureOf(*whole), Picture{"RGRRK"});
    const auto clipped = MakeCanvas({0, 0, 5, 1});
    const RECT clip{1, 0, 3, 1};
    layers.DrawAllTo(&clip, clipped.get());
    EXPECT_EQ(PictureOf(*clipped), Picture{"KGRKK"});

    EXPECT_EQ(layers.HitTest(0, 1, CMoxLayerList::kAllLayers), middle);
    EXPECT_EQ(layers.HitTest(0, 2, CMoxLayerList::kAllLayers), top);
    EXPECT_EQ(layers.HitTest(0, 2, 1), middle);
    EXPECT_EQ(layers.HitTest(0, 2, 9), nullptr);
}

TEST_F(LayerTest, KeepWhatARemovedMemberLeavesUntilARectangleCollectsIt) {
    CMoxCastMember* still = Add(1, 7, 0);
    still->ResetDirty(false);
    layers.RemoveMember(*still, false);
    const UniqueRegion region{CreateRectRgn(0, 0, 0, 0)};
    layers.CollectDirty(region.get(), nullptr);
    Add(1, 20, 0);

    for (const RECT& expected : {RECT{7, 0, 22, 1}, RECT{}}) {
        RECT dirty{};
        layers.CollectDirty(nullptr, &dirty);
        EXPECT_EQ(dirty, expected);
    }
}

TEST_F(LayerTest, RaiseAMemberToTheNearestActiveOneThatOverlapsIt) {
    const auto clipped = [this](int id, int depth, int clipLeft) {
        CMoxCastMember* member = Add(id, 0, depth);
        member->GetSprite()->GetCel()->SetClip(
            UniqueRegion{CreateRectRgn(clipLeft, 0, clipLeft + 2, 1)});
        return member;
    };
    CMoxCastMember* low = clipped(1, 1, 0);
    clipped(1, 5, 1);
    CMoxCastMember* unclipped = Add(1, 0, 6);
    clipped(1, 7, 2);
    clipped(2, 8, 0);

    layers.FindLayer(0)->Raise(*low);
    layers.FindLayer(0)->Raise(*unclipped);
    EXPECT_EQ(low->GetDepth(), 5);
    EXPECT_EQ(unclipped->GetDepth(), 6);
    EXPECT_EQ(In(0).front(), low);
}

TEST_F(LayerTest, TheRegistryGroupsMembersAndItsListsOutlastChanges) {
    CMoxObjectRegistry registry;
    for (CMoxCastMember* member : {Add(1, 10, 0), Add(2, 0, 0), Add(1, 20, 0)})
        ASSERT_EQ(registry.Register(*member), StatusOk);
    PartnerList early;
    EXPECT_EQ(registry.GetCount(), 2);
    ASSERT_EQ(registry.Lookup(kActorKind, 1, 0, &early), 2);

    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(registry.Register(*Add(1, 0, 0)), StatusOk);
    members[2]->MoveTo(99, 99);
    members[0].reset();
    EXPECT_EQ(registry.Lookup(kActorKind, 1, 0, nullptr), 21);
    ASSERT_EQ(early->size(), 2U);
    EXPECT_EQ(early->front().member.get(), nullptr);
    EXPECT_EQ(early->back().member.get(), members[2].get());
    EXPECT_EQ(early->back().bounds, (RECT{20, 0, 22, 1}));

    EXPECT_EQ(registry.Lookup(kActorKind, 1, 3, &early), 0);
    EXPECT_EQ(early, nullptr);
}

}  // namespace
