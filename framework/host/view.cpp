#include "framework/host/view.h"

#include "framework/host/app.h"
#include "framework/host/commands.h"
#include "framework/host/document.h"
#include "framework/host/window_class.h"
#include "framework/video/window_rect.h"
#include "platform/window/frame_wnd.h"
#include "platform/window/wait_cursor.h"
#include "toolkit/gdi/rects.h"

CMoxDocument& CMoxView::GetMoxDocument() const {
    return dynamic_cast<CMoxDocument&>(*GetDocument());
}

void CMoxView::ShowPage(const std::string& name) {
    m_pageWindow.SetPage(GetMoxDocument().FindPage(name));
}

const MessageMap& CMoxView::GetMessageMap() const {
    static const MessageMap map{
        CView::GetMessageMap(),
        {
            On<&CMoxView::OnCreate>(WM_CREATE),
            On<&CMoxView::OnActivateApp>(WM_ACTIVATEAPP),
            On<&CMoxView::Start>(CN_COMMAND, ID_PAGE_START),
            On<&CMoxView::OnPageHome>(CN_COMMAND, ID_PAGE_HOME),
            On<&CMoxView::OnPagePrevious>(CN_COMMAND, ID_PAGE_PREVIOUS),
        },
    };
    return map;
}

bool CMoxView::PreCreateWindow(CREATESTRUCTA& cs) {
    if (!CView::PreCreateWindow(cs) || !UseBackgroundClass(cs, "MoxViewWndClass"))
        return false;
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
    cs.style |= WS_CLIPCHILDREN;
    return true;
}

int CMoxView::OnCreate(CREATESTRUCTA& cs) {
    if (CView::OnCreate(cs) == -1)
        return -1;
    return m_pageWindow.Create(GetMoxApp().GetArea().size, *this, WS_CLIPCHILDREN) ? 0 : -1;
}

void CMoxView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    CenterPageWindow();
    PostMessageA(Handle(), WM_COMMAND, ID_PAGE_START, 0);
}

void CMoxView::CenterPageWindow() {
    RECT page = GetWindowRectKind(m_pageWindow, RectKind::WindowInParent);
    CenterRectInRect(GetWindowRectKind(*this, RectKind::Client), page, page);
    MoveWindow(m_pageWindow.Handle(), page.left, page.top, RectWidth(page), RectHeight(page), TRUE);
}

void CMoxView::Start() {
    ShowWindow(m_pageWindow.Handle(), SW_SHOW);
    CMoxDocument& document = GetMoxDocument();
    document.CreatePages();
    const bool splash =
        m_pageWindow.StartSplash(document.GetSplashPage(), document.GetSplashTime());

    const CWaitCursor waiting;
    document.LoadData();
    document.LoadCompleted();
    if (splash)
        m_pageWindow.ReleaseSplash();
    else
        m_pageWindow.SetPage(document.GetHomePage());
}

void CMoxView::OnPageHome() {
    if (CMoxPage* home = GetMoxDocument().GetHomePage())
        m_pageWindow.SetPage(home);
}

void CMoxView::OnPagePrevious() {
    CMoxPage* previous = m_pageWindow.GetPreviousPage();
    if (previous && previous != GetMoxDocument().GetSplashPage())
        m_pageWindow.SetPage(previous);
}

void CMoxView::OnActivateApp(bool active) {
    SendMessageA(m_pageWindow.Handle(), WM_ACTIVATEAPP, active, 0);
}

CMoxView* GetActiveMoxView() {
    const auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    return frame ? dynamic_cast<CMoxView*>(frame->GetActiveView()) : nullptr;
}
