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
    m_trayIcon.SetNotifyWindow(this, WM_TRAY_NOTIFY);
    m_trayIcon.SetIconFromResource(IDR_MAINFRAME);

    // Without a keyboard the program runs all the same.
    m_device.OpenPelmo(Handle(), WM_DEVICE_NOTIFY);
    m_device.RegainControl();
    m_device.DisableDangerousKeys();
    return 0;
}

void CMainFrame::OnClose() {
    m_device.Close();
    CFrameWnd::OnClose();
}

bool CMainFrame::OnTrayNotify(WPARAM id, LPARAM mouseMessage) {
    return m_trayIcon.OnTrayNotification(id, mouseMessage);
}
