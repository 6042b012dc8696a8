#include "tray/main_frame.h"

const MessageMap& CMainFrame::GetMessageMap() const {
    static const MessageMap map{
        CFrameWnd::GetMessageMap(),
        {
            On<&CMainFrame::OnCreate>(WM_CREATE),
            On<&CMainFrame::OnClose>(WM_CLOSE),
            On<&CMainFrame::OnTrayNotify>(WM_TRAY_NOTIFY),
            On<&CMainFrame::OnDeviceNotify>(WM_DEVICE_NOTIFY),
        },
    };
    return map;
}

int CMainFrame::OnCreate(CREATESTRUCTA& cs) {
    if (CFrameWnd::OnCreate(cs) == -1)
        return -1;
    trayIcon_.SetNotifyWindow(this, WM_TRAY_NOTIFY);
    trayIcon_.SetIconFromResource(IDR_MAINFRAME);

    // Without a keyboard the program runs all the same.
    device_.OpenPelmo(Handle(), WM_DEVICE_NOTIFY);
    device_.RegainControl();
    device_.DisableDangerousKeys();
    return 0;
}

void CMainFrame::OnClose() {
    device_.Close();
    CFrameWnd::OnClose();
}

bool CMainFrame::OnTrayNotify(WPARAM id, LPARAM mouseMessage) {
    return trayIcon_.OnTrayNotification(id, mouseMessage);
}
