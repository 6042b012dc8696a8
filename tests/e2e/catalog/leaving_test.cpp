// Quitting, uninstalling, and handing over to a title or to another copy.
#include "catalog/app/commands.h"
#include "tests/e2e/catalog/catalog_fixture.h"
#include "tests/support/e2e/input.h"
#include "tests/support/sound_recorder.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

constexpr const char* kStandInClass = "StandIn";

// The prompt lies in the middle of the page.
constexpr POINT kPromptCorner{154, 161};
constexpr POINT kSave{kPromptCorner.x + 109, kPromptCorner.y + 114};
constexpr POINT kDelete{kPromptCorner.x + 223, kPromptCorner.y + 114};

class StandInFixture : public CatalogFixture {
protected:
    ~StandInFixture() override {
        while (HWND window = StandIn()) {
            PostMessageA(window, WM_CLOSE, 0, 0);
            if (!WaitUntilGone(window))
                break;
        }
    }

    static HWND StandIn() { return FindWindowA(kStandInClass, nullptr); }

    static HWND WaitForStandIn() {
        EXPECT_TRUE(WaitUntil(StandIn)) << "Nothing was started";
        return StandIn();
    }

    std::string standIn =
        folder.Copy(BuildPath("tests/e2e/catalog/stand_in.exe"), R"(MY GAME\GAME.EXE)");
};

class Closing : public StandInFixture {
protected:
    void QuitToThePrompt(const std::string& command) {
        uninstallKey.Write("UninstallString", command);
        Start();
        ClickOn(kQuit);
        Sight save = CelAt({kPromptCorner.x + 63, kPromptCorner.y + 80}, "save_normal");
        save.area = Inflated(save.area, 4, 4);
        ASSERT_TRUE(Sees(save));
    }

    std::string uninstaller = '"' + standIn + "\" /remove";
};

TEST_F(Closing, QuitPlaysTheClosingSoundToItsEnd) {
    Start();
    SoundRecorder recorder;
    Quit();
    const Recording heard = recorder.Take();
    const Recording goodbye = SoundNamed("goodbye");
    EXPECT_THAT(heard.SoundMs(), AboutMs(goodbye.SoundMs()));
    EXPECT_GT(heard.ToneMs(goodbye.Pitch()), 0);
    EXPECT_TRUE(uninstallKey.Exists());
}

TEST_F(Closing, SaveRunsNothingHoweverOftenClosingIsAskedFor) {
    QuitToThePrompt(uninstaller);
    HWND frame = program->WaitForWindow(kFrameClass);
    SendMessageA(frame, WM_CLOSE, 0, 0);
    SendMessageA(frame, kAppCommandMessage, static_cast<WPARAM>(AppRequest::Close), 0);
    EXPECT_EQ(program->Windows(kDialogClass).size(), 1U);

    ClickOn(kSave);
    ExpectExit();
    EXPECT_FALSE(StandIn());
    EXPECT_THAT(uninstallKey.Read("UninstallString"), Optional(uninstaller));
}

TEST_F(Closing, DeleteRunsTheUninstaller) {
    QuitToThePrompt(uninstaller);
    ClickOn(kDelete);
    EXPECT_THAT(TextOf(WaitForStandIn()), HasSubstr("with [/remove]"));
    ExpectExit();
}

TEST_F(Closing, AnUninstallerThatCannotStartIsReported) {
    QuitToThePrompt(folder.Path("GONE.EXE"));
    ClickOn(kDelete);
    EXPECT_THAT(DismissMessage(), HasSubstr("Unable to launch uninstaller."));
    ExpectExit();
}

class Launching : public StandInFixture {
protected:
    Launching() {
        Set("SETUP", "NBSetupPath", R"(MY GAME\GAME.EXE)");
        Set("SETUP", "NBTitleWndClass", kStandInClass);
        Set("SETUP", "NBTitleWndCaption", "MY GAME");
    }

    // Nothing on the page does this: it takes another program.
    void AskForTheTitle() const {
        PostMessageA(program->WaitForWindow(kFrameClass), WM_COMMAND, ID_VIEW_LAUNCH, 0);
    }

    static void BringForward(HWND window) {
        ShowWindow(window, SW_SHOW);
        Click(CentreOf(BoundsOf(window)));
        ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == window; }));
    }
};

TEST_F(Launching, ASecondCopyHandsOverToTheFirst) {
    Start();
    ChoosePuddle();
    const Program other{standIn};
    BringForward(WaitForStandIn());

    EXPECT_THAT(Program{path}.WaitForExit(), Optional(0U));
    HWND frame = program->WaitForWindow(kFrameClass);
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == frame; }));
    EXPECT_TRUE(Sees(PictureOf("PUDDLE")));
}

TEST_F(Launching, OfTwoCopiesStartedAtOnceOneStays) {
    const Program first{path};
    const Program second{path};
    ASSERT_TRUE(WaitUntil([&] { return !first.IsRunning() || !second.IsRunning(); }));
    EXPECT_THAT((first.IsRunning() ? second : first).WaitForExit(), Optional(0U));
    EXPECT_TRUE(Sees(VantrelButton("normal")));
}

TEST_F(Launching, DirectPlayStartsTheTitleInItsFolderButNeverTwice) {
    Set("SETUP", "DirectPlay", "1");
    Launch();
    EXPECT_FALSE(program->WaitForWindow(kFrameClass));
    ExpectExit();
    HWND title = WaitForStandIn();
    EXPECT_EQ(TextOf(title), "Started in MY GAME with []");

    Launch();
    ExpectExit();
    EXPECT_EQ(StandIn(), title);
    EXPECT_FALSE(FindWindowExA(nullptr, title, kStandInClass, nullptr));
}

TEST_F(Launching, DirectPlayWithNothingToLaunchSaysSo) {
    Set("SETUP", "DirectPlay", "1");
    for (const char* file : {"", "MY GAME"}) {
        Set("SETUP", "NBSetupPath", file);
        Launch();
        EXPECT_THAT(DismissMessage(), HasSubstr("Unable to launch Nimbal Tools title."));
        ExpectExit();
    }
}

TEST_F(Launching, TheCatalogMakesWayAndEndsWhenTheTitleShows) {
    Set("PLAYER", "ExitDelay", "600");
    Start();
    ChoosePuddle();
    AskForTheTitle();
    HWND title = WaitForStandIn();
    EXPECT_TRUE(Sees(ColorIn(RectAt({}, kPageSize), kBlack)));
    EXPECT_TRUE(WaitUntil([] { return OpenSoundDevices() == 0; }));
    EXPECT_THAT(program->Windows(kFrameClass), testing::Not(IsEmpty()));

    ShowWindow(title, SW_SHOW);
    ExpectExit();
    EXPECT_TRUE(IsWindow(title));
}

TEST_F(Launching, WithoutDetectionTheCatalogEndsAfterItsDelay) {
    Set("PLAYER", "ExitDelay", "3");
    Set("PLAYER", "ExitDetect", "0");
    Start();
    const ULONGLONG asked = GetTickCount64();
    AskForTheTitle();
    ShowWindow(WaitForStandIn(), SW_SHOW);
    ExpectExit();
    EXPECT_GE(GetTickCount64() - asked, 3000U);
}

}  // namespace
