#include "framework/tree/effect.h"
#include "tests/support/framework/page_fixture.h"
#include "tests/support/gdi_leak_check.h"
#include "tests/support/toolkit/canvas_pixels.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr POINT kAnywhere{100, 100};

class PageWindow : public PageFixture {
protected:
    PageWindow() {
        window.SetPage(a.get());
        events.clear();
    }

    // Does something the first time that a broadcast reaches a page, after logging it.
    static void Upon(Probe<CMoxPage>& target, UINT id, std::function<void()> action) {
        target.onEvent = [log = target.onEvent, id,
                          pending = std::make_shared<std::function<void()>>(std::move(action))](
                             CMoxEventContext& context) {
            log(context);
            if (context.event == CMoxEvent{PN_BROADCAST, id} && *pending)
                std::exchange(*pending, nullptr)();
        };
    }

    COLORREF OnScreenNow() const {
        return WindowPixels(window.Handle(), RectAt(kAnywhere, {1, 1})).front();
    }

    std::unique_ptr<Probe<CMoxPage>> a = MakePage("A", CMoxFill::Solid(kRed));
    std::unique_ptr<Probe<CMoxPage>> b = MakePage("B", CMoxFill::Solid(kBlue));
};

TEST_F(PageWindow, PaintsTheNewPageBetweenTheSecondAndThirdOfFourBroadcasts) {
    window.SetPage(a.get());
    EXPECT_EQ(TakeEvents(), Log{});

    Upon(*b, PBC_ACTIVATE, [&] {
        EXPECT_FALSE(a->IsOnScreen() || b->IsOnScreen());
        EXPECT_EQ(b->GetHostWindow(), &window);
        // As happens behind a message box.
        RedrawWindow(window.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        EXPECT_EQ(OnScreenNow(), kRed);
    });
    Upon(*b, PBC_SHOWN, [&] { EXPECT_EQ(OnScreenNow(), kBlue); });
    Upon(*a, PBC_DEACTIVATE, [&] { EXPECT_EQ(a->GetHostWindow(), &window); });
    window.SetPage(b.get());
    EXPECT_EQ(TakeEvents(), (Log{"A HIDING", "B ACTIVATE", "B SHOWN", "A DEACTIVATE"}));
    EXPECT_EQ(a->GetHostWindow(), nullptr);
    EXPECT_EQ(window.GetPreviousPage(), a.get());

    window.SetPage(nullptr);
    EXPECT_EQ(TakeEvents(), (Log{"B HIDING", "B DEACTIVATE"}));
    EXPECT_EQ(OnScreenNow(), kBlack);
}

TEST_F(PageWindow, ASwitchFromWithinASwitchLeavesEveryPageInOrder) {
    const Log back{"A HIDING", "B ACTIVATE", "B SHOWN", "A DEACTIVATE",
                   "B HIDING", "A ACTIVATE", "A SHOWN", "B DEACTIVATE"};
    for (const auto& [handler, id] : {std::pair{a.get(), PBC_HIDING},
                                      {b.get(), PBC_ACTIVATE},
                                      {b.get(), PBC_SHOWN},
                                      {a.get(), PBC_DEACTIVATE}}) {
        Upon(*handler, id, [&] { window.SetPage(a.get()); });
        window.SetPage(b.get());
        EXPECT_EQ(TakeEvents(), back) << id;
        EXPECT_TRUE(a->IsCurrentPage());
        EXPECT_EQ(b->GetHostWindow(), nullptr);
    }
}

TEST_F(PageWindow, StillSwitchesAfterAPageHasFailedToActivate) {
    Upon(*b, PBC_ACTIVATE, [] { throw std::runtime_error{"No memory for the actor"}; });
    EXPECT_THROW(window.SetPage(b.get()), std::runtime_error);
    ShowPage();
    EXPECT_TRUE(page->IsCurrentPage());
    EXPECT_EQ(PixelAt(kAnywhere), kBlack);
}

TEST_F(PageWindow, ForgetsWhatIsDeleted) {
    window.SetPage(b.get());
    a.reset();
    EXPECT_EQ(window.GetPreviousPage(), nullptr);

    Press(kAnywhere);
    b.reset();
    EXPECT_EQ(window.GetPage(), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(PixelAt(kAnywhere), kBlack);

    ShowPage();
    MoveTo(kAnywhere);
    EXPECT_EQ(TakeEvents(), Log{"Page ENTER"});
}

TEST_F(PageWindow, LetsGoOfTheMouseWhenThePartThatHoldsItIsDeleted) {
    auto part = CMoxPartInfo{"Passing", a.get(), {}}.CreatePart();
    part->CaptureMouse();
    ASSERT_EQ(GetCapture(), window.Handle());
    part.reset();
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(PageWindow, WithoutCanvasesOrAWindowInvalidatesAndPaintsNothing) {
    window.FreeResources();
    EXPECT_EQ(TakeEvents(), (Log{"A HIDING", "A DEACTIVATE"}));
    window.SetPage(b.get());
    window.RepaintAll();
    b->Invalidate(Layers::WithBackground);
    EXPECT_FALSE(GetUpdateRect(window.Handle(), nullptr, FALSE));
    InvalidateRect(window.Handle(), nullptr, TRUE);
    EXPECT_EQ(PixelAt(kAnywhere), kBlack);

    CMoxWindow uncreated;
    uncreated.SetPage(a.get());
    uncreated.RepaintAll();
    EXPECT_FALSE(GetUpdateRect(window.Handle(), nullptr, FALSE));
}

TEST_F(PageWindow, GivesBackItsCanvasesAndPageWhenDeleted) {
    const auto showInPassing = [&] {
        CMoxWindow second;
        ASSERT_TRUE(second.Create({64, 48}, window, WS_VISIBLE));
        second.SetPage(b.get());
    };
    showInPassing();
    EXPECT_EQ(TakeEvents(), (Log{"B ACTIVATE", "B SHOWN", "B HIDING", "B DEACTIVATE"}));

    const GdiLeakCheck leaks;
    showInPassing();
}

TEST_F(PageWindow, RoutesAChildWindowsMouseMessagesInItsOwnCoordinates) {
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, nullptr, WS_VISIBLE, {30, 40, 90, 90}, window));
    PostMessageA(child.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 4));
    PostMessageA(window.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(33, 44));
    Pump();
    EXPECT_THAT(TakeEvents(), testing::IsSupersetOf({"A PRESS", "A RELEASE"}));
    EXPECT_EQ(a->GetPressPoint(), (POINT{33, 44}));
}

TEST_F(PageWindow, LendsItsControlsTheBrushThatItIsGiven) {
    CWnd label;
    ASSERT_TRUE(label.Create("STATIC", "    ", WS_VISIBLE, {30, 40, 90, 60}, window));
    const auto labelPixels = [&] {
        RedrawWindow(label.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        return WindowPixels(label.Handle(), {0, 0, 60, 20});
    };
    EXPECT_THAT(labelPixels(), testing::Each(GetSysColor(COLOR_3DFACE)));

    const UniqueBrush brush{CreateSolidBrush(kBlue)};
    window.SetControlBrush(brush.get());
    EXPECT_THAT(labelPixels(), testing::Each(kBlue));
}

TEST_F(PageWindow, TicksAnimateThePageAndFindTheRestingPointer) {
    SetCursorPos(kAnywhere.x, kAnywhere.y);
    Advance(500);
    EXPECT_EQ(TakeEvents(), Log{});

    window.EnableTick(true);
    Advance(200);
    EXPECT_EQ(TakeEvents(), (Log{"A TICK", "A TICKDONE", "A ENTER", "A TICK", "A TICKDONE"}));
    EXPECT_EQ(a->GetMousePoint(), kAnywhere);

    window.EnableTick(false);
    Advance(500);
    EXPECT_EQ(TakeEvents(), Log{});

    Upon(*a, PBC_TICK, [&] { window.SetPage(nullptr); });
    window.Tick();
    EXPECT_EQ(TakeEvents(), (Log{"A TICK", "A HIDING", "A DEACTIVATE"}));
}

// Takes two steps, and logs the colour that it is to end in.
class LoggedEffect : public CMoxEffect, CMoxEffectStep {
public:
    explicit LoggedEffect(Log& log) : m_log(log) {}

    CMoxEffectStep* GetCurrentStep() override { return this; }
    void Begin(CMoxCanvas& picture, const RECT& rect) override {
        m_log.push_back("begin " + PictureOf(picture, RectAt({rect.left, rect.top}, {1, 1}))[0]);
    }
    bool Advance(CMoxCanvas& target) override {
        target.FillPortRect(nullptr, WHITENESS);
        return ++m_steps == 2;
    }
    void End() override { m_log.push_back("end after " + std::to_string(m_steps)); }

private:
    Log& m_log;
    int m_steps = 0;
};

TEST_F(PageWindow, RunsThePagesEffectsInTheMiddleOfASwitch) {
    a->SetEffects(nullptr, std::make_unique<LoggedEffect>(events));
    b->SetEffects(std::make_unique<LoggedEffect>(events), nullptr);
    window.SetPage(b.get());
    EXPECT_EQ(TakeEvents(), (Log{"A HIDING", "B ACTIVATE", "begin K", "end after 2", "begin B",
                                 "end after 2", "B SHOWN", "A DEACTIVATE"}));
    EXPECT_EQ(OnScreenNow(), kBlue);
}

}  // namespace
