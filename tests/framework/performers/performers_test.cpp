#include "engine/cast/director.h"
#include "engine/cast/member_states.h"
#include "engine/sprites/backdrop_record.h"
#include "engine/stage/stage.h"
#include "framework/parts/actor_part.h"
#include "framework/parts/director_part.h"
#include "platform/win32/scopes.h"
#include "platform/window/exceptions.h"
#include "tests/support/engine/cast_resources.h"
#include "tests/support/framework/page_fixture.h"
#include "tests/support/sound_recorder.h"
#include "tests/support/toolkit/canvas_pixels.h"
#include "tests/support/toolkit/pictures.h"
#include "tests/support/wav.h"
#include "toolkit/core/resource_types.h"
#include "toolkit/core/ticks.h"

namespace {

using enum CommandCode;

class Performers : public PageFixture {
protected:
    static constexpr RECT kScene{0, 0, 12, 3};

    Performers() {
        page = MakePage("Page", CMoxFill::Solid(kBlack));
        stage.SetBounds(kScene);
    }

    // The window's pixels after the next tick, of which only what was invalidated has been painted.
    Picture Tick() {
        clock.Advance(kMsPerTick);
        window.Tick();
        return Scene();
    }

    Picture Scene() {
        UpdateWindow(window.Handle());
        return PictureOf(WindowDC{window.Handle()}.get(), kScene);
    }

    void SetBackdrop(const Picture& picture) {
        std::unique_ptr<CMoxCanvas> source;
        ASSERT_EQ(stage.CreateDefaultCanvas(kScene, source), StatusOk);
        Paint(*source, picture);
        stage.SetBackdropSource(source.get());
        ASSERT_EQ(stage.CreateBackdrop({}, CanvasFlags::Offscreen), StatusOk);
        stage.SetBackdropSource(nullptr);
    }

    CMoxStage& stage = *app.GetMedia().GetStage();
};

// A walker with a white hat goes over a flat puddle and behind a post, and meets a guard. It calls
// out, which sends the guard off, and turns and leaves the way it came.
TEST_F(Performers, ADirectorPartPlaysACastOnThePage) {
    enum { kWalker = 1, kHat, kGuard, kPuddle, kPost, kCall };
    const Action carryHat = Tell(1, CommandCode::MoveTo, PackHalves(0, -1), 1);
    const Action step = Do(StepSequence);
    const Action stride = Do(SelectSequence, 1);
    AddActor(
        resources, kWalker,
        {.definition = FromTemplate({.canFlipHorizontally = true}),
         .cels = {Shape({"RY"}, {0, 1})},
         .script = {{{When(ActorRule::Contact, 1)}, {stride, Tell(1, Show)}, {step, carryHat}},
                    {{Never()},
                     {Do(PlaySound, kCall), Tell(Action::kToContactPartner, SetRect, 1),
                      Do(TurnHorizontally), stride},
                     {step, carryHat}}},
         .sequences = {Walk({0, 2})},
         .children = {ActorAt(kHat)},
         .contacts = {{kActorKind, kGuard, kOwnModule, ContactTest::BoxOverlap, {0, 0, 2, 1}}}});
    AddActor(resources, kHat, {.cels = {Block(1, 1, 'W')}});
    AddActor(resources, kGuard,
             {.cels = {Block(1, 1, 'R')},
              .script = {{{When(ActorRule::Signal, 1)}, {Do(Show)}}, Walking()},
              .sequences = {Walk({0, 1})}});
    AddProp(resources, kPuddle, Block(2, 1, 'B'));
    AddProp(resources, kPost, Block(1, 3, 'G'));
    resources.Add(kResSound, kCall, ToneWav(440, 200));
    resources.Add(kResCastList, 1,
                  Encode(CastList{ActorAt(kWalker, {1, 1}), ActorAt(kGuard, {1, 10}),
                                  PropAt(kPuddle, {1, 2}, 5), PropAt(kPost, {0, 6})}));
    LoadResources();
    SetBackdrop({"KKKKKKKKKKKK", "KKKKKKKKKKKK", "YYYYYYYYYYYY"});
    app.GetMedia().OpenSound(8, 22050, 1);
    SoundRecorder recorder;
    auto& part =
        page->AddChild<CMoxDirectorPart>(CMoxDirectorInfo{"Play", page.get(), kScene, {1}});
    ShowPage();
    part.GetDirector()->SetAutoRefill(false);

    const Picture film[] = {
        {"KKKWKKGKKKKK", "KKRYKKGKKKRK", "YYYYYYGYYYYY"},
        {"KKKKKWGKKKKK", "KKBBRYGKKKRK", "YYYYYYGYYYYY"},
        {"KKKKKKGWKKKK", "KKBBKKGYKKRK", "YYYYYYGYYYYY"},
        {"KKKKKKGKKWKK", "KKBBKKGKYRRK", "YYYYYYGYYYYY"},
        {"KKKKKKGWKKKK", "KKBBKKGRKKKR", "YYYYYYGYYYYY"},
    };
    for (const Picture& frame : film)
        EXPECT_EQ(Tick(), frame);
    EXPECT_TRUE(recorder.Hears(440));

    for (int i = 0; i < 8; ++i)
        Tick();
    EXPECT_EQ(Scene(), (Picture{"KKKKKKGKKKKK", "KKBBKKGKKKKK", "YYYYYYGYYYYY"}));
    EXPECT_EQ(part.GetDirector()->GetWaitingList().GetCount(), 2);

    window.SetPage(nullptr);
    EXPECT_EQ(part.GetDirector(), nullptr);
    EXPECT_EQ(stage.GetLayerList(), nullptr);
}

TEST_F(Performers, AnActorPartsActorWalksThroughItsRectangleAgainAndAgain) {
    AddActor(resources, 1,
             {.definition = {.h = {1, 1, true}},
              .cels = {Block(2, 1)},
              .script = {Walking()},
              .sequences = {Walk({0, 2})}});
    LoadResources();
    page->AddChild<CMoxActorPart>(CMoxActorInfo{"Empty", page.get(), kScene});
    auto& part =
        page->AddChild<CMoxActorPart>(CMoxActorInfo{"Walker", page.get(), {0, 0, 6, 1}, {1}});
    EXPECT_EQ(part.GetActor(), nullptr);
    ShowPage();

    std::string film;
    for (int i = 0; i < 7; ++i)
        film += Tick().front().substr(0, 7) + ' ';
    EXPECT_EQ(film, "KKKKKKK KKKRRKK KKKKKRK KKKKKKK KKKKKKK KKKKKKK KKKRRKK ");

    ASSERT_EQ(part.GetActor()->SetState(kStateDiscarded), StatusOk);
    EXPECT_EQ(Tick().front(), "KKKKKKKKKKKK");
    EXPECT_EQ(part.GetActor(), nullptr);
}

TEST_F(Performers, APartWhoseResourcesAreMissingThrowsWhenItIsShown) {
    page->AddChild(CMoxActorInfo{"Nobody", page.get(), kScene, {1}}.CreatePart());
    EXPECT_THROW(ShowPage(), CMemoryException);

    const auto other = MakePage("Other");
    other->AddChild(CMoxDirectorInfo{"No cast", other.get(), kScene, {1}}.CreatePart());
    EXPECT_THROW(window.SetPage(other.get()), CResourceException);
}

}  // namespace
