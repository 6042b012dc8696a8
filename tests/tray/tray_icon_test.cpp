#include "tray/tray_icon.h"

#include <gmock/gmock.h>

#include "platform/window/wnd.h"
#include "tray/res/resource.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Notes the commands that it gets and each menu's default item, and closes the menu.
class IconOwner : public CWnd {
public:
    std::vector<UINT> commands;
    std::vector<UINT> defaultItems;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM) override {
        if (message == WM_COMMAND)
            commands.push_back(LOWORD(wParam));
        else if (message == WM_INITMENUPOPUP)
            defaultItems.push_back(GetMenuDefaultItem(reinterpret_cast<HMENU>(wParam), FALSE, 0));
        else if (message == WM_ENTERIDLE)
            PostMessageA(Handle(), WM_CANCELMODE, 0, 0);
        return Default();
    }
};

class TrayIcon : public testing::Test {
protected:
    TrayIcon() {
        EXPECT_TRUE(m_owner.CreateEx({}));
        m_icon->SetNotifyWindow(&m_owner, WM_USER);
    }

    // The shell changes only an icon that it has.
    bool TellShell(DWORD operation) {
        NOTIFYICONDATAA data{};
        data.cbSize = sizeof data;
        data.hWnd = m_owner.Handle();
        data.uID = IDR_MAINFRAME;
        return Shell_NotifyIconA(operation, &data);
    }
    bool IsShown() { return TellShell(NIM_MODIFY); }

    IconOwner m_owner;
    std::optional<CTrayIcon> m_icon{IDR_MAINFRAME};
    const HICON m_picture = LoadIcon(nullptr, IDI_APPLICATION);
};

TEST_F(TrayIcon, IsAddedChangedAndRemoved) {
    EXPECT_TRUE(m_icon->SetIcon(nullptr));
    EXPECT_TRUE(m_icon->SetIconFromResource(IDR_MAINFRAME));
    EXPECT_TRUE(m_icon->SetIcon(m_picture));
    EXPECT_TRUE(IsShown());
    EXPECT_TRUE(m_icon->SetIconFromResource(0));
    EXPECT_FALSE(IsShown());

    EXPECT_TRUE(m_icon->SetIcon(m_picture));
    m_icon.reset();
    EXPECT_FALSE(IsShown());
}

TEST_F(TrayIcon, IsAddedAgainAfterTheShellHasRefusedAChange) {
    ASSERT_TRUE(m_icon->SetIcon(m_picture));
    ASSERT_TRUE(TellShell(NIM_DELETE));
    EXPECT_FALSE(m_icon->SetIcon(m_picture));
    EXPECT_TRUE(m_icon->SetIcon(m_picture));
    EXPECT_TRUE(IsShown());
}

TEST_F(TrayIcon, ALongTipIsCutAndKeepsItsTerminator) {
    EXPECT_EQ(m_icon->GetTip(), "Nimbal Tools Enabler");
    for (const auto& [given, kept] : {std::pair{63, 63}, {64, 63}, {500, 63}, {2, 2}}) {
        EXPECT_TRUE(m_icon->SetIcon(m_picture, std::string(given, 'x').c_str()));
        EXPECT_EQ(m_icon->GetTip(), std::string(kept, 'x')) << given;
    }
}

TEST_F(TrayIcon, AnswersOnlyARightClickOrDoubleClickOnItself) {
    for (const UINT message : {WM_MOUSEMOVE, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONDBLCLK})
        EXPECT_FALSE(m_icon->OnTrayNotification(IDR_MAINFRAME, message)) << message;
    EXPECT_FALSE(m_icon->OnTrayNotification(IDR_MAINFRAME + 1, WM_LBUTTONDBLCLK));
    EXPECT_FALSE(CTrayIcon{1}.OnTrayNotification(1, WM_LBUTTONDBLCLK)) << "it has no menu";
    EXPECT_THAT(m_owner.commands, IsEmpty());

    EXPECT_TRUE(m_icon->OnTrayNotification(IDR_MAINFRAME, WM_RBUTTONUP));
    EXPECT_THAT(m_owner.defaultItems, ElementsAre(ID_APP_ABOUT));
    EXPECT_TRUE(m_icon->OnTrayNotification(IDR_MAINFRAME, WM_LBUTTONDBLCLK));
    EXPECT_THAT(m_owner.commands, ElementsAre(ID_APP_ABOUT));
}

}  // namespace
