// The frame, the view, the document and the dialog, put together as a program does it.
#include "engine/stage/stage.h"
#include "framework/host/commands.h"
#include "framework/host/dialog.h"
#include "framework/host/document.h"
#include "framework/host/frame.h"
#include "framework/host/view.h"
#include "framework/tree/effect.h"
#include "framework/video/window_rect.h"
#include "platform/window/doc_template.h"
#include "tests/support/framework/page_fixture.h"
#include "toolkit/graphics/canvas.h"
#include "toolkit/sound/sound_manager.h"

namespace {

constexpr COLORREF kGreen = RGB(0, 255, 0);

std::unique_ptr<Probe<CMoxPage>> GreenPage(const std::string& name) {
    return std::make_unique<Probe<CMoxPage>>(CMoxPageInfo{name, CMoxFill::Solid(kGreen)});
}

std::string ShownPage() {
    const CMoxPage* page = GetActiveMoxView()->GetPageWindow().GetPage();
    return page ? page->GetInfo().name : "none";
}

RECT ClientOnScreen(const CWnd& window) {
    return GetWindowRectKind(window, RectKind::ClientOnScreen);
}

class TwoPages : public CMoxDocument {
public:
    void CreatePages() override {
        AddPage(GreenPage("Home"));
        AddPage(GreenPage("Another"));
        steps.emplace_back("pages");
    }
    void LoadData() override {
        steps.push_back("data behind " + ShownPage());
        if (whileLoading)
            whileLoading();
    }
    void LoadCompleted() override { steps.emplace_back("completed"); }

    Log steps;
    std::function<void()> whileLoading;
};

// The windows exist; the show starts with the first Pump.
class Show : public AppFixture {
protected:
    explicit Show(const ApplicationArea& area = {}) : AppFixture(area) {
        app.AddDocTemplate(CSingleDocTemplate::Of<TwoPages, CMoxFrame, CMoxView>(0));
        EXPECT_TRUE(app.OnFileNew());
    }

    static CWnd& Frame() { return *AfxGetMainWnd(); }
    static CMoxView& View() { return *GetActiveMoxView(); }
    static CMoxWindow& Window() { return View().GetPageWindow(); }
    static TwoPages& Document() { return dynamic_cast<TwoPages&>(View().GetMoxDocument()); }
    static bool IsTopmost() {
        return GetWindowLongA(Frame().Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST;
    }
    static void Send(UINT command) { SendMessageA(Frame().Handle(), WM_COMMAND, command, 0); }

    // Shows a page of 332 x 159 in a dialog, and lets it act once the dialog's loop runs.
    static int RunDialog(const std::function<void(CMoxPage&)>& act) {
        CMoxPageInfo info{"Prompt", CMoxFill::Solid(kWhite)};
        info.rect = {0, 0, 332, 159};
        auto page = std::make_unique<Probe<CMoxPage>>(info);
        page->onEvent = [&act, &self = *page](const CMoxEventContext& context) {
            if (context.event == CMoxEvent{PN_BROADCAST, PBC_SHOWN})
                PostMessageA(self.GetHostWindow()->Handle(), WM_LBUTTONDBLCLK, 0, 0);
            if (context.event == CMoxEvent{PN_NOTIFY, PNF_DBLCLK})
                act(self);
        };
        return CMoxDialog{std::move(page)}.DoModal(&Frame());
    }
};

// Its probe notes what the page window showed when it was asked, and on which thread. The notes
// are read once the answer has been taken.
class WatchedProbe : public CMoxSoundManager {
public:
    WatchedProbe() : CMoxSoundManager{8, 22'050, 1} {}

    DeviceQuestion ProbeQuestion() const override {
        return [window = window, watched = watched] {
            watched->seen = WindowPixels(window, {0, 0, 1, 1});
            watched->thread = GetCurrentThreadId();
            return false;
        };
    }

    struct Watched {
        std::vector<COLORREF> seen;
        DWORD thread = 0;
    };

    HWND window = nullptr;
    const std::shared_ptr<Watched> watched = std::make_shared<Watched>();
};

struct ShowWithSound : Show {
    ShowWithSound() {
        EXPECT_EQ(sound.Init(0, 0, nullptr), StatusOk);
        sound.window = Window().Handle();
        app.GetMedia().GetStage()->SetSoundManager(&sound);
    }
    ~ShowWithSound() override { app.GetMedia().GetStage()->SetSoundManager(nullptr); }

    WatchedProbe sound;
};

TEST_F(ShowWithSound, AsksForTheSoundDeviceBesideTheProgramOnceTheFirstPageIsDrawn) {
    Pump();
    EXPECT_FALSE(sound.DigitalPresent());
    EXPECT_EQ(sound.watched->seen, std::vector{kGreen});
    EXPECT_NE(sound.watched->thread, GetCurrentThreadId());
}

TEST_F(Show, StartsFromTheMessageLoopInTheMiddleOfABlackScreen) {
    EXPECT_EQ(Document().steps, Log{});
    Pump();
    EXPECT_EQ(Document().steps, (Log{"pages", "data behind none", "completed"}));
    EXPECT_EQ(ShownPage(), "Home");

    EXPECT_TRUE(IsTopmost());
    EXPECT_EQ(ClientOnScreen(View()), (RECT{0, 0, 1024, 768}));
    EXPECT_EQ(ClientOnScreen(Window()), (RECT{192, 144, 832, 624}));
    EXPECT_EQ(WindowPixels(nullptr, {191, 144, 193, 145}), (std::vector{kBlack, kGreen}));
}

struct WindowedShow : Show {
    WindowedShow() : Show({.size = {320, 200}, .fullScreen = false, .topmost = false}) {}
};

TEST_F(WindowedShow, FitsTheFrameAroundTheAreaAndCentresIt) {
    Pump();
    RECT outer{};
    GetWindowRect(Frame().Handle(), &outer);
    EXPECT_EQ(outer.left, (1024 - RectWidth(outer)) / 2);
    EXPECT_EQ(outer.top, (768 - RectHeight(outer)) / 2);
    EXPECT_EQ(RectSize(ClientOnScreen(Frame())), (SIZE{320, 200}));
    EXPECT_EQ(ClientOnScreen(Window()), ClientOnScreen(Frame()));
    EXPECT_FALSE(IsTopmost());
}

TEST_F(Show, GoesFromPageToPageByNameAndByCommand) {
    Pump();
    Send(ID_PAGE_PREVIOUS);
    EXPECT_EQ(ShownPage(), "Home");
    View().ShowPage("Another");
    CMoxEvent{0, ID_PAGE_PREVIOUS}.SendEvent(*Window().GetPage());
    EXPECT_EQ(ShownPage(), "Home");
    View().ShowPage("home");
    EXPECT_EQ(ShownPage(), "none");
    Send(ID_PAGE_HOME);
    EXPECT_EQ(ShownPage(), "Home");

    View().ShowPage("Another");
    Document().DeleteContents();
    Send(ID_PAGE_PREVIOUS);
    Send(ID_PAGE_HOME);
    EXPECT_EQ(ShownPage(), "none");
}

TEST_F(Show, AReplacedPageIsDeletedAndTheHomePageFollows) {
    Pump();
    const WeakRef old{Document().GetHomePage()};
    EXPECT_FALSE(Document().AddPage(nullptr));
    EXPECT_TRUE(Document().AddPage(GreenPage("Home")));
    EXPECT_TRUE(Document().AddPage(GreenPage("Another")));
    EXPECT_FALSE(old);
    Send(ID_PAGE_HOME);
    EXPECT_EQ(ShownPage(), "Home");
}

TEST_F(Show, ASplashStaysForItsTimeAlsoAcrossTheCountersWrap) {
    clock.Advance(ManualClock::kWrap - NowMs() - 1000);
    Document().SetSplashPage(GreenPage("Splash"));
    Document().SetSplashTime(1000);
    Pump();
    EXPECT_THAT(Document().steps, testing::Contains("data behind Splash"));
    Advance(1150);
    EXPECT_EQ(ShownPage(), "Splash");
    Advance(50);
    EXPECT_EQ(ShownPage(), "Home");
    Send(ID_PAGE_PREVIOUS);
    EXPECT_EQ(ShownPage(), "Home");
}

TEST_F(Show, ASplashThatEndsItselfStillWaitsForTheData) {
    auto splash = GreenPage("Splash");
    splash->onEvent = [](const CMoxEventContext& context) {
        if (context.event == CMoxEvent{PN_BROADCAST, PBC_ACTIVATE})
            CMoxEvent{0, ID_SPLASH_END}.SendEvent(*context.source);
    };
    Document().SetSplashPage(std::move(splash));
    Document().SetSplashTime(60'000);
    Document().whileLoading = [&] { Advance(900); };
    Pump();
    EXPECT_EQ(ShownPage(), "Splash");
    Advance(300);
    EXPECT_EQ(ShownPage(), "Home");
}

// Whitens the window in its first step, and looks at it in the second.
class Flash : public CMoxEffect, CMoxEffectStep {
public:
    explicit Flash(std::function<void()> look) : m_look(std::move(look)) {}

    CMoxEffectStep* GetCurrentStep() override { return this; }
    void Begin(CMoxCanvas&, const RECT&) override {}
    bool Advance(CMoxCanvas& target) override {
        if (std::exchange(m_drawn, true)) {
            m_look();
            return true;
        }
        target.FillPortRect(nullptr, WHITENESS);
        return false;
    }
    void End() override {}

private:
    std::function<void()> m_look;
    bool m_drawn = false;
};

TEST_F(Show, NoPageIsPaintedOverAnEffectBetweenItsSteps) {
    Pump();
    std::vector<COLORREF> seen;
    const auto look = [&] { seen.push_back(WindowPixels(Window().Handle(), {0, 0, 1, 1})[0]); };
    Document().FindPage("Another")->SetEffects(std::make_unique<Flash>(look), nullptr);
    View().ShowPage("Another");
    look();
    EXPECT_EQ(seen, (std::vector{kWhite, kGreen}));
}

TEST_F(Show, ThePageHearsOfPalettesDeactivationAndTheEnd) {
    Pump();
    Log heard;
    auto page = GreenPage("Heard");
    page->onEvent = [&](const auto& context) { heard.push_back(EventName(context.event)); };
    Document().AddPage(std::move(page));
    View().ShowPage("Heard");
    const HWND frame = Frame().Handle();

    SendMessageA(Window().Handle(), WM_LBUTTONDOWN, 0, 0);
    ASSERT_EQ(GetCapture(), Window().Handle());
    SendMessageA(frame, WM_ACTIVATEAPP, FALSE, 0);
    EXPECT_EQ(GetCapture(), nullptr);

    heard.clear();
    SendMessageA(frame, WM_PALETTECHANGED, reinterpret_cast<WPARAM>(frame), 0);
    EXPECT_EQ(heard, Log{});
    SendMessageA(frame, WM_PALETTECHANGED, reinterpret_cast<WPARAM>(GetDesktopWindow()), 0);
    EXPECT_EQ(SendMessageA(frame, WM_QUERYNEWPALETTE, 0, 0), TRUE);
    EXPECT_EQ(heard, (Log{"REPAINT", "REPAINT"}));

    CMoxEvent{0, ID_APP_EXIT}.SendEvent(*Window().GetPage());
    EXPECT_TRUE(IsWindow(frame));
    heard.clear();
    Pump();
    EXPECT_FALSE(IsWindow(frame));
    EXPECT_EQ(heard, (Log{"HIDING", "DEACTIVATE"}));
}

TEST_F(Show, ADialogEndsWithWhatItsPageSends) {
    Pump();
    const struct {
        UINT command;
        int result;
    } cases[] = {
        {ID_DLG_OK, IDOK}, {ID_DLG_CANCEL, IDCANCEL}, {ID_DLG_YES, IDYES}, {ID_DLG_NO, IDNO}};
    for (const auto& row : cases)
        EXPECT_EQ(RunDialog([&](CMoxPage& page) {
                      CMoxEvent{0, row.command}.SendEvent(page);
                  }),
                  row.result);
}

TEST_F(Show, ADialogWhoseCanvasesCannotBeMadeFailsAndGivesTheFrameBack) {
    Pump();
    CMoxPageInfo vast{"Vast"};
    vast.rect = {0, 0, 100'000, 100'000};
    EXPECT_EQ(CMoxDialog{std::make_unique<CMoxPage>(vast)}.DoModal(&Frame()), -1);
    EXPECT_TRUE(IsWindowEnabled(Frame().Handle()));
}

TEST_F(Show, ADialogIsNothingButItsPageAndPassesOtherCommandsOn) {
    Pump();
    View().ShowPage("Another");
    RunDialog([](CMoxPage& page) {
        constexpr RECT kCentred{346, 305, 678, 464};
        const CMoxWindow& window = *page.GetHostWindow();
        RECT dialog{};
        GetWindowRect(GetParent(window.Handle()), &dialog);
        EXPECT_EQ(dialog, kCentred);
        EXPECT_EQ(ClientOnScreen(window), kCentred);
        page.UpdateNow();
        EXPECT_THAT(WindowPixels(window.Handle(), page.GetAbsoluteRect()), testing::Each(kWhite));

        CMoxEvent{0, ID_PAGE_HOME}.SendEvent(page);
        CMoxEvent{0, ID_DLG_OK}.SendEvent(page);
    });
    EXPECT_EQ(ShownPage(), "Home");
}

}  // namespace
