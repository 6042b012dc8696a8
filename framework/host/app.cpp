#include "framework/host/app.h"

#include "platform/window/module.h"
#include "platform/window/wnd.h"

bool CMoxApp::InitInstance() {
    if (!CWinApp::InitInstance())
        return false;
    m_media.Init(AfxGetResourceHandle(), m_area.size);
    m_ticker.Enable(true);
    return true;
}

int CMoxApp::ExitInstance() {
    m_media.Shutdown();
    return CWinApp::ExitInstance();
}

const MessageMap& CMoxApp::GetMessageMap() const {
    static const MessageMap map{
        CWinApp::GetMessageMap(),
        {
            On<&CMoxApp::OnAppExit>(CN_COMMAND, ID_APP_EXIT),
        },
    };
    return map;
}

// Posted, so that the part that has sent the command is done before its page is deleted.
void CMoxApp::OnAppExit() {
    if (const CWnd* main = GetMainWnd())
        PostMessageA(main->Handle(), WM_CLOSE, 0, 0);
}

CMoxApp& GetMoxApp() {
    return static_cast<CMoxApp&>(*AfxGetApp());
}
