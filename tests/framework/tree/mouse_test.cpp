#include <algorithm>

#include "tests/support/framework/page_fixture.h"
#include "tests/support/wav.h"
#include "toolkit/core/resource_types.h"
#include "toolkit/sound/sound_manager.h"

namespace {

constexpr POINT kInside{15, 15};
constexpr POINT kOutside{300, 300};

class Mouse : public PageFixture {
protected:
    // Replaces the page by one whose only part, P, lies under kInside.
    Probe<>& ShowPart(MouseMode mode) {
        page = MakePage("Page");
        CMoxPartInfo info{"P", page.get(), {10, 10, 50, 50}};
        info.mouseMode = mode;
        auto& part = page->AddChild<Probe<>>(info);
        ShowPage();
        MoveTo(kInside);
        events.clear();
        return part;
    }

    auto TakeClicks() { return std::ranges::count(TakeEvents(), "P CLICK"); }
};

TEST_F(Mouse, EachModeTellsADoubleClickInItsOwnWay) {
    const struct {
        MouseMode mode;
        Log press, release, rest;
    } cases[] = {
        {MouseMode::Plain, {"P PRESS"}, {"P RELEASE"}, {"P DBLCLK", "P RELEASE"}},
        {MouseMode::ClickOnPress, {"P PRESS", "P RELEASE", "P CLICK"}, {}, {"P DBLCLK"}},
        {MouseMode::AutoRepeat, {"P PRESS", "P CLICK"}, {"P RELEASE"}, {"P DBLCLK", "P RELEASE"}},
        {MouseMode::Button, {"P PRESS"}, {"P RELEASE", "P CLICK"}, {"P DBLCLK", "P RELEASE"}},
    };
    for (const auto& [mode, press, release, rest] : cases) {
        SCOPED_TRACE(static_cast<int>(mode));
        ShowPart(mode);
        SendMouse(WM_RBUTTONDOWN, kInside);
        Press(kInside);
        EXPECT_EQ(TakeEvents(), press);
        EXPECT_EQ(GetCapture(), window.Handle());
        Release(kInside);
        EXPECT_EQ(TakeEvents(), release);
        EXPECT_EQ(GetCapture(), nullptr);
        SendMouse(WM_LBUTTONDBLCLK, kInside);
        Release(kInside);
        EXPECT_EQ(TakeEvents(), rest);
    }
}

TEST_F(Mouse, AnUnknownModeIgnoresTheMouse) {
    ShowPart(static_cast<MouseMode>(4));
    Press(kInside);
    EXPECT_EQ(TakeEvents(), Log{});
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Mouse, ADraggedButtonKeepsTheMouseAndClicksOnlyWhenReleasedInside) {
    const auto& part = ShowPart(MouseMode::Button);
    unlogged.clear();
    Press(kInside);
    MoveTo({-5, -7});
    EXPECT_EQ(part.GetMousePoint(), (POINT{-5, -7}));
    EXPECT_EQ(part.GetPressPoint(), kInside);
    Release(kOutside);
    EXPECT_EQ(TakeEvents(), (Log{"P PRESS", "P MOUSEMOVE", "P LEAVE", "P MOUSEMOVE", "P RELEASE",
                                 "P MOUSEMOVE", "Page MOUSEMOVE", "Page ENTER"}));

    Press(kInside);
    MoveTo(kOutside);
    Release(kInside);
    EXPECT_EQ(TakeClicks(), 1);

    Press(kOutside);
    Release(kInside);
    EXPECT_EQ(TakeClicks(), 0);
}

TEST_F(Mouse, APartIsEnteredBeforeAPressThatComesWithoutAMove) {
    ShowPart(MouseMode::Plain);
    SendMouse(WM_LBUTTONDOWN, kOutside);
    EXPECT_EQ(TakeEvents(), (Log{"P LEAVE", "Page ENTER", "Page PRESS"}));
}

TEST_F(Mouse, AHeldPartRepeatsWhileThePointerIsOverIt) {
    ShowPart(MouseMode::AutoRepeat);
    Press(kInside);
    Advance(200);
    EXPECT_EQ(TakeClicks(), 1);
    Advance(800);
    EXPECT_EQ(TakeClicks(), 4);

    MoveTo(kOutside);
    Advance(1000);
    EXPECT_EQ(TakeClicks(), 0);
    MoveTo(kInside);
    Advance(500);
    EXPECT_EQ(TakeClicks(), 2);

    Release(kInside);
    Advance(1000);
    EXPECT_EQ(TakeClicks(), 0);
}

TEST_F(Mouse, DeactivationEndsAPressWithoutAnEvent) {
    for (const MouseMode mode : {MouseMode::AutoRepeat, MouseMode::Button}) {
        ShowPart(mode);
        Press(kInside);
        events.clear();
        SendMessageA(window.Handle(), WM_ACTIVATEAPP, FALSE, 0);
        Advance(1000);
        EXPECT_EQ(TakeEvents(), Log{});
        EXPECT_EQ(GetCapture(), nullptr);
        Release(kInside);
        EXPECT_EQ(TakeClicks(), 0);
    }
}

TEST_F(Mouse, APartThatSwitchedPagesIsNoLongerHeldWhenItsPageReturns) {
    const auto other = MakePage("Other");
    auto& part = ShowPart(MouseMode::AutoRepeat);
    part.onEvent = [&](const CMoxEventContext& context) {
        if (context.event == CMoxEvent{PN_NOTIFY, PNF_CLICK})
            window.SetPage(other.get());
    };
    Click(kInside);
    ShowPage();
    MoveTo(kInside);
    Advance(1000);
    EXPECT_EQ(TakeEvents(), Log{"P ENTER"});
    EXPECT_FALSE(part.IsButtonDown());
}

TEST_F(Mouse, ThePageMayBeDeletedByAnyEventOfAClick) {
    for (const MouseMode mode :
         {MouseMode::Plain, MouseMode::ClickOnPress, MouseMode::AutoRepeat, MouseMode::Button}) {
        int fatalEvent = 0;
        do {
            ++fatalEvent;
            auto& part = ShowPart(mode);
            int count = 0;
            part.onEvent = [&](auto&) {
                if (++count == fatalEvent)
                    page.reset();
            };
            MoveTo(kOutside);
            SendMouse(WM_LBUTTONDOWN, kInside);
            Advance(300);
            Release(kInside);
            SendMouse(WM_LBUTTONDOWN, kInside);
            Release(kOutside);
            EXPECT_EQ(GetCapture(), nullptr);
            EXPECT_EQ(window.GetPage(), page.get());
        } while (!page);
        EXPECT_GT(fatalEvent, 8);
        page.reset();
    }
}

TEST_F(Mouse, APartOfAPageThatIsNotShownLeavesTheMouseAlone) {
    page->CaptureMouse();
    page->UpdateNow();
    page->InvalidateArea({0, 0, 5, 5});
    EXPECT_EQ(GetCapture(), nullptr);
    SetCapture(window.Handle());
    page->ReleaseMouse();
    EXPECT_EQ(GetCapture(), window.Handle());
}

TEST_F(Mouse, OnlyTheSourceSoundsAndItsSoundsGoWithIt) {
    constexpr int kEnter = 1, kLeave = 2, kClick = 3, kParents = 4;
    for (const int id : {kEnter, kLeave, kClick, kParents})
        resources.Add(kResSound, id, ToneWav(440, 50));
    LoadResources();
    app.GetMedia().OpenSound(8, 22050, 1);
    const auto played = [&] {
        std::vector<int> ids;
        for (const int id : {kEnter, kLeave, kClick, kParents}) {
            if (app.GetMedia().GetSoundManager()->FindCached(id, CMoxResRef::kOwnModule))
                ids.push_back(id);
        }
        return ids;
    };

    CMoxPartInfo info{"Parent", page.get(), {}};
    for (const PartSound slot : {PartSound::Enter, PartSound::Leave, PartSound::Click})
        info.SetSound(slot, {kParents});
    CMoxPart& parent = page->AddChild(info.CreatePart());
    info = {"Child", &parent, {10, 10, 50, 50}};
    info.mouseMode = MouseMode::Button;
    info.SetSound(PartSound::Enter, {kEnter});
    info.SetSound(PartSound::Leave, {kLeave});
    info.SetSound(PartSound::Click, {kClick});
    parent.AddChild(info.CreatePart());
    ShowPage();

    Press(kInside);
    EXPECT_EQ(played(), std::vector{kEnter});
    Release(kInside);
    EXPECT_EQ(played(), (std::vector{kEnter, kClick}));
    MoveTo(kOutside);
    EXPECT_EQ(played(), (std::vector{kEnter, kLeave, kClick}));
    page.reset();
    EXPECT_THAT(played(), testing::IsEmpty());
}

}  // namespace
