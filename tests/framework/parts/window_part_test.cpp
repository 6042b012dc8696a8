#include "framework/parts/window_part.h"

#include "framework/parts/edit_box_part.h"
#include "framework/video/window_rect.h"
#include "platform/win32/scopes.h"
#include "tests/framework/parts/parts_fixture.h"

namespace {

class WindowPart : public PartsFixture {
protected:
    static RECT PlaceOf(const CMoxWindowPart& part) {
        return GetWindowRectKind(*CWnd::FromHandle(part.GetControlHandle()),
                                 RectKind::WindowInParent);
    }

    CMoxPart& panel = Add<CMoxPart>(CMoxPartInfo{"Panel", page.get(), {100, 50, 400, 300}});
    CMoxEditBoxInfo info{"Edit", &panel, {10, 10, 110, 40}};
};

TEST_F(WindowPart, HasItsWindowOnlyWhileItsPageIsShown) {
    const UniqueFont font{CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial")};
    info.controlId = 77;
    info.font = font.get();
    const auto& edit = Add<CMoxEditBoxPart>(info);
    EXPECT_EQ(edit.GetControlHandle(), nullptr);

    // The page hears of each broadcast before its parts do.
    Log seen;
    page->onEvent = [&](const CMoxEventContext& context) {
        HWND field = edit.GetControlHandle();
        const char* state = IsWindowVisible(field) ? " shown" : " hidden";
        seen.push_back(EventName(context.event) + (field ? state : " none"));
    };
    for (int round = 0; round < 2; ++round) {
        ShowPage();
        HWND field = GetDlgItem(window.Handle(), 77);
        ASSERT_EQ(field, edit.GetControlHandle());
        EXPECT_EQ(SendMessageA(field, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(font.get()));
        SendMessageA(field, WM_CHAR, 'x', 0);
        EXPECT_EQ(GetWindowTextLengthA(field), 1);

        window.SetPage(nullptr);
        EXPECT_FALSE(IsWindow(field));
        EXPECT_EQ(std::exchange(seen, {}),
                  (Log{"ACTIVATE none", "SHOWN hidden", "HIDING shown", "DEACTIVATE hidden"}));
    }
    page->onEvent = nullptr;
}

TEST_F(WindowPart, MovesShowsAndHidesItsWindowWithItself) {
    auto& whole = panel.AddChild<CMoxEditBoxPart>(info);
    info.windowRect = {2, 3, 50, 20};
    auto& inner = panel.AddChild<CMoxEditBoxPart>(info);
    inner.Show(false);
    ShowPage();
    EXPECT_EQ(PlaceOf(whole), (RECT{110, 60, 210, 90}));
    EXPECT_EQ(PlaceOf(inner), (RECT{112, 63, 160, 80}));

    whole.SetRect({0, 0, 50, 20});
    EXPECT_EQ(PlaceOf(whole), (RECT{100, 50, 150, 70}));
    panel.SetRect({0, 0, 300, 250});
    EXPECT_EQ(PlaceOf(inner), (RECT{12, 13, 60, 30}));

    EXPECT_FALSE(IsWindowVisible(inner.GetControlHandle()));
    inner.Show(true);
    whole.Show(false);
    EXPECT_TRUE(IsWindowVisible(inner.GetControlHandle()));
    EXPECT_FALSE(IsWindowVisible(whole.GetControlHandle()));
}

TEST_F(WindowPart, RepaintsItsWindowAtOnceWhenTheWholePageIs) {
    const auto& edit = Add<CMoxEditBoxPart>(info);
    ShowPage();
    HWND field = edit.GetControlHandle();
    Pump();
    PatBlt(WindowDC{field}.get(), 0, 0, 100, 30, BLACKNESS);
    CMoxEvent{PN_BROADCAST, PBC_REPAINT}.BroadcastEvent(*page);
    EXPECT_THAT(WindowPixels(field, {10, 10, 12, 12}), testing::Each(GetSysColor(COLOR_WINDOW)));
}

TEST_F(WindowPart, WithoutAControlMakesNoWindow) {
    auto& part = Add<CMoxWindowPart>(CMoxWindowPartInfo{"Bare", page.get(), {0, 0, 9, 9}, 5});
    ShowPage();
    part.SetRect({1, 1, 20, 20});
    part.Show(false);
    window.RepaintAll();
    EXPECT_EQ(GetWindow(window.Handle(), GW_CHILD), nullptr);
}

}  // namespace
