#include "platform/window/frame_wnd.h"

#include <tuple>
#include <utility>

#include "platform/win32/handles.h"
#include "platform/window/cmd_ui.h"
#include "platform/window/document.h"
#include "platform/window/module.h"
#include "platform/window/win_app.h"

bool CFrameWnd::LoadFrame(UINT resourceId, DWORD style, std::unique_ptr<CView> view) {
    if (Handle())
        return false;
    m_view = std::move(view);

    const char* resource = MAKEINTRESOURCEA(resourceId);
    const std::string className = AfxRegisterWndClass(
        CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, LoadCursor(nullptr, IDC_ARROW),
        GetSysColorBrush(COLOR_WINDOW), LoadIconA(AfxGetResourceHandle(), resource));
    const std::string lines = LoadResourceString(resourceId);
    const std::string title = lines.substr(0, lines.find('\n'));
    UniqueMenu menu{LoadMenuA(AfxGetResourceHandle(), resource)};

    CREATESTRUCTA cs{};
    cs.lpszClass = className.c_str();
    cs.lpszName = title.c_str();
    cs.style = static_cast<LONG>(style);
    cs.x = cs.y = cs.cx = cs.cy = CW_USEDEFAULT;
    cs.hMenu = menu.get();
    if (!CreateEx(cs))
        return false;

    // The window owns the menu now, unless PreCreateWindow has turned it down.
    if (GetMenu(Handle()) == menu.get())
        std::ignore = menu.release();
    FitView();
    return true;
}

CView* CFrameWnd::GetActiveView() const {
    return m_view && m_view->Handle() ? m_view.get() : nullptr;
}

CDocument* CFrameWnd::GetActiveDocument() const {
    const CView* view = GetActiveView();
    return view ? view->GetDocument() : nullptr;
}

bool CFrameWnd::OnCmdMsg(const Command& command) {
    if (CWnd::OnCmdMsg(command))
        return true;
    if (CView* view = GetActiveView(); view && view->OnCmdMsg(command))
        return true;
    return AfxGetApp() && AfxGetApp()->OnCmdMsg(command);
}

const MessageMap& CFrameWnd::GetMessageMap() const {
    static const MessageMap map{
        CWnd::GetMessageMap(),
        {
            On<&CFrameWnd::OnCreate>(WM_CREATE),
            On<&CFrameWnd::OnClose>(WM_CLOSE),
            On<&CFrameWnd::FitView>(WM_SIZE),
            On<&CFrameWnd::OnSetFocus>(WM_SETFOCUS),
            On<&CFrameWnd::OnEraseBkgnd>(WM_ERASEBKGND),
            On<&CFrameWnd::OnInitMenuPopup>(WM_INITMENUPOPUP),
        },
    };
    return map;
}

int CFrameWnd::OnCreate(CREATESTRUCTA& cs) {
    if (CWnd::OnCreate(cs) == -1)
        return -1;
    return !m_view || m_view->Create(nullptr, nullptr, WS_VISIBLE, {}, *this) ? 0 : -1;
}

void CFrameWnd::OnClose() {
    if (CDocument* document = GetActiveDocument())
        document->OnCloseDocument();
    DestroyWindow();
}

void CFrameWnd::FitView() {
    const CView* view = GetActiveView();
    if (!view || IsIconic(Handle()))
        return;
    RECT client{};
    GetClientRect(Handle(), &client);
    MoveWindow(view->Handle(), 0, 0, client.right, client.bottom, TRUE);
}

void CFrameWnd::OnSetFocus() {
    if (const CView* view = GetActiveView())
        SetFocus(view->Handle());
}

// A view covers the whole frame, and erasing beneath it would flicker.
bool CFrameWnd::OnEraseBkgnd() {
    return GetActiveView() || Default();
}

void CFrameWnd::OnInitMenuPopup(HMENU menu) {
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        CCmdUI item{menu, static_cast<UINT>(position)};
        OnCmdMsg({GetMenuItemID(menu, position), CN_UPDATE_COMMAND_UI, &item});
    }
}
