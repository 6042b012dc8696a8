// An icon in the taskbar's notification area, with a tip and a menu.
#pragma once

#include <string_view>

#include "platform/win32/handles.h"
#include "platform/window/cmd_target.h"

class CWnd;

class CTrayIcon : public CCmdTarget {
public:
    // The id is also that of the tip's string and of the menu, whose first popup is used.
    explicit CTrayIcon(UINT id);
    ~CTrayIcon() override;

    // Where the shell sends the mouse messages, and where the menu's commands go.
    void SetNotifyWindow(const CWnd* window, UINT message);

    // Shows the icon resource, with the string of the same id as its tip. 0 removes the icon.
    bool SetIconFromResource(UINT id);

    // A null icon removes it, and a null tip keeps the tip. False when the shell refuses.
    bool SetIcon(HICON icon, const char* tip = nullptr);

    std::string_view GetTip() const { return m_nid.szTip; }

    // A right click shows the menu and a double click chooses its first item. False for the rest.
    virtual bool OnTrayNotification(WPARAM id, LPARAM mouseMessage);

private:
    void SetTip(std::string_view tip);
    void ShowMenu(HMENU popup) const;

    // Its icon is null while none is shown.
    NOTIFYICONDATAA m_nid{};
    UniqueIcon m_loaded;
};
