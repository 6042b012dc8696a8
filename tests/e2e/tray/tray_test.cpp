// VZ.exe as its user sees it, from a folder of its own.
#include <gmock/gmock.h>

#include "tests/support/device/keyboard_library.h"
#include "tests/support/e2e/desktop.h"
#include "tests/support/e2e/input.h"
#include "tests/support/e2e/program.h"
#include "tests/support/e2e/registry.h"
#include "tests/support/e2e/screen.h"
#include "tests/support/waiting.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;
using testing::SizeIs;

constexpr const char* kName = "Nimbal Tools Enabler";
constexpr COLORREF kIconYellow = RGB(0xFF, 0xE4, 0x5E);

enum class Item { About, Stop, AutoStart };

// The last two items are of one height, and the separator and the first take the rest.
RECT ItemBounds(HWND menu, Item item) {
    const RECT all = ClientBoundsOf(menu);
    const int height = RectHeight(all) * 2 / 7;
    const int top = item == Item::About  ? all.top
                    : item == Item::Stop ? all.bottom - 2 * height
                                         : all.bottom - height;
    return Inflated({all.left, top, all.right, top + height}, -3, -3);
}

class Tray : public testing::Test {
protected:
    Tray() { WriteFlag(nullptr); }

    // Returns when the icon can be seen.
    void Start() {
        m_program.reset();
        ASSERT_TRUE(WaitUntil([] { return !IconIsShown(); }));
        m_program.emplace(m_path);
        ASSERT_TRUE(WaitUntil(IconIsShown));
    }

    static RECT IconBounds() {
        const RECT tray = ClientBoundsOf(FindWindowA(nullptr, "Wine System Tray"));
        return RectAt({tray.left, tray.top}, {20, 20});
    }

    static bool IconIsShown() { return Screenshot{IconBounds()}.Count(kIconYellow) > 0; }

    // Returns when all of it is drawn.
    HWND OpenMenu() {
        RightClick(CentreOf(IconBounds()));
        HWND menu = m_program->WaitForWindow(kMenuClass);
        EXPECT_TRUE(menu && WaitUntil([&] {
                        const Screenshot last{ItemBounds(menu, Item::AutoStart)};
                        return last.Count(GetSysColor(COLOR_MENU)) > last.Count(kBlack) &&
                               last.Count(kBlack) > 100;
                    }));
        return menu;
    }

    static void Choose(HWND menu, Item item) {
        Click(CentreOf(ItemBounds(menu, item)));
        EXPECT_TRUE(WaitUntilGone(menu));
    }

    static bool AutoStartIsChecked(HWND menu) {
        RECT margin = ItemBounds(menu, Item::AutoStart);
        margin.right = margin.left + 10;
        return Screenshot{margin}.Count(kBlack) > 0;
    }

    void Stop() {
        Choose(OpenMenu(), Item::Stop);
        EXPECT_THAT(m_program->WaitForExit(), Optional(0U));
    }

    static void WriteFlag(const char* text) {
        WritePrivateProfileStringA("Enabler", "AutomaticStart", text, "VZ.INI");
    }

    static std::string Flag() {
        std::array<char, 16> text{};
        GetPrivateProfileStringA("Enabler", "AutomaticStart", "", text.data(), text.size(),
                                 "VZ.INI");
        return text.data();
    }

    const TempFolder m_folder;
    const std::string m_path = m_folder.Copy(BuildPath("tray/VZ.exe"), "VZ.exe");
    // What Windows runs when it starts.
    const std::string m_command = '"' + m_path + '"';
    const RegistryKey m_run{R"(SOFTWARE\Microsoft\Windows\CurrentVersion\Run)"};
    std::optional<Program> m_program;
};

TEST_F(Tray, RunsWithoutAKeyboardAndWithoutAWindowUntilStopped) {
    ASSERT_NO_FATAL_FAILURE(Start());
    HWND frame = FindWindowA(nullptr, kName);
    ASSERT_TRUE(frame);
    EXPECT_FALSE(IsWindowVisible(frame));
    EXPECT_EQ(SendMessageA(frame, WM_USER + 1, 0, 0), 1);
    Stop();
    EXPECT_TRUE(WaitUntil([] { return !IconIsShown(); }));
}

TEST_F(Tray, KeepsTheTouchPadOpenUntilStopped) {
    KeyboardLibrary library{m_folder};
    library.Install(KeyboardLibrary::Variant::Complete);
    ASSERT_NO_FATAL_FAILURE(Start());
    const auto frame = std::to_string(reinterpret_cast<LPARAM>(FindWindowA(nullptr, kName)));

    HWND menu = OpenMenu();
    EXPECT_THAT(library.NewCalls(), ElementsAre("load", "PelmoOpen " + frame + " 1025 0",
                                                "RegainControl", "DisableDangerousKeys"));
    Choose(menu, Item::Stop);
    EXPECT_THAT(m_program->WaitForExit(), Optional(0U));
    EXPECT_THAT(library.NewCalls(), ElementsAre("VantrelClose", "unload"));
}

TEST_F(Tray, TheAboutBoxHoldsTheHelpAndClosesByOkOrEscape) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Choose(OpenMenu(), Item::About);
    HWND about = m_program->WaitForWindow(kDialogClass);
    ASSERT_TRUE(about);
    EXPECT_EQ(TextOf(about), "About the Nimbal Tools Enabler");
    EXPECT_THAT(TextsIn(about), HasSubstr("Nimbal Tools Enabler, Version 1.0\n"));
    EXPECT_EQ(
        TextOf(GetDlgItem(about, 1000)),
        "This is the Nimbal Tools Enabler.  It enables your Nimbal Tools keyboard's touch pad to "
        "work with most any Windows application.  This Enabler is not needed for Nimbal Tools "
        "applications, or when you are running 'Tovalo'.  If you wish, you can turn off this "
        "feature by choosing the 'Stop the Nimbal Tools Enabler' menu item.  The Enabler starts "
        "each time Windows 95 starts, as long as the 'Enable when Windows 95 starts' menu item is "
        "checked.  If not checked, this program will not automatically start.  You can always "
        "restart the Enabler by double-clicking on the 'NB' icon in the Nimbal Tools folder.  ");
    const auto showsIcon = [&] { return Screenshot{BoundsOf(about)}.Count(kIconYellow) > 200; };
    EXPECT_TRUE(WaitUntil(showsIcon));
    Click(CentreOf(BoundsOf(GetDlgItem(about, IDOK))));
    ASSERT_TRUE(WaitUntilGone(about));

    DoubleClick(CentreOf(IconBounds()));
    about = m_program->WaitForWindow(kDialogClass);
    ASSERT_TRUE(about && WaitUntil(showsIcon));
    MoveMouse(CentreOf(BoundsOf(about)));
    PressKey("Escape");
    EXPECT_TRUE(WaitUntilGone(about));
    EXPECT_TRUE(m_program->IsRunning());
}

TEST_F(Tray, WhileTheAboutBoxIsOpenThereIsNoSecondOneAndStopStillWorks) {
    ASSERT_NO_FATAL_FAILURE(Start());
    DoubleClick(CentreOf(IconBounds()));
    ASSERT_TRUE(m_program->WaitForWindow(kDialogClass));
    Choose(OpenMenu(), Item::About);

    HWND menu = OpenMenu();
    EXPECT_THAT(m_program->Windows(kDialogClass), SizeIs(1));
    Choose(menu, Item::Stop);
    EXPECT_THAT(m_program->WaitForExit(), Optional(0U));
}

TEST_F(Tray, TheAutoStartSwitchHoldsAcrossARestart) {
    m_run.Write("Another", "other.exe");
    for (const bool on : {true, false, true}) {
        SCOPED_TRACE(on);
        ASSERT_NO_FATAL_FAILURE(Start());
        EXPECT_EQ(Flag(), on ? "1" : "0");
        EXPECT_EQ(m_run.Read(kName), on ? std::optional{m_command} : std::nullopt);
        HWND menu = OpenMenu();
        EXPECT_EQ(AutoStartIsChecked(menu), on);

        Choose(menu, Item::AutoStart);
        menu = OpenMenu();
        EXPECT_EQ(AutoStartIsChecked(menu), !on);
        EXPECT_EQ(Flag(), on ? "0" : "1");
        EXPECT_EQ(m_run.Read(kName), on ? std::nullopt : std::optional{m_command});
        Choose(menu, Item::Stop);
        ASSERT_TRUE(m_program->WaitForExit());
    }
    EXPECT_EQ(m_run.Read("Another"), "other.exe");
}

TEST_F(Tray, EveryStartMakesTheRunValueAgreeWithTheFlag) {
    WriteFlag("0");
    m_run.Write(kName, "stale.exe");
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(m_run.Read(kName), std::nullopt);
    Stop();

    WriteFlag("7");
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(Flag(), "7");
    EXPECT_EQ(m_run.Read(kName), m_command);
    Choose(OpenMenu(), Item::AutoStart);
    Stop();
    EXPECT_EQ(Flag(), "0");
}

}  // namespace
