// The tray program's hidden main window. It holds the icon, and keeps the keyboard's touch pad open
// until it is closed.
#pragma once

#include "device/device_library.h"
#include "platform/window/frame_wnd.h"
#include "tray/res/resource.h"
#include "tray/tray_icon.h"

constexpr UINT WM_TRAY_NOTIFY = WM_USER;
constexpr UINT WM_DEVICE_NOTIFY = WM_USER + 1;

class CMainFrame : public CFrameWnd {
protected:
    const MessageMap& GetMessageMap() const override;

private:
    int OnCreate(CREATESTRUCTA& cs);
    void OnClose();
    bool OnTrayNotify(WPARAM id, LPARAM mouseMessage);
    bool OnDeviceNotify() { return true; }

    CTrayIcon m_trayIcon{IDR_MAINFRAME};
    CDeviceLibrary m_device;
};
