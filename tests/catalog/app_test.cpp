#include <string>
#include <utility>

#include "catalog/app/commands.h"
#include "catalog/app/find_window.h"
#include "framework/host/commands.h"
#include "tests/catalog/catalog_fixture.h"
#include "tests/support/e2e/desktop.h"
#include "tests/support/e2e/registry.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr int kGoodbye = 1001;
// The exit watch fires on the first tick after its period.
constexpr int kWatchStepMs = 300;

// It is hidden.
UniqueWindow MakeWindow(const std::string& caption) {
    return UniqueWindow{CreateWindowExA(0, "STATIC", caption.c_str(), WS_POPUP, 0, 0, 10, 10,
                                        nullptr, nullptr, nullptr, nullptr)};
}

TEST(WindowSearch, NeedsTheWholeClassAndAPieceOfTheCaptionsStart) {
    const UniqueWindow window = MakeWindow("Spelling Bee " + std::string(62, '.') + "LastLost");
    const struct {
        const char *windowClass, *caption;
        bool found;
    } cases[] = {
        {"Static", "ing B", true}, {"Static", "", true},      {"", "Last", true},
        {"", "LastL", false},      {"", "spelling", false},   {"STATIC", "Bee", false},
        {"Stat", "Bee", false},    {"Static", "Wasp", false}, {"", "", false},
    };
    for (const auto& [windowClass, caption, found] : cases) {
        EXPECT_EQ(FindWindowByClassAndCaption(windowClass, caption), found ? window.get() : nullptr)
            << windowClass << ", " << caption;
    }
}

using StartUp = CatalogFixture;

TEST_F(StartUp, GivesWayToATitleThatIsStillRunning) {
    Set("SETUP", "NBTitleWndCaption", "Bee");
    Set("SETUP", "DirectPlay", "1");
    const UniqueWindow title = MakeWindow("Spelling Bee");
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(MainWindow(), nullptr);
}

TEST_F(StartUp, SaysSoWhenItGetsNoMainWindow) {
    const HOOKPROC refuseWindows = [](int code, WPARAM, LPARAM)
                                       CALLBACK -> LRESULT { return code == HCBT_CREATEWND; };
    const Unique<HHOOK, UnhookWindowsHookEx> hook{
        SetWindowsHookExA(WH_CBT, refuseWindows, nullptr, GetCurrentThreadId())};

    EXPECT_FALSE(app.InitInstance());
    EXPECT_THAT(std::exchange(app.messageBoxes, {}),
                ElementsAre(StartsWith("The application could not be initialized.")));
}

class Launch : public CatalogFixture {
protected:
    // Without arguments this program ends at once.
    Launch() { Set("SETUP", "NBSetupPath", GetSystemFolder() + "rundll32.exe"); }

    bool RunsAfter(std::uint32_t milliseconds) {
        Advance(milliseconds);
        Pump();
        return MainWindow() != nullptr;
    }
};

TEST_F(Launch, FreesTheCatalogAndTheSoundDeviceFirst) {
    AddTitleWithVideo("A");
    Start();
    Click(kKeyboardButton);
    DoubleClick(LeftOfRow(0));

    SendCommand(ID_VIEW_LAUNCH);
    EXPECT_EQ(Document().GetHomePage(), nullptr);
    EXPECT_EQ(NamesOf(Document().GetTitlesByName()), "");
    EXPECT_TRUE(sounds.suspended);
    SendCommand(ID_VIEW_PREVIEW);
    EXPECT_EQ(PixelAt(kPictureSpot), kBlack);
    EXPECT_FALSE(RunsAfter(kWatchStepMs)) << "there is no delay unless one is set";
}

TEST_F(Launch, EndsWhenTheTitlesWindowShowsAndNotWhileItIsHidden) {
    Set("SETUP", "NBTitleWndCaption", "Bee");
    Set("PLAYER", "ExitDetect", "2");
    Set("PLAYER", "ExitDelay", "3000000");
    Start();
    const UniqueWindow title = MakeWindow("Spelling Bee");

    SendCommand(ID_VIEW_LAUNCH);
    EXPECT_TRUE(RunsAfter(60'000));
    ShowWindow(title.get(), SW_SHOWNA);
    EXPECT_FALSE(RunsAfter(kWatchStepMs));
}

// The time from the launch to the wrap of the clock
class LaunchNearWrap : public Launch, public testing::WithParamInterface<std::uint32_t> {};
INSTANTIATE_TEST_SUITE_P(, LaunchNearWrap, testing::Values(1000, 3000, 3100));

TEST_P(LaunchNearWrap, EndsAfterTheDelayWhateverWindowShows) {
    Set("SETUP", "NBTitleWndCaption", "Bee");
    Set("PLAYER", "ExitDelay", "3");
    Start();
    const UniqueWindow title = MakeWindow("Spelling Bee");
    ShowWindow(title.get(), SW_SHOWNA);
    SetClockBeforeWrap(GetParam());

    SendCommand(ID_VIEW_LAUNCH);
    EXPECT_TRUE(RunsAfter(3000));
    EXPECT_FALSE(RunsAfter(kWatchStepMs));
}

// The setting NBSetupPath
class LaunchOfNoFile : public Launch, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(, LaunchOfNoFile, testing::Values("", R"(C:\windows\)", R"(C:\windows)"));

TEST_P(LaunchOfNoFile, FailsAndLeavesTheProgramRunning) {
    Set("SETUP", "NBSetupPath", GetParam());
    Start();
    SendCommand(ID_VIEW_LAUNCH);
    EXPECT_EQ(std::exchange(app.messageBoxes, {}), Log{"Unable to launch Nimbal Tools title."});
    EXPECT_TRUE(RunsAfter(10'000));
}

class Closing : public CatalogFixture {
protected:
    RegistryKey uninstall{R"(Software\Microsoft\Windows\CurrentVersion\Uninstall\NBPreview)"};
};

TEST_F(Closing, DuringAVideoStillSaysGoodbye) {
    AddIntro();
    Start();
    ASSERT_TRUE(sounds.suspended);
    SendMessageA(MainWindow(), WM_APP + 1, 11, 0);
    EXPECT_EQ(MainWindow(), nullptr);
    EXPECT_THAT(sounds.Take(), ElementsAre(kGoodbye));
}

// Answers "Save" to every prompt that is up when a message to it arrives.
class PromptAnswerer : public CWnd {
public:
    PromptAnswerer() { EXPECT_TRUE(CreateEx({})); }

    int prompts = 0;

private:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_USER)
            return CWnd::WindowProc(message, wParam, lParam);
        for (HWND prompt{}; (prompt = FindWindowExA(nullptr, prompt, kDialogClass, nullptr));) {
            ++prompts;
            PostMessageA(prompt, WM_COMMAND, ID_DLG_NO, 0);
        }
        return 0;
    }
};

TEST_F(Closing, RunsOnceHoweverOftenItIsAskedFor) {
    uninstall.Write("UninstallString", "NOWHERE.EXE");
    Start();
    PromptAnswerer answerer;

    Click(kQuitButton);
    PostMessageA(MainWindow(), WM_CLOSE, 0, 0);
    PostMessageA(MainWindow(), WM_APP + 1, 11, 0);
    PostMessageA(answerer.Handle(), WM_USER, 0, 0);
    Pump();

    EXPECT_EQ(answerer.prompts, 1);
    EXPECT_EQ(MainWindow(), nullptr);
    EXPECT_THAT(sounds.Take(), ElementsAre(kGoodbye));
}

}  // namespace
