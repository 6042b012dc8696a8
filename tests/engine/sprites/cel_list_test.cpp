#include "engine/sprites/shared_cel_list.h"
#include "tests/support/engine/stage_fixture.h"
#include "toolkit/core/res_file_selector.h"

namespace {

const Picture kPlain{"RG", "RB", "RY"};
const Picture kMirrored{"GR", "BR", "YR"};

class CelList : public StageFixture {
protected:
    static constexpr int kListId = 1;

    CelList() {
        AddCelList(resources, kListId, {Shape({"RG"}), Shape({"RB"}), Shape({"RY"})});
        LoadResources();
    }

    // One row for each cel.
    Picture Looks(const CMoxCelList& list) {
        Picture rows;
        for (int index = 0; index < list.GetCount(); ++index)
            rows.push_back(LookOf(list.GetCel(index)).front());
        return rows;
    }

    static bool Slice(CMoxCelList& list, int ticks = 0) {
        bool done = false;
        EXPECT_EQ(list.PrepareSlice(FlipAxes::Horizontal, ticks, done), StatusOk);
        return done;
    }
};

TEST_F(CelList, HoldsTheCelsOfItsRecordInOrder) {
    AddCelList(resources, 2, {Shape({"RRR"}), Shape({"G", "G"})});
    AddCelList(resources, 3, {});
    LoadResources();

    const auto list = stage.CreateCelListById(2);
    EXPECT_EQ(Looks(*list), (Picture{"RRR", "G"}));
    EXPECT_EQ(list->GetBounds(), (RECT{0, 0, 3, 2}));
    EXPECT_EQ(list->GetAt(2), list->GetCel(1));
    EXPECT_EQ(list->GetCel(2), nullptr);
    EXPECT_EQ(list->GetCel(-1), nullptr);

    const auto empty = stage.CreateCelListById(3);
    empty->SetScaleRange(0, 0, 2.0);
    EXPECT_EQ(empty->GetBounds(), RECT{});
    EXPECT_TRUE(Slice(*empty));
}

TEST_F(CelList, IsMirroredAsItLoadsOrAllAtOnce) {
    stage.SetDrawMode({.flip = FlipAxes::Horizontal});
    const auto list = stage.CreateCelListById(kListId);
    EXPECT_EQ(Looks(*list), kMirrored);
    ASSERT_EQ(list->FlipAll(FlipAxes::Both), StatusOk);
    EXPECT_EQ(Looks(*list), kPlain);
}

TEST_F(CelList, IsMirroredOneCelAtATime) {
    const auto list = stage.CreateCelListById(kListId);
    EXPECT_FALSE(Slice(*list));
    EXPECT_EQ(Looks(*list), (Picture{"GR", "RB", "RY"}));
    EXPECT_FALSE(Slice(*list));
    EXPECT_TRUE(Slice(*list));
    EXPECT_TRUE(Slice(*list));
    EXPECT_EQ(Looks(*list), kMirrored);

    list->ResetPrepare();
    EXPECT_FALSE(Slice(*list));
    EXPECT_EQ(Looks(*list), (Picture{"RG", "BR", "YR"}));
}

TEST_F(CelList, StopsMirroringWhenItsTimeIsUpOrACelFails) {
    // Takes one tick to flip.
    struct SlowCel : CMoxGraphic {
        explicit SlowCel(const Status& answer) : answer(answer) {}
        Status Flip(FlipAxes, HDC, HDC) override {
            SleepMs(kMsPerTick);
            return answer;
        }
        const Status& answer;
    };
    Status answer = StatusOk;
    CMoxCelList list;
    for (int i = 0; i < 5; ++i)
        list.AddLast(std::make_unique<SlowCel>(answer));
    const std::uint32_t start = Ticks();

    EXPECT_FALSE(Slice(list, 3));
    EXPECT_EQ(Ticks() - start, 3u);
    answer = StatusNoMemory;
    bool done = true;
    EXPECT_EQ(list.PrepareSlice(FlipAxes::Horizontal, 3, done), StatusNoMemory);
    EXPECT_FALSE(done);
    answer = StatusOk;
    EXPECT_TRUE(Slice(list, 3));
    EXPECT_EQ(Ticks() - start, 6u);
}

TEST_F(CelList, ScalesARangeThatItClampsToItsCels) {
    const struct {
        int first, last;
        Picture expected;
    } cases[] = {
        {-5, -1, {"RRGG", "RRBB", "RRYY"}},
        {1, 1, {"RG", "RRBB", "RY"}},
        {9, 9, {"RG", "RB", "RRYY"}},
        {2, 1, kPlain},
    };
    for (const auto& [first, last, expected] : cases) {
        const auto list = stage.CreateCelListById(kListId);
        list->SetScaleRange(first, last, 2.0);
        EXPECT_EQ(Looks(*list), expected) << first << ' ' << last;
    }
}

class CelCache : public CelList {
protected:
    CelCache() {
        EXPECT_EQ(stage.CreateCelCache(), StatusOk);
        stage.SetShareCels(true);
    }

    std::unique_ptr<CMoxCelList> NewUser() { return stage.CreateCelListById(kListId); }
    CMoxCelCache& Cache() { return *stage.GetCelCache(); }

    static void Flip(CMoxCelList& list, FlipAxes axes = FlipAxes::Horizontal) {
        EXPECT_EQ(list.FlipAll(axes), StatusOk);
    }
};

TEST_F(CelCache, LetsEachUserFaceItsOwnWayOnTwoLists) {
    const auto first = NewUser();
    EXPECT_FALSE(first->HasAlternate());
    const auto second = NewUser();
    EXPECT_TRUE(first->HasAlternate());
    const int objects = CountGdiObjects();
    const auto third = NewUser();
    EXPECT_EQ(CountGdiObjects(), objects);

    Flip(*second);
    EXPECT_EQ(Looks(*first), kPlain);
    EXPECT_EQ(Looks(*second), kMirrored);
    Flip(*third);
    EXPECT_EQ(third->GetCel(0), second->GetCel(0));
    Flip(*second);
    EXPECT_EQ(second->GetCel(0), first->GetCel(0));

    first->SetScaleRange(0, -1, 2.0);
    EXPECT_EQ(second->GetBounds(), (RECT{0, 0, 2, 1}));
}

TEST_F(CelCache, GivesANewUserUnmirroredCelsWhateverTheFirstHasDone) {
    const struct {
        const char* name;
        void (*act)(CMoxCelList&);
        Picture looks;
    } cases[] = {
        {"flip", [](CMoxCelList& list) { Flip(list); }, kMirrored},
        {"flip twice", [](CMoxCelList& list) { Flip(list), Flip(list); }, kPlain},
        {"flip each axis", [](CMoxCelList& list) { Flip(list), Flip(list, FlipAxes::Vertical); },
         kMirrored},
        {"all slices", [](CMoxCelList& list) { Slice(list, 1); }, kMirrored},
        {"one slice", [](CMoxCelList& list) { Slice(list); }, {"GR", "RB", "RY"}},
    };
    for (const bool alternates : {true, false}) {
        Cache().SetMakeAlternates(alternates);
        for (const auto& [name, act, looks] : cases) {
            SCOPED_TRACE(testing::Message() << name << ", alternates " << alternates);
            const auto first = NewUser();
            act(*first);
            const auto second = NewUser();
            EXPECT_EQ(Looks(*first), looks);
            EXPECT_EQ(Looks(*second), kPlain);
            Flip(*second);
            EXPECT_EQ(Looks(*second), kMirrored);
        }
    }
}

TEST_F(CelCache, TurnsOnlyTheUserThatSlicesWhenAnotherHasJoined) {
    const auto first = NewUser();
    first->ResetPrepare();
    const auto second = NewUser();

    EXPECT_TRUE(Slice(*first));
    EXPECT_TRUE(Slice(*first));
    EXPECT_EQ(Looks(*first), kMirrored);
    EXPECT_EQ(Looks(*second), kPlain);

    first->ResetPrepare();
    EXPECT_TRUE(Slice(*first));
    EXPECT_EQ(first->GetCel(0), second->GetCel(0));
}

TEST_F(CelCache, LetsALoneUserTurnBackAndForthInSlices) {
    const auto user = NewUser();
    for (const Picture& expected : {kMirrored, kPlain}) {
        user->ResetPrepare();
        EXPECT_FALSE(Slice(*user));
        EXPECT_TRUE(Slice(*user, 1));
        EXPECT_EQ(Looks(*user), expected);
    }
}

TEST_F(CelCache, CountsNoUserWhoseAlternateFailsToLoad) {
    auto first = NewUser();
    const CelListRecord broken{.celIds = {999}};
    int handle = 0;
    EXPECT_EQ(Cache().Acquire(kListId, kCurrentModule, &broken, handle), StatusNoMemory);
    EXPECT_FALSE(first->HasAlternate());
    EXPECT_EQ(Looks(*first), kPlain);

    first.reset();
    EXPECT_EQ(Cache().FindEntry(kListId, kCurrentModule), -1);
}

TEST_F(CelCache, WithoutAlternatesAllUsersTurnWithTheirOneList) {
    EXPECT_TRUE(Cache().SetMakeAlternates(false));
    const auto first = NewUser();
    const auto second = NewUser();
    EXPECT_FALSE(first->HasAlternate());

    Flip(*first);
    EXPECT_EQ(Looks(*second), kMirrored);
    Flip(*second);
    EXPECT_EQ(Looks(*second), kMirrored);
    Flip(*first);
    EXPECT_EQ(Looks(*first), kPlain);
}

TEST_F(CelCache, KeepsAnEntryUntilItsLastHandleGoes) {
    const int objects = CountGdiObjects();
    int first = 0;
    int second = 0;
    ASSERT_EQ(Cache().Acquire(kListId, 0, nullptr, first), StatusOk);
    ASSERT_EQ(Cache().Acquire(kListId, 0, nullptr, second), StatusOk);

    EXPECT_EQ(Cache().Release(first), StatusOk);
    EXPECT_EQ(Cache().Release(first), StatusUnsupported);
    EXPECT_EQ(Cache().GetList(first), nullptr);
    EXPECT_EQ(Cache().Flip(first, FlipAxes::Horizontal), nullptr);
    EXPECT_EQ(Looks(*Cache().GetList(second)), kPlain);

    EXPECT_EQ(Cache().Release(second), StatusOk);
    EXPECT_EQ(Cache().FindEntry(kListId, 0), -1);
    EXPECT_EQ(CountGdiObjects(), objects);

    EXPECT_EQ(Cache().Acquire(99, 0, nullptr, first), StatusNoResource);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(Cache().FindEntry(99, 0), -1);
}

}  // namespace
